// The web-publication settings service over the working copy's settings
// table (model/publication/ServicePublicationSurInternet.h declares its
// interface). A setting created is recorded in the mapping of created
// settings (model/publication/SupPublicationSurInternet.h). A change that
// would leave the setting as it is writes nothing: the same value with the
// same flag, the same index, the same published state (whatever the flag
// given). A value set with the flag false is also the new default. A
// setting is deleted alone, its children left as they are (the table
// refuses the deletion of a setting that others name as their parent). No
// functional right is tested.
//
// Thread contract: main thread.
#pragma once

#include "model/publication/ServicePublicationSurInternet.h"
#include "services/ServiceZV.h"

class TServicePublicationSurInternet : public TServiceZV, public IServicePublicationSurInternet {
  ZV_INTERFACES(TServiceZV, IServicePublicationSurInternet)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> Creer(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice, const Chaine& AValeur,
                        TypeHttpVariable ATypeVariable, uint32_t& ANumeroCree, bool APublie, bool AModifie) override;
  TRef<IResultat> ModifierValeur(uint32_t ANumeroPublicationSurInternet, const Chaine& AValeur, bool AModifie) override;
  TRef<IResultat> ModifierIndice(uint32_t ANumeroPublicationSurInternet, uint32_t AIndice) override;
  TRef<IResultat> ModifierPublie(uint32_t ANumeroPublicationSurInternet, bool APublie, bool AModifie) override;
  TRef<IResultat> Supprimer(uint32_t ANumeroPublicationSurInternet) override;

 protected:
  void DefinirProxies() override;

 private:
  TXiPublicationSurInternet* Table() const { return BaseXiZV()->XiPublicationSurInternet(); }
  // AChanger on the stored setting; written back only when it answers true.
  TRef<IResultat> ModifierSiChange(uint32_t ANumero, const std::function<bool(TypePublicationSurInternet&)>& AChanger);
};
