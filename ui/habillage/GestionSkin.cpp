/*
 * Keeps one skin data object per colour set and loads them all on the first GetSkinData call.
 * Until then SetJeuCouleurs only records the sets, and Charger applies them; afterwards a change
 * goes straight to the loaded object. FJeux and FSkinData share their indices, so loading must
 * produce one entry for each set.
 */
#include "ui/habillage/GestionSkin.h"

#include <algorithm>

#include "app/runtime/JournalEvenements.h"
#include "foundation/object/DictionnaireExtensions.h"
#include "ui/habillage/GraphiquesRessources.h"

TGestionSkin::TGestionSkin(const Chaine& ANomFichierSkin, int32_t ANombreSkinData,
                           std::vector<Chaine> ABitmapsProgramme)
    : TObjetInterfacable(true),
      FNomFichierSkin(ANomFichierSkin),
      FBitmapsProgramme(std::move(ABitmapsProgramme)),
      FJeux(static_cast<size_t>(std::max(ANombreSkinData, 0)), JeuCouleursOlive()) {
  for (int32_t i = 0; i < KNombreJeuxCouleurs; ++i) FJeuxDisponibles.push_back(JeuCouleursMV(i));
  // Sorted by name, so a position in this list is not the index that JeuCouleursMV takes.
  std::stable_sort(FJeuxDisponibles.begin(), FJeuxDisponibles.end(),
                   [](const TJeuxCouleurs& a, const TJeuxCouleurs& b) { return a.Nom < b.Nom; });
}

TGestionSkin::~TGestionSkin() = default;

TMVbsSkinData* TGestionSkin::GetSkinData(int32_t AIndice) {
  if (!FCharge) Charger();
  // Out of range: nil, and the caller draws unskinned.
  if (AIndice < 0 || static_cast<size_t>(AIndice) >= FSkinData.size()) return nullptr;
  // The manager keeps ownership; the caller only borrows the pointer.
  return FSkinData[static_cast<size_t>(AIndice)].get();
}

void TGestionSkin::SetJeuCouleurs(int32_t AIndice, const TJeuxCouleurs& AJeu) {
  if (AIndice < 0 || static_cast<size_t>(AIndice) >= FJeux.size()) return;
  FJeux[static_cast<size_t>(AIndice)] = AJeu;
  // Before loading FSkinData is empty, so the recorded set waits for Charger.
  if (FCharge) FSkinData[static_cast<size_t>(AIndice)]->SetSkinJeuxCouleurs(AJeu);
}

const TJeuxCouleurs& TGestionSkin::JeuCouleurs(int32_t AIndice) const {
  // Static, so the reference returned for a bad index stays valid after the call.
  static const TJeuxCouleurs vide;
  if (AIndice < 0 || static_cast<size_t>(AIndice) >= FJeux.size()) return vide;
  return FJeux[static_cast<size_t>(AIndice)];
}

void TGestionSkin::Charger() {
  // Set before the work starts, so a GetSkinData call made during loading does not begin a second
  // load.
  FCharge = true;
  ++FNombreChargements;
  for (size_t i = 0; i < FJeux.size(); ++i) {
    TPossede<TMVbsSkinData> s = CreerPossede<TMVbsSkinData>();
    std::string erreur;
    // A failed load is only logged: the object is still installed and added, otherwise later
    // entries would shift to the wrong index.
    if (!s->ChargerSkinDepuisRessource(FNomFichierSkin, &erreur))
      TSingletonJournalEvenements::AjoutEvenement(u"Interne", PrioriteWarning(), u"Skin",
                                                  FNomFichierSkin + u" : " + plat::FromUtf8(erreur), 1);
    Installer(*s);
    FSkinData.push_back(std::move(s));
  }
  for (auto& s : FSkinData) s->RechargerImagesASkinnees();
  const TJeuxCouleurs olive = JeuCouleursOlive();
  // Installer has already applied the olive set to each object, so only sets with other colours
  // need a second pass.
  for (size_t i = 0; i < FJeux.size(); ++i)
    if (!FJeux[i].MemesCouleurs(olive)) FSkinData[i]->SetSkinJeuxCouleurs(FJeux[i]);
}

void TGestionSkin::Installer(TMVbsSkinData& ASkinData) {
  const TJeuxCouleurs olive = JeuCouleursOlive();
  ASkinData.SetSkinJeuxCouleurs(olive);
  for (const Chaine& nom : FBitmapsProgramme) {
    TPossede<TGraphic> g = ChargerGraphiqueDepuisRessource(&TBitmap::Classe, nom);
    if (auto* b = dynamic_cast<TBitmap*>(g.get())) {
      // Ownership passes from g to bitmap; without the Detacher that follows, both would own the
      // same object. A graphic that is not a TBitmap is skipped.
      TPossede<TBitmap> bitmap(b);
      (void)g.Detacher();
      ASkinData.AddImageASkinnee(std::move(bitmap), nom, false, nullptr);
    }
  }
  ASkinData.ChangeCouleurImagesSkinnes(&olive);
}

// The program's bitmaps to skin: the title's bullet and the glyphs of the
// title bands' buttons.
TGestionSkinZV::TGestionSkinZV(const Chaine& ANomFichierSkin)
    : TGestionSkin(ANomFichierSkin, 2,
                   {u"PuceTitre", u"MonsieurFiche", u"AssistantSaisieAppreciation", u"CroixPourFermetureFenetre",
                    u"OutilsPourBandeauTitre", u"PleinEcranPourBandeauTitre", u"PhotoPourBandeauTitre",
                    u"PunaisePourBandeauTitre", u"ContactPourBandeauTitre"}) {
  // Nothing is loaded at this point, so both calls just replace the olive defaults at indices 0
  // and 1, the only two this manager has.
  SetJeuCouleurs(0, JeuCouleursMV(KJeuCouleursFenetresZV));
  SetJeuCouleurs(1, JeuCouleursMV(KJeuCouleursMessagesZV));
}

// Registering builds the manager but loads no skin; that waits for the first GetSkinData.
void EnregistrerGestionSkinZV() { EnregistrerExtension<IGestionSkin>(Creer<TGestionSkinZV>()); }

void SupprimerGestionSkin() { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID); }
