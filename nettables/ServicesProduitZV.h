// The product services that the net tables' initial-article managers and
// hooks call. Each interface is declared whole, once, in model/services
// (the services layer implements them, on the data server or locally). A
// service is found in the product base's list of proxies by its
// identifier: `AccederServiceZV<IServiceX>(base)`, nil when none is
// registered, and then nothing is called.
//
// Thread contract: as the base's.
#pragma once

#include <cstdint>

#include "foundation/object/IResultat.h"
#include "model/publication/ServicePublicationSurInternet.h"
#include "model/services/ServiceZV_Calendrier.h"
#include "model/services/ServiceZV_Civilite.h"
#include "model/services/ServiceZV_Etablissement.h"
#include "model/services/ServiceZV_Famille.h"
#include "model/services/ServiceZV_GenreEtablissement.h"
#include "model/services/ServiceZV_LettreType.h"
#include "model/services/ServiceZV_Ponderation.h"
#include "model/services/ServiceZV_Ressource.h"
#include "model/services/ServiceZV_SMSType.h"
#include "model/services/ServiceZV_SousFamille.h"
#include "model/services/ServiceZV_StatutProfesseur.h"
#include "model/services/ServiceZV_TypologieCours.h"
#include "model/services/Service_FichierExterne.h"
#include "nettables/ReglesReseauZV.h"

// The number a creating operation gave, or 0 when its result is an error.
inline uint32_t NumeroCreeParService(const TRef<IResultat>& AResultat, uint32_t ANumeroCree) {
  return AResultat && AResultat->GetEstUneErreur() ? 0 : ANumeroCree;
}
