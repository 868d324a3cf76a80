// The plain answers about students: lookups by identifier, counts, and the
// texts the services, letters and printings show (identifier, name, birth
// date, sex, classes). An article the base does not hold answers 0 or the
// empty text.
//
// Thread contract: main thread, as the working copy.
#pragma once

#include <cstdint>

#include "foundation/containers/CustomArray.h"
#include "foundation/containers/TableInd.h"
#include "foundation/containers/TypesUtiles.h"
#include "platform/text/Text.h"
#include "platform/time/DateTime.h"
#include "rules/RoutineParcours.h"

class TBaseXiZV;

// Positions the student table on the student of that name, first name and
// birth date; true when found, else the table goes back where it stood.
bool AccederEleveParNomPrenomEtDateNaissance(const Chaine& ANom, const Chaine& APrenom, TDateTime ADateNaissance,
                                             TBaseXiZV* ABase = nullptr);
// Every student, in ident order (ANumeros emptied first).
void ListeTousLesEleves(TArrayOfNumero& ANumeros, TBaseXiZV* ABase = nullptr);
// The visualisable students whose EstExtrait is AEstExtrait, in (name,
// first name) order.
void ListeElevesVisualisables(bool AEstExtrait, TCardinalDynArray& ANumeros, TBaseXiZV* ABase = nullptr);

// The student whose identifier (CAS identifier) equals AIdentifiant exactly,
// case included; 0 when none or for the empty text.
uint32_t NumeroEleveDIdentifiant(const Chaine& AIdentifiant, TBaseXiZV* ABase = nullptr);
uint32_t NumeroEleveDIdentifiantCAS(const Chaine& AIdentifiantCAS, TBaseXiZV* ABase = nullptr);
// Mode 0: every student; 1: the visualisable ones; 2: the visualisable
// extracted ones; any other mode 0.
uint32_t NombreEleves(uint32_t AMode, TBaseXiZV* ABase = nullptr);

// The texts of a student by number, and of the current student.
Chaine StrIdentifiantEleve(uint32_t ANumeroEleve, TBaseXiZV* ABase = nullptr);
Chaine StrIdentifiantEleveCourant(TBaseXiZV* ABase = nullptr);
Chaine StrNomEleveCourant(TBaseXiZV* ABase = nullptr);
Chaine StrDateNaissanceEleveCourant(TBaseXiZV* ABase = nullptr);
// The labels the current student refers to: admission mode, birth place,
// nationality (of the birth country) and the town of the address; empty
// when the article referred to is missing.
Chaine StrModaliteAdmissionEleveCourant(TBaseXiZV* ABase = nullptr);
Chaine StrLieuNaissanceEleveCourant(TBaseXiZV* ABase = nullptr);
Chaine StrNationaliteEleveCourant(TBaseXiZV* ABase = nullptr);
Chaine StrVilleEleveCourant(TBaseXiZV* ABase = nullptr);
Chaine StrNomEleve(uint32_t ANumeroEleve, TBaseXiZV* ABase = nullptr);
// The birth date in the short date format; empty when none is given.
Chaine StrDateNaissanceEleve(uint32_t ANumeroEleve, TBaseXiZV* ABase = nullptr);
// The translated sex of the current student, long ("Féminin") or short.
Chaine StrSexeEleveCourant(bool ALong, TBaseXiZV* ABase = nullptr);
// The names of the student's classes in ascending class number, joined by
// ", "; with AAvecEt the last one joined by " et ".
Chaine StrClassesDeLEleve(uint32_t ANumeroEleve, bool AAvecEt, TBaseXiZV* ABase = nullptr);

// Sets EstExtrait of the current student and modifies the article; false
// without a current student or when the table refuses it.
bool SetEstExtraitEleveCourant(bool AValeur, TBaseXiZV* ABase = nullptr);
// The walk routine that inserts the current student's number into AListe
// (kept sorted, each once); it never stops the walk.
TRoutineParcours AjouterEleveCourant(TypeTableauIndices& AListe, TBaseXiZV* ABase = nullptr);

// The translated name of the "none" course typology, and its number (0
// without a base).
Chaine StrTypologieAucune();
uint32_t NumeroTypologieAucun(TBaseXiZV* ABase = nullptr);
