/*
 * Checks the pair lookup and the two walks on a test base filled by the fixture. The fixture
 * creates curricula, modules and links, and Noter builds a routine that records the far side of
 * each link visited. The expected vectors thus show both the order of a walk and where it stopped.
 */
#include "rules/SupRelationCursusModule.h"

#include <gtest/gtest.h>

#include <vector>

#include "rules/testing/BaseReglesEssai.h"

namespace {

using TestRegles::NouvelArticle;

struct CursusModules : ::testing::Test {
  // B is a reference into e, so e has to stay declared before it.
  TestRegles::TBaseReglesEssai e;
  TBaseXiZV& B = e.B;
  // Each of its own label (the label and code are unique).
  uint32_t Cursus() {
    return NouvelArticle(*B.XiCursus(), e.E.Ident, [&](TypeCursus& c) { c.Libelle = u"C" + Chiffre(); });
  }
  uint32_t Module() {
    return NouvelArticle(*B.XiModule(), e.E.Ident, [&](TypeModule& m) { m.Libelle = u"M" + Chiffre(); });
  }
  // One counter serves both tables: a curriculum then a module get "Ca" and "Mb".
  Chaine Chiffre() { return Chaine(1, static_cast<char16_t>(u'a' + FCompte++)); }
  int FCompte = 0;
  uint32_t Relation(uint32_t ACursus, uint32_t AModule) {
    return NouvelArticle(*B.XiRelationCursusModule(), e.E.Ident, [&](TypeRelationCursusModule& r) {
      r.NumeroCursus = ACursus;
      r.NumeroModule = AModule;
    });
  }
  // The routine that notes the module (or the curriculum) of each link and
  // stops at AArret.
  TRoutineParcours Noter(std::vector<uint32_t>& AVus, bool AModule, uint32_t AArret = 0) {
    return [this, &AVus, AModule, AArret] {
      const TypeRelationCursusModule& r = B.XiRelationCursusModule()->ArticleCourant;
      AVus.push_back(AModule ? r.NumeroModule : r.NumeroCursus);
      // With AArret left at 0 the routine never stops the walk, since 0 is no article's number.
      return AVus.back() == AArret;
    };
  }
};

TEST_F(CursusModules, TheLinkOfAPair) {
  const uint32_t c = Cursus(), m = Module(), autre = Module();
  const uint32_t r = Relation(c, m);
  uint32_t n = 99;
  EXPECT_TRUE(NumeroRelationCursusModule(c, m, n, &B));
  EXPECT_EQ(n, r);
  // n still holds r here, so the 0 expected next shows that a failed lookup overwrites it.
  EXPECT_FALSE(NumeroRelationCursusModule(c, autre, n, &B));
  EXPECT_EQ(n, 0u);
}

TEST_F(CursusModules, TheWalksVisitByTheOtherSideAndRestoreTheCursors) {
  const uint32_t c1 = Cursus(), c2 = Cursus();
  const uint32_t m1 = Module(), m2 = Module(), m3 = Module();
  // The link to m3 is created first, yet m1, m2, m3 is expected: the order follows the module
  // numbers, not the link numbers.
  Relation(c1, m3);
  const uint32_t premier = Relation(c1, m1);
  Relation(c1, m2);
  Relation(c2, m1);
  ASSERT_TRUE(B.XiCursus()->AccederParNumero(c1));
  ASSERT_TRUE(B.XiRelationCursusModule()->AccederParNumero(premier));
  std::vector<uint32_t> vus;
  EXPECT_FALSE(ParcourirRelationsDuCursusCourant(Noter(vus, true), &B));
  EXPECT_EQ(vus, (std::vector<uint32_t>{m1, m2, m3}));
  EXPECT_EQ(B.XiCursus()->NumeroArticleCourant(), c1);
  EXPECT_EQ(B.XiRelationCursusModule()->NumeroArticleCourant(), premier);
  vus.clear();
  // The routine answers true on m2, so m3 is not reached and the walk itself answers true.
  EXPECT_TRUE(ParcourirRelationsDuCursusCourant(Noter(vus, true, m2), &B));
  EXPECT_EQ(vus, (std::vector<uint32_t>{m1, m2}));
  ASSERT_TRUE(B.XiModule()->AccederParNumero(m1));
  vus.clear();
  EXPECT_FALSE(ParcourirRelationsDuModuleCourant(Noter(vus, false), &B));
  EXPECT_EQ(vus, (std::vector<uint32_t>{c1, c2}));
  EXPECT_EQ(B.XiModule()->NumeroArticleCourant(), m1);
  // Without a current module, nothing is visited.
  vus.clear();
  TestRegles::TBaseReglesEssai vide;
  EXPECT_FALSE(ParcourirRelationsDuModuleCourant(Noter(vus, false), &vide.B));
  EXPECT_TRUE(vus.empty());
}

}  // namespace
