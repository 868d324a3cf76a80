// The service interface IServiceProfession: its operations in interface order, which
// fixes their indexes on the wire (from 3).
#pragma once

#include "foundation/calendar/Domaine.h"
#include "model/services/AccesServicesZV.h"
#include "model/tables/TableZV_Etablissement.h"
#include "model/tables/TableZV_LibellesResponsable.h"
#include "model/types/Type_GenreFamilles.h"

// Offers two ways to create a profession, from a filled TypeProfession record or from a label
// alone, and both give the new number back through ANumeroCree. The record is passed by non-const
// reference, so a caller needs a modifiable variable and cannot pass a temporary or a constant.
// Deletion exists for one number, at index 6, and for an array with an option, at index 7.
ZV_INTERFACE_SERVICE(IServiceProfession, "{ECBA8CB8-65D7-4AE7-8FA6-DB45B9BC98E7}",
                     (TRef<IResultat>, CreerSurModele, (TypeProfession&, AProfession), (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, Creer, (const Chaine&, ALibelle), (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, ModifierLibelle, (uint32_t, ANumeroProfession), (const Chaine&, ALibelle)),
                     (TRef<IResultat>, Supprimer, (uint32_t, ANumeroProfession)),
                     (TRef<IResultat>, SupprimerTableau, (const TCardinalDynArray&, ATableauProfessions),
                      (TypeOptionOperationTableau, AOption)))
ZV_ACCESSEUR_SERVICE(Profession)
