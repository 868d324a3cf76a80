// The service interface IServiceMatiere (the subjects): its operations in
// interface order, which fixes their indexes on the wire (from 3).
#pragma once

#include "model/services/AccesServicesZV.h"
#include "model/types/Type_Couleur.h"

ZV_INTERFACE_SERVICE(IServiceMatiere, "{732C38A1-BD26-4647-B21C-B8E4D4F44771}",
                     (TRef<IResultat>, Creer, (const Chaine&, ACode), (const Chaine&, ALibelle), (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, ModifierChampsImportation, (uint32_t, ANumeroMatiere), (const Chaine&, ACode),
                      (const Chaine&, ALibelle), (const Chaine&, ALibelleLong), (uint32_t, AMaxHeuresJour),
                      (uint32_t, AMaxHeuresHebdo), (const Chaine&, AIdentifiant)),
                     (TRef<IResultat>, ModifierCode, (uint32_t, ANumeroMatiere), (const Chaine&, ACode)),
                     (TRef<IResultat>, ModifierLibelle, (uint32_t, ANumeroMatiere), (const Chaine&, ALibelle)),
                     (TRef<IResultat>, ModifierNomComplet, (uint32_t, ANumeroMatiere), (const Chaine&, ANomComplet)),
                     (TRef<IResultat>, ModifierIdentifiant, (uint32_t, ANumeroMatiere), (const Chaine&, AIdentifiant)),
                     (TRef<IResultat>, ModifierCoeff, (uint32_t, ANumeroMatiere), (uint32_t, ACoeff)),
                     (TRef<IResultat>, ModifierMHJDuTableau, (const TCardinalDynArray&, ATableauMatieres),
                      (uint32_t, AMaxHeuresJour), (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, ModifierMHHDuTableau, (const TCardinalDynArray&, ATableauMatieres),
                      (uint32_t, AMaxHeuresHebdo), (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, ModifierMaxHeuresJour, (uint32_t, ANumeroMatiere), (uint32_t, AMaxHeuresJour)),
                     (TRef<IResultat>, ModifierMaxHeuresHebdo, (uint32_t, ANumeroMatiere), (uint32_t, AMaxHeuresHebdo)),
                     (TRef<IResultat>, ModifierCouleur, (uint32_t, ANumeroMatiere), (TColor, ACouleur)),
                     (TRef<IResultat>, ModifierCouleurTableau, (const TCardinalDynArray&, ATableauMatieres),
                      (TColor, ACouleur), (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, ModifierPublication, (uint32_t, ANumeroMatiere), (bool, AEstPublie)),
                     (TRef<IResultat>, ModifierPublicationTableau, (const TCardinalDynArray&, ATableauMatieres),
                      (bool, AEstPublie), (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, ModifierNonImprimable, (uint32_t, ANumeroMatiere), (bool, ANonImprimable)),
                     (TRef<IResultat>, ModifierProprio, (uint32_t, ANumeroMatiere), (uint32_t, ANoCopieUtilisateur)),
                     (TRef<IResultat>, ModifierProprioTableau, (const TCardinalDynArray&, ATableauMatieres),
                      (uint32_t, ANoCopieUtilisateur), (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, EffacerIdentifiantTableau, (const TCardinalDynArray&, ATableauMatieres),
                      (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, Supprimer, (uint32_t, ANumeroMatiere)),
                     (TRef<IResultat>, SupprimerTableau, (const TCardinalDynArray&, ATableauMatieres),
                      (TypeOptionOperationTableau, AOption)))
ZV_ACCESSEUR_SERVICE(Matiere)
