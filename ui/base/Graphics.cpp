/*
 * Draws and loads the toolkit's pictures, and defines the class references that make empty ones.
 * Opaque bitmaps are stretched straight onto the canvas, while transparent ones are drawn by
 * colour key. Pictures with an alpha plane are resampled together with their alpha and then
 * blended. Each loader hands its bytes to the platform's reader with the same pixel limit.
 */
#include "ui/base/Graphics.h"

// The lambda captures nothing, so it converts to the plain function pointer the class reference
// holds.
const TClasseGraphique TBitmap::Classe{u"TBitmap", []() -> TGraphic* { return Creer<TBitmap>(); }};
const TClasseGraphique TPngImage::Classe{u"TPngImage", []() -> TGraphic* { return Creer<TPngImage>(); }};
const TClasseGraphique TIcon::Classe{u"TIcon", []() -> TGraphic* { return Creer<TIcon>(); }};
const TClasseGraphique TJPEGImage::Classe{u"TJPEGImage", []() -> TGraphic* { return Creer<TJPEGImage>(); }};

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
  // DrawKeyed takes a position but no size, so the picture is first stretched into a temporary
  // bitmap.
  plat::Bitmap etire(ARect.Width(), ARect.Height());
  plat::Canvas(etire).StretchDraw({0, 0, ARect.Width(), ARect.Height()}, Image);
  ACanvas.DrawKeyed(ARect.Left, ARect.Top, etire, TransparentColor);
}

bool TBitmap::LoadFromBytes(std::string_view ABytes, std::string* AErreur) {
  return plat::Bitmap::ReadBmp(ABytes, Image, KPixelsMaximumImage, AErreur);
}

TCanvas& TBitmap::Canvas() {
  // Made once over Image and then kept, so later calls return the same canvas.
  if (!FCanvas) FCanvas.emplace(Image);
  return *FCanvas;
}

void TAlphaGraphic::SetSize(int32_t AWidth, int32_t AHeight) {
  // The alpha plane is left empty, which Draw takes as fully opaque.
  Image = {plat::Bitmap(AWidth, AHeight), {}};
}

void TAlphaGraphic::Draw(plat::Canvas& ACanvas, const plat::Rect& ARect) const {
  const plat::Bitmap& p = Image.Pixels;
  if (p.Empty() || ARect.IsEmpty()) return;
  // The picture and its alpha at the rectangle's size (nearest pixel), the
  // transparent colour's pixels given alpha 0.
  const int32_t w = ARect.Width(), h = ARect.Height();
  // The plane counts only if it has one value per pixel; otherwise every pixel starts at 255.
  const bool plan = Image.Alpha.size() == static_cast<size_t>(p.Width()) * static_cast<size_t>(p.Height());
  plat::Bitmap etire(w, h);
  std::vector<uint8_t> alpha(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      // Maps each target pixel back to a source pixel: from width 2 to 4, x = 0, 1, 2, 3 reads 0,
      // 0, 1, 1. The 64-bit product cannot overflow, and x < w keeps sx inside the source.
      const auto sx = static_cast<int32_t>(int64_t{x} * p.Width() / w), sy = static_cast<int32_t>(int64_t{y} * p.Height() / h);
      const plat::Color c = p.Pixel(sx, sy);
      etire.SetPixel(x, y, c);
      uint8_t a = plan ? Image.Alpha[static_cast<size_t>(sy) * static_cast<size_t>(p.Width()) + static_cast<size_t>(sx)] : 255;
      if (TransparentColor && c == (*TransparentColor & 0xFFFFFF)) a = 0;
      alpha[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = a;
    }
  ACanvas.AlphaBlend(ARect.Left, ARect.Top, etire, alpha);
}

bool TPngImage::LoadFromBytes(std::string_view ABytes, std::string* AErreur) {
  return plat::ReadPng(ABytes, Image, KPixelsMaximumImage, AErreur);
}

void TPngImage::AssignBitmap(const TBitmap& ABitmap) { Image = {ABitmap.Image, {}}; }

bool TIcon::LoadFromBytes(std::string_view ABytes, std::string* AErreur) {
  std::vector<plat::IconEntry> entrees;
  bool curseur = false;
  if (!plat::ReadIcon(ABytes, entrees, curseur, KPixelsMaximumImage, AErreur)) return false;
  // Reached only after a successful read, so a failure leaves the old picture. It relies on
  // success giving at least one entry.
  Image = std::move(entrees.front().Picture);
  return true;
}

bool TJPEGImage::LoadFromBytes(std::string_view ABytes, std::string* AErreur) {
  return plat::ReadJpeg(ABytes, Image, KPixelsMaximumImage, AErreur);
}
