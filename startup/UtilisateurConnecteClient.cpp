/*
 * Keeps the connected user as an extension registered under its interface's IID, which the other
 * calls fetch afresh instead of holding a reference. With none registered, setting, resetting and
 * showing the user do nothing.
 */
#include "startup/UtilisateurConnecteClient.h"

#include "foundation/object/DictionnaireExtensions.h"
#include "screens/EcrClientNouveau.h"
#include "users/connexion/GestionUtilisateurConnecte.h"

void EnregistrerUtilisateurConnecte() {
  // The user-base manager is fetched once, here: one registered later is not passed to this
  // object.
  EnregistrerExtension<IGestionUtilisateurConnecte>(Creer<TGestionUtilisateurConnecte>(GetGestionBaseUtilisateurs()));
}

void SupprimerUtilisateurConnecte() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
}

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
  // Skipped as well before the main screen exists.
  if (u && EcranClientNouveau) EcranClientNouveau->DefinirUtilisateurConnecte(u->GetNumero(), u->GetLogin());
}
