// The course-grouping service over the working copy's grouping table. A
// grouping's name is kept to its first 8 characters, never cutting a
// character in two (foundation/text/MethodesChaine.h, `CouperA`); a
// grouping that a course names cannot be deleted
// (`TResultatBaseElementAffecteAAutreElement`). No functional right is
// tested.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_RegroupementCours.h"
#include "services/ServiceZV.h"

class TServiceRegroupementCours : public TServiceZV, public IServiceRegroupementCours {
  ZV_INTERFACES(TServiceZV, IServiceRegroupementCours)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> Creer(const Chaine& ANom, uint32_t& ANumeroCree) override;
  TRef<IResultat> Supprimer(uint32_t ANumeroRegroupementCours) override;

 protected:
  void DefinirProxies() override;

 private:
  TXiRegroupementCours* Table() const { return BaseXiZV()->XiRegroupementCours(); }
};
