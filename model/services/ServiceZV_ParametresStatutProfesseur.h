// The service interface IServiceParametresStatutProfesseur: its procedures in
// interface order, which fixes their indexes on the wire (from 3).
#pragma once

#include "model/services/AccesServicesZV.h"

ZV_INTERFACE_SERVICE(IServiceParametresStatutProfesseur, "{6DD81806-F2E8-45B9-BFC3-2D39A2B212CE}",
                     (void, ModifierNbMoisParDefaut, (int32_t, ANbMois)),
                     (void, ModifierT3MinParDefaut, (int32_t, AT3Min)), (void, ModifierCycleT1, (int32_t, ACycleT1)),
                     (void, ModifierSeuilHSS, (int32_t, ASeuil)), (void, ModifierMaxHSS, (int32_t, ASeuil)),
                     (void, ModifierSeuilHSA, (int32_t, ASeuil)), (void, ModifierMaxHSA, (int32_t, ASeuil)))
ZV_ACCESSEUR_SERVICE(ParametresStatutProfesseur)
