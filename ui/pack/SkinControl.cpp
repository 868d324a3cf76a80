/*
 * Keeps a control's object index in step with its skin data and name, and draws from that index.
 * Both setters end in ChangeSkinData, which looks the name up before asking for a repaint. Each
 * paint fetches the object again by index and uses the plain form when it finds nothing to draw.
 */
#include "ui/pack/SkinControl.h"

void TbsSkinCustomControl::SetSkinData(TbsSkinData* ASkinData) {
  // No equality test here, unlike the name: giving the same skin data again after it has loaded
  // another file refreshes the index.
  FSkinData = ASkinData;
  ChangeSkinData();
}

void TbsSkinCustomControl::SetSkinDataName(const Chaine& ANom) {
  if (ANom == FSkinDataName) return;
  FSkinDataName = ANom;
  ChangeSkinData();
}

void TbsSkinCustomControl::ChangeSkinData() {
  FIndex = FSkinData && !FSkinDataName.empty() ? FSkinData->GetIndexObjet(FSkinDataName) : -1;
  if (FIndex >= 0) GetSkinData();
  SetControlRegion();
  Invalidate();
}

void TbsSkinCustomControl::Paint() {
  plat::Canvas* c = Canvas();
  if (!c) return;
  if (const TbsObjetSkin* o = SkinObjet())
    PaintSkinned(*c, *o);
  else
    PaintUnskinned(*c);
}

void TbsSkinCustomControl::PaintUnskinned(plat::Canvas& ACanvas) {
  ACanvas.BrushColor = Color;
  ACanvas.FillRect(ClientRect());
  ACanvas.BrushColor = 0x808080;
  ACanvas.FrameRect(ClientRect());
}

void TbsSkinCustomControl::PaintSkinned(plat::Canvas& ACanvas, const TbsObjetSkin& AObjet) {
  const TbsEtatSkin* e = AObjet.Etat(EtatCourant());
  if (!e) e = AObjet.Etat(u"normal");
  const auto& images = SkinData()->ActivePictures();
  if (!e || e->Image < 0 || static_cast<size_t>(e->Image) >= images.size()) return PaintUnskinned(ACanvas);
  const plat::Bitmap& source = images[static_cast<size_t>(e->Image)]->Image;
  plat::Bitmap etat(e->Rect.Width(), e->Rect.Height());
  plat::Canvas(etat).CopyRect({0, 0, etat.Width(), etat.Height()}, source, e->Rect);
  if (AObjet.ModeRedimension == TbsModeRedimension::Fixe) {
    ACanvas.DrawKeyed(0, 0, etat, 0xFF00FF);
    return;
  }
  // The loops step by the tile's own size, so an empty tile would never end them. A 4 x 4 tile in
  // a 10 x 6 control is drawn at x 0, 4, 8 and y 0, 4.
  if (AObjet.ModeRedimension == TbsModeRedimension::Repeter && !etat.Empty()) {
    for (int32_t y = 0; y < Height; y += etat.Height())
      for (int32_t x = 0; x < Width; x += etat.Width()) ACanvas.DrawKeyed(x, y, etat, 0xFF00FF);
    return;
  }
  plat::Bitmap etire(Width, Height);
  plat::Canvas(etire).StretchDraw(ClientRect(), etat);
  ACanvas.DrawKeyed(0, 0, etire, 0xFF00FF);
}
