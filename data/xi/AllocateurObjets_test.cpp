#include "data/xi/AllocateurObjets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Objects that count their constructions and destructions.
int GVivants = 0;
int GDetruits = 0;
TypeGestionObjets GestionComptee(int32_t ATaille, int32_t AAlignement) {
  TypeGestionObjets g;
  g.FTailleObjet = ATaille;
  g.FAlignementObjet = AAlignement;
  g.FDestructeurNecessaire = true;
  g.FConstruire = [](void*) { ++GVivants; };
  g.FDetruire = [](void*) {
    --GVivants;
    ++GDetruits;
  };
  return g;
}

// Elements are packed at the objects' own alignment (one pointer at least),
// and carry nothing else: consecutive objects of one block are one element
// apart, each at a multiple of its alignment.
TEST(AllocateurObjets, ElementsAuPasDeLObjet) {
  const struct {
    int32_t Taille, Alignement, Element;
  } cas[] = {{20, 4, 20}, {4, 4, 8}, {24, 8, 24}, {28, 4, 28}, {48, 16, 48}, {40, 16, 48}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Taille);
    TAllocateurRawObjects a(GestionComptee(c.Taille, c.Alignement), false, 10);
    EXPECT_EQ(a.TailleElement(), c.Element);
    auto* p = static_cast<char*>(a.AllouerObjet());
    for (int i = 1; i < 10; ++i) {
      auto* q = static_cast<char*>(a.AllouerObjet());
      EXPECT_EQ(q - p, c.Element);
      EXPECT_EQ(reinterpret_cast<uintptr_t>(q) % static_cast<uintptr_t>(c.Alignement), 0u);
      p = q;
    }
    a.Clear();
    EXPECT_EQ(GVivants, 0);
  }
}

// Clear destroys every live object once, and none of the recycled ones,
// whether the recycled ones were handed out again or not.
TEST(AllocateurObjets, ClearDetruitLesVivantsSeulement) {
  const struct {
    int Crees, Liberes, Repris;
  } cas[] = {{30, 0, 0}, {30, 7, 0}, {30, 7, 3}, {30, 30, 0}, {1, 1, 1}, {0, 0, 0}};
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Crees << " " << c.Liberes << " " << c.Repris);
    GDetruits = 0;
    TAllocateurRawObjects a(GestionComptee(20, 4), false, 10);
    std::vector<void*> objets;
    for (int i = 0; i < c.Crees; ++i) objets.push_back(a.AllouerObjet());
    for (int i = 0; i < c.Liberes; ++i) a.DetruireObjet(objets[static_cast<size_t>(i * 7 % c.Crees)]);
    for (int i = 0; i < c.Repris; ++i) a.AllouerObjet();
    EXPECT_EQ(a.NbElemsAlloues(), c.Crees - c.Liberes + c.Repris);
    a.Clear();
    EXPECT_EQ(GVivants, 0);
    EXPECT_EQ(GDetruits, c.Crees + c.Repris);
    EXPECT_EQ(a.NbElemsAlloues(), 0);
  }
}

// After Reserver the announced elements come from one block, one element
// apart; the block after it grows from that count; a reserve that the room
// left covers changes nothing.
TEST(AllocateurObjets, ReserverUnSeulBloc) {
  TAllocateurParBloc a(20, 10, 4);
  a.Reserver(1000);
  auto* p = static_cast<char*>(a.Allouer());
  for (int i = 1; i < 1000; ++i) {
    auto* q = static_cast<char*>(a.Allouer());
    ASSERT_EQ(q - p, 20);
    p = q;
  }
  EXPECT_EQ(a.NbElementsProchaineAlloc(), 1501);
  a.Reserver(3);
  EXPECT_EQ(a.NbElementsProchaineAlloc(), 1501);
  a.Allouer();
  a.Reserver(1000);  // 1500 left in the new block
  EXPECT_EQ(a.NbElementsProchaineAlloc(), 1501 + 750 + 1);
}

}  // namespace
