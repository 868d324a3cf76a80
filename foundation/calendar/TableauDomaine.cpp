/*
 * Keeps one week set per index and changes or queries those sets singly, through a list of
 * indices, or across the whole array. Single-element writes go through Element, which gives null
 * past the end, and single-element reads through GetDomaine, which gives the empty set there; the
 * list versions call these per listed index and so accept bad indices too. Operations between two
 * arrays stop at the end of the shorter one. The free functions at the end cut a set into runs and
 * merge gap runs into a list.
 */
#include "foundation/calendar/TableauDomaine.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr uint32_t KSemaineMax = 55;

// The bound is tested before the shift, since shifting a 64-bit value by 64 or more is undefined.
// Week 60 gives false without looking at the bits; week 0 and weeks 53 to 55 do get looked up.
bool BitPresent(const TypeDomaine& ADomaine, uint32_t ASemaine) {
  return ASemaine <= KSemaineMax && ((ADomaine.FBits >> ASemaine) & 1);
}

void EnleverBit(TypeDomaine& ADomaine, uint32_t ASemaine) {
  // The 1 must be 64 bits wide: shifting a plain int could not reach the higher weeks.
  if (ASemaine <= KSemaineMax) ADomaine.FBits &= ~(uint64_t{1} << ASemaine);
}

}  // namespace

TTableauDomaine::TTableauDomaine(uint32_t ANombreIndices) : FTabDomaines(ANombreIndices) {}

// The pointer goes straight into the vector, so a write through it changes the array. Callers must
// test for null, which is how an index past the end becomes a write that does nothing.
TypeDomaine* TTableauDomaine::Element(uint32_t AIndice) {
  return AIndice < FTabDomaines.size() ? &FTabDomaines[AIndice] : nullptr;
}

TypeDomaine TTableauDomaine::GetDomaine(uint32_t AIndice) const {
  return AIndice < FTabDomaines.size() ? FTabDomaines[AIndice] : DomaineVide;
}

void TTableauDomaine::SetDomaine(uint32_t AIndice, const TypeDomaine& ADomaine) {
  if (TypeDomaine* d = Element(AIndice)) *d = ADomaine;
}

void TTableauDomaine::Vider() { Initialiser(DomaineVide); }

void TTableauDomaine::Initialiser(const TypeDomaine& AValeurInitiale) {
  for (TypeDomaine& d : FTabDomaines) d = AValeurInitiale;
}

void TTableauDomaine::Copier(const TTableauDomaine& ATableauDomaine) {
  const size_t n = std::min(FTabDomaines.size(), ATableauDomaine.FTabDomaines.size());
  for (size_t i = 0; i < n; ++i) FTabDomaines[i] = ATableauDomaine.FTabDomaines[i];
}

// Elements past the shorter array keep their old value and are not cut down to ADomaine.
void TTableauDomaine::Copier(const TTableauDomaine& ATableauDomaine, const TypeDomaine& ADomaine) {
  const size_t n = std::min(FTabDomaines.size(), ATableauDomaine.FTabDomaines.size());
  for (size_t i = 0; i < n; ++i) FTabDomaines[i] = ATableauDomaine.FTabDomaines[i] * ADomaine;
}

// Subtracting from DomaineComplet means weeks outside 1..52 do not come back on a second call.
void TTableauDomaine::Inverser() {
  for (TypeDomaine& d : FTabDomaines) d = DomaineComplet - d;
}

void TTableauDomaine::Ajouter(uint32_t ASemaine, uint32_t AIndice) {
  if (TypeDomaine* d = Element(AIndice)) d->Inclure(ASemaine);
}

void TTableauDomaine::Ajouter(const TypeDomaine& ADomaine, uint32_t AIndice) {
  if (TypeDomaine* d = Element(AIndice)) *d += ADomaine;
}

// Positions in an index table run from 1 to NombreElements() inclusive, while the indices they
// hold are 0-based.
void TTableauDomaine::Ajouter(uint32_t ASemaine, const TTableauIndices& AIndices) {
  for (int p = 1; p <= AIndices.NombreElements(); ++p) Ajouter(ASemaine, AIndices.GetIndice(p));
}

void TTableauDomaine::Ajouter(const TypeDomaine& ADomaine, const TTableauIndices& AIndices) {
  if (ADomaine.EstVide()) return;
  for (int p = 1; p <= AIndices.NombreElements(); ++p) Ajouter(ADomaine, AIndices.GetIndice(p));
}

void TTableauDomaine::Ajouter(const TypeDomaine& ADomaine) {
  for (TypeDomaine& d : FTabDomaines) d += ADomaine;
}

void TTableauDomaine::Enlever(const TTableauDomaine& ATableauDomaines) {
  const size_t n = std::min(FTabDomaines.size(), ATableauDomaines.FTabDomaines.size());
  for (size_t i = 0; i < n; ++i) FTabDomaines[i] -= ATableauDomaines.FTabDomaines[i];
}

void TTableauDomaine::Enlever(uint32_t ASemaine, uint32_t AIndice) {
  if (TypeDomaine* d = Element(AIndice)) EnleverBit(*d, ASemaine);
}

void TTableauDomaine::Enlever(const TypeDomaine& ADomaine, uint32_t AIndice) {
  if (TypeDomaine* d = Element(AIndice)) *d -= ADomaine;
}

void TTableauDomaine::Enlever(uint32_t ASemaine, const TTableauIndices& AIndices) {
  for (int p = 1; p <= AIndices.NombreElements(); ++p) Enlever(ASemaine, AIndices.GetIndice(p));
}

void TTableauDomaine::Enlever(const TypeDomaine& ADomaine, const TTableauIndices& AIndices) {
  if (ADomaine.EstVide()) return;
  for (int p = 1; p <= AIndices.NombreElements(); ++p) Enlever(ADomaine, AIndices.GetIndice(p));
}

void TTableauDomaine::Enlever(const TypeDomaine& ADomaine) {
  for (TypeDomaine& d : FTabDomaines) d -= ADomaine;
}

// An element without a counterpart stays as it is; it is not intersected with an empty set. With 3
// elements against 2, element 2 is unchanged.
void TTableauDomaine::CalculerIntersection(const TTableauDomaine& ATableauDomaines) {
  const size_t n = std::min(FTabDomaines.size(), ATableauDomaines.FTabDomaines.size());
  for (size_t i = 0; i < n; ++i) FTabDomaines[i] *= ATableauDomaines.FTabDomaines[i];
}

bool TTableauDomaine::Present(uint32_t AIndice, uint32_t ASemaine) const {
  return BitPresent(GetDomaine(AIndice), ASemaine);
}

bool TTableauDomaine::Present(uint32_t AIndice, const TypeDomaine& ADomaine) const {
  return !(GetDomaine(AIndice) * ADomaine).EstVide();
}

// The result is a table even when no element matches, so the caller has one to free in each case.
// The scan goes upward, which is why appending without sorting still leaves the indices ascending.
TTableauIndices* TTableauDomaine::IndicesDeLaSemaine(uint32_t ASemaine) const {
  TTableauIndices* r = Creer<TTableauIndices>(16);
  for (uint32_t i = 0; i < FTabDomaines.size(); ++i)
    if (BitPresent(FTabDomaines[i], ASemaine)) r->AjouterUnIndiceNonTrie(i);
  return r;
}

TTableauIndices* TTableauDomaine::IndicesAuDomaine(const TypeDomaine& ADomaine) const {
  TTableauIndices* r = Creer<TTableauIndices>(16);
  if (ADomaine.EstVide()) return r;
  for (uint32_t i = 0; i < FTabDomaines.size(); ++i)
    if (!(FTabDomaines[i] * ADomaine).EstVide()) r->AjouterUnIndiceNonTrie(i);
  return r;
}

// The sets are united, so an index listed twice changes nothing and one past the end adds nothing.
TypeDomaine TTableauDomaine::DomaineAuxIndices(const TTableauIndices& AIndices) const {
  TypeDomaine r;
  for (int p = 1; p <= AIndices.NombreElements(); ++p) r += GetDomaine(AIndices.GetIndice(p));
  return r;
}

// Starts from all weeks and takes away what each element holds, stopping once nothing is left.
// Elements {5}, {7} and {} leave all weeks but 5 and 7.
TypeDomaine TTableauDomaine::DomaineSansIndice() const {
  TypeDomaine r = DomaineComplet;
  for (size_t i = 0; i < FTabDomaines.size() && !r.EstVide(); ++i) r -= FTabDomaines[i];
  return r;
}

TypeDomaine TTableauDomaine::IntersectionElements() const {
  TypeDomaine r = DomaineComplet;
  for (size_t i = 0; i < FTabDomaines.size() && !r.EstVide(); ++i) r *= FTabDomaines[i];
  return r;
}

// ---------------------------------------------------------------------------

namespace TMethodesDomaine {

TDomaineDynArray DecouperDomaineEnIntervalles(const TypeDomaine& ADomaine) {
  TDomaineDynArray r;
  // The loop below ends when reste is empty, so it starts with weeks of the year and loses one run
  // per pass: {2, 3, 7} gives 2..3, then 7..7.
  TypeDomaine reste = ADomaine * MasqueSemainesAnnee;
  while (!reste.EstVide()) {
    uint32_t debut = 0, fin = 0;
    Decomposer(reste, debut, fin);
    TypeDomaine run = TypeDomaine::Intervalle(debut, fin);
    r.push_back(run);
    reste -= run;
  }
  return r;
}

TDomaineDynArray IntercalerIntervallesVides(const TDomaineDynArray& AElements, const TypeDomaine& ADomaineActif) {
  TypeDomaine vides = ADomaineActif * MasqueSemainesAnnee;
  for (const TypeDomaine& e : AElements) vides -= e;
  if (vides.EstVide()) return AElements;
  const TDomaineDynArray trous = DecouperDomaineEnIntervalles(vides);
  TDomaineDynArray r;
  r.reserve(AElements.size() + trous.size());
  size_t t = 0;
  for (const TypeDomaine& e : AElements) {
    // An if, not a while, so one element lets at most one gap through; t remembers the next unused
    // gap. With element {9} and gaps {1}, {3}, {12}, only {1} goes before 9 and the other two are
    // appended after the loop.
    if (t < trous.size() && trous[t].ChercherLaPremiereSemaine() < e.ChercherLaPremiereSemaine()) r.push_back(trous[t++]);
    r.push_back(e);
  }
  r.insert(r.end(), trous.begin() + static_cast<std::ptrdiff_t>(t), trous.end());
  return r;
}

}  // namespace TMethodesDomaine
