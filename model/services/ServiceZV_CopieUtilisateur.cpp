/*
 * Expands ZV_DEFINIR_SERVICE for IServiceCopieUtilisateur, the user copy interface.
 */
#include "model/services/ServiceZV_CopieUtilisateur.h"

ZV_DEFINIR_SERVICE(IServiceCopieUtilisateur)
