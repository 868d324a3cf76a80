// Comparison routines and text forms of values known by their address, and
// the process-wide caches that give them for any described type.
//
// A `TComparateur_` takes the addresses of two values of one type and answers
// a negative number, 0 or a positive number (the basic routines answer
// exactly -1, 0 or 1). A type names its own comparer and its own text form
// with the attributes `DefaultComparer` and `DefaultStringRepr`, declared on
// it (see foundation/object/TypeInfo.h):
//
//     inline void DeclarerAttributs(const TypeDuree*, TListeAttributs& a) {
//       a.Ajouter<DefaultComparer>(ClasseDe<TComparerDuree>());
//     }
//
// `TInfosGlobalesComparateurs::GetInfo` and `TInfosGlobalesStringRepr::GetInfo`
// answer, for any type, the comparer and the text-form class taken from those
// attributes or from the type's kind.
//
// Declaration classes (`TComparerDecl`, `TStringReprDecl` and their
// descendants) are never created by their users: a class reference is the
// address of the one constant instance that `ClasseDe<C>()` gives.
//
// Thread contract: the routines are safe for concurrent use; the caches take
// a lock, and an entry never changes once computed.
#pragma once

#include <cstdint>

#include "foundation/object/TypeInfo.h"
#include "platform/text/Text.h"

using TComparateur_ = int32_t (*)(const void* AValeur1, const void* AValeur2);

// The basic comparison routines, one per value type.
struct TBaseComparer {
  // One byte, unsigned.
  static int32_t ComparerAnsiChar(const void* a, const void* b);
  static int32_t ComparerBoolean(const void* a, const void* b);
  static int32_t ComparerByte(const void* a, const void* b);
  // 16 bits, unsigned.
  static int32_t ComparerChar(const void* a, const void* b);
  static int32_t ComparerWord(const void* a, const void* b);
  // 32 bits, unsigned.
  static int32_t ComparerCardinal(const void* a, const void* b);
  // 32 bits, signed.
  static int32_t ComparerInteger(const void* a, const void* b);
  static int32_t ComparerLongInt(const void* a, const void* b);
  // 8 and 16 bits, signed (integers of those widths without a comparer of
  // their own).
  static int32_t ComparerShortInt(const void* a, const void* b);
  static int32_t ComparerSmallInt(const void* a, const void* b);
  // 64 bits, signed.
  static int32_t ComparerInt64(const void* a, const void* b);
  // 64-bit floats: -1 unless a >= b (so -1 also when either is not a
  // number), then 1 when a > b, else 0.
  static int32_t ComparerDouble(const void* a, const void* b);
  static int32_t ComparerDate(const void* a, const void* b);
  // 64-bit floats: 0 when the 8 bytes are identical or the values are equal
  // within max(min(|a|, |b|) x 1e-12, 1e-12); else -1 when a < b, else 1.
  static int32_t ComparerReal(const void* a, const void* b);
  // 32-bit floats, by the same rule.
  static int32_t ComparerSingle(const void* a, const void* b);
  // Dates: year x 12 + month of both; dates of one month are equal.
  static int32_t ComparerMois(const void* a, const void* b);
  // Short strings (a length byte, then bytes in the single-byte code page):
  // the counted characters by the user locale's collation, case-sensitive
  // or ignoring case.
  static int32_t ComparerShortString(const void* a, const void* b);
  static int32_t ComparerShortTexte(const void* a, const void* b);
  // Text strings (`Chaine`): the same.
  static int32_t ComparerString(const void* a, const void* b);
  static int32_t ComparerTexte(const void* a, const void* b);
  // Compact texts (`ChaineCompacte`): the same, on their UTF-16 units, so
  // that they order exactly as the same texts held as `Chaine`.
  static int32_t ComparerStringCompacte(const void* a, const void* b);
  static int32_t ComparerTexteCompact(const void* a, const void* b);
};

// A declaration class naming the comparer of a type.
class TComparerDecl : public TBaseComparer {
 public:
  virtual ~TComparerDecl() = default;
  virtual TComparateur_ GetComparateur() const = 0;
};
using TClassComparerDecl = const TComparerDecl*;

// A declaration class naming the text form of a type.
class TStringReprDecl {
 public:
  virtual ~TStringReprDecl() = default;
  // The value at AContenu as text.
  virtual Chaine ToStringRepr(const void* AContenu) const = 0;
  // Stores the value that ARepr gives at AContenu; false when it converts
  // nothing (the base converts nothing).
  virtual bool FromStrinRepr(void* AContenu, const Chaine& ARepr) const;
};
using TClassStringReprDecl = const TStringReprDecl*;

// The class reference of a declaration class: its one constant instance.
template <class C>
const C* ClasseDe() {
  static const C instance;
  return &instance;
}

// Attribute: the type's comparer, the `GetComparateur` of the class given.
class DefaultComparer : public TCustomAttribute {
 public:
  explicit DefaultComparer(TClassComparerDecl AClasse) : FComparateur_(AClasse->GetComparateur()) {}
  TComparateur_ Comparateur() const { return FComparateur_; }

 private:
  TComparateur_ FComparateur_;
};

// Attribute: the type's text-form class.
class DefaultStringRepr : public TCustomAttribute {
 public:
  explicit DefaultStringRepr(TClassStringReprDecl AClasse) : FStringRepr_(AClasse) {}
  TClassStringReprDecl StringRepr() const { return FStringRepr_; }

 private:
  TClassStringReprDecl FStringRepr_;
};

// The comparer of any type. Holds from the start: Cardinal, TDateTime,
// Boolean, Integer, Double, Word, Char, AnsiChar and Int64 with their own
// routines. Otherwise the type's first `DefaultComparer`, else by kind:
// integer ComparerInteger (32 bits; narrower integers by a routine of their
// own width and sign, so that a comparison never reads past the value), char
// ComparerAnsiChar, enumeration and set ComparerByte when the size is 1,
// float ComparerReal (ComparerSingle for 32-bit floats), short string
// ComparerShortTexte, text string ComparerTexte (ComparerTexteCompact when
// held compact), else none.
// The first request for a type computes and keeps the answer (even none);
// the size given then is the one used.
struct TInfosGlobalesComparateurs {
  static TComparateur_ GetInfo(PTypeInfo AType, int32_t ATaille);
  static TComparateur_ CalculerInfo(PTypeInfo AType, int32_t ATaille);
};

// The text-form class of any type: its first `DefaultStringRepr`, else none.
struct TInfosGlobalesStringRepr {
  static TClassStringReprDecl GetInfo(PTypeInfo AType, int32_t ATaille);
  static TClassStringReprDecl CalculerInfo(PTypeInfo AType, int32_t ATaille);
};
