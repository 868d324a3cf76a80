// The service interface IServiceLibelleHeure: its procedures in interface order, which
// fixes their indexes on the wire (from 3).
#pragma once

#include "model/parametres/ParametresZV_LibelleHeure.h"
#include "model/services/AccesServicesZV.h"

ZV_INTERFACE_SERVICE(IServiceLibelleHeure, "{CD0B359F-5476-4F45-80D4-4CC031882542}",
                     (void, ModifierHoraire, (TypePositionPlage, APosition), (uint32_t, APlace),
                      (const Chaine&, AHoraire)),
                     (void, ModifierVisibleEcran, (TypePositionPlage, APosition), (uint32_t, APlace), (bool, AVisible)),
                     (void, ModifierVisibleImpression, (TypePositionPlage, APosition), (uint32_t, APlace),
                      (bool, AVisible)),
                     (void, ModifierTableauHoraire, (TCardinalDynArray, ATableauPlaces),
                      (const TStringDynArray&, ATableauHorairesDebut), (const TStringDynArray&, ATableauHorairesFin)),
                     (void, ModifierTableauVisibleEcran, (TCardinalDynArray, ATableauPlaces),
                      (TBooleanDynArray, ATableauVisiblesDebut), (TBooleanDynArray, ATableauVisiblesFin)),
                     (void, ModifierTableauVisibleImpression, (TCardinalDynArray, ATableauPlaces),
                      (TBooleanDynArray, ATableauVisiblesDebut), (TBooleanDynArray, ATableauVisiblesFin)))
ZV_ACCESSEUR_SERVICE(LibelleHeure)
