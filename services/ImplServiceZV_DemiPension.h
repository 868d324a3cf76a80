// The half-board service over the working copy's half-board block (the
// lunch break that the engine's half-board constraint reads), in the shape
// of services/ImplServiceZV_ParametresBase.h. Changing the kinds of
// resources that take lunch also switches the half-board on when the set
// holds a kind, off when it is empty. A pause is 1 to 4.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_DemiPension.h"
#include "services/ImplServiceZV_ParametresBase.h"

class TServiceDemiPension
    : public TServiceParametres_<IServiceDemiPension, TParametresDemiPension, &TBaseXiZV::DemiPension> {
 public:
  using TServiceParametres_::TServiceParametres_;

  void ModifierActivation(bool AActivation) override { Bloc()->SetActivation(AActivation); }
  void ModifierDebut(uint32_t ADebut) override { Bloc()->SetDebut(ADebut); }
  void ModifierFin(uint32_t AFin) override { Bloc()->SetFin(AFin); }
  void ModifierDureeService(uint32_t ADureeService) override { Bloc()->SetDureeService(ADureeService); }
  void ModifierGenresRessources(TypeGenresRessourcesEx AGenresRessourcesDemiPension) override;
  void ModifierRegroupementAutourDP(bool ARegroupement) override { Bloc()->SetRegroupementAutourDP(ARegroupement); }
  void ModifierEspacementMinimumClasse(uint32_t AEspacementMinimum) override {
    Bloc()->SetEspacementMinimumClasse(AEspacementMinimum);
  }
  void ModifierEspacementMinimumProfesseur(uint32_t AEspacementMinimum) override {
    Bloc()->SetEspacementMinimumProfesseur(AEspacementMinimum);
  }
  void ModifierPlaceDemiJournee(uint32_t APlaceDemiJournee) override { Bloc()->SetPlaceDemiJournee(APlaceDemiJournee); }
  void ModifierPauseActive(TypePause APause, bool AActive) override;
  void ModifierPausePlace(TypePause APause, uint32_t APlace) override;
};
