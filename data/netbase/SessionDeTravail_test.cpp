/*
 * Checks the events a session fires by recording, from a handler on the fixture's events manager,
 * the state the session reports at each one.
 */
#include "data/netbase/SessionDeTravail.h"

#include <gtest/gtest.h>

namespace {

class TSessionSuivie : public TNetSessionDeTravail {
 public:
  using TNetSessionDeTravail::TNetSessionDeTravail;
  // Tracking is switched on here, since the parent class answers false and would ignore each
  // change.
  bool GestionSessionActive() override { return true; }
};

struct SessionDeTravail : ::testing::Test {
  SessionDeTravail() { evenements->Event<TSessionDeTravailChangeEvent>().Add(this, &SessionDeTravail::Sur); }
  ~SessionDeTravail() override { Liberer(evenements); }
  void Sur(ISessionDeTravail* ASession) { etats.push_back(ASession->GetSessionModifiee()); }
  TMulticastEventsManager* evenements = Creer<TMulticastEventsManager>();
  std::vector<bool> etats;
};

TEST_F(SessionDeTravail, ChaqueTransitionPrevientUneFois) {
  auto* s = Creer<TSessionSuivie>(evenements, nullptr, TRef<IInterface>());
  s->ReInitialiserSession();  // clean: nothing
  EXPECT_TRUE(etats.empty());
  s->DeclencherSessionModifiee();
  s->DeclencherSessionModifiee();
  EXPECT_TRUE(s->GetSessionModifiee());
  s->ReInitialiserSession();
  s->ReInitialiserSession();
  // Five calls leave two entries: the first reset finds a clean session, and the second call of
  // each pair finds the state already reached.
  EXPECT_EQ(etats, (std::vector<bool>{true, false}));
  Liberer(s);
}

TEST_F(SessionDeTravail, SansGestionActiveLaSessionResteIntacte) {
  auto* s = Creer<TNetSessionDeTravail>(evenements, nullptr, TRef<IInterface>());
  s->DeclencherSessionModifiee();
  EXPECT_FALSE(s->GetSessionModifiee());
  EXPECT_TRUE(etats.empty());
  Liberer(s);
}

}  // namespace
