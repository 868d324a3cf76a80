#include "foundation/text/ChaineCompacte.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "foundation/object/RTTIComparateurs.h"
#include "platform/text/Text.h"

namespace {

struct TCasTexte {
  const char* Nom;
  Chaine Texte;
  bool EnLigne;    // held in the word itself
  bool Utf8Juste;  // its bytes are its UTF-8 (no lone surrogate)
};

Chaine Long(size_t n) {
  Chaine r;
  for (size_t i = 0; i < n; ++i) r += static_cast<char16_t>(u'a' + i % 26);
  return r;
}

const std::vector<TCasTexte>& Cas() {
  static const std::vector<TCasTexte> cas = {
      {"vide", u"", false, true},
      {"un ASCII", u"a", true, true},
      {"sept ASCII", u"abcdefg", true, true},
      {"huit ASCII", u"abcdefgh", false, true},
      {"accents en ligne", u"\u00e9t\u00e9", true, true},
      {"quatre accents", u"\u00e9\u00e8\u00ea\u00eb", false, true},
      {"euro et BMP haut", u"\u20ac\uffff", true, true},
      {"zone privee", u"\ue000", true, true},
      {"hors BMP", u"\U0001D11E", true, true},
      {"deux hors BMP", u"\U0001D11E\U0001F600", false, true},
      {"haut seul", Chaine(1, char16_t(0xD800)), true, false},
      {"bas seul", Chaine(1, char16_t(0xDC00)), true, false},
      {"bas puis haut", Chaine{char16_t(0xDC01), char16_t(0xD801)}, true, false},
      {"haut en fin", Chaine(u"abc") + char16_t(0xDBFF), true, false},
      {"haut en fin, long", Chaine(u"abcde") + char16_t(0xDBFF), false, false},
      {"haut puis texte", Chaine{char16_t(0xD83D), u'x'}, true, false},
      {"nul au milieu", Chaine(u"a\0b", 3), true, true},
      {"long", Long(5000) + u"\u00e9\U0001F600", false, true},
      // Around the block's one-byte count (254 bytes) and its long form.
      {"254 octets", Long(254), false, true},
      {"255 octets", Long(255), false, true},
      {"256 octets", Long(256), false, true},
      {"255 octets dont accents", Long(251) + u"\u00e9\u00e8", false, true},
  };
  return cas;
}

int Signe(int c) { return c < 0 ? -1 : (c > 0 ? 1 : 0); }
int Signe(std::strong_ordering o) { return o < 0 ? -1 : (o > 0 ? 1 : 0); }

TEST(ChaineCompacte, EveryTextComesBackUnitForUnit) {
  for (const TCasTexte& c : Cas()) {
    SCOPED_TRACE(c.Nom);
    const ChaineCompacte t(c.Texte);
    EXPECT_EQ(t.EnChaine(), c.Texte);
    EXPECT_EQ(Chaine(t), c.Texte);
    EXPECT_EQ(t.size(), c.Texte.size());
    EXPECT_EQ(t.length(), c.Texte.size());
    EXPECT_EQ(t.empty(), c.Texte.empty());
    EXPECT_EQ(t.EstEnLigne(), c.EnLigne);
    if (c.Utf8Juste) {
      EXPECT_EQ(t.Octets(), plat::ToUtf8(c.Texte));
      // The bytes a stream carries give the same compact text.
      EXPECT_EQ(ChaineCompacte::DepuisUtf8(plat::ToUtf8(c.Texte)), t);
    }
    // Every way in gives the same text.
    ChaineCompacte parVue;
    parVue = std::u16string_view(c.Texte);
    ChaineCompacte parChaine;
    parChaine = c.Texte;
    EXPECT_EQ(parVue, t);
    EXPECT_EQ(parChaine, t);
    Chaine ajoute = u"<";
    ajoute += t;
    EXPECT_EQ(ajoute, u"<" + c.Texte);
    EXPECT_EQ(t + u">", c.Texte + u">");
  }
  EXPECT_TRUE(ChaineCompacte(static_cast<const char16_t*>(nullptr)).empty());
}

TEST(ChaineCompacte, EmptyTextHoldsNothing) {
  ChaineCompacte t;
  EXPECT_TRUE(t.empty());
  EXPECT_EQ(t.Octets().size(), 0u);
  t = u"quelque chose de long";
  t.clear();
  EXPECT_TRUE(t.empty());
  EXPECT_EQ(t, u"");
  ChaineCompacte zero{};
  std::uintptr_t mot;
  std::memcpy(&mot, &zero, sizeof mot);
  EXPECT_EQ(mot, 0u);
}

TEST(ChaineCompacte, CopiesAreIndependent) {
  for (const TCasTexte& c : Cas()) {
    SCOPED_TRACE(c.Nom);
    ChaineCompacte a(c.Texte);
    ChaineCompacte b(a);
    ChaineCompacte d;
    d = a;
    b = u"autre texte, assez long pour le tas";
    EXPECT_EQ(a.EnChaine(), c.Texte);
    EXPECT_EQ(d.EnChaine(), c.Texte);
    a.clear();
    EXPECT_EQ(d.EnChaine(), c.Texte);
    EXPECT_EQ(b.EnChaine(), u"autre texte, assez long pour le tas");
    // Moves leave the source empty; a self-assignment keeps the text.
    ChaineCompacte e(std::move(d));
    EXPECT_TRUE(d.empty());  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(e.EnChaine(), c.Texte);
    ChaineCompacte& alias = e;
    e = alias;
    EXPECT_EQ(e.EnChaine(), c.Texte);
    e = std::move(alias);
    EXPECT_EQ(e.EnChaine(), c.Texte);
    ChaineCompacte f(u"f");
    swap(e, f);
    EXPECT_EQ(f.EnChaine(), c.Texte);
    EXPECT_EQ(e, u"f");
  }
}

// Every pair of texts: equality and order as Chaine's (UTF-16 units), with
// the compact text on either side and against Chaine, views and literals;
// and the collation comparers as Chaine's.
TEST(ChaineCompacte, ComparesAsTheSameTextsHeldAsChaine) {
  std::vector<Chaine> textes;
  for (const TCasTexte& c : Cas()) textes.push_back(c.Texte);
  for (const Chaine& s : {Chaine(u"A"), Chaine(u"b"), Chaine(u"B"), Chaine(u"\u00c9t\u00e9"), Chaine(u"ete"),
                          Chaine(u"abcdefg "), Chaine(u"\uffff"), Chaine(u"\U00010000"), Chaine(u"\ufffd")})
    textes.push_back(s);
  for (const Chaine& x : textes) {
    const ChaineCompacte cx(x);
    for (const Chaine& y : textes) {
      const ChaineCompacte cy(y);
      SCOPED_TRACE(plat::ToUtf8(x) + " / " + plat::ToUtf8(y));
      const int attendu = Signe(x.compare(y));
      EXPECT_EQ(Signe(cx <=> cy), attendu);
      EXPECT_EQ(Signe(cx <=> y), attendu);
      EXPECT_EQ(Signe(x <=> cy), attendu);
      EXPECT_EQ(Signe(cx <=> std::u16string_view(y)), attendu);
      EXPECT_EQ(cx == cy, x == y);
      EXPECT_EQ(cx != cy, x != y);
      EXPECT_EQ(cx == y, x == y);
      EXPECT_EQ(y == cx, x == y);
      EXPECT_EQ(cx < cy, x < y);
      EXPECT_EQ(cx < y, x < y);
      EXPECT_EQ(TBaseComparer::ComparerTexteCompact(&cx, &cy), TBaseComparer::ComparerTexte(&x, &y));
      EXPECT_EQ(TBaseComparer::ComparerStringCompacte(&cx, &cy), TBaseComparer::ComparerString(&x, &y));
    }
  }
  // The case the bytes would order wrongly: U+FFFF before U+10000 in UTF-8,
  // after it in UTF-16.
  EXPECT_TRUE(ChaineCompacte(u"\U00010000") < ChaineCompacte(u"\uffff"));
  EXPECT_TRUE(ChaineCompacte(u"abc") == u"abc");
  EXPECT_TRUE(ChaineCompacte(u"abc") != u"abd");
}

// Bytes from a stream: taken as they are when well-formed, otherwise
// decoded as plat::FromUtf8 decodes them; either way the compact form of
// the text FromUtf8 gives.
TEST(ChaineCompacte, BytesFromAStreamGiveTheTextTheyDecodeTo) {
  const std::vector<std::string> octets = {
      "",
      "plain",
      "un texte ASCII plus long que sept",
      "\xc3\xa9t\xc3\xa9",
      "\xef\xbf\xbf",
      "\xf0\x9d\x84\x9e",
      "\xf4\x8f\xbf\xbf",
      "\xc0\xaf",              // overlong
      "\xe0\x80\xaf",          // overlong
      "\xed\xa0\x80",          // a surrogate's code point
      "\xed\xa0\x80\xed\xb0\x80",
      "\xf4\x90\x80\x80",      // beyond U+10FFFF
      "\xf5\x80\x80\x80",
      "\xc3",                  // cut short
      "ab\xe2\x82",
      "\x80\x80",              // continuations alone
      "\xff\xfe",
      "a\xc3\x28z",
      std::string("a\0b", 3),
  };
  for (const std::string& o : octets) {
    SCOPED_TRACE(o);
    const ChaineCompacte t = ChaineCompacte::DepuisUtf8(o);
    EXPECT_EQ(t.EnChaine(), plat::FromUtf8(o));
    EXPECT_EQ(t, ChaineCompacte(plat::FromUtf8(o)));
  }
  // Every two-byte sequence and a sample of three-byte ones.
  for (int a = 0; a < 256; ++a)
    for (int b = 0; b < 256; ++b) {
      const std::string o{static_cast<char>(a), static_cast<char>(b)};
      ASSERT_EQ(ChaineCompacte::DepuisUtf8(o), ChaineCompacte(plat::FromUtf8(o))) << a << " " << b;
      const std::string o3{static_cast<char>(0xE0 + a % 16), static_cast<char>(b), static_cast<char>(0x80 + a / 4)};
      ASSERT_EQ(ChaineCompacte::DepuisUtf8(o3), ChaineCompacte(plat::FromUtf8(o3))) << a << " " << b;
      const std::string o4{static_cast<char>(0xF0 + a % 8), static_cast<char>(b), static_cast<char>(0x80 + a / 8),
                           static_cast<char>(0xBF - a / 8)};
      ASSERT_EQ(ChaineCompacte::DepuisUtf8(o4), ChaineCompacte(plat::FromUtf8(o4))) << a << " " << b;
    }
}

// A sequence, sound or not, at every place of plain ASCII texts of every
// length around the word's and the checks' widths: the text is the one
// its bytes decode to, whether the end of the text is read as one word or
// byte by byte.
TEST(ChaineCompacte, BytesFromAStreamAtEveryPlaceOfAnAsciiText) {
  const std::vector<std::string> sequences = {"",         "\xc3\xa9", "\xe2\x82\xac", "\xf0\x9d\x84\x9e",
                                              "\xc3",     "\x80",     "\xed\xa0\x80", "\xc3\xa9\xc3"};
  for (const std::string& sequence : sequences)
    for (size_t avant = 0; avant <= 20; ++avant)
      for (size_t apres = 0; apres <= 20; ++apres) {
        const std::string o = std::string(avant, 'a') + sequence + std::string(apres, 'z');
        SCOPED_TRACE(o);
        const ChaineCompacte t = ChaineCompacte::DepuisUtf8(o);
        ASSERT_EQ(t.EnChaine(), plat::FromUtf8(o));
        ASSERT_EQ(t, ChaineCompacte(plat::FromUtf8(o)));
      }
}

TEST(ChaineCompacte, DescribedAsATextHeldCompact) {
  const PTypeInfo t = TypeInfo<ChaineCompacte>();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Kind, tkUString);
  EXPECT_TRUE(t->TexteCompact);
  EXPECT_FALSE(TypeInfo<Chaine>()->TexteCompact);
  EXPECT_EQ(t->Nom, TypeInfo<Chaine>()->Nom);
  EXPECT_EQ(t->Taille, 8);
  EXPECT_FALSE(t->DispositionFixe);
  const ChaineCompacte v(u"\u00e9l\u00e8ve \U0001F600");
  EXPECT_EQ(t->ValeurEnTexte(&v), u"\u00e9l\u00e8ve \U0001F600");
  EXPECT_EQ(TInfosGlobalesComparateurs::CalculerInfo(t, 8), &TBaseComparer::ComparerTexteCompact);
  EXPECT_EQ(TInfosGlobalesComparateurs::CalculerInfo(TypeInfo<Chaine>(), 32), &TBaseComparer::ComparerTexte);
}

}  // namespace
