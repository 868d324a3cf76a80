/*
 * Drives events through subscribers that append their name and the argument to a common string, so
 * one comparison shows who ran and in what order. The last test covers the manager, which keeps
 * one event per event type.
 */
#include "foundation/object/MulticastEvent.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Same arguments but distinct types, which is what the manager uses as its key.
struct TEvenementTexte : TMulticastEvent<void(const std::string&)> {};
struct TAutreEvenementTexte : TMulticastEvent<void(const std::string&)> {};

struct TAbonne {
  std::string nom;
  std::string* journal;
  TEvenementTexte* evenement = nullptr;
  TAbonne* aRetirer = nullptr;
  void Ecouter(const std::string& s) {
    *journal += nom + s;
    // Runs inside Invoke, after the journal is written; both pointers must be set for the removal
    // to happen.
    if (aRetirer && evenement) evenement->Remove(aRetirer, &TAbonne::Ecouter);
  }
};

TEST(TMulticastEvent, HandlersRunInOrderAndAreRemovedByCodeAndObject) {
  std::string j;
  TAbonne a{"A", &j}, b{"B", &j};
  TEvenementTexte e;
  e.Invoke("0");  // no handler: nothing happens
  e.Add(&a, &TAbonne::Ecouter);
  e.Add(&b, &TAbonne::Ecouter);
  e.Invoke("1");
  EXPECT_EQ(j, "A1B1");
  // Answers the position the handler had; a second call finds nothing and answers -1.
  EXPECT_EQ(e.Remove(&a, &TAbonne::Ecouter), 0);
  EXPECT_EQ(e.Remove(&a, &TAbonne::Ecouter), -1);
  e.Invoke("2");
  EXPECT_EQ(j, "A1B1B2");
}

TEST(TMulticastEvent, ADuplicateHandlerRunsTwiceUntilOneRemove) {
  std::string j;
  TAbonne a{"A", &j};
  TEvenementTexte e;
  e.Add(&a, &TAbonne::Ecouter);
  e.Add(&a, &TAbonne::Ecouter);
  e.Invoke(".");
  EXPECT_EQ(j, "A.A.");
  e.Remove(&a, &TAbonne::Ecouter);
  j.clear();
  e.Invoke(".");
  EXPECT_EQ(j, "A.");
}

TEST(TMulticastEvent, DisableNests) {
  std::string j;
  TAbonne a{"A", &j};
  TEvenementTexte e;
  e.Add(&a, &TAbonne::Ecouter);
  e.Disable();
  e.Disable();
  // Two Disable and one Enable leave the count at 1, so the event stays silent until the next
  // Enable.
  e.Enable();
  e.Invoke("x");
  EXPECT_EQ(j, "");
  e.Enable();
  e.Invoke("x");
  EXPECT_EQ(j, "Ax");
}

TEST(TMulticastEvent, RemovingDuringInvocationSkipsNobodyAndDoesNotRaise) {
  std::string j;
  TEvenementTexte e;
  TAbonne a{"A", &j}, b{"B", &j}, c{"C", &j};
  a.evenement = &e;
  a.aRetirer = &a;  // A removes itself while being called
  e.Add(&a, &TAbonne::Ecouter);
  e.Add(&b, &TAbonne::Ecouter);
  e.Add(&c, &TAbonne::Ecouter);
  // Invoke walks its copy of the numbers 0, 1, 2. Removing A shifts B to position 0, yet B's
  // number 1 is still active, so B is not skipped.
  EXPECT_NO_THROW(e.Invoke("!"));
  EXPECT_EQ(j, "A!B!C!");
  // A handler removed by an earlier one in the same invocation is not called.
  j.clear();
  b.evenement = &e;
  b.aRetirer = &c;
  // Only B and C are left; B removes C, whose number is then inactive when its turn comes.
  e.Invoke("?");
  EXPECT_EQ(j, "B?");
}

TEST(TMulticastEventsManager, OneEventPerTypeAndManager) {
  TMulticastEventsManager m1, m2;
  EXPECT_EQ(&m1.Event<TEvenementTexte>(), &m1.Event<TEvenementTexte>());
  EXPECT_NE(&m1.Event<TEvenementTexte>(), &m2.Event<TEvenementTexte>());
  // The two event types are unrelated by pointer conversion, hence the comparison of plain
  // addresses.
  EXPECT_NE(static_cast<void*>(&m1.Event<TEvenementTexte>()),
            static_cast<void*>(&m1.Event<TAutreEvenementTexte>()));
}

}  // namespace
