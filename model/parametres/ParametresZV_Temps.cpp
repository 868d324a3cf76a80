#include "model/parametres/ParametresZV_Temps.h"

TDateTime TParametresTemps::LundiDeLaSemaine(TDateTime ADate) {
  const TDateTime jour = plat::DateOf(ADate);
  const int semaine = plat::DayOfWeek(jour);  // 1 = Sunday ... 7 = Saturday
  return jour - (semaine == 1 ? 6 : semaine - 2);
}

void TParametresTemps::Initialiser() { ZV_PARAMETRES_TEMPS(ZV_PP_PARAMETRE_DEFAUT, ZV_PP_PARAMETRE_RIEN) }

void TParametresTemps::TraiterCommandeModification(int32_t AIdentifiantMethode,
                                                   const TDictionnaireParametres& AParametres) {
  ZV_PARAMETRES_TEMPS(ZV_PP_PARAMETRE_RECU, ZV_PP_PARAMETRE_RIEN)
}

bool TParametresTemps::GetInfosStructure(const TStructuresTable&, TStructureTable& AInfos) {
  AInfos.NomTable = u"ZTV_PARAMETRESBASES_TEMPS";
  ZV_PARAMETRES_TEMPS(ZV_PP_PARAMETRE_COLONNE, ZV_PP_PARAMETRE_COLONNE_CALCULEE)
  return true;
}

void TParametresTemps::GetValeursStructure(const TDictionnaireStructureChamp& AChamps, uint32_t) {
  ZV_PARAMETRES_TEMPS(ZV_PP_PARAMETRE_VALEUR, ZV_PP_PARAMETRE_VALEUR_CALCULEE)
}
