// The deferred refresh of the resources' occupation figures: the net
// tables mark the resources whose courses, relations, availabilities or
// holidays change; the figures are recomputed when they are read
// (`MettreAJourRessourceSiNecessaire`) by the routine installed at
// start-up.
//
// Thread contract: main thread; one refresh set per process.
#pragma once

#include <cstdint>
#include <functional>
#include <set>

#include "foundation/containers/TypesUtiles.h"
#include "platform/text/Text.h"

class TBaseXiZV;

// Recomputes the figures of resource ANumeroRessource of the base.
using TRoutineMiseAJourRessource = std::function<void(uint32_t ANumeroRessource, TBaseXiZV* ABase)>;

struct TRessourcesAMettreAJour {
  Chaine Titre;  // at most 20 characters
  TRoutineMiseAJourRessource Routine;
  std::set<uint32_t> Ressources;
};

// The set ("mettre à jour"); made on first use.
TRessourcesAMettreAJour& RessourcesAMettreAJour();
// Installs the refresh routine (nil removes it); answers the previous one.
TRoutineMiseAJourRessource DefinirRoutineMiseAJourRessource(TRoutineMiseAJourRessource ARoutine);

void AjouterRessourceAMettreAJour(uint32_t ANumeroRessource);
// Each resource, and its mother resource when it has one.
void AjouterRessourcesAMettreAJour(const TCardinalDynArray& ANumerosRessources, TBaseXiZV* ABase = nullptr);
// Every resource of the base (a room's mother, its group, being one).
void MarquerToutesRessourcesAMettreAJour(TBaseXiZV* ABase = nullptr);
// The resources of the course (every genre, every week) and their mothers.
void AjouterRessourcesCoursAMettreAJour(uint32_t ANumeroCours, TBaseXiZV* ABase = nullptr);
// Those of every course of the current subject.
void RafraichirRessourcesDesCoursDeLaMatiereCourante(TBaseXiZV* ABase = nullptr);
bool EstRessourceAMettreAJour(uint32_t ANumeroRessource);
// Takes the resource out of the set; whether it was in it.
bool RetirerRessourceAMettreAJour(uint32_t ANumeroRessource);
// With a routine installed, for an existing resource of the set: taken out
// of the set, then refreshed by the routine.
void MettreAJourRessourceSiNecessaire(uint32_t ANumeroRessource, TBaseXiZV* ABase = nullptr);
// Empties the set (a base's working objects start with it empty).
void ViderRessourcesAMettreAJour();
