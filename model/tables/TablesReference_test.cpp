/*
 * Tests the lookups and rules of several small reference tables: civilities, countries and places,
 * admission modes, provinces and user copies. Each case creates articles and compares the numbers
 * found with those returned at creation, where 0 means refused or not found. Countries and places
 * are linked by a declared reference, so their tests also cover creation with an unknown country
 * and deletion of one in use.
 */
#include <gtest/gtest.h>

#include "foundation/object/TObject.h"
#include "model/tables/TableZV_Civilite.h"
#include "model/tables/TableZV_CopieUtilisateur.h"
#include "model/tables/TableZV_Lieu.h"
#include "model/tables/TableZV_ModaliteAdmission.h"
#include "model/tables/TableZV_Pays.h"
#include "model/tables/TableZV_Province.h"

namespace {

using Numeros = std::vector<uint32_t>;

struct Civilites : ::testing::Test {
  TXiCivilite* t = ::Creer<TXiCivilite>();
  ~Civilites() override { Liberer(t); }
  uint32_t Nouvelle(const Chaine& ANom) { return t->CreerCS({++ident, ANom}); }
  uint32_t ident = 0;
};

TEST_F(Civilites, NumeroArticleDeNom) {
  uint32_t vide = Nouvelle(u""), mme = Nouvelle(u"Mme");
  // An empty name is an ordinary key, so it finds its article.
  EXPECT_EQ(t->NumeroArticleDeNom(u""), vide);
  EXPECT_EQ(t->NumeroArticleDeNom(u"Mme"), mme);
  EXPECT_EQ(t->NumeroArticleDeNom(u"M."), 0u);
}

TEST_F(Civilites, LaCiviliteVideNiModifiableNiSupprimable) {
  uint32_t m = Nouvelle(u"M."), vide = Nouvelle(u"");
  EXPECT_TRUE(t->EstModifiable(vide));  // nothing is protected while the number is 0
  // Protection follows this number, not the empty name itself, so it must be set once the article
  // is known.
  t->FNumeroArticleVide = vide;
  EXPECT_FALSE(t->EstModifiable(vide));
  EXPECT_FALSE(t->EstSupprimable(vide));
  EXPECT_TRUE(t->EstModifiable(m));
  EXPECT_TRUE(t->EstSupprimable(m));
  t->Vider();
  // Emptying also forgets the number; if kept, it could protect an unrelated article that later
  // received it.
  EXPECT_EQ(t->FNumeroArticleVide, 0u);
  EXPECT_EQ(t->NombreArticles(), 0u);
}

TEST_F(Civilites, GetDUnArticleAbsent) {
  uint32_t a = Nouvelle(u"A");
  Nouvelle(u"B");
  t->DetruireCS(a);  // a hole
  for (uint32_t n : {0u, a, 9u}) {
    TypeCivilite c{7, u"X"};
    try {
      t->Get(n, c);
      ADD_FAILURE() << n;
    } catch (const EExceptionArticleInexistant& e) {
      EXPECT_EQ(e.Message(), u"TXiCivilite Article inexistant");
    }
    // The same absence is reported in three ways: Get raises, TryGet returns false and GetArticle
    // returns null.
    EXPECT_FALSE(t->TryGet(n, c));
    EXPECT_EQ(t->GetArticle(n), nullptr);
  }
}

struct Lieux : ::testing::Test {
  TXiPays* pays = Creer<TXiPays>();
  TXiLieu* lieux = Creer<TXiLieu>(pays);
  // The tests on unknown and deleted countries depend on this declaration, which covers both
  // tables.
  Lieux() { DeclarerReferencesDesTables({pays, lieux}); }
  ~Lieux() override {
    // Places hold a pointer to the countries, so they are freed first.
    Liberer(lieux);
    Liberer(pays);
  }
};

TEST_F(Lieux, PaysCodePartageNomEtNationaliteUniques) {
  uint32_t fr = pays->CreerCS({101, u"F", u"France", u"française"});
  EXPECT_NE(pays->CreerCS({102, u"F", u"Guyane", u"guyanaise"}), 0u);
  // Only the name repeats here, and only the nationality in the next line, so each is shown to be
  // unique by itself.
  EXPECT_EQ(pays->CreerCS({103, u"X", u"France", u"autre"}), 0u);
  EXPECT_EQ(pays->CreerCS({104, u"X", u"Autre", u"française"}), 0u);
  EXPECT_EQ(pays->NumeroArticleDeNom(u"France"), fr);
  EXPECT_EQ(pays->NumeroArticleDeNationalite(u"française"), fr);
}

TEST_F(Lieux, LibelleUniqueReferenceAuPays) {
  uint32_t fr = pays->CreerCS({105, u"F", u"France", u"française"});
  uint32_t paris = lieux->CreerCS({106, fr, u"Paris"});
  EXPECT_EQ(lieux->CreerCS({107, 0, u"Paris"}), 0u);
  // Country 0 means none and is accepted, unlike the unknown number 9 below.
  uint32_t nulle = lieux->CreerCS({108, 0, u"Nulle part"});
  EXPECT_NE(nulle, 0u);
  try {
    lieux->CreerCS({109, 9, u"Ailleurs"});
    ADD_FAILURE();
  } catch (const EExceptionReferencementInvalide& e) {
    // A search from the end limited to position 0 succeeds only if the message starts with this
    // text; the rest is left free.
    EXPECT_EQ(e.Message().rfind(u"Erreur de référencement", 0), 0u);
  }
  try {
    // Paris still names this country. The refusal must leave it usable, as creating Lyon
    // afterwards shows.
    pays->DetruireCS(fr);
    ADD_FAILURE();
  } catch (const EExceptionReferencementArticleSurSuppression& e) {
    EXPECT_EQ(e.Message().rfind(u"Tentative de suppression d'un article référencé", 0), 0u);
  }
  uint32_t lyon = lieux->CreerCS({110, fr, u"Lyon"});
  EXPECT_EQ(lieux->NumerosArticlesDePaysNumero(fr), (Numeros{paris, lyon}));
  EXPECT_EQ(lieux->NumeroArticleDeLibelle(u"Lyon"), lyon);
  EXPECT_EQ(lieux->NumerosArticlesDePaysNumero(7), Numeros{});
}

TEST(ModalitesAdmission, NumeroArticleDeLibelle) {
  TXiModaliteAdmission* t = Creer<TXiModaliteAdmission>();
  uint32_t n = t->CreerCS({111, u"Dossier"});
  EXPECT_EQ(t->NumeroArticleDeLibelle(u"dossier"), n);
  EXPECT_EQ(t->NumeroArticleDeLibelle(u"Concours"), 0u);
  Liberer(t);
}

TEST(Provinces, RemplirProvinces) {
  TXiProvince* t = Creer<TXiProvince>();
  // An old entry, to show that filling replaces the list instead of adding to it.
  TListeChainesObjets liste{{u"reste", 4}};
  t->RemplirProvinces(liste);
  EXPECT_EQ(liste, (TListeChainesObjets{{u"", 0}}));
  uint32_t s = t->CreerCS({112, u"Savoie"}), a = t->CreerCS({113, u"Ain"});
  t->RemplirProvinces(liste);
  // The blank choice with number 0 stays first, then names in order: Ain precedes Savoie though
  // created after it.
  EXPECT_EQ(liste, (TListeChainesObjets{{u"", 0}, {u"Ain", a}, {u"Savoie", s}}));
  EXPECT_EQ(t->NumeroArticleDeNom(u"Ain"), a);
  Liberer(t);
}

TEST(CopiesUtilisateurs, Recherches) {
  TXiCopieUtilisateur* t = Creer<TXiCopieUtilisateur>(TRef<IGestionUtilisateurConnecte>());
  uint32_t a = t->CreerCS({114, 5, u"Anne", 2}), b = t->CreerCS({115, 5, u"Bruno", 2});
  // This copy has 0 as its original number, yet searching for 0 must find nothing: 0 stands for no
  // user.
  t->CreerCS({116, 0, u"Sans", 3});
  EXPECT_EQ(t->GetCopieUtilisateurDeNoOriginal(0), 0u);
  // Both Anne and Bruno have original 5; the first one created is returned.
  EXPECT_EQ(t->GetCopieUtilisateurDeNoOriginal(5), a);
  EXPECT_EQ(t->GetCopieUtilisateurDeNom(u""), 0u);
  EXPECT_EQ(t->GetCopieUtilisateurDeNom(u"Bruno"), b);
  EXPECT_EQ(t->NumerosArticlesDeNoCopieGroupe(2), (Numeros{a, b}));
  // The table was built with a null user manager, so no connected user can be matched.
  EXPECT_EQ(t->GetCopieUtilisateurDUtilisateurConnecte(), 0u);
  Liberer(t);
}

// The connected user is user number 5 of the user database.
class TConnecteCinq : public TGestionUtilisateurConnecte {
 public:
  TConnecteCinq() : TGestionUtilisateurConnecte(TRef<IGestionBaseUtilisateurs>(), true) {}
  // Replacing this method fixes the connected user without needing a user database, whose
  // reference is null above.
  uint32_t GetNumero() override { return 5; }
};

TEST(CopiesUtilisateurs, CopieDeLUtilisateurConnecte) {
  TXiCopieUtilisateur* t = Creer<TXiCopieUtilisateur>(TRef<IGestionUtilisateurConnecte>(Creer<TConnecteCinq>()));
  t->CreerCS({1, 4, u"Autre", 0});
  // The existing copy belongs to user 4, so it does not match.
  EXPECT_EQ(t->GetCopieUtilisateurDUtilisateurConnecte(), 0u);
  uint32_t cinq = t->CreerCS({2, 5, u"Cinq", 0});
  // The match is on the original user number 5; the result is the article's number in this table.
  EXPECT_EQ(t->GetCopieUtilisateurDUtilisateurConnecte(), cinq);
  Liberer(t);
}

}  // namespace
