#include "platform/locale/Collation.h"

#include <gtest/gtest.h>

namespace plat {
namespace {

struct CollationCase {
  Chaine a, b;
  int sensible, insensible;
};

TEST(Collation, OrdersAsTheLocaleCollates) {
  const CollationCase cases[] = {
      {u"Paris", u"paris", 1, 0},
      {u"paris", u"Paris", -1, 0},
      {u"abc", u"abd", -1, -1},
      {u"B", u"a", 1, 1},  // alphabetical, not code-point order
      {u"été", u"ete", 1, 1},  // accents still count when case does not
      {u"", u"", 0, 0},
      {u"a", u"", 1, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CompareLocale(c.a, c.b, CaseMode::Sensitive), c.sensible) << ToUtf8(c.a) << " " << ToUtf8(c.b);
    EXPECT_EQ(CompareLocale(c.a, c.b, CaseMode::Insensitive), c.insensible) << ToUtf8(c.a) << " " << ToUtf8(c.b);
  }
}

TEST(Collation, LowerCasesWithRootRules) {
  EXPECT_EQ(ToLowerInvariant(u"T[X].D"), u"t[x].d");
  EXPECT_EQ(ToLowerInvariant(u"ÉTÉ"), u"été");
  EXPECT_EQ(ToLowerInvariant(u""), u"");
  // Plain ASCII and texts beyond it: the root rules in both (no Turkish
  // dotless i; the dotted capital I lower-cases to i and a combining dot).
  EXPECT_EQ(ToLowerInvariant(u"NomDuChamp_2"), u"nomduchamp_2");
  EXPECT_EQ(ToLowerInvariant(u"IDENT\u00C9"), u"ident\u00E9");
  EXPECT_EQ(ToLowerInvariant(u"\u0130I"), u"i\u0307i");
  EXPECT_EQ(ToLowerInvariant(u"\U00010400"), u"\U00010428");  // Deseret, beyond the BMP
}

}  // namespace
}  // namespace plat
