/*
 * Converts durations between minutes, centihours, seconds, thousandths of a slot and text. The
 * writers mostly work on the magnitude in 64 bits and put the sign back at the end through
 * AvecSigne; the readers take it off first through LireSigne. HeureEnChaine writes from
 * centihours, so durations in minutes pass through MinuteToCentihour before it. The separator of
 * hundredths is the one shared state: it has to be set before texts are written or read, since a
 * text written with one separator is not split by another.
 */
#include "foundation/text/Temps.h"

#include <atomic>
#include <cmath>
#include <cstdlib>

#include "foundation/object/Ressources.h"
#include "foundation/text/Arithmetique.h"
#include "platform/text/FormatSettings.h"
#include "platform/text/Numbers.h"

namespace TCustomTime {

namespace {

ZV_RESSOURCE(SDivisionParZero, u"Division par zéro");

constexpr char16_t KCaractereHeure = u'h';

// The static is created on the first call, so the regional settings are read then and not during
// static initialisation. Relaxed access is enough because no other data is published along with
// this single character.
std::atomic<char16_t>& Separateur() {
  static std::atomic<char16_t> s{plat::SystemFormatSettings().DecimalSeparator};
  return s;
}

// Pads but never cuts: 5 gives "05", 123 stays "123".
Chaine DeuxChiffres(int64_t v) {
  Chaine r = plat::IntToStr(v);
  if (r.size() < 2) r.insert(0, 1, u'0');
  return r;
}

// The sign travels apart from the number because the hours alone can lose it: -30 minutes has 0
// hours, yet must read "-0h30".
Chaine AvecSigne(bool negatif, Chaine texte) {
  if (negatif) texte.insert(0, 1, u'-');
  return texte;
}

// The hours with blanks between groups of three digits.
Chaine GrouperParMilliers(uint64_t v) {
  Chaine chiffres = plat::UIntToStr(v);
  Chaine r;
  for (size_t i = 0; i < chiffres.size(); ++i) {
    // A blank goes where the digits left are a multiple of three: 1234567 gets one before index 1
    // (six left) and one before index 4 (three left). The test on i keeps a blank from leading the
    // text.
    if (i > 0 && (chiffres.size() - i) % 3 == 0) r += u' ';
    r += chiffres[i];
  }
  return r;
}

// Hours and the rest read with the separator found: the part after a leading
// "-" only, negated at the end.
// The value is worked out in 64 bits and wraps to 32 bits, as the integer
// arithmetic of the time fields always has.
template <class Lire>
int32_t LireSigne(const Chaine& AChaine, Lire lire) {
  size_t moins = AChaine.find(u'-');
  if (moins == Chaine::npos) return static_cast<int32_t>(lire(AChaine));
  return static_cast<int32_t>(-lire(AChaine.substr(moins + 1)));
}

bool EstBlanc(char16_t c) { return c == u' '; }
bool EstChiffre(char16_t c) { return c >= u'0' && c <= u'9'; }
// Folds A to Z only; any other character is compared as it is.
char16_t Minuscule(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c; }

}  // namespace

char16_t CaractereHeure() { return KCaractereHeure; }
char16_t SeparateurCentiemes() { return Separateur().load(std::memory_order_relaxed); }
void DefinirSeparateurCentiemes(char16_t ASeparateur) { Separateur().store(ASeparateur, std::memory_order_relaxed); }
// As long as KCaractereHeure is 'h' this is '.', which lets StringToMinute read "8.30" as 510.
char16_t SeparateurHeureEtranger() { return CaractereHeure() == u'h' ? u'.' : u'h'; }

// Adding 30, half the divisor, before dividing by 60 rounds to nearest: 50 minutes give 5030 / 60
// = 83. Rounding the magnitude makes -50 give -83.
int32_t MinuteToCentihour(int32_t AMinutes) {
  int64_t m = std::llabs(AMinutes);
  int64_t c = (m / 60) * 100 + ((m % 60) * 100 + 30) / 60;
  return static_cast<int32_t>(AMinutes < 0 ? -c : c);
}

// Minutes turned into centihours come back unchanged, but not the reverse: 1 centihour gives 1
// minute, which gives 2 centihours.
int32_t CentihourToMinute(int32_t ACentihours) {
  int64_t c = std::llabs(ACentihours);
  int64_t m = (c / 100) * 60 + ((c % 100) * 60 + 50) / 100;
  return static_cast<int32_t>(ACentihours < 0 ? -m : m);
}

// Goes through whole centihours, so 50 minutes are 0.83 and not 0.8333.
double MinuteToHour(int32_t AMinutes) { return MinuteToCentihour(AMinutes) / 100.0; }

Chaine MinuteToString(int32_t AMinutes) {
  int64_t m = std::llabs(AMinutes);
  return AvecSigne(AMinutes < 0, plat::IntToStr(m / 60) + CaractereHeure() + DeuxChiffres(m % 60));
}

int32_t StringToMinute(const Chaine& AChaine) {
  return LireSigne(AChaine, [](const Chaine& s) -> int64_t {
    size_t p = s.find(CaractereHeure());
    if (p == Chaine::npos) p = s.find(SeparateurHeureEtranger());
    if (p == Chaine::npos) return plat::StrToInt(s);
    // Nothing before the separator means no hours: "h45" is 45 minutes.
    if (p == 0) return plat::StrToInt(s.substr(1));
    int64_t heures = plat::StrToInt(s.substr(0, p));
    int64_t minutes = plat::StrToInt(s.substr(p + 1));
    // Carrying one hour leaves the total as it was: "2h75" becomes 3 hours and 15 minutes, still
    // 195.
    if (minutes >= 60) {
      heures += 1;
      minutes -= 60;
    }
    return heures * 60 + minutes;
  });
}

// A text without separator is already in centihours: "45" gives 45. The digits after a separator
// are added as a number, so "1,50" gives 150 but the minimised "1,5" gives 105.
int32_t StringToCentihour(const Chaine& AChaine) {
  return LireSigne(AChaine, [](const Chaine& s) -> int64_t {
    size_t p = s.find(SeparateurCentiemes());
    if (p == Chaine::npos) return plat::StrToInt(s);
    if (p == 0) return plat::StrToInt(s.substr(1));
    return int64_t{plat::StrToInt(s.substr(0, p))} * 100 + plat::StrToInt(s.substr(p + 1));
  });
}

Chaine CentihourToString(int32_t ACentihours, bool Minimiser) {
  int64_t c = std::llabs(ACentihours);
  int64_t r = c % 100;
  Chaine t = plat::IntToStr(c / 100);
  if (!(Minimiser && r == 0)) t += SeparateurCentiemes();
  // Two-digit rests are written as they are, except that minimising drops a final zero: 50 becomes
  // "5". Rests below 10 need the "0" added further down, or 105 would read "1,5".
  if (r > 9) {
    if (Minimiser && r % 10 == 0)
      t += plat::IntToStr(r / 10);
    else
      t += plat::IntToStr(r);
  } else if (!(Minimiser && r == 0)) {
    t += u'0';
    t += plat::IntToStr(r);
  }
  return AvecSigne(ACentihours < 0, t);
}

Chaine HeureEnChaine(int32_t HeureCentieme, bool EnCentiemes, bool Format, const Chaine& CarSepar) {
  Chaine sep;
  if (Format) {
    if (EnCentiemes)
      sep = Chaine(1, SeparateurCentiemes());
    else
      sep = CarSepar.empty() ? Chaine(1, CaractereHeure()) : CarSepar;
  }
  int64_t v = std::llabs(HeureCentieme);
  int64_t r = v % 100;
  // With r at most 99 the rounded minutes are at most 59, so no carry into the hours is needed.
  Chaine t = plat::IntToStr(v / 100) + sep + DeuxChiffres(EnCentiemes ? r : (r * 60 + 50) / 100);
  return AvecSigne(HeureCentieme < 0, t);
}

Chaine DureeEnChaineSelonFormat(int32_t ADuree, bool ADureeEnCentieme, bool AFormatCentieme) {
  int32_t v = ADureeEnCentieme ? ADuree : MinuteToCentihour(ADuree);
  return HeureEnChaine(v, AFormatCentieme, true, Chaine());
}

Chaine TempsEnChaine(int64_t ASecondes, const Chaine& Remplissage, bool EnCentiemes, bool AvecMn,
                     const Chaine& CaracHeure, bool AvecSepMilliers) {
  Chaine carac = CaracHeure.empty() ? Chaine(1, CaractereHeure()) : CaracHeure;
  // In unsigned so that the most negative value has a magnitude too.
  uint64_t s = ASecondes < 0 ? 0 - static_cast<uint64_t>(ASecondes) : static_cast<uint64_t>(ASecondes);
  // Rounding comes before the split into hours and minutes so that it can carry: 3599 seconds are
  // 60 minutes, hence "1h00". Exactly 30 seconds add nothing.
  uint64_t minutes = s / 60 + (s % 60 > 30 ? 1 : 0);
  // Times 10 / 6 turns minutes into hundredths and drops the fraction: 45 gives 75, 50 gives 83,
  // and 59 gives 98, so two digits always suffice.
  uint64_t partie = EnCentiemes ? (minutes % 60) * 10 / 6 : minutes % 60;
  uint64_t heures = minutes / 60;
  Chaine h = AvecSepMilliers ? GrouperParMilliers(heures) : plat::UIntToStr(heures);
  Chaine mm = DeuxChiffres(static_cast<int64_t>(partie));
  Chaine t;
  if (EnCentiemes)
    t = h + SeparateurCentiemes() + mm;
  else if (AvecMn)
    t = h + carac + mm + u"mn00s";
  else
    t = h + carac + mm;
  // The filler is added before the sign, so -3725 seconds with "0" give "-01h02".
  if (heures < 10) t = Remplissage + t;
  return AvecSigne(ASecondes < 0, t);
}

// Digits are taken from the low end and inserted at the front while the mask is read backwards.
// Digits left when the mask runs out are still written, so 75 through "0" gives "75" and a short
// mask never truncates a value.
Chaine FormaterNombreMasque(uint64_t AValeur, const Chaine& AMasque) {
  Chaine r;
  auto chiffre = [&] {
    r.insert(0, 1, static_cast<char16_t>(u'0' + AValeur % 10));
    AValeur /= 10;
  };
  const ptrdiff_t premiereEtoile = static_cast<ptrdiff_t>(AMasque.find(u'*'));
  ptrdiff_t i = static_cast<ptrdiff_t>(AMasque.size()) - 1;
  while (i >= 0) {
    char16_t c = AMasque[static_cast<size_t>(i)];
    switch (c) {
      case u'0':
        chiffre();
        --i;
        break;
      case u'#':
        if (AValeur != 0)
          chiffre();
        else
          r.insert(0, 1, u' ');
        --i;
        break;
      case u'*':
        if (AValeur != 0) chiffre();
        // While digits remain, i does not move and the same star serves again. Once the value is
        // used up, reading resumes before the first star of the mask, skipping whatever lies
        // between: 5 through "0*" gives "05".
        if (AValeur == 0) i = premiereEtoile - 1;
        break;
      case u']':
        // With "[# ]000", 1234 gives "1 234", but 234 is used up at the bracket and gives "234"
        // without the blank. The depth count lets a group contain others.
        if (AValeur == 0) {
          // Skip to the matching '['.
          int profondeur = 0;
          for (; i >= 0; --i) {
            char16_t d = AMasque[static_cast<size_t>(i)];
            if (d == u']') ++profondeur;
            if (d == u'[' && --profondeur == 0) break;
          }
        }
        --i;
        break;
      case u'[':
        --i;
        break;
      default:
        r.insert(0, 1, c);
        --i;
        break;
    }
  }
  while (AValeur != 0) chiffre();
  return r;
}

Chaine FormaterHeure(int64_t ASecondes, TypeFormatHeure AFormat, const Chaine& ASeparateur,
                     const Chaine& AStrFormatH, const Chaine& AStrFormatM, const Chaine& AStrFormatS) {
  uint64_t s = ASecondes < 0 ? 0 - static_cast<uint64_t>(ASecondes) : static_cast<uint64_t>(ASecondes);
  uint64_t h = s / 3600, m = (s % 3600) / 60, sec = s % 60;
  const Chaine fh = AStrFormatH.empty() ? Chaine(u"0") : AStrFormatH;
  const Chaine fm = AStrFormatM.empty() ? Chaine(u"00") : AStrFormatM;
  const Chaine fs = AStrFormatS.empty() ? Chaine(u"00") : AStrFormatS;
  Chaine t;
  switch (AFormat) {
    case FH_HeuresMinutesSecondes:
      t = FormaterNombreMasque(h, fh) + ASeparateur + FormaterNombreMasque(m, fm) + ASeparateur +
          FormaterNombreMasque(sec, fs);
      break;
    case FH_HeuresMinutes:
      t = FormaterNombreMasque(h, fh) + ASeparateur + FormaterNombreMasque(m, fm);
      break;
    case FH_CentiemesHeures:
      // The hundredths go through the minutes mask, and the seconds mask has no effect here. The
      // fraction is dropped, so 3599 seconds past the hour give 99 and never 100. Only this format
      // replaces an empty separator.
      t = FormaterNombreMasque(h, fh) + (ASeparateur.empty() ? Chaine(u",") : ASeparateur) +
          FormaterNombreMasque((m * 60 + sec) * 100 / 3600, fm);
      break;
  }
  return AvecSigne(ASecondes < 0, t);
}

Chaine DureePlaceEnChaine(bool EnHeure, int32_t PlacesHeure, int32_t NbPlaces) {
  // A count of slots per hour of 0 is refused as the integer division refuses it.
  if (PlacesHeure == 0) throw EDivByZero(LoadResString(SDivisionParZero));
  if (EnHeure) {
    int64_t parPlace = 36 / PlacesHeure;
    int64_t produit = int64_t{NbPlaces} * parPlace;
    // NbPlaces is in thousandths, so the result is divided by 10 to give seconds: 6000 with 4
    // slots per hour gives 6000 * 9 / 10 = 5400, "01h30". When the product leaves the 32-bit range
    // the division comes first, which drops the last digit of NbPlaces.
    int64_t secondes = (produit > 2147483647 || produit < -2147483647) ? (NbPlaces / 10) * parPlace : produit / 10;
    return TempsEnChaine(secondes, u"0", false, false);
  }
  int64_t n = std::llabs(NbPlaces);
  int64_t parHeure = int64_t{PlacesHeure} * 1000;
  int64_t heures = n / parHeure;
  int64_t reste = n % parHeure;
  int64_t diviseur = int64_t{PlacesHeure} * 10;
  int64_t centiemes = reste / diviseur;
  if ((reste % diviseur) * 2 > diviseur) ++centiemes;
  // Rounding up can reach a full hour: 3990 with 4 slots per hour gives 99 hundredths and a rest
  // of 30 out of 40, hence 100, written "1,00".
  if (centiemes >= 100) {
    heures += 1;
    centiemes -= 100;
  }
  return AvecSigne(NbPlaces < 0, plat::IntToStr(heures) + SeparateurCentiemes() + DeuxChiffres(centiemes));
}

int64_t DifferenceDateTimeMS(TDateTime D1, TDateTime D2) {
  return std::llround(std::fabs(D1 - D2) * 86400000.0);
}

// The difference is rounded to milliseconds before this division; otherwise a floating-point error
// just under a whole minute would lose that minute.
int64_t DifferenceDateTime(TDateTime D1, TDateTime D2) { return DifferenceDateTimeMS(D1, D2) / 60000; }

TDateTime EncoderHeures(uint16_t AHeures, uint16_t AMinutes) {
  if (AHeures > 23) return TDateTime(1.0);
  return plat::EncodeTime(AHeures, AMinutes, 0, 0);
}

// 510 gives 8:30; 1440 gives hour 24, which EncoderHeures turns into a whole day.
TDateTime MinutesEnDateTime(int32_t AMinutes) {
  return EncoderHeures(static_cast<uint16_t>(AMinutes / 60), static_cast<uint16_t>(AMinutes % 60));
}

int32_t DateTimeEnMinutes(TDateTime ADateTime) {
  int h, m, s, ms;
  plat::DecodeTime(ADateTime, h, m, s, ms);
  return h * 60 + m;
}

// Completes the characters in place while checking them, so a text refused at its minutes may
// already have had its hour changed.
bool ValideTime(Chaine& AChaine, char16_t AAbreviationHeure) {
  if (AChaine.size() < 5) return false;
  auto c = [&AChaine](size_t position) -> char16_t& { return AChaine[position - 1]; };
  if (Minuscule(c(3)) != Minuscule(AAbreviationHeure)) return false;
  if (EstBlanc(c(1)) && EstBlanc(c(2)) && EstBlanc(c(4)) && EstBlanc(c(5))) return false;
  // A single hour digit typed on the left moves to the units: "8 h30" becomes " 8h30". This must
  // come before the blank test on the second character, which would turn the 8 into 80.
  if (EstChiffre(c(1)) && EstBlanc(c(2))) {
    c(2) = c(1);
    c(1) = u' ';
  } else if (!(c(1) == u'0' || c(1) == u'1' || c(1) == u'2' || EstBlanc(c(1))) && c(2) != u'0') {
    return false;
  }
  // Here the tens are blank too, so "  h30" becomes " 0h30".
  if (EstBlanc(c(2)))
    c(2) = u'0';
  else if (!EstChiffre(c(2)) || (c(1) == u'2' && c(2) > u'3'))
    return false;
  if (EstBlanc(c(4)))
    c(4) = u'0';
  else if (c(4) < u'0' || c(4) > u'5')
    return false;
  if (EstBlanc(c(5)))
    c(5) = u'0';
  else if (!EstChiffre(c(5)))
    return false;
  return true;
}

bool ValideTime(Chaine& AChaine) { return ValideTime(AChaine, CaractereHeure()); }

// Recognises the entry that ValideTime refuses for having four blanks. The third character is not
// looked at, so the hour abbreviation may be there.
bool EmptyTime(Chaine& AChaine) {
  if (AChaine.size() < 5) return false;
  if (!(EstBlanc(AChaine[0]) && EstBlanc(AChaine[1]) && EstBlanc(AChaine[3]) && EstBlanc(AChaine[4]))) return false;
  AChaine.clear();
  return true;
}

}  // namespace TCustomTime
