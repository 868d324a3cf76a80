// Short strings of fixed capacity, held inline in records that are copied,
// compared and sent as raw bytes.
//
// Wide form `TypeChaineCourte_<N>`: a 16-bit length then N UTF-16 units
// (2 + 2N bytes). Byte form `TypeChaineCourteAnsi_<N>`: an 8-bit length then
// N bytes in the single-byte code page (1 + N bytes, N at most 255). The
// positions after the length always hold 0, so two equal texts give
// identical bytes. Storing cuts a longer text silently; reading a stored
// length beyond the capacity (damaged bytes, or a record of a larger
// instance read as a smaller one) raises `Exception` "Une chaîne courte de
// taille 7 ne peut être traitée en tant que TypeChaineCourte6" (byte form:
// "Une chaîne courte ANSI de taille ... TypeChaineCourte6Ansi").
//
// Every instance shares the routines below, which take the storage's
// address and the capacity; the members only pass their capacity on. Each
// instance describes itself to the type descriptions as a record with the
// fields FLongueur and FCaracteres, the comparer of its form (texts compared
// ignoring case by the user locale's collation) and its own text form.
//
// Thread contract: plain value types and free functions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/object/RTTIComparateurs.h"
#include "foundation/object/TypeInfo.h"
#include "platform/text/Text.h"

// The generic routines. p: the short string's storage; N: its capacity.
Chaine ChaineCourteEnChaine(const void* p, int N);
void ChaineEnChaineCourte(void* p, std::u16string_view s, int N);
std::string ChaineCourteAnsiEnAnsiString(const void* p, int N);
void AnsiStringEnChaineCourteAnsi(void* p, std::string_view s, int N);
Chaine ChaineCourteAnsiEnChaine(const void* p, int N);
// Characters the code page lacks become '?'.
void ChaineEnChaineCourteAnsi(void* p, std::u16string_view s, int N);

// Both operands as text (each with its own stored length, so these never
// raise), compared ignoring case with the user locale's collation.
int32_t ComparerChaineCourte(const void* a, const void* b);
int32_t ComparerChaineCourteAnsi(const void* a, const void* b);
// The same for values of capacity N: a damaged length beyond N reads N
// characters only, so the comparison never reads past the value.
int32_t ComparerChaineCourteTaille(const void* a, const void* b, int N);
int32_t ComparerChaineCourteAnsiTaille(const void* a, const void* b, int N);
template <int N>
int32_t ComparerChaineCourteN(const void* a, const void* b) {
  return ComparerChaineCourteTaille(a, b, N);
}
template <int N>
int32_t ComparerChaineCourteAnsiN(const void* a, const void* b) {
  return ComparerChaineCourteAnsiTaille(a, b, N);
}

// A comparer declaration that answers the routine it was given.
class TComparerParRoutine : public TComparerDecl {
 public:
  explicit TComparerParRoutine(TComparateur_ ARoutine) : FRoutine(ARoutine) {}
  TComparateur_ GetComparateur() const override { return FRoutine; }

 private:
  TComparateur_ FRoutine;
};
// The comparers of the two forms: the routine for any capacity, or the one
// bound to a capacity (what the instances declare).
class TComparerChaineCourte : public TComparerParRoutine {
 public:
  explicit TComparerChaineCourte(TComparateur_ ARoutine = &ComparerChaineCourte) : TComparerParRoutine(ARoutine) {}
};
class TComparerChaineCourteAnsi : public TComparerParRoutine {
 public:
  explicit TComparerChaineCourteAnsi(TComparateur_ ARoutine = &ComparerChaineCourteAnsi)
      : TComparerParRoutine(ARoutine) {}
};

// Text forms: the value as text; from text, the text cut to the capacity
// (never fails).
class TAuxStringReprChaineCourte : public TStringReprDecl {
 public:
  Chaine ToStringRepr(const void* AContenu) const override;
  bool FromStrinReprTaille(int N, void* AContenu, const Chaine& ARepr) const;
};
class TAuxStringReprChaineCourteAnsi : public TStringReprDecl {
 public:
  Chaine ToStringRepr(const void* AContenu) const override;
  bool FromStrinReprTaille(int N, void* AContenu, const Chaine& ARepr) const;
};
// The text form of one capacity (a stored length beyond it raises, as
// EnChaine does).
class TStringReprChaineCourte : public TAuxStringReprChaineCourte {
 public:
  explicit TStringReprChaineCourte(int N) : FCapacite(N) {}
  Chaine ToStringRepr(const void* AContenu) const override;
  bool FromStrinRepr(void* AContenu, const Chaine& ARepr) const override;
  int Capacite() const { return FCapacite; }

 private:
  int FCapacite;
};
class TStringReprChaineCourteAnsi : public TAuxStringReprChaineCourteAnsi {
 public:
  explicit TStringReprChaineCourteAnsi(int N) : FCapacite(N) {}
  Chaine ToStringRepr(const void* AContenu) const override;
  bool FromStrinRepr(void* AContenu, const Chaine& ARepr) const override;
  int Capacite() const { return FCapacite; }

 private:
  int FCapacite;
};

// The type description of each capacity ("TypeChaineCourte30",
// "TypeChaineCourte30Ansi"), built once, with the given comparison routine.
PTypeInfo TypeInfoChaineCourte(int N, TComparateur_ AComparateur);
PTypeInfo TypeInfoChaineCourteAnsi(int N, TComparateur_ AComparateur);

template <int N>
struct TypeChaineCourteAnsi_;

template <int N>
struct TypeChaineCourte_ {
  static_assert(N >= 1 && N <= 32767);
  static constexpr int Capacite = N;

  uint16_t FLongueur = 0;
  char16_t FCaracteres[N] = {};  // positions 1..N

  TypeChaineCourte_() = default;
  TypeChaineCourte_(const Chaine& s) { AffecterChaine(s); }         // ImplicitDepuisChaine
  TypeChaineCourte_(const char16_t* s) { AffecterChaine(s); }
  TypeChaineCourte_(const TypeChaineCourteAnsi_<N>& a) { AffecterChaine(a.EnChaine()); }  // ImplicitDepuisAnsi

  Chaine EnChaine() const { return ChaineCourteEnChaine(this, N); }
  void AffecterChaine(std::u16string_view s) { ChaineEnChaineCourte(this, s, N); }
  operator Chaine() const { return EnChaine(); }  // ImplicitEnChaine

  // The value as text equals the text exactly (case-sensitive).
  bool operator==(const Chaine& s) const { return EnChaine() == s; }
  bool operator==(const char16_t* s) const { return EnChaine() == s; }
  bool operator==(const TypeChaineCourte_&) const = default;
  friend Chaine operator+(const TypeChaineCourte_& a, const Chaine& b) { return a.EnChaine() + b; }
  friend Chaine operator+(const Chaine& a, const TypeChaineCourte_& b) { return a + b.EnChaine(); }

  // The unit at position 1..N; the caller keeps the position in range.
  char16_t GetCaractere(int i) const { return FCaracteres[i - 1]; }
  void SetCaractere(int i, char16_t c) { FCaracteres[i - 1] = c; }

  friend PTypeInfo DecrireType(const TypeChaineCourte_*) {
    return TypeInfoChaineCourte(N, &ComparerChaineCourteN<N>);
  }
};

template <int N>
struct TypeChaineCourteAnsi_ {
  static_assert(N >= 1 && N <= 255);
  static constexpr int Capacite = N;

  uint8_t FLongueur = 0;
  char FCaracteres[N] = {};  // positions 1..N, single-byte code page

  TypeChaineCourteAnsi_() = default;
  TypeChaineCourteAnsi_(const Chaine& s) { AffecterChaine(s); }
  TypeChaineCourteAnsi_(const char16_t* s) { AffecterChaine(s); }

  Chaine EnChaine() const { return ChaineCourteAnsiEnChaine(this, N); }
  std::string EnAnsiString() const { return ChaineCourteAnsiEnAnsiString(this, N); }
  void AffecterChaine(std::u16string_view s) { ChaineEnChaineCourteAnsi(this, s, N); }
  void AffecterAnsiString(std::string_view s) { AnsiStringEnChaineCourteAnsi(this, s, N); }
  operator Chaine() const { return EnChaine(); }

  bool operator==(const Chaine& s) const { return EnChaine() == s; }
  bool operator==(const char16_t* s) const { return EnChaine() == s; }
  bool operator==(const TypeChaineCourteAnsi_&) const = default;
  friend Chaine operator+(const TypeChaineCourteAnsi_& a, const Chaine& b) { return a.EnChaine() + b; }
  friend Chaine operator+(const Chaine& a, const TypeChaineCourteAnsi_& b) { return a + b.EnChaine(); }

  friend PTypeInfo DecrireType(const TypeChaineCourteAnsi_*) {
    return TypeInfoChaineCourteAnsi(N, &ComparerChaineCourteAnsiN<N>);
  }
};

// The instances in use.
using TypeChaineCourte5 = TypeChaineCourte_<5>;
using TypeChaineCourte6 = TypeChaineCourte_<6>;
using TypeChaineCourte8 = TypeChaineCourte_<8>;
using TypeChaineCourte25 = TypeChaineCourte_<25>;
using TypeChaineCourte30 = TypeChaineCourte_<30>;
using TypeChaineCourte50 = TypeChaineCourte_<50>;
using TypeChaineCourte60 = TypeChaineCourte_<60>;
using TypeChaineCourte128 = TypeChaineCourte_<128>;
using TypeChaineCourte200 = TypeChaineCourte_<200>;

using TypeChaineCourte3Ansi = TypeChaineCourteAnsi_<3>;
using TypeChaineCourte5Ansi = TypeChaineCourteAnsi_<5>;
using TypeChaineCourte8Ansi = TypeChaineCourteAnsi_<8>;
using TypeChaineCourte10Ansi = TypeChaineCourteAnsi_<10>;
using TypeChaineCourte12Ansi = TypeChaineCourteAnsi_<12>;
using TypeChaineCourte13Ansi = TypeChaineCourteAnsi_<13>;
using TypeChaineCourte15Ansi = TypeChaineCourteAnsi_<15>;
using TypeChaineCourte16Ansi = TypeChaineCourteAnsi_<16>;
using TypeChaineCourte20Ansi = TypeChaineCourteAnsi_<20>;
using TypeChaineCourte21Ansi = TypeChaineCourteAnsi_<21>;
using TypeChaineCourte25Ansi = TypeChaineCourteAnsi_<25>;
using TypeChaineCourte30Ansi = TypeChaineCourteAnsi_<30>;
using TypeChaineCourte31Ansi = TypeChaineCourteAnsi_<31>;
using TypeChaineCourte32Ansi = TypeChaineCourteAnsi_<32>;
using TypeChaineCourte40Ansi = TypeChaineCourteAnsi_<40>;
using TypeChaineCourte50Ansi = TypeChaineCourteAnsi_<50>;
using TypeChaineCourte60Ansi = TypeChaineCourteAnsi_<60>;
using TypeChaineCourte65Ansi = TypeChaineCourteAnsi_<65>;
using TypeChaineCourte73Ansi = TypeChaineCourteAnsi_<73>;
using TypeChaineCourte80Ansi = TypeChaineCourteAnsi_<80>;
using TypeChaineCourte100Ansi = TypeChaineCourteAnsi_<100>;
using TypeChaineCourte160Ansi = TypeChaineCourteAnsi_<160>;
using TypeChaineCourte255Ansi = TypeChaineCourteAnsi_<255>;
