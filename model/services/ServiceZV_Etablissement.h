// The service interface IServiceEtablissement: its operations in interface order, which
// fixes their indexes on the wire (from 3).
#pragma once

#include "foundation/calendar/Domaine.h"
#include "model/services/AccesServicesZV.h"
#include "model/tables/TableZV_Etablissement.h"
#include "model/tables/TableZV_LibellesResponsable.h"
#include "model/types/Type_GenreFamilles.h"

ZV_INTERFACE_SERVICE(IServiceEtablissement, "{5D981312-A820-4519-BA00-D48C38EBEC75}",
                     (TRef<IResultat>, Creer, (uint32_t, ARangEtablissement), (const Chaine&, ANumeroRNE),
                      (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, ModifierNom, (uint32_t, ANumeroEtablissement), (const Chaine&, ANom)),
                     (TRef<IResultat>, ModifierRangEtablissement, (uint32_t, ANumeroEtablissement),
                      (uint32_t, ARangEtablissement)),
                     (TRef<IResultat>, ModifierAdresse, (uint32_t, ANumeroEtablissement), (const Chaine&, AAdresse)),
                     (TRef<IResultat>, ModifierGenreEtablissement, (uint32_t, ANumeroEtablissement),
                      (uint32_t, ANumeroGenreEtablissement)),
                     (TRef<IResultat>, ModifierNumeroRNE, (uint32_t, ANumeroEtablissement), (const Chaine&, ANumeroRNE)),
                     (TRef<IResultat>, ModifierCP, (uint32_t, ANumeroEtablissement), (const Chaine&, ACodePostal)),
                     (TRef<IResultat>, ModifierVille, (uint32_t, ANumeroEtablissement), (const Chaine&, AVille)),
                     (TRef<IResultat>, ModifierTelSecretariat, (uint32_t, ANumeroEtablissement),
                      (const Chaine&, ATelSecretariat)),
                     (TRef<IResultat>, ModifierFax, (uint32_t, ANumeroEtablissement), (const Chaine&, AFax)),
                     (TRef<IResultat>, ModifierOrigineConstruction, (uint32_t, ANumeroEtablissement),
                      (TypeOrigineConstruction, AOrigineConstruction)),
                     (TRef<IResultat>, ModifierCheminExportSolvarin, (uint32_t, ANumeroEtablissement),
                      (const Chaine&, ACheminExportSolvarin)))
ZV_ACCESSEUR_SERVICE(Etablissement)
