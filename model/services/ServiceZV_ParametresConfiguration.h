// The service interface IServiceParametresConfiguration: its procedures in interface
// order, which fixes their indexes on the wire (from 3).
#pragma once

#include "model/services/AccesServicesZV.h"

// Declares remote setters for general configuration, mostly one on/off flag per call, so changing
// one setting does not resend the others. The procedures return void, so a caller gets no
// IResultat to inspect, unlike the services that return one. Counting from 3,
// ModifierLienSelonAutresClasses is 3, ModifierJoursConservationJournal is 11 and
// ModifierIndicatifSMSDefaut is 13. A new procedure belongs at the end, at 14, because inserting
// one earlier renumbers those after it. SupprimerLesJournauxInutiles takes no argument, so the
// caller cannot choose what it removes.
ZV_INTERFACE_SERVICE(IServiceParametresConfiguration, "{46F774AB-13AB-4AC8-BDFB-CC83F005BA1B}",
                     (void, ModifierLienSelonAutresClasses, (bool, ALiensSelonAutresClasses)),
                     (void, ModifierActivationModuleEtCursus, (bool, AModulesEtCursusActives)),
                     (void, ModifierSuiviModificationPageHTML, (bool, ASuiviModificationPageHTML)),
                     (void, ModifierActivationCFA, (bool, AActivationCFA)),
                     (void, ModifierFichierRacineHTML, (const Chaine&, AFichierRacineHTML)),
                     (void, ModifierGestionParEleves, (bool, AGestionParEleves)),
                     (void, ModifierGestionEffectif, (bool, AGestionEffectif)),
                     (void, ModifierConserverTrace, (bool, AConserverTrace)),
                     (void, ModifierJoursConservationJournal, (uint32_t, ANbJoursConservations)),
                     (void, SupprimerLesJournauxInutiles),
                     (void, ModifierIndicatifSMSDefaut, (const Chaine&, AIndicatifSMS)))
ZV_ACCESSEUR_SERVICE(ParametresConfiguration)
