/*
 * Checks the functions of MethodesChaine.h on literal texts, mostly at their edges: no match,
 * empty text, size 0, a cut inside a character. There is no fixture; each test builds its own
 * data. Within a test, though, the functions that edit their argument often run on one reused
 * variable, so several assertions depend on what the previous call left in it. Tests with many
 * similar inputs loop over a local table, and some print the input when a case fails.
 */
#include "foundation/text/MethodesChaine.h"

#include <gtest/gtest.h>

#include "foundation/object/TypeInfo.h"

using namespace TMethodesChaine;

namespace {

TEST(MethodesChaine, PositionsAreOneBasedAndMatchesDoNotOverlap) {
  struct Cas {
    std::u16string_view sous, texte;
    int attendu;
  };
  // In "aaa" the match at 1 uses two characters and the next search starts at 3, where "aa" no
  // longer fits: the answer is 1, while a search from the end would find 2.
  for (const Cas& c : {Cas{u"ab", u"abxxab", 5}, Cas{u"ab", u"ab", 1}, Cas{u"aa", u"aaa", 1},
                       Cas{u"", u"abc", 0}, Cas{u"z", u"abc", 0}})
    EXPECT_EQ(PositionDerniereChaine(c.sous, c.texte), c.attendu) << plat::ToUtf8(c.texte);
  EXPECT_EQ(PositionDernierCaractere(u'b', u"abcb"), 4);
  EXPECT_EQ(PositionDernierCaractere(u'z', u"abcb"), 0);
  EXPECT_EQ(PositionDernierBlanc(u"un deux trois"), 8);
}

TEST(MethodesChaine, CaseInsensitiveCharacters) {
  EXPECT_TRUE(CaracteresIdentiques(u'a', u'A'));
  EXPECT_TRUE(CaracteresIdentiques(u'é', u'É'));
  EXPECT_TRUE(CaracteresIdentiques(u'œ', u'Œ'));
  EXPECT_FALSE(CaracteresIdentiques(u'e', u'é'));
  EXPECT_EQ(ChaineEnMinuscules(u"SupSvcWÉTÉ_D"), u"supsvcwété_d");
}

TEST(MethodesChaine, Padding) {
  Chaine d;
  CopierEtBourrerDeBlancs(u"ab", d, 5);
  EXPECT_EQ(d, u"ab   ");
  // In this overload the size is a minimum width, so six characters survive a size of 3; the array
  // overload below cuts to its size instead.
  CopierEtBourrerDeBlancs(u"abcdef", d, 3);
  EXPECT_EQ(d, u"abcdef");
  char16_t tableau[4] = {u'x', u'x', u'x', u'x'};
  CopierEtBourrerDeBlancs(u"ab", tableau, 4);
  EXPECT_EQ(Chaine(tableau, 4), u"ab  ");
  CopierEtBourrerDeBlancs(u"abcdef", tableau, 4);
  EXPECT_EQ(Chaine(tableau, 4), u"abcd");
  // The array still holds "abcd" from the previous call, which is how the next line shows that N =
  // 0 writes nothing.
  CopierEtBourrerDeBlancs(u"zz", tableau, 0);
  EXPECT_EQ(Chaine(tableau, 4), u"abcd");
}

TEST(MethodesChaine, RemovingAndReplacingCharacters) {
  Chaine s = u"a-b_c-d";
  EnleverCaracteres(s, u"-_");
  EXPECT_EQ(s, u"abcd");
  s = u"a-b";
  // Traced: "-" becomes "bb", giving "abbb"; then each of the three "b" becomes "bb", giving "a"
  // and six "b". The order of the listed characters therefore changes the result.
  RemplacerCaracteres(s, u"-b", u"bb");  // the replacement is touched by the later listed "b"
  EXPECT_EQ(s, u"abbbbbb");
  s = u"+33 (0)1-23";
  EnleverCaracteresNonNumerique(s);
  EXPECT_EQ(s, u"330123");
  EXPECT_EQ(RemplacerEnPosition(u"abc/def", u"/", u"xyz"), u"abcxyz");
  EXPECT_EQ(RemplacerEnPosition(u"abc", u"/", u"xyz"), u"abcxyz");
  s = u"secret";
  Masquer(s, u'*');
  EXPECT_EQ(s, u"******");
}

// Each occurrence once, left to right: the replacement is not searched again.
TEST(MethodesChaine, ReplacingEveryOccurrenceOfAText) {
  Chaine s = u"<x> et <x>";
  // The new text contains the text searched for, so a search resuming inside the replacement would
  // never end.
  RemplacerTout(s, u"<x>", u"<x><x>");
  EXPECT_EQ(s, u"<x><x> et <x><x>");
  s = u"aaa";
  RemplacerTout(s, u"aa", u"b");
  EXPECT_EQ(s, u"ba");
  RemplacerTout(s, u"", u"z");
  EXPECT_EQ(s, u"ba");
}

TEST(MethodesChaine, TrimmingCountsSpacesAndTabs) {
  Chaine s = u"\tx  ";
  EXPECT_EQ(CompterEtEnleverLesBlancsAuDebutEtALaFin(s), 3);
  EXPECT_EQ(s, u"x");
  s = u" \t y";
  EXPECT_EQ(CompterEtEnleverLesBlancsAuDebut(s), 3);
  EXPECT_EQ(s, u"y");
  s = u"y \t";
  EXPECT_EQ(CompterEtEnleverLesBlancsALaFin(s), 2);
  EXPECT_EQ(s, u"y");
  // When blanks fill the whole text, each counts once, not once per end.
  s = u"   ";
  EXPECT_EQ(CompterEtEnleverLesBlancsAuDebutEtALaFin(s), 3);
  EXPECT_EQ(s, u"");
}

TEST(MethodesChaine, ExtractingDelimitedItems) {
  Chaine l = u"a;b;c";
  EXPECT_EQ(ExtraireChaineDelim(l, u';'), u"a");
  EXPECT_EQ(l, u"b;c");
  l = u"abc";
  EXPECT_EQ(ExtraireChaineDelim(l, u';'), u"abc");
  EXPECT_EQ(l, u"");
  // The list was emptied by the previous call, and extracting again answers an empty text without
  // failing. An empty answer alone thus does not tell an empty item from the end of the list.
  EXPECT_EQ(ExtraireChaineDelim(l, u';'), u"");
  l = u"un::deux::trois";
  EXPECT_EQ(ExtraireChaineDelim(l, u"::"), u"un");
  EXPECT_EQ(l, u"deux::trois");
}

// A cut never keeps the first half of a surrogate pair without the second.
TEST(MethodesChaine, CuttingToACapacityNeverSplitsASurrogatePair) {
  // With 24 units in front, the pair fills units 25 and 26: a cut at 25 falls between its halves
  // and keeps 24 units, a cut at 26 keeps both.
  const Chaine vingtQuatre(24, u'a');
  const Chaine paire = u"\U0001F600";  // two units
  // The literal with the lone half is written in two pieces because "c" and "d" are hexadecimal
  // digits and would otherwise be read as part of the \xD800 escape.
  struct Cas {
    Chaine Texte;
    size_t Taille;
    Chaine Attendu;
  } cas[] = {
      {Chaine(30, u'b'), 25, Chaine(25, u'b')},
      {u"court", 25, u"court"},
      {vingtQuatre + paire, 25, vingtQuatre},
      {vingtQuatre + paire, 26, vingtQuatre + paire},
      {u"a" + paire + u"b", 3, u"a" + paire},
      {paire, 1, u""},
      {u"abc", 0, u""},
      {u"ab\xD800" u"cd", 3, u"ab\xD800"},  // a lone high half is kept as it stands
  };
  for (const Cas& c : cas) EXPECT_EQ(CouperA(c.Texte, c.Taille), c.Attendu) << plat::ToUtf8(c.Texte) << " " << c.Taille;
}

TEST(MethodesChaine, SmallPredicatesAndNewLine) {
  EXPECT_TRUE(EstUnChiffre(u'7'));
  EXPECT_FALSE(EstUnChiffre(u'a'));
  EXPECT_TRUE(FiltrerCaractere(u'b', u"abc"));
  EXPECT_FALSE(FiltrerCaractere(u'B', u"abc"));
  Chaine s;
  AjouterNouvelleLigne(s, u"un");
  AjouterNouvelleLigne(s, u"deux");
  EXPECT_EQ(s, u"un\r\ndeux");
}

TEST(MethodesChaine, EncodingsAndFileNames) {
  // Traced: Ascii gives "?t? 2012: a?", the blanks become "_", then "?" and ":" are removed. An
  // accented letter thus disappears from the name instead of leaving a mark.
  EXPECT_EQ(ChaineEnNomDeFichier(u"été 2012: a?"), u"t_2012_a");
  EXPECT_EQ(ConvertirParEncodage(u"café", TEncodage::Ascii), u"caf?");
  EXPECT_EQ(ConvertirParEncodage(u"café €", TEncodage::Ansi), u"café €");
  EXPECT_EQ(ConvertirParEncodage(u"café ☃", TEncodage::Ansi), u"café ?");
  EXPECT_TRUE(ContientCaracteresNonAscii(u"café"));
  EXPECT_FALSE(ContientCaracteresNonAscii(u"cafe"));

  struct Cas {
    std::string octets;
    TEncodage attendu;
    int longueur;
  };
  for (const Cas& c : {Cas{"\xEF\xBB\xBFx", TEncodage::Utf8, 3}, Cas{"\xFF\xFEx", TEncodage::Utf16LE, 2},
                       Cas{"\xFE\xFFx", TEncodage::Utf16BE, 2}, Cas{"abc", TEncodage::Ansi, 0}}) {
    // Starts at a value that no case expects, so the check also proves that the default is written
    // when there is no mark.
    TEncodage e = TEncodage::Ascii;
    EXPECT_EQ(DetecterEncodage(c.octets, e, TEncodage::Ansi), c.longueur);
    EXPECT_EQ(e, c.attendu);
  }
}

TEST(MethodesChaine, LineBreakStyles) {
  EXPECT_EQ(SeparateurDeLigne(0), u"\r\n");
  EXPECT_EQ(SeparateurDeLigne(1), u"\n");
  EXPECT_EQ(SeparateurDeLigne(2), u"\r");
  // Holds the three kinds of break once each; CR LF must count as one break, or the last two
  // letters would be separated twice.
  const std::u16string_view t = u"a\rb\nc\r\nd";
  EXPECT_EQ(NormaliserFinsDeLigne(t, 0), u"a\r\nb\r\nc\r\nd");
  EXPECT_EQ(NormaliserFinsDeLigne(t, 1), u"a\nb\nc\nd");
  EXPECT_EQ(NormaliserFinsDeLigne(t, 2), u"a\rb\rc\rd");
}

TEST(MethodesChaine, WordWrap) {
  struct Cas {
    std::u16string_view texte;
    int largeur;
    std::u16string_view attendu;
  };
  // At width 7, "un deux" would fit exactly, but the blank after it is the eighth character; the
  // last blank within the width is the third, hence the cut after "un ". An existing separator
  // restarts the count: "cd" stays short before "efgh".
  for (const Cas& c : {Cas{u"un deux trois", 7, u"un |deux |trois"}, Cas{u"court", 7, u"court"},
                       Cas{u"abcdefghij", 4, u"abcd|efgh|ij"}, Cas{u"un|deux trois quatre", 7, u"un|deux |trois |quatre"},
                       Cas{u"ab cd|efghijkl", 4, u"ab |cd|efgh|ijkl"}})
    EXPECT_EQ(DecouperTexte(c.texte, u"|", c.largeur), c.attendu) << plat::ToUtf8(c.texte);
  EXPECT_EQ(DecouperTexteEnLignes(u"un deux trois", 7, 1), u"un \ndeux \ntrois");
}

TEST(MethodesChaine, ComparisonStopsAtTheFirstDifference) {
  // 99 is a result that equality cannot give, so the 0 below must have been written by the call.
  int ordre = 99;
  EXPECT_FALSE(ComparerTextes(u"Abc", u"aBC", ordre));
  EXPECT_EQ(ordre, 0);
  EXPECT_TRUE(ComparerTextes(u"abc", u"ABD", ordre));
  EXPECT_LT(ordre, 0);
  EXPECT_TRUE(ComparerTextes(u"abcd", u"ABC", ordre));
  EXPECT_GT(ordre, 0);
  TracerFinalisationModule(u"Initialisation du module MethodesChaine.");
}

TEST(MethodesChaine, EnumerationAndSetValuesAsText) {
  TTypeInfo* e = ConstructionTypeInfo::Nouveau(tkEnumeration, 1, "TypeJourEssai");
  // The number of values already present serves as the next value, so the names get 0, 1 and 2.
  for (const char* n : {"Lundi", "Mardi", "Mercredi"}) ConstructionTypeInfo::AjouterValeur(e, n, e->Valeurs.size());
  e->MinValue = 0;
  e->MaxValue = 9;  // values 3 to 9 have no name
  TTypeInfo* ensemble = ConstructionTypeInfo::Nouveau(tkSet, 2, "TypeJoursEssai");
  ensemble->TypeElement = e;
  TTypeInfo* entier = ConstructionTypeInfo::Nouveau(tkInteger, 4, "EntierEssai");

  // 7 lies between MinValue and MaxValue but has no name: validity depends on the name, not on the
  // range.
  const uint8_t mardi = 1, inconnu = 7;
  // Bit n of the set stands for value n, counted on through the bytes. 0b101 holds 0 and 2, Lundi
  // and Mercredi; 0b10 in the second byte is bit 9, a value without a name.
  const uint8_t vide[2] = {0, 0}, deux[2] = {0b101, 0}, avecInconnu[2] = {0b1, 0b10};
  EXPECT_EQ(ValeurEnumOuEnsembleEnChaine(&mardi, e), u"Mardi");
  EXPECT_EQ(ValeurEnumOuEnsembleEnChaine(vide, ensemble), u"[]");
  EXPECT_EQ(ValeurEnumOuEnsembleEnChaine(deux, ensemble), u"[Lundi, Mercredi]");
  EXPECT_EQ(ValeurEnumOuEnsembleEnChaine(&mardi, nullptr), u"");
  EXPECT_EQ(ValeurEnumOuEnsembleEnChaine(&mardi, entier), u"Unknown type");

  EXPECT_TRUE(ValeurEnumOuEnsembleValide(&mardi, e));
  EXPECT_FALSE(ValeurEnumOuEnsembleValide(&inconnu, e));
  EXPECT_TRUE(ValeurEnumOuEnsembleValide(deux, ensemble));
  EXPECT_FALSE(ValeurEnumOuEnsembleValide(avecInconnu, ensemble));
  EXPECT_TRUE(ValeurEnumOuEnsembleValide(&inconnu, entier));
  EXPECT_TRUE(ValeurEnumOuEnsembleValide(&inconnu, nullptr));
}

}  // namespace
