// The sub-family service over the working copy's sub-family table. A
// sub-family belongs to an existing family; deleting one destroys first
// every membership of an element in it, then the sub-family, in one
// transaction. The sub-families the table reserves are neither renamed nor
// deleted. No functional right is tested.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_SousFamille.h"
#include "services/ServiceZV.h"

class TServiceSousFamille : public TServiceZV, public IServiceSousFamille {
  ZV_INTERFACES(TServiceZV, IServiceSousFamille)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> Creer(const Chaine& ANom, uint32_t ANumeroFamille, uint32_t& ANumeroCree) override;
  TRef<IResultat> ModifierNom(uint32_t ANumeroSousFamille, const Chaine& ANom) override;
  TRef<IResultat> Supprimer(uint32_t ANumeroSousFamille) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauSousFamilles,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;

 private:
  TXiSousFamille* Table() const { return BaseXiZV()->XiSousFamille(); }
};
