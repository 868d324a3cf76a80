/*
 * Checks the week set array in four steps: a new array, changes to single elements and lists,
 * operations between arrays of different sizes, and the cutting and filling of runs. Index tables,
 * whether returned by the array or built by the local helper, are held in a guard that frees them
 * at the end of the test. Within a test the steps build on each other, so moving a line changes
 * what later expectations see.
 */
#include "foundation/calendar/TableauDomaine.h"

#include <gtest/gtest.h>

namespace {

// Owns one table and passes it to Liberer on destruction. Give each table a single guard, as a
// copied guard would free the same pointer again.
struct TGardeIndices {
  TTableauIndices* P;
  ~TGardeIndices() { Liberer(P); }
  std::vector<uint32_t> Items() const { return P->Items(); }
};

// The caller owns the new table; the tests wrap it in a guard at once.
TTableauIndices* Indices(std::initializer_list<uint32_t> AIndices) {
  TTableauIndices* t = Creer<TTableauIndices>(16);
  for (uint32_t i : AIndices) t->AjouterUnIndice(i);
  return t;
}

}  // namespace

TEST(TableauDomaine, NouveauTableau) {
  TTableauDomaine t(3);
  EXPECT_EQ(t.NombreElements(), 3u);
  EXPECT_EQ(t.DomaineSansIndice(), DomaineComplet);
  EXPECT_EQ(t.IntersectionElements(), DomaineVide);
  TGardeIndices i{t.IndicesDeLaSemaine(5)};
  EXPECT_EQ(i.P->NombreElements(), 0);
  // With no element the loop never narrows the starting value, so all weeks remain.
  EXPECT_EQ(TTableauDomaine(0).IntersectionElements(), DomaineComplet);
}

TEST(TableauDomaine, OperationsParElement) {
  TTableauDomaine t(3);
  t.Ajouter(5, 0);
  t.Ajouter(TypeDomaine{7, 8}, 1);
  t.Ajouter(56, 2);  // above 55: ignored
  t.Ajouter(99, 7);  // no such element: ignored
  EXPECT_EQ(t.GetDomaine(0), (TypeDomaine{5}));
  // Reads the raw bits, so a stray bit above week 52 would show however the comparison of sets
  // treats it.
  EXPECT_EQ(t.GetDomaine(2).FBits, 0u);
  EXPECT_EQ(t.GetDomaine(9), DomaineVide);
  EXPECT_TRUE(t.Present(1, 8));
  EXPECT_FALSE(t.Present(1, 60));
  EXPECT_TRUE(t.Present(1, TypeDomaine{1, 8}));
  EXPECT_FALSE(t.Present(0, TypeDomaine{1, 8}));

  TGardeIndices liste{Indices({0, 2})};
  t.Ajouter(9, *liste.P);
  EXPECT_EQ(t.GetDomaine(0), (TypeDomaine{5, 9}));
  EXPECT_EQ(t.GetDomaine(2), (TypeDomaine{9}));
  t.Enlever(TypeDomaine{9}, *liste.P);
  EXPECT_EQ(t.GetDomaine(0), (TypeDomaine{5}));
  // Week 1 goes into all three elements, including the empty element 2, and is taken out of them
  // again below.
  t.Ajouter(TypeDomaine{1});
  EXPECT_EQ(t.GetDomaine(1), (TypeDomaine{1, 7, 8}));
  t.Enlever(1, 1);
  t.Enlever(TypeDomaine{8}, 1);
  EXPECT_EQ(t.GetDomaine(1), (TypeDomaine{7}));
  t.Enlever(TypeDomaine{1});
  EXPECT_EQ(t.GetDomaine(2), DomaineVide);

  // From here the elements are {5}, {7} and {}, which the queries below rely on.
  TGardeIndices semaine{t.IndicesDeLaSemaine(7)};
  EXPECT_EQ(semaine.Items(), (std::vector<uint32_t>{1}));
  TGardeIndices domaine{t.IndicesAuDomaine(TypeDomaine{5, 7})};
  EXPECT_EQ(domaine.Items(), (std::vector<uint32_t>{0, 1}));
  TGardeIndices aucun{t.IndicesAuDomaine(DomaineVide)};
  EXPECT_EQ(aucun.P->NombreElements(), 0);
  TGardeIndices deux{Indices({0, 1})};
  EXPECT_EQ(t.DomaineAuxIndices(*deux.P), (TypeDomaine{5, 7}));
  EXPECT_EQ(t.DomaineSansIndice(), (DomaineComplet - TypeDomaine{5, 7}));
}

TEST(TableauDomaine, OperationsEntreTableaux) {
  TTableauDomaine t(3), court(2);
  t.Initialiser(TypeDomaine::Intervalle(1, 10));
  court.SetDomaine(0, TypeDomaine{2});
  court.SetDomaine(1, TypeDomaine{3, 20});
  TTableauDomaine copie(3);
  // The full-size copy comes first so that element 2 has a value for the shorter copy to leave
  // alone.
  copie.Copier(t);
  copie.Copier(court);
  EXPECT_EQ(copie.GetDomaine(1), (TypeDomaine{3, 20}));
  EXPECT_EQ(copie.GetDomaine(2), TypeDomaine::Intervalle(1, 10));  // left unchanged
  copie.Copier(court, TypeDomaine::Intervalle(1, 10));
  EXPECT_EQ(copie.GetDomaine(1), (TypeDomaine{3}));

  t.Enlever(court);
  EXPECT_EQ(t.GetDomaine(0), (TypeDomaine::Intervalle(1, 10) - TypeDomaine{2}));
  // Week 2 was just removed from element 0, so intersecting it with {2} leaves nothing. Element 2
  // has no counterpart in court and keeps weeks 1 to 10.
  t.CalculerIntersection(court);
  EXPECT_EQ(t.GetDomaine(0), DomaineVide);
  EXPECT_EQ(t.GetDomaine(2), TypeDomaine::Intervalle(1, 10));

  TTableauDomaine inv(2);
  // Sets bits outside weeks 1..52 as well, with week 4 the one bit missing, to try the inversion
  // on a value that is not confined to the year.
  inv.SetDomaine(0, TypeDomaine::DepuisBits(~uint64_t{0} & ~(uint64_t{1} << 4)));
  inv.SetDomaine(1, TypeDomaine{3});
  TTableauDomaine origine(2);
  // Inverser works in place, so the starting values are saved first.
  origine.Copier(inv);
  inv.Inverser();
  EXPECT_EQ(inv.GetDomaine(1), (DomaineComplet - TypeDomaine{3}));
  inv.Inverser();
  EXPECT_EQ(inv.GetDomaine(0), origine.GetDomaine(0));  // within weeks 1..52
  EXPECT_EQ(inv.GetDomaine(1), origine.GetDomaine(1));
  inv.Vider();
  EXPECT_EQ(inv.GetDomaine(0).FBits, 0u);
}

TEST(TableauDomaine, Intervalles) {
  using namespace TMethodesDomaine;
  EXPECT_EQ(DecouperDomaineEnIntervalles(TypeDomaine{2, 3, 7, 9, 10}),
            (TDomaineDynArray{TypeDomaine{2, 3}, TypeDomaine{7}, TypeDomaine{9, 10}}));
  EXPECT_TRUE(DecouperDomaineEnIntervalles(DomaineVide).empty());

  // The gaps are 3..5 and 8..10. The first starts after week 1 but before week 6, so it lands
  // between the elements; the second is left for the end.
  TDomaineDynArray elements{TypeDomaine::Intervalle(1, 2), TypeDomaine::Intervalle(6, 7)};
  EXPECT_EQ(IntercalerIntervallesVides(elements, TypeDomaine::Intervalle(1, 10)),
            (TDomaineDynArray{TypeDomaine::Intervalle(1, 2), TypeDomaine::Intervalle(3, 5),
                              TypeDomaine::Intervalle(6, 7), TypeDomaine::Intervalle(8, 10)}));
  EXPECT_EQ(IntercalerIntervallesVides(elements, TypeDomaine{1, 6}), elements);
  // At most one gap run before each element.
  EXPECT_EQ(IntercalerIntervallesVides({TypeDomaine{9}}, TypeDomaine{1, 3, 9, 12}),
            (TDomaineDynArray{TypeDomaine{1}, TypeDomaine{9}, TypeDomaine{3}, TypeDomaine{12}}));
}
