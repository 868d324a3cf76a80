// The kinship service over the working copy's kinship table (how a guardian
// is related to a student). A kinship link refers to nothing and no rule of
// the table is tested. Deleting a link (it must be an article, 0 refused)
// leaves the student-guardian relations that name it without a link,
// through their service, then destroys it, in one transaction. No
// functional right is tested.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_LienParente.h"
#include "services/ServiceZV.h"

class TServiceLienParente : public TServiceZV, public IServiceLienParente {
  ZV_INTERFACES(TServiceZV, IServiceLienParente)
 public:
  using TServiceZV::TServiceZV;

  // Spelled so, the name other programs of the product call.
  TRef<IResultat> CreerLienPareneteSurModele(TypeLienParente& ALienParente, uint32_t& ANumeroCree) override;
  TRef<IResultat> Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  TRef<IResultat> Modifier(uint32_t ANumeroLienParente, TypeLienParente& ALienParente) override;
  TRef<IResultat> ModifierLibelle(uint32_t ANumeroLienParente, const Chaine& ALibelle) override;
  TRef<IResultat> Supprimer(uint32_t ANumeroLienParente) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauLiensParente,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;

 private:
  TXiLienParente* Table() const { return BaseXiZV()->XiLienParente(); }
};
