// Second level of the application chain: the handlers of verification
// errors and of service activation, and the commit mode.
#pragma once

#include "startup/ApplicationMorvane.h"
#include "foundation/object/ServicesApplication.h"

enum TypeModeCommit : uint8_t { cCommitLocal = 0, cCommitDistant = 1, cCommitInterdit = 2 };

class TApplicationDBMorvane : public TApplicationMorvane {
 public:
  TApplicationDBMorvane();
  ~TApplicationDBMorvane() override;
  Chaine NomClasse() const override { return u"TApplicationDBMorvane"; }

  virtual void SurErreurVerification(IVerifiable* AVerifiable, IErreur* AErreur) {}
  virtual void SurActivationService(IServiceMorvane* AServiceMorvane) {}
  virtual TypeModeCommit GetModeCommit() { return cCommitLocal; }

 private:
  // Handlers are subscribed to the services unit's manager when it exists.
  TMulticastEventsManager* FGestionnaireAbonne = nullptr;
};

TApplicationDBMorvane& ApplicationDBMorvane();
