// The toolkit's label and image.
//
// `TLabel` writes its caption with its font ("&" prefixes shown as
// underlines unless `ShowAccelChar` is False, tabs expanded), left,
// centred or right by `Alignment`, on its colour unless `Transparent`.
// With `AutoSize` (at creation) it takes the size of its text after each
// change of caption, font, word-wrap or width: without `WordWrap` the one
// line's width and height; with it, it keeps its width and takes the
// height of the text broken into words at that width. A disabled label
// writes in the button-shadow colour.
//
// `TImage` draws its picture at its top-left corner, or scaled to its size
// with `Stretch`; `Transparent` makes a bitmap leave out its transparent
// colour.
//
// Thread contract: main thread only.
#pragma once

#include "ui/base/Graphics.h"
#include "ui/base/Panels.h"

class TLabel : public TGraphicControl {
 public:
  TLabel();
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool AAutoSize);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool AWordWrap);
  bool Transparent = false;
  bool ShowAccelChar = true;
  TAlignment Alignment = taLeftJustify;
  void SetAlignment(TAlignment AAlignment);
  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;
  void WndProc(TMessage& AMessage) override;
  // The text's format for DrawText.
  uint32_t FormatTexte() const;

 protected:
  void Paint() override;
  void AdjustBounds();

 private:
  bool FAutoSize = true;
  bool FWordWrap = false;
  bool FAjustement = false;
};

class TImage : public TGraphicControl {
 public:
  TPicture Picture;
  bool Stretch = false;
  bool Transparent = false;
  void SetTransparent(bool ATransparent);

 protected:
  void Paint() override;
};
