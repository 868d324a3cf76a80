/*
 * Checks the value methods of the basic types one behaviour at a time: comparison, null test,
 * emptying, round trip through a formatter, registry entry and trace. The serialisation tests
 * write into a memory-backed formatter, rewind it and read the same bytes back, so writing must
 * come before `Rembobiner` and reading after it. The trace tests share one tracer between several
 * calls and compare the returned text, which holds only the paragraph of the value just traced.
 * Objects made with `Creer` are freed by the tests themselves.
 */
#include "foundation/serial/Methodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/serial/FormatSerialisation.h"
#include "foundation/testing/Octets.h"
#include "platform/time/DateTimeText.h"

namespace {

// Near 1.0 the tolerance is the factor itself, since min(|a|, |b|) x F cannot exceed F there. A
// gap of 1e-13 between doubles must therefore count as equal and a gap of 1e-4 as a difference,
// which brackets the factor used for `Real`.
TEST(Methodes, Comparaisons) {
  EXPECT_EQ(TMethodesString::Comparer(u"abc", u"ABC", 0, nullptr), 0);
  EXPECT_EQ(TMethodesString::Comparer(u"abc", u"abd", 0, nullptr), -1);
  EXPECT_EQ(TMethodesString::Comparer(u"abc", u"abd", 1, nullptr), 1);
  EXPECT_EQ(TMethodesReal::Comparer(1.0, 1.0 + 1e-13, 0, nullptr), 0);
  EXPECT_EQ(TMethodesReal::Comparer(1.0, 1.0001, 0, nullptr), -1);
  // A NaN is neither within the tolerance nor greater than 1.0, so the comparison falls through to
  // -1.
  EXPECT_EQ(TMethodesReal::Comparer(std::nan(""), 1.0, 0, nullptr), -1);
  // The factor for `Single` is coarser: a gap of about 5e-5 is still equality.
  EXPECT_EQ(TMethodesSingle::Comparer(1.0f, 1.00005f, 0, nullptr), 0);
  // The order must be unsigned: read as a signed 32-bit number, 0x80000000 would be negative and
  // sort before 1.
  EXPECT_EQ(TMethodesCardinal::Comparer(0x80000000u, 1u, 0, nullptr), 1);
  EXPECT_EQ(TMethodesInteger::Comparer(-1, 1, 0, nullptr), -1);
  EXPECT_EQ(TMethodesInteger::Comparer(-1, 1, 1, nullptr), 1);
  EXPECT_EQ(TMethodesBooleen::Comparer(false, true, 0, nullptr), -1);
  // Week sets: the 64-bit forms in signed order, negated.
  EXPECT_EQ(TMethodesTypeDomaine::Comparer(TypeDomaine{1}, TypeDomaine{2}, 0, nullptr), 1);
  EXPECT_EQ(TMethodesClass::Comparer(&ClasseTObject, &ClasseTObjetInterfacable, 0, nullptr), -1);
}

// Plain objects cannot compare themselves, so their addresses decide. The two objects sit in one
// array because the language then guarantees &a[0] < &a[1]; separate locals would have no known
// order.
TEST(Methodes, ObjetsSansComparaisonParAdresse) {
  TObject a[2];
  EXPECT_EQ(TMethodesObject::Comparer(&a[0], &a[1], 0, nullptr), -1);
  EXPECT_EQ(TMethodesObject::Comparer(&a[0], &a[1], 1, nullptr), 1);
  EXPECT_EQ(TMethodesObject::Comparer(&a[1], &a[1], 0, nullptr), 0);
}

TEST(Methodes, ObjetsComparables) {
  struct TComparable : TCustomComparable {
    explicit TComparable(int v) : FV(v) {}
    TypeResultatComparaison ComparerAvec(TObject* o, int) override {
      // The cast is unchecked, so a `TComparable` may only be compared with another one.
      const int w = static_cast<TComparable*>(o)->FV;
      // `FV > w` yields 0 or 1, which completes the three-way answer: 2 against 1 gives 1, and
      // equal values give 0.
      return static_cast<TypeResultatComparaison>(FV < w ? -1 : FV > w);
    }
    int FV;
  };
  TComparable deux(2), un(1);
  TObject autre;
  // The 1 comes from the held values (2 > 1), through `ComparerAvec` of the first object.
  EXPECT_EQ(TMethodesObject::Comparer(&deux, &un, 0, nullptr), 1);
  EXPECT_TRUE(TCustomComparable::EstComparable(&deux));
  EXPECT_FALSE(TCustomComparable::EstComparable(&autre));
}

// Null means "no value", not zero: NaN is null for the floating types, dates and durations, and so
// is the empty string, while the integer 0 and a default `TypeDuree` are real values.
TEST(Methodes, ValeursNulles) {
  EXPECT_TRUE(TMethodesReal::EstValeurNulle(std::nan("")));
  EXPECT_TRUE(TMethodesSingle::EstValeurNulle(std::numeric_limits<float>::quiet_NaN()));
  EXPECT_FALSE(TMethodesInt64::EstValeurNulle(0));
  EXPECT_TRUE(TMethodesString::EstValeurNulle(u""));
  EXPECT_TRUE(TMethodesTypeDomaine::EstValeurNulle(TypeDomaine{0, 53}));  // no week of the year
  EXPECT_FALSE(TMethodesTypeDomaine::EstValeurNulle(TypeDomaine{52}));
  EXPECT_TRUE(TMethodesDateTime::EstValeurNulle(TDateTime(std::nan(""))));
  EXPECT_TRUE(TMethodesDuree::EstValeurNulle(TypeDuree::DepuisReel(std::nan(""))));
  EXPECT_FALSE(TMethodesDuree::EstValeurNulle(TypeDuree{}));

  // `o` keeps the address while `v` is emptied. With ALiberer false only the reference is reset
  // and the object survives, which is why `v` can take it again for the second call, the one that
  // frees it.
  auto* o = Creer<TObject>();
  TObject* v = o;
  TMethodesObject::Vider(v, false);
  EXPECT_EQ(v, nullptr);
  v = o;
  TMethodesObject::Vider(v, true);  // frees it (the sanitizer checks)
  EXPECT_EQ(v, nullptr);
}

TEST(Methodes, SingleVoyageEnDouble) {
  Formateur<> w;
  TMethodesSingle::Serialiser(0.1f, w.f, &TFSComplet::Classe);
  // A float takes 4 bytes in memory but is written as a double, hence 8. Widening a float to
  // double is exact, so narrowing it again gives back the very same 0.1f and strict equality
  // holds.
  EXPECT_EQ(w.flux->GetSize(), 8);
  w.Rembobiner();
  EXPECT_EQ(TMethodesSingle::Deserialiser(w.f, &TFSComplet::Classe), 0.1f);
}

TEST(Methodes, DomaineEnInt64) {
  Formateur<> w;
  TMethodesTypeDomaine::Serialiser(TypeDomaine{1, 9}, w.f, &TFSComplet::Classe);
  // Each week sets the bit of its own number: week 1 gives 2 and week 9 gives 512, together 0x202.
  // The 64-bit form is written low byte first, so the stream starts with 02 02.
  EXPECT_EQ(w.Hex(), "02 02 00 00 00 00 00 00");
  w.Rembobiner();
  EXPECT_EQ(TMethodesTypeDomaine::Deserialiser(w.f, &TFSComplet::Classe).FBits, 0x202u);
}

// Each row pairs a declaration with the name its entry must carry and one alias that must lead to
// that same entry.
TEST(Methodes, EntreesDesTypes) {
  struct {
    TRef<IMetaInfo> (*declarer)();
    const char16_t* nom;
    const char16_t* alias;
  } cas[] = {
      {&TMethodesBooleen::DeclarerMetaInfo, u"BOOLEAN", u"boolean"},
      {&TMethodesCardinal::DeclarerMetaInfo, u"CARDINAL", u"uint32"},
      {&TMethodesDuree::DeclarerMetaInfo, u"TypeDuree", u"TYPEDUREE"},
      {&TMethodesInt64::DeclarerMetaInfo, u"INT64", u"Int64"},
      {&TMethodesInteger::DeclarerMetaInfo, u"INTEGER", u"LongInt"},
      {&TMethodesInterface::DeclarerMetaInfo, u"IINTERFACE", u"IInterface"},
      {&TMethodesObject::DeclarerMetaInfo, u"TOBJECT", u"TObject"},
      {&TMethodesReal::DeclarerMetaInfo, u"REAL", u"Double"},
      {&TMethodesSingle::DeclarerMetaInfo, u"SINGLE", u"Single"},
      {&TMethodesString::DeclarerMetaInfo, u"STRING", u"string"},
      {&TMethodesDateTime::DeclarerMetaInfo, u"TDateTime", u"TDATETIME"},
      {&TMethodesTypeDomaine::DeclarerMetaInfo, u"TypeDomaine", u"TYPEDOMAINE"},
      {&TMethodesClass::DeclarerMetaInfo, u"TCLASS", u"TClass"},
  };
  for (auto& c : cas) {
    TRef<IMetaInfo> m = c.declarer();
    // The assertion stops the test here, because the next lines dereference the entry.
    ASSERT_TRUE(m);
    EXPECT_EQ(m->GetNom(), c.nom);
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(c.alias), m) << plat::ToUtf8(c.nom);
    // Declaring a type again must return the existing entry, not a second one.
    EXPECT_EQ(c.declarer(), m);
  }
}

}  // namespace

namespace {

// The cast holds only for a tracer whose stream is a `TMemoryStream`, as with the
// default-constructed ones used here.
std::string Memoire(const TCustomTraceur& t) { return static_cast<TMemoryStream*>(t.Stream())->Octets(); }

TEST(Methodes, TraceDesValeurs) {
  TypeDomaine d;
  d.FromStringCourte(u"[1..3,5]");
  struct Cas {
    Chaine Trace;
    const char16_t* Attendu;
  };
  TCustomTraceur t;
  // The braces evaluate the traces in order, all before the first check. 0.1 + 0.2 is slightly
  // above 0.3 in binary, so the expected "0.3" pins the rounding of the text, and "1E15" the
  // switch to an exponent. A nil class still yields the attribute, with nothing after the sign.
  const Cas cas[] = {
      {TMethodesBooleen::Tracer(true, false, &t), u"BOOLEAN\r\nValeur = TRUE\r\n"},
      {TMethodesBooleen::Tracer(false, false, &t), u"BOOLEAN\r\nValeur = FALSE\r\n"},
      {TMethodesCardinal::Tracer(4000000000u, false, &t), u"CARDINAL\r\nValeur = 4000000000\r\n"},
      {TMethodesInteger::Tracer(-12, false, &t), u"INTEGER\r\nValeur = -12\r\n"},
      {TMethodesInt64::Tracer(-5000000000, false, &t), u"INT64\r\nValeur = -5000000000\r\n"},
      {TMethodesReal::Tracer(0.1 + 0.2, false, &t), u"REAL\r\nValeur = 0.3\r\n"},
      {TMethodesReal::Tracer(1e15, false, &t), u"REAL\r\nValeur = 1E15\r\n"},
      {TMethodesSingle::Tracer(0.5f, false, &t), u"SINGLE\r\nValeur = 0.5\r\n"},
      {TMethodesString::Tracer(u"été", false, &t), u"STRING\r\nValeur = été\r\n"},
      {TMethodesTypeDomaine::Tracer(d, false, &t), u"TypeDomaine\r\nValeur = [1..3,5]\r\n"},
      {TMethodesClass::Tracer(&ClasseTObject, false, &t), u"TClass\r\nValeur = TObject\r\n"},
      {TMethodesClass::Tracer(nullptr, false, &t), u"TClass\r\nValeur = \r\n"},
      {TMethodesDuree::Tracer(TypeDuree::DepuisReel(0.0), false, &t), u"TypeDuree\r\nValeur = 0\r\n"},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.Trace, c.Attendu);
  // The fraction .5 is half a day, so the value has a time part as well as a date. The expected
  // text is built with `DateTimeToStr` to keep the test independent of the date format.
  const TDateTime midi(45000.5);
  EXPECT_EQ(TMethodesDateTime::Tracer(midi, false, &t), u"TDateTime\r\nValeur = " + plat::DateTimeToStr(midi) + u"\r\n");
}

TEST(Methodes, TraceDesReferences) {
  // Nil: the attribute is asked before the opening, so the stream has it
  // first.
  TCustomTraceur t;
  // The returned text puts the type name first; the next check reads the tracer's stream, where
  // the same call left the attribute first.
  EXPECT_EQ(TMethodesInterface::Tracer(nullptr, true, &t), u"IINTERFACE\r\nValeur = $00000000\r\nNIL\r\n");
  EXPECT_EQ(Memoire(t), "Valeur = $00000000\r\nIINTERFACE\r\nNIL\r\n");

  TObjetInterfacable* simple = Creer<TObjetInterfacable>();
  TCustomTracable* tracable = Creer<TCustomTracable>();
  TObject* nu = Creer<TObjectList>(false);
  // Mirrors the reference format: upper-case hexadecimal padded to 8 digits, longer when the
  // address needs it.
  auto hex = [](const void* p) { return u"$" + plat::IntToHex(reinterpret_cast<uintptr_t>(p), 8); };
  TCustomTraceur u;
  // The address expected is that of the interface, not of the object: the two can differ when an
  // interface is an inherited base.
  EXPECT_EQ(TMethodesInterface::Tracer(simple->AsIInterface(), true, &u),
            u"IINTERFACE\r\nValeur = " + hex(simple->AsIInterface()) + u"\r\nInterface non traçable\r\n");
  // A traceable value adds its own trace, here just its class name, in place of the "non traçable"
  // line.
  EXPECT_EQ(TMethodesInterface::Tracer(tracable->AsIInterface(), true, &u),
            u"IINTERFACE\r\nValeur = " + hex(tracable->AsIInterface()) + u"\r\nTCustomTracable\r\n");
  EXPECT_EQ(TMethodesObject::Tracer(nu, true, &u), u"TOBJECT\r\nValeur = " + hex(nu) + u"\r\nObjet non traçable\r\n");
  EXPECT_EQ(TMethodesObject::Tracer(tracable, true, &u),
            u"TOBJECT\r\nValeur = " + hex(tracable) + u"\r\nTCustomTracable\r\n");
  EXPECT_EQ(TMethodesObject::Tracer(nullptr, true, &u), u"TOBJECT\r\nValeur = $00000000\r\nNIL\r\n");
  // Freed only now, since the traces above read both the objects and their addresses.
  Liberer(nu);
  Liberer(tracable);
  Liberer(simple);
}

}  // namespace
