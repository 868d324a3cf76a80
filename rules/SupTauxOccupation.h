// How much a resource is occupied: the minutes of a course for a resource
// on a set of weeks, its weekly and monthly hours, the refresh of the
// occupation figures stored in each resource (`TauxOccupation1` on every
// week, `TauxOccupation2` on the displayed weeks, and for a teacher the
// weighted `OccupationPondere1` / `OccupationPondere2`; a room group holds
// numbers of rooms in use instead), the occupation texts and the reader of
// the user's room-occupancy place set.
//
// The per-user settings come from the connected user's preferences of the
// base; without them, their defaults (every week displayed, unplaced
// courses counted, holidays not counted, total occupation).
//
// Thread contract: main thread, as the working copy.
#pragma once

#include <cstdint>

#include "foundation/calendar/Domaine.h"
#include "foundation/calendar/ValeursPeriodiques.h"
#include "model/ValeursPeriodiquesZV.h"
#include "platform/math/Arithmetic.h"
#include "platform/text/Text.h"

class TBaseXiZV;
class TStream;

// The weightings use the platform's scaled division.
using plat::MulDiv;

// The minutes of the current course on ADomaine: 0 for a failed, waiting or
// unplaceable course unless ACompterNonPlaces; a placed course counts its
// duration on each week of ADomaine ∩ `DomaineCours` (less its holiday
// weeks when holidays are not counted); an unplaced one spreads its weeks'
// minutes over `DomainePotentiel`, the first weeks taking the rest one
// minute each. An unplaced course without potential weeks counts 0.
int32_t MinutesCoursSurDomaine(const TypeDomaine& ADomaine, bool ACompterNonPlaces, TBaseXiZV* ABase = nullptr);

// The weekly and monthly minutes of the current course on ADomaine,
// weighted by its weighting (AHebdo, AMensuel), then weighted again by its
// T2 weighting (AHebdoT2, AMensuelT2).
void HeuresHebdomadairesEtMensuellesDuCours(const TypeDomaine& ADomaine, TFixedArrayOfValeurHebdomadaire& AHebdo,
                                            TFixedArrayOfValeurMensuelleZV& AMensuel,
                                            TFixedArrayOfValeurHebdomadaire& AHebdoT2,
                                            TFixedArrayOfValeurMensuelleZV& AMensuelT2, TBaseXiZV* ABase = nullptr);

// The refresh routine: the resource's occupation figures computed again
// and stored in its article (the teacher's family cumulations with them).
void MettreAJourOccupationRessource(uint32_t ANumeroRessource, TBaseXiZV* ABase = nullptr);

// The occupation AOccupation (minutes) of the current resource as text:
// empty for 0; a room group's count with "%2d"; otherwise a duration
// (hundredths of an hour with ACentiemes, a plain duration with
// AFormatHeure, else hours, ALibelle (the hour character when empty) and
// minutes). Mode 1 gives instead the percentage of the available time on
// ADomaine ("%3d" followed by " %", "-" without available time); mode 0
// appends "/" and the available time in the same form.
void StrOccupationAnnuelleRessourceCourante(int32_t AOccupation, const TypeDomaine& ADomaine, int32_t AMode,
                                            Chaine& ATexte, const Chaine& ALibelle, bool AFormatHeure,
                                            bool ACentiemes, TBaseXiZV* ABase = nullptr);
// The duration ASecondes in the forms of the occupation texts: hundredths
// of an hour with ACentiemes (hours "#0" with AFormatHeure, else "0";
// separator ","), a plain duration with AFormatHeure, else hours, ALibelle
// (the hour character when empty) and minutes on two digits.
Chaine TexteDureeOccupation(int64_t ASecondes, const Chaine& ALibelle, bool AFormatHeure, bool ACentiemes);
// The available places of the current resource on ADomaine.
int64_t PlacesDisponiblesRessourceCourante(const TypeDomaine& ADomaine, TBaseXiZV* ABase = nullptr);

// The followed families determined, then every resource refreshed (and
// taken out of the refresh set).
void CalculerOccupationToutesRessources(TBaseXiZV* ABase = nullptr);

// A 4-byte length, then 1008 bytes, one per place: the first places of the
// week set or clear their bit of the user's room-occupancy place set. True
// when the 1008 bytes were read (only then is the set changed); otherwise,
// when the length read was 1008, the stream is moved to the block's end and
// the answer is whether it got there.
bool LireDisponibiliteTauxOccupationSalle(TStream* AFlux, TBaseXiZV* ABase = nullptr);
