/*
 * Stores one integer per week or per month rank and combines, sums or filters them. A filter is
 * first turned into a list of positions counted from 1, then shared helpers apply the work to the
 * plain arrays, so the weekly and monthly classes differ mainly in which Positions overload they
 * use. The helpers do not check bounds and depend on Positions staying within the array, whereas
 * GetValeur and SetValeur check their own argument. A separate routine spreads weeks over month
 * ranks by calendar date.
 */
#include "foundation/calendar/ValeursPeriodiques.h"

#include <algorithm>
#include <span>
#include <vector>

#include "foundation/object/TypeInfoDescribe.h"

namespace {

// The positions (value index 1..N) a filter selects.
std::vector<uint32_t> Positions(const TypeDomaine& AFiltre) {
  std::vector<uint32_t> r;
  for (uint32_t s : AFiltre.SemainesPresentes()) r.push_back(s);
  return r;
}

std::vector<uint32_t> Positions(const TypeDomaineMensuel& AFiltre) {
  std::vector<uint32_t> r;
  // Month m is bit m, so bit 0 and the bits above 13 are skipped. This range keeps p - 1 inside
  // the 13 values for the helpers below.
  for (uint32_t m = 1; m <= 13; ++m)
    if ((AFiltre.FMois >> m) & 1) r.push_back(m);
  return r;
}

// Goes through unsigned because signed overflow is undefined, whereas this wraps: 2147483647 plus
// 1 gives -2147483648.
int32_t Somme(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int32_t Difference(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

// The shared operations over values indexed from 1.
void Combiner(std::span<int32_t> AValeurs, std::span<const int32_t> AAutres, const std::vector<uint32_t>& APositions,
              int32_t (*AOperation)(int32_t, int32_t)) {
  // Position 1 is slot 0. Both spans must reach the highest position. Each slot is read before it
  // is written and no other slot is involved, so a table may be combined with itself.
  for (uint32_t p : APositions) AValeurs[p - 1] = AOperation(AValeurs[p - 1], AAutres[p - 1]);
}

int32_t Cumul(std::span<const int32_t> AValeurs, const std::vector<uint32_t>& APositions) {
  int32_t total = 0;
  for (uint32_t p : APositions) total = Somme(total, AValeurs[p - 1]);
  return total;
}

// The positions whose value is at least ASeuil.
std::vector<uint32_t> PositionsAuMoins(std::span<const int32_t> AValeurs, const std::vector<uint32_t>& APositions,
                                       int32_t ASeuil) {
  std::vector<uint32_t> r;
  for (uint32_t p : APositions)
    if (AValeurs[p - 1] >= ASeuil) r.push_back(p);
  return r;
}

}  // namespace

// ---- Weekly values ----

int32_t TypeValeursHebdomadaires::GetValeur(uint32_t ASemaine) const {
  // The lower test is needed too: ASemaine is unsigned, so week 0 minus 1 would wrap to a huge
  // index.
  return ASemaine >= 1 && ASemaine <= FValeurs.size() ? FValeurs[ASemaine - 1] : 0;
}

void TypeValeursHebdomadaires::SetValeur(uint32_t ASemaine, int32_t AValeur) {
  if (ASemaine >= 1 && ASemaine <= FValeurs.size()) FValeurs[ASemaine - 1] = AValeur;
}

void TypeValeursHebdomadaires::Vider() { FValeurs.fill(0); }

// Clearing first means weeks outside the filter end at 0 and keep nothing from an earlier fill.
void TypeValeursHebdomadaires::Remplir(int32_t AValeur, const TypeDomaine& ADomaineFiltre) {
  Vider();
  for (uint32_t s : ADomaineFiltre.SemainesPresentes()) FValeurs[s - 1] = AValeur;
}

void TypeValeursHebdomadaires::Copier(const TypeValeursHebdomadaires& ATableau) {
  FValeurs = ATableau.FValeurs;
}

void TypeValeursHebdomadaires::Ajouter(const TypeValeursHebdomadaires& ATableau, const TypeDomaine& ADomaineFiltre) {
  Combiner(FValeurs, ATableau.FValeurs, Positions(ADomaineFiltre), &Somme);
}

void TypeValeursHebdomadaires::Soustraire(const TypeValeursHebdomadaires& ATableau, const TypeDomaine& ADomaineFiltre) {
  Combiner(FValeurs, ATableau.FValeurs, Positions(ADomaineFiltre), &Difference);
}

int32_t TypeValeursHebdomadaires::Cumuler(const TypeDomaine& ADomaineFiltre) const {
  return Cumul(FValeurs, Positions(ADomaineFiltre));
}

TypeDomaine TypeValeursHebdomadaires::DomaineValeursPositives(const TypeDomaine& ADomaineFiltre) const {
  TypeDomaine r;
  // For integers, at least 1 is the same as above 0, so zero and negative values are left out.
  for (uint32_t s : PositionsAuMoins(FValeurs, Positions(ADomaineFiltre), 1)) r.Inclure(s);
  return r;
}

int32_t TypeValeursHebdomadaires::ValeurMinimale() const {
  // The array has 52 elements, so min_element never returns end() and can be dereferenced.
  return *std::min_element(FValeurs.begin(), FValeurs.end());
}

// The floor of 0 makes this differ from a plain maximum: with -4 in all weeks it gives 0, while
// ValeurMinimale gives -4.
int32_t TypeValeursHebdomadaires::ValeurMaximale() const {
  return std::max(0, *std::max_element(FValeurs.begin(), FValeurs.end()));
}

// The parameter has no name because only its type matters, to select this overload. The class is
// described as its bare array, so adding a field would break that match.
PTypeInfo DecrireType(const TypeValeursHebdomadaires*) { return TypeInfo<std::array<int32_t, 52>>(); }

ZV_TYPEINFO(std::array<int32_t, 52>);
ZV_TYPEINFO(TypeValeursHebdomadaires);

// ---- Monthly values ----

int32_t TFixedArrayOfValeurMensuelle::GetValeur(uint32_t AMois) const {
  return AMois >= 1 && AMois <= FValeurs.size() ? FValeurs[AMois - 1] : 0;
}

void TFixedArrayOfValeurMensuelle::SetValeur(uint32_t AMois, int32_t AValeur) {
  if (AMois >= 1 && AMois <= FValeurs.size()) FValeurs[AMois - 1] = AValeur;
}

void TFixedArrayOfValeurMensuelle::Vider() { FValeurs.fill(0); }

void TFixedArrayOfValeurMensuelle::Copier(const TFixedArrayOfValeurMensuelle& ATableau) { FValeurs = ATableau.FValeurs; }

void TFixedArrayOfValeurMensuelle::Ajouter(const TFixedArrayOfValeurMensuelle& ATableau,
                                           const TypeDomaineMensuel& ADomaineFiltre) {
  Combiner(FValeurs, ATableau.FValeurs, Positions(ADomaineFiltre), &Somme);
}

void TFixedArrayOfValeurMensuelle::Soustraire(const TFixedArrayOfValeurMensuelle& ATableau,
                                              const TypeDomaineMensuel& ADomaineFiltre) {
  Combiner(FValeurs, ATableau.FValeurs, Positions(ADomaineFiltre), &Difference);
}

int32_t TFixedArrayOfValeurMensuelle::Cumuler(const TypeDomaineMensuel& ADomaineFiltre) const {
  return Cumul(FValeurs, Positions(ADomaineFiltre));
}

TypeDomaineMensuel TFixedArrayOfValeurMensuelle::DomaineValeursPositives(const TypeDomaineMensuel& ADomaineFiltre) const {
  TypeDomaineMensuel r;
  // The highest shift is 13, so the bit fits in the 16-bit mask.
  for (uint32_t m : PositionsAuMoins(FValeurs, Positions(ADomaineFiltre), 1)) r.FMois |= static_cast<uint16_t>(1u << m);
  return r;
}

void TFixedArrayOfValeurMensuelle::RemplirDepuisDomaine(int32_t AValeur, const TypeDomaine& ADomaine,
                                                        TDateTime APremiereDate, int AJour) {
  // Clearing comes before the test on AJour, so a negative day gives zeros and not the previous
  // contents.
  Vider();
  if (AJour < 0) return;
  TDateTime jour = APremiereDate + AJour;
  int a0, m0, j0;
  // The reference month is that of the shifted day, not of APremiereDate. From 30 August with
  // AJour 2, week 1 falls on 1 September and September becomes rank 1.
  plat::DecodeDate(jour, a0, m0, j0);
  // The date advances in the loop header so that weeks skipped by continue still move it on by 7
  // days.
  for (uint32_t w = 1; w <= 52; ++w, jour += 7) {
    if (!ADomaine.Contient(w)) continue;
    int a, m, j;
    plat::DecodeDate(jour, a, m, j);
    // Counts calendar months across the new year. From August 2010, a week on 3 January 2011 gives
    // 12 + 1 - 8 + 1 = 6, and one on 22 August 2011 gives 13.
    int rang = (a - a0) * 12 + m - m0 + 1;
    if (w == 52 && rang == 1) rang = 13;
    // Ranks are counted from the month of day AJour of week 1, so the 52
    // weeks stay within ranks 1..13.
    if (rang >= 1 && rang <= 13) FValeurs[static_cast<size_t>(rang - 1)] = Somme(FValeurs[static_cast<size_t>(rang - 1)], AValeur);
  }
}
