// The SOAP types: the description of every type that travels in a SOAP
// message, from which the reader decodes it and the writer encodes it.
//
// Each C++ type that may be a parameter or a result of an operation has one
// `TDescripteurTypeSoap`, found by overload resolution on a pointer to the
// type (`DescripteurSoap(static_cast<const T*>(nullptr))`). The XML Schema
// types (boolean, unsignedByte, unsignedShort, int, unsignedInt, double,
// string, dateTime, date) are declared here; a port's own simple types are
// strong aliases (`TAliasSoap`) of one of them, so that a week, a key and a
// colour are distinct C++ types with their own XML names; arrays are
// `TTableauSoap` (a vector with a name of its own); structures list their
// fields. The descriptions of a port's types are defined once, in its .cpp,
// with the helpers of TypesSoapDefinition.h.
//
// Thread contract: descriptions are immutable after their first use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/text/Text.h"
#include "platform/time/DateTime.h"

// How a scalar value is held in memory.
enum class TypeScalaireSoap : uint8_t {
  Booleen,      // bool
  Octet,        // uint8_t
  Mot,          // uint16_t
  Entier,       // int32_t
  Cardinal,     // uint32_t
  Double,       // double
  Chaine,       // Chaine
  Enumeration,  // uint8_t, named values
  DateHeure,    // TXSDateTime
  Date,         // TXSDate
};

enum class TypeNatureSoap : uint8_t { Scalaire, Tableau, Structure };

struct TDescripteurTypeSoap;

struct TChampSoap {
  std::string_view Nom;
  const TDescripteurTypeSoap* Type;
  size_t Decalage;
};

// The operations of an array type over its vector.
struct TOperationsTableauSoap {
  size_t (*Longueur)(const void* ATableau);
  // Resizes to n default items and answers the first item.
  void* (*Redimensionner)(void* ATableau, size_t n);
  const void* (*Elements)(const void* ATableau);
  size_t TailleItem;
};

struct TDescripteurTypeSoap {
  std::string_view NomXml;   // "TZvSvcWSemaine", "unsignedShort"
  bool DuService;            // in the service namespace; else XML Schema
  TypeNatureSoap Nature;
  TypeScalaireSoap Scalaire;  // scalars and aliases
  std::string_view BaseXsd;   // the XML Schema type under an alias; NomXml for XML Schema types
  const TDescripteurTypeSoap* Item = nullptr;    // arrays
  const TOperationsTableauSoap* Tableau = nullptr;
  std::span<const TChampSoap> Champs = {};       // structures
  std::span<const std::string_view> Valeurs = {};  // enumerations
  std::string_view MinInclusif = {};  // facets of an alias, empty when unbounded
  std::string_view MaxInclusif = {};
};

// xs:dateTime and xs:date values; a nil value has `Nul` set.
struct TXSDateTime {
  TDateTime Valeur;
  bool Nul = true;
};
struct TXSDate {
  TDateTime Valeur;
  bool Nul = true;
};

// A distinct C++ type for a simple type of the service: the value and a tag
// that names it.
template <class V, class Tag>
struct TAliasSoap {
  V Valeur{};
  constexpr TAliasSoap() = default;
  constexpr TAliasSoap(V AValeur) : Valeur(AValeur) {}
  constexpr operator V() const { return Valeur; }
  friend constexpr bool operator==(TAliasSoap a, TAliasSoap b) { return a.Valeur == b.Valeur; }
};

// An array type of the service: a vector of its items.
template <class T, class Tag>
struct TTableauSoap : std::vector<T> {
  using std::vector<T>::vector;
};

const TDescripteurTypeSoap& DescripteurSoap(const bool*);
const TDescripteurTypeSoap& DescripteurSoap(const uint8_t*);
const TDescripteurTypeSoap& DescripteurSoap(const uint16_t*);
const TDescripteurTypeSoap& DescripteurSoap(const int32_t*);
const TDescripteurTypeSoap& DescripteurSoap(const uint32_t*);
const TDescripteurTypeSoap& DescripteurSoap(const double*);
const TDescripteurTypeSoap& DescripteurSoap(const Chaine*);
const TDescripteurTypeSoap& DescripteurSoap(const TXSDateTime*);
const TDescripteurTypeSoap& DescripteurSoap(const TXSDate*);

// A Boolean held in one byte, for arrays (std::vector<bool> holds bits).
using TBooleenSoap = TAliasSoap<bool, struct TagBooleenSoap>;
const TDescripteurTypeSoap& DescripteurSoap(const TBooleenSoap*);

template <class T>
const TDescripteurTypeSoap& DescripteurSoapDe() {
  return DescripteurSoap(static_cast<const T*>(nullptr));
}

// Declares a simple type of the service and its description.
#define ZV_ALIAS_SOAP(NOM, VALEUR)      \
  struct Tag##NOM;                       \
  using NOM = TAliasSoap<VALEUR, Tag##NOM>; \
  const TDescripteurTypeSoap& DescripteurSoap(const NOM*)

// Declares an array type of the service and its description.
#define ZV_TABLEAU_SOAP(NOM, ITEM)        \
  struct Tag##NOM;                         \
  using NOM = TTableauSoap<ITEM, Tag##NOM>; \
  const TDescripteurTypeSoap& DescripteurSoap(const NOM*)

// The XML Schema namespace.
inline constexpr std::string_view KEspaceXsd = "http://www.w3.org/2001/XMLSchema";
