/*
 * Expands the definition of IServiceRelationRessources, which its header only declares.
 */
#include "model/services/ServiceZV_RelationRessources.h"

ZV_DEFINIR_SERVICE(IServiceRelationRessources)
