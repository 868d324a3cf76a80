// The client calls of the sub-family service: each finds the service in
// the proxy list of the base it acts on (the working copy when none is
// given), invokes one operation and answers whether it succeeded (no
// result, or a result that is not an error). No exception gets out: one
// raised on the way (no service, a lost link, a peer's error) answers
// false.
//
// Thread contract: main thread, as the working copy.
#pragma once

#include <cstdint>

#include "foundation/containers/CustomArray.h"
#include "platform/text/Text.h"

class TBaseXiZV;

// Creates a sub-family named ANom in family ANumeroFamille; on success the
// sub-family table stands on the new one, and the answer is that
// positioning's.
bool CreerSousFamille(const Chaine& ANom, uint32_t ANumeroFamille, TBaseXiZV* ABase = nullptr);
bool ModifierNomSousFamille(uint32_t ANumero, const Chaine& ANom, TBaseXiZV* ABase = nullptr);
// The same on the sub-family the table stands on when called.
bool ModifierNomSousFamilleCourante(const Chaine& ANom, TBaseXiZV* ABase = nullptr);
// Deletes the sub-families of ANumeros, going on after an item's error; an
// empty array invokes nothing and succeeds. On failure, the numbers the
// service reports as not deleted replace the content of ANonSupprimes.
bool SupprimerTableauSousFamilles(const TArrayOfNumero& ANumeros, TArrayOfNumero& ANonSupprimes,
                                  TBaseXiZV* ABase = nullptr);
