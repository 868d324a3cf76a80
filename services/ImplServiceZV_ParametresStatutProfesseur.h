// The teacher-status defaults service over the working copy's teacher-status
// block, in the shape of services/ImplServiceZV_ParametresBase.h; no value
// is checked.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_ParametresStatutProfesseur.h"
#include "services/ImplServiceZV_ParametresBase.h"

class TServiceParametresStatutProfesseur
    : public TServiceParametres_<IServiceParametresStatutProfesseur, TParametresStatutProfesseur,
                                 &TBaseXiZV::ParametresStatutProfesseur> {
 public:
  using TServiceParametres_::TServiceParametres_;

  void ModifierNbMoisParDefaut(int32_t ANbMois) override { Bloc()->SetNbMoisParDefaut(ANbMois); }
  void ModifierT3MinParDefaut(int32_t AT3Min) override { Bloc()->SetT3MinParDefaut(AT3Min); }
  void ModifierCycleT1(int32_t ACycleT1) override { Bloc()->SetCycleT1(ACycleT1); }
  void ModifierSeuilHSS(int32_t ASeuil) override { Bloc()->SetSeuilHSS(ASeuil); }
  void ModifierMaxHSS(int32_t ASeuil) override { Bloc()->SetMaxHSS(ASeuil); }
  void ModifierSeuilHSA(int32_t ASeuil) override { Bloc()->SetSeuilHSA(ASeuil); }
  void ModifierMaxHSA(int32_t ASeuil) override { Bloc()->SetMaxHSA(ASeuil); }
};
