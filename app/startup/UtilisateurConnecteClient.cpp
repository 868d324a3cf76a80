/*
 * Each function asks GetGestionUtilisateurConnecte for the manager at call time and keeps no
 * reference, so a null manager makes the call an empty text or a no-op. The screen receives the
 * number and the login straight from that manager.
 */
#include "app/startup/UtilisateurConnecteClient.h"

#include "screens/EcrClientNouveau.h"
#include "users/connexion/GestionUtilisateurConnecte.h"

Chaine LoginUtilisateurConnecte() {
  TRef<IGestionUtilisateurConnecte> u = GetGestionUtilisateurConnecte();
  return u ? ConvertirLoginCrypteEnChaine(u->GetLogin()) : Chaine();
}

void ReinitialiserUtilisateurConnecte() {
  if (TRef<IGestionUtilisateurConnecte> u = GetGestionUtilisateurConnecte()) u->Reset();
}

void DefinirLoginUtilisateurConnecte(const TypeLoginCrypte& ALogin) {
  if (TRef<IGestionUtilisateurConnecte> u = GetGestionUtilisateurConnecte()) u->SetLogin(ALogin);
}

void DonnerUtilisateurConnecteAEcran() {
  TRef<IGestionUtilisateurConnecte> u = GetGestionUtilisateurConnecte();
  if (u && EcranClientNouveau) EcranClientNouveau->DefinirUtilisateurConnecte(u->GetNumero(), u->GetLogin());
}
