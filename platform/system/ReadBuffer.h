// A large buffer filled once and then read from its start to its end, whose
// pages are given back to the system as the reading goes past them: a
// stream read in one pass (the base stream inflated whole before it is
// read) then costs, at its peak, only what is still ahead of the reader.
//
// The buffer lies in memory of its own (an anonymous mapping, grown without
// a copy), not in the allocator's. While one is being read (`TReading`),
// `ReleaseReadUpTo` gives back its whole pages before a place the reader is
// done with; the bytes there then read as zeros, so only a reader that
// never goes back may be told to. Any other place is left alone.
//
// Thread contract: one thread fills and reads a buffer; the buffer being
// read is that thread's own.
#pragma once

#include <cstddef>
#include <cstdint>

namespace plat {

class ReadBuffer {
 public:
  ReadBuffer() = default;
  ~ReadBuffer();
  ReadBuffer(const ReadBuffer&) = delete;
  ReadBuffer& operator=(const ReadBuffer&) = delete;

  std::uint8_t* Data() { return static_cast<std::uint8_t*>(FAddress); }
  const std::uint8_t* Data() const { return static_cast<const std::uint8_t*>(FAddress); }
  std::size_t Size() const { return FSize; }
  // Grows or shrinks the bytes in use (new bytes are zeros); the bytes may
  // move. False, nothing changed, when the system refuses the memory.
  bool Resize(std::size_t ASize);

  // For the time of one reading, the calling thread's buffer being read.
  class TReading {
   public:
    explicit TReading(ReadBuffer& ABuffer);
    ~TReading();
    TReading(const TReading&) = delete;
    TReading& operator=(const TReading&) = delete;

   private:
    ReadBuffer* FBefore;
  };
  // The whole pages of the buffer being read that lie before APlace, when
  // APlace is inside it, go back to the system; nothing otherwise.
  static void ReleaseReadUpTo(const void* APlace);

 private:
  void* FAddress = nullptr;
  std::size_t FSize = 0;
  std::size_t FMapped = 0;
  std::size_t FReleased = 0;  // bytes from the start already given back
};

}  // namespace plat
