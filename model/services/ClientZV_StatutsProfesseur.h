// How the product chooses the default teacher status, over the statuses of
// a product base and the status service of that base's proxy list.
//
// Each routine acts on the base it is given, the working copy (BaseXiZV())
// when none: our data server runs them inside its services on its own copy,
// and in demonstration two bases share the process. Each answers false (or
// 0) without a base or a status table; the changes go through the service
// and answer its success (no result, or one that is not an error; every
// exception is a failure).
//
// The walks move the cursor of the status table and put it back where it
// was, except `ChercherStatutProfesseurDefaut`, which leaves the default
// status current when it finds one.
//
// Thread contract: main thread, as the bases.
#pragma once

#include <cstdint>

#include "data/xi/Parcours.h"

class TBaseXiZV;

// The coefficient times 10000 whose nearest status is the one a teacher
// without a status takes, and the default one elected when the default
// status is deleted.
inline constexpr double KCoefficientStatutProfesseurParDefaut = 4887.0;

// Calls ARoutine(AParametre) on each status in creation order, the status
// current, until it answers true; the routine may move the cursor freely.
// Answers the routine's last answer (false when it never ran).
bool ParcourirStatutsProfesseur(const TypeProcedureParcoursObject& ARoutine, void* AParametre,
                                TBaseXiZV* ABase = nullptr);
// The first status in creation order whose coefficient times 10000 is
// nearest AValeur; an exact match ends the walk; 0 when no status is
// strictly nearer than AValeur itself (so always for AValeur <= 0).
uint32_t ChercherStatutProfesseurParCoefficient(double AValeur, TBaseXiZV* ABase = nullptr);
// Makes the default status current; false when there is none.
bool ChercherStatutProfesseurDefaut(TBaseXiZV* ABase = nullptr);
// The current default (when there is one) loses its flag, then AStatut
// becomes the default; the outcome of that last change. 0 is refused and
// changes nothing.
bool DefinirStatutProfesseurDefaut(uint32_t AStatut, TBaseXiZV* ABase = nullptr);
// The status nearest AValeur becomes the default; nothing without one.
bool DefinirStatutProfesseurDefautParCoefficient(double AValeur, TBaseXiZV* ABase = nullptr);
// The default flag of the current status, through the service.
bool ModifierDefautStatutProfesseurCourant(bool ADefaut, TBaseXiZV* ABase = nullptr);
