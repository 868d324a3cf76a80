/*
 * Builds frames that can carry a skin and paints a group box whose caption interrupts its rounded
 * outline. The box sets its own radius and corners at construction, then measures its font both to
 * paint and to place its children, so the two must use the same text height.
 */
#include "ui/controles/SkinFrame.h"

#include <algorithm>

#include "ui/habillage/MVbsSkinData.h"

ZV_INTERFACE_CONTROLE(IAffichageActualisable);

const TClasseFrame TMVSkinFrame::Classe{u"TMVSkinFrame", &TMVFrame::Classe,
                                        []() -> TMVCustomFrame* { return Creer<TMVSkinFrame>(); }};

// The test is on the exact class address: a derived class must override ClasseFrame, or it is
// taken for the plain frame and loads nothing.
bool TMVSkinFrame::ChargerRessource() {
  // The skinned frame itself, like `TMVFrame`, is designed empty.
  if (ClasseFrame() == &Classe) return false;
  return TSkinnable<TMVFrame, TMVCustomSkinnable>::ChargerRessource();
}

namespace {
constexpr int32_t KMargeLegende = 8;
}  // namespace

TMVCustomGroupBox::TMVCustomGroupBox() {
  BevelOuter = bvNone;
  BevelInner = bvNone;
  ParentColor = true;
  Font = plat::Font{u"Arial", 8, 0, 0x000000};
  Arrondi().SetRayonCourbure(4);
  Arrondi().SetParentRayonCourbure(false);
  Arrondi().SetCoinsArrondis({akHautGauche, akBasGauche, akHautDroit, akBasDroit});
  // Needed for the corners: with no rounded ancestor, SetCoinsArrondis leaves them marked as
  // inherited.
  Arrondi().SetParentCoinsArrondis(false);
}

void TMVCustomGroupBox::SetEnabled(bool AEnabled) {
  TAvecTransmetteur<TArrondissable<TCustomPanel>>::SetEnabled(AEnabled);
  MAJActivationDesDescandants(AEnabled);
}

plat::Rect TMVCustomGroupBox::ZoneInterieure() {
  plat::Bitmap image(1, 1);
  TCanvas c(image);
  c.CurrentFont = Font;
  const int32_t hauteur = c.TextHeight(u"W");
  // The maxima keep the zone from turning inside out in a tiny box. With a text height of 13, a
  // box of 160 x 70 gives {6, 17, 154, 64}.
  return {6, hauteur + 4, std::max(Width - 6, 6), std::max(Height - 6, hauteur + 4)};
}

void TMVCustomGroupBox::PaintWindow(plat::Canvas& ADC) {
  ADC.Save();
  if (!ADC.Engine) ADC.Engine = &MoteurPolices();
  ADC.CurrentFont = Font;
  const int32_t hauteur = ADC.TextHeight(u"W");
  ADC.BrushColor = CouleurEffective();
  ADC.FillRect(ClientRect());
  const TColor bord = Arrondi().CouleurBordure()->Lire(Enabled);
  if (const std::optional<plat::Region> contour = TMVCustomArrondi::CalculerRegion(
          {0, hauteur / 2, Width, Height}, Arrondi().CoinsArrondis(), Arrondi().RayonCourbure())) {
    ADC.BrushColor = bord;
    ADC.FrameRegion(*contour, 1, 1);
  }
  if (!Caption.empty()) {
    const int32_t largeur = ADC.TextWidth(Caption);
    ADC.BrushColor = CouleurEffective();
    // Erases the outline behind the caption, with 2 pixels to spare on each side, so this must
    // come after FrameRegion and before the text.
    ADC.FillRect({KMargeLegende - 2, 0, KMargeLegende + largeur + 2, hauteur});
    ADC.CurrentFont.FontColor = Enabled ? Font.FontColor : bord;
    ADC.Brush = plat::kBrushClear;
    ADC.TextOut(KMargeLegende, 0, Caption);
  }
  ADC.Restore();
}

TMVSkinGroupBox::TMVSkinGroupBox() {
  SetOnInitialiseSkinData([this](TMVbsSkinData* s) {
    if (s && !ParentColor) Color = s->SkinJeuxCouleurs().CouleurLight;
  });
}
