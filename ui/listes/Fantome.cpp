/*
 * Creates, places, colours, paints and destroys the single ghost window that accompanies a list's
 * mouse gestures. A creation function drops the previous ghost, copies the list's skin flag, font
 * and window system, and leaves the ghost hidden; the caller then sets its text, places it and
 * shows it. Placing estimates the size from the caption, while painting a bubble measures the
 * wrapped text and may resize the window again. The global pointer is only a view of the ghost,
 * which a function-local owner keeps alive.
 */
#include "ui/listes/Fantome.h"

#include <algorithm>

#include "foundation/object/Possede.h"
#include "platform/canvas/TextLayout.h"
#include "ui/base/Monitors.h"
#include "ui/listes/QrTAbstractList.h"

TFantome* Fantome = nullptr;

namespace {

TPossede<TFantome>& FantomeDuProcessus() {
  static TPossede<TFantome> f;
  return f;
}

// A canvas for measuring, outside a paint, with the toolkit's engine.
struct TMesure {
  // Declared before the canvas because members are initialised in declaration order and the canvas
  // is built from this image. One pixel is enough, since only text widths are asked for.
  plat::Bitmap Image{1, 1};
  plat::Canvas Canvas{Image};
  explicit TMesure(const TFont& AFont) {
    Canvas.Engine = &MoteurPolices();
    Canvas.CurrentFont = AFont;
  }
};

// Sets what both kinds of ghost share, as a row label; the bubble's creator then overrides the
// flag, size and colours it needs. The returned pointer does not own the ghost and is invalid
// after the next creation or destruction.
TFantome* Creer(TQrTCustomAbstractList* AListe) {
  DetruireFantome();
  FantomeDuProcessus() = CreerPossede<TFantome>();
  Fantome = FantomeDuProcessus().get();
  Fantome->FSurMVSkinListe = AListe->EstMVSkinListe;
  Fantome->FenetresFantome = AListe->Fenetres() ? AListe->Fenetres() : BureauToolkit();
  Fantome->ListeFantome = AListe;
  Fantome->SetText(u"Sélection");
  Fantome->PourListe = true;
  Fantome->PourHint = false;
  Fantome->PourQrTHint = false;
  Fantome->Font = AListe->Font;
  return Fantome;
}

}  // namespace

TFantome::TFantome() {
  Width = 132;
  Height = 23;
  Color = clBtnFace;
  Font.Name = u"System";
  Font.Size = 10;
  Font.FontColor = clWindowText;
}

void TFantome::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  // Compared before the base class receives the new bounds. A mere move leaves the region valid,
  // because it is expressed in the ghost's own coordinates.
  const bool taille = AWidth != Width || AHeight != Height;
  TPopupDe<TControlePeint<TForm>>::SetBounds(ALeft, ATop, AWidth, AHeight);
  if (taille && FSurMVSkinListe) FNeedCalcRgn = true;
}

void TFantome::Montrer() {
  if (FenetresFantome) TPopupDe<TControlePeint<TForm>>::Montrer(*FenetresFantome, Left, Top);
}

void CreerFantomeListe(TQrTCustomAbstractList* AListe) {
  TFantome* f = Creer(AListe);
  f->Color = AListe->ModeState() == AvecSuppression ? clRed : clGreen;
  f->SetBounds(0, 0, AListe->DefaultColWidth() + (f->FSurMVSkinListe ? 16 : 0), AListe->DefaultRowHeight());
  f->Font.FontColor = clWhite;
}

void CreerFantomeBulle(TQrTCustomAbstractList* AListe, bool ABottomFixe) {
  TFantome* f = Creer(AListe);
  f->FBottomFixe = ABottomFixe;
  f->PourQrTHint = true;
  if (f->FSurMVSkinListe)
    f->SetBounds(0, 0, AListe->DefaultColWidth() + 21, AListe->DefaultRowHeight() + 5);
  else
    f->SetBounds(0, 0, AListe->DefaultColWidth(), AListe->DefaultRowHeight());
  f->Font.FontColor = clBlack;
  f->Font.Name = u"Arial";
  f->Font.Style = 0;
  f->Color = f->FSurMVSkinListe ? clWhite : 0xE1FFFF;
}

int32_t LargeurMaxLignes(plat::Canvas* ACanvas, const Chaine& AText) {
  if (!ACanvas) return 0;
  int32_t largeur = 0;
  size_t debut = 0;
  while (true) {
    // The last line has no separator, so it is measured up to the end before the loop stops. For
    // "ab\r\ncd" the first search finds 2, the next line starts at 4 and the second search finds
    // nothing.
    const size_t fin = AText.find(u"\r\n", debut);
    largeur = std::max(largeur, ACanvas->TextWidth(AText.substr(debut, fin == Chaine::npos ? Chaine::npos : fin - debut)));
    if (fin == Chaine::npos) break;
    debut = fin + 2;
  }
  return largeur;
}

void PlacerFantome(plat::Point APoint, bool AAjuster) {
  TFantome* f = Fantome;
  if (!f) return;
  // Measures with the ghost's own font, so font changes must come before placing for the width to
  // match.
  TMesure mesure(f->Font);
  int32_t gauche, haut;
  const int32_t h = f->Height;
  if (f->FSurMVSkinListe) {
    auto* bureau = dynamic_cast<plat::HeadlessDesktop*>(f->FenetresFantome);
    const plat::Rect m = bureau ? MonitorFromPoint(*bureau, APoint).BoundsRect : plat::Rect{0, 0, 1920, 1080};
    plat::Point p = APoint;
    if (f->PourQrTHint) p.Y += 5;
    const int32_t w = LargeurMaxLignes(&mesure.Canvas, f->Caption) + 26;
    // With AAjuster the left edge stays at the point even if the ghost overruns the right edge,
    // because the flip test below relies on that overrun. Without it, the ghost is pushed back
    // inside at once.
    if (p.X < m.Left)
      gauche = m.Left + 3;
    else if (p.X <= m.Right - w - 3 || AAjuster)
      gauche = p.X;
    else
      gauche = m.Right - w - 3;
    if (p.Y < m.Top)
      haut = m.Top + 3;
    else if (p.Y > m.Bottom - h - 3)
      haut = m.Bottom - h - 3;
    else
      haut = p.Y;
    if (AAjuster) {
      // At X = 1915 on a monitor ending at 1920, a bubble 100 wide would reach 2015, past 1917, so
      // it flips and spans 1815 to 1915. The left and top limits are applied last and win when the
      // ghost is too large to fit.
      f->FInverserBulle = gauche + w > m.Right - 3;
      if (f->FInverserBulle) gauche -= w;
      gauche = std::max(gauche, m.Left + 3);
      if (haut + h > m.Bottom - 3) haut = m.Bottom - 3 - h;
      haut = std::max(haut, m.Top + 3);
    }
    f->SetBounds(gauche, haut, w, h);
    return;
  }
  auto* bureau = dynamic_cast<plat::HeadlessDesktop*>(f->FenetresFantome);
  const plat::Rect d = bureau ? bureau->DesktopBounds() : plat::Rect{0, 0, 1920, 1080};
  const int32_t w = mesure.Canvas.TextWidth(f->Caption) + 10;
  // 3 inside the desktop at its start, its extent less the ghost at its end, else 3 past the point.
  const auto borne = [](int32_t APoint, int32_t ADebut, int32_t AEtendue, int32_t ATaille) {
    if (APoint < ADebut) return ADebut + 3;
    if (APoint > AEtendue - ATaille - 3) return AEtendue - ATaille - 3;
    return APoint + 3;
  };
  gauche = borne(APoint.X, d.Left, d.Width(), w);
  haut = borne(APoint.Y, d.Top, d.Height(), h);
  if (AAjuster) {
    // The inner maximum keeps the upper bound from falling below the lower one, which std::clamp
    // requires. A ghost larger than the desktop therefore starts 3 pixels inside its left or top
    // edge.
    gauche = std::clamp(gauche, d.Left + 3, std::max(d.Left + 3, d.Right - 3 - w));
    haut = std::clamp(haut, d.Top + 3, std::max(d.Top + 3, d.Bottom - 3 - h));
  }
  f->SetBounds(gauche, haut, w, h);
}

void ColorerFantome(plat::Point APointEcran, plat::Point APointClient, int32_t ALargeur, int32_t AHauteur) {
  if (!Fantome) return;
  PlacerFantome(APointEcran, false);
  // The inside test uses the point in client coordinates, whereas placing needs the same pointer
  // in screen coordinates; the two must not be swapped.
  const bool dedans = plat::Rect{0, 0, ALargeur, AHauteur}.Contains(APointClient.X, APointClient.Y);
  Fantome->Color = dedans ? clYellow : clRed;
  Fantome->Font.FontColor = dedans ? clBlack : clWhite;
  Fantome->Invalidate();
}

void DetruireFantome() {
  if (!Fantome) return;
  Fantome->Cacher();
  // Cleared before the owner lets go of the object, so code reached during destruction finds no
  // ghost, and a nested call returns at once.
  Fantome = nullptr;
  FantomeDuProcessus().Remplacer();
}

// The region and the paintings.

plat::Region TFantome::CalculerRegion() const {
  const int32_t w = Width, h = Height;
  // The rounding never exceeds the shorter side: a 40 x 10 ghost gets 10, a 40 x 30 one gets 16.
  const int32_t rayon = (w < 16 || h < 16) ? std::min(w, h) : 16;
  if (PourQrTHint) {
    // The body leaves room for the tail, a triangle whose tip is the bottom right corner when
    // flipped and the bottom left corner otherwise.
    if (FInverserBulle)
      return plat::Region::RoundRect(0, 0, w - 4, h - 4, rayon, rayon)
          .Union(plat::Region::Polygon({{w - 5, h - 13}, {w, h}, {w - 13, h - 5}}));
    return plat::Region::RoundRect(5, 0, w + 1, h - 4, rayon, rayon)
        .Union(plat::Region::Polygon({{5, h - 13}, {0, h}, {13, h - 5}}));
  }
  return plat::Region::RoundRect(0, 0, w + 1, h + 1, rayon, rayon);
}

plat::Rect TFantome::MesurerBulle(plat::Canvas& ACanvas) const {
  plat::Rect r{0, 0, std::max(1, Width), 0};
  // With kDtCalcRect nothing is drawn: the call adjusts r to the wrapped text, starting from a
  // width of at least 1.
  ACanvas.DrawText(r, Caption, plat::kDtCalcRect | plat::kDtWordBreak | plat::kDtNoPrefix);
  return r;
}

void TFantome::PeintureSkinnee(plat::Canvas& c) {
  if (PourQrTHint) {
    const plat::Rect m = MesurerBulle(c);
    const int32_t w = m.Width() + 27, h = m.Height() + 9;
    if (w != Width || h != Height) {
      // A flipped bubble keeps its right edge, where the tail is: Left 100 and Width 80 resized to
      // 60 gives Left 120, still ending at 180. FBottomFixe keeps the bottom edge in the same way.
      const int32_t gauche = FInverserBulle ? Left + Width - w : Left;
      const int32_t haut = FBottomFixe ? Top + Height - h : Top;
      SetBounds(gauche, haut, w, h);
    }
    plat::Rect r{m.Left - 3, m.Top - 2, m.Right + 3, m.Bottom + 2};
    r = r.Offset(FInverserBulle ? 11 : 16, 1);
    // Vertically centred: the lines take the measured height.
    r.Top += (r.Height() - m.Height()) / 2;
    c.Brush = plat::kBrushClear;
    c.DrawText(r, Caption, plat::kDtWordBreak | plat::kDtNoPrefix);
  } else {
    // A caption too wide for the ghost is not centred, so that its beginning stays visible.
    const uint32_t centre = Width >= c.TextWidth(Caption) + 2 ? static_cast<uint32_t>(plat::kDtCenter) : 0u;
    DessinerTexteDansRect(c, ClientRect(), Caption, centre | plat::kDtVCenter);
  }
  // Tested after the resize above, which sets the flag again through SetBounds, so the window's
  // shape follows the new size within the same paint.
  if (FNeedCalcRgn) {
    FNeedCalcRgn = false;
    SetForme(CalculerRegion());
  }
  c.BrushColor = clBlack;
  c.Brush = plat::kBrushSolid;
  c.FrameRegion(CalculerRegion(), 1, 1);
}

void TFantome::PeintureSimple(plat::Canvas& c) {
  if (PourQrTHint) {
    const plat::Rect m = MesurerBulle(c);
    const int32_t w = m.Width() + 6, h = m.Height() + 4;
    if (w != Width || h != Height) SetBounds(Left, Top, w, h);
    // Read after the resize, so the text rectangle uses the new width and height.
    plat::Rect r{3, 1, Width, Height};
    c.Brush = plat::kBrushClear;
    c.DrawText(r, Caption, plat::kDtWordBreak | plat::kDtNoPrefix);
    c.BrushColor = Font.FontColor;
    c.Brush = plat::kBrushSolid;
    c.FrameRect(ClientRect());
    return;
  }
  const uint32_t centre = Width >= c.TextWidth(Caption) + 2 ? static_cast<uint32_t>(plat::kDtCenter) : 0u;
  DessinerTexteDansRect(c, ClientRect(), Caption, centre | plat::kDtVCenter);
}

void TFantome::Paint() {
  plat::Canvas& c = *Canvas();
  // The font must be selected before the painting methods run, since they measure the caption with
  // it; the background goes first because the text is drawn over it.
  c.CurrentFont = Font;
  c.BrushColor = Color;
  c.Brush = plat::kBrushSolid;
  c.FillRect(ClientRect());
  if (FSurMVSkinListe)
    PeintureSkinnee(c);
  else
    PeintureSimple(c);
}
