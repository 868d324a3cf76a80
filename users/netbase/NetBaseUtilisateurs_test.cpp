/*
 * Checks the bytes, errors and refusals of the user base by writing it to memory and reading it
 * back. TBaseNet pairs a working base with its net base: Flux gives the written bytes and Lire
 * reads such bytes. Most tests write with one TBaseNet and read with another, so that what is
 * found afterwards comes from the stream. Some alter the bytes in between to provoke an error.
 */
#include "users/netbase/NetBaseUtilisateurs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "data/netbase/NetXi.h"
#include "foundation/testing/GrainesFuzz.h"
#include "users/testing/BaseUtilisateursTest.h"

namespace {

using TestUtilisateurs::TBaseUtilisateursTest;

// A user base and its net base written as AProduit AVersion.0.0.
struct TBaseNet {
  explicit TBaseNet(bool AArticles, const Chaine& AProduit = u"ZENTAVIO", uint32_t AVersion = 3) : Xi(AArticles) {
    Net = Creer<TNetBaseUtilisateurs>(0, Xi.Base);
    Net->InitVersion(AProduit, 0);
    // InitVersion leaves the major version at 3, so another one is set afterwards, on both the
    // written and the current version as InitVersion does.
    if (AVersion != 3) {
      TypeVersion v = Net->GetVersionEcriture();
      v.NoVersion = AVersion;
      Net->SetVersionEcriture(v);
      Net->SetVersion(v, false);
    }
  }
  // Net works on Xi.Base without owning it. This body runs before the member Xi is destroyed, so
  // Net goes first.
  ~TBaseNet() { Liberer(Net); }
  std::string Flux() {
    TMemoryStream flux;
    auto* f = Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false);
    TRef<IErreur> e;
    Net->EcrireBase(f, e);
    Liberer(f);
    // An error fails the test but does not stop it: the bytes are still returned.
    EXPECT_FALSE(e);
    return flux.Octets();
  }
  // The tree of the abandon (nil when the read went through) and, in
  // AErreur, the errors the read reported.
  TRef<IResultat> Lire(const std::string& AOctets, TRef<IErreur>& AErreur) {
    TMemoryStream flux;
    flux.WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
    // Writing left the position at the end, so the stream is rewound before it is read.
    flux.SetPosition(0);
    auto* f = Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false);
    TRef<IErreur>& e = AErreur;
    TRef<IResultat> r;
    try {
      // Only an abandoned read is caught; any other exception goes through to the test.
      Net->LireBaseDepuisStream(f, e);
    } catch (const EExceptionAbandonLecture& x) {
      r = x.Resultat();
    }
    Liberer(f);
    return r;
  }
  // Every text of the abandon's tree, joined with " / "; empty on success.
  std::string Lire(const std::string& AOctets) {
    // These errors are dropped: an empty text means only that the read was not abandoned. A test
    // that expects errors in a completed read needs the other overload.
    TRef<IErreur> e;
    const TRef<IResultat> r = Lire(AOctets, e);
    if (!r) return {};
    std::string textes = plat::ToUtf8(r->GetMessage());
    for (const auto& d : r->Descendants()) textes += " / " + plat::ToUtf8(d->GetMessage());
    return textes;
  }
  TBaseUtilisateursTest Xi;
  TNetBaseUtilisateurs* Net;
};

TEST(NetBaseUtilisateurs, WrittenVersionAndControlFile) {
  TBaseNet b(true);
  const TypeVersion v = b.Net->GetVersionEcriture();
  EXPECT_EQ(v.NomApplication.EnAnsiString(), "ZENTAVIO");
  EXPECT_EQ((std::array{v.NoVersion, v.NoSousVersion, v.NoRelease, v.NoSousRelease}),
            (std::array<uint32_t, 4>{3, 0, 0, 0}));
  EXPECT_EQ(b.Net->ControleBase()->Suffixe(), u".profils");
  EXPECT_FALSE(b.Net->ControleBase()->SauverModifications);
  const std::string flux = b.Flux();
  // One block: its size, then the header with signature 341 and the version.
  ASSERT_GT(flux.size(), 4u + 276u);
  // The block size takes bytes 0 to 3, so the signature is at 4 and 5, low byte first: 0x55 | 0x01
  // << 8 = 341.
  EXPECT_EQ(static_cast<uint8_t>(flux[4]) | static_cast<uint8_t>(flux[5]) << 8, 341);
  // The product name starts with its length, 8, followed by its 8 letters, hence the 9 bytes
  // compared.
  EXPECT_EQ(flux.substr(4 + 4, 9), std::string("\x08ZENTAVIO", 9));
}

TEST(NetBaseUtilisateurs, StreamRoundTripKeepsArticlesAndFindsPreExisting) {
  TBaseNet a(true);
  const uint32_t profil = a.Xi.AjouterProfil(u"Lycée", u"8080");
  const uint32_t marie = a.Xi.AjouterUtilisateur(u"MARIE", u"secret", GU_Standard, u"Marie");
  const uint32_t modif = a.Xi.AjouterGroupe(u"Modification", GA_Modif, std::vector<uint8_t>(32, 3));
  a.Xi.Affecter(marie, modif, profil);
  const std::string flux = a.Flux();

  TBaseNet b(false);
  ASSERT_EQ(b.Lire(flux), "");
  // MARIE, the supervisor and the guest; the two groups below are "Modification" and the
  // administration group.
  EXPECT_EQ(b.Xi.Utilisateurs->NombreArticles(), 3u);
  EXPECT_EQ(b.Xi.Groupes->NombreArticles(), 2u);
  ASSERT_EQ(b.Xi.Affectations->NombreArticles(), 1u);
  TypeUtilisateur u{};
  ASSERT_TRUE(b.Xi.Utilisateurs->TryGet(b.Xi.Utilisateurs->NumeroDeLoginEnClair(u"MARIE"), u));
  EXPECT_EQ(u.NomUtilisateur, u"Marie");
  // This flag is not in the stream: the net table sets it on each article it reads.
  EXPECT_TRUE(u.Synchronise);
  EXPECT_EQ(ComparerMotDePasseCrypte(u.MotDePasse, a.Xi.Utilisateurs->GetArticle(marie)->FContenu.MotDePasse), 0);
  TypeAffectationUtilisateur aff{};
  ASSERT_TRUE(b.Xi.Affectations->TryGet(1, aff));
  // Idents are compared because they are what the stream carries; an article number has meaning
  // only within its own base.
  EXPECT_EQ(b.Xi.Utilisateurs->NumeroEnIdent(aff.NumeroUtilisateur), a.Xi.Utilisateurs->NumeroEnIdent(marie));
  EXPECT_NE(b.Xi.Utilisateurs->NumeroSuperviseur, 0u);
  EXPECT_NE(b.Xi.Utilisateurs->NumeroInvite, 0u);
  EXPECT_NE(b.Xi.Groupes->NumeroGroupeAdministration, 0u);
  // Finding the supervisor again also marks it as pre-existing, which keeps it from being deleted.
  EXPECT_FALSE(b.Xi.Utilisateurs->EstSupprimable(b.Xi.Utilisateurs->NumeroSuperviseur));
  // Written back byte for byte.
  EXPECT_EQ(b.Flux(), flux);
}

// The user base file of a base with a value in every stored field: its bytes
// are kept in users/testdata/formes/ (the product's other programs read the
// same file) and must not change; read back, it is written again byte for
// byte.
TEST(NetBaseUtilisateurs, TheUserBaseFileKeepsItsBytes) {
  TBaseNet a(true);
  TypeProfilServeur p;
  a.Xi.Profils->InitialiserArticle(p);
  p.Ident = a.Xi.Profils->GetIdentValide();
  p.Nom = u"Lycée Pasteur";
  p.PortTcpEcoute = u"49200";
  p.BaseAssociee = u"Base 2027";
  p.PosteHote = u"serveur-edt";
  // Only the address is in the stored form; the family and the port do not reach the file.
  p.AdresseHote = TypeAdresseHote{2, 0x3412, 0x0100007F, {}};
  // Charge, EnService and HeureActivation are left out of the stored article: they belong to the
  // memory data.
  p.Charge = true;
  p.EnService = true;
  p.Iconifier = true;
  p.DemarrerEnService = true;
  // Each element differs, so an exchanged block or index would change the bytes: at i = 3 they are
  // 0x11110003 and 0x22220003.
  for (uint32_t i = 0; i < 10; ++i) {
    p.Reserve1[i] = 0x11110000u + i;
    p.Reserve2[i] = 0x22220000u + i;
  }
  p.HeureActivation = TDateTime(46000.25);
  const uint32_t profil = a.Xi.Profils->CreerCS(p);
  const uint32_t marie = a.Xi.AjouterUtilisateur(u"MARIE", u"secret", GU_ENT, u"Marie Curie");
  // The created record is read back first, so that the change keeps its ident and the fields not
  // set here.
  TypeUtilisateur u;
  a.Xi.Utilisateurs->Get(marie, u);
  u.MDPModifiable = false;
  u.AdminPotentiel = true;
  u.Email = u"marie@lycee.fr";
  u.IdentifiantLDAP = u"cn=marie";
  a.Xi.Utilisateurs->ModifierCS(marie, u);
  const uint32_t groupe = a.Xi.AjouterGroupe(u"Vie scolaire", GA_ModifRestreinte, {1, 2, 3, 0xFF});
  TypeGroupeUtilisateurs g;
  a.Xi.Groupes->Get(groupe, g);
  g.DeconnexionAuto = true;
  g.DelaiDeconnexion = 900;
  a.Xi.Groupes->ModifierCS(groupe, g);
  a.Xi.Affecter(marie, groupe, profil);
  // Scrambling draws a seed: every user gets fixed scrambled bytes instead.
  for (uint32_t n = 1; n <= a.Xi.Utilisateurs->NombreArticles(); ++n) {
    a.Xi.Utilisateurs->Get(n, u);
    // The bytes depend on the user's number and the position: for n = 3 the login starts 93, 94,
    // 95 and the password 51, 54, 57.
    for (size_t i = 0; i < u.LoginUtilisateur.FValeurCryptee.size(); ++i)
      u.LoginUtilisateur.FValeurCryptee[i] = static_cast<uint8_t>(n * 31 + i);
    for (size_t i = 0; i < u.MotDePasse.FValeurCryptee.size(); ++i)
      u.MotDePasse.FValeurCryptee[i] = static_cast<uint8_t>(n * 17 + 3 * i);
    a.Xi.Utilisateurs->ModifierCS(n, u);
  }
  const std::string flux = a.Flux();
  VerifierGraines("users/testdata/formes/base", {{"utilisateurs.profils", flux}});

  TBaseNet b(false);
  ASSERT_EQ(b.Lire(flux), "");
  EXPECT_EQ(b.Flux(), flux);
}

// A stored assignment naming a user that is not in the base (ident 99):
// the conversion error holds the missing article under it, and the
// assignment is not created; the rest of the base is read.
TEST(NetBaseUtilisateurs, AnAssignmentOfAnUnknownUserKeepsTheCauseUnderTheConversionError) {
  TBaseNet a(true);
  const uint32_t profil = a.Xi.AjouterProfil(u"Lycée", u"8080");
  const uint32_t marie = a.Xi.AjouterUtilisateur(u"MARIE", u"secret", GU_Standard, u"Marie");
  const uint32_t modif = a.Xi.AjouterGroupe(u"Modification", GA_Modif, std::vector<uint8_t>(32, 3));
  const uint32_t affectation = a.Xi.Affecter(marie, modif, profil);
  // The stored assignment, its four idents as they are written.
  const uint32_t idents[4] = {a.Xi.Affectations->NumeroEnIdent(affectation), a.Xi.Profils->NumeroEnIdent(profil),
                              a.Xi.Utilisateurs->NumeroEnIdent(marie), a.Xi.Groupes->NumeroEnIdent(modif)};
  // Writing 99 over this ident must really change the stream.
  ASSERT_NE(idents[2], 99u);
  std::string stocke(16, '\0');
  std::memcpy(stocke.data(), idents, 16);
  std::string flux = a.Flux();
  const size_t ou = flux.find(stocke);
  ASSERT_NE(ou, std::string::npos);
  // The 16 bytes must occur only once, or the change below could hit something other than the
  // assignment.
  ASSERT_EQ(flux.find(stocke, ou + 1), std::string::npos);
  const uint32_t inconnu = 99;
  // The user's ident is the third Cardinal, after the assignment's own and the profile's: 2 * 4 =
  // offset 8.
  std::memcpy(flux.data() + ou + 8, &inconnu, 4);

  TBaseNet b(false);
  TRef<IErreur> erreur;
  EXPECT_FALSE(b.Lire(flux, erreur));  // read through, with an error
  ASSERT_TRUE(erreur);
  IResultats conversions, arbre = erreur->Descendants();
  // The reported error is added to its descendants so that the search covers the whole tree.
  arbre.push_back(erreur);
  for (const auto& d : arbre)
    if (d->GetMessage() == u"Erreur conversion déserialisation TNetAffectationUtilisateur") conversions.push_back(d);
  ASSERT_EQ(conversions.size(), 1u);
  const IResultats causes = conversions[0]->Fils();
  ASSERT_EQ(causes.size(), 1u);
  const std::string cause = plat::ToUtf8(causes[0]->GetMessage());
  EXPECT_EQ(cause.rfind("Article inexistant ", 0), 0u) << cause;
  EXPECT_NE(cause.find(plat::ToUtf8(a.Xi.Utilisateurs->NomClasse())), std::string::npos) << cause;
  EXPECT_TRUE(cause.ends_with(" - IDENT = 99")) << cause;
  EXPECT_EQ(b.Xi.Affectations->NombreArticles(), 0u);
  // One refused assignment does not stop the read: all three users are there.
  EXPECT_EQ(b.Xi.Utilisateurs->NombreArticles(), 3u);
}

// The same assignment received as a creation command: the command's error
// holds the conversion error with the missing article under it.
TEST(NetBaseUtilisateurs, AReceivedAssignmentOfAnUnknownUserKeepsTheCauseToo) {
  TBaseNet b(true);
  const uint32_t profil = b.Xi.AjouterProfil(u"Lycée", u"8080");
  const uint32_t groupe = b.Xi.Groupes->NumeroGroupeAdministration;
  TNetXiTrans* table = nullptr;
  // The table is recognised by the working table it serves, not by its name.
  for (TCustomNetTable* t : b.Net->NetTables())
    if (auto* x = dynamic_cast<TNetXiTrans*>(t); x && x->XiObj() == b.Xi.Affectations) table = x;
  ASSERT_NE(table, nullptr);
  // Same order as the stored form: own ident, profile, user, group. Only the user, 99, is unknown.
  const uint32_t idents[4] = {7, b.Xi.Profils->NumeroEnIdent(profil), 99, b.Xi.Groupes->NumeroEnIdent(groupe)};
  std::vector<uint8_t> article(16);
  std::memcpy(article.data(), idents, 16);
  TRef<IErreur> erreur;
  table->TraiterCommandeArticle(C, 7, article, erreur);
  ASSERT_TRUE(erreur);
  IResultats arbre = erreur->Descendants();
  arbre.push_back(erreur);
  const auto conversion = std::find_if(arbre.begin(), arbre.end(), [](const TRef<IResultat>& r) {
    return r->GetMessage() == u"Erreur conversion déserialisation TNetAffectationUtilisateur";
  });
  ASSERT_NE(conversion, arbre.end());
  const IResultats causes = (*conversion)->Fils();
  ASSERT_EQ(causes.size(), 1u);
  EXPECT_TRUE(plat::ToUtf8(causes[0]->GetMessage()).ends_with(" - IDENT = 99"));
  EXPECT_EQ(b.Xi.Affectations->NombreArticles(), 0u);
}

TEST(NetBaseUtilisateurs, RefusesAnotherProductOrALaterVersion) {
  struct TCas {
    const char16_t* Produit;
    uint32_t Version;
    const char* Texte;
  };
  // The reader is ZENTAVIO version 3 each time: another name is refused, version 4 is too recent,
  // and a name that differs only in case is accepted, which the null text stands for.
  for (const TCas& c : {TCas{u"AUTRE", 3, "Fichier profils avec mauvais nom de produit"},
                        TCas{u"ZENTAVIO", 4, "Lecture de base ultérieure impossible"},
                        TCas{u"zentavio", 3, nullptr}}) {
    TBaseNet ecrivain(true, c.Produit, c.Version);
    TBaseNet lecteur(false);
    const std::string textes = lecteur.Lire(ecrivain.Flux());
    if (!c.Texte) {
      EXPECT_EQ(textes, "");
      continue;
    }
    EXPECT_NE(textes.find(c.Texte), std::string::npos) << textes;
    EXPECT_EQ(lecteur.Xi.Utilisateurs->NombreArticles(), 0u);
  }
}

TEST(NetBaseUtilisateurs, ProfileMemoryDataRoundTripAndOffsetChecks) {
  TBaseNet a(true);
  const uint32_t p = a.Xi.AjouterProfil(u"Lycée", u"8080");
  TypeProfilServeur r = a.Xi.Profils->GetArticle(p)->FContenu;
  r.Charge = true;
  r.EnService = true;
  r.HeureActivation = TDateTime{45000.5};
  a.Xi.Profils->ModifierArticle(p, r);
  TMemoryStream flux;
  auto* f = Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false);
  a.Net->SerialiserDonneesMemoire(f);
  // One profile: prefix and count 8, ident 4, four Booleans 4, reserved Cardinals 188, activation
  // time 8, so 212 bytes.
  EXPECT_EQ(flux.Octets().size(), 8u + 4 + 4 + 47 * 4 + 8);
  // Cleared so that the true values found after the read can only come from the stream.
  r.Charge = r.EnService = false;
  a.Xi.Profils->ModifierArticle(p, r);
  flux.SetPosition(0);
  a.Net->DeserialiserDonneesMemoire(f);
  EXPECT_TRUE(a.Xi.Profils->GetArticle(p)->FContenu.Charge);
  EXPECT_TRUE(a.Xi.Profils->GetArticle(p)->FContenu.EnService);
  EXPECT_EQ(a.Xi.Profils->GetArticle(p)->FContenu.HeureActivation.Value, 45000.5);
  std::string octets = flux.Octets();
  for (auto [offset, texte] : {std::pair{0, "décalage"}, std::pair{4, "décalage entre nombre d'articles"}}) {
    std::string faux = octets;
    // Offset 0 falls in the prefix and offset 4 in the count, whose low byte goes from 1 to 0x7E,
    // or 126 profiles announced instead of one.
    faux[static_cast<size_t>(offset)] ^= 0x7F;
    TMemoryStream s;
    s.WriteBuffer(faux.data(), static_cast<int64_t>(faux.size()));
    s.SetPosition(0);
    auto* g = Creer<TBinaryFormatter>(TEncoding::Utf8, true, &s, false);
    try {
      a.Net->DeserialiserDonneesMemoire(g);
      // Reached only if the altered data were accepted.
      ADD_FAILURE() << texte;
    } catch (const EExceptionLectureFichier& x) {
      EXPECT_EQ(plat::ToUtf8(x.Resultat()->GetMessage()), texte);
    }
    Liberer(g);
  }
  Liberer(f);
}

}  // namespace
