// The service interface IServiceSousFamille: its operations in interface order, which
// fixes their indexes on the wire (from 3).
#pragma once

#include "foundation/calendar/Domaine.h"
#include "model/services/AccesServicesZV.h"
#include "model/tables/TableZV_Etablissement.h"
#include "model/tables/TableZV_LibellesResponsable.h"
#include "model/types/Type_GenreFamilles.h"

// Declares creation, renaming and deletion of sub-families, at indexes 3 to 6. The owning family
// is given once, as ANumeroFamille in Creer; no operation of this interface changes it afterwards.
// Supprimer handles one number, and SupprimerTableau takes an array with a
// TypeOptionOperationTableau.
ZV_INTERFACE_SERVICE(IServiceSousFamille, "{356D8E0B-A15E-4B5B-88DF-76707D440E9B}",
                     (TRef<IResultat>, Creer, (const Chaine&, ANom), (uint32_t, ANumeroFamille), (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, ModifierNom, (uint32_t, ANumeroSousFamille), (const Chaine&, ANom)),
                     (TRef<IResultat>, Supprimer, (uint32_t, ANumeroSousFamille)),
                     (TRef<IResultat>, SupprimerTableau, (const TCardinalDynArray&, ATableauSousFamilles),
                      (TypeOptionOperationTableau, AOption)))
ZV_ACCESSEUR_SERVICE(SousFamille)
