#include "startup/ApplicationDBMorvane.h"

TApplicationDBMorvane::TApplicationDBMorvane() {
  if (TMulticastEventsManager* m = GestionnaireEvenementsServices()) {
    m->Event<TErreurVerificationEvent>().Add(this, &TApplicationDBMorvane::SurErreurVerification);
    m->Event<TActivationServiceEvent>().Add(this, &TApplicationDBMorvane::SurActivationService);
    FGestionnaireAbonne = m;
  }
}

TApplicationDBMorvane::~TApplicationDBMorvane() {
  if (FGestionnaireAbonne && FGestionnaireAbonne == GestionnaireEvenementsServices()) {
    FGestionnaireAbonne->Event<TErreurVerificationEvent>().Remove(this, &TApplicationDBMorvane::SurErreurVerification);
    FGestionnaireAbonne->Event<TActivationServiceEvent>().Remove(this, &TApplicationDBMorvane::SurActivationService);
  }
}

TApplicationDBMorvane& ApplicationDBMorvane() { return InstanceApplicationDe<TApplicationDBMorvane>(); }
