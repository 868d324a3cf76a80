/*
 * Checks the typology table's initial articles and its stored form. The first tests run
 * GererArticlesInitiaux and read the outcome in the model table and in the recorded service calls;
 * the last one passes hand-built articles through Lire and Ecrire.
 */
#include "nettables/NetTableZV_TypologieCours.h"

#include "app/translation/Traduction.h"
#include "nettables/testing/TablesReseauEssaiZV.h"

namespace {
using namespace essai_reseau_zv;

class NetTypologieCours : public TablesReseauEssaiZV {
 protected:
  TNetXi* Typologies() { return Table(u"TYPOLOGIECOURS"); }
  // Keeps the order of NumerosArticles without sorting, so the comparison with the expected names
  // also checks that order.
  std::vector<Chaine> Noms() {
    std::vector<Chaine> v;
    for (uint32_t n : Base->XiTypologieCours()->NumerosArticles()) {
      TypeTypologieCours t{};
      Base->XiTypologieCours()->TryGet(n, t);
      v.push_back(t.Nom);
    }
    return v;
  }
};

TEST_F(NetTypologieCours, AnEmptyTableGetsAucunThenTheFourExamples) {
  Services();
  Typologies()->GererArticlesInitiaux(false);
  const std::vector<Chaine> attendus{u"Aucun", Traduction(u"SupAffTypologieCoursParDefaut"),
                                     Traduction(u"SupTypologieCoursTD"), Traduction(u"SupTypologieCoursTP"),
                                     Traduction(u"SupTypologieCoursOption")};
  EXPECT_EQ(Noms(), attendus);
  // A literal check beside the Traduction ones: if the texts failed to load, both sides above
  // could still agree.
  EXPECT_EQ(Noms()[2], u"TD");
  const uint32_t aucun = Base->XiTypologieCours()->NumeroArticleDeNom(u"Aucun");
  EXPECT_EQ(Base->XiTypologieCours()->FNumeroTypologieAucun, aucun);
  EXPECT_TRUE(Base->XiTypologieCours()->FArticlesPreExistants.Contient(aucun));
}

TEST_F(NetTypologieCours, WithArticlesOnlyAucunIsLookedForAndSearchOnlyCreatesNothing) {
  TypeTypologieCours t{};
  Base->XiTypologieCours()->InitialiserArticle(t);
  t.Ident = Base->XiTypologieCours()->GetIdentValide();
  t.Nom = u"Cours magistral";
  Base->XiTypologieCours()->CreerArticle(t);
  Services();
  Typologies()->GererArticlesInitiaux(true);
  EXPECT_TRUE(Services()->Appels.empty());
  // The search found no "Aucun", so its number is 0, and the same table is then run again in full
  // mode.
  EXPECT_EQ(Base->XiTypologieCours()->FNumeroTypologieAucun, 0u);
  Typologies()->GererArticlesInitiaux(false);
  // "Cours magistral" makes the table non-empty, so the four examples are not asked for.
  EXPECT_EQ(Services()->Appels, std::vector<std::string>{"Creer Aucun"});
  EXPECT_NE(Base->XiTypologieCours()->FNumeroTypologieAucun, 0u);
}

TEST_F(NetTypologieCours, ATypologyIsWrittenFieldByField) {
  // The name has a variable length, so the fields after it have no fixed offset and are written
  // one after another.
  const std::string article = U32(2) + U32(0x00336699) + Texte(u"TP") + I32(4) + Octet(1);
  EXPECT_TRUE(Lire(Typologies(), 2, {article}).empty());
  TypeTypologieCours t{};
  ASSERT_TRUE(Base->XiTypologieCours()->TryGet(Base->XiTypologieCours()->IdentEnNumero(2), t));
  EXPECT_EQ(t.Couleur, 0x00336699u);
  EXPECT_EQ(t.Nom, u"TP");
  EXPECT_EQ(t.Duree, 4);
  EXPECT_EQ(t.AppelObligatoire, aotcOui);
  EXPECT_EQ(Ecrire(Typologies()), U32(2) + U32(1) + KArTi + article);
  // A roll-call setting out of its range drops the article.
  Base->XiTypologieCours()->Vider();
  // The last byte is 3, where the valid article above had 1 for aotcOui. The conversion error is
  // reported and the whole article is left out, not just the setting.
  EXPECT_TRUE(Contient(Lire(Typologies(), 2, {U32(2) + U32(0) + Texte(u"TP") + I32(4) + Octet(3)}),
                       "Erreur de convertion"));
  EXPECT_EQ(Base->XiTypologieCours()->NombreArticles(), 0u);
}

}  // namespace
