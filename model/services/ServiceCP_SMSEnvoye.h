// The service interface IServiceSMSEnvoye: its operations in interface order, which
// fixes their indexes on the wire (from 3).
#pragma once

#include "model/services/Service_FichierExterne.h"
#include "model/types/TypesMessage.h"
#include "platform/time/DateTime.h"

// ModifierSMSType is at index 3 and SupprimerTous at 8. ModifierEtat (5) sets the status code, the
// error text and the cost in a single call, so a caller that changes one of them still has to
// supply the other two. The status code is signed, unlike the record numbers. SupprimerTous names
// no message and takes the table option alone.
ZV_INTERFACE_SERVICE(IServiceSMSEnvoye, "{614FE79B-4A86-4EFB-B57A-1ECC3D7B26A8}",
                     (TRef<IResultat>, ModifierSMSType, (uint32_t, ANumeroSMSEnvoye), (uint32_t, ANumeroSMSType)),
                     (TRef<IResultat>, ModifierSMSTypeTableau, (const TCardinalDynArray&, ATableauSMSEnvoyes),
                      (uint32_t, ANumeroSMSType), (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, ModifierEtat, (uint32_t, ANumeroSMSEnvoye), (int32_t, ACodeStatut),
                      (const Chaine&, AErreur), (double, ACout)),
                     (TRef<IResultat>, Supprimer, (uint32_t, ANumeroSMSEnvoye)),
                     (TRef<IResultat>, SupprimerTableau, (const TCardinalDynArray&, ATableauSMSEnvoyes),
                      (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, SupprimerTous, (TypeOptionOperationTableau, AOption)))
ZV_ACCESSEUR_SERVICE(SMSEnvoye)
