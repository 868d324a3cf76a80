// The short text form of a set of byte values: "[1,3..5,9]".
//
// Runs of consecutive members are written as "first..last", single members
// as the number; items are separated by "," without blanks; the empty set is
// "[]". Reading accepts blanks after "," or ".." and before ",".
//
// Thread contract: free functions, safe for concurrent use.
#pragma once

#include <array>
#include <cstdint>

#include "platform/text/Text.h"

// A set of byte values 0..255: member n is bit (n mod 8) of byte (n div 8).
using TypeSetOfByte = std::array<uint8_t, 32>;

struct TEncodageSetOf {
  // Always true.
  static bool EncoderSetOfEnCHaine(Chaine& AChaine, const TypeSetOfByte& ASetOf);
  // False when the text is malformed; the members read before the faulty
  // item stay in ASetOf. A number keeps its low byte ("[256]" is {0}).
  static bool DecoderChaineEnSetOf(const Chaine& AChaine, TypeSetOfByte& ASetOf);
};
