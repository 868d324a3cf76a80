// The service interface IServiceCursus: its operations in interface order, which
// fixes their indexes on the wire (from 3).
#pragma once

#include "model/services/AccesServicesZV.h"

// The 15 operations take indexes 3 (Creer) to 17 (Enlever). Modules are added one to one (4), many
// to one (5) or many to many (6), and removed in the same three ways at 15 to 17. Dupliquer
// returns one new number and DupliquerTableau fills ACursusCrees. Some input arrays are passed by
// value and others by const reference, and an implementing class must repeat each form exactly or
// it will not override the operation. Enlever takes four arrays of one type in a row, so the
// compiler cannot catch two of them being swapped.
ZV_INTERFACE_SERVICE(IServiceCursus, "{97AA8C7A-A4E2-48E7-9FE9-8C117C86CCDF}",
                     (TRef<IResultat>, Creer, (const Chaine&, ALibelle), (const Chaine&, ACode),
                      (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, AjouterModule, (uint32_t, ANumeroCursus), (uint32_t, ANumeroModule),
                      (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, AjouterModules, (uint32_t, ANumeroCursus), (TCardinalDynArray, ATableauModules),
                      (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, AjouterModulesAuxCursus, (TCardinalDynArray, ATableauCursus),
                      (TCardinalDynArray, ATableauModules), (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, Dupliquer, (uint32_t, ANoCursusADupliquer), (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, DupliquerTableau, (TCardinalDynArray, ATableauCursus),
                      (TCardinalDynArray&, ACursusCrees), (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, ModifierLibelle, (uint32_t, ANumeroCursus), (const Chaine&, ALibelle)),
                     (TRef<IResultat>, ModifierCode, (uint32_t, ANumeroCursus), (const Chaine&, ACode)),
                     (TRef<IResultat>, ModifierProprio, (uint32_t, ANumeroCursus), (uint32_t, ANoCopieUtilisateur)),
                     (TRef<IResultat>, ModifierProprioTableau, (const TCardinalDynArray&, ATableauCursus),
                      (uint32_t, ANoCopieUtilisateur), (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, Supprimer, (uint32_t, ANumeroCursus)),
                     (TRef<IResultat>, SupprimerTableau, (const TCardinalDynArray&, ATableauCursus),
                      (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, EnleverModule, (uint32_t, ANumeroCursus), (uint32_t, ANumeroModule)),
                     (TRef<IResultat>, EnleverTableauModule, (uint32_t, ANumeroCursus),
                      (const TCardinalDynArray&, ATableauModule), (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, Enlever, (const TCardinalDynArray&, ATableauCursus),
                      (const TCardinalDynArray&, ATableauModule), (const TCardinalDynArray&, ATableauMatiereCursus),
                      (const TCardinalDynArray&, ATableauLibelles), (TypeOptionOperationTableau, AOption)))
ZV_ACCESSEUR_SERVICE(Cursus)
