// The ghost: a small borderless window, always on top and never activated,
// that follows the mouse during the grid list's gestures: a label with the
// dragged row's text, or a hint bubble whose tail points at a column title.
//
// There is one ghost in the process at most, `Fantome` (nil without one).
// Creating a ghost destroys the one that still exists first, so that a
// ghost left hidden (a bubble whose title had no text) is never leaked.
// In a skinned list the ghost has curved corners and a black outline.
//
// Placing keeps the ghost 3 pixels inside the monitor nearest to the point
// (a skinned ghost) or the desktop (a plain one); a skinned bubble pushed
// against the right edge flips its tail to the right.
//
// Thread contract: main thread only.
#pragma once

#include <cstdint>

#include "ui/base/Forms.h"
#include "ui/base/Popup.h"
#include "ui/dessin/PanelsQrT.h"

class TQrTCustomAbstractList;

class TFantome : public TPopupDe<TControlePeint<TForm>> {
 public:
  // As the form is designed: 132 x 23, clBtnFace, "System" of height -13
  // (about 10 points) in clWindowText until a list's font replaces it.
  TFantome();
  bool PourHint = false;
  bool PourQrTHint = false;
  bool PourListe = true;
  bool FSurMVSkinListe = false;
  bool FInverserBulle = false;
  bool FNeedCalcRgn = true;
  bool FBottomFixe = false;
  // The window system the ghost is shown on (its list's), and the list it
  // was made for (a list freed takes its ghost with it).
  plat::WindowSystem* FenetresFantome = nullptr;
  const TQrTCustomAbstractList* ListeFantome = nullptr;
  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;
  // The region of a skinned ghost, in its own coordinates.
  plat::Region CalculerRegion() const;
  // Shows it where it is placed; the popup's own `Montrer` at a point
  // stays callable.
  using TPopupDe<TControlePeint<TForm>>::Montrer;
  void Montrer();

 protected:
  void Paint() override;

 private:
  void PeintureSkinnee(plat::Canvas& ACanvas);
  void PeintureSimple(plat::Canvas& ACanvas);
  // The caption measured word-wrapped in the client width.
  plat::Rect MesurerBulle(plat::Canvas& ACanvas) const;
};

extern TFantome* Fantome;

void CreerFantomeListe(TQrTCustomAbstractList* AListe);
void CreerFantomeBulle(TQrTCustomAbstractList* AListe, bool ABottomFixe);
void PlacerFantome(plat::Point APoint, bool AAjuster);
void ColorerFantome(plat::Point APointEcran, plat::Point APointClient, int32_t ALargeur, int32_t AHauteur);
// The width of the widest line of a text whose lines are separated by CR
// LF; 0 without a canvas.
int32_t LargeurMaxLignes(plat::Canvas* ACanvas, const Chaine& AText);
void DetruireFantome();
