/*
 * Expands ZV_DEFINIR_SERVICE for IServiceCopieGroupeUtilisateur, the user group copy interface.
 */
#include "model/services/ServiceZV_CopieGroupeUtilisateur.h"

ZV_DEFINIR_SERVICE(IServiceCopieGroupeUtilisateur)
