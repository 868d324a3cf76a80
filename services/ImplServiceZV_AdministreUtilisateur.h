// The synchronisation of the base's copies of the users and user groups
// with the user base (the copy services are
// services/ImplServiceZV_CopieGroupeUtilisateur.h): the groups first, so
// that the users' group copies exist when the users are matched. A copy is
// found by its source's number, else by its source's name (for a base read
// from a version before 8.0.0.0, a user copy by the user's login in
// clear), and takes the source's name and number; a source without copy
// gets one; copies are never deleted: one whose source is gone loses its
// link to it.
//
// The whole synchronisation runs in one transaction: a refused copy leaves
// every copy as it was. Without a user base nothing changes (no link is
// lost because the user base is not there). No right is required.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_AdministreUtilisateur.h"
#include "services/ServiceZV.h"

class TXiGroupeUtilisateurs;
class TXiUtilisateur;

class TServiceAdministreUtilisateur : public TServiceZV, public IServiceAdministreUtilisateur {
  ZV_INTERFACES(TServiceZV, IServiceAdministreUtilisateur)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> Synchroniser(const TypeVersion& AVersionLue) override;

 protected:
  void DefinirProxies() override;

 private:
  void SynchroniserGroupes(TXiGroupeUtilisateurs* AGroupes);
  void SynchroniserUtilisateurs(TXiUtilisateur* AUtilisateurs, bool AAncienneBase);
  // The copy of the user's group on the current server profile, 0 without.
  uint32_t CopieGroupeDeLUtilisateur(uint32_t AUtilisateur);
};
