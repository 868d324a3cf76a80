// The subjects: their client functions over the subject service, the two
// labels of special subjects, whether a subject is in use, the subject of a
// label and the walks over subjects and their courses.
//
// Client functions succeed when the service answers no result or one that
// is not an error; any exception gives false (0 for a creation). Every
// function acts on the base given, the working copy without.
//
// Thread contract: main thread, as the working copy.
#pragma once

#include <cstdint>

#include "foundation/containers/TypesUtiles.h"
#include "model/types/Type_Couleur.h"
#include "platform/text/Text.h"
#include "rules/RoutineParcours.h"

class TBaseXiZV;

// Positions the subject table on the new subject; that positioning's
// success.
bool CreerMatiere(const Chaine& ACode, const Chaine& ALibelle, TBaseXiZV* ABase = nullptr);

// The one-value changes: (name, service operation, value type); each gives
// Modifier<name>Matiere (subject, value) and Modifier<name>MatiereCourante
// (value) on the current subject.
#define ZV_PROPRIETES_MATIERE(P)                                                                                     \
  P(Code, ModifierCode, const Chaine&) P(Libelle, ModifierLibelle, const Chaine&)                                   \
  P(NomComplet, ModifierNomComplet, const Chaine&) P(Identifiant, ModifierIdentifiant, const Chaine&)               \
  P(Coeff, ModifierCoeff, uint32_t) P(MaxHeuresJour, ModifierMaxHeuresJour, uint32_t)                               \
  P(MaxHeuresHebdo, ModifierMaxHeuresHebdo, uint32_t) P(Proprio, ModifierProprio, uint32_t)
#define ZV_PP_DECLARER_PROPRIETE_MATIERE(N, O, T)                                          \
  bool Modifier##N##Matiere(uint32_t ANumeroMatiere, T AValeur, TBaseXiZV* ABase = nullptr); \
  bool Modifier##N##MatiereCourante(T AValeur, TBaseXiZV* ABase = nullptr);
ZV_PROPRIETES_MATIERE(ZV_PP_DECLARER_PROPRIETE_MATIERE)
#undef ZV_PP_DECLARER_PROPRIETE_MATIERE
bool ModifierCouleurMatiere(uint32_t ANumeroMatiere, TColor ACouleur, TBaseXiZV* ABase = nullptr);
// An empty array succeeds without a call; on failure the subjects not
// deleted go into AEchecs when given.
bool SupprimerTableauMatieres(const TCardinalDynArray& AMatieres, TCardinalDynArray* AEchecs = nullptr,
                              TBaseXiZV* ABase = nullptr);

// The translated labels, their French defaults when the translation is
// empty.
Chaine LibelleMatiereAPreciser();
Chaine LibelleMatiereReservationSalles();

// A missing subject, one its table refuses to delete, one a course or a
// booking request uses.
bool MatiereUtilisee(uint32_t ANumeroMatiere, TBaseXiZV* ABase = nullptr);
// ADefaut for an empty label; otherwise the subject of that label with an
// empty code, created when missing (ADefaut when the creation fails).
uint32_t NumeroMatiereDeLibelle(const Chaine& ALibelle, uint32_t ADefaut, TBaseXiZV* ABase = nullptr);
// The courses of the current subject, the course table on each.
bool ParcourirCoursDeLaMatiereCourante(const TRoutineParcours& ARoutine, TBaseXiZV* ABase = nullptr);
// Every subject but the empty one, by label then code, the subject table
// on each (the routine may move it).
bool ParcourirMatieres(const TRoutineParcours& ARoutine, TBaseXiZV* ABase = nullptr);
bool MatiereEstPubliee(uint32_t ANumeroMatiere, TBaseXiZV* ABase = nullptr);
