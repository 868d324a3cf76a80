// The service interface IServiceSMSEnvoyeZV, which extends IServiceSMSEnvoye: its own operations come
// after those of IServiceSMSEnvoye on the wire, in interface order.
#pragma once

#include "model/services/ServiceCP_SMSEnvoye.h"
#include "model/services/Service_FichierExterne.h"
#include "model/types/TypesMessage.h"
#include "platform/time/DateTime.h"

// Adds the creation of a sent SMS record, and the handling of a deleted target or recipient, to
// the inherited operations. The parent's six take indexes 3 to 8, so Creer is 9 and
// GererSuppressionCibleOuDestinataire is 10; an operation added to the parent shifts both. Creer
// returns the new number through ANumeroCree beside its IResultat, while the other is void and
// gives its caller no result to examine.
ZV_INTERFACE_SERVICE_DERIVEE(IServiceSMSEnvoyeZV, IServiceSMSEnvoye, "{F19FF407-D5F8-4630-9ACC-E574B1A8790F}",
                             (TRef<IResultat>, Creer, (const Chaine&, APNSMID), (TDateTime, ADateEnvoi),
                              (TypeGenreIndividuMessage, AGenreCible), (const Chaine&, ANomCible),
                              (const Chaine&, ANomClasseCible), (uint32_t, ANumeroCible),
                              (TypeGenreIndividuMessage, AGenreDestinataire), (const Chaine&, ANomDestinataire),
                              (const Chaine&, ATelDestinataire), (uint32_t, ANumeroDestinataire),
                              (const Chaine&, ALibelleSMSType), (uint32_t, ANumeroSMSType), (const Chaine&, ATexte),
                              (uint32_t&, ANumeroCree)),
                             (void, GererSuppressionCibleOuDestinataire,
                              (TypeGenreIndividuMessage, AGenreCibleOuDestinataire),
                              (uint32_t, ANumeroCibleOuDestinataire)))
ZV_ACCESSEUR_SERVICE(SMSEnvoyeZV)
