// The skin pack's skinned control: a custom control that finds its skin
// object by name in a skin data and draws the picture of its state.
//
// `SkinDataName` names the skin object ("button", "panel"...); its
// position in the skin data is `SkinObjetIndex`, -1 without (no skin, or
// no object of that name). Giving a skin data (`SetSkinData`) or changing
// the name calls `ChangeSkinData`: the object is looked up again, its
// parameters read (`GetSkinData`), the control's region set
// (`SetControlRegion`) and the control repainted. `Paint` draws the
// unskinned form without an object (`PaintUnskinned`: the control's colour
// and a frame), the state's picture otherwise (`PaintSkinned`).
//
// Thread contract: main thread only.
#pragma once

#include <optional>

#include "platform/canvas/Region.h"
#include "ui/base/Controls.h"
#include "ui/pack/SkinData.h"

class TbsSkinCustomControl : public TCustomControl {
 public:
  TbsSkinData* SkinData() const { return FSkinData; }
  virtual void SetSkinData(TbsSkinData* ASkinData);
  const Chaine& SkinDataName() const { return FSkinDataName; }
  void SetSkinDataName(const Chaine& ANom);
  int32_t SkinObjetIndex() const { return FIndex; }
  void SetSkinObjetIndex(int32_t AIndice) { FIndex = AIndice; }
  // The skin object in use; nil without.
  const TbsObjetSkin* SkinObjet() const { return FSkinData ? FSkinData->Objet(FIndex) : nullptr; }

  // The state drawn: "normal" unless disabled ("inactif").
  virtual Chaine EtatCourant() const { return Enabled ? u"normal" : u"inactif"; }
  virtual void ChangeSkinData();
  // The window shape, nil for the whole rectangle.
  const std::optional<plat::Region>& Region() const { return FRegion; }

 protected:
  // Reads the skin object's parameters; nothing more here.
  virtual void GetSkinData() {}
  virtual void SetControlRegion() { FRegion.reset(); }
  void SetRegion(std::optional<plat::Region> ARegion) { FRegion = std::move(ARegion); }
  void Paint() override;
  virtual void PaintUnskinned(plat::Canvas& ACanvas);
  virtual void PaintSkinned(plat::Canvas& ACanvas, const TbsObjetSkin& AObjet);

 private:
  TbsSkinData* FSkinData = nullptr;
  Chaine FSkinDataName;
  int32_t FIndex = -1;
  std::optional<plat::Region> FRegion;
};
