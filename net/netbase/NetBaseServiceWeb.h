// What the web service's net base (nettables/SupNetBaseServiceWeb.h) asks
// of the layers around it.
//
// The per-user link (`ISupNetBaseUtilisateur`) keeps the connected user's
// settings of one base: the user layer implements it
// (`TLienSupNetBaseUtilisateur`); the user-aware base forwards the per-user
// hooks and the ends of loading to it. Without a link the hooks do nothing.
//
// The data client (`IClientDonneesNetBase`) receives the user's settings
// when the base closes while connected.
//
// Thread contract: main thread.
#pragma once

#include "net/netbase/NetBaseTrans.h"

struct ISupNetBaseUtilisateur : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{E2A74C19-3F5B-4D8E-B6C0-71D9A4F23E58}");
  virtual void InitialiserInfosUtilisateur(TNetBaseTrans* ANetBase, TRef<IErreur>& AErreur) = 0;
  virtual void LireInfosUtilisateur(TNetBaseTrans* ANetBase, IBinaryFormatter* AFormatter, TRef<IErreur>& AErreur) = 0;
  virtual void EcrireInfosUtilisateur(TNetBaseTrans* ANetBase, IBinaryFormatter* AFormatter, TRef<IErreur>& AErreur) = 0;
  virtual void FaireApresChargementUtilisateur(TNetBaseTrans* ANetBase, TRef<IErreur>& AErreur) = 0;
  virtual void FaireApresChargementBase(TNetBaseTrans* ANetBase, TRef<IErreur>& AErreur) = 0;
  // Before the base's own closing.
  virtual void FermerBase(TNetBaseTrans* ANetBase) = 0;
};

// What the web service's base asks of the data client.
struct IClientDonneesNetBase : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{47C1B8E3-9A62-4F0D-8E35-B2D6C07A914F}");
  // Connected over TCP and working in normal mode.
  virtual bool ConnecteEnModeNormal() = 0;
  // Sends the user's settings (one sized block, from its start) to the
  // server.
  virtual void EnregistrerInfosUtilisateur(TStream* AFlux) = 0;
};
