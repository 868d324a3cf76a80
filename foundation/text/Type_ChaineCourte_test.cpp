/*
 * Checks short strings stored as a length followed by a fixed number of characters, in a UTF-16
 * form and a one-byte ANSI form. The cases look at raw memory first, then at conversions and
 * operators, then at the comparers and text forms found through type information, and last at a
 * described record holding both forms as fields. Two small helpers serve them: one exposes an
 * object's bytes, the other turns a raised exception into its text.
 */
#include "foundation/text/Type_ChaineCourte.h"

#include <gtest/gtest.h>

#include <boost/describe/class.hpp>

#include <cstring>
#include <memory>

#include "foundation/object/RTTIChamps.h"
#include "foundation/object/TypeInfoDescribe.h"

namespace TestChaineCourte {

struct TypeSite {
  int32_t Ident;
  TypeChaineCourte30 Nom;
  TypeChaineCourte5Ansi Code;
};
BOOST_DESCRIBE_STRUCT(TypeSite, (), (Ident, Nom, Code))

namespace {

// Takes all sizeof v bytes, unused characters included, so a comparison also proves that
// everything after the text is zero.
template <class T>
std::string Octets(const T& v) {
  return std::string(reinterpret_cast<const char*>(&v), sizeof v);
}

Chaine Message(const std::function<void()>& f) {
  try {
    f();
  } catch (const Exception& e) {
    return e.Message();
  }
  return u"(no error)";
}

TEST(ChaineCourte, ByteImagesOfBothForms) {
  TypeChaineCourte5 large = u"ab";
  // Two length bytes, low byte first, then five two-byte characters: 2 + 5 * 2 = 12. The literal
  // is split because an "a" or "b" straight after \x00 would be read as another hexadecimal digit,
  // and the explicit 12 keeps the embedded zeros.
  EXPECT_EQ(Octets(large), std::string("\x02\x00" "a\x00" "b\x00" "\x00\x00\x00\x00\x00\x00", 12));
  TypeChaineCourte5Ansi ansi = u"abé";
  // One length byte and five characters make 6; é takes the single byte E9.
  EXPECT_EQ(Octets(ansi), std::string("\x03" "ab\xE9\x00\x00", 6));
  TypeChaineCourte5 vide = u"";
  EXPECT_EQ(Octets(vide), std::string(12, '\0'));
  TypeChaineCourte5 parDefaut;
  EXPECT_EQ(Octets(parDefaut), std::string(12, '\0'));
  TypeChaineCourte3Ansi videAnsi = u"";
  EXPECT_EQ(Octets(videAnsi), std::string(4, '\0'));
  // Empty views without storage store the empty text as well.
  large = u"abc";
  large.AffecterChaine(std::u16string_view());
  EXPECT_EQ(Octets(large), std::string(12, '\0'));
  videAnsi = u"abc";
  videAnsi.AffecterAnsiString(std::string_view());
  EXPECT_EQ(Octets(videAnsi), std::string(4, '\0'));
  // Storing a shorter text over a longer one clears what follows.
  large = u"abcde";
  large = u"x";
  EXPECT_EQ(Octets(large), std::string("\x01\x00x\x00", 4) + std::string(8, '\0'));
}

TEST(ChaineCourte, LongerTextIsCutToTheCapacity) {
  Chaine quarante(40, u'x');
  // Cycling letters, unlike a repeated one, would reveal a cut that starts or ends at the wrong
  // character.
  for (int i = 0; i < 40; ++i) quarante[static_cast<size_t>(i)] = static_cast<char16_t>(u'A' + i % 26);
  TypeChaineCourte30 s = quarante;
  EXPECT_EQ(s.FLongueur, 30);
  EXPECT_EQ(s.EnChaine(), quarante.substr(0, 30));
  TypeChaineCourte3Ansi a = u"abcdef";
  EXPECT_EQ(a.EnChaine(), u"abc");
  TypeChaineCourte255Ansi longue = Chaine(300, u'z');
  EXPECT_EQ(longue.FLongueur, 255);
  EXPECT_EQ(sizeof(longue), 256u);
}

TEST(ChaineCourte, StoredLengthBeyondTheCapacityRaises) {
  TypeChaineCourte6 large;
  // The length is written directly, one above the capacity, since an assignment would cut the text
  // and never reach 7.
  large.FLongueur = 7;
  EXPECT_EQ(Message([&] { (void)large.EnChaine(); }),
            u"Une chaîne courte de taille 7 ne peut être traitée en tant que TypeChaineCourte6");
  TypeChaineCourte3Ansi ansi;
  ansi.FLongueur = 200;
  EXPECT_EQ(Message([&] { (void)Chaine(ansi); }),
            u"Une chaîne courte ANSI de taille 200 ne peut être traitée en tant que TypeChaineCourte3Ansi");
  EXPECT_EQ(Message([&] { (void)ansi.EnAnsiString(); }),
            u"Une chaîne courte ANSI de taille 200 ne peut être traitée en tant que TypeChaineCourte3Ansi");
}

TEST(ChaineCourte, OperatorsAndConversions) {
  TypeChaineCourte30 s = u"Paris";
  EXPECT_TRUE(s == u"Paris");
  EXPECT_FALSE(s == u"paris");
  EXPECT_TRUE(s != u"paris");
  EXPECT_TRUE(s == Chaine(u"Paris"));
  EXPECT_EQ(s + Chaine(u" 12"), u"Paris 12");
  EXPECT_EQ(Chaine(u"à ") + s, u"à Paris");
  Chaine c = s;
  EXPECT_EQ(c, u"Paris");
  TypeChaineCourte30 t = s;
  EXPECT_TRUE(t == s);
  t.SetCaractere(1, u'M');
  EXPECT_EQ(t.GetCaractere(1), u'M');
  EXPECT_EQ(t.EnChaine(), u"Maris");
  EXPECT_FALSE(t == s);

  TypeChaineCourte5Ansi a = u"Été€";
  TypeChaineCourte5 depuisAnsi = a;  // through text
  EXPECT_EQ(depuisAnsi.EnChaine(), u"Été€");
  // Byte 0x80 is the euro sign in Windows-1252, and it must come back as the same byte.
  a.AffecterAnsiString("\x80z");
  EXPECT_EQ(a.EnChaine(), u"€z");
  EXPECT_EQ(a.EnAnsiString(), "\x80z");
  EXPECT_TRUE(a == u"€z");
}

TEST(ChaineCourte, CharactersOutsideTheCodePageBecomeItsReplacement) {
  // The last character is two UTF-16 units but gives one "?", so five units become four
  // characters.
  TypeChaineCourte8Ansi a = u"a\u4E2Db\U0001F600";
  EXPECT_EQ(a.EnChaine(), u"a?b?");
  EXPECT_EQ(a.FLongueur, 4);
}

TEST(ChaineCourte, ComparersIgnoreCaseAndNeverReadPastTheValue) {
  TypeChaineCourte30 paris = u"Paris", minuscule = u"paris", berlin = u"Berlin";
  EXPECT_EQ(ComparerChaineCourte(&paris, &minuscule), 0);
  EXPECT_EQ(ComparerChaineCourte(&berlin, &paris), -1);
  EXPECT_EQ(ComparerChaineCourteN<30>(&paris, &berlin), 1);
  TypeChaineCourte30Ansi pa = u"Paris", pm = u"PARIS";
  EXPECT_EQ(ComparerChaineCourteAnsi(&pa, &pm), 0);

  // A damaged length in a value that ends its buffer: only the capacity is read.
  auto abimee = std::make_unique<char[]>(sizeof(TypeChaineCourte3Ansi));
  // 0xC8 announces 200 characters while the block holds three, so reading a fourth would leave the
  // allocation.
  std::memcpy(abimee.get(), "\xC8xyz", 4);
  TypeChaineCourte3Ansi xyz = u"XYZ";
  TComparateur_ c = TInfosGlobalesComparateurs::GetInfo(TypeInfo<TypeChaineCourte3Ansi>(), 4);
  EXPECT_EQ(c(abimee.get(), &xyz), 0);
  auto abimeeLarge = std::make_unique<char16_t[]>(3);
  abimeeLarge[0] = 0xFFFF;
  abimeeLarge[1] = u'q';
  abimeeLarge[2] = u'r';
  TypeChaineCourte_<2> q = u"Q";
  // The length counts as 2 at most: "qr" equals "Q" on its first letter, ignoring case, and is
  // longer, hence 1.
  EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(TypeInfo<TypeChaineCourte_<2>>(), 6)(abimeeLarge.get(), &q), 1);
}

TEST(ChaineCourte, DescribesItselfAsARecordWithComparerAndTextForm) {
  PTypeInfo t = TypeInfo<TypeChaineCourte30>();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t, TypeInfoChaineCourte(30, nullptr));
  EXPECT_EQ(t->Kind, tkRecord);
  EXPECT_EQ(t->Nom, u"TypeChaineCourte30");
  // 2 length bytes and 30 characters of 2 bytes: 62.
  EXPECT_EQ(t->Taille, 62);
  ASSERT_EQ(t->Champs.size(), 2u);
  EXPECT_EQ(t->Champs[0].Nom, u"FLongueur");
  EXPECT_EQ(t->Champs[0].Type, TypeInfo<uint16_t>());
  EXPECT_EQ(t->Champs[1].Nom, u"FCaracteres");
  EXPECT_EQ(t->Champs[1].Offset, 2);
  EXPECT_EQ(t->Champs[1].Type->Kind, tkArray);
  EXPECT_EQ(t->Champs[1].Type->Dimensions[0]->MinValue, 1);
  EXPECT_EQ(t->Champs[1].Type->Dimensions[0]->MaxValue, 30);
  EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(t, 62), &ComparerChaineCourteN<30>);

  PTypeInfo a = TypeInfo<TypeChaineCourte255Ansi>();
  EXPECT_EQ(a->Nom, u"TypeChaineCourte255Ansi");
  EXPECT_EQ(a->Taille, 256);
  EXPECT_EQ(a->Champs[1].Offset, 1);

  TClassStringReprDecl r = TInfosGlobalesStringRepr::GetInfo(TypeInfo<TypeChaineCourte5>(), 12);
  ASSERT_NE(r, nullptr);
  TypeChaineCourte5 v;
  // Eight characters for a capacity of five are cut, and the conversion still reports success.
  EXPECT_TRUE(r->FromStrinRepr(&v, u"abcdefgh"));
  EXPECT_EQ(v.EnChaine(), u"abcde");
  EXPECT_EQ(r->ToStringRepr(&v), u"abcde");
  TClassStringReprDecl ra = TInfosGlobalesStringRepr::GetInfo(TypeInfo<TypeChaineCourte3Ansi>(), 4);
  TypeChaineCourte3Ansi va;
  EXPECT_TRUE(ra->FromStrinRepr(&va, u"éèêë"));
  EXPECT_EQ(Octets(va), "\x03\xE9\xE8\xEA");
}

TEST(ChaineCourte, RecordFieldsUseTheirComparerAndTextForm) {
  std::unique_ptr<TInfosChamps, void (*)(TInfosChamps*)> cat(CreerInfosChamps(TypeInfo<TypeSite>()),
                                                               [](TInfosChamps* c) { Liberer(c); });
  TypeSite a{1, u"Lyon", u"LY"};
  TypeSite b{2, u"lyon", u"ly"};
  // Ident differs, 1 against 2, yet the records compare equal because only the named fields take
  // part.
  TypeComparateurChamps parNom({u"Nom", u"code"}, cat.get());
  EXPECT_EQ(parNom.Comparer(&a, &b), 0);
  EXPECT_EQ(cat->GetInfoChamp(u"Nom")->StrContenuChamp(&a), u"Lyon");

  TDebugStream noms, contenus;
  cat->AjouterNomsChamps(noms, mfStd);
  cat->AjouterStrContenu(&a, contenus, mfStd);
  // Nom starts after the 4 bytes of Ident and takes 62, which puts Code at 66.
  EXPECT_EQ(TDebugStream::Decoder(noms.Octets().data(), noms.GetSize()),
            (std::vector<Chaine>{u"Ident @0 : tkInteger", u"Nom @4 : tkRecord", u"Code @66 : tkRecord"}));
  EXPECT_EQ(TDebugStream::Decoder(contenus.Octets().data(), contenus.GetSize()),
            (std::vector<Chaine>{u"1", u"Lyon", u"LY"}));
  // A short string is one field: its length and characters are not listed.
  EXPECT_EQ(cat->Count(), 3);

  // With a length of 31 for 30 characters, the field's text form gives a fixed text instead of
  // letting the exception out.
  a.Nom.FLongueur = 31;
  EXPECT_EQ(cat->GetInfoChamp(u"Nom")->StrContenuChamp(&a), u"<Invalide, exception dans TInfoChamp.StrContenuChamp>");
}

}  // namespace
}  // namespace TestChaineCourte
