// The process's share of the machine: its limit of open files and the
// memory its allocator keeps.
//
// A server holds one descriptor per client: started under a service
// manager's default soft limit (1024) it would refuse clients long before
// the machine runs short, so it raises the soft limit to the hard one at
// start, as servers do. After a burst of clients the allocator keeps the
// pages their buffers used; `ReleaseFreeMemory` gives the free ones back to
// the system (the C library's allocator's, and mimalloc's when the program
// is linked with it). `AdviseHugePages` asks for huge pages under a large
// array about to be filled: the system then zeroes it 2 MiB at a time, on
// one fault each, instead of one fault per 4 KiB page (a load of a million
// articles otherwise spends a good part of its time in those faults).
//
// A load fills its large arrays one article at a time, and each first touch
// of their pages is a fault in which the system zeroes the page: while a
// `BackgroundPrefaulter` lives, `PrefaultInBackground` hands such a range to
// its thread, which has the system back the pages beforehand
// (MADV_POPULATE_WRITE: the contents are not touched), so that the zeroing
// runs beside the load instead of inside it.
//
// Thread contract: the free functions are safe from any thread; a
// `BackgroundPrefaulter` is made, used (through `PrefaultInBackground`) and
// destroyed on one thread.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace plat {

// Raises the soft limit of open files to the hard limit; the soft limit in
// force afterwards (UINT64_MAX for none).
std::uint64_t RaiseOpenFileLimit();
// The soft limit of open files now (UINT64_MAX for none).
std::uint64_t OpenFileLimit();
// Returns the free memory the allocator keeps to the system.
void ReleaseFreeMemory();
// Asks the system to back the whole 2 MiB pages inside [AAddress, AAddress
// + ASize), a range not yet touched, with transparent huge pages (where
// they are off, or when the range holds no whole one, nothing happens).
// The contents and the range's use are unchanged.
void AdviseHugePages(void* AAddress, std::size_t ASize);

// Faults in, on a thread of its own, the pages of the ranges the thread that
// made it hands over by `PrefaultInBackground`, one range after the other,
// until it is destroyed: then the ranges not yet begun are dropped and its
// thread is joined (a range being faulted in is finished first). One made
// while another lives on the same thread takes its place until it goes. When
// the system refuses it a thread, it takes nothing and the pages are
// faulted in on first touch.
class BackgroundPrefaulter {
 public:
  BackgroundPrefaulter();
  ~BackgroundPrefaulter();
  BackgroundPrefaulter(const BackgroundPrefaulter&) = delete;
  BackgroundPrefaulter& operator=(const BackgroundPrefaulter&) = delete;

 private:
  friend void PrefaultInBackground(void* AAddress, std::size_t ASize);
  void Post(void* AAddress, std::size_t ASize);
  void Run();

  BackgroundPrefaulter* FPrevious;
  std::mutex FMutex;
  std::condition_variable FWake;
  std::deque<std::pair<void*, std::size_t>> FRanges;
  bool FStop = false;
  std::thread FThread;
};

// Hands the whole pages inside [AAddress, AAddress + ASize), a range just
// allocated and about to be filled, to the calling thread's current
// `BackgroundPrefaulter`; with none, or for a range under 256 KiB, nothing
// happens. The range must stay allocated until the prefaulter goes, or be
// given back to the allocator only (never unmapped by the caller): the
// system then backs pages the allocator holds, which is harmless.
void PrefaultInBackground(void* AAddress, std::size_t ASize);

}  // namespace plat
