// Long bit sets: sets of small numbers of any size, held as arrays of
// 32-bit words; bit n lies in word n / 32 at bit n % 32. The caller owns the
// array; operations that cover a whole set take its size in bits and work on
// whole words (bits beyond the size in the last word are not masked).
//
// Thread contract: stateless functions.
#pragma once

#include <cstdint>

#include "platform/text/Text.h"

using BitSet = uint32_t;     // bit b is element b (0..31)
using TypeSmallSet = uint8_t;  // bit b is element b (0..7)

struct TMethodesBitSet {
  static int NombreMots(unsigned ANbBits) { return static_cast<int>((ANbBits + 31) / 32); }

  static void Clear(BitSet* A, unsigned ANbBits);
  static bool IsEmpty(const BitSet* A, unsigned ANbBits);
  // Clears, then sets ADebut..AFin; nothing when AFin < ADebut.
  static void Fill(uint16_t ADebut, uint16_t AFin, BitSet* A, unsigned ANbBits);
  static void IncludeBit(uint16_t ABit, BitSet* A) { A[ABit / 32] |= BitSet{1} << (ABit % 32); }
  static void ExcludeBit(uint16_t ABit, BitSet* A) { A[ABit / 32] &= ~(BitSet{1} << (ABit % 32)); }
  static void IncludeOrExcludeBit(bool AInclure, uint16_t ABit, BitSet* A) {
    AInclure ? IncludeBit(ABit, A) : ExcludeBit(ABit, A);
  }
  static bool BitIsIncluded(uint16_t ABit, const BitSet* A) { return (A[ABit / 32] >> (ABit % 32)) & 1u; }
  static void DoUnionWith(const BitSet* A, const BitSet* B, BitSet* R, unsigned ANbBits);
  static void SubstractWith(const BitSet* A, const BitSet* B, BitSet* R, unsigned ANbBits);
  static void DoIntersectionWith(const BitSet* A, const BitSet* B, BitSet* R, unsigned ANbBits);
  static void DoXORWith(const BitSet* A, const BitSet* B, BitSet* R, unsigned ANbBits);
  static bool IntersectWith(const BitSet* A, const BitSet* B, unsigned ANbBits);
  static bool IsEqualTo(const BitSet* A, const BitSet* B, unsigned ANbBits);
  static bool IsSubsetOf(const BitSet* A, const BitSet* B, unsigned ANbBits);
  // Lowest / highest set bit over the AMots words of the array; 0 when none
  // is set (and for a set whose only bit is 0: test IsEmpty first).
  static int FirstBit(const BitSet* A, int AMots);
  static int LastBit(const BitSet* A, int AMots);
  static int BitCount(const BitSet* A, unsigned ANbBits);
  // "[0..2,5]": the runs of set bits of one word.
  static Chaine TraceDebug(BitSet ABitSet);
  static uint32_t BitSetEnCardinal(BitSet AValeur) { return AValeur; }
  static BitSet CardinalEnBitSet(uint32_t AValeur) { return AValeur; }
};
