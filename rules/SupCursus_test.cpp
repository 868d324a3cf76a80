/*
 * Links one of four curriculum-module pairs and checks that the lookup finds that pair and no
 * other.
 */
#include "rules/SupCursus.h"

#include <gtest/gtest.h>

#include "rules/testing/BaseReglesEssai.h"

namespace {

using TestRegles::NouvelArticle;

TEST(SupCursus, TheRelationOfACurriculumAndAModuleIsFoundOnlyForThatPair) {
  TestRegles::TBaseReglesEssai e;
  auto cursus = [&] { return NouvelArticle(*e.B.XiCursus(), e.E.Ident, [](TypeCursus&) {}); };
  auto module = [&] { return NouvelArticle(*e.B.XiModule(), e.E.Ident, [](TypeModule&) {}); };
  const uint32_t c1 = cursus(), c2 = cursus(), m1 = module(), m2 = module();
  const uint32_t relation = NouvelArticle(*e.B.XiRelationCursusModule(), e.E.Ident, [&](TypeRelationCursusModule& r) {
    r.NumeroCursus = c1;
    r.NumeroModule = m1;
  });
  uint32_t trouvee = 99;
  EXPECT_TRUE(RelationCursusModuleDeCursusEtModule(c1, m1, trouvee, &e.B));
  EXPECT_EQ(trouvee, relation);
  // The pairs share one side with the relation, or neither, so matching a single field would be
  // caught. Starting from 99 shows that a miss writes 0.
  for (auto [c, m] : {std::pair{c1, m2}, std::pair{c2, m1}, std::pair{c2, m2}}) {
    trouvee = 99;
    EXPECT_FALSE(RelationCursusModuleDeCursusEtModule(c, m, trouvee, &e.B));
    EXPECT_EQ(trouvee, 0u);
  }
}

}  // namespace
