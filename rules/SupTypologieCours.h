// The client calls of the course typologies: each finds the typology
// service in the proxy list of the base it acts on (the working copy when
// none is given), invokes one operation and answers whether it succeeded
// (no result, or a result that is not an error: a cancellation without
// error is a success). No exception gets out: one raised on the way (no
// service, a lost link, a peer's error) answers false, and the caller
// composes its own message.
//
// Thread contract: main thread, as the working copy.
#pragma once

#include <cstdint>

#include "foundation/containers/CustomArray.h"
#include "model/types/Type_AppelObligTypologieCours.h"
#include "model/types/Type_Couleur.h"
#include "platform/text/Text.h"

class TBaseXiZV;

// Creates a typology named ANom; on success the typology table stands on
// the new one, and the answer is that positioning's. After a failure the
// table stays where it was.
bool ServiceTypologieCoursCreer(const Chaine& ANom, TBaseXiZV* ABase = nullptr);
bool ServiceTypologieCoursModifierDuree(uint32_t ANumero, int32_t ADuree, TBaseXiZV* ABase = nullptr);
bool ServiceTypologieCoursModifierCouleur(uint32_t ANumero, TColor ACouleur, TBaseXiZV* ABase = nullptr);
bool ServiceTypologieCoursModifierAppelObligatoire(uint32_t ANumero, TypeAppelObligTypologieCours AAppelObligatoire,
                                                   TBaseXiZV* ABase = nullptr);
// The same on the typology the table stands on when called.
bool ModifierCouleurTypologieCourante(TColor ACouleur, TBaseXiZV* ABase = nullptr);
bool ModifierAppelObligatoireTypologieCourante(TypeAppelObligTypologieCours AAppelObligatoire,
                                                    TBaseXiZV* ABase = nullptr);
// Deletes the typologies of ANumeros, in their order, going on after an
// item's error; an empty array invokes nothing and succeeds.
bool ServiceTypologieCoursSupprimerTableau(const TArrayOfNumero& ANumeros, TBaseXiZV* ABase = nullptr);
