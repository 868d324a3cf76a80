/*
 * Checks the order, the tolerance of exceptions and the call limit of a finalisation pass. Each
 * descriptor's finaliser appends a letter to a shared journal, which then shows who ran and when.
 */
#include "foundation/object/ClassesStatiques.h"

#include <gtest/gtest.h>

#include <string>

namespace {
std::string GJournal;
// Declared ahead because the finaliser of CA takes its address.
extern const TClasseFinalisable CB;
const TClasseFinalisable CA{"A", [] {
                              GJournal += "A";
                              TClasseFinalisable::AjouterClasse(&CB);  // lists another class while finalising
                            }};
const TClasseFinalisable CB{"B", [] { GJournal += "B"; }};
const TClasseFinalisable CC{"C", [] {
                              GJournal += "C";
                              throw 1;
                            }};
const TClasseFinalisable CBoucle{"Boucle", [] {
                                   GJournal += "x";
                                   TClasseFinalisable::AjouterClasse(&CBoucle);
                                 }};

TEST(TClasseFinalisable, FinalisesInListingOrderOnceEach) {
  TClasseFinalisable::FinaliserClasses();  // whatever earlier tests left
  GJournal.clear();
  TClasseFinalisable::AjouterClasse(&CC);
  TClasseFinalisable::AjouterClasse(&CA);
  TClasseFinalisable::AjouterClasse(&CC);
  TClasseFinalisable::FinaliserClasses();
  // The second listing of C changed nothing, and B, listed by A during the pass, ran in that same
  // pass.
  EXPECT_EQ(GJournal, "CAB");  // C raised and the pass went on
  EXPECT_FALSE(TClasseFinalisable::EstListee(&CB));
}

TEST(TClasseFinalisable, APassStopsAfterNPlus101Calls) {
  TClasseFinalisable::FinaliserClasses();
  GJournal.clear();
  TClasseFinalisable::AjouterClasse(&CBoucle);
  TClasseFinalisable::FinaliserClasses();
  // One class listed at the start gives 1 + 101 calls, although it lists itself again each time.
  EXPECT_EQ(GJournal.size(), 102u);
  EXPECT_FALSE(TClasseFinalisable::EstListee(&CBoucle));
}

}  // namespace
