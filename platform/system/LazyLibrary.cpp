#include "platform/system/LazyLibrary.h"

#include <dlfcn.h>

#include "platform/text/Text.h"

namespace plat {

void LazyLibrary::Open() {
  std::call_once(FOnce, [this] {
    // RTLD_NOW: a library whose functions do not all bind fails here, once,
    // rather than in the middle of a later call.
    void* h = dlopen(FSoname, RTLD_NOW | RTLD_LOCAL);
    if (!h) {
      const char* why = dlerror();
      FOpenError = why ? why : "not found";
    }
    FHandle.store(h, std::memory_order_release);
  });
}

bool LazyLibrary::IsOpen() const { return FHandle.load(std::memory_order_acquire) != nullptr; }

void* LazyLibrary::Symbol(const char* ASymbol) {
  Open();
  void* const h = FHandle.load(std::memory_order_acquire);
  if (!h) throw LibraryError(FromUtf8(std::string("cannot open ") + FSoname + ": " + FOpenError));
  dlerror();
  void* p = dlsym(h, ASymbol);
  if (!p) {
    const char* why = dlerror();
    throw LibraryError(FromUtf8(std::string(FSoname) + " has no " + ASymbol + (why ? std::string(": ") + why : "")));
  }
  return p;
}

}  // namespace plat
