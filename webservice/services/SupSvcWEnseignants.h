// The teachers port type: the teachers (resources of genre Professeur) of
// the working copy, their keys, count and list, creation, deletion,
// lookups, identity and personal data (names, code, password, title,
// identifiers, e-mail, maiden name, birth date, address, town, telephones,
// owner), their hour limits and yearly contribution, yearly and
// apprenticeship-control figures, subjects, courses and weeks in a course,
// iCalendar timetables, the connected user's extraction marks and the
// sorting of key arrays. Reads answer from the resource table of the
// working copy; changes go to the data server through the resource and
// teacher client functions. Published third (rank 3) in the WSDL service
// "ZvSvcWDonnees", after its key and key-array types.
//
// The identity and personal data are served by SupSvcWEnseignants.cpp, the
// hours, figures, subjects, courses, timetables, marks and sorts by
// SupSvcWEnseignantsChiffres.cpp. The password is only ever written: no
// operation answers it, and it goes into no trace, journal line or fault.
#pragma once

#include <cstdint>

#include "webservice/services/IcalSvcW.h"
#include "webservice/services/SupSvcWInterfaces.h"

// The masks of the teachers' timetables (the other teachers of their courses
// under the teachers' mask), in the order of the iCal arguments.
#define ZV_MASQUES_ICAL_ENSEIGNANTS_SVCW                                                                       \
  AFormatTexteMatiere, AFormatTexteAutresEnseignants, AFormatTexteRegroupements, AFormatTextePromotions,        \
      AFormatTexteTD, AFormatTexteOptions, AFormatTexteSalles
#define ZV_ARGUMENTS_ICAL_ENSEIGNANTS_SVCW ZV_ARGUMENTS_ICAL_SVCW(ZV_MASQUES_ICAL_ENSEIGNANTS_SVCW)

// The operations in port order, in groups of families (a group holds at
// most 64 entries).
#define ZV_OPERATIONS_ENSEIGNANTS_SVCW                                                                                 \
  ZV_OPERATIONS_SOAP(                                                                                                  \
  (bool, CleEnseignantEstValide, (TZvSvcWCleEnseignant, AEnseignant)),                                                 \
  (TZvSvcWTableauClesEnseignants, ClesEnseignantsValidesTableauDEnseignants,                                           \
   (const TZvSvcWTableauClesEnseignants&, ATableau)),                                                                  \
  (TZvSvcWTableauClesEnseignants, ClesEnseignantsInvalidesTableauDEnseignants,                                         \
   (const TZvSvcWTableauClesEnseignants&, ATableau)),                                                                  \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (uint32_t, NombreEnseignants),                                                                                       \
  (TZvSvcWTableauClesEnseignants, TousLesEnseignants),                                                                 \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (TZvSvcWCleEnseignant, CreerEnseignant, (const Chaine&, ANom), (const Chaine&, APrenom), (const Chaine&, ACode)),    \
  (TZvSvcWCleEnseignant, CreerEnseignantAvecIdentifiant, (const Chaine&, ANom), (const Chaine&, APrenom),              \
   (const Chaine&, ACode), (const Chaine&, AIdentifiant)),                                                             \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (void, SupprimerEnseignant, (TZvSvcWCleEnseignant, AEnseignant)),                                                    \
  (void, SupprimerTableauDEnseignants, (const TZvSvcWTableauClesEnseignants&, ATableau)),                              \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (TZvSvcWCleEnseignant, AccederEnseignantParNomPrenomEtCode, (const Chaine&, ANom), (const Chaine&, APrenom),         \
   (const Chaine&, ACode)),                                                                                            \
  (TZvSvcWCleEnseignant, AccederEnseignantParIdentifiant, (const Chaine&, AIdentifiant)),                              \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, NomEnseignant, (TZvSvcWCleEnseignant, AEnseignant)),                                                        \
  (void, ModifierNomEnseignant, (TZvSvcWCleEnseignant, AEnseignant), (const Chaine&, ANom)),                           \
  (TZvSvcWTableauChaines, NomsTableauDEnseignants, (const TZvSvcWTableauClesEnseignants&, ATableau)),                  \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, PrenomEnseignant, (TZvSvcWCleEnseignant, AEnseignant)),                                                     \
  (void, ModifierPrenomEnseignant, (TZvSvcWCleEnseignant, AEnseignant), (const Chaine&, APrenom)),                     \
  (TZvSvcWTableauChaines, PrenomsTableauDEnseignants, (const TZvSvcWTableauClesEnseignants&, ATableau)),               \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, CodeEnseignant, (TZvSvcWCleEnseignant, AEnseignant)),                                                       \
  (void, ModifierCodeEnseignant, (TZvSvcWCleEnseignant, AEnseignant), (const Chaine&, ACode)),                         \
  (TZvSvcWTableauChaines, CodesTableauDEnseignants, (const TZvSvcWTableauClesEnseignants&, ATableau)),                 \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (void, ModifierMotDePasseEnseignant, (TZvSvcWCleEnseignant, AEnseignant), (const Chaine&, AMotDePasse)),             \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, CiviliteEnseignant, (TZvSvcWCleEnseignant, AEnseignant)),                                                   \
  (void, ModifierCiviliteEnseignant, (TZvSvcWCleEnseignant, AEnseignant), (const Chaine&, ACivilite)),                 \
  (TZvSvcWTableauChaines, CivilitesTableauDEnseignants, (const TZvSvcWTableauClesEnseignants&, ATableau)),             \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, IdentifiantEnseignant, (TZvSvcWCleEnseignant, AEnseignant)),                                                \
  (void, ModifierIdentifiantEnseignant, (TZvSvcWCleEnseignant, AEnseignant), (const Chaine&, AIdentifiant)),           \
  (TZvSvcWTableauChaines, IdentifiantsTableauDEnseignants, (const TZvSvcWTableauClesEnseignants&, ATableau)),          \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, IdentifiantCASEnseignant, (TZvSvcWCleEnseignant, AEnseignant)),                                             \
  (void, ModifierIdentifiantCASEnseignant, (TZvSvcWCleEnseignant, AEnseignant), (const Chaine&, AIdentifiant)),        \
  (TZvSvcWTableauChaines, IdentifiantsCASTableauDEnseignants, (const TZvSvcWTableauClesEnseignants&, ATableau)),       \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, EMailEnseignant, (TZvSvcWCleEnseignant, AEnseignant)),                                                      \
  (void, ModifierEMailEnseignant, (TZvSvcWCleEnseignant, AEnseignant), (const Chaine&, AEMail)),                       \
  (TZvSvcWTableauChaines, EMailsTableauDEnseignants, (const TZvSvcWTableauClesEnseignants&, ATableau))                 \
  )                                                                                                                    \
  ZV_OPERATIONS_SOAP(                                                                                                  \
  (Chaine, MHJEnseignant, (TZvSvcWCleEnseignant, AEnseignant), (const Chaine&, ASeparateur)),                          \
  (void, ModifierMHJEnseignant, (TZvSvcWCleEnseignant, AEnseignant), (const Chaine&, AMHJ)),                           \
  (TZvSvcWTableauChaines, MHJTableauDEnseignants, (const TZvSvcWTableauClesEnseignants&, ATableau),                    \
   (const Chaine&, ASeparateur)),                                                                                      \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, MHHEnseignant, (TZvSvcWCleEnseignant, AEnseignant), (const Chaine&, ASeparateur)),                          \
  (void, ModifierMHHEnseignant, (TZvSvcWCleEnseignant, AEnseignant), (const Chaine&, AMHH)),                           \
  (TZvSvcWTableauChaines, MHHTableauDEnseignants, (const TZvSvcWTableauClesEnseignants&, ATableau),                    \
   (const Chaine&, ASeparateur)),                                                                                      \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, ApportAnnuelEnseignant, (TZvSvcWCleEnseignant, AEnseignant), (const Chaine&, ASeparateur)),                 \
  (void, ModifierApportAnnuelEnseignant, (TZvSvcWCleEnseignant, AEnseignant), (const Chaine&, AApportAnnuel)),         \
  (TZvSvcWTableauChaines, ApportsAnnuelsTableauDEnseignants, (const TZvSvcWTableauClesEnseignants&, ATableau),         \
   (const Chaine&, ASeparateur)),                                                                                      \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, NomJeuneFilleEnseignant, (TZvSvcWCleEnseignant, AEnseignant)),                                              \
  (void, ModifierNomJeuneFilleEnseignant, (TZvSvcWCleEnseignant, AEnseignant), (const Chaine&, ANomJeuneFille)),       \
  (TZvSvcWTableauChaines, NomsJeuneFilleTableauDEnseignants, (const TZvSvcWTableauClesEnseignants&, ATableau)),        \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (TXSDate, DateDeNaissanceEnseignant, (TZvSvcWCleEnseignant, AEnseignant)),                                           \
  (void, ModifierDateDeNaissanceEnseignant, (TZvSvcWCleEnseignant, AEnseignant),                                       \
   (const TXSDate&, ADateDeNaissance)),                                                                                \
  (TZvSvcWTableauDates, DatesDeNaissanceTableauDEnseignants, (const TZvSvcWTableauClesEnseignants&, ATableau)),        \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, Adresse1Enseignant, (TZvSvcWCleEnseignant, AEnseignant)),                                                   \
  (void, ModifierAdresse1Enseignant, (TZvSvcWCleEnseignant, AEnseignant), (const Chaine&, AAdresse1)),                 \
  (TZvSvcWTableauChaines, Adresses1TableauDEnseignants, (const TZvSvcWTableauClesEnseignants&, ATableau)),             \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, Adresse2Enseignant, (TZvSvcWCleEnseignant, AEnseignant)),                                                   \
  (void, ModifierAdresse2Enseignant, (TZvSvcWCleEnseignant, AEnseignant), (const Chaine&, AAdresse2)),                 \
  (TZvSvcWTableauChaines, Adresses2TableauDEnseignants, (const TZvSvcWTableauClesEnseignants&, ATableau)),             \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, CodePostalEnseignant, (TZvSvcWCleEnseignant, AEnseignant)),                                                 \
  (void, ModifierCodePostalEnseignant, (TZvSvcWCleEnseignant, AEnseignant), (const Chaine&, ACodePostal)),             \
  (TZvSvcWTableauChaines, CodesPostauxTableauDEnseignants, (const TZvSvcWTableauClesEnseignants&, ATableau)),          \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, VilleEnseignant, (TZvSvcWCleEnseignant, AEnseignant)),                                                      \
  (void, ModifierVilleEnseignant, (TZvSvcWCleEnseignant, AEnseignant), (const Chaine&, AVille)),                       \
  (TZvSvcWTableauChaines, VillesTableauDEnseignants, (const TZvSvcWTableauClesEnseignants&, ATableau)),                \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, TelephoneFixeEnseignant, (TZvSvcWCleEnseignant, AEnseignant)),                                              \
  (void, ModifierTelephoneFixeEnseignant, (TZvSvcWCleEnseignant, AEnseignant), (const Chaine&, ATelephoneFixe)),       \
  (TZvSvcWTableauChaines, TelephonesFixesTableauDEnseignants, (const TZvSvcWTableauClesEnseignants&, ATableau)),       \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, TelephonePortableEnseignant, (TZvSvcWCleEnseignant, AEnseignant)),                                          \
  (void, ModifierTelephonePortableEnseignant, (TZvSvcWCleEnseignant, AEnseignant),                                     \
   (const Chaine&, ATelephonePortable)),                                                                               \
  (TZvSvcWTableauChaines, TelephonesPortablesTableauDEnseignants, (const TZvSvcWTableauClesEnseignants&, ATableau)),   \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, ProprietaireEnseignant, (TZvSvcWCleEnseignant, AEnseignant)),                                               \
  (void, ModifierProprietaireEnseignant, (TZvSvcWCleEnseignant, AEnseignant), (const Chaine&, AProprietaire)),         \
  (TZvSvcWTableauChaines, ProprietairesTableauDEnseignants, (const TZvSvcWTableauClesEnseignants&, ATableau))          \
  )                                                                                                                    \
  ZV_OPERATIONS_SOAP(                                                                                                  \
  (Chaine, OccupationAnnuelleEnseignant, (TZvSvcWCleEnseignant, AEnseignant), (const Chaine&, ASeparateur)),           \
  (TZvSvcWTableauChaines, OccupationsAnnuellesTableauDEnseignants, (const TZvSvcWTableauClesEnseignants&, ATableau),   \
   (const Chaine&, ASeparateur)),                                                                                      \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, TauxOccupationAnnuelleEnseignant, (TZvSvcWCleEnseignant, AEnseignant)),                                     \
  (TZvSvcWTableauChaines, TauxOccupationAnnuelleTableauDEnseignants,                                                   \
   (const TZvSvcWTableauClesEnseignants&, ATableau)),                                                                  \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, VolumeHoraireAnnuelEnseignant, (TZvSvcWCleEnseignant, AEnseignant), (const Chaine&, ASeparateur)),          \
  (TZvSvcWTableauChaines, VolumesHorairesAnnuelsTableauDEnseignants,                                                   \
   (const TZvSvcWTableauClesEnseignants&, ATableau), (const Chaine&, ASeparateur)),                                    \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, PonderationEnseignant, (TZvSvcWCleEnseignant, AEnseignant)),                                                \
  (TZvSvcWTableauChaines, PonderationsTableauDEnseignants, (const TZvSvcWTableauClesEnseignants&, ATableau)),          \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, T1Enseignant, (TZvSvcWCleEnseignant, AEnseignant)),                                                         \
  (TZvSvcWTableauChaines, T1TableauDEnseignants, (const TZvSvcWTableauClesEnseignants&, ATableau)),                    \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, T2ConvEnseignant, (TZvSvcWCleEnseignant, AEnseignant)),                                                     \
  (TZvSvcWTableauChaines, T2ConvTableauDEnseignants, (const TZvSvcWTableauClesEnseignants&, ATableau)),                \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, T2RealEnseignant, (TZvSvcWCleEnseignant, AEnseignant)),                                                     \
  (TZvSvcWTableauChaines, T2RealTableauDEnseignants, (const TZvSvcWTableauClesEnseignants&, ATableau)),                \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, T3Enseignant, (TZvSvcWCleEnseignant, AEnseignant)),                                                         \
  (TZvSvcWTableauChaines, T3TableauDEnseignants, (const TZvSvcWTableauClesEnseignants&, ATableau)),                    \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (TZvSvcWTableauClesMatieres, MatieresEnseignant, (TZvSvcWCleEnseignant, AEnseignant)),                               \
  (void, AjouterMatiereEnseignant, (TZvSvcWCleEnseignant, AEnseignant), (TZvSvcWCleMatiere, AMatiere)),                \
  (void, EnleverMatiereEnseignant, (TZvSvcWCleEnseignant, AEnseignant), (TZvSvcWCleMatiere, AMatiere)),                \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (TZvSvcWTableauClesCours, CoursEnseignant, (TZvSvcWCleEnseignant, AEnseignant)),                                     \
  (TZvSvcWTableauClesCours, CoursEnseignantEntre2Dates, (TZvSvcWCleEnseignant, AEnseignant),                           \
   (const TXSDate&, ADate1), (const TXSDate&, ADate2)),                                                                \
  (TZvSvcWTableauClesEnseignants, EnseignantsCours, (TZvSvcWCleCours, ACours)),                                        \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (TZvSvcWTableauSemaines, DomaineEnseignantDansLeCours, (TZvSvcWCleEnseignant, AEnseignant),                          \
   (TZvSvcWCleCours, ACours)),                                                                                         \
  (void, ModifierDomaineEnseignantDansLeCours, (TZvSvcWCleEnseignant, AEnseignant), (TZvSvcWCleCours, ACours),         \
   (const TZvSvcWTableauSemaines&, ADomaine)),                                                                         \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, IcalEmploiDuTempsEnseignant, (TZvSvcWCleEnseignant, AEnseignant), ZV_ARGUMENTS_ICAL_ENSEIGNANTS_SVCW),      \
  (TZvSvcWTableauChaines, IcalEmploiDuTempsTableauDEnseignants,                                                        \
   (const TZvSvcWTableauClesEnseignants&, ATableau), ZV_ARGUMENTS_ICAL_ENSEIGNANTS_SVCW),                              \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (bool, EnseignantEstExtrait, (TZvSvcWCleEnseignant, AEnseignant)),                                                   \
  (TZvSvcWTableauClesEnseignants, RestreindreTableauDEnseignantsAuxEnseignantsExtraits,                                \
   (const TZvSvcWTableauClesEnseignants&, ATableau)),                                                                  \
  (void, ExtraireEnseignant, (TZvSvcWCleEnseignant, AEnseignant), (bool, AEstExtrait)),                                \
  (void, ExtraireTableauDEnseignants, (const TZvSvcWTableauClesEnseignants&, ATableau), (bool, ASontExtraits)),        \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (TZvSvcWTableauClesEnseignants, TrierTableauDEnseignantsParCle, (const TZvSvcWTableauClesEnseignants&, ATableau)),   \
  (TZvSvcWTableauClesEnseignants, TrierTableauDEnseignantsParNomPrenomEtCode,                                          \
   (const TZvSvcWTableauClesEnseignants&, ATableau)),                                                                  \
  (TZvSvcWTableauClesEnseignants, TrierTableauDEnseignantsParPrenomEtNom,                                              \
   (const TZvSvcWTableauClesEnseignants&, ATableau)),                                                                  \
  (TZvSvcWTableauClesEnseignants, TrierTableauDEnseignantsParIdentifiant,                                              \
   (const TZvSvcWTableauClesEnseignants&, ATableau)))

ZV_PORT_TYPE_SOAP_SEQ(IZvSvcWEnseignants, ("Enseignants", "ZvSvcWDonnees", "Enseignants"),
                      ZV_OPERATIONS_ENSEIGNANTS_SVCW)

class TSvcWEnseignants : public TInvokableClass, public IZvSvcWEnseignants {
 public:
  ZV_OPERATIONS_SOAP_SERVIES(ZV_OPERATIONS_ENSEIGNANTS_SVCW)
};
