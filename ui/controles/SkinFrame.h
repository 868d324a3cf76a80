// The skinned frame, the group box, and the refresh of a screen's displays.
//
// `TMVSkinFrame` is a `TMVFrame` with the skinnable companion of plain
// controls: it finds its skin among its parents and hands it to the
// controls it holds. By itself it reads no description and is 320 x 240;
// a derived class is built from its registered description (Frame.h).
//
// `TMVCustomGroupBox` frames its children in a rounded outline (radius 4,
// every corner, in the outline's border colour for its state) that starts
// at half the caption's height; the caption is written at x 8 on the box's
// colour (the parent's with `ParentColor`), in the font's colour, grey
// when disabled. Its window keeps its rectangle. Its enabled state is
// relayed to its descendants (`IMVTransmetteurActivation`); `ZoneInterieure`
// is where its children go. `TMVSkinGroupBox` adds the skinnable
// companion; given a skin, unless `ParentColor`, it takes the colour set's
// CouleurLight.
//
// `IAffichageActualisable` is what a display of a screen implements so
// that the screen can refresh it when it is shown or when the state of the
// program changes; the screen finds it on the display's control.
//
// Thread contract: main thread only.
#pragma once

#include <optional>

#include "ui/controles/PanelArrondi.h"
#include "ui/dialogues/Frame.h"
#include "ui/habillage/Skinnable.h"

struct IAffichageActualisable : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{5B0E7C31-6A2D-4C1B-9E3F-2D8A41C7F0B6}");
  virtual void Actualiser() = 0;
};

class TMVSkinFrame : public TSkinnable<TMVFrame, TMVCustomSkinnable> {
 public:
  static const TClasseFrame Classe;
  TMVCustomFrameClass ClasseFrame() const override { return &Classe; }
  bool ChargerRessource() override;
};

class TMVCustomGroupBox : public TAvecTransmetteur<TArrondissable<TCustomPanel>> {
 public:
  TMVCustomGroupBox();
  void SetEnabled(bool AEnabled) override;
  // Where the children go: inside the outline, under the caption.
  plat::Rect ZoneInterieure();

 protected:
  void PaintWindow(plat::Canvas& ADC) override;
};

class TMVGroupBox : public TMVCustomGroupBox {};

class TMVSkinGroupBox : public TSkinnable<TMVCustomGroupBox, TMVCustomSkinnable> {
 public:
  TMVSkinGroupBox();
};
