// The program's skin file, "ZVSkin2010.skn", drawn here in the colour set
// "Olive" with our own canvas, and the program's bitmap to skin.
#include <array>

#include "platform/canvas/Canvas.h"
#include "ui/habillage/JeuxCouleurs.h"
#include "ui/testing/DessinsRessources.h"

namespace {

// The colours of a set as an array running from light to dark, so that the drawing code picks its
// shades by index; the order of the initialisers fixes what each index means.
struct Palette {
  std::array<plat::Color, 7> C;  // Light .. Sombre
  explicit Palette(const TJeuxCouleurs& j)
      : C{j.CouleurLight, j.CouleurLegere, j.CouleurClaire, j.CouleurMoyen1, j.CouleurMoyen2, j.CouleurFoncee,
          j.CouleurSombre} {}
};

// A bordered box with a vertical band of two colours.
void Boite(plat::Canvas& c, const plat::Rect& r, plat::Color haut, plat::Color bas, plat::Color bord) {
  c.BrushColor = haut;
  c.FillRect({r.Left, r.Top, r.Right, r.Top + r.Height() / 2});
  c.BrushColor = bas;
  c.FillRect({r.Left, r.Top + r.Height() / 2, r.Right, r.Bottom});
  c.BrushColor = bord;
  // The frame comes last because the two fills reach the edges of the box and would cover it.
  c.FrameRect(r);
}

// Four states side by side, each w x h: normal, actif, enfonce, inactif.
TbsImageSkin QuatreEtats(const char16_t* nom, int32_t w, int32_t h, const Palette& p) {
  // The four boxes cover the whole strip, so none of the magenta it starts with is left.
  TbsImageSkin i{nom, plat::Bitmap(4 * w, h, 0xFF00FF)};
  plat::Canvas c(i.Image);
  Boite(c, {0, 0, w, h}, p.C[1], p.C[2], p.C[5]);
  Boite(c, {w, 0, 2 * w, h}, p.C[0], p.C[1], p.C[4]);
  // Pressed turns the shading round: the darker colour is above the lighter one, where the normal
  // and active boxes have the lighter one above.
  Boite(c, {2 * w, 0, 3 * w, h}, p.C[3], p.C[2], p.C[6]);
  Boite(c, {3 * w, 0, 4 * w, h}, 0xF2F2F2, 0xD9D9D9, 0xB3B3B3);  // the greys of "Souris"
  return i;
}

TbsObjetSkin Objet(const char16_t* nom, int32_t image, int32_t w, int32_t h, int32_t marge, TbsModeRedimension mode,
                   const Palette& p) {
  // The margins are counted within one state, not along the strip: a 24 x 22 button with a margin
  // of 3 gets {3, 3, 21, 19}.
  TbsObjetSkin o{nom, mode, {marge, marge, w - marge, h - marge}, {}, {}, {}};
  const char16_t* etats[] = {u"normal", u"actif", u"enfonce", u"inactif"};
  // The names must stay in the order in which `QuatreEtats` draws its boxes, as k alone links a
  // name to its picture: "enfonce" is k = 2, so x from 48 to 72 for a width of 24.
  for (int32_t k = 0; k < 4; ++k) o.Etats.push_back({etats[k], image, {k * w, 0, (k + 1) * w, h}});
  o.Polices.push_back({u"texte", {u"Arial", 8, 0, 0x000000}});
  o.Polices.push_back({u"inactif", {u"Arial", 8, 0, 0xB3B3B3}});
  o.Couleurs.push_back({u"fond", p.C[1]});
  o.Couleurs.push_back({u"bord", p.C[5]});
  return o;
}

}  // namespace

TbsFichierSkin SkinZVDessinee() {
  const Palette p(JeuCouleursOlive());
  TbsFichierSkin f;
  struct {
    const char16_t* Objet;
    const char16_t* Image;
    int32_t W, H, Marge;
    TbsModeRedimension Mode;
  } const objets[] = {
      {u"button", u"Bouton", 24, 22, 3, TbsModeRedimension::Etirer},
      {u"vscrollbar", u"AscenseurVertical", 16, 16, 2, TbsModeRedimension::Repeter},
      {u"MVCalendar", u"CalendrierMV", 20, 18, 2, TbsModeRedimension::Etirer},
      {u"Calendar", u"Calendrier", 20, 18, 2, TbsModeRedimension::Etirer},
      {u"edit", u"Saisie", 20, 20, 2, TbsModeRedimension::Etirer},
      {u"combobox", u"Combo", 20, 20, 2, TbsModeRedimension::Etirer},
      {u"gauge", u"Jauge", 16, 12, 1, TbsModeRedimension::Repeter},
      {u"panel", u"Panneau", 24, 24, 4, TbsModeRedimension::Etirer},
  };
  for (const auto& o : objets) {
    // The object is added before its image, so that the size of `Images` is still the index the
    // image is about to take: 0 for the button, 1 for the scroll bar. Swapping the two lines would
    // make each object point one image too far.
    f.Objets.push_back(Objet(o.Objet, static_cast<int32_t>(f.Images.size()), o.W, o.H, o.Marge, o.Mode, p));
    f.Images.push_back(QuatreEtats(o.Image, o.W, o.H, p));
  }
  // The button's mask (kept as it is when the skin is recoloured).
  TbsImageSkin masque{u"BoutonMask", plat::Bitmap(24, 22, 0xFFFFFF)};
  plat::Canvas(masque.Image).FrameRect({0, 0, 24, 22});
  f.Images.push_back(std::move(masque));
  return f;
}

// A dark disc with a smaller, lighter one on it, in two shades of the set; the corners keep the
// magenta.
std::string PuceTitreDessinee() {
  const Palette p(JeuCouleursOlive());
  plat::Bitmap b(12, 12, 0xFF00FF);
  plat::Canvas c(b);
  c.BrushColor = p.C[5];
  c.FillRegion(plat::Region::Ellipse(1, 1, 11, 11));
  c.BrushColor = p.C[2];
  c.FillRegion(plat::Region::Ellipse(3, 3, 8, 8));
  return b.ToBmp();
}
