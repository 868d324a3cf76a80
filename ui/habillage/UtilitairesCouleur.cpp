/*
 * Converts packed colours to and from blue-first records and HSV or HSL numbers, and finds the
 * most frequent colour of a bitmap. Both conversions out of RGB start from one shared
 * decomposition into hue and extreme channels, and differ in how they derive the other two
 * numbers. The conversions back compute three channel fractions and pack them through one helper
 * that rounds and clamps.
 */
#include "ui/habillage/UtilitairesCouleur.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

// To the nearest integer, ties to even (the default rounding mode).
double Arrondi(float v) { return std::nearbyint(static_cast<double>(v)); }

// Clamped after scaling, so a fraction pushed slightly outside 0 to 1 by float error cannot spill
// into the next byte when the channels are packed.
uint32_t Octet(float v) { return static_cast<uint32_t>(std::clamp(std::nearbyint(v * 255.0f), 0.0f, 255.0f)); }

TColor Couleur(float r, float g, float b) { return Octet(r) | Octet(g) << 8 | Octet(b) << 16; }

// The hue (0 to 1), the largest and smallest channels, shared by HSV and HSL.
struct Composantes {
  float Max, Min, Delta, Teinte;
};

Composantes Decomposer(TColor c) {
  const float r = static_cast<float>(c & 0xFF) / 255.0f, g = static_cast<float>((c >> 8) & 0xFF) / 255.0f,
              b = static_cast<float>((c >> 16) & 0xFF) / 255.0f;
  const float mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
  float h = 0.0f;
  if (d != 0.0f) {
    // Each value is a channel's distance from the largest one, in sixths of the circle, plus a
    // half that cancels in the subtractions below. Pure blue gives dR = dG = 2/3, hence a hue of
    // 2/3, or 240 degrees.
    const float dR = ((mx - r) / 6.0f + d / 2.0f) / d, dG = ((mx - g) / 6.0f + d / 2.0f) / d,
                dB = ((mx - b) / 6.0f + d / 2.0f) / d;
    if (r == mx)
      h = dB - dG;
    else if (g == mx)
      h = 1.0f / 3.0f + dR - dB;
    else
      h = 2.0f / 3.0f + dG - dR;
    // Magenta takes the red branch and gets 1/2 - 2/3 = -1/6, which wraps to 5/6, or 300 degrees.
    if (h < 0.0f) h += 1.0f;
    if (h > 1.0f) h -= 1.0f;
  }
  return {mx, mn, d, h};
}

}  // namespace

TypeCouleurRGB TUtilitairesCouleur::GetRGB(int32_t ACol) {
  const auto c = static_cast<uint32_t>(ACol);
  return {static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c), 0};
}

int32_t TUtilitairesCouleur::SetRGB(uint8_t AR, uint8_t AG, uint8_t AB) { return AB * 65536 + AG * 256 + AR; }

int32_t TUtilitairesCouleur::SetRGB(const TypeCouleurRGB& ARGB) { return SetRGB(ARGB.Rouge, ARGB.Vert, ARGB.Bleu); }

void TUtilitairesCouleur::RGBtoHSV(TColor AColor, double& ATeinte, double& ASaturation, double& AValue) {
  const Composantes k = Decomposer(AColor);
  ATeinte = Arrondi(k.Teinte * 360.0f);
  ASaturation = k.Delta == 0.0f ? 0.0 : Arrondi(k.Delta / k.Max * 100.0f);
  AValue = Arrondi(k.Max * 100.0f);
}

void TUtilitairesCouleur::RGBtoHSL(TColor AColor, double& ATeinte, double& ASaturation, double& ALuminance) {
  const Composantes k = Decomposer(AColor);
  const float l = (k.Max + k.Min) / 2.0f;
  float s = 0.0f;
  // Neither divisor can be zero: when the channels differ, the sum of the extremes lies strictly
  // between 0 and 2.
  if (k.Delta != 0.0f) s = l < 0.5f ? k.Delta / (k.Max + k.Min) : k.Delta / (2.0f - k.Max - k.Min);
  ATeinte = Arrondi(k.Teinte * 360.0f);
  ASaturation = Arrondi(s * 100.0f);
  ALuminance = Arrondi(l * 100.0f);
}

TColor TUtilitairesCouleur::HSVtoRGB(double ATeinte, double ASaturation, double AValue) {
  const float s = static_cast<float>(ASaturation) / 100.0f, v = static_cast<float>(AValue) / 100.0f;
  if (s == 0.0f) return Couleur(v, v, v);
  const float h = static_cast<float>(ATeinte) / 360.0f * 6.0f;
  // The whole part picks a sixth of the circle, and f is the position inside it. Hue 90 at full
  // saturation and value gives h = 1.5, so case 1 with q = 0.5 and p = 0, packed as 0x00FF80.
  const float i = std::floor(h), f = h - i;
  const float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
  switch (static_cast<int>(i)) {
    case 0: return Couleur(v, t, p);
    case 1: return Couleur(q, v, p);
    case 2: return Couleur(p, v, t);
    case 3: return Couleur(p, q, v);
    case 4: return Couleur(t, p, v);
    default: return Couleur(v, p, q);
  }
}

TColor TUtilitairesCouleur::HSLtoRGB(double ATeinte, double ASaturation, double ALuminance) {
  const float h = static_cast<float>(ATeinte) / 360.0f, s = static_cast<float>(ASaturation) / 100.0f,
              l = static_cast<float>(ALuminance) / 100.0f;
  if (s == 0.0f) return Couleur(l, l, l);
  // The highest and lowest channel the colour can have, with l halfway between them: pure red (l =
  // 0.5, s = 1) gives m2 = 1 and m1 = 0.
  const float m2 = l < 0.5f ? l * (1.0f + s) : l + s - s * l, m1 = 2.0f * l - m2;
  auto canal = [&](float x) {
    if (x < 0.0f) x += 1.0f;
    if (x > 1.0f) x -= 1.0f;
    if (6.0f * x < 1.0f) return m1 + (m2 - m1) * 6.0f * x;
    if (2.0f * x < 1.0f) return m2;
    if (3.0f * x < 2.0f) return m1 + (m2 - m1) * (2.0f / 3.0f - x) * 6.0f;
    return m1;
  };
  return Couleur(canal(h + 1.0f / 3.0f), canal(h), canal(h - 1.0f / 3.0f));
}

bool TUtilitairesCouleur::EstUnNiveauDeGris(const TypeCouleurRGB& ARGB) {
  return ARGB.Rouge == ARGB.Bleu && ARGB.Rouge == ARGB.Vert;
}

bool TUtilitairesCouleur::EstUnNiveauDeGris(TColor AColor) {
  return EstUnNiveauDeGris(GetRGB(static_cast<int32_t>(AColor)));
}

bool TUtilitairesCouleur::CouleursIdentique(const TypeCouleurRGB& AC1, const TypeCouleurRGB& AC2) {
  return AC1.Rouge == AC2.Rouge && AC1.Bleu == AC2.Bleu && AC1.Vert == AC2.Vert;
}

TColor TUtilitairesCouleur::CouleurDominante(const plat::Bitmap& ABitmap) {
  std::unordered_map<TColor, uint32_t> comptes;
  TColor meilleure = 0;
  uint32_t meilleurCompte = 0;
  for (int32_t y = ABitmap.Height() - 1; y >= 0; --y)
    for (int32_t x = 0; x < ABitmap.Width(); ++x) {
      const TColor c = ABitmap.Pixel(x, y);
      const uint32_t n = ++comptes[c];
      // The strict comparison lets the first colour to reach a count keep its place. Searching the
      // map afterwards would settle ties by its unspecified iteration order.
      if (n > meilleurCompte) {
        meilleurCompte = n;
        meilleure = c;
      }
    }
  return meilleure;
}
