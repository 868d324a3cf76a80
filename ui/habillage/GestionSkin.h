// The skin manager: creates and owns the program's skin data, one per
// colour set it is given, over one skin file of the program's resources.
//
// Lazy: making and registering the manager reads nothing; the skin file,
// the pictures and their recolouring are loaded on the first
// `GetSkinData`, once (a daemon, which shows no window, never asks). A skin
// file that cannot be read is journalled and leaves empty skin data: the
// controls then draw unskinned.
//
// Installing a skin data applies "Olive" to it (the first set, so nothing
// is recoloured), registers the program's bitmaps, recolours them from
// "Olive", asks every skin data to reload its images to skin, and then
// applies the skin data's own colour set when it is not "Olive"'s colours.
//
// `TGestionSkinZV` is the product's: two skin data, colour set 0 for the
// windows and 1 for the message boxes, both "Olive".
//
// Thread contract: main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/object/Possede.h"
#include "foundation/object/TObjetInterfacable.h"
#include "ui/I_GestionSkin.h"
#include "ui/habillage/JeuxCouleurs.h"
#include "ui/habillage/MVbsSkinData.h"

class TGestionSkin : public TObjetInterfacable, public virtual IGestionSkin {
  ZV_INTERFACES(TObjetInterfacable, IGestionSkin)
 public:
  // Frees itself on its last release.
  TGestionSkin(const Chaine& ANomFichierSkin, int32_t ANombreSkinData, std::vector<Chaine> ABitmapsProgramme);
  ~TGestionSkin() override;

  TMVbsSkinData* GetSkinData(int32_t AIndice) override;

  // The colour set of the skin data at that position ("Olive" until set);
  // given after loading, it is applied at once.
  void SetJeuCouleurs(int32_t AIndice, const TJeuxCouleurs& AJeu);
  const TJeuxCouleurs& JeuCouleurs(int32_t AIndice) const;
  int32_t NombreSkinData() const { return static_cast<int32_t>(FJeux.size()); }

  // The 21 built-in sets sorted by name.
  const std::vector<TJeuxCouleurs>& JeuxCouleursDisponibles() const { return FJeuxDisponibles; }

  // How many times the skin file was read (0 until the first GetSkinData).
  int32_t NombreChargements() const { return FNombreChargements; }
  bool Charge() const { return FCharge; }

 private:
  void Charger();
  void Installer(TMVbsSkinData& ASkinData);

  Chaine FNomFichierSkin;
  std::vector<Chaine> FBitmapsProgramme;
  std::vector<TJeuxCouleurs> FJeux;
  std::vector<TJeuxCouleurs> FJeuxDisponibles;
  std::vector<TPossede<TMVbsSkinData>> FSkinData;
  bool FCharge = false;
  int32_t FNombreChargements = 0;
};

// The product's skin file and its two colour sets.
inline constexpr char16_t KFichierSkinZV[] = u"ZVSkin2010.skn";
inline constexpr int32_t KJeuCouleursFenetresZV = JCMV_OLIVE;          // colour set 0: the windows
inline constexpr int32_t KJeuCouleursMessagesZV = JCMV_OLIVE;          // colour set 1: the message boxes

class TGestionSkinZV : public TGestionSkin {
 public:
  explicit TGestionSkinZV(const Chaine& ANomFichierSkin = KFichierSkinZV);
};

// Registers a new TGestionSkinZV under IGestionSkin; removed by
// SupprimerGestionSkin.
void EnregistrerGestionSkinZV();
void SupprimerGestionSkin();
