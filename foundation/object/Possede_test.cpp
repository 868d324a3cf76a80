#include "foundation/object/Possede.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "foundation/object/TObjetInterfacable.h"

namespace {

// Counts its frees (through the destruction hook: `Liberer`, not `delete`).
class TTemoin : public TObject {
 public:
  explicit TTemoin(int* ALiberations) : FLiberations(ALiberations) {}
  void BeforeDestruction() override { ++*FLiberations; }
  int* FLiberations;
};
class TTemoinDerive : public TTemoin {
 public:
  using TTemoin::TTemoin;
};

TEST(Possede, LibereSonObjetQuandUneExceptionQuitteLaPortee) {
  int liberations = 0;
  try {
    TPossede<TTemoin> p = CreerPossede<TTemoin>(&liberations);
    ASSERT_TRUE(p);
    throw std::runtime_error("échec");
  } catch (const std::runtime_error&) {
    EXPECT_EQ(liberations, 1);
  }
  EXPECT_EQ(liberations, 1);
}

TEST(Possede, UnSeulProprietaireALaFois) {
  int a = 0, b = 0, c = 0;
  {
    TPossede<TTemoin> p = CreerPossede<TTemoin>(&a);
    TPossede<TTemoin> q = std::move(p);  // moves: freed once, by q
    EXPECT_FALSE(p);
    EXPECT_EQ(q->FLiberations, &a);
    TPossede<TTemoin> d(CreerPossede<TTemoinDerive>(&b));  // a derived class's handle converts
    q = std::move(d);                                     // frees what q held
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    q.Remplacer(Creer<TTemoin>(&c));  // frees b's
    EXPECT_EQ(b, 1);
    TTemoin* donne = q.Detacher();  // given away: not freed by q
    EXPECT_FALSE(q);
    Liberer(donne);
    EXPECT_EQ(c, 1);
    TPossede<TTemoin> vide;
    EXPECT_EQ(vide.get(), nullptr);
  }
  EXPECT_EQ(a + b + c, 3);
}

// The reports of frees with references held, as a test sees them.
struct TRapport {
  const TObjetInterfacable* Objet;
  int32_t References;
};
std::vector<TRapport> GRapports;

class TRapportsObserves {
 public:
  TRapportsObserves()
      : FAvant(DefinirRapportLiberationReferencee([](const TObjetInterfacable* o, int32_t n) {
          GRapports.push_back({o, n});
        })) {
    GRapports.clear();
  }
  ~TRapportsObserves() { DefinirRapportLiberationReferencee(FAvant); }

 private:
  TRapportLiberationReferencee FAvant;
};

TEST(Possede, LibererUnObjetEncoreReferenceEstSignaleEnDebug) {
#ifdef NDEBUG
  GTEST_SKIP() << "checked in debug builds only";
#else
  TRapportsObserves observes;
  // Owned by its creator, two references still held when freed.
  auto* o = Creer<TObjetInterfacable>(false);
  o->_AddRef();
  o->_AddRef();
  const TObjetInterfacable* adresse = o;
  Liberer(o);
  ASSERT_EQ(GRapports.size(), 1u);
  EXPECT_EQ(GRapports[0].Objet, adresse);
  EXPECT_EQ(GRapports[0].References, 2);
  // No reference held, or the last one given back: nothing to report.
  GRapports.clear();
  TPossede<TObjetInterfacable> p = CreerPossede<TObjetInterfacable>(false);
  {
    TRef<IInterface> r(p->AsIInterface());
  }
  p.Remplacer();
  auto* detache = Creer<TObjetInterfacable>(true);
  TRef<IInterface>(detache->AsIInterface()) = nullptr;  // frees itself with its last reference
  EXPECT_TRUE(GRapports.empty());
#endif
}

}  // namespace
