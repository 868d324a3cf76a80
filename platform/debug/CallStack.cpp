/*
 * Captures the calling thread's return addresses as plain numbers and, separately, turns one
 * address into a module and routine name. Symbol lookup is thus paid for only when an address is
 * described.
 */
#include "platform/debug/CallStack.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdlib>

namespace plat {

std::vector<uintptr_t> CaptureReturnAddresses(int skip, int maxFrames) {
  // Leaves room for this function and the skipped callers: skip 2 and maxFrames 128 ask for 131
  // entries, and at most 128 are returned.
  std::vector<void*> frames(static_cast<size_t>(maxFrames + skip + 1));
  int n = backtrace(frames.data(), static_cast<int>(frames.size()));
  std::vector<uintptr_t> out;
  // Frame 0 is this function itself.
  for (int i = 1 + skip; i < n; ++i) out.push_back(reinterpret_cast<uintptr_t>(frames[static_cast<size_t>(i)]));
  return out;
}

AddressInfo DescribeAddress(uintptr_t address) {
  AddressInfo info;
  Dl_info dl{};
  if (!dladdr(reinterpret_cast<void*>(address), &dl)) return info;
  info.known = true;
  info.moduleBase = reinterpret_cast<uintptr_t>(dl.dli_fbase);
  if (dl.dli_fname) {
    std::string f = dl.dli_fname;
    size_t slash = f.find_last_of('/');
    info.module = slash == std::string::npos ? f : f.substr(slash + 1);
  }
  if (dl.dli_sname) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(dl.dli_sname, nullptr, nullptr, &status);
    // A name that cannot be demangled, such as a C function's, is kept as it stands.
    info.routine = status == 0 && demangled ? demangled : dl.dli_sname;
    // The demangler allocates its result with malloc; it is released once copied, and freeing null
    // does nothing.
    std::free(demangled);
  }
  return info;
}

}  // namespace plat
