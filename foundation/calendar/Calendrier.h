// The school calendar: dates related to the weeks and months of a school
// year.
//
// A school year is described by its first date (APremiereDate). Week 1 is
// the seven days that start on that date, week 0 the seven days before, and
// so on; months are counted by rank from the month of the first date (rank 1)
// to the same calendar month one year later (rank 13). Beside these school
// weeks the calendar gives ISO 8601 calendar weeks (Monday to Sunday, week 1
// holding the year's first Thursday).
//
// Dates are whole days: the time part of a `TDateTime` is dropped by
// truncation toward zero. Days of the week are numbered as plat::DayOfWeek
// numbers them: 1 = Sunday, 2 = Monday ... 7 = Saturday. Month and day names
// come from the system's regional settings (plat::SystemFormatSettings()),
// which are French whatever the machine's locale.
//
// Thread contract: stateless free functions, safe for concurrent use. Dates
// outside the platform's valid range raise its conversion errors.
#pragma once

#include <cstdint>

#include "platform/text/Text.h"
#include "platform/time/DateTime.h"

// A month rank of the school year (1..13) or a calendar month (1..12).
using TypeNombreMois = int;
// A day of a month, 1..31.
using TypeNombreJours = int;

namespace TMethodesCalendrier {

// With ACalendaire the ISO week number of ADate; else the school week:
// floor((Trunc(ADate) - Trunc(APremiereDate)) / 7) + 1.
int NumeroSemaine(TDateTime ADate, TDateTime APremiereDate, bool ACalendaire);
// The school week of ADate and its day within the week, 0..6 (0 being the
// weekday of APremiereDate).
void DateEnSemaineEtJour(TDateTime ADate, TDateTime APremiereDate, int& ASemaine, int& AJour);
// With ACalendaire the ISO week number of the week's first day
// (APremiereDate + (ANumeroSemaine - 1) * 7); else ANumeroSemaine, in decimal.
Chaine NumeroSemaineEnChaine(uint32_t ANumeroSemaine, TDateTime APremiereDate, bool ACalendaire);
// The days of calendar month AMois (1..12) of AAnnee; 0 for another month.
TypeNombreJours NombreJours(int AAnnee, TypeNombreMois AMois);
// The date read in the short date format; -1 when the text is not a date.
TDateTime ChaineEnDate(const Chaine& AChaine);
// The nearest Monday: Monday itself, Tuesday to Thursday the Monday before,
// Friday to Sunday the Monday after.
TDateTime LundiLePlusProche(TDateTime ADate);
// The nearest day that is weekday APremierJourSemaine (3 days either way).
TDateTime PremierJourSemaineLePlusProche(uint32_t APremierJourSemaine, TDateTime ADate);
// The nearest day that ends a week beginning on weekday APremierJourSemaine.
TDateTime DernierJourSemaineLePlusProche(uint32_t APremierJourSemaine, TDateTime ADate);
// The default first date of the school year holding ADate: the Monday of
// the week of 1 September when that day falls from Monday to Wednesday, else
// the Monday after (the year begins in August).
TDateTime PremierJourAnneeScolaireParDefaut(TDateTime ADate);
// The year of ADate, "-", the year after: "2010-2011".
Chaine StrAnneeScolaire(TDateTime ADate);
// ADate + 7 * ANombreSemaines in the short date format.
Chaine PlusXSemainesEnChaine(TDateTime ADate, int ANombreSemaines);
// The calendar month (1..12) of month rank ARangMois.
TypeNombreMois NumeroDuMoisDeRang(TDateTime APremiereDate, uint32_t ARangMois);
// The first day of the month of rank ARangMois; with AChercherLundi the
// Monday on or before it.
TDateTime PremierJourDuMois(TDateTime APremiereDate, uint32_t ARangMois, bool AChercherLundi);
// The name of calendar month ANumeroDuMois (1..12), long or short; with
// APremiereLettreMajuscule its first letter upper-cased. Empty for another
// month number.
Chaine StrNumeroMoisEnFrancais(TypeNombreMois ANumeroDuMois, bool AvecMoisLong, bool APremiereLettreMajuscule);
// In a date text whose month follows the first space as two digits
// ("6 09 2010"), the two digits become the month's name ("6 septembre
// 2010"). A text without such a month is left as it is.
void ConvertirLeMoisEnFrancais(Chaine& AChaineDate, bool AvecMoisLong, bool APremiereLettreMajuscule);
// The school weeks ADebut..AFin that hold at least one day of month rank
// AMois (ADebut at least 1); with ACorrigerHorsAnnee AFin is at most 52.
void CalculerSemainesDuMoisNumero(TypeNombreMois AMois, TDateTime APremiereDate, int& ADebut, int& AFin,
                                  bool ACorrigerHorsAnnee);
// The month of week ANumeroSemaine (the month holding at least four of its
// days, weeks starting on Monday): its calendar month AMois, its rank
// ANumeroMois and its weeks ADebut..AFin (each week in one month).
void CalculerSemainesEtMoisPourLaSemaineNumero(uint32_t ANumeroSemaine, TDateTime APremiereDate, int& ADebut,
                                               int& AFin, TypeNombreMois& AMois, TypeNombreMois& ANumeroMois);
// Year, calendar month and days of month rank AMoisRelatif: rank 1 starts on
// the first date's day, rank 13 ends the day before its anniversary.
void AnalyserMois(int AMoisRelatif, TDateTime APremiereDate, int& AAnnee, int& AMois, int& APremierJour,
                  int& ADernierJour);
void AnalyserMois(int AMoisRelatif, TDateTime APremiereDate, int& AAnnee, int& AMois);
TypeNombreMois GetNumeroMoisAbsolu(int AMoisRelatif, TDateTime APremiereDate);

// The Monday of ISO week ASemaine of ISO year AAnnee; false (ADate
// unchanged) when that year has no such week.
bool LundiSemaineCalendaire(int AAnnee, int ASemaine, TDateTime& ADate);

}  // namespace TMethodesCalendrier
