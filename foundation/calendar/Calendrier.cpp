/*
 * Relates dates to school weeks and months by arithmetic on whole day numbers, turned back into
 * dates at the end. School weeks come from the floored distance to the first date, ISO weeks from
 * the Thursday of the week. Month ranks are added to the month of the first date, and Normaliser
 * carries them past December wherever the year is needed too. CalculerSemainesDuMoisNumero gives
 * week ranges in which neighbouring months may share a week;
 * CalculerSemainesEtMoisPourLaSemaineNumero trims those ranges at both ends. Nothing is kept
 * between calls.
 */
#include "foundation/calendar/Calendrier.h"

#include <cmath>

#include "platform/text/FormatSettings.h"
#include "platform/text/Numbers.h"
#include "platform/time/DateTimeText.h"

namespace TMethodesCalendrier {

namespace {

// The day of a date, its time dropped by truncation toward zero.
int64_t Jour(TDateTime ADate) { return static_cast<int64_t>(std::trunc(ADate.Value)); }

TDateTime DateDuJour(int64_t AJour) { return TDateTime(static_cast<double>(AJour)); }

// Floor division by 7 and its non-negative rest.
int64_t SemainesEntieres(int64_t AJours) { return AJours >= 0 ? AJours / 7 : -((-AJours + 6) / 7); }

int AnneeDe(TDateTime ADate) {
  int a, m, j;
  plat::DecodeDate(ADate, a, m, j);
  return a;
}

// ISO day number: Monday 1 ... Sunday 7.
int JourIso(TDateTime ADate) { return (plat::DayOfWeek(ADate) + 5) % 7 + 1; }

// The Monday of ISO week 1 of AAnnee (the week holding 4 January).
int64_t LundiSemaineUn(int AAnnee) {
  TDateTime quatre = plat::EncodeDate(AAnnee, 1, 4);
  // 4 January 2009 is a Sunday (7), so week 1 of 2009 starts six days earlier, on 29 December
  // 2008.
  return Jour(quatre) - (JourIso(quatre) - 1);
}

// 53 when 1 January is a Thursday, or a Wednesday of a leap year; else 52.
int SemainesIso(int AAnnee) {
  int premier = JourIso(plat::EncodeDate(AAnnee, 1, 1));
  return (premier == 4 || (premier == 3 && plat::IsLeapYear(AAnnee))) ? 53 : 52;
}

int SemaineIso(TDateTime ADate) {
  // The week's Thursday lies in the ISO year of the week.
  int64_t jeudi = Jour(ADate) - JourIso(ADate) + 4;
  int annee = AnneeDe(DateDuJour(jeudi));
  // Friday 1 January 2010 has its Thursday on 31 December 2009, day 364 of that year counted from
  // 0: 364 / 7 + 1 = week 53.
  return static_cast<int>((jeudi - Jour(plat::EncodeDate(annee, 1, 1))) / 7 + 1);
}

// The calendar month (AAnnee, AMois) moved on past December.
void Normaliser(int& AAnnee, int& AMois) {
  // Carries forward only: a month below 1 stays as it is, so ranks must not lead below January.
  while (AMois > 12) {
    AMois -= 12;
    ++AAnnee;
  }
}

char16_t Majuscule(char16_t c) {
  // In Latin-1 the accented capitals also lie 0x20 below their small letters; 0xF7 is the division
  // sign, not a letter.
  if ((c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return static_cast<char16_t>(c - 0x20);
  return c;
}

}  // namespace

int NumeroSemaine(TDateTime ADate, TDateTime APremiereDate, bool ACalendaire) {
  if (ACalendaire) return SemaineIso(ADate);
  return static_cast<int>(SemainesEntieres(Jour(ADate) - Jour(APremiereDate)) + 1);
}

void DateEnSemaineEtJour(TDateTime ADate, TDateTime APremiereDate, int& ASemaine, int& AJour) {
  int64_t d = Jour(ADate) - Jour(APremiereDate);
  // Flooring keeps the day within 0..6 before the first date too: for the day just before it, d =
  // -1 gives s = -1, hence week 0, day 6.
  int64_t s = SemainesEntieres(d);
  ASemaine = static_cast<int>(s + 1);
  AJour = static_cast<int>(d - 7 * s);
}

Chaine NumeroSemaineEnChaine(uint32_t ANumeroSemaine, TDateTime APremiereDate, bool ACalendaire) {
  if (!ACalendaire) return plat::UIntToStr(ANumeroSemaine);
  // Widened before the subtraction, so that week 0 steps back seven days instead of wrapping round
  // as unsigned.
  int64_t jour = Jour(APremiereDate) + (static_cast<int64_t>(ANumeroSemaine) - 1) * 7;
  return plat::IntToStr(SemaineIso(DateDuJour(jour)));
}

TypeNombreJours NombreJours(int AAnnee, TypeNombreMois AMois) { return plat::DaysInMonth(AAnnee, AMois); }

TDateTime ChaineEnDate(const Chaine& AChaine) {
  try {
    return plat::StrToDate(AChaine);
  } catch (const EConvertError&) {
    return TDateTime(-1);
  }
}

TDateTime LundiLePlusProche(TDateTime ADate) {
  // The remainder runs from 0 on Friday to 6 on Thursday, so the shift goes from +3 down to -3;
  // Monday gives 3 and stays put.
  return DateDuJour(Jour(ADate) + 3 - (plat::DayOfWeek(ADate) + 1) % 7);
}

TDateTime PremierJourSemaineLePlusProche(uint32_t APremierJourSemaine, TDateTime ADate) {
  // The 10 is 7 + 3: the 7 keeps the dividend positive for weekdays 1..7, and the 3 is taken off
  // again below. For Monday (2), a Friday gives 6 % 7 = 6, three days on, and a Thursday 7 % 7 =
  // 0, three days back.
  int64_t ecart = (static_cast<int64_t>(APremierJourSemaine) + 10 - plat::DayOfWeek(ADate)) % 7;
  return DateDuJour(Jour(ADate) + ecart - 3);
}

TDateTime DernierJourSemaineLePlusProche(uint32_t APremierJourSemaine, TDateTime ADate) {
  // One less than for the first day, as a week ends on the weekday before the one it starts on.
  int64_t ecart = (static_cast<int64_t>(APremierJourSemaine) + 9 - plat::DayOfWeek(ADate)) % 7;
  return DateDuJour(Jour(ADate) + ecart - 3);
}

TDateTime PremierJourAnneeScolaireParDefaut(TDateTime ADate) {
  int a, m, j;
  plat::DecodeDate(ADate, a, m, j);
  // August already counts for the year about to start, while January to July belong to the one
  // begun the September before.
  TDateTime septembre = plat::EncodeDate(m >= 8 ? a : a - 1, 9, 1);
  // Monday 2 ... Wednesday 4 go back to their Monday; the other days go on
  // to the next one.
  int jour = plat::DayOfWeek(septembre);
  int64_t j1 = Jour(septembre);
  // Days since Monday: Wednesday 1 September 2010 gives 2, so 30 August; Thursday 1 September 2011
  // gives 3, so 5 September.
  int recul = (jour + 5) % 7;
  return DateDuJour(recul <= 2 ? j1 - recul : j1 - recul + 7);
}

Chaine StrAnneeScolaire(TDateTime ADate) {
  // Only the calendar year counts, so a date in January 2010 also gives "2010-2011".
  int a = AnneeDe(ADate);
  return plat::IntToStr(a) + u"-" + plat::IntToStr(a + 1);
}

Chaine PlusXSemainesEnChaine(TDateTime ADate, int ANombreSemaines) {
  return plat::DateToStr(ADate + 7.0 * ANombreSemaines);
}

TypeNombreMois NumeroDuMoisDeRang(TDateTime APremiereDate, uint32_t ARangMois) {
  int a, m, j;
  plat::DecodeDate(APremiereDate, a, m, j);
  if (ARangMois <= 1) return m;
  int64_t r = m + static_cast<int64_t>(ARangMois) - 1;
  // One subtraction is enough up to rank 13: from December, 12 + 13 - 1 = 24 comes back to 12.
  if (r > 12) r -= 12;
  return static_cast<TypeNombreMois>(r);
}

TDateTime PremierJourDuMois(TDateTime APremiereDate, uint32_t ARangMois, bool AChercherLundi) {
  int a, m, j;
  plat::DecodeDate(APremiereDate, a, m, j);
  if (ARangMois > 1) m += static_cast<int>(ARangMois) - 1;
  Normaliser(a, m);
  TDateTime premier = plat::EncodeDate(a, m, 1);
  if (!AChercherLundi) return premier;
  // This Monday may lie in the month before: for September 2010 it is 30 August.
  return DateDuJour(Jour(premier) - (plat::DayOfWeek(premier) + 5) % 7);
}

Chaine StrNumeroMoisEnFrancais(TypeNombreMois ANumeroDuMois, bool AvecMoisLong, bool APremiereLettreMajuscule) {
  if (ANumeroDuMois < 1 || ANumeroDuMois > 12) return Chaine();
  const TFormatSettings& reglages = plat::SystemFormatSettings();
  Chaine nom = AvecMoisLong ? reglages.LongMonthNames[ANumeroDuMois - 1] : reglages.ShortMonthNames[ANumeroDuMois - 1];
  if (APremiereLettreMajuscule && !nom.empty()) nom[0] = Majuscule(nom[0]);
  return nom;
}

void ConvertirLeMoisEnFrancais(Chaine& AChaineDate, bool AvecMoisLong, bool APremiereLettreMajuscule) {
  size_t espace = AChaineDate.find(u' ');
  if (espace == Chaine::npos || espace + 2 >= AChaineDate.size()) return;
  char16_t d1 = AChaineDate[espace + 1], d2 = AChaineDate[espace + 2];
  if (d1 < u'0' || d1 > u'9' || d2 < u'0' || d2 > u'9') return;
  int mois = (d1 - u'0') * 10 + (d2 - u'0');
  if (mois < 1 || mois > 12) return;
  AChaineDate.replace(espace + 1, 2, StrNumeroMoisEnFrancais(mois, AvecMoisLong, APremiereLettreMajuscule));
}

void CalculerSemainesDuMoisNumero(TypeNombreMois AMois, TDateTime APremiereDate, int& ADebut, int& AFin,
                                  bool ACorrigerHorsAnnee) {
  int a, m, j;
  plat::DecodeDate(APremiereDate, a, m, j);
  m += AMois - 1;
  Normaliser(a, m);
  int64_t premier = Jour(plat::EncodeDate(a, m, 1));
  // The last day is found as the eve of the next month's first, which for December lies in the
  // next year.
  int as = a, ms = m + 1;
  Normaliser(as, ms);
  int64_t dernier = Jour(plat::EncodeDate(as, ms, 1)) - 1;
  int64_t origine = Jour(APremiereDate);
  // Division truncated toward zero, as the week ranks of the school year
  // have always been counted here.
  ADebut = static_cast<int>((premier - origine) / 7 + 1);
  // The month of the first date usually begins before it, which gives a rank below 1.
  if (ADebut < 1) ADebut = 1;
  AFin = static_cast<int>((dernier - origine) / 7 + 1);
  if (ACorrigerHorsAnnee && AFin > 52) AFin = 52;
}

void CalculerSemainesEtMoisPourLaSemaineNumero(uint32_t ANumeroSemaine, TDateTime APremiereDate, int& ADebut,
                                               int& AFin, TypeNombreMois& AMois, TypeNombreMois& ANumeroMois) {
  int64_t debut = Jour(APremiereDate) + (static_cast<int64_t>(ANumeroSemaine) - 1) * 7;
  int64_t fin = debut + 6;
  int a0, m0, j0, a1, m1, j1, a2, m2, j2;
  plat::DecodeDate(APremiereDate, a0, m0, j0);
  plat::DecodeDate(DateDuJour(debut), a1, m1, j1);
  plat::DecodeDate(DateDuJour(fin), a2, m2, j2);
  // The week belongs to the month that holds at least four of its days.
  int mois = m1, annee = a1;
  // j2 is also the number of days the week has in its second month. The week of 30 August 2010
  // ends on 5 September, so it counts for September.
  if (!(m1 == m2 || j2 < 4)) {
    mois = m2;
    annee = a2;
  }
  // A month beginning on Friday to Sunday starts with the next week.
  int jourPremier = plat::DayOfWeek(plat::EncodeDate(annee, mois, 1));
  int decalageDebut = (jourPremier == 6 || jourPremier == 7 || jourPremier == 1) ? 1 : 0;
  int m = mois;
  // Months of the following year count on from 12, making the rank a plain difference: from August
  // 2010, January 2011 is 13 and has rank 6.
  if ((ANumeroSemaine == 52 && m == m0) || annee != a0) m += 12;
  // A month ending on Monday to Wednesday ends with the week before.
  int as = annee, ms = mois + 1;
  Normaliser(as, ms);
  int jourDernier = plat::DayOfWeek(DateDuJour(Jour(plat::EncodeDate(as, ms, 1)) - 1));
  int decalageFin = (jourDernier >= 2 && jourDernier <= 4) ? -1 : 0;
  int rang = m + 1 - m0;
  // Left uncapped here, because the cap must follow the shift of the end. From Monday 1 September
  // 2008, August 2009 ends in week 53, shifted to 52; capped first, it would end at 51.
  CalculerSemainesDuMoisNumero(rang, APremiereDate, ADebut, AFin, false);
  // Rank 1 starts at week 1 whatever weekday its month begins on.
  if (rang > 1) ADebut += decalageDebut;
  if (rang <= 12) AFin += decalageFin;
  if (AFin > 52) AFin = 52;
  while (m > 12) m -= 12;
  AMois = m;
  ANumeroMois = rang;
}

void AnalyserMois(int AMoisRelatif, TDateTime APremiereDate, int& AAnnee, int& AMois, int& APremierJour,
                  int& ADernierJour) {
  plat::DecodeDate(APremiereDate, AAnnee, AMois, APremierJour);
  AMois += AMoisRelatif - 1;
  Normaliser(AAnnee, AMois);
  // Must come before the first day is reset to 1, since rank 13 still needs the day of the first
  // date.
  ADernierJour = AMoisRelatif == 13 ? APremierJour - 1 : plat::DaysInMonth(AAnnee, AMois);
  if (AMoisRelatif != 1) APremierJour = 1;
}

void AnalyserMois(int AMoisRelatif, TDateTime APremiereDate, int& AAnnee, int& AMois) {
  int premier, dernier;
  AnalyserMois(AMoisRelatif, APremiereDate, AAnnee, AMois, premier, dernier);
}

TypeNombreMois GetNumeroMoisAbsolu(int AMoisRelatif, TDateTime APremiereDate) {
  int a, m;
  AnalyserMois(AMoisRelatif, APremiereDate, a, m);
  return m;
}

bool LundiSemaineCalendaire(int AAnnee, int ASemaine, TDateTime& ADate) {
  // The year is tested first, so that SemainesIso encodes a date only for years 1..9999.
  if (AAnnee < 1 || AAnnee > 9999 || ASemaine < 1 || ASemaine > SemainesIso(AAnnee)) return false;
  int64_t lundi = LundiSemaineUn(AAnnee) + static_cast<int64_t>(ASemaine - 1) * 7;
  TDateTime resultat = DateDuJour(lundi);
  if (plat::DayOfWeek(resultat) == 0) return false;
  ADate = resultat;
  return true;
}

}  // namespace TMethodesCalendrier
