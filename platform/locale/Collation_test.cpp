#include "platform/locale/Collation.h"

#include <gtest/gtest.h>

#include <vector>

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

// Texts of ASCII compare without the collator's elements: every pair of a
// set of names, codes, punctuation, digits, accents and combining marks
// (ASCII before, after or around them) must answer as the collator itself.
TEST(Collation, AsciiOrdersAsTheCollator) {
  const std::vector<Chaine> textes = {
      u"", u"a", u"A", u"b", u"B", u"z", u"0", u"9", u"10", u"9a", u"a9", u" ", u"-", u"_", u"'", u"~", u"^", u"`",
      u"Martin", u"MARTIN", u"martin", u"Martinez", u"Martín", u"Mart", u"Martin ", u"Martin-Dupont", u"Martin Dupont",
      u"Le Goff", u"Legoff", u"L'Hôte", u"Lhote", u"PN-0000001", u"PN-0000002", u"PN-000001", u"PN0000001",
      u"pn-0000001", u"Élève 00001", u"Eleve 00001", u"eleve 00001", u"abc", u"abc\u0301", u"ab\u0301c", u"abć",
      u"ab\u00B7c", u"l\u00B7l", u"ll", u"ch", u"c", u"cz", u"aa", u"\u00E5", u"a\u030A", u"ae", u"\u00E6", u"ss",
      u"\u00DF", u"a\u200Bb", u"ab", u"A.B", u"AB", u"a,b", u"a;b", u"(a)", u"[a]", u"a+b", u"a=b", u"$1", u"\u20AC1",
      u"Léa", u"Lea", u"LÉA", u"léa", u"Léo", u"Lina", u"Chloé", u"Chloe", u"Chloée", u"Chloé ", u"é", u"e", u"É",
      u"Inès", u"Ines", u"Raphaël", u"Raphael", u"Élève", u"élève", u"Éleve",
  };
  for (const CaseMode mode : {CaseMode::Sensitive, CaseMode::Insensitive})
    for (const Chaine& a : textes)
      for (const Chaine& b : textes)
        EXPECT_EQ(CompareLocale(a, b, mode), CompareLocaleParLeCollateur(a, b, mode))
            << ToUtf8(a) << " / " << ToUtf8(b) << (mode == CaseMode::Sensitive ? " sensitive" : " insensitive");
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
