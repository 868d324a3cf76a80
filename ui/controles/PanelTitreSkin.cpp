/*
 * Dresses the title bands from the skin they hold. The skin's initialise event and the state
 * setters both end in the virtual AppliquerSkin, which renews the button glyphs and then, in the
 * derived bands, sets colours and font.
 */
#include "ui/controles/PanelTitreSkin.h"

TMVSkinCustomPanelTitre::TMVSkinCustomPanelTitre() {
  SetOnInitialiseSkinData([this](TMVbsSkinData* s) { AppliquerSkin(s); });
  SetParentRayonCourbure(false);
  SetParentCoinsArrondis(false);
}

// True means the skin has charge of the glyph, even if it holds no image of that name: the button
// then keeps its picture. In design mode, without a skin or for an absent button it is False, and
// the caller runs the inherited method.
bool TMVSkinCustomPanelTitre::GlypheSkinne(TBoutonTitre ABouton, std::u16string_view ANom) {
  if (EnConception() || !IsInitialized() || !ControleBouton(ABouton)) return false;
  if (TMVbsSkinData* s = GetMVSkinData())
    if (const TBitmap* b = s->GetImageSkinnee(ANom)) ControleBouton(ABouton)->SetGraphic(b);
  return true;
}

#define ZV_GLYPHE_SKINNE(Methode, Id, Nom) \
  void TMVSkinCustomPanelTitre::Methode() { \
    if (!GlypheSkinne(Id, Nom)) TMVCustomPanelTitre::Methode(); \
  }
ZV_GLYPHE_SKINNE(AffecterGlyphBoutonAide, btAide, u"MonsieurFiche")
ZV_GLYPHE_SKINNE(AffecterGlyphBoutonAssistant, btAssistant, u"AssistantSaisieAppreciation")
ZV_GLYPHE_SKINNE(AffecterGlyphBoutonFermer, btFermer, u"CroixPourFermetureFenetre")
ZV_GLYPHE_SKINNE(AffecterGlyphBoutonConfiguration, btConfiguration, u"OutilsPourBandeauTitre")
ZV_GLYPHE_SKINNE(AffecterGlyphBoutonPleinEcran, btPleinEcran, u"PleinEcranPourBandeauTitre")
ZV_GLYPHE_SKINNE(AffecterGlyphBoutonPhoto, btPhoto, u"PhotoPourBandeauTitre")
ZV_GLYPHE_SKINNE(AffecterGlyphBoutonPunaise, btPunaise, u"PunaisePourBandeauTitre")
ZV_GLYPHE_SKINNE(AffecterGlyphBoutonContact, btContact, u"ContactPourBandeauTitre")
#undef ZV_GLYPHE_SKINNE

void TMVSkinCustomPanelTitre::AppliquerSkin(TMVbsSkinData*) {
  AffecterGlyphBoutonAide();
  AffecterGlyphBoutonFermer();
  AffecterGlyphBoutonConfiguration();
  AffecterGlyphBoutonPleinEcran();
  AffecterGlyphBoutonContact();
  AffecterGlyphBoutonPhoto();
  AffecterGlyphBoutonPunaise();
  AffecterGlyphBoutonAssistant();
}

void TMVSkinCustomPanelTitre::PrendrePolice(const TFont& APolice) {
  TFont f = Font;
  f.Name = APolice.Name;
  f.Size = APolice.Size;
  f.FontColor = APolice.FontColor;
  f.Style = APolice.Style;
  SetFont(f);
}

// With no skin yet this does nothing: the setter has stored its value, which AppliquerSkin reads
// when a skin comes.
void TMVSkinCustomPanelTitre::Reappliquer() {
  if (IsInitialized())
    if (TMVbsSkinData* s = GetMVSkinData()) AppliquerSkin(s);
}

void TMVSkinPanelTitre::SetTypeTitre(EnumTypeTitre AType) {
  FTypeTitre = AType;
  Reappliquer();
}

void TMVSkinPanelTitre::AppliquerSkin(TMVbsSkinData* S) {
  TMVSkinCustomPanelTitre::AppliquerSkin(S);
  if (!S) return;
  const TJeuxCouleurs& C = S->SkinJeuxCouleurs();
  if (FTypeTitre == TT_Principal) {
    Color = C.CouleurFoncee;
    SetCouleursDegrade(C.CouleurFoncee, C.CouleurMoyen1);
    PrendrePolice(S->GetFont(MF_PANELTITRE));
  } else {
    Color = C.CouleurMoyen1;
    // Two equal ends paint flat while Degrade stays as it is, so going back to the main title
    // brings its gradient back.
    SetCouleursDegrade(C.CouleurMoyen1, C.CouleurMoyen1);
    PrendrePolice(S->GetFont(MF_PANELTITRESECONDAIRE));
  }
  AffecterGlyphBoutonAide();
  AffecterGlyphBoutonFermer();
}

void TMVSkinPanelTitreDlg::SetActive(bool AActive) {
  FActive = AActive;
  Reappliquer();
}

void TMVSkinPanelTitreDlg::AppliquerSkin(TMVbsSkinData* S) {
  TMVSkinCustomPanelTitre::AppliquerSkin(S);
  if (!S) return;
  const TJeuxCouleurs& C = S->SkinJeuxCouleurs();
  TFont f = Font;
  if (FActive) {
    Color = C.CouleurFoncee;
    f = S->GetFont(MF_PANELTITRE);
  } else {
    Color = C.CouleurMoyen1;
    const TFont& role = S->GetFont(MF_PANELTITREDESACTIVE);
    f.Name = role.Name;
    f.Size = role.Size;
    // f still holds the band's present colour, so a role of that same colour leaves the text
    // unchanged; otherwise the text takes CouleurLight, not the role's own colour.
    if (role.FontColor != Font.FontColor) f.FontColor = C.CouleurLight;
    f.Style = role.Style;
  }
  SetFont(f);
  SetCouleursDegrade(Color, Color);
}
