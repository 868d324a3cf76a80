// The service interface IServiceAdministreUtilisateur, which brings the base's
// copies of the users and user groups in step with the user base: its
// operation, at index 3 on the wire.
#pragma once

#include "app/system/Version.h"
#include "model/services/AccesServicesZV.h"

ZV_INTERFACE_SERVICE(IServiceAdministreUtilisateur, "{D63E0EBC-3B26-4041-AE0C-B083254C80B9}",
                     (TRef<IResultat>, Synchroniser, (const TypeVersion&, AVersionLue)))
ZV_ACCESSEUR_SERVICE(AdministreUtilisateur)
