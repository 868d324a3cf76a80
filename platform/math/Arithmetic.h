// Integer arithmetic that the system's computations share: the scaled
// division of the operating system (`MulDiv`) and its 64-bit form.
//
// Both compute a × b / c on a product that cannot overflow and round the
// quotient to the nearest integer, halves away from zero.
//
// Thread contract: free functions, safe for concurrent use.
#pragma once

#include <cstdint>
#include <limits>

namespace plat {

// a × b / c, the product taken on 128 bits. False (result untouched) when
// c is 0 or the quotient does not fit in 64 bits.
bool MulDiv64(int64_t a, int64_t b, int64_t c, int64_t& result);

// The operating system's scaled division on 32-bit values: -1 when c is 0
// or the quotient does not fit in 32 bits (a caller cannot tell that -1
// from a true quotient of -1).
int32_t MulDiv(int32_t a, int32_t b, int32_t c);

// Whether the value fits a 32-bit signed integer.
constexpr bool FitsInt32(int64_t value) {
  return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

}  // namespace plat
