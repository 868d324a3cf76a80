/*
 * Checks a duration type that stores days in a double: unit conversion, tolerant comparison, the
 * comparator found through the type description, and the debug formatter in both directions. The
 * special values (infinities, NaN, nearly zero) run through most of these groups. Reading is
 * tested through its three ways of reporting bad text: a returned error object, an exception and a
 * default value.
 */
#include "foundation/text/Duree.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace {

constexpr double KInfini = std::numeric_limits<double>::infinity();

TEST(Duree, ComparaisonsEtUnites) {
  // 0.0625 is a power of two, so exact equality can be used here: 0.0625 day * 1440 minutes gives
  // 90, and 90 / 1440 gives 0.0625 back.
  TypeDuree d = TypeDuree::DepuisReel(0.0625);
  EXPECT_EQ(d.EnUnites(1440), 90);
  EXPECT_EQ(TypeDuree::DepuisUnites(1440, 90).FValeur, 0.0625);
  EXPECT_TRUE(d.Egal(0.0625 + 1e-15));
  EXPECT_TRUE(d.Superieur(0.06));
  EXPECT_FALSE(d.Superieur(0.0625));
  EXPECT_EQ(d.Comparer(TypeDuree{0.5}), -1);
  EXPECT_TRUE(TypeDuree{KInfini}.EstInfini());
  EXPECT_TRUE(TypeDuree{-KInfini}.EstInfini());
  EXPECT_TRUE(TypeDuree{std::nan("")}.EstNan());
  EXPECT_FALSE(d.EstInfini());
}

TEST(Duree, ComparerDureesIdentiquesBitABit) {
  // Under IEEE rules NaN differs from itself, so the 0 expected here cannot come from a plain ==
  // on the doubles.
  TypeDuree nan{std::nan("")};
  EXPECT_EQ(ComparerDurees(nan, nan), 0);
  EXPECT_EQ(ComparerDurees(TypeDuree{1}, TypeDuree{2}), -1);
  EXPECT_EQ(ComparerDurees(TypeDuree{2}, TypeDuree{1}), 1);
  EXPECT_EQ(ComparerDurees(TypeDuree{1}, TypeDuree{1 + 1e-14}), 0);
}

TEST(Duree, DescriptionDuType) {
  PTypeInfo t = TypeInfo<TypeDuree>();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Kind, tkRecord);
  TComparateur_ c = TInfosGlobalesComparateurs::GetInfo(t, sizeof(TypeDuree));
  ASSERT_NE(c, nullptr);
  // `un` and `presque` have different bytes, so the 0 expected for them shows that the registered
  // comparator applies the tolerance and is not a byte comparison.
  TypeDuree nan{std::nan("")}, un{1}, presque{1 + 1e-14};
  EXPECT_EQ(c(&nan, &nan), 0);
  EXPECT_EQ(c(&un, &presque), 0);
  EXPECT_EQ(c(&presque, &nan), 1);
}

TEST(Duree, TexteDeDebogage) {
  TFormateurDureePourDebogage f;
  struct Cas {
    double v;
    const char16_t* texte;
  };
  const Cas cas[] = {
      {1.5, u"1.5 soit 1 jour 12 heures"},
      {-0.25, u"-0.25 soit-  6 heures"},
      {2.5, u"2.5 soit 2 jours 12 heures"},
      {0.0, u"0"},
      {1e-14, u"0"},
      {KInfini, u"+ infini"},
      {-KInfini, u"- infini"},
      {std::nan(""), u"NAN"},
  };
  for (const Cas& c : cas) EXPECT_EQ(f.DureeEnChaine(TypeDuree{c.v}), c.texte) << c.v;
  // An inexact remainder shows as one unit less and a tail of smaller units.
  EXPECT_EQ(f.DureeEnChaine(TypeDuree{1.0 / 24 + 1.0 / 1440}),
            u"0.0423611111111111 soit 1 heure 59 secondes 999 milli-secondes");
}

TEST(Duree, LectureDeDebogage) {
  TFormateurDureePourDebogage f;
  TypeDuree d;
  // The call answers an error reference that is empty on success, so EXPECT_FALSE means that the
  // text was read.
  EXPECT_FALSE(f.TryChaineEnDuree(u"2 jours", d));
  EXPECT_EQ(d.FValeur, 2.0);
  EXPECT_FALSE(f.TryChaineEnDuree(u"1.5 soit 1 jour 12 heures", d));
  EXPECT_EQ(d.FValeur, 1.5);
  EXPECT_FALSE(f.TryChaineEnDuree(u"NAN", d));
  // NaN cannot be checked with ==, so its bit pattern is compared, sign bit included.
  EXPECT_EQ(std::bit_cast<uint64_t>(d.FValeur), 0xFFF8000000000000u);
  EXPECT_FALSE(f.TryChaineEnDuree(u"- infini", d));
  EXPECT_EQ(d.FValeur, -KInfini);
  EXPECT_FALSE(f.TryChaineEnDuree(u"+ infini", d));
  EXPECT_EQ(d.FValeur, KInfini);

  TRef<IErreur> e = f.TryChaineEnDuree(u"abc", d);
  ASSERT_TRUE(e);
  EXPECT_TRUE(d.EstNan());
  EXPECT_TRUE(e->GetEstUneErreur());
  EXPECT_EQ(e->GetMessage(), u"Impossible de convertir en durée la chaîne \"abc\".");
  EXPECT_TRUE(f.TryChaineEnDuree(u"nan", d)) << "the special texts are case-sensitive";
}

TEST(Duree, ChaineEnDuree) {
  TFormateurDureePourDebogage f;
  EXPECT_EQ(f.ChaineEnDuree(u"0.5").FValeur, 0.5);
  try {
    f.ChaineEnDuree(u"x y");
    // Reached only when the call above does not throw.
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Impossible de convertir en durée la chaîne \"x y\".");
  }
  EXPECT_EQ(f.ChaineEnDureeDef(u"x", TypeDuree{3}).FValeur, 3.0);
  EXPECT_EQ(f.ChaineEnDureeDef(u"4", TypeDuree{3}).FValeur, 4.0);
  EXPECT_EQ(MessageErreurChaineEnDuree(u"a", u"trop long"),
            u"Impossible de convertir en durée la chaîne \"a\". trop long");
}

}  // namespace
