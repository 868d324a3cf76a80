// The service interface IServiceDemiPension: its procedures in interface order, which
// fixes their indexes on the wire (from 3).
#pragma once

#include "model/services/AccesServicesZV.h"
#include "model/services/TypesServicesZV.h"
#include "model/types/Type_RessourceEx.h"

// The 11 procedures take indexes 3 (ModifierActivation) to 13 (ModifierPausePlace). They return
// void, so unlike operations that return an IResultat they give the caller no result to test. None
// takes a record number: they act on one set of settings, a value per call, so changing both start
// and end takes ModifierDebut and then ModifierFin. The last two first name the pause concerned,
// then set its active flag or its place.
ZV_INTERFACE_SERVICE(IServiceDemiPension, "{C2F123DC-D14F-4CBB-8F8C-38690E1C7882}",
                     (void, ModifierActivation, (bool, AActivation)), (void, ModifierDebut, (uint32_t, ADebut)),
                     (void, ModifierFin, (uint32_t, AFin)), (void, ModifierDureeService, (uint32_t, ADureeService)),
                     (void, ModifierGenresRessources, (TypeGenresRessourcesEx, AGenresRessourcesDemiPension)),
                     (void, ModifierRegroupementAutourDP, (bool, ARegroupement)),
                     (void, ModifierEspacementMinimumClasse, (uint32_t, AEspacementMinimum)),
                     (void, ModifierEspacementMinimumProfesseur, (uint32_t, AEspacementMinimum)),
                     (void, ModifierPlaceDemiJournee, (uint32_t, APlaceDemiJournee)),
                     (void, ModifierPauseActive, (TypePause, APause), (bool, AActive)),
                     (void, ModifierPausePlace, (TypePause, APause), (uint32_t, APlace)))
ZV_ACCESSEUR_SERVICE(DemiPension)
