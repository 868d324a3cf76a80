#include "foundation/containers/SuiteTriee.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <vector>

namespace {

struct TypeValeur {
  int32_t Cle;
  uint32_t Charge;
  bool operator==(const TypeValeur&) const = default;
};
struct TypeOrdre {
  bool Descendant = false;
  bool operator()(const TypeValeur& a, const TypeValeur& b) const {
    return Descendant ? a.Cle > b.Cle : a.Cle < b.Cle;
  }
};
using Suite = TSuiteTriee<TypeValeur, TypeOrdre>;

// Every insertion order (ascending, descending, random, alternating ends)
// and size around the arrays' limit gives the values in order, each place
// found naming the value a tree's lower bound names, and duplicates found
// at their place.
TEST(SuiteTriee, CommeUnArbre) {
  const size_t m = Suite::MAX_BLOC;
  for (const size_t n : {size_t{0}, size_t{1}, m - 1, m, m + 1, 2 * m + 1, size_t{5000}}) {
    for (int ordre = 0; ordre < 4; ++ordre) {
      for (const bool descendant : {false, true}) {
        SCOPED_TRACE(testing::Message() << n << " values, order " << ordre << (descendant ? ", descending" : ""));
        std::vector<int32_t> cles(n);
        for (size_t k = 0; k < n; ++k) cles[k] = static_cast<int32_t>(3 * k);
        if (ordre == 1) std::reverse(cles.begin(), cles.end());
        if (ordre == 2) std::shuffle(cles.begin(), cles.end(), std::mt19937(static_cast<uint32_t>(n)));
        if (ordre == 3)
          for (size_t k = 1; k < n; k += 2) cles[k] = static_cast<int32_t>(3 * (n - k));
        const TypeOrdre o{descendant};
        Suite s(o);
        std::set<TypeValeur, TypeOrdre> arbre(o);
        uint32_t charge = 0;
        for (const int32_t c : cles) {
          const TypeValeur v{c, charge++};
          const Suite::TypePlace p = s.Place(v);
          const auto i = arbre.lower_bound(v);
          ASSERT_EQ(s.AuBout(p), i == arbre.end());
          if (i != arbre.end()) {
            ASSERT_EQ(s.A(p), *i);
          }
          if (i != arbre.end() && !o(v, *i)) continue;  // a duplicate: left out
          s.Inserer(p, v);
          arbre.insert(v);
        }
        EXPECT_EQ(s.Nombre(), arbre.size());
        EXPECT_EQ(s.Vide(), arbre.empty());
        EXPECT_EQ(s.Valeurs(), std::vector<TypeValeur>(arbre.begin(), arbre.end()));
        // Every value there is found at its place; values between are not.
        for (const TypeValeur& v : arbre) {
          const Suite::TypePlace p = s.Place(v);
          ASSERT_FALSE(s.AuBout(p));
          ASSERT_EQ(s.A(p), v);
          const TypeValeur entre{descendant ? v.Cle - 1 : v.Cle + 1, 0};
          const Suite::TypePlace q = s.Place(entre);
          if (!s.AuBout(q)) {
            ASSERT_NE(s.A(q).Cle, entre.Cle);
          }
        }
      }
    }
  }
}

// A place found before another insertion is found again: the value still
// lands in order.
TEST(SuiteTriee, PlacePerimeeChercheeDeNouveau) {
  Suite s(TypeOrdre{});
  for (int32_t c = 0; c < 600; c += 2) s.Inserer({c, 0});
  const Suite::TypePlace ancienne = s.Place({301, 1});
  for (int32_t c = 1; c < 300; c += 2) s.Inserer({c, 0});
  s.Inserer(ancienne, {301, 1});
  std::vector<TypeValeur> v = s.Valeurs();
  ASSERT_EQ(v.size(), 451u);
  EXPECT_TRUE(std::is_sorted(v.begin(), v.end(), TypeOrdre{}));
  EXPECT_EQ(v[301], (TypeValeur{301, 1}));
  s.Vider();
  EXPECT_TRUE(s.Vide());
  EXPECT_TRUE(s.Valeurs().empty());
  EXPECT_TRUE(s.AuBout(s.Place({5, 0})));
}

}  // namespace
