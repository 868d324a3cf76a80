#include "users/netbase/LectureAncienneBaseUtilisateurs.h"

#include <gtest/gtest.h>

#include <cstring>

#include "foundation/text/Type_ChaineCourte.h"
#include "users/testing/BaseUtilisateursTest.h"

using TestUtilisateurs::TBaseUtilisateursTest;

namespace {
// Builds an older-layout stream.
struct TFlux {
  std::vector<uint8_t> Octets;
  void Cardinal(uint32_t v) {
    for (int i = 0; i < 4; ++i) Octets.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  void Entete(uint32_t AVersion, int32_t ANombre, uint32_t ACompteur) {
    Cardinal(AVersion);
    Cardinal(static_cast<uint32_t>(ANombre));
    Cardinal(ACompteur);
  }
  // A zero record of ATaille bytes; its address while it is the last one.
  uint8_t* Enregistrement(size_t ATaille, uint32_t AIdent) {
    Octets.resize(Octets.size() + ATaille);
    uint8_t* r = Octets.data() + Octets.size() - ATaille;
    std::memcpy(r, &AIdent, 4);
    return r;
  }
  TLecteurAncienneBase Lecteur() const { return {Octets.data(), Octets.size()}; }
};

void ProfilsV5(TFlux& F) {
  F.Entete(5, 1, 7);
  uint8_t* r = F.Enregistrement(808, 7);
  ChaineEnChaineCourte(r + 4, u"Lycée", 32);
  ChaineEnChaineCourte(r + 70, u"50000", 30);
  r[806] = 1;
  F.Cardinal(555);
}

// A user of version 10 in its 168-byte layout, AdminPotentiel set; its address.
uint8_t* UtilisateurV10(TFlux& F, uint32_t AIdent, const Chaine& ANom, const Chaine& ALogin,
                        const Chaine& AMotDePasse) {
  uint8_t* r = F.Enregistrement(168, AIdent);
  ChaineEnChaineCourte(r + 4, ANom, 32);
  TypeLoginCrypte l;
  ConvertirChaineEnLoginCrypte(l, ALogin);
  std::memcpy(r + 70, l.FValeurCryptee.data(), 68);
  TypeMotDePasseCrypte m;
  ConvertirChaineEnMotDePasseCrypte(m, AMotDePasse);
  std::memcpy(r + 138, m.FValeurCryptee.data(), 28);
  r[167] = 1;
  return r;
}

// Empty tables: profiles of version 5, users, groups of version 10,
// assignments.
void ProfilsVides(TFlux& F) {
  F.Entete(5, 0, 0);
  F.Cardinal(555);
}
void GroupesEtAffectationsVides(TFlux& F) {
  F.Entete(10, 0, 0);
  F.Cardinal(666);
  F.Entete(1, 0, 0);
  F.Cardinal(555);
}
}  // namespace

TEST(LectureAncienneBaseUtilisateurs, BaseEntiereDeVersion10) {
  TFlux f;
  ProfilsV5(f);
  f.Entete(9, 2, 12);  // version 9 after profiles of version 5: the 168-byte layout
  UtilisateurV10(f, 11, u"Superviseur", u"DIZ", u"");
  UtilisateurV10(f, 12, u"", u"dupont", u"secret");
  f.Cardinal(666);
  f.Entete(10, 1, 3);
  uint8_t* g = f.Enregistrement(108, 3);
  ChaineEnChaineCourte(g + 4, u"Modification", 32);
  g[70] = GA_Modif;
  g[71] = 0x02;  // right 1
  g[103] = 1;
  g[104] = 120;
  f.Cardinal(666);
  f.Entete(1, 2, 2);
  for (uint32_t utilisateur : {12u, 99u}) {  // the second user does not exist
    uint8_t* a = f.Enregistrement(16, utilisateur == 12 ? 1 : 2);
    const uint32_t idents[] = {7, 3, utilisateur};  // profile, group, user
    std::memcpy(a + 4, idents, 12);
  }
  f.Cardinal(555);

  TBaseUtilisateursTest b(false);
  TLecteurAncienneBase l = f.Lecteur();
  LireBaseUtilisateursAncienne(l, *b.Base);
  EXPECT_EQ(l.Reste(), 0u);

  const uint32_t profil = b.Profils->IdentEnNumero(7);
  TypeProfilServeur p;
  ASSERT_TRUE(b.Profils->TryGet(profil, p));
  EXPECT_EQ(p.Nom, u"Lycée");
  EXPECT_EQ(p.PortTcpEcoute, u"50000");
  EXPECT_TRUE(p.Iconifier);
  EXPECT_EQ(b.Profils->CompteurIdent(), 7u);

  TypeUtilisateur u;
  ASSERT_TRUE(b.Utilisateurs->TryGet(b.Utilisateurs->IdentEnNumero(11), u));
  EXPECT_EQ(u.GenreUtilisateur, GU_SuperUtilisateur);
  ASSERT_TRUE(b.Utilisateurs->TryGet(b.Utilisateurs->IdentEnNumero(12), u));
  EXPECT_EQ(u.NomUtilisateur, u"DUPONT");  // the login's text for an empty name
  EXPECT_EQ(ConvertirMotDePasseCrypteEnChaine(u.MotDePasse), u"SECRET");
  EXPECT_TRUE(u.AdminPotentiel);
  EXPECT_FALSE(u.MDPModifiable);

  TypeGroupeUtilisateurs gr;
  ASSERT_TRUE(b.Groupes->TryGet(b.Groupes->IdentEnNumero(3), gr));
  EXPECT_EQ(gr.Autorisations, GA_Modif);
  EXPECT_EQ(gr.Droits.size(), 32u);
  EXPECT_EQ(gr.Droits[0], 0x02);
  EXPECT_TRUE(gr.DeconnexionAuto);
  EXPECT_EQ(gr.DelaiDeconnexion, 120u);

  EXPECT_EQ(b.Affectations->NombreArticles(), 1u);
  EXPECT_EQ(b.Affectations->AutorisationsDeLUtilisateurPourLeProfil(b.Utilisateurs->IdentEnNumero(12), profil),
            GA_Modif);
}

TEST(LectureAncienneBaseUtilisateurs, UtilisateursDeVersion1) {
  TFlux f;
  f.Entete(1, 1, 1);
  uint8_t* r = f.Enregistrement(80, 1);
  ChaineEnChaineCourteAnsi(r + 37, u"ENT", 3);
  f.Cardinal(666);
  TBaseUtilisateursTest b(false);
  TLecteurAncienneBase l = f.Lecteur();
  LireUtilisateursAnciens(l, *b.Utilisateurs, TEtatLectureAncienne{});
  TypeUtilisateur u;
  ASSERT_TRUE(b.Utilisateurs->TryGet(b.Utilisateurs->IdentEnNumero(1), u));
  EXPECT_EQ(u.GenreUtilisateur, GU_ENT);
  EXPECT_EQ(u.NomUtilisateur, u"ENT");
}

TEST(LectureAncienneBaseUtilisateurs, GroupesAnciens) {
  struct Cas {
    uint32_t Version;
    uint8_t Autorisation;
    TypeGenreAutorisation Attendu;
  } cas[] = {{2, 2, GA_Modif}, {2, 1, GA_Admin}, {2, 5, GA_Consult}, {5, 3, GA_Consult},
             {5, 4, GA_Modif}, {10, 2, GA_ModifRestreinte}, {10, 3, GA_Consult}};
  for (const Cas& c : cas) {
    TFlux f;
    const size_t taille = c.Version == 10 ? 108 : 72;
    f.Entete(c.Version, 1, 1);
    uint8_t* r = f.Enregistrement(taille, 1);
    if (c.Version == 10) {
      ChaineEnChaineCourte(r + 4, u"G", 32);
      r[70] = c.Autorisation;
    } else {
      ChaineEnChaineCourteAnsi(r + 4, u"G", 32);
      r[37] = c.Autorisation;
    }
    f.Cardinal(666);
    TBaseUtilisateursTest b(false);
    TLecteurAncienneBase l = f.Lecteur();
    LireGroupesUtilisateursAnciens(l, *b.Groupes, TEtatLectureAncienne{});
    TypeGroupeUtilisateurs g;
    ASSERT_TRUE(b.Groupes->TryGet(b.Groupes->IdentEnNumero(1), g));
    EXPECT_EQ(g.Autorisations, c.Attendu) << c.Version << " " << int(c.Autorisation);
    if (c.Version == 5) {
      EXPECT_FALSE(g.DeconnexionAuto);
      EXPECT_EQ(g.DelaiDeconnexion, 900u);
    }
  }
}

// Profiles, one user of version 10, then AFin where the users' end marker
// belongs, then empty groups and assignments.
void UnUtilisateurPuisFin(TFlux& F, uint32_t AFin) {
  ProfilsV5(F);
  F.Entete(10, 1, 1);
  UtilisateurV10(F, 1, u"A", u"DIZ", u"");
  F.Cardinal(AFin);
  GroupesEtAffectationsVides(F);
}

TEST(LectureAncienneBaseUtilisateurs, Erreurs) {
  struct Cas {
    const char* Nom;
    void (*Construire)(TFlux&);
    const char16_t* Message;
  } cas[] = {
      {"marque de fin d'une autre table", [](TFlux& f) { UnUtilisateurPuisFin(f, 555); },
       u"Un problème est survenu lors de la lecture des utilisateurs !"},
      {"marque de fin voisine", [](TFlux& f) { UnUtilisateurPuisFin(f, 665); },
       u"Un problème est survenu lors de la lecture des utilisateurs !"},
      {"nombre trop grand", [](TFlux& f) { ProfilsV5(f); f.Entete(10, 1000000, 1); f.Cardinal(666); },
       u"Un problème est survenu lors de la lecture des utilisateurs !"},
      {"version des utilisateurs", [](TFlux& f) { ProfilsV5(f); f.Entete(3, 0, 0); f.Cardinal(666); },
       u"Version Utilisateurs inconnue"},
      {"version des profils", [](TFlux& f) { f.Entete(6, 0, 0); f.Cardinal(555); }, u"Version ProfilServeur inconnue"},
      {"profils tronqués", [](TFlux& f) { f.Entete(5, 1, 1); },
       u"Un problème est survenu lors de la lecture des profils serveur !"},
      {"utilisateurs tronqués",
       [](TFlux& f) {
         ProfilsVides(f);
         f.Entete(10, 1, 7);
         f.Octets.resize(f.Octets.size() + 72);  // 72 of the 168 bytes
       },
       u"Un problème est survenu lors de la lecture des utilisateurs !"},
      {"autorisation hors limites",
       [](TFlux& f) {
         ProfilsV5(f);
         f.Entete(10, 0, 0);
         f.Cardinal(666);
         f.Entete(10, 1, 1);
         uint8_t* g = f.Enregistrement(108, 1);
         ChaineEnChaineCourte(g + 4, u"G", 32);
         g[70] = 7;
         f.Cardinal(666);
       },
       u"Problème de lecture des groupes utilisateurs"},
  };
  for (const Cas& c : cas) {
    TFlux f;
    c.Construire(f);
    TBaseUtilisateursTest b(false);
    TLecteurAncienneBase l = f.Lecteur();
    try {
      LireBaseUtilisateursAncienne(l, *b.Base);
      ADD_FAILURE() << c.Nom;
    } catch (const EExceptionLectureFichier& e) {
      EXPECT_EQ(e.Resultat()->GetMessage(), c.Message) << c.Nom;
    }
  }
}

TEST(LectureAncienneBaseUtilisateurs, UtilisateursDeVersion10SansProfil) {
  TFlux f;
  ProfilsVides(f);
  f.Entete(10, 2, 7);
  UtilisateurV10(f, 4, u"Superviseur", u"DIZ", u"")[166] = 1;
  UtilisateurV10(f, 9, u"", u"ENT", u"pw");
  f.Cardinal(666);
  GroupesEtAffectationsVides(f);
  TBaseUtilisateursTest b(false);
  TLecteurAncienneBase l = f.Lecteur();
  LireBaseUtilisateursAncienne(l, *b.Base);
  EXPECT_EQ(l.Reste(), 0u);
  ASSERT_EQ(b.Utilisateurs->NombreArticles(), 2u);
  EXPECT_EQ(b.Utilisateurs->CompteurIdent(), 7u);
  const TypeUtilisateur& diz = b.Utilisateurs->GetArticle(1)->FContenu;
  EXPECT_EQ(diz.Ident, 4u);
  EXPECT_EQ(diz.NomUtilisateur, u"Superviseur");
  EXPECT_EQ(diz.GenreUtilisateur, GU_SuperUtilisateur);
  EXPECT_TRUE(diz.MDPModifiable);
  EXPECT_TRUE(diz.Synchronise);
  const TypeUtilisateur& ent = b.Utilisateurs->GetArticle(2)->FContenu;
  EXPECT_EQ(ent.NomUtilisateur, u"ENT");  // the login's text for an empty name
  EXPECT_EQ(ent.GenreUtilisateur, GU_ENT);
  EXPECT_FALSE(ent.MDPModifiable);
  TypeMotDePasseCrypte m;
  ConvertirChaineEnMotDePasseCrypte(m, u"pw");
  EXPECT_EQ(ComparerMotDePasseCrypte(ent.MotDePasse, m), 0);
}

// Up to version 4 a profile record without ident or name is still created,
// with the initial values of an article.
TEST(LectureAncienneBaseUtilisateurs, ProfilsVides) {
  TFlux f;
  f.Entete(3, 2, 2);
  f.Enregistrement(448, 0);
  uint8_t* r = f.Enregistrement(448, 2);
  ChaineEnChaineCourteAnsi(r + 4, u"Collège", 32);
  ChaineEnChaineCourteAnsi(r + 37, u"8080", 30);
  f.Cardinal(555);
  TBaseUtilisateursTest b(false);
  TLecteurAncienneBase l = f.Lecteur();
  TEtatLectureAncienne etat;
  LireProfilsServeurAnciens(l, *b.Profils, etat);
  EXPECT_EQ(etat.VersionProfilServeur, 3u);
  EXPECT_EQ(b.Profils->NombreArticles(), 2u);
  TypeProfilServeur p;
  ASSERT_TRUE(b.Profils->TryGet(b.Profils->IdentEnNumero(2), p));
  EXPECT_EQ(p.Nom, u"Collège");
  EXPECT_EQ(p.PortTcpEcoute, u"8080");
  EXPECT_TRUE(p.Synchronise);
}
