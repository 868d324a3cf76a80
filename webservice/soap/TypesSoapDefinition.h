// Helpers that define the descriptions of SOAP types; included only by the
// .cpp files that define a port's types.
#pragma once

#include <cstddef>

#include "webservice/soap/TypesSoap.h"

template <class TTab>
const TOperationsTableauSoap* OperationsTableauSoap() {
  using Item = typename TTab::value_type;
  static const TOperationsTableauSoap ops{
      [](const void* t) { return static_cast<const TTab*>(t)->size(); },
      [](void* t, size_t n) -> void* {
        auto* v = static_cast<TTab*>(t);
        v->assign(n, Item{});
        return v->data();
      },
      [](const void* t) -> const void* { return static_cast<const TTab*>(t)->data(); },
      sizeof(Item),
  };
  return &ops;
}

// The description of an alias of the service over an XML Schema type.
template <class TAlias>
TDescripteurTypeSoap DescriptionAlias(std::string_view ANom) {
  const TDescripteurTypeSoap& base = DescripteurSoapDe<decltype(TAlias::Valeur)>();
  static_assert(sizeof(TAlias) == sizeof(TAlias::Valeur) && offsetof(TAlias, Valeur) == 0);
  return {ANom, true, TypeNatureSoap::Scalaire, base.Scalaire, base.BaseXsd};
}

template <class TTab>
TDescripteurTypeSoap DescriptionTableau(std::string_view ANom) {
  return {ANom, true, TypeNatureSoap::Tableau, TypeScalaireSoap::Booleen, {},
          &DescripteurSoapDe<typename TTab::value_type>(), OperationsTableauSoap<TTab>()};
}

// Defines the description of an alias, the type's name as its XML name.
#define ZV_DEFINIR_ALIAS_SOAP(NOM)                               \
  const TDescripteurTypeSoap& DescripteurSoap(const NOM*) {       \
    static const TDescripteurTypeSoap d = DescriptionAlias<NOM>(#NOM); \
    return d;                                                     \
  }

// The same, for an alias whose values run from MIN to MAX (texts of the
// WSDL's facets).
#define ZV_DEFINIR_ALIAS_BORNE_SOAP(NOM, MIN, MAX)                    \
  const TDescripteurTypeSoap& DescripteurSoap(const NOM*) {            \
    static const TDescripteurTypeSoap d = [] {                         \
      TDescripteurTypeSoap r = DescriptionAlias<NOM>(#NOM);             \
      r.MinInclusif = MIN;                                             \
      r.MaxInclusif = MAX;                                             \
      return r;                                                        \
    }();                                                               \
    return d;                                                          \
  }

#define ZV_DEFINIR_TABLEAU_SOAP(NOM)                               \
  const TDescripteurTypeSoap& DescripteurSoap(const NOM*) {         \
    static const TDescripteurTypeSoap d = DescriptionTableau<NOM>(#NOM); \
    return d;                                                       \
  }

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <type_traits>
#include <vector>

// The fields of a structure described with BOOST_DESCRIBE_STRUCT, in their
// declared order.
template <class T>
std::span<const TChampSoap> ChampsStructureSoap() {
  static const std::vector<TChampSoap> champs = [] {
    std::vector<TChampSoap> v;
    static const T modele{};
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>([&](auto D) {
      using M = std::remove_cvref_t<decltype(modele.*D.pointer)>;
      const auto decalage = static_cast<size_t>(reinterpret_cast<const char*>(&(modele.*D.pointer)) -
                                                reinterpret_cast<const char*>(&modele));
      v.push_back({D.name, &DescripteurSoapDe<M>(), decalage});
    });
    return v;
  }();
  return champs;
}

#define ZV_DEFINIR_STRUCTURE_SOAP(NOM)                                                          \
  const TDescripteurTypeSoap& DescripteurSoap(const NOM*) {                                      \
    static const TDescripteurTypeSoap d{#NOM, true, TypeNatureSoap::Structure, TypeScalaireSoap::Booleen, \
                                        {}, nullptr, nullptr, ChampsStructureSoap<NOM>()};        \
    return d;                                                                                    \
  }
