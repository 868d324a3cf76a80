// The establishment service over the working copy's establishment table.
//
// An establishment's fields are changed one by one, each change refused for
// an article the table protects (every establishment is modifiable today);
// its genre is 0 or an article of the genre table, tested first. The path of
// the export of the establishment is stored as given: our data server runs
// no export from it. No functional right is tested.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_Etablissement.h"
#include "services/ServiceZV.h"

class TServiceEtablissement : public TServiceZV, public IServiceEtablissement {
  ZV_INTERFACES(TServiceZV, IServiceEtablissement)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> Creer(uint32_t ARangEtablissement, const Chaine& ANumeroRNE, uint32_t& ANumeroCree) override;
  TRef<IResultat> ModifierNom(uint32_t ANumeroEtablissement, const Chaine& ANom) override;
  TRef<IResultat> ModifierRangEtablissement(uint32_t ANumeroEtablissement, uint32_t ARangEtablissement) override;
  TRef<IResultat> ModifierAdresse(uint32_t ANumeroEtablissement, const Chaine& AAdresse) override;
  TRef<IResultat> ModifierGenreEtablissement(uint32_t ANumeroEtablissement, uint32_t ANumeroGenreEtablissement) override;
  TRef<IResultat> ModifierNumeroRNE(uint32_t ANumeroEtablissement, const Chaine& ANumeroRNE) override;
  TRef<IResultat> ModifierCP(uint32_t ANumeroEtablissement, const Chaine& ACodePostal) override;
  TRef<IResultat> ModifierVille(uint32_t ANumeroEtablissement, const Chaine& AVille) override;
  TRef<IResultat> ModifierTelSecretariat(uint32_t ANumeroEtablissement, const Chaine& ATelSecretariat) override;
  TRef<IResultat> ModifierFax(uint32_t ANumeroEtablissement, const Chaine& AFax) override;
  TRef<IResultat> ModifierOrigineConstruction(uint32_t ANumeroEtablissement,
                                              TypeOrigineConstruction AOrigineConstruction) override;
  TRef<IResultat> ModifierCheminExportSolvarin(uint32_t ANumeroEtablissement,
                                               const Chaine& ACheminExportSolvarin) override;

 protected:
  void DefinirProxies() override;
  // The genre: 0 or an article of the genre table.
  void VerifierClesEtrangeres(const TypeEtablissement& AEtablissement) const;

 private:
  TXiEtablissement* Table() const { return BaseXiZV()->XiEtablissement(); }
  TRef<IResultat> ModifierChamp(uint32_t ANumero, const std::function<void(TypeEtablissement&)>& AChanger);
};
