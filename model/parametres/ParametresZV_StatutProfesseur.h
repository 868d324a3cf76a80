// The teacher-status settings ("STPR"): the defaults and thresholds that go
// with the teacher-status table.
//
// Thread contract: a block belongs to the thread of its base.
#pragma once

#include "model/parametres/ParametresBaseZV.h"

// The settings of the block, in order (see ParametresBaseZV.h); methods 0
// and 1 are not used.
#define ZV_PARAMETRES_STATUT_PROFESSEUR(P, S, D)                                                                  \
  P(NbMoisParDefaut, int32_t, 12, 2, u"", u"NBMOISPARDEFAUT", 0) P(T3MinParDefaut, int32_t, 18450, 3, u"", u"T3MIN", 0) \
  P(CycleT1, int32_t, 3, 4, u"", u"CYCLET1", 0) P(SeuilHSS, int32_t, 3500, 5, u"", u"SEUILHSS", 0)            \
  P(MaxHSS, int32_t, 300, 6, u"", u"MAXHSS", 0) P(SeuilHSA, int32_t, 143500, 7, u"", u"SEUILHSA", 0)          \
  P(MaxHSA, int32_t, 13000, 8, u"", u"MAXHSA", 0)

class TParametresStatutProfesseur : public TParametresBaseZV {
 public:
  TParametresStatutProfesseur() : TParametresBaseZV(u"STPR") {}

  // Methods 2 to 8 through their setters; any other changes nothing.
  // "ZTV_PARAMETRESBASES_STATUTENS", one row.
  ZV_PP_DECLARER_BLOC_PARAMETRES(ZV_PARAMETRES_STATUT_PROFESSEUR)
  // Written directly: neither sent nor stored in the SQL table.
  bool AncienApportEnAnnuel = true;
  int32_t AncienApportParDefautProfesseur = 0;

 private:
  ZV_PP_CHAMPS_BLOC(ZV_PARAMETRES_STATUT_PROFESSEUR)
};
