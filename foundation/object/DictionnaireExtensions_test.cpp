/*
 * Checks registration, removal and lifetime, first on local dictionaries and then on the
 * process-wide one. The test object implements two interfaces and raises a flag when destroyed,
 * which shows when the last counted reference has gone.
 */
#include "foundation/object/DictionnaireExtensions.h"

#include <gtest/gtest.h>

namespace {

struct IA : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{A0000000-0000-0000-0000-000000000001}");
};
struct IB : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{B0000000-0000-0000-0000-000000000002}");
};

struct IC : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{C0000000-0000-0000-0000-000000000003}");
};

class TObjetAB : public TObjetInterfacable, public IA, public IB {
  ZV_INTERFACES(TObjetInterfacable, IA, IB)
 public:
  explicit TObjetAB(bool* d) : TObjetInterfacable(true), FD(d) {}
  // The flag lives in the test and must outlive the object, which writes to it while being
  // destroyed.
  ~TObjetAB() override { *FD = true; }

 private:
  bool* FD;
};

TEST(TDictionnaireExtensions, RemovingOneGuidOfAnObjectRemovesAllOfThem) {
  TDictionnaireExtensions d;
  bool detruit = false;
  // The temporary reference ends with this statement, leaving the dictionary as the object's only
  // owner; the removal below therefore destroys it.
  d.AjouterExtension({IA::IID, IB::IID}, TRef<IInterface>(RacineDe(Creer<TObjetAB>(&detruit))));
  EXPECT_TRUE(d.GetExtension(IA::IID));
  EXPECT_EQ(d.GetExtension(IA::IID), d.GetExtension(IB::IID));
  d.SupprimerExtension(IB::IID);
  EXPECT_FALSE(d.GetExtension(IA::IID));
  EXPECT_FALSE(d.GetExtension(IB::IID));
  EXPECT_TRUE(detruit);
  d.SupprimerExtension(IB::IID);  // absent: nothing happens
}

TEST(TDictionnaireExtensions, TwoObjectsStayApartAndDuplicatesAreRefused) {
  TDictionnaireExtensions d;
  bool d1 = false, d2 = false, d3 = false;
  TRef<IInterface> o1(RacineDe(Creer<TObjetAB>(&d1)));
  d.AjouterExtension(IA::IID, o1);
  d.AjouterExtension(IB::IID, TRef<IInterface>(RacineDe(Creer<TObjetAB>(&d2))));
  try {
    d.AjouterExtension(IA::IID, TRef<IInterface>(RacineDe(Creer<TObjetAB>(&d3))));
    FAIL();
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), u"Doublons non autorisés");
  }
  // The refused object was held only by the temporary argument, released as the exception left the
  // call.
  EXPECT_TRUE(d3);
  EXPECT_EQ(d.GetExtension(IA::IID), o1);
  d.SupprimerExtension(IB::IID);
  // Both objects have the same class, yet only the second goes: registrations are matched by
  // object identity.
  EXPECT_TRUE(d2);
  EXPECT_EQ(d.GetExtension(IA::IID), o1);
  d.ViderExtensions();
  // Emptying the dictionary left this reference as the last one, so clearing it destroys the first
  // object.
  o1 = nullptr;
  EXPECT_TRUE(d1);
}

TEST(TSingletonDictionnaireExtensions, LookupCreatesTheRegistryAndListsItsClass) {
  // Even a lookup that finds nothing creates the registry and lists its class.
  EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(IA::IID));
  EXPECT_TRUE(TSingletonDictionnaireExtensions::Existe());
  EXPECT_TRUE(TClasseFinalisable::EstListee(&TSingletonDictionnaireExtensions::Classe));
  bool detruit = false;
  EnregistrerExtension<IA, IB>(Creer<TObjetAB>(&detruit));
  EXPECT_TRUE(GetExtension<IB>());
  // Under a GUID whose interface the object lacks, the accessor's cast
  // raises; an empty GUID answers nil.
  TSingletonDictionnaireExtensions::AjouterExtension(IC::IID, TSingletonDictionnaireExtensions::GetExtension(IA::IID));
  // The object implements IA and IB but not IC, so the lookup succeeds and the cast raises.
  EXPECT_THROW(GetExtension<IC>(), EInvalidCast);
  TSingletonDictionnaireExtensions::SupprimerExtension(IC::IID);  // and the object's other GUIDs with it
  EXPECT_FALSE(GetExtension<IB>());
  EXPECT_TRUE(detruit);
  EnregistrerExtension<IA>(Creer<TObjetAB>(&detruit));
  // Still true from the first object; cleared so that the next check can only come from the second
  // one.
  detruit = false;
  // Called directly rather than through a pass: dropping the registry releases its last reference
  // to the object.
  TSingletonDictionnaireExtensions::Finaliser();
  EXPECT_TRUE(detruit);
  EXPECT_FALSE(TSingletonDictionnaireExtensions::Existe());
}

}  // namespace
