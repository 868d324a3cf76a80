// The service interface IServiceSite: its operations in interface order,
// which fixes their indexes on the wire (from 3); the last five are
// procedures over the sites' parameter block and answer nothing.
#pragma once

#include "model/parametres/ParametresZV_Site.h"
#include "model/services/AccesServicesZV.h"
#include "model/types/Type_Couleur.h"

ZV_INTERFACE_SERVICE(IServiceSite, "{F8DB0E44-8DD3-4447-A494-87C2F3E0A4D6}",
                     (TRef<IResultat>, Creer, (const Chaine&, ANom), (TColor, ACouleur), (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, ModifierNom, (uint32_t, ANumeroSite), (const Chaine&, ANom)),
                     (TRef<IResultat>, ModifierCouleur, (uint32_t, ANumeroSite), (TColor, ACouleur)),
                     (TRef<IResultat>, ModifierDureeTrajet, (uint32_t, ANumeroTrajetSite), (int32_t, ADureeTrajet)),
                     (TRef<IResultat>, Supprimer, (uint32_t, ANumeroSite)),
                     (void, ModifierActivation, (TypeGenreActivation, AGenreActivation)),
                     (void, ModifierActivationPause, (uint32_t, ANumeroPause), (bool, AActivation)),
                     (void, ModifierPositionPause, (uint32_t, ANumeroPause), (uint32_t, APosition)),
                     (void, ModifierMaxChangementsProf, (uint32_t, AMaxChangement)),
                     (void, ModifierMaxChangementsEleves, (uint32_t, AMaxChangement)))
ZV_ACCESSEUR_SERVICE(Site)
