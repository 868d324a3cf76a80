/*
 * Checks the publication table in a base of its own: cleared new articles, uniqueness of parent,
 * name and index, parent references by ident, and the listing of children. The fixture's helper
 * creates articles whose idents differ from their numbers, so a mix-up of the two shows. A last,
 * independent test checks the names of the variable kinds.
 */
#include "model/tables/TableZV_PublicationSurInternet.h"

#include <gtest/gtest.h>

#include "model/base/BaseXiZV.h"
#include "model/testing/ArticleEssai.h"

namespace {

using Numeros = std::vector<uint32_t>;

struct Publications : ::testing::Test {
  TPossede<TBaseXiZV> b = CreerPossede<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  TXiPublicationSurInternet* t = b->XiPublicationSurInternet();
  // Returns the new article's number, or 0 when parent, name and index are already taken together;
  // an unknown parent ident throws instead.
  uint32_t Article(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice = 0,
                   TypeHttpVariable AType = TypeHttpCategorie) {
    return TestZV::NouvelArticle(*t, ident, [&](TypePublicationSurInternet& p) {
      p.IdentPere = AIdentPere;
      p.Nom = ANom;
      p.Indice = AIndice;
      p.TypeVariable = AType;
    });
  }
  uint32_t IdentDe(uint32_t ANumero) { return t->NumeroEnIdent(ANumero); }
  uint32_t ident = 100;  // idents other than the numbers
};

TEST_F(Publications, UnNouvelArticleEstUneCategorieVideALaRacine) {
  // The name, value, flags and kind are dirtied first, so a field that is not cleared shows.
  // TypeHttpCategorie is kind 0, hence what a cleared record holds.
  TypePublicationSurInternet p{};
  p.Nom = u"reste";
  p.Valeur = u"reste";
  p.Publie = p.Modifie = true;
  p.TypeVariable = TypeHttpDouble;
  t->InitialiserArticle(p);
  EXPECT_EQ(p.IdentPere, 0u);
  EXPECT_EQ(p.Nom, u"");
  EXPECT_EQ(p.TypeVariable, TypeHttpCategorie);
  EXPECT_EQ(p.Indice, 0u);
  EXPECT_EQ(p.Valeur, u"");
  EXPECT_EQ(p.ValeurParDefaut, u"");
  EXPECT_FALSE(p.Publie);
  EXPECT_FALSE(p.Modifie);
}

TEST_F(Publications, UnNomUniqueSousSonPereParIndice) {
  const uint32_t espace0 = Article(0, u"Espace", 0), espace1 = Article(0, u"Espace", 1);
  EXPECT_NE(espace0, 0u);
  EXPECT_NE(espace1, 0u);
  EXPECT_EQ(Article(0, u"Espace", 0), 0u);
  EXPECT_EQ(Article(0, u"ESPACE", 1), 0u);  // names compare without regard to case
  // The same name and index under another parent.
  const uint32_t dansEspace = Article(IdentDe(espace0), u"Espace", 0);
  EXPECT_NE(dansEspace, 0u);
  EXPECT_EQ(t->NumeroArticleDIdentPereNomEtIndice(0, u"espace", 1), espace1);
  EXPECT_EQ(t->NumeroArticleDIdentPereNomEtIndice(0, u"Espace", 0), espace0);
  EXPECT_EQ(t->NumeroArticleDIdentPereNomEtIndice(IdentDe(espace0), u"Espace", 0), dansEspace);
  EXPECT_EQ(t->NumeroArticleDIdentPereNomEtIndice(0, u"Espace", 2), 0u);
  EXPECT_EQ(t->NumeroArticleDIdentPereNomEtIndice(IdentDe(espace1), u"Espace", 0), 0u);
}

TEST_F(Publications, LePereEstUnIdentDeLaTable) {
  const uint32_t ancien = Article(0, u"Ancien");
  // Read before the deletion, while the number still leads to an ident.
  const uint32_t identAncien = IdentDe(ancien);
  t->DetruireCS(ancien);
  EXPECT_THROW(Article(identAncien, u"Orphelin"), EExceptionReferencementInvalide);
  EXPECT_THROW(Article(999, u"Orphelin"), EExceptionReferencementInvalide);
  const uint32_t racine = Article(0, u"Racine");
  EXPECT_NE(racine, 0u);  // 0 is the root
  // The parent is named by its ident, not by its number.
  const uint32_t autre = Article(0, u"Autre");
  // If ident and number were equal, the next check would also pass for a reference by number.
  ASSERT_NE(IdentDe(autre), autre);
  EXPECT_NE(Article(IdentDe(autre), u"Enfant"), 0u);
  // The child created just above still refers to this article, so the deletion is refused by an
  // exception.
  EXPECT_THROW(t->DetruireCS(autre), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Publications, LesEnfantsDUnArticle) {
  const uint32_t espace = Article(0, u"Espace"), autre = Article(0, u"Autre");
  // Tab 2 is created before tab 1, so that creation order and index order give different lists.
  const uint32_t onglet2 = Article(IdentDe(espace), u"Onglet", 2), onglet1 = Article(IdentDe(espace), u"Onglet", 1);
  const uint32_t longueur = Article(IdentDe(espace), u"LongueurMotDePasse", 0, TypeHttpCardinal);
  Article(IdentDe(autre), u"Ailleurs");
  const uint32_t perdu = Article(0, u"Perdu");
  t->DetruireCS(perdu);
  const struct {
    uint32_t Numero;
    Numeros Enfants;
  } cas[] = {
      {espace, {onglet2, onglet1, longueur}},  // creation order, not name order
      {onglet1, {}},
      {longueur, {}},  // a setting
      {0, {}},
      {perdu, {}},  // a deleted number
      {99, {}},
  };
  for (const auto& c : cas) EXPECT_EQ(t->NumerosArticlesDePereNumero(c.Numero), c.Enfants) << c.Numero;
}

TEST(TypeHttpVariable, NomsDesGenres) {
  const struct {
    uint8_t Valeur;
    const char16_t* Nom;
  } cas[] = {
      {0, u"TypeHttpCategorie"},     {4, u"TypeHttpColor"},    {9, u"TypeHttpTraduction"},
      {11, u"TypeHttpChampsDeBits"}, {13, u"TypeHttpDouble"}, {15, u"TypeHttpEnsemble"},
      {16, u"reste"},                {255, u"reste"},
  };
  for (const auto& c : cas) {
    // Preset to a text that no kind has: for 16 and 255 it must come back untouched.
    Chaine nom = u"reste";
    NomTypeHttpVariable(static_cast<TypeHttpVariable>(c.Valeur), nom);
    // The braces turn the byte into an int, which would otherwise be printed as a character.
    EXPECT_EQ(nom, c.Nom) << int{c.Valeur};
  }
}

}  // namespace
