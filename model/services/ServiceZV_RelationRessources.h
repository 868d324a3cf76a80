// The service interface IServiceRelationRessources: its operations in
// interface order, which fixes their indexes on the wire (from 3).
#pragma once

#include "model/services/AccesServicesZV.h"

ZV_INTERFACE_SERVICE(IServiceRelationRessources, "{02F56159-9C95-4150-B226-807ADAD89A82}",
                     (TRef<IResultat>, Creer, (uint32_t, ANumeroRessource), (uint32_t&, ANumeroCree),
                      (bool, AObligatoire)),
                     (TRef<IResultat>, Supprimer, (uint32_t, ANumeroRelationRessources)),
                     (TRef<IResultat>, SupprimerTableau, (const TCardinalDynArray&, ATableauRelationsRessources),
                      (TypeOptionOperationTableau, AOption)))
ZV_ACCESSEUR_SERVICE(RelationRessources)
