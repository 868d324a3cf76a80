// The time of the port types: what a SOAP client sends and receives in
// place of the product's places and week sets, converted over the working
// copy's time grid (its `TParametresTemps` and hour labels).
//
// - Durations (`TZvSvcWDuree`) count days: one hour is 1/24. A course's
//   length in places and a duration convert through the grid's places per
//   hour; a place of the week converts to the time from Monday 0h00 to its
//   start, read from the hour labels of its day.
// - Weeks 1..52 count from the school year's first date; calendar weeks are
//   ISO 8601 weeks; dates are whole days.
// - The date-range selection of courses that every "...Entre2Dates"
//   operation of every port type answers with.
// - The placement modes of a course and the state a place change sends.
//
// Every routine reads the working copy (`CopieChargeeSvcW`) and raises the
// fault of a base not loaded when there is none; failures are `EErreurSvcW`.
//
// Thread contract: the loop's owner thread only, as the working copy.
#pragma once

#include <cstdint>
#include <span>

#include "foundation/calendar/Domaine.h"
#include "model/base/RequetesZV.h"
#include "model/types/TypesCours.h"
#include "platform/time/DateTime.h"
#include "webservice/services/SupSvcWInterfaces.h"

class TBaseXiZV;
class TParametresTemps;

// --- Durations and places ---

// N places as a duration: N / (places per hour x 24).
TZvSvcWDuree PlacesEnDuree(uint32_t APlaces);
// A duration as a number of places, from half a place up to a day and a
// half place (halves round to the even neighbour; exactly half a place is
// one place, never none); any other duration raises
// "SupSvcWCoursDureeIncorrecte_SS" with one place and one day as long times.
uint32_t DureeEnPlaces(TZvSvcWDuree ADuree);

// The time from Monday 0h00 to the start of a place of the week: the day
// of its grid column, and the start label of its place in the day; 0.0 for
// a course not placed (NONPLACE and beyond).
TZvSvcWDuree PlaceEnDuree(uint32_t APlace);
// The place of the week that holds a time from Monday 0h00: 0.0 asks for
// NONPLACE (not placed). The time's minute is the value x 1440 rounded; it
// must fall on a working day, at or after a place's start label and before
// its end label. A negative value, a day that is not worked, a time before
// the day's first place, in a gap between places or after the last one
// raise "SupSvcWCoursMauvaisePlace".
uint32_t DureeEnPlace(TZvSvcWDuree AValeur);
// The time from Monday 0h00 to the end label of a place of the week (the
// end of its last minute); 0.0 for NONPLACE and beyond.
TZvSvcWDuree FinDePlaceEnDuree(uint32_t APlace);
// The hour text (formatted as the labels are) against the place of the day
// APlaceDuJour, by text comparison: -1 before its start label, 0 from its
// start up to its end label excluded, 1 at or after its end label.
int ComparerLibelleHeurePlace(const Chaine& AHeure, uint32_t APlaceDuJour);

// --- Weeks and dates ---

// The first day of week 1..52; another week raises
// "SupSvcWCoursSemaineHorsLimites_D" with 52.
TXSDate SemaineEnDate(TZvSvcWSemaine ASemaine);
// The week of a date of the school year (its 364 days from the first
// date); a date outside raises "SupSvcWCoursDateHorsLimites_SS" with the
// year's first and last days as long dates.
TZvSvcWSemaine DateEnSemaine(const TXSDate& ADate);
// Per element, the ISO week of the week's first day; a week 0 or above 52
// raises "SupSvcWCoursSemaineHorsLimites_D" with 52.
TZvSvcWTableauSemaines SemainesEnSemainesCalendaires(const TZvSvcWTableauSemaines& ASemaines);
// Per element, the week of the year that holds the Monday of ISO week K
// (K from the calendar week of the first date on lies in the first date's
// calendar year, a lower K in the next year); a K of 0 or above 53, a week
// 53 that its year lacks, or a Monday outside weeks 1..52 raise
// "SupSvcWCoursSemaineHorsLimites_D" with 53.
TZvSvcWTableauSemaines SemainesCalendairesEnSemaines(const TZvSvcWTableauSemaines& ASemainesCalendaires);

// The Monday of week W (counted from the first date of the year).
TDateTime LundiDeLaSemaineSvcW(uint32_t ASemaine);
// The start of a session at that place in week W: the week's Monday plus
// the place's time from Monday 0h00.
TDateTime DebutSeanceSvcW(uint32_t ASemaine, uint32_t APlace);
// The end of that place in week W: the week's Monday plus the time from
// Monday 0h00 to the place's end label.
TDateTime FinDePlaceSvcW(uint32_t ASemaine, uint32_t APlace);
// The school week of a date-time (from 1, counted from the first date of
// the year; 0 or less before it) and in ATemps the time since that week's
// first day.
int SemaineDeDateHeureSvcW(TDateTime ADateHeure, TZvSvcWDuree& ATemps);

// --- Two dates ---

// The one rule of every operation given two dates or date-times: they are
// taken in either order, the earlier as the start.
void OrdonnerDatesSvcW(TDateTime& ADebut, TDateTime& AFin);

// --- Courses between two dates ---

// The weeks from the week of one date to the week of the other (either
// order); empty when either lies outside weeks 1..52. The port types that
// walk a resource's courses filter their relations on these weeks.
TypeDomaine DomaineEntre2DatesSvcW(const TXSDate& ADate1, const TXSDate& ADate2);
// The candidate courses (article numbers of the course table; repetitions
// and unknown numbers allowed) that have a session on a day between the two
// dates, both included, whichever comes first: never a parent course; a
// placed course when the day of its place falls there in one of its course
// weeks; a course not placed when some working day of one of its potential
// weeks does. The keys ascending, without repetition; the course cursor is
// restored.
TZvSvcWTableauClesCours CoursEntre2DatesSvcW(std::span<const uint32_t> ACandidats, const TXSDate& ADate1,
                                            const TXSDate& ADate2);
// The same over every course of the working copy.
TZvSvcWTableauClesCours TousLesCoursEntre2DatesSvcW(const TXSDate& ADate1, const TXSDate& ADate2);

// --- Placement modes ---

// The mode of a course's mobility and splitting (a cumulable course is
// variable with cumulable sessions whether or not it is splittable).
TZvSvcWPlacementSeances PlacementSeancesDe(TypeMobiliteCours AMobilite, bool AFractionnable);
// The mode of the course of that number in the working copy.
TZvSvcWPlacementSeances PlacementSeancesDuCours(uint32_t ANumeroCours);
// The splitting and mobility a mode asks for; false for a value that names
// no mode.
bool ProprietesDePlacementSeances(TZvSvcWPlacementSeances AMode, bool& AFractionnable, TypeMobiliteCours& AMobilite);

// The state a place change sends with the new place: `APoser` for a placed
// course (`Impose`, `Pose`) that is unplaced (ANouvellePlace is NONPLACE),
// `Pose` for a course not placed (`EnEchec`, `APoser`, `NonPlacable`) given
// a place, else its own state.
TypeEtatCours EtatPourNouvellePlace(TypeEtatCours AEtat, uint32_t ANouvellePlace, uint32_t ANonPlace);

// What the connected user's settings give a change of places or weeks: the
// placement on holidays, the states whose locking is active for a single
// selection, and the displayed weeks that are not locked (without
// settings: no placement on holidays, no such state, the year's weeks but
// the locked ones).
struct TypeContextePlacementSvcW {
  bool PlacementSurJourFerie = false;
  TypeEnsembleEtatCours EtatsVerrouillageMono{};
  TypeDomaine DomaineAffichageNonVerrouille;
};
TypeContextePlacementSvcW ContextePlacementSvcW();
// The displayed weeks the base does not lock (without settings: the year's
// weeks but the locked ones).
TypeDomaine DomaineAffichageNonVerrouilleSvcW();
// The course states whose locking is active for a single or a multiple
// selection (without settings: none).
TypeEnsembleEtatCours EtatsVerrouillageSvcW(bool AMonoSelection);

// The working copy's product base; a copy without one raises the fault of a
// base not loaded.
TBaseXiZV& BaseTempsSvcW();
// Its time grid; a copy without one raises the same fault.
const TParametresTemps& TempsSvcW();
// Its query object of that kind (the caller casts it to its class); a copy
// without one raises the same fault.
const TRequetesXi& RequetesSvcW(TypeRequeteZV ARequete);
