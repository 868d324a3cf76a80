// The process's share of the machine: its limit of open files and the
// memory its allocator keeps.
//
// A server holds one descriptor per client: started under a service
// manager's default soft limit (1024) it would refuse clients long before
// the machine runs short, so it raises the soft limit to the hard one at
// start, as servers do. After a burst of clients the allocator keeps the
// pages their buffers used; `ReleaseFreeMemory` gives the free ones back to
// the system (the C library's allocator's, and mimalloc's when the program
// is linked with it).
//
// Thread contract: free functions, safe from any thread.
#pragma once

#include <cstdint>

namespace plat {

// Raises the soft limit of open files to the hard limit; the soft limit in
// force afterwards (UINT64_MAX for none).
std::uint64_t RaiseOpenFileLimit();
// The soft limit of open files now (UINT64_MAX for none).
std::uint64_t OpenFileLimit();
// Returns the free memory the allocator keeps to the system.
void ReleaseFreeMemory();

}  // namespace plat
