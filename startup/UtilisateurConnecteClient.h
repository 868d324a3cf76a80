// The connected user as the client's start-up uses it: its login in clear,
// its reset and its login set from the main screen, and the main screen told
// who is logged in.
#pragma once

#include "app/crypto/Brouillage.h"

// The connected user over the registered user-base manager, registered
// under IGestionUtilisateurConnecte; and removed.
void EnregistrerUtilisateurConnecte();
void SupprimerUtilisateurConnecte();
// Empty when no connected user is registered.
Chaine LoginUtilisateurConnecte();
void ReinitialiserUtilisateurConnecte();
void DefinirLoginUtilisateurConnecte(const TypeLoginCrypte& ALogin);
// The main screen is given the number and the login of the connected user.
void DonnerUtilisateurConnecteAEcran();
