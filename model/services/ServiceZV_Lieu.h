// The service interface IServiceLieu: its operations in interface order, which
// fixes their indexes on the wire (from 3).
#pragma once

#include "foundation/calendar/Domaine.h"
#include "model/services/AccesServicesZV.h"
#include "model/tables/TableZV_Etablissement.h"
#include "model/tables/TableZV_LibellesResponsable.h"
#include "model/types/Type_GenreFamilles.h"

ZV_INTERFACE_SERVICE(IServiceLieu, "{0563B111-8A78-4063-97FD-7126BEBDF7D4}",
                     (TRef<IResultat>, Creer, (const Chaine&, ALibelle), (uint32_t, ANumeroPays), (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, Supprimer, (uint32_t, ANumeroLieu)),
                     (TRef<IResultat>, ModifierLibelle, (uint32_t, ANumeroLieu), (const Chaine&, ALibelle)),
                     (TRef<IResultat>, ModifierPays, (uint32_t, ANumeroLieu), (uint32_t, ANumeroPays)),
                     (TRef<IResultat>, ModifierPaysTableau, (const TCardinalDynArray&, ATableauLieux),
                      (uint32_t, ANumeroPays), (TypeOptionOperationTableau, AOption)))
ZV_ACCESSEUR_SERVICE(Lieu)
