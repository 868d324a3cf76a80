/*
 * Checks TContexteMaster and TContexteEval on small grids: the numbering of places, the rectangle
 * of start places an evaluation covers, and which object frees which. An evaluation context is
 * built on a master and frees it unless the master is detached first. Deposer and Placer work
 * through PlacementsTmp, and direct blockers through GenantsDirects; both stay null until
 * something is recorded.
 */
#include "engine/grille/Contextes.h"

#include <gtest/gtest.h>

#include "engine/testing/BaseMoteurEssai.h"

namespace {

TEST(Contextes, NumerotationDesPlaces) {
  TPossede<TContexteMaster> m = CreerPossede<TContexteMaster>(GrilleDeTaille(6, 10), DomaineComplet);
  // A place is day x 10 + slot, so {2, 3} is 23 and the last cell {5, 9} is 59. The null
  // coordinate takes 60, the first number past the grid.
  EXPECT_EQ(m->CoordEnPlace(CoordNulle()), 60u);
  EXPECT_EQ(m->CoordEnPlace({2, 3}), 23u);
  struct Cas {
    uint32_t Place;
    TypeCoordGrille Attendu;
  };
  // Any number from 60 up must come back as the null coordinate. 655363 is 65536 x 10 + 3: a day
  // cut to 16 bits would wrap to 0 and wrongly give {0, 3}.
  for (const Cas& c : std::vector<Cas>{{60, CoordNulle()},
                                       {23, {2, 3}},
                                       {0, {0, 0}},
                                       {59, {5, 9}},
                                       {655363, CoordNulle()},  // beyond 65 536 days' worth of places
                                       {0xFFFFFFFFu, CoordNulle()}})
    EXPECT_EQ(m->PlaceEnCoord(c.Place), c.Attendu) << c.Place;
  m->SetGrillePlaceUnique(23);
  EXPECT_EQ(m->GrilleUser(), GrilleEntre({2, 3}, {2, 3}));
}

TEST(Contextes, RectangleEvalueSelonLaDuree) {
  struct Cas {
    TypeHoraire Duree;
    TypeGrille Attendu;
  };
  // The last start slot is 10 minus the duration: 7 for 3 slots, 9 for 1. For 11 it is -1, which
  // leaves a rectangle of six days and no slots, empty but not equal to GrilleVide().
  for (const Cas& c : std::vector<Cas>{{3, GrilleEntre({0, 0}, {5, 7})}, {1, GrilleDeTaille(6, 10)}, {11, GrilleEntre({0, 0}, {5, -1})}}) {
    TPossede<TContexteEval> e =
        CreerPossede<TContexteEval>(Creer<TContexteMaster>(GrilleDeTaille(6, 10), DomaineComplet), 4u, c.Duree);
    EXPECT_EQ(e->GrilleEval(), c.Attendu) << c.Duree;
    EXPECT_EQ(e->GrilleEval().EstVide(), c.Duree == 11);
  }
}

TEST(Contextes, GenantsDirectsCreesAuPremierUsage) {
  TestZV::TBaseMoteurEssai base(6, 10);
  TPossede<TContexteEval> e = CreerPossede<TContexteEval>(base.Master(TypeDomaine::Intervalle(1, 10)), 4u, 3);
  EXPECT_EQ(e->GrilleMaster(), GrilleDeTaille(6, 10));
  EXPECT_EQ(e->DomaineEvalue(), TypeDomaine::Intervalle(1, 10));
  EXPECT_EQ(e->GenantsDirects(), nullptr);
  e->AjouterGenantDirect({1, 2}, 8, {1, 2});
  e->AjouterGenantDirect({1, 9}, 8, {1, 2});  // outside the evaluated rectangle
  ASSERT_NE(e->GenantsDirects(), nullptr);
  EXPECT_EQ(e->GenantsDirects()->GetDomaine({1, 2}, 8), TypeDomaine({1, 2}));
  EXPECT_TRUE(e->GenantsDirects()->GetDomaine({1, 9}, 8).EstVide());
}

TEST(Contextes, MasterDetacheSurvitAuContexte) {
  TContexteMaster* m = Creer<TContexteMaster>(GrilleDeTaille(2, 2), DomaineComplet);
  Liberer(Creer<TContexteEval>(m, 1u, 1));  // owns and frees m
  TContexteMaster* m2 = Creer<TContexteMaster>(GrilleDeTaille(2, 2), DomaineComplet);
  TContexteEval* e = Creer<TContexteEval>(m2, 1u, 1);
  // Detaching hands ownership back to the caller, so m2 is still readable after e is freed and
  // needs its own Liberer.
  EXPECT_EQ(e->_DetacherContexteMaster(), m2);
  Liberer(e);
  EXPECT_EQ(m2->GrilleMaster(), GrilleDeTaille(2, 2));
  Liberer(m2);
}

TEST(Contextes, GetPlacementsAbstraitNommeLaClasse) {
  TPossede<TContexteMaster> m = CreerPossede<TContexteMaster>(GrilleDeTaille(2, 2), DomaineComplet);
  TypeDomaine nonPlace;
  try {
    m->GetPlacements(1, DomaineComplet, nonPlace);
    // Reached only if the call returns without throwing.
    FAIL();
  } catch (const EOperationAbstraite& e) {
    EXPECT_STREQ(e.what(), "Opération abstraite TContexteMaster.GetPlacements");
  }
}

TEST(Contextes, DeposerSansCoursOuSansSemaineNeCreeRien) {
  TPossede<TContexteMaster> m = CreerPossede<TContexteMaster>(GrilleDeTaille(6, 10), DomaineComplet);
  m->Deposer({}, {1, 2});
  m->Deposer({4}, TypeDomaine{});
  // Week 53 on its own counts as no week at all, just like the empty domain above.
  m->Deposer({4}, {53});
  EXPECT_EQ(m->PlacementsTmp(), nullptr);
}

TEST(Contextes, DeposerPuisPlacer) {
  TPossede<TContexteMaster> m = CreerPossede<TContexteMaster>(GrilleDeTaille(6, 10), DomaineComplet);
  m->Deposer({4}, TypeDomaine::Intervalle(1, 4));
  m->Placer(4, 12, TypeDomaine::Intervalle(3, 4));
  ASSERT_NE(m->PlacementsTmp(), nullptr);
  // Both outputs start with week 53 so that the checks below prove they are overwritten, not added
  // to.
  TypeDomaine nonPlace{53}, touche{53};
  TypeNumerosEtDomaines l = m->PlacementsTmp()->GetPlacementsExplicites(4, DomaineComplet, nonPlace, touche);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].Numero, 12u);
  EXPECT_EQ(l[0].Domaine, TypeDomaine::Intervalle(3, 4));
  EXPECT_EQ(l[0].NbOccurrences, 0);
  // Weeks 1 to 4 were put down and 3 to 4 placed again, so 1 to 2 remain unplaced while all four
  // count as touched.
  EXPECT_EQ(nonPlace, TypeDomaine::Intervalle(1, 2));
  EXPECT_EQ(touche, TypeDomaine::Intervalle(1, 4));
  l = m->PlacementsTmp()->GetPlacementsExplicites(5, DomaineComplet, nonPlace, touche);
  EXPECT_TRUE(l.empty());
  EXPECT_TRUE(nonPlace.EstVide());
  EXPECT_TRUE(touche.EstVide());
  // Placements handed over are not the master's to free.
  TPossede<TPlacementsTemporaires> p = CreerPossede<TPlacementsTemporaires>();
  m->SetPlacementsTmp(p.get());
  // The master goes first; p must still be usable on the next line.
  m.Remplacer();
  p->Placer(1, 2, {1});
}

}  // namespace
