// The service of the copies of the users of the user base (see
// services/ImplServiceZV_CopieGroupeUtilisateur.h): deleting one first
// takes away, through the course, resource and reservation-request
// services, his course protections, his resource protections and his
// entries among the recipients of reservation requests.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_CopieUtilisateur.h"
#include "services/ImplServiceZV_CopieGroupeUtilisateur.h"

class TServiceCopieUtilisateur : public TServiceZV, public IServiceCopieUtilisateur {
  ZV_INTERFACES(TServiceZV, IServiceCopieUtilisateur)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> Creer(uint32_t AOriginal, const Chaine& ANom, uint32_t& ANumeroCree) override;
  TRef<IResultat> ModifierNom(uint32_t ANumeroCopieUtilisateur, const Chaine& ANom) override;
  TRef<IResultat> Supprimer(uint32_t ANumeroCopieUtilisateur) override;
  // Checks nothing.
  void VerifierClesEtrangeres(const TypeCopieUtilisateur& AArticle) {}

 protected:
  void DefinirProxies() override;

 private:
  using TOperations = TOperationsCopieAdministre<TXiCopieUtilisateur, TypeCopieUtilisateur>;
  TXiCopieUtilisateur* Table() const { return BaseXiZV()->XiCopieUtilisateur(); }
};
