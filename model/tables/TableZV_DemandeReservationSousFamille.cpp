/*
 * Defines the type information of the record linking requests to sub-families.
 */
#include "model/tables/TableZV_DemandeReservationSousFamille.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeDemandeReservationSousFamille);
