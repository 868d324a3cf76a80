/*
 * Keeps ascending tables of 32-bit identifiers in buffers that grow and shrink by five elements. A
 * sorted insertion or removal starts with a bisection, whose answer doubles as the insertion
 * place, then shifts the tail by one position. The functions taking a record keep its count,
 * capacity and buffer in step, while those in `tableind` know only a pointer and a count. Unsorted
 * additions are possible, but the searches and the intersection need the order restored first.
 */
#include "foundation/containers/TableInd.h"

#include "foundation/containers/CustomArray.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {
constexpr uint32_t KPage = 5;

void Grandir(TypeTableauIndices& T) {
  if (T.NombreElements < T.NombreMaxElements) return;
  T.NombreMaxElements += KPage;
  T.Table = tableind::Reallouer(T.Table, T.NombreElements, T.NombreMaxElements);
}
}  // namespace

namespace tableind {

// With {3, 7, 9} and 5, the bounds start at 0 and 4; reading 7 then 3 brings them to 2 and 1, and
// 2 is returned. Both starting bounds lie outside the table, so an empty one answers 1 without
// reading the buffer.
uint32_t Rang(const uint32_t* ATable, uint32_t ANombre, uint32_t AIndice) {
  int64_t lo = 0, hi = int64_t{ANombre} + 1;
  while (lo + 1 < hi) {
    const int64_t mid = (lo + hi) / 2;
    const uint32_t e = ATable[mid - 1];
    // An equal element passes both tests, so both bounds meet on mid and the loop ends there.
    // Among duplicates this need not be the first.
    if (e >= AIndice) hi = mid;
    if (AIndice >= e) lo = mid;
  }
  return static_cast<uint32_t>(hi);
}

void TrierRapidement(uint32_t* ATable, int64_t ALo, int64_t AHi) {
  while (ALo < AHi) {
    const uint32_t pivot = ATable[ALo - 1];
    int64_t i = ALo - 1, j = AHi + 1;
    for (;;) {
      do ++i;
      while (ATable[i - 1] < pivot);
      do --j;
      while (ATable[j - 1] > pivot);
      // With the first element as pivot, j ends below AHi, so both sides are shorter than the
      // range: {5, 1, 4, 1, 3} becomes {3, 1, 4, 1, 5} with j = 4.
      if (j <= i) break;
      std::swap(ATable[i - 1], ATable[j - 1]);
    }
    // The smaller side recursively, the other in the loop.
    if (j - ALo < AHi - j) {
      // Recursing on at most half the range keeps the depth logarithmic, even for sorted input.
      TrierRapidement(ATable, ALo, j);
      ALo = j + 1;
    } else {
      TrierRapidement(ATable, j + 1, AHi);
      AHi = j;
    }
  }
}

void Decaler(uint32_t* ATable, uint32_t ANombre, uint32_t APosition) {
  if (APosition <= ANombre) std::memmove(ATable + APosition, ATable + APosition - 1, (ANombre - APosition + 1) * 4);
}

void Resserrer(uint32_t* ATable, uint32_t ANombre, uint32_t APosition) {
  if (APosition < ANombre) std::memmove(ATable + APosition - 1, ATable + APosition, (ANombre - APosition) * 4);
  ATable[ANombre - 1] = 0;
}

uint32_t* Reallouer(uint32_t* AAncien, uint32_t ANombre, uint32_t ACapacite) {
  uint32_t* t = ACapacite ? new uint32_t[ACapacite]() : nullptr;
  if (t && AAncien) std::memcpy(t, AAncien, std::min(ANombre, ACapacite) * 4);
  delete[] AAncien;
  return t;
}

}  // namespace tableind

void InitialiserTableauIndices(TypeTableauIndices& T) {
  T.NombreElements = 0;
  T.NombreMaxElements = KPage;
  T.Table = new uint32_t[KPage]();
}

void LibererTableauIndices(TypeTableauIndices& T) {
  delete[] T.Table;
  T.Table = nullptr;
  T.NombreElements = 0;
  T.NombreMaxElements = 0;
}

void ViderTableauIndices(TypeTableauIndices& T) {
  LibererTableauIndices(T);
  InitialiserTableauIndices(T);
}

void InitialiserTableauIndicesDepuisTableau(TypeTableauIndices& T, std::span<const uint32_t> AElements) {
  const auto n = static_cast<uint32_t>(AElements.size());
  // Rounds past n to leave a free slot: 3 gives 5, and 5 gives 10.
  T.NombreMaxElements = (n / KPage) * KPage + KPage;
  T.Table = new uint32_t[T.NombreMaxElements]();
  if (n) std::memcpy(T.Table, AElements.data(), n * 4);
  T.NombreElements = n;
}

void CopierTableauIndices(const TypeTableauIndices& Src, TypeTableauIndices& Dst) {
  // Freeing Dst would destroy the source if both were the same record.
  if (&Src == &Dst) return;
  LibererTableauIndices(Dst);
  Dst.NombreMaxElements = Src.NombreMaxElements;
  Dst.NombreElements = Src.NombreElements;
  if (Src.Table && Src.NombreMaxElements) {
    Dst.Table = new uint32_t[Src.NombreMaxElements];
    std::memcpy(Dst.Table, Src.Table, Src.NombreMaxElements * 4);
  }
}

uint32_t RangIndiceTableauIndices(uint32_t AIndice, const TypeTableauIndices& T) {
  return tableind::Rang(T.Table, T.NombreElements, AIndice);
}

bool TrouverIndiceTableauIndices(uint32_t AIndice, const TypeTableauIndices& T, uint32_t& APosition) {
  APosition = RangIndiceTableauIndices(AIndice, T);
  return APosition <= T.NombreElements && T.Table[APosition - 1] == AIndice;
}

bool ContientIndiceTableauIndices(const TypeTableauIndices& T, uint32_t AIndice) {
  uint32_t p;
  return TrouverIndiceTableauIndices(AIndice, T, p);
}

bool AjouterUnIndiceTableauIndices(uint32_t AIndice, TypeTableauIndices& T) {
  uint32_t p;
  if (TrouverIndiceTableauIndices(AIndice, T, p)) return false;
  // Done before the shift, which needs a slot past the last element; p stays right because
  // reallocation keeps the positions.
  Grandir(T);
  tableind::Decaler(T.Table, T.NombreElements, p);
  T.Table[p - 1] = AIndice;
  ++T.NombreElements;
  return true;
}

bool AjouterUnIndiceNonTrieTableauIndices(uint32_t AIndice, TypeTableauIndices& T) {
  Grandir(T);
  T.Table[T.NombreElements++] = AIndice;
  return true;
}

void SupprimerIemeElementTableauIndices(uint32_t APosition, TypeTableauIndices& T) {
  tableind::Resserrer(T.Table, T.NombreElements, APosition);
  --T.NombreElements;
  // Going from 6 to 5 elements drops a capacity of 10 to 5. Removing the last element at capacity
  // 5 frees the buffer, and Grandir later restarts from 0.
  if (T.NombreMaxElements >= KPage && T.NombreElements == T.NombreMaxElements - KPage) {
    T.NombreMaxElements -= KPage;
    T.Table = tableind::Reallouer(T.Table, T.NombreElements, T.NombreMaxElements);
  }
}

bool SupprimerUnIndiceTableauIndices(uint32_t AIndice, TypeTableauIndices& T) {
  uint32_t p;
  if (!TrouverIndiceTableauIndices(AIndice, T, p)) return false;
  SupprimerIemeElementTableauIndices(p, T);
  return true;
}

uint32_t IndiceTableauIndices(const TypeTableauIndices& T, uint32_t APosition) { return T.Table[APosition - 1]; }

void TrierTableauIndices(TypeTableauIndices& T) { tableind::TrierRapidement(T.Table, 1, T.NombreElements); }

bool IntersectionTableauIndices(TypeTableauIndices& T, const TypeTableauIndices& T2) {
  uint32_t i = T2.NombreElements;
  // Walking down, a removal shifts only positions already visited. For {1, 4, 6} and {4, 5}, 6
  // goes, 4 stays, and 1 goes once i reaches 0.
  for (uint32_t j = T.NombreElements; j >= 1; --j) {
    const uint32_t e = T.Table[j - 1];
    while (i > 0 && e < T2.Table[i - 1]) --i;
    if (i == 0 || T2.Table[i - 1] < e) SupprimerIemeElementTableauIndices(j, T);
  }
  return T.NombreElements > 0;
}

int ComparerTableauxIndices(const TypeTableauIndices& T1, const TypeTableauIndices& T2) {
  if (T1.NombreElements != T2.NombreElements) return T1.NombreElements < T2.NombreElements ? -1 : 1;
  return ComparerMemoireCardinaux(T1.Table, T2.Table, size_t{T1.NombreElements} * 4);
}

int ComparerMemoireCardinaux(const void* P1, const void* P2, size_t ATailleOctets) {
  const auto* a = static_cast<const uint32_t*>(P1);
  const auto* b = static_cast<const uint32_t*>(P2);
  // Words are compared as numbers, since a byte comparison would put 256 before 1 on a
  // little-endian machine. Bytes past the last whole word are ignored.
  for (size_t i = 0; i < ATailleOctets / 4; ++i)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  return 0;
}

void TableauIndicesEnTableauCardinaux(const TypeTableauIndices& T, TCardinalDynArray& A) {
  A.assign(T.Table, T.Table + T.NombreElements);
}

void TableauIndicesDepuisTableauCardinaux(TypeTableauIndices& T, const TCardinalDynArray& A) {
  ViderTableauIndices(T);
  for (uint32_t v : A) AjouterUnIndiceNonTrieTableauIndices(v, T);
}

void TableauIndicesDepuisArrayOfNumero(TypeTableauIndices& T, const TArrayOfNumero& ANumeros) {
  ViderTableauIndices(T);
  for (uint32_t v : ANumeros.Elements()) AjouterUnIndiceNonTrieTableauIndices(v, T);
}

void TableauIndicesVersArrayOfNumero(const TypeTableauIndices& T, TArrayOfNumero& ANumeros) {
  ANumeros.Vider();
  for (uint32_t i = 0; i < T.NombreElements; ++i) ANumeros.AjouterElement(T.Table[i]);
}
