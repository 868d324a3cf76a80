/*
 * Ends what the user left open on the network form, then locks the client screen and deactivates
 * the controller; a form, callback or screen that is absent is skipped.
 */
#include "startup/ControleurActiviteServiceWeb.h"

#include "startup/FicheNetClient.h"
#include "screens/EcrClientNouveau.h"

void TControleurActiviteUtilisateurServiceWeb::ActionInactivite() {
  if (FicheNetClient) {
    if (FicheNetClient->TerminerSaisieEnCours) FicheNetClient->TerminerSaisieEnCours(true);
    if (FicheNetClient->FermerFenetresSecondaires) FicheNetClient->FermerFenetresSecondaires(true);
  }
  if (EcranClientNouveau) EcranClientNouveau->VerrouillageActif = true;
  Desactiver();
}
