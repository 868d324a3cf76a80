// The service interface IServiceParametresTemps: its procedures in interface order,
// which fixes their indexes on the wire (from 3).
#pragma once

#include "foundation/calendar/Domaine.h"
#include "model/services/AccesServicesZV.h"
#include "platform/time/DateTime.h"

ZV_INTERFACE_SERVICE(IServiceParametresTemps, "{E0D90961-E1A0-41D0-9355-705986110B28}",
                     (void, ModifierPremiereDate, (TDateTime, ADate)),
                     (void, ModifierDomaineVerrouillage, (const TypeDomaine&, ADomaine)),
                     (void, ModifierClotureAutomatique, (bool, AClotureAutomatique)),
                     (void, CloturerLesSemainesEcoulees))
ZV_ACCESSEUR_SERVICE(ParametresTemps)
