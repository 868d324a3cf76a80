// The service interface IServiceAbsenceEleve (the absence periods of the
// students): its 16 operations in interface order, which fixes their
// indexes on the wire (from 3). The types are those of the absence record.
#pragma once

#include "model/services/AccesServicesZV.h"

// Indexes run from 3 (AjouterPeriodeAbsence) to 18 (SupprimerTableau): 3 + 16 - 1 = 18. The first
// two operations identify a period by student, start week and place, then end week and place; the
// others take absence numbers. AjouterPeriodeAbsence hands back no number for what it adds. Its
// five leading arguments are all uint32_t, so swapping a week and a place still compiles. Letter
// and SMS templates are set separately for the student and for the responsable, each with a single
// and an array form: letters at 7 to 10, SMS at 11 to 14.
ZV_INTERFACE_SERVICE(IServiceAbsenceEleve, "{DA117C39-30F5-414F-BDFC-3EE0CA495D6E}",
                     (TRef<IResultat>, AjouterPeriodeAbsence, (uint32_t, ANumeroEleve), (uint32_t, ASemaineDebut),
                      (uint32_t, APlaceDebut), (uint32_t, ASemaineFin), (uint32_t, APlaceFin), (bool, AReglee)),
                     (TRef<IResultat>, SupprimerPeriodeAbsence, (uint32_t, ANumeroEleve), (uint32_t, ASemaineDebut),
                      (uint32_t, APlaceDebut), (uint32_t, ASemaineFin), (uint32_t, APlaceFin)),
                     (TRef<IResultat>, ModifierReglement, (uint32_t, ANumeroAbsenceEleve), (bool, AReglee)),
                     (TRef<IResultat>, ModifierReglementTableau, (const TCardinalDynArray&, ATableauAbsences),
                      (bool, AReglee), (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, ModifierLettreTypeEleve, (uint32_t, ANumeroAbsenceEleve),
                      (uint32_t, ANumeroLettreTypeEleve)),
                     (TRef<IResultat>, ModifierLettreTypeResponsable, (uint32_t, ANumeroAbsenceEleve),
                      (uint32_t, ANumeroLettreTypeResponsable)),
                     (TRef<IResultat>, ModifierLettreTypeEleveTableau, (const TCardinalDynArray&, ATableauAbsences),
                      (uint32_t, ANumeroLettreTypeEleve), (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, ModifierLettreTypeResponsableTableau, (const TCardinalDynArray&, ATableauAbsences),
                      (uint32_t, ANumeroLettreTypeResponsable), (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, ModifierSMSTypeEleve, (uint32_t, ANumeroAbsenceEleve), (uint32_t, ANumeroSMSTypeEleve)),
                     (TRef<IResultat>, ModifierSMSTypeResponsable, (uint32_t, ANumeroAbsenceEleve),
                      (uint32_t, ANumeroSMSTypeResponsable)),
                     (TRef<IResultat>, ModifierSMSTypeEleveTableau, (const TCardinalDynArray&, ATableauAbsences),
                      (uint32_t, ANumeroSMSTypeEleve), (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, ModifierSMSTypeResponsableTableau, (const TCardinalDynArray&, ATableauAbsences),
                      (uint32_t, ANumeroSMSTypeResponsable), (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, ModifierCompteurLettresEnvoyees, (uint32_t, ANumeroAbsenceEleve),
                      (int32_t, ANombreLettresEnvoyees)),
                     (TRef<IResultat>, ModifierCompteurSMSEnvoyes, (uint32_t, ANumeroAbsenceEleve),
                      (int32_t, ANombreSMSEnvoyes)),
                     (TRef<IResultat>, Supprimer, (uint32_t, ANumeroAbsenceEleve)),
                     (TRef<IResultat>, SupprimerTableau, (const TCardinalDynArray&, ATableauAbsences),
                      (TypeOptionOperationTableau, AOption)))
ZV_ACCESSEUR_SERVICE(AbsenceEleve)
