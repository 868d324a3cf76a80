/*
 * Tests insertion, extraction and removal on the linked list, including its two end pointers. The
 * fixture gives each test an empty list and destroys it afterwards, together with the elements
 * still linked in it.
 */
#include "foundation/text/ListeChainee.h"

#include <gtest/gtest.h>

namespace {

int Valeur(TPT_Element e) { return *static_cast<int*>(e->InfoElement); }

struct ListeFixture : ::testing::Test {
  // Elements point into this array, which the fixture owns, so freeing the elements leaves the
  // values alone.
  int v[4] = {1, 2, 3, 4};
  TPT_Liste l = CreerListeChainee();
  TPT_Element Nouveau(int i) {
    TPT_Element e = CreerElementListeChainee();
    e->InfoElement = &v[i];
    return e;
  }
  void TearDown() override { DetruireListeChainee(l); }
};

TEST_F(ListeFixture, InsertionPositions) {
  // The values evolve as 1, then 2 1, then 2 1 3, then 2 1 3 4.
  InsererElementListeChainee(Nouveau(0), 1, l);   // first
  InsererElementListeChainee(Nouveau(1), 1, l);   // second, at the head
  InsererElementListeChainee(Nouveau(2), 3, l);   // third, at position 3
  InsererElementListeChainee(Nouveau(3), 10, l);  // past the end: tail
  ASSERT_EQ(NombreElementsListeChainee(l), 4);
  int attendu[] = {2, 1, 3, 4};
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(Valeur(ElementListeChaineeEnPosition(p, l)), attendu[p - 1]);
  EXPECT_EQ(Valeur(l->Queue), 4);
  EXPECT_EQ(l->Tete->Precedent, nullptr);
  EXPECT_EQ(l->Queue->Precedent->Suivant, l->Queue);
}

TEST_F(ListeFixture, ExtractingTheOnlyElementEmptiesBothEnds) {
  InsererElementListeChainee(Nouveau(0), 1, l);
  TPT_Element e = ExtraireElementListeChainee(1, l);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(l->Tete, nullptr);
  EXPECT_EQ(l->Queue, nullptr);
  EXPECT_EQ(ExtraireElementListeChainee(1, l), nullptr);
  // The extracted element is no longer reached by TearDown, so it is freed here.
  DetruireElementListeChainee(e, l);
}

TEST_F(ListeFixture, ElementsOfAnotherListAreLeftAlone) {
  TPT_Liste autre = CreerListeChainee();
  TPT_Element e = Nouveau(0);
  InsererElementListeChainee(e, 1, autre);
  InsererElementListeChainee(Nouveau(1), 1, l);
  EXPECT_EQ(PositionElementListeChainee(e, l), 0);
  // `e` is linked in `autre`, so removing it from `l` must change neither list.
  RetirerElementListeChainee(e, l);
  EXPECT_EQ(NombreElementsListeChainee(autre), 1);
  EXPECT_EQ(NombreElementsListeChainee(l), 1);
  // Also frees `e`, which is still linked there.
  DetruireListeChainee(autre);
  TPT_Liste nulle = nullptr;
  DetruireListeChainee(nulle);  // nil: nothing
}

}  // namespace
