#include "startup/EchecsServiceWeb.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// The delay doubles from its minimum up to its maximum, and stays there.
TEST(DelaisReprise, DoubleFromTheMinimumUpToTheMaximum) {
  struct {
    TypeDelaisReprise delais;
    std::vector<std::chrono::milliseconds> suite;
  } cas[] = {
      {{1000ms, 60000ms}, {1000ms, 2000ms, 4000ms, 8000ms, 16000ms, 32000ms, 60000ms, 60000ms}},
      {{300ms, 1000ms}, {300ms, 600ms, 1000ms, 1000ms}},
      // A maximum below the minimum: the minimum every time.
      {{500ms, 100ms}, {500ms, 500ms}},
  };
  for (const auto& c : cas) {
    std::chrono::milliseconds d = c.delais.Minimal;
    std::vector<std::chrono::milliseconds> suite{d};
    while (suite.size() < c.suite.size()) suite.push_back(d = c.delais.Suivant(d));
    EXPECT_EQ(suite, c.suite);
  }
}

// What a later try can mend, and what ends the program at once.
TEST(EchecsServiceWeb, OnlyTheDataServersAndTheBasesFailuresAreTriedAgain) {
  for (TypeEchecServiceWeb e : {ESW_ServeurInjoignable, ESW_ServeurPerdu, ESW_ControleurIntrouvable, ESW_BaseIllisible})
    EXPECT_TRUE(EchecReparable(e)) << int(e);
  for (TypeEchecServiceWeb e : {ESW_LoginRefuse, ESW_DroitServiceWeb, ESW_PortPris}) EXPECT_FALSE(EchecReparable(e)) << int(e);
}

}  // namespace
