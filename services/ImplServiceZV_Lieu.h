// The place service over the working copy's place table (the towns of
// addresses and births, each in a country or in none). A place's country
// is 0 or a country of the table. A place that a person names cannot be
// deleted (`TResultatBaseSuppressionElementImpossible`). No functional
// right is tested.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_Lieu.h"
#include "services/ServiceZV.h"

class TServiceLieu : public TServiceZV, public IServiceLieu {
  ZV_INTERFACES(TServiceZV, IServiceLieu)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> Creer(const Chaine& ALibelle, uint32_t ANumeroPays, uint32_t& ANumeroCree) override;
  TRef<IResultat> Supprimer(uint32_t ANumeroLieu) override;
  TRef<IResultat> ModifierLibelle(uint32_t ANumeroLieu, const Chaine& ALibelle) override;
  TRef<IResultat> ModifierPays(uint32_t ANumeroLieu, uint32_t ANumeroPays) override;
  TRef<IResultat> ModifierPaysTableau(const TCardinalDynArray& ATableauLieux, uint32_t ANumeroPays,
                                      TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;

 private:
  TXiLieu* Table() const { return BaseXiZV()->XiLieu(); }
};
