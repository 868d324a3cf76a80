// The service interface IServiceModule: its operations in interface order, which
// fixes their indexes on the wire (from 3).
#pragma once

#include "model/services/AccesServicesZV.h"

ZV_INTERFACE_SERVICE(IServiceModule, "{F816C161-4206-45AA-9F49-C1C62EFB4BD5}",
                     (TRef<IResultat>, Creer, (const Chaine&, ALibelle), (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, CreerAvecCode, (const Chaine&, ALibelle), (const Chaine&, ACode),
                      (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, Dupliquer, (uint32_t, ANoModuleADupliquer), (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, DupliquerTableau, (TCardinalDynArray, ATableauModules),
                      (TCardinalDynArray&, AModulesCrees), (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, ModifierLibelle, (uint32_t, ANumeroModule), (const Chaine&, ALibelle)),
                     (TRef<IResultat>, ModifierCode, (uint32_t, ANumeroModule), (const Chaine&, ACode)),
                     (TRef<IResultat>, ModifierProprio, (uint32_t, ANumeroModule), (uint32_t, ANoCopieUtilisateur)),
                     (TRef<IResultat>, ModifierProprioTableau, (const TCardinalDynArray&, ATableauModules),
                      (uint32_t, ANoCopieUtilisateur), (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, Supprimer, (uint32_t, ANumeroModule)),
                     (TRef<IResultat>, SupprimerTableau, (const TCardinalDynArray&, ATableauModules),
                      (TypeOptionOperationTableau, AOption)))
ZV_ACCESSEUR_SERVICE(Module)
