/*
 * Expands ZV_DEFINIR_SERVICE for IServiceCours, the course interface.
 */
#include "model/services/ServiceZV_Cours.h"

ZV_DEFINIR_SERVICE(IServiceCours)
