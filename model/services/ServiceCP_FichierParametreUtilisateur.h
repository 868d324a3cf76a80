// The service interface IServiceFichierParametreUtilisateur, common to the
// maker's products, which deletes a user's settings files kept beside the
// base: its operations in interface order, which fixes their indexes on the
// wire (from 3).
#pragma once

#include "model/services/AccesServicesZV.h"

ZV_INTERFACE_SERVICE(IServiceFichierParametreUtilisateur, "{AB9BA197-755A-493D-8F91-BEEE1D5A671B}",
                     (TRef<IResultat>, SupprimerFichierParametreUtilisateur, (uint32_t, ANumeroUtilisateur),
                      (bool&, AUtilisateurConnecte), (bool&, AFichierInexistant)),
                     (TRef<IResultat>, SupprimerFichierParametreImpression, (uint32_t, ANumeroUtilisateur),
                      (bool&, AUtilisateurConnecte), (bool&, AFichierInexistant)))
ZV_ACCESSEUR_SERVICE(FichierParametreUtilisateur)
