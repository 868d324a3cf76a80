/*
 * Checks that the application passes both ends of a server batch on to the installed rules, start
 * first. A recorder takes the place of the rules and notes each call by name, so that order and
 * number are compared at once.
 */
#include "startup/ApplicationZVBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nettables/ReglesReseauZV.h"

namespace {

// What the application asks of the rules around a batch.
class TReglesLot : public IReglesReseauZV {
 public:
  void CommencerTraitementOrdres() override { Appels.push_back("Commencer"); }
  void TerminerTraitementOrdres() override { Appels.push_back("Terminer"); }
  std::vector<std::string> Appels;
};

class LotServeur : public ::testing::Test {
 protected:
  void SetUp() override {
    application = Creer<TApplicationZVBase>();
    // The rules are a process-wide pointer: the previous one is kept and put back in TearDown,
    // before the recorder goes with the fixture.
    avant = DefinirReglesReseauZV(&regles);
  }
  void TearDown() override {
    DefinirReglesReseauZV(avant);
    Liberer(application);
  }
  TApplicationZVBase* application = nullptr;
  TReglesLot regles;
  IReglesReseauZV* avant = nullptr;
};

TEST_F(LotServeur, TheRulesHearTheStartAndTheEndOfEachBatch) {
  EXPECT_EQ(application->TraiterDebutTraitementServeur(), nullptr);
  EXPECT_EQ(regles.Appels, (std::vector<std::string>{"Commencer"}));
  EXPECT_EQ(application->TraiterFinTraitementServeur(), nullptr);
  EXPECT_EQ(regles.Appels, (std::vector<std::string>{"Commencer", "Terminer"}));
}

}  // namespace
