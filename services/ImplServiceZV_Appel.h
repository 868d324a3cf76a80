// The roll-call service over the working copy's roll-call table: a roll
// call of a course for one week, created as given or from the table's
// defaults, and deleted.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_Appel.h"
#include "services/ServiceZV.h"

class TServiceAppel : public TServiceZV, public IServiceAppel {
  ZV_INTERFACES(TServiceZV, IServiceAppel)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> CreerSurModele(TypeAppel& AAppel, uint32_t& ANumeroCree) override;
  TRef<IResultat> Creer(uint32_t ANumeroCours, uint32_t ASemaine, uint32_t& ANumeroCree) override;
  TRef<IResultat> Supprimer(uint32_t ANumeroAppel) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauAppels, TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;

 private:
  TXiAppel* Table() const { return BaseXiZV()->XiAppel(); }
};
