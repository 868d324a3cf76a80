// Writing and reading values known by their type description.
#include <gtest/gtest.h>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "foundation/object/TypeInfoDescribe.h"
#include "foundation/testing/Octets.h"

namespace {

enum class TypeCouleur : uint8_t { Rouge, Vert, Bleu };
BOOST_DESCRIBE_ENUM(TypeCouleur, Rouge, Vert, Bleu)

enum class TypeOnze : uint8_t { E0, E1, E2, E3, E4, E5, E6, E7, E8, E9, E10 };
// Eleven elements are more than one byte of bits can hold, so a set of this type takes two bytes
// and leaves bits 11 to 15 without a meaning.
BOOST_DESCRIBE_ENUM(TypeOnze, E0, E1, E2, E3, E4, E5, E6, E7, E8, E9, E10)

struct TypePoint {
  int32_t X;
};
BOOST_DESCRIBE_STRUCT(TypePoint, (), (X))

// A record reaches the formatter field by field: a field of a kind that no
// formatter handles is refused by its kind.
struct TypeAvecPointeur {
  int32_t X;
  void* P;
};
BOOST_DESCRIBE_STRUCT(TypeAvecPointeur, (), (X, P))

struct SansDescription {
  // This type has no description on purpose: TableauxDynamiques needs an element type that the
  // formatter cannot look into.
  int a;
};

template <class T>
std::string Ecrire(const T& v, bool exceptions = true) {
  Formateur<> w(exceptions);
  w.f->PrmWrite(&v, TypeInfo<T>());
  return w.Hex();
}

// Besides returning the value read, this checks that PrmRead reports exactly as many bytes as were
// written.
template <class T>
T Relire(const T& v) {
  Formateur<> w(true);
  w.f->PrmWrite(&v, TypeInfo<T>());
  w.Rembobiner();
  T lu{};
  EXPECT_EQ(w.f->PrmRead(&lu, TypeInfo<T>()), static_cast<int>(w.flux->GetSize()));
  return lu;
}

// Numbers keep their own width, lowest byte first: 0x102 gives 02 01. A single stays at four bytes
// here, unlike inside TParametreSingle. A text is a four-byte length followed by its characters.
TEST(PrmFormatter, TypesDeBase) {
  EXPECT_EQ(Ecrire(int8_t(-1)), "FF");
  EXPECT_EQ(Ecrire(uint16_t(0x102)), "02 01");
  EXPECT_EQ(Ecrire(int32_t(7)), "07 00 00 00");
  EXPECT_EQ(Ecrire(uint32_t(7)), "07 00 00 00");
  EXPECT_EQ(Ecrire(int64_t(-2)), "FE FF FF FF FF FF FF FF");
  EXPECT_EQ(Ecrire(1.0f), "00 00 80 3F");
  EXPECT_EQ(Ecrire(TDateTime(1.0)), "00 00 00 00 00 00 F0 3F");
  EXPECT_EQ(Ecrire(Chaine(u"ab")), "02 00 00 00 61 62");
  EXPECT_EQ(Ecrire(true), "01 00 00 00");  // Boolean is an enumeration
  EXPECT_EQ(Relire(Chaine(u"é")), u"é");
  EXPECT_EQ(Relire(-5.5), -5.5);
  EXPECT_EQ(Relire(int16_t(-300)), -300);
  EXPECT_EQ(Relire(TClass(&ClasseTObject)), &ClasseTObject);
}

// An enumeration takes four bytes in the stream although its C++ type has one.
TEST(PrmFormatter, Enumerations) {
  EXPECT_EQ(Ecrire(TypeCouleur::Bleu), "02 00 00 00");
  EXPECT_EQ(Relire(TypeCouleur::Vert), TypeCouleur::Vert);
  // The type has a fixed uint8_t base, so 5 is a legal value for the variable even though the last
  // element is 2. The writer refuses it only when exceptions are on.
  const auto horsBornes = static_cast<TypeCouleur>(5);
  EXPECT_THROW(Ecrire(horsBornes, true), ERangeError);
  EXPECT_EQ(Ecrire(horsBornes, false), "05 00 00 00");
  // Reading is stricter than writing: the out-of-range value is refused in both modes, and the
  // variable keeps what it held.
  for (bool exceptions : {false, true}) {
    Formateur<> r(exceptions, Octets("05 00 00 00"));
    TypeCouleur c = TypeCouleur::Rouge;
    try {
      r.f->PrmRead(&c, TypeInfo<TypeCouleur>());
      ADD_FAILURE();
    } catch (const ERangeError& e) {
      EXPECT_EQ(e.Message(), u"Erreur de lecture du flux");
    }
    EXPECT_EQ(c, TypeCouleur::Rouge);
  }
}

// Each element is one bit, counted from the lowest bit of the first byte. E0 is bit 0, giving 01,
// and E10 is bit 2 of the second byte, giving 04.
TEST(PrmFormatter, Ensembles) {
  TypeEnsemble<TypeOnze> e{TypeOnze::E0, TypeOnze::E10};
  EXPECT_EQ(Ecrire(e), "01 04");
  TypeEnsemble<TypeOnze> lu = Relire(e);
  EXPECT_TRUE(lu.Contient(TypeOnze::E10));
  EXPECT_FALSE(lu.Contient(TypeOnze::E9));
  TypeEnsemble<TypeOnze> intrus = e;
  intrus.FOctets[1] |= 0x08;  // bit 11, beyond the last element
  try {
    Ecrire(intrus, true);
    ADD_FAILURE();
  } catch (const ERangeError& x) {
    EXPECT_EQ(x.Message(), u"Erreur d'écriture dans le flux");
  }
  // Only bit 11 is set in these two bytes. Reading refuses it even with exceptions off.
  Formateur<> r(false, Octets("00 08"));
  TypeEnsemble<TypeOnze> l2;
  EXPECT_THROW(r.f->PrmRead(&l2, TypeInfo<TypeEnsemble<TypeOnze>>()), ERangeError);
}

TEST(PrmFormatter, TableauxDynamiques) {
  EXPECT_EQ(Ecrire(std::vector<int32_t>{1, 2}), "02 00 00 00 01 00 00 00 02 00 00 00");
  EXPECT_EQ(Relire(std::vector<Chaine>{u"a", u"", u"bc"}), (std::vector<Chaine>{u"a", u"", u"bc"}));
  for (bool exceptions : {false, true}) {
    // The count announces 2147483647 elements but only four bytes follow, enough for one. The read
    // must fail, by EReadError or by -1 according to the mode, and leave the array empty.
    Formateur<> r(exceptions, Octets("FF FF FF 7F 01 00 00 00"));
    std::vector<int32_t> v;
    if (exceptions) {
      EXPECT_THROW(r.f->PrmRead(&v, TypeInfo<std::vector<int32_t>>()), EReadError);
    } else {
      EXPECT_EQ(r.f->PrmRead(&v, TypeInfo<std::vector<int32_t>>()), -1);
    }
    EXPECT_TRUE(v.empty());
  }
  std::vector<SansDescription> s(1);
  try {
    // An element type without a description raises even with exceptions off. The message is
    // checked by its beginning and its end, leaving the type's name between them open.
    Formateur<> w(false);
    w.f->PrmWrite(&s, TypeInfo<std::vector<SansDescription>>());
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message().find(u"Les éléments d'un tableau de type "), 0u);
    EXPECT_NE(e.Message().find(u" n'ont pas d'informations de type à l'exécution"), Chaine::npos);
  }
}

TEST(PrmFormatter, TableauDeTextesVidesAvecTaille) {
  // In the sized formatter a text is still 4 bytes at least: an array of
  // empty texts is as long as its element count allows, and reads back.
  const std::vector<Chaine> vides(3);
  Formateur<TBinaryFormatterWithSize> w(true);
  w.f->PrmWrite(&vides, TypeInfo<std::vector<Chaine>>());
  // The twenty bytes are the size of the count (4), the count (3), then four zero bytes for each
  // of the three empty texts.
  EXPECT_EQ(w.Hex(), "04 00 00 00 03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
  w.Rembobiner();
  // The array starts with one text, so a read that added to it or left it alone would not compare
  // equal.
  std::vector<Chaine> lu{u"x"};
  EXPECT_EQ(w.f->PrmRead(&lu, TypeInfo<std::vector<Chaine>>()), 20);
  EXPECT_EQ(lu, vides);
}

// The integer field passes and the pointer field stops the work. The error names the formatter's
// class and the refused kind, and comes even with exceptions off.
TEST(PrmFormatter, GenreNonGere) {
  Formateur<> w(false);
  TypeAvecPointeur p{1, nullptr};
  try {
    w.f->PrmWrite(&p, TypeInfo<TypeAvecPointeur>());
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"TBinaryFormatter.Write () ne sait pas écrire une donnée de type tkPointer");
  }
  // These bytes are a size of 4 and the value 1, just enough for X, so the read gets as far as the
  // pointer field before it fails.
  Formateur<TBinaryFormatterWithSize> ws(false, Octets("04 00 00 00 01 00 00 00"));
  try {
    ws.f->PrmRead(&p, TypeInfo<TypeAvecPointeur>());
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"TBinaryFormatterWithSize.Read () ne sait pas lire une donnée de type tkPointer");
  }
  // A record of plain fields goes field by field.
  TypePoint q{7};
  // The answer is the four bytes of X alone: the record adds nothing of its own around its fields.
  EXPECT_EQ(Formateur<>(false).f->PrmWrite(&q, TypeInfo<TypePoint>()), 4);
}

}  // namespace
