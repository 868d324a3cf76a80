/*
 * Converts between week sets, month sets, dates and date texts, counting from the first date of
 * the school year that each public function receives. Dates become week numbers through
 * TMethodesCalendrier, and CreerDepuisDates also serves as the last step when calendar weeks are
 * read back from a list. Month sets hold ranks 1 to 13 as bits of FMois. Date texts take two
 * steps: a format text is parsed into a TFormatDates, then FormaterDate turns its letter counts
 * into a platform pattern, with ToStrDate choosing in between what the start date leaves out. No
 * state is kept between calls.
 */
#include "foundation/calendar/MethodesDomaineDates.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/calendar/Calendrier.h"
#include "foundation/calendar/TableauDomaine.h"
#include "foundation/object/Ressources.h"
#include "foundation/text/MethodesChaine.h"
#include "platform/text/Numbers.h"
#include "platform/time/DateTimeText.h"

// The frame words carry no spaces of their own; Encadrer adds them once the words for a format are
// chosen.
ZV_RESSOURCE(MethodesDomaine_RS_DomaineDu, u"du");
ZV_RESSOURCE(MethodesDomaine_RS_DomaineLe, u"le");
ZV_RESSOURCE(MethodesDomaine_RS_DomaineAu, u"au");
ZV_RESSOURCE(MethodesDomaine_RS_DomaineEntreLe, u"entre le");
ZV_RESSOURCE(MethodesDomaine_RS_DomaineEtLe, u"et le");
ZV_RESSOURCE(MethodesDomaine_RS_Semaine, u"semaine");

namespace TMethodesDomaine {

namespace {

constexpr uint32_t KDerniereSemaine = 52;

// Takes a signed number so that a week before the school year, zero or negative, is refused before
// any cast to uint32_t.
bool EstSemaineDeLAnnee(int ASemaine) { return ASemaine >= 1 && ASemaine <= static_cast<int>(KDerniereSemaine); }

// Drops the time of day, so that limits and computed days compare as whole days.
int64_t Jour(TDateTime ADate) { return static_cast<int64_t>(std::trunc(ADate.Value)); }

// Blanks and control characters off both ends.
Chaine Rogner(std::u16string_view s) {
  size_t debut = 0, fin = s.size();
  while (debut < fin && s[debut] <= u' ') ++debut;
  while (fin > debut && s[fin - 1] <= u' ') --fin;
  return Chaine(s.substr(debut, fin - debut));
}

bool Contient(const Chaine& ATexte, std::u16string_view AMot) { return ATexte.find(AMot) != Chaine::npos; }

void AjouterMois(TypeDomaineMensuel& AMois, int ARang) {
  // Rank r is bit r and bit 0 stays unused. A rank outside 1..13 is ignored, so callers may pass a
  // computed rank unchecked.
  if (ARang >= 1 && ARang <= 13) AMois.FMois |= static_cast<uint16_t>(1u << ARang);
}
bool MoisPresent(const TypeDomaineMensuel& AMois, int ARang) { return (AMois.FMois >> ARang) & 1; }

// The month rank of a date: its months since the first date's month, plus 1.
int RangDuMois(TDateTime ADate, int AAnnee0, int AMois0) {
  int a, m, j;
  plat::DecodeDate(ADate, a, m, j);
  // With a first date of 30 August 2010, 6 September 2010 gives 0 * 12 + 9 - 8 + 1 = 2, and 22
  // August 2011 gives 12 + 8 - 8 + 1 = 13.
  return (a - AAnnee0) * 12 + m - AMois0 + 1;
}

// The weeks of month rank ARang that hold a day of the month, within 1..52.
TypeDomaine SemainesDuRang(int ARang, TDateTime APremiereDate) {
  int debut = 0, fin = 0;
  TMethodesCalendrier::CalculerSemainesDuMoisNumero(ARang, APremiereDate, debut, fin, true);
  // An end before the start means that the month has no week to offer. It is caught here, before
  // the signed bounds are cast to unsigned.
  if (fin < debut) return DomaineVide;
  return TypeDomaine::Intervalle(static_cast<uint32_t>(debut), static_cast<uint32_t>(fin));
}

// An empty part counts as included in any set, so a caller must rule out empty months first or
// they would pass as complete.
bool EstInclus(const TypeDomaine& APartie, const TypeDomaine& ATout) { return (APartie - ATout).EstVide(); }

// ---- Date texts ----

// What a date format text asks for: the words around the dates and the
// widths of each part.
struct TFormatDates {
  Chaine Prefixe;
  // Stays empty for a single date, which has no second half to join.
  Chaine Separateur;
  // Tells ToStrDate to keep the month and year in the start date even when the end date repeats
  // them.
  bool Tiret = false;
  int J = 0;  // day name
  int D = 0;  // day number
  int M = 0;  // month
  int Y = 0;  // year
  bool F = false;  // year only when the span crosses a year
};

// Counts the run of one letter at APos, then moves APos past it and the blanks behind it. When the
// letter is absent the count is 0 and only blanks are skipped, so successive calls can each try
// for the next part.
int CompterLettres(const Chaine& ATexte, size_t& APos, char16_t ALettre) {
  int n = 0;
  while (APos < ATexte.size() && ATexte[APos] == ALettre) {
    ++n;
    ++APos;
  }
  while (APos < ATexte.size() && ATexte[APos] == u' ') ++APos;
  return n;
}

// Reads the letter counts that follow the leading words.
void LireLargeurs(const Chaine& AReste, TFormatDates& AFormat) {
  Chaine reste = Rogner(AReste);
  size_t pos = 0;
  if (Contient(reste, u"j")) AFormat.J = CompterLettres(reste, pos, u'j');
  // The parts are read in the fixed order j, d, m, y, each call starting where the previous one
  // stopped. "jjjj d mmmm yyyy" gives J=4, D=1, M=4, Y=4.
  AFormat.D = CompterLettres(reste, pos, u'd');
  AFormat.M = CompterLettres(reste, pos, u'm');
  if (reste.compare(pos, 3, u"fyy") == 0) {
    AFormat.F = true;
    // The width stays 0 here because the years are not known yet; ToStrDate raises it to 2 when
    // the span crosses a year.
    AFormat.Y = 0;
  } else if (reste.find(u'y', pos) != Chaine::npos) {
    AFormat.Y = CompterLettres(reste, pos, u'y');
  }
}

// Cuts by count from the front, wherever the frame word was found, so that word must lead the
// format text. A text no longer than the cut becomes empty.
Chaine Retirer(const Chaine& ATexte, size_t ANombre) { return ATexte.size() > ANombre ? ATexte.substr(ANombre) : Chaine(); }

void Encadrer(TFormatDates& AFormat) {
  // Empty words stay empty, so a format without a frame gains no stray blanks.
  if (!AFormat.Prefixe.empty()) AFormat.Prefixe += u' ';
  if (!AFormat.Separateur.empty()) AFormat.Separateur = u' ' + AFormat.Separateur + u' ';
}

// The format of a span; ASimple when it covers a single day.
TFormatDates LireFormatPeriode(const Chaine& AFormat, bool ASimple) {
  // The text is lowercased first, which is why the tests below look for lowercase words only.
  // "audu d mmmm" over several days gives the prefix "du ", the separator " au " and the widths
  // D=1, M=4; for a single day the prefix becomes "le " and there is no separator.
  TFormatDates f;
  Chaine texte = Rogner(ChaineEnMinuscules(AFormat));
  if (Contient(texte, u"au")) {
    if (!ASimple) f.Separateur = LoadResString(MethodesDomaine_RS_DomaineAu);
    // "audu" contains both "au" and "du", so it is told apart from a plain "au" inside this
    // branch, and four letters are cut instead of two.
    if (Contient(texte, u"du")) {
      f.Prefixe = LoadResString(ASimple ? MethodesDomaine_RS_DomaineLe : MethodesDomaine_RS_DomaineDu);
      texte = Retirer(texte, 4);
    } else {
      texte = Retirer(texte, 2);
    }
  } else if (Contient(texte, u"entrele")) {
    if (ASimple) {
      f.Prefixe = LoadResString(MethodesDomaine_RS_DomaineLe);
    } else {
      f.Prefixe = LoadResString(MethodesDomaine_RS_DomaineEntreLe);
      f.Separateur = LoadResString(MethodesDomaine_RS_DomaineEtLe);
    }
    texte = Retirer(texte, 7);
  } else if (Contient(texte, u"tiret")) {
    f.Tiret = true;
    if (!ASimple) f.Separateur = u"-";
    texte = Retirer(texte, 5);
  }
  Encadrer(f);
  LireLargeurs(texte, f);
  return f;
}

TFormatDates LireFormatDate(const Chaine& AFormat) {
  TFormatDates f;
  Chaine texte = Rogner(ChaineEnMinuscules(AFormat));
  if (Contient(texte, u"le")) {
    f.Prefixe = LoadResString(MethodesDomaine_RS_DomaineLe);
    texte = Retirer(texte, 2);
  }
  Encadrer(f);
  LireLargeurs(texte, f);
  return f;
}

// The date written with those widths: day name, day number, month, year.
Chaine FormaterDate(TDateTime ADate, int J, int D, int M, int Y) {
  // A two-letter month is written in digits and takes slashes; other widths take blanks between
  // the parts.
  Chaine separateur = M == 2 ? u"/" : u" ";
  // Both the day name and the day number become runs of "d" in the platform pattern. The blank
  // between them keeps the runs apart: J=4 and D=1 give "dddd d", not "ddddd".
  Chaine motif = Chaine(J, u'd') + u" " + Chaine(D, u'd') + separateur + Chaine(M, u'm') + separateur + Chaine(Y, u'y');
  motif = Rogner(motif);
  // Without a year, a digit month leaves "dd/mm/", whose last slash is removed here.
  if (!motif.empty() && motif.back() == u'/') motif.pop_back();
  return Rogner(plat::FormatDateTime(motif, ADate));
}

TDateTime JourDeSemaine(TDateTime APremiereDate, uint32_t ASemaine, int AJour) {
  // Week 2, day 1 from Monday 6 September 2010 adds 7 * 1 + 1 = 8 days, which is Tuesday 14
  // September.
  return TDateTime(static_cast<double>(Jour(APremiereDate + (7.0 * (static_cast<double>(ASemaine) - 1) + AJour))));
}

}  // namespace

TypeDomaine CreerDepuisDate(TDateTime ADate, TDateTime APremiereDate, bool AOnRemplit, bool ADateComprise) {
  int w = TMethodesCalendrier::NumeroSemaine(ADate, APremiereDate, false);
  if (w <= 0) return DomaineVide;
  if (w > static_cast<int>(KDerniereSemaine)) return AOnRemplit ? DomaineComplet : DomaineVide;
  uint32_t s = static_cast<uint32_t>(w);
  // For a date in week 1 without ADateComprise this asks for weeks 1..0, which comes out as the
  // empty set.
  if (AOnRemplit) return TypeDomaine::Intervalle(1, ADateComprise ? s : s - 1);
  return TypeDomaine{s};
}

TypeDomaine CreerDepuisDates(TDateTime ADateDebut, TDateTime ADateFin, TDateTime APremiereDate) {
  int w1 = TMethodesCalendrier::NumeroSemaine(ADateDebut, APremiereDate, false);
  int w2 = TMethodesCalendrier::NumeroSemaine(ADateFin, APremiereDate, false);
  // A date outside the year empties the whole result; the span is not clipped to 1..52.
  if (!EstSemaineDeLAnnee(w1) || !EstSemaineDeLAnnee(w2)) return DomaineVide;
  return TypeDomaine::Intervalle(static_cast<uint32_t>(std::min(w1, w2)), static_cast<uint32_t>(std::max(w1, w2)));
}

TypeDomaine SemainesDuMois(uint32_t AMois, TDateTime APremiereDate) {
  if (AMois < 1 || AMois > 13) return DomaineVide;
  return SemainesDuRang(static_cast<int>(AMois), APremiereDate);
}

TypeDomaineMensuel DomaineHebdomadaireEnDomaineMensuel(const TypeDomaine& ADomaine, TDateTime APremiereDate) {
  TypeDomaineMensuel resultat;
  int a0, m0, j0;
  plat::DecodeDate(APremiereDate, a0, m0, j0);
  for (uint32_t i : ADomaine.SemainesPresentes()) {
    // Only the week's first day counts, so a week that straddles two months sets one rank. From 30
    // August 2010, week 1 gives rank 1 although most of its days are in September.
    int rang = RangDuMois(APremiereDate + 7.0 * (i - 1), a0, m0);
    if (i == KDerniereSemaine && rang == 1) rang = 13;
    AjouterMois(resultat, rang);
  }
  return resultat;
}

TypeDomaineMensuel DomaineHebdomadaireEnDomaineMensuelSiMoisComplet(const TypeDomaine& ADomaine,
                                                                   TDateTime APremiereDate, bool ASurSelection) {
  TypeDomaineMensuel resultat;
  if (ADomaine.EstVide()) return resultat;
  if (!ASurSelection) {
    // Here a week may serve two months, since each rank is tested against all the weeks that touch
    // it. Ranks without weeks are skipped because EstInclus would accept them.
    for (int rang = 1; rang <= 13; ++rang) {
      TypeDomaine semaines = SemainesDuRang(rang, APremiereDate);
      if (!semaines.EstVide() && EstInclus(semaines, ADomaine)) AjouterMois(resultat, rang);
    }
    return resultat;
  }
  // Walks from month to month instead of week by week: the call gives the bounds and the rank of
  // the month that owns week w. From 30 August 2010, week 1 yields 1..5 with rank 2, then w jumps
  // to 6, which yields 6..9 with rank 3.
  uint32_t w = 1;
  while (w <= KDerniereSemaine) {
    int debut = 0, fin = 0, mois = 0, rang = 0;
    TMethodesCalendrier::CalculerSemainesEtMoisPourLaSemaineNumero(w, APremiereDate, debut, fin, mois, rang);
    if (debut <= fin &&
        EstInclus(TypeDomaine::Intervalle(static_cast<uint32_t>(std::max(debut, 1)), static_cast<uint32_t>(fin)),
                  ADomaine))
      AjouterMois(resultat, rang);
    // Advancing by at least one week guarantees that the loop ends. A negative end is replaced by
    // 0 because its cast would wrap to a huge week number and stop the walk early.
    w = std::max<uint32_t>(w + 1, fin < 0 ? 0 : static_cast<uint32_t>(fin) + 1);
  }
  return resultat;
}

// Going to months and back can widen a set, since a rank brings all the weeks touching its month.
// From 30 August 2010, week 2 alone gives rank 2, which comes back as weeks 1..5.
TypeDomaine DomaineMensuelEnDomaineHebdomadaire(const TypeDomaineMensuel& ADomaine, TDateTime APremiereDate) {
  TypeDomaine resultat;
  for (int rang = 1; rang <= 13; ++rang)
    if (MoisPresent(ADomaine, rang)) resultat += SemainesDuRang(rang, APremiereDate);
  return resultat;
}

Chaine ToStrDomaine(const TypeDomaine& ADomaine, bool ACalendaire, TDateTime APremiereDate) {
  Chaine texte;
  // Runs are cut on school weeks before numbering, so a run across New Year stays one item even
  // though its calendar numbers start again at 1.
  for (const TypeDomaine& run : DecouperDomaineEnIntervalles(ADomaine)) {
    const uint32_t debut = run.ChercherLaPremiereSemaine(), fin = run.ChercherLaDerniereSemaine();
    if (!texte.empty()) texte += u',';
    texte += TMethodesCalendrier::NumeroSemaineEnChaine(debut, APremiereDate, ACalendaire);
    if (fin > debut) texte += u".." + TMethodesCalendrier::NumeroSemaineEnChaine(fin, APremiereDate, ACalendaire);
  }
  return u"[" + texte + u"]";
}

TypeDomaine CreerDepuisStrDomaine(const Chaine& AValeur, bool ACalendaire, TDateTime APremiereDate) {
  Chaine texte = Rogner(AValeur);
  // The first closing bracket must also be the last character, which refuses both "[1,2]x" and
  // "[1],[2]". A lone "[" fails too, so the substr below has at least two characters to work on.
  if (texte.empty() || texte.front() != u'[' || texte.find(u']') != texte.size() - 1) return DomaineVide;
  Chaine liste = texte.substr(1, texte.size() - 2);

  // Each number is held in one byte while it is read.
  auto lireNombre = [](const Chaine& AItem, uint8_t& ANombre) {
    int32_t v = 0;
    if (!plat::TryStrToInt(Rogner(AItem), v)) return false;
    ANombre = static_cast<uint8_t>(v);
    return true;
  };
  std::vector<uint8_t> nombres;
  bool debutEnAttente = false;
  uint8_t debut = 0;
  size_t pos = 0;
  while (pos < liste.size()) {
    // Whichever of the next comma or dot comes first ends the item. In "3,5..7, 10" the comma
    // closes 3, the first dot stores 5 as a pending start, the second dot yields an empty item,
    // and the next comma closes 7, which expands to 5, 6, 7.
    size_t virgule = liste.find(u',', pos), point = liste.find(u'.', pos);
    if (point == Chaine::npos || (virgule != Chaine::npos && virgule < point)) {
      size_t fin = virgule == Chaine::npos ? liste.size() : virgule;
      uint8_t n = 0;
      if (!lireNombre(liste.substr(pos, fin - pos), n)) return DomaineVide;
      if (!debutEnAttente) {
        nombres.push_back(n);
      } else {
        // A range runs on past 53 to 1; one whose end it would never reach
        // (outside 1..53, or its own start) is unreadable.
        if (n < 1 || n > 53 || n == debut) return DomaineVide;
        // The end test follows the push so that n itself is kept. "50..2" yields 50, 51, 52, 53,
        // 1, 2.
        for (uint8_t s = debut;; s = s == 53 ? 1 : static_cast<uint8_t>(s + 1)) {
          nombres.push_back(s);
          if (s == n) break;
        }
        debutEnAttente = false;
      }
      pos = fin + 1;
    } else {
      Chaine item = Rogner(liste.substr(pos, point - pos));
      pos = point + 1;
      if (item.empty()) continue;  // the second dot of ".."
      if (!lireNombre(item, debut)) return DomaineVide;
      debutEnAttente = true;
    }
  }

  TypeDomaine resultat;
  if (!ACalendaire) {
    for (uint8_t n : nombres)
      if (EstSemaineDeLAnnee(n)) resultat.Inclure(n);
    return resultat;
  }
  int a0, m0, j0;
  plat::DecodeDate(APremiereDate, a0, m0, j0);
  // The calendar week of the first date splits the two years: numbers from it upwards belong to
  // the starting year, lower ones to the next. From 30 August 2010 it is 35, so 36 is taken in
  // 2010 and 1 in 2011.
  int semaineOrigine = TMethodesCalendrier::NumeroSemaine(APremiereDate, APremiereDate, true);
  for (uint8_t n : nombres) {
    TDateTime lundi;
    // Skips a number that names no week of that year, such as 53 in 2010, without rejecting the
    // rest of the list.
    if (!TMethodesCalendrier::LundiSemaineCalendaire(n >= semaineOrigine ? a0 : a0 + 1, n, lundi)) continue;
    // Passing the same Monday twice gives its single school week, or nothing when it falls outside
    // 1..52.
    resultat += CreerDepuisDates(lundi, lundi, APremiereDate);
  }
  return resultat;
}

// Only the two ends of the set are written, so gaps between them do not show.
Chaine ToStrSemaineDomaine(const TypeDomaine& ADomaine, TDateTime APremiereDate, bool AAvecSemainesCalendaires) {
  uint32_t premiere = ADomaine.ChercherLaPremiereSemaine(), derniere = ADomaine.ChercherLaDerniereSemaine();
  Chaine texte = LoadResString(MethodesDomaine_RS_Semaine) + u" " +
                 TMethodesCalendrier::NumeroSemaineEnChaine(premiere, APremiereDate, AAvecSemainesCalendaires);
  if (derniere != premiere)
    texte += u" - " + TMethodesCalendrier::NumeroSemaineEnChaine(derniere, APremiereDate, AAvecSemainesCalendaires);
  return texte;
}

Chaine ToStrDatePremiereSemaine(const TypeDomaine& ADomaine, int AJour, TDateTime APremiereDate, TDateTime ADateMin,
                                const Chaine& AFormat) {
  if (ADomaine.EstVide()) return u"?";
  TDateTime date = JourDeSemaine(APremiereDate, ADomaine.ChercherLaPremiereSemaine(), AJour);
  if (ADateMin > date) date = ADateMin;
  TFormatDates f = LireFormatDate(AFormat);
  return Rogner(f.Prefixe + FormaterDate(date, f.J, f.D, f.M, f.Y));
}

Chaine ToStrDate(const TypeDomaine& ADomaine, int AJourDebut, TDateTime APremiereDate, TDateTime ADateMin,
                 TDateTime ADateMax, int AJourFin, const Chaine& AFormat) {
  if (ADomaine.EstVide()) return u"?";
  uint32_t premiere = ADomaine.ChercherLaPremiereSemaine(), derniere = ADomaine.ChercherLaDerniereSemaine();
  TDateTime debut = JourDeSemaine(APremiereDate, premiere, AJourDebut);
  TDateTime minimum(static_cast<double>(Jour(ADateMin)));
  if (debut < minimum) debut = minimum;
  TDateTime fin = JourDeSemaine(APremiereDate, derniere, AJourFin);
  TDateTime maximum(static_cast<double>(Jour(ADateMax)));
  if (fin > maximum) fin = maximum;

  // Depends on the set and the day offsets alone, not on the limits applied above.
  bool simple = ADomaine.CompterSemaines() == 1 && AJourDebut == AJourFin;
  TFormatDates f = LireFormatPeriode(AFormat, simple);
  if (simple) return Rogner(f.Prefixe + FormaterDate(debut, f.J, f.D, f.M, f.Y));

  int ad, md, jd, af, mf, jf;
  plat::DecodeDate(debut, ad, md, jd);
  plat::DecodeDate(fin, af, mf, jf);
  int y = f.Y;
  // From 6 September 2010, week 17 runs from 27 to 31 December and stays without a year; adding
  // week 18 ends it on 7 January 2011, so both dates get two digits.
  if (f.F && y == 0 && ad != af) y = 2;
  Chaine texteFin = FormaterDate(fin, f.J, f.D, f.M, y);
  int yDebut = y, mDebut = f.M;
  if (!f.Tiret) {
    // The start leaves out what the end shows.
    if (y > 0 && f.M > 2 && ad == af) yDebut = 0;
    // The month goes only when the year matches as well, so the start never shows a year without
    // its month. Digit months are kept whole: "06/09/2010 au 17/09/2010".
    if (f.M > 2 && ad == af && md == mf) mDebut = 0;
  }
  Chaine texteDebut = FormaterDate(debut, f.J, f.D, mDebut, yDebut);
  return Rogner(f.Prefixe + texteDebut + f.Separateur + texteFin);
}

Chaine ToStrDates(const TypeDomaine& ADomaine, int AJourDebut, TDateTime APremiereDate, TDateTime ADateMin,
                  TDateTime ADateMax, int AJourFin, const Chaine& AFormat, const Chaine& ASeparateur) {
  Chaine resultat;
  for (const TypeDomaine& run : DecouperDomaineEnIntervalles(ADomaine)) {
    if (!resultat.empty() && !ASeparateur.empty()) resultat += u" " + ASeparateur;
    // Trimming removes the leading blank of the first run; with an empty separator, that same
    // blank is all that divides later runs.
    resultat = Rogner(resultat + u" " +
                      ToStrDate(run, AJourDebut, APremiereDate, ADateMin, ADateMax, AJourFin, AFormat));
  }
  return resultat;
}

}  // namespace TMethodesDomaine
