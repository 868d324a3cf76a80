/*
 * Holds the two-state flag of a session and invokes the change event on its two transitions; a
 * repeated call in the same state returns early.
 */
#include "data/netbase/SessionDeTravail.h"

TNetSessionDeTravail::TNetSessionDeTravail(TMulticastEventsManager* AGestionnaireEvenements, IInterface* AConteneur,
                                           TRef<IInterface> AControleBase)
    : TObjetInterfacable(AConteneur, false),
      FGestionnaireEvenements(AGestionnaireEvenements),
      FControleBase(std::move(AControleBase)) {}

TNetSessionDeTravail::~TNetSessionDeTravail() {
  FGestionnaireEvenements = nullptr;
  FControleBase = nullptr;
}

void TNetSessionDeTravail::Notifier() {
  if (FGestionnaireEvenements) FGestionnaireEvenements->Event<TSessionDeTravailChangeEvent>().Invoke(this);
}

void TNetSessionDeTravail::DeclencherSessionModifiee() {
  if (FSessionModifiee || !GestionSessionActive()) return;
  // The flag changes before the event fires, so a handler that reads GetSessionModifiee already
  // sees the new state.
  FSessionModifiee = true;
  Notifier();
}

void TNetSessionDeTravail::ReInitialiserSession() {
  if (!FSessionModifiee) return;
  FSessionModifiee = false;
  Notifier();
}
