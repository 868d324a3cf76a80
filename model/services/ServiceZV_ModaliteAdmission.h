// The service interface IServiceModaliteAdmission: its operations in interface order, which
// fixes their indexes on the wire (from 3).
#pragma once

#include "foundation/calendar/Domaine.h"
#include "model/services/AccesServicesZV.h"
#include "model/tables/TableZV_Etablissement.h"
#include "model/tables/TableZV_LibellesResponsable.h"
#include "model/types/Type_GenreFamilles.h"

ZV_INTERFACE_SERVICE(IServiceModaliteAdmission, "{75F9AD60-E068-439A-9390-32176A29EC57}",
                     (TRef<IResultat>, Creer, (const Chaine&, ALibelle), (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, ModifierLibelle, (uint32_t, ANumeroModaliteAdmission),
                      (const Chaine&, ALibelleModalite)),
                     (TRef<IResultat>, Supprimer, (uint32_t, ANumeroModaliteAdmission)))
ZV_ACCESSEUR_SERVICE(ModaliteAdmission)
