/*
 * Saves a window's placement as text in the registry and puts it back, or positions the window by
 * a mode when that fails. Restoring goes through three checks: the value must parse, the rectangle
 * must fit the desktop unless maximised, and the window must accept it. Both operations build the
 * same key and name, so a restore needs the sub-path and suffix used for the save.
 */
#include "app/system/PlacementFenetre.h"

#include <algorithm>
#include <array>

#include "app/system/Registre.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"

namespace {

Chaine CleFenetres(const std::vector<Chaine>& ASousChemin) {
  Chaine r = RacineRegistre() + u"Windows";
  for (const Chaine& partie : ASousChemin) r += u"\\" + partie;
  return r;
}

// The five numbers of a saved value, or false.
bool Analyser(const Chaine& AValeur, std::array<int32_t, 5>& ANombres) {
  size_t debut = 0;
  for (size_t i = 0; i < ANombres.size(); ++i) {
    const size_t fin = AValeur.find(u';', debut);
    // A separator must follow each of the first four numbers and must not follow the fifth, so
    // four or six numbers are both refused.
    if ((fin == Chaine::npos) != (i == ANombres.size() - 1)) return false;
    const Chaine partie = AValeur.substr(debut, fin == Chaine::npos ? Chaine::npos : fin - debut);
    // Allows only digits and minus signs, so no other notation that the conversion may take gets
    // through.
    if (partie.empty() || partie.find_first_not_of(u"-0123456789") != Chaine::npos ||
        !plat::TryStrToInt(partie, ANombres[i]))
      return false;
    debut = fin + 1;
  }
  return true;
}

bool Contient(const TRectangle& AExterieur, const TRectangle& AInterieur) {
  return AInterieur.Left >= AExterieur.Left && AInterieur.Top >= AExterieur.Top &&
         AInterieur.Right <= AExterieur.Right && AInterieur.Bottom <= AExterieur.Bottom;
}

// Centres the window on the rectangle; `ABorne` keeps it at or right and
// below the desktop's top-left corner.
void Centrer(TFenetrePlacable& AFenetre, const TRectangle& AExterieur, bool ABorne) {
  const TRectangle r = AFenetre.Rectangle();
  // A 400 by 300 window on a 1920 by 1080 screen goes to (760, 390). A window larger than the
  // rectangle gets a negative offset.
  int32_t left = AExterieur.Left + (AExterieur.Width() - r.Width()) / 2;
  int32_t top = AExterieur.Top + (AExterieur.Height() - r.Height()) / 2;
  if (ABorne) {
    const TRectangle bureau = AFenetre.Bureau();
    left = std::max(left, bureau.Left);
    top = std::max(top, bureau.Top);
  }
  AFenetre.Deplacer(left, top);
}

void Positionner(TFenetrePlacable& AFenetre, int APositionFenetre) {
  TRectangle autre;
  switch (APositionFenetre) {
    case POS_CentreEcran: Centrer(AFenetre, AFenetre.Ecran(), true); break;
    case POS_CentreBureau: Centrer(AFenetre, AFenetre.Bureau(), false); break;
    case POS_CentreProprietaire:
      // Without an owner the main window is used, and without that the screen.
      if (AFenetre.RectangleProprietaire(autre)) {
        Centrer(AFenetre, autre, true);
        break;
      }
      [[fallthrough]];
    case POS_CentreFenetrePrincipale:
      Centrer(AFenetre, AFenetre.RectangleFenetrePrincipale(autre) ? autre : AFenetre.Ecran(), true);
      break;
    default: AFenetre.Deplacer(0, 0); break;
  }
}

}  // namespace

void SauverPlacementFenetre(const TFenetrePlacable& AFenetre, const std::vector<Chaine>& ASousChemin,
                            const Chaine& ASuffixe) {
  TRegistre* registre = RegistreApplication();
  TypePlacementFenetre p;
  if (!registre || !AFenetre.LirePlacement(p)) return;
  const TRectangle& n = p.Normale;
  registre->EcrireUserClef(CleFenetres(ASousChemin), AFenetre.NomClasse() + ASuffixe,
                           plat::Format(u"%d;%d;%d;%d;%d", {p.Maximisee ? 1 : 0, n.Top, n.Left, n.Bottom, n.Right}));
}

bool RestaurerPlacementFenetre(TFenetrePlacable& AFenetre, int APositionFenetre, const std::vector<Chaine>& ASousChemin,
                               const Chaine& ASuffixe) {
  TRegistre* registre = RegistreApplication();
  if (!registre) return false;
  bool succes = false;
  const Chaine valeur = registre->LireUserClef(CleFenetres(ASousChemin), AFenetre.NomClasse() + ASuffixe);
  TypePlacementFenetre p;
  std::array<int32_t, 5> n{};
  // The window's current placement is read first as a condition; both its fields are then replaced
  // by the saved ones.
  if (!registre->WasError() && AFenetre.LirePlacement(p) && Analyser(valeur, n)) {
    p.Maximisee = n[0] == 1;
    // The text holds top before left and bottom before right, while TRectangle takes left first,
    // hence the crossed indices.
    p.Normale = TRectangle{n[2], n[1], n[4], n[3]};
    if (p.Maximisee || Contient(AFenetre.Bureau(), p.Normale)) succes = AFenetre.DefinirPlacement(p);
  }
  // Also reached when the window refused a valid placement.
  if (!succes && APositionFenetre != POS_Concue) Positionner(AFenetre, APositionFenetre);
  return succes;
}
