// The service interface IServiceSMSType: its operations in interface order, which
// fixes their indexes on the wire (from 3).
#pragma once

#include "model/services/Service_FichierExterne.h"
#include "model/types/TypesMessage.h"
#include "platform/time/DateTime.h"

// The five operations take indexes 3 to 7. ModifierProposeParDefaut (5) changes one template and
// ModifierProposeParDefautTableau (6) gives the same flag value to a whole array. Supprimer (7)
// has no array form here, so deleting several templates takes one call, and one result to check,
// for each.
ZV_INTERFACE_SERVICE(IServiceSMSType, "{E82F4905-A394-42E7-B7E7-48BFAF99B5A8}",
                     (TRef<IResultat>, ModifierLibelle, (uint32_t, ANumeroSMSType), (const Chaine&, ALibelle)),
                     (TRef<IResultat>, ModifierTexte, (uint32_t, ANumeroSMSType), (const Chaine&, ATexte)),
                     (TRef<IResultat>, ModifierProposeParDefaut, (uint32_t, ANumeroSMSType), (bool, AProposeParDefaut)),
                     (TRef<IResultat>, ModifierProposeParDefautTableau, (const TCardinalDynArray&, ATableauSMSTypes),
                      (bool, AProposeParDefaut), (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, Supprimer, (uint32_t, ANumeroSMSType)))
ZV_ACCESSEUR_SERVICE(SMSType)
