/*
 * Runs tables of cases through the writer and the reader, comparing each set read with one that
 * Ensemble builds bit by bit, so that the expected members do not depend on the code under test.
 */
#include "foundation/props/TEncodageSetOf.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

TypeSetOfByte Ensemble(std::initializer_list<int> membres) {
  TypeSetOfByte s{};
  for (int n : membres) s[static_cast<size_t>(n / 8)] |= static_cast<uint8_t>(1u << (n % 8));
  return s;
}

TEST(TEncodageSetOf, WritesRunsBetweenBrackets) {
  struct Cas {
    std::initializer_list<int> Membres;
    const char16_t* Texte;
  };
  const Cas cas[] = {
      {{}, u"[]"},
      {{1, 2, 3, 5}, u"[1..3,5]"},
      {{1, 2}, u"[1..2]"},
      {{254, 255}, u"[254..255]"},
      {{0, 2, 4}, u"[0,2,4]"},
      {{0, 255}, u"[0,255]"},
  };
  for (const Cas& c : cas) {
    Chaine t;
    EXPECT_TRUE(TEncodageSetOf::EncoderSetOfEnCHaine(t, Ensemble(c.Membres)));
    EXPECT_EQ(t, c.Texte);
  }
}

TEST(TEncodageSetOf, ReadsTheTextFormAndRefusesMalformedTexts) {
  struct Cas {
    const char16_t* Texte;
    bool Valide;
    std::initializer_list<int> Membres;  // what the result holds, valid or not
  };
  // A refused text keeps the items before the faulty one: in "3 ..5" the first bound is "3 " with
  // its blank, which is no number, so {1} remains. "[1 ,2]" passes because each item is trimmed
  // again before its bounds are read.
  const Cas cas[] = {
      {u"[1..3,5]", true, {1, 2, 3, 5}},
      {u"[ 1, 3 ..5 ]", false, {1}},
      {u"[1, 3.. 5]", true, {1, 3, 4, 5}},
      {u"[5..3]", true, {}},
      {u"1,2", false, {}},
      {u"[256]", true, {0}},
      {u"[-1]", true, {255}},
      {u"[]", true, {}},
      {u" \t[1,]\r\n", true, {1}},
      {u"[1 ,2]", true, {1, 2}},
      {u"[1,,2]", false, {1}},
      {u"[1..2..3]", false, {}},
      {u"[$10]", false, {}},
      {u"[x]", false, {}},
      {u"[", false, {}},
      {u"[99999999999]", false, {}},
  };
  for (const Cas& c : cas) {
    TypeSetOfByte s{};
    // All bits start set, so a case passes only if the reader empties the set first, even for a
    // text it refuses.
    s.fill(0xFF);
    EXPECT_EQ(TEncodageSetOf::DecoderChaineEnSetOf(c.Texte, s), c.Valide) << plat::ToUtf8(c.Texte);
    EXPECT_EQ(s, Ensemble(c.Membres)) << plat::ToUtf8(c.Texte);
  }
}

}  // namespace
