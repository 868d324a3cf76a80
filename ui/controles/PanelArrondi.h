// The toolkit's rounded panel, and the relay of a container's enabled
// state to its descendants.
//
// `TMVCustomPanelArrondi` is a panel without bevels or border whose window
// takes the rounded outline after every paint (radius 8, every corner but
// the top left, inherited from the nearest rounded ancestor; no border,
// border width 1). A resize asks for a new region.
//
// `TMVTransmetteurActivation` sets `Enabled` on every descendant of its
// control, except below a nested relaying container (whose class relays
// its own subtree when its state changes, as it chooses), and fires
// `SurActivationB` once, after the children, when enabling.
//
// Thread contract: main thread only.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "ui/base/Panels.h"
#include "ui/dessin/Arrondi.h"

class TMVCustomPanelArrondi : public TArrondissable<TCustomPanel> {
 public:
  TMVCustomPanelArrondi();

 protected:
  void Resize() override {
    SetMAJRegion(true);
    TArrondissable<TCustomPanel>::Resize();
  }
  void PaintWindow(plat::Canvas& ADC) override;

 private:
  std::optional<plat::Region> FRegion;
};

class TMVPanelArrondi : public TMVCustomPanelArrondi {
 public:
  TMVPanelArrondi() { Color = 0xF0F0F0; }  // clBtnFace
};

struct IMVTransmetteurActivation : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{FA3FC292-502A-49F1-B424-7FA518C6347D}");
  virtual TNotifyEvent GetSurActivationB() = 0;
  virtual void SetSurActivationB(TNotifyEvent AEvent) = 0;
  virtual void MAJActivationDesDescandants(bool AActivation) = 0;
};

class TMVTransmetteurActivation : public TObject {
 public:
  explicit TMVTransmetteurActivation(TControl* AParent) : FParent(AParent) {}
  TNotifyEvent GetSurActivationB() const { return FSurActivation; }
  void SetSurActivationB(TNotifyEvent AEvent) { FSurActivation = std::move(AEvent); }
  void MAJActivationDesDescandants(bool AActivation);

  static void TransmettreActivation(TControl* AControl, bool AActivation);
  static void TransmettreActivation(TControl* AControl, bool AActivation, const std::vector<TControl*>& AExclusions);

 private:
  TNotifyEvent FSurActivation;
  TControl* FParent;
};

// A container that relays its enabled state: IMVTransmetteurActivation
// delegated to its TMVTransmetteurActivation.
template <class TBase>
class TAvecTransmetteur : public TBase, public virtual TInterfaceControle, public virtual IMVTransmetteurActivation {
 public:
  template <class... A>
  explicit TAvecTransmetteur(A&&... AArguments) : TBase(std::forward<A>(AArguments)...) {
    FTransmetteur = CreerPossede<TMVTransmetteurActivation>(this);
  }
  TNotifyEvent GetSurActivationB() override { return FTransmetteur->GetSurActivationB(); }
  void SetSurActivationB(TNotifyEvent AEvent) override { FTransmetteur->SetSurActivationB(std::move(AEvent)); }
  void MAJActivationDesDescandants(bool AActivation) override { FTransmetteur->MAJActivationDesDescandants(AActivation); }

 private:
  TPossede<TMVTransmetteurActivation> FTransmetteur;
};
