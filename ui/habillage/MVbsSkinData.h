// The program's skin data: the pack's skin data with one font per drawing
// role, the current colour set, and the recolouring of the skin's active
// pictures and of the program's own bitmaps (the images to skin) when the
// colour set changes.
//
// Writing `SkinJeuxCouleurs`:
// - the first set applied recolours nothing: the pictures as loaded are
//   taken to be in it; with MICC_REFERENCE it becomes the reference set and
//   copies of the active pictures and of the registered bitmaps are kept;
//   with MICC_STORE copies of the active pictures are stored under its key;
// - later, with MICC_STORE, a stored set comes back by copying its pictures
//   (only the registered bitmaps are recoloured); a stored entry is used
//   only when its seven colours are the new set's, since two sets may
//   share a key;
// - otherwise, with MICC_REFERENCE, everything is restored from the
//   reference copies, then recoloured from the current set to the new one.
//
// Recolouring maps seven pairs, darkest first; greys are recoloured only
// when the destination's darkest colour is itself a grey; active pictures
// whose names hold "MASK" or "CI_" (any case) keep their colours.
//
// Thread contract: main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "foundation/object/Possede.h"
#include "ui/base/Graphics.h"
#include "ui/habillage/BitmapChangeColor.h"
#include "ui/habillage/JeuxCouleurs.h"
#include "ui/pack/SkinData.h"

enum EnumModeleFont : int32_t {
  MF_RADIO, MF_CHECKBOX, MF_PUCETITRE, MF_PANELTITRE, MF_GROUPBOX, MF_PANELTITRESECONDAIRE, MF_PANELTITREDESACTIVE
};
inline constexpr int32_t KNombreModelesFont = 7;

enum EnumModeImageChangementCouleur : uint8_t { MICC_VOLEE, MICC_REFERENCE, MICC_STORE };
// A set of EnumModeImageChangementCouleur, one bit per value.
class EnumModesImageChangementCouleur {
 public:
  EnumModesImageChangementCouleur() = default;
  EnumModesImageChangementCouleur(std::initializer_list<EnumModeImageChangementCouleur> AModes) {
    for (auto m : AModes) FBits = static_cast<uint8_t>(FBits | (1u << m));
  }
  bool Contient(EnumModeImageChangementCouleur AMode) const { return (FBits >> AMode) & 1u; }
  friend bool operator==(EnumModesImageChangementCouleur, EnumModesImageChangementCouleur) = default;

 private:
  uint8_t FBits = 0;
};

using TListeBitmaps = std::vector<TPossede<TBitmap>>;
struct TBitmapNomme {
  Chaine Nom;
  TPossede<TBitmap> Bitmap;
};
using TListeBitmapsNommes = std::vector<TBitmapNomme>;

// What a recolouring works on: one bitmap, a list of bitmaps, a list of
// named bitmaps, or a list of such containers each processed in turn. A
// target made of nothing is refused (false).
struct TCibleCouleur {
  TCibleCouleur() = default;
  TCibleCouleur(TBitmap& ABitmap) : Bitmap(&ABitmap) {}
  TCibleCouleur(TListeBitmaps& AListe) : Liste(&AListe) {}
  TCibleCouleur(TListeBitmapsNommes& AListe) : ListeNommee(&AListe) {}
  TCibleCouleur(std::vector<TCibleCouleur>& AConteneurs) : Conteneurs(&AConteneurs) {}
  TBitmap* Bitmap = nullptr;
  TListeBitmaps* Liste = nullptr;
  TListeBitmapsNommes* ListeNommee = nullptr;
  std::vector<TCibleCouleur>* Conteneurs = nullptr;
};

// A deep copy: pixels, transparency and transparent colour.
TPossede<TBitmap> CopierBitmap(const TBitmap& ABitmap);
void AffecterBitmap(TBitmap& ADest, const TBitmap& ASource);

class TMVbsSkinData : public TbsSkinData {
 public:
  TMVbsSkinData();

  const TJeuxCouleurs& SkinJeuxCouleurs() const { return FSkinJeuxCouleurs; }
  void SetSkinJeuxCouleurs(const TJeuxCouleurs& AJeu);
  EnumModesImageChangementCouleur ModeGestionImage{MICC_REFERENCE};

  // The font of the role; created, with the roles before it, when missing.
  // The reference stays valid for the skin data's life.
  TFont& GetFont(EnumModeleFont AModele);
  int32_t NombreFonts() const { return static_cast<int32_t>(FListFont.size()); }

  // From the source set to the destination (the current set for nil).
  bool ChangeCouleurBitmap(TCibleCouleur ACible, const TJeuxCouleurs& AJeuxCouleursSource,
                           PtrJeuxCouleurs APtrJeuxCouleursDest, bool AChangeSeulementCouleursDuJeuDeCouleur);
  // One colour pair; a list, a list of named bitmaps or one bitmap.
  bool ChangeCouleurBitmap(TCibleCouleur ACible, TColor ACouleurSource, TColor ACouleurDest,
                           bool AChangeSeulementCouleursDuJeuDeCouleur);

  // Registers one of the program's bitmaps (the skin data owns it): made
  // transparent in magenta, a copy kept as reference when references are
  // kept, recoloured from the source set (nil: "Olive") when asked. A name
  // already present is added again.
  void AddImageASkinnee(TPossede<TBitmap> ABitmap, const Chaine& ANom, bool AChangeCouleur,
                        PtrJeuxCouleurs APtrJeuxCouleursSrc);
  // Reloads every registered bitmap from the resources and recolours it
  // from "Olive" to the current set.
  void RechargerImagesASkinnees();
  // The registered bitmap of that name (the first one); nil when none.
  TBitmap* GetImageSkinnee(std::u16string_view ANomImage) const;
  // Recolours every registered bitmap from the set (nil: "Olive") to the
  // current set.
  void ChangeCouleurImagesSkinnes(PtrJeuxCouleurs APtrJeuxCouleursSrc);

  const TListeBitmapsNommes& ImagesSkinnees() const { return FListeBitmapSkinnes; }

 private:
  bool Recolorer(const TCibleCouleur& ACible, TBitmapChangeColor& AMoteur);

  TJeuxCouleurs FSkinJeuxCouleurs;
  TJeuxCouleurs FSkinJeuxCouleursReference;
  std::optional<TListeBitmaps> FActivePicturesReference;
  struct TImagesStockees {
    Chaine Cle;
    TJeuxCouleurs Jeu;
    TListeBitmaps Images;
  };
  std::optional<std::vector<TImagesStockees>> FStoredPictures;
  std::deque<TFont> FListFont;
  TListeBitmapsNommes FListeBitmapSkinnes;
  std::optional<TListeBitmapsNommes> FListeBitmapSkinnesReference;
};
