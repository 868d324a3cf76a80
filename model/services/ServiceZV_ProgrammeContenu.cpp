/*
 * Defines IServiceProgrammeContenu apart from the programme service it complements.
 */
#include "model/services/ServiceZV_ProgrammeContenu.h"

ZV_DEFINIR_SERVICE(IServiceProgrammeContenu)
