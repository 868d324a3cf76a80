// The service interface IServiceIncompatibiliteMatieres: its operations in interface order, which
// fixes their indexes on the wire (from 3).
#pragma once

#include "foundation/calendar/Domaine.h"
#include "model/services/AccesServicesZV.h"
#include "model/tables/TableZV_Etablissement.h"
#include "model/tables/TableZV_LibellesResponsable.h"
#include "model/types/Type_GenreFamilles.h"

ZV_INTERFACE_SERVICE(IServiceIncompatibiliteMatieres, "{DAA6029B-94C2-4E98-9BAA-05CF80CC1E4A}",
                     (TRef<IResultat>, Creer, (uint32_t, ANumeroMatiere1), (uint32_t, ANumeroMatiere2),
                      (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, RendreCompatible, (uint32_t, ANumeroMatiere1), (uint32_t, ANumeroMatiere2)),
                     (TRef<IResultat>, Supprimer, (uint32_t, ANumeroIncompatibiliteMatieres)),
                     (TRef<IResultat>, SupprimerTableau, (const TCardinalDynArray&, ATableauIncompatibiliteMatieres),
                      (TypeOptionOperationTableau, AOption)))
ZV_ACCESSEUR_SERVICE(IncompatibiliteMatieres)
