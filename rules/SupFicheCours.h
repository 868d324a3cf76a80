// The week grid of a resource (which course occupies each place of the
// week and the resource's unavailability and wish marks there) and the
// counts of the rooms of a room group that a course or a resource needs.
//
// A grid holds one 32-bit word per place of the week: the occupying
// course's article number in the low 26 bits, or KPlusieursCours when
// several courses share the place; bit 30 (KPlaceIndisponible) the
// resource is unavailable there on some requested week, bit 29
// (KPlaceToujoursIndisponible, only with bit 30) on every requested week;
// bit 28 (KPlaceVoeu) a wish covers the place on some requested week not
// already unavailable, bit 27 (KPlaceToujoursVoeu, only with bit 28) on
// every requested week. For a room group the low bits count its rooms in
// use at the place.
//
// A room group is a room whose `NombreSalles` is above 1; its rooms are
// linked to it by resource relations. Room relations of the current course
// in the exclusion list of the edit state (rules/SupEdite.h) are left out
// of the counts that say so.
//
// Cursors moved are restored. Every function acts on the base given, the
// working copy without.
//
// Thread contract: main thread, as the working copy.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/calendar/Domaine.h"
#include "foundation/containers/EnsembleCardinal.h"

class TBaseXiZV;

inline constexpr uint32_t KMasqueNumeroPlace = 0x03FFFFFF;
inline constexpr uint32_t KPlusieursCours = KMasqueNumeroPlace;
inline constexpr uint32_t KPlaceIndisponible = 1u << 30;
inline constexpr uint32_t KPlaceToujoursIndisponible = 1u << 29;
inline constexpr uint32_t KPlaceVoeu = 1u << 28;
inline constexpr uint32_t KPlaceToujoursVoeu = 1u << 27;

// One word per place of the week.
using TypeGrilleRessource = std::vector<uint32_t>;

// A statistics record: the weeks it covers, and the objects it holds.
struct TypeFicheStatistiques {
  TypeDomaine Domaine = DomaineComplet;
  std::unique_ptr<EnsembleCardinal> Classes;
  std::array<std::unique_ptr<TypeGrilleRessource>, 8> Grilles;
};
// Frees the set of classes and the grids of the record.
void LibererFicheStatistiques(TypeFicheStatistiques& AFiche);

// Sizes the grid to the places of the week, clears it and fills it for
// the current resource (with AAvecRessourcesLiees also for the resources
// associated with it, parts included, other mothers not) on ADomaine, within
// the weeks of AStatistiques when given. A room group of more than one room
// gets its rooms in use (the largest count over the requested weeks) and
// the marks of its own availabilities. Any other resource gets its marks,
// then the number of each placed course (not a parent) whose relation meets
// the requested weeks on the course's places.
void RemplirGrilleRessourceCourante(const TypeFicheStatistiques* AStatistiques, const TypeDomaine& ADomaine,
                                    TypeGrilleRessource& AGrille, bool AAvecRessourcesLiees,
                                    TBaseXiZV* ABase = nullptr);

// The grid of a room group week by week: 53 rows of one word per place of
// the week (row w for week w of ADomaine, row 0 the largest count over the
// weeks); in the week rows any availability entry of the group marks
// bit 30 (and 29 when it covers all of ADomaine), in row 0 an
// unavailability bits 30 and 29, a wish bits 28 and 27. Each room relation
// of the group or of one of its rooms, not excluded, whose course is placed,
// not a parent and not local, adds one room on the course's places on the
// weeks of ADomaine, its relation and its course weeks.
void OccupationSemainesGroupeDeSalles(uint32_t AGroupe, const TypeDomaine& ADomaine, std::vector<uint32_t>& AGrille,
                                      TBaseXiZV* ABase = nullptr);

// Week by week (index 0 is week 1, weeks of ADomaine only), the room
// relations of the current course, not excluded, whose room is the group or
// one of its rooms, each counted on the weeks of its relation; AMax their
// largest.
void CompterSallesDuGroupeDansCoursCourant(uint32_t ANumeroGroupe, const TypeDomaine& ADomaine, uint32_t& AMax,
                                           std::array<uint32_t, 52>& AParSemaine, TBaseXiZV* ABase = nullptr);
uint32_t NombreMaxSallesDuGroupeDansCoursCourant(uint32_t ANumeroGroupe, const TypeDomaine& ADomaine,
                                                 TBaseXiZV* ABase = nullptr);
// The same for the relations of the current course with the current room.
uint32_t NombreMaxSalleDansCoursCourant(const TypeDomaine& ADomaine, TBaseXiZV* ABase = nullptr);
// The room relations of the current course that are the group or one of
// its rooms, all weeks, exclusions not applied.
uint32_t NombreRelationsSallesDuGroupeDansCoursCourant(uint32_t ANumeroGroupe, TBaseXiZV* ABase = nullptr);
// The rooms linked to the group, itself excluded.
uint32_t NombreSallesDuGroupe(uint32_t ANumeroGroupe, TBaseXiZV* ABase = nullptr);
// Fills the current resource's grid on ADomaine and answers the largest
// low-bits value of the places APremierePlace to ADernierePlace (for a room
// group its rooms in use at one place).
uint32_t OccupationMaxRessourceCourante(const TypeDomaine& ADomaine, uint32_t APremierePlace, uint32_t ADernierePlace,
                                        TBaseXiZV* ABase = nullptr);
// The current resource being a room group: the largest of its rooms, of the
// rooms of it any one of its courses holds, and of its rooms in use at one
// place over all weeks.
uint32_t NombreSallesNecessairesRessourceCourante(TBaseXiZV* ABase = nullptr);
// The course service's name: per week, the room relations of the course
// that belong to the group (all weeks; zeros for a missing course).
void CompterSallesParSemaine(uint32_t ANumeroGroupe, uint32_t ANumeroCours, std::array<uint32_t, 52>& AParSemaine,
                             TBaseXiZV* ABase = nullptr);
