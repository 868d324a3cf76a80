// The older layouts of the tables around the courses: memos, partitions,
// groupings, weightings, links between parts and teachers' quotas.
#include <gtest/gtest.h>

#include <cstring>

#include "nettables/NetTableZV_LiensPartieAnciennes.h"
#include "nettables/NetTableZV_MemoCoursAnciennes.h"
#include "nettables/NetTableZV_PartitionAnciennes.h"
#include "nettables/NetTableZV_PonderationAnciennes.h"
#include "nettables/NetTableZV_QuotitesProfesseurAnciennes.h"
#include "nettables/NetTableZV_RegroupementCoursAnciennes.h"
#include "nettables/testing/TablesReseauEssaiZV.h"

namespace {
using namespace essai_reseau_zv;

// An ANSI short string of capacity N: its length byte, then N bytes.
std::string Ansi(const std::string& ATexte, size_t ACapacite) {
  std::string r(1 + ACapacite, '\0');
  r[0] = static_cast<char>(ATexte.size());
  r.replace(1, ATexte.size(), ATexte);
  return r;
}

class NetTablesCoursAnciennes : public TablesReseauEssaiZV {
 protected:
  TPossede<TNetXi> Table(uint32_t ALigne, const TypeVersion& AVersion, TXiClientServeur_* AXi) {
    const TypeLigneNetBaseZV& ligne = LignesNetBaseZV()[ALigne - 1];
    const std::u16string_view classe = ClasseNetXiPourVersion(ligne, AVersion);
    TFabriqueNetXiZV fabrique = FabriqueNetXiZV(classe);
    EXPECT_NE(fabrique, nullptr) << plat::ToUtf8(Chaine(classe));
    TPossede<TNetXi> t(fabrique ? fabrique(NetBase.get(), ligne, AXi) : nullptr);
    if (t) {
      EXPECT_EQ(t->ClassType()->ClassName(), classe);
    }
    return t;
  }
  template <class T, class TXi>
  static std::vector<T> Articles(TXi* AXi) {
    std::vector<T> r;
    for (uint32_t n : AXi->NumerosArticles()) {
      T a{};
      AXi->TryGet(n, a);
      r.push_back(a);
    }
    return r;
  }
  const TypeVersion V7_0_5 = CreerVersion(u"ZV", 7, 0, 5, 0);
};

TEST_F(NetTablesCoursAnciennes, AMemoKeepsItsStoredIdentInEitherOlderLayout) {
  const std::string texte = "Salle informatique \xE9quip\xE9""e";
  {
    TPossede<TNetXi> t = Table(31, V7_0_5, Base->XiMemoCours());
    EXPECT_EQ(t->TailleNetArticle(), 260);
    EXPECT_TRUE(Lire(t.get(), 12, {U32(12) + Ansi(texte, 255)}).empty());
  }
  {
    TPossede<TNetXi> t = Table(31, CreerVersion(u"ZV", 6, 0, 5, 0), Base->XiMemoCours());
    EXPECT_EQ(t->TailleNetArticle(), 264);
    EXPECT_TRUE(Lire(t.get(), 13, {U32(0xFFFFFFFF) + U32(13) + Ansi("court", 255)}).empty());
  }
  const auto memos = Articles<TypeMemoCours>(Base->XiMemoCours());
  ASSERT_EQ(memos.size(), 2u);
  EXPECT_EQ(memos[0].Ident, 12u);
  EXPECT_EQ(memos[0].Texte, u"Salle informatique équipée");
  EXPECT_EQ(memos[1].Ident, 13u);
  EXPECT_EQ(memos[1].Texte, u"court");
}

TEST_F(NetTablesCoursAnciennes, AShortStringLongerThanItsCapacityDropsTheArticle) {
  TPossede<TNetXi> t = Table(30, V7_0_5, Base->XiRegroupementCours());
  std::string trop = U32(4) + Ansi("ABCDEFGH", 8);
  trop[4] = 9;
  const std::vector<std::string> m = Lire(t.get(), 5, {trop, U32(5) + Ansi("ABCDEFGH", 8)});
  EXPECT_FALSE(m.empty());
  const auto r = Articles<TypeRegroupementCours>(Base->XiRegroupementCours());
  ASSERT_EQ(r.size(), 1u);
  // Eight ANSI characters keep their eight.
  EXPECT_EQ(r[0].Ident, 5u);
  EXPECT_EQ(r[0].Nom.EnChaine(), u"ABCDEFGH");
}

TEST_F(NetTablesCoursAnciennes, AGroupingBelow6099GetsAFreshIdent) {
  TPossede<TNetXi> t = Table(30, CreerVersion(u"ZV", 6, 0, 5, 0), Base->XiRegroupementCours());
  EXPECT_EQ(t->TailleNetArticle(), 9);
  EXPECT_TRUE(Lire(t.get(), 0, {Ansi("G1", 8), Ansi("G2", 8)}).empty());
  const auto r = Articles<TypeRegroupementCours>(Base->XiRegroupementCours());
  ASSERT_EQ(r.size(), 2u);
  EXPECT_NE(r[0].Ident, 0u);
  EXPECT_EQ(r[1].Ident, r[0].Ident + 1);
  EXPECT_EQ(r[1].Nom.EnChaine(), u"G2");
}

TEST_F(NetTablesCoursAnciennes, APartitionOfA70xBaseIsNeitherExtractedNorDeployed) {
  TypeRessource classe{};
  Base->XiRessource()->InitialiserRessource(classe, TypeGenreRessource::Classe);
  classe.Nom = u"6A";
  const uint32_t numero = Base->XiRessource()->CreerCS(classe);
  TPossede<TNetXi> t = Table(24, V7_0_5, Base->XiPartition());
  EXPECT_EQ(t->TailleNetArticle(), 43);
  const std::string a = U32(8) + Ansi("Groupes", 30) + U32(Base->XiRessource()->NumeroEnIdent(numero)) + U32(0x0000FF);
  EXPECT_TRUE(Lire(t.get(), 8, {a}).empty());
  const auto p = Articles<TypePartition>(Base->XiPartition());
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].Ident, 8u);
  EXPECT_EQ(p[0].Nom, u"Groupes");
  EXPECT_EQ(p[0].NumeroClasse, numero);
  EXPECT_EQ(p[0].CouleurParties, 0x0000FFu);
  EXPECT_FALSE(p[0].EstExtrait);
  EXPECT_FALSE(p[0].EstDeployee);
}

TEST_F(NetTablesCoursAnciennes, AWeightingBelow6099IsItsValueWithAFreshIdent) {
  TPossede<TNetXi> t = Table(5, CreerVersion(u"ZV", 6, 0, 98, 0), Base->XiPonderation());
  EXPECT_EQ(t->TailleNetArticle(), 4);
  EXPECT_TRUE(Lire(t.get(), 0, {U32(36000), U32(18000)}).empty());
  const auto p = Articles<TypePonderation>(Base->XiPonderation());
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].Valeur, 36000u);
  EXPECT_EQ(p[1].Valeur, 18000u);
  EXPECT_EQ(p[1].Ident, p[0].Ident + 1);
}

}  // namespace
