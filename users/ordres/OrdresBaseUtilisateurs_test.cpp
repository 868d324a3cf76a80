/*
 * Exercises the orders that carry changes of the user tables between peers, and the command that
 * fetches the whole base. An order is written to bytes by EcrireOctets and compared with its
 * expected layout, then LireRequete recreates it from those bytes as a receiver would. The fixture
 * OrdresAppliques adds a net base and a journal of notifications, so that an order read back can
 * also be carried out with TraiterOrdre and its effect on the tables observed. Objects made with
 * Creer are plain pointers, which Possede frees at the end of a scope.
 */
#include "users/ordres/OrdresBaseUtilisateurs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/serial/FormatSerialisation.h"
#include "foundation/testing/GrainesFuzz.h"
#include "foundation/testing/Octets.h"
#include "net/orders/ClassesRecevables.h"
#include "users/netbase/NetBaseUtilisateurs.h"
#include "users/testing/BaseUtilisateursTest.h"

namespace {

using TestUtilisateurs::TUtilisateursEnregistres;

// Frees the object it holds when the scope ends, including when a failed ASSERT returns early or a
// read throws. It can be copied like any aggregate, so an object must be given to one Possede
// only.
struct Possede {
  TObject* o;
  ~Possede() { Liberer(o); }
};

// The bytes of an order written with a strategy, as a peer receives them.
std::string EcrireOctets(TObject* AObjet, TypeClasseFormatSerialisation AFormat) {
  auto* flux = Creer<TMemoryStream>();
  TBinaryFormatter* f = CreerFormatterPair(flux, true);
  Possede p{f};
  f->SerialiserObjet(AObjet, AFormat);
  return flux->Octets();
}

// The order a peer's bytes recreate in request mode (owned by the caller).
template <class T>
T* LireRequete(const std::string& AOctets) {
  auto* flux = Creer<TMemoryStream>();
  flux->Write(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  // Writing leaves the position behind the last byte; without the rewind the formatter would start
  // reading at the end.
  flux->SetPosition(0);
  TBinaryFormatter* f = CreerFormatterPair(flux, true);
  Possede p{f};
  TObject* lu = f->DeserialiserObjet(&TFSModeRequete::Classe);
  // An object of another class is freed here and the caller gets null, which is why the tests
  // check the result with ASSERT_TRUE before giving it to a Possede.
  auto* ordre = dynamic_cast<T*>(lu);
  if (!ordre) Liberer(lu);
  return ordre;
}

std::string Majuscules(std::string A) {
  // toupper is undefined for negative values, which a plain char can hold, hence the passage
  // through unsigned char.
  for (char& c : A) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return A;
}

// The four kinds of order share one base class and, for a deletion, one layout: the class name in
// capitals, a zero byte, the kind of change and the ident. The record passed to the constructor
// leaves no trace in the bytes.
TEST(OrdresBaseUtilisateurs, UneSuppressionNePorteQueLeGenreEtLIdent) {
  struct Cas {
    const char* Classe;
    TOrdreModificationBaseUtilisateurs* Ordre;
  };
  const Cas cas[] = {
      {"TOrdreModificationUtilisateur", Creer<TOrdreModificationUtilisateur>(nullptr, TypeUtilisateur{}, 42u,
                                                                             GM_Suppression)},
      {"TOrdreModificationGroupeUtilisateurs",
       Creer<TOrdreModificationGroupeUtilisateurs>(nullptr, TypeGroupeUtilisateurs{}, 42u, GM_Suppression)},
      {"TOrdreModificationAffectationUtilisateur",
       Creer<TOrdreModificationAffectationUtilisateur>(nullptr, TypeAffectationUtilisateur{}, 42u, GM_Suppression)},
      {"TOrdreModificationProfilServeur",
       Creer<TOrdreModificationProfilServeur>(nullptr, TypeProfilServeur{}, 42u, GM_Suppression)},
  };
  for (const Cas& c : cas) {
    Possede p{c.Ordre};
    SCOPED_TRACE(c.Classe);
    EXPECT_FALSE(c.Ordre->AvecReponse());
    EXPECT_EQ(c.Ordre->CommandeArticle(), S);
    const std::string octets = EcrireOctets(c.Ordre, &TFSModeRequete::Classe);
    // After the name come nine bytes: 00, then the kind 2 (GM_Suppression) as 02 00 00 00, then
    // the ident 42 as 2A 00 00 00. Numbers travel with the low byte first.
    EXPECT_EQ(Hex(octets), HexTexte(Majuscules(c.Classe)) + " 00 02 00 00 00 2A 00 00 00");
    // Reading through the common base class lets one loop serve the four kinds, as the cast
    // accepts whichever of them the name in the bytes recreates.
    auto* relu = LireRequete<TOrdreModificationBaseUtilisateurs>(octets);
    ASSERT_TRUE(relu);
    Possede pr{relu};
    EXPECT_EQ(relu->GenreModification(), GM_Suppression);
    EXPECT_EQ(relu->IdentArticle(), 42u);
  }
}

TEST(OrdresBaseUtilisateurs, UnGroupeVoyageChampParChampEtSeRelit) {
  // Two fields are true here, but a single Boolean byte stands before the delay and nothing
  // follows it: the last field of the record does not travel.
  const TypeGroupeUtilisateurs groupe{5, u"Profs", GA_Modif, {0xAA, 0xBB}, true, 300, true};
  auto* ordre = Creer<TOrdreModificationGroupeUtilisateurs>(nullptr, groupe, 5u, GM_Modification);
  Possede p{ordre};
  EXPECT_EQ(ordre->CommandeArticle(), M);
  const std::string octets = EcrireOctets(ordre, &TFSModeRequete::Classe);
  // The header holds kind 1 and ident 5, then the record starts with its own ident 5. Behind the
  // name come the authorisation 1, the count 2 with the bytes AA BB, the Boolean 01 and the delay
  // 300, which is 0x012C and so 2C 01 00 00.
  EXPECT_EQ(Hex(octets), HexTexte("TORDREMODIFICATIONGROUPEUTILISATEURS") + " 00 01 00 00 00 05 00 00 00" +
                             " 05 00 00 00 " + HexTexte("Profs") + " 01 00 00 00 02 00 00 00 AA BB 01 2C 01 00 00");
  auto* relu = LireRequete<TOrdreModificationGroupeUtilisateurs>(octets);
  ASSERT_TRUE(relu);
  Possede pr{relu};
  EXPECT_EQ(relu->FGroupeUtilisateurs.Nom, u"Profs");
  EXPECT_EQ(relu->FGroupeUtilisateurs.Autorisations, GA_Modif);
  EXPECT_EQ(relu->FGroupeUtilisateurs.Droits, (std::vector<uint8_t>{0xAA, 0xBB}));
  EXPECT_EQ(relu->FGroupeUtilisateurs.DelaiDeconnexion, 300u);

  // An authorisation past the last one, or a rights count past the end,
  // is a read error.
  std::string mauvais = octets;
  // Counted from the end: delay 4, Boolean 1, rights 2, their count 4 and the authorisation 4 make
  // 15 bytes. Counting this way keeps the offset independent of the length of the class name and
  // of the group's name.
  const size_t autorisation = octets.size() - 15;
  mauvais[autorisation] = 4;
  // Liberer takes the order in case the read succeeds after all, so a failing expectation does not
  // leak it.
  EXPECT_ANY_THROW(Liberer(LireRequete<TOrdreModificationGroupeUtilisateurs>(mauvais)));
  mauvais = octets;
  // Four bytes further is the low byte of the rights count. It turns 2 into 127 while only 7 bytes
  // follow it, so the read has to fail.
  mauvais[autorisation + 4] = 0x7F;
  EXPECT_ANY_THROW(Liberer(LireRequete<TOrdreModificationGroupeUtilisateurs>(mauvais)));
}

// The scrambled login and password are sent as hexadecimal text, and the receiver must get back
// values that compare equal to those of the sender.
TEST(OrdresBaseUtilisateurs, UnUtilisateurPorteSonLoginEtSonMotDePasseBrouillesEnHexa) {
  TypeUtilisateur u{};
  u.Ident = 9;
  u.GenreUtilisateur = GU_ENT;
  u.NomUtilisateur = u"Martin";
  ConvertirChaineEnLoginCrypte(u.LoginUtilisateur, u"MARTIN");
  ConvertirChaineEnMotDePasseCrypte(u.MotDePasse, u"SECRETXYZ");
  u.MDPModifiable = true;
  u.Email = u"m@x.fr";
  auto* ordre = Creer<TOrdreModificationUtilisateur>(nullptr, u, 9u, GM_Creation);
  Possede p{ordre};
  const std::string octets = EcrireOctets(ordre, &TFSModeRequete::Classe);
  EXPECT_EQ(octets.find("SECRETXYZ"), std::string::npos);
  // The expected text is made from the scrambled values already in u. Scrambling the plain texts a
  // second time would draw another seed and could give other bytes.
  const std::string loginHexa = plat::ToUtf8(ConvertirLoginCrypteEnHexa(u.LoginUtilisateur));
  const std::string mdpHexa = plat::ToUtf8(ConvertirMotDePasseCrypteEnHexa(u.MotDePasse));
  // Kind 0 (GM_Creation) is followed by the ident 9 twice, once for the order and once for the
  // record. After the three texts, 01 00 are two Booleans of which only MDPModifiable was set, and
  // 02 00 00 00 is the kind of user.
  EXPECT_EQ(Hex(octets), HexTexte("TORDREMODIFICATIONUTILISATEUR") + " 00 00 00 00 00 09 00 00 00 09 00 00 00 " +
                             HexTexte("Martin") + " " + HexTexte(loginHexa) + " " + HexTexte(mdpHexa) +
                             " 01 00 02 00 00 00 " + HexTexte("m@x.fr") + " " + HexTexte(""));
  auto* relu = LireRequete<TOrdreModificationUtilisateur>(octets);
  ASSERT_TRUE(relu);
  Possede pr{relu};
  EXPECT_EQ(ComparerLoginCrypte(relu->FUtilisateur.LoginUtilisateur, u.LoginUtilisateur), 0);
  EXPECT_EQ(ComparerMotDePasseCrypte(relu->FUtilisateur.MotDePasse, u.MotDePasse), 0);
  EXPECT_EQ(relu->FUtilisateur.GenreUtilisateur, GU_ENT);
  EXPECT_EQ(relu->FUtilisateur.Email, u"m@x.fr");
}

TEST(OrdresBaseUtilisateurs, UnProfilPorteSesValeursReserveesEtSonHeureDActivation) {
  TypeProfilServeur profil{};
  profil.Ident = 3;
  profil.Nom = u"Principal";
  profil.PortTcpEcoute = u"5000";
  // The address and the port are stored so that their bytes in memory order are 7F 00 00 01 and 13
  // 88. Read high byte first, 13 88 is 5000, the same port as the text above.
  profil.AdresseHote.Adresse = 0x0100007F;
  profil.AdresseHote.Port = 0x8813;
  profil.EnService = true;
  profil.DemarrerEnService = true;
  profil.Reserve1[0] = 11;
  profil.Reserve2[9] = 22;
  // A half is exact in a binary floating point number, so the value read back can be compared with
  // plain equality.
  profil.HeureActivation = TDateTime(45000.5);
  auto* ordre = Creer<TOrdreModificationProfilServeur>(nullptr, profil, 3u, GM_Modification);
  Possede p{ordre};
  const std::string octets = EcrireOctets(ordre, &TFSModeRequete::Classe);
  // The expected header goes from hexadecimal back to raw bytes because its length serves as an
  // offset into the order.
  const std::string entete = Octets(HexTexte("TORDREMODIFICATIONPROFILSERVEUR") + " 00 01 00 00 00 03 00 00 00");
  // Ident, four texts, address and port, six Booleans, 67 Cardinals, the time.
  const size_t textes = 4 * 4 + 9 + 4;
  // The record takes 4 + 29 + 4 + 2 + 6 + 268 + 8 = 321 bytes after the header. A field added to
  // or dropped from the layout shows up here even if no other check looks at it.
  EXPECT_EQ(octets.size(), entete.size() + 4 + textes + 4 + 2 + 6 + 67 * 4 + 8);
  // The twelve bytes cover the address (4), the port (2) and the six Booleans, of which the second
  // and the sixth are set.
  EXPECT_EQ(Hex(octets.substr(entete.size() + 4 + textes, 12)), "7F 00 00 01 13 88 00 01 00 00 00 01");
  auto* relu = LireRequete<TOrdreModificationProfilServeur>(octets);
  ASSERT_TRUE(relu);
  Possede pr{relu};
  EXPECT_EQ(relu->FProfilServeur.Nom, u"Principal");
  EXPECT_EQ(relu->FProfilServeur.AdresseHote.Adresse, 0x0100007Fu);
  EXPECT_EQ(relu->FProfilServeur.AdresseHote.Port, 0x8813);
  EXPECT_TRUE(relu->FProfilServeur.EnService);
  EXPECT_TRUE(relu->FProfilServeur.DemarrerEnService);
  EXPECT_EQ(relu->FProfilServeur.Reserve1[0], 11u);
  EXPECT_EQ(relu->FProfilServeur.Reserve2[9], 22u);
  EXPECT_EQ(relu->FProfilServeur.HeureActivation.Value, 45000.5);
}

// This command has two forms: the request carries only its flag, while the reply also carries the
// content of its stream.
TEST(OrdresBaseUtilisateurs, LaRecuperationDemandeUneReponseEtRameneLaBase) {
  auto* ordre = Creer<TCommandeRecupererBaseUtilisateurs>(true);
  Possede p{ordre};
  EXPECT_TRUE(ordre->AvecReponse());
  EXPECT_EQ(Hex(EcrireOctets(ordre, &TFSModeRequete::Classe)),
            HexTexte("TCOMMANDERECUPERERBASEUTILISATEURS") + " 00 01");
  ordre->Flux()->Write("abc", 3);
  const std::string reponse = EcrireOctets(ordre, &TFSModeReponse::Classe);
  // The last 8 bytes are the flag 01, the length 3 as a Cardinal and the three bytes of "abc".
  EXPECT_EQ(Hex(reponse.substr(reponse.size() - 8)), "01 03 00 00 00 61 62 63");

  auto* flux = Creer<TMemoryStream>();
  flux->Write(reponse.data(), static_cast<int64_t>(reponse.size()));
  flux->SetPosition(0);
  TBinaryFormatter* f = CreerFormatterPair(flux, true);
  Possede pf{f};
  // Built with false on purpose: if Partielle() is true afterwards, the flag must have come from
  // the reply and not from the constructor.
  auto* recu = Creer<TCommandeRecupererBaseUtilisateurs>(false);
  Possede pr{recu};
  TRef<IResultat> resultat;
  LireReponseOrdre(f, recu, resultat);
  EXPECT_FALSE(resultat);
  EXPECT_TRUE(recu->Partielle());
  EXPECT_EQ(recu->Flux()->Octets(), "abc");
}

// A subscriber of the users and assignments lists that writes down what it
// is told.
struct TJournal {
  std::vector<std::string> Lignes;
  void SurUtilisateur(TypeGenreModif ACommande, uint32_t AIdent, TXiUtilisateur*) {
    // The kind is written as its number, so deleting user 700 gives "U2:700". The object pointer
    // is ignored, so a line stays valid after the object is gone.
    Lignes.push_back("U" + std::to_string(ACommande) + ":" + std::to_string(AIdent));
  }
  void SurAffectation(TypeGenreModif ACommande, uint32_t AIdent, TXiAffectationUtilisateur*) {
    Lignes.push_back("A" + std::to_string(ACommande) + ":" + std::to_string(AIdent));
  }
};

// Gives the tests a filled user base whose manager points at a net base, which is what
// TraiterOrdre needs to have an effect: the orders themselves are built with a null first
// argument.
struct OrdresAppliques : ::testing::Test {
  void SetUp() override {
    Net = Creer<TNetBaseUtilisateurs>(0, Base.Base);
    Base.Gestion->FNetBase = Net;
    AjouterNotifierChangementUtilisateurs(Utilisateurs());
    AjouterNotifierChangementAffectationsUtilisateurs(Affectations());
  }
  void TearDown() override {
    // The subscriptions go first, while the journal they point at still exists. The manager's
    // pointer is then cleared before the net base is freed, so that it does not dangle while Base
    // is destroyed.
    EnleverNotifierChangementUtilisateurs(Utilisateurs());
    EnleverNotifierChangementAffectationsUtilisateurs(Affectations());
    Base.Gestion->FNetBase = nullptr;
    Liberer(Net);
  }
  // Built anew at each call. Adding and removing must name the same method and the same object for
  // the removal to match, so both go through this function.
  TypeNotifierChangementUtilisateurs Utilisateurs() {
    return NotifierChangementDe<TJournal, TXiUtilisateur, &TJournal::SurUtilisateur>(&Journal);
  }
  TypeNotifierChangementAffectationsUtilisateurs Affectations() {
    return NotifierChangementDe<TJournal, TXiAffectationUtilisateur, &TJournal::SurAffectation>(&Journal);
  }
  template <class T, class R>
  void Executer(const R& ARecord, uint32_t AIdent, TypeGenreModif AGenre) {
    auto* ordre = Creer<T>(nullptr, ARecord, AIdent, AGenre);
    Possede p{ordre};
    // As the client receives it.
    auto* recu = LireRequete<T>(EcrireOctets(ordre, &TFSModeRequete::Classe));
    ASSERT_TRUE(recu);
    Possede pr{recu};
    TRef<IResultat> resultat;
    recu->TraiterOrdre(resultat);
    EXPECT_FALSE(resultat);
  }
  TUtilisateursEnregistres Base;
  TNetBaseUtilisateurs* Net = nullptr;
  TJournal Journal;
};

TEST_F(OrdresAppliques, CreationModificationSuppressionSontAppliqueesEtNotifiees) {
  TypeUtilisateur u{};
  u.Ident = 700;
  u.GenreUtilisateur = GU_Standard;
  u.NomUtilisateur = u"Durand";
  ConvertirChaineEnLoginCrypte(u.LoginUtilisateur, u"DURAND");
  const uint32_t avant = Base.Utilisateurs->NombreArticles();
  Executer<TOrdreModificationUtilisateur>(u, 700, GM_Creation);
  ASSERT_EQ(Base.Utilisateurs->NombreArticles(), avant + 1);
  // The ident is shared between peers, the number is the place in the local table. IdentEnNumero
  // gives 0 for an ident that the table does not hold.
  const uint32_t numero = Base.Utilisateurs->IdentEnNumero(700);
  ASSERT_NE(numero, 0u);

  u.NomUtilisateur = u"Durand Paul";
  Executer<TOrdreModificationUtilisateur>(u, 700, GM_Modification);
  TypeUtilisateur lu{};
  // Reading with the number found before the modification shows that the article was changed in
  // place and not replaced by a new one.
  ASSERT_TRUE(Base.Utilisateurs->TryGet(numero, lu));
  EXPECT_EQ(lu.NomUtilisateur, u"Durand Paul");

  Executer<TOrdreModificationUtilisateur>(u, 700, GM_Suppression);
  EXPECT_EQ(Base.Utilisateurs->IdentEnNumero(700), 0u);
  // One line per order, in order of execution, and no line from the assignments list.
  EXPECT_EQ(Journal.Lignes, (std::vector<std::string>{"U0:700", "U1:700", "U2:700"}));
}

// What the net table's before and after hooks publish for the table.
struct TEcouteurTable {
  std::vector<std::vector<Chaine>> Recus;
  // Copies the rest of the path into strings of its own, as the journal is compared only after the
  // events have passed.
  void Recevoir(TPublisher*, TypeResteChemin AReste, void*) { Recus.emplace_back(AReste.begin(), AReste.end()); }
};

TEST_F(OrdresAppliques, UnIdentInconnuNeChangeRienEtNeNotifiePersonneMaisPasseParLesCrochets) {
  TEcouteurTable ecouteur;
  const auto rappel = TypeCallbackNotification::De<&TEcouteurTable::Recevoir>(&ecouteur);
  ASSERT_TRUE(Base.Base->Publisher()->AbonnerXiCS(Base.Utilisateurs, cNotifGenerique, 0, rappel));
  TypeUtilisateur u{};
  u.Ident = 999;
  u.NomUtilisateur = u"Fantome";
  const uint32_t avant = Base.Utilisateurs->NombreArticles();
  Executer<TOrdreModificationUtilisateur>(u, 999, GM_Modification);
  Executer<TOrdreModificationUtilisateur>(u, 999, GM_Suppression);
  // The listener is a local object, so it must be unsubscribed before the test ends. Nothing
  // between the subscription and this line returns from the test early.
  Base.Base->Publisher()->DesabonnerXiCS(Base.Utilisateurs, cNotifGenerique, 0, rappel);
  EXPECT_EQ(Base.Utilisateurs->NombreArticles(), avant);
  EXPECT_TRUE(Journal.Lignes.empty());
  // Both hooks, with number 0 (no article number in the event).
  EXPECT_EQ(ecouteur.Recus, (std::vector<std::vector<Chaine>>{{u"AvantModification"},
                                                                {u"ApresModification"},
                                                                {u"AvantSuppression"},
                                                                {u"ApresSuppression"}}));
}

// The record holds local numbers while the bytes hold idents. Reading translates idents back into
// numbers against the receiver's tables, without the order having been carried out.
TEST_F(OrdresAppliques, UneAffectationVoyageParIdentsEtUneReferenceInconnueDevientZero) {
  const uint32_t utilisateur = Base.AjouterUtilisateur(u"LEROY");
  const uint32_t groupe = Base.AjouterGroupe(u"Vie scolaire", GA_Modif);
  TypeAffectationUtilisateur a{};
  a.Ident = 800;
  a.NumeroUtilisateur = utilisateur;
  a.NumeroGroupeUtilisateurs = groupe;
  auto* ordre = Creer<TOrdreModificationAffectationUtilisateur>(nullptr, a, 800u, GM_Creation);
  Possede p{ordre};
  const std::string octets = EcrireOctets(ordre, &TFSModeRequete::Classe);
  auto Cardinal = [](uint32_t v) {
    std::string r(4, '\0');
    for (int i = 0; i < 4; ++i) r[static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return Hex(r);
  };
  // The last four Cardinals: the ident 800 (20 03 00 00), a zero for the reference left unset in
  // the record, the ident of the group, then that of the user.
  EXPECT_EQ(Hex(octets.substr(octets.size() - 16)),
            Cardinal(800) + " 00 00 00 00 " + Cardinal(Base.Groupes->NumeroEnIdent(groupe)) + " " +
                Cardinal(Base.Utilisateurs->NumeroEnIdent(utilisateur)));

  // The user leaves the receiver's copy before the order arrives.
  const uint32_t identUtilisateur = Base.Utilisateurs->NumeroEnIdent(utilisateur);
  ASSERT_TRUE(Base.Utilisateurs->DetruireArticle(utilisateur));
  auto* recu = LireRequete<TOrdreModificationAffectationUtilisateur>(octets);
  ASSERT_TRUE(recu);
  Possede pr{recu};
  EXPECT_EQ(recu->FAffectationUtilisateur.NumeroUtilisateur, 0u);
  EXPECT_EQ(recu->FAffectationUtilisateur.NumeroGroupeUtilisateurs, groupe);
  EXPECT_NE(identUtilisateur, 0u);
}

// Each order kind with a value in every field that travels: the bytes are
// kept in users/testdata/formes/ordres/ (the peers read them) and must not
// change; read back, each order is written again byte for byte.
TEST_F(OrdresAppliques, LesOrdresGardentLeursOctets) {
  const uint32_t utilisateur = Base.AjouterUtilisateur(u"LEROY", u"mdp", GU_SSO, u"Paul Leroy");
  const uint32_t groupe = Base.AjouterGroupe(u"Vie scolaire", GA_Modif, {9, 8, 7});
  const uint32_t profilNumero = Base.AjouterProfil(u"Annexe", u"5001");
  // Starts from records stored in the base, then fills the fields that the helpers leave alone.
  TypeUtilisateur u;
  Base.Utilisateurs->Get(utilisateur, u);
  u.AdminPotentiel = true;
  u.Email = u"p@l.fr";
  u.IdentifiantLDAP = u"uid=pl";
  // Scrambling draws a seed: fixed scrambled bytes instead.
  for (size_t i = 0; i < u.LoginUtilisateur.FValeurCryptee.size(); ++i)
    u.LoginUtilisateur.FValeurCryptee[i] = static_cast<uint8_t>(40 + i);
  for (size_t i = 0; i < u.MotDePasse.FValeurCryptee.size(); ++i)
    u.MotDePasse.FValeurCryptee[i] = static_cast<uint8_t>(200 + i);
  TypeGroupeUtilisateurs g;
  Base.Groupes->Get(groupe, g);
  g.DeconnexionAuto = true;
  g.DelaiDeconnexion = 120;
  TypeProfilServeur profil;
  Base.Profils->Get(profilNumero, profil);
  profil.BaseAssociee = u"Base";
  profil.PosteHote = u"hote";
  profil.AdresseHote = TypeAdresseHote{2, 0x1388, 0x0A00000A, {}};
  profil.Charge = true;
  profil.Iconifier = true;
  // Distinct values, 1 to 10 and 100 to 109, make a swapped or shifted entry visible in the bytes.
  for (uint32_t i = 0; i < 10; ++i) {
    profil.Reserve1[i] = i + 1;
    profil.Reserve2[i] = 100 + i;
  }
  profil.HeureActivation = TDateTime(46001.75);
  TypeAffectationUtilisateur a{};
  a.Ident = 801;
  a.NumeroUtilisateur = utilisateur;
  a.NumeroGroupeUtilisateurs = groupe;
  a.NumeroProfilServeur = profilNumero;
  // Takes ownership of the order and returns its bytes. For the assignment, the user, group and
  // profile must still be in the base, or their idents would read back as zero and the second
  // writing would differ.
  auto relire = [](TOrdreModificationBaseUtilisateurs* AOrdre) {
    Possede p{AOrdre};
    const std::string octets = EcrireOctets(AOrdre, &TFSModeRequete::Classe);
    auto* relu = LireRequete<TOrdreModificationBaseUtilisateurs>(octets);
    // EXPECT and an if stand in for ASSERT, which cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(relu);
    if (relu) {
      Possede pr{relu};
      EXPECT_EQ(Hex(EcrireOctets(relu, &TFSModeRequete::Classe)), Hex(octets));
    }
    return octets;
  };
  VerifierGraines(
      "users/testdata/formes/ordres",
      {{"utilisateur", relire(Creer<TOrdreModificationUtilisateur>(nullptr, u, u.Ident, GM_Modification))},
       {"groupe", relire(Creer<TOrdreModificationGroupeUtilisateurs>(nullptr, g, g.Ident, GM_Creation))},
       {"profil", relire(Creer<TOrdreModificationProfilServeur>(nullptr, profil, profil.Ident, GM_Modification))},
       {"affectation", relire(Creer<TOrdreModificationAffectationUtilisateur>(nullptr, a, a.Ident, GM_Creation))}});
}

// Uses no fixture, so no net base is installed: a change is then ignored without an error result,
// and the fetch command leaves its stream empty.
TEST(OrdresBaseUtilisateurs, SansGestionnaireRienNEstFait) {
  auto* ordre = Creer<TOrdreModificationUtilisateur>(nullptr, TypeUtilisateur{}, 1u, GM_Creation);
  Possede p{ordre};
  TRef<IResultat> resultat;
  ordre->TraiterOrdre(resultat);
  EXPECT_FALSE(resultat);
  auto* recuperer = Creer<TCommandeRecupererBaseUtilisateurs>(false);
  Possede pr{recuperer};
  recuperer->TraiterOrdre(resultat);
  EXPECT_EQ(recuperer->Flux()->GetSize(), 0);
}

}  // namespace
