#include "foundation/object/TObject.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/object/TObjetInterfacable.h"

namespace {

std::string GLiberes;

// Removes itself from a list as it dies, as the members of a service's
// interface list do.
class TMembre : public TObjetInterfacable {
 public:
  TMembre(char n, TInterfaceList** liste) : TObjetInterfacable(true), FNom(n), FListe(liste) {}
  ~TMembre() override {
    GLiberes += FNom;
    if (*FListe) (*FListe)->Remove(AsIInterface());
  }

 private:
  char FNom;
  TInterfaceList** FListe;
};

TEST(TInterfaceList, MembersThatLeaveTheListAsTheyDieAreReleasedOnceEach) {
  const struct {
    bool parDestruction;
    const char* liberes;
  } cas[] = {{false, "abc"}, {true, "abc"}};
  for (const auto& c : cas) {
    GLiberes.clear();
    TInterfaceList* liste = Creer<TInterfaceList>();
    for (char n : {'a', 'b', 'c'}) liste->Add(TRef<IInterface>(Creer<TMembre>(n, &liste)->AsIInterface()));
    if (c.parDestruction) {
      TInterfaceList* l = liste;
      Liberer(l);  // the members still reach the list while it is freed
      liste = nullptr;
    } else {
      liste->Clear();
      EXPECT_EQ(liste->Count(), 0);
      LibererEtVider(liste);
    }
    EXPECT_EQ(GLiberes, c.liberes);
  }
}

TEST(TObjectList, ErrorsOfPositionsAndOwnership) {
  TObjectList possede(true), emprunte(false);
  TObject* o = Creer<TObject>();
  emprunte.Add(o);
  possede.Add(o);
  EXPECT_EQ(emprunte.Extract(o), 0);
  EXPECT_EQ(emprunte.Count(), 0);
  try {
    possede.Items(1);
    FAIL();
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), u"Argument hors limites");
  }
  EXPECT_THROW(possede.Delete(-1), EListError);
  possede.Delete(0);  // frees it (ASan checks it)
  EXPECT_EQ(possede.Count(), 0);
}

}  // namespace
