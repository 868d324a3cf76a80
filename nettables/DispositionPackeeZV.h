// The packed stored layouts of the product's net tables.
//
// Several tables store their article as a packed block: each field right
// after the previous one, in the order declared, with no padding (a Cardinal
// at offset 25, a date at 79). The record of such a layout keeps the natural
// alignment of its fields in memory, so that every field is reached as any
// other; only its stored image is packed. It is declared with its stored
// size and each field's stored offset, both checked at compile time against
// the sizes of the fields declared before it:
//
//     struct TypeNetSalle { uint32_t Ident; bool Ouverte; uint32_t Capacite; };
//     ZV_ENREGISTREMENT_PACKE(TypeNetSalle, 9, (Ident, 0), (Ouverte, 4), (Capacite, 5))
//
// and registered once with ZV_TYPEINFO like any record. Reading a stored
// block checks every enumeration, set and short string of the record
// against its type, as the record's fixed layout does (a value out of range
// answers false); writing puts each field at its stored offset.
//
// Thread contract: none (pure conversions).
#pragma once

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/stringize.hpp>
#include <boost/preprocessor/tuple/elem.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "foundation/object/Enregistrement.h"
#include "foundation/object/TypeInfo.h"

namespace DetailDispositionPackee {
// The stored offset of T's field ANom (the sizes of the fields before it),
// or, for an empty name, the stored size of T.
template <class T>
constexpr size_t OffsetPacke(std::string_view ANom) {
  size_t o = 0, r = static_cast<size_t>(-1);
  boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>([&](auto d) {
    using M = std::remove_cvref_t<decltype(std::declval<T&>().*d.pointer)>;
    if (r == static_cast<size_t>(-1) && ANom == d.name) r = o;
    o += sizeof(M);
  });
  return ANom.empty() ? o : r;
}

// Each field of the record described by AType from its stored offset in
// APacke to its offset in the memory image AImage, and back.
void VersImage(PTypeInfo AType, const uint8_t* APacke, uint8_t* AImage);
void VersPacke(PTypeInfo AType, const uint8_t* AImage, uint8_t* APacke);
}  // namespace DetailDispositionPackee

#define ZV_PP_VERIFIER_OFFSET_PACKE(r, T, champ)                                                            \
  static_assert(DetailDispositionPackee::OffsetPacke<T>(BOOST_PP_STRINGIZE(BOOST_PP_TUPLE_ELEM(0, champ))) == \
                    BOOST_PP_TUPLE_ELEM(1, champ),                                                           \
                "the field " BOOST_PP_STRINGIZE(BOOST_PP_TUPLE_ELEM(0, champ)) " of " #T                     \
                                                                               " is not at its stored offset");

// A record stored packed: its stored size, then its fields, each
// `(Nom, stored offset)` or `(Nom, stored offset, attributes)`.
#define ZV_ENREGISTREMENT_PACKE(T, TAILLE, ...)                                                             \
  ZV_PP_ENREGISTREMENT(T, 2, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))                                        \
  [[maybe_unused]] constexpr size_t TailleDispositionPackee(const T*) { return (TAILLE); }                  \
  static_assert(DetailDispositionPackee::OffsetPacke<T>("") == (TAILLE), "the stored size of " #T           \
                                                                         " is not its declared size");      \
  BOOST_PP_SEQ_FOR_EACH(ZV_PP_VERIFIER_OFFSET_PACKE, T, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))

// A record declared with ZV_ENREGISTREMENT_PACKE.
template <class T>
concept EnregistrementPacke = requires { TailleDispositionPackee(static_cast<const T*>(nullptr)); };

template <EnregistrementPacke T>
constexpr int32_t TaillePackee() {
  return static_cast<int32_t>(TailleDispositionPackee(static_cast<const T*>(nullptr)));
}

// The stored block AOctets (TaillePackee<T>() bytes) into AValeur; false,
// AValeur unchanged, when a value is out of its type's range.
template <EnregistrementPacke T>
bool LireDispositionPackee(const uint8_t* AOctets, T& AValeur) {
  alignas(T) std::array<uint8_t, sizeof(T)> image{};
  DetailDispositionPackee::VersImage(TypeInfo<T>(), AOctets, image.data());
  return TypeInfo<T>()->LireDisposition(image.data(), &AValeur);
}

// AValeur as its stored block into AOctets (TaillePackee<T>() bytes).
template <EnregistrementPacke T>
void EcrireDispositionPackee(const T& AValeur, uint8_t* AOctets) {
  alignas(T) std::array<uint8_t, sizeof(T)> image{};
  TypeInfo<T>()->EcrireDisposition(&AValeur, image.data());
  DetailDispositionPackee::VersPacke(TypeInfo<T>(), image.data(), AOctets);
}
