// A record's form moved to or from a formatter, value by value, in the
// order of its declaration (foundation/object/FormeEnregistrement.h, or any
// record declared with foundation/object/Enregistrement.h): one walk for
// both directions, so that what is written and what is read cannot drift
// apart.
//
//   TEchangeValeurs e(formatter, /*AEcrire=*/true, &Echec);
//   e.Valeur(forme);
//
// How each value goes: integers, floats, Booleans, TDateTime and texts as
// the formatter's Write/Read of their type; a described enumeration as a
// Cardinal (checked against its largest value on reading); a static array
// element by element; a dynamic array as an Integer count, then its
// elements; a described record field by field, leaving out the fields
// declared `EnMemoire()`.
//
// A value that cannot be moved calls the failure given at construction
// (which raises when reading). Counts read are checked against what remains
// before anything is allocated.
//
// Thread contract: that of the formatter.
#pragma once

#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>
#include <boost/mp11/algorithm.hpp>

#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/object/TypeInfo.h"
#include "foundation/serial/Formatter.h"

class TEchangeValeurs {
 public:
  // Called when a value cannot be moved; must not return when AEcrire is
  // false.
  using TEchec = void (*)(bool AEcrire);
  TEchangeValeurs(IFormatter* AFormatter, bool AEcrire, TEchec AEchec)
      : F(AFormatter), FEcrire(AEcrire), FEchec(AEchec) {}
  bool Ecrire() const { return FEcrire; }

  template <class V>
  void Valeur(V& AValeur) {
    if constexpr (std::is_enum_v<V>) {
      uint32_t o = static_cast<uint32_t>(AValeur);
      Valeur(o);
      if (o > static_cast<uint64_t>(MaxValeurEnum<V>())) FEchec(false);
      AValeur = static_cast<V>(o);
    } else if constexpr (EstStdArray<V>::value) {
      for (auto& v : AValeur) Valeur(v);
    } else if constexpr (EstVector<V>::value) {
      Elements(AValeur);
    } else if constexpr (std::is_class_v<V> && boost::describe::has_describe_members<V>::value) {
      boost::mp11::mp_for_each<boost::describe::describe_members<V, boost::describe::mod_public>>([&](auto d) {
        if constexpr (!EnMemoire<V>(decltype(d)::name)) Valeur(AValeur.*d.pointer);
      });
    } else if ((FEcrire ? F->Write(static_cast<const V&>(AValeur)) : F->Read(AValeur)) < 0) {
      FEchec(FEcrire);
    }
  }

 private:
  template <class T>
  struct EstStdArray : std::false_type {};
  template <class T, size_t N>
  struct EstStdArray<std::array<T, N>> : std::true_type {};
  template <class T>
  struct EstVector : std::false_type {};
  template <class T, class A>
  struct EstVector<std::vector<T, A>> : std::true_type {};

  template <class R>
  static constexpr bool EnMemoire(std::string_view ANom) {
    if constexpr (requires { AttributsChampDeclares(static_cast<const R*>(nullptr), ANom); })
      return AttributsChampDeclares(static_cast<const R*>(nullptr), ANom).EnMemoire;
    else
      return false;
  }

  // An Integer count, then the elements (a count read is refused when
  // negative or beyond what remains).
  template <class T, class A>
  void Elements(std::vector<T, A>& AElements) {
    int32_t n = static_cast<int32_t>(AElements.size());
    Valeur(n);
    if (!FEcrire) {
      if (n < 0 || F->ControlerNombre(n, 1) < 0) FEchec(false);
      AElements.assign(static_cast<size_t>(n), T{});
    }
    for (T& e : AElements) Valeur(e);
  }

  IFormatter* F;
  bool FEcrire;
  TEchec FEchec;
};
