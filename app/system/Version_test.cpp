/*
 * Checks the record's byte layout, the comparisons and the text form of versions. Two constants
 * that differ only in the fourth number serve as operands, so the same pair gives opposite answers
 * depending on how many components are compared.
 */
#include "app/system/Version.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
const TypeVersion V8067 = CreerVersion(u"ZENTAVIO", 8, 0, 6, 7);
const TypeVersion V8069 = CreerVersion(u"ZENTAVIO", 8, 0, 6, 9);
}  // namespace

TEST(TypeVersion, Disposition) {
  TypeVersion v = V8067;
  static_assert(sizeof(TypeVersion) == 272);
  // The pointer keeps aliasing v, so the later checks see the record as cleared by
  // InitialiserVersion.
  const auto* o = reinterpret_cast<const uint8_t*>(&v);
  EXPECT_EQ(o[0], 8);
  EXPECT_EQ(std::memcmp(o + 1, "ZENTAVIO", 8), 0);
  EXPECT_EQ(o[9], 0);
  // Reads just the first byte of each number, which holds the value 8 on a little-endian machine.
  EXPECT_EQ(o[256], 8);
  EXPECT_EQ(o[264], 6);
  EXPECT_EQ(o[268], 7);
  EXPECT_EQ(NomApplicationVersion(v), u"ZENTAVIO");
  InitialiserVersion(v);
  for (size_t i = 0; i < sizeof v; ++i) ASSERT_EQ(o[i], 0) << i;
  DefinirNomApplicationVersion(v, Chaine(300, u'x'));
  EXPECT_EQ(v.NomApplication.FLongueur, 255);
  EXPECT_EQ(v.NomApplication, Chaine(255, u'x'));
}

TEST(TypeVersion, Comparaisons) {
  EXPECT_TRUE(VersionInferieure(V8067, V8069, 4));
  EXPECT_FALSE(VersionInferieure(V8067, V8069, 3));
  // 5 is not 4, so three components count: 8.0.6 against 8.0.6, not less.
  EXPECT_FALSE(VersionInferieure(V8067, V8069, 5));
  EXPECT_FALSE(VersionInferieure(V8067, V8069, 0));
  EXPECT_FALSE(VersionInferieure(V8069, V8067, 4));
  EXPECT_TRUE(VersionsEgales(V8067, V8069, 3));
  EXPECT_FALSE(VersionsEgales(V8067, V8069, 4));
  EXPECT_FALSE(VersionsEgales(V8067, V8067, 0));
  EXPECT_TRUE(VersionInferieureOuEgale(V8067, V8069, 4));
  EXPECT_TRUE(VersionInferieureOuEgale(V8069, V8067, 3));
  EXPECT_FALSE(VersionInferieureOuEgale(V8069, V8067, 4));
  EXPECT_FALSE(VersionInferieureOuEgale(V8067, V8067, 0));
}

TEST(TypeVersion, ComparaisonsAuxNumeros) {
  struct {
    std::initializer_list<uint32_t> Numeros;
    bool Inferieure, Egale, InferieureOuEgale;
  } cas[] = {
      {{8, 0, 6}, false, true, true},  {{8, 0, 6, 7}, false, true, true}, {{8, 0, 6, 8}, true, false, true},
      {{8, 1}, true, false, true},     {{7}, false, false, false},         {{}, false, false, false},
      {{9, 0, 0, 0}, true, false, true},
  };
  // With {8, 1} the second component decides, 0 < 1; with {7} the first does, 8 > 7; an empty list
  // compares nothing and every answer is false.
  for (auto& c : cas) {
    EXPECT_EQ(VersionInferieureAuTableau(V8067, c.Numeros), c.Inferieure) << c.Numeros.size();
    EXPECT_EQ(VersionEgaleAuTableau(V8067, c.Numeros), c.Egale) << c.Numeros.size();
    EXPECT_EQ(VersionInferieureOuEgaleAuTableau(V8067, c.Numeros), c.InferieureOuEgale) << c.Numeros.size();
  }
  EXPECT_TRUE(VersionInferieureAuxNumeros(V8067, 8, 0, 6, 9, 4));
  EXPECT_FALSE(VersionInferieureAuxNumeros(V8067, 8, 0, 6, 9, 3));
}

TEST(TypeVersion, EnTexte) {
  EXPECT_EQ(VersionEnChaine(V8067, true, 4, u"Version"), u"ZENTAVIO Version 8.0.6.7");
  EXPECT_EQ(VersionEnChaine(V8067, false, 3, u"Version"), u"8.0.6");
  // An empty label still brings its blank, hence two blanks before the 8.
  EXPECT_EQ(VersionEnChaine(V8067, true, 1, u""), u"ZENTAVIO  8");
  EXPECT_EQ(VersionEnChaine(V8067, true, 0, u"v"), u"ZENTAVIO v ");
  // Without a name the label is dropped too, even though the name was asked for.
  EXPECT_EQ(VersionEnChaine(CreerVersion(u"", 8, 0, 6, 7), true, 2, u"v"), u"8.0");
  EXPECT_EQ(VersionEnChaine(V8067, false, 5, u""), u"8.0.6");
}
