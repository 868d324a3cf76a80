// The translation of a reference between its stored form (the persistent
// ident of the referenced article) and its form in memory (the article's
// number), as every net table of the product does it.
//
// A value is missing when the target table does not hold it, or when it is
// 0 and 0 counts as missing. A missing value gives the default when the
// default is allowed; otherwise 0 and an error added to AErreur: under
// "Erreur conversion déserialisation %s" (resp. "Erreur conversion
// sérialisation %s", the calling table's class name, created on first
// need) the detail "Article inexistant %s - IDENT = %d" (resp. "... -
// Numero = %d", the target table's class name and the value). A 0 that does
// not count as missing gives 0 without error. Nothing here raises.
//
// Thread contract: as the tables'.
#pragma once

#include <cstdint>

#include "data/netbase/NetDonnee.h"
#include "data/xi/TXiClientServeur.h"

uint32_t IdentEnNumeroOuErreur(TXiClientServeur_* ATable, uint32_t AIdent, bool AZeroManquant,
                               TXiClientServeur_* ATableAppelante, TRef<IErreur>& AErreur, bool AAvecDefaut,
                               uint32_t ADefaut);
uint32_t NumeroEnIdentOuErreur(TXiClientServeur_* ATable, uint32_t ANumero, bool AZeroManquant,
                               TXiClientServeur_* ATableAppelante, TRef<IErreur>& AErreur, bool AAvecDefaut,
                               uint32_t ADefaut);
