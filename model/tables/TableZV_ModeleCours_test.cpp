/*
 * Checks the course models on a product base prepared so that a new model is valid as soon as it
 * has a name. The fixture creates a weighting, a typology and a site and notes their numbers in
 * their own tables, where InitialiserArticle reads them. Each test then creates models through
 * Nouveau, changing a field or two when needed, and looks at defaults, unique names, mandatory
 * references and the order of the searches.
 */
#include "model/tables/TableZV_ModeleCours.h"

#include <gtest/gtest.h>

#include <functional>

#include "foundation/object/Possede.h"
#include "model/testing/BaseProduitEssai.h"

namespace {

using Numeros = std::vector<uint32_t>;

// A base whose weighting table knows its default weighting, whose typology
// table knows "Aucun" and whose site table knows its main site.
struct ModelesCours : ::testing::Test {
  // Declared before t, which is read from its base.
  TestZV::TBaseProduitEssai e;
  TXiModeleCours* t = e.B->XiModeleCours();
  uint32_t ponderation = 0, aucun = 0, principal = 0;
  ModelesCours() {
    ponderation = TestZV::NouvelArticle(*e.B->XiPonderation(), e.Ident, [](TypePonderation&) {});
    // Creating the article is not enough: a new model takes the number noted in this field. Left
    // at 0, it would make the models invalid, since the weighting is mandatory; the same goes for
    // the typology below.
    e.B->XiPonderation()->FNumeroArticleDefaut = ponderation;
    aucun = TestZV::NouvelArticle(*e.B->XiTypologieCours(), e.Ident, [](TypeTypologieCours& c) { c.Nom = u"Aucun"; });
    e.B->XiTypologieCours()->FNumeroTypologieAucun = aucun;
    principal = TestZV::NouvelArticle(*e.B->XiSite(), e.Ident, [](TypeSite& s) { s.Nom = u"Principal"; });
    e.B->XiSite()->FNumeroSitePrincipal = principal;
  }
  // AChanger runs last, so it can override the defaults and even the name. When it is empty it is
  // skipped, as calling an empty std::function would throw.
  uint32_t Nouveau(const Chaine& ANom, const std::function<void(TypeModeleCours&)>& AChanger = {}) {
    return TestZV::NouvelArticle(*t, e.Ident, [&](TypeModeleCours& m) {
      m.Nom = ANom;
      if (AChanger) AChanger(m);
    });
  }
};

TEST_F(ModelesCours, UnNouveauModele) {
  TypeModeleCours m{};
  // Each field gets a value other than its default, so that one left untouched by the
  // initialisation shows up.
  m.Nom = u"Ancien";
  m.Effectif = 30;
  m.CoursMobile = true;
  m.Fractionnement = Superposable;
  m.Memo = u"mémo";
  m.ProtectionCours = AccesProtege;
  m.AccesLimiteUtilProfil = true;
  t->InitialiserArticle(m);
  EXPECT_EQ(m.ProprietaireModele, e.Copie);
  // Without this, the line above would also pass if both numbers were 0.
  EXPECT_NE(m.ProprietaireModele, 0u);
  EXPECT_EQ(m.NumeroTypologie, aucun);
  EXPECT_EQ(m.NumeroPonderation, ponderation);
  EXPECT_EQ(m.NumeroSite, principal);
  EXPECT_EQ(m.Fractionnement, NonFractionnable);
  EXPECT_EQ(m.Effectif, 0u);
  EXPECT_FALSE(m.CoursMobile);
  EXPECT_TRUE(m.Nom.empty());
  EXPECT_TRUE(m.Memo.empty());
  EXPECT_EQ(m.ProtectionCours, AccesLibre);
  EXPECT_FALSE(m.AccesLimiteUtilProfil);
  // As it is, with a name, it can be created.
  m.Ident = ++e.Ident;
  m.Nom = u"TD";
  EXPECT_NE(t->CreerCS(m), 0u);
}

TEST_F(ModelesCours, SansUtilisateurConnecteNiArticlesConnusTout0) {
  // A table on its own, with none of the four tables it draws defaults from, so each of those
  // numbers falls back to 0.
  TPossede<TXiModeleCours> seule = CreerPossede<TXiModeleCours>(nullptr, nullptr, nullptr, nullptr);
  TypeModeleCours m{};
  seule->InitialiserArticle(m);
  EXPECT_EQ(m.ProprietaireModele, 0u);
  EXPECT_EQ(m.NumeroTypologie, 0u);
  EXPECT_EQ(m.NumeroPonderation, 0u);
  EXPECT_EQ(m.NumeroSite, 0u);
}

TEST_F(ModelesCours, DeuxNomsQuiNeDifferentQueParLaCasseSeHeurtent) {
  const uint32_t tp = Nouveau(u"Travaux pratiques");
  ASSERT_NE(tp, 0u);
  EXPECT_EQ(Nouveau(u"TRAVAUX PRATIQUES"), 0u);
  EXPECT_EQ(t->NombreArticles(), 1u);
  EXPECT_EQ(t->NumeroArticleDeNom(u"travaux pratiques"), tp);
  EXPECT_EQ(t->NumeroArticleDeNom(u"Travaux"), 0u);
}

TEST_F(ModelesCours, LaPonderationEtLaTypologieSontObligatoires) {
  // Each case spoils one field of an otherwise valid model, so the exception can be put down to
  // that field. Here 99 is a number that no article has.
  const struct {
    const char* Cas;
    std::function<void(TypeModeleCours&)> Changer;
  } refuses[] = {
      {"pondération 0", [](TypeModeleCours& m) { m.NumeroPonderation = 0; }},
      {"typologie 0", [](TypeModeleCours& m) { m.NumeroTypologie = 0; }},
      {"typologie 99", [](TypeModeleCours& m) { m.NumeroTypologie = 99; }},
      {"site 99", [](TypeModeleCours& m) { m.NumeroSite = 99; }},
      {"propriétaire 99", [](TypeModeleCours& m) { m.ProprietaireModele = 99; }},
  };
  for (const auto& r : refuses) EXPECT_THROW(Nouveau(u"Refusé", r.Changer), EExceptionReferencementInvalide) << r.Cas;
  // The five refusals left nothing behind.
  EXPECT_EQ(t->NombreArticles(), 0u);
  // The site and the owner may be 0, unlike the weighting and the typology; 0 means none, whereas
  // 99 above was a broken reference.
  EXPECT_NE(Nouveau(u"Sans site ni propriétaire", [](TypeModeleCours& m) { m.NumeroSite = m.ProprietaireModele = 0; }),
            0u);
}

TEST_F(ModelesCours, LesParcoursSuiventLOrdreDeCreation) {
  const uint32_t autre =
      TestZV::NouvelArticle(*e.B->XiTypologieCours(), e.Ident, [](TypeTypologieCours& c) { c.Nom = u"CM"; });
  // Created as Z, A, M so that creation order differs from name order; the lists expected below
  // keep the order of creation.
  const uint32_t z = Nouveau(u"Z", [&](TypeModeleCours& m) { m.NumeroTypologie = autre; });
  const uint32_t a = Nouveau(u"A");
  const uint32_t m = Nouveau(u"M", [&](TypeModeleCours& x) {
    x.NumeroTypologie = autre;
    x.NumeroSite = 0;
  });
  EXPECT_EQ(t->NumerosArticlesDeTypologieNumero(autre), (Numeros{z, m}));
  EXPECT_EQ(t->NumerosArticlesDeSiteNumero(principal), (Numeros{z, a}));
  EXPECT_EQ(t->NumerosArticlesDePonderationNumero(ponderation), (Numeros{z, a, m}));
  EXPECT_EQ(t->NumerosArticlesDeProprietaireModeleNumero(e.Copie), (Numeros{z, a, m}));
  // No model was created without an owner: the three took the connected user's copy.
  EXPECT_EQ(t->NumerosArticlesDeProprietaireModeleNumero(0), Numeros{});
  // A typology still used by a model cannot go.
  EXPECT_THROW(e.B->XiTypologieCours()->DetruireCS(autre), EExceptionReferencementArticleSurSuppression);
}

}  // namespace
