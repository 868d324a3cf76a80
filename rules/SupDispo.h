// Where a resource is occupied: the place-occupancy grid of the current
// resource over the weeks, the word that describes one place of one week,
// and the place bit sets of the course availabilities.
//
// A place word holds an article number or a count in its low 26 bits
// (`KMasqueNumeroOccupation`) and four flags: unavailable (bit 30),
// unavailable on every week of the grid's domain (bit 29, only with bit
// 30), wish (bit 28) and wish on every week of the grid's domain (bit 27,
// only with bit 28).
//
// The grid has 53 rows of one word per place of the week: row w for week
// w (1 to 52), row 0 the summary of a room group (for each place, its
// flags and the largest number of the group's rooms in use on one week of
// the domain).
//
// Thread contract: main thread; one grid per process, created on first use
// and used by one computation at a time.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/calendar/Domaine.h"
#include "model/tables/TableZV_Cours.h"
#include "model/types/Type_GenreDisponibilite.h"
#include "model/types/Type_ParametresUtilisateurZV.h"
#include "rules/RoutineParcours.h"

class TBaseXiZV;

inline constexpr uint32_t KMasqueNumeroOccupation = 0x03FFFFFF;
inline constexpr uint32_t KBitIndisponible = 1u << 30;
inline constexpr uint32_t KBitIndisponibleToutDomaine = 1u << 29;
inline constexpr uint32_t KBitVoeu = 1u << 28;
inline constexpr uint32_t KBitVoeuToutDomaine = 1u << 27;
inline constexpr uint32_t KNombreLignesOccupation = 53;

// ACase := the word of those flags and of ANumero (its low 26 bits).
void CoderOccupationPlace(bool AIndisponible, bool AIndisponibleToutDomaine, bool AVoeu, uint32_t& ACase,
                          uint32_t ANumero, bool AVoeuToutDomaine);
void DecoderOccupationPlace(uint32_t ACase, bool& AIndisponible, bool& AIndisponibleToutDomaine, bool& AVoeu,
                            uint32_t& ANumero, bool& AVoeuToutDomaine);

struct TOccupationRessource {
  TypeDomaine Domaine;
  uint32_t PlacesParSemaine = 0;
  std::array<std::vector<uint32_t>, KNombreLignesOccupation> Lignes;

  uint32_t Case(uint32_t ASemaine, uint32_t APlace) const { return Lignes[ASemaine][APlace]; }
};

// The grid; nil before its first use and after LibererOccupation.
TOccupationRessource* OccupationRessource();
void LibererOccupation();

// Empties the grid (made on first use) and gives it ADomaine (weeks 1 to
// 52 of it). With AAvecDisponibilites, the current resource's
// unavailabilities then wishes mark the week rows as unavailable places
// (bit 30, bit 29 when the entry covers the whole domain, number 0); for a
// room group they also mark row 0, which keeps what it holds (bits 30/29
// for an unavailability, 28/27 for a wish). Then ARoutine when given;
// otherwise each course relation of the resource (for a room group, those
// of the group and of each of its rooms, one by one) marks its course
// (`MarquerCoursDansOccupation`). For a room group, row 0 finally gets the
// largest count of each place over the domain's weeks.
void CalculerOccupationRessourceCourante(bool AAvecDisponibilites, const TypeDomaine& ADomaine,
                                         const TRoutineParcours& ARoutine = {}, TBaseXiZV* ABase = nullptr);
// One course relation marked in the grid: only a placed course (`Place`
// below the places of the week) with a duration that is neither a parent
// nor local; on each week of the grid's domain, ADomaineRelation and the
// course's `DomaineCours`, each of its places (up to the last of the week)
// gets ANumeroCours as its number, or with ACompter one more in its count;
// the flags stay.
void MarquerCoursDansOccupation(uint32_t ANumeroCours, const TypeCours& ACours, const TypeDomaine& ADomaineRelation,
                                bool ACompter);
// The largest number (low 26 bits) of the week rows of the grid's domain
// on the places APremierePlace to ADernierePlace; 0 without a grid.
uint32_t OccupationMaxGrille(uint32_t APremierePlace, uint32_t ADernierePlace);

// A place bit set of the week (one 32-bit word per 32 places of the
// working copy's week): made zero-filled, freed, zeroed.
void CreerOccupationCours(TypeOccupation& AOccupation, TBaseXiZV* ABase = nullptr);
void LibererOccupationCours(TypeOccupation& AOccupation);
void ViderOccupationCours(TypeOccupation& AOccupation);
bool PlaceDansOccupation(const TypeOccupation& AOccupation, uint32_t APlace);
void MarquerPlaceOccupation(TypeOccupation& AOccupation, uint32_t APlace, bool AValeur);

// The places covered by the course's availability entries of AGenre, any
// week (AOccupation made anew).
void OccupationDisponibilitesCours(uint32_t ANumeroCours, TypeOccupation& AOccupation, TypeGenreDisponibilite AGenre,
                                   TBaseXiZV* ABase = nullptr);
// The course's entries of AGenre replaced by the runs of consecutive set
// places of AOccupation on ADomaine: the places of the week removed on
// ADomaine first (the entries of the genre deleted when ADomaine is every
// week), then one entry added per run, through the course services. While
// the main net base converts its time grid, the bit set lies on the grid
// read: the runs are taken over its week and each is converted first, a
// run that keeps no place being skipped. False when a service call failed.
bool AppliquerOccupationAuxDisponibilitesCours(uint32_t ANumeroCours, const TypeOccupation& AOccupation,
                                               TypeGenreDisponibilite AGenre, const TypeDomaine& ADomaine,
                                               TBaseXiZV* ABase = nullptr);
