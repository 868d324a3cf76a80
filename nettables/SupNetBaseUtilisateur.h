// The product's client net base with the connected user's settings: the
// per-user hooks of the base (initialise, read, write, after loading,
// closing) go to its per-user link, which keeps the settings of this base
// (users/parametres/LienSupNetBaseUtilisateur.h, given at construction).
// After a load the settings are made anew at their defaults, then read when
// the server sends them.
//
// Thread contract: main thread.
#pragma once

#include "net/netbase/NetBaseServiceWeb.h"
#include "nettables/NetBaseClientServeurZV.h"

class TSupNetBaseUtilisateur : public TNetBaseClientServeurZV {
 public:
  // With the user layer's link over its settings.
  TSupNetBaseUtilisateur(uint32_t ARang, TBaseXiZV* ABaseXiZV, TypeEtatsBase AEtats,
                         const TRef<IPersonnalisationNetBase>& APersonnalisation = nullptr);

  const TRef<ISupNetBaseUtilisateur>& SupUtilisateur() const { return FSupUtilisateur; }
  void SetSupUtilisateur(const TRef<ISupNetBaseUtilisateur>& AValeur) { FSupUtilisateur = AValeur; }

  void FermerBase() override;
  void InitialiserInfosUtilisateur(TRef<IErreur>& AErreur) override;
  void LireInfosUtilisateur(IBinaryFormatter* AFormatter, TRef<IErreur>& AErreur) override;
  void EcrireInfosUtilisateur(IBinaryFormatter* AFormatter, TRef<IErreur>& AErreur) override;
  void FaireApresChargementUtilisateur(TRef<IErreur>& AErreur) override;

 protected:
  void FaireApresChargementBase(TRef<IErreur>& AErreur) override;

 private:
  TRef<ISupNetBaseUtilisateur> FSupUtilisateur;
};
