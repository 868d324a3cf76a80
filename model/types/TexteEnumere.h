// The texts of the product's enumerations: each value's text is its
// identifier, as the enumeration declares it. The net tables write these
// texts as the values of the SQL descriptions, and the other programs of the
// product read them there, so they are the identifiers exactly.
//
// `ZV_ENUMERE_ZV(EtatCours, EnEchec, Impose)` declares, once,
// `enum TypeEtatCours : uint8_t { EnEchec, Impose }` with its description
// and the routine `EtatCoursToStr(value, text)`; `ZV_ENUMERE_SANS_TEXTE_ZV`
// declares the enumeration and its description alone.
#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <cstdint>

#include "foundation/object/TypeInfo.h"
#include "platform/text/Text.h"

// The identifier of the value into ATexte; ATexte is left as it was for a
// value outside the enumeration.
template <class E>
void EnumereToStr(E AValeur, Chaine& ATexte) {
  if (const char* nom = boost::describe::enum_to_string(AValeur, nullptr)) ATexte = plat::U(nom);
}

// The identifiers of the members present, in value order, joined by ", ";
// empty for the empty set.
template <class E>
Chaine EnsembleToStr(const TypeEnsemble<E>& AEnsemble) {
  Chaine r;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto D) {
    if (!AEnsemble.Contient(D.value)) return;
    if (!r.empty()) r += u", ";
    r += plat::U(D.name);
  });
  return r;
}

#define ZV_ENUMERE_SANS_TEXTE_ZV(N, ...)    \
  enum Type##N : uint8_t { __VA_ARGS__ }; \
  BOOST_DESCRIBE_ENUM(Type##N, __VA_ARGS__)

#define ZV_ENUMERE_ZV(N, ...)                \
  ZV_ENUMERE_SANS_TEXTE_ZV(N, __VA_ARGS__) \
  inline void N##ToStr(Type##N AValeur, Chaine& ATexte) { EnumereToStr(AValeur, ATexte); }
