/*
 * Implements the text forms, comparisons and set operations of week sets held as bits of a 64-bit
 * word. Operations generally take the bits of weeks 1 to 52 first, then work by isolating the
 * lowest bit or the lowest run of bits. Decomposer is the centre of the run logic: widening and
 * fortnight filling call it repeatedly on a working copy and remove what has been handled until
 * nothing is left. Bits outside the weeks matter only where the whole word is read, as in
 * PlusTardQue. Months and per-week values have small helpers at the end.
 */
#include "foundation/calendar/Domaine.h"

#include <algorithm>

#include "foundation/object/TypeInfoDescribe.h"
#include "platform/text/Numbers.h"

namespace {

constexpr uint64_t KMasque = TypeDomaine::KMasque;

// n must stay below 64, since a wider shift is undefined.
uint64_t Bit(uint32_t n) { return uint64_t{1} << n; }

// The bits 1..n (n at most 63).
uint64_t JusquA(uint32_t n) { return (uint64_t{2} << n) - 2; }

// The bracket text of the runs of elements 1..ANombre; element ANombre + 1
// closes the last run.
Chaine TexteDesSuites(const uint8_t* ABits, int ANombre) {
  Chaine t;
  int longueur = 0;
  for (int j = 1; j <= ANombre + 1; ++j) {
    // The bound is tested first, so the extra closing step reads no bit beyond ANombre.
    bool present = j <= ANombre && ((ABits[j / 8] >> (j % 8)) & 1);
    if (present) {
      ++longueur;
      continue;
    }
    // A run is written when the first absent element after it is met. With 1, 2, 3 and 5 present,
    // j = 4 finds a length of 3 and writes "1..3"; j = 6 then writes ",5".
    if (longueur == 0) continue;
    if (!t.empty()) t += u',';
    int debut = j - longueur;
    t += plat::IntToStr(debut);
    if (longueur > 1) t += u".." + plat::IntToStr(j - 1);
    longueur = 0;
  }
  return u"[" + t + u"]";
}

// The first run of the masked bits, as a bit mask.
uint64_t PremiereSuite(uint64_t b) { return b & ~(b + (b & (0 - b))); }

}  // namespace

Chaine TypeDomaine::ToStringCourte() const {
  uint64_t b = BitsSemaines();
  uint8_t octets[8];
  // Shifting gives the low byte first whatever the byte order of the machine, which is the layout
  // TexteDesSuites expects.
  for (int i = 0; i < 8; ++i) octets[i] = static_cast<uint8_t>(b >> (8 * i));
  return TexteDesSuites(octets, 52);
}

bool TypeDomaine::EstNumeroSemaine(const Chaine& ATexte, uint32_t& ASemaine) {
  int32_t v;
  // The range is tested on the signed value, so negatives are refused before the cast. ASemaine is
  // written only on success.
  if (!plat::TryStrToInt(ATexte, v) || v < 1 || v > 52) return false;
  ASemaine = static_cast<uint32_t>(v);
  return true;
}

bool TypeDomaine::FromStringCourte(const Chaine& ATexte) {
  FBits = 0;
  // The length test comes first because front and back need a non-empty text.
  if (ATexte.size() < 2 || ATexte.front() != u'[' || ATexte.back() != u']') return false;
  const Chaine corps = ATexte.substr(1, ATexte.size() - 2);
  if (corps.empty()) return true;
  size_t debut = 0;
  while (true) {
    size_t virgule = corps.find(u',', debut);
    const Chaine element = corps.substr(debut, virgule == Chaine::npos ? Chaine::npos : virgule - debut);
    size_t points = element.find(u"..");
    uint32_t a, b;
    if (points != Chaine::npos) {
      if (!EstNumeroSemaine(element.substr(0, points), a) || !EstNumeroSemaine(element.substr(points + 2), b))
        return false;
      // A reversed range such as "3..1" adds nothing and is not an error, so reading goes on.
      AjouterSemaines(a, b);
    } else {
      if (!EstNumeroSemaine(element, a)) return false;
      Inclure(a);
    }
    if (virgule == Chaine::npos) return true;
    // After a trailing comma, debut equals the length of corps; substr accepts that position and
    // yields an empty item, which then goes through the number check.
    debut = virgule + 1;
  }
}

int TComparerDomaine::ComparerDomaines(const TypeDomaine& a, const TypeDomaine& b) {
  // Both masked values are below 2^53, so the subtraction cannot overflow.
  int64_t d = static_cast<int64_t>(a.BitsSemaines()) - static_cast<int64_t>(b.BitsSemaines());
  return (d > 0) - (d < 0);
}

int TComparerDomaine::ComparerDomainesCompat(const TypeDomaine& a, const TypeDomaine& b) {
  uint64_t difference = (a.FBits ^ b.FBits) & KMasque;
  if (difference == 0) return 0;
  // difference & (0 - difference) keeps the lowest differing week. For {1, 52} against {2} that is
  // week 1, held by a, so the result is -1, while ComparerDomaines gives 1.
  return (a.FBits & difference & (0 - difference)) ? -1 : 1;
}

TComparateur_ TComparerDomaine::GetComparateur() const {
  // Both pointers must point to TypeDomaine objects, as they are cast without a check.
  return [](const void* a, const void* b) -> int32_t {
    return ComparerDomaines(*static_cast<const TypeDomaine*>(a), *static_cast<const TypeDomaine*>(b));
  };
}

Chaine TStringReprDomaine::ToStringRepr(const void* AContenu) const {
  Chaine t;
  for (uint32_t s : static_cast<const TypeDomaine*>(AContenu)->SemainesPresentes()) {
    if (!t.empty()) t += u',';
    t += plat::IntToStr(s);
  }
  return u"[" + t + u"]";
}

// The unnamed pointer only selects the overload; its value is not read.
void DeclarerAttributs(const TypeDomaine*, TListeAttributs& AAttributs) {
  AAttributs.Ajouter<DefaultComparer>(ClasseDe<TComparerDomaine>());
  AAttributs.Ajouter<DefaultStringRepr>(ClasseDe<TStringReprDomaine>());
  AAttributs.Ajouter<TValeurSimple>();
}

ZV_TYPEINFO(TypeDomaine);

namespace TMethodesDomaine {

void Decomposer(const TypeDomaine& ADomaine, uint32_t& ADebut, uint32_t& AFin, bool& AEstComplet) {
  ADebut = AFin = 0;
  AEstComplet = false;
  uint64_t b = ADomaine.BitsSemaines();
  if (b == 0) return;
  // Adding the lowest bit carries through the first run and leaves later ones alone. For {2, 3,
  // 7}, 0x8C + 0x04 = 0x90, and the bits of 0x8C absent from 0x90 are 0x0C, weeks 2 and 3.
  uint64_t suite = PremiereSuite(b);
  ADebut = static_cast<uint32_t>(std::countr_zero(suite));
  AFin = static_cast<uint32_t>(63 - std::countl_zero(suite));
  AEstComplet = suite == b;
}

void Decomposer(const TypeDomaine& ADomaine, uint32_t& ADebut, uint32_t& AFin) {
  bool complet;
  Decomposer(ADomaine, ADebut, AFin, complet);
}

bool EstContinu(const TypeDomaine& ADomaine) {
  uint32_t d, f;
  bool complet;
  Decomposer(ADomaine, d, f, complet);
  return complet;
}

void RendreContinu(TypeDomaine& ADomaine) {
  uint32_t premiere = ADomaine.ChercherLaPremiereSemaine();
  if (premiere == 0) return;
  ADomaine = TypeDomaine::Intervalle(premiere, ADomaine.ChercherLaDerniereSemaine());
}

void SupprimerLesSemaines(uint32_t ADebut, uint32_t AFin, TypeDomaine& ADomaine) {
  // A reversed range removes no week, but the subtraction still clears the bits outside weeks 1 to
  // 52.
  ADomaine -= TypeDomaine::Intervalle(ADebut, AFin);
}

void InverserLesSemaines(TypeDomaine& ADomaine, const TypeDomaine& AMasque) {
  ADomaine.FBits = (ADomaine.FBits ^ AMasque.FBits) & KMasque;
}

uint32_t ChercherLaIemeSemaine(const TypeDomaine& ADomaine, uint32_t AIeme) {
  if (AIeme == 0) return 0;
  uint64_t b = ADomaine.BitsSemaines();
  // Each turn drops the lowest week: for the third of {3, 7, 9}, 3 and 7 go and 9 remains. Running
  // out of weeks ends the loop early.
  for (uint32_t i = 1; i < AIeme && b; ++i) b &= b - 1;
  return b ? static_cast<uint32_t>(std::countr_zero(b)) : 0;
}

uint32_t RangSemaine(uint32_t ASemaine, const TypeDomaine& ADomaine) {
  if (ASemaine == 0) return 0;
  // With {3, 7, 9}, week 7 is present and ranks 2nd; week 4 is absent and ranks 3rd after 1 and 2.
  // A week above 52 counts as absent and gives the number of absent weeks in the year.
  uint64_t plage = JusquA(std::min<uint32_t>(ASemaine, 52));
  uint64_t b = ADomaine.BitsSemaines();
  if (ADomaine.Contient(ASemaine)) return static_cast<uint32_t>(std::popcount(b & plage));
  return static_cast<uint32_t>(std::popcount(~b & plage));
}

bool PlusTardQue(const TypeDomaine& ADomaine1, const TypeDomaine& ADomaine2) {
  // The filler byte takes part here, unlike in ComparerDomaines.
  return DomaineEnInt64(ADomaine1) > DomaineEnInt64(ADomaine2);
}

TypeDomaine PremieresSemaines(const TypeDomaine& ADomaine, uint32_t ANombreSemaines) {
  uint64_t b = ADomaine.BitsSemaines();
  uint64_t r = 0;
  for (uint32_t i = 0; i < ANombreSemaines && b; ++i) {
    uint64_t bas = b & (0 - b);
    r |= bas;
    b ^= bas;
  }
  return TypeDomaine::DepuisBits(r);
}

bool Etendre(uint32_t ANombreSemainesAvant, uint32_t ANombreSemainesApres, const TypeDomaine& ADomaine,
             TypeDomaine& ADomaineEtendu) {
  // The result must be a different object from ADomaine, because it is emptied before ADomaine is
  // read.
  ADomaineEtendu = DomaineVide;
  TypeDomaine reste = ADomaine * MasqueSemainesAnnee;
  bool complet = false;
  while (!complet && !reste.EstVide()) {
    uint32_t d, f;
    Decomposer(reste, d, f, complet);
    // The test avoids unsigned wrap-around and week 0: 2 widened by 3 starts at 1. The sum below
    // is made in 64 bits for the same reason.
    d = ANombreSemainesAvant < d ? d - ANombreSemainesAvant : 1;
    f = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{f} + ANombreSemainesApres, 52));
    ADomaineEtendu.AjouterSemaines(d, f);
    // Removing the whole widened range also drops later weeks it has covered, so they are not
    // widened in turn. It contains the run just read, so the loop always ends.
    reste -= ADomaineEtendu;
  }
  return ADomaineEtendu != ADomaine;
}

void EstEnQuinzaine(const TypeDomaine& ADomaine, uint32_t& ADebut, uint32_t& AFin, bool& AEstEnQuinzaine) {
  AEstEnQuinzaine = false;
  uint32_t d, f;
  Decomposer(ADomaine, d, f);
  ADebut = d;
  AFin = f;
  // Only a first run of exactly one week can open a series; otherwise the outputs keep that run.
  if (d == 0 || d != f) return;
  const uint32_t w = d;
  uint64_t copie = ADomaine.BitsSemaines() & ~Bit(w);
  if (copie == 0) return;
  uint32_t precedente = w;
  // Each next run must be a single week two after the previous one.
  while (copie) {
    uint64_t suite = PremiereSuite(copie);
    uint32_t debut = static_cast<uint32_t>(std::countr_zero(suite));
    // For {1, 3, 5, 6}, week 3 extends the series, then 5..6 is a run of two and stops it, leaving
    // 1 to 3.
    if ((suite & (suite - 1)) != 0 || debut - precedente != 2) break;
    AEstEnQuinzaine = true;
    AFin = debut;
    copie ^= suite;
    precedente = debut;
  }
}

void RemplirLesSemainesEnQuinzaine(TypeDomaine& ADomaine) {
  TypeDomaine copie = ADomaine * MasqueSemainesAnnee;
  while (!copie.EstVide()) {
    uint32_t debut, fin;
    bool quinzaine;
    EstEnQuinzaine(copie, debut, fin, quinzaine);
    if (quinzaine)
      ADomaine.AjouterSemaines(debut, fin);
    else
      Decomposer(copie, debut, fin);
    // The scan works on the copy, so weeks filled into ADomaine cannot create new series.
    SupprimerLesSemaines(debut, fin, copie);
  }
}

void Alterner(bool AOnAllume, bool AAuDebut, uint32_t ANombre, uint32_t ASur, TypeDomaine& ADomaine) {
  uint32_t premiere = ADomaine.ChercherLaPremiereSemaine();
  uint32_t derniere = ADomaine.ChercherLaDerniereSemaine();
  // ASur is the divisor of the cycle step below, so 0 has to leave here.
  if (ASur == 0 || premiere == 0) return;
  uint64_t selection = 0;
  uint32_t p = 1;
  for (uint32_t w = premiere; w <= derniere; ++w) {
    // At the start of each cycle the first ANombre positions are taken, as
    // the last ANombre are at its end (taking ANombre - 1 would leave "1 week
    // out of 2 at the start" selecting nothing).
    bool choisie = AAuDebut ? p <= ANombre : int64_t{p} > int64_t{ASur} - int64_t{ANombre};
    // For {2, 9} with 1 out of 3, the start of the cycle takes 2, 5 and 8, the end takes 4 and 7.
    // Signed arithmetic lets ANombre exceed ASur, which then selects all weeks of the span.
    if (choisie) selection |= Bit(w);
    p = p % ASur + 1;
  }
  if (AOnAllume)
    ADomaine.FBits = (ADomaine.FBits | selection) & KMasque;
  else
    ADomaine.FBits = ADomaine.FBits & ~selection & KMasque;
}

Chaine ToStringWithoutBracket(const TypeDomaine& AValeur) {
  Chaine t(52, u'0');
  for (uint32_t s : AValeur.SemainesPresentes()) t[s - 1] = u'1';
  return t;
}

TypeDomaine CreerDepuisString(const Chaine& AValeur) {
  TypeDomaine d;
  // Characters after the 52nd are ignored.
  if (AValeur.size() < 52) return d;
  for (uint32_t i = 1; i <= 52; ++i)
    if (AValeur[i - 1] != u'0') d.FBits |= Bit(i);
  return d;
}

Chaine TraceDebug(const void* ABits, int ANombre) {
  // The clamp keeps reads within 32 bytes, and a negative count gives "[]".
  return TexteDesSuites(static_cast<const uint8_t*>(ABits), std::clamp(ANombre, 0, 255));
}

uint32_t ChercherLePremierMois(const TypeDomaineMensuel& ADomaine) {
  // 0x3FFE keeps bits 1 to 13, the months; bits 0, 14 and 15 are ignored.
  uint32_t b = ADomaine.FMois & 0x3FFEu;
  return b ? static_cast<uint32_t>(std::countr_zero(b)) : 0;
}

uint32_t ChercherLeDernierMois(const TypeDomaineMensuel& ADomaine) {
  uint32_t b = ADomaine.FMois & 0x3FFEu;
  return b ? static_cast<uint32_t>(31 - std::countl_zero(b)) : 0;
}

uint32_t CompterMois(const TypeDomaineMensuel& ADomaine) {
  return static_cast<uint32_t>(std::popcount(static_cast<uint32_t>(ADomaine.FMois & 0x3FFEu)));
}

uint32_t TypeDomaineMensuelToCardinal(const TypeDomaineMensuel& ADomaine) { return (ADomaine.FMois >> 1) & 0x1FFFu; }

TypeDomaineMensuel CardinalToTypeDomaineMensuel(uint32_t AValeur) {
  return TypeDomaineMensuel{static_cast<uint16_t>((AValeur & 0x1FFFu) << 1)};
}

}  // namespace TMethodesDomaine

namespace TMethodesIntegerParSemaine {

TypeDomaine DomaineDepassantSeuil(const TypeIntegerParSemaine& AValeurs, int32_t ASeuil, const TypeDomaine& ADomaine) {
  TypeDomaine r;
  // The iteration yields only weeks 1 to 52, which keeps the index into the values in range.
  for (uint32_t s : ADomaine.SemainesPresentes())
    if (AValeurs[s] > ASeuil) r.Inclure(s);
  return r;
}

}  // namespace TMethodesIntegerParSemaine
