/*
 * Keeps a skin's fonts and pictures and recolours them when the colour set changes. Two groups are
 * recoloured together: the skin's active pictures and the program's own named bitmaps.
 * `SetSkinJeuxCouleurs` takes the first set as a description of the pictures as loaded, and later
 * ones as a request to recolour, starting from stored pictures, reference copies or the current
 * pixels depending on `ModeGestionImage`. Each recolouring pairs source and destination colours in
 * a `TBitmapChangeColor` and ends in `Recolorer`, which walks the target. A null destination means
 * the current set, so a set must be applied before images are added or reloaded with recolouring.
 */
#include "ui/habillage/MVbsSkinData.h"

#include "ui/habillage/GraphiquesRessources.h"

namespace {

constexpr plat::Color KMagenta = 0xFF00FF;

// Finds the marks anywhere in the name and in either case: "Btn_mask" matches. Only a to z are
// raised, which is enough for these two marks.
bool NomDeMasque(const Chaine& ANom) {
  Chaine m;
  for (char16_t c : ANom) m.push_back(c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c);
  return m.find(u"MASK") != Chaine::npos || m.find(u"CI_") != Chaine::npos;
}

// New bitmaps, not shared ones: recolouring the active pictures must not alter the copies kept as
// reference or in the store.
TListeBitmaps Copies(const TListeBitmaps& AListe) {
  TListeBitmaps l;
  for (const auto& b : AListe) l.push_back(CopierBitmap(*b));
  return l;
}

TListeBitmapsNommes Copies(const TListeBitmapsNommes& AListe) {
  TListeBitmapsNommes l;
  for (const auto& e : AListe) l.push_back({e.Nom, CopierBitmap(*e.Bitmap)});
  return l;
}

// Picture by picture, as far as both lists go.
void CopierDans(TListeBitmaps& ADest, const TListeBitmaps& ASource) {
  // Writes into the existing bitmaps instead of replacing them, so pointers to them stay valid.
  // Destination pictures beyond the end of the source are left as they are.
  for (size_t i = 0; i < ADest.size() && i < ASource.size(); ++i) AffecterBitmap(*ADest[i], *ASource[i]);
}

// Gives the first match, or null. The pointer leads into the list and must not be kept across an
// insertion.
template <class L>
auto* ChercherNom(L& AListe, std::u16string_view ANom) {
  for (auto& e : AListe)
    if (e.Nom == ANom) return &e;
  return static_cast<decltype(&AListe[0])>(nullptr);
}

}  // namespace

TPossede<TBitmap> CopierBitmap(const TBitmap& ABitmap) {
  TPossede<TBitmap> b = CreerPossede<TBitmap>();
  AffecterBitmap(*b, ABitmap);
  return b;
}

// The canvas settings of the destination, such as its brush, are not touched.
void AffecterBitmap(TBitmap& ADest, const TBitmap& ASource) {
  ADest.Image = ASource.Image;
  ADest.Transparent = ASource.Transparent;
  ADest.TransparentColor = ASource.TransparentColor;
}

TMVbsSkinData::TMVbsSkinData() {
  struct {
    EnumModeleFont Modele;
    uint8_t Style;
    std::optional<plat::Color> Couleur;
  } const polices[] = {{MF_RADIO, 0, 0x000000},
                       {MF_CHECKBOX, 0, 0x000000},
                       {MF_PUCETITRE, 0, 0x000000},
                       {MF_PANELTITRE, plat::kBold, 0xFFFFFF},
                       {MF_GROUPBOX, 0, 0x000000},
                       {MF_PANELTITRESECONDAIRE, plat::kBold, 0x000000},
                       {MF_PANELTITREDESACTIVE, plat::kBold, std::nullopt}};
  for (const auto& p : polices) {
    TFont& f = GetFont(p.Modele);
    f.Name = u"Arial";
    f.Size = 8;
    f.Style = p.Style;
    // A model without a colour, here `MF_PANELTITREDESACTIVE`, keeps the one a new `TFont` starts
    // with.
    if (p.Couleur) f.FontColor = *p.Couleur;
  }
}

// Grows the list up to the model asked for: index 3 on an empty list creates four default fonts
// and returns the last.
TFont& TMVbsSkinData::GetFont(EnumModeleFont AModele) {
  const auto indice = static_cast<size_t>(AModele);
  while (FListFont.size() <= indice) FListFont.emplace_back();
  return FListFont[indice];
}

// Looks at the kinds of target in a fixed order and handles the first one set; a target with none
// gives false. It stops at the first failure, and pictures done before that stay recoloured. An
// empty list counts as success.
bool TMVbsSkinData::Recolorer(const TCibleCouleur& ACible, TBitmapChangeColor& AMoteur) {
  if (ACible.Bitmap) return AMoteur.ChangeImage(ACible.Bitmap->Image);
  if (ACible.Conteneurs) {
    for (const TCibleCouleur& c : *ACible.Conteneurs)
      if (!Recolorer(c, AMoteur)) return false;
    return true;
  }
  if (ACible.Liste) {
    // The skin's own active pictures: masks and "CI_" pictures are kept.
    const bool actives = ACible.Liste == &ActivePictures();
    for (size_t i = 0; i < ACible.Liste->size(); ++i) {
      // Names are matched to pictures by position, and a picture without a name is recoloured. The
      // exclusion depends on the list's address, so it does not apply to a copy of the active
      // pictures.
      if (actives && i < ActivePicturesNames().size() && NomDeMasque(ActivePicturesNames()[i])) continue;
      if (!AMoteur.ChangeImage((*ACible.Liste)[i]->Image)) return false;
    }
    return true;
  }
  if (ACible.ListeNommee) {
    for (TBitmapNomme& e : *ACible.ListeNommee)
      if (!AMoteur.ChangeImage(e.Bitmap->Image)) return false;
    return true;
  }
  return false;
}

bool TMVbsSkinData::ChangeCouleurBitmap(TCibleCouleur ACible, const TJeuxCouleurs& AJeuxCouleursSource,
                                        PtrJeuxCouleurs APtrJeuxCouleursDest,
                                        bool AChangeSeulementCouleursDuJeuDeCouleur) {
  const TJeuxCouleurs dest = APtrJeuxCouleursDest ? *APtrJeuxCouleursDest : FSkinJeuxCouleurs;
  TBitmapChangeColor moteur;
  // Greys are left alone unless the destination is itself grey, judged by its darkest colour:
  // "Souris" (77, 77, 77) lets them change, "Olive" (99, 102, 10) does not.
  moteur.IgnoreNiveauxGris = !TUtilitairesCouleur::EstUnNiveauDeGris(dest.CouleurSombre);
  moteur.ChangeSeulementCouleursDuJeuDeCouleur = AChangeSeulementCouleursDuJeuDeCouleur;
  const auto source = AJeuxCouleursSource.DuPlusSombre();
  const auto destination = dest.DuPlusSombre();
  // Pairs by rank, darkest with darkest: from "Olive" to "Azur", (99, 102, 10) is matched with (0,
  // 99, 212).
  for (size_t i = 0; i < source.size(); ++i) moteur.AjouterCouleursEnCorrespondance(source[i], destination[i]);
  return Recolorer(ACible, moteur);
}

bool TMVbsSkinData::ChangeCouleurBitmap(TCibleCouleur ACible, TColor ACouleurSource, TColor ACouleurDest,
                                        bool AChangeSeulementCouleursDuJeuDeCouleur) {
  if (ACible.Conteneurs) return false;  // one level only
  TBitmapChangeColor moteur;
  moteur.ChangeSeulementCouleursDuJeuDeCouleur = AChangeSeulementCouleursDuJeuDeCouleur;
  moteur.AjouterCouleursEnCorrespondance(ACouleurSource, ACouleurDest);
  return Recolorer(ACible, moteur);
}

// Applies a colour set to both groups of pictures. `courant` is an alias of the field, so it must
// keep the old set until the recolouring is done: it is the source colours, and the new set is
// passed explicitly as destination.
void TMVbsSkinData::SetSkinJeuxCouleurs(const TJeuxCouleurs& AJeu) {
  TJeuxCouleurs& courant = FSkinJeuxCouleurs;
  if (courant.EstVide()) {
    // The pictures as loaded are taken to be in the first set.
    courant = AJeu;
    if (ModeGestionImage.Contient(MICC_REFERENCE)) {
      FSkinJeuxCouleursReference = courant;
      // Copied before any recolouring, so that later sets can start again from the pictures as
      // loaded.
      FActivePicturesReference = Copies(ActivePictures());
      FListeBitmapSkinnesReference = Copies(FListeBitmapSkinnes);
    }
    if (ModeGestionImage.Contient(MICC_STORE)) {
      if (!FStoredPictures) FStoredPictures.emplace();
      FStoredPictures->push_back({CleJeuxCouleurs(AJeu), AJeu, Copies(ActivePictures())});
    }
    return;
  }
  if (ModeGestionImage.Contient(MICC_STORE) && FStoredPictures) {
    const Chaine cle = CleJeuxCouleurs(AJeu);
    for (const TImagesStockees& s : *FStoredPictures) {
      // The key alone could name another set: its colours must match too.
      if (s.Cle != cle || !s.Jeu.MemesCouleurs(AJeu)) continue;
      // Stored pictures are already in the wanted colours and need only be copied.
      CopierDans(ActivePictures(), s.Images);
      if (ModeGestionImage.Contient(MICC_REFERENCE)) {
        courant = FSkinJeuxCouleursReference;
        if (FListeBitmapSkinnesReference) FListeBitmapSkinnes = Copies(*FListeBitmapSkinnesReference);
      }
      // The store holds active pictures only, so the named bitmaps are still recoloured, from
      // their reference copies when these are kept.
      ChangeCouleurBitmap(FListeBitmapSkinnes, courant, &AJeu, false);
      courant = AJeu;
      return;
    }
  }
  // Starting again from the reference keeps the result independent of the sets applied before;
  // without it, each change works on pixels already recoloured.
  if (ModeGestionImage.Contient(MICC_REFERENCE)) {
    courant = FSkinJeuxCouleursReference;
    if (FActivePicturesReference) CopierDans(ActivePictures(), *FActivePicturesReference);
    // This replaces the bitmaps themselves, so pointers obtained earlier from `GetImageSkinnee`
    // are no longer valid.
    if (FListeBitmapSkinnesReference) FListeBitmapSkinnes = Copies(*FListeBitmapSkinnesReference);
  }
  ChangeCouleurBitmap(ActivePictures(), courant, &AJeu, false);
  ChangeCouleurBitmap(FListeBitmapSkinnes, courant, &AJeu, false);
  courant = AJeu;
}

void TMVbsSkinData::AddImageASkinnee(TPossede<TBitmap> ABitmap, const Chaine& ANom, bool AChangeCouleur,
                                     PtrJeuxCouleurs APtrJeuxCouleursSrc) {
  if (!ABitmap) return;
  ABitmap->Transparent = true;
  ABitmap->TransparentColor = KMagenta;
  // The reference copy is taken before the recolouring below, and only if the list exists;
  // otherwise the first set applied in reference mode copies the picture along with the others.
  if (FListeBitmapSkinnesReference) FListeBitmapSkinnesReference->push_back({ANom, CopierBitmap(*ABitmap)});
  if (AChangeCouleur) ChangeCouleurBitmap(*ABitmap, JeuPointeOuOlive(APtrJeuxCouleursSrc), nullptr, false);
  FListeBitmapSkinnes.push_back({ANom, std::move(ABitmap)});
}

void TMVbsSkinData::RechargerImagesASkinnees() {
  const TJeuxCouleurs olive = JeuCouleursOlive();
  std::vector<Chaine> noms;
  for (const TBitmapNomme& e : FListeBitmapSkinnes) noms.push_back(e.Nom);
  for (const Chaine& nom : noms) {
    // The loader substitutes a 2 x 2 picture for a missing resource, so a name registered here
    // must exist as a bitmap resource or its picture is replaced by that. Colour-blind variants
    // declared for `TBitmap` are honoured too.
    TPossede<TGraphic> g = ChargerGraphiqueDepuisRessource(&TBitmap::Classe, nom);
    auto* frais = dynamic_cast<TBitmap*>(g.get());
    if (!frais) continue;
    frais->Transparent = true;
    frais->TransparentColor = KMagenta;
    if (FListeBitmapSkinnesReference)
      if (TBitmapNomme* r = ChercherNom(*FListeBitmapSkinnesReference, nom)) AffecterBitmap(*r->Bitmap, *frais);
    if (TBitmapNomme* e = ChercherNom(FListeBitmapSkinnes, nom)) {
      // Refreshed in place, so pointers given out by `GetImageSkinnee` survive a reload. The
      // reference above gets the picture as loaded; this one is then brought from "Olive" to the
      // current set.
      AffecterBitmap(*e->Bitmap, *frais);
      ChangeCouleurBitmap(*e->Bitmap, olive, nullptr, false);
    }
  }
}

// The name must match exactly, case included. The bitmap still belongs to the skin data.
TBitmap* TMVbsSkinData::GetImageSkinnee(std::u16string_view ANomImage) const {
  for (const TBitmapNomme& e : FListeBitmapSkinnes)
    if (e.Nom == ANomImage) return e.Bitmap.get();
  return nullptr;
}

// The source must be the set the pictures are in now: a second call with the same source would
// look for colours that the first has already replaced.
void TMVbsSkinData::ChangeCouleurImagesSkinnes(PtrJeuxCouleurs APtrJeuxCouleursSrc) {
  ChangeCouleurBitmap(FListeBitmapSkinnes, JeuPointeOuOlive(APtrJeuxCouleursSrc), nullptr, false);
}
