// The built-in articles every user database holds, found again after a
// load and created when missing: the supervisor ("DIZ", "Superviseur") and
// the guest ("INV", "Invité"), and the administration group
// ("Administration", every right). The product's variant adds the example
// groups "Modification" and "Consultation" to a base that had no articles.
//
// What is missing is created through the controller's services of the
// base's proxy list (users/services/ServicesBaseUtilisateurs.h); a failure
// there is ignored and the article is simply not there. Whatever is found
// becomes the table's number for it and is marked pre-existing, so the
// tables refuse to modify or delete it.
//
// Thread contract: main thread.
#pragma once

#include "data/netbase/NetDonnee.h"
#include "users/base/BaseXiUtilisateurs.h"

class TGestionnaireArticlesInitiauxUTI : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxUTI(TBaseXiUtilisateurs* ABaseXiUTI) : FBaseXiUTI(ABaseXiUTI) {}

 protected:
  TBaseXiUtilisateurs* FBaseXiUTI;  // not owned
};

class TGestionnaireUtilisateursInitiaux : public TGestionnaireArticlesInitiauxUTI {
 public:
  using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
};

class TGestionnaireGroupesUtilisateursInitiaux : public TGestionnaireArticlesInitiauxUTI {
 public:
  using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
  // The 32-byte rights of a group of that authorisation: every right for
  // GA_Admin, else the authorisation's default set.
  static std::vector<uint8_t> DroitsPourAutorisation(TypeGenreAutorisation AAutorisations);

 protected:
  // The group of that exact name, created with those values when missing
  // and allowed; its number, 0 when none.
  uint32_t TrouverOuCreerGroupe(const Chaine& ANom, TypeGenreAutorisation AAutorisations, bool AChercherSeulement);
};

// The product's variant: the example groups in a base that had no group.
class TGestionnaireGroupesUtilisateursInitiauxZV : public TGestionnaireGroupesUtilisateursInitiaux {
 public:
  using TGestionnaireGroupesUtilisateursInitiaux::TGestionnaireGroupesUtilisateursInitiaux;
  void GererArticlesExemples(int32_t ANombreArticlesInitiaux) override;
};
