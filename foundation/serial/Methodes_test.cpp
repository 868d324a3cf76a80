#include "foundation/serial/Methodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/serial/FormatSerialisation.h"
#include "foundation/testing/Octets.h"

namespace {

TEST(Methodes, Comparaisons) {
  EXPECT_EQ(TMethodesString::Comparer(u"abc", u"ABC", 0, nullptr), 0);
  EXPECT_EQ(TMethodesString::Comparer(u"abc", u"abd", 0, nullptr), -1);
  EXPECT_EQ(TMethodesString::Comparer(u"abc", u"abd", 1, nullptr), 1);
  EXPECT_EQ(TMethodesReal::Comparer(1.0, 1.0 + 1e-13, 0, nullptr), 0);
  EXPECT_EQ(TMethodesReal::Comparer(1.0, 1.0001, 0, nullptr), -1);
  EXPECT_EQ(TMethodesReal::Comparer(std::nan(""), 1.0, 0, nullptr), -1);
  EXPECT_EQ(TMethodesSingle::Comparer(1.0f, 1.00005f, 0, nullptr), 0);
  EXPECT_EQ(TMethodesCardinal::Comparer(0x80000000u, 1u, 0, nullptr), 1);
  EXPECT_EQ(TMethodesInteger::Comparer(-1, 1, 0, nullptr), -1);
  EXPECT_EQ(TMethodesInteger::Comparer(-1, 1, 1, nullptr), 1);
  EXPECT_EQ(TMethodesBooleen::Comparer(false, true, 0, nullptr), -1);
  // Week sets: the 64-bit forms in signed order, negated.
  EXPECT_EQ(TMethodesTypeDomaine::Comparer(TypeDomaine{1}, TypeDomaine{2}, 0, nullptr), 1);
  EXPECT_EQ(TMethodesClass::Comparer(&ClasseTObject, &ClasseTObjetInterfacable, 0, nullptr), -1);
}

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
      const int w = static_cast<TComparable*>(o)->FV;
      return static_cast<TypeResultatComparaison>(FV < w ? -1 : FV > w);
    }
    int FV;
  };
  TComparable deux(2), un(1);
  TObject autre;
  EXPECT_EQ(TMethodesObject::Comparer(&deux, &un, 0, nullptr), 1);
  EXPECT_TRUE(TCustomComparable::EstComparable(&deux));
  EXPECT_FALSE(TCustomComparable::EstComparable(&autre));
}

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

  auto* o = new TObject;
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
  EXPECT_EQ(w.flux->GetSize(), 8);
  w.Rembobiner();
  EXPECT_EQ(TMethodesSingle::Deserialiser(w.f, &TFSComplet::Classe), 0.1f);
}

TEST(Methodes, DomaineEnInt64) {
  Formateur<> w;
  TMethodesTypeDomaine::Serialiser(TypeDomaine{1, 9}, w.f, &TFSComplet::Classe);
  EXPECT_EQ(w.Hex(), "02 02 00 00 00 00 00 00");
  w.Rembobiner();
  EXPECT_EQ(TMethodesTypeDomaine::Deserialiser(w.f, &TFSComplet::Classe).FBits, 0x202u);
}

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
    ASSERT_TRUE(m);
    EXPECT_EQ(m->GetNom(), c.nom);
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(c.alias), m) << plat::ToUtf8(c.nom);
    EXPECT_EQ(c.declarer(), m);
  }
}

}  // namespace
