// A Boolean parameter that only a `bool` initialises.
//
// C++ turns a pointer, and so a text literal, into a `bool` by a standard
// conversion, which overload resolution prefers to a text constructor: with
// `TErreur(bool)` beside `TErreur(Chaine)`, `TErreur(u"x")` would build an
// error without message. A constructor that takes `TBooleen` instead of
// `bool` cannot be chosen for anything but a `bool`, so such a call reaches
// the text constructor, or fails to compile when there is none.
#pragma once

#include <concepts>

class TBooleen {
 public:
  template <class B>
    requires std::same_as<B, bool>
  constexpr TBooleen(B AValeur) : FValeur(AValeur) {}  // NOLINT: implicit from bool only
  constexpr operator bool() const { return FValeur; }

 private:
  bool FValeur;
};
