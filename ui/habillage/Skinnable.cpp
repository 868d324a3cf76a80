/*
 * Moves a skin through a tree of controls in both directions. Setting a skin on a control pushes
 * it down to its children, while a control without one searches upwards for the nearest
 * initialised skinnable ancestor. The two companions differ in where the skin is kept and in what
 * they do with nil or with a skin already set.
 */
#include "ui/habillage/Skinnable.h"

#include "ui/habillage/MVbsSkinData.h"
#include "ui/pack/SkinControl.h"

ZV_INTERFACE_CONTROLE(IMVSkinnable);

IMVSkinnable* Skinnable(TControl* AControl) { return dynamic_cast<IMVSkinnable*>(AControl); }

void PropagerSkinData(TControl* AControl, TMVbsSkinData* ASkinData) {
  auto* fenetre = dynamic_cast<TWinControl*>(AControl);
  if (!fenetre) return;
  for (int32_t i = 0; i < fenetre->ControlCount(); ++i) {
    TControl* enfant = fenetre->Controls(i);
    IMVSkinnable* s = Skinnable(enfant);
    if (!s || enfant->EnDestruction()) {
      // Goes through a plain control, or one being freed, without setting anything on it, so that
      // its skinnable descendants are still reached.
      PropagerSkinData(enfant, ASkinData);
      continue;
    }
    // An initialised child keeps its skin (and its subtree) unless the skin
    // is cleared.
    if (!s->IsInitialized() || !ASkinData) s->SetMVSkinData(ASkinData);
  }
}

bool ChercherSkinDataParents(TControl* AControl, TMVbsSkinData*& ASkinData) {
  ASkinData = nullptr;
  for (TControl* p = AControl ? AControl->Parent() : nullptr; p; p = p->Parent()) {
    IMVSkinnable* s = Skinnable(p);
    if (s && s->IsInitialized()) {
      ASkinData = s->GetMVSkinData();
      return true;
    }
  }
  return false;
}

bool TOutilSkinnable::ChercherSkinData(TControl* AControl, TMVbsSkinData*& AObjetSkinData) {
  IMVSkinnable* s = Skinnable(AControl);
  if (s && s->IsInitialized()) {
    AObjetSkinData = s->GetMVSkinData();
    return true;
  }
  return ChercherSkinDataParents(AControl, AObjetSkinData);
}

bool TCompagnonSkinnable::IsInitialized() {
  // A control being designed counts as initialised even with a nil skin, so a search can stop at
  // it and return true with nil.
  return (FControl && FControl->EnConception()) || GetMVSkinData() != nullptr;
}

bool TCompagnonSkinnable::Init() {
  TMVbsSkinData* s = nullptr;
  if (!ChercherSkinDataParents(FControl, s)) return false;
  SetMVSkinData(s);
  return true;
}

void TMVCustomSkinnable::SetMVSkinData(TMVbsSkinData* ASkinData) {
  if (ASkinData == FSkinData) return;
  // Stored before propagating, so a child that looks up its parents meanwhile finds the new skin.
  // The event comes last, after those of the children.
  FSkinData = ASkinData;
  PropagerSkinData(Control(), ASkinData);
  if (ASkinData && OnInitialiseSkinData) OnInitialiseSkinData(FSkinData);
}

void TMVCustomSkinnable::ResetSkinData(bool ATraiteControleFils) {
  if (ATraiteControleFils)
    SetMVSkinData(nullptr);
  else
    FSkinData = nullptr;
}

TMVBSCustomSkinnable::TMVBSCustomSkinnable(TbsSkinCustomControl* AControl)
    : TCompagnonSkinnable(AControl), FPack(AControl) {}

TMVbsSkinData* TMVBSCustomSkinnable::GetMVSkinData() {
  TMVbsSkinData* s = nullptr;
  AccederSkinData(false, false, s);
  return s;
}

void TMVBSCustomSkinnable::AccederSkinData(bool AEcriture, bool APropager, TMVbsSkinData*& ASkinData) {
  if (!FPack) {
    if (!AEcriture) ASkinData = nullptr;
    return;
  }
  if (!AEcriture) {
    // Skin data of another class reads as nil, and the control then counts as not initialised
    // outside design.
    ASkinData = dynamic_cast<TMVbsSkinData*>(FPack->SkinData());
    return;
  }
  if (FPack->SkinData() == ASkinData) return;
  FPack->SetSkinData(ASkinData);
  if (!ASkinData) FPack->SetSkinObjetIndex(-1);
  if (APropager && ASkinData) PropagerSkinData(FPack, ASkinData);
}

void TMVBSCustomSkinnable::SetMVSkinData(TMVbsSkinData* ASkinData) {
  AccederSkinData(true, true, ASkinData);
  if (OnInitialiseSkinData && ASkinData) OnInitialiseSkinData(ASkinData);
}

void TMVBSCustomSkinnable::ResetSkinData(bool ATraiteControleFils) {
  if (ATraiteControleFils) {
    SetMVSkinData(nullptr);
    return;
  }
  TMVbsSkinData* rien = nullptr;
  // The children keep their skin in both branches, since this companion does not propagate nil.
  AccederSkinData(true, false, rien);
}
