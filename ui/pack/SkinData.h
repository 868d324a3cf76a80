// The skin pack: a skin file of our own ("ZVSkin2010.skn") and the skin
// data that holds it.
//
// A skin file names objects ("button", "vscrollbar", "MVCalendar",
// "Calendar", "edit", "combobox", "gauge", "panel"...), each with a picture
// rectangle per state, a content rectangle, fonts and colours by role and a
// resize mode, over a list of named pictures, the skin's active pictures.
// The file format is described in docs/SkinFile.md.
//
// `LireFichierSkin` is a checked reader for bytes that come from a file: a
// wrong magic or version, a count, a length, a picture or a rectangle that
// does not lie inside the bytes or the pictures, or bytes left over, are
// refused with a reason, never read past. `EcrireFichierSkin` writes what
// it reads back.
//
// Thread contract: `TbsFichierSkin` is a plain value; `TbsSkinData`
// belongs to the main thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/object/Possede.h"
#include "foundation/object/TObject.h"
#include "platform/canvas/Bitmap.h"
#include "platform/canvas/FontEngine.h"
#include "platform/canvas/Geometry.h"
#include "platform/text/Text.h"
#include "ui/base/Graphics.h"

// How a skin object's picture fills a larger rectangle.
enum class TbsModeRedimension : uint8_t { Etirer = 0, Repeter = 1, Fixe = 2 };

struct TbsEtatSkin {
  Chaine Nom;              // "normal", "actif", "enfonce", "inactif"...
  int32_t Image = -1;      // position in the file's pictures, -1 for none
  plat::Rect Rect;         // inside that picture
  friend bool operator==(const TbsEtatSkin&, const TbsEtatSkin&) = default;
};

struct TbsPoliceSkin {
  Chaine Role;
  plat::Font Police;
  friend bool operator==(const TbsPoliceSkin&, const TbsPoliceSkin&) = default;
};

struct TbsCouleurSkin {
  Chaine Role;
  plat::Color Couleur = 0;
  friend bool operator==(const TbsCouleurSkin&, const TbsCouleurSkin&) = default;
};

struct TbsObjetSkin {
  Chaine Nom;
  TbsModeRedimension ModeRedimension = TbsModeRedimension::Etirer;
  plat::Rect RectContenu;  // where the content goes, in the object's own coordinates
  std::vector<TbsEtatSkin> Etats;
  std::vector<TbsPoliceSkin> Polices;
  std::vector<TbsCouleurSkin> Couleurs;
  // The state of that name; nil when there is none.
  const TbsEtatSkin* Etat(std::u16string_view ANom) const;
  friend bool operator==(const TbsObjetSkin&, const TbsObjetSkin&) = default;
};

struct TbsImageSkin {
  Chaine Nom;
  plat::Bitmap Image;
  friend bool operator==(const TbsImageSkin&, const TbsImageSkin&) = default;
};

struct TbsFichierSkin {
  std::vector<TbsImageSkin> Images;
  std::vector<TbsObjetSkin> Objets;
  friend bool operator==(const TbsFichierSkin&, const TbsFichierSkin&) = default;
};

// The limits of the reader.
inline constexpr size_t KPixelsMaximumSkin = size_t{1} << 22;  // all pictures together
inline constexpr size_t KTailleMaximumSkin = size_t{1} << 26;  // bytes

// False, with the reason, for bytes that are no skin file of ours (AFichier
// is then untouched).
bool LireFichierSkin(std::string_view AOctets, TbsFichierSkin& AFichier, std::string* AErreur = nullptr);
std::string EcrireFichierSkin(const TbsFichierSkin& AFichier);

// The pack's skin data: the skin file loaded, its active pictures (one
// bitmap each, transparent in magenta) and their names in the same order.
class TbsSkinData : public TObject {
 public:
  TbsSkinData() = default;

  // Loads a skin file's bytes; false, with the reason, for a damaged file
  // (the skin data is then unchanged).
  bool ChargerSkin(std::string_view AOctets, std::string* AErreur = nullptr);
  // Loads the skin file of that name from the program's resources.
  bool ChargerSkinDepuisRessource(std::u16string_view ANomFichier, std::string* AErreur = nullptr);
  bool Empty() const { return FObjets.empty(); }

  // The position of the skin object of that name (case not considered),
  // -1 when there is none.
  int32_t GetIndexObjet(std::u16string_view ANom) const;
  // The object at that position; nil out of range.
  const TbsObjetSkin* Objet(int32_t AIndice) const;
  const std::vector<TbsObjetSkin>& Objets() const { return FObjets; }

  std::vector<TPossede<TBitmap>>& ActivePictures() { return FActivePictures; }
  const std::vector<Chaine>& ActivePicturesNames() const { return FActivePicturesNames; }
  // The active picture of that name (case not considered); nil when none.
  TBitmap* ActivePicture(std::u16string_view ANom) const;

 private:
  std::vector<TbsObjetSkin> FObjets;
  std::vector<TPossede<TBitmap>> FActivePictures;
  std::vector<Chaine> FActivePicturesNames;
};
