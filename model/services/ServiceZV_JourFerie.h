// The service interface IServiceJourFerie: its operations in interface
// order, which fixes their indexes on the wire (from 3).
#pragma once

#include "model/services/AccesServicesZV.h"
#include "platform/time/DateTime.h"

ZV_INTERFACE_SERVICE(IServiceJourFerie, "{3FBD2345-6E7B-4F1E-8220-54629E40AB6E}",
                     (TRef<IResultat>, Ajouter, (TDateTime, ADebut), (TDateTime, AFin), (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, Supprimer, (uint32_t, ANumeroJourFerie)),
                     (TRef<IResultat>, SupprimerPeriode, (TDateTime, ADebut), (TDateTime, AFin)),
                     (TRef<IResultat>, SupprimerHorsDates, (TDateTime, ADebut), (TDateTime, AFin)))
ZV_ACCESSEUR_SERVICE(JourFerie)
