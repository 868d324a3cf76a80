// A shared library opened on its first use instead of at the program's
// start.
//
// Every library a program is linked with is mapped and relocated before
// `main`, whether the run needs it or not: ICU's collation and libcrypto
// cost the web service a quarter of its start-up to the first answer,
// although neither serves that answer. The code that wraps such a library
// (platform/locale, platform/crypto) opens it through a `LazyLibrary` and
// resolves its functions once, on the first call that needs them.
//
// The library is named by its versioned file name (its soname, the one the
// link would have recorded, e.g. "libcrypto.so.3"), so that the version the
// program was built against is the one it opens.
//
// Thread contract: `Symbol` is safe from any thread; the library is opened
// once (concurrent first calls wait for it) and never closed.
#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "platform/exception/Exception.h"

namespace plat {

// Raised when the library or one of its functions cannot be found: the
// message names both and says what the system's loader said.
class LibraryError : public Exception {
 public:
  using Exception::Exception;
};

class LazyLibrary {
 public:
  explicit LazyLibrary(const char* ASoname) : FSoname(ASoname) {}
  LazyLibrary(const LazyLibrary&) = delete;
  LazyLibrary& operator=(const LazyLibrary&) = delete;

  // The address of `ASymbol`, opening the library first if it is not yet
  // open. Raises LibraryError when the library does not open or lacks it.
  void* Symbol(const char* ASymbol);
  // The same, as a function of type F.
  template <class F>
  F Function(const char* ASymbol) {
    return reinterpret_cast<F>(Symbol(ASymbol));
  }
  // Whether the library is open (a failed open counts as not open).
  bool IsOpen() const;

  const char* Soname() const { return FSoname; }

 private:
  void Open();

  const char* FSoname;
  std::once_flag FOnce;
  std::atomic<void*> FHandle{nullptr};
  std::string FOpenError;  // the loader's words when the open failed
};

}  // namespace plat

// The library's name of a function: the text of its identifier once the
// headers' macros have expanded it (ICU's headers rename every entry point
// after the library's version, `ucol_open` becoming `ucol_open_72`).
#define ZV_NOM_SYMBOLE(f) ZV_NOM_SYMBOLE_(f)
#define ZV_NOM_SYMBOLE_(f) #f
