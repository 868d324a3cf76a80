// The service of the course typologies (GUID and operations in the order of
// the interface, which fixes their indexes on the wire, from 3).
#pragma once

#include "foundation/containers/TypesUtiles.h"
#include "model/types/Type_AppelObligTypologieCours.h"
#include "model/types/Type_Couleur.h"
#include "model/services/AccesServicesZV.h"

// Declares creation, modification and deletion of course typologies, seven operations at indexes 3
// to 9. Creer takes only a name and returns the number in ANumeroCree; duration, colour and the
// roll-call setting are then changed one at a time with that number. The single and array
// deletions are separate operations, and the array one needs a TypeOptionOperationTableau.
ZV_INTERFACE_SERVICE(IServiceTypologieCours, "{BDC05169-87FA-41E2-A393-8EBDA4D5FF31}",
                     (TRef<IResultat>, Creer, (const Chaine&, ANom), (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, ModifierNom, (uint32_t, ANumeroTypologieCours), (const Chaine&, ANom)),
                     (TRef<IResultat>, ModifierDuree, (uint32_t, ANumeroTypologieCours), (int32_t, ADuree)),
                     (TRef<IResultat>, ModifierCouleur, (uint32_t, ANumeroTypologieCours), (TColor, ACouleur)),
                     (TRef<IResultat>, ModifierAppelObligatoire, (uint32_t, ANumeroTypologieCours),
                      (TypeAppelObligTypologieCours, AAppelObligatoire)),
                     (TRef<IResultat>, Supprimer, (uint32_t, ANumeroTypologieCours)),
                     (TRef<IResultat>, SupprimerTableau, (const TCardinalDynArray&, ATableauTypologieCours),
                      (TypeOptionOperationTableau, AOption)))
ZV_ACCESSEUR_SERVICE(TypologieCours)
