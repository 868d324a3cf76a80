/*
 * Keeps the lunch settings within the day's grid and applies changes to the four pauses.
 * Initialiser resets the block through InitialiserAvecCorrection, which can also replace only the
 * values that no longer fit FParametresTemps. Both write fields directly, while the pause setters
 * check the transaction and send the change unless GestionLocale() holds. Pause orders received
 * reach the same setters through TraiterAutreCommande, so they pass the same index check as local
 * changes.
 */
#include "model/parametres/ParametresZV_DemiPension.h"

#include <algorithm>

#include "app/runtime/JournalEvenements.h"
#include "platform/text/Format.h"

void TParametresDemiPension::Initialiser() {
  FRegroupementAutourDP = false;
  InitialiserAvecCorrection(false);
  FEspacementMinimumClasse = FEspacementMinimumProfesseur = 0;
  FPauseActive.fill(false);
  FPausePlace.fill(0);
}

ZV_PP_DEFINIR_BLOC_PARAMETRES(TParametresDemiPension, ZV_PARAMETRES_DEMI_PENSION, u"ZTV_PARAMETRESBASES_DEMIPENS")

void TParametresDemiPension::InitialiserAvecCorrection(bool ASeulementSiIncoherent) {
  const bool tout = !ASeulementSiIncoherent;
  const uint32_t parJour = FParametresTemps->PlacesParJour(), parHeure = FParametresTemps->PlacesParHeure();
  if (tout) FActivation = false;
  // At least two places must remain from the start to the end of the day. With 20 places a day and
  // 2 an hour, the default start is 10 - 2 = 8 and the default end below is 2 + 10 = 12.
  if (tout || FDebut == 0 || FDebut + 2 > parJour) FDebut = parJour / 2 - (parHeure < parJour / 2 ? parHeure : 0);
  if (tout || FFin <= FDebut || FFin >= parJour) {
    FFin = parHeure + parJour / 2;
    if (FFin <= FDebut) FFin = FDebut + parHeure;
    if (FFin >= parJour) FFin = FDebut + 1;
  }
  // Checked after the range because the unsigned FFin - FDebut needs an end beyond the start.
  if (tout || FDureeService == 0 || FDureeService > FFin - FDebut) {
    FDureeService = FFin - FDebut < parHeure ? (FFin - FDebut) / 2 : parHeure;
    // Halving a range of one place gives 0, so the service is raised to 1.
    FDureeService = std::max(FDureeService, 1u);
  }
  if (tout) FGenresRessources = {ProfesseurEx, GroupeEx, ClasseEx, PartieEx, EleveEx};
  if (FPlaceDemiJournee > parJour) FPlaceDemiJournee = parJour / 2;
}

uint32_t TParametresDemiPension::CalculerPositionPlaceDemiJournee() const {
  const uint32_t parJour = FParametresTemps->PlacesParJour();
  uint32_t p = 0;
  while (p < parJour && FLibelleHeure->GetStrLibelleHeures(H_Debut, p).rfind(u"12", 0) != 0) ++p;
  return p < parJour ? p : parJour / 2;
}

void TParametresDemiPension::ConvertirGrilleHoraire(uint32_t ADestination, uint32_t ASource) {
  if (ASource == 0) return;
  // Multiplying first limits the rounding loss: 5 places at 2 an hour become 3 * 5 / 2 = 7 at 3 an
  // hour, rounded down.
  for (uint32_t* v : {&FDebut, &FFin, &FDureeService, &FPlaceDemiJournee}) *v = ADestination * *v / ASource;
}

// The getters test the range themselves, so reading a wrong pause logs nothing.
int32_t TParametresDemiPension::IndicePause(uint32_t APause) const {
  if (APause >= 1 && APause <= 4) return static_cast<int32_t>(APause) - 1;
  TSingletonJournalEvenements::AjoutEvenement(u"Base", u"Anomalie", u"Demi-pension : pause hors limites",
                                              plat::Format(u"pause %u", {APause}), 1);
  return -1;
}

bool TParametresDemiPension::GetPauseActive(uint32_t APause) const {
  return APause >= 1 && APause <= 4 && FPauseActive[APause - 1];
}

uint8_t TParametresDemiPension::GetPausePlace(uint32_t APause) const {
  return APause >= 1 && APause <= 4 ? FPausePlace[APause - 1] : 0;
}

void TParametresDemiPension::SetPauseActive(uint32_t APause, bool AValeur) {
  const int32_t i = IndicePause(APause);
  // An unchanged value stops here, before the transaction check, and sends nothing.
  if (i < 0 || FPauseActive[i] == AValeur) return;
  VerifierTransaction();
  FPauseActive[i] = AValeur;
  if (!GestionLocale()) NetModifier(9, {MakeCardinal(APause, u"APause"), MakeBoolean(AValeur, u"AActive")}, false);
}

void TParametresDemiPension::SetPausePlace(uint32_t APause, uint32_t APlace) {
  const int32_t i = IndicePause(APause);
  if (i < 0 || FPausePlace[i] == static_cast<uint8_t>(APlace)) return;
  VerifierTransaction();
  FPausePlace[i] = static_cast<uint8_t>(APlace);
  if (!GestionLocale()) NetModifier(10, {MakeCardinal(APause, u"APause"), MakeCardinal(APlace, u"APlace")}, false);
}

void TParametresDemiPension::TraiterAutreCommande(int32_t AIdentifiantMethode,
                                                  const TDictionnaireParametres& AParametres) {
  if (AIdentifiantMethode == 9) SetPauseActive(AParametres.GetCardinal(u"APause"), AParametres.GetBoolean(u"AActive"));
  if (AIdentifiantMethode == 10) SetPausePlace(AParametres.GetCardinal(u"APause"), AParametres.GetCardinal(u"APlace"));
}

Chaine TParametresDemiPension::TexteGenresRessources() const { return GenresRessourcesExToStr(FGenresRessources); }
