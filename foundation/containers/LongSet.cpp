/*
 * Carries out whole-set operations on bit arrays one 32-bit word at a time. Operations that build
 * a set from two others go through ParMot, which applies a small function to each pair of words;
 * the yes-or-no tests stop at the first word that decides. No pointer or length is checked, so the
 * caller must pass arrays long enough for the given size.
 */
#include "foundation/containers/LongSet.h"

#include <bit>

namespace {
// Each word of R is written after the same words of A and B are read, so R may be A or B itself.
template <class Op>
void ParMot(const BitSet* A, const BitSet* B, BitSet* R, unsigned ANbBits, Op op) {
  for (int i = 0, n = TMethodesBitSet::NombreMots(ANbBits); i < n; ++i) R[i] = op(A[i], B[i]);
}
}  // namespace

void TMethodesBitSet::Clear(BitSet* A, unsigned ANbBits) {
  for (int i = 0, n = NombreMots(ANbBits); i < n; ++i) A[i] = 0;
}

bool TMethodesBitSet::IsEmpty(const BitSet* A, unsigned ANbBits) {
  for (int i = 0, n = NombreMots(ANbBits); i < n; ++i)
    if (A[i]) return false;
  return true;
}

void TMethodesBitSet::Fill(uint16_t ADebut, uint16_t AFin, BitSet* A, unsigned ANbBits) {
  Clear(A, ANbBits);
  // The counter is wider than the bounds: with AFin = 65535 a 16-bit one would wrap to 0 and never
  // end. AFin must lie inside the array, as ANbBits does not limit it.
  for (unsigned b = ADebut; b <= AFin && AFin >= ADebut; ++b) IncludeBit(static_cast<uint16_t>(b), A);
}

void TMethodesBitSet::DoUnionWith(const BitSet* A, const BitSet* B, BitSet* R, unsigned ANbBits) {
  ParMot(A, B, R, ANbBits, [](BitSet a, BitSet b) { return a | b; });
}

void TMethodesBitSet::SubstractWith(const BitSet* A, const BitSet* B, BitSet* R, unsigned ANbBits) {
  ParMot(A, B, R, ANbBits, [](BitSet a, BitSet b) { return a & ~b; });
}

void TMethodesBitSet::DoIntersectionWith(const BitSet* A, const BitSet* B, BitSet* R, unsigned ANbBits) {
  ParMot(A, B, R, ANbBits, [](BitSet a, BitSet b) { return a & b; });
}

void TMethodesBitSet::DoXORWith(const BitSet* A, const BitSet* B, BitSet* R, unsigned ANbBits) {
  ParMot(A, B, R, ANbBits, [](BitSet a, BitSet b) { return a ^ b; });
}

bool TMethodesBitSet::IntersectWith(const BitSet* A, const BitSet* B, unsigned ANbBits) {
  for (int i = 0, n = NombreMots(ANbBits); i < n; ++i)
    if (A[i] & B[i]) return true;
  return false;
}

bool TMethodesBitSet::IsEqualTo(const BitSet* A, const BitSet* B, unsigned ANbBits) {
  for (int i = 0, n = NombreMots(ANbBits); i < n; ++i)
    if (A[i] != B[i]) return false;
  return true;
}

bool TMethodesBitSet::IsSubsetOf(const BitSet* A, const BitSet* B, unsigned ANbBits) {
  for (int i = 0, n = NombreMots(ANbBits); i < n; ++i)
    if (A[i] & ~B[i]) return false;
  return true;
}

int TMethodesBitSet::FirstBit(const BitSet* A, int AMots) {
  for (int i = 0; i < AMots; ++i)
    if (A[i]) return i * 32 + std::countr_zero(A[i]);
  return 0;
}

// Scans from the top word down: a word 1 holding 2 has 30 leading zeros, so the result is 32 + 31
// - 30 = 33.
int TMethodesBitSet::LastBit(const BitSet* A, int AMots) {
  for (int i = AMots - 1; i >= 0; --i)
    if (A[i]) return i * 32 + 31 - std::countl_zero(A[i]);
  return 0;
}

int TMethodesBitSet::BitCount(const BitSet* A, unsigned ANbBits) {
  int n = 0;
  for (int i = 0, m = NombreMots(ANbBits); i < m; ++i) n += std::popcount(A[i]);
  return n;
}

Chaine TMethodesBitSet::TraceDebug(BitSet ABitSet) {
  Chaine s;
  int debut = -1;
  // Goes to 32, one past the last bit, so that a run reaching bit 31 is closed; b < 32 is tested
  // first since shifting by 32 is undefined.
  for (int b = 0; b <= 32; ++b) {
    bool pose = b < 32 && ((ABitSet >> b) & 1u);
    if (pose && debut < 0) debut = b;
    if (!pose && debut >= 0) {
      if (!s.empty()) s += u',';
      s += plat::FromUtf8(std::to_string(debut));
      if (b - 1 > debut) s += u".." + plat::FromUtf8(std::to_string(b - 1));
      debut = -1;
    }
  }
  return u"[" + s + u"]";
}
