/*
 * Holds a letter head's settings, exchanges them as numbered orders and draws the result on a
 * canvas. Line and font setters check the index, skip an unchanged value, check the transaction,
 * write the field and send an order unless GestionLocale() holds; the logo is sent even when
 * unchanged. TraiterAutreCommande turns received numbers back into calls to those setters, once
 * LireLogoRecu has managed to read any picture. TypeInfosLogo carries the settings without the
 * picture in one record, and CreationLogo reads the fields without changing them.
 */
#include "model/parametres/ParametresZV_EtablissementEntete.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>
#include <cmath>

#include "app/runtime/JournalEvenements.h"
#include "foundation/serial/Streams.h"
#include "platform/text/Format.h"
#include "ui/DessinImp.h"

// 8 MiB, shared by all blocks and changeable at run time. LireLogo uses it for the stream's bytes
// and, divided by 3, for the limit of 2,796,202 given to ReadBmp.
size_t TParametresEtablissementEntete::TailleMaximaleLogo = 8u << 20;

namespace {

void Journaliser(const Chaine& ATitre, const Chaine& ADetail) {
  TSingletonJournalEvenements::AjoutEvenement(u"Base", u"Anomalie", ATitre, ADetail, 1);
}

// The font style of a style code: 1 italic, 2 bold, 4 underline (higher
// bits ignored).
uint8_t StylePolice(uint16_t ACode) {
  return static_cast<uint8_t>(((ACode & 1) ? plat::kItalic : 0) | ((ACode & 2) ? plat::kBold : 0) |
                              ((ACode & 4) ? plat::kUnderline : 0));
}

}  // namespace

Chaine AlignementTexteToStr(TypeAlignementTexte AValeur) {
  // The enumerator's own name goes into the ALIGNEMENTTEXTE column, so renaming an enumerator
  // changes the stored text.
  return plat::FromUtf8(boost::describe::enum_to_string(AValeur, ""));
}

plat::Bitmap LogoParDefaut() {
  // 126 x 42: a blue frame around three rising bars on white.
  constexpr int32_t largeur = 126, hauteur = 42;
  plat::Bitmap logo(largeur, hauteur, plat::kWhite);
  plat::Canvas c(logo);
  c.BrushColor = 0x8B4513;  // blue, as red is the low byte
  for (const plat::Rect& r : {plat::Rect{0, 0, largeur, 3}, plat::Rect{0, hauteur - 3, largeur, hauteur},
                              plat::Rect{0, 0, 3, hauteur}, plat::Rect{largeur - 3, 0, largeur, hauteur}})
    c.FillRect(r);
  c.BrushColor = 0x2A8CE6;  // orange
  for (int32_t i = 0; i < 3; ++i) c.FillRect({12 + 14 * i, 30 - 8 * i, 22 + 14 * i, 34});
  return logo;
}

void TParametresEtablissementEntete::DeclarerMetaInfoParametres() {
  TParametresBaseZV::DeclarerMetaInfoParametres();
  TParametreObject::Classe.DeclarerMetaInfoClasse();
}

void TParametresEtablissementEntete::Initialiser() {
  // The listed defaults go first, because InstallerLogoParDefaut then overwrites the logo's sizes
  // with those derived from the picture.
  ZV_PP_DEFAUTS_BLOC(ZV_PARAMETRES_ETABLISSEMENT_ENTETE)
  InstallerLogoParDefaut();
  FLignes.fill(TypeLigneEntete{});
  FPolices.fill(u"Arial");
}

ZV_PP_DEFINIR_BLOC_PARAMETRES(TParametresEtablissementEntete, ZV_PARAMETRES_ETABLISSEMENT_ENTETE,
                              u"ZTV_PARAMETRESBASES_ETABL")

void TParametresEtablissementEntete::InstallerLogoParDefaut() {
  FBitmapLogo = LogoParDefaut();
  FProportions = true;
  FTailleVerticale = KHauteurReferenceLogo;
  // Needs FBitmapLogo already replaced. The width follows the picture's shape: 126 * 84 / 42 =
  // 252, the full reference width.
  FTailleHorizontale = static_cast<uint32_t>(FBitmapLogo.Width() * KHauteurReferenceLogo / FBitmapLogo.Height());
}

bool TParametresEtablissementEntete::IndiceValide(uint32_t AIndice, uint32_t AMax, int32_t AMethode,
                                                  const char16_t* AQuoi) {
  // Indices start at 1; refusing 0 keeps the callers' AIndice - 1 from wrapping round.
  if (AIndice >= 1 && AIndice <= AMax) return true;
  Journaliser(u"En-tête d'établissement : ordre hors limites",
              plat::Format(u"méthode %d, %s %u", {AMethode, Chaine(AQuoi), AIndice}));
  return false;
}

const TypeLigneEntete& TParametresEtablissementEntete::Ligne(uint32_t ALigne) const {
  // Static, so the reference returned for a line out of range stays valid after the call.
  static const TypeLigneEntete defaut;
  return ALigne >= 1 && ALigne <= KNombreLignesEntete ? FLignes[ALigne - 1] : defaut;
}

Chaine TParametresEtablissementEntete::GetPolice(uint32_t APolice) const {
  return APolice >= 1 && APolice <= KNombrePolicesEntete ? FPolices[APolice - 1] : Chaine();
}

void TParametresEtablissementEntete::SetPolice(uint32_t APolice, const Chaine& ANom) {
  // Computed before the index check so that a refusal can be logged with its method: fonts 1 and 2
  // give 11 and 17.
  const auto methode = static_cast<int32_t>(6LL * APolice + KDecalagePoliceEntete);
  if (!IndiceValide(APolice, KNombrePolicesEntete, methode, u"police")) return;
  Chaine& police = FPolices[APolice - 1];
  if (police == ANom) return;
  VerifierTransaction();
  police = ANom;
  if (!GestionLocale()) NetModifier(methode, {ParametreDeValeur(police)}, false);
}

void TParametresEtablissementEntete::SetBitmapLogo(const plat::Bitmap& AImage) {
  VerifierTransaction();
  if (AImage.Empty())
    InstallerLogoParDefaut();
  else
    FBitmapLogo = AImage;
  if (GestionLocale()) return;
  // Encoded from the field, not from AImage, so an empty argument sends the default logo just
  // installed.
  const std::string octets = FBitmapLogo.ToBmp();
  auto* flux = Creer<TMemoryStream>();
  flux->WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  auto* p = Creer<TParametreObject>();
  p->SetLibererValeur(true);  // the parameter frees its stream
  p->SetValeur(flux);
  NetModifier(0, {p}, false);
}

bool TParametresEtablissementEntete::LireLogo(TStream& AFlux, plat::Bitmap& AImage, Chaine& AErreur) {
  AFlux.SetPosition(0);
  const int64_t taille = AFlux.Restant();
  // The sign is tested before the cast, which would turn a negative size into a huge one, and the
  // limit applies before the buffer is allocated.
  if (taille <= 0 || static_cast<uint64_t>(taille) > TailleMaximaleLogo) {
    AErreur = plat::Format(u"%d octets (au plus %u)", {taille, static_cast<uint64_t>(TailleMaximaleLogo)});
    return false;
  }
  std::string octets(static_cast<size_t>(taille), '\0');
  AFlux.ReadBuffer(octets.data(), taille);
  std::string erreur;
  // A pixel takes at least 3 bytes of the stream.
  if (!plat::Bitmap::ReadBmp(octets, AImage, TailleMaximaleLogo / 3, &erreur)) {
    AErreur = plat::FromUtf8(erreur);
    return false;
  }
  return true;
}

bool TParametresEtablissementEntete::LireLogoRecu(const TDictionnaireParametres& AParametres,
                                                  plat::Bitmap& AImage) const {
  // A parameter of another type, or a value that is not a stream, leaves flux null, and the log
  // then says that there is no image.
  auto* p = dynamic_cast<TParametreObject*>(AParametres.GetParametre(u""));
  auto* flux = p ? dynamic_cast<TStream*>(p->GetValeur()) : nullptr;
  const Chaine titre = u"En-tête d'établissement : logo reçu écarté";
  Chaine erreur = u"aucune image";
  if (flux && LireLogo(*flux, AImage, erreur)) return true;
  Journaliser(titre, erreur);
  return false;
}

void TParametresEtablissementEntete::TraiterAutreCommande(int32_t AIdentifiantMethode,
                                                          const TDictionnaireParametres& AParametres) {
  if (AIdentifiantMethode == 0) {
    plat::Bitmap image;
    if (LireLogoRecu(AParametres, image)) SetBitmapLogo(image);
    return;
  }
  if (AIdentifiantMethode < 9) return;
  const auto ligne = static_cast<uint32_t>((AIdentifiantMethode - 9) / 6 + 1);
  const int32_t selecteur = AIdentifiantMethode - 6 * static_cast<int32_t>(ligne - 1);
  // Fonts are tested before the line index because they have their own range: method 23 gives
  // index 3, which SetPolice refuses and logs as a font.
  if (selecteur == KDecalagePoliceEntete + 6) return SetPolice(ligne, ValeurDeParametre<Chaine>(AParametres));
  if (!IndiceValide(ligne, KNombreLignesEntete, AIdentifiantMethode, u"ligne")) return;
#define ZV_PP_LIGNE_ETAB_RECU(X, D, N, Nom, TC, TP, Def, Dec, Col, TCol, Lg) \
  if (selecteur == Dec + 6) return Set##Nom(ligne, ValeurDeParametre<TP>(AParametres));
  ZV_PARAMETRES_LIGNE_ENTETE(ZV_PP_LIGNE_ETAB_RECU, , , )
#undef ZV_PP_LIGNE_ETAB_RECU
}

void TParametresEtablissementEntete::RemplirInfosLogo(TypeInfosLogo& AInfos) const {
  AInfos.AfficherLeLogo = FAfficherLeLogo;
  AInfos.TailleR = FTailleHorizontale;
  AInfos.TailleB = FTailleVerticale;
  AInfos.AfficherLeTexte = FAfficherLeTexte;
  AInfos.Proportions = FProportions;
  AInfos.AffichageADroite = FAffichageADroite;
  AInfos.AffichageCadre = FAffichageCadre;
  for (size_t i = 0; i < KNombreLignesEntete; ++i) {
#define ZV_PP_LIGNE_ETAB_VERS_INFOS(X, D, N, Nom, TC, TP, Def, Dec, Col, TCol, Lg) AInfos.Nom[i] = FLignes[i].Nom;
    ZV_PARAMETRES_LIGNE_ENTETE(ZV_PP_LIGNE_ETAB_VERS_INFOS, , , )
#undef ZV_PP_LIGNE_ETAB_VERS_INFOS
  }
  AInfos.Police = FPolices;
  AInfos.AlignementTexte = FAlignementTexte;
}

TypeInfosLogo TParametresEtablissementEntete::GetInfosLogo() const {
  TypeInfosLogo infos;
  RemplirInfosLogo(infos);
  return infos;
}

// Each line or font value that differs is changed on its own, as a separate order, and equal ones
// send nothing. The picture is not part of the record.
void TParametresEtablissementEntete::SetInfosLogo(const TypeInfosLogo& AInfos) {
  SetAfficherLeLogo(AInfos.AfficherLeLogo);
  SetTailleHorizontale(AInfos.TailleR);
  SetTailleVerticale(AInfos.TailleB);
  SetAfficherLeTexte(AInfos.AfficherLeTexte);
  SetProportions(AInfos.Proportions);
  SetAffichageADroite(AInfos.AffichageADroite);
  SetAffichageCadre(AInfos.AffichageCadre);
  // Per line: text, permission, height, style, colour (the list's order).
  for (uint32_t l = 1; l <= KNombreLignesEntete; ++l) {
#define ZV_PP_LIGNE_ETAB_DEPUIS_INFOS(X, D, N, Nom, TC, TP, Def, Dec, Col, TCol, Lg) Set##Nom(l, AInfos.Nom[l - 1]);
    ZV_PARAMETRES_LIGNE_ENTETE(ZV_PP_LIGNE_ETAB_DEPUIS_INFOS, , , )
#undef ZV_PP_LIGNE_ETAB_DEPUIS_INFOS
  }
  for (uint32_t p = 1; p <= KNombrePolicesEntete; ++p) SetPolice(p, AInfos.Police[p - 1]);
  SetAlignementTexte(AInfos.AlignementTexte);
}

void TParametresEtablissementEntete::CreationLogo(plat::Canvas& ACanvas, const plat::Rect& ARect,
                                                  int32_t ATailleVerticale, int32_t ATailleHorizontale,
                                                  int32_t AResolution, bool AImpression) const {
  // A size of 0 is taken as given; only negative ones fall back to the block's. 64 bits keep the
  // products below from overflowing.
  const int64_t verticale = ATailleVerticale < 0 ? FTailleVerticale : ATailleVerticale;
  const int64_t horizontale = ATailleHorizontale < 0 ? FTailleHorizontale : ATailleHorizontale;
  ACanvas.FillRect(ARect);
  // Stays empty at the top left corner when no logo is shown, so the text zone below starts from
  // the whole of ARect.
  plat::Rect logo{ARect.Left, ARect.Top, ARect.Left, ARect.Top};
  if (FAfficherLeLogo) {
    // Sizes scale from the reference area to ARect: a size of 126 in a rectangle 504 wide gives
    // 126 * 504 / 252 = 252.
    logo.Right = ARect.Left + static_cast<int32_t>(horizontale * ARect.Width() / KLargeurReferenceLogo);
    logo.Bottom = ARect.Top + static_cast<int32_t>(ARect.Height() * verticale / KHauteurReferenceLogo);
    if (AImpression)
      TDessinImp::DessinerImageSurCanvas(ACanvas, logo, KCouleurTransparenteBrosse, false, FBitmapLogo);
    else
      ACanvas.StretchDraw(logo, FBitmapLogo);
  }
  if (FAffichageCadre) {
    const plat::Color stylo = ACanvas.PenColor;
    ACanvas.PenColor = plat::kBlack;
    TDessinImp::EncadrerRect(ACanvas, ARect, impTraitCadre);
    ACanvas.PenColor = stylo;
  }
  plat::Rect zone = FAffichageADroite ? plat::Rect{logo.Right, ARect.Top, ARect.Right, ARect.Bottom}
                                      : plat::Rect{ARect.Left, logo.Bottom, ARect.Right, ARect.Bottom};
  const int32_t marge = ACanvas.TextWidth(u"w");
  zone.Left += marge;
  zone.Right -= marge;
  if (!FAfficherLeTexte || zone.IsEmpty()) return;
  const plat::Font police = ACanvas.CurrentFont;
  int32_t y = zone.Top + std::min(10, zone.Height());
  for (uint32_t l = 1; l <= KNombreLignesEntete; ++l) {
    const TypeLigneEntete& ligne = FLignes[l - 1];
    ACanvas.CurrentFont.Style = StylePolice(ligne.Style);
    ACanvas.CurrentFont.Name = FPolices[l == 1 ? 0 : 1];
    ACanvas.CurrentFont.FontColor = static_cast<plat::Color>(ligne.Couleur);
    // When not printing and with a resolution given, the height is scaled: 9 at AResolution 144
    // and 96 PixelsPerInch is 13.5, rounded to 14. Otherwise it is used as it stands.
    ACanvas.CurrentFont.Size =
        !AImpression && AResolution >= 1
            ? static_cast<int32_t>(std::lround(static_cast<double>(ligne.Height) * AResolution / ACanvas.PixelsPerInch))
            : ligne.Height;
    // Works on a copy, so the stored text keeps its full length; the font must already be set, as
    // widths depend on it.
    Chaine texte = ligne.Texte;
    while (!texte.empty() && ACanvas.TextWidth(texte) > zone.Width()) texte.pop_back();
    const int32_t largeur = ACanvas.TextWidth(texte);
    const int32_t x = FAlignementTexte == at_Centre ? zone.Left + (zone.Width() - largeur) / 2
                      : FAlignementTexte == at_Droit ? zone.Right - largeur
                                                     : zone.Left;
    ACanvas.TextOut(x, y, texte);
    y += ACanvas.TextHeight(texte);
  }
  // Gives the caller's font back; the early return above happens before any font change.
  ACanvas.CurrentFont = police;
}
