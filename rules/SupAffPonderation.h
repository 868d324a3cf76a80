// The texts of weightings and the client calls of the weighting service.
//
// A weighting counts in units of 1/36000 of an hour (a tenth of a second):
// 36000 is one hour. Its text depends on a format; FPDefaut stands for the
// connected user's default format (the per-user preferences of the base),
// and for whole minutes when the base has no preferences.
//
// The service calls find the weighting service in the proxy list of the
// base they act on (the working copy when none is given) and answer whether
// the call succeeded; no exception gets out.
//
// Thread contract: main thread, as the working copy.
#pragma once

#include <cstdint>

#include "foundation/containers/CustomArray.h"
#include "model/tables/TableZV_Ponderation.h"
#include "platform/text/Text.h"
#include "rules/parametres/TypesParametresUtilisateur.h"

class TBaseXiZV;

// The typology's name; for the typology named "Aucun" the empty text when
// AVidePourAucun is set, else the translated "none" name; empty when the
// typology does not exist.
Chaine LibelleTypologieCours(uint32_t ANumeroTypologie, bool AVidePourAucun, TBaseXiZV* ABase = nullptr);
// The same for the current course's typology, "Aucun" shown empty.
Chaine LibelleTypologieCoursCourant(TBaseXiZV* ABase = nullptr);

// The text of APonderation's value in AFormat (empty for a format out of
// range).
Chaine StrPonderation(const TypePonderation& APonderation, TypeFormatPonderationStr AFormat,
                      TBaseXiZV* ABase = nullptr);
// The text of the weighting the table stands on; empty when AMasquerDefaut
// is set and it is the default weighting, or when the table stands nowhere.
Chaine LibellePonderationCoursCourant(TypeFormatPonderationStr AFormat, bool AMasquerDefaut,
                                      TBaseXiZV* ABase = nullptr);
// The same after positioning the table on weighting ANumero (empty when it
// does not exist).
Chaine LibellePonderation(uint32_t ANumero, TypeFormatPonderationStr AFormat, bool AMasquerDefaut,
                          TBaseXiZV* ABase = nullptr);
// The text of the current course's weighting, the default one shown.
Chaine LibellePonderationDuCoursCourant(TypeFormatPonderationStr AFormat, TBaseXiZV* ABase = nullptr);

// Creates a weighting of value AValeur; on success the table stands on the
// new one and the answer is that positioning's.
bool CreerPonderation(uint32_t AValeur, TBaseXiZV* ABase = nullptr);
bool ModifierValeurPonderation(uint32_t ANumero, uint32_t AValeur, TBaseXiZV* ABase = nullptr);
// The same on the weighting the table stands on.
bool ModifierValeurPonderationCourante(uint32_t AValeur, TBaseXiZV* ABase = nullptr);
// Deletes the weightings of ANumeros, going on after an item's error; an
// empty array invokes nothing and succeeds.
bool SupprimerPonderations(const TArrayOfNumero& ANumeros, TBaseXiZV* ABase = nullptr);
