// The configuration service over the working copy's configuration block,
// in the shape of services/ImplServiceZV_ParametresBase.h. Three changes
// go on through the other services of the list, whose results are not
// read (an exception stops the operation):
// - the apprenticeship mode (`CFAActive`, which the block stores, sends and
//   notifies even unchanged) is set; when it is on, the family and then the
//   sub-family tables have their net tables create their built-in articles;
//   then it is set a second time, so that the screens that follow the
//   notification see the built-in families;
// - the management by students recomputes every group's head count, and
//   when it is off removes every part link between parts of different
//   mother resources (through the resource service);
// - the management of head counts recomputes every group's head count.
// The default dialling code is stored without a leading "+" (the block's
// accessor drops it). Removing the useless journals does nothing.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_ParametresConfiguration.h"
#include "services/ImplServiceZV_ParametresBase.h"

class TServiceParametresConfiguration
    : public TServiceParametres_<IServiceParametresConfiguration, TParametresConfiguration,
                                 &TBaseXiZV::ParametresConfiguration> {
 public:
  using TServiceParametres_::TServiceParametres_;

  void ModifierLienSelonAutresClasses(bool ALiensSelonAutresClasses) override {
    Bloc()->SetLienSelonAutresClasses(ALiensSelonAutresClasses);
  }
  void ModifierActivationModuleEtCursus(bool AModulesEtCursusActives) override {
    Bloc()->SetModulesEtCursusActives(AModulesEtCursusActives);
  }
  void ModifierSuiviModificationPageHTML(bool ASuiviModificationPageHTML) override {
    Bloc()->SetSuiviModificationPageHTML(ASuiviModificationPageHTML);
  }
  void ModifierActivationCFA(bool AActivationCFA) override;
  void ModifierFichierRacineHTML(const Chaine& AFichierRacineHTML) override {
    Bloc()->SetFichierRacineHTML(AFichierRacineHTML);
  }
  void ModifierGestionParEleves(bool AGestionParEleves) override;
  void ModifierGestionEffectif(bool AGestionEffectif) override;
  void ModifierConserverTrace(bool AConserverTrace) override { Bloc()->SetConserverTrace(AConserverTrace); }
  void ModifierJoursConservationJournal(uint32_t ANbJoursConservations) override {
    Bloc()->SetJoursConservationJournaux(ANbJoursConservations);
  }
  void SupprimerLesJournauxInutiles() override {}
  void ModifierIndicatifSMSDefaut(const Chaine& AIndicatifSMS) override { Bloc()->SetIndicatifSMSDefaut(AIndicatifSMS); }

 private:
  // Every group's computed head count, through the group service.
  void RecalculerEffectifsGroupes();
};
