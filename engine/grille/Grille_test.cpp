/*
 * Checks the grid primitives by value: text and order of coordinates, linear overlap, walks with
 * and without an excluded rectangle, cell numbers, and the start places that overlap an occupied
 * span. The expected values include the borders of the grid, where an inclusive corner is easily
 * miscounted.
 */
#include "engine/grille/Grille.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Grille, TexteEtComparaisonDesCoordonnees) {
  EXPECT_EQ(CoordEnTexte(CoordGrille(2, 3)), u"<2, 3>");
  EXPECT_EQ(CoordEnTexte(CoordNulle()), u"<-1, -1>");
  EXPECT_TRUE(EstNulle(CoordNulle()));
  // One negative part is not enough: both must be negative for a coordinate to be null.
  EXPECT_FALSE(EstNulle(CoordGrille(0, -1)));
  EXPECT_EQ(ComparerCoord({1, 5}, {2, 0}), -1);
  EXPECT_EQ(ComparerCoord({2, 1}, {2, 0}), 1);
  EXPECT_EQ(ComparerCoord({2, 1}, {2, 1}), 0);
}

TEST(Grille, TailleIntersection) {
  struct Cas {
    TypeCoordGrille D1, F1, D2, F2;
    int32_t Attendu;
  };
  // In the first case L is 9 and the spans are 2 to 4 and 3 to 8, which share 3 and 4. In the
  // last, L is 10 and the spans 10 to 19 and 19 to 19 share one position.
  for (const Cas& c : std::vector<Cas>{{{0, 2}, {0, 4}, {0, 3}, {0, 8}, 2},
                                       {{0, 0}, {0, 1}, {0, 5}, {0, 6}, 0},
                                       {{1, 0}, {1, 9}, {1, 9}, {1, 9}, 1}})
    EXPECT_EQ(TailleIntersection(c.D1, c.F1, c.D2, c.F2), c.Attendu) << c.D1.Horaire;
}

// Collects the accepted coordinates in the order of the walk, so the tests check order as well as
// content.
std::vector<TypeCoordGrille> Parcourir(const TypeGrille& AGrille, const TypeGrille& AExclue) {
  TypeParcoursGrille p;
  p.InitialiserParcours(AGrille, AExclue);
  std::vector<TypeCoordGrille> r;
  while (p.ParcoursSuivant()) r.push_back(p.Coord);
  return r;
}

TEST(Grille, ParcoursJourParJourEtPlaceParPlace) {
  using V = std::vector<TypeCoordGrille>;
  TypeGrille g = GrilleDeTaille(2, 3);
  EXPECT_EQ(Parcourir(g, GrilleVide()), (V{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}));
  EXPECT_EQ(Parcourir(g, GrilleEntre({0, 1}, {0, 1})), (V{{0, 0}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}));
  // Excluding the start corner covers the first step, where the walk must go on to the next cell
  // instead of returning.
  EXPECT_EQ(Parcourir(g, GrilleEntre({0, 0}, {0, 0})), (V{{0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}));
  EXPECT_EQ(Parcourir(GrilleVide(), GrilleVide()), V{});
  EXPECT_EQ(Parcourir(g, g), V{});
}

TEST(Grille, RectangleEtCellules) {
  TypeGrille g = GrilleDeTaille(6, 10);
  EXPECT_EQ(g.FNbJours, 6);
  EXPECT_EQ(g.FNbHoraires, 10);
  EXPECT_TRUE(GrilleVide().EstVide());
  EXPECT_EQ(GrilleVide().NombreCellules(), 0);
  EXPECT_TRUE(g.Contient({5, 9}));
  EXPECT_FALSE(g.Contient({6, 0}));
  EXPECT_FALSE(g.Contient({0, -1}));
  EXPECT_TRUE(g.ContientJour(0));
  EXPECT_EQ(CopierGrille(GrilleEntre({1, 2}, {3, 4})), GrilleEntre({1, 2}, {3, 4}));
  TypeGrille r = GrilleEntre({1, 2}, {3, 4});
  EXPECT_EQ(r.Cellule({1, 2}), 0);
  // Rows hold 3 slots here, so one day down and one slot along is 1 x 3 + 1.
  EXPECT_EQ(r.Cellule({2, 3}), 4);
  EXPECT_EQ(r.Cellule({3, 5}), -1);
  EXPECT_EQ(r.Cellule({0, 2}), -1);
  TypeCoordGrille c{5, 9};
  EXPECT_FALSE(g.CoordSuivante(c));
  EXPECT_EQ(c, CoordGrille(5, 9));
  c = {1, 9};
  EXPECT_TRUE(g.CoordSuivante(c));
  EXPECT_EQ(c, CoordGrille(2, 0));
}

TEST(Grille, GrilleDesChevauchements) {
  struct Cas {
    TypeCoordGrille C;
    TypeHoraire Occupee, Evaluee;
    TypeGrille Attendu;
  };
  TypeGrille g = GrilleDeTaille(6, 10);
  // The four cases are a full span, one cut off at slot 0, a day outside the grid, and zero
  // durations, where the end (4) falls before the start (6).
  for (const Cas& c : std::vector<Cas>{{{2, 5}, 2, 3, GrilleEntre({2, 3}, {2, 6})},
                                       {{2, 0}, 2, 3, GrilleEntre({2, 0}, {2, 1})},
                                       {{6, 0}, 2, 3, GrilleVide()},
                                       {{2, 5}, 0, 0, GrilleVide()}})
    EXPECT_EQ(g.GrilleDesChevauchements(c.C, c.Occupee, c.Evaluee), c.Attendu) << c.C.Jour << "," << c.C.Horaire;
}

}  // namespace
