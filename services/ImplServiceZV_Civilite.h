// The civility service over the working copy's civility table.
//
// A name is kept to its first 5 characters. Deleting a civility first gives
// its teachers and its students the empty civility (through the teacher
// and student services), then destroys it, all in one transaction: a
// person that cannot be moved leaves everything as it was. The empty
// civility itself is neither renamed nor deleted.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_Civilite.h"
#include "services/ServiceZV.h"

class TServiceCivilite : public TServiceZV, public IServiceCivilite {
  ZV_INTERFACES(TServiceZV, IServiceCivilite)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> Creer(const Chaine& ANom, uint32_t& ANumeroCree) override;
  TRef<IResultat> ModifierNom(uint32_t ANumeroCivilite, const Chaine& ANom) override;
  TRef<IResultat> Supprimer(uint32_t ANumeroCivilite) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauCivilites,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;

 private:
  TXiCivilite* Table() const { return BaseXiZV()->XiCivilite(); }
};
