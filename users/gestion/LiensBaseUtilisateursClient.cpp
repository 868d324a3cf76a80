#include "users/gestion/LiensBaseUtilisateursClient.h"

#include "foundation/object/Possede.h"
#include "net/client/LiensBaseUtilisateurs.h"
#include "net/client/MvClientServeur.h"
#include "net/orders/ComportementCS.h"
#include "net/services/ProxiesBaseCliente.h"
#include "users/base/BaseXiUtilisateurs.h"
#include "users/connexion/GestionUtilisateurConnecte.h"
#include "users/gestion/GestionBaseUtilisateurs.h"
#include "users/gestion/InstanciateurBaseUTI.h"
#include "users/ordres/NotificationsBaseUtilisateurs.h"
#include "users/ordres/OrdresBaseUtilisateurs.h"

namespace {

// A change of a table passed to the component's handler of that table.
template <class TTable, bool (TMvClientServeur::*AMethode)(uint8_t, uint32_t)>
void PasserChangement(void* AComposant, TypeGenreModif AGenre, uint32_t AIdent, TTable*) {
  (static_cast<TMvClientServeur*>(AComposant)->*AMethode)(AGenre, AIdent);
}

template <class TTable, bool (TMvClientServeur::*AMethode)(uint8_t, uint32_t)>
TypeNotifierChangement<TTable> Notifier(TMvClientServeur& AComposant) {
  return {&AComposant, &PasserChangement<TTable, AMethode>};
}

// The component's four handlers added to (taken out of) the four lists.
void Abonnement(TMvClientServeur& AComposant, bool AAbonner) {
  (AAbonner ? AjouterNotifierChangementUtilisateurs : EnleverNotifierChangementUtilisateurs)(
      Notifier<TXiUtilisateur, &TMvClientServeur::TraiterChangementUtilisateurs>(AComposant));
  (AAbonner ? AjouterNotifierChangementGroupesUtilisateurs : EnleverNotifierChangementGroupesUtilisateurs)(
      Notifier<TXiGroupeUtilisateurs, &TMvClientServeur::TraiterChangementGroupesUtilisateurs>(AComposant));
  (AAbonner ? AjouterNotifierChangementProfilsServeurs : EnleverNotifierChangementProfilsServeurs)(
      Notifier<TXiProfilServeur, &TMvClientServeur::TraiterChangementProfilsServeurs>(AComposant));
  (AAbonner ? AjouterNotifierChangementAffectationsUtilisateurs : EnleverNotifierChangementAffectationsUtilisateurs)(
      Notifier<TXiAffectationUtilisateur, &TMvClientServeur::TraiterChangementAffectationsUtilisateurs>(AComposant));
}

void Abonner(TMvClientServeur& AComposant) { Abonnement(AComposant, true); }
void Desabonner(TMvClientServeur& AComposant) { Abonnement(AComposant, false); }

// The database from the active server, loaded into the registered manager.
// Only over a network interlocutor whose link is up: the local one would
// only write the working copy into itself.
bool RecupererBaseUtilisateurs(bool APartielle) {
  TRef<IGestionBaseUtilisateurs> gestion = GetGestionBaseUtilisateurs();
  auto* interlocuteur = dynamic_cast<TInterlocuteurReseau*>(TGestionnaireInterlocuteurs::InterlocuteurServeurActif());
  if (!gestion || !interlocuteur || !interlocuteur->EstActif()) return false;
  try {
    TPossede<TCommandeRecupererBaseUtilisateurs> ordre(Creer<TCommandeRecupererBaseUtilisateurs>(APartielle));
    ordre->SetInterlocuteur(interlocuteur);
    TRef<IResultat> r;
    ordre->Executer(&TComportementSynchrone::Classe, 0, r);
    if (r) return false;
    ordre->TraiterReponse();
    return true;
  } catch (const std::exception&) {
    // A link that drops or an answer that cannot be read: the working copy
    // is left as it was and the caller is told.
    return false;
  }
}

void SetIdentUtilisateurConnecteSiNecessaire() {
  if (TRef<IGestionUtilisateurConnecte> u = GetGestionUtilisateurConnecte()) u->SetIdentSiNecessaire();
}

uint32_t NumeroProfilServeur(uint32_t AIdent) {
  TRef<IGestionBaseUtilisateurs> gestion = GetGestionBaseUtilisateurs();
  TBaseXiUtilisateurs* base = gestion ? gestion->GetBaseXiUTI() : nullptr;
  return base && base->FXiProfilServeur && AIdent ? base->FXiProfilServeur->IdentEnNumero(AIdent) : 0;
}

TListeProxiesServicesInvocables* ChargerProxiesUTI(TInterlocuteurReseau* AInterlocuteur) {
  return Creer<TProxiesServicesDistantsClientUTI>(AInterlocuteur);
}

}  // namespace

void InstallerLiensBaseUtilisateurs() {
  TLiensBaseUtilisateurs liens;
  liens.Abonner = &Abonner;
  liens.Desabonner = &Desabonner;
  liens.DemanderInfosProfilsServeurs = [] { return RecupererBaseUtilisateurs(true); };
  liens.DemanderInfosUtilisateurs = [] { return RecupererBaseUtilisateurs(false); };
  liens.SetIdentUtilisateurConnecteSiNecessaire = &SetIdentUtilisateurConnecteSiNecessaire;
  liens.NumeroProfilServeur = &NumeroProfilServeur;
  DefinirLiensBaseUtilisateurs(std::move(liens));
  TInstanciateurBaseUTIClient::DefinirChargeurProxiesDistants(&ChargerProxiesUTI);
}

void DesinstallerLiensBaseUtilisateurs() {
  // Components still subscribed unsubscribe when they are destroyed.
  TLiensBaseUtilisateurs liens;
  liens.Desabonner = &Desabonner;
  DefinirLiensBaseUtilisateurs(std::move(liens));
  TInstanciateurBaseUTIClient::DefinirChargeurProxiesDistants({});
}
