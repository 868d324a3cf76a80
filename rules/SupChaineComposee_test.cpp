/*
 * Checks composed messages with French templates, with one-letter separators that make the pieces
 * visible in the result, with templates that must be refused, and with the translated absence
 * templates.
 */
#include "rules/SupChaineComposee.h"

#include <gtest/gtest.h>

#include "app/translation/Traduction.h"

namespace {

TypeChaineComposee Gabarits() {
  TypeChaineComposee c;
  EXPECT_TRUE(InitialiserChaineComposee(u"L'article $1 manque.", u"Les articles $1 et $2 manquent.",
                                        u"Les articles $1, $2 et $3 manquent.", c));
  return c;
}

TEST(SupChaineComposee, UnDeuxTroisEtQuatreFragments) {
  struct Cas {
    std::vector<Chaine> Fragments;
    Chaine Attendu;
  };
  // The last case adds no item: a count of 0 takes the three-or-more form, whose literal texts
  // come out around three empty slots.
  for (const Cas& cas : std::vector<Cas>{
           {{u"4"}, u"L'article 4 manque."},
           {{u"4", u"9"}, u"Les articles 4 et 9 manquent."},
           {{u"4", u"9", u"12"}, u"Les articles 4, 9 et 12 manquent."},
           {{u"a", u"b", u"c", u"d"}, u"Les articles a, b, c et d manquent."},
           {{}, u"Les articles ,  et  manquent."},
       }) {
    TypeChaineComposee c = Gabarits();
    for (const Chaine& f : cas.Fragments) AjouterFragment(f, c);
    EXPECT_EQ(StrChaineComposee(c), cas.Attendu);
  }
}

TEST(SupChaineComposee, QuatreFragmentsDecalentLesChaines) {
  TypeChaineComposee c;
  ASSERT_TRUE(InitialiserChaineComposee(u"$1", u"$1$2", u"P$1R$2F$3S", c));
  for (const char16_t* f : {u"a", u"b", u"c", u"d"}) AjouterFragment(f, c);
  // The fourth item appends R and b to a, moves c down one slot and puts d in the last, so F
  // appears once, before d.
  EXPECT_EQ(c.Chaine1, u"aRb");
  EXPECT_EQ(c.Chaine2, u"c");
  EXPECT_EQ(c.Chaine3, u"d");
  EXPECT_EQ(StrChaineComposee(c), u"PaRbRcFdS");
}

TEST(SupChaineComposee, GabaritsInvalides) {
  TypeChaineComposee c;
  EXPECT_FALSE(InitialiserChaineComposee(u"$1", u"$2 puis $1", u"$1$2$3", c));
  EXPECT_EQ(c.PrefixeNFragments, u"");
  EXPECT_FALSE(InitialiserChaineComposee(u"sans marqueur", u"$1$2", u"$1$2$3", c));
  // $3 is found at 2 and $2 at 4, so $3 starts before the end of $2 and the third template is
  // refused.
  EXPECT_FALSE(InitialiserChaineComposee(u"$1", u"$1$2", u"$1$3$2", c));
}

TEST(SupChaineComposee, AbsencesInvalidesTraduites) {
  TypeChaineComposee c;
  InitialiserChaineComposeeAbsencesInvalides(c);
  AjouterFragment(u"17", c);
  // The expected text comes from the same translation, so the check does not depend on its
  // wording, only on its $1 marker.
  EXPECT_EQ(StrChaineComposee(c), Traduction(u"SupSvcWAbsenceUneAbsenceEtudiantInvalide").replace(
                                      Traduction(u"SupSvcWAbsenceUneAbsenceEtudiantInvalide").find(u"$1"), 2, u"17"));
}

}  // namespace
