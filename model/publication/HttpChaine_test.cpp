/*
 * Runs the settings' conversions and decoders through tables of rows, each row pairing a computed
 * text with the one expected. Results of every kind are first turned into text, so that one
 * comparison serves colours, dates, sets and numbers alike. The decoder rows also check what is
 * left of the input and what became of the target. The expected texts hold "," for decimals and
 * "/" for dates, so they depend on the program's regional separators.
 */
#include "model/publication/HttpChaine.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/publication/SupHttpChaine.h"
#include "platform/text/Numbers.h"

namespace {

using H = THttpChaine;

// Gives the expected text of a date row as the date's number written by DoubleToString. The
// obtained side is written by the same function, so both are rounded alike and no row has to spell
// out a fraction of a day. A refused date shows up as "0".
Chaine Date(int AAnnee, int AMois, int AJour, int AHeure = 0, int AMinute = 0, int ASeconde = 0) {
  return H::DoubleToString(plat::EncodeDateTime(AAnnee, AMois, AJour, AHeure, AMinute, ASeconde, 0).Value);
}
// These overloads need an argument of exactly double, bool or uint32_t: an int converts equally
// well to all three and the call would be ambiguous. The double form writes 1.5 with a point where
// DoubleToString gives "1,5", which keeps the reading rows distinct from the writing rows.
Chaine Texte(double AValeur) { return plat::FloatToStr(AValeur); }
Chaine Texte(bool AValeur) { return AValeur ? u"vrai" : u"faux"; }
Chaine Texte(uint32_t AValeur) { return plat::UIntToStr(AValeur); }

// Each conversion's text, against what it must give.
TEST(HttpChaine, Conversions) {
  // Red sits in the low byte: 0x11 red, 0x22 green, 0x33 blue, hence the text "#112233", in the
  // reverse order of the hexadecimal constant.
  const TColor rouge11Vert22Bleu33 = 0x00332211;
  TypeEnsembleHttp ensemble;
  // 87 is the last element the set can hold: byte 87 / 8 = 10, bit 87 % 8 = 7, the top bit of the
  // eleventh byte.
  for (uint32_t e : {1u, 3u, 87u}) ensemble.Inclure(e);
  // Obtenu is a function, not a ready text, so a conversion runs only when the loop reaches its
  // row. The rows that use the colour or the set capture them by copy.
  const struct {
    const char* Cas;
    std::function<Chaine()> Obtenu;
    Chaine Attendu;
  } cas[] = {
      {"Boolean écrit", [] { return H::BooleanToString(true) + u"," + H::BooleanToString(false); }, u"true,false"},
      {"Boolean lu", [] {
         Chaine r;
         // The last four texts must read false: "2" shows that a number other than 1 is not taken
         // as true, and the empty text does not raise.
         for (const char16_t* t : {u"1", u"true", u"TRUE", u"tRuE", u"0", u"yes", u"", u"2"})
           r += Texte(H::StringToBoolean(t)) + u" ";
         return r;
       }, u"vrai vrai vrai vrai faux faux faux faux "},
      {"Cardinal 7 sur 3", [] { return H::CardinalToString(7, 3); }, u"007"},
      {"Cardinal plus long que la largeur", [] { return H::CardinalToString(12345, 3); }, u"12345"},
      {"Cardinal sans largeur", [] { return H::CardinalToString(5, 0); }, u"5"},
      {"Cardinal le plus grand", [] { return H::CardinalToString(0xFFFFFFFF, 0); }, u"4294967295"},
      {"Cardinal lu", [] { return Texte(H::StringToCardinal(u"0042")); }, u"42"},
      {"Cardinal lu en hexadécimal", [] { return Texte(H::StringToCardinal(u"$FF")); }, u"255"},
      {"Cardinal pas un nombre", [] { return Texte(H::StringToCardinal(u"12a")); }, u"0"},
      {"Cardinal vide", [] { return Texte(H::StringToCardinal(u"")); }, u"0"},
      {"Cardinal gardé sur 32 bits", [] { return Texte(H::StringToCardinal(u"4294967297")); }, u"1"},
      // Mended: a Double stored by a client of other regional settings.
      {"Double au point", [] { return Texte(H::StringToDouble(u"1.5")); }, u"1.5"},
      {"Double à la virgule", [] { return Texte(H::StringToDouble(u"1,5")); }, u"1.5"},
      {"Double pas un nombre", [] { return Texte(H::StringToDouble(u"1,5x")); }, u"0"},
      {"Double écrit sous la forme régionale", [] { return H::DoubleToString(1.5); }, u"1,5"},
      {"Double entier", [] { return H::DoubleToString(-3); }, u"-3"},
      {"FormaterNombre", [] { return H::FormaterNombre(u"1.2,3"); }, u"1,2,3"},
      {"FormaterDate", [] { return H::FormaterDate(u"01.02/2026"); }, u"01/02/2026"},
      {"ExtraireNombre", [] { return Texte(H::ExtraireNombre(u"x12.5cm", 2)); }, u"12.5"},
      {"ExtraireNombre jusqu'au second séparateur", [] { return Texte(H::ExtraireNombre(u"3,25.7", 1)); }, u"3.25"},
      {"ExtraireNombre sans chiffre", [] { return Texte(H::ExtraireNombre(u"abc", 1)); }, u"0"},
      {"ExtraireNombre au-delà du texte", [] { return Texte(H::ExtraireNombre(u"12", 5)); }, u"0"},
      {"Couleur écrite", [=] { return H::TColorToString(rouge11Vert22Bleu33); }, u"#112233"},
      {"Couleur lue", [=] { return Texte(H::StringToTColor(u"#112233") == rouge11Vert22Bleu33); }, u"vrai"},
      {"Couleur aller-retour", [] { return H::TColorToString(H::StringToTColor(u"#A0B0C0")); }, u"#A0B0C0"},
      {"Alignement écrit", [] {
         // The value 7 lies outside the three alignments and must fall back to taLeftJustify.
         return H::TAlignmentToString(taLeftJustify) + u" " + H::TAlignmentToString(taRightJustify) + u" " +
                H::TAlignmentToString(taCenter) + u" " + H::TAlignmentToString(static_cast<TAlignment>(7));
       }, u"taLeftJustify taRightJustify taCenter taLeftJustify"},
      {"Alignement lu", [] {
         // Each alignment read is written back to be compared as text. "tacenter" differs from the
         // name only by case, and so gives the left alignment.
         return H::TAlignmentToString(H::StringToTAlignment(u"taCenter")) + u" " +
                H::TAlignmentToString(H::StringToTAlignment(u"taRightJustify")) + u" " +
                H::TAlignmentToString(H::StringToTAlignment(u"tacenter"));
       }, u"taCenter taRightJustify taLeftJustify"},
      {"Styles écrits", [] { return H::TFontStylesToString({fsStrikeOut, fsBold, fsUnderline}); },
       u"fsBoldfsUnderlinefsStrikeOut"},
      {"Styles gras et italique", [] { return H::TFontStylesToString(H::StringToTFontStyles(u"fsBoldfsItalic")); },
       u"fsBoldfsItalic"},
      {"Styles en minuscules", [] { return H::TFontStylesToString(H::StringToTFontStyles(u"fsbold")); }, u""},
      {"Date seule à minuit", [] { return H::TDateTimeToString(plat::EncodeDate(2026, 3, 5), true); }, u"05/03/2026"},
      {"Date et heure", [] {
         // The 600 milliseconds are dropped, not rounded: the second stays 04 and does not become
         // 05.
         return H::TDateTimeToString(plat::EncodeDateTime(2026, 3, 5, 9, 7, 4, 600), true);
       }, u"05/03/2026 09:07:04"},
      {"Date sans heure demandée", [] {
         return H::TDateTimeToString(plat::EncodeDateTime(2026, 3, 5, 9, 7, 4, 0), false);
       }, u"05/03/2026"},
      {"Date aux points, heure sans secondes",
       [] { return H::DoubleToString(H::StringToTDateTime(u"05.03.2026 10:30", true).Value); }, Date(2026, 3, 5, 10, 30)},
      {"Date lue sans l'heure", [] { return H::DoubleToString(H::StringToTDateTime(u"05/03/2026 10:30", false).Value); },
       Date(2026, 3, 5)},
      {"31 février", [] { return H::DoubleToString(H::StringToTDateTime(u"31/02/2026", true).Value); }, u"0"},
      {"Date sans année", [] { return H::DoubleToString(H::StringToTDateTime(u"05/03", false).Value); }, u"0"},
      {"Heure invalide", [] { return H::DoubleToString(H::StringToTDateTime(u"05/03/2026 25:00", true).Value); }, u"0"},
      {"Domaine écrit", [] { return H::TypeDomaineToString({1, 3, 52}); },
       u"1010000000000000000000000000000000000000000000000001"},
      {"Domaine de 10 caractères", [] { return H::TypeDomaineToStringCourte(H::StringToTypeDomaine(u"1111111111")); },
       u"[1..10]"},
      {"Domaine au-delà de 52", [] {
         // Of the 60 characters, the positions 53 to 60 name no week and are ignored.
         return H::TypeDomaineToStringCourte(H::StringToTypeDomaine(Chaine(60, u'1')));
       }, u"[1..52]"},
      {"Domaine court", [] { return H::TypeDomaineToStringCourte({2, 3, 4, 9}); }, u"[2..4,9]"},
      {"Domaine court lu", [] { return H::TypeDomaineToString(H::StringCourteToTypeDomaine(u"[1..2,4]")).substr(0, 5); },
       u"11010"},
      {"Domaine court jusqu'à l'erreur", [] {
         // Reading stops at "x": weeks 1 and 3 are kept, and 5 is lost although it is valid.
         return H::TypeDomaineToStringCourte(H::StringCourteToTypeDomaine(u"[1,3,x,5]"));
       }, u"[1,3]"},
      {"Domaine court sans crochets", [] { return H::TypeDomaineToStringCourte(H::StringCourteToTypeDomaine(u"1..3")); },
       u"[]"},
      {"Champs de bits", [] { return H::TypeChampsDeBitsToString({true, false, false, true}); }, u"1001"},
      {"Champs de bits vides", [] { return H::TypeChampsDeBitsToString({}); }, u""},
      {"Ensemble écrit", [=] { return H::TypeEnsembleToString(ensemble, 5); }, u"10100"},
      {"Ensemble au-delà de 87", [=] { return H::TypeEnsembleToString(ensemble, 89).substr(85); }, u"0100"},
      {"Ensemble lu", [] {
         TypeEnsembleHttp e;
         e.Inclure(40);
         H::StringToTypeEnsemble(u"0110111", 5, e);  // emptied, then positions 1 to 5
         // Positions 2, 3 and 5 of the text hold "1" within the count of 5. Positions 6 and 7 hold
         // "1" too but lie past the count, so they are written back as "0".
         return H::TypeEnsembleToString(e, 8);
       }, u"01101000"},
  };
  // EXPECT_EQ lets the loop go on after a mismatch, and the row's name tells which case failed.
  for (const auto& c : cas) EXPECT_EQ(c.Obtenu(), c.Attendu) << c.Cas;
}

// One wrong digit at the end is enough to raise, as is a text without any digit, with or without
// "#". The failing text is added to the message, since the assertion alone would show only the
// variable.
TEST(HttpChaine, UneCouleurAbimeeLeve) {
  for (const char16_t* t : {u"#GG", u"#", u"", u"#12345Z"}) EXPECT_THROW(H::StringToTColor(t), EConvertError) << plat::ToUtf8(t);
  EXPECT_EQ(H::StringToTColor(u"#12"), 0x12u);  // a short text is its red alone
}

// The decoders over one text: the value each answers, what it leaves, and
// the target afterwards.
TEST(HttpChaine, Decodage) {
  // Decoder takes its text by reference because it consumes it. The static method fits the field
  // directly, while the typed decoders need a lambda that joins the success flag and the target
  // into one text. Those lambdas stand outside the struct, so Texte there means the overloads
  // above, not the field.
  const struct {
    const char* Cas;
    Chaine Texte, Separateur;
    std::function<Chaine(Chaine&, const Chaine&)> Decoder;
    Chaine Valeur, Reste;
  } cas[] = {
      {"séparateur de deux caractères", u"un;;deux", u";;", &H::DecodageInformation, u"un", u"deux"},
      {"séparateur absent", u"un,deux", u";;", &H::DecodageInformation, u"un,deux", u""},
      {"premier caractère seul du séparateur", u"un;deux", u";;", &H::DecodageInformation, u"un;deux", u""},
      {"séparateur vide", u"un;deux", u"", &H::DecodageInformation, u"un;deux", u""},
      {"valeur vide", u";deux", u";", &H::DecodageInformation, u"", u"deux"},
      {"Boolean TRUE", u"TRUE;x", u";",
       [](Chaine& t, const Chaine& s) {
         // The target starts at the opposite of the expected value, so the second "vrai" proves
         // that it was written.
         bool b = false;
         const bool r = H::DecoderBoolean(t, s, b);
         return Texte(r) + u" " + Texte(b);
       },
       u"vrai vrai", u"x"},
      {"Boolean yes", u"yes;x", u";",
       [](Chaine& t, const Chaine& s) {
         // "yes" is refused and the target keeps its true, yet the value is consumed: "x" alone
         // remains.
         bool b = true;
         const bool r = H::DecoderBoolean(t, s, b);
         return Texte(r) + u" " + Texte(b);
       },
       u"faux vrai", u"x"},
      {"Boolean 0", u"0", u";",
       [](Chaine& t, const Chaine& s) {
         // The answer tells whether a value was recognised, not which one: "0" answers true and
         // sets the target to false.
         bool b = true;
         const bool r = H::DecoderBoolean(t, s, b);
         return Texte(r) + u" " + Texte(b);
       },
       u"vrai faux", u""},
      {"Cardinal -5", u"-5;6", u";",
       [](Chaine& t, const Chaine& s) {
         // 9 marks an untouched target. "-5" is an integer but not a cardinal: the 9 stays, and
         // the text still moves on to "6".
         uint32_t c = 9;
         const bool r = H::DecoderCardinal(t, s, c);
         return Texte(r) + u" " + Texte(c);
       },
       u"faux 9", u"6"},
      {"Cardinal pas un nombre", u"abc;6", u";",
       [](Chaine& t, const Chaine& s) {
         // A text that is no number behaves as a negative one does: refused, consumed, target
         // kept.
         uint32_t c = 9;
         const bool r = H::DecoderCardinal(t, s, c);
         return Texte(r) + u" " + Texte(c);
       },
       u"faux 9", u"6"},
      {"Cardinal", u"12;6", u";",
       [](Chaine& t, const Chaine& s) {
         uint32_t c = 9;
         const bool r = H::DecoderCardinal(t, s, c);
         return Texte(r) + u" " + Texte(c);
       },
       u"vrai 12", u"6"},
      {"Integer négatif", u"-5;6", u";",
       [](Chaine& t, const Chaine& s) {
         // The same "-5" that DecoderCardinal refuses is accepted here. IntToStr is called because
         // Texte has no overload for a signed integer.
         int32_t i = 9;
         const bool r = H::DecoderInteger(t, s, i);
         return Texte(r) + u" " + plat::IntToStr(i);
       },
       u"vrai -5", u"6"},
      {"Cardinal avec défaut, le texte du défaut", u"aucun;6", u";",
       [](Chaine& t, const Chaine& s) {
         // "aucun" is the text that stands for the default, so 77 is stored and the answer is true
         // although it is not a number.
         uint32_t c = 9;
         const bool r = H::DecoderCardinalAvecDefaut(t, s, c, u"aucun", 77);
         return Texte(r) + u" " + Texte(c);
       },
       u"vrai 77", u"6"},
      {"Cardinal avec défaut, un nombre", u"5;6", u";",
       [](Chaine& t, const Chaine& s) {
         // "5" is not the default's text, so it is read as a number and 77 plays no part.
         uint32_t c = 9;
         const bool r = H::DecoderCardinalAvecDefaut(t, s, c, u"aucun", 77);
         return Texte(r) + u" " + Texte(c);
       },
       u"vrai 5", u"6"},
      {"Numéro de connexion vide", u"", u";",
       [](Chaine& t, const Chaine& s) {
         // The empty text counts as a success and overwrites the 9 with 0.
         uint32_t c = 9;
         const bool r = H::DecoderNumeroConnexion(t, s, c);
         return Texte(r) + u" " + Texte(c);
       },
       u"vrai 0", u""},
      {"Numéro de connexion", u"3;6", u";",
       [](Chaine& t, const Chaine& s) {
         uint32_t c = 9;
         const bool r = H::DecoderNumeroConnexion(t, s, c);
         return Texte(r) + u" " + Texte(c);
       },
       u"vrai 3", u"6"},
      {"Date", u"05/03/2026 10:30|x", u"|",
       [](Chaine& t, const Chaine& s) {
         // The separator is "|" because the date itself holds "/", ":" and a blank. The seconds
         // missing from "10:30" are read as 0.
         TDateTime d;
         const bool r = H::DecoderDate(t, s, d);
         return Texte(r) + u" " + H::TDateTimeToString(d, true);
       },
       u"vrai 05/03/2026 10:30:00", u"x"},
      {"String", u"a b|c", u"|",
       [](Chaine& t, const Chaine& s) {
         // The blank is kept: the separator alone ends a value, and the former content of the
         // target is replaced.
         Chaine v = u"reste";
         const bool r = H::DecoderString(t, s, v);
         return Texte(r) + u" " + v;
       },
       u"vrai a b", u"c"},
  };
  for (const auto& c : cas) {
    // The row is const and the decoder shortens its argument, so it works on a copy. It must run
    // before the copy is compared with Reste.
    Chaine texte = c.Texte;
    EXPECT_EQ(c.Decoder(texte, c.Separateur), c.Valeur) << c.Cas;
    EXPECT_EQ(texte, c.Reste) << c.Cas;
  }
}

}  // namespace
