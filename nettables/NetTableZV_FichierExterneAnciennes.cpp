/*
 * Defines the type information and class descriptor through which older external-file records are
 * read.
 */
#include "nettables/NetTableZV_FichierExterneAnciennes.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetFichierExterneAvant8_0_0);

constinit const TClasseAbstraite<> TNetTableFichiersExterneAvant8_0_0::Classe{
    u"TNetTableFichiersExterneAvant8_0_0", &TNetTableFichiersExternes::Classe};
