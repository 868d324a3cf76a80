// Unit initialisation and finalisation in an explicit order.
//
// Each unit of the program (a source file with process-wide state) has an
// initialisation step, run once at start-up, and a finalisation step, run
// once at exit. A unit declares itself with ZV_UNITE(Name, level, init,
// fini) at namespace scope; the declaration only records the unit (no work
// happens during static initialisation, whose order across files C++ leaves
// open). `InitialiserUnites` runs the initialisations by level, lowest
// first, then by name; `FinaliserUnites` runs the finalisations of the
// initialised units in the reverse order. Both run once; calling them again
// does nothing.
//
// Levels: a unit initialises after every unit of a lower level and
// finalises before it. A layer names its own level in one of its headers,
// above the levels of the layers it uses, so that what a unit relies on is
// ready before it starts and still there when it ends. The platform names
// only the two ends and its own level.
//
// Thread contract: REQUIRES the main thread, before other threads start
// (initialisation) and after they have stopped (finalisation).
#pragma once

namespace plat {

using NiveauUnite = int;

// First initialised, last finalised: what every other unit may use until
// the very end.
inline constexpr NiveauUnite KNiveauUnitePremier = 0;
// The platform's own units, below every layer of the system.
inline constexpr NiveauUnite KNiveauUnitePlateforme = 10;
// Last initialised, first finalised.
inline constexpr NiveauUnite KNiveauUniteDernier = 1000;

using FonctionUnite = void (*)();

struct DeclarationUnite {
  DeclarationUnite(const char* nom, NiveauUnite niveau, FonctionUnite init, FonctionUnite fini);
};

void InitialiserUnites();
void FinaliserUnites();

}  // namespace plat

#define ZV_UNITE(Nom, Niveau, Init, Fini) \
  [[maybe_unused]] ::plat::DeclarationUnite GUnite_##Nom{#Nom, Niveau, Init, Fini}
