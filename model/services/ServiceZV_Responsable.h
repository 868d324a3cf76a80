// The service interface IServiceResponsable (the guardians): its operations
// in interface order, which fixes their indexes on the wire (from 3).
#pragma once

#include "model/services/AccesServicesZV.h"
#include "model/tables/TableZV_Responsable.h"

// Creates a guardian from a filled TypeResponsable and then updates it, either by sending the
// whole record to Modifier or by a setter for one property. Title, situation and profession are
// set by the number of an entry, not by text, whereas the e-mail and SMS permissions are plain
// flags. The five setters are followed by their array forms in the same order, five indexes
// further on: ModifierCivilite is 5 and ModifierCiviliteTableau 10, ModifierAutorisationSMS is 9
// and its array form 14. The deletions come last, at 15 and 16. Keep both groups in step when
// adding a property, since any insertion renumbers what follows.
ZV_INTERFACE_SERVICE(IServiceResponsable, "{B6BE6F80-F2FB-4A30-80D3-8EEB35339204}",
                     (TRef<IResultat>, CreerSurModele, (TypeResponsable&, AResponsable), (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, Modifier, (uint32_t, ANumeroResponsable), (TypeResponsable&, AResponsable)),
                     (TRef<IResultat>, ModifierCivilite, (uint32_t, ANumeroResponsable), (uint32_t, ANumeroNumeroCivilite)),
                     (TRef<IResultat>, ModifierSituation, (uint32_t, ANumeroResponsable),
                      (uint32_t, ANumeroNumeroSituation)),
                     (TRef<IResultat>, ModifierProfession, (uint32_t, ANumeroResponsable),
                      (uint32_t, ANumeroNumeroProfession)),
                     (TRef<IResultat>, ModifierAutorisationEmail, (uint32_t, ANumeroResponsable),
                      (bool, AAutorisationEmail)),
                     (TRef<IResultat>, ModifierAutorisationSMS, (uint32_t, ANumeroResponsable), (bool, AAutorisationSMS)),
                     (TRef<IResultat>, ModifierCiviliteTableau, (const TCardinalDynArray&, ATableauResponsables),
                      (uint32_t, ANumeroNumeroCivilite), (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, ModifierSituationTableau, (const TCardinalDynArray&, ATableauResponsables),
                      (uint32_t, ANumeroNumeroSituation), (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, ModifierProfessionTableau, (const TCardinalDynArray&, ATableauResponsables),
                      (uint32_t, ANumeroNumeroProfession), (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, ModifierAutorisationEmailTableau, (const TCardinalDynArray&, ATableauResponsables),
                      (bool, AAutorisationEmail), (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, ModifierAutorisationSMSTableau, (const TCardinalDynArray&, ATableauResponsables),
                      (bool, AAutorisationSMS), (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, Supprimer, (uint32_t, ANumeroResponsable)),
                     (TRef<IResultat>, SupprimerTableau, (const TCardinalDynArray&, ATableauResponsables),
                      (TypeOptionOperationTableau, AOption)))
ZV_ACCESSEUR_SERVICE(Responsable)
