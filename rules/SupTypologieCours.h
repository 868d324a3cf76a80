// The client calls of the course typologies: each finds the typology
// service in the proxy list of the base it is given, invokes one operation
// and answers whether it succeeded (no result, or a result that is not an
// error: a cancellation without error is a success). No exception gets
// out: one raised on the way (no service, a lost link, a peer's error)
// answers false, and the caller composes its own message.
//
// Thread contract: main thread, as the working copy.
#pragma once

#include <cstdint>

#include "foundation/containers/CustomArray.h"
#include "platform/text/Text.h"
#include "model/types/Type_AppelObligTypologieCours.h"
#include "model/types/Type_Couleur.h"

class TBaseXiZV;

// Creates a typology named ANom; on success the typology table stands on
// the new one, and the answer is that positioning's. After a failure the
// table stays where it was.
bool CreerTypologieCours(TBaseXiZV& ABase, const Chaine& ANom);
bool ServiceTypologieCoursModifierDuree(TBaseXiZV& ABase, uint32_t ANumero, int32_t ADuree);
bool ServiceTypologieCoursModifierCouleur(TBaseXiZV& ABase, uint32_t ANumero, TColor ACouleur);
bool ServiceTypologieCoursModifierAppelObligatoire(TBaseXiZV& ABase, uint32_t ANumero,
                                                   TypeAppelObligTypologieCours AAppelObligatoire);
// The same on the typology the table stands on when called.
bool ModifierCouleurTypologieCoursCourante(TBaseXiZV& ABase, TColor ACouleur);
bool ModifierAppelObligatoireTypologieCoursCourante(TBaseXiZV& ABase, TypeAppelObligTypologieCours AAppelObligatoire);
// Deletes the typologies of ANumeros, in their order, going on after an
// item's error; an empty array invokes nothing and succeeds.
bool ServiceTypologieCoursSupprimerTableau(TBaseXiZV& ABase, const TArrayOfNumero& ANumeros);
