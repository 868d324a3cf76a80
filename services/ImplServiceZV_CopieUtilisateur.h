// The service of the copies of the users of the user base (see
// services/ImplServiceZV_CopieGroupeUtilisateur.h): a copy that owns or
// last modified an article of the product base is not deleted; deleting one
// first takes away, through the course, resource and reservation-request
// services, his course protections, his resource protections and his
// entries among the recipients of reservation requests.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_CopieUtilisateur.h"
#include "services/ImplServiceZV_CopieGroupeUtilisateur.h"

class TServiceCopieUtilisateur
    : public TServiceCopieAdministre_<IServiceCopieUtilisateur, TXiCopieUtilisateur, TypeCopieUtilisateur,
                                      &TBaseXiZV::XiCopieUtilisateur> {
 public:
  using TServiceCopieAdministre_::TServiceCopieAdministre_;

 protected:
  bool EstSupprimable(uint32_t ANumero) override;
  void AvantSuppression(uint32_t ANumero) override;
  const char16_t* NomParametreNumero() const override { return u"ANumeroCopieUtilisateur"; }
};
