// The operations on the process-wide column model (`TableInfosColonnes`):
// the default model for the connected user's access level, the block of
// the per-user settings file that saves the user's arrangement of columns
// (read in the current layout and in the 108- and 124-byte records of
// older files, merged into the model; written in the current layout), the
// rank repair, and the look-ups of the column sets.
//
// The column sets of the lists the model builds itself (subjects, modules,
// curricula, letters and archives, teachers, classes, groups, students,
// rooms, teaching services, requests and their follow-up, course start)
// are declared once as data in SupColon.cpp: names, initial attributes,
// widths, title keys, the columns that cannot be removed and those shown by
// default; the consultation list follows from them. The lists whose columns
// come from helpers are in ColonnesHelpers.h.
//
// The stored block comes from a file: its count and every text length are
// checked against the bytes that remain before anything is sized by them,
// the lists and kinds of every layout are range-checked ("Erreur de lecture
// du flux"), and a damaged block leaves the model as far as it was merged.
// A family on file is its ident; it is turned into the article number of
// the given family table (0 when none has it).
//
// Thread contract: main thread (the table has no lock).
#pragma once

#include <string_view>

#include "app/system/Version.h"
#include "model/colonnes/TableZV_Colon.h"

class TStream;
struct IFormatter;
class TXiFamille;
class TParametresConfiguration;

// The configuration block of the base whose access rules the course
// helpers apply (apprentice training); nil: none, the training off.
void DefinirConfigurationColonnes(const TParametresConfiguration* AConfiguration);

// The current model (never nil).
TXiInfosColonne& TableInfosColonnes();

void InitialiserColonnesParDefaut(TypeAcces AAutorisations, bool AAvecRangAZero);
bool LireColonnes(TStream* AStream, const TypeVersion& AVersion, TXiFamille* AFamilles);
bool LireColonnesDepuisFormatter(IFormatter* AFormatter, TXiFamille* AFamilles);
bool EcrireColonnes(IFormatter* AFormatter, TXiFamille* AFamilles);

// Positions the table on the column; true when it exists.
bool ChercherColonne(TypeEnumereListe AListe, std::u16string_view ANomColonne);
// The name is one of the list's set (false for lists 16, 17 and 38 to 43).
bool ColonneExisteDansListe(TypeEnumereListe AListe, std::u16string_view ANomColonne);
bool ColonneCouranteEstBidon();
bool EstColonneEditableEnConsultation(std::u16string_view ANomColonne);
int32_t TailleImpressionParDefaut(const TypeInfosColonne& AInfosColonne);
void RenumeroterRangsListe(TypeEnumereListe AListe);
void RenumeroterRangsColonnes();

// The index of the name in the set's names (exact text), 0 when absent.
uint32_t ChercherTypeColonneMatiere(std::u16string_view ANom);
uint32_t ChercherTypeColonneProf(std::u16string_view ANom);
uint32_t ChercherTypeColonneClasse(std::u16string_view ANom);
uint32_t ChercherTypeColonneGroupe(std::u16string_view ANom);
uint32_t ChercherTypeColonneEleve(std::u16string_view ANom);
uint32_t ChercherTypeColonneSalle(std::u16string_view ANom);
uint32_t ChercherTypeColonneDemandeReservation(std::u16string_view ANom);
uint32_t ChercherTypeColonneSuiviDeDemandes(std::u16string_view ANom);
uint32_t ChercherTypeColonneServiceMatiere(std::u16string_view ANom);
uint32_t ChercherTypeColonneServiceProf(std::u16string_view ANom);
uint32_t ChercherTypeColonneServiceClasse(std::u16string_view ANom);
uint32_t ChercherTypeColonneServiceSalle(std::u16string_view ANom);
