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
// Thread contract: free functions, safe from any thread.
#pragma once

#include <cstddef>
#include <cstdint>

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

}  // namespace plat
