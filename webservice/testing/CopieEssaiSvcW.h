// The working copy of the port types' tests: a product base of the test,
// held as loaded, without connected user. The base has no service list, so
// a change that reaches a client function is refused (its failure text
// tells that the call was made).
#pragma once

#include "model/base/BaseXiZV.h"
#include "webservice/services/CopieDeTravailSvcW.h"

namespace TestSvcW {

class TCopieEssai : public ICopieDeTravailSvcW {
 public:
  explicit TCopieEssai(TBaseXiZV* ABase) : FBase(ABase) {}
  bool BaseChargee() const override { return true; }
  TXiClientServeur_* TableDeClasse(TClassXiCS AClasse) const override { return FBase->TableDeClasse(AClasse); }
  TParametresBase* ParametresBaseDeNom(const Chaine& ANom) const override { return FBase->ParametresBaseDeNom(ANom); }
  void SuspendreMisesAJour() override { ++Suspensions; }
  void ReprendreMisesAJour() override { --Suspensions; }
  TRef<IGestionUtilisateurConnecte> UtilisateurConnecte() const override { return {}; }
  TBaseXiZV* BaseProduit() const override { return FBase; }
  int Suspensions = 0;

 private:
  TBaseXiZV* FBase;
};

}  // namespace TestSvcW
