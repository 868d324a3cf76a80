/*
 * Runs the application's batch start and end with a recording rule, and checks that the rule gets
 * sorted numbers once, is not called for an empty batch, and that the set is emptied even when it
 * throws.
 */
#include "startup/CoursTraitesServeur.h"

#include <gtest/gtest.h>

#include "startup/ApplicationZVBase.h"

namespace {

class CoursTraitesServeur : public ::testing::Test {
 protected:
  void SetUp() override {
    application = Creer<TApplicationZVBase>();
    ProcRegleCoursTraitesServeur = [this](const std::vector<uint32_t>& n) { appels.push_back(n); };
  }
  void TearDown() override {
    // The rule captures the fixture and must not outlive it; the set is static, so numbers left in
    // it would reach the next test.
    ProcRegleCoursTraitesServeur = nullptr;
    TCoursTraitesParServeur::Vider();
    Liberer(application);
  }
  TApplicationZVBase* application = nullptr;
  std::vector<std::vector<uint32_t>> appels;
};

TEST_F(CoursTraitesServeur, TheRuleRunsOnceOverTheCoursesOfTheBatchInIncreasingOrder) {
  TCoursTraitesParServeur::Ajouter(99);  // before the batch: dropped by its start
  EXPECT_EQ(application->TraiterDebutTraitementServeur(), nullptr);
  // 12 is noted twice and the order is mixed: one call with {3, 7, 12} shows both the sorting and
  // the single entry.
  for (uint32_t n : {12u, 3u, 12u, 7u}) TCoursTraitesParServeur::Ajouter(n);
  EXPECT_EQ(application->TraiterFinTraitementServeur(), nullptr);
  EXPECT_EQ(appels, (std::vector<std::vector<uint32_t>>{{3, 7, 12}}));
  EXPECT_TRUE(TCoursTraitesParServeur::EstVide());
}

TEST_F(CoursTraitesServeur, ABatchThatTouchedNoCourseLeavesEveryFlag) {
  application->TraiterDebutTraitementServeur();
  application->TraiterFinTraitementServeur();
  EXPECT_TRUE(appels.empty());
}

TEST_F(CoursTraitesServeur, TheSetIsReleasedWhenTheRuleFails) {
  // Replaces the recording rule of SetUp. The exception must reach the caller, and the set must be
  // empty all the same.
  ProcRegleCoursTraitesServeur = [](const std::vector<uint32_t>&) { throw Exception(u"échec"); };
  application->TraiterDebutTraitementServeur();
  TCoursTraitesParServeur::Ajouter(4);
  EXPECT_THROW(application->TraiterFinTraitementServeur(), Exception);
  EXPECT_TRUE(TCoursTraitesParServeur::EstVide());
}

}  // namespace
