// The net base of the web service's working copy.
//
// It is the product's client base with the connected user's settings
// (`TSupNetBaseUtilisateur`), whose transactions also carry the visibility
// tables (`TSupInfosTransactionSupplementaireClient`) and whose control file
// saves no modification (the working copy is the server's).
//
// Closing: when the data client (`IClientDonneesNetBase`) is connected over
// TCP in normal mode, the user's settings are first sent to the server.
//
// Thread contract: main thread.
#pragma once

#include "nettables/SupNetBaseUtilisateur.h"

class TSupNetBaseServiceWeb : public TSupNetBaseUtilisateur {
 public:
  TSupNetBaseServiceWeb(uint32_t ARang, TBaseXiZV* ABaseXiZV, TypeEtatsBase AEtats,
                        const TRef<IPersonnalisationNetBase>& APersonnalisation = nullptr);

  const TRef<IClientDonneesNetBase>& ClientDonnees() const { return FClientDonnees; }
  void SetClientDonnees(const TRef<IClientDonneesNetBase>& AValeur) { FClientDonnees = AValeur; }

  void FermerBase() override;

 protected:
  TNetTransaction* NouvelleTransaction(bool APourSimulation) override;

 private:
  TRef<IClientDonneesNetBase> FClientDonnees;
};
