// Colour utilities of the toolkit: byte order, HSL and HSV conversions, the
// grey test and the dominant colour of a picture.
//
// A `TColor` holds red in its lowest byte, then green, then blue, as the
// pixels of `plat::Bitmap` do. `TypeCouleurRGB` is a pixel seen in the byte
// order of a 32-bit device-independent bitmap (blue, green, red, reserved).
//
// Conversions compute every intermediate value in single precision, on the
// bytes divided by 255, and take their results to the nearest integer, ties
// to even: hue in degrees (0 to 360), saturation, value and luminance in
// percent (0 to 100), channels in bytes.
//
// Thread contract: stateless.
#pragma once

#include <cstdint>

#include "platform/canvas/Bitmap.h"

using TColor = uint32_t;

struct TypeCouleurRGB {
  uint8_t Bleu = 0, Vert = 0, Rouge = 0, Reserved = 0;
};

struct TUtilitairesCouleur {
  // The red and blue bytes of the colour swapped into the record's order;
  // the fourth byte 0.
  static TypeCouleurRGB GetRGB(int32_t ACol);
  static int32_t SetRGB(uint8_t AR, uint8_t AG, uint8_t AB);
  static int32_t SetRGB(const TypeCouleurRGB& ARGB);  // Reserved ignored

  static void RGBtoHSL(TColor AColor, double& ATeinte, double& ASaturation, double& ALuminance);
  static TColor HSLtoRGB(double ATeinte, double ASaturation, double ALuminance);
  static void RGBtoHSV(TColor AColor, double& ATeinte, double& ASaturation, double& AValue);
  static TColor HSVtoRGB(double ATeinte, double ASaturation, double AValue);

  static bool EstUnNiveauDeGris(const TypeCouleurRGB& ARGB);
  static bool EstUnNiveauDeGris(TColor AColor);
  static bool CouleursIdentique(const TypeCouleurRGB& AC1, const TypeCouleurRGB& AC2);
  // The colour most pixels have, counted from the bottom row (the lowest
  // scan line of a bitmap in memory) up, each row from the left; of colours
  // with the same count, the first to reach it. 0 for a picture without
  // pixels.
  static TColor CouleurDominante(const plat::Bitmap& ABitmap);
};
