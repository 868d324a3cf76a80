// The service interface IServiceFormatImpression (the print formats, each
// with its file): its operations in interface order, which fixes their
// indexes on the wire (from 3).
#pragma once

#include "model/services/Service_FichierExterne.h"
#include "model/tables/TableZV_FormatImpression.h"

ZV_INTERFACE_SERVICE(IServiceFormatImpression, "{830BFEE8-D816-4037-960A-3CF8732547AD}",
                     (TRef<IResultat>, Creer, (const Chaine&, ANomDuFormat), (TypeGenreFormatImpression, AGenreFormat),
                      (const TFluxFichierServiceZV&, AStreamFichier)),
                     (TRef<IResultat>, ModifierNom, (uint32_t, ANumeroFormatImpression), (const Chaine&, ANomDuFormat)),
                     (TRef<IResultat>, RecupererStreamFichier, (uint32_t, ANumeroFormatImpression),
                      (TFluxFichierServiceZV&, AStreamFichier)),
                     (TRef<IResultat>, ModifierStreamFichier, (uint32_t, ANumeroFormatImpression),
                      (const TFluxFichierServiceZV&, AStreamFichier)),
                     (TRef<IResultat>, Supprimer, (uint32_t, ANumeroFormatImpression)),
                     (TRef<IResultat>, VerifierStreamFichier, (uint32_t, ANumeroFormatImpression),
                      (bool&, AFichierSynchrone)))
ZV_ACCESSEUR_SERVICE(FormatImpression)
