// The TD groups and options port type: the promotions' named partitions
// and the TD groups they hold, the options of each promotion's unnamed
// partition; their keys, count and lists, creation, deletion, lookups,
// attributes (name, code, external identifier, entered head count, daily
// and weekly maximum hours, long label, owner, personal subjects, yearly
// occupation figures, calendar, exclusion from hour counts), the
// partitions' promotions and TD groups, their relations (curricula,
// students, groupings, courses, weeks in a course, timetables, links
// between parts) and the sorting of key arrays. TD groups and options share
// one key type and are mostly handled alike. Reads answer from the
// partition and resource tables of the working copy; changes go to the
// data server through the partition, resource, TD and option client
// functions. Published fifth (rank 5) in the WSDL service "ZvSvcWDonnees",
// after its key and key-array types.
//
// The relations are served by SupSvcWTDOptionsRelations.cpp.
#pragma once

#include "webservice/services/IcalSvcW.h"
#include "webservice/services/SupSvcWInterfaces.h"

// The masks of the TD groups' and options' timetables, then which courses
// they take.
#define ZV_MASQUES_ICAL_TDOPTIONS_SVCW                                                                           \
  AFormatTexteMatiere, AFormatTexteEnseignants, AFormatTexteRegroupements, AFormatTextePromotions,              \
      AFormatTexteAutresTD, AFormatTexteAutresOptions, AFormatTexteSalles
// Both iCal operations in the list below, for one key and for an array of keys, share this
// argument tail, so they can't drift apart. It must keep the same order as
// ZV_PARAMETRES_ICAL_TDOPTIONS in the relations source, which builds the definitions' parameters
// from the same mask list and then adds the same two flags. Those flags are both bool, so swapping
// them on one side alone would still compile, and callers asking for the promotion's courses would
// get those of the linked parts. They end up as the last two arguments of FiltreIcalSvcW, after
// three fixed false values.
#define ZV_ARGUMENTS_ICAL_TDOPTIONS_SVCW                                                                         \
  ZV_ARGUMENTS_ICAL_SVCW(ZV_MASQUES_ICAL_TDOPTIONS_SVCW), (bool, AAvecCoursDeLaPromotion),                      \
      (bool, AAvecCoursDesTDOptionsLies)

// The operations in port order, in groups of families (a group holds at
// most 64 entries).
#define ZV_OPERATIONS_TDOPTIONS_SVCW                                                                            \
  ZV_OPERATIONS_SOAP(                                                                                           \
  (bool, ClePartitionEstValide, (TZvSvcWClePartition, APartition)),                                             \
  (TZvSvcWTableauClesPartitions, ClesPartitionsValidesTableauDePartitions,                                      \
   (const TZvSvcWTableauClesPartitions&, ATableau)),                                                            \
  (TZvSvcWTableauClesPartitions, ClesPartitionsInvalidesTableauDePartitions,                                    \
   (const TZvSvcWTableauClesPartitions&, ATableau)),                                                            \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (bool, CleTDOptionEstValide, (TZvSvcWCleTDOption, ATDOption)),                                                \
  (TZvSvcWTableauClesTDOptions, ClesTDOptionsValidesTableauDeTDOptions,                                         \
   (const TZvSvcWTableauClesTDOptions&, ATableau)),                                                             \
  (TZvSvcWTableauClesTDOptions, ClesTDOptionsInvalidesTableauDeTDOptions,                                       \
   (const TZvSvcWTableauClesTDOptions&, ATableau)),                                                             \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (uint32_t, NombrePartitions),                                                                                 \
  (TZvSvcWTableauClesPartitions, ToutesLesPartitions),                                                          \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (uint32_t, NombreTDOptions),                                                                                  \
  (TZvSvcWTableauClesTDOptions, TousLesTDOptions),                                                              \
  (TZvSvcWTableauClesTDOptions, TousLesTDOptionsDeCode, (const Chaine&, ACode)),                                \
  (bool, TDOptionEstUnTD, (TZvSvcWCleTDOption, ATDOption)),                                                     \
  (TZvSvcWTableauClesTDOptions, RestreindreTableauDeTDOptionsAuxTD, (const TZvSvcWTableauClesTDOptions&, ATableau)), \
  (TZvSvcWTableauClesTDOptions, RestreindreTableauDeTDOptionsAuxOptions,                                        \
   (const TZvSvcWTableauClesTDOptions&, ATableau)),                                                             \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWClePartition, CreerPartitionDeLaPromotion, (TZvSvcWClePromotion, APromotion), (const Chaine&, ANom)), \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWCleTDOption, CreerTD, (TZvSvcWClePartition, APartition), (const Chaine&, ANom), (const Chaine&, ACode)), \
  (TZvSvcWCleTDOption, CreerTDAvecIdentifiant, (TZvSvcWClePartition, APartition), (const Chaine&, ANom),        \
   (const Chaine&, ACode), (const Chaine&, AIdentifiant)),                                                      \
  (TZvSvcWCleTDOption, CreerOptionDeLaPromotion, (TZvSvcWClePromotion, APromotion), (const Chaine&, ANom),      \
   (const Chaine&, ACode)),                                                                                     \
  (TZvSvcWCleTDOption, CreerOptionDeLaPromotionAvecIdentifiant, (TZvSvcWClePromotion, APromotion),              \
   (const Chaine&, ANom), (const Chaine&, ACode), (const Chaine&, AIdentifiant)),                               \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (void, SupprimerPartition, (TZvSvcWClePartition, APartition)),                                                \
  (void, SupprimerTableauDePartitions, (const TZvSvcWTableauClesPartitions&, ATableau)),                        \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (void, SupprimerTDOption, (TZvSvcWCleTDOption, ATDOption)),                                                   \
  (void, SupprimerTableauDeTDOptions, (const TZvSvcWTableauClesTDOptions&, ATableau)),                          \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWClePartition, AccederPartitionParPromotionEtNom, (TZvSvcWClePromotion, APromotion),                   \
   (const Chaine&, ANom)),                                                                                      \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWCleTDOption, AccederTDParPartitionNomEtCode, (TZvSvcWClePartition, APartition), (const Chaine&, ANom), \
   (const Chaine&, ACode)),                                                                                     \
  (TZvSvcWCleTDOption, AccederOptionParPromotionNomEtCode, (TZvSvcWClePromotion, APromotion),                   \
   (const Chaine&, ANom), (const Chaine&, ACode)),                                                              \
  (TZvSvcWCleTDOption, AccederTDOptionParIdentifiant, (const Chaine&, AIdentifiant)),                           \
  ZV_SEPARATEUR_SOAP)                                                                                           \
  ZV_OPERATIONS_SOAP(                                                                                           \
  (Chaine, NomPartition, (TZvSvcWClePartition, APartition)),                                                    \
  (void, ModifierNomPartition, (TZvSvcWClePartition, APartition), (const Chaine&, ANom)),                       \
  (TZvSvcWTableauChaines, NomsTableauDePartitions, (const TZvSvcWTableauClesPartitions&, ATableau)),            \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, NomTDOption, (TZvSvcWCleTDOption, ATDOption)),                                                       \
  (void, ModifierNomTDOption, (TZvSvcWCleTDOption, ATDOption), (const Chaine&, ANom)),                          \
  (TZvSvcWTableauChaines, NomsTableauDeTDOptions, (const TZvSvcWTableauClesTDOptions&, ATableau)),              \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, CodeTDOption, (TZvSvcWCleTDOption, ATDOption)),                                                      \
  (void, ModifierCodeTDOption, (TZvSvcWCleTDOption, ATDOption), (const Chaine&, ACode)),                        \
  (TZvSvcWTableauChaines, CodesTableauDeTDOptions, (const TZvSvcWTableauClesTDOptions&, ATableau)),             \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, IdentifiantTDOption, (TZvSvcWCleTDOption, ATDOption)),                                               \
  (void, ModifierIdentifiantTDOption, (TZvSvcWCleTDOption, ATDOption), (const Chaine&, AIdentifiant)),          \
  (TZvSvcWTableauChaines, IdentifiantsTableauDeTDOptions, (const TZvSvcWTableauClesTDOptions&, ATableau)),      \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (uint32_t, EffectifSaisiTDOption, (TZvSvcWCleTDOption, ATDOption)),                                           \
  (void, ModifierEffectifSaisiTDOption, (TZvSvcWCleTDOption, ATDOption), (uint32_t, AEffectif)),                \
  (TZvSvcWTableauEntiersNS, EffectifsSaisisTableauDeTDOptions, (const TZvSvcWTableauClesTDOptions&, ATableau)), \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWTableauClesCursus, TableauCursusDeTDOption, (TZvSvcWCleTDOption, ATDOption)),                         \
  (void, AffecterCursusPourLaPeriodeAuTDOption, (TZvSvcWCleTDOption, ATDOption), (TZvSvcWCleCursus, ACursus),   \
   (uint32_t, APeriode)),                                                                                       \
  (void, EnleverCursusTDOption, (TZvSvcWCleTDOption, ATDOption), (TZvSvcWCleCursus, ACursus)),                  \
  (void, EnleverCursusTableauTDOptions, (const TZvSvcWTableauClesTDOptions&, ATableau),                         \
   (TZvSvcWCleCursus, ACursus)),                                                                                \
  (void, EnleverTousLesCursusTDOption, (TZvSvcWCleTDOption, ATDOption)),                                        \
  (void, EnleverTousLesCursusTableauTDOptions, (const TZvSvcWTableauClesTDOptions&, ATableau)),                 \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (uint32_t, NombreEtudiantsTDOption, (TZvSvcWCleTDOption, ATDOption)),                                         \
  (TZvSvcWTableauEntiersNS, NombresEtudiantsTableauDeTDOptions, (const TZvSvcWTableauClesTDOptions&, ATableau)), \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, MHJTDOption, (TZvSvcWCleTDOption, ATDOption), (const Chaine&, ASeparateur)),                         \
  (void, ModifierMHJTDOption, (TZvSvcWCleTDOption, ATDOption), (const Chaine&, AMHJ)),                          \
  (TZvSvcWTableauChaines, MHJTableauDeTDOptions, (const TZvSvcWTableauClesTDOptions&, ATableau),                \
   (const Chaine&, ASeparateur)),                                                                               \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, MHHTDOption, (TZvSvcWCleTDOption, ATDOption), (const Chaine&, ASeparateur)),                         \
  (void, ModifierMHHTDOption, (TZvSvcWCleTDOption, ATDOption), (const Chaine&, AMHH)),                          \
  (TZvSvcWTableauChaines, MHHTableauDeTDOptions, (const TZvSvcWTableauClesTDOptions&, ATableau),                \
   (const Chaine&, ASeparateur)),                                                                               \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, LibelleLongTDOption, (TZvSvcWCleTDOption, ATDOption)),                                               \
  (void, ModifierLibelleLongTDOption, (TZvSvcWCleTDOption, ATDOption), (const Chaine&, ALibelleLong)),          \
  (TZvSvcWTableauChaines, LibellesLongsTableauDeTDOptions, (const TZvSvcWTableauClesTDOptions&, ATableau)),     \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, ProprietaireTDOption, (TZvSvcWCleTDOption, ATDOption)),                                              \
  (void, ModifierProprietaireTDOption, (TZvSvcWCleTDOption, ATDOption), (const Chaine&, AProprietaire)),        \
  (TZvSvcWTableauChaines, ProprietairesTableauDeTDOptions, (const TZvSvcWTableauClesTDOptions&, ATableau)),     \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWCleMatiere, PersonnalisationMatiereTDOption, (TZvSvcWCleTDOption, ATDOption),                         \
   (TZvSvcWCleMatiere, AMatiere)),                                                                              \
  (void, ModifierPersonnalisationMatiereTDOption, (TZvSvcWCleTDOption, ATDOption), (TZvSvcWCleMatiere, AMatiere), \
   (TZvSvcWCleMatiere, AMatierePerso)),                                                                         \
  (TZvSvcWTableauClesMatieres, PersonnalisationMatiereTableauDeTDOptions,                                       \
   (const TZvSvcWTableauClesTDOptions&, ATableau), (TZvSvcWCleMatiere, AMatiere)),                              \
  (TZvSvcWTableauClesMatieres, PersonnalisationTableauDeMatieresTDOption, (TZvSvcWCleTDOption, ATDOption),      \
   (const TZvSvcWTableauClesMatieres&, ATableau)),                                                              \
  (TZvSvcWTableauClesMatieres, TableauDeMatierePersonnaliseeTDOption, (TZvSvcWCleTDOption, ATDOption)),         \
  ZV_SEPARATEUR_SOAP)                                                                                           \
  ZV_OPERATIONS_SOAP(                                                                                           \
  (Chaine, OccupationAnnuelleTDOption, (TZvSvcWCleTDOption, ATDOption), (const Chaine&, ASeparateur)),          \
  (TZvSvcWTableauChaines, OccupationsAnnuellesTableauDeTDOptions, (const TZvSvcWTableauClesTDOptions&, ATableau), \
   (const Chaine&, ASeparateur)),                                                                               \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, TauxOccupationAnnuelleTDOption, (TZvSvcWCleTDOption, ATDOption)),                                    \
  (TZvSvcWTableauChaines, TauxOccupationAnnuelleTableauDeTDOptions, (const TZvSvcWTableauClesTDOptions&, ATableau)), \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, VolumeHoraireAnnuelTDOption, (TZvSvcWCleTDOption, ATDOption), (const Chaine&, ASeparateur)),         \
  (TZvSvcWTableauChaines, VolumesHorairesAnnuelsTableauDeTDOptions, (const TZvSvcWTableauClesTDOptions&, ATableau), \
   (const Chaine&, ASeparateur)),                                                                               \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, CalendrierTDOption, (TZvSvcWCleTDOption, ATDOption)),                                                \
  (TZvSvcWTableauChaines, CalendriersTableauDeTDOptions, (const TZvSvcWTableauClesTDOptions&, ATableau)),       \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (bool, HorsDecompteHoraireTDOption, (TZvSvcWCleTDOption, ATDOption)),                                         \
  (void, NePasPrendreEnCompteLeTDOptionDansLesDecomptesHoraires, (TZvSvcWCleTDOption, ATDOption),               \
   (bool, AHorsDecompte)),                                                                                      \
  (TZvSvcWTableauBooleens, HorsDecompteHoraireTableauDeTDOptions, (const TZvSvcWTableauClesTDOptions&, ATableau)), \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWClePromotion, PromotionPartition, (TZvSvcWClePartition, APartition)),                                 \
  (TZvSvcWTableauClesPromotions, PromotionsTableauDePartitions, (const TZvSvcWTableauClesPartitions&, ATableau)), \
  (TZvSvcWTableauClesPartitions, PartitionsPromotion, (TZvSvcWClePromotion, APromotion)),                       \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWClePromotion, PromotionTDOption, (TZvSvcWCleTDOption, ATDOption)),                                    \
  (TZvSvcWTableauClesPromotions, PromotionsTableauDeTDOptions, (const TZvSvcWTableauClesTDOptions&, ATableau)), \
  (TZvSvcWTableauClesTDOptions, TDOptionsPromotion, (TZvSvcWClePromotion, APromotion)),                         \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWClePartition, PartitionTD, (TZvSvcWCleTDOption, ATD)),                                                \
  (TZvSvcWTableauClesPartitions, PartitionsTableauDeTD, (const TZvSvcWTableauClesTDOptions&, ATableau)),        \
  (TZvSvcWTableauClesTDOptions, TDPartition, (TZvSvcWClePartition, APartition)),                                \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWTableauClesRegroupements, RegroupementsTDOption, (TZvSvcWCleTDOption, ATDOption)),                    \
  (TZvSvcWTableauClesTDOptions, TDOptionsRegroupement, (TZvSvcWCleRegroupement, ARegroupement)),                \
  (void, AjouterTDOptionAuRegroupement, (TZvSvcWCleTDOption, ATDOption), (TZvSvcWCleRegroupement, ARegroupement)), \
  (void, EnleverTDOptionDuRegroupement, (TZvSvcWCleTDOption, ATDOption), (TZvSvcWCleRegroupement, ARegroupement)), \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWTableauClesCours, CoursTDOption, (TZvSvcWCleTDOption, ATDOption)),                                    \
  (TZvSvcWTableauClesCours, CoursTDOptionEntre2Dates, (TZvSvcWCleTDOption, ATDOption), (const TXSDate&, ADate1), \
   (const TXSDate&, ADate2)),                                                                                   \
  (TZvSvcWTableauClesTDOptions, TDOptionsCours, (TZvSvcWCleCours, ACours)),                                     \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWTableauSemaines, DomaineTDOptionDansLeCours, (TZvSvcWCleTDOption, ATDOption), (TZvSvcWCleCours, ACours)), \
  (void, ModifierDomaineTDOptionDansLeCours, (TZvSvcWCleTDOption, ATDOption), (TZvSvcWCleCours, ACours),        \
   (const TZvSvcWTableauSemaines&, ADomaine)),                                                                  \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, IcalEmploiDuTempsTDOption, (TZvSvcWCleTDOption, ATDOption), ZV_ARGUMENTS_ICAL_TDOPTIONS_SVCW),       \
  (TZvSvcWTableauChaines, IcalEmploiDuTempsTableauDeTDOptions, (const TZvSvcWTableauClesTDOptions&, ATableau),  \
   ZV_ARGUMENTS_ICAL_TDOPTIONS_SVCW),                                                                           \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (bool, TDOptionsSontLies, (TZvSvcWCleTDOption, ATDOption1), (TZvSvcWCleTDOption, ATDOption2)),                \
  (bool, AjouterLien, (TZvSvcWCleTDOption, ATDOption1), (TZvSvcWCleTDOption, ATDOption2)),                      \
  (bool, EnleverLien, (TZvSvcWCleTDOption, ATDOption1), (TZvSvcWCleTDOption, ATDOption2)),                      \
  (TZvSvcWTableauClesTDOptions, TDOptionsLiesATDOption, (TZvSvcWCleTDOption, ATDOption)),                       \
  (TZvSvcWTableauClesPromotions, PromotionsLieesATDOption, (TZvSvcWCleTDOption, ATDOption)),                    \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWTableauClesPartitions, TrierTableauDePartitionsParCle, (const TZvSvcWTableauClesPartitions&, ATableau)), \
  (TZvSvcWTableauClesPartitions, TrierTableauDePartitionsParPromotion,                                          \
   (const TZvSvcWTableauClesPartitions&, ATableau)),                                                            \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWTableauClesTDOptions, TrierTableauDeTDOptionsParCle, (const TZvSvcWTableauClesTDOptions&, ATableau)), \
  (TZvSvcWTableauClesTDOptions, TrierTableauDeTDOptionsParPromotionEtPartition,                                 \
   (const TZvSvcWTableauClesTDOptions&, ATableau)),                                                             \
  (TZvSvcWTableauClesTDOptions, TrierTableauDeTDOptionsParIdentifiant,                                          \
   (const TZvSvcWTableauClesTDOptions&, ATableau)))

// The list goes in as a single macro argument: its three ZV_OPERATIONS_SOAP groups stand side by
// side with no comma between them, and a comma added there would split the argument. An entry
// reads as result type, operation name, then one (type, name) pair per parameter. For example
// (bool, TDOptionsSontLies, (TZvSvcWCleTDOption, ATDOption1), (TZvSvcWCleTDOption, ATDOption2))
// matches the method bool TDOptionsSontLies(TZvSvcWCleTDOption ATDOption1, TZvSvcWCleTDOption
// ATDOption2), and NombrePartitions, with no pair, takes no parameter.
ZV_PORT_TYPE_SOAP_SEQ(IZvSvcWTDOptions, ("TDOptions", "ZvSvcWDonnees", "TD et options"), ZV_OPERATIONS_TDOPTIONS_SVCW)

class TSvcWTDOptions : public TInvokableClass, public IZvSvcWTDOptions {
 public:
  // Built from the same list as the port type, so a new entry there also needs a definition in
  // this class with the same types. Several one-key reads wrap their key in a one-element array
  // and return element [0] of the array form, as NombreEtudiantsTDOption does, so the array forms
  // must return one value per key, in key order. Some bodies check the key and then call a helper
  // that receives no key and works on the current resource, as TDOptionsLiesATDOption does; there
  // the check has to come first, since it is what selects the resource.
  ZV_OPERATIONS_SOAP_SERVIES(ZV_OPERATIONS_TDOPTIONS_SVCW)
};
