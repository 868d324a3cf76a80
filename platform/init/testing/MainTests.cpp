// The main of every test executable: the unit initialisations run before
// the tests and their finalisations after them, as in the programs, so that
// the tests see the classes and services every unit declares at start-up.
#include <gtest/gtest.h>

#include "platform/init/Unites.h"

namespace {

class TEnvironnementUnites : public testing::Environment {
 public:
  void SetUp() override { plat::InitialiserUnites(); }
  void TearDown() override { plat::FinaliserUnites(); }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests runs no environment: nothing is initialised then.
  testing::AddGlobalTestEnvironment(new TEnvironnementUnites);
  return RUN_ALL_TESTS();
}
