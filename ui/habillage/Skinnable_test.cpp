/*
 * Checks how skins travel through a small tree that mixes plain, skinnable and skin-pack controls.
 * Each case builds a fresh tree with no skin, sets or clears skins at chosen points, then reads
 * the skin of the controls concerned. The events are recorded as text in the order they fire,
 * which also shows the order of propagation; cases clear that record after their setup so that
 * only the step under test is seen.
 */
#include "ui/habillage/Skinnable.h"

#include <gtest/gtest.h>

#include "ui/habillage/MVbsSkinData.h"
#include "ui/pack/SkinControl.h"

namespace {

using TPanneauSkinnable = TSkinnable<TCustomControl, TMVCustomSkinnable>;
using TPackSkinnable = TSkinnable<TbsSkinCustomControl, TMVBSCustomSkinnable>;

// racine (skinnable) > plat > a (skinnable) > b (skinnable)
//                          > c (skinnable, pack)  > d (skinnable)
struct Arbre {
  TPossede<TPanneauSkinnable> Racine = CreerPossede<TPanneauSkinnable>();
  TPossede<TCustomControl> Plat = CreerPossede<TCustomControl>();
  TPossede<TPanneauSkinnable> A = CreerPossede<TPanneauSkinnable>(), B = CreerPossede<TPanneauSkinnable>(),
                              D = CreerPossede<TPanneauSkinnable>();
  TPossede<TPackSkinnable> C = CreerPossede<TPackSkinnable>();
  TMVbsSkinData S1, S2;
  std::vector<std::string> Evenements;
  Arbre() {
    // The tree is built before any skin is set, so the search made by each SetParent finds nothing
    // and all the controls start uninitialised.
    Plat->SetParent(Racine.get());
    A->SetParent(Plat.get());
    B->SetParent(A.get());
    C->SetParent(Plat.get());
    D->SetParent(C.get());
    for (auto [nom, s] : {std::pair<const char*, IMVSkinnable*>{"racine", Racine.get()}, {"a", A.get()}, {"b", B.get()},
                          {"c", C.get()}, {"d", D.get()}})
      s->SetOnInitialiseSkinData([this, n = std::string(nom)](TMVbsSkinData* k) {
        // The handler copies the name, since the loop variable is gone when it runs, and holds the
        // address of this tree, which must therefore stay in place.
        Evenements.push_back(n + (k == &S1 ? "=S1" : k == &S2 ? "=S2" : "=?"));
      });
  }
};

TEST(Skinnable, UnSkinDonneALaRacineDescendAuxEnfantsParLesControlesSimples) {
  Arbre t;
  t.Racine->SetMVSkinData(&t.S1);
  EXPECT_EQ(t.A->GetMVSkinData(), &t.S1);
  EXPECT_EQ(t.B->GetMVSkinData(), &t.S1);
  EXPECT_EQ(t.C->GetMVSkinData(), &t.S1);
  EXPECT_EQ(t.C->SkinData(), &t.S1);
  EXPECT_EQ(t.D->GetMVSkinData(), &t.S1);
  // A control pushes its skin down before it fires its own event, so children come before parents:
  // a gives the skin to b, which fires first, then a fires; d and c follow the same way, and
  // racine ends.
  EXPECT_EQ(t.Evenements, (std::vector<std::string>{"b=S1", "a=S1", "d=S1", "c=S1", "racine=S1"}));
  // The same skin again: no propagation, no event.
  t.Evenements.clear();
  t.Racine->SetMVSkinData(&t.S1);
  EXPECT_TRUE(t.Evenements.empty());
}

TEST(Skinnable, UnEnfantInitialiseGardeSonSkin) {
  Arbre t;
  // Also gives S2 to b, through a. S1 later stops at a, which is initialised, so b is not reached
  // either, while c, still without a skin, takes S1.
  t.A->SetMVSkinData(&t.S2);
  t.Evenements.clear();
  t.Racine->SetMVSkinData(&t.S1);
  EXPECT_EQ(t.A->GetMVSkinData(), &t.S2);
  EXPECT_EQ(t.B->GetMVSkinData(), &t.S2);
  EXPECT_EQ(t.C->GetMVSkinData(), &t.S1);
}

TEST(Skinnable, NilSurUnControleSimpleVideTousLesDescendantsSansEvenement) {
  Arbre t;
  t.Racine->SetMVSkinData(&t.S1);
  t.Evenements.clear();
  // Nil is the one value that overrides the rule that an initialised child keeps its skin.
  t.Racine->ResetSkinData(true);
  for (IMVSkinnable* s : std::initializer_list<IMVSkinnable*>{t.Racine.get(), t.A.get(), t.B.get(), t.C.get()})
    EXPECT_EQ(s->GetMVSkinData(), nullptr);
  // The pack control was cleared; its own children were not (a pack
  // companion never propagates nil).
  EXPECT_EQ(t.C->SkinObjetIndex(), -1);
  EXPECT_EQ(t.D->GetMVSkinData(), &t.S1);
  EXPECT_TRUE(t.Evenements.empty());
}

TEST(Skinnable, ResetSansLesFilsOublieSeulementLeSkin) {
  Arbre t;
  t.Racine->SetMVSkinData(&t.S1);
  t.Evenements.clear();
  t.A->ResetSkinData(false);
  EXPECT_EQ(t.A->GetMVSkinData(), nullptr);
  // Only the stored pointer of a was cleared, so b keeps the skin it received earlier.
  EXPECT_EQ(t.B->GetMVSkinData(), &t.S1);
  EXPECT_TRUE(t.Evenements.empty());
}

TEST(Skinnable, UnEnfantEnDestructionEstSauteSesEnfantsVisites) {
  Arbre t;
  // Marks a as being freed without freeing it, so the propagation can be watched passing over it
  // to b.
  t.A->ComponentState |= csDestroying;
  t.Racine->SetMVSkinData(&t.S1);
  EXPECT_EQ(t.A->GetMVSkinData(), nullptr);
  EXPECT_EQ(t.B->GetMVSkinData(), &t.S1);
}

TEST(Skinnable, InitNeRendJamaisLeSkinDuControleLuiMeme) {
  Arbre t;
  t.A->SetMVSkinData(&t.S2);
  t.A->ResetSkinData(false);
  // b still holds S2 at this point, but the search goes only upwards and does not look at
  // children.
  EXPECT_FALSE(t.A->Compagnon()->Init());  // no initialised ancestor
  EXPECT_FALSE(t.A->IsInitialized());
  t.Racine->ResetSkinData(false);
  t.Racine->Compagnon()->OnInitialiseSkinData = nullptr;
  t.Racine->SetMVSkinData(&t.S1);
  // The skin just set on racine has already come down to a, so it is cleared again to leave Init
  // something to find.
  t.A->ResetSkinData(false);
  EXPECT_TRUE(t.A->Compagnon()->Init());
  EXPECT_EQ(t.A->GetMVSkinData(), &t.S1);
}

TEST(Skinnable, EtatsInitialises) {
  Arbre t;
  EXPECT_FALSE(IsInitialized(static_cast<TCompagnonSkinnable*>(nullptr)));
  EXPECT_FALSE(t.A->IsInitialized());
  t.A->ComponentState |= csDesigning;
  // Design state alone is enough: the skin is still nil on the next line.
  EXPECT_TRUE(t.A->IsInitialized());
  EXPECT_EQ(t.A->GetMVSkinData(), nullptr);
  EXPECT_TRUE(t.A->GetUseSkinFont());
}

TEST(Skinnable, ChercherSkinData) {
  Arbre t;
  // Starts as S2 so that the failed search can be seen to write nil.
  TMVbsSkinData* s = &t.S2;
  EXPECT_FALSE(TOutilSkinnable::ChercherSkinData(t.Plat.get(), s));
  EXPECT_EQ(s, nullptr);
  t.Racine->ResetSkinData(false);
  t.Racine->Compagnon()->OnInitialiseSkinData = nullptr;
  t.Racine->SetMVSkinData(&t.S1);
  // S1 has already reached a from racine; setting a skin directly replaces it, as only propagation
  // spares initialised controls.
  t.A->SetMVSkinData(&t.S2);
  EXPECT_TRUE(TOutilSkinnable::ChercherSkinData(t.A.get(), s));
  EXPECT_EQ(s, &t.S2);  // its own
  EXPECT_TRUE(TOutilSkinnable::ChercherSkinData(t.Plat.get(), s));
  EXPECT_EQ(s, &t.S1);  // the nearest ancestor's
}

TEST(Skinnable, UnControleDuPackDeclencheLEvenementPourLeMemeSkin) {
  Arbre t;
  t.C->SetMVSkinData(&t.S1);
  t.Evenements.clear();
  t.C->SetMVSkinData(&t.S1);
  // Only c fires. The pack control already has this skin, so the write returns before propagating
  // and d is not told again.
  EXPECT_EQ(t.Evenements, (std::vector<std::string>{"c=S1"}));
}

TEST(Skinnable, UnControleMisSousUnParentSkinnePrendSonSkinEtLePeintAussi) {
  Arbre t;
  t.Racine->SetMVSkinData(&t.S1);
  // Created after racine got its skin, so this control can only obtain it by searching when it is
  // given its parent.
  TPossede<TPanneauSkinnable> e = CreerPossede<TPanneauSkinnable>();
  e->SetParent(t.Plat.get());
  EXPECT_EQ(e->GetMVSkinData(), &t.S1);
  e->ResetSkinData(false);
  plat::Bitmap b(4, 4);
  plat::Canvas c(b);
  // The skin was cleared above, and the paint message makes the control search its parents again
  // before it is handled. The canvas address travels in the message's first parameter.
  e->Perform(WM_PAINT, reinterpret_cast<intptr_t>(&c), 0);
  EXPECT_EQ(e->GetMVSkinData(), &t.S1);
}

}  // namespace
