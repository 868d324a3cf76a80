/*
 * Checks the list template through its aliases for integers, texts, objects, classes and week
 * sets. Each test builds its own lists, so the tests share no state. Two conventions recur: an
 * index of -1 means the last element, and a failed search returns minus the element count minus
 * one, which is negative even for an empty list. Storage addresses are compared to tell a shared
 * storage from a private one.
 */
#include "foundation/containers/Liste.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/containers/ListeCardinal.h"
#include "foundation/containers/ListeClasse.h"
#include "foundation/containers/ListeDomaine.h"
#include "foundation/containers/ListeInteger.h"
#include "foundation/containers/ListeObjet.h"
#include "foundation/containers/ListeString.h"
#include "foundation/containers/TypesUtiles.h"

namespace {

template <class L>
auto Elements(const L& l) {
  return l.VersTableau();
}

// The first addition reserves 20 places; later growth adds half the capacity, rounded down, plus
// one: 20 + 10 + 1 = 31, then 31 + 15 + 1 = 47. The loop goes to 72 because that addition is the
// first to exceed 71 and bring out 107.
TEST(Liste, CroissanceDuStockage) {
  ListeCardinal l;
  EXPECT_EQ(l.Capacite(), 0);
  std::vector<int32_t> capacites;
  for (uint32_t i = 0; i < 72; ++i) {
    EXPECT_EQ(l.Ajouter(i), static_cast<int32_t>(i));
    if (capacites.empty() || capacites.back() != l.Capacite()) capacites.push_back(l.Capacite());
  }
  EXPECT_EQ(capacites, (std::vector<int32_t>{20, 31, 47, 71, 107}));
  EXPECT_EQ(l.Count(), 72);
}

TEST(Liste, ViderGardeLeStockageLibererLeRelache) {
  ListeCardinal l{1, 2, 3};
  const void* stockage = l.Stockage();
  l.Vider();
  EXPECT_EQ(l.Count(), 0);
  l.Ajouter(9);
  EXPECT_EQ(l.Stockage(), stockage);
  EXPECT_EQ(Elements(l), (TCardinalDynArray{9}));
  l.Liberer();
  EXPECT_EQ(l.Stockage(), nullptr);
  EXPECT_EQ(l.Capacite(), 0);
}

TEST(Liste, RecherchesEtIndicesNegatifs) {
  ListeCardinal l{5, 6, 7, 8, 9};
  EXPECT_EQ(l.IndiceDe(7), 2);
  EXPECT_EQ(l.IndiceDe(1), -6);
  // A start index moves the beginning of the search but not the failure value: five elements give
  // -6 whether 1 is missing altogether or 5 lies before the start.
  EXPECT_EQ(l.IndiceDe(1, 3), -6);
  EXPECT_EQ(l.IndiceDe(5, 1), -6);
  EXPECT_EQ(l.IndiceDe(9, -1), 4);
  EXPECT_EQ(l.IndiceDe(8, -1), -6) << "start -1 looks only at the last element";
  EXPECT_EQ(l.GetItem(-1), 9u);
  EXPECT_EQ(l[0], 5u);
  EXPECT_THROW(l.GetItem(5), ERangeError);
  EXPECT_THROW(l.GetItem(-6), ERangeError);
  try {
    l.GetItem(5);
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message(), u"Erreur de vérification d'étendue");
  }
  EXPECT_TRUE(l.Contient(6));
  EXPECT_FALSE(l.Contient(4));
  EXPECT_EQ(ListeCardinal().IndiceDe(1), -1);
}

TEST(Liste, OccurrencesMultiples) {
  ListeInteger l{4, 7, 4};
  EXPECT_EQ(l.DernierIndiceDe(4), 2);
  EXPECT_EQ(l.DernierIndiceDe(4, 2), 0);
  EXPECT_EQ(l.DernierIndiceDe(9), -4);
  ListeInteger m = l;
  // The second argument picks the end to search from: true removes the 4 at index 2, the default
  // the one at index 0.
  EXPECT_EQ(m.EnleverUneOccurrence(4, true), 2);
  EXPECT_EQ(Elements(m), (TIntegerDynArray{4, 7}));
  m = l;
  EXPECT_EQ(m.EnleverUneOccurrence(4), 0);
  EXPECT_EQ(Elements(m), (TIntegerDynArray{7, 4}));
  EXPECT_EQ(m.EnleverUneOccurrence(5), -3);
  EXPECT_EQ(l.Enlever(4), 2);
  EXPECT_EQ(Elements(l), (TIntegerDynArray{7}));
  EXPECT_EQ(l.Capacite(), 20);
  // Removing the last element releases the storage, whereas the removal before it kept all 20
  // places.
  EXPECT_EQ(l.Enlever(7), 1);
  EXPECT_EQ(l.Stockage(), nullptr);
}

TEST(Liste, CopieSurEcriture) {
  ListeCardinal l1{1, 2};
  ListeCardinal l2 = l1;
  EXPECT_EQ(l1.Stockage(), l2.Stockage());
  l1.Ajouter(3);
  EXPECT_EQ(Elements(l2), (TCardinalDynArray{1, 2}));
  EXPECT_EQ(Elements(l1), (TCardinalDynArray{1, 2, 3}));
  EXPECT_NE(l1.Stockage(), l2.Stockage());

  ListeCardinal partage, prive;
  l1.Copier(true, partage);
  l1.Copier(false, prive);
  EXPECT_EQ(partage.Stockage(), l1.Stockage());
  EXPECT_NE(prive.Stockage(), l1.Stockage());
  EXPECT_EQ(Elements(prive), Elements(l1));
  EXPECT_EQ(l1.ExtraireA(0), 1u);
  EXPECT_EQ(Elements(partage), (TCardinalDynArray{1, 2, 3}));
  ListeCardinal a;
  a.Assign(l1);
  EXPECT_NE(a.Stockage(), l1.Stockage());
  EXPECT_EQ(Elements(a), (TCardinalDynArray{2, 3}));
}

TEST(Liste, IterateurInstantane) {
  ListeString l{u"a", u"b"};
  TIterateurListeFwd<Chaine> it = l.GetEnumerator();
  l.Ajouter(u"c");
  l.ExtraireA(0);
  std::vector<Chaine> vus;
  while (it.MoveNext()) vus.push_back(it.GetCurrent());
  EXPECT_EQ(vus, (std::vector<Chaine>{u"a", u"b"}));
  vus.clear();
  // The loop ends although its body adds to the list: the walk covers the two elements present at
  // its start, so the count reaches 4.
  for (const Chaine& s : l) {
    vus.push_back(s);
    l.Ajouter(u"x");
  }
  EXPECT_EQ(vus, (std::vector<Chaine>{u"b", u"c"}));
  EXPECT_EQ(l.Count(), 4);
  auto suite = l.GetEnumerator();
  // Reading before any MoveNext already takes up the first element, b, so the loop that follows
  // starts at the second.
  suite.GetCurrent();
  vus.clear();
  for (const Chaine& s : suite) vus.push_back(s);
  EXPECT_EQ(vus, (std::vector<Chaine>{u"c", u"x", u"x"}));
}

TEST(Liste, AjoutsDeTableauxEtDeListes) {
  ListeCardinal l;
  l.AjouterTableau(TableauCardinal({1, 2}));
  l.AjouterListe(l);
  EXPECT_EQ(Elements(l), (TCardinalDynArray{1, 2, 1, 2}));
  ListeCardinal copie = l;
  l.AjouterListe(copie);
  EXPECT_EQ(l.Count(), 8);
  EXPECT_EQ(copie.Count(), 4);
  l.AffecterTableau({7});
  EXPECT_EQ(Elements(l), (TCardinalDynArray{7}));
  l.DepuisTableau(CreerTableauCardinal({3, 4, 5}));
  EXPECT_EQ(l.Capacite(), 3);
  // The storage made from the array is exactly full, so this addition has to grow it while its
  // argument comes from the list itself. From 3 the growth gives 3 + 1 + 1 = 5, not the 20 of a
  // first addition.
  EXPECT_EQ(l.Ajouter(l[0]), 3) << "a value taken from the list survives its growth";
  EXPECT_EQ(Elements(l), (TCardinalDynArray{3, 4, 5, 3}));
  EXPECT_EQ(l.Capacite(), 5);
  EXPECT_TRUE(ListeCardinal().VersTableau().empty());
}

TEST(Liste, ExtraireHorsLimites) {
  ListeCardinal l{1, 2, 3};
  EXPECT_EQ(l.ExtraireA(-1), 3u);
  EXPECT_THROW(l.ExtraireA(2), ERangeError);
  EXPECT_EQ(Elements(l), (TCardinalDynArray{1, 2}));
}

TEST(Liste, ChainesJointes) {
  ListeString l{u"", u"a", u"", u"b"};
  // A separator is written only once some text precedes it: the leading empty text leaves no
  // trace, the one between a and b leaves its separator.
  EXPECT_EQ(l.EnChaine(), u"a, , b");
  EXPECT_EQ(l.Joindre(u"/"), u"a//b");
  EXPECT_EQ(ListeString().EnChaine(), u"");
  // Managed values: removing moves the texts and keeps them intact.
  ListeString m;
  // Index 26 wraps round to the letter a, so that text occurs twice; 30 - 2 - 1 leaves the 27
  // counted below.
  for (int i = 0; i < 30; ++i) m.Ajouter(Chaine(40, static_cast<char16_t>(u'a' + i % 26)));
  EXPECT_EQ(m.Enlever(Chaine(40, u'a')), 2);
  EXPECT_EQ(m.ExtraireA(0), Chaine(40, u'b'));
  EXPECT_EQ(m[0], Chaine(40, u'c'));
  EXPECT_EQ(m.Count(), 27);
}

TEST(Liste, ObjetsEtSemaines) {
  TObjectList proprietaire;
  TObject* a = Creer<TObjectList>();
  TObject* b = Creer<TObjectList>();
  proprietaire.Add(a);
  proprietaire.Add(b);
  ListeObjet l{a, b, a};
  EXPECT_EQ(l.DernierIndiceDe(a), 2);
  EXPECT_EQ(l.IndiceDe(b), 1);

  ListeClasse c{&ClasseTObject, &ClasseTObjetInterfacable};
  EXPECT_EQ(c.IndiceDe(&ClasseTObjetInterfacable), 1);
  EXPECT_EQ(c.IndiceDe(nullptr), -3);

  ListeDomaine d;
  d.Ajouter(TypeDomaine{1, 2});
  d.Ajouter(TypeDomaine::DepuisBits(TypeDomaine{3}.FBits | (uint64_t{1} << 60)));
  EXPECT_EQ(d.IndiceDe(TypeDomaine{3}), 1) << "week sets are equal under the mask";
}

}  // namespace
