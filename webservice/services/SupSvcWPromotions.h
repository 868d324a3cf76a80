// The promotions port type: the promotions (classes of students, resources
// of genre Classe) of the working copy, their keys, count and lists,
// creation, deletion, lookups, attributes (name, code, external
// identifier, long label, entered and computed head counts, daily and
// weekly maximum hours, owner, yearly occupation figures, calendar, links
// managed from the students), the connected user's extraction marks and
// the sorting of key arrays. Reads answer from the resource table of the
// working copy; changes go to the data server through the resource and
// class client functions. Published fourth (rank 4) in the WSDL service
// "ZvSvcWDonnees", after its key and key-array types.
#pragma once

#include "webservice/services/IcalSvcW.h"
#include "webservice/services/SupSvcWInterfaces.h"

// The masks of the promotions' timetables, then which courses they take.
#define ZV_MASQUES_ICAL_PROMOTIONS_SVCW                                                                          \
  AFormatTexteMatiere, AFormatTexteEnseignants, AFormatTexteRegroupements, AFormatTexteAutresPromotions,        \
      AFormatTexteTD, AFormatTexteOptions, AFormatTexteSalles
// The same parameters as in the timetable methods, written as (type, name) pairs for the operation
// list. The masks come from the shared list above, so their names and order are stated once. The
// three flags are not shared: the source file repeats them in its own parameter macro, and both
// places must keep the order promotion, TD, options. As all three are bool, exchanging two of them
// in one place only would still compile, and a caller's choice of groups would then act on
// options. A new flag has to be added in both places and passed on by the method for one
// promotion.
#define ZV_ARGUMENTS_ICAL_PROMOTIONS_SVCW                                                                        \
  ZV_ARGUMENTS_ICAL_SVCW(ZV_MASQUES_ICAL_PROMOTIONS_SVCW), (bool, AAvecCoursDeLaPromotion), (bool, AAvecCoursDesTD), \
      (bool, AAvecCoursDesOptions)

// The operations in port order, in groups of families (a group holds at
// most 64 entries).
#define ZV_OPERATIONS_PROMOTIONS_SVCW                                                                           \
  ZV_OPERATIONS_SOAP(                                                                                           \
  (bool, ClePromotionEstValide, (TZvSvcWClePromotion, APromotion)),                                             \
  (TZvSvcWTableauClesPromotions, ClesPromotionsValidesTableauDePromotions,                                      \
   (const TZvSvcWTableauClesPromotions&, ATableau)),                                                            \
  (TZvSvcWTableauClesPromotions, ClesPromotionsInvalidesTableauDePromotions,                                    \
   (const TZvSvcWTableauClesPromotions&, ATableau)),                                                            \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (uint32_t, NombrePromotions),                                                                                 \
  (TZvSvcWTableauClesPromotions, ToutesLesPromotions),                                                          \
  (TZvSvcWTableauClesPromotions, ToutesLesPromotionsDeCode, (const Chaine&, ACode)),                            \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWClePromotion, CreerPromotion, (const Chaine&, ANom), (const Chaine&, ACode)),                         \
  (TZvSvcWClePromotion, CreerPromotionAvecIdentifiant, (const Chaine&, ANom), (const Chaine&, ACode),           \
   (const Chaine&, AIdentifiant)),                                                                              \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (void, SupprimerPromotion, (TZvSvcWClePromotion, APromotion)),                                                \
  (void, SupprimerTableauDePromotions, (const TZvSvcWTableauClesPromotions&, ATableau)),                        \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWClePromotion, AccederPromotionParNomEtCode, (const Chaine&, ANom), (const Chaine&, ACode)),           \
  (TZvSvcWClePromotion, AccederPromotionParIdentifiant, (const Chaine&, AIdentifiant)),                         \
  ZV_SEPARATEUR_SOAP)                                                                                           \
  ZV_OPERATIONS_SOAP(                                                                                           \
  (Chaine, NomPromotion, (TZvSvcWClePromotion, APromotion)),                                                    \
  (void, ModifierNomPromotion, (TZvSvcWClePromotion, APromotion), (const Chaine&, ANom)),                       \
  (TZvSvcWTableauChaines, NomsTableauDePromotions, (const TZvSvcWTableauClesPromotions&, ATableau)),            \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, CodePromotion, (TZvSvcWClePromotion, APromotion)),                                                   \
  (void, ModifierCodePromotion, (TZvSvcWClePromotion, APromotion), (const Chaine&, ACode)),                     \
  (TZvSvcWTableauChaines, CodesTableauDePromotions, (const TZvSvcWTableauClesPromotions&, ATableau)),           \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, IdentifiantPromotion, (TZvSvcWClePromotion, APromotion)),                                            \
  (void, ModifierIdentifiantPromotion, (TZvSvcWClePromotion, APromotion), (const Chaine&, AIdentifiant)),       \
  (TZvSvcWTableauChaines, IdentifiantsTableauDePromotions, (const TZvSvcWTableauClesPromotions&, ATableau)),    \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, LibelleLongPromotion, (TZvSvcWClePromotion, APromotion)),                                            \
  (void, ModifierLibelleLongPromotion, (TZvSvcWClePromotion, APromotion), (const Chaine&, ALibelleLong)),       \
  (TZvSvcWTableauChaines, LibellesLongsTableauDePromotions, (const TZvSvcWTableauClesPromotions&, ATableau)),   \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (uint32_t, EffectifSaisiPromotion, (TZvSvcWClePromotion, APromotion)),                                        \
  (void, ModifierEffectifSaisiPromotion, (TZvSvcWClePromotion, APromotion), (uint32_t, AEffectif)),             \
  (TZvSvcWTableauEntiersNS, EffectifsSaisisTableauDePromotions, (const TZvSvcWTableauClesPromotions&, ATableau)), \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWTableauClesCursus, TableauCursusDePromotion, (TZvSvcWClePromotion, APromotion)),                      \
  (void, AffecterCursusPourLaPeriodeALaPromotion, (TZvSvcWClePromotion, APromotion), (TZvSvcWCleCursus, ACursus),\
   (uint32_t, APeriode)),                                                                                       \
  (void, EnleverCursusPromotion, (TZvSvcWClePromotion, APromotion), (TZvSvcWCleCursus, ACursus)),               \
  (void, EnleverCursusTableauPromotions, (const TZvSvcWTableauClesPromotions&, ATableau), (TZvSvcWCleCursus, ACursus)),\
  (void, EnleverTousLesCursusPromotion, (TZvSvcWClePromotion, APromotion)),                                     \
  (void, EnleverTousLesCursusTableauPromotions, (const TZvSvcWTableauClesPromotions&, ATableau)),               \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (uint32_t, NombreEtudiantsPromotion, (TZvSvcWClePromotion, APromotion)),                                      \
  (TZvSvcWTableauEntiersNS, NombresEtudiantsTableauDePromotions, (const TZvSvcWTableauClesPromotions&, ATableau)), \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, MHJPromotion, (TZvSvcWClePromotion, APromotion), (const Chaine&, ASeparateur)),                      \
  (void, ModifierMHJPromotion, (TZvSvcWClePromotion, APromotion), (const Chaine&, AMHJ)),                       \
  (TZvSvcWTableauChaines, MHJTableauDePromotions, (const TZvSvcWTableauClesPromotions&, ATableau),              \
   (const Chaine&, ASeparateur)),                                                                               \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, MHHPromotion, (TZvSvcWClePromotion, APromotion), (const Chaine&, ASeparateur)),                      \
  (void, ModifierMHHPromotion, (TZvSvcWClePromotion, APromotion), (const Chaine&, AMHH)),                       \
  (TZvSvcWTableauChaines, MHHTableauDePromotions, (const TZvSvcWTableauClesPromotions&, ATableau),              \
   (const Chaine&, ASeparateur)),                                                                               \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, ProprietairePromotion, (TZvSvcWClePromotion, APromotion)),                                           \
  (void, ModifierProprietairePromotion, (TZvSvcWClePromotion, APromotion), (const Chaine&, AProprietaire)),     \
  (TZvSvcWTableauChaines, ProprietairesTableauDePromotions, (const TZvSvcWTableauClesPromotions&, ATableau)),   \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWCleMatiere, PersonnalisationMatierePromotion, (TZvSvcWClePromotion, APromotion),                      \
   (TZvSvcWCleMatiere, AMatiere)),                                                                              \
  (void, ModifierPersonnalisationMatierePromotion, (TZvSvcWClePromotion, APromotion), (TZvSvcWCleMatiere, AMatiere),\
   (TZvSvcWCleMatiere, AMatierePerso)),                                                                         \
  (TZvSvcWTableauClesMatieres, PersonnalisationMatiereTableauDePromotions,                                      \
   (const TZvSvcWTableauClesPromotions&, ATableau), (TZvSvcWCleMatiere, AMatiere)),                             \
  (TZvSvcWTableauClesMatieres, PersonnalisationTableauDeMatieresPromotion, (TZvSvcWClePromotion, APromotion),   \
   (const TZvSvcWTableauClesMatieres&, ATableau)),                                                              \
  (TZvSvcWTableauClesMatieres, TableauDeMatierePersonnaliseePromotion, (TZvSvcWClePromotion, APromotion)),      \
  ZV_SEPARATEUR_SOAP)                                                                                           \
  ZV_OPERATIONS_SOAP(                                                                                           \
  (Chaine, OccupationAnnuellePromotion, (TZvSvcWClePromotion, APromotion), (const Chaine&, ASeparateur)),       \
  (TZvSvcWTableauChaines, OccupationsAnnuellesTableauDePromotions, (const TZvSvcWTableauClesPromotions&, ATableau), \
   (const Chaine&, ASeparateur)),                                                                               \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, TauxOccupationAnnuellePromotion, (TZvSvcWClePromotion, APromotion)),                                 \
  (TZvSvcWTableauChaines, TauxOccupationAnnuelleTableauDePromotions, (const TZvSvcWTableauClesPromotions&, ATableau)), \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, VolumeHoraireAnnuelPromotion, (TZvSvcWClePromotion, APromotion), (const Chaine&, ASeparateur)),      \
  (TZvSvcWTableauChaines, VolumesHorairesAnnuelsTableauDePromotions, (const TZvSvcWTableauClesPromotions&, ATableau), \
   (const Chaine&, ASeparateur)),                                                                               \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, CalendrierPromotion, (TZvSvcWClePromotion, APromotion)),                                             \
  (TZvSvcWTableauChaines, CalendriersTableauDePromotions, (const TZvSvcWTableauClesPromotions&, ATableau)),     \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (bool, GestionAutomatiqueDesLiensPromotion, (TZvSvcWClePromotion, APromotion)),                               \
  (bool, GestionManuelleDesLiensPromotion, (TZvSvcWClePromotion, APromotion)),                                  \
  (void, RendreGestionDesLiensAutomatiquePromotion, (TZvSvcWClePromotion, APromotion), (bool, AAutomatique)),   \
  (TZvSvcWTableauBooleens, GestionAutomatiqueDesLiensTableauDePromotions,                                       \
   (const TZvSvcWTableauClesPromotions&, ATableau)),                                                            \
  (TZvSvcWTableauBooleens, GestionManuelleDesLiensTableauDePromotions,                                          \
   (const TZvSvcWTableauClesPromotions&, ATableau)),                                                            \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWTableauClesTDOptions, TDOptionsLiesALaPromotion, (TZvSvcWClePromotion, APromotion)),                  \
  (TZvSvcWTableauClesPromotions, PromotionsLieesALaPromotion, (TZvSvcWClePromotion, APromotion)),               \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWTableauClesRegroupements, RegroupementsPromotion, (TZvSvcWClePromotion, APromotion)),                 \
  (TZvSvcWTableauClesPromotions, PromotionsRegroupement, (TZvSvcWCleRegroupement, ARegroupement)),              \
  (void, AjouterPromotionAuRegroupement, (TZvSvcWClePromotion, APromotion), (TZvSvcWCleRegroupement, ARegroupement)),\
  (void, EnleverPromotionDuRegroupement, (TZvSvcWClePromotion, APromotion), (TZvSvcWCleRegroupement, ARegroupement)),\
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWTableauClesCours, CoursPromotion, (TZvSvcWClePromotion, APromotion)),                                 \
  (TZvSvcWTableauClesCours, CoursPromotionEntre2Dates, (TZvSvcWClePromotion, APromotion), (const TXSDate&, ADate1),\
   (const TXSDate&, ADate2)),                                                                                   \
  (TZvSvcWTableauClesPromotions, PromotionsCours, (TZvSvcWCleCours, ACours)),                                   \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWTableauSemaines, DomainePromotionDansLeCours, (TZvSvcWClePromotion, APromotion), (TZvSvcWCleCours, ACours)),\
  (void, ModifierDomainePromotionDansLeCours, (TZvSvcWClePromotion, APromotion), (TZvSvcWCleCours, ACours),     \
   (const TZvSvcWTableauSemaines&, ADomaine)),                                                                  \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, IcalEmploiDuTempsPromotion, (TZvSvcWClePromotion, APromotion), ZV_ARGUMENTS_ICAL_PROMOTIONS_SVCW),  \
  (TZvSvcWTableauChaines, IcalEmploiDuTempsTableauDePromotions, (const TZvSvcWTableauClesPromotions&, ATableau), \
   ZV_ARGUMENTS_ICAL_PROMOTIONS_SVCW),                                                                          \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (bool, PromotionEstExtraite, (TZvSvcWClePromotion, APromotion)),                                              \
  (TZvSvcWTableauClesPromotions, RestreindreTableauDePromotionsAuxPromotionsExtraites,                          \
   (const TZvSvcWTableauClesPromotions&, ATableau)),                                                            \
  (void, ExtrairePromotion, (TZvSvcWClePromotion, APromotion), (bool, AEstExtraite)),                           \
  (void, ExtraireTableauDePromotions, (const TZvSvcWTableauClesPromotions&, ATableau), (bool, ASontExtraites)), \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWTableauClesPromotions, TrierTableauDePromotionsParCle, (const TZvSvcWTableauClesPromotions&, ATableau)), \
  (TZvSvcWTableauClesPromotions, TrierTableauDePromotionsParNomEtCode,                                          \
   (const TZvSvcWTableauClesPromotions&, ATableau)),                                                            \
  (TZvSvcWTableauClesPromotions, TrierTableauDePromotionsParIdentifiant,                                        \
   (const TZvSvcWTableauClesPromotions&, ATableau)))

// Builds the abstract interface from the operation list, under the port and service names given in
// the parentheses. The list is expanded a second time for the class below, so the published
// operations and the declared methods cannot differ. Adding an operation takes an entry in the
// list and a body in the source file, written directly or by one of the attribute macros. Even
// with separators counted, the three groups hold 17, 48 and 44 entries, so the second has 16
// places left under the limit of 64; beyond that, a further group is needed.
ZV_PORT_TYPE_SOAP_SEQ(IZvSvcWPromotions, ("Promotions", "ZvSvcWDonnees", "Promotions"), ZV_OPERATIONS_PROMOTIONS_SVCW)

class TSvcWPromotions : public TInvokableClass, public IZvSvcWPromotions {
 public:
  // Expands the same list into the method declarations. For example, the entry (void,
  // ExtrairePromotion, ...) with a key and a bool corresponds to the body in the source file that
  // takes TZvSvcWClePromotion and bool. A body whose parameters differ from its entry does not
  // compile, since it matches no declared member, and an entry left without a body shows up only
  // at link time. No field is written in the class itself: what the methods work on is the shared
  // resource table, so nothing is remembered here from one request to the next.
  ZV_OPERATIONS_SOAP_SERVIES(ZV_OPERATIONS_PROMOTIONS_SVCW)
};
