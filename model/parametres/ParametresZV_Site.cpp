/*
 * Keeps the site's activation kind, three pauses and two change limits. Indexed setters check
 * their index, then share one routine that stores and sends a changed value; received commands
 * pass through the same setters.
 */
#include "model/parametres/ParametresZV_Site.h"

#include <algorithm>

void TParametresSite::Initialiser() {
  const uint32_t parJour = FParametresTemps->PlacesParJour();
  FGenreActivation = Aucune;
  FPauseActivation.fill(false);
  FPausePosition[0] = 1;
  // Each pause stays at least two places after the previous one, even on short days: 8 places give
  // 1, 4, 7, and 2 places give 1, 3, 5.
  FPausePosition[1] = std::max(parJour / 2, FPausePosition[0] + 2);
  FPausePosition[2] = std::max(parJour, FPausePosition[1] + 3) - 1;
  FMaxChangements = {3, 3};
}

ZV_PP_DEFINIR_BLOC_PARAMETRES(TParametresSite, ZV_PARAMETRES_SITE, u"ZTV_PARAMETRESBASES_SITE")

template <class V>
void TParametresSite::ModifierIndice(V& AChamp, const V& AValeur, int32_t AMethode, const char16_t* ANomIndice,
                                     uint32_t AIndice, TCustomParametre* AValeurEnvoyee) {
  // The caller builds the parameter before the comparison, so every path must dispose of it:
  // released when the value is unchanged or handling is local, otherwise handed to NetModifier.
  if (AChamp == AValeur) {
    Liberer(AValeurEnvoyee);
    return;
  }
  VerifierTransaction();
  AChamp = AValeur;
  if (!GestionLocale())
    NetModifier(AMethode, {MakeCardinal(AIndice, ANomIndice), AValeurEnvoyee}, false);
  else
    Liberer(AValeurEnvoyee);
}

void TParametresSite::SetPauseActivation(uint32_t APause, bool AValeur) {
  if (APause >= 1 && APause <= 3)
    ModifierIndice(FPauseActivation[APause - 1], AValeur, 1, u"PAU", APause, MakeBoolean(AValeur, u"ACT"));
}

void TParametresSite::SetPausePosition(uint32_t APause, uint32_t AValeur) {
  if (APause >= 1 && APause <= 3)
    ModifierIndice(FPausePosition[APause - 1], AValeur, 2, u"PAU", APause, MakeCardinal(AValeur, u"POS"));
}

void TParametresSite::SetMaxChangements(uint32_t AGenre, uint32_t AValeur) {
  // Kinds count from 0, unlike the pauses, which count from 1; another index is ignored.
  if (AGenre <= 1) ModifierIndice(FMaxChangements[AGenre], AValeur, 3, u"GRES", AGenre, MakeCardinal(AValeur, u"MAX"));
}

void TParametresSite::TraiterAutreCommande(int32_t AIdentifiantMethode, const TDictionnaireParametres& AParametres) {
  if (AIdentifiantMethode == 1) SetPauseActivation(AParametres.GetCardinal(u"PAU"), AParametres.GetBoolean(u"ACT"));
  if (AIdentifiantMethode == 2) SetPausePosition(AParametres.GetCardinal(u"PAU"), AParametres.GetCardinal(u"POS"));
  if (AIdentifiantMethode == 3) SetMaxChangements(AParametres.GetCardinal(u"GRES"), AParametres.GetCardinal(u"MAX"));
}
