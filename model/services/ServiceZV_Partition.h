// The service interface IServicePartition: its operations in interface order, which
// fixes their indexes on the wire (from 3).
#pragma once

#include "foundation/calendar/Domaine.h"
#include "model/services/AccesServicesZV.h"
#include "model/tables/TableZV_Etablissement.h"
#include "model/tables/TableZV_LibellesResponsable.h"
#include "model/types/Type_GenreFamilles.h"

// Creates, duplicates, renames and deletes partitions, returning an IResultat from each operation.
// Creer and DupliquerPourLaClasseNumero hand the new number back through ANumeroCree, while
// CreerPourTableauClasse has no such parameter, so its caller must find the created numbers
// another way. ModifierNomPourTableauClasses identifies its targets by classes and the old name,
// not by partition numbers as ModifierNom does. Both deletions carry ASurSuppressionPromotion,
// which tells the receiver the context of the deletion. Indexes run from 3 for Creer to 9 for
// SupprimerTableau.
ZV_INTERFACE_SERVICE(IServicePartition, "{8D5193C2-0D77-40F7-81B5-27C99611F202}",
                     (TRef<IResultat>, Creer, (const Chaine&, ANom), (uint32_t, ANumeroClasse), (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, CreerPourTableauClasse, (const Chaine&, ANom),
                      (const TCardinalDynArray&, ATableauClasse), (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, DupliquerPourLaClasseNumero, (uint32_t, ANumeroPartition), (uint32_t, ANumeroClasse),
                      (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, ModifierNom, (uint32_t, ANumeroPartition), (const Chaine&, ANom)),
                     (TRef<IResultat>, ModifierNomPourTableauClasses, (const TCardinalDynArray&, ATableauClasse),
                      (const Chaine&, AAncienNom), (const Chaine&, ANouveauNom), (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, Supprimer, (uint32_t, ANumeroPartition), (bool, ASurSuppressionPromotion)),
                     (TRef<IResultat>, SupprimerTableau, (const TCardinalDynArray&, ATableauPartitions),
                      (bool, ASurSuppressionPromotion), (TypeOptionOperationTableau, AOption)))
ZV_ACCESSEUR_SERVICE(Partition)
