// The service interface IServiceMatiereCursus: its operations in interface order,
// which fixes their indexes on the wire (from 3).
#pragma once

#include "model/services/AccesServicesZV.h"
#include "model/types/GenresZV.h"
#include "model/types/Type_NatureApport.h"

ZV_INTERFACE_SERVICE(
    IServiceMatiereCursus, "{87748C19-B65E-4845-B5BA-5BBD18251124}",
    (TRef<IResultat>, CreerLibelleMatiereCursus, (Chaine, ALibelle), (double, AECTS), (uint32_t&, ANumeroCree)),
    (TRef<IResultat>, CreerPourLElementDuGenre, (uint32_t, ANumeroMatiere), (TypeGenreApport, AGenre),
     (uint32_t, ANumeroElement), (TypeNatureApport, ANature), (double, AECTS), (uint32_t, ANumeroLibelle),
     (uint32_t&, ANumeroCree)),
    (TRef<IResultat>, AjouterMatieresPourElementsDuGenre, (TCardinalDynArray, ANumerosMatieres),
     (TypeGenreApport, AGenre), (TCardinalDynArray, ANumerosElements), (TypeNatureApport, ANature), (Chaine, ALibelle),
     (double, AECTS), (TypeOptionOperationTableau, AOption)),
    (TRef<IResultat>, AjouterMatieresAuxLibelles, (TCardinalDynArray, ANumerosMatieres), (TypeGenreApport, AGenre),
     (TCardinalDynArray, ANumerosLibelles), (TypeOptionOperationTableau, AOption)),
    (TRef<IResultat>, DupliquerLesMatieresDeLElementDuGenre, (uint32_t, ANoElementADupliquer),
     (TypeGenreApport, AGenre), (uint32_t, ANouvelElement)),
    (TRef<IResultat>, Modifier, (uint32_t, ANumeroMatiereCursus), (TypeNatureApport, ANature), (double, AECTS)),
    (TRef<IResultat>, ModifierQuotite, (uint32_t, ANumeroMatiereCursus), (uint32_t, ANumeroType), (int32_t, ADuree),
     (uint32_t&, ANumeroCree)),
    (TRef<IResultat>, ModifierQuotites, (TCardinalDynArray, ANumerosMatiereCursus), (uint32_t, ANumeroType),
     (int32_t, ADuree), (TypeOptionOperationTableau, AOption)),
    (TRef<IResultat>, ModifierLibelles, (TCardinalDynArray, ANumerosLibelles), (Chaine, ALibelle),
     (TypeGenreApport, AGenreApport), (TypeOptionOperationTableau, AOption)),
    (TRef<IResultat>, ModifierNature, (TCardinalDynArray, ANumerosMatiereCursus), (TypeNatureApport, ANature),
     (TypeOptionOperationTableau, AOption)),
    (TRef<IResultat>, ModifierECTS, (TCardinalDynArray, ANumerosMatiereCursus), (double, AECTS),
     (TypeOptionOperationTableau, AOption)),
    (TRef<IResultat>, ModifierECTSLibelle, (TCardinalDynArray, ANumerosLibelles), (double, AECTS),
     (TypeOptionOperationTableau, AOption)),
    (TRef<IResultat>, Supprimer, (uint32_t, ANumeroMatiereCursus)),
    (TRef<IResultat>, SupprimerTableau, (TCardinalDynArray, ATableauMatiereCursus),
     (TypeOptionOperationTableau, AOption)),
    (TRef<IResultat>, SupprimerMatieresDuCursus, (TCardinalDynArray, ATableauMatiereCursus),
     (TCardinalDynArray, ATableauNumLibelles), (TypeOptionOperationTableau, AOption), (uint32_t&, ANombreEchecs)),
    (TRef<IResultat>, SupprimerApportsDeLElementDuGenre, (TypeGenreApport, AGenre), (uint32_t, ANumeroElement),
     (TypeOptionOperationTableau, AOption)),
    (TRef<IResultat>, SupprimerApportDeLElementDuGenreEtMatiere, (uint32_t, ANumeroElement), (TypeGenreApport, AGenre),
     (uint32_t, ANumeroMatiere)),
    (TRef<IResultat>, SupprimerApportsDeLElementDuGenreEtTabMatieres, (uint32_t, ANumeroElement),
     (TypeGenreApport, AGenre), (TCardinalDynArray, ATableauMatieres), (TypeOptionOperationTableau, AOption)),
    (TRef<IResultat>, EnleverApportCursus, (uint32_t, ANumeroApportCursus)),
    (TRef<IResultat>, EnleverTableauApportsCursus, (TCardinalDynArray, ANumerosApportsCursus),
     (TypeOptionOperationTableau, AOption)))
ZV_ACCESSEUR_SERVICE(MatiereCursus)
