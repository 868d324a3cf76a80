#include "model/parametres/ParametresZV_StatutProfesseur.h"

void TParametresStatutProfesseur::Initialiser() {
  ZV_PARAMETRES_STATUT_PROFESSEUR(ZV_PP_PARAMETRE_DEFAUT, ZV_PP_PARAMETRE_RIEN)
  AncienApportEnAnnuel = true;
  AncienApportParDefautProfesseur = 0;
}

ZV_PP_DEFINIR_BLOC_PARAMETRES(TParametresStatutProfesseur, ZV_PARAMETRES_STATUT_PROFESSEUR,
                              u"ZTV_PARAMETRESBASES_STATUTENS")
