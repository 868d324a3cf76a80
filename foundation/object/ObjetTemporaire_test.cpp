/*
 * Checks when the collector frees temporary objects and in what order. Each object appends its
 * letter to a global string as it is destroyed, and the fixture clears that string before each
 * test. The collector is shared by the tests, so each one that uses it collects or frees what it
 * marked before it ends.
 */
#include "foundation/object/ObjetTemporaire.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "foundation/object/RamasseMiettes.h"

namespace {

std::string GLiberes;

class TTemp : public TObjetTemporaire {
 public:
  explicit TTemp(char n) : FNom(n) {}
  // Runs before the base destructor, which takes a still listed object out of the collector.
  ~TTemp() override { GLiberes += FNom; }

 private:
  char FNom;
};

struct TemporaireFixture : ::testing::Test {
  void SetUp() override { GLiberes.clear(); }
  void Collecter() { TSingletonRamasseMiettes::Instance().Invoquer(); }
};

TEST_F(TemporaireFixture, CollectionFreesLastMarkedFirstAndSparesTakenBack) {
  auto* a = Creer<TTemp>('a');
  auto* b = Creer<TTemp>('b');
  auto* c = Creer<TTemp>('c');
  a->SetEstTemporaire(true);
  b->SetEstTemporaire(true);
  c->SetEstTemporaire(true);
  c->SetEstTemporaire(true);  // marked twice: one entry
  // Taken from the middle of a, b, c: the collection then frees c before a, and b is left for the
  // test to free.
  b->SetEstTemporaire(false);
  EXPECT_FALSE(b->EstTemporaire());
  EXPECT_TRUE(a->EstTemporaire());
  Collecter();
  EXPECT_EQ(GLiberes, "ca");
  b->Free();
}

TEST_F(TemporaireFixture, FreeingATemporaryObjectLeavesNoDanglingEntry) {
  auto* a = Creer<TTemp>('a');
  a->SetEstTemporaire(true);
  a->Free();
  EXPECT_EQ(GLiberes, "a");
  Collecter();  // ASan would report a second free
  EXPECT_EQ(GLiberes, "a");
}

TEST_F(TemporaireFixture, ClearingTheFlagThroughItsAssignmentTakesTheObjectBackFromTheCollector) {
  auto* a = Creer<TTemp>('a');
  auto* b = Creer<TTemp>('b');
  a->SetEstTemporaire(true);
  b->SetEstTemporaire(true);
  // The object is listed, so this goes through the collector's Enlever, which clears the listing
  // first and then calls the same method again to store the flag.
  static_cast<IAffectationTemporaire*>(a)->AffecterEstTemporaire(false);
  EXPECT_FALSE(a->EstTemporaire());
  a->Free();  // no entry is left behind: ASan would report the collection
  EXPECT_EQ(GLiberes, "a");
  Collecter();
  EXPECT_EQ(GLiberes, "ab");
  // Marked again afterwards, it is collected once.
  auto* c = Creer<TTemp>('c');
  c->SetEstTemporaire(true);
  c->AffecterEstTemporaire(false);
  c->SetEstTemporaire(true);
  Collecter();
  EXPECT_EQ(GLiberes, "abc");
}

TEST_F(TemporaireFixture, ObjectsOfAnEndedThreadAreFreedByTheNextCollection) {
  // Created before the thread starts, because GetService makes the service without taking a lock.
  TSingletonRamasseMiettes::Instance().GetService(true);
  std::thread t([] {
    Creer<TTemp>('x')->SetEstTemporaire(true);
    Creer<TTemp>('y')->SetEstTemporaire(true);
  });
  t.join();
  // The end of the thread frees nothing; its list waits for a collection on this thread.
  EXPECT_EQ(GLiberes, "");
  Collecter();
  EXPECT_EQ(GLiberes, "yx");
}

TEST_F(TemporaireFixture, TheLoopsDefaultServicesCollectAndTheIdleOnesDoNot) {
  // A collector created afresh registers itself.
  TSingletonRamasseMiettes::Instance().Finaliser();
  TServicesApplication::Finaliser();
  Creer<TTemp>('a')->SetEstTemporaire(true);
  Creer<TTemp>('b')->SetEstTemporaire(true);
  TServicesApplication::Invoquer(TServicesApplication::S_OnIdle);
  EXPECT_EQ(GLiberes, "");
  // The collector is registered, switched on, with the services that run
  // whenever the message queue is empty.
  TServicesApplication::Invoquer(TServicesApplication::S_Defaut);
  EXPECT_EQ(GLiberes, "ba");
  // Two marks but one registration: GetService registers the service only when it creates it.
  EXPECT_EQ(TServicesApplication::NombreServices(TServicesApplication::S_Defaut, TServicesApplication::PS_2), 1);
}

TEST(TStockageParThread, OneDataObjectPerThread) {
  auto* s = Creer<TStockageObjetsParThread>(nullptr, true);
  TObject* d1 = s->GetDonnees();
  EXPECT_EQ(s->GetDonnees(), d1);
  TObject* d2 = nullptr;
  std::thread t([&] { d2 = s->GetDonnees(); });
  // The join must come before d2 is read.
  t.join();
  EXPECT_NE(d1, d2);
  // The ended thread still counts until Nettoyer drops its data.
  EXPECT_EQ(s->NombreThreads(), 2);
  s->Nettoyer();
  EXPECT_EQ(s->NombreThreads(), 1);
  s->Free();
}

TEST_F(TemporaireFixture, FinalisationFreesTheCollectorAfterALastCollection) {
  Creer<TTemp>('z')->SetEstTemporaire(true);
  TSingletonRamasseMiettes::Instance().Finaliser();
  EXPECT_EQ(GLiberes, "z");
  EXPECT_EQ(TSingletonRamasseMiettes::Instance().Stockage(), nullptr);
  // Passing false matters: true would create the collector again.
  EXPECT_FALSE(TSingletonRamasseMiettes::Instance().GetService(false));
}

}  // namespace
