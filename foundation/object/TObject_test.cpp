#include "foundation/object/TObject.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "foundation/object/Possede.h"
#include "foundation/object/TObjetInterfacable.h"

// An object of the model is made only by `Creer`: each case below, compiled
// alone with ZV_CAS_ECHEC set to its number, must be refused
// (foundation/CMakeLists.txt).
#if defined(ZV_CAS_ECHEC)
class TRefuseEssai : public TObject {
 public:
  explicit TRefuseEssai(int) {}
};
#if ZV_CAS_ECHEC == 1
TObject* GRefuse = new TObject;
#elif ZV_CAS_ECHEC == 2
TObject* GRefuse = new TRefuseEssai(1);
#elif ZV_CAS_ECHEC == 3
auto GRefuse = std::make_unique<TRefuseEssai>(1);
#elif ZV_CAS_ECHEC == 4
// The allocation's tag is Creer's own.
TObject* GRefuse = new (TCreationObjet(sizeof(TRefuseEssai))) TRefuseEssai(1);
#elif ZV_CAS_ECHEC == 5
// A delete would skip the destruction hook.
void Refuse(TRefuseEssai* AObjet) { delete AObjet; }
#elif ZV_CAS_ECHEC == 6
// So would a std::unique_ptr's.
auto GRefuse = std::unique_ptr<TRefuseEssai>(Creer<TRefuseEssai>(1));
#endif
#endif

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

// Objects of a few sizes, filled so that a block given twice would show.
template <size_t N>
class TObjetDeTaille : public TObject {
 public:
  explicit TObjetDeTaille(uint8_t AMarque) { std::memset(FOctets, AMarque, N); }
  bool Intact(uint8_t AMarque) const {
    for (uint8_t o : FOctets)
      if (o != AMarque) return false;
    return true;
  }

 private:
  uint8_t FOctets[N];
};

TEST(TObject, AFreedObjectsStorageServesTheNextOneOfItsSizeOnItsThread) {
  auto* a = Creer<TObjetDeTaille<40>>(1);
  void* bloc = a;
  Liberer(a);
  auto* b = Creer<TObjetDeTaille<40>>(2);
#if defined(__SANITIZE_ADDRESS__)
  // Under the address sanitizer objects come from its heap, whose
  // quarantine keeps a freed block from the next object.
  EXPECT_NE(static_cast<void*>(b), bloc);
#else
  EXPECT_EQ(static_cast<void*>(b), bloc);
#endif
  // Another size class takes another block; a big object comes from the heap.
  auto* c = Creer<TObjetDeTaille<200>>(3);
  auto* d = Creer<TObjetDeTaille<4000>>(4);
  EXPECT_NE(static_cast<void*>(c), bloc);
  EXPECT_TRUE(b->Intact(2) && c->Intact(3) && d->Intact(4));
  Liberer(d);
  Liberer(c);
  Liberer(b);
}

TEST(TObject, ObjectsLiveAndDieOnAnyThreadWithoutSharingABlock) {
  // Objects made here and freed on other threads, objects made and kept
  // there and freed here: every live object keeps its own bytes, and what
  // the ended threads held goes back to the heap (the leak sanitizer
  // checks it).
  std::vector<TObjetDeTaille<24>*> ici;
  for (int i = 0; i < 300; ++i) ici.push_back(Creer<TObjetDeTaille<24>>(static_cast<uint8_t>(i)));
  std::vector<TObjetDeTaille<24>*> la(300);
  std::thread t([&] {
    for (auto* o : ici) Liberer(o);
    for (int i = 0; i < 300; ++i) la[static_cast<size_t>(i)] = Creer<TObjetDeTaille<24>>(static_cast<uint8_t>(i + 7));
  });
  t.join();
  std::set<void*> blocs;
  for (int i = 0; i < 300; ++i) {
    EXPECT_TRUE(la[static_cast<size_t>(i)]->Intact(static_cast<uint8_t>(i + 7)));
    blocs.insert(la[static_cast<size_t>(i)]);
  }
  EXPECT_EQ(blocs.size(), 300u);
  for (auto* o : la) Liberer(o);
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

// A constructor that raises gives its storage back (the sanitizer's leak
// report would show it otherwise), and the next object of that size is made.
class TConstructionRatee : public TObject {
 public:
  explicit TConstructionRatee(bool ARatee) {
    if (ARatee) throw Exception(u"ratée");
  }
  char FOctets[40] = {};
};

TEST(TObject, UnConstructeurQuiEchoueRendSaMemoire) {
  for (int i = 0; i < 3; ++i) EXPECT_THROW(Creer<TConstructionRatee>(true), Exception);
  TPossede<TConstructionRatee> reussie = CreerPossede<TConstructionRatee>(false);
  EXPECT_TRUE(reussie);
}

}  // namespace
