// The net base of the web service's working copy.
//
// It is a single-file base with transactions whose transactions also carry
// the visibility tables (`TSupInfosTransactionSupplementaireClient`), whose
// control file saves no modification (the working copy is the server's),
// and which reads and writes the connected user's settings through its
// per-user link.
//
// The per-user link (`ISupNetBaseUtilisateur`) is the user-aware part of
// the chain: the user layer implements it (its `TSupNetBaseUtilisateur`)
// and the web service's instanciator gives it to the base it creates; the
// base forwards the per-user hooks and the ends of loading to it. Without a
// link the hooks do nothing.
//
// Closing: when the data client (`IClientDonneesNetBase`) is connected over
// TCP in normal mode, the user's settings are first sent to the server.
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

class TSupNetBaseServiceWeb : public TNetBaseMonoFichier {
 public:
  TSupNetBaseServiceWeb(uint32_t ARang, TBaseXi* ABaseXi, TypeEtatsBase AEtats,
                        const TRef<TListeNetFormatterClass>& AListe,
                        const TRef<IPersonnalisationNetBase>& APersonnalisation);

  const TRef<ISupNetBaseUtilisateur>& SupUtilisateur() const { return FSupUtilisateur; }
  void SetSupUtilisateur(const TRef<ISupNetBaseUtilisateur>& AValeur) { FSupUtilisateur = AValeur; }
  const TRef<IClientDonneesNetBase>& ClientDonnees() const { return FClientDonnees; }
  void SetClientDonnees(const TRef<IClientDonneesNetBase>& AValeur) { FClientDonnees = AValeur; }

  void FermerBase() override;
  void InitialiserInfosUtilisateur(TRef<IErreur>& AErreur) override;
  void LireInfosUtilisateur(IBinaryFormatter* AFormatter, TRef<IErreur>& AErreur) override;
  void EcrireInfosUtilisateur(IBinaryFormatter* AFormatter, TRef<IErreur>& AErreur) override;
  void FaireApresChargementUtilisateur(TRef<IErreur>& AErreur) override;

 protected:
  TNetTransaction* NouvelleTransaction(bool APourSimulation) override;
  void FaireApresChargementBase(TRef<IErreur>& AErreur) override;

 private:
  TRef<ISupNetBaseUtilisateur> FSupUtilisateur;
  TRef<IClientDonneesNetBase> FClientDonnees;
};
