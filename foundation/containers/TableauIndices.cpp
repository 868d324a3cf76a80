/*
 * Holds a serialisable table of 32-bit values in one owned buffer whose capacity moves by pages.
 * Insertions and removals work on a 1-based position and shift the tail with the `tableind`
 * functions. Nothing here checks that the table is sorted: bisection, `Add`, `AUnIndiceEnCommun`
 * and `Intersection` rely on ascending order, which the unsorted additions can break and the sorts
 * restore. A capacity of 0 means no buffer, and `Add`, `AddNonTries` and `Sommer` then simply copy
 * their source.
 */
#include "foundation/containers/TableauIndices.h"

#include <cstring>
#include <utility>

#include "foundation/serial/Formatter.h"

constinit const TClasseDe<TTableauIndices, TClasseTableauIndices> TTableauIndices::Classe{u"TTableauIndices",
                                                                                         &TObjetSerialisable::Classe};

void TClasseTableauIndices::DeclarerInstanciateurs(const TRef<IMetaInfoClasse>& AMetaInfo) const {
  AMetaInfo->AjouterInterface(IInstanciateur::IID, Creer<TInstanciateurTableauIndices>(this));
}

TObject* TInstanciateurTableauIndices::Instancier() { return Creer<TTableauIndices>(16); }

TTableauIndices::TTableauIndices(int ATaillePage) : FTaillePage(ATaillePage) {}

TTableauIndices::TTableauIndices(const TTableauIndices* ATableauSrc) : FTaillePage(16) {
  // Assign does not copy the page size, so the new table keeps 16. A null source gives an empty
  // table.
  if (ATableauSrc) Assign(*ATableauSrc);
}

TTableauIndices::TTableauIndices(bool ADetacher) : TObjetSerialisable(ADetacher) {}

TTableauIndices::~TTableauIndices() { Vider(); }

void TTableauIndices::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
  // The count precedes the values because DeserialiserTout sizes the buffer from it; a change of
  // layout here needs the same change there.
  AFormatter->Write(int32_t{FNombreElements});
  for (int i = 0; i < FNombreElements; ++i) AFormatter->Write(FTable[i]);
}

void TTableauIndices::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  Vider();
  TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
  if (FTaillePage == 0) FTaillePage = 16;
  int32_t n = 0;
  AFormatter->Read(n);
  if (n <= 0 || AFormatter->ControlerNombre(n, 4) != 0) return;
  const int page = static_cast<int>(Page());
  // Rounded up to whole pages: with pages of 16, a count of 16 gives 16 and 17 gives 32. The sum
  // is 64-bit so that it cannot overflow.
  Reallouer(static_cast<int>((static_cast<int64_t>(n) + page - 1) / page * page));
  for (int i = 0; i < n; ++i) AFormatter->Read(FTable[i]);
  // Set last, so that the elements count only once all are read.
  FNombreElements = n;
}

void TTableauIndices::Vider() {
  delete[] FTable;
  FTable = nullptr;
  FNombreMaxElements = 0;
  FNombreElements = 0;
}

void TTableauIndices::Reallouer(int ACapacite) {
  FTable = tableind::Reallouer(FTable, static_cast<uint32_t>(FNombreElements), static_cast<uint32_t>(ACapacite));
  FNombreMaxElements = ACapacite;
}

void TTableauIndices::Reserver(int ANombre) {
  if (ANombre <= FNombreMaxElements) return;
  int c = FNombreMaxElements;
  while (c < ANombre) c += static_cast<int>(Page());
  Reallouer(c);
}

uint32_t TTableauIndices::RangIndice(uint32_t AIndice) const {
  return tableind::Rang(FTable, static_cast<uint32_t>(FNombreElements), AIndice);
}

bool TTableauIndices::TrouverIndice(uint32_t AIndice, uint32_t& APositionTrouvee) const {
  APositionTrouvee = RangIndice(AIndice);
  return APositionTrouvee <= static_cast<uint32_t>(FNombreElements) && FTable[APositionTrouvee - 1] == AIndice;
}

bool TTableauIndices::TrouverIndice(uint32_t AIndice) const {
  uint32_t p;
  return TrouverIndice(AIndice, p);
}

// When nothing is found APositionTrouvee is left untouched, unlike in TrouverIndice, which gives
// the insertion place.
bool TTableauIndices::TrouverIndiceNonTrie(uint32_t AIndice, uint32_t& APositionTrouvee) const {
  for (int i = 0; i < FNombreElements; ++i)
    if (FTable[i] == AIndice) {
      APositionTrouvee = static_cast<uint32_t>(i + 1);
      return true;
    }
  return false;
}

void TTableauIndices::InsererA(uint32_t AIndice, uint32_t APosition) {
  if (FNombreElements == FNombreMaxElements) Reallouer(FNombreMaxElements + static_cast<int>(Page()));
  tableind::Decaler(FTable, static_cast<uint32_t>(FNombreElements), APosition);
  FTable[APosition - 1] = AIndice;
  ++FNombreElements;
}

bool TTableauIndices::AjouterUnIndice(uint32_t AIndice) {
  uint32_t p;
  if (TrouverIndice(AIndice, p)) return false;
  InsererA(AIndice, p);
  return true;
}

bool TTableauIndices::AjouterUnIndiceAvecDoublon(uint32_t AIndice) {
  uint32_t p;
  TrouverIndice(AIndice, p);
  // Found or not, p keeps the order: a new copy goes in front of the equal element found.
  InsererA(AIndice, p);
  return true;
}

bool TTableauIndices::AjouterUnIndiceNonTrie(uint32_t AIndice) {
  InsererA(AIndice, static_cast<uint32_t>(FNombreElements) + 1);
  return true;
}

bool TTableauIndices::AjouterEnIemePosition(uint32_t AIndice, int APosition) {
  if (APosition <= 0) return false;
  if (APosition > FNombreMaxElements || FNombreElements == FNombreMaxElements) {
    int c = FNombreMaxElements;
    // At least one page is added, since a full table needs a slot even for a position inside it.
    // With pages of 16 and a full capacity of 16, position 5 gives 32 and position 40 gives 48.
    do c += static_cast<int>(Page());
    while (c < APosition);
    Reallouer(c);
  }
  if (APosition > FNombreElements) {
    // Past the end, the gap joins the table as zeros: position 6 in a table of 3 zeroes 4 and 5
    // and brings the count to 6.
    for (int i = FNombreElements; i < APosition - 1; ++i) FTable[i] = 0;
    FNombreElements = APosition;
  } else {
    tableind::Decaler(FTable, static_cast<uint32_t>(FNombreElements), static_cast<uint32_t>(APosition));
    ++FNombreElements;
  }
  FTable[APosition - 1] = AIndice;
  return true;
}

void TTableauIndices::SupprimerIemeElement(int APosition) {
  tableind::Resserrer(FTable, static_cast<uint32_t>(FNombreElements), static_cast<uint32_t>(APosition));
  --FNombreElements;
  const int page = static_cast<int>(Page());
  // With pages of 16, going from 17 to 16 elements takes a capacity of 32 down to 16, and removing
  // the last element at capacity 16 frees the buffer.
  if (FNombreElements == FNombreMaxElements - page) Reallouer(FNombreMaxElements - page);
}

bool TTableauIndices::SupprimerUnIndice(uint32_t AIndice) {
  uint32_t p;
  if (!TrouverIndice(AIndice, p)) return false;
  SupprimerIemeElement(static_cast<int>(p));
  return true;
}

bool TTableauIndices::SupprimerUnIndiceNonTrie(uint32_t AIndice) {
  uint32_t p;
  if (!TrouverIndiceNonTrie(AIndice, p)) return false;
  SupprimerIemeElement(static_cast<int>(p));
  return true;
}

// Keeps the first of equal values, in place order and without needing a sorted table: {5, 2, 5, 1}
// gives {5, 2, 1}. The search is linear, so the time grows with the square of the count.
void TTableauIndices::SupprimerDoublons() {
  TTableauIndices tmp(16);
  uint32_t p;
  for (int i = 0; i < FNombreElements; ++i)
    if (!tmp.TrouverIndiceNonTrie(FTable[i], p)) tmp.AjouterUnIndiceNonTrie(FTable[i]);
  Vider();
  // Vider left this table without a buffer, so tmp receives null and its destructor does not free
  // the buffer handed over.
  std::swap(FTable, tmp.FTable);
  std::swap(FNombreElements, tmp.FNombreElements);
  std::swap(FNombreMaxElements, tmp.FNombreMaxElements);
}

void TTableauIndices::Assign(const TTableauIndices& ASrc) {
  if (&ASrc == this) return;
  Vider();
  if (ASrc.FNombreMaxElements > 0) {
    FTable = new uint32_t[static_cast<size_t>(ASrc.FNombreMaxElements)];
    std::memcpy(FTable, ASrc.FTable, static_cast<size_t>(ASrc.FNombreMaxElements) * 4);
  }
  FNombreMaxElements = ASrc.FNombreMaxElements;
  FNombreElements = ASrc.FNombreElements;
}

void TTableauIndices::Add(const TTableauIndices& ASrc) {
  if (FNombreMaxElements == 0) {
    Assign(ASrc);
    return;
  }
  Reserver(FNombreElements + ASrc.FNombreElements);
  // Both are sorted without duplicates; so is their union.
  std::vector<uint32_t> fusion;
  fusion.reserve(static_cast<size_t>(FNombreElements + ASrc.FNombreElements));
  int i = 0, j = 0;
  while (i < FNombreElements || j < ASrc.FNombreElements) {
    // An exhausted side is tested before its element is read. Equal values are taken once: {1, 4,
    // 6} and {4, 5} give {1, 4, 5, 6}.
    if (j >= ASrc.FNombreElements || (i < FNombreElements && FTable[i] < ASrc.FTable[j])) {
      fusion.push_back(FTable[i++]);
    } else if (i >= FNombreElements || ASrc.FTable[j] < FTable[i]) {
      fusion.push_back(ASrc.FTable[j++]);
    } else {
      fusion.push_back(FTable[i++]);
      ++j;
    }
  }
  std::memcpy(FTable, fusion.data(), fusion.size() * 4);
  FNombreElements = static_cast<int32_t>(fusion.size());
}

// Only this table needs to be sorted, and values absent from it are skipped. Each source value
// removes at most one element, so a duplicate here outlives a single mention.
void TTableauIndices::Sub(const TTableauIndices& ASrc) {
  for (int j = 0; j < ASrc.FNombreElements; ++j) SupprimerUnIndice(ASrc.FTable[j]);
}

void TTableauIndices::AddNonTries(const TTableauIndices& ASrc) {
  if (FNombreMaxElements == 0) {
    Assign(ASrc);
    return;
  }
  Reserver(FNombreElements + ASrc.FNombreElements);
  if (ASrc.FNombreElements) std::memcpy(FTable + FNombreElements, ASrc.FTable, static_cast<size_t>(ASrc.FNombreElements) * 4);
  FNombreElements += ASrc.FNombreElements;
}

void TTableauIndices::Sommer(const TTableauIndices& ASrc) {
  if (FNombreMaxElements == 0) {
    Assign(ASrc);
    return;
  }
  // Tables of different lengths are left as they are; the sums below wrap at 32 bits.
  if (FNombreElements != ASrc.FNombreElements) return;
  for (int i = 0; i < FNombreElements; ++i) FTable[i] += ASrc.FTable[i];
}

bool TTableauIndices::Parcourir(const TypeMethodeParcoursIndice& ATraitement, TObject* AParametre, uint32_t& ARetour) {
  ARetour = 0;
  bool r = false;
  for (int i = 0; i < FNombreElements; ++i) {
    // Position being treated. After a full run it equals the count, just as when the last element
    // stopped the run, so the returned flag is needed to tell these apart. An empty table gives 0.
    ARetour = static_cast<uint32_t>(i + 1);
    r = ATraitement(this, FTable[i], AParametre);
    if (r) break;
  }
  return r;
}

void TTableauIndices::TrierRapidement() { tableind::TrierRapidement(FTable, 1, FNombreElements); }

void TTableauIndices::TrierABulle() {
  if (FNombreElements < 2) return;
  bool echange;
  do {
    echange = false;
    // The comparison must stay strict: swapping equal values would set echange on every pass and
    // the loop would not end.
    for (int i = 0; i + 1 < FNombreElements; ++i)
      if (FTable[i] > FTable[i + 1]) {
        std::swap(FTable[i], FTable[i + 1]);
        echange = true;
      }
  } while (echange);
}

// The bisection runs in ASrc, which must be sorted; this table need not be. An empty table is
// included in any other.
bool TTableauIndices::EstInclusDans(const TTableauIndices& ASrc) const {
  for (int i = 0; i < FNombreElements; ++i)
    if (!ASrc.TrouverIndice(FTable[i])) return false;
  return true;
}

bool TTableauIndices::AUnIndiceEnCommun(const TTableauIndices& ASrc) const {
  int i = 0, j = 0;
  while (i < FNombreElements && j < ASrc.FNombreElements) {
    if (FTable[i] == ASrc.FTable[j]) return true;
    if (FTable[i] < ASrc.FTable[j])
      ++i;
    else
      ++j;
  }
  return false;
}

TTableauIndices* TTableauIndices::Intersection(const TTableauIndices& ASrc) const {
  auto* r = Creer<TTableauIndices>(ASrc.FTaillePage);
  int i = 0, j = 0;
  while (i < FNombreElements && j < ASrc.FNombreElements) {
    if (FTable[i] == ASrc.FTable[j]) {
      // Matches come in ascending order, so appending keeps the result sorted.
      r->AjouterUnIndiceNonTrie(FTable[i]);
      ++i;
      ++j;
    } else if (FTable[i] < ASrc.FTable[j]) {
      ++i;
    } else {
      ++j;
    }
  }
  return r;
}

void TTableauIndices::AjouterIndices(std::span<const uint32_t> AIndices) {
  // Adding one by one keeps the order and drops duplicates. AIndices must not point into this
  // table's own buffer, which an insertion may free.
  for (uint32_t v : AIndices) AjouterUnIndice(v);
}
