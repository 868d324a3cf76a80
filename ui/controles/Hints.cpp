/*
 * Sizes, places, shapes and paints the hint windows, and picks which kind a control gets. The
 * manager fills the hint information with a window class and a data object; the window then
 * measures its text, which fixes the corner radius, and is activated with that data. The balloon
 * is also moved against its control at activation, which settles its pointer's corner. Painting
 * rebuilds the shape from the size, radius and corner, so measuring and placing must come first.
 */
#include "ui/controles/Hints.h"

#include <algorithm>
#include <optional>

#include "platform/canvas/TextLayout.h"
#include "platform/window/Window.h"
#include "ui/base/Monitors.h"

ZV_DEFINIR_CLASSE_HINT(TMVHint);
ZV_DEFINIR_CLASSE_HINT(TMVHintSansAnimation);
ZV_DEFINIR_CLASSE_HINT(TMVHintBulle);
ZV_DEFINIR_CLASSE_HINT(TMVHintArrondi);
ZV_DEFINIR_CLASSE_HINT(TMVHintArrondiBlanc);

namespace {

// Empty until the first read or write; after that the stored value answers and the system metric
// is not read again.
std::optional<bool> GAnimation;

// Half of each side is an upper bound, so opposite corners cannot overlap: a text of 30 by 15
// gives min(15, 7, 8) = 7.
int32_t RayonPour(const plat::Rect& ATexte) { return std::min({ATexte.Width() / 2, ATexte.Height() / 2, 8}); }

// Frames the window's shape in black and gives it to the window.
void PoserForme(THintWindow& AHint, plat::Canvas& ACanvas, const plat::Region& AForme, bool AChanger) {
  if (AChanger && AHint.HandleAllocated()) AHint.Fenetres()->SetShape(AHint.Handle(), AForme);
  ACanvas.Brush = plat::kBrushSolid;
  ACanvas.BrushColor = plat::kBlack;
  ACanvas.FrameRegion(AForme, 1, 1);
}

}  // namespace

bool AnimationInfobulles() {
  if (!GAnimation) GAnimation = plat::SystemMetricValue(plat::SystemMetric::kTooltipAnimation) != 0;
  return *GAnimation;
}
void ChoisirAnimationInfobulles(bool AActive) { GAnimation = AActive; }

// TMVHint.

bool TMVHint::IsHintMsg(const TMessage& AMessage) {
  if (!FProprietes || FProprietes->SensibleClavier) return THintWindow::IsHintMsg(AMessage);
  const uint32_t m = AMessage.Msg;
  // WM_MOUSEMOVE starts the mouse range and the strict comparison leaves it out: moving inside the
  // control does not hide the hint.
  return m == WM_COMMAND || m == CM_ACTIVATE || m == CM_DEACTIVATE || m == CM_APPKEYDOWN || m == CM_APPSYSCOMMAND ||
         (m > WM_MOUSEMOVE && m <= WM_MOUSELAST) || m == WM_NCMOUSEMOVE;
}

void TMVHint::ActivateHintData(plat::Rect ARect, const Chaine& AHint, TPossede<TObject> AData) {
  // The inherited method gets empty data because the object is read here. The properties belong to
  // the manager, so the pointer kept outlives the data but not the manager.
  THintWindow::ActivateHintData(ARect, AHint, {});
  if (auto* d = dynamic_cast<TMVHintData*>(AData.get())) FProprietes = d->Proprietes;
  // The data is freed here, with AData.
}

void TMVHintSansAnimation::ActivateHint(plat::Rect ARect, const Chaine& AHint) {
  const bool animation = AnimationInfobulles();
  // Switched back on below only if it was on here, so showing a hint does not enable a disabled
  // animation.
  if (animation) ChoisirAnimationInfobulles(false);
  TMVHint::ActivateHint(ARect, AHint);
  if (animation) ChoisirAnimationInfobulles(true);
}

// The balloon.

plat::Rect TMVHintBulle::CalcHintRect(int32_t, const Chaine& AHint, TObject* AData) {
  // The caller's width is ignored. A measured text of 30 by 15 gives r = 7 and a window of 30 + 14
  // + 10 = 54 by 25.
  const plat::Rect r = THintWindow::CalcHintRect(200, AHint, AData);
  FRayon = RayonPour(r);
  return {r.Left, r.Top, r.Right + 2 * FRayon + 10, r.Bottom + 10};
}

plat::Rect TMVHintBulle::Placer(plat::Rect R, const plat::Rect& AControle, const plat::Rect& M) {
  const int32_t x1 = AControle.Left, y1 = AControle.Top, x2 = AControle.Right, y2 = AControle.Bottom;
  auto decaler = [&R](int32_t dx, int32_t dy) { R = R.Offset(dx, dy); };
  // 2. Against the control vertically.
  if (R.Top > y2) decaler(0, y2 - R.Top);
  if (R.Bottom < y1) decaler(0, y1 - R.Bottom);
  // 3. On the monitor.
  if (R.Bottom > M.Bottom) decaler(0, M.Bottom - R.Bottom);
  if (R.Right > M.Right) decaler(M.Right - R.Right, 0);
  // Left is corrected after right, as top is after bottom, so a balloon larger than the monitor
  // keeps its left and top edges on it.
  if (R.Left < M.Left) decaler(M.Left - R.Left, 0);
  if (R.Top < M.Top) decaler(0, M.Top - R.Top);
  // 4. The pointer's side.
  const bool droite = R.Left < x1;
  // With a control from 100 to 200, a balloon from 50 to 260 moves by 150 - 260 = -110 and ends at
  // 150.
  if (droite && R.Right > x2) decaler((x1 + x2) / 2 - R.Right, 0);
  // 5. Below or above.
  const bool dessous = R.Top >= y1;
  if (!dessous && R.Bottom > y2) decaler(0, (y1 + y2) / 2 - R.Bottom);
  // 6.
  FPositionPointe = dessous ? (droite ? ppTopRight : ppTopLeft) : (droite ? ppBottomRight : ppBottomLeft);
  return R;
}

void TMVHintBulle::ActivateHintData(plat::Rect ARect, const Chaine& AHint, TPossede<TObject> AData) {
  auto* d = dynamic_cast<TMVHintData*>(AData.get());
  // The control carried by the data wins over the one already set on the window; if the result is
  // nil, the rectangle stays as received.
  TControl* controle = d ? d->HintControl : HintControl;
  if (controle) {
    HintControl = controle;
    const plat::Point o = controle->ClientToScreen({0, 0});
    const plat::Rect zone{o.X, o.Y, o.X + controle->Width, o.Y + controle->Height};
    auto* bureau = dynamic_cast<plat::HeadlessDesktop*>(FenetresDuControle(controle));
    const plat::Rect moniteur = bureau ? MonitorFromPoint(*bureau, {ARect.Left, ARect.Top}).BoundsRect
                                       : plat::Rect{0, 0, 1920, 1080};
    ARect = Placer(ARect, zone, moniteur);
  }
  // Raised before the activation, so that a paint it causes already sets the new shape.
  FRegionNecessaire = true;
  TMVHintSansAnimation::ActivateHintData(ARect, AHint, std::move(AData));
}

// The triangle's tip is a corner of the window and its base spans the rounded corner of the body.
// For 54 by 25, r = 7 and the pointer at top left, the body starts at (10, 10) and the triangle is
// (10, 17), (0, 0), (17, 10).
plat::Region TMVHintBulle::Forme() const {
  const int32_t W = Width, H = Height, r = FRayon, d = 2 * r;
  switch (FPositionPointe) {
    case ppTopLeft:
      return plat::Region::RoundRect(10, 10, W + 1, H + 1, d, d)
          .Union(plat::Region::Polygon({{10, 10 + r}, {0, 0}, {10 + r, 10}}));
    case ppTopRight:
      return plat::Region::RoundRect(0, 10, W - 9, H + 1, d, d)
          .Union(plat::Region::Polygon({{W - r - 10, 10}, {W, 0}, {W - 10, r + 10}}));
    case ppBottomLeft:
      return plat::Region::RoundRect(10, 0, W + 1, H - 9, d, d)
          .Union(plat::Region::Polygon({{10, H - r - 10}, {0, H}, {r + 10, H - 10}}));
    case ppBottomRight:
    default:
      return plat::Region::RoundRect(0, 0, W - 9, H - 9, d, d)
          .Union(plat::Region::Polygon({{W - 10, H - r - 10}, {W, H}, {W - r - 10, H - 10}}));
  }
}

void TMVHintBulle::Paint() {
  plat::Canvas& c = *Canvas();
  PoserForme(*this, c, Forme(), std::exchange(FRegionNecessaire, false));
  plat::Rect r = ClientRect();
  const bool gauche = FPositionPointe == ppTopLeft || FPositionPointe == ppBottomLeft;
  const bool haut = FPositionPointe == ppTopLeft || FPositionPointe == ppTopRight;
  (gauche ? r.Left : r.Right) += gauche ? 10 : -10;
  (haut ? r.Top : r.Bottom) += haut ? 10 : -10;
  // For a client area of 54 by 25, the pointer at top left and r = 7, the text gets {17, 11, 47,
  // 24}, the full 30 pixels measured.
  r = {r.Left + FRayon, r.Top + 1, r.Right - FRayon, r.Bottom - 1};
  c.Brush = plat::kBrushClear;
  c.CurrentFont = Font;
  (void)c.DrawText(r, Caption, plat::kDtLeft | plat::kDtWordBreak | plat::kDtNoPrefix);
}

// The rounded boxes.

plat::Rect TMVHintArrondi::CalcHintRect(int32_t AMaxWidth, const Chaine& AHint, TObject* AData) {
  const plat::Rect r = THintWindow::CalcHintRect(AMaxWidth, AHint, AData);
  FRayon = RayonPour(r);
  return {r.Left, r.Top, r.Right + 2 * FRayon, r.Bottom};
}

void TMVHintArrondi::ActivateHintData(plat::Rect ARect, const Chaine& AHint, TPossede<TObject> AData) {
  TMVHintSansAnimation::ActivateHintData(ARect, AHint, std::move(AData));
  FRegionNecessaire = true;
  // The flag is raised after the activation here, so a repaint is requested to apply the shape.
  Invalidate();
}

void TMVHintArrondi::Paint() {
  plat::Canvas& c = *Canvas();
  const int32_t d = 2 * FRayon;
  PoserForme(*this, c, plat::Region::RoundRect(0, 0, Width + 1, Height + 1, d, d),
             std::exchange(FRegionNecessaire, false));
  DessinerTexte({FRayon, 2, Width - FRayon, Height - 1});
}

void TMVHintArrondi::DessinerTexte(plat::Rect ARect) {
  plat::Canvas& c = *Canvas();
  c.Brush = plat::kBrushClear;
  c.CurrentFont = Font;
  (void)c.DrawText(ARect, Caption, plat::kDtCenter | plat::kDtWordBreak | plat::kDtNoPrefix);
}

void TMVHintArrondiBlanc::Paint() {
  // The white goes down first: the inherited painting puts the frame and text on top.
  Color = 0xFFFFFF;
  plat::Canvas& c = *Canvas();
  c.Brush = plat::kBrushSolid;
  c.BrushColor = Color;
  c.FillRect(ClientRect());
  TMVHintArrondi::Paint();
}

// The manager.

THintManager::THintManager() : FHintPropriete(CreerPossede<TMVHintProprietes>()) {}

// A second call for the same object replaces its class. The key is a bare address, so remove the
// association before the object is freed, or a new object at that address would inherit it.
void THintManager::AjouterAssociationObjetHint(const TObject* AObject, THintWindowClass AClass) {
  FAssociationObjetHint[AObject] = AClass;
}

void THintManager::SupprimerAssociationObjetHint(const TObject* AObject) { FAssociationObjetHint.erase(AObject); }

void THintManager::OnShowHint(Chaine& AHintStr, bool&, THintInfo& AHintInfo) {
  if (AHintStr.empty()) return;
  THintWindowClass classe = DefautTypeHint;
  if (TControl* c = AHintInfo.HintControl) {
    if (const auto o = FAssociationObjetHint.find(c); o != FAssociationObjetHint.end())
      classe = o->second;
    else if (const auto k = AssociationClasseHint.find(std::type_index(typeid(*c))); k != AssociationClasseHint.end())
      classe = k->second;
  }
  AHintInfo.HintWindowClass = classe;
  // The data points to properties this manager owns, so the manager must outlive the windows that
  // use them.
  AHintInfo.HintData = TPossede<TObject>(Creer<TMVHintData>(FHintPropriete.get(), AHintInfo.HintControl));
}
