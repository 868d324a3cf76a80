// Capture of the current call chain and the symbols of return addresses.
//
// `CaptureReturnAddresses` walks the calling thread's stack with the
// platform's unwinder and answers the return addresses, innermost first.
// `DescribeAddress` answers what the program's own symbol tables know of an
// address: the routine (demangled) and the module file holding it; source
// files and lines are not known here.
//
// Thread contract: safe from any thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat {

std::vector<uintptr_t> CaptureReturnAddresses(int skip, int maxFrames = 128);

struct AddressInfo {
  bool known = false;       // the address lies in a loaded module
  std::string routine;      // empty when no symbol covers it
  std::string module;       // file name of the module, without folder
  uintptr_t moduleBase = 0;
};
AddressInfo DescribeAddress(uintptr_t address);

}  // namespace plat
