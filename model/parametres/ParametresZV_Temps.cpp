#include "model/parametres/ParametresZV_Temps.h"

TDateTime TParametresTemps::LundiDeLaSemaine(TDateTime ADate) {
  const TDateTime jour = plat::DateOf(ADate);
  const int semaine = plat::DayOfWeek(jour);  // 1 = Sunday ... 7 = Saturday
  return jour - (semaine == 1 ? 6 : semaine - 2);
}

void TParametresTemps::Initialiser() { ZV_PP_DEFAUTS_BLOC(ZV_PARAMETRES_TEMPS) }

ZV_PP_DEFINIR_BLOC_PARAMETRES(TParametresTemps, ZV_PARAMETRES_TEMPS, u"ZTV_PARAMETRESBASES_TEMPS")
