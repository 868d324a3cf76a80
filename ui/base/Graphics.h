// The toolkit's graphics: pictures that know their size, draw themselves
// into a rectangle and load from bytes.
//
// A graphic class is named by a class reference (`TGraphicClass`): its
// name and the way to make an empty instance, so that a routine can be
// asked for "a graphic of this class".
//
// `TBitmap` holds its pixels (`Image`) and may be transparent: drawn, its
// pixels of `TransparentColor` are left out.
//
// Thread contract: main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/object/TObject.h"
#include "platform/canvas/Canvas.h"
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
