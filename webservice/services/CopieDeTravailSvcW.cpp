/*
 * Keeps one pointer to the working copy, not owned, and raises a fault rather than answer it when
 * none is set or no base is loaded.
 */
#include "webservice/services/CopieDeTravailSvcW.h"

#include "webservice/services/SupSvcWImplementations.h"

namespace {
ICopieDeTravailSvcW* GCopieDeTravail = nullptr;
}  // namespace

ICopieDeTravailSvcW* CopieDeTravailSvcW() { return GCopieDeTravail; }

void DefinirCopieDeTravailSvcW(ICopieDeTravailSvcW* ACopie) { GCopieDeTravail = ACopie; }

ICopieDeTravailSvcW& CopieChargeeSvcW() {
  if (!GCopieDeTravail || !GCopieDeTravail->BaseChargee()) LeverErreurSvcW(u"SupSvcWImplementationsBaseNonChargee");
  return *GCopieDeTravail;
}
