// The courses port type: the courses of the working copy (simple courses,
// parent courses and their children), their keys and kinds, count and
// lists, creation with their resources, deletion, subject, duration, type,
// memo, weighting, associated curricula, number of sessions, the detail of
// the placed sessions, the last modification, the connected user's
// extraction marks and the sorting of key arrays; the course types,
// addressed by name, and the weightings, addressed by key or found from a
// fraction. Reads answer from the course, type and weighting tables of the
// working copy; changes go to the data server through the course, type and
// weighting client functions. Published ninth (rank 9) in the WSDL service
// "ZvSvcWDonnees", after its session, weighting, placement-mode and key
// types.
#pragma once

#include "webservice/services/SupSvcWInterfaces.h"

// The operations in port order, in groups of families (a group holds at
// most 64 entries).
#define ZV_OPERATIONS_COURS_SVCW \
  ZV_OPERATIONS_SOAP( \
  (bool, CleCoursEstValide, (TZvSvcWCleCours, ACours)), \
  (TZvSvcWTableauClesCours, ClesCoursValidesTableauDeCours, (const TZvSvcWTableauClesCours&, ATableau)), \
  (TZvSvcWTableauClesCours, ClesCoursInvalidesTableauDeCours, (const TZvSvcWTableauClesCours&, ATableau)), \
  (bool, ClePonderationEstValide, (TZvSvcWClePonderation, APonderation)), \
  (TZvSvcWTableauClesPonderations, ClesPonderationsValidesTableauDePonderations, (const TZvSvcWTableauClesPonderations&, ATableau)), \
  (TZvSvcWTableauClesPonderations, ClesPonderationsInvalidesTableauDePonderations, (const TZvSvcWTableauClesPonderations&, ATableau)), \
  ZV_SEPARATEUR_SOAP, \
  (bool, CoursEstUnCoursPere, (TZvSvcWCleCours, ACours)), \
  (bool, CoursEstUnCoursFils, (TZvSvcWCleCours, ACours)), \
  (bool, CoursEstUnCoursSimple, (TZvSvcWCleCours, ACours)), \
  (TZvSvcWTableauClesCours, RestreindreTableauDeCoursAuxCoursPeres, (const TZvSvcWTableauClesCours&, ATableau)), \
  (TZvSvcWTableauClesCours, RestreindreTableauDeCoursAuxCoursFils, (const TZvSvcWTableauClesCours&, ATableau)), \
  (TZvSvcWTableauClesCours, RestreindreTableauDeCoursAuxCoursSimples, (const TZvSvcWTableauClesCours&, ATableau)), \
  ZV_SEPARATEUR_SOAP, \
  (uint32_t, NombreCours), \
  (uint32_t, NombreCoursSaufPere), \
  (TZvSvcWTableauClesCours, TousLesCours), \
  (TZvSvcWTableauClesCours, TousLesCoursEntre2Dates, (const TXSDate&, ADate1), (const TXSDate&, ADate2)), \
  ZV_SEPARATEUR_SOAP, \
  (TZvSvcWCleCours, CreerCours, (TZvSvcWCleMatiere, AMatiere), (TZvSvcWDuree, ADuree)), \
  (TZvSvcWCleCours, CreerCoursFixe, (TZvSvcWCleMatiere, AMatiere), (TZvSvcWDuree, ADuree), (const TZvSvcWTableauClesEnseignants&, ATableauEnseignant), (const TZvSvcWTableauClesRegroupements&, ATableauGroupe), (const TZvSvcWTableauClesPromotions&, ATableauPromotion), (const TZvSvcWTableauClesTDOptions&, ATableauTDOption), (const TZvSvcWTableauClesSalles&, ATableauSalle), (const TZvSvcWTableauSemaines&, ADomaineCours)), \
  (TZvSvcWCleCours, CreerCoursFixeMobile, (TZvSvcWCleMatiere, AMatiere), (TZvSvcWDuree, ADuree), (const TZvSvcWTableauClesEnseignants&, ATableauEnseignant), (const TZvSvcWTableauClesRegroupements&, ATableauGroupe), (const TZvSvcWTableauClesPromotions&, ATableauPromotion), (const TZvSvcWTableauClesTDOptions&, ATableauTDOption), (const TZvSvcWTableauClesSalles&, ATableauSalle), (const TZvSvcWTableauSemaines&, ADomainePotentiel), (uint32_t, ANombreSemaine)), \
  (TZvSvcWCleCours, CreerCoursVariable, (TZvSvcWCleMatiere, AMatiere), (TZvSvcWDuree, ADuree), (const TZvSvcWTableauClesEnseignants&, ATableauEnseignant), (const TZvSvcWTableauClesRegroupements&, ATableauGroupe), (const TZvSvcWTableauClesPromotions&, ATableauPromotion), (const TZvSvcWTableauClesTDOptions&, ATableauTDOption), (const TZvSvcWTableauClesSalles&, ATableauSalle), (const TZvSvcWTableauSemaines&, ADomaineCours)), \
  (TZvSvcWCleCours, CreerCoursVariableMobile, (TZvSvcWCleMatiere, AMatiere), (TZvSvcWDuree, ADuree), (const TZvSvcWTableauClesEnseignants&, ATableauEnseignant), (const TZvSvcWTableauClesRegroupements&, ATableauGroupe), (const TZvSvcWTableauClesPromotions&, ATableauPromotion), (const TZvSvcWTableauClesTDOptions&, ATableauTDOption), (const TZvSvcWTableauClesSalles&, ATableauSalle), (const TZvSvcWTableauSemaines&, ADomainePotentiel), (uint32_t, ANombreSemaine)), \
  (TZvSvcWCleCours, CreerCoursVariableCumulable, (TZvSvcWCleMatiere, AMatiere), (TZvSvcWDuree, ADuree), (const TZvSvcWTableauClesEnseignants&, ATableauEnseignant), (const TZvSvcWTableauClesRegroupements&, ATableauGroupe), (const TZvSvcWTableauClesPromotions&, ATableauPromotion), (const TZvSvcWTableauClesTDOptions&, ATableauTDOption), (const TZvSvcWTableauClesSalles&, ATableauSalle), (const TZvSvcWTableauSemaines&, ADomainePotentiel), (uint32_t, ANombreSemaine)), \
  ZV_SEPARATEUR_SOAP, \
  (void, SupprimerCours, (TZvSvcWCleCours, ACours)), \
  (void, SupprimerTableauDeCours, (const TZvSvcWTableauClesCours&, ATableau)), \
  ZV_SEPARATEUR_SOAP, \
  (TZvSvcWCleMatiere, MatiereCours, (TZvSvcWCleCours, ACours)), \
  (void, ModifierMatiereCours, (TZvSvcWCleCours, ACours), (TZvSvcWCleMatiere, AMatiere)), \
  (TZvSvcWTableauClesMatieres, MatieresTableauDeCours, (const TZvSvcWTableauClesCours&, ATableau)), \
  (TZvSvcWTableauClesCours, CoursMatiere, (TZvSvcWCleMatiere, AMatiere)), \
  ZV_SEPARATEUR_SOAP, \
  (TZvSvcWDuree, DureeCours, (TZvSvcWCleCours, ACours)), \
  (void, ModifierDureeCours, (TZvSvcWCleCours, ACours), (TZvSvcWDuree, ADuree)), \
  (TZvSvcWTableauDurees, DureesTableauDeCours, (const TZvSvcWTableauClesCours&, ATableau)), \
  ZV_SEPARATEUR_SOAP, \
  (Chaine, TypeCours, (TZvSvcWCleCours, ACours)), \
  (void, ModifierTypeCours, (TZvSvcWCleCours, ACours), (const Chaine&, AType)), \
  (TZvSvcWTableauChaines, TypesTableauDeCours, (const TZvSvcWTableauClesCours&, ATableau)), \
  ZV_SEPARATEUR_SOAP) \
  ZV_OPERATIONS_SOAP( \
  (TZvSvcWCouleur, CouleurType, (const Chaine&, AType)), \
  (void, ModifierCouleurType, (const Chaine&, AType), (TZvSvcWCouleur, ACouleur)), \
  (TZvSvcWTableauCouleurs, CouleursTableauDeTypes, (const TZvSvcWTableauChaines&, ATableau)), \
  ZV_SEPARATEUR_SOAP, \
  (TZvSvcWDuree, DureeType, (const Chaine&, AType)), \
  (void, ModifierDureeType, (const Chaine&, AType), (TZvSvcWDuree, ADuree)), \
  (TZvSvcWTableauDurees, DureesTableauDeTypes, (const TZvSvcWTableauChaines&, ATableau)), \
  ZV_SEPARATEUR_SOAP, \
  (uint32_t, PresenceObligatoireType, (const Chaine&, AType)), \
  (void, ModifierPresenceObligatoireType, (const Chaine&, AType), (uint32_t, APresenceObligatoire)), \
  (TZvSvcWTableauEntiersNS, PresencesObligatoiresTableauDeTypes, (const TZvSvcWTableauChaines&, ATableau)), \
  ZV_SEPARATEUR_SOAP, \
  (void, SupprimerType, (const Chaine&, AType)), \
  (void, SupprimerTableauDeTypes, (const TZvSvcWTableauChaines&, ATableau)), \
  ZV_SEPARATEUR_SOAP, \
  (Chaine, MemoCours, (TZvSvcWCleCours, ACours)), \
  (void, ModifierMemoCours, (TZvSvcWCleCours, ACours), (const Chaine&, AMemo), (const TZvSvcWTableauSemaines&, ADomaine)), \
  (TZvSvcWTableauChaines, MemosTableauDeCours, (const TZvSvcWTableauClesCours&, ATableau)), \
  ZV_SEPARATEUR_SOAP, \
  (TZvSvcWClePonderation, CreerPonderation, (uint32_t, ANumerateur), (uint32_t, ADenominateur)), \
  (void, SupprimerPonderation, (TZvSvcWClePonderation, APonderation)), \
  (void, SupprimerTableauDePonderations, (const TZvSvcWTableauClesPonderations&, ATableau)), \
  (TZvSvcWClePonderation, AccederPonderation, (uint32_t, ANumerateur), (uint32_t, ADenominateur)), \
  (TZvSvcWClePonderation, AccederOuCreerPonderation, (uint32_t, ANumerateur), (uint32_t, ADenominateur), (bool&, APonderationCreee)), \
  (uint32_t, NumerateurPonderation, (TZvSvcWClePonderation, APonderation)), \
  (uint32_t, DenominateurPonderation, (TZvSvcWClePonderation, APonderation)), \
  (void, ModifierPonderation, (TZvSvcWClePonderation, APonderation), (uint32_t, ANumerateur), (uint32_t, ADenominateur)), \
  (TZvSvcWTableauEntiersNS, NumerateursTableauDePonderations, (const TZvSvcWTableauClesPonderations&, ATableau)), \
  (TZvSvcWTableauEntiersNS, DenominateursTableauDePonderations, (const TZvSvcWTableauClesPonderations&, ATableau)), \
  ZV_SEPARATEUR_SOAP, \
  (TZvSvcWClePonderation, PonderationCours, (TZvSvcWCleCours, ACours)), \
  (void, ModifierPonderationCours, (TZvSvcWCleCours, ACours), (TZvSvcWClePonderation, APonderation), (const TZvSvcWTableauSemaines&, ADomaine)), \
  (TZvSvcWTableauClesPonderations, PonderationsTableauDeCours, (const TZvSvcWTableauClesCours&, ATableau)), \
  ZV_SEPARATEUR_SOAP, \
  (TZvSvcWTableauClesCursus, CursusAssociesCours, (TZvSvcWCleCours, ACours)), \
  (void, AjouterCursusAssocieCours, (TZvSvcWCleCours, ACours), (TZvSvcWCleCursus, ACursus)), \
  (void, EnleverCursusAssocieCours, (TZvSvcWCleCours, ACours), (TZvSvcWCleCursus, ACursus)), \
  ZV_SEPARATEUR_SOAP) \
  ZV_OPERATIONS_SOAP( \
  (TZvSvcWDuree, PlaceCours, (TZvSvcWCleCours, ACours)), \
  (void, ModifierPlaceCours, (TZvSvcWCleCours, ACours), (TZvSvcWDuree, APlace)), \
  (TZvSvcWTableauDurees, PlacesTableauDeCours, (const TZvSvcWTableauClesCours&, ATableau)), \
  ZV_SEPARATEUR_SOAP, \
  (TZvSvcWPlacementSeances, PlacementSeancesCours, (TZvSvcWCleCours, ACours)), \
  (void, ModifierPlacementSeancesCours, (TZvSvcWCleCours, ACours), (TZvSvcWPlacementSeances, APlacementSeances)), \
  (TZvSvcWTableauPlacementsSeances, PlacementsSeancesTableauDeCours, (const TZvSvcWTableauClesCours&, ATableau)), \
  ZV_SEPARATEUR_SOAP, \
  (TZvSvcWTableauSemaines, DomaineCours, (TZvSvcWCleCours, ACours)), \
  (void, ModifierDomaineCours, (TZvSvcWCleCours, ACours), (const TZvSvcWTableauSemaines&, ADomaine)), \
  (TZvSvcWTableauSemaines, DomainePotentielCours, (TZvSvcWCleCours, ACours)), \
  (void, ModifierDomainePotentielCours, (TZvSvcWCleCours, ACours), (const TZvSvcWTableauSemaines&, ADomaine)), \
  ZV_SEPARATEUR_SOAP, \
  (TXSDate, SemaineEnDate, (TZvSvcWSemaine, ASemaine)), \
  (TZvSvcWSemaine, DateEnSemaine, (const TXSDate&, ADate)), \
  (TZvSvcWSemaine, SemaineEnSemaineCalendaire, (TZvSvcWSemaine, ASemaine)), \
  (TZvSvcWTableauSemaines, SemainesEnSemainesCalendaires, (const TZvSvcWTableauSemaines&, ASemaines)), \
  (TZvSvcWSemaine, SemaineCalendaireEnSemaine, (TZvSvcWSemaine, ASemaineCalendaire)), \
  (TZvSvcWTableauSemaines, SemainesCalendairesEnSemaines, (const TZvSvcWTableauSemaines&, ASemainesCalendaires)), \
  ZV_SEPARATEUR_SOAP, \
  (uint32_t, NombreSeancesCours, (TZvSvcWCleCours, ACours)), \
  (TZvSvcWTableauEntiersNS, NombreSeancesTableauDeCours, (const TZvSvcWTableauClesCours&, ATableau)), \
  ZV_SEPARATEUR_SOAP, \
  (TZvSvcWTableauTypesSeances, DetailDesSeancesPlaceesDuCours, (TZvSvcWCleCours, ACours)), \
  ZV_SEPARATEUR_SOAP, \
  (Chaine, DerniereModificationCours, (TZvSvcWCleCours, ACours)), \
  (TZvSvcWTableauChaines, DernieresModificationsTableauDeCours, (const TZvSvcWTableauClesCours&, ATableau)), \
  (TXSDateTime, DateDerniereModificationCours, (TZvSvcWCleCours, ACours)), \
  (TZvSvcWTableauDatesHeures, DatesDernieresModificationsTableauDeCours, (const TZvSvcWTableauClesCours&, ATableau)), \
  ZV_SEPARATEUR_SOAP, \
  (bool, CoursEstExtrait, (TZvSvcWCleCours, ACours)), \
  (TZvSvcWTableauClesCours, RestreindreTableauDeCoursAuxCoursExtraits, (const TZvSvcWTableauClesCours&, ATableau)), \
  (void, ExtraireCours, (TZvSvcWCleCours, ACours), (bool, AEstExtrait)), \
  (void, ExtraireTableauDeCours, (const TZvSvcWTableauClesCours&, ATableau), (bool, ASontExtraits)), \
  ZV_SEPARATEUR_SOAP, \
  (TZvSvcWTableauClesCours, TrierTableauDeCoursParCle, (const TZvSvcWTableauClesCours&, ATableau)))

// Declares the interface that TSvcWCours derives from, out of the same operation list the class
// expands below, so an entry added, renamed or retyped in the list changes both together and needs
// a matching TSvcWCours member definition. An entry reads as result type, name, then one
// parenthesised type and name pair per parameter: NombreCours stops after its name, while
// ModifierDureeCours carries two pairs, the course key and the duration. The groups follow one
// another with no comma between them, whereas entries inside a group are separated by commas, the
// family separators included. List order is port order, so moving an entry moves the operation.
ZV_PORT_TYPE_SOAP_SEQ(IZvSvcWCours, ("Cours", "ZvSvcWDonnees", "Cours"), ZV_OPERATIONS_COURS_SVCW)

class TSvcWCours : public TInvokableClass, public IZvSvcWCours {
 public:
  // Members declared here hide global names inside their own bodies. The operation TypeCours hides
  // the row type, hence ::TypeCours there, and SemaineEnDate must call ::SemaineEnDate, since the
  // unqualified name would find the member and recurse without end. Bodies that change a course
  // call VerifierCleCours first, because they then read the table's current row, which that check
  // leaves on the course. PlaceCours passes a one-key array to PlacesTableauDeCours and takes
  // element 0, so both report a bad key alike. With 20 places a day from 8:00, place 25 is day 1,
  // slot 5, 10:30: 1 + 10.5 / 24 = 1.4375.
  ZV_OPERATIONS_SOAP_SERVIES(ZV_OPERATIONS_COURS_SVCW)
};

// The other port types check course keys with VerifierCleCours and weighting
// keys with VerifierClePonderation (SujetsSvcW.h, the subjects' rows).
