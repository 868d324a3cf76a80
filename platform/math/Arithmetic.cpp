/*
 * Scales integers through a 128-bit product and rounds to nearest; MulDiv narrows the result of
 * MulDiv64 to 32 bits.
 */
#include "platform/math/Arithmetic.h"

namespace plat {

namespace {
__extension__ typedef __int128 Int128;
}  // namespace

bool MulDiv64(int64_t a, int64_t b, int64_t c, int64_t& result) {
  if (c == 0) return false;
  const Int128 product = static_cast<Int128>(a) * b;
  Int128 quotient = product / c;
  const Int128 remainder = product % c;
  const Int128 absRemainder = remainder < 0 ? -remainder : remainder;
  const Int128 absDivisor = c < 0 ? -static_cast<Int128>(c) : static_cast<Int128>(c);
  // Division truncates toward zero, so a remainder of at least half the divisor moves the quotient
  // one step outward: -45 × 18000 / 36000 gives -22 with remainder -18000 and becomes -23. The
  // sign comes from the operands because the truncated quotient may be 0.
  if (2 * absRemainder >= absDivisor) quotient += (product < 0) != (c < 0) ? -1 : 1;
  if (quotient < std::numeric_limits<int64_t>::min() || quotient > std::numeric_limits<int64_t>::max()) return false;
  result = static_cast<int64_t>(quotient);
  return true;
}

int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
  int64_t r = 0;
  if (!MulDiv64(a, b, c, r) || !FitsInt32(r)) return -1;
  return static_cast<int32_t>(r);
}

}  // namespace plat
