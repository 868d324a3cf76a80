// The data server's service of the external files of a base. No service of
// this program implements it: its calls always reach the data server
// through the proxy list. The stream of a file travels written whole.
//
// Slots 1 to 5 and 7, 11, 12 are those the product's callers use; the
// data server answers the other slots, which take no argument here.
#pragma once

#include <memory>

#include "foundation/serial/FluxSerialisable.h"
#include "model/services/AccesServicesZV.h"

// A file's content, as it travels to a service (written whole).
using TFluxFichierServiceZV = std::shared_ptr<TFluxSerialisable>;

ZV_INTERFACE_SERVICE(IServiceFichierExterne, "{44463C4F-FEC3-44CD-BB37-4CEAABCFACB1}",
                     (TRef<IResultat>, AjouterFichier, (const Chaine&, ACheminRelatif), (uint32_t, AGenre),
                      (const TFluxFichierServiceZV&, AStream), (uint32_t&, ANumeroFichier)),
                     (TRef<IResultat>, RenommerFichier, (uint32_t, ANumeroFichier), (const Chaine&, ACheminRelatif)),
                     (TRef<IResultat>, ModifierContenuFichier, (uint32_t, ANumeroFichier),
                      (const TFluxFichierServiceZV&, AStream), (bool, AFichierPhysiqueSeulement)),
                     (TRef<IResultat>, EnregistrerContenuFichier, (uint32_t, ANumeroFichier),
                      (const TFluxFichierServiceZV&, AStream)),
                     (TRef<IResultat>, SupprimerFichier, (uint32_t, ANumeroFichier), (bool, ASupprimerFichierPhysique)),
                     (TRef<IResultat>, VerifierCoherenceFichiers),
                     (TRef<IResultat>, ApresChargementBase),
                     (TRef<IResultat>, AvantEcritureTable),
                     (TRef<IResultat>, AvantLectureTable),
                     (TRef<IResultat>, ApresEcritureBase),
                     (TRef<IResultat>, ApresEcritureTable),
                     (TRef<IResultat>, ApresLectureTable),
                     (TRef<IResultat>, ViderCacheFichiers))
ZV_ACCESSEUR_SERVICE(FichierExterne)
