// Run-time type descriptions.
//
// A `TTypeInfo` describes one type to the parts of the system that work on
// values they only know by address: its kind, size and name, the attributes
// declared on it, and by kind its ordinal bounds and value names
// (enumerations), its index types and element type (static arrays) or its
// fields with name, offset and type (records). There is exactly one
// description per type, built on first request and never freed, so
// descriptions are compared and used as keys by address.
//
// `TypeInfo<T>()` answers the description of T, or nullptr when T has none.
// The basic types are described here. Records, enumerations and classes are
// described once at compile time with Boost.Describe, next to their
// declaration:
//
//     enum class TypeGenre : uint8_t { Cours, Reunion };
//     BOOST_DESCRIBE_ENUM(TypeGenre, Cours, Reunion)
//     struct TypeCours { int32_t Numero; TypeGenre Genre; TypeChaineCourte30 Nom; };
//     BOOST_DESCRIBE_STRUCT(TypeCours, (), (Numero, Genre, Nom))
//
// and the run-time description is generated from that, in exactly one source
// file, by `ZV_TYPEINFO(TypeCours);` (foundation/object/TypeInfoDescribe.h);
// every other file calls `TypeInfo<TypeCours>()` with this header alone (a
// type asked for by name without a registration fails to link). Field types
// are described on the way and need no registration unless they are asked
// for by name too (`ZV_TYPEINFO(TypeEnsemble<TypeGenre>);`, nested types
// and templates with commas alike). An enumeration needs none: its
// description is made from its Boost.Describe declaration wherever it is
// asked for (nested in a class too), so it links in every build. A
// type may also describe itself through an ADL-found function
// `PTypeInfo DecrireType(const T*)` (the short strings do), and declare
// attributes through `void DeclarerAttributs(const T*, TListeAttributs&)`.
//
// An array indexed by an enumeration is written `TypeTableauEnum<E, T>`
// (below); its description keeps the enumeration as the index type.
//
// Thread contract: descriptions are immutable once built; building is safe
// for concurrent use.
#pragma once

#include <boost/describe/enumerators.hpp>

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/text/Text.h"

struct TDateTime;
class TStringReprDecl;

// Copies ATaille bytes between buffers that do not overlap. The few bytes of
// a field or a small record (up to 32) go as two overlapping pieces, without
// the library call a copy of variable size costs; longer runs go to memcpy.
inline void CopierOctetsCourts(void* ADestination, const void* ASource, size_t ATaille) {
  auto* d = static_cast<uint8_t*>(ADestination);
  const auto* s = static_cast<const uint8_t*>(ASource);
  if (ATaille > 32 || ATaille < 4) {
    if (ATaille > 0) std::memcpy(d, s, ATaille);
    return;
  }
  // The first and the last 16, 8 or 4 bytes, both read before either is
  // written.
  if (ATaille > 16) {
    uint64_t debut[2], fin[2];
    std::memcpy(debut, s, 16);
    std::memcpy(fin, s + ATaille - 16, 16);
    std::memcpy(d, debut, 16);
    std::memcpy(d + ATaille - 16, fin, 16);
  } else if (ATaille >= 8) {
    uint64_t debut, fin;
    std::memcpy(&debut, s, 8);
    std::memcpy(&fin, s + ATaille - 8, 8);
    std::memcpy(d, &debut, 8);
    std::memcpy(d + ATaille - 8, &fin, 8);
  } else {
    uint32_t debut, fin;
    std::memcpy(&debut, s, 4);
    std::memcpy(&fin, s + ATaille - 4, 4);
    std::memcpy(d, &debut, 4);
    std::memcpy(d + ATaille - 4, &fin, 4);
  }
}

// Zeroes ATaille bytes; a short string's tail is a few bytes, zeroed as two
// overlapping pieces without the library call.
inline void EffacerOctetsCourts(uint8_t* AOctets, size_t ATaille) {
  const uint64_t zero8 = 0;
  const uint32_t zero4 = 0;
  if (ATaille > 16) {
    std::memset(AOctets, 0, ATaille);
  } else if (ATaille >= 8) {
    std::memcpy(AOctets, &zero8, 8);
    std::memcpy(AOctets + ATaille - 8, &zero8, 8);
  } else if (ATaille >= 4) {
    std::memcpy(AOctets, &zero4, 4);
    std::memcpy(AOctets + ATaille - 4, &zero4, 4);
  } else {
    if (ATaille > 0) AOctets[0] = 0;
    if (ATaille > 1) AOctets[1] = 0;
    if (ATaille > 2) AOctets[2] = 0;
  }
}

// Kinds of types, in this order (numbered from 0).
enum TTypeKind : uint8_t {
  tkUnknown,
  tkInteger,      // every integer width up to 32 bits
  tkChar,         // one byte character
  tkEnumeration,  // enumerations and Boolean
  tkFloat,
  tkString,       // byte characters with a length byte
  tkSet,
  tkClass,
  tkMethod,
  tkWChar,        // one UTF-16 unit
  tkLString,      // byte string
  tkWString,
  tkVariant,
  tkArray,        // static array
  tkRecord,
  tkInterface,
  tkInt64,
  tkDynArray,
  tkUString,      // text string (UTF-16): a Chaine, or a ChaineCompacte (TTypeInfo::TexteCompact)
  tkClassRef,
  tkPointer,
  tkProcedure,
};

// "tkUnknown" ... "tkProcedure"; "tkUnknown" for a value out of range.
Chaine NomTypeKind(TTypeKind k);

// The root of the attributes declared on types.
class TCustomAttribute {
 public:
  virtual ~TCustomAttribute() = default;
};

// The attributes of one type, in declaration order; owns them.
class TListeAttributs {
 public:
  template <class A, class... Args>
  void Ajouter(Args&&... args) {
    FAttributs.push_back(std::make_unique<A>(std::forward<Args>(args)...));
  }
  int Count() const { return static_cast<int>(FAttributs.size()); }
  const TCustomAttribute* Items(int i) const { return FAttributs[static_cast<size_t>(i)].get(); }

 private:
  std::vector<std::unique_ptr<TCustomAttribute>> FAttributs;
};

struct TTypeInfo;
using PTypeInfo = const TTypeInfo*;

// What a record declares once of one of its fields for the tables built on
// it (foundation/object/Enregistrement.h declares them with the record):
// - `EnMemoire`: the field is kept only in memory; the formatters neither
//   write nor read it (its bytes in a fixed layout are zeros, and reading
//   leaves the field as it was);
// - `EstIdent`: the field is the record's persistent ident;
// - `TableReferencee`: the field refers to an article of that table (by
//   number, or by ident when `ReferenceParIdent`), 0 allowed when
//   `ReferenceNulle`;
// - `ColonneSQL` and `LongueurSQL`: the column that holds the field in a
//   database export, and its length (0: the column type's own).
// - `Traduit` and `HorsEnregistrement`, on a field of a record's form
//   (foundation/object/FormeEnregistrement.h): the field has another type
//   than the record's field of its name and goes through their translation;
//   the record has no field of that name (the form's own, value-initialised).
// Texts are literals that live for the whole process.
struct TAttributsChamp {
  bool EnMemoire = false;
  bool Traduit = false;
  bool HorsEnregistrement = false;
  bool EstIdent = false;
  bool ReferenceParIdent = false;
  bool ReferenceNulle = false;
  // The field's content is never shown: listings of records mask it.
  bool Secret = false;
  std::u16string_view TableReferencee;
  std::u16string_view ColonneSQL;
  int32_t LongueurSQL = 0;
  // A stored record's reference (the ident of the referenced article): the
  // class name of the target table, the record's field holding the article
  // number, whether an ident of 0 counts as missing and whether a missing
  // article takes the default (0) rather than an error.
  std::u16string_view TableNet;
  std::string_view ChampLocal;
  bool ZeroManquant = false;
  bool AvecDefaut = false;
  // The reference is written in another form than it is read: the two
  // flags above for writing.
  bool EcritureDistincte = false;
  bool EcritureZeroManquant = false;
  bool EcritureAvecDefaut = false;

  // Both declarations together (the right one's texts win when both have one).
  constexpr TAttributsChamp operator|(const TAttributsChamp& b) const {
    TAttributsChamp r = *this;
    r.EnMemoire = EnMemoire || b.EnMemoire;
    r.Traduit = Traduit || b.Traduit;
    r.HorsEnregistrement = HorsEnregistrement || b.HorsEnregistrement;
    r.EstIdent = EstIdent || b.EstIdent;
    r.ReferenceParIdent = ReferenceParIdent || b.ReferenceParIdent;
    r.ReferenceNulle = ReferenceNulle || b.ReferenceNulle;
    r.Secret = Secret || b.Secret;
    if (!b.TableReferencee.empty()) r.TableReferencee = b.TableReferencee;
    if (!b.ColonneSQL.empty()) r.ColonneSQL = b.ColonneSQL;
    if (b.LongueurSQL) r.LongueurSQL = b.LongueurSQL;
    if (!b.TableNet.empty()) {
      r.TableNet = b.TableNet;
      r.ChampLocal = b.ChampLocal;
      r.ZeroManquant = b.ZeroManquant;
      r.AvecDefaut = b.AvecDefaut;
    }
    if (b.EcritureDistincte) {
      r.EcritureDistincte = true;
      r.EcritureZeroManquant = b.EcritureZeroManquant;
      r.EcritureAvecDefaut = b.EcritureAvecDefaut;
    }
    return r;
  }
  bool operator==(const TAttributsChamp&) const = default;
};

// The declarations of field attributes, as written in a record's declaration.
namespace AttributsChamp {
constexpr TAttributsChamp Drapeau(bool TAttributsChamp::*ADrapeau) {
  TAttributsChamp a;
  a.*ADrapeau = true;
  return a;
}
constexpr TAttributsChamp EnMemoire() { return Drapeau(&TAttributsChamp::EnMemoire); }
constexpr TAttributsChamp EstIdent() { return Drapeau(&TAttributsChamp::EstIdent); }
constexpr TAttributsChamp Traduit() { return Drapeau(&TAttributsChamp::Traduit); }
constexpr TAttributsChamp HorsEnregistrement() { return Drapeau(&TAttributsChamp::HorsEnregistrement); }
constexpr TAttributsChamp Secret() { return Drapeau(&TAttributsChamp::Secret); }
constexpr TAttributsChamp Reference(std::u16string_view ATable, bool ANulle = true) {
  TAttributsChamp a;
  a.TableReferencee = ATable;
  a.ReferenceNulle = ANulle;
  return a;
}
constexpr TAttributsChamp ReferenceParIdent(std::u16string_view ATable, bool ANulle = true) {
  TAttributsChamp a = Reference(ATable, ANulle);
  a.ReferenceParIdent = true;
  return a;
}
// A stored record's reference to ATable, held in memory by the field
// AChampLocal of the record: strict (0 and an unknown ident are errors),
// optional (0 is none, an unknown ident an error) or lenient (0 and an
// unknown ident give 0 silently).
constexpr TAttributsChamp ReferenceNet(std::u16string_view ATable, std::string_view AChampLocal, bool AZeroManquant,
                                       bool AAvecDefaut) {
  TAttributsChamp a;
  a.TableNet = ATable;
  a.ChampLocal = AChampLocal;
  a.ZeroManquant = AZeroManquant;
  a.AvecDefaut = AAvecDefaut;
  return a;
}
constexpr TAttributsChamp ReferenceStricte(std::u16string_view ATable, std::string_view AChampLocal) {
  return ReferenceNet(ATable, AChampLocal, true, false);
}
constexpr TAttributsChamp ReferenceOptionnelle(std::u16string_view ATable, std::string_view AChampLocal) {
  return ReferenceNet(ATable, AChampLocal, false, false);
}
constexpr TAttributsChamp ReferenceSouple(std::u16string_view ATable, std::string_view AChampLocal) {
  return ReferenceNet(ATable, AChampLocal, false, true);
}
// The form in which a stored reference is written when it differs from the
// one it is read in: `ReferenceSouple(u"TXiLieu", "Ville") |
// EcritureOptionnelle()` reads 0 and an unknown ident as 0 silently, and
// writes 0 as none and a number without article as an error.
constexpr TAttributsChamp EcritureNet(bool AZeroManquant, bool AAvecDefaut) {
  TAttributsChamp a;
  a.EcritureDistincte = true;
  a.EcritureZeroManquant = AZeroManquant;
  a.EcritureAvecDefaut = AAvecDefaut;
  return a;
}
constexpr TAttributsChamp EcritureStricte() { return EcritureNet(true, false); }
constexpr TAttributsChamp EcritureOptionnelle() { return EcritureNet(false, false); }
constexpr TAttributsChamp ColonneSQL(std::u16string_view ANom, int32_t ALongueur = 0) {
  TAttributsChamp a;
  a.ColonneSQL = ANom;
  a.LongueurSQL = ALongueur;
  return a;
}
}  // namespace AttributsChamp

// A field of a record: name, offset from the record's start, type (nullptr
// when the field has no type information), declared attributes.
struct TChampTypeInfo {
  Chaine Nom;
  int32_t Offset = 0;
  PTypeInfo Type = nullptr;
  TAttributsChamp Attributs;
};

// Attribute: this record is one value (a short string, a week set), not a
// group of fields: the field catalogue lists it as one field, the text forms
// show it through its own text form, the binary formatter writes its layout.
class TValeurSimple : public TCustomAttribute {};

// How a record that is one value goes on a stream.
enum TFormeSimple : uint8_t {
  fsAucune,            // not one value: a group of fields
  fsOctets,            // its fixed layout, as raw bytes
  fsChaineCourte,      // its text (a wide short string: capacity (Taille - 2) / 2)
  fsChaineCourteAnsi,  // its text (a byte short string: capacity Taille - 1)
};

// One run of value bytes of a fixed layout, or one value whose stored bytes
// must be checked when read (an enumeration, a set, a short string's length).
struct TSegmentDisposition {
  int32_t Offset = 0;
  int32_t Taille = 0;
};
// Besides the value's place and type, a control holds what its check needs,
// worked out once by ConstructionTypeInfo::Terminer: an ordinal's bounds, a
// set's first byte mask in `MasquesEnsembles`, a short string's unit (1 or 2
// bytes) and capacity (in `Max`).
enum TSorteControle : uint8_t { scOrdinal, scEnsemble, scChaineCourte };
struct TControleDisposition {
  int32_t Offset = 0;
  PTypeInfo Type = nullptr;
  TSorteControle Sorte = scOrdinal;
  uint8_t Unite = 0;
  int32_t Masque = 0;
  int64_t Min = 0;
  int64_t Max = 0;
};

// How to reach the elements of a dynamic array value (`std::vector<T>`):
// its length, the address of its first element (the elements follow one
// another, `TypeElement->Taille` bytes apart) and its resizing (new
// elements are value-initialised; resizing to 0 frees the array's memory).
struct TOperationsTableauDynamique {
  size_t (*Longueur)(const void* ATableau);
  void* (*Elements)(const void* ATableau);
  void (*Redimensionner)(void* ATableau, size_t ALongueur);
};

// What a value of a record taken field by field is, for a reader that
// takes the usual ones without a call each: a number of 1, 2, 4 or 8 bytes
// (an integer up to 32 bits, an Int64, a Single or a Double), an
// enumeration, a text (a Chaine, or a ChaineCompacte), a wide or byte short
// string, a record that is one value of fixed layout (a week set); any other
// kind.
enum TNatureValeur : uint8_t {
  nvAutre,
  nvNombre1,
  nvNombre2,
  nvNombre4,
  nvNombre8,
  nvEnumeration,
  nvTexte,
  nvTexteCompact,
  nvChaineCourte,
  nvChaineCourteAnsi,
  nvDisposition,
};

// One value of a record taken field by field: its offset from the record's
// start, its type and what it is (see TTypeInfo::ValeursAPlat).
struct TValeurAPlat {
  int32_t Offset = 0;
  TNatureValeur Nature = nvAutre;
  PTypeInfo Type = nullptr;
};

struct TTypeInfo {
  TTypeKind Kind = tkUnknown;
  int32_t Taille = 0;
  Chaine Nom;
  TListeAttributs Attributs;
  // Text string (tkUString): the value is a `ChaineCompacte`
  // (foundation/text/ChaineCompacte.h) rather than a `Chaine`; it is the
  // same text to every reader and writer, held in less memory.
  bool TexteCompact = false;

  // Ordinal kinds (integer, char, enumeration): the bounds; for an
  // enumeration, the smallest and largest values.
  int64_t MinValue = 0;
  int64_t MaxValue = 0;
  // Integer kinds and enumerations: values read sign-extended.
  bool Signe = false;
  // Enumeration: value names and values, in declaration order.
  std::vector<Chaine> NomsValeurs;
  std::vector<int64_t> Valeurs;

  // Static array: the index type of each dimension (an enumeration, or an
  // integer range), the element type and the number of elements. Set: the
  // element type (an enumeration). Dynamic array: the element type (nullptr
  // when the elements have no description) and the operations on values.
  std::vector<PTypeInfo> Dimensions;
  PTypeInfo TypeElement = nullptr;
  int32_t NbElements = 0;
  const TOperationsTableauDynamique* TableauDynamique = nullptr;

  // Record: the fields in declaration order.
  std::vector<TChampTypeInfo> Champs;
  // Record: one value rather than a group of fields (see TValeurSimple).
  TFormeSimple FormeSimple = fsAucune;
  // The text form the type declares (attribute DefaultStringRepr), or nullptr.
  const TStringReprDecl* FormeTexte = nullptr;
  // Record that is a group of fields, once completed by
  // ConstructionTypeInfo::Terminer (`ValeursAPlatConnues`): the values a
  // formatter takes when it takes the record field by field, in that order
  // and flattened. Each field not kept only in memory in turn; a field that
  // is itself a group (a record that is not one value, a static array of
  // described elements, up to KMaxElementsAPlat of them) gives its own
  // values in its place. A reader walks these instead of recursing through
  // the fields; a description not completed is taken field by field.
  static constexpr int32_t KMaxElementsAPlat = 4096;
  std::vector<TValeurAPlat> ValeursAPlat;
  bool ValeursAPlatConnues = false;

  // Fixed layout (records, static arrays and sets built by
  // ConstructionTypeInfo::Terminer, every plain value type): true when every
  // byte of a value is plain data (integers, floats, enumerations, sets,
  // short strings, week sets, and records and static arrays of them), so
  // that the value has a byte layout of its own: `Taille` bytes,
  // little-endian, each field at its offset, padding and fields kept only in
  // memory as zeros. `Segments` are the runs of value bytes (merged where
  // they touch); `Controles` the values whose stored bytes are checked on
  // reading.
  bool DispositionFixe = false;
  std::vector<TSegmentDisposition> Segments;
  std::vector<TControleDisposition> Controles;
  // The bytes a set control allows, byte by byte (see TControleDisposition).
  std::vector<uint8_t> MasquesEnsembles;

  // The first attribute of class A (or derived from it), or nullptr.
  template <class A>
  const A* GetAttribut() const {
    for (int i = 0; i < Attributs.Count(); ++i)
      if (auto* a = dynamic_cast<const A*>(Attributs.Items(i))) return a;
    return nullptr;
  }
  // The name of an enumeration's value, or the empty text.
  Chaine NomValeur(int64_t valeur) const;
  // Reads an ordinal value of this type at `p` (integer, char, wide char,
  // enumeration, 64-bit integer), sign-extended or not as the type is.
  int64_t LireOrdinal(const void* p) const;
  // Set: whether the set at `p` holds the element of that value (bit
  // `valeur` of the set's bytes, from the low bit of the first byte).
  bool EnsembleContient(const void* p, int64_t valeur) const;
  // The generic text of a value of this type at `p`, for debug views:
  // numbers in decimal, enumeration values by name, texts as they are,
  // records as "(field=value; ...)", arrays as "[v, ...]", sets as
  // "[Nom1,Nom2]".
  Chaine ValeurEnTexte(const void* p) const;

  // Fixed layout (DispositionFixe): writes the value at AValeur as its
  // layout into the Taille bytes at AOctets.
  void EcrireDisposition(const void* AValeur, uint8_t* AOctets) const;
  // Reads a layout: false, with AValeur untouched, when a stored value is
  // out of its type's bounds (an enumeration, a set's bits, a short string's
  // length beyond its capacity); else the value bytes are stored.
  bool LireDisposition(const uint8_t* AOctets, void* AValeur) const;
  // The capacity of a short string (FormeSimple fsChaineCourte or
  // fsChaineCourteAnsi), else 0.
  int32_t CapaciteChaineCourte() const {
    return FormeSimple == fsChaineCourte ? (Taille - 2) / 2 : FormeSimple == fsChaineCourteAnsi ? Taille - 1 : 0;
  }
};

namespace DetailTypeInfo {

// The description generated from T's compile-time description
// (foundation/object/TypeInfoDescribe.h), instantiated in the one source
// file that registers T (ZV_TYPEINFO).
template <class T>
PTypeInfo Description();

template <class T>
concept AvecDecrireType = requires(const T* p) {
  { DecrireType(p) } -> std::convertible_to<PTypeInfo>;
};

template <class T>
concept AvecAttributs = requires(const T* p, TListeAttributs& a) { DeclarerAttributs(p, a); };

// An enumeration described with BOOST_DESCRIBE_ENUM or
// BOOST_DESCRIBE_NESTED_ENUM, without a description of its own.
template <class T>
concept EnumerationDecrite =
    std::is_enum_v<T> && boost::describe::has_describe_enumerators<T>::value && !AvecDecrireType<T>;

// The compiler's spelling of T in its signature ("[with T = TypeCours]").
template <class T>
const char* Signature() {
  return __PRETTY_FUNCTION__;
}

template <class E>
PTypeInfo DecrireEnumeration();

}  // namespace DetailTypeInfo

// The description of T, or nullptr when T has none. The basic types below
// are described in TypeInfo.cpp. An enumeration described with Boost.Describe
// is described wherever it is asked for, from its declaration alone (one
// description per enumeration all the same). Any other type is described
// through foundation/object/TypeInfoDescribe.h and registered once with
// ZV_TYPEINFO (see the top of this file).
template <class T>
PTypeInfo TypeInfo() {
  if constexpr (DetailTypeInfo::EnumerationDecrite<T>) {
    static const PTypeInfo info = DetailTypeInfo::DecrireEnumeration<T>();
    return info;
  } else {
    return DetailTypeInfo::Description<T>();
  }
}

template <> PTypeInfo TypeInfo<bool>();          // Boolean: enumeration False, True
template <> PTypeInfo TypeInfo<char>();          // AnsiChar
template <> PTypeInfo TypeInfo<char16_t>();      // Char
template <> PTypeInfo TypeInfo<signed char>();   // ShortInt
template <> PTypeInfo TypeInfo<unsigned char>(); // Byte
template <> PTypeInfo TypeInfo<int16_t>();       // SmallInt
template <> PTypeInfo TypeInfo<uint16_t>();      // Word
template <> PTypeInfo TypeInfo<int32_t>();       // Integer
template <> PTypeInfo TypeInfo<uint32_t>();      // Cardinal
template <> PTypeInfo TypeInfo<long>();          // Int64
template <> PTypeInfo TypeInfo<unsigned long>(); // UInt64
template <> PTypeInfo TypeInfo<long long>();
template <> PTypeInfo TypeInfo<unsigned long long>();
template <> PTypeInfo TypeInfo<float>();         // Single
template <> PTypeInfo TypeInfo<double>();        // Double
template <> PTypeInfo TypeInfo<TDateTime>();     // TDateTime: a float kind of its own
template <> PTypeInfo TypeInfo<Chaine>();        // string
// TypeInfo<ChaineCompacte>() (string, held compact) is declared with its type.
template <> PTypeInfo TypeInfo<std::string>();   // AnsiString
template <> PTypeInfo TypeInfo<void*>();         // Pointer

// Building descriptions (used by TypeInfoDescribe.h and by types that
// describe themselves). A new description lives for the whole process.
namespace ConstructionTypeInfo {
TTypeInfo* Nouveau(TTypeKind kind, size_t taille, std::u16string_view nom);
TTypeInfo* Nouveau(TTypeKind kind, size_t taille, std::string_view nomUtf8);
void AjouterChamp(TTypeInfo* record, std::string_view nomUtf8, size_t offset, PTypeInfo type);
void AjouterValeur(TTypeInfo* enumeration, std::string_view nomUtf8, int64_t valeur);
// An integer range index type low..high (for arrays not indexed by an enumeration).
PTypeInfo Intervalle(int64_t bas, int64_t haut);
// Makes `tableau` a one-dimensional static array over `index`.
void DecrireTableau(TTypeInfo* tableau, PTypeInfo index, PTypeInfo element, size_t nbElements);
// The type's name as the compiler spells it ("TypeCours", "ns::TypeX").
std::string NomDepuisSignature(const char* signature);
// Completes a description once its fields, elements and attributes are set:
// the one-value form and text form from the attributes, the fixed layout.
void Terminer(TTypeInfo* t);
// Gives the field named ANomUtf8 of a record its declared attributes;
// false when the record has no such field.
bool DeclarerAttributsChamp(TTypeInfo* record, std::string_view nomUtf8, const TAttributsChamp& a);
}  // namespace ConstructionTypeInfo

// The number of values of a described enumeration.
template <class E>
constexpr size_t NbValeursEnum() {
  return []<template <class...> class L, class... D>(L<D...>*) { return sizeof...(D); }(
      static_cast<boost::describe::describe_enumerators<E>*>(nullptr));
}
// The largest value of a described enumeration (0 when it has none).
template <class E>
constexpr int64_t MaxValeurEnum() {
  return []<template <class...> class L, class... D>(L<D...>*) {
    int64_t m = 0;
    ((m = static_cast<int64_t>(D::value) > m ? static_cast<int64_t>(D::value) : m), ...);
    return m;
  }(static_cast<boost::describe::describe_enumerators<E>*>(nullptr));
}
// True when the described values are 0, 1, ... in declaration order.
template <class E>
constexpr bool ValeursEnumContigues() {
  return []<template <class...> class L, class... D>(L<D...>*) {
    size_t i = 0;
    return ((static_cast<size_t>(D::value) == i++) && ...);
  }(static_cast<boost::describe::describe_enumerators<E>*>(nullptr));
}

namespace DetailTypeInfo {

template <class E>
PTypeInfo DecrireEnumeration() {
  TTypeInfo* t = ConstructionTypeInfo::Nouveau(tkEnumeration, sizeof(E),
                                               ConstructionTypeInfo::NomDepuisSignature(Signature<E>()));
  if constexpr (AvecAttributs<E>) DeclarerAttributs(static_cast<const E*>(nullptr), t->Attributs);
  t->Signe = std::is_signed_v<std::underlying_type_t<E>>;
  []<template <class...> class L, class... D>(L<D...>*, TTypeInfo* AType) {
    (ConstructionTypeInfo::AjouterValeur(AType, D::name, static_cast<int64_t>(D::value)), ...);
  }(static_cast<boost::describe::describe_enumerators<E>*>(nullptr), t);
  ConstructionTypeInfo::Terminer(t);
  return t;
}

}  // namespace DetailTypeInfo

// A static array indexed by a described enumeration whose values are
// 0, 1, ...: one element per value, laid out as a plain array.
template <class E, class T>
struct TypeTableauEnum {
  static_assert(ValeursEnumContigues<E>(), "the index enumeration must run 0, 1, ...");
  static constexpr size_t NbElements = NbValeursEnum<E>();
  using TypeIndex = E;
  using TypeElement = T;

  T FElements[NbElements];

  T& operator[](E e) { return FElements[static_cast<size_t>(e)]; }
  const T& operator[](E e) const { return FElements[static_cast<size_t>(e)]; }
  bool operator==(const TypeTableauEnum&) const = default;
};

// A set of values of a described enumeration whose values run 0, 1, ...:
// bit v of the bytes (from the low bit of the first byte) stands for the
// value v. Its size follows the enumeration's largest value M: 1 byte up to
// 7, 2 up to 15, 4 up to 31, else M / 8 + 1 bytes.
template <class E>
struct TypeEnsemble {
  static_assert(ValeursEnumContigues<E>(), "the element enumeration must run 0, 1, ...");
  static constexpr int64_t Max = MaxValeurEnum<E>();
  static constexpr size_t Taille = Max < 8 ? 1 : Max < 16 ? 2 : Max < 32 ? 4 : static_cast<size_t>(Max / 8 + 1);
  using TypeElement = E;

  uint8_t FOctets[Taille] = {};

  constexpr TypeEnsemble() = default;
  constexpr TypeEnsemble(std::initializer_list<E> valeurs) {
    for (E e : valeurs) Inclure(e);
  }
  // A value beyond the set's bytes (an ordinal read unchecked) is in no
  // set: it is never looked up nor written outside them.
  constexpr bool Contient(E e) const {
    size_t v = static_cast<size_t>(e);
    return v < Taille * 8 && ((FOctets[v / 8] >> (v % 8)) & 1);
  }
  // Raises std::out_of_range for a value beyond the set's bytes.
  constexpr void Inclure(E e) {
    size_t v = static_cast<size_t>(e);
    if (v >= Taille * 8) throw std::out_of_range("TypeEnsemble::Inclure: value beyond the set");
    FOctets[v / 8] = static_cast<uint8_t>(FOctets[v / 8] | (1u << (v % 8)));
  }
  constexpr void Exclure(E e) {
    size_t v = static_cast<size_t>(e);
    if (v >= Taille * 8) return;
    FOctets[v / 8] = static_cast<uint8_t>(FOctets[v / 8] & ~(1u << (v % 8)));
  }
  constexpr bool EstVide() const {
    for (uint8_t o : FOctets)
      if (o) return false;
    return true;
  }
  bool operator==(const TypeEnsemble&) const = default;
};
