#include "foundation/object/TObjetInterfacable.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "foundation/object/Possede.h"

namespace {

struct IBonjour : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{11111111-2222-3333-4444-555555555555}");
  virtual int Bonjour() = 0;
};
struct IAutre : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{66666666-2222-3333-4444-555555555555}");
  virtual int Autre() = 0;
};

// Counts its destructions through a flag owned by the test.
class TSonde : public TObjetInterfacable, public IBonjour {
  ZV_INTERFACES(TObjetInterfacable, IBonjour)
 public:
  TSonde(bool detacher, bool* detruit, bool refDansConstructeur = false)
      : TObjetInterfacable(detacher), FDetruit(detruit) {
    if (refDansConstructeur) TRef<IBonjour> r(this);  // taken and dropped while constructing
  }
  ~TSonde() override {
    if (FDetruit) *FDetruit = true;
  }
  int Bonjour() override { return 42; }

 private:
  bool* FDetruit;
};

class TPartie : public TObjetInterfacable, public IAutre {
  ZV_INTERFACES(TObjetInterfacable, IAutre)
 public:
  TPartie(bool* detruit) : TObjetInterfacable(true), FDetruit(detruit) {}
  ~TPartie() override {
    if (FDetruit) *FDetruit = true;
  }
  int Autre() override { return 7; }

 private:
  bool* FDetruit;
};

TEST(TObjetInterfacable, SelfFreeingObjectDiesWithItsLastReference) {
  bool detruit = false;
  {
    TRef<IBonjour> r(Creer<TSonde>(true, &detruit));
    EXPECT_EQ(r->Bonjour(), 42);
  }
  EXPECT_TRUE(detruit);
}

class TSondePartagee : public TObjetInterfacablePartage, public IBonjour {
  ZV_INTERFACES(TObjetInterfacablePartage, IBonjour)
 public:
  explicit TSondePartagee(bool* detruit) : TObjetInterfacablePartage(true), FDetruit(detruit) {}
  ~TSondePartagee() override { *FDetruit = true; }
  int Bonjour() override { return 43; }

 private:
  bool* FDetruit;
};

// References taken and dropped on several threads at once: the object
// lives until the last one goes, and goes then, once.
TEST(TObjetInterfacable, SharedObjectCountsReferencesOfSeveralThreads) {
  bool detruit = false;
  TRef<IBonjour> premiere(Creer<TSondePartagee>(&detruit));
  std::vector<std::thread> fils;
  for (int f = 0; f < 4; ++f)
    fils.emplace_back([objet = premiere.get()] {
      for (int i = 0; i < 100000; ++i) {
        TRef<IBonjour> r(objet);
        TRef<IBonjour> copie = r;
      }
    });
  for (auto& f : fils) f.join();
  EXPECT_FALSE(detruit);
  premiere = nullptr;
  EXPECT_TRUE(detruit);
}

TEST(TObjetInterfacable, OwnedObjectSurvivesWithCountZero) {
  bool detruit = false;
  TSonde* s = Creer<TSonde>(false, &detruit);
  { TRef<IBonjour> r(s); }
  EXPECT_FALSE(detruit);
  EXPECT_EQ(s->CompteurReferences(), 0);
  s->Free();
  EXPECT_TRUE(detruit);
}

TEST(TObjetInterfacable, ReferencesTakenDuringConstructionDoNotFree) {
  bool detruit = false;
  TSonde* s = Creer<TSonde>(true, &detruit, true);
  EXPECT_FALSE(detruit);
  { TRef<IBonjour> r(s); }
  EXPECT_TRUE(detruit);
}

TEST(TObjetInterfacable, DetacherFreesAtOnceOrAtLastRelease) {
  bool d1 = false, d2 = false;
  Creer<TSonde>(false, &d1)->Detacher();
  EXPECT_TRUE(d1);
  TSonde* s = Creer<TSonde>(false, &d2);
  TRef<IBonjour> r(s);
  s->Detacher();
  EXPECT_FALSE(d2);
  r = nullptr;
  EXPECT_TRUE(d2);
}

TEST(TObjetInterfacable, QueryAnswersOwnInterfacesOnly) {
  bool d = false;
  TRef<IBonjour> r(Creer<TSonde>(true, &d));
  EXPECT_TRUE(Supports<IAvecConteneur>(r));
  EXPECT_TRUE(Supports<IInterface>(r));
  EXPECT_FALSE(Supports<IAutre>(r));
  void* p = reinterpret_cast<void*>(1);
  EXPECT_EQ(r->QueryInterface(IAutre::IID, &p), E_NOINTERFACE);
  EXPECT_EQ(p, nullptr);
  EXPECT_THROW(As<IAutre>(r), EInvalidCast);
}

TEST(TObjetInterfacable, SetConteneurHandsCountedReferencesOver) {
  bool dc = false, dp = false;
  TSonde* conteneur = Creer<TSonde>(false, &dc);
  TPartie* partie = Creer<TPartie>(&dp);
  TRef<IAutre> r1(partie), r2(partie), r3(partie);
  EXPECT_EQ(partie->CompteurReferences(), 3);
  EXPECT_TRUE(partie->SetConteneur(conteneur->AsIInterface()));
  EXPECT_EQ(conteneur->CompteurReferences(), 3);
  EXPECT_EQ(partie->CompteurReferences(), 0);
  bool dautre = false;
  TSonde* autre = Creer<TSonde>(false, &dautre);
  EXPECT_FALSE(partie->SetConteneur(autre->AsIInterface()));
  EXPECT_EQ(partie->Conteneur(), conteneur->AsIInterface());
  // The part's queries are the container's.
  EXPECT_TRUE(Supports<IBonjour>(r1));
  EXPECT_FALSE(Supports<IAutre>(r1));
  r1 = nullptr;
  r2 = nullptr;
  r3 = nullptr;
  // The last release through the container frees the self-freeing part.
  EXPECT_TRUE(dp);
  EXPECT_EQ(conteneur->CompteurReferences(), 0);
  conteneur->Free();
  autre->Free();
}

class TExtensible : public TObjetInterfacableExtensible {
 public:
  TExtensible(bool* d) : TObjetInterfacableExtensible(false), FD(d) {}
  ~TExtensible() override { *FD = true; }

 private:
  bool* FD;
};

struct ITroisieme : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{77777777-2222-3333-4444-555555555555}");
  virtual int Troisieme() = 0;
};
class TPartie3 : public TObjetInterfacable, public ITroisieme {
  ZV_INTERFACES(TObjetInterfacable, ITroisieme)
 public:
  TPartie3(bool* d) : TObjetInterfacable(true), FD(d) {}
  ~TPartie3() override { *FD = true; }
  int Troisieme() override { return 3; }

 private:
  bool* FD;
};

// Reaches the container's IAutre extension, and from it the ITroisieme one
// (a query on one part reaches another part of the same container); while
// both are held, the container counts AReferences.
void InterrogerLesExtensions(TObjetInterfacable* AConteneur, int32_t AReferences) {
  TRef<IAutre> a = Supports<IAutre>(AConteneur->AsIInterface());
  ASSERT_TRUE(a);
  EXPECT_EQ(a->Autre(), 7);
  TRef<ITroisieme> t = Supports<ITroisieme>(a);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Troisieme(), 3);
  EXPECT_EQ(AConteneur->CompteurReferences(), AReferences);
}

TEST(TObjetInterfacableExtensible, ExtensionsAnswerForTheWholeAndDieWithIt) {
  bool dc = false, d1 = false, d2 = false, d3 = false;
  TExtensible* c = Creer<TExtensible>(&dc);
  TRef<IInterface> tientC(c->AsIInterface());  // extensions live through their container's count
  TPartie* p1 = Creer<TPartie>(&d1);
  TPartie3* p3 = Creer<TPartie3>(&d3);
  EXPECT_TRUE(c->AjouterInterface(IAutre::IID, p1));
  EXPECT_TRUE(c->AjouterInterface(ITroisieme::IID, p3));
  // A second extension under a GUID already taken is refused and keeps its
  // own container state.
  TPartie* p2 = Creer<TPartie>(&d2);
  TRef<IAutre> tient2(p2);
  EXPECT_FALSE(c->AjouterInterface(IAutre::IID, p2));
  EXPECT_EQ(p2->Conteneur(), nullptr);
  // An extension lacking the interface is refused.
  EXPECT_FALSE(c->AjouterInterface(IBonjour::IID, p2));
  EXPECT_EQ(c->NombreExtensions(), 2);
  InterrogerLesExtensions(c, 3);
  EXPECT_FALSE(d1);
  tientC = nullptr;
  c->Free();
  EXPECT_TRUE(dc);
  EXPECT_TRUE(d1);
  EXPECT_TRUE(d3);
  EXPECT_FALSE(d2);
  tient2 = nullptr;
  EXPECT_TRUE(d2);
}

TEST(TReferencementMutuelDInterfaces, LinksReachEachOtherAndTheLastFreesTheRegistry) {
  const TGUID ga = IBonjour::IID, gb = IAutre::IID;
  auto* registre = Creer<TReferencementMutuelDInterfaces>();
  bool da = false, db = false;
  TSonde* a = Creer<TSonde>(false, &da);
  TPartie* b = Creer<TPartie>(&db);
  TRef<IAutre> tientB(b);
  TRef<ILienInterfaces> lienA = registre->GetLien(ga);
  TRef<ILienInterfaces> lienB = registre->GetLien(gb);
  EXPECT_EQ(registre->NombreLiens(), 2);
  EXPECT_FALSE(lienA->GetSource());
  lienA->SetSource(a->AsIInterface());
  lienA->SetSourceLien(gb, b->AsIInterface());
  EXPECT_EQ(lienB->GetSource().get(), b->AsIInterface());
  EXPECT_EQ(lienB->GetSourceLien(ga).get(), a->AsIInterface());
  EXPECT_EQ(registre->GetLien(ga).get(), lienA.get());
  lienA = nullptr;
  EXPECT_EQ(registre->NombreLiens(), 1);
  lienB = nullptr;  // the registry goes with its last link (ASan checks it)
  a->Free();
}

}  // namespace

namespace {

// A self-freeing container whose last reference is held through one of its
// self-freeing extensions: the container's destructor frees the extension
// while that extension's own release is still running.
class TExtensibleDetache : public TObjetInterfacableExtensible {
 public:
  TExtensibleDetache(bool* d) : TObjetInterfacableExtensible(true), FD(d) {}
  ~TExtensibleDetache() override { *FD = true; }

 private:
  bool* FD;
};

// A container that owns one part and frees it in its destructor.
class TConteneurProprietaire : public TObjetInterfacable, public IBonjour {
  ZV_INTERFACES(TObjetInterfacable, IBonjour)
 public:
  TConteneurProprietaire(bool* dc, bool* dp) : TObjetInterfacable(true), FD(dc) {
    FPartie = CreerPossede<TSonde>(false, dp);
    FPartie->SetConteneur(AsIInterface());
  }
  ~TConteneurProprietaire() override {
    FPartie.Remplacer();
    *FD = true;
  }
  int Bonjour() override { return 1; }
  TSonde* Partie() { return FPartie.get(); }

 private:
  bool* FD;
  TPossede<TSonde> FPartie;
};

TEST(TObjetInterfacable, ALastReleaseThroughAPartThatTheContainerFreesTouchesNothingFreed) {
  {
    bool dc = false, dp = false;
    TExtensibleDetache* c = Creer<TExtensibleDetache>(&dc);
    TPartie* p = Creer<TPartie>(&dp);
    TRef<IAutre> parLaPartie(p);
    ASSERT_TRUE(c->AjouterInterface(IAutre::IID, p));
    EXPECT_FALSE(dc);
    EXPECT_EQ(parLaPartie.get()->_AddRef(), 2);
    EXPECT_EQ(parLaPartie.get()->_Release(), 1);
    parLaPartie = nullptr;  // the container goes, and the extension with it, once each
    EXPECT_TRUE(dc);
    EXPECT_TRUE(dp);
  }
  {
    bool dc = false, dp = false;
    auto* c = Creer<TConteneurProprietaire>(&dc, &dp);
    TRef<IInterface> parLaPartie(c->Partie()->AsIInterface());
    EXPECT_EQ(c->CompteurReferences(), 1);
    EXPECT_EQ(parLaPartie->_Release(), 0);  // frees the container, which frees the part
    parLaPartie.Detacher();
    EXPECT_TRUE(dc);
    EXPECT_TRUE(dp);
  }
}

}  // namespace

namespace {

class TObjetCompte : public TObject {
 public:
  explicit TObjetCompte(int* n) : FN(n) {}
  ~TObjetCompte() override { ++*FN; }

 private:
  int* FN;
};

TEST(TListeObjetsInterfacable, CountsNothingAndAsksItsContainer) {
  bool dc = false;
  TSonde* conteneur = Creer<TSonde>(false, &dc);
  const struct {
    IInterface* conteneur;
    bool tenir;
    bool bonjour;  // IBonjour reached through the list
    int liberes;   // objects freed with the list
  } cas[] = {{nullptr, true, false, 2}, {conteneur->AsIInterface(), false, true, 0}};
  for (const auto& c : cas) {
    int liberes = 0;
    auto* l = Creer<TListeObjetsInterfacable>(c.tenir, c.conteneur);
    TObject* a = Creer<TObjetCompte>(&liberes);
    TObject* b = Creer<TObjetCompte>(&liberes);
    l->Add(a);
    l->Add(b);
    EXPECT_EQ(l->_AddRef(), 1);
    EXPECT_EQ(l->_Release(), 1);
    EXPECT_EQ(static_cast<bool>(Supports<IBonjour>(static_cast<IInterface*>(l))), c.bonjour);
    EXPECT_TRUE(Supports<IInterface>(static_cast<IInterface*>(l)));
    // The list holds one counted reference on its container while it lives.
    EXPECT_EQ(conteneur->CompteurReferences(), c.conteneur ? 1 : 0);
    l->Free();
    EXPECT_EQ(liberes, c.liberes);
    EXPECT_EQ(conteneur->CompteurReferences(), 0);
    if (!c.tenir) {
      Liberer(a);
      Liberer(b);
    }
  }
  conteneur->Free();
}

}  // namespace

namespace {

// An extension that counts its destructions.
class TExtensionComptee : public TObjetInterfacable, public IAutre, public ITroisieme {
  ZV_INTERFACES(TObjetInterfacable, IAutre, ITroisieme)
 public:
  TExtensionComptee(bool ADetacher, int* ALiberations) : TObjetInterfacable(ADetacher), FLiberations(ALiberations) {}
  ~TExtensionComptee() override { ++*FLiberations; }
  int Autre() override { return 7; }
  int Troisieme() override { return 3; }

 private:
  int* FLiberations;
};

// An owned container that nothing references, given two self-freeing
// extensions: the releases that bring its count back to 0 (the one of
// `AjouterInterface` itself, then one through an extension) free nothing;
// freeing the container frees each extension once.
TEST(TObjetInterfacableExtensible, AnUnreferencedOwnedContainerKeepsItsExtensionsUntilItIsFreed) {
  bool dc = false;
  int l1 = 0, l2 = 0;
  TExtensible* c = Creer<TExtensible>(&dc);
  auto* e1 = Creer<TExtensionComptee>(true, &l1);
  auto* e2 = Creer<TExtensionComptee>(true, &l2);
  ASSERT_TRUE(c->AjouterInterface(IAutre::IID, e1));
  ASSERT_TRUE(c->AjouterInterface(ITroisieme::IID, e2));
  EXPECT_EQ(l1, 0);
  EXPECT_EQ(l2, 0);
  EXPECT_EQ(c->CompteurReferences(), 0);
  EXPECT_EQ(c->NombreExtensions(), 2);
  InterrogerLesExtensions(c, 2);
  EXPECT_EQ(c->CompteurReferences(), 0);
  EXPECT_EQ(l1, 0);
  EXPECT_EQ(l2, 0);
  EXPECT_FALSE(dc);
  c->Free();
  EXPECT_TRUE(dc);
  EXPECT_EQ(l1, 1);
  EXPECT_EQ(l2, 1);
}

// The owner of an owned extension frees it: the container's end hands it
// back without container and without counted reference.
TEST(TObjetInterfacableExtensible, AnOwnedExtensionOutlivesItsContainer) {
  bool dc = false;
  int l = 0;
  TExtensible* c = Creer<TExtensible>(&dc);
  auto* e = Creer<TExtensionComptee>(false, &l);
  ASSERT_TRUE(c->AjouterInterface(IAutre::IID, e));
  { TRef<IAutre> a = Supports<IAutre>(c->AsIInterface()); }
  c->Free();
  EXPECT_TRUE(dc);
  EXPECT_EQ(l, 0);
  EXPECT_EQ(e->Conteneur(), nullptr);
  EXPECT_EQ(e->CompteurReferences(), 0);
  { TRef<IAutre> a(e); }  // alone again: its own count, still owned
  EXPECT_EQ(l, 0);
  e->Free();
  EXPECT_EQ(l, 1);
}

// Adding an extension takes and gives back a reference on the container:
// a self-freeing container that nothing references yet is not freed by it,
// and goes with its extension at its last release.
TEST(TObjetInterfacableExtensible, AddingAnExtensionFreesNoSelfFreeingContainer) {
  bool dc = false;
  int l = 0;
  auto* c = Creer<TExtensibleDetache>(&dc);
  ASSERT_TRUE(c->AjouterInterface(IAutre::IID, Creer<TExtensionComptee>(true, &l)));
  EXPECT_FALSE(dc);
  EXPECT_EQ(c->CompteurReferences(), 0);
  { TRef<IAutre> a = Supports<IAutre>(c->AsIInterface()); }
  EXPECT_TRUE(dc);
  EXPECT_EQ(l, 1);
}

}  // namespace
