/*
 * Gives the application's version text and small helpers for building and reading the service's
 * plain values: week arrays, durations, colours and ICAL text formats. The week operations check
 * the week first, then return a new array and leave the caller's as it was. Durations and colours
 * have a pair of opposite conversions, while the ICAL formats are only built, as bit masks. No
 * operation keeps anything for the next call.
 */
#include "webservice/services/SupSvcWAdmin.h"

#include <algorithm>
#include <cmath>

#include "app/system/InformationApplication.h"
#include "webservice/services/SupSvcWImplementations.h"

ZV_PORT_TYPE_SOAP_SERVI(IZvSvcWAdmin, TSvcWAdmin, 12);

// Asks the ZV information object first and falls back to the general one; with neither registered
// the text is empty.
Chaine TSvcWAdmin::Version() {
  if (const TRef<IInformationApplicationZV> zv = InformationApplicationZV())
    return zv->StrVersionZV(4, false, true, AR_Defaut);
  if (const TRef<IInformationApplication> info = InformationApplication())
    return info->NumeroVersionEnChaine(info->GetVersion(), 4, info->GetNomApplication());
  return {};
}

TZvSvcWTableauSemaines TSvcWAdmin::SemaineEnTableauSemaines(TZvSvcWSemaine ASemaine) {
  VerifierSemaineSvcW(ASemaine);
  return {ASemaine};
}

TZvSvcWTableauSemaines TSvcWAdmin::AjouterSemaineAuTableauSemaines(TZvSvcWSemaine ASemaine,
                                                                   const TZvSvcWTableauSemaines& ATableau) {
  VerifierSemaineSvcW(ASemaine);
  // A week already present is refused, so adding never creates a duplicate.
  if (std::find(ATableau.begin(), ATableau.end(), ASemaine) != ATableau.end())
    LeverErreurSvcW(u"SupSvcWAdminSemaineDansTableau_D", {unsigned{ASemaine}});
  TZvSvcWTableauSemaines r;
  r.reserve(ATableau.size() + 1);
  r.assign(ATableau.begin(), ATableau.end());
  r.push_back(ASemaine);
  return r;
}

TZvSvcWTableauSemaines TSvcWAdmin::EnleverSemaineAuTableauSemaines(TZvSvcWSemaine ASemaine,
                                                                   const TZvSvcWTableauSemaines& ATableau) {
  VerifierSemaineSvcW(ASemaine);
  if (ATableau.empty()) LeverErreurSvcW(u"SupSvcWAdminTableauSemainesVide");
  // Sized for one removal before the week is known to be present. Removing 7 from {3, 5} gives one
  // slot: 3 fills it, then 5 finds none left and the error is raised.
  TZvSvcWTableauSemaines r(ATableau.size() - 1);
  size_t suivant = 0;
  for (TZvSvcWSemaine s : ATableau) {
    if (s == ASemaine) continue;
    // Every slot written and an item left: the week is not in the array.
    if (suivant == r.size()) LeverErreurSvcW(u"SupSvcWAdminSemainePasDansTableau_D", {unsigned{ASemaine}});
    r[suivant++] = s;
  }
  return r;
}

TZvSvcWDuree TSvcWAdmin::HeureMinuteEnZvSvcWDuree(uint8_t AHeure, uint8_t AMinute) {
  // A duration is a fraction of a day: 1 h 30 gives 90 / 1440 = 0.0625.
  return (AHeure * 60.0 + AMinute) / 1440.0;
}

void TSvcWAdmin::ZvSvcWDureeEnHeureMinute(TZvSvcWDuree ADuree, uint8_t& AHeure, uint8_t& AMinute) {
  const double d = ADuree * 1440.0;
  // Out of range or not a number: the 8-bit answers would be meaningless.
  const int64_t minutes = std::isfinite(d) && std::fabs(d) < 1e12 ? static_cast<int64_t>(std::nearbyint(d)) : 0;
  AHeure = static_cast<uint8_t>(minutes / 60);
  AMinute = static_cast<uint8_t>(minutes % 60);
}

TZvSvcWCouleur TSvcWAdmin::RGBEnZvSvcWCouleur(uint8_t R, uint8_t G, uint8_t B) { return R + G * 256 + B * 65536; }

void TSvcWAdmin::ZvSvcWCouleurEnRGB(TZvSvcWCouleur ACouleur, uint8_t& R, uint8_t& G, uint8_t& B) {
  // Red is the low byte, then green, then blue: 33023 gives 255, 128, 0.
  const auto c = static_cast<uint32_t>(ACouleur.Valeur);
  R = static_cast<uint8_t>(c);
  G = static_cast<uint8_t>(c >> 8);
  B = static_cast<uint8_t>(c >> 16);
}

TZvSvcWFormatTexteICAL TSvcWAdmin::FormatTexteICAL(bool AAvecLibelle, bool AAvecCode, bool AAvecLibelleLong) {
  return (AAvecLibelle ? 1u : 0u) | (AAvecCode ? 2u : 0u) | (AAvecLibelleLong ? 4u : 0u);
}

TZvSvcWFormatTexteICAL TSvcWAdmin::FormatTexteICALEnseignant(bool AAvecNom, bool AAvecNomMajuscule,
                                                             bool AAvecPrenomComplet, bool AAvecPrenomInitiale,
                                                             bool AAvecCode, bool AAvecCivilite) {
  uint32_t m = 0;
  if (AAvecNom) m |= 1;
  // Upper case includes the name bit, so it works without AAvecNom.
  if (AAvecNomMajuscule) m |= 3;
  if (AAvecPrenomComplet || AAvecPrenomInitiale) m |= 4;
  // The initial adds 8 to the first-name bit 4; upper-case name with initial gives 3 + 12 = 15.
  if (AAvecPrenomInitiale) m |= 8;
  if (AAvecCode) m |= 16;
  if (AAvecCivilite) m |= 32;
  return m;
}
