/*
 * Checks the growth, indexing and independent copies of week-set lists through their helpers, then
 * the layering of week sets over a table of cases.
 */
#include "foundation/containers/ListeDomaine.h"

#include <gtest/gtest.h>

namespace {

TEST(ListeDomaine, AllocationCroissanceEtAccesParLaFin) {
  ListeDomaine l;
  EXPECT_EQ(l.Capacite(), 0);
  AjouterDansListeDomaine(l, {1});
  EXPECT_EQ(l.Capacite(), 20);
  for (uint32_t s = 2; s <= 21; ++s) AjouterDansListeDomaine(l, {s});
  EXPECT_EQ(l.Count(), 21);
  // The 21st addition finds the 20 slots full and grows to 20 + 20 / 2 + 1 = 31.
  EXPECT_EQ(l.Capacite(), 31);
  EXPECT_EQ(LireDansListeDomaine(l, -1), (TypeDomaine{21}));
  EXPECT_EQ(LireDansListeDomaine(l, 0), (TypeDomaine{1}));
  EXPECT_THROW(LireDansListeDomaine(l, 21), ERangeError);
  // With 21 elements the lowest valid index is -21; -22 normalises to -1 and is refused.
  EXPECT_THROW(LireDansListeDomaine(l, -22), ERangeError);
  EXPECT_THROW(EcrireDansListeDomaine(l, 21, {}), ERangeError);

  // A write through one copy is not seen through the other.
  ListeDomaine copie = l;
  EcrireDansListeDomaine(copie, -2, {40});
  EXPECT_EQ(LireDansListeDomaine(copie, 19), (TypeDomaine{40}));
  EXPECT_EQ(LireDansListeDomaine(l, 19), (TypeDomaine{20}));
  // The value written is a reference into the list being changed.
  EcrireDansListeDomaine(copie, 0, LireDansListeDomaine(copie, 1));
  EXPECT_EQ(LireDansListeDomaine(copie, 0), (TypeDomaine{2}));

  ViderListeDomaine(l);
  EXPECT_EQ(l.Count(), 0);
  EXPECT_EQ(l.Capacite(), 31);
  EXPECT_TRUE(ListeDomaineEnTableau(l).empty());
  EXPECT_EQ(ListeDomaineEnTableau(copie).size(), 21u);
}

TEST(ListeDomaine, Stratification) {
  struct Cas {
    const char* Nom;
    std::vector<TypeDomaine> Source, Couches;
  } cas[] = {
      {"trois domaines", {{1, 2, 3}, {2, 3, 4}, {3}}, {{1, 2, 3, 4}, {2, 3}, {3}}},
      {"un seul domaine", {{5, 7}}, {{5, 7}}},
      {"aucun", {}, {}},
      {"disjoints", {{1}, {2}}, {{1, 2}}},
      {"un domaine vide au milieu", {{1}, {}, {1}}, {{1}, {1}}},
  };
  for (const Cas& c : cas) {
    // The destination starts with two sets, so a result appended to it instead of replacing them
    // would fail.
    ListeDomaine source, destination{{9}, {10}};
    source.AjouterTableau(c.Source);
    StratifierListeDomaine(source, destination);
    EXPECT_EQ(ListeDomaineEnTableau(destination), c.Couches) << c.Nom;
  }
}

}  // namespace
