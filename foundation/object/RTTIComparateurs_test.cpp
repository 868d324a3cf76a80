/*
 * Checks the basic comparison routines by calling them directly, then the two per-type caches by
 * asking `GetInfo` for described types. The types declared first supply enumerations of 1 and 4
 * bytes and a structure that carries both attributes. Cache entries outlive the test that first
 * requests them, so a type must be requested with the same size everywhere.
 */
#include "foundation/object/RTTIComparateurs.h"

#include <gtest/gtest.h>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cmath>
#include <limits>

#include "foundation/object/TypeInfoDescribe.h"
#include "platform/time/DateTime.h"

namespace TestComparateurs {

// Size 1 selects `ComparerByte` in the cache table below, while the 4-byte `TypeLarge` expects no
// comparer; changing an underlying type changes the expected entry.
enum class TypePetit : uint8_t { A, B };
BOOST_DESCRIBE_ENUM(TypePetit, A, B)
enum class TypeLarge : int32_t { A, B };
BOOST_DESCRIBE_ENUM(TypeLarge, A, B)

class TReprFixe : public TStringReprDecl {
 public:
  Chaine ToStringRepr(const void*) const override { return u"fixe"; }
};
class TComparerToujoursEgal : public TComparerDecl {
 public:
  static int32_t Egal(const void*, const void*) { return 0; }
  TComparateur_ GetComparateur() const override { return &Egal; }
};

struct TypeDecore {
  int32_t V;
};
BOOST_DESCRIBE_STRUCT(TypeDecore, (), (V))
inline void DeclarerAttributs(const TypeDecore*, TListeAttributs& a) {
  a.Ajouter<DefaultStringRepr>(ClasseDe<TReprFixe>());
  a.Ajouter<DefaultComparer>(ClasseDe<TComparerToujoursEgal>());
}

namespace {

// Passes the addresses of its own copies, so V must have exactly the width that the routine reads.
// The integer calls name V because a literal such as 0x80 would otherwise be deduced as int; the
// float calls rely on their arguments' type.
template <class V>
int32_t Cmp(TComparateur_ c, V a, V b) {
  return c(&a, &b);
}

TEST(Comparateurs, BasicRoutinesFollowTheirWidthAndSign) {
  // 0x80 is 128 unsigned, above 127; read as signed it would be -128 and give -1.
  EXPECT_EQ(Cmp<uint8_t>(&TBaseComparer::ComparerByte, 0x80, 0x7F), 1);
  EXPECT_EQ(Cmp<uint8_t>(&TBaseComparer::ComparerAnsiChar, 1, 2), -1);
  EXPECT_EQ(Cmp<bool>(&TBaseComparer::ComparerBoolean, true, false), 1);
  EXPECT_EQ(Cmp<uint16_t>(&TBaseComparer::ComparerWord, 0x8000, 1), 1);
  EXPECT_EQ(Cmp<char16_t>(&TBaseComparer::ComparerChar, u'é', u'e'), 1);
  EXPECT_EQ(Cmp<uint32_t>(&TBaseComparer::ComparerCardinal, 0x80000000u, 1), 1);
  EXPECT_EQ(Cmp<int32_t>(&TBaseComparer::ComparerInteger, -1, 1), -1);
  EXPECT_EQ(Cmp<int32_t>(&TBaseComparer::ComparerLongInt, 5, 5), 0);
  // The low 32 bits of INT64_MIN are all zero, so comparing only those would answer 0 here.
  EXPECT_EQ(Cmp<int64_t>(&TBaseComparer::ComparerInt64, INT64_MIN, 0), -1);
  EXPECT_EQ(Cmp<int8_t>(&TBaseComparer::ComparerShortInt, -1, 1), -1);
  EXPECT_EQ(Cmp<int16_t>(&TBaseComparer::ComparerSmallInt, -1, 1), -1);
}

TEST(Comparateurs, FloatRoutines) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The tolerance is max(1.0 x 1e-12, 1e-12) = 1e-12: a gap of 1e-13 is equality, a gap of 1e-4 is
  // not.
  EXPECT_EQ(Cmp(&TBaseComparer::ComparerReal, 1.0, 1.0 + 1e-13), 0);
  EXPECT_EQ(Cmp(&TBaseComparer::ComparerReal, 1.0, 1.0001), -1);
  EXPECT_EQ(Cmp(&TBaseComparer::ComparerReal, 1.0001, 1.0), 1);
  // The relative part is 0 x 1e-12 = 0, so the floor of 1e-12 alone makes these equal.
  EXPECT_EQ(Cmp(&TBaseComparer::ComparerReal, 0.0, 1e-13), 0);
  EXPECT_EQ(Cmp(&TBaseComparer::ComparerDouble, 1.0, 1.0 + 1e-13), -1);
  EXPECT_EQ(Cmp(&TBaseComparer::ComparerDouble, 2.0, 1.0), 1);
  EXPECT_EQ(Cmp(&TBaseComparer::ComparerDouble, 2.0, 2.0), 0);
  EXPECT_EQ(Cmp(&TBaseComparer::ComparerDouble, nan, 1.0), -1);
  EXPECT_EQ(Cmp(&TBaseComparer::ComparerDouble, 1.0, nan), -1);
  EXPECT_EQ(Cmp(&TBaseComparer::ComparerDate, 3.0, 2.0), 1);
  EXPECT_EQ(Cmp(&TBaseComparer::ComparerSingle, 1.0f, 2.0f), -1);
}

TEST(Comparateurs, MonthsCompareByYearAndMonth) {
  double premier = plat::EncodeDate(2026, 3, 1).Value;
  double dernier = plat::EncodeDate(2026, 3, 31).Value;
  double avril = plat::EncodeDate(2026, 4, 1).Value;
  double anneeAvant = plat::EncodeDate(2025, 12, 31).Value;
  // Both March dates give 2026 x 12 + 3 = 24315, April gives 24316 and December 2025 x 12 + 12 =
  // 24312.
  EXPECT_EQ(Cmp(&TBaseComparer::ComparerMois, premier, dernier), 0);
  EXPECT_EQ(Cmp(&TBaseComparer::ComparerMois, dernier, avril), -1);
  EXPECT_EQ(Cmp(&TBaseComparer::ComparerMois, premier, anneeAvant), 1);
}

TEST(Comparateurs, TextRoutinesUseTheLocaleCollation) {
  Chaine paris = u"Paris", minuscule = u"paris", berlin = u"berlin";
  EXPECT_EQ(TBaseComparer::ComparerTexte(&paris, &minuscule), 0);
  // By code unit 'P' (0x50) precedes 'p' (0x70) and would give -1; the collation puts the capital
  // after.
  EXPECT_EQ(TBaseComparer::ComparerString(&paris, &minuscule), 1);
  EXPECT_EQ(TBaseComparer::ComparerTexte(&berlin, &paris), -1);
  // The length byte 5 ends the text, so the trailing 0x7F must not count.
  const char court1[] = "\x05Paris", court2[] = "\x05paris\x7F";
  EXPECT_EQ(TBaseComparer::ComparerShortTexte(court1, court2), 0);
  EXPECT_EQ(TBaseComparer::ComparerShortString(court1, court2), 1);
}

struct CacheCase {
  PTypeInfo type;
  TComparateur_ attendu;
};

TEST(Comparateurs, CacheGivesPreRegisteredKindAndDeclaredComparers) {
  const CacheCase cases[] = {
      {TypeInfo<uint32_t>(), &TBaseComparer::ComparerCardinal},
      {TypeInfo<TDateTime>(), &TBaseComparer::ComparerDate},
      {TypeInfo<bool>(), &TBaseComparer::ComparerBoolean},
      {TypeInfo<int32_t>(), &TBaseComparer::ComparerInteger},
      {TypeInfo<double>(), &TBaseComparer::ComparerReal},
      {TypeInfo<uint16_t>(), &TBaseComparer::ComparerWord},
      {TypeInfo<char16_t>(), &TBaseComparer::ComparerChar},
      {TypeInfo<char>(), &TBaseComparer::ComparerAnsiChar},
      {TypeInfo<int64_t>(), &TBaseComparer::ComparerInt64},
      {TypeInfo<uint8_t>(), &TBaseComparer::ComparerByte},
      {TypeInfo<int8_t>(), &TBaseComparer::ComparerShortInt},
      {TypeInfo<int16_t>(), &TBaseComparer::ComparerSmallInt},
      {TypeInfo<float>(), &TBaseComparer::ComparerSingle},
      {TypeInfo<TypePetit>(), &TBaseComparer::ComparerByte},
      {TypeInfo<TypeLarge>(), nullptr},
      {TypeInfo<Chaine>(), &TBaseComparer::ComparerTexte},
      {TypeInfo<std::string>(), nullptr},
      {TypeInfo<void*>(), nullptr},
      {TypeInfo<TypeDecore>(), &TComparerToujoursEgal::Egal},
      {nullptr, nullptr},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(c.type, c.type ? c.type->Taille : -1), c.attendu)
        << (c.type ? plat::ToUtf8(c.type->Nom) : "nil");
  }
}

TEST(Comparateurs, StringReprCacheReadsTheAttribute) {
  TClassStringReprDecl r = TInfosGlobalesStringRepr::GetInfo(TypeInfo<TypeDecore>(), 4);
  // Stops the test on a mismatch, because `r` is dereferenced just below.
  ASSERT_EQ(r, ClasseDe<TReprFixe>());
  TypeDecore d{3};
  EXPECT_EQ(r->ToStringRepr(&d), u"fixe");
  EXPECT_FALSE(r->FromStrinRepr(&d, u"x"));
  EXPECT_EQ(TInfosGlobalesStringRepr::GetInfo(TypeInfo<int32_t>(), 4), nullptr);
}

}  // namespace
}  // namespace TestComparateurs
