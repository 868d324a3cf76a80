// The plain answers about students: lookups by identifier, counts, and the
// texts the services, letters and printings show (identifier, name, birth
// date, sex, classes). An article the base does not hold answers 0 or the
// empty text.
//
// Thread contract: main thread, as the working copy.
#pragma once

#include <cstdint>

#include "platform/text/Text.h"

class TBaseXiZV;

// The student whose identifier (CAS identifier) equals AIdentifiant exactly,
// case included; 0 when none or for the empty text.
uint32_t NumeroEleveDIdentifiant(const Chaine& AIdentifiant, TBaseXiZV* ABase = nullptr);
uint32_t NumeroEleveDIdentifiantCAS(const Chaine& AIdentifiantCAS, TBaseXiZV* ABase = nullptr);
// Mode 0: every student; 1: the visualisable ones; 2: the visualisable
// extracted ones; any other mode 0.
uint32_t NombreEleves(uint32_t AMode, TBaseXiZV* ABase = nullptr);

Chaine StrIdentifiantEleve(uint32_t ANumeroEleve, TBaseXiZV* ABase = nullptr);
Chaine StrNomEleve(uint32_t ANumeroEleve, TBaseXiZV* ABase = nullptr);
// The birth date in the short date format; empty when none is given.
Chaine StrDateNaissanceEleve(uint32_t ANumeroEleve, TBaseXiZV* ABase = nullptr);
// The translated sex of the current student, long ("Féminin") or short.
Chaine StrSexeEleveCourant(bool ALong, TBaseXiZV* ABase = nullptr);
// The names of the student's classes in ascending class number, joined by
// ", "; with AAvecEt the last one joined by " et ".
Chaine StrClassesDeLEleve(uint32_t ANumeroEleve, bool AAvecEt, TBaseXiZV* ABase = nullptr);

// The translated name of the "none" course typology, and its number (0
// without a base).
Chaine StrTypologieAucune();
uint32_t NumeroTypologieAucun(TBaseXiZV* ABase = nullptr);
