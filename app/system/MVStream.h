// Fixed-size binary blocks on a stream (the parameter blocks of the base
// files): a 4-byte signed size, then the block's bytes, as the sized binary
// formatter writes a raw value.
//
// Thread contract: stateless free functions; a stream is used by one thread
// at a time.
#pragma once

#include "foundation/object/TypeInfo.h"
#include "foundation/serial/Streams.h"

namespace TMVStream {

// Reads a block of ATaille bytes into ABuffer. False when the stream ends
// before the block does, or when the stored size differs from ATaille (that
// block is then skipped). With a type description, false as well unless the
// value read is a valid enumeration value or a set of named enumeration
// values.
bool LireDansStream(TStream* AStream, void* ABuffer, int ATaille, PTypeInfo ATypeInfo = nullptr);
// Writes the block (size, then bytes); false when the write failed.
bool EcrireDansStream(TStream* AStream, const void* ABuffer, int ATaille);

}  // namespace TMVStream
