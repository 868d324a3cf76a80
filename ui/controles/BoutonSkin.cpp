/*
 * Draws and drives a skinned button that can stay down in a group, sit edge to edge with its
 * neighbours and fit its width to its caption. Mouse, key and dialog messages change the pressed
 * and hover flags, which PressedLook combines into one look, and they lead to ButtonClick, which
 * runs the handler or the action. GetSkinData copies the skin's states and colours into the
 * button; PaintSkinned draws from them and falls back on PaintUnskinned when the state has no
 * usable picture.
 */
#include "ui/controles/BoutonSkin.h"

#include <algorithm>

#include "platform/canvas/TextLayout.h"
#include "platform/window/Window.h"
#include "ui/base/Focus.h"
#include "ui/dessin/OutilsDessin.h"
#include "ui/habillage/MVbsSkinData.h"

namespace {

constexpr plat::Color KCadreEnfonce = 0x800000, KFondEnfonce = 0xB59285, KFondSurvol = 0xD2BDB6;

// The result includes the button itself, in the parent's order of controls, and is empty without a
// parent.
std::vector<TMVbsSkinButton*> Freres(const TMVbsSkinButton& ABouton) {
  std::vector<TMVbsSkinButton*> v;
  if (!ABouton.Parent()) return v;
  for (int32_t i = 0; i < ABouton.Parent()->ControlCount(); ++i)
    if (auto* b = dynamic_cast<TMVbsSkinButton*>(ABouton.Parent()->Controls(i))) v.push_back(b);
  return v;
}

// Null when the skin has no font for the role. The pointer leads into AObjet, so it must not
// outlive it.
const plat::Font* PoliceDuRole(const TbsObjetSkin& AObjet, std::u16string_view ARole) {
  for (const TbsPoliceSkin& p : AObjet.Polices)
    if (p.Role == ARole) return &p.Police;
  return nullptr;
}

}  // namespace

TMVbsSkinButton::TMVbsSkinButton() {
  ControlStyle &= ~csClickEvents;  // the button presses itself (ButtonClick)
  TabStop = true;
  SetSkinDataName(u"button");
  Width = 75;
  Height = 26;
  Font = {u"Arial", 8, 0, 0};
}

int32_t TMVbsSkinButton::LargeurDuBouton() const {
  const int32_t texte = TMVRetaillageObjet::LargeurTexteSelonPolice(Font, Caption);
  // Up to 25 characters the text gets 30 pixels of room, beyond that 60, and the button is at
  // least 75 wide: a short text of 40 gives 75, one of 100 gives 130.
  return std::max(texte + (Caption.size() <= 25 ? 30 : 60), 75);
}

void TMVbsSkinButton::SetCharteGraphique(bool AValeur) {
  if (AValeur == FCharteGraphique) return;
  FCharteGraphique = AValeur;
  AjusterLargeur();
}

void TMVbsSkinButton::AjusterLargeur() {
  if ((ComponentState & csLoading) || !FCharteGraphique) return;
  const int32_t w = LargeurDuBouton();
  if (w == Width) return;
  // In a right-aligned group the right edge stays: Left 200 and Width 75 growing to 100 gives Left
  // 175.
  const int32_t gauche = FGroupeAlignement == taRightJustifyLR ? Left + Width - w : Left;
  SetBounds(gauche, Top, w, Height);
  if (FGroupeAlignementIndex != -1) TasserGroupe();
}

void TMVbsSkinButton::SetGroupeAlignement(TLeftRight AValeur) {
  if (AValeur == FGroupeAlignement) return;
  FGroupeAlignement = AValeur;
  if (FGroupeAlignementIndex == -1) return;
  // Writes the siblings' fields directly: their setter would spread the value through the group
  // again. No button moves here.
  for (TMVbsSkinButton* b : Freres(*this))
    if (b != this && b->FGroupeAlignementIndex == FGroupeAlignementIndex) b->FGroupeAlignement = AValeur;
}

void TMVbsSkinButton::SetGroupeAlignementIndex(int32_t AValeur) {
  if (AValeur == FGroupeAlignementIndex) return;
  FGroupeAlignementIndex = AValeur;
  if (AValeur != -1) TasserGroupe();
}

// Packs the buttons that share this one's group index. The button at the aligned end is the anchor
// and stays; this button and those beyond it, away from the anchor, are moved against their
// neighbour. For example, left-aligned buttons at 0, 75 and 150, each 75 wide, become 0, 75 and
// 175 when the middle one grows to 100.
void TMVbsSkinButton::TasserGroupe() {
  std::vector<TMVbsSkinButton*> g;
  for (TMVbsSkinButton* b : Freres(*this))
    if (b->FGroupeAlignementIndex == FGroupeAlignementIndex) g.push_back(b);
  // Buttons at the same Left keep the parent's order.
  std::stable_sort(g.begin(), g.end(), [](const TMVbsSkinButton* a, const TMVbsSkinButton* b) { return a->Left < b->Left; });
  const auto n = static_cast<int64_t>(g.size());
  if (FGroupeAlignement == taRightJustifyLR) {
    // Goes from right to left so that each neighbour is already in place when its edge is read.
    // The signed index lets a group of one end the loop at once, with i = -1.
    for (int64_t i = n - 2; i >= 0; --i) {
      TMVbsSkinButton* b = g[static_cast<size_t>(i)];
      const TMVbsSkinButton* suivant = g[static_cast<size_t>(i + 1)];
      if (b == this || b->Left <= Left) b->SetBounds(suivant->Left - b->Width, b->Top, b->Width, b->Height);
    }
  } else {
    for (int64_t i = 1; i < n; ++i) {
      TMVbsSkinButton* b = g[static_cast<size_t>(i)];
      const TMVbsSkinButton* precedent = g[static_cast<size_t>(i - 1)];
      if (b == this || b->Left >= Left) b->SetBounds(precedent->Left + precedent->Width, b->Top, b->Width, b->Height);
    }
  }
}

void TMVbsSkinButton::SetGroupIndex(int32_t AValeur) {
  FGroupIndex = AValeur;
  // A grouped button gives up the focus; going back to 0 does not restore it, SetCanFocused(true)
  // does.
  if (AValeur != 0) SetCanFocused(false);
}

void TMVbsSkinButton::SetCanFocused(bool AValeur) {
  FCanFocused = AValeur;
  TabStop = AValeur;
}

void TMVbsSkinButton::SetDown(bool AValeur) {
  FDown = AValeur;
  Invalidate();
  if (!FDown || FGroupIndex == 0 || AllowAllUp) return;
  // The nested call returns at the test above because its FDown is false, so the recursion is one
  // level deep.
  for (TMVbsSkinButton* b : Freres(*this))
    if (b != this && b->FGroupIndex == FGroupIndex && b->FDown) b->SetDown(false);
}

void TMVbsSkinButton::SetDefault(bool AValeur) {
  FDefault = AValeur;
  if (!HandleAllocated()) {
    FActive = AValeur;  // what the button is when its window comes
    return;
  }
  if (!FCanFocused) return;
  // Repeats the focus message with the control that is active now, because FActive is worked out
  // from FDefault in WndProc.
  if (TCustomForm* f = GetParentForm(*this))
    f->Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<intptr_t>(f->ActiveControl()));
}

bool TMVbsSkinButton::PressedLook() const {
  // A plain button held by the mouse looks up again once the pointer leaves it; one held down with
  // Space looks pressed through its focus; a grouped one that is down looks pressed in any case.
  return FDown && (FMouseIn || (Focused() && !FMouseDown) || FGroupIndex != 0);
}

void TMVbsSkinButton::SetGlyph(const TBitmap& AGlyph) {
  FGlyph->Image = AGlyph.Image;
  FGlyph->Transparent = AGlyph.Transparent;
  FGlyph->TransparentColor = AGlyph.TransparentColor;
  Invalidate();
}

void TMVbsSkinButton::SetAction(TCustomAction* AAction) {
  // FOnClickDeLAction marks an OnClick borrowed from the action: it goes with that action, while a
  // handler set by the program stays.
  if (FOnClickDeLAction) {
    OnClick = nullptr;
    FOnClickDeLAction = false;
  }
  FAction = AAction;
  if (!FAction) return;
  if (!OnClick && FAction->OnExecute) {
    OnClick = FAction->OnExecute;
    FOnClickDeLAction = true;
  }
  // The action's caption and hint only fill empty ones, but its enabled state is taken in every
  // case.
  if (Caption.empty()) SetText(FAction->Caption);
  if (Hint.empty()) Hint = FAction->Hint;
  SetEnabled(FAction->Enabled);
}

void TMVbsSkinButton::ButtonClick() {
  // Set before the handler or the action runs, so either can still replace the form's result.
  if (FCanFocused)
    if (TCustomForm* f = GetParentForm(*this)) f->ModalResult = ModalResult;
  // The program's own OnClick comes before the action. A borrowed one is passed over here so that
  // the action runs through Execute.
  if (OnClick && FAction && !FOnClickDeLAction) {
    OnClick(this);
    return;
  }
  if (!EnConception() && FAction) {
    (void)FAction->Execute();
    return;
  }
  if (OnClick) OnClick(this);
}

void TMVbsSkinButton::Click() {
  if (!FAction) TSkinnable::Click();
}

void TMVbsSkinButton::WndProc(TMessage& AMessage) {
  switch (AMessage.Msg) {
    case CM_DIALOGKEY:
      // Enter goes to the active button, which need not have the focus. Handled keys set Result to
      // 1 and skip the inherited WndProc.
      if (AMessage.WParam == VK_RETURN && FActive && Enabled && Visible) {
        ButtonClick();
        AMessage.Result = 1;
        return;
      }
      if (AMessage.WParam == VK_ESCAPE && Cancel && FCanFocused && !(EtatTouches() & (ssShift | ssAlt | ssCtrl)) &&
          CanFocus()) {
        ButtonClick();
        AMessage.Result = 1;
        return;
      }
      break;
    case CM_DIALOGCHAR:
      if (FCanFocused && Enabled && IsAccel(static_cast<char16_t>(AMessage.WParam), Caption) && CanFocus()) {
        (void)SetFocus();
        ButtonClick();
        AMessage.Result = 1;
        return;
      }
      break;
    case CM_FOCUSCHANGED: {
      // The cast gives null when the focus is on no button, and the default button is then the
      // active one. A focused button of this class takes that role over from it.
      auto* focus = dynamic_cast<TMVbsSkinButton*>(reinterpret_cast<TWinControl*>(AMessage.LParam));
      const bool actif = focus ? focus == this : FDefault;
      if (actif != FActive) {
        FActive = actif;
        Invalidate();
      }
      break;
    }
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
      AjusterLargeur();
      Invalidate();
      break;
    case CM_ENABLEDCHANGED:
      // Forgets the hover, so a button enabled again is not lit until the mouse enters or presses
      // it.
      FMouseIn = false;
      Invalidate();
      break;
    default:
      break;
  }
  TSkinnable::WndProc(AMessage);
}

void TMVbsSkinButton::KeyDown(uint16_t& AKey, TShiftState AShift) {
  // The key is passed by reference, so the inherited call can change it before it is tested here.
  TSkinnable::KeyDown(AKey, AShift);
  if (!FCanFocused) return;
  if (AKey == VK_SPACE) {
    FDown = true;
    Invalidate();
  } else if (AKey == VK_RETURN) {
    ButtonClick();
  }
}

void TMVbsSkinButton::KeyUp(uint16_t& AKey, TShiftState AShift) {
  TSkinnable::KeyUp(AKey, AShift);
  if (!FCanFocused || AKey != VK_SPACE) return;
  FDown = false;
  Invalidate();
  ButtonClick();
}

void TMVbsSkinButton::MouseDown(TMouseButton AButton, TShiftState AShift, int32_t X, int32_t Y) {
  if (AButton == mbLeft) {
    if (FCanFocused && !EnConception() && !Focused()) {
      // Paint does nothing while this flag is set, so the focus change does not draw the button
      // before its pressed state is known.
      FClicksDisabled = true;
      (void)SetFocus();
      FClicksDisabled = false;
      if (!Focused()) return;  // the press is ignored
    }
    FMouseDown = true;
    if (!FDown) {
      FMouseIn = true;
      SetDown(true);
      // A grouped button clicks on the press, a plain one on the release. FAllowAllUpCheck tells
      // the press that put the button down (false) from a later one (true): only the release of
      // the later one can bring it up, if AllowAllUp is set.
      if (FGroupIndex != 0) {
        ButtonClick();
        FAllowAllUpCheck = false;
      }
    } else if (FGroupIndex != 0) {
      FAllowAllUpCheck = true;
    }
  }
  TSkinnable::MouseDown(AButton, AShift, X, Y);
}

void TMVbsSkinButton::MouseUp(TMouseButton AButton, TShiftState AShift, int32_t X, int32_t Y) {
  if (AButton == mbLeft && FMouseDown) {
    FMouseDown = false;
    const bool dedans = ClientRect().Contains(X, Y);
    if (FGroupIndex == 0) {
      // Releasing outside the button cancels the press: no click follows.
      if (dedans) {
        SetDown(false);
        ButtonClick();
      } else {
        FDown = false;  // up, without repaint
      }
    } else if (FDown && AllowAllUp && FAllowAllUpCheck && dedans) {
      SetDown(false);
      ButtonClick();
    }
  }
  TSkinnable::MouseUp(AButton, AShift, X, Y);
}

void TMVbsSkinButton::MouseEnter() {
  if (EnConception()) return;
  FMouseIn = true;
  // A grouped button that is down looks the same with or without the mouse, so it needs no
  // repaint.
  if (!(FDown && FGroupIndex != 0)) Invalidate();
}

void TMVbsSkinButton::MouseLeave() {
  if (EnConception()) return;
  FMouseIn = false;
  if (!(FDown && FGroupIndex != 0)) Invalidate();
}

void TMVbsSkinButton::FocusGained(plat::WindowId AAvant) {
  TSkinnable::FocusGained(AAvant);
}

void TMVbsSkinButton::FocusLost() {
  // A plain button must not stay pressed when the release of Space goes to another control; a
  // grouped one keeps its state.
  if (FGroupIndex == 0) FDown = false;
  TSkinnable::FocusLost();
}

void TMVbsSkinButton::GetSkinData() {
  const TbsObjetSkin* o = SkinObjet();
  if (!o) return;
  auto etat = [&](std::u16string_view nom) {
    const TbsEtatSkin* e = o->Etat(nom);
    return e ? *e : TbsEtatSkin{};
  };
  FNormal = etat(u"normal");
  FActif = etat(u"actif");
  FEnfonce = etat(u"enfonce");
  FInactif = etat(u"inactif");
  // The order matters: a missing "enfonce" takes "actif", which must already have taken "normal"
  // if it was missing too. FInactif stays empty, and PaintSkinned tests for that.
  if (FActif.Rect.IsEmpty()) FActif = FNormal;
  if (FEnfonce.Rect.IsEmpty()) FEnfonce = FActif;
  const plat::Font* texte = PoliceDuRole(*o, u"texte");
  if (texte) {
    FontName = texte->Name;
    FontHeight = texte->Size;
    FontStyle = texte->Style;
    FontColor = texte->FontColor;
    TFont f = Font;
    f.Name = texte->Name;
    f.Size = texte->Size;
    f.Style = texte->Style;
    f.FontColor = texte->FontColor;
    if (!(f == Font)) Font = f;  // no new width: the skin gives the look only
  }
  const plat::Font* actif = PoliceDuRole(*o, u"actif");
  const plat::Font* enfonce = PoliceDuRole(*o, u"enfonce");
  // Missing colours fall back in the same way, from pressed to hover to normal.
  ActiveFontColor = actif ? actif->FontColor : FontColor;
  DownFontColor = enfonce ? enfonce->FontColor : ActiveFontColor;
  if (auto* s = dynamic_cast<TMVbsSkinData*>(SkinData())) DisabledFontColor = s->SkinJeuxCouleurs().CouleurMoyen1;
}

// Numbers start at 1, and a state counts only if the strip has its picture: with two glyphs,
// pressed and hover keep number 1 and disabled takes 2.
int32_t TMVbsSkinButton::NumeroGlyphe() const {
  if (PressedLook() && NumGlyphs > 2) return 3;
  if (FMouseIn && NumGlyphs > 3) return 4;
  if (!Enabled && NumGlyphs >= 2) return 2;
  return 1;
}

void TMVbsSkinButton::Paint() {
  if (FClicksDisabled) return;
  TSkinnable::Paint();
}

void TMVbsSkinButton::DessinerContenu(plat::Canvas& ACanvas, const plat::Rect& AContenu, const TFont& APolice) {
  ACanvas.CurrentFont = APolice;
  // The drawing call takes an index from 0, and a count below 1 is raised to 1.
  DessinerGlypheEtTexte(ACanvas, AContenu, Margin, false, NumeroGlyphe() - 1, std::max(NumGlyphs, 1), *FGlyph,
                        Caption, Layout, Spacing);
}

void TMVbsSkinButton::PaintUnskinned(plat::Canvas& ACanvas) {
  const bool survol = FMouseIn || Focused();
  ACanvas.Brush = plat::kBrushSolid;
  ACanvas.BrushColor = PressedLook() ? KFondEnfonce
                       : survol      ? KFondSurvol
                                     : plat::SystemColour(plat::SystemColor::kBtnFace);
  ACanvas.FillRect(ClientRect());
  ACanvas.BrushColor = PressedLook() || survol ? KCadreEnfonce : plat::SystemColour(plat::SystemColor::kBtnShadow);
  ACanvas.FrameRect(ClientRect());
  TFont police{u"Arial", 8, 0, 0};
  if (!Enabled) police.FontColor = plat::SystemColour(plat::SystemColor::kBtnShadow);
  DessinerContenu(ACanvas, ClientRect(), police);
}

void TMVbsSkinButton::PaintSkinned(plat::Canvas& ACanvas, const TbsObjetSkin& AObjet) {
  const bool enfonce = PressedLook();
  const TbsEtatSkin& e = !Enabled && !FInactif.Rect.IsEmpty() ? FInactif
                         : enfonce                             ? FEnfonce
                         : FMouseIn                            ? FActif
                                                               : FNormal;
  const auto& images = SkinData()->ActivePictures();
  if (e.Image < 0 || static_cast<size_t>(e.Image) >= images.size()) return PaintUnskinned(ACanvas);
  // The parent's background, then the state's picture without its magenta.
  plat::Bitmap travail(Width, Height, Color);
  {
    plat::Canvas c(travail);
    TMVDessinerObjet::DoTrans(c, *this, false);
  }
  plat::Bitmap etat(e.Rect.Width(), e.Rect.Height());
  plat::Canvas(etat).CopyRect({0, 0, etat.Width(), etat.Height()}, images[static_cast<size_t>(e.Image)]->Image, e.Rect);
  plat::Canvas c(travail);
  if (UseSkinSize && AObjet.ModeRedimension == TbsModeRedimension::Fixe) {
    c.DrawKeyed(0, 0, etat, 0xFF00FF);
  } else if (UseSkinSize && AObjet.ModeRedimension == TbsModeRedimension::Repeter && !etat.Empty()) {
    for (int32_t y = 0; y < Height; y += etat.Height())
      for (int32_t x = 0; x < Width; x += etat.Width()) c.DrawKeyed(x, y, etat, 0xFF00FF);
  } else {
    plat::Bitmap etire(Width, Height);
    plat::Canvas(etire).StretchDraw(ClientRect(), etat);
    c.DrawKeyed(0, 0, etire, 0xFF00FF);
  }
  // The content rectangle keeps the picture's margins.
  const plat::Rect& r = AObjet.RectContenu;
  // The right and bottom margins are measured on the picture, then applied to the button: a
  // picture 75 wide with content ending at 70 leaves 5, so a button 120 wide has its content end
  // at 115.
  const plat::Rect contenu = r.IsEmpty() ? ClientRect()
                                         : plat::Rect{r.Left, r.Top, Width - (e.Rect.Width() - r.Right),
                                                      Height - (e.Rect.Height() - r.Bottom)};
  TFont police = GetUseSkinFont() ? Font : TFont{u"Arial", 8, 0, 0};
  police.FontColor = !Enabled ? DisabledFontColor : enfonce ? DownFontColor : FMouseIn ? ActiveFontColor : FontColor;
  if (Enabled && (enfonce || FMouseIn)) police.Style |= plat::kBold;
  // The text is laid out by the caller's engine, although it is drawn in the work bitmap.
  c.Engine = ACanvas.Engine;
  DessinerContenu(c, contenu, police);
  if (Focused() && FCanFocused) {
    // The focus frame lies 1 pixel outside the content, 3 under the mouse and 5 when pressed.
    const int32_t g = enfonce ? 5 : FMouseIn ? 3 : 1;
    c.Brush = plat::kBrushSolid;
    c.BrushColor = 0xFFFFFF;
    c.FrameRect({contenu.Left - g, contenu.Top - g, contenu.Right + g, contenu.Bottom + g});
  }
  ACanvas.Draw(0, 0, travail);
}
