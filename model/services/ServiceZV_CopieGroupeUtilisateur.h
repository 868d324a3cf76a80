// The service interface IServiceCopieGroupeUtilisateur: its operations in interface order, which
// fixes their indexes on the wire (from 3).
#pragma once

#include "model/services/AccesServicesZV.h"
#include "model/tables/TableZV_Appel.h"
#include "model/tables/TableZV_Calendrier.h"

ZV_INTERFACE_SERVICE(IServiceCopieGroupeUtilisateur, "{118478B5-5B4F-4B01-9CC3-575A827A8975}",
                     (TRef<IResultat>, Creer, (uint32_t, AOriginal), (const Chaine&, ANom), (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, ModifierNom, (uint32_t, ANumeroCopieGroupeUtilisateur), (const Chaine&, ANom)),
                     (TRef<IResultat>, Supprimer, (uint32_t, ANumeroCopieGroupeUtilisateur)))
ZV_ACCESSEUR_SERVICE(CopieGroupeUtilisateur)
