// Builds the descriptor of an element type for the lists and sets of
// ListeGenerique.h. Include it only in the one .cpp that defines a type's
// descriptor:
//
//     ZV_DESCRIPTEUR_ELEMENT(TypeRessourceEx)
//
// Equality is the type's ==, order its < (types without < give a descriptor
// for lists only). A trivially copyable type whose zero bytes are its zero
// value (AOctetsNuls; by default the trivially constructible ones) is handled
// as plain bytes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>

#include "foundation/containers/ListeGenerique.h"

template <class T>
TDescripteurElement DecrireElement(bool AOctetsNuls = std::is_trivially_default_constructible_v<T>) {
  static_assert(alignof(T) <= TBlocElements::KEntete, "element alignment beyond the storage's");
  TDescripteurElement d{};
  d.Taille = sizeof(T);
  d.Trivial = std::is_trivially_copyable_v<T> && AOctetsNuls;
  d.EgaliteOctets = std::is_integral_v<T> || std::is_pointer_v<T>;
  d.Construire = [](void* p, size_t n) { std::uninitialized_value_construct_n(static_cast<T*>(p), n); };
  d.Detruire = [](void* p, size_t n) { std::destroy_n(static_cast<T*>(p), n); };
  d.CopierVers = [](void* dst, const void* src, size_t n) {
    std::uninitialized_copy_n(static_cast<const T*>(src), n, static_cast<T*>(dst));
  };
  d.Affecter = [](void* dst, const void* src) { *static_cast<T*>(dst) = *static_cast<const T*>(src); };
  d.Deplacer = [](void* dst, void* src, size_t n) {
    T* s = static_cast<T*>(src);
    T* v = static_cast<T*>(dst);
    if (v < s)
      std::move(s, s + n, v);
    else
      std::move_backward(s, s + n, v + n);
  };
  d.Effacer = [](void* p, size_t n) { std::fill_n(static_cast<T*>(p), n, T{}); };
  d.Egal = [](const void* a, const void* b) { return *static_cast<const T*>(a) == *static_cast<const T*>(b); };
  if constexpr (requires(const T& a, const T& b) { a < b; })
    d.Inferieur = [](const void* a, const void* b) { return *static_cast<const T*>(a) < *static_cast<const T*>(b); };
  return d;
}

// Defines DescripteurElement<T>(); the arguments after T go to DecrireElement.
#define ZV_DESCRIPTEUR_ELEMENT(T, ...)                               \
  template <>                                                        \
  const TDescripteurElement& DescripteurElement<T>() {               \
    static const TDescripteurElement d = DecrireElement<T>(__VA_ARGS__);  \
    return d;                                                        \
  }

