// Sorted tables of unsigned identifiers as bare records.
//
// `TypeTableauIndices` is a value without constructor or destructor: its
// holder calls `InitialiserTableauIndices` before use and
// `LibererTableauIndices` at the end; `CopierTableauIndices` makes an
// independent copy (the record itself cannot be copied, so two holders never
// share one buffer by accident). Positions are 1-based; elements compare as
// unsigned 32-bit values; the capacity grows and shrinks by 5 elements.
// Callers keep positions within 1..count.
//
// The buffer algorithms (bisection, quick sort, merge steps) at the end are
// shared with `TTableauIndices`.
//
// Thread contract: none; a table belongs to one holder at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

using TCardinalDynArray = std::vector<uint32_t>;
class TArrayOfNumero;

struct TypeTableauIndices {
  uint32_t NombreMaxElements = 0;
  uint32_t NombreElements = 0;
  uint32_t* Table = nullptr;

  TypeTableauIndices() = default;
  TypeTableauIndices(const TypeTableauIndices&) = delete;
  TypeTableauIndices& operator=(const TypeTableauIndices&) = delete;
};

void InitialiserTableauIndices(TypeTableauIndices& T);
void LibererTableauIndices(TypeTableauIndices& T);
void ViderTableauIndices(TypeTableauIndices& T);
void InitialiserTableauIndicesDepuisTableau(TypeTableauIndices& T, std::span<const uint32_t> AElements);
// Dst's own buffer, if any, is freed first.
void CopierTableauIndices(const TypeTableauIndices& Src, TypeTableauIndices& Dst);
uint32_t RangIndiceTableauIndices(uint32_t AIndice, const TypeTableauIndices& T);
bool TrouverIndiceTableauIndices(uint32_t AIndice, const TypeTableauIndices& T, uint32_t& APosition);
bool ContientIndiceTableauIndices(const TypeTableauIndices& T, uint32_t AIndice);
bool AjouterUnIndiceTableauIndices(uint32_t AIndice, TypeTableauIndices& T);
bool AjouterUnIndiceNonTrieTableauIndices(uint32_t AIndice, TypeTableauIndices& T);
void SupprimerIemeElementTableauIndices(uint32_t APosition, TypeTableauIndices& T);
bool SupprimerUnIndiceTableauIndices(uint32_t AIndice, TypeTableauIndices& T);
uint32_t IndiceTableauIndices(const TypeTableauIndices& T, uint32_t APosition);
void TrierTableauIndices(TypeTableauIndices& T);
// Keeps in T only the elements also in T2 (both sorted); true when T is not
// empty afterwards.
bool IntersectionTableauIndices(TypeTableauIndices& T, const TypeTableauIndices& T2);
// Fewer elements first; equal counts compare word by word.
int ComparerTableauxIndices(const TypeTableauIndices& T1, const TypeTableauIndices& T2);
int ComparerMemoireCardinaux(const void* P1, const void* P2, size_t ATailleOctets);
void TableauIndicesEnTableauCardinaux(const TypeTableauIndices& T, TCardinalDynArray& A);
void TableauIndicesDepuisTableauCardinaux(TypeTableauIndices& T, const TCardinalDynArray& A);
// Every element of the array, unsorted.
void TableauIndicesDepuisArrayOfNumero(TypeTableauIndices& T, const TArrayOfNumero& ANumeros);
// Empties the array, then adds every element by its own rules (sorting,
// duplicates).
void TableauIndicesVersArrayOfNumero(const TypeTableauIndices& T, TArrayOfNumero& ANumeros);

namespace tableind {
// Over a buffer whose position p (1-based) is ATable[p - 1].
// The position of an element equal to AIndice, else of the first greater one
// (ANombre + 1 when all are smaller).
uint32_t Rang(const uint32_t* ATable, uint32_t ANombre, uint32_t AIndice);
// Ascending quick sort of positions ALo..AHi (Hoare's partition, first
// element as pivot).
void TrierRapidement(uint32_t* ATable, int64_t ALo, int64_t AHi);
// Moves positions APosition..ANombre one place up (the buffer has room).
void Decaler(uint32_t* ATable, uint32_t ANombre, uint32_t APosition);
// Moves positions APosition+1..ANombre one place down and zeroes position
// ANombre.
void Resserrer(uint32_t* ATable, uint32_t ANombre, uint32_t APosition);
// A new zeroed buffer of ACapacite elements holding the first ANombre
// elements of AAncien (which is freed); nil for a capacity of 0.
uint32_t* Reallouer(uint32_t* AAncien, uint32_t ANombre, uint32_t ACapacite);
}  // namespace tableind
