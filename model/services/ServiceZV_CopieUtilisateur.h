// The service interface IServiceCopieUtilisateur: its operations in interface order, which
// fixes their indexes on the wire (from 3).
#pragma once

#include "model/services/AccesServicesZV.h"
#include "model/tables/TableZV_Appel.h"
#include "model/tables/TableZV_Calendrier.h"

ZV_INTERFACE_SERVICE(IServiceCopieUtilisateur, "{0C3EA7A0-D00A-45BA-92CC-E4CEFE52C2F0}",
                     (TRef<IResultat>, Creer, (uint32_t, AOriginal), (const Chaine&, ANom), (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, ModifierNom, (uint32_t, ANumeroCopieUtilisateur), (const Chaine&, ANom)),
                     (TRef<IResultat>, Supprimer, (uint32_t, ANumeroCopieUtilisateur)))
ZV_ACCESSEUR_SERVICE(CopieUtilisateur)
