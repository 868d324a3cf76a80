// The service interface IServiceLettreTypeZV, which extends IServiceLettreType: its own operations come
// after those of IServiceLettreType on the wire, in interface order.
#pragma once

#include "model/services/ServiceCP_LettreType.h"
#include "model/services/Service_FichierExterne.h"
#include "model/types/TypesMessage.h"
#include "platform/time/DateTime.h"

ZV_INTERFACE_SERVICE_DERIVEE(IServiceLettreTypeZV, IServiceLettreType, "{66DA0DB8-8604-4C1D-AA50-D805120F577A}",
                             (TRef<IResultat>, Creer, (const Chaine&, ANomFichier),
                              (const TFluxFichierServiceZV&, AStreamFichier),
                              (TypeOrigineCreationLettreType, AOrigineCreation), (const Chaine&, ALibelle),
                              (TypeCategorieMessage, ACategorie), (TDateTime, ADateCreation),
                              (TypeGenreIndividuMessage, AGenreDestinataire), (TypeGenreIndividuMessage, AGenreCible),
                              (TypeOptionsVisibiliteMessage, AOptionsVisibilite), (uint32_t&, ANumeroCree)),
                             (TRef<IResultat>, ModifierCategorie, (uint32_t, ANumeroLettreType),
                              (TypeCategorieMessage, ACategorie)))
ZV_ACCESSEUR_SERVICE(LettreTypeZV)
