/*
 * Keeps an anonymous mapping that grows through mremap and drops its front pages with madvise
 * while it is read. A TReading points a thread-local variable at the buffer, and ReleaseReadUpTo
 * finds the buffer through it alone, so the reading code needs no reference to the buffer.
 * FReleased marks how far the pages are gone, so that a call gives back just those since the last
 * one.
 */
#include "platform/system/ReadBuffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace plat {

namespace {
thread_local ReadBuffer* GReading = nullptr;

std::size_t PageSize() {
  static const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  return page;
}
}  // namespace

ReadBuffer::~ReadBuffer() {
  if (FAddress) munmap(FAddress, FMapped);
}

bool ReadBuffer::Resize(std::size_t ASize) {
  if (ASize > FMapped) {
    // At least doubled, so that growing by steps costs few remappings; the
    // pages not yet touched cost nothing.
    const std::size_t page = PageSize();
    std::size_t mapped = std::max({ASize, FMapped * 2, std::size_t{1} << 20});
    mapped = (mapped + page - 1) / page * page;
    void* address = FAddress ? mremap(FAddress, FMapped, mapped, MREMAP_MAYMOVE)
                             : mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // The old mapping, its address and its size still hold here, since a failed mremap leaves them
    // as they were.
    if (address == MAP_FAILED) return false;
    FAddress = address;
    FMapped = mapped;
  } else if (ASize < FSize) {
    std::memset(Data() + ASize, 0, FSize - ASize);  // grown again, they read as zeros
  }
  FSize = ASize;
  return true;
}

ReadBuffer::TReading::TReading(ReadBuffer& ABuffer) : FBefore(GReading) { GReading = &ABuffer; }

ReadBuffer::TReading::~TReading() { GReading = FBefore; }

void ReadBuffer::ReleaseReadUpTo(const void* APlace) {
  ReadBuffer* b = GReading;
  if (!b || !b->FAddress) return;
  const auto* place = static_cast<const std::uint8_t*>(APlace);
  if (place < b->Data() || place > b->Data() + b->FSize) return;
  const std::size_t page = PageSize();
  // Rounded down to a page: with 4096-byte pages, a place 12298 bytes in gives 12288, so the page
  // still being read stays.
  const std::size_t end = static_cast<std::size_t>(place - b->Data()) / page * page;
  if (end <= b->FReleased) return;
  madvise(b->Data() + b->FReleased, end - b->FReleased, MADV_DONTNEED);
  b->FReleased = end;
}

}  // namespace plat
