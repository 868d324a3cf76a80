// The texts of the commands that install and remove the program's system
// service, shared by the command line and the client screen's commands.
#pragma once

#include "foundation/object/Ressources.h"

// Creation speaks of one service, removal of several; each has a text for failure and one for
// success.
ZV_RESSOURCE(RS_CreationServiceImpossible, u"Création du service systemd impossible");
ZV_RESSOURCE(RS_CreationServiceTerminee, u"Création du service systemd terminée");
ZV_RESSOURCE(RS_SuppressionServicesImpossible, u"Suppression de services systemd impossible");
ZV_RESSOURCE(RS_SuppressionServicesTerminee, u"Suppression de services systemd terminée");
// The suffix _S marks the texts that hold a placeholder to fill; the names without it hold none. A
// reworded text has to keep its placeholder, or the argument is no longer shown.
ZV_RESSOURCE(RS_ServiceAuProchainDemarrage_S,
             u"Au prochain démarrage de l'ordinateur %s sera exécuté comme un service systemd.");
ZV_RESSOURCE(RS_PlusServiceAuProchainDemarrage_S,
             u"Au prochain démarrage de l'ordinateur %s ne sera plus exécuté comme un service systemd.");
ZV_RESSOURCE(RS_RenouvelerPlusTard, u"Veuillez renouveler l'opération plus tard.");
ZV_RESSOURCE(RS_CreerServiceAssocie, u"Créer le service systemd associé");
ZV_RESSOURCE(RS_SupprimerServiceAssocie, u"Supprimer le service systemd associé");
ZV_RESSOURCE(RS_SupprimerTousLesServices_S, u"Supprimer tous les services systemd %s");
// Both %0:s refer to argument 0, so a single argument fills the two places.
ZV_RESSOURCE(RS_CommandeHorsService_S,
             u"Cette commande nécessite que %0:s ne soit pas démarré en tant que service systemd. Lancez %0:s "
             u"depuis un terminal.");
