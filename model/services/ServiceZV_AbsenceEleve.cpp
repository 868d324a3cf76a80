/*
 * Expands ZV_DEFINIR_SERVICE for IServiceAbsenceEleve, the student absence interface.
 */
#include "model/services/ServiceZV_AbsenceEleve.h"

ZV_DEFINIR_SERVICE(IServiceAbsenceEleve)
