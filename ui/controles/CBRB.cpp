/*
 * Implements a check box and a radio button on one common base, plus variants of both that take
 * colours and font from a skin. A click, accelerator or key ends in `Click`, which calls the
 * subclass's `Basculer`; that sets the state, and the setter calls the subclass's `NotifierClic`,
 * where `OnClick` is raised. Changes of text, font or size go through `RetaillerSiPossible` to the
 * subclass's `Resize`. `Resize` and `Paint` both measure with `TailleNaturelle` and must pass it
 * the same arguments.
 */
#include "ui/controles/CBRB.h"

#include <algorithm>
#include <typeinfo>

#include "platform/canvas/Region.h"
#include "platform/canvas/TextLayout.h"
#include "ui/dessin/OutilsDessin.h"
#include "ui/habillage/JeuxCouleurs.h"
#include "ui/habillage/MVbsSkinData.h"

namespace {

const TFont KPoliceDefaut{u"Arial", 8, 0, 0x000000};

// The font's values copied where they differ.
void PrendrePolice(TControl& AControl, const TFont& APolice) {
  if (!(AControl.Font == APolice)) AControl.SetFont(APolice);
}

}  // namespace

TMVCustomCBRB::TMVCustomCBRB() {
  const TJeuxCouleurs souris = JeuCouleursMV(JCMV_SOURIS);
  Color = souris.CouleurLight;
  FCouleurCoche = souris.CouleurFoncee;
  FCouleurClick = FCouleurCadre = FCouleurInactive = souris.CouleurMoyen1;
  Height = 17;
  Width = 93;
  TabStop = true;
  Font = KPoliceDefaut;
  // Cleared last: while it is set, `RetaillerSiPossible` returns at once, so a control under
  // construction is not resized.
  FEnCreation = false;
}

TMVCustomCBRB::~TMVCustomCBRB() = default;

void TMVCustomCBRB::SetChecked(bool AChecked) {
  // A grayed box has `FChecked` false, so without the test on the state `SetChecked(false)` would
  // return here and leave it grayed.
  if (AChecked == FChecked && FState != cbGrayed) return;
  InitialiserChecked(AChecked);
  NotifierClic();
}

void TMVCustomCBRB::SetState(TCheckBoxState AState) {
  if (EnDestruction()) return;
  InitialiserEtat(AState);
  NotifierClic();
}

void TMVCustomCBRB::InitialiserChecked(bool AChecked) {
  FChecked = AChecked;
  FState = AChecked ? cbChecked : cbUnchecked;
  Invalidate();
}

void TMVCustomCBRB::InitialiserEtat(TCheckBoxState AState) {
  FState = AState;
  FChecked = AState == cbChecked;
  Invalidate();
}

void TMVCustomCBRB::SetAutoSize(bool AAutoSize) {
  FAutoSize = AAutoSize;
  RetaillerSiPossible();
}

void TMVCustomCBRB::SetWordWrap(bool AWordWrap) {
  if (AWordWrap == FWordWrap) return;
  FWordWrap = AWordWrap;
  RetaillerSiPossible();
}

void TMVCustomCBRB::SetTransparent(bool ATransparent) {
  FTransparent = ATransparent;
  Invalidate();
}

void TMVCustomCBRB::RetaillerSiPossible() {
  if ((ComponentState & csLoading) || FEnCreation || FRetaille) return;
  // The flag keeps a size change made inside `Resize` from starting another `Resize`.
  FRetaille = true;
  Resize();
  FRetaille = false;
  Invalidate();
}

void TMVCustomCBRB::Loaded() {
  // The loading flag must go first, or the resize put off during loading would be refused again.
  ComponentState &= static_cast<uint8_t>(~csLoading);
  RetaillerSiPossible();
}

void TMVCustomCBRB::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  // Compared before the base call, which replaces `Width` and `Height`. A plain move skips the
  // resize; with `AutoSize`, outside loading, a given size is at once replaced by the natural one.
  const bool taille = AWidth != Width || AHeight != Height;
  TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  if (taille) RetaillerSiPossible();
}

void TMVCustomCBRB::Click() { Basculer(); }

void TMVCustomCBRB::WndProc(TMessage& AMessage) {
  if (!EnDestruction()) switch (AMessage.Msg) {
      case CM_DIALOGCHAR:
        if (Enabled && IsAccel(static_cast<char16_t>(AMessage.WParam), Caption)) {
          // Focusing an unchecked radio button can already check it through `FocusGained`; the
          // `Click` that follows then finds it checked and only redraws, so `OnClick` is raised
          // once.
          if (CanFocus()) (void)SetFocus();  // a failed request is ignored
          Click();
          AMessage.Result = 1;
          return;
        }
        break;
      case CM_FONTCHANGED:
      case CM_TEXTCHANGED:
        RetaillerSiPossible();
        break;
      case CM_FOCUSCHANGED:
        Invalidate();
        break;
      default:
        break;
    }
  TCustomControl::WndProc(AMessage);
}

void TMVCustomCBRB::MouseDown(TMouseButton AButton, TShiftState AShift, int32_t X, int32_t Y) {
  if (AButton == mbLeft) {
    FCliqueGauche = true;
    if (CanFocus() && Enabled && Visible) (void)SetFocus();
    Invalidate();
  }
  TCustomControl::MouseDown(AButton, AShift, X, Y);
}

void TMVCustomCBRB::MouseUp(TMouseButton AButton, TShiftState AShift, int32_t X, int32_t Y) {
  FCliqueGauche = false;
  Invalidate();
  TCustomControl::MouseUp(AButton, AShift, X, Y);
}

void TMVCustomCBRB::KeyUp(uint16_t& AKey, TShiftState AShift) {
  TCustomControl::KeyUp(AKey, AShift);
  // The base runs first and gets `AKey` by reference, so a key changed there also decides whether
  // this toggles.
  if ((AKey == VK_SPACE || AKey == VK_RETURN) && Focused() && Enabled && ClicAuClavier()) Click();
}

void TMVCustomCBRB::FocusGained(plat::WindowId AAvant) {
  if (EnDestruction()) return;
  TCustomControl::FocusGained(AAvant);
}

void TMVCustomCBRB::FocusLost() {
  if (EnDestruction()) return;
  TCustomControl::FocusLost();
}

// Gives the line height, the text height and the full size the control needs. With a 13 x 13
// frame, a gap of 14, a line of 14 and a caption 12 wide: width 12 + 13 + 14 = 39, height max(13,
// 14 + 2) + 4 = 20. An empty caption, with the adjustment, gives 0 + 13 + 14 - 12 = 15 wide.
TMVCustomCBRB::TTailleNaturelle TMVCustomCBRB::TailleNaturelle(int32_t ACadreLargeur, int32_t ACadreHauteur,
                                                                int32_t AEspace, bool AAjusterSansLegende) const {
  plat::FontEngine& moteur = MoteurPolices();
  const int32_t t = moteur.Metrics(Font, KPixelsParPouceEcran).Height;
  const int32_t sansLegende = AAjusterSansLegende && Caption.empty() ? 12 : 0;
  int32_t a = 0, h = t;
  if (FWordWrap) {
    // Wrapping keeps the current width: what is taken off here is added back in the result, so
    // only the height follows the text. `a` is negative in a very narrow control, hence the clamp
    // for the layout alone.
    a = Width - ACadreLargeur - AEspace + sansLegende;
    const plat::LaidOutText l = plat::LayoutText(moteur, Font, KPixelsParPouceEcran, {0, 0, std::max(a, 0), 0}, Caption,
                                                 plat::kDtWordBreak | plat::kDtCalcRect);
    h = std::max(l.Height, t);
  } else {
    a = moteur.TextWidth(Font, KPixelsParPouceEcran, Caption);
  }
  return {t, h, a + ACadreLargeur + AEspace - sansLegende, std::max(ACadreHauteur, h + 2) + 4};
}

void TMVCustomCBRB::PeindreFondEtTexte(TBitmap& ABitmap, const TTailleNaturelle& ATaille, int32_t ACadreLargeur,
                                       plat::Color ACouleurTexteInactif, bool ALegendeVideElargit) {
  TCanvas& c = ABitmap.Canvas();
  // 4. The caption.
  c.Save();
  c.Brush = plat::kBrushClear;
  c.CurrentFont = Font;
  if (!Enabled) c.CurrentFont.FontColor = ACouleurTexteInactif;
  // Centred when it fits, 14 in 20 giving 3; text as tall as the control or taller starts at 1.
  const int32_t haut = ATaille.h >= Height ? 1 : (Height - ATaille.h) / 2;
  plat::Rect r{ACadreLargeur + 6, haut, Width - 6, Height - 1};
  (void)c.DrawText(r, Caption, FWordWrap ? plat::kDtWordBreak : plat::kDtSingleLine);
  c.Restore();
  // 5. The focus frame.
  if (!AfficherFocus()) return;
  const int32_t N = ATaille.Hauteur;  // max(h + 2, square height) + 4
  // Takes the 4 added by `TailleNaturelle` off again: for N = 20 in a height of 30 the frame runs
  // from 7 to 23, 16 high. A control lower than N gets a frame 1 pixel inside its edges.
  const int32_t y1 = Height < N ? 1 : (Height - N) / 2 + 2, y2 = Height < N ? Height - 1 : (Height + N) / 2 - 2;
  const int32_t x2 = std::min(ATaille.Largeur, Width) - 5 + (ALegendeVideElargit && Caption.empty() ? 6 : 0);
  DessinerCadrePointille(c, {0, y1, x2, y2}, plat::kBlack, true);
}

// The check box.

TMVCustomCheckBox::TMVCustomCheckBox() {
  Font = KPoliceDefaut;
  ControlStyle &= ~csDoubleClicks;
}

// Keeps the mark within the frame: a frame set to 5 round a mark of 7 shrinks the mark to 3. At
// the least frame, 4, a larger mark becomes 2, its own minimum.
void TMVCustomCheckBox::SetHauteurCadre(int32_t AValeur) {
  FHauteurDessinCadre = std::max(AValeur, 4);
  if (FHauteurDessinCadre < FHauteurDessinCoche) FHauteurDessinCoche = FHauteurDessinCadre - 2;
  Invalidate();
}

void TMVCustomCheckBox::SetLargeurCadre(int32_t AValeur) {
  FLargeurDessinCadre = std::max(AValeur, 5);
  if (FLargeurDessinCadre < FLargeurDessinCoche) FLargeurDessinCoche = FLargeurDessinCadre - 2;
  Invalidate();
}

// Here the frame gives way instead: a mark of 15 in a frame of 13 makes the frame 17.
void TMVCustomCheckBox::SetHauteurCoche(int32_t AValeur) {
  FHauteurDessinCoche = std::max(AValeur, 2);
  if (FHauteurDessinCadre < FHauteurDessinCoche) FHauteurDessinCadre = FHauteurDessinCoche + 2;
  Invalidate();
}

void TMVCustomCheckBox::SetLargeurCoche(int32_t AValeur) {
  FLargeurDessinCoche = std::max(AValeur, 3);
  if (FLargeurDessinCadre < FLargeurDessinCoche) FLargeurDessinCadre = FLargeurDessinCoche + 2;
  Invalidate();
}

void TMVCustomCheckBox::NotifierClic() {
  if (!(ComponentState & csLoading) && OnClick) OnClick(this);
}

// The cycle is unchecked, grayed (with `AllowGrayed`), checked, unchecked. A disabled box ignores
// the click, while `SetState` still changes it from code.
void TMVCustomCheckBox::Basculer() {
  if (!Enabled) return;
  switch (FState) {
    case cbUnchecked:
      SetState(AllowGrayed ? cbGrayed : cbChecked);
      break;
    case cbChecked:
      SetState(cbUnchecked);
      break;
    case cbGrayed:
      SetState(cbChecked);
      break;
  }
  Invalidate();
}

void TMVCustomCheckBox::Resize() {
  if (!AutoSize()) return;
  const TTailleNaturelle n = TailleNaturelle(FLargeurDessinCadre, FHauteurDessinCadre, 14, true);
  TCustomControl::SetBounds(Left, Top, n.Largeur, n.Hauteur);
}

void TMVCustomCheckBox::Paint() {
  if (FDessinEnCours) return;
  FDessinEnCours = true;
  TPossede<TBitmap> b = CreerPossede<TBitmap>();
  b->Image = plat::Bitmap(Width, Height, CouleurFond());
  TCanvas& c = b->Canvas();
  if (Transparent()) TMVDessinerObjet::DoTrans(c, *this, false);
  const TTailleNaturelle n = TailleNaturelle(FLargeurDessinCadre, FHauteurDessinCadre, 14, true);
  // Placed from the height of one line, not of the whole text, so the square stays beside the
  // first line of a wrapped caption: (14 + 6 - 13) / 2 = 3.
  const int32_t a = (n.T + 6 - FHauteurDessinCadre) / 2;
  const plat::Rect carre{1, a, 1 + FLargeurDessinCadre, a + FHauteurDessinCadre};
  c.Brush = plat::kBrushSolid;
  c.BrushColor = Enabled ? CouleurCadre() : CouleurInactive();
  c.FrameRect(carre);
  if (CliqueGauche() || Enabled) {
    c.BrushColor = CliqueGauche() ? CouleurClick() : CouleurFondcadre();
    c.FillRect({carre.Left + 1, carre.Top + 1, carre.Right - 1, carre.Bottom - 1});
  }
  if (FState != cbUnchecked) {
    const int32_t g = (FLargeurDessinCadre - FLargeurDessinCoche) / 2 + 1;
    const int32_t h = a + (FHauteurDessinCadre - FHauteurDessinCoche) / 2;
    const plat::Rect marque{g, h, g + FLargeurDessinCoche, h + FHauteurDessinCoche};
    const plat::Color couleur = Enabled ? CouleurCoche() : CouleurInactive();
    if (FState == cbChecked) {
      c.BrushColor = couleur;
      c.FillRect(marque);
    } else {
      TMVDessinerObjet::DessinerHachures(*b, marque, 1, 1, couleur);
    }
  }
  PeindreFondEtTexte(*b, n, FLargeurDessinCadre, CouleurInactive(), true);
  Canvas()->Draw(0, 0, b->Image);
  FDessinEnCours = false;
}

// The radio button.

TMVCustomRadioButton::TMVCustomRadioButton() { Font = KPoliceDefaut; }

void TMVCustomRadioButton::SetDiametreBouton(int32_t AValeur) {
  FDiametreCadre = std::max(std::max(AValeur, 0), FDiametreCoche);
  Invalidate();
}

void TMVCustomRadioButton::SetDiametreCoche(int32_t AValeur) {
  // Unlike the check box, neither diameter moves the other, so to enlarge both the frame must be
  // set first: a mark of 20 asked for in a frame of 12 is cut to 12.
  FDiametreCoche = std::min(std::max(AValeur, 0), FDiametreCadre);
  Invalidate();
}

// Goes on only for a button that is now checked, which also ends the recursion:
// `SetChecked(false)` on a sibling comes back here and returns at once. Siblings with the same
// `GroupeIndex` are cleared before `OnClick`, so the handler sees the group already settled.
// Loading suppresses the event, not the clearing.
void TMVCustomRadioButton::NotifierClic() {
  if (!FChecked) return;
  TabStop = true;
  if (Parent())
    for (int32_t i = 0; i < Parent()->ControlCount(); ++i) {
      auto* r = dynamic_cast<TMVCustomRadioButton*>(Parent()->Controls(i));
      if (!r || r == this || r->GroupeIndex != GroupeIndex) continue;
      r->SetChecked(false);
      r->TabStop = false;
    }
  if (!(ComponentState & csLoading) && OnClick) OnClick(this);
}

void TMVCustomRadioButton::Basculer() {
  // A click never unchecks a radio button; another one of its group, or code, does.
  if (!FChecked) SetChecked(true);
  Invalidate();
}

void TMVCustomRadioButton::FocusGained(plat::WindowId AAvant) {
  TMVCustomCBRB::FocusGained(AAvant);
  if (EnDestruction()) return;
  const TWinControl* avant = TWinControl::FindControl(AAvant);
  // Compares the exact class: focus coming from a plain `TMVCustomRadioButton` does not check this
  // button, while focus from a derived one, from another kind of control or from none does.
  const bool radioSimple = avant && typeid(*avant) == typeid(TMVCustomRadioButton);
  if (avant != this && !radioSimple) Click();
}

void TMVCustomRadioButton::Resize() {
  if (!AutoSize()) return;
  const TTailleNaturelle n = TailleNaturelle(FDiametreCadre, FDiametreCadre, 12, false);
  TCustomControl::SetBounds(Left, Top, n.Largeur, n.Hauteur);
}

void TMVCustomRadioButton::Paint() {
  TPossede<TBitmap> b = CreerPossede<TBitmap>();
  b->Image = plat::Bitmap(Width, Height, CouleurFond());
  TCanvas& c = b->Canvas();
  if (Transparent()) TMVDessinerObjet::DoTrans(c, *this, false);
  const TTailleNaturelle n = TailleNaturelle(FDiametreCadre, FDiametreCadre, 12, false);
  const int32_t a = (n.T + 6 - FDiametreCadre) / 2;
  const plat::Region cercle = plat::Region::Ellipse(1, a, 1 + FDiametreCadre, a + FDiametreCadre);
  c.Brush = plat::kBrushSolid;
  if (Enabled) {
    c.BrushColor = CliqueGauche() ? CouleurClick() : CouleurFondcadre();
    c.FillRegion(cercle);
  }
  c.BrushColor = Enabled ? CouleurCadre() : CouleurInactive();
  c.FrameRegion(cercle, 1, 1);
  if (FState != cbUnchecked) {
    const int32_t g = (FDiametreCadre - FDiametreCoche) / 2 + 1;
    const int32_t h = a + (FDiametreCadre - FDiametreCoche) / 2;
    c.BrushColor = Enabled ? CouleurCoche() : CouleurInactive();
    c.FillRegion(plat::Region::Ellipse(g, h, g + FDiametreCoche, h + FDiametreCoche));
  }
  PeindreFondEtTexte(*b, n, FDiametreCadre, CouleurCadre(), false);
  Canvas()->Draw(0, 0, b->Image);
}

// The skinned variants.

namespace {

template <class T>
void AppliquerSkinCBRB(T& AControle, TMVbsSkinData* ASkin, EnumModeleFont ARole, bool ACouleurClick) {
  if (!ASkin) return;
  const TJeuxCouleurs& j = ASkin->SkinJeuxCouleurs();
  if (!AControle.ParentColor) AControle.Color = j.CouleurLight;
  AControle.SetCouleurCoche(j.CouleurFoncee);
  // The radio button passes false here and keeps the click colour it had.
  if (ACouleurClick) AControle.SetCouleurClick(j.CouleurMoyen1);
  if (AControle.GetUseSkinFont()) PrendrePolice(AControle, ASkin->GetFont(ARole));
}

}  // namespace

TMVSkinCheckBox::TMVSkinCheckBox() {
  SetOnInitialiseSkinData([this](TMVbsSkinData* s) { AppliquerSkinCBRB(*this, s, MF_CHECKBOX, true); });
}

TMVSkinRadioButton::TMVSkinRadioButton() {
  SetOnInitialiseSkinData([this](TMVbsSkinData* s) { AppliquerSkinCBRB(*this, s, MF_RADIO, false); });
}
