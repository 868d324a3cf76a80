// The public holiday service over the working copy's holiday table: periods
// of whole days (both ends included) that its operations keep from
// overlapping or touching one another. A period added is merged with every
// holiday it overlaps or touches; removing a period or keeping a window
// cuts the holidays it meets (the holiday rules compute the deletions and
// the changes, rules/SupJourFerie.h). The deletions are made first, then
// the changes in the order computed, all in one transaction.
//
// A period whose last day is before its first is refused
// (`TResultatBaseContexteIncorrect`) before anything changes: stored, it
// would be a holiday that no walk over the days meets, and removed or kept,
// it would split or delete holidays that it does not cover. No functional
// right is tested.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_JourFerie.h"
#include "rules/SupJourFerie.h"
#include "services/ServiceZV.h"

class TServiceJourFerie : public TServiceZV, public IServiceJourFerie {
  ZV_INTERFACES(TServiceZV, IServiceJourFerie)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> Ajouter(TDateTime ADebut, TDateTime AFin, uint32_t& ANumeroCree) override;
  // The holiday is destroyed without a transaction of its own (0 refused).
  TRef<IResultat> Supprimer(uint32_t ANumeroJourFerie) override;
  TRef<IResultat> SupprimerPeriode(TDateTime ADebut, TDateTime AFin) override;
  TRef<IResultat> SupprimerHorsDates(TDateTime ADebut, TDateTime AFin) override;

 protected:
  void DefinirProxies() override;

 private:
  TXiJourFerie* Table() const { return BaseXiZV()->XiJourFerie(); }
  // In a transaction: the holidays ANumeros destroyed, then each change
  // written (an existing holiday modified, number 0 created), both computed
  // by ACalculer over the period, after its check.
  using TCalculJoursFeries = void (*)(TXiJourFerie&, TCardinalDynArray&, TypeListeModifsJours&, TDateTime, TDateTime);
  TRef<IResultat> AppliquerModifications(TDateTime ADebut, TDateTime AFin, TCalculJoursFeries ACalculer);
};
