// Week sets and the dates of the school year.
//
// These operations of `TMethodesDomaine` tie week sets (foundation/calendar/
// Domaine.h) to the school calendar (foundation/calendar/Calendrier.h):
// week sets built from dates, the conversions between week sets and month
// sets, the bracketed week lists in school or calendar weeks and their
// reading, and the French date texts of a week set ("le lundi 6 septembre",
// "du lundi 6 au vendredi 10 septembre 2010", "entre le ... et le ...").
//
// APremiereDate is always the first date of the school year. Day offsets
// (AJour, AJourDebut, AJourFin) are 0-based days within a school week, 0
// being the weekday of APremiereDate. Day and month names are those of the
// system's regional settings, French on every machine.
//
// Date format texts (AFormat), read without regard to case: leading words
// choose the frame, then letter counts choose the widths:
//   "audu"     "du <start> au <end>" ("le <date>" for a single day)
//   "au"       "<start> au <end>"
//   "entrele"  "entre le <start> et le <end>" ("le <date>" for a single day)
//   "tiret"    "<start> - <end>", both dates written in full
//   "le"       (first-week date only) "le <date>"
// then "j"s (width of the day name: "jjjj" long, "jjj" short), "d"s (day
// number), "m"s (month: "mm" digits, "mmm" short, "mmmm" long name), and
// either "y"s (year) or "fyy" (no year, unless the span crosses a year, then
// two digits). Example: "audu jjjj d mmmm yyyy".
//
// Thread contract: stateless free functions, safe for concurrent use. Dates
// outside the platform's range raise its conversion errors; nothing else
// raises.
#pragma once

#include <cstdint>

#include "foundation/calendar/Domaine.h"
#include "platform/text/Text.h"
#include "platform/time/DateTime.h"

namespace TMethodesDomaine {

// The school week w of ADate: empty when w <= 0; for w in 1..52 weeks 1..w
// (1..w-1 without ADateComprise) when AOnRemplit, else the week w alone;
// beyond week 52 every week when AOnRemplit, else the empty set.
TypeDomaine CreerDepuisDate(TDateTime ADate, TDateTime APremiereDate, bool AOnRemplit, bool ADateComprise);
// Every week between the weeks of the two dates (either order); empty when
// either lies outside weeks 1..52.
TypeDomaine CreerDepuisDates(TDateTime ADateDebut, TDateTime ADateFin, TDateTime APremiereDate);
// The weeks (within 1..52) that hold a day of month rank AMois (1..13);
// empty for another rank.
TypeDomaine SemainesDuMois(uint32_t AMois, TDateTime APremiereDate);
// The month ranks of the weeks of the set, each week in the month of its
// first day (week 52 in the first date's calendar month counting as rank 13).
TypeDomaineMensuel DomaineHebdomadaireEnDomaineMensuel(const TypeDomaine& ADomaine, TDateTime APremiereDate);
// The month ranks all of whose weeks are in the set: every week holding a
// day of the month, or with ASurSelection the weeks that belong to the month
// by the four-day rule.
TypeDomaineMensuel DomaineHebdomadaireEnDomaineMensuelSiMoisComplet(const TypeDomaine& ADomaine,
                                                                   TDateTime APremiereDate, bool ASurSelection);
// The union of the weeks of the month ranks present.
TypeDomaine DomaineMensuelEnDomaineHebdomadaire(const TypeDomaineMensuel& ADomaine, TDateTime APremiereDate);

// The bracketed week list "[1..3,5]", each number a school week or, with
// ACalendaire, the ISO week of that school week's first day (a run may then
// read "[35..2]").
Chaine ToStrDomaine(const TypeDomaine& ADomaine, bool ACalendaire, TDateTime APremiereDate);
// Reads a bracketed week list: "[3,5..7, 10]"; a range runs on past week 53
// to week 1 ("[50..2]" is 50, 51, 52, 1, 2). A text without its brackets, or
// with an item that is not a number, gives the empty set; numbers outside
// 1..52 are dropped. With ACalendaire the numbers are ISO weeks, taken in the
// school year that starts on APremiereDate.
TypeDomaine CreerDepuisStrDomaine(const Chaine& AValeur, bool ACalendaire, TDateTime APremiereDate);
// "semaine 3 - 12", or "semaine 4" for a set whose first and last weeks are
// the same.
Chaine ToStrSemaineDomaine(const TypeDomaine& ADomaine, TDateTime APremiereDate, bool AAvecSemainesCalendaires);

// The date of day AJour of the set's first week (ADateMin when later) in
// the format; "?" for the empty set.
Chaine ToStrDatePremiereSemaine(const TypeDomaine& ADomaine, int AJour, TDateTime APremiereDate, TDateTime ADateMin,
                                const Chaine& AFormat);
// The span from day AJourDebut of the first week (ADateMin when later) to
// day AJourFin of the last week (ADateMax when earlier); "?" for the empty
// set. The parts the end date shows (year, month) are left out of the start.
Chaine ToStrDate(const TypeDomaine& ADomaine, int AJourDebut, TDateTime APremiereDate, TDateTime ADateMin,
                 TDateTime ADateMax, int AJourFin, const Chaine& AFormat);
// ToStrDate of each run of consecutive weeks, joined by ASeparateur between
// spaces; empty for the empty set.
Chaine ToStrDates(const TypeDomaine& ADomaine, int AJourDebut, TDateTime APremiereDate, TDateTime ADateMin,
                  TDateTime ADateMax, int AJourFin, const Chaine& AFormat, const Chaine& ASeparateur);

}  // namespace TMethodesDomaine
