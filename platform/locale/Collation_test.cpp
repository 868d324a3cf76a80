#include "platform/locale/Collation.h"

#include <gtest/gtest.h>

#include <string>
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
const std::vector<Chaine>& TextesDeComparaison() {
  static const std::vector<Chaine> textes = {
      u"", u"a", u"A", u"b", u"B", u"z", u"0", u"9", u"10", u"9a", u"a9", u" ", u"-", u"_", u"'", u"~", u"^", u"`",
      u"Martin", u"MARTIN", u"martin", u"Martinez", u"Martín", u"Mart", u"Martin ", u"Martin-Dupont", u"Martin Dupont",
      u"Le Goff", u"Legoff", u"L'Hôte", u"Lhote", u"PN-0000001", u"PN-0000002", u"PN-000001", u"PN0000001",
      u"pn-0000001", u"Élève 00001", u"Eleve 00001", u"eleve 00001", u"abc", u"abc\u0301", u"ab\u0301c", u"abć",
      u"ab\u00B7c", u"l\u00B7l", u"ll", u"ch", u"c", u"cz", u"aa", u"\u00E5", u"a\u030A", u"ae", u"\u00E6", u"ss",
      u"\u00DF", u"a\u200Bb", u"ab", u"A.B", u"AB", u"a,b", u"a;b", u"(a)", u"[a]", u"a+b", u"a=b", u"$1", u"\u20AC1",
      u"Léa", u"Lea", u"LÉA", u"léa", u"Léo", u"Lina", u"Chloé", u"Chloe", u"Chloée", u"Chloé ", u"é", u"e", u"É",
      u"Inès", u"Ines", u"Raphaël", u"Raphael", u"Élève", u"élève", u"Éleve",
      // Case apart first, then a difference among the last bytes of a word.
      u"Abcdefghij", u"abcdefghij", u"abcdefghik", u"Abcdefghik", u"ABCDEFGHIJKLMNOPQ", u"abcdefghijklmnopq",
      u"abcdefghijklmnopr", u"Abcdefghé", u"abcdefghe", u"abcdefghiJk", u"abcdefghijK",
  };
  return textes;
}

TEST(Collation, AsciiOrdersAsTheCollator) {
  const std::vector<Chaine>& textes = TextesDeComparaison();
  for (const CaseMode mode : {CaseMode::Sensitive, CaseMode::Insensitive})
    for (const Chaine& a : textes)
      for (const Chaine& b : textes) {
        const int attendu = CompareLocaleParLeCollateur(a, b, mode);
        EXPECT_EQ(CompareLocale(a, b, mode), attendu)
            << ToUtf8(a) << " / " << ToUtf8(b) << (mode == CaseMode::Sensitive ? " sensitive" : " insensitive");
        // The same texts in UTF-8: the same answer, or 2 (left to the collator).
        const int utf8 = CompareLocaleAscii(ToUtf8(a), ToUtf8(b), mode);
        EXPECT_TRUE(utf8 == attendu || utf8 == 2)
            << ToUtf8(a) << " / " << ToUtf8(b) << (mode == CaseMode::Sensitive ? " sensitive" : " insensitive");
      }
}

TEST(Collation, Utf8AsciiComparisonLeavesTheRestToTheCollator) {
  // Decided by ASCII characters where the texts first differ, identical
  // texts included; undecided where a character beyond ASCII takes part.
  const struct {
    const char* A;
    const char* B;
    int Attendu;
  } cas[] = {
      {"Martin", "Martin", 0},       {"Martin", "Martinez", -1}, {"Martinez", "Martin", 1},
      {"martin", "MARTIN", 0},       {"Léa", "Léo", -1},         {"Léa", "Lea", 2},
      {"Élève", "Élève", 0},         {"Mart", "Martín", 2},      {"PN-0000001", "PN-0000002", -1},
      {"", "a", -1},                 {"ab", "a\xE2\x80\x8B", 2},
      // A difference of case first leaves the rest to the ranks, the last
      // bytes of the word included.
      {"Abcdefghij", "abcdefghik", -1}, {"abcdefghik", "Abcdefghij", 1}, {"ABCDEFGHIJKLMNOPQ", "abcdefghijklmnopr", -1},
      {"Abcdefghij", "abcdefghij", 0}, {"abcdefghiJk", "abcdefghijK", 0},
  };
  for (const auto& c : cas) {
    const std::string a = c.A, b = c.B;
    EXPECT_EQ(CompareLocaleAscii(a, b, CaseMode::Insensitive), c.Attendu) << a << " / " << b;
    if (c.Attendu != 2) {
      EXPECT_EQ(c.Attendu, CompareLocale(FromUtf8(a), FromUtf8(b), CaseMode::Insensitive)) << a << " / " << b;
    }
  }
  EXPECT_EQ(CompareLocaleAscii("martin", "MARTIN", CaseMode::Sensitive), -1);
  EXPECT_EQ(CompareLocaleAscii("abcdefghij", "Abcdefghij", CaseMode::Sensitive), -1);
  EXPECT_EQ(CompareLocaleAscii("Abcdefghijk", "abcdefghijK", CaseMode::Sensitive), 1);
  EXPECT_EQ(CompareLocaleAscii("abcdefghiJk", "abcdefghijK", CaseMode::Sensitive), 1);
  EXPECT_EQ(CompareLocaleAscii("abcdefghijK", "abcdefghiJk", CaseMode::Sensitive), -1);
}

// The collator takes well-formed UTF-8 as it is and answers as for the
// same texts in UTF-16; the bytes of a lone surrogate are left to UTF-16.
TEST(Collation, TheCollatorTakesUtf8AsItsUtf16) {
  const std::vector<std::string> textes = {"Léa",     "Lea",    "Léo",   "Élodie", "Emma",    "Émile", "zoé",
                                           "Zoe",     "",       "Mart",  "Martín", "a\xE2\x80\x8B", "ab",
                                           "\xF0\x90\x80\x80", "\xEF\xBF\xBF", "DOCUMENTS\\Élèves\\Noé 12"};
  for (const std::string& a : textes)
    for (const std::string& b : textes)
      for (const CaseMode m : {CaseMode::Sensitive, CaseMode::Insensitive})
        EXPECT_EQ(CompareLocaleUtf8ParLeCollateur(a, b, m), CompareLocaleParLeCollateur(FromUtf8(a), FromUtf8(b), m))
            << a << " / " << b;
  EXPECT_EQ(CompareLocaleUtf8ParLeCollateur("a\xED\xA0\x80", "a", CaseMode::Insensitive), 2);
  EXPECT_EQ(CompareLocaleUtf8ParLeCollateur("b", "\xED\xBF\xBFx", CaseMode::Sensitive), 2);
  EXPECT_NE(CompareLocaleUtf8ParLeCollateur("\xED\x9F\xBF", "a", CaseMode::Sensitive), 2);  // U+D7FF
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


// The image of a key's texts orders two keys as the collator does, or
// leaves them to it; it decides texts that differ early at ASCII letters.
TEST(Collation, AnImageOfTextsOrdersAsTheCollatorOrLeavesItToIt) {
  const std::vector<Chaine>& textes = TextesDeComparaison();
  auto image = [](std::initializer_list<const Chaine*> AChamps, CaseMode AMode) {
    ImageTextesAscii i;
    for (const Chaine* c : AChamps) i.Ajouter(ToUtf8(*c), AMode);
    return i.Terminer();
  };
  for (const CaseMode mode : {CaseMode::Sensitive, CaseMode::Insensitive})
    for (const Chaine& a : textes)
      for (const Chaine& b : textes) {
        const int r = CompareImagesAscii(image({&a}, mode), image({&b}, mode));
        EXPECT_TRUE(r == 2 || r == CompareLocaleParLeCollateur(a, b, mode))
            << ToUtf8(a) << " / " << ToUtf8(b) << (mode == CaseMode::Sensitive ? " sensitive" : " insensitive");
      }
  // Two fields: the first decides unless equal; a case-sensitive first
  // field leaves equal ranks to the keys.
  for (const Chaine& a1 : textes)
    for (const Chaine& b1 : textes)
      for (const Chaine* a2 : {&textes[0], &textes[1], &textes[3], &textes[18]})
        for (const Chaine* b2 : {&textes[0], &textes[2], &textes[3], &textes[20]}) {
          int attendu = CompareLocaleParLeCollateur(a1, b1, CaseMode::Insensitive);
          if (attendu == 0) attendu = CompareLocaleParLeCollateur(*a2, *b2, CaseMode::Insensitive);
          const int r = CompareImagesAscii(image({&a1, a2}, CaseMode::Insensitive),
                                           image({&b1, b2}, CaseMode::Insensitive));
          EXPECT_TRUE(r == 2 || r == attendu) << ToUtf8(a1) << "," << ToUtf8(*a2) << " / " << ToUtf8(b1) << ","
                                              << ToUtf8(*b2);
        }
  const Chaine martin = u"Martin", martinez = u"Martinez", MARTIN = u"MARTIN", lea = u"Léa", leo = u"Leo",
               long1 = u"abcdefghijkl", long2 = u"abcdefghijkm";
  EXPECT_EQ(CompareImagesAscii(image({&martin}, CaseMode::Insensitive), image({&martinez}, CaseMode::Insensitive)), -1);
  EXPECT_EQ(CompareImagesAscii(image({&MARTIN, &leo}, CaseMode::Insensitive),
                               image({&martin, &lea}, CaseMode::Insensitive)),
            2);  // "Léa" / "Leo": an accent takes part
  EXPECT_EQ(CompareImagesAscii(image({&martin, &leo}, CaseMode::Insensitive),
                               image({&martinez, &lea}, CaseMode::Insensitive)),
            -1);
  EXPECT_EQ(CompareImagesAscii(image({&MARTIN, &leo}, CaseMode::Sensitive), image({&martin, &lea}, CaseMode::Sensitive)),
            2);  // case decides within the first field
  EXPECT_EQ(CompareImagesAscii(image({&long1}, CaseMode::Insensitive), image({&long2}, CaseMode::Insensitive)),
            2);  // beyond nine positions
}

}  // namespace
}  // namespace plat
