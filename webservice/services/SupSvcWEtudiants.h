// The students port type: the students of the working copy, their keys,
// count and list, creation, deletion, lookups, identity, address, contact,
// school-year and owner attributes, their groupings, promotions, TD groups
// and options, courses and iCalendar timetables, the extraction marks and
// the sorting of key arrays. Reads answer from the student table of the
// working copy; changes go to the data server through the student client
// functions; the extraction marks alone are set in the working copy. A base
// that does not manage students one by one refuses every call. Published
// sixth (rank 6) in the WSDL service "ZvSvcWDonnees", after its key and
// key-array types.
//
// The key of a student is the article number of its record in the student
// table, which keeps no reserved article (every existing article is a valid
// key). The attendance port type checks its student keys here.
//
// The attributes are served by SupSvcWEtudiantsAttributs.cpp, the
// memberships, courses and timetables by SupSvcWEtudiantsRelations.cpp.
#pragma once

#include <cstdint>

#include "model/tables/TableZV_Eleve.h"
#include "webservice/services/IcalSvcW.h"
#include "webservice/services/SujetsSvcW.h"
#include "webservice/services/SupSvcWImplementations.h"
#include "webservice/services/SupSvcWInterfaces.h"

// Ties students to the shared helpers of the web service, sets the text rules for a student's
// name, first name and identifier, and lists the port's operations once, in a macro. That list is
// expanded first into the interface IZvSvcWEtudiants, then into the class TSvcWEtudiants, so both
// follow the same signatures. Operations share the student table of the working copy and its
// current article: AccederEleveParNumero moves that article, and reads made later in the same
// operation depend on it, so a key has to be checked before the record is read. The text checks
// run before anything is created or looked up.
ZV_DECLARER_SUJET_SVCW(Etudiant, Etudiants, TXiEleve, TReserveAucuneSvcW, u"SupSvcWEtudiantsUnEtudiantInvalide",
                       u"SupSvcWEtudiantsDeuxEtudiantsInvalides", u"SupSvcWEtudiantsTroisEtudiantsInvalides",
                       u"SupSvcWEtudiantsUnEtudiantNonSupprimable", u"SupSvcWEtudiantsDeuxEtudiantsNonSupprimables",
                       u"SupSvcWEtudiantsTroisEtudiantsNonSupprimables")

// The one test of a student key: the student becomes the current article of
// the student table, on which the reads and wrappers that follow in the same
// operation rely; true when such an article exists. VerifierCleEtudiant
// raises the one-key message of InitialiserMessageEtudiantsInvalides when it
// fails.
bool AccederEleveParNumero(TZvSvcWCleEtudiant AEtudiant);

// The value checks of a student's name (required, 30 at most), first name
// (25) and identifier (80), at creation, in the lookups and in the changes.
inline constexpr TypeValidateurTexteSvcW KVerificationNomEtudiant{
    u"SupSvcWEtudiantsNomVide", u"SupSvcWEtudiantsNomAvecEspaces", u"SupSvcWEtudiantsNomTropLong_D", 30};
// The null stands in the slot where the name's rule keeps its empty-text message, so a student may
// have no first name, while a name is required. Leading the creation or the lookup with an empty
// first name is therefore accepted and passed on as it is. The limit is inclusive: a first name of
// 25 characters passes, one of 26 is refused with the too-long message. The slots are positional,
// so a message put in the wrong place would still compile and be raised for the wrong refusal.
inline constexpr TypeValidateurTexteSvcW KVerificationPrenomEtudiant{
    nullptr, u"SupSvcWEtudiantsPrenomAvecEspaces", u"SupSvcWEtudiantsPrenomTropLong_D", 25};
// An empty identifier has to stay acceptable here, hence the null in the first slot:
// AccederEtudiantParIdentifiant runs this same rule before its search, and an empty text there
// finds the first student without an identifier. Giving this rule an empty-text message would
// close that lookup, and would also make an identifier compulsory in CreerEtudiantAvecIdentifiant.
// The limit is inclusive: 80 characters pass, 81 are refused before any search or creation starts.
inline constexpr TypeValidateurTexteSvcW KVerificationIdentifiantEtudiant{
    nullptr, u"SupSvcWEtudiantsIdentifiantAvecEspaces", u"SupSvcWEtudiantsIdentifiantTropLong_D", 80};
// Returns nothing: a refused name is reported by an error that ends the operation, so callers go
// straight on to their work without testing a result. It is called ahead of VerifierPrenomEtudiant
// in both creations and in the lookup by name, first name and birth date, so when both texts are
// bad the client gets the message about the name. CreerEtudiantAvecIdentifiant checks the name
// itself and CreerEtudiant then checks it again; the second pass sees the same text and gives the
// same answer, and it is still needed when CreerEtudiant is called directly.
inline void VerifierNomEtudiant(const Chaine& ANom) { ValiderTexteSvcW(KVerificationNomEtudiant, ANom); }
// Runs after the name's check and before the student table is touched. In the lookup by name,
// first name and birth date this means that a refused first name leaves the table on the student
// it was on, just as a miss does. In CreerEtudiant it means that no creation request is sent to
// the data server. For example, a valid name with a first name of 26 characters passes the first
// check, stops here, and creates nothing.
inline void VerifierPrenomEtudiant(const Chaine& APrenom) { ValiderTexteSvcW(KVerificationPrenomEtudiant, APrenom); }
// In CreerEtudiantAvecIdentifiant this check has to come before the call to CreerEtudiant, because
// the creation and the setting of the identifier are two separate changes and the first is not
// undone when the second fails. With an identifier of 81 characters the operation stops here and
// no student exists. With one of 80 characters that is refused later, when it is being set, the
// student has already been created and stays without it. Moving the check after the creation would
// leave such a student behind for a text that is merely too long.
inline void VerifierIdentifiantEtudiant(const Chaine& AIdentifiant) {
  // The three checks share this one routine and differ only in the rule they pass, so a limit or a
  // message is changed in the constant and takes effect in creation and lookup alike. The rule
  // holds three message keys and a maximum length, and no table or base is handed over: only the
  // form of the text is judged. Whether another student already bears the identifier is not
  // examined here, so a caller must not read a passed check as proof that the identifier is free.
  ValiderTexteSvcW(KVerificationIdentifiantEtudiant, AIdentifiant);
}

// The masks of the students' timetables, in the order of the iCal arguments.
#define ZV_MASQUES_ICAL_ETUDIANTS_SVCW                                                                         \
  AFormatTexteMatiere, AFormatTexteEnseignants, AFormatTexteRegroupements, AFormatTextePromotions,              \
      AFormatTexteTD, AFormatTexteOptions, AFormatTexteSalles
// Both timetable operations, the one for a single student and the one for an array of students,
// take their trailing parameters from this macro, so they accept the same seven masks in the same
// order: subject, teachers, groupings, promotions, TD groups, options, rooms. The list goes
// through the shared iCal macro rather than being written out in each entry. A mask added, removed
// or moved changes the published signature of both operations at once, and their definitions in
// SupSvcWEtudiantsRelations.cpp must follow, in the same order.
#define ZV_ARGUMENTS_ICAL_ETUDIANTS_SVCW ZV_ARGUMENTS_ICAL_SVCW(ZV_MASQUES_ICAL_ETUDIANTS_SVCW)

// The operations in port order, in groups of families (a group holds at
// most 64 entries).
#define ZV_OPERATIONS_ETUDIANTS_SVCW \
  ZV_OPERATIONS_SOAP(                                                                                                  \
  (bool, CleEtudiantEstValide, (TZvSvcWCleEtudiant, AEtudiant)),                                                       \
  (TZvSvcWTableauClesEtudiants, ClesEtudiantsValidesTableauDEtudiants, (const TZvSvcWTableauClesEtudiants&, ATableau)), \
  (TZvSvcWTableauClesEtudiants, ClesEtudiantsInvalidesTableauDEtudiants, (const TZvSvcWTableauClesEtudiants&, ATableau)), \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (uint32_t, NombreEtudiants),                                                                                         \
  (TZvSvcWTableauClesEtudiants, TousLesEtudiants),                                                                     \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (TZvSvcWCleEtudiant, CreerEtudiant, (const Chaine&, ANom), (const Chaine&, APrenom), (const TXSDate&, ADateDeNaissance)), \
  (TZvSvcWCleEtudiant, CreerEtudiantAvecIdentifiant, (const Chaine&, ANom), (const Chaine&, APrenom),                  \
   (const TXSDate&, ADateDeNaissance), (const Chaine&, AIdentifiant)),                                                 \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (void, SupprimerEtudiant, (TZvSvcWCleEtudiant, AEtudiant)),                                                          \
  (void, SupprimerTableauDEtudiants, (const TZvSvcWTableauClesEtudiants&, ATableau)),                                  \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (TZvSvcWCleEtudiant, AccederEtudiantParNomPrenomEtDateDeNaissance, (const Chaine&, ANom), (const Chaine&, APrenom),  \
   (const TXSDate&, ADateDeNaissance)),                                                                                \
  (TZvSvcWCleEtudiant, AccederEtudiantParIdentifiant, (const Chaine&, AIdentifiant))                                   \
  )                                                                                                                    \
  /* The identity, address, contact, school-year and owner attributes                                                  \
     (SupSvcWEtudiantsAttributs.cpp). */                                                                               \
  ZV_OPERATIONS_SOAP(                                                                                                  \
  (Chaine, NomEtudiant, (TZvSvcWCleEtudiant, AEtudiant)),                                                              \
  (void, ModifierNomEtudiant, (TZvSvcWCleEtudiant, AEtudiant), (const Chaine&, ANom)),                                 \
  (TZvSvcWTableauChaines, NomsTableauDEtudiants, (const TZvSvcWTableauClesEtudiants&, ATableau)),                      \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, PrenomEtudiant, (TZvSvcWCleEtudiant, AEtudiant)),                                                           \
  (void, ModifierPrenomEtudiant, (TZvSvcWCleEtudiant, AEtudiant), (const Chaine&, APrenom)),                           \
  (TZvSvcWTableauChaines, PrenomsTableauDEtudiants, (const TZvSvcWTableauClesEtudiants&, ATableau)),                   \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (TXSDate, DateDeNaissanceEtudiant, (TZvSvcWCleEtudiant, AEtudiant)),                                                 \
  (void, ModifierDateDeNaissanceEtudiant, (TZvSvcWCleEtudiant, AEtudiant), (const TXSDate&, ADateDeNaissance)),        \
  (TZvSvcWTableauDates, DatesDeNaissancesTableauDEtudiants, (const TZvSvcWTableauClesEtudiants&, ATableau)),           \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, CiviliteEtudiant, (TZvSvcWCleEtudiant, AEtudiant)),                                                         \
  (void, ModifierCiviliteEtudiant, (TZvSvcWCleEtudiant, AEtudiant), (const Chaine&, ACivilite)),                       \
  (TZvSvcWTableauChaines, CivilitesTableauDEtudiants, (const TZvSvcWTableauClesEtudiants&, ATableau)),                 \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, IdentifiantEtudiant, (TZvSvcWCleEtudiant, AEtudiant)),                                                      \
  (void, ModifierIdentifiantEtudiant, (TZvSvcWCleEtudiant, AEtudiant), (const Chaine&, AIdentifiant)),                 \
  (TZvSvcWTableauChaines, IdentifiantsTableauDEtudiants, (const TZvSvcWTableauClesEtudiants&, ATableau)),              \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, IdentifiantCASEtudiant, (TZvSvcWCleEtudiant, AEtudiant)),                                                   \
  (void, ModifierIdentifiantCASEtudiant, (TZvSvcWCleEtudiant, AEtudiant), (const Chaine&, AIdentifiant)),              \
  (TZvSvcWTableauChaines, IdentifiantsCASTableauDEtudiants, (const TZvSvcWTableauClesEtudiants&, ATableau)),           \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, EMailEtudiant, (TZvSvcWCleEtudiant, AEtudiant)),                                                            \
  (void, ModifierEMailEtudiant, (TZvSvcWCleEtudiant, AEtudiant), (const Chaine&, AEMail)),                             \
  (TZvSvcWTableauChaines, EMailsTableauDEtudiants, (const TZvSvcWTableauClesEtudiants&, ATableau)),                    \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, SexeEtudiant, (TZvSvcWCleEtudiant, AEtudiant)),                                                             \
  (void, ModifierSexeEtudiant, (TZvSvcWCleEtudiant, AEtudiant), (const Chaine&, ASexe)),                               \
  (TZvSvcWTableauChaines, SexesTableauDEtudiants, (const TZvSvcWTableauClesEtudiants&, ATableau)),                     \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, NumeroNationalEtudiant, (TZvSvcWCleEtudiant, AEtudiant)),                                                   \
  (void, ModifierNumeroNationalEtudiant, (TZvSvcWCleEtudiant, AEtudiant), (const Chaine&, ANumeroNational)),           \
  (TZvSvcWTableauChaines, NumerosNationauxTableauDEtudiants, (const TZvSvcWTableauClesEtudiants&, ATableau)),          \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, NomJeuneFilleEtudiant, (TZvSvcWCleEtudiant, AEtudiant)),                                                    \
  (void, ModifierNomJeuneFilleEtudiant, (TZvSvcWCleEtudiant, AEtudiant), (const Chaine&, ANomJeuneFille)),             \
  (TZvSvcWTableauChaines, NomsJeuneFilleTableauDEtudiants, (const TZvSvcWTableauClesEtudiants&, ATableau)),            \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, LieuDeNaissanceEtudiant, (TZvSvcWCleEtudiant, AEtudiant)),                                                  \
  (void, ModifierLieuDeNaissanceEtudiant, (TZvSvcWCleEtudiant, AEtudiant), (const Chaine&, AVille)),                   \
  (TZvSvcWTableauChaines, LieuxDeNaissanceTableauDEtudiants, (const TZvSvcWTableauClesEtudiants&, ATableau))           \
  )                                                                                                                    \
  ZV_OPERATIONS_SOAP(                                                                                                  \
  (Chaine, NationaliteEtudiant, (TZvSvcWCleEtudiant, AEtudiant)),                                                      \
  (void, ModifierNationaliteEtudiant, (TZvSvcWCleEtudiant, AEtudiant), (const Chaine&, ANationalite)),                 \
  (TZvSvcWTableauChaines, NationalitesTableauDEtudiants, (const TZvSvcWTableauClesEtudiants&, ATableau)),              \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, Adresse1Etudiant, (TZvSvcWCleEtudiant, AEtudiant)),                                                         \
  (void, ModifierAdresse1Etudiant, (TZvSvcWCleEtudiant, AEtudiant), (const Chaine&, AAdresse1)),                       \
  (TZvSvcWTableauChaines, Adresses1TableauDEtudiants, (const TZvSvcWTableauClesEtudiants&, ATableau)),                 \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, Adresse2Etudiant, (TZvSvcWCleEtudiant, AEtudiant)),                                                         \
  (void, ModifierAdresse2Etudiant, (TZvSvcWCleEtudiant, AEtudiant), (const Chaine&, AAdresse2)),                       \
  (TZvSvcWTableauChaines, Adresses2TableauDEtudiants, (const TZvSvcWTableauClesEtudiants&, ATableau)),                 \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, CodePostalEtudiant, (TZvSvcWCleEtudiant, AEtudiant)),                                                       \
  (void, ModifierCodePostalEtudiant, (TZvSvcWCleEtudiant, AEtudiant), (const Chaine&, ACodePostal)),                   \
  (TZvSvcWTableauChaines, CodesPostauxTableauDEtudiants, (const TZvSvcWTableauClesEtudiants&, ATableau)),              \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, VilleEtudiant, (TZvSvcWCleEtudiant, AEtudiant)),                                                            \
  (void, ModifierVilleEtudiant, (TZvSvcWCleEtudiant, AEtudiant), (const Chaine&, AVille)),                             \
  (TZvSvcWTableauChaines, VillesTableauDEtudiants, (const TZvSvcWTableauClesEtudiants&, ATableau)),                    \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, TelephoneFixeEtudiant, (TZvSvcWCleEtudiant, AEtudiant)),                                                    \
  (void, ModifierTelephoneFixeEtudiant, (TZvSvcWCleEtudiant, AEtudiant), (const Chaine&, ATelephoneFixe)),             \
  (TZvSvcWTableauChaines, TelephonesFixesTableauDEtudiants, (const TZvSvcWTableauClesEtudiants&, ATableau)),           \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, TelephonePortableEtudiant, (TZvSvcWCleEtudiant, AEtudiant)),                                                \
  (void, ModifierTelephonePortableEtudiant, (TZvSvcWCleEtudiant, AEtudiant), (const Chaine&, ATelephonePortable)),     \
  (TZvSvcWTableauChaines, TelephonesPortablesTableauDEtudiants, (const TZvSvcWTableauClesEtudiants&, ATableau)),       \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (bool, LEtudiantEstRedoublant, (TZvSvcWCleEtudiant, AEtudiant)),                                                     \
  (void, ModifierRedoublantEtudiant, (TZvSvcWCleEtudiant, AEtudiant), (bool, ARedoublant)),                            \
  (TZvSvcWTableauBooleens, LeTableauDEtudiantsSontRedoublants, (const TZvSvcWTableauClesEtudiants&, ATableau)),        \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, ModaliteDAdmissionEtudiant, (TZvSvcWCleEtudiant, AEtudiant)),                                               \
  (void, ModifierModaliteDAdmissionEtudiant, (TZvSvcWCleEtudiant, AEtudiant), (const Chaine&, AModalite)),             \
  (TZvSvcWTableauChaines, ModalitesDAdmissionTableauDEtudiants, (const TZvSvcWTableauClesEtudiants&, ATableau)),       \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, CursusAnterieurEtudiant, (TZvSvcWCleEtudiant, AEtudiant)),                                                  \
  (void, ModifierCursusAnterieurEtudiant, (TZvSvcWCleEtudiant, AEtudiant), (const Chaine&, ACursusAnterieur)),         \
  (TZvSvcWTableauChaines, CursusAnterieurTableauDEtudiants, (const TZvSvcWTableauClesEtudiants&, ATableau)),           \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (Chaine, ProprietaireEtudiant, (TZvSvcWCleEtudiant, AEtudiant)),                                                     \
  (void, ModifierProprietaireEtudiant, (TZvSvcWCleEtudiant, AEtudiant), (const Chaine&, AProprietaire)),               \
  (TZvSvcWTableauChaines, ProprietairesTableauDEtudiants, (const TZvSvcWTableauClesEtudiants&, ATableau))              \
  )                                                                                                                    \
  ZV_OPERATIONS_SOAP(                                                                                                  \
  (TZvSvcWTableauClesRegroupements, RegroupementsEtudiant, (TZvSvcWCleEtudiant, AEtudiant)),                         \
  ZV_SEPARATEUR_SOAP,                                                                                                \
  (TZvSvcWClePromotion, PromotionEtudiant, (TZvSvcWCleEtudiant, AEtudiant)),                                         \
  (TZvSvcWTableauClesPromotions, PromotionsEtudiant, (TZvSvcWCleEtudiant, AEtudiant)),                               \
  (void, ModifierPromotionEtudiant, (TZvSvcWCleEtudiant, AEtudiant), (TZvSvcWClePromotion, APromotion)),             \
  (void, AjouterEtudiantALaPromotion, (TZvSvcWCleEtudiant, AEtudiant), (TZvSvcWClePromotion, APromotion)),           \
  (void, EnleverEtudiantDeLaPromotion, (TZvSvcWCleEtudiant, AEtudiant), (TZvSvcWClePromotion, APromotion)),          \
  (TZvSvcWTableauClesEtudiants, EtudiantsPromotion, (TZvSvcWClePromotion, APromotion)),                              \
  ZV_SEPARATEUR_SOAP,                                                                                                \
  (TZvSvcWTableauClesTDOptions, TDOptionsEtudiant, (TZvSvcWCleEtudiant, AEtudiant)),                                 \
  (TZvSvcWTableauClesEtudiants, EtudiantsTDOption, (TZvSvcWCleTDOption, ATDOption)),                                 \
  (void, AjouterEtudiantATDOption, (TZvSvcWCleEtudiant, AEtudiant), (TZvSvcWCleTDOption, ATDOption)),                \
  (void, EnleverEtudiantDeTDOption, (TZvSvcWCleEtudiant, AEtudiant), (TZvSvcWCleTDOption, ATDOption)),               \
  ZV_SEPARATEUR_SOAP,                                                                                                \
  (TZvSvcWTableauClesCours, CoursEtudiant, (TZvSvcWCleEtudiant, AEtudiant)),                                         \
  (TZvSvcWTableauClesCours, CoursEtudiantEntre2Dates, (TZvSvcWCleEtudiant, AEtudiant), (const TXSDate&, ADate1),     \
   (const TXSDate&, ADate2)),                                                                                        \
  (TZvSvcWTableauClesEtudiants, EtudiantsCours, (TZvSvcWCleCours, ACours)),                                          \
  ZV_SEPARATEUR_SOAP,                                                                                                \
  (Chaine, IcalEmploiDuTempsEtudiant, (TZvSvcWCleEtudiant, AEtudiant), ZV_ARGUMENTS_ICAL_ETUDIANTS_SVCW),            \
  (TZvSvcWTableauChaines, IcalEmploiDuTempsTableauDEtudiants, (const TZvSvcWTableauClesEtudiants&, ATableau),        \
   ZV_ARGUMENTS_ICAL_ETUDIANTS_SVCW),                                                                                \
  ZV_SEPARATEUR_SOAP,                                                                                                \
  (bool, EtudiantEstExtrait, (TZvSvcWCleEtudiant, AEtudiant)),                                                         \
  (TZvSvcWTableauClesEtudiants, RestreindreTableauDEtudiantsAuxEtudiantsExtraits,                                      \
   (const TZvSvcWTableauClesEtudiants&, ATableau)),                                                                    \
  (void, ExtraireEtudiant, (TZvSvcWCleEtudiant, AEtudiant), (bool, AEstExtrait)),                                      \
  (void, ExtraireTableauDEtudiants, (const TZvSvcWTableauClesEtudiants&, ATableau), (bool, ASontExtraits)),            \
  ZV_SEPARATEUR_SOAP,                                                                                                  \
  (TZvSvcWTableauClesEtudiants, TrierTableauDEtudiantsParCle, (const TZvSvcWTableauClesEtudiants&, ATableau)),         \
  (TZvSvcWTableauClesEtudiants, TrierTableauDEtudiantsParNomPrenomEtDateDeNaissance,                                   \
   (const TZvSvcWTableauClesEtudiants&, ATableau)),                                                                    \
  (TZvSvcWTableauClesEtudiants, TrierTableauDEtudiantsParIdentifiant, (const TZvSvcWTableauClesEtudiants&, ATableau)))

ZV_PORT_TYPE_SOAP_SEQ(IZvSvcWEtudiants, ("Etudiants", "ZvSvcWDonnees", "Étudiants"), ZV_OPERATIONS_ETUDIANTS_SVCW)

class TSvcWEtudiants : public TInvokableClass, public IZvSvcWEtudiants {
 public:
  // Refuses a base that does not manage students one by one
  // ("SupSvcWEtudiantsGestionDesactivee"): every operation then fails with
  // that message before its own code runs.
  TSvcWEtudiants();
  // Expands the same list as the interface above, this time into the members of the class. An
  // entry such as (bool, CleEtudiantEstValide, (TZvSvcWCleEtudiant, AEtudiant)) gives the return
  // type, the name and then one pair per parameter, and matches the definition bool
  // TSvcWEtudiants::CleEtudiantEstValide(TZvSvcWCleEtudiant AEtudiant). To add an operation, put
  // its entry in the list and write its body in the source file that serves its family; nothing is
  // declared by hand here. A body whose parameters differ from its entry does not compile, since
  // it matches no declared member. As the list follows port order, a new entry also takes its
  // place in that order.
  ZV_OPERATIONS_SOAP_SERVIES(ZV_OPERATIONS_ETUDIANTS_SVCW)
};
