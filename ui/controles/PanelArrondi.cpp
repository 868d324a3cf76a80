/*
 * Paints the panel and then applies the rounded window outline, and passes an enabled state down a
 * control tree by recursion. The relay sets a child before going below it, and leaves the inside
 * of a nested relaying container alone.
 */
#include "ui/controles/PanelArrondi.h"

#include <algorithm>

ZV_INTERFACE_CONTROLE(IMVTransmetteurActivation);

TMVCustomPanelArrondi::TMVCustomPanelArrondi() {
  BevelOuter = bvNone;
  BevelInner = bvNone;
  BevelWidth = 1;
  BorderStyle = bsNone;
  BorderWidth = 0;
  Ctl3D = false;
  ParentCtl3D = false;
  Font = plat::Font{u"Arial", 8, 0, 0x000000};
  ParentColor = true;
  Arrondi().SetLargeurBordure(1);
}

void TMVCustomPanelArrondi::PaintWindow(plat::Canvas& ADC) {
  TArrondissable<TCustomPanel>::PaintWindow(ADC);
  AppliquerArrondis(true, &ADC, FRegion, ClientRect(), true);
}

void TMVTransmetteurActivation::MAJActivationDesDescandants(bool AActivation) {
  TransmettreActivation(FParent, AActivation);
  if (AActivation && FSurActivation) FSurActivation(FParent);
  if (FParent) FParent->Invalidate();
}

void TMVTransmetteurActivation::TransmettreActivation(TControl* AControl, bool AActivation) {
  TransmettreActivation(AControl, AActivation, {});
}

void TMVTransmetteurActivation::TransmettreActivation(TControl* AControl, bool AActivation,
                                                      const std::vector<TControl*>& AExclusions) {
  // Ends the recursion: a null control, or one that is not a TWinControl, has no children to
  // visit.
  auto* fenetre = dynamic_cast<TWinControl*>(AControl);
  if (!fenetre) return;
  for (int32_t i = 0; i < fenetre->ControlCount(); ++i) {
    TControl* enfant = fenetre->Controls(i);
    // An excluded child keeps its own state, and this walk does not go below it either.
    if (std::find(AExclusions.begin(), AExclusions.end(), enfant) != AExclusions.end()) continue;
    enfant->SetEnabled(AActivation);
    // A relaying child has relayed by itself.
    if (!dynamic_cast<IMVTransmetteurActivation*>(enfant)) TransmettreActivation(enfant, AActivation, AExclusions);
  }
}
