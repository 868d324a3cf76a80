// The service interface IServiceLettreEnvoyeeZV, which extends IServiceLettreEnvoyee:
// its own operations come after those of IServiceLettreEnvoyee on the wire, in
// interface order.
#pragma once

#include "model/services/ServiceCP_LettreEnvoyee.h"
#include "model/types/TypesMessage.h"
#include "platform/time/DateTime.h"

ZV_INTERFACE_SERVICE_DERIVEE(
    IServiceLettreEnvoyeeZV, IServiceLettreEnvoyee, "{38A4B43E-6D70-4341-9A53-C84DB226E520}",
    (TRef<IResultat>, Creer, (const Chaine&, ANomFichier), (const TFluxFichierServiceZV&, AStreamFichier),
     (TypeGenreIndividuMessage, AGenreDestinataire), (const Chaine&, ANomDestinataire), (uint32_t, ANumeroDestinataire),
     (TypeGenreIndividuMessage, AGenreCible), (const Chaine&, ANomCible), (const Chaine&, ANomClasseCible),
     (uint32_t, ANumeroCible), (TypeCategorieMessage, ACategorie), (TDateTime, ADateEnvoi),
     (const Chaine&, ALibelleLettreType), (uint32_t, ANumeroLettreType), (uint32_t&, ANumeroCree)),
    (void, GererSuppressionCibleOuDestinataire, (TypeGenreIndividuMessage, AGenreCibleOuDestinataire),
     (uint32_t, ANumeroCibleOuDestinataire)))
ZV_ACCESSEUR_SERVICE(LettreEnvoyeeZV)
