// The school-year service over the working copy's time block, in the shape
// of services/ImplServiceZV_ParametresBase.h.
//
// A new first date starts another school year (of 365 days from it): no
// week stays locked, the holidays outside the new year are cut away
// (through the holiday service) and every room reservation request, in
// whichever state, is deleted (through the request service, forced, going
// on past a request that cannot go). Closing the elapsed weeks locks every
// week before the current one (at most weeks 1 to 52), keeping the weeks
// already locked; it does nothing before the second week of the year or
// without a time block. The results of the other services are not read; an
// exception stops the operation.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_ParametresTemps.h"
#include "services/ImplServiceZV_ParametresBase.h"

class TServiceParametresTemps
    : public TServiceParametres_<IServiceParametresTemps, TParametresTemps, &TBaseXiZV::ParametresTemps> {
 public:
  using TServiceParametres_::TServiceParametres_;

  void ModifierPremiereDate(TDateTime ADate) override;
  void ModifierDomaineVerrouillage(const TypeDomaine& ADomaine) override { Bloc()->SetDomaineVerrouillage(ADomaine); }
  void ModifierClotureAutomatique(bool AClotureAutomatique) override {
    Bloc()->SetClotureAutomatique(AClotureAutomatique);
  }
  void CloturerLesSemainesEcoulees() override;
};
