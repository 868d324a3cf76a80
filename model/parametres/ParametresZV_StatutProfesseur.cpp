#include "model/parametres/ParametresZV_StatutProfesseur.h"

void TParametresStatutProfesseur::Initialiser() {
  ZV_PP_DEFAUTS_BLOC(ZV_PARAMETRES_STATUT_PROFESSEUR)
  AncienApportEnAnnuel = true;
  AncienApportParDefautProfesseur = 0;
}

ZV_PP_DEFINIR_BLOC_PARAMETRES(TParametresStatutProfesseur, ZV_PARAMETRES_STATUT_PROFESSEUR,
                              u"ZTV_PARAMETRESBASES_STATUTENS")
