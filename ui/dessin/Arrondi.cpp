/*
 * Keeps a control's radius, corners and border, shares the first two down the control tree, and
 * turns them into a region. A changed setting marks the region stale and asks for a repaint; the
 * next AppliquerArrondis rebuilds it, either as the window's shape or as an outline to draw.
 * Inheritance works both ways: a change is pushed to descendants, and a control that starts
 * inheriting reads its nearest rounded ancestor.
 */
#include "ui/dessin/Arrondi.h"

#include <algorithm>

#include "ui/I_GestionSkin.h"

ZV_INTERFACE_CONTROLE(IMVArrondi);

namespace {

// The neutral inactive colour: "Souris"'s CouleurMoyen1.
constexpr TColor KGrisInactif = 0xB3B3B3;

void AfficherErreurParDefaut(const Chaine& AMessage) { AfficherMessageSkinne(true, AMessage, {}, 0); }
// Never null: DefinirAfficherErreurConception turns a null argument into the default, so callers
// need no check.
TAfficherErreurConception GAfficherErreur = &AfficherErreurParDefaut;

}  // namespace

IMVArrondi* Arrondi(TControl* AControl) { return dynamic_cast<IMVArrondi*>(AControl); }

TAfficherErreurConception DefinirAfficherErreurConception(TAfficherErreurConception AProc) {
  return std::exchange(GAfficherErreur, AProc ? AProc : &AfficherErreurParDefaut);
}

TMVCouleurActive::TMVCouleurActive(TControl* AControl) : FControl(AControl), FCouleurInactive(KGrisInactif) {}

void TMVCouleurActive::Ecrire(bool AActive, TColor AColor) {
  (AActive ? FCouleurActive : FCouleurInactive) = AColor;
  if (FControl) FControl->Invalidate();
}

TMVCustomArrondi::TMVCustomArrondi(TControl* AParent)
    : FCouleurBordure(CreerPossede<TMVCouleurActive>(AParent)), FControl(AParent) {
  // Both setters invalidate the control, so its base must already be built; TArrondissable creates
  // this object in its constructor body for that reason.
  FCouleurBordure->SetCouleurActive(KGrisInactif);
  FCouleurBordure->SetCouleurInactive(KGrisInactif);
}

IMVArrondi* TMVCustomArrondi::AncetreArrondi() const {
  for (TControl* p = FControl ? FControl->Parent() : nullptr; p; p = p->Parent())
    if (IMVArrondi* a = Arrondi(p)) return a;
  return nullptr;
}

template <class F>
void TMVCustomArrondi::PousserAuxDescendants(TControl* AControl, F&& AAppliquer) {
  auto* fenetre = dynamic_cast<TWinControl*>(AControl);
  if (!fenetre) return;
  for (int32_t i = 0; i < fenetre->ControlCount(); ++i) {
    TControl* enfant = fenetre->Controls(i);
    // The walk stops at a rounded child, whose own setter carries the change further down. One
    // that does not inherit therefore shields everything beneath it.
    if (IMVArrondi* a = Arrondi(enfant))
      AAppliquer(*a);
    else
      PousserAuxDescendants(enfant, AAppliquer);
  }
}

void TMVCustomArrondi::Modifie() {
  FMAJregion = true;
  if (FControl) FControl->Invalidate();
}

// The two settings that may be inherited: the field, its inheritance
// flag, and the same through an ancestor's or a child's IMVArrondi.
template <class T>
struct TMVCustomArrondi::TReglageHerite {
  T TMVCustomArrondi::*Valeur;
  bool TMVCustomArrondi::*Parent;
  // The ancestor or child is reached through the interface because it may be of any rounded class;
  // only this object's own fields are accessed directly.
  T (IMVArrondi::*Lire)();
  void (IMVArrondi::*Ecrire)(T);
  bool (IMVArrondi::*LireParent)();
};

const TMVCustomArrondi::TReglageHerite<int32_t> TMVCustomArrondi::KRayon{
    &TMVCustomArrondi::FRayonCourbure, &TMVCustomArrondi::FParentRayonCourbure, &IMVArrondi::GetRayonCourbure,
    &IMVArrondi::SetRayonCourbure, &IMVArrondi::GetParentRayonCourbure};
const TMVCustomArrondi::TReglageHerite<TCoinsArrondis> TMVCustomArrondi::KCoins{
    &TMVCustomArrondi::FCoinsArrondis, &TMVCustomArrondi::FParentCoinsArrondis, &IMVArrondi::GetCoinsArrondis,
    &IMVArrondi::SetCoinsArrondis, &IMVArrondi::GetParentCoinsArrondis};

bool TMVCustomArrondi::EnLecture() const { return FControl && (FControl->ComponentState & csLoading); }

template <class T>
void TMVCustomArrondi::Changer(const TReglageHerite<T>& AReglage, T AValeur, bool AFinHeritage) {
  // An equal value leaves everything as it is, the inheritance flag included.
  if (AValeur == this->*AReglage.Valeur) return;
  if (this->*AReglage.Parent && !EnLecture() && AFinHeritage) this->*AReglage.Parent = false;
  // Must be stored before the push: a child's SetCoinsArrondis compares the new corners with those
  // of its ancestor, and an old value here would make it stop inheriting.
  this->*AReglage.Valeur = AValeur;
  PousserAuxDescendants(FControl, [&](IMVArrondi& a) {
    if ((a.*AReglage.LireParent)()) (a.*AReglage.Ecrire)(AValeur);
  });
  Modifie();
}

template <class T>
void TMVCustomArrondi::ChangerParent(const TReglageHerite<T>& AReglage, bool AParent) {
  this->*AReglage.Parent = AParent;
  // While loading, only the flag is recorded and the value stays as loaded. Afterwards, turning
  // inheritance on copies the ancestor's value at once; without an ancestor the current value
  // stays.
  if (!AParent || EnLecture()) return;
  if (IMVArrondi* a = AncetreArrondi()) {
    this->*AReglage.Valeur = (a->*AReglage.Lire)();
    Modifie();
  }
}

void TMVCustomArrondi::SetRayonCourbure(int32_t ARayonCourbure) { Changer(KRayon, ARayonCourbure, true); }

void TMVCustomArrondi::SetParentRayonCourbure(bool AParentRayonCourbure) {
  ChangerParent(KRayon, AParentRayonCourbure);
}

void TMVCustomArrondi::SetCoinsArrondis(TCoinsArrondis ACoinsArrondis) {
  // The corners stay inherited while they are the ancestor's.
  IMVArrondi* a = AncetreArrondi();
  // With no rounded ancestor this is false, so the corners change but stay marked as inherited.
  Changer(KCoins, ACoinsArrondis, a && a->GetCoinsArrondis() != ACoinsArrondis);
}

void TMVCustomArrondi::SetParentCoinsArrondis(bool AParentCoinsArrondis) {
  ChangerParent(KCoins, AParentCoinsArrondis);
}

void TMVCustomArrondi::SetBordure(bool ABordure) {
  if (ABordure == FBordure) return;
  FBordure = ABordure;
  Modifie();
}

void TMVCustomArrondi::SetLargeurBordure(uint32_t ALargeurBordure) {
  if (ALargeurBordure == FLargeurBordure) return;
  FLargeurBordure = ALargeurBordure;
  Modifie();
}

void TMVCustomArrondi::SetCouleurBordure(TMVCouleurActive*) {
  if (FControl) FControl->Invalidate();
}

std::optional<plat::Region> TMVCustomArrondi::CalculerRegion(const plat::Rect& ARect, TCoinsArrondis ACoins,
                                                             int32_t ARayonCourbure) {
  const int32_t l = ARect.Left, t = ARect.Top, r = ARect.Right, b = ARect.Bottom;
  // A negative radius counts as 0. For a rectangle of 20 x 10 and a radius of 8, 10 is less than
  // 16, so the radius becomes 10 and the ellipse 21.
  int32_t rayon = std::max(ARayonCourbure, 0);
  // Kept as the product draws it: a radius too large for the rectangle
  // becomes the rectangle's smaller side (not half of it), and the region
  // then takes the larger ellipse.
  if (ARect.Width() < 2 * rayon || ARect.Height() < 2 * rayon) rayon = std::min(ARect.Width(), ARect.Height());
  if (ARect.Width() <= 0 || ARect.Height() <= 0) return std::nullopt;
  plat::Region region = plat::Region::RoundRect(l, t, r + 1, b + 1, 2 * rayon + 1, 2 * rayon + 1);
  // A corner outside the set is squared by adding back a block the size of the radius: with radius
  // 8, 8 x 8 at the top left.
  if (!ACoins.Contient(akHautGauche)) region = region.Union(plat::Region::Rectangle(l, t, l + rayon, t + rayon));
  if (!ACoins.Contient(akHautDroit)) region = region.Union(plat::Region::Rectangle(r - rayon, t, r, t + rayon));
  if (!ACoins.Contient(akBasGauche)) region = region.Union(plat::Region::Rectangle(l, b - rayon, l + rayon, b));
  if (!ACoins.Contient(akBasDroit)) region = region.Union(plat::Region::Rectangle(r - rayon, b - rayon, r, b));
  return region;
}

void TMVCustomArrondi::AppliquerArrondis(bool APourContour, plat::Canvas* ACanvas,
                                         std::optional<plat::Region>& ARegion, const plat::Rect& ARect,
                                         bool APaint) {
  // FWindowRgn is set only around SetShape, so a call that comes back in during it is dropped
  // instead of shaping the window again.
  if (FWindowRgn) return;
  const TColor bord = FCouleurBordure ? FCouleurBordure->Lire(!FControl || FControl->Enabled) : 0;
  auto* fenetre = dynamic_cast<TWinControl*>(FControl);
  const int32_t largeur = static_cast<int32_t>(FLargeurBordure);
  // Frames the region in the border colour on the canvas given (when the
  // call comes from the control's painting) or on the window's own.
  auto encadrer = [&](const plat::Region& AContour) {
    std::unique_ptr<plat::Canvas> dc;
    plat::Canvas* c = APaint ? ACanvas : nullptr;
    // Without a canvas from the painting, the window's own is used; dc holds it until the framing
    // is done.
    if (!c && fenetre && fenetre->HandleAllocated()) {
      dc = fenetre->Fenetres()->GetDC(fenetre->Handle());
      c = dc.get();
    }
    if (!c) return;
    const plat::Color ancienne = c->BrushColor;
    c->BrushColor = bord;
    c->FrameRegion(AContour, largeur, largeur);
    // The canvas may be the caller's, so its brush is put back.
    c->BrushColor = ancienne;
  };
  if (APourContour && fenetre && fenetre->HandleAllocated()) {
    if (FMAJregion) {
      FWindowRgn = true;
      fenetre->Fenetres()->SetShape(fenetre->Handle(), CalculerRegion(ARect, FCoinsArrondis, FRayonCourbure));
      FWindowRgn = false;
      // Cleared before the repaint is asked for; otherwise each paint would reshape the window and
      // invalidate it again.
      FMAJregion = false;
      FControl->Invalidate();
    }
    // The border follows the shape read back from the window; a window without one gets no border.
    if (FBordure && FLargeurBordure != 0)
      if (std::optional<plat::Region> lue = fenetre->Fenetres()->Shape(fenetre->Handle())) encadrer(*lue);
    return;
  }
  if (APourContour && !fenetre && FControl && FControl->EnConception())
    GAfficherErreur(LoadResString(SArrondiDeriverDeTWinControl));
  // A window without a handle draws nothing, and its region stays stale until a later call. A
  // control that is not a window needs only a canvas.
  const bool fenetreExiste = fenetre ? fenetre->HandleAllocated() : (ACanvas != nullptr);
  if (FBordure && FLargeurBordure != 0 && fenetreExiste) {
    // ARegion is the caller's cache, rebuilt when a setting or the size has changed or when it is
    // still empty.
    if (FMAJregion || !ARegion) {
      ARegion = CalculerRegion(ARect, FCoinsArrondis, FRayonCourbure);
      FMAJregion = false;
    }
    if (ARegion) encadrer(*ARegion);
  }
}

void TMVCustomArrondi::InvalidateNC() {
  auto* fenetre = dynamic_cast<TWinControl*>(FControl);
  if (!fenetre || !fenetre->HandleAllocated()) return;
  // Counts only the requests that reach an existing window.
  ++FCadresRecalcules;
  fenetre->Fenetres()->Invalidate(fenetre->Handle());
}
