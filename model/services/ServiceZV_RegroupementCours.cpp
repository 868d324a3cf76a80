/*
 * Keeps the definition of IServiceRegroupementCours to a single expansion.
 */
#include "model/services/ServiceZV_RegroupementCours.h"

ZV_DEFINIR_SERVICE(IServiceRegroupementCours)
