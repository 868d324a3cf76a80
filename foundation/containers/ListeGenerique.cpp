/*
 * Implements lists and sorted sets over untyped slots, handling values through the element
 * descriptor kept in the block or passed by the caller. A container is a count and a pointer to a
 * reference-counted block; element writes first obtain a private block, so one held by a second
 * container or by an iterator keeps its values. Lists append and search linearly, while sets find
 * positions by bisection and keep strictly rising values, on which their merges rely. Each slot of
 * a block holds a constructed value, even past the count, so slots are filled by assignment and
 * released together.
 */
#include "foundation/containers/ListeGenerique.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "foundation/object/Ressources.h"

namespace {

ZV_RESSOURCE(SRangeError, u"Erreur de vérification d'étendue");
ZV_RESSOURCE(SListeNonTriee, u"Liste non triée en argument de TEMPLATE_ENSEMBLE.AssignSorted");

[[noreturn]] void ErreurEtendue() { throw ERangeError(LoadResString(SRangeError)); }

char* Adresse(void* base, size_t i, const TDescripteurElement& D) { return static_cast<char*>(base) + i * D.Taille; }
const char* Adresse(const void* base, size_t i, const TDescripteurElement& D) {
  return static_cast<const char*>(base) + i * D.Taille;
}

// A new storage of ALongueur slots (nullptr for 0) whose first ANombre
// values come from ASource, moved when AMouvoir, else copied; the others
// are zero values.
TBlocElements* NouveauBloc(const TDescripteurElement& D, int32_t ALongueur, void* ASource, int32_t ANombre,
                           bool AMouvoir) {
  if (ALongueur <= 0) return nullptr;
  ANombre = std::min(ANombre, ALongueur);
  void* memoire = ::operator new(TBlocElements::KEntete + static_cast<size_t>(ALongueur) * D.Taille);
  auto* b = new (memoire) TBlocElements{&D, 1, ALongueur};
  void* donnees = b->Donnees();
  const size_t n = static_cast<size_t>(ANombre);
  if (D.Trivial) {
    // With no value to keep, ASource may be null, which memcpy must not be given.
    if (n) std::memcpy(donnees, ASource, n * D.Taille);
    std::memset(Adresse(donnees, n, D), 0, (static_cast<size_t>(ALongueur) - n) * D.Taille);
  } else if (AMouvoir) {
    // Deplacer assigns to existing values, so all the slots are constructed before the first n are
    // overwritten.
    D.Construire(donnees, static_cast<size_t>(ALongueur));
    if (n) D.Deplacer(donnees, ASource, n);
  } else {
    // CopierVers constructs into raw memory, so here only the remaining slots need zero values.
    if (n) D.CopierVers(donnees, ASource, n);
    D.Construire(Adresse(donnees, n, D), static_cast<size_t>(ALongueur) - n);
  }
  return b;
}

void Relacher(TBlocElements* b) {
  if (!b || --b->FReferences > 0) return;
  // Destroys FLongueur values, not just those in use, because NouveauBloc constructed every slot.
  if (!b->FType->Trivial) b->FType->Detruire(b->Donnees(), static_cast<size_t>(b->FLongueur));
  b->~TBlocElements();
  ::operator delete(b);
}

// The first index in [ADebut, AFin) (or the last, backward) whose value
// equals *AValeur, for values compared as one machine word; -1 when none.
template <class U>
int32_t ChercherMot(const void* ADonnees, int32_t ADebut, int32_t AFin, const void* AValeur, bool AArriere) {
  const U* p = static_cast<const U*>(ADonnees);
  U v;
  std::memcpy(&v, AValeur, sizeof(U));
  if (AArriere) {
    for (int32_t i = AFin - 1; i >= ADebut; --i)
      if (p[i] == v) return i;
  } else {
    for (int32_t i = ADebut; i < AFin; ++i)
      if (p[i] == v) return i;
  }
  return -1;
}

// The same for any element type.
int32_t ChercherValeur(const TBlocElements* b, int32_t ADebut, int32_t AFin, const void* AValeur, bool AArriere) {
  // Covers a container without storage and a start at or past the end.
  if (!b || ADebut >= AFin) return -1;
  const TDescripteurElement& D = *b->FType;
  // Four- and eight-byte values whose equality is that of their bytes are compared as words,
  // without a call through the descriptor for each element.
  if (D.EgaliteOctets && D.Taille == 4) return ChercherMot<uint32_t>(b->Donnees(), ADebut, AFin, AValeur, AArriere);
  if (D.EgaliteOctets && D.Taille == 8) return ChercherMot<uint64_t>(b->Donnees(), ADebut, AFin, AValeur, AArriere);
  if (AArriere) {
    for (int32_t i = AFin - 1; i >= ADebut; --i)
      if (D.Egal(Adresse(b->Donnees(), static_cast<size_t>(i), D), AValeur)) return i;
  } else {
    for (int32_t i = ADebut; i < AFin; ++i)
      if (D.Egal(Adresse(b->Donnees(), static_cast<size_t>(i), D), AValeur)) return i;
  }
  return -1;
}

void Retenir(TBlocElements* b) {
  if (b) ++b->FReferences;
}

}  // namespace

// ---------------------------------------------------------------------------
// Shared members

TConteneurBrut::TConteneurBrut(const TConteneurBrut& o) noexcept : FCount(o.FCount), FItems(o.FItems) {
  Retenir(FItems);
}

TConteneurBrut::TConteneurBrut(TConteneurBrut&& o) noexcept : FCount(o.FCount), FItems(o.FItems) {
  o.FCount = 0;
  o.FItems = nullptr;
}

TConteneurBrut& TConteneurBrut::operator=(const TConteneurBrut& o) noexcept {
  // Retaining before releasing keeps the block alive when both sides share it, including
  // self-assignment with a single reference.
  Retenir(o.FItems);
  Relacher(FItems);
  FItems = o.FItems;
  FCount = o.FCount;
  return *this;
}

TConteneurBrut& TConteneurBrut::operator=(TConteneurBrut&& o) noexcept {
  if (this != &o) {
    Relacher(FItems);
    FItems = o.FItems;
    FCount = o.FCount;
    o.FItems = nullptr;
    o.FCount = 0;
  }
  return *this;
}

TConteneurBrut::~TConteneurBrut() { Relacher(FItems); }

void TConteneurBrut::Liberer() {
  FCount = 0;
  Relacher(FItems);
  FItems = nullptr;
}

// Only translates the index and does not check it. With 5 elements, -1 gives 4 and -6 gives -1,
// which callers still have to reject or clamp; with AZeroPourFin, 0 gives 5.
void TConteneurBrut::NormaliserIndice(int32_t& AIndice, bool AZeroPourFin) const {
  if (AIndice < 0)
    AIndice += FCount;
  else if (AZeroPourFin && AIndice == 0)
    AIndice = FCount;
}

const void* TConteneurBrut::GetItem(int32_t AIndice) const {
  NormaliserIndice(AIndice, false);
  if (AIndice < 0 || AIndice >= FCount) ErreurEtendue();
  return Element(AIndice);
}

void TConteneurBrut::SetItem(int32_t AIndice, const void* AValeur) {
  NormaliserIndice(AIndice, false);
  if (AIndice < 0 || AIndice >= FCount) ErreurEtendue();
  if (IndiceDans(AValeur) >= 0) {
    // A value of this storage: copied out before the storage is made private.
    std::vector<unsigned char> copie(FItems->FType->Taille);
    // The byte buffer knows nothing of the value built in it, so this construction must be paired
    // with the Detruire below.
    FItems->FType->CopierVers(copie.data(), AValeur, 1);
    RendreUnique();
    FItems->FType->Affecter(ElementModifiable(AIndice), copie.data());
    FItems->FType->Detruire(copie.data(), 1);
    return;
  }
  RendreUnique();
  FItems->FType->Affecter(ElementModifiable(AIndice), AValeur);
}

// Builds the new block before releasing the old one. Values are moved only when this container is
// the sole holder; a shared block must keep its values for the others, so they are copied. A
// shorter length truncates the count, and a length of 0 leaves no storage.
void TConteneurBrut::Redimensionner(int32_t ALongueur, const TDescripteurElement& D) {
  const bool unique = FItems && FItems->FReferences == 1;
  TBlocElements* nouveau = NouveauBloc(D, ALongueur, FItems ? FItems->Donnees() : nullptr, FCount, unique);
  Relacher(FItems);
  FItems = nouveau;
  FCount = std::min(FCount, std::max(ALongueur, 0));
}

void TConteneurBrut::RendreUnique() {
  // The length is unchanged, so becoming private does not alter the capacity.
  if (FItems && FItems->FReferences > 1) Redimensionner(FItems->FLongueur, *FItems->FType);
}

void TConteneurBrut::SupprimerPlage(int32_t AIndice, int32_t ANombre) {
  // Comparing with FCount - AIndice avoids the overflow that AIndice + ANombre could cause, and
  // also rejects an index past the end.
  if (AIndice < 0 || ANombre < 0 || ANombre > FCount - AIndice) ErreurEtendue();
  if (ANombre == 0) return;
  RendreUnique();
  const TDescripteurElement& D = *FItems->FType;
  // With 5 elements, removing 2 at index 1 leaves reste = 2: slots 3 and 4 move to 1 and 2, then
  // slots 3 and 4 are cleared. When the range reaches the end, only the count drops and the slots
  // keep stale values.
  const int32_t reste = FCount - AIndice - ANombre;
  if (reste > 0) {
    void* vers = ElementModifiable(AIndice);
    void* depuis = ElementModifiable(AIndice + ANombre);
    if (D.Trivial)
      std::memmove(vers, depuis, static_cast<size_t>(reste) * D.Taille);
    else
      D.Deplacer(vers, depuis, static_cast<size_t>(reste));
    void* libres = ElementModifiable(FCount - ANombre);
    if (D.Trivial)
      std::memset(libres, 0, static_cast<size_t>(ANombre) * D.Taille);
    else
      D.Effacer(libres, static_cast<size_t>(ANombre));
  }
  FCount -= ANombre;
}

void TConteneurBrut::ExtraireA(int32_t AIndice, void* AResultat) {
  NormaliserIndice(AIndice, false);
  if (AIndice < 0 || AIndice >= FCount) ErreurEtendue();
  // The value is copied out before the removal shifts its successors over it. AResultat must
  // already hold a constructed value, since it is assigned to.
  FItems->FType->Affecter(AResultat, Element(AIndice));
  SupprimerPlage(AIndice, 1);
}

void TConteneurBrut::Assign(const TConteneurBrut& ASource) {
  // Assigning a container to itself still has to end with a private block.
  if (this == &ASource) {
    RendreUnique();
    return;
  }
  // The copy is made even when the source is the only holder of its block, and it keeps the
  // source's capacity, not just its count.
  TBlocElements* copie =
      ASource.FItems ? NouveauBloc(*ASource.FItems->FType, ASource.FItems->FLongueur, ASource.FItems->Donnees(),
                                   ASource.FCount, false)
                     : nullptr;
  Relacher(FItems);
  FItems = copie;
  FCount = ASource.FCount;
}

void TConteneurBrut::Prendre(TConteneurBrut& ASource) { *this = std::move(ASource); }

// The block must already be private as well as have a free slot: nothing here checks for sharing.
void TConteneurBrut::PoserEnFin(const void* AValeur) {
  FItems->FType->Affecter(ElementModifiable(FCount), AValeur);
  ++FCount;
}

void TConteneurBrut::DepuisTableau(const void* ATableau, size_t ANombre, const TDescripteurElement& D) {
  const int32_t n = static_cast<int32_t>(ANombre);
  // The copy is complete before the old block is released, so ATableau may lie inside it.
  // NouveauBloc does not write to its source when AMouvoir is false, which makes the const_cast
  // harmless.
  TBlocElements* nouveau = NouveauBloc(D, n, const_cast<void*>(ATableau), n, false);
  Relacher(FItems);
  FItems = nouveau;
  FCount = n;
}

// Compares addresses as integers over the whole capacity, so a slot past the count is also
// recognised. With 4-byte elements, an address 12 bytes after the first value gives 3.
int32_t TConteneurBrut::IndiceDans(const void* AValeur) const {
  if (!FItems) return -1;
  auto debut = reinterpret_cast<uintptr_t>(FItems->Donnees());
  auto v = reinterpret_cast<uintptr_t>(AValeur);
  const size_t taille = FItems->FType->Taille;
  if (v < debut || v >= debut + static_cast<size_t>(FItems->FLongueur) * taille) return -1;
  return static_cast<int32_t>((v - debut) / taille);
}

// ---------------------------------------------------------------------------
// Lists

int32_t TListeBrute::Ajouter(const void* AValeur, const TDescripteurElement& D) {
  // Noted before any reallocation, after which AValeur could point into a released block; the
  // address is then rebuilt from the index.
  const int32_t propre = IndiceDans(AValeur);
  if (!FItems)
    Redimensionner(20, D);
  else if (FItems->FLongueur == FCount)
    Redimensionner(FCount + FCount / 2 + 1, D);
  else
    RendreUnique();
  if (propre >= 0) AValeur = Element(propre);
  PoserEnFin(AValeur);
  return FCount - 1;
}

void TListeBrute::AjouterTableau(const void* AValeurs, size_t ANombre, const TDescripteurElement& D) {
  for (size_t i = 0; i < ANombre; ++i) Ajouter(Adresse(AValeurs, i, D), D);
}

void TListeBrute::AjouterListe(const TListeBrute& AListe, const TDescripteurElement& D) {
  RendreUnique();
  // The count is read once, so a list appended to itself gains its original elements and the loop
  // ends.
  const int32_t n = AListe.FCount;
  for (int32_t i = 0; i < n; ++i) Ajouter(AListe.Element(i), D);
}

// Copies the elements to keep into a new list and takes over its storage. The old block lives
// until then, so AValeur may be one of its elements. The storage is replaced even when nothing
// matches, and removing every element leaves none.
int32_t TListeBrute::Enlever(const void* AValeur, const TDescripteurElement& D) {
  TListeBrute nouvelle;
  int32_t enleves = 0;
  for (int32_t i = 0; i < FCount; ++i) {
    if (D.Egal(Element(i), AValeur))
      ++enleves;
    else
      nouvelle.Ajouter(Element(i), D);
  }
  Prendre(nouvelle);
  return enleves;
}

int32_t TListeBrute::EnleverUneOccurrence(const void* AValeur, bool ADepuisLaFin) {
  // The start 0 means the whole list in both directions, because DernierIndiceDe reads it as the
  // end.
  const int32_t i = ADepuisLaFin ? DernierIndiceDe(AValeur, 0) : IndiceDe(AValeur, 0);
  if (i >= 0) SupprimerPlage(i, 1);
  return i;
}

void TListeBrute::Copier(bool APartager, TListeBrute& ADestination) const {
  if (APartager)
    static_cast<TConteneurBrut&>(ADestination) = *this;
  else
    ADestination.Assign(*this);
}

// Drops the old storage, then appends one by one, so the capacity follows the growth steps of
// Ajouter, unlike DepuisTableau, which allocates the exact length.
void TListeBrute::AffecterTableau(const void* AValeurs, size_t ANombre, const TDescripteurElement& D) {
  Liberer();
  AjouterTableau(AValeurs, ANombre, D);
}

int32_t TListeBrute::IndiceDe(const void* AValeur, int32_t AIndiceDepart) const {
  NormaliserIndice(AIndiceDepart, false);
  int32_t i = ChercherValeur(FItems, std::max(AIndiceDepart, 0), FCount, AValeur, false);
  // The not-found value is negative and also invalid as an index from the end: with 3 elements it
  // is -4, which normalises to -1.
  return i >= 0 ? i : -(FCount + 1);
}

int32_t TListeBrute::DernierIndiceDe(const void* AValeur, int32_t AIndiceDepart) const {
  // The start is an exclusive upper bound: with 5 elements, 0 searches indices 4 down to 0, and -1
  // gives 4, so the search begins at index 3.
  NormaliserIndice(AIndiceDepart, true);
  int32_t i = ChercherValeur(FItems, 0, std::min(AIndiceDepart, FCount), AValeur, true);
  return i >= 0 ? i : -(FCount + 1);
}

// ---------------------------------------------------------------------------
// Sorted sets

bool TEnsembleBrut::Chercher(const void* AValeur, int32_t& APosition, int32_t AIndiceDebut,
                             const TDescripteurElement& D) const {
  // On an empty set hi is -1, so the loop is skipped and the absent storage is not read.
  int32_t lo = std::max(AIndiceDebut, 0), hi = FCount - 1;
  while (hi >= lo) {
    // Adding as unsigned keeps the sum of two large indices from overflowing int32_t.
    const int32_t milieu = static_cast<int32_t>((static_cast<uint32_t>(lo) + static_cast<uint32_t>(hi)) / 2);
    const void* e = Element(milieu);
    if (D.Inferieur(e, AValeur)) {
      lo = milieu + 1;
    } else if (D.Egal(e, AValeur)) {
      APosition = milieu;
      return true;
    } else {
      hi = milieu - 1;
    }
  }
  // When the value is absent, lo is where it must be inserted to keep the order. Looking for 25 in
  // {10, 20, 30}: 20 is lower, so lo becomes 2; 30 is not, so hi becomes 1, and the position is 2.
  APosition = lo;
  return false;
}

int32_t TEnsembleBrut::IndiceDe(const void* AValeur, const TDescripteurElement& D) const {
  int32_t p;
  return Chercher(AValeur, p, 0, D) ? p : -(FCount + 1);
}

bool TEnsembleBrut::Ajouter(const void* AValeur, const TDescripteurElement& D) {
  int32_t p;
  if (Chercher(AValeur, p, 0, D)) return false;
  InsererA(p, AValeur, D);
  return true;
}

// Inserts without checking the order: AIndice must be the position Chercher gave for this value. A
// full or absent block is replaced by one with 6 free slots.
void TEnsembleBrut::InsererA(int32_t AIndice, const void* AValeur, const TDescripteurElement& D) {
  int32_t propre = IndiceDans(AValeur);
  if (!FItems || FItems->FLongueur == FCount)
    Redimensionner(FCount + 6, D);
  else
    RendreUnique();
  if (AIndice < FCount) {
    void* depuis = ElementModifiable(AIndice);
    void* vers = ElementModifiable(AIndice + 1);
    const size_t n = static_cast<size_t>(FCount - AIndice);
    if (D.Trivial)
      std::memmove(vers, depuis, n * D.Taille);
    else
      D.Deplacer(vers, depuis, n);
    // The shift moved the value up one slot if it lay at or after the insertion point.
    if (propre >= AIndice) ++propre;
  }
  if (propre >= 0) AValeur = Element(propre);
  D.Affecter(ElementModifiable(AIndice), AValeur);
  ++FCount;
}

void TEnsembleBrut::AjouterTableau(const void* AValeurs, size_t ANombre, const TDescripteurElement& D) {
  for (size_t i = 0; i < ANombre; ++i) Ajouter(Adresse(AValeurs, i, D), D);
}

void TEnsembleBrut::AssignSorted(const void* AValeurs, size_t ANombre, const TDescripteurElement& D) {
  // With the count at 0, Redimensionner carries over no old value, and an exception in the loop
  // leaves the set empty, since the count is set only at the end.
  FCount = 0;
  Redimensionner(static_cast<int32_t>(ANombre), D);
  int32_t n = 0;
  for (size_t i = 0; i < ANombre; ++i) {
    const char* v = Adresse(AValeurs, i, D);
    if (i > 0) {
      const char* precedent = Adresse(AValeurs, i - 1, D);
      if (!D.Inferieur(precedent, v)) {
        // Repeated values are stored once: {1, 2, 2, 5} ends with a count of 3 in 4 slots.
        if (D.Egal(precedent, v)) continue;
        throw ERangeError(LoadResString(SListeNonTriee));
      }
    }
    D.Affecter(ElementModifiable(n), v);
    ++n;
  }
  FCount = n;
}

void TEnsembleBrut::CalculerUnion(const TEnsembleBrut& AAutre, TEnsembleBrut& AResultat,
                                  const TDescripteurElement& D) const {
  // The result is built apart because AResultat may be this set, as in AjouterEnsemble, and the
  // operands are read until the end.
  TEnsembleBrut r;
  // Room for both sets without common values, so PoserEnFin always finds a free slot. {1, 3} and
  // {2, 3} give {1, 2, 3} in 4 slots.
  r.Redimensionner(FCount + AAutre.FCount, D);
  int32_t i = 0, j = 0;
  while (i < FCount && j < AAutre.FCount) {
    const void* a = Element(i);
    const void* b = AAutre.Element(j);
    if (D.Inferieur(a, b)) {
      r.PoserEnFin(a);
      ++i;
    } else if (D.Egal(a, b)) {
      r.PoserEnFin(a);
      ++i;
      ++j;
    } else {
      r.PoserEnFin(b);
      ++j;
    }
  }
  for (; i < FCount; ++i) r.PoserEnFin(Element(i));
  for (; j < AAutre.FCount; ++j) r.PoserEnFin(AAutre.Element(j));
  AResultat.Prendre(r);
}

void TEnsembleBrut::CalculerIntersection(const TEnsembleBrut& AAutre, TEnsembleBrut& AResultat,
                                         const TDescripteurElement& D) const {
  TEnsembleBrut r;
  r.Redimensionner(std::max(FCount, AAutre.FCount), D);
  int32_t i = 0, j = 0;
  while (i < FCount && j < AAutre.FCount) {
    const void* a = Element(i);
    const void* b = AAutre.Element(j);
    // Only a value present on both sides is kept; otherwise the side with the lower value
    // advances, as the other set can no longer contain that value.
    if (D.Egal(a, b)) {
      r.PoserEnFin(a);
      ++i;
      ++j;
    } else if (D.Inferieur(a, b)) {
      ++i;
    } else {
      ++j;
    }
  }
  AResultat.Prendre(r);
}

void TEnsembleBrut::CalculerDifference(const TEnsembleBrut& AAutre, TEnsembleBrut& AResultat,
                                       const TDescripteurElement& D) const {
  TEnsembleBrut r;
  r.Redimensionner(FCount, D);
  // Each search resumes where the previous one ended: the values rise, so none of the later ones
  // can lie before that position.
  int32_t position = 0;
  for (int32_t i = 0; i < FCount; ++i)
    if (!AAutre.Chercher(Element(i), position, position, D)) r.PoserEnFin(Element(i));
  AResultat.Prendre(r);
}

int32_t TEnsembleBrut::AjouterEnsemble(const TEnsembleBrut& AAutre, const TDescripteurElement& D) {
  // Read first because the union replaces this set; the difference is the number of values that
  // were new.
  const int32_t avant = FCount;
  CalculerUnion(AAutre, *this, D);
  return FCount - avant;
}

void TEnsembleBrut::Intersection(const TEnsembleBrut& AAutre, const TDescripteurElement& D) {
  CalculerIntersection(AAutre, *this, D);
}

bool TEnsembleBrut::Enlever(const void* AValeur, const TDescripteurElement& D) {
  int32_t p;
  if (!Chercher(AValeur, p, 0, D)) return false;
  SupprimerPlage(p, 1);
  return true;
}

// ---------------------------------------------------------------------------
// Iterators

TIterateurBrut::TIterateurBrut(const TConteneurBrut& AConteneur)
    : FItems(AConteneur.FItems), FLimIndex(static_cast<uint32_t>(AConteneur.FCount)) {
  // The extra reference makes a later write to the container go to a new block, while the limit
  // taken at the start fixes how many elements are walked.
  Retenir(FItems);
}

TIterateurBrut::TIterateurBrut(const TIterateurBrut& o)
    : FItems(o.FItems), FLimIndex(o.FLimIndex), FIndexCourant(o.FIndexCourant) {
  Retenir(FItems);
}

TIterateurBrut::~TIterateurBrut() { Relacher(FItems); }

Chaine JoindreChaines(const Chaine* AValeurs, int32_t ANombre, const Chaine& ASeparateur) {
  Chaine t;
  for (int32_t i = 0; i < ANombre; ++i) {
    // Testing the text rather than the index drops separators after leading empty strings only:
    // "", "a", "", "b" joined with "," give "a,,b".
    if (!t.empty()) t += ASeparateur;
    t += AValeurs[i];
  }
  return t;
}
