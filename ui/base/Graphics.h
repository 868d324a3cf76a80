// The toolkit's graphics: pictures that know their size, draw themselves
// into a rectangle and load from bytes.
//
// A graphic class is named by a class reference (`TGraphicClass`): its
// name and the way to make an empty instance, so that a routine can be
// asked for "a graphic of this class".
//
// `TBitmap` holds its pixels (`Image`) and may be transparent: drawn, its
// pixels of `TransparentColor` are left out. `TPngImage` holds its pixels
// and alpha plane, drawn blended; given a transparent colour, its pixels of
// that colour are left out as well. `TIcon` holds the first picture of an
// icon file, `TJPEGImage` its pixels. `TPicture` owns one graphic.
//
// Thread contract: main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/object/TObject.h"
#include "foundation/object/Possede.h"
#include "platform/canvas/Canvas.h"
#include "platform/image/Image.h"
#include "ui/base/Controls.h"

class TGraphic;

// The most pixels a picture read from bytes may have.
inline constexpr size_t KPixelsMaximumImage = size_t{1} << 24;

struct TClasseGraphique {
  std::u16string_view Nom;
  TGraphic* (*Creer)();
  std::u16string_view ClassName() const { return Nom; }
};
using TGraphicClass = const TClasseGraphique*;

class TGraphic : public TObject {
 public:
  virtual TGraphicClass ClassType() const = 0;
  std::u16string_view ClassName() const { return ClassType()->Nom; }
  virtual int32_t Width() const = 0;
  virtual int32_t Height() const = 0;
  bool Empty() const { return Width() <= 0 || Height() <= 0; }
  virtual void SetSize(int32_t AWidth, int32_t AHeight) = 0;
  // The picture scaled into ARect.
  virtual void Draw(plat::Canvas& ACanvas, const plat::Rect& ARect) const = 0;
  // False, with the reason, for bytes that are no picture of this kind
  // (the graphic is then unchanged).
  virtual bool LoadFromBytes(std::string_view ABytes, std::string* AErreur) = 0;
};

class TBitmap : public TGraphic {
 public:
  static const TClasseGraphique Classe;
  TGraphicClass ClassType() const override { return &Classe; }

  plat::Bitmap Image;
  bool Transparent = false;
  plat::Color TransparentColor = 0xFF00FF;

  int32_t Width() const override { return Image.Width(); }
  int32_t Height() const override { return Image.Height(); }
  // The new size keeps nothing of the old pixels (all white).
  void SetSize(int32_t AWidth, int32_t AHeight) override;
  void Draw(plat::Canvas& ACanvas, const plat::Rect& ARect) const override;
  // A bitmap file (plat::Bitmap::ReadBmp).
  bool LoadFromBytes(std::string_view ABytes, std::string* AErreur) override;
  // A canvas over the pixels (made on first use).
  TCanvas& Canvas();

 private:
  std::optional<TCanvas> FCanvas;
};

// A picture with an alpha plane, drawn blended.
class TAlphaGraphic : public TGraphic {
 public:
  plat::Image Image;
  int32_t Width() const override { return Image.Pixels.Width(); }
  int32_t Height() const override { return Image.Pixels.Height(); }
  void SetSize(int32_t AWidth, int32_t AHeight) override;
  void Draw(plat::Canvas& ACanvas, const plat::Rect& ARect) const override;
  std::optional<plat::Color> TransparentColor;
};

class TPngImage : public TAlphaGraphic {
 public:
  static const TClasseGraphique Classe;
  TGraphicClass ClassType() const override { return &Classe; }
  bool LoadFromBytes(std::string_view ABytes, std::string* AErreur) override;
  // The bitmap's pixels, opaque.
  void AssignBitmap(const TBitmap& ABitmap);
};

class TIcon : public TAlphaGraphic {
 public:
  static const TClasseGraphique Classe;
  TGraphicClass ClassType() const override { return &Classe; }
  bool LoadFromBytes(std::string_view ABytes, std::string* AErreur) override;
};

class TJPEGImage : public TGraphic {
 public:
  static const TClasseGraphique Classe;
  TGraphicClass ClassType() const override { return &Classe; }
  plat::Bitmap Image;
  int32_t Width() const override { return Image.Width(); }
  int32_t Height() const override { return Image.Height(); }
  void SetSize(int32_t AWidth, int32_t AHeight) override { Image = plat::Bitmap(AWidth, AHeight); }
  void Draw(plat::Canvas& ACanvas, const plat::Rect& ARect) const override { ACanvas.StretchDraw(ARect, Image); }
  bool LoadFromBytes(std::string_view ABytes, std::string* AErreur) override;
};

class TPicture {
 public:
  TGraphic* Graphic() const { return FGraphic.get(); }
  // Takes the graphic over.
  void SetGraphic(TPossede<TGraphic> AGraphic) { FGraphic = std::move(AGraphic); }
  int32_t Width() const { return FGraphic ? FGraphic->Width() : 0; }
  int32_t Height() const { return FGraphic ? FGraphic->Height() : 0; }

 private:
  TPossede<TGraphic> FGraphic;
};
