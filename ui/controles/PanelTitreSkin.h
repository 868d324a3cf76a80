// The skinned title bands: glyphs and colours from the skin.
//
// The glyph of each standard button becomes the skin data's recoloured
// image of the same name (the band's own resource glyph in design mode, or
// while the band has no skin; a skin without the image leaves the button's
// picture). `AppliquerSkin` (also the band's OnInitialiseSkinData) gives
// the glyphs in the order help, close, configuration, full screen,
// contact, photo, pin, assistant, then:
// - `TMVSkinPanelTitre`: a main title (`TT_Principal`) takes the set's
//   CouleurFoncee with a gradient to its CouleurMoyen1 and the font of
//   MF_PANELTITRE; a secondary one (`TT_Secondaire`) CouleurMoyen1, flat,
//   and the font of MF_PANELTITRESECONDAIRE; help and close glyphs again;
// - `TMVSkinPanelTitreDlg` (flat): active, CouleurFoncee and the font of
//   MF_PANELTITRE; inactive, CouleurMoyen1, the name and size of
//   MF_PANELTITREDESACTIVE and its style, the text in the set's CouleurLight
//   when the role's colour is not the band's present one.
// The rounded outline does not take its radius and corners from the parent.
//
// Thread contract: main thread only.
#pragma once

#include <cstdint>

#include "ui/controles/PanelTitre.h"
#include "ui/habillage/MVbsSkinData.h"
#include "ui/habillage/Skinnable.h"

class TMVSkinCustomPanelTitre : public TSkinnable<TMVCustomPanelTitre, TMVCustomSkinnable> {
 public:
  TMVSkinCustomPanelTitre();
  virtual void AppliquerSkin(TMVbsSkinData* AMVbsSkinData);

  void AffecterGlyphBoutonAide() override;
  void AffecterGlyphBoutonAssistant() override;
  void AffecterGlyphBoutonFermer() override;
  void AffecterGlyphBoutonConfiguration() override;
  void AffecterGlyphBoutonPleinEcran() override;
  void AffecterGlyphBoutonPhoto() override;
  void AffecterGlyphBoutonPunaise() override;
  void AffecterGlyphBoutonContact() override;

 protected:
  // The skin's picture for a button, True when it had one.
  bool GlypheSkinne(TBoutonTitre ABouton, std::u16string_view ANom);
  // The band's font takes the role font's values that differ.
  void PrendrePolice(const TFont& APolice);
  // AppliquerSkin again with the skin held, when there is one.
  void Reappliquer();
};

enum EnumTypeTitre : uint8_t { TT_Principal, TT_Secondaire };

class TMVSkinPanelTitre : public TMVSkinCustomPanelTitre {
 public:
  EnumTypeTitre TypeTitre() const { return FTypeTitre; }
  void SetTypeTitre(EnumTypeTitre AType);
  void AppliquerSkin(TMVbsSkinData* AMVbsSkinData) override;

 private:
  EnumTypeTitre FTypeTitre = TT_Principal;
};

class TMVSkinPanelTitreDlg : public TMVSkinCustomPanelTitre {
 public:
  TMVSkinPanelTitreDlg() { SetDegrade(false); }
  bool Active() const { return FActive; }
  void SetActive(bool AActive);
  void AppliquerSkin(TMVbsSkinData* AMVbsSkinData) override;

 private:
  bool FActive = true;
};
