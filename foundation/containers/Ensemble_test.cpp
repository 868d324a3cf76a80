/*
 * Checks the sorted sets from the outside: each test fills a set, then compares its contents,
 * count or capacity with values worked out by hand. VersTableau supplies most of the comparisons,
 * since it copies the elements out in storage order and so shows both sorting and removal of
 * duplicates. The tests share no state, but the steps inside one build on each other, so moving a
 * line can change the expected values after it.
 */
#include "foundation/containers/Ensemble.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/containers/EnsembleCardinal.h"
#include "foundation/containers/EnsembleInteger.h"
#include "foundation/containers/EnsembleObjet.h"
#include "foundation/containers/EnsembleString.h"
#include "foundation/containers/Type_CardinalDomaine.h"
#include "foundation/containers/TypesUtiles.h"

namespace {

TEST(Ensemble, CroissanceParSix) {
  EnsembleCardinal e;
  std::vector<int32_t> capacites;
  // Descending values make each addition land at the front, so growth is exercised while elements
  // shift. Twenty elements pass 6, 12 and 18 slots and stop at 24.
  for (uint32_t i = 20; i > 0; --i) {
    EXPECT_TRUE(e.Ajouter(i));
    if (capacites.empty() || capacites.back() != e.Capacite()) capacites.push_back(e.Capacite());
  }
  EXPECT_EQ(capacites, (std::vector<int32_t>{6, 12, 18, 24}));
  EXPECT_EQ(e.VersTableau().front(), 1u);
  EXPECT_EQ(e.VersTableau().back(), 20u);
}

TEST(Ensemble, RechercheParDichotomie) {
  EnsembleCardinal e{9, 3, 7, 1, 5};
  EXPECT_EQ(e.VersTableau(), (TCardinalDynArray{1, 3, 5, 7, 9}));
  EXPECT_EQ(e.IndiceDe(7), 3);
  // The absent result depends on the count alone: -(5 + 1) = -6. The insertion point, 2 for the
  // same value, comes only from Chercher.
  EXPECT_EQ(e.IndiceDe(4), -6);
  int32_t p;
  EXPECT_FALSE(e.Chercher(4, p));
  EXPECT_EQ(p, 2);
  EXPECT_FALSE(e.Chercher(10, p));
  EXPECT_EQ(p, 5);
  // The position stays absolute even when the search starts at index 3.
  EXPECT_TRUE(e.Chercher(9, p, 3));
  EXPECT_EQ(p, 4);
  EXPECT_TRUE(e.Contient(1));
  EXPECT_FALSE(EnsembleCardinal().Contient(1));
  EXPECT_FALSE(e.Ajouter(5));
  EXPECT_EQ(e.Count(), 5);
  EXPECT_TRUE(e.Enlever(5));
  EXPECT_FALSE(e.Enlever(5));
  // With 5 gone the set is 1, 3, 7, 9, so -1 designates index 3.
  EXPECT_EQ(e.ExtraireA(-1), 9u);
  EXPECT_EQ(e.VersTableau(), (TCardinalDynArray{1, 3, 7}));
  EXPECT_THROW(e.GetItem(3), ERangeError);
}

TEST(Ensemble, OrdresDesTypes) {
  EnsembleCardinal c{0xFFFFFFFFu, 1};
  EXPECT_EQ(c.VersTableau(), (TCardinalDynArray{1, 0xFFFFFFFFu}));
  EnsembleInteger i{1, -1};
  EXPECT_EQ(i.VersTableau(), (TIntegerDynArray{-1, 1}));
  EnsembleString s{u"a", u"B", u"é", u"b"};
  EXPECT_EQ(s.VersTableau(), (TStringDynArray{u"B", u"a", u"b", u"é"}));
}

TEST(Ensemble, AssignSorted) {
  EnsembleCardinal e;
  e.AssignSorted({1, 3, 3, 5});
  EXPECT_EQ(e.VersTableau(), (TCardinalDynArray{1, 3, 5}));
  // Capacity follows the four values given, not the three kept.
  EXPECT_EQ(e.Capacite(), 4);
  try {
    e.AssignSorted({1, 5, 3});
    FAIL();
  } catch (const ERangeError& x) {
    EXPECT_EQ(x.Message(), u"Liste non triée en argument de TEMPLATE_ENSEMBLE.AssignSorted");
  }
  // The earlier 1, 3, 5 are lost too: a failed call does not restore the previous contents.
  EXPECT_EQ(e.Count(), 0);
}

TEST(Ensemble, UnionIntersectionDifference) {
  EnsembleInteger a{1, 3, 5, 7};
  EnsembleInteger b{3, 4, 5, 8};
  EnsembleInteger r;
  a.CalculerUnion(b, r);
  EXPECT_EQ(r.VersTableau(), (TIntegerDynArray{1, 3, 4, 5, 7, 8}));
  // Room for both operands, 4 + 4, although only six elements result.
  EXPECT_EQ(r.Capacite(), 8);
  a.CalculerIntersection(b, r);
  EXPECT_EQ(r.VersTableau(), (TIntegerDynArray{3, 5}));
  EXPECT_EQ(r.Capacite(), 4);
  a.CalculerDifference(b, r);
  EXPECT_EQ(r.VersTableau(), (TIntegerDynArray{1, 7}));
  // The result may be one of the operands: b is read and replaced in the same call.
  b.CalculerDifference(a, b);
  EXPECT_EQ(b.VersTableau(), (TIntegerDynArray{4, 8}));

  EnsembleInteger c = a;
  EXPECT_EQ(c.AjouterEnsemble(EnsembleInteger{2, 3}), 1);
  EXPECT_EQ(c.AjouterEnsemble(EnsembleInteger{1, 2}), 0);
  EXPECT_EQ(c.VersTableau(), (TIntegerDynArray{1, 2, 3, 5, 7}));
  EXPECT_EQ(a.VersTableau(), (TIntegerDynArray{1, 3, 5, 7}));
  c.Intersection(EnsembleInteger{2, 7, 9});
  EXPECT_EQ(c.VersTableau(), (TIntegerDynArray{2, 7}));
  // Unlike AssignSorted, this accepts unsorted and repeated values.
  c.AffecterTableau({4, 4, 0});
  EXPECT_EQ(c.VersTableau(), (TIntegerDynArray{0, 4}));
}

TEST(Ensemble, CopieSurEcritureEtIterateur) {
  EnsembleString a{u"m", u"n"};
  EnsembleString b = a;
  // Must precede the changes to a: the walk below has to yield the old m, n.
  auto it = a.GetEnumerator();
  a.Ajouter(u"a");
  a.Enlever(u"n");
  EXPECT_EQ(b.VersTableau(), (TStringDynArray{u"m", u"n"}));
  std::vector<Chaine> vus;
  while (it.MoveNext()) vus.push_back(it.GetCurrent());
  EXPECT_EQ(vus, (std::vector<Chaine>{u"m", u"n"}));
  vus.clear();
  for (const Chaine& s : a) vus.push_back(s);
  EXPECT_EQ(vus, (std::vector<Chaine>{u"a", u"m"}));
  EnsembleString c;
  c.Assign(a);
  // Assign copies the storage at once, whereas b = a shares it until a write.
  EXPECT_NE(c.Stockage(), a.Stockage());
  EXPECT_EQ(c.VersTableau(), a.VersTableau());
}

TEST(Ensemble, ObjetsParReference) {
  TObject* o[3];
  // Declared before e, hence destroyed after it.
  TObjectList proprietaire;
  for (TObject*& p : o) proprietaire.Add(p = Creer<TObjectList>());
  EnsembleObjet e{o[2], o[0], o[1], o[0]};
  EXPECT_EQ(e.Count(), 3);
  EXPECT_TRUE(e.Contient(o[1]));
}

TEST(Ensemble, IdentifiantsEtSemaines) {
  EnsembleCardinalDomaine e;
  e.Ajouter({2, TypeDomaine{1}});
  e.Ajouter({1, TypeDomaine{52}});
  e.Ajouter({1, TypeDomaine{1, 2}});
  // Setting bit 0 of FBits does not make a distinct element.
  EXPECT_FALSE(e.Ajouter({1, TypeDomaine::DepuisBits(TypeDomaine{1, 2}.FBits | 1)}));
  ASSERT_EQ(e.Count(), 3);
  // Numero orders first, then Domaine: 1/{1, 2}, 1/{52}, 2/{1}.
  EXPECT_EQ(e[0].Domaine, (TypeDomaine{1, 2}));
  EXPECT_EQ(e[1].Domaine, (TypeDomaine{52}));
  EXPECT_EQ(e[2].Numero, 2u);
}

}  // namespace
