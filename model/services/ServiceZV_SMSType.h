// The service interface IServiceSMSTypeZV, which extends IServiceSMSType: its own operations come
// after those of IServiceSMSType on the wire, in interface order.
#pragma once

#include "model/services/ServiceCP_SMSType.h"
#include "model/services/Service_FichierExterne.h"
#include "model/types/TypesMessage.h"
#include "platform/time/DateTime.h"

// Adds creation and modification of SMS templates to the inherited operations. The parent's five
// hold indexes 3 to 7, so these four run from 8 to 11 and move if the parent grows. Modifier takes
// the same settings as Creer plus AProposeParDefaut, placed before the visibility options, so the
// two argument lists do not line up to the end. ModifierGenreDestinataire and ModifierCategorie
// each carry one setting, which spares the caller from sending the others again. Only Creer has an
// output, ANumeroCree.
ZV_INTERFACE_SERVICE_DERIVEE(IServiceSMSTypeZV, IServiceSMSType, "{8ABABB66-A81E-4DA4-B1ED-1D1B0674318D}",
                             (TRef<IResultat>, Creer, (TypeOrigineCreationSMSType, AOrigineCreation),
                              (TypeGenreIndividuMessage, AGenreDestinataire), (TypeCategorieMessage, ACategorie),
                              (const Chaine&, ALibelle), (const Chaine&, ATexte),
                              (TypeOptionsVisibiliteMessage, AOptionsVisibilite), (uint32_t&, ANumeroCree)),
                             (TRef<IResultat>, Modifier, (uint32_t, ANumeroSMSType),
                              (TypeOrigineCreationSMSType, AOrigineCreation),
                              (TypeGenreIndividuMessage, AGenreDestinataire), (TypeCategorieMessage, ACategorie),
                              (const Chaine&, ALibelle), (const Chaine&, ATexte), (bool, AProposeParDefaut),
                              (TypeOptionsVisibiliteMessage, AOptionsVisibilite)),
                             (TRef<IResultat>, ModifierGenreDestinataire, (uint32_t, ANumeroSMSType),
                              (TypeGenreIndividuMessage, AGenreDestinataire)),
                             (TRef<IResultat>, ModifierCategorie, (uint32_t, ANumeroSMSType),
                              (TypeCategorieMessage, ACategorie)))
ZV_ACCESSEUR_SERVICE(SMSTypeZV)
