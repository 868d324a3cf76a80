// The service interface IServiceRelationEleveResponsable (the links between
// students and guardians): its operations in interface order, which fixes
// their indexes on the wire (from 3).
#pragma once

#include "model/services/AccesServicesZV.h"
#include "model/tables/TableZV_Responsable.h"

// Creates a link from a filled TypeRelationEleveResponsable, then changes it either whole, through
// Modifier, or one property at a time. Every later call addresses the link by its own number, the
// one returned in ANumeroCree, and not by the student's or guardian's number. Each single-property
// setter and the deletion have an array form with an option, placed four indexes further on:
// ModifierDestinataireBulletin is 5 and its Tableau form 9, Supprimer is 8 and SupprimerTableau
// 12. The record parameters are non-const references, so a constant or temporary record cannot be
// passed, even to Modifier. An operation inserted between the two groups would break that spacing
// and renumber the array forms.
ZV_INTERFACE_SERVICE(IServiceRelationEleveResponsable, "{E8167A32-316E-418D-ACCE-6EFABF63E716}",
                     (TRef<IResultat>, CreerSurModele, (TypeRelationEleveResponsable&, ARelationEleveResponsable),
                      (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, Modifier, (uint32_t, ANumeroRelationEleveResponsable),
                      (TypeRelationEleveResponsable&, ARelationEleveResponsable)),
                     (TRef<IResultat>, ModifierDestinataireBulletin, (uint32_t, ANumeroRelationEleveResponsable),
                      (bool, ADestinataireBulletin)),
                     (TRef<IResultat>, ModifierDestinataireCourrier, (uint32_t, ANumeroRelationEleveResponsable),
                      (bool, ADestinataireCourrier)),
                     (TRef<IResultat>, ModifierLienParente, (uint32_t, ANumeroRelationEleveResponsable),
                      (uint32_t, ANumeroNumeroLienParente)),
                     (TRef<IResultat>, Supprimer, (uint32_t, ANumeroRelationEleveResponsable)),
                     (TRef<IResultat>, ModifierDestinataireBulletinTableau,
                      (const TCardinalDynArray&, ATableauRelationsEleveResponsable), (bool, ADestinataireBulletin),
                      (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, ModifierDestinataireCourrierTableau,
                      (const TCardinalDynArray&, ATableauRelationsEleveResponsable), (bool, ADestinataireCourrier),
                      (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, ModifierLienParenteTableau,
                      (const TCardinalDynArray&, ATableauRelationsEleveResponsable), (uint32_t, ANumeroNumeroLienParente),
                      (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, SupprimerTableau, (const TCardinalDynArray&, ATableauRelationsEleveResponsable),
                      (TypeOptionOperationTableau, AOption)))
ZV_ACCESSEUR_SERVICE(RelationEleveResponsable)
