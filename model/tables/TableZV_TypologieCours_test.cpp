/*
 * Covers the course typologies, then the roll-call setting and the roll-call table. The fixture
 * builds typologies on initialised time parameters, because the default duration is read from
 * them. Tests on "Aucun" keep two things apart: the stored name, which decides protection, and the
 * number assigned by hand, which drives the duration and the filtered lists.
 */
#include "model/tables/TableZV_TypologieCours.h"

#include <gtest/gtest.h>

#include "model/base/BaseXiZV.h"
#include "model/tables/TableZV_Appel.h"
#include "model/testing/ArticleEssai.h"

namespace {

using Numeros = std::vector<uint32_t>;

struct Typologies : ::testing::Test {
  TParametresTemps* temps = Creer<TParametresTemps>();
  TXiTypologieCours* t = Creer<TXiTypologieCours>(temps);
  Typologies() { temps->Initialiser(); }
  ~Typologies() override {
    // The typologies point to the time parameters, so they are freed before them.
    Liberer(t);
    Liberer(temps);
  }
  uint32_t Nouvelle(const Chaine& ANom, int32_t ADuree = 2) {
    return TestZV::NouvelArticle(*t, ident, [&](TypeTypologieCours& c) {
      c.Nom = ANom;
      c.Duree = ADuree;
    });
  }
  uint32_t ident = 0;
};

TEST_F(Typologies, NouvelleTypologieDureeDUneHeure) {
  // The fields start with other values, so that a reset that does nothing would show.
  TypeTypologieCours c{};
  c.Nom = u"reste";
  c.AppelObligatoire = aotcOui;
  t->InitialiserArticle(c);
  EXPECT_EQ(c.Duree, 2);  // 20 places a day over 10 hours
  EXPECT_EQ(c.Couleur, 4278190095u);
  EXPECT_EQ(c.AppelObligatoire, aotcNonRenseignee);
  EXPECT_EQ(c.Nom, u"");
  temps->SetPlacesParJour(60);
  t->InitialiserArticle(c);
  // 60 places over 10 hours; the parameters are read at each call, not kept from construction.
  EXPECT_EQ(c.Duree, 6);
}

TEST_F(Typologies, LaRegleLitLeNomStocke) {
  const uint32_t cm = Nouvelle(u"CM"), aucun = Nouvelle(u"AUCUN");
  EXPECT_EQ(Nouvelle(u"aucun"), 0u);  // names are unique without regard to case
  EXPECT_FALSE(t->EstModifiable(aucun));
  EXPECT_FALSE(t->EstSupprimable(aucun));
  EXPECT_TRUE(t->EstModifiable(cm));
  // Renamed "Aucun", another typology is protected from then on.
  TypeTypologieCours c;
  // This one has to give up the name first: the unique index would refuse a second "Aucun".
  t->Get(aucun, c);
  c.Nom = u"Libre";
  t->ModifierCS(aucun, c);
  t->Get(cm, c);
  c.Nom = u"aucun";
  t->ModifierCS(cm, c);
  EXPECT_FALSE(t->EstSupprimable(cm));
  EXPECT_TRUE(t->EstSupprimable(aucun));
  EXPECT_THROW(t->EstModifiable(99), EExceptionArticleInexistant);
  EXPECT_THROW(t->EstSupprimable(0), EExceptionArticleInexistant);
}

TEST_F(Typologies, SaufTypologieAucun) {
  const uint32_t td = Nouvelle(u"TD", 3), aucun = Nouvelle(u"Aucun", 4), cm = Nouvelle(u"CM", 5);
  // An article named "Aucun" exists, but its number has not been set, so the duration is 0 and the
  // next list still contains it.
  EXPECT_EQ(t->DureeTypologieAucun(), 0);
  EXPECT_EQ(t->NumerosArticlesSaufTypologieAucun(), (Numeros{td, aucun, cm}));
  t->FNumeroTypologieAucun = aucun;
  EXPECT_EQ(t->DureeTypologieAucun(), 4);
  EXPECT_EQ(t->NumerosArticlesSaufTypologieAucun(), (Numeros{td, cm}));
  // CM was created last but comes first by name.
  EXPECT_EQ(t->NumerosArticlesSaufTypologieAucunTriesParNom(), (Numeros{cm, td}));
  // A number that is set but names no article raises; it is not treated as unknown.
  t->FNumeroTypologieAucun = 99;
  EXPECT_THROW(t->DureeTypologieAucun(), EExceptionArticleInexistant);
}

TEST_F(Typologies, ViderGardeLesTypesDeClasseEtAucun) {
  const uint32_t a = Nouvelle(u"Aucun");
  t->AjouterPreExistants(a);
  t->FNumeroTypologieAucun = a;
  t->NoTypesDeGenreClasse().Ajouter(a);
  t->Vider();
  EXPECT_EQ(t->NombreArticles(), 0u);
  EXPECT_EQ(t->FArticlesPreExistants.Count(), 0);
  EXPECT_TRUE(t->FTypesDeGenreClasse.Contient(a));
  // The number outlives the article it named, so until that number is in use again, asking for the
  // duration raises.
  EXPECT_EQ(t->FNumeroTypologieAucun, a);
}

TEST(AppelObligTypologieCours, EnBooleen) {
  EXPECT_TRUE(AppelObligTypologieCoursEnBoolean(aotcOui));
  // An unanswered setting counts as yes; aotcNon is the value that gives false.
  EXPECT_TRUE(AppelObligTypologieCoursEnBoolean(aotcNonRenseignee));
  EXPECT_FALSE(AppelObligTypologieCoursEnBoolean(aotcNon));
}

TEST(Appels, UnParCoursEtSemaine) {
  TXiAppel* t = Creer<TXiAppel>(nullptr);
  const uint32_t s9 = t->CreerArticle({1, 5, 9}), s2 = t->CreerArticle({2, 5, 2});
  t->CreerArticle({3, 6, 2});
  EXPECT_EQ(t->CreerArticle({4, 5, 9}), 0u);  // a second roll call for that course and week
  EXPECT_EQ(t->NumeroArticleDeCoursEtSemaine(5, 9), s9);
  // Course and week are not interchangeable: 5 and 9 swapped find nothing.
  EXPECT_EQ(t->NumeroArticleDeCoursEtSemaine(9, 5), 0u);
  // Week 2 comes before week 9, against the order of creation.
  EXPECT_EQ(t->NumerosArticlesDeCoursNumero(5), (Numeros{s2, s9}));
  EXPECT_EQ(t->NumerosArticlesDeCoursNumero(7), Numeros{});
  Liberer(t);
}

TEST(Appels, LeCoursEstObligatoire) {
  TBaseXiZV* b = Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  // The second field is the course; 0 is refused here because the creation goes through CreerCS,
  // which checks references.
  EXPECT_THROW(b->XiAppel()->CreerCS({1, 0, 3}), EExceptionReferencementInvalide);
  EXPECT_EQ(b->XiAppel()->FTableCours, b->XiCours());
  EXPECT_EQ(b->XiTypologieCours()->FParametresTemps, b->ParametresTemps());
  Liberer(b);
}

}  // namespace
