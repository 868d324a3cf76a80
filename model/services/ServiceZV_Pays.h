// The service interface IServicePays: its operations in interface order, which
// fixes their indexes on the wire (from 3).
#pragma once

#include "foundation/calendar/Domaine.h"
#include "model/services/AccesServicesZV.h"
#include "model/tables/TableZV_Etablissement.h"
#include "model/tables/TableZV_LibellesResponsable.h"
#include "model/types/Type_GenreFamilles.h"

// Creates a country from its name, nationality and code, then lets each of the three be changed
// separately by number. Creer returns the number through ANumeroCree, and the later calls take it
// as their first argument. The three text setters share one signature, so swapping two of them
// still compiles but exchanges their indexes: ModifierNom is 4, ModifierNationalite 5 and
// ModifierCode 6.
ZV_INTERFACE_SERVICE(IServicePays, "{15B164AB-976E-43F3-A412-CD2221F87899}",
                     (TRef<IResultat>, Creer, (const Chaine&, ANom), (const Chaine&, ANationalite), (const Chaine&, ACode),
                      (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, ModifierNom, (uint32_t, ANumeroPays), (const Chaine&, ANomPays)),
                     (TRef<IResultat>, ModifierNationalite, (uint32_t, ANumeroPays), (const Chaine&, ANationalitePays)),
                     (TRef<IResultat>, ModifierCode, (uint32_t, ANumeroPays), (const Chaine&, ACodePays)),
                     (TRef<IResultat>, Supprimer, (uint32_t, ANumeroPays)))
ZV_ACCESSEUR_SERVICE(Pays)
