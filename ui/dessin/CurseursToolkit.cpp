/*
 * Reads the named cursor resources into the screen's cursor table and counts how many users have
 * asked for them. The count decides whether a load reads anything, while releases leave the table
 * as it is.
 */
#include "ui/dessin/CurseursToolkit.h"

#include <memory>

#include "ui/base/Ressources.h"
#include "ui/base/Screen.h"

namespace {

// The position fixes the number: entry n - 1 is cursor n, so a name inserted in the middle would
// renumber those after it.
constexpr const char16_t* KNoms[KNombreCurseursToolkit] = {
    u"CurseurDoubleClic",
    u"CurseurClicDroit",
    u"CurseurFlecheAvecPoigneeVersLeBas",
    u"CurseurFlecheAvecPoigneeVersLeHaut",
    u"CurseurFlecheAvecPoigneeDoubleVerticale",
    u"CurseurFlecheAvecPoigneeVersLaDroite",
    u"CurseurFlecheAvecPoigneeVersLaGauche",
    u"CurseurFlecheAvecPoigneeDoubleHorizontale",
    u"CurDeplacerFichier",
    u"CurRangerFichier",
    u"CurDetruireFichier",
    u"CurseurAbsence",
    u"CurseurRetard",
    u"CurseurEclusion",
    u"CurseurSensInterdit",
    u"CurseurPinceau",
    u"CurseurPinceauBleu",
    u"CurseurPinceauMagenta",
    u"CurseurPinceauViolet",
    u"CurseurPinceauBleuClair",
    u"CurseurPinceauOrange",
    u"CurseurPinceauRouge",
    u"CurseurPinceauVert",
    u"CurseurCliclong",
    u"CurseurMainOuverte",
    u"CurseurCreationCours",
    u"CurseurInfirmerie",
    u"CurseurClic",
    u"CurseurPinceauGris",
    u"CurseurAssistantActive",
    u"CurseurPeriodeCloturee",
};

int32_t GUtilisations = 0;

HCURSOR LireCurseur(const char16_t* ANom) {
  // A resource that decodes as a plain icon is refused like an unreadable one; otherwise its first
  // picture is kept.
  std::vector<plat::IconEntry> entrees;
  bool curseur = false;
  if (!plat::ReadIcon(TrouverRessource(TTypeRessource::Curseur, ANom), entrees, curseur, 256 * 256) || !curseur)
    return nullptr;
  return std::make_shared<const plat::IconEntry>(std::move(entrees.front()));
}

}  // namespace

const char16_t* NomCurseurToolkit(int32_t ANumero) {
  return ANumero >= 1 && ANumero <= KNombreCurseursToolkit ? KNoms[ANumero - 1] : nullptr;
}

void ChargerCurseursToolkit() {
  // Once releases bring the count back to 0, the next load reads the resources again and replaces
  // the handles.
  if (GUtilisations == 0)
    for (int32_t n = 1; n <= KNombreCurseursToolkit; ++n) Screen().Cursors[n] = LireCurseur(KNoms[n - 1]);
  ++GUtilisations;
}

void LibererCurseursToolkit() { --GUtilisations; }

int32_t UtilisationsCurseursToolkit() { return GUtilisations; }
