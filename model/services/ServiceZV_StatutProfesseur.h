// The service interface IServiceStatutProfesseur: its operations in interface order, which
// fixes their indexes on the wire (from 3).
#pragma once

#include "foundation/calendar/Domaine.h"
#include "model/services/AccesServicesZV.h"
#include "model/tables/TableZV_Etablissement.h"
#include "model/tables/TableZV_LibellesResponsable.h"
#include "model/types/Type_GenreFamilles.h"

// Declares creation, setting by setting modification and deletion of teacher statuses, at indexes
// 3 to 16. Creer takes the name and three of the amounts; the other settings, such as the default
// flag, the maxima and the domain of application, go through their own operations once ANumeroCree
// is known. Several modifiers share one signature, for instance ModifierQuotite and
// ModifierQuotiteHebdo, so the compiler cannot tell a mistaken call from the right one.
// ModifierDomaineApplication sends one domain, but its array form sends two, first the one to add
// and then the one to remove, ahead of the status numbers.
ZV_INTERFACE_SERVICE(IServiceStatutProfesseur, "{00467D1A-B16F-4254-AB2C-D1D2388CB62A}",
                     (TRef<IResultat>, Creer, (const Chaine&, ANom), (int32_t, AQuotite), (int32_t, AT1),
                      (int32_t, AT3), (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, ModifierNom, (uint32_t, ANumeroStatutProfesseur), (const Chaine&, ANom)),
                     (TRef<IResultat>, ModifierQuotite, (uint32_t, ANumeroStatutProfesseur), (int32_t, AQuotite)),
                     (TRef<IResultat>, ModifierT1, (uint32_t, ANumeroStatutProfesseur), (int32_t, AT1)),
                     (TRef<IResultat>, ModifierT2Forfait, (uint32_t, ANumeroStatutProfesseur), (int32_t, AT2Forfait)),
                     (TRef<IResultat>, ModifierT3, (uint32_t, ANumeroStatutProfesseur), (int32_t, AT3)),
                     (TRef<IResultat>, ModifierDefaut, (uint32_t, ANumeroStatutProfesseur), (bool, ADefaut)),
                     (TRef<IResultat>, ModifierMaxT1ParSemaine, (uint32_t, ANumeroStatutProfesseur), (int32_t, AMaxT1)),
                     (TRef<IResultat>, ModifierMaxT1ParCycle, (uint32_t, ANumeroStatutProfesseur), (int32_t, AMaxT1)),
                     (TRef<IResultat>, ModifierQuotiteHebdo, (uint32_t, ANumeroStatutProfesseur), (int32_t, AQuotite)),
                     (TRef<IResultat>, ModifierDomaineApplication, (uint32_t, ANumeroStatutProfesseur),
                      (const TypeDomaine&, ADomaine)),
                     (TRef<IResultat>, ModifierDomaineApplicationTableau, (const TypeDomaine&, ADomAAjouter),
                      (const TypeDomaine&, ADomAEnlever), (const TCardinalDynArray&, ATabStatutsProf),
                      (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, Supprimer, (uint32_t, ANumeroStatutProfesseur)),
                     (TRef<IResultat>, SupprimerTableau, (const TCardinalDynArray&, ATableauStatuts),
                      (TypeOptionOperationTableau, AOption)))
ZV_ACCESSEUR_SERVICE(StatutProfesseur)
