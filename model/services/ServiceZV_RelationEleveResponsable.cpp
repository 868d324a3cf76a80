/*
 * Defines IServiceRelationEleveResponsable once, from the interface declared in its header.
 */
#include "model/services/ServiceZV_RelationEleveResponsable.h"

ZV_DEFINIR_SERVICE(IServiceRelationEleveResponsable)
