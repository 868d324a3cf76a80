/*
 * Exercises the per-cell containers on a small grid that does not start at day 0, so that an error
 * in turning coordinates into cells would show. The tests cover access outside the grid, weekly
 * sums, the pooled lists and the ordered entries by identifier.
 */
#include "engine/grille/ConteneursGrille.h"

#include <gtest/gtest.h>

namespace {

// Days 1 to 2 and slots 0 to 3, which is 8 cells.
const TypeGrille KGrille = GrilleEntre({1, 0}, {2, 3});
// One day too early, one day too late, one slot too late, and negative on both axes.
const TypeCoordGrille KDehors[] = {{0, 0}, {3, 0}, {1, 4}, {-1, -1}};

TEST(ConteneursGrille, DehorsLesLecturesSontNeutresEtLesEcrituresIgnorees) {
  TIntegerParSemaineParPlace entiers(KGrille);
  TypeDomaineParPlace domaines;
  domaines.InitialiserDomaineParPlace(KGrille);
  TDomaineParIdParPlace infos(KGrille);
  TypeIntegerParSemaine sept;
  sept[1] = 7;
  for (const TypeCoordGrille& c : KDehors) {
    entiers.Add(c, {1, 2}, 5);
    entiers.SetValeurs(c, sept);
    domaines.SetDomaineCellule(c, {1});
    // Outside the grid the call still gives back the weeks passed in, although nothing is stored,
    // as the reads below confirm.
    EXPECT_EQ(infos.AjouterDomaine(c, 4, {3}), TypeDomaine({3}));
    infos.AjouterReferenceSurDomaine(c, 9, {3});
    EXPECT_EQ(entiers.GetValeurs(c)[1], 0);
    EXPECT_TRUE(domaines.GetDomaineCellule(c).EstVide());
    EXPECT_EQ(infos.GetInfo(c), nullptr);
    EXPECT_TRUE(infos.GetDomaine(c, 4).EstVide());
    EXPECT_TRUE(infos.GetNumerosEtDomaines(c).empty());
    EXPECT_FALSE(infos.Check(c));
  }
  // Reads the whole grid after the outside writes: one that had slipped into a real cell would
  // appear here.
  for (int32_t j = 1; j <= 2; ++j)
    for (int32_t h = 0; h <= 3; ++h) {
      EXPECT_EQ(entiers.GetValeurs({j, h})[1], 0);
      EXPECT_TRUE(domaines.GetDomaineCellule({j, h}).EstVide());
      EXPECT_EQ(infos.GetInfo({j, h}), nullptr);
    }
}

TEST(ConteneursGrille, ValeursParSemaine) {
  TIntegerParSemaineParPlace entiers(KGrille);
  entiers.Add({2, 3}, {1, 52}, 4);
  // Increments add up and may be negative, so week 52 ends at 4 - 1 = 3 while week 1 keeps 4.
  entiers.Add({2, 3}, {52}, -1);
  EXPECT_EQ(entiers.GetValeurs({2, 3})[1], 4);
  EXPECT_EQ(entiers.GetValeurs({2, 3})[52], 3);
  EXPECT_EQ(entiers.GetValeurs({2, 3})[2], 0);
  EXPECT_EQ(entiers.GetValeurs({2, 2})[1], 0);
  entiers.Clear();
  EXPECT_EQ(entiers.GetValeurs({2, 3})[1], 0);
}

TEST(ConteneursGrille, ListesEnTeteEtParBlocs) {
  TInfosParPlace infos(KGrille);
  // With blocks of 20 entries, 45 additions need three blocks, so the chain has to hold across
  // block limits.
  for (intptr_t r = 0; r < 45; ++r) infos.AjouterReferenceSurDomaine({1, 1}, r, {static_cast<uint32_t>(r % 52 + 1)});
  EXPECT_EQ(infos.NombreInfos({1, 1}), 45);
  intptr_t attendu = 44;
  for (TInfoPlace* i = infos.GetInfo({1, 1}); i; i = i->FInfoSuivante, --attendu) EXPECT_EQ(i->Reference, attendu);
  // Counting down from 44 to -1 proves that exactly 45 entries were visited, newest first.
  EXPECT_EQ(attendu, -1);
  // The head is reference 44, stored on week 44 + 1 = 45.
  EXPECT_TRUE(infos.GetInfo({1, 1})->Concerne({45, 3}));
  EXPECT_FALSE(infos.GetInfo({1, 1})->Concerne({44}));
}

TEST(ConteneursGrille, UneEntreeParIdentifiantEnOrdreCroissant) {
  TDomaineParIdParPlace d(KGrille);
  const TypeCoordGrille c{2, 1};
  EXPECT_EQ(d.AjouterDomaine(c, 7, {1}), TypeDomaine({1}));
  // The sequence 7, 3, 5, 3 goes through the first entry, an insertion at the head, one in the
  // middle and a merge.
  EXPECT_EQ(d.AjouterDomaine(c, 3, {2}), TypeDomaine({2}));
  EXPECT_EQ(d.AjouterDomaine(c, 5, {3}), TypeDomaine({3}));
  EXPECT_EQ(d.AjouterDomaine(c, 3, {4}), TypeDomaine({2, 4}));
  TypeNumerosEtDomaines l = d.GetNumerosEtDomaines(c);
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0].Numero, 3u);
  EXPECT_EQ(l[0].Domaine, TypeDomaine({2, 4}));
  EXPECT_EQ(l[0].NbOccurrences, 1);
  EXPECT_EQ(l[1].Numero, 5u);
  EXPECT_EQ(l[2].Numero, 7u);
  EXPECT_TRUE(d.Check(c));
  EXPECT_EQ(d.GetDomaine(c, 5), TypeDomaine({3}));
  EXPECT_TRUE(d.GetDomaine(c, 4).EstVide());
  // Week 1 belongs to 7 and week 4 to 3, while 5 has only week 3 and stays out.
  EXPECT_EQ(d.GetNumerosSurDomaine(c, {1, 4}), (std::set<uint32_t>{3, 7}));
  EXPECT_EQ(d.AjouterDomaine(c, 9, {53}), TypeDomaine{});  // weeks beyond the year carry nothing
}

}  // namespace
