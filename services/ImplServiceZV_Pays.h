// The country service over the working copy's country table (code, name
// and nationality). A country that a person or a place names cannot be
// deleted (`TResultatBaseSuppressionElementImpossible`). No functional
// right is tested.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_Pays.h"
#include "services/ServiceZV.h"

class TServicePays : public TServiceZV, public IServicePays {
  ZV_INTERFACES(TServiceZV, IServicePays)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> Creer(const Chaine& ANom, const Chaine& ANationalite, const Chaine& ACode,
                        uint32_t& ANumeroCree) override;
  TRef<IResultat> ModifierNom(uint32_t ANumeroPays, const Chaine& ANomPays) override;
  TRef<IResultat> ModifierNationalite(uint32_t ANumeroPays, const Chaine& ANationalitePays) override;
  TRef<IResultat> ModifierCode(uint32_t ANumeroPays, const Chaine& ACodePays) override;
  TRef<IResultat> Supprimer(uint32_t ANumeroPays) override;

 protected:
  void DefinirProxies() override;

 private:
  TXiPays* Table() const { return BaseXiZV()->XiPays(); }
  // One text field of the country.
  TRef<IResultat> ModifierChamp(uint32_t ANumeroPays, ChaineCompacte TypePays::*AChamp, const Chaine& AValeur);
};
