/*
 * Expands ZV_DEFINIR_SERVICE for IServiceAdministreUtilisateur, the user synchronisation
 * interface.
 */
#include "model/services/ServiceZV_AdministreUtilisateur.h"

ZV_DEFINIR_SERVICE(IServiceAdministreUtilisateur)
