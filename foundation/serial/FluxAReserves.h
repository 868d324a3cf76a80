// A stream that hands its bytes on as they come instead of keeping them: it
// takes no seek back, but a few bytes may be reserved as they are written
// (a count known only once what follows it is written) and filled later,
// once, in place. A writer that would patch such a count asks the stream
// for this form first.
//
// Thread contract: that of its stream.
#pragma once

#include <cstdint>

#include "foundation/serial/Streams.h"

class TFluxAReserves : public TStream {
 public:
  // Writes ATaille zero bytes at the end, to be filled later; answers their
  // position.
  virtual int64_t Reserver(int64_t ATaille) = 0;
  // Fills the ATaille bytes reserved at APosition (exactly that reservation,
  // once); EWriteError for any other range.
  virtual void Combler(int64_t APosition, const void* AOctets, int64_t ATaille) = 0;
};
