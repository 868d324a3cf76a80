// The functions of a library opened on first use, or why it cannot be had:
// the image readers' way to reach libpng and libjpeg.
#pragma once

#include <string>

#include "platform/system/LazyLibrary.h"

namespace plat {

// Fills the functions of F (a structure with a `std::string Erreur`) by
// `resolve(library, f)`; when the library or one of them is missing, every
// function stays empty and Erreur says why.
template <class F, class R>
F OpenFunctions(LazyLibrary& library, R resolve) {
  F f;
  try {
    resolve(library, f);
  } catch (const LibraryError& e) {
    f = F{};
    f.Erreur = e.what();
  }
  return f;
}

}  // namespace plat
