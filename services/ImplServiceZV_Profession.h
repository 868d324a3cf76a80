// The profession service over the working copy's profession table (the
// professions of guardians). A profession refers to nothing and no rule of
// the table is tested. Deleting a profession (it must be an article, 0
// refused, before anything) gives its guardians no profession through the
// guardian service, then destroys it, in one transaction: a guardian that
// cannot be changed leaves everything as it was.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_Profession.h"
#include "services/ServiceZV.h"

class TServiceProfession : public TServiceZV, public IServiceProfession {
  ZV_INTERFACES(TServiceZV, IServiceProfession)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> CreerSurModele(TypeProfession& AProfession, uint32_t& ANumeroCree) override;
  TRef<IResultat> Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  TRef<IResultat> ModifierLibelle(uint32_t ANumeroProfession, const Chaine& ALibelle) override;
  TRef<IResultat> Supprimer(uint32_t ANumeroProfession) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauProfessions,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;

 private:
  TXiProfession* Table() const { return BaseXiZV()->XiProfession(); }
};
