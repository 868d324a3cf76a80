// Unit initialisation and finalisation in an explicit order.
//
// The original program ran, for each of its units, an initialisation step at
// start-up and a finalisation step at exit, in link order and its reverse.
// Here a unit declares itself with ZV_UNITE(Name, level, init, fini) at
// namespace scope; the declaration only records the unit (no work happens
// during static initialisation). `InitialiserUnites` runs the
// initialisations by level, lowest first, then by name; `FinaliserUnites`
// runs the finalisations of the initialised units in the reverse order.
// Both run once; calling them again does nothing.
//
// Thread contract: REQUIRES the main thread, before other threads start
// (initialisation) and after they have stopped (finalisation).
#pragma once

namespace plat {

enum class NiveauUnite : int {
  Racine = 0,       // static-class finalisation: first in, last out
  Plateforme = 10,
  Fondation = 20,
  Services = 30,    // runtime services
  Donnees = 40,
  Produit = 50,
  Application = 90,
};

using FonctionUnite = void (*)();

struct DeclarationUnite {
  DeclarationUnite(const char* nom, NiveauUnite niveau, FonctionUnite init, FonctionUnite fini);
};

void InitialiserUnites();
void FinaliserUnites();
bool UnitesInitialisees();

}  // namespace plat

#define ZV_UNITE(Nom, Niveau, Init, Fini) \
  [[maybe_unused]] ::plat::DeclarationUnite GUnite_##Nom{#Nom, Niveau, Init, Fini}
