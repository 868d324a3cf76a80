// The per-user link of the web service's net base
// (net/netbase/NetBaseServiceWeb.h, `ISupNetBaseUtilisateur`): the user
// layer's settings of the connected user, kept for that base exactly as the
// user layer's own base keeps them (users/parametres/SupNetBasesUtilisateur.h:
// the factory's settings object, the header, the layouts by version, rank 0
// only).
//
//   base->SetSupUtilisateur(TRef<ISupNetBaseUtilisateur>(Creer<TLienSupNetBaseUtilisateur>()));
//
// One link per base: it holds that base's settings. After a load from the
// stream the base's settings are made anew at their defaults, then read
// when the server sends them.
//
// Thread contract: main thread.
#pragma once

#include "net/netbase/NetBaseServiceWeb.h"
#include "users/parametres/SupNetBasesUtilisateur.h"

class TLienSupNetBaseUtilisateur : public TObjetInterfacable, public virtual ISupNetBaseUtilisateur {
  ZV_INTERFACES(TObjetInterfacable, ISupNetBaseUtilisateur)
 public:
  TLienSupNetBaseUtilisateur() : TObjetInterfacable(true) {}

  // The settings are loaded.
  bool BaseUtilisateurChargee() const { return FInfos.Chargee(); }
  TParametresUtilisateur_* ParametresUtilisateur() const { return FInfos.Parametres(); }

  void InitialiserInfosUtilisateur(TNetBaseTrans* ANetBase, TRef<IErreur>& AErreur) override;
  void LireInfosUtilisateur(TNetBaseTrans* ANetBase, IBinaryFormatter* AFormatter, TRef<IErreur>& AErreur) override;
  void EcrireInfosUtilisateur(TNetBaseTrans* ANetBase, IBinaryFormatter* AFormatter, TRef<IErreur>& AErreur) override;
  void FaireApresChargementUtilisateur(TNetBaseTrans* ANetBase, TRef<IErreur>& AErreur) override;
  void FaireApresChargementBase(TNetBaseTrans* ANetBase, TRef<IErreur>& AErreur) override;
  void FermerBase(TNetBaseTrans* ANetBase) override;

 private:
  TInfosUtilisateurNetBase FInfos;
};
