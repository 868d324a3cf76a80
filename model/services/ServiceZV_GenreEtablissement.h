// The service interface IServiceGenreEtablissement: its operations in interface order, which
// fixes their indexes on the wire (from 3).
#pragma once

#include "foundation/calendar/Domaine.h"
#include "model/services/AccesServicesZV.h"
#include "model/tables/TableZV_Etablissement.h"
#include "model/tables/TableZV_LibellesResponsable.h"
#include "model/types/Type_GenreFamilles.h"

ZV_INTERFACE_SERVICE(IServiceGenreEtablissement, "{BDABB81C-79A7-4C2A-B9D7-EA5EA7173EA2}",
                     (TRef<IResultat>, CreerSurModele, (TypeGenreEtablissement&, AGenreEtablissement),
                      (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, Creer, (const Chaine&, ALibelle), (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, Supprimer, (uint32_t, ANumeroGenreEtablissement)),
                     (TRef<IResultat>, ModifierLibelle, (uint32_t, ANumeroGenreEtablissement), (const Chaine&, ALibelle)))
ZV_ACCESSEUR_SERVICE(GenreEtablissement)
