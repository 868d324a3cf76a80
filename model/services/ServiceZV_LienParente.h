// The service interface IServiceLienParente: its operations in interface order, which
// fixes their indexes on the wire (from 3).
#pragma once

#include "foundation/calendar/Domaine.h"
#include "model/services/AccesServicesZV.h"
#include "model/tables/TableZV_Etablissement.h"
#include "model/tables/TableZV_LibellesResponsable.h"
#include "model/types/Type_GenreFamilles.h"

ZV_INTERFACE_SERVICE(IServiceLienParente, "{47AA8B82-B110-4DCE-BA9C-756445397080}",
                     (TRef<IResultat>, CreerLienPareneteSurModele, (TypeLienParente&, ALienParente),
                      (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, Creer, (const Chaine&, ALibelle), (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, Modifier, (uint32_t, ANumeroLienParente), (TypeLienParente&, ALienParente)),
                     (TRef<IResultat>, ModifierLibelle, (uint32_t, ANumeroLienParente), (const Chaine&, ALibelle)),
                     (TRef<IResultat>, Supprimer, (uint32_t, ANumeroLienParente)),
                     (TRef<IResultat>, SupprimerTableau, (const TCardinalDynArray&, ATableauLiensParente),
                      (TypeOptionOperationTableau, AOption)))
ZV_ACCESSEUR_SERVICE(LienParente)
