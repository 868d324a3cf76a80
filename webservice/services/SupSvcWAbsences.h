// The attendance port type: whether attendance is compulsory at a course,
// whether the roll call of a course is finished for a week, and the
// absences of students: adding and removing a period of absence, listing
// the absences between two date-times and reading each absence (student,
// start and end, justification, missed courses, hours missed). An absence's
// key is the persistent ident of its article, not its article number.
// Reads answer from the course, roll-call and absence tables of the working
// copy; changes go to the data server through the course, roll-call and
// absence client functions, under the connected user's rights (a refusal is
// the operation's failure). Published eleventh (rank 11) in the WSDL
// service "ZvSvcWDonnees", after its absence key and absence types.
#pragma once

#include "webservice/services/SupSvcWInterfaces.h"

#define ZV_OPERATIONS_ABSENCES_SVCW                                                                             \
  ZV_OPERATIONS_SOAP(                                                                                           \
  (bool, PresenceObligatoireCours, (TZvSvcWCleCours, ACours)),                                                  \
  (void, ModifierPresenceObligatoireCours, (TZvSvcWCleCours, ACours), (bool, APresenceObligatoire)),            \
  (TZvSvcWTableauBooleens, PresencesObligatoiresTableauDeCours, (const TZvSvcWTableauClesCours&, ATableau)),    \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (bool, AppelTermineCours, (TZvSvcWCleCours, ACours), (TZvSvcWSemaine, ASemaine)),                             \
  (void, ModifierAppelTermineCours, (TZvSvcWCleCours, ACours), (TZvSvcWSemaine, ASemaine),                      \
   (bool, AAppelTermine)),                                                                                      \
  (TZvSvcWTableauBooleens, AppelsTerminesTableauDeCours, (const TZvSvcWTableauClesCours&, ATableau),            \
   (TZvSvcWSemaine, ASemaine)),                                                                                 \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (void, AjouterAbsenceEtudiant, (TZvSvcWCleEtudiant, AEtudiant), (const TXSDateTime&, ADateDebut),             \
   (const TXSDateTime&, ADateFin), (bool, AJustifie)),                                                          \
  (void, EnleverAbsenceEtudiant, (TZvSvcWCleEtudiant, AEtudiant), (const TXSDateTime&, ADateDebut),             \
   (const TXSDateTime&, ADateFin)),                                                                             \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWTableauClesAbsencesEtudiants, AbsencesEtudiantEntre2Dates, (TZvSvcWCleEtudiant, AEtudiant),           \
   (const TXSDateTime&, ADateDebut), (const TXSDateTime&, ADateFin)),                                           \
  (TZvSvcWTableauClesAbsencesEtudiants, AbsencesEntre2Dates, (const TXSDateTime&, ADateDebut),                  \
   (const TXSDateTime&, ADateFin)),                                                                             \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWCleEtudiant, EtudiantAbsenceEtudiant, (TZvSvcWCleAbsenceEtudiant, AAbsence)),                         \
  (TZvSvcWTableauClesEtudiants, EtudiantTableauDAbsencesEtudiants,                                              \
   (const TZvSvcWTableauClesAbsencesEtudiants&, ATableau)),                                                     \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TXSDateTime, DateHeureDebutAbsenceEtudiant, (TZvSvcWCleAbsenceEtudiant, AAbsence)),                          \
  (TZvSvcWTableauDatesHeures, DateHeureDebutTableauDAbsencesEtudiants,                                          \
   (const TZvSvcWTableauClesAbsencesEtudiants&, ATableau)),                                                     \
  (TXSDateTime, DateHeureFinAbsenceEtudiant, (TZvSvcWCleAbsenceEtudiant, AAbsence)),                            \
  (TZvSvcWTableauDatesHeures, DateHeureFinTableauDAbsencesEtudiants,                                            \
   (const TZvSvcWTableauClesAbsencesEtudiants&, ATableau)),                                                     \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (bool, AbsenceEtudiantEstJustifiee, (TZvSvcWCleAbsenceEtudiant, AAbsence)),                                   \
  (TZvSvcWTableauBooleens, TableauDAbsencesEtudiantsEstJustifiee,                                               \
   (const TZvSvcWTableauClesAbsencesEtudiants&, ATableau)),                                                     \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWTableauClesCours, CoursManquesAbsenceEtudiant, (TZvSvcWCleAbsenceEtudiant, AAbsence)),                \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWDuree, HeuresManqueesTousCoursAbsenceEtudiant, (TZvSvcWCleAbsenceEtudiant, AAbsence)),                \
  (TZvSvcWTableauDurees, HeuresManqueesTousCoursTableauDAbsencesEtudiants,                                      \
   (const TZvSvcWTableauClesAbsencesEtudiants&, ATableau)),                                                     \
  (TZvSvcWDuree, HeuresManqueesCoursObligatoiresAbsenceEtudiant, (TZvSvcWCleAbsenceEtudiant, AAbsence)),        \
  (TZvSvcWTableauDurees, HeuresManqueesCoursObligatoiresTableauDAbsencesEtudiants,                              \
   (const TZvSvcWTableauClesAbsencesEtudiants&, ATableau)),                                                     \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWTableauTypesAbsences, ConvertirClesAbsencesEtudiantsEnTypesAbsencesEtudiants,                         \
   (const TZvSvcWTableauClesAbsencesEtudiants&, ATableau)))

ZV_PORT_TYPE_SOAP_SEQ(IZvSvcWAbsences, ("Absences", "ZvSvcWDonnees", "Absences"), ZV_OPERATIONS_ABSENCES_SVCW)

class TSvcWAbsences : public TInvokableClass, public IZvSvcWAbsences {
 public:
  ZV_OPERATIONS_SOAP_SERVIES(ZV_OPERATIONS_ABSENCES_SVCW)
};
