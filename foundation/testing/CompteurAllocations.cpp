/*
 * Sends the replaced operators through Prendre and Rendre, which keep a running total and its peak
 * for the current thread while a counter is alive there. The totals are shared by all counters of
 * a thread, so a nested one adds to the figures of the outer one.
 */
#include "foundation/testing/CompteurAllocations.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {
thread_local int GActifs = 0;
thread_local int64_t GCourant = 0;
thread_local int64_t GPointe = 0;

void* Prendre(std::size_t ATaille) {
  // malloc(0) may answer null, which operator new would take for a failure.
  void* p = std::malloc(ATaille ? ATaille : 1);
  if (p && GActifs > 0) {
    // Rendre has only the pointer, so both sides measure the usable size, not the size asked for;
    // otherwise the total would drift.
    GCourant += static_cast<int64_t>(malloc_usable_size(p));
    GPointe = std::max(GPointe, GCourant);
  }
  return p;
}

void Rendre(void* p) {
  if (!p) return;
  if (GActifs > 0) GCourant -= static_cast<int64_t>(malloc_usable_size(p));
  std::free(p);
}
}  // namespace

TCompteurAllocations::TCompteurAllocations() {
  // Only the outermost counter resets the totals.
  if (GActifs++ == 0) GCourant = GPointe = 0;
}
TCompteurAllocations::~TCompteurAllocations() { --GActifs; }
int64_t TCompteurAllocations::Pointe() const { return GPointe; }
int64_t TCompteurAllocations::Courant() const { return GCourant; }

// Every form of the plain operators goes through the counter, so that what
// one form takes another gives back consistently (the aligned forms are left
// to the library: they pair among themselves).
void* operator new(std::size_t n) {
  if (void* p = Prendre(n)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  if (void* p = Prendre(n)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Prendre(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Prendre(n); }
void operator delete(void* p) noexcept { Rendre(p); }
void operator delete[](void* p) noexcept { Rendre(p); }
void operator delete(void* p, std::size_t) noexcept { Rendre(p); }
void operator delete[](void* p, std::size_t) noexcept { Rendre(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Rendre(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Rendre(p); }
