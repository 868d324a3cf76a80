// The admission-mode service over the working copy's admission-mode table
// (how a student came into the establishment). A label is kept to its
// first 60 characters. Deleting a mode gives its students no mode through
// the student service, then destroys it, in one transaction. No
// functional right is tested.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_ModaliteAdmission.h"
#include "services/ServiceZV.h"

class TServiceModaliteAdmission : public TServiceZV, public IServiceModaliteAdmission {
  ZV_INTERFACES(TServiceZV, IServiceModaliteAdmission)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  TRef<IResultat> ModifierLibelle(uint32_t ANumeroModaliteAdmission, const Chaine& ALibelleModalite) override;
  TRef<IResultat> Supprimer(uint32_t ANumeroModaliteAdmission) override;

 protected:
  void DefinirProxies() override;

 private:
  TXiModaliteAdmission* Table() const { return BaseXiZV()->XiModaliteAdmission(); }
};
