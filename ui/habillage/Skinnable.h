// The skinnable base: how a control finds the skin data it draws with.
//
// A control asks for its skin when it first needs it, walking up its
// parents to the nearest skinnable control that has one; a control given
// a skin pushes it down to its children (through plain controls, skipping
// skinnable children that already have one unless the skin is nil, and
// skipping controls being freed, whose children are still visited).
//
// A skinnable control implements `IMVSkinnable` by forwarding each
// operation to a companion: `TMVCustomSkinnable` for plain controls (it
// stores the skin), `TMVBSCustomSkinnable` for controls of the skin pack
// (the skin lives in the pack control's `SkinData`). `TSkinnable<Base,
// Companion>` is that forwarding, written once for every skinnable class;
// such a control calls `InitSiNecessaire` before it first draws, when it
// is given a parent and when it finishes loading.
//
// Reference counting goes to the control as a component: none (its owner
// frees it).
//
// Thread contract: main thread only.
#pragma once

#include <functional>

#include "foundation/object/Interface.h"
#include "ui/base/Controls.h"

class TMVbsSkinData;
class TbsSkinCustomControl;

using TEventInitSkinData = std::function<void(TMVbsSkinData* AMVbsSkinData)>;

struct IMVSkinnable : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{ADFAF31E-B697-40A4-917B-A68180A263C9}");
  virtual TMVbsSkinData* GetMVSkinData() = 0;
  virtual void SetMVSkinData(TMVbsSkinData* ASkinData) = 0;
  virtual bool IsInitialized() = 0;
  virtual TEventInitSkinData GetOnInitialiseSkinData() = 0;
  virtual void SetOnInitialiseSkinData(TEventInitSkinData AEvent) = 0;
  virtual bool GetUseSkinFont() = 0;
  virtual void SetUseSkinFont(bool AUseSkinFont) = 0;
  virtual void ResetSkinData(bool ATraiteControleFils) = 0;
};

// The control's IMVSkinnable, nil when it is not skinnable.
IMVSkinnable* Skinnable(TControl* AControl);

// Pushes the skin down the children of a windowed control (anything else
// is ignored).
void PropagerSkinData(TControl* AControl, TMVbsSkinData* ASkinData);
// The skin of the nearest initialised skinnable ancestor (not the control
// itself); false, with nil, when there is none.
bool ChercherSkinDataParents(TControl* AControl, TMVbsSkinData*& ASkinData);

struct TOutilSkinnable {
  // The control's own skin when it is skinnable and initialised, else its
  // nearest ancestor's.
  static bool ChercherSkinData(TControl* AControl, TMVbsSkinData*& AObjetSkinData);
};

// What both companions share: the owning control, the event and the font
// flag, and the search of an ancestor's skin.
class TCompagnonSkinnable : public TObject {
 public:
  explicit TCompagnonSkinnable(TControl* AControl) : FControl(AControl) {}
  virtual TMVbsSkinData* GetMVSkinData() = 0;
  virtual void SetMVSkinData(TMVbsSkinData* ASkinData) = 0;
  virtual bool IsInitialized();
  virtual void ResetSkinData(bool ATraiteControleFils) = 0;
  // Searches the parents (not the control) and, when a skin is found, sets
  // it.
  bool Init();
  void InitSiNecessaire() {
    if (!IsInitialized()) Init();
  }
  TEventInitSkinData OnInitialiseSkinData;
  bool UseSkinFont = true;
  TControl* Control() const { return FControl; }

 private:
  TControl* FControl;
};

// The companion of plain controls: the skin is stored here (not owned).
class TMVCustomSkinnable : public TCompagnonSkinnable {
 public:
  using TCompagnonSkinnable::TCompagnonSkinnable;
  TMVbsSkinData* GetMVSkinData() override { return FSkinData; }
  void SetMVSkinData(TMVbsSkinData* ASkinData) override;
  void ResetSkinData(bool ATraiteControleFils) override;

 private:
  TMVbsSkinData* FSkinData = nullptr;
};

// The companion of skin-pack controls: the skin is the pack control's.
class TMVBSCustomSkinnable : public TCompagnonSkinnable {
 public:
  explicit TMVBSCustomSkinnable(TbsSkinCustomControl* AControl);
  TMVbsSkinData* GetMVSkinData() override;
  // Written with propagation; the event fires for any non-nil skin, the
  // same one included.
  void SetMVSkinData(TMVbsSkinData* ASkinData) override;
  void ResetSkinData(bool ATraiteControleFils) override;
  // Reads or writes the pack control's skin; writing nil also sets its
  // skin object's position to -1. A nil skin is never propagated.
  void AccederSkinData(bool AEcriture, bool APropager, TMVbsSkinData*& ASkinData);

 private:
  TbsSkinCustomControl* FPack;
};

// The nil-safe test of a companion: false for a missing one.
inline bool IsInitialized(TCompagnonSkinnable* ACompagnon) { return ACompagnon && ACompagnon->IsInitialized(); }

// A skinnable control: TBase a control class, TCompagnon its companion.
template <class TBase, class TCompagnon>
class TSkinnable : public TBase, public virtual TInterfaceControle, public virtual IMVSkinnable {
 public:
  template <class... A>
  explicit TSkinnable(A&&... AArguments) : TBase(std::forward<A>(AArguments)...) {
    FCompagnon = CreerPossede<TCompagnon>(this);
  }

  TMVbsSkinData* GetMVSkinData() override { return FCompagnon ? FCompagnon->GetMVSkinData() : nullptr; }
  void SetMVSkinData(TMVbsSkinData* ASkinData) override {
    if (FCompagnon) FCompagnon->SetMVSkinData(ASkinData);
  }
  bool IsInitialized() override { return ::IsInitialized(FCompagnon.get()); }
  TEventInitSkinData GetOnInitialiseSkinData() override {
    return FCompagnon ? FCompagnon->OnInitialiseSkinData : TEventInitSkinData{};
  }
  void SetOnInitialiseSkinData(TEventInitSkinData AEvent) override {
    if (FCompagnon) FCompagnon->OnInitialiseSkinData = std::move(AEvent);
  }
  bool GetUseSkinFont() override { return FCompagnon && FCompagnon->UseSkinFont; }
  void SetUseSkinFont(bool AUseSkinFont) override {
    if (FCompagnon) FCompagnon->UseSkinFont = AUseSkinFont;
  }
  void ResetSkinData(bool ATraiteControleFils) override {
    if (FCompagnon) FCompagnon->ResetSkinData(ATraiteControleFils);
  }
  void InitSiNecessaire() {
    if (FCompagnon) FCompagnon->InitSiNecessaire();
  }
  TCompagnon* Compagnon() const { return FCompagnon.get(); }

  // Given a parent: its skin is looked for.
  void SetParent(TWinControl* AParent) override {
    TBase::SetParent(AParent);
    if (AParent) InitSiNecessaire();
  }
  // Before it erases or paints, at the latest.
  void WndProc(TMessage& AMessage) override {
    if (AMessage.Msg == WM_ERASEBKGND || AMessage.Msg == WM_PAINT) InitSiNecessaire();
    TBase::WndProc(AMessage);
  }

 protected:
  // The companion field cleared first, then the companion freed (a
  // control being freed is never asked for its skin through it).
  void BeforeDestruction() override {
    TBase::BeforeDestruction();
    TPossede<TCompagnon> compagnon = std::move(FCompagnon);
  }

 private:
  TPossede<TCompagnon> FCompagnon;
};
