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

// Two texts whose images differ compare as their images; texts that
// compare equal share their image.
TEST(Collation, ImagesOrderAsTheTextsCompare) {
  const Chaine textes[] = {u"", u"a", u"A", u"à", u"b", u"B", u"ab", u"abc", u"abd", u"ABC", u"Martin",
                           u"martin", u"MARTIN", u"Martine", u"Martinez", u"Martin-Dupont", u"Martin Dupont",
                           u"Dupont", u"Dupond", u"Éloïse", u"Eloise", u"eloïse", u"Œuvre", u"oeuvre", u"Straße",
                           u"strasse", u"Zoé", u"zoe", u"123", u"12", u"2", u"-", u" ", u"Ærø", u"Ødegaard",
                           u"ÿ", u"ż", u"Ł", u"ĳ", u"日本", u"Anne-Marie Lefebvre-Durand", u"Anne-Marie Lefebvre-Durant"};
  int differentes = 0;
  for (CaseMode mode : {CaseMode::Sensitive, CaseMode::Insensitive})
    for (const Chaine& a : textes)
      for (const Chaine& b : textes) {
        const uint64_t ia = ImageLocale(a, mode), ib = ImageLocale(b, mode);
        const int c = CompareLocale(a, b, mode);
        if (c == 0) {
          EXPECT_EQ(ia, ib) << ToUtf8(a) << " " << ToUtf8(b);
        } else if (ia != ib) {
          ++differentes;
          EXPECT_EQ(ia < ib ? -1 : 1, c) << ToUtf8(a) << " " << ToUtf8(b);
        }
      }
  // The images tell most pairs apart without the comparison.
  EXPECT_GT(differentes, 3000);
}

TEST(Collation, LowerCasesWithRootRules) {
  EXPECT_EQ(ToLowerInvariant(u"T[X].D"), u"t[x].d");
  EXPECT_EQ(ToLowerInvariant(u"ÉTÉ"), u"été");
  EXPECT_EQ(ToLowerInvariant(u""), u"");
}

}  // namespace
}  // namespace plat
