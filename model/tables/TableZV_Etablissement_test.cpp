#include "model/tables/TableZV_Etablissement.h"

#include <gtest/gtest.h>

#include "model/base/BaseXiZV.h"
#include "model/testing/ArticleEssai.h"

namespace {

using Numeros = std::vector<uint32_t>;

// A product base with the empty kind and one other kind of establishment,
// whose empty kind and main establishment are not known yet.
struct Etablissements : ::testing::Test {
  TBaseXiZV* b = Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  TXiGenreEtablissement* genres = b->XiGenreEtablissement();
  TXiEtablissement* t = b->XiEtablissement();
  uint32_t ident = 0;
  uint32_t vide = Genre(u""), universite = Genre(u"Universite");
  ~Etablissements() override { Liberer(b); }
  uint32_t Genre(const Chaine& ALibelle) {
    return TestZV::NouvelArticle(*genres, ident, [&](TypeGenreEtablissement& g) { g.Libelle = ALibelle; });
  }
  uint32_t Nouveau(const Chaine& ARNE, uint32_t ARang = 1, uint32_t AGenre = 0) {
    return TestZV::NouvelArticle(*t, ident, [&](TypeEtablissement& e) {
      e.NumeroRNE = ARNE;
      e.RangEtablissement = ARang;
      if (AGenre) e.NumeroGenreEtablissement = AGenre;
    });
  }
};

TEST_F(Etablissements, UnNouvelEtablissement) {
  TypeEtablissement e{};
  e.Nom = u"reste";
  e.RangEtablissement = 3;
  e.Ville = u"Lyon";
  e.Sensible = true;
  e.OrigineConstruction = OC_AUTRE;
  t->InitialiserArticle(e);
  EXPECT_EQ(e.Nom, TXiEtablissement::NomEtablissementParDefaut());
  EXPECT_FALSE(e.Nom.empty());
  EXPECT_EQ(e.RangEtablissement, 0u);
  EXPECT_TRUE(e.Ville.empty());
  EXPECT_FALSE(e.Sensible);
  EXPECT_EQ(e.OrigineConstruction, OC_NouvelleBase);
  // Before the empty kind is known a new establishment has kind 0, which
  // the reference refuses; then the empty kind.
  EXPECT_EQ(e.NumeroGenreEtablissement, 0u);
  EXPECT_THROW(Nouveau(u"0750001A"), EExceptionReferencementInvalide);
  genres->FNumeroArticleVide = vide;
  t->InitialiserArticle(e);
  EXPECT_EQ(e.NumeroGenreEtablissement, vide);
  EXPECT_NE(Nouveau(u"0750001A"), 0u);
}

TEST_F(Etablissements, LePrincipalSeModifieMaisNeSeSupprimePas) {
  genres->FNumeroArticleVide = vide;
  const uint32_t principal = Nouveau(u"0750001A", 0), autre = Nouveau(u"0750002B");
  // Until the main establishment is known, every article may go.
  EXPECT_TRUE(t->EstSupprimable(principal));
  t->FNumeroEtablissementPrincipal = principal;
  EXPECT_TRUE(t->EstModifiable(principal));
  EXPECT_FALSE(t->EstSupprimable(principal));
  EXPECT_TRUE(t->EstModifiable(autre));
  EXPECT_TRUE(t->EstSupprimable(autre));
  TypeEtablissement e;
  t->Get(principal, e);
  e.Nom = u"Lycée Ampère";
  e.NumeroGenreEtablissement = universite;
  t->ModifierCS(principal, e);
  EXPECT_EQ(t->GetArticleEx(principal)->FContenu.Nom, u"Lycée Ampère");
  t->Vider();
  EXPECT_EQ(t->FNumeroEtablissementPrincipal, 0u);
}

TEST_F(Etablissements, LeGenreVideNiModifieNiSupprime) {
  EXPECT_TRUE(genres->EstModifiable(vide) && genres->EstSupprimable(vide));  // not known yet
  genres->FNumeroArticleVide = vide;
  EXPECT_FALSE(genres->EstModifiable(vide));
  EXPECT_FALSE(genres->EstSupprimable(vide));
  EXPECT_TRUE(genres->EstModifiable(universite) && genres->EstSupprimable(universite));
  // A kind in use is kept by its reference.
  Nouveau(u"X", 1, universite);
  EXPECT_THROW(genres->DetruireCS(universite), EExceptionReferencementArticleSurSuppression);
  genres->Vider();
  EXPECT_EQ(genres->FNumeroArticleVide, 0u);
}

TEST_F(Etablissements, LesLibellesDesGenres) {
  EXPECT_EQ(Genre(u"universite"), 0u);  // unique without regard to case
  EXPECT_EQ(genres->NumeroArticleDeLibelle(TypeChaineCourte25(u"UNIVERSITE")), universite);
  EXPECT_EQ(genres->NumeroArticleDeLibelle(TypeChaineCourte25(u"")), vide);
  EXPECT_EQ(genres->NumeroArticleDeLibelle(TypeChaineCourte25(u"Lycée")), 0u);
}

TEST_F(Etablissements, ParRNEEtParGenre) {
  genres->FNumeroArticleVide = vide;
  const uint32_t sansRNE = Nouveau(u""), a = Nouveau(u"0750001A", 2, universite);
  const uint32_t c = Nouveau(u"0750003C", 7), d = Nouveau(u"0750004D", 1, universite);
  EXPECT_EQ(Nouveau(u"0750001a"), 0u);  // the RNE is unique
  EXPECT_EQ(Nouveau(u""), 0u);
  EXPECT_EQ(t->NumeroArticleDeRNENumero(u""), sansRNE);
  EXPECT_EQ(t->NumeroArticleDeRNENumero(u"0750003C"), c);
  EXPECT_EQ(t->NumeroArticleDeRNENumero(u"0750009Z"), 0u);
  EXPECT_EQ(t->NumerosArticlesDeGenreEtablissementNumero(universite), (Numeros{a, d}));
  EXPECT_EQ(t->NumerosArticlesDeGenreEtablissementNumero(vide), (Numeros{sansRNE, c}));
  EXPECT_EQ(t->NumerosArticlesDeGenreEtablissementNumero(0), Numeros{});
  EXPECT_EQ(t->GetArticleEx(c)->FContenu.RangEtablissement, 7u);  // a rank without text is kept
}

TEST(RangEtablissement, EnChaine) {
  struct Cas {
    uint32_t Rang;
    Chaine Texte;
  };
  for (const Cas& c : {Cas{0, u"Principal"}, Cas{1, u"Secondaire"}, Cas{2, u""}, Cas{0xFFFFFFFF, u""}})
    EXPECT_EQ(RangEtablissementEnChaine(c.Rang), c.Texte) << c.Rang;
}

}  // namespace
