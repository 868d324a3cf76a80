// Generation of run-time type descriptions from compile-time descriptions.
//
// Include this header in the one source file that registers a type:
//
//     #include "foundation/object/TypeInfoDescribe.h"
//     ZV_TYPEINFO(TypeCours);
//
// `ZV_TYPEINFO` instantiates `TypeInfo<TypeCours>()` there; every other file
// uses that description through foundation/object/TypeInfo.h alone. Types
// met inside the record (its field types) are described on the way, so only
// the types asked for by name elsewhere need a registration of their own.
// Tests and small users may also include this header and call
// `TypeInfo<T>()` directly.
//
// How a type is described, first match:
// - an ADL-found `PTypeInfo DecrireType(const T*)`: that description;
// - an enumeration described with BOOST_DESCRIBE_ENUM: tkEnumeration, with
//   its value names and bounds;
// - a class described with BOOST_DESCRIBE_STRUCT or BOOST_DESCRIBE_CLASS:
//   tkRecord, with its public fields (inherited ones first);
// - `TypeTableauEnum<E, T>`: tkArray indexed by E; a plain array T[N] or
//   std::array<T, N>: tkArray indexed by the range 0..N-1;
// - `TypeEnsemble<E>`: tkSet of E; `std::vector<T>`: tkDynArray of T;
// - `TRef<I>`: tkInterface named after I; a pointer to a polymorphic class
//   C: tkClass named after C (one description per class, the size of a
//   reference); any other pointer: tkPointer;
// - anything else: no description (nullptr).
// Attributes come from an ADL-found `DeclarerAttributs(const T*, TListeAttributs&)`.
#pragma once

#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>
#include <boost/mp11/algorithm.hpp>
#include <boost/pfr/tuple_size.hpp>

#include <array>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "foundation/object/Enregistrement.h"
#include "foundation/object/Interface.h"
#include "foundation/object/TypeInfo.h"

namespace DetailTypeInfo {

// A record declared with ZV_ENREGISTREMENT (foundation/object/Enregistrement.h).
template <class T>
concept AvecAttributsChamps =
    requires(const T* p, TDeclarationAttributsChamps& d) { DeclarerAttributsChamps(p, d); };

// Gives the fields of a record their declared attributes.
class TAttributsVersTypeInfo final : public TDeclarationAttributsChamps {
 public:
  explicit TAttributsVersTypeInfo(TTypeInfo* ARecord) : FRecord(ARecord) {}
  void Champ(std::string_view ANomUtf8, const TAttributsChamp& AAttributs) override {
    ConstructionTypeInfo::DeclarerAttributsChamp(FRecord, ANomUtf8, AAttributs);
  }

 private:
  TTypeInfo* FRecord;
};

template <class T>
constexpr size_t NombreMembresDecrits() {
  return boost::mp11::mp_size<boost::describe::describe_members<T, boost::describe::mod_public>>::value;
}

template <class T>
TTypeInfo* Nouveau(TTypeKind kind) {
  TTypeInfo* t = ConstructionTypeInfo::Nouveau(kind, sizeof(T),
                                               ConstructionTypeInfo::NomDepuisSignature(Signature<T>()));
  if constexpr (AvecAttributs<T>) DeclarerAttributs(static_cast<const T*>(nullptr), t->Attributs);
  return t;
}

template <class T>
struct EstTableauEnum : std::false_type {};
template <class E, class T>
struct EstTableauEnum<TypeTableauEnum<E, T>> : std::true_type {};

template <class T>
struct EstEnsemble : std::false_type {};
template <class E>
struct EstEnsemble<TypeEnsemble<E>> : std::true_type {};

template <class T>
struct EstVector : std::false_type {};
template <class T, class A>
struct EstVector<std::vector<T, A>> : std::bool_constant<!std::is_same_v<T, bool>> {};

template <class T>
struct EstRef : std::false_type {};
template <class I>
struct EstRef<TRef<I>> : std::true_type {
  using Interface = I;
};

template <class V>
const TOperationsTableauDynamique* OperationsVector() {
  static const TOperationsTableauDynamique ops{
      [](const void* t) { return static_cast<const V*>(t)->size(); },
      [](const void* t) -> void* { return const_cast<V*>(static_cast<const V*>(t))->data(); },
      [](void* t, size_t n) {
        // Emptying gives the memory back too (a failed read leaves nothing).
        if (n == 0) V().swap(*static_cast<V*>(t));
        else static_cast<V*>(t)->resize(n);
      },
  };
  return &ops;
}

// One description per class reached through a pointer: kind tkClass, the
// size of a reference.
template <class C>
PTypeInfo DecrireClasse(TTypeKind kind) {
  static const PTypeInfo info = ConstructionTypeInfo::Nouveau(
      kind, sizeof(void*), ConstructionTypeInfo::NomDepuisSignature(Signature<C>()));
  return info;
}

template <class T>
struct EstStdArray : std::false_type {};
template <class T, size_t N>
struct EstStdArray<std::array<T, N>> : std::true_type {};

template <class T, class M>
size_t OffsetDe(M T::*membre) {
  // The address arithmetic needs an object's storage, not a live object.
  union Stockage {
    Stockage() {}
    ~Stockage() {}
    char octet;
    T valeur;
  };
  static Stockage s;
  return static_cast<size_t>(reinterpret_cast<const char*>(&(s.valeur.*membre)) -
                             reinterpret_cast<const char*>(&s.valeur));
}

template <class T>
PTypeInfo Decrire() {
  if constexpr (AvecDecrireType<T>) {
    return DecrireType(static_cast<const T*>(nullptr));
  } else if constexpr (EnumerationDecrite<T>) {
    return DecrireEnumeration<T>();
  } else if constexpr (EstTableauEnum<T>::value) {
    TTypeInfo* t = Nouveau<T>(tkArray);
    ConstructionTypeInfo::DecrireTableau(t, TypeInfo<typename T::TypeIndex>(),
                                         TypeInfo<typename T::TypeElement>(), T::NbElements);
    ConstructionTypeInfo::Terminer(t);
    return t;
  } else if constexpr (std::is_array_v<T> && std::rank_v<T> == 1) {
    TTypeInfo* t = Nouveau<T>(tkArray);
    ConstructionTypeInfo::DecrireTableau(t, ConstructionTypeInfo::Intervalle(0, std::extent_v<T> - 1),
                                         TypeInfo<std::remove_extent_t<T>>(), std::extent_v<T>);
    ConstructionTypeInfo::Terminer(t);
    return t;
  } else if constexpr (EstStdArray<T>::value) {
    constexpr size_t n = std::tuple_size_v<T>;
    TTypeInfo* t = Nouveau<T>(tkArray);
    ConstructionTypeInfo::DecrireTableau(t, ConstructionTypeInfo::Intervalle(0, static_cast<int64_t>(n) - 1),
                                         TypeInfo<typename T::value_type>(), n);
    ConstructionTypeInfo::Terminer(t);
    return t;
  } else if constexpr (std::is_class_v<T> && boost::describe::has_describe_members<T>::value) {
    TTypeInfo* t = Nouveau<T>(tkRecord);
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<T, mod_public | mod_inherited>>([&](auto d) {
      using TypeChamp = std::remove_cvref_t<decltype(std::declval<T&>().*d.pointer)>;
      ConstructionTypeInfo::AjouterChamp(t, d.name, OffsetDe<T>(static_cast<TypeChamp T::*>(d.pointer)),
                                         TypeInfo<TypeChamp>());
    });
    if constexpr (AvecAttributsChamps<T>) {
      static_assert(boost::pfr::tuple_size_v<T> == NombreMembresDecrits<T>(),
                    "the record's declaration leaves out a field of the struct");
      TAttributsVersTypeInfo declaration(t);
      DeclarerAttributsChamps(static_cast<const T*>(nullptr), declaration);
    }
    ConstructionTypeInfo::Terminer(t);
    return t;
  } else if constexpr (EstEnsemble<T>::value) {
    TTypeInfo* t = Nouveau<T>(tkSet);
    t->TypeElement = TypeInfo<typename T::TypeElement>();
    ConstructionTypeInfo::Terminer(t);
    return t;
  } else if constexpr (EstVector<T>::value) {
    TTypeInfo* t = Nouveau<T>(tkDynArray);
    t->TypeElement = TypeInfo<typename T::value_type>();
    t->TableauDynamique = OperationsVector<T>();
    return t;
  } else if constexpr (EstRef<T>::value) {
    return DecrireClasse<typename EstRef<T>::Interface>(tkInterface);
  } else if constexpr (std::is_pointer_v<T> && std::is_polymorphic_v<std::remove_pointer_t<T>>) {
    return DecrireClasse<std::remove_cv_t<std::remove_pointer_t<T>>>(tkClass);
  } else if constexpr (std::is_pointer_v<T>) {
    return TypeInfo<void*>();
  } else {
    return nullptr;
  }
}

}  // namespace DetailTypeInfo

template <class T>
PTypeInfo DetailTypeInfo::Description() {
  static const PTypeInfo info = DetailTypeInfo::Decrire<T>();
  return info;
}

// Generates the run-time description of T in this source file, at global
// scope; T may be a nested type or a template with commas
// (`ZV_TYPEINFO(TypeTableauEnum<TypeGenre, uint16_t>);`). An enumeration
// needs none: it is described wherever it is asked for.
#define ZV_TYPEINFO(...) template PTypeInfo DetailTypeInfo::Description<__VA_ARGS__>()
