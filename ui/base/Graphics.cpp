#include "ui/base/Graphics.h"

const TClasseGraphique TBitmap::Classe{u"TBitmap", []() -> TGraphic* { return Creer<TBitmap>(); }};

void TBitmap::SetSize(int32_t AWidth, int32_t AHeight) { Image = plat::Bitmap(AWidth, AHeight); }

void TBitmap::Draw(plat::Canvas& ACanvas, const plat::Rect& ARect) const {
  if (Image.Empty() || ARect.IsEmpty()) return;
  if (!Transparent) {
    ACanvas.StretchDraw(ARect, Image);
    return;
  }
  if (ARect.Width() == Image.Width() && ARect.Height() == Image.Height()) {
    ACanvas.DrawKeyed(ARect.Left, ARect.Top, Image, TransparentColor);
    return;
  }
  plat::Bitmap etire(ARect.Width(), ARect.Height());
  plat::Canvas(etire).StretchDraw({0, 0, ARect.Width(), ARect.Height()}, Image);
  ACanvas.DrawKeyed(ARect.Left, ARect.Top, etire, TransparentColor);
}

bool TBitmap::LoadFromBytes(std::string_view ABytes, std::string* AErreur) {
  return plat::Bitmap::ReadBmp(ABytes, Image, KPixelsMaximumImage, AErreur);
}

TCanvas& TBitmap::Canvas() {
  if (!FCanvas) FCanvas.emplace(Image);
  return *FCanvas;
}
