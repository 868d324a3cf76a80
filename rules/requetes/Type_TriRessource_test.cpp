/*
 * Checks the comparer's sign pair by pair, then the stability of the sort built on it.
 */
#include "rules/requetes/Type_TriRessource.h"

#include <gtest/gtest.h>

namespace {

TypeTriRessource Tri(uint32_t ANumero, std::initializer_list<Chaine> AValeurs) {
  TypeTriRessource t;
  t.Numero = ANumero;
  t.ValeurTri.AjouterTableau(AValeurs);
  return t;
}

TEST(TComparerRessource, ValeursUneAUneSansLaCasse) {
  const TComparerRessource c;
  struct Cas {
    const char* Nom;
    TypeTriRessource A, B;
    int Signe;
  } cas[] = {{"la première valeur décide", Tri(1, {u"a", u"z"}), Tri(2, {u"b", u"a"}), -1},
             {"sans la casse", Tri(1, {u"B"}), Tri(2, {u"a"}), 1},
             {"égales sans la casse", Tri(1, {u"Abc", u"x"}), Tri(2, {u"aBC", u"X"}), 0},
             {"la deuxième départage", Tri(1, {u"a", u"c"}), Tri(2, {u"A", u"b"}), 1},
             {"la plus courte d'abord", Tri(1, {u"a"}), Tri(2, {u"a", u"a"}), -1},
             {"la plus longue après", Tri(1, {u"a", u""}), Tri(2, {u"a"}), 1}};
  // Reduced to -1, 0 or 1 because Compare promises a sign and no particular size.
  for (const Cas& k : cas) {
    const int r = c.Compare(k.A, k.B);
    EXPECT_EQ((r > 0) - (r < 0), k.Signe) << k.Nom;
  }
}

TEST(TComparerRessource, LeTriGardeLOrdreDesEgaux) {
  // The three resources valued "a" in either case come first as given, 3, 9, 2, then the two
  // valued "b", 5, 1; an unstable sort could swap numbers within a group.
  std::vector<TypeTriRessource> t{Tri(5, {u"b"}), Tri(3, {u"A"}), Tri(9, {u"a"}), Tri(1, {u"B"}), Tri(2, {u"a"})};
  EXPECT_EQ(TrierRessources(t), (TCardinalDynArray{3, 9, 2, 5, 1}));
}

}  // namespace
