// The user settings file service: deletes the files a net base keeps for a
// user beside the base, the settings file ("UTILISATEURS/00_<ident>.util")
// and the print settings file (".imp"), named from numbers only
// (net/netbase/FichiersBase.h). A connected user's files are never deleted;
// whether the user is connected is the process's connected-users extension's
// answer when there is one, else whether the user is the connected user.
//
// Deleting another user's files is kept to whoever may manage the users
// (authorisation `GA_Admin`): anyone else gets `TResultatBaseDroitsInsuffisants`
// and nothing is deleted. The outcome of a deletion itself is not reported:
// the caller learns from `AFichierInexistant` whether there was a file.
//
// Its proxy carries no number serialiser (the user number crosses
// unchanged), both methods are allowed in consultation and in exclusive
// mode (12), and it is visible to every client kind.
//
// Thread contract: main thread.
#pragma once

#include "model/base/BaseXiZV.h"
#include "model/services/ServiceCP_FichierParametreUtilisateur.h"
#include "net/netbase/NetBase.h"
#include "services/ServiceZV.h"

class TServiceFichierParametreUtilisateur : public TServicesBaseTransactionnel,
                                            public IServiceFichierParametreUtilisateur {
  ZV_INTERFACES(TServicesBaseTransactionnel, IServiceFichierParametreUtilisateur)
 public:
  // ATableUtilisateur: the user base's user table, nil without one.
  TServiceFichierParametreUtilisateur(TListeProxiesServicesInvocables* AListeProxies, TBaseXiZV* ABaseXiZV,
                                      TNetBase* ANetBase, TXiUtilisateur* ATableUtilisateur,
                                      TXiFichierExterne* ATableFichierExterne)
      : TServicesBaseTransactionnel(AListeProxies, ABaseXiZV),
        FNetBase(ANetBase),
        FTableUtilisateur(ATableUtilisateur),
        FTableFichierExterne(ATableFichierExterne) {}

  TRef<IResultat> SupprimerFichierParametreUtilisateur(uint32_t ANumeroUtilisateur, bool& AUtilisateurConnecte,
                                                       bool& AFichierInexistant) override;
  TRef<IResultat> SupprimerFichierParametreImpression(uint32_t ANumeroUtilisateur, bool& AUtilisateurConnecte,
                                                      bool& AFichierInexistant) override;

 protected:
  void DefinirProxies() override;

 private:
  TRef<IResultat> Supprimer(const Chaine& ANomFichier, uint32_t ANumeroUtilisateur, bool& AUtilisateurConnecte,
                            bool& AFichierInexistant);
  TNetBase* FNetBase;                         // not owned
  // Kept as the service is made with them; the operations use the net base
  // alone.
  [[maybe_unused]] TXiUtilisateur* FTableUtilisateur;        // not owned; nil without user base
  [[maybe_unused]] TXiFichierExterne* FTableFichierExterne;  // not owned
};
