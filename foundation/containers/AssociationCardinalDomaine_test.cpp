/*
 * Checks that an association from cardinals to week sets drops a key once its set is empty, and
 * how the separate accumulator grows. The association tests build their own instance and end it
 * with Free.
 */
#include "foundation/containers/AssociationCardinalDomaine.h"

#include <gtest/gtest.h>

namespace {

TEST(AssociationCardinalDomaine, RemovingWeeksEverywhereDropsEmptyKeys) {
  auto* a = Creer<TAssociationCardinalDomaine>();
  a->AjouterDomaine(1, TypeDomaine{5});
  a->AjouterDomaine(2, TypeDomaine::Intervalle(5, 20));
  // Key 1 holds week 5 alone, so removing 1 to 10 empties it and the key goes; key 2 loses 5 to
  // 10.
  a->EnleverDomainePartout(TypeDomaine::Intervalle(1, 10));
  EXPECT_FALSE(a->CleEstPresente(1));
  EXPECT_EQ(a->GetValeur(2), TypeDomaine::Intervalle(11, 20));
  a->Free();
}

TEST(AssociationCardinalDomaine, WeekOperations) {
  auto* a = Creer<TAssociationCardinalDomaine>();
  EXPECT_EQ(a->Inclure(3, 7), (TypeDomaine{7}));
  EXPECT_EQ(a->Exclure(3, 7), DomaineVide);
  EXPECT_FALSE(a->CleEstPresente(3));
  a->AjouterDomaine(4, TypeDomaine::Intervalle(1, 4));
  EXPECT_EQ(a->EnleverDomaine(4, TypeDomaine{1, 2}), (TypeDomaine{3, 4}));
  a->SetValeur(9, TypeDomaine{0, 53});  // no week of the year: the default
  EXPECT_FALSE(a->CleEstPresente(9));
  a->Inclure(2, 30);
  const TypeNumerosEtDomaines l = a->GetListe();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].Numero, 2u);
  EXPECT_EQ(l[1].Domaine, (TypeDomaine{3, 4}));
  EXPECT_TRUE(a->GetListe(TypeDomaine{40}).empty());
  // The lists come cut to the filter: key 2 meets it in week 30, key 4 in week 4.
  const TypeNumerosEtDomaines f = a->GetListe(TypeDomaine{4, 30, 31});
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[1].Domaine, (TypeDomaine{4}));
  a->Free();
}

TEST(AssociationCardinalDomaine, AccumulatorGrowth) {
  TypeParcoursNumerosEtDomaines p;
  p.Initialiser();
  std::vector<size_t> tailles;
  for (int i = 0; i < 131; ++i) {
    p.Ajouter(static_cast<uint32_t>(i), DomaineVide, 1);
    if (tailles.empty() || tailles.back() != p.Items.size()) tailles.push_back(p.Items.size());
  }
  // Items.size() is the allocated length, not the count; the 131st entry finds 130 slots full and
  // forces the step to 230.
  EXPECT_EQ(tailles, (std::vector<size_t>{10, 20, 30, 130, 230}));
  EXPECT_EQ(p.VersTableau().size(), 131u);
}

}  // namespace
