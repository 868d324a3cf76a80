/*
 * Checks the text formatter by comparing the exact bytes left in a memory stream, the counts
 * answered and the messages raised. The line layout and the header are tested on TFormateurTexte,
 * the text of each type and the failures on TCustomFormateurTexte. Where the formatter is created
 * as owner of its stream, the test releases the formatter alone and must look at the stream before
 * that.
 */
#include "foundation/serial/TextFormatter.h"

#include <gtest/gtest.h>

#include "foundation/text/testing/MessageDErreur.h"

#include <functional>

namespace {

TEST(TFormateurTexte, HeaderBlockAndIndentedLines) {
  TMemoryStream* flux = Creer<TMemoryStream>();
  TFormateurTexte* f = Creer<TFormateurTexte>(TEncoding::Utf8, true, flux, true, u"H", u"  ");
  EXPECT_EQ(f->WriteStartingBlock(u"B"), 4);  // "HB\r\n"
  // The stream is now at position 4, so no second header comes: two spaces, one digit and CR LF
  // make 5.
  EXPECT_EQ(f->Write(int32_t{5}), 5);
  EXPECT_EQ(f->WriteEndingBlock(), 0);
  EXPECT_EQ(flux->Octets(), "HB\r\n  5\r\n");
  f->WriteEndingBlock();  // none open: stays empty
  EXPECT_EQ(f->IndentationCourante(), u"");
  EXPECT_EQ(f->Write(Chaine()), 2);  // an empty value still gives a line
  EXPECT_EQ(flux->Octets(), "HB\r\n  5\r\n\r\n");
  Liberer(f);
}

TEST(TFormateurTexte, AppendingAtTheEndWritesNoHeader) {
  TMemoryStream* flux = Creer<TMemoryStream>();
  // One byte already present puts the position at 1, which is enough to leave the header out.
  flux->Write("x", 1);
  TFormateurTexte* f = Creer<TFormateurTexte>(TEncoding::Utf8, true, flux, true, u"H", u"  ");
  f->Write(u"été");
  EXPECT_EQ(flux->Octets(), "xété\r\n");
  Liberer(f);
}

TEST(TCustomFormateurTexte, TextOfEachValue) {
  TMemoryStream* flux = Creer<TMemoryStream>();
  TCustomFormateurTexte* f = Creer<TCustomFormateurTexte>(TEncoding::Utf8, true, flux, true, Chaine());
  IFormatter* i = f;
  struct Cas {
    std::function<int()> ecrire;
    std::string attendu;
  };
  // The braced types pick the overload under test: a plain -8 would be an int and would not reach
  // the int8_t version.
  for (const Cas& c : std::initializer_list<Cas>{
           {[&] { return i->Write(true); }, "true"},
           {[&] { return i->Write(false); }, "false"},
           {[&] { return i->Write(u'é'); }, "é"},
           {[&] { return i->Write(int8_t{-8}); }, "-8"},
           {[&] { return i->Write(int16_t{-300}); }, "-300"},
           {[&] { return i->Write(int64_t{-9000000000}); }, "-9000000000"},
           {[&] { return i->Write(uint8_t{255}); }, "255"},
           {[&] { return i->Write(uint16_t{65535}); }, "65535"},
           {[&] { return i->Write(uint32_t{4000000000u}); }, "4000000000"},
           {[&] { return i->Write(0.5); }, "0.5"},
           {[&] { return i->Write(float{0.25f}); }, "0.25"},
           {[&] { return i->Write(Extended{1234.5}); }, "1234.5"},
           {[&] { return i->Write(1.0 / 3); }, "0.333333333333333"},
           {[&] { return i->Write(plat::EncodeDateTime(2011, 2, 23, 14, 5, 9, 0)); }, "2011-02-23T14:05:09"},
           {[&] { return i->Write(u"a \"b\" <c>"); }, "a \"b\" <c>"},
           {[&] { return i->Write(TGUID::Parse("{be4c30a3-9420-45ea-9283-8518d5a630ce}")); },
            "{BE4C30A3-9420-45EA-9283-8518D5A630CE}"}}) {
    flux->Clear();
    // The call does the writing, so it has to come before the bytes are compared. The expected
    // size is in bytes, hence 2 for "é".
    EXPECT_EQ(c.ecrire(), static_cast<int>(c.attendu.size()));
    EXPECT_EQ(flux->Octets(), c.attendu);
  }
  Liberer(f);
}

TEST(TCustomFormateurTexte, ReadingSeesTheEmptyText) {
  // A null stream is enough, because these reads never get as far as the stream.
  TCustomFormateurTexte* f = Creer<TCustomFormateurTexte>(TEncoding::Utf8, true, nullptr, false, Chaine());
  IFormatter* i = f;
  // These variables can stay uninitialised: each read below raises before assigning.
  bool b;
  char16_t c;
  int32_t n;
  double d;
  EXPECT_EQ(MessageDErreur([&] { i->Read(b); }), u"'' n'est pas une valeur booléenne");
  EXPECT_EQ(MessageDErreur([&] { i->Read(c); }), u"L'expression \"\" n'a pas le nombre de caractères attendu.");
  EXPECT_EQ(MessageDErreur([&] { i->Read(n); }), u"'' n'est pas une valeur entière correcte");
  // Only the fact that something is raised is checked here, not the wording.
  EXPECT_NE(MessageDErreur([&] { i->Read(d); }), u"(aucune erreur)");
  // Starting from a non-empty text, and below from a non-zero date, shows that the read really
  // resets the value.
  Chaine s = u"x";
  EXPECT_EQ(i->Read(s), 0);
  EXPECT_EQ(s, u"");
  TDateTime t(5);
  EXPECT_EQ(i->Read(t), 0);
  EXPECT_EQ(t, TDateTime(0));
  Liberer(f);
}

// A stream that accepts nothing.
class TFluxPlein : public TMemoryStream {
 public:
  // Answering 0 makes every non-empty item a short write.
  int64_t Write(const void*, int64_t) override { return 0; }
};

TEST(TCustomFormateurTexte, AShortWriteFailsByTheExceptionMode) {
  TCustomFormateurTexte* f = Creer<TCustomFormateurTexte>(TEncoding::Utf8, false, Creer<TFluxPlein>(), true, Chaine());
  EXPECT_EQ(f->EcrireTexte(u"x"), -1);
  // An empty text succeeds even on this stream, since nothing is sent to it.
  EXPECT_EQ(f->EcrireTexte(u""), 0);
  f->SetWithExceptions(true);
  EXPECT_EQ(MessageDErreur([&] { f->EcrireTexte(u"x"); }), u"Erreur d'écriture dans le flux");
  Liberer(f);
}

}  // namespace
