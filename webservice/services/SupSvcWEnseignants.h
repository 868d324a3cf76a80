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
  /* here the daily and weekly maxima and the yearly contribution (SupSvcWEnseignantsChiffres) */                    \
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
  /* here, in a third group, the yearly figures, subjects, courses, weeks in a course, */                              \
  /* timetables, extraction marks and sorts (SupSvcWEnseignantsChiffres) */                                            \
  )

ZV_PORT_TYPE_SOAP_SEQ(IZvSvcWEnseignants, ("Enseignants", "ZvSvcWDonnees", "Enseignants"),
                      ZV_OPERATIONS_ENSEIGNANTS_SVCW)

class TSvcWEnseignants : public TInvokableClass, public IZvSvcWEnseignants {
 public:
  ZV_OPERATIONS_SOAP_SERVIES(ZV_OPERATIONS_ENSEIGNANTS_SVCW)
};
