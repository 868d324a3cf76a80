// The rooms port type: the rooms and room groups (resources of genre Salle)
// of the working copy, their keys, group tests, count and list, creation,
// deletion, lookups, attributes (name, long label, code, identifier,
// capacity, number of rooms, owner), yearly figures, the rooms of a group,
// courses, occurrences and weeks of a room in a course, iCalendar
// timetables, the connected user's extraction marks and the sorting of key
// arrays, among them the sort that puts each group before its rooms. A room
// whose NombreSalles is above 1 is a room group; its rooms are related to
// it in the resource relations. Reads answer from the resource table of the
// working copy; changes go to the data server through the resource and
// room client functions. Published eighth (rank 8) in the WSDL service
// "ZvSvcWDonnees", after its key and key-array types.
//
// The keys, groups, lists, creation, deletion, lookups and attributes are
// served by SupSvcWSalles.cpp, the figures, group membership, courses,
// occurrences, timetables, marks and sorts by SupSvcWSallesRelations.cpp.
#pragma once

#include <cstdint>

#include "webservice/services/IcalSvcW.h"
#include "webservice/services/SupSvcWInterfaces.h"

// The masks of the rooms' timetables (the other rooms of their courses under
// the rooms' mask), in the order of the iCal arguments.
#define ZV_MASQUES_ICAL_SALLES_SVCW                                                                            \
  AFormatTexteMatiere, AFormatTexteEnseignants, AFormatTexteRegroupements, AFormatTextePromotions,              \
      AFormatTexteTD, AFormatTexteOptions, AFormatTexteAutresSalles
// Both timetable operations, the one for a room and the one for an array of rooms, take this same
// argument list after their key or array, so a mask added, removed or moved here changes the two
// signatures together. The seven masks travel as one macro argument, and their commas separate
// arguments only once the list has been expanded. All seven share the AFormatTexte prefix and
// differ only by their ending, so their order has to be checked by eye against the code that reads
// them.
#define ZV_ARGUMENTS_ICAL_SALLES_SVCW ZV_ARGUMENTS_ICAL_SVCW(ZV_MASQUES_ICAL_SALLES_SVCW)

// The operations in port order, in groups of families (a group holds at
// most 64 entries): the keys, groups, lists, creation, deletion, lookups and
// attributes, then the relations.
#define ZV_OPERATIONS_SALLES_ATTRIBUTS_SVCW                                                                     \
  ZV_OPERATIONS_SOAP(                                                                                           \
  (bool, CleSalleEstValide, (TZvSvcWCleSalle, ASalle)),                                                         \
  (TZvSvcWTableauClesSalles, ClesSallesValidesTableauDeSalles, (const TZvSvcWTableauClesSalles&, ATableau)),    \
  (TZvSvcWTableauClesSalles, ClesSallesInvalidesTableauDeSalles, (const TZvSvcWTableauClesSalles&, ATableau)),  \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (bool, SalleEstUnGroupeDeSalles, (TZvSvcWCleSalle, ASalle)),                                                  \
  (bool, SalleEstDansUnGroupeDeSalles, (TZvSvcWCleSalle, ASalle)),                                              \
  (bool, SalleEstUneSalleSimple, (TZvSvcWCleSalle, ASalle)),                                                    \
  (TZvSvcWTableauClesSalles, RestreindreTableauDeSallesAuxGroupesDeSalles,                                      \
   (const TZvSvcWTableauClesSalles&, ATableau)),                                                                \
  (TZvSvcWTableauClesSalles, RestreindreTableauDeSallesAuxSallesDansUnGroupeDeSalles,                           \
   (const TZvSvcWTableauClesSalles&, ATableau)),                                                                \
  (TZvSvcWTableauClesSalles, RestreindreTableauDeSallesAuxSallesSimples,                                        \
   (const TZvSvcWTableauClesSalles&, ATableau)),                                                                \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (uint32_t, NombreSalles),                                                                                     \
  (TZvSvcWTableauClesSalles, ToutesLesSalles),                                                                  \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWCleSalle, CreerSalle, (const Chaine&, ANom), (const Chaine&, ACode)),                                 \
  (TZvSvcWCleSalle, CreerSalleAvecIdentifiant, (const Chaine&, ANom), (const Chaine&, ACode),                   \
   (const Chaine&, AIdentifiant)),                                                                              \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (void, SupprimerSalle, (TZvSvcWCleSalle, ASalle)),                                                            \
  (void, SupprimerTableauDeSalles, (const TZvSvcWTableauClesSalles&, ATableau)),                                \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWCleSalle, AccederSalleParNomEtCode, (const Chaine&, ANom), (const Chaine&, ACode)),                   \
  (TZvSvcWCleSalle, AccederSalleParIdentifiant, (const Chaine&, AIdentifiant)),                                 \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, NomSalle, (TZvSvcWCleSalle, ASalle)),                                                                \
  (void, ModifierNomSalle, (TZvSvcWCleSalle, ASalle), (const Chaine&, ANom)),                                   \
  (TZvSvcWTableauChaines, NomsTableauDeSalles, (const TZvSvcWTableauClesSalles&, ATableau)),                    \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, LibelleLongSalle, (TZvSvcWCleSalle, ASalle)),                                                        \
  (void, ModifierLibelleLongSalle, (TZvSvcWCleSalle, ASalle), (const Chaine&, ALibelleLong)),                   \
  (TZvSvcWTableauChaines, LibellesLongsTableauDeSalles, (const TZvSvcWTableauClesSalles&, ATableau)),           \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, CodeSalle, (TZvSvcWCleSalle, ASalle)),                                                               \
  (void, ModifierCodeSalle, (TZvSvcWCleSalle, ASalle), (const Chaine&, ACode)),                                 \
  (TZvSvcWTableauChaines, CodesTableauDeSalles, (const TZvSvcWTableauClesSalles&, ATableau)),                   \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, IdentifiantSalle, (TZvSvcWCleSalle, ASalle)),                                                        \
  (void, ModifierIdentifiantSalle, (TZvSvcWCleSalle, ASalle), (const Chaine&, AIdentifiant)),                   \
  (TZvSvcWTableauChaines, IdentifiantsTableauDeSalles, (const TZvSvcWTableauClesSalles&, ATableau)),            \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (uint32_t, CapaciteSalle, (TZvSvcWCleSalle, ASalle)),                                                         \
  (void, ModifierCapaciteSalle, (TZvSvcWCleSalle, ASalle), (uint32_t, ACapacite)),                              \
  (TZvSvcWTableauEntiersNS, CapacitesTableauDeSalles, (const TZvSvcWTableauClesSalles&, ATableau)),             \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (uint32_t, NombreSallesMaxSalle, (TZvSvcWCleSalle, ASalle)),                                                  \
  (void, ModifierNombreSallesMaxSalle, (TZvSvcWCleSalle, ASalle), (uint32_t, ANombreMaxSalles)),                \
  (TZvSvcWTableauEntiersNS, NombreSallesMaxTableauDeSalles, (const TZvSvcWTableauClesSalles&, ATableau)),       \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, ProprietaireSalle, (TZvSvcWCleSalle, ASalle)),                                                       \
  (void, ModifierProprietaireSalle, (TZvSvcWCleSalle, ASalle), (const Chaine&, AProprietaire)),                 \
  (TZvSvcWTableauChaines, ProprietairesTableauDeSalles, (const TZvSvcWTableauClesSalles&, ATableau))            \
  )

// This list is a group of its own because of the 64-entry limit: the attributes hold 38 operations
// and 12 separators, 50 entries, and these relations 28 and 8, 36 entries, so one group would need
// 86. A room can occur several times in a course, which is why the two week operations take ARang
// beside the room and the course, while the groupings' counterparts take no rank.
// AjouterSalleAuGroupeDeSalles and EnleverSalleDuGroupeDeSalles take the room first and the group
// second; both are TZvSvcWCleSalle, so the compiler accepts them swapped.
#define ZV_OPERATIONS_SALLES_RELATIONS_SVCW                                                                     \
  ZV_OPERATIONS_SOAP(                                                                                           \
  (Chaine, OccupationAnnuelleSalle, (TZvSvcWCleSalle, ASalle), (const Chaine&, ASeparateur)),                   \
  (TZvSvcWTableauChaines, OccupationsAnnuellesTableauDeSalles, (const TZvSvcWTableauClesSalles&, ATableau),     \
   (const Chaine&, ASeparateur)),                                                                               \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, TauxOccupationAnnuelleSalle, (TZvSvcWCleSalle, ASalle)),                                             \
  (TZvSvcWTableauChaines, TauxOccupationAnnuelleTableauDeSalles, (const TZvSvcWTableauClesSalles&, ATableau)),  \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, VolumeHoraireAnnuelSalle, (TZvSvcWCleSalle, ASalle), (const Chaine&, ASeparateur)),                  \
  (TZvSvcWTableauChaines, VolumesHorairesAnnuelsTableauDeSalles, (const TZvSvcWTableauClesSalles&, ATableau),   \
   (const Chaine&, ASeparateur)),                                                                               \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWCleSalle, GroupeDeSallesSalle, (TZvSvcWCleSalle, ASalle)),                                            \
  (TZvSvcWTableauClesSalles, GroupesDeSallesTableauDeSalles, (const TZvSvcWTableauClesSalles&, ATableau)),      \
  (TZvSvcWTableauClesSalles, SallesGroupeDeSalles, (TZvSvcWCleSalle, AGroupeDeSalles)),                         \
  (void, AjouterSalleAuGroupeDeSalles, (TZvSvcWCleSalle, ASalle), (TZvSvcWCleSalle, AGroupeDeSalles)),          \
  (void, EnleverSalleDuGroupeDeSalles, (TZvSvcWCleSalle, ASalle), (TZvSvcWCleSalle, AGroupeDeSalles)),          \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWTableauClesCours, CoursSalle, (TZvSvcWCleSalle, ASalle)),                                             \
  (TZvSvcWTableauClesCours, CoursSalleEntre2Dates, (TZvSvcWCleSalle, ASalle), (const TXSDate&, ADate1),         \
   (const TXSDate&, ADate2)),                                                                                   \
  (TZvSvcWTableauClesSalles, SallesCours, (TZvSvcWCleCours, ACours)),                                           \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (uint32_t, NombreOccurencesSalleDansLeCours, (TZvSvcWCleSalle, ASalle), (TZvSvcWCleCours, ACours)),           \
  (TZvSvcWTableauEntiersNS, NombresOccurencesTableauDeSallesDansLeCours,                                        \
   (const TZvSvcWTableauClesSalles&, ATableau), (TZvSvcWCleCours, ACours)),                                     \
  (TZvSvcWTableauSemaines, DomaineSalleDansLeCours, (TZvSvcWCleSalle, ASalle), (uint32_t, ARang),               \
   (TZvSvcWCleCours, ACours)),                                                                                  \
  (void, ModifierDomaineSalleDansLeCours, (TZvSvcWCleSalle, ASalle), (uint32_t, ARang),                         \
   (TZvSvcWCleCours, ACours), (const TZvSvcWTableauSemaines&, ADomaine)),                                       \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, IcalEmploiDuTempsSalle, (TZvSvcWCleSalle, ASalle), ZV_ARGUMENTS_ICAL_SALLES_SVCW),                   \
  (TZvSvcWTableauChaines, IcalEmploiDuTempsTableauDeSalles, (const TZvSvcWTableauClesSalles&, ATableau),        \
   ZV_ARGUMENTS_ICAL_SALLES_SVCW),                                                                              \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (bool, SalleEstExtraite, (TZvSvcWCleSalle, ASalle)),                                                          \
  (TZvSvcWTableauClesSalles, RestreindreTableauDeSallesAuxSallesExtraites,                                      \
   (const TZvSvcWTableauClesSalles&, ATableau)),                                                                \
  (void, ExtraireSalle, (TZvSvcWCleSalle, ASalle), (bool, AEstExtraite)),                                       \
  (void, ExtraireTableauDeSalles, (const TZvSvcWTableauClesSalles&, ATableau), (bool, ASontExtraites)),         \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWTableauClesSalles, TrierTableauDeSallesParCle, (const TZvSvcWTableauClesSalles&, ATableau)),          \
  (TZvSvcWTableauClesSalles, TrierTableauDeSallesParNomEtCode, (const TZvSvcWTableauClesSalles&, ATableau)),    \
  (TZvSvcWTableauClesSalles, TrierTableauDeSallesParGroupeDeSalles, (const TZvSvcWTableauClesSalles&, ATableau)), \
  (TZvSvcWTableauClesSalles, TrierTableauDeSallesParIdentifiant, (const TZvSvcWTableauClesSalles&, ATableau)))

// The served operations: the keys and attributes (SupSvcWSalles.cpp), then
// the relations (SupSvcWSallesRelations.cpp).
#define ZV_OPERATIONS_SALLES_SVCW ZV_OPERATIONS_SALLES_ATTRIBUTS_SVCW ZV_OPERATIONS_SALLES_RELATIONS_SVCW

// The interface is generated from the same operation list that TSvcWSalles expands below, so the
// published port type and the class that serves it cannot drift apart: a name, argument or
// position is changed in the list, once. SupSvcWSalles.cpp then ties the two together with
// ZV_PORT_TYPE_SOAP_SERVI, which also gives the rank 8 and the key and key-array types. Since the
// list is in port order, inserting an entry in the middle shifts the operations after it.
ZV_PORT_TYPE_SOAP_SEQ(IZvSvcWSalles, ("Salles", "ZvSvcWDonnees", "Salles"), ZV_OPERATIONS_SALLES_SVCW)

class TSvcWSalles : public TInvokableClass, public IZvSvcWSalles {
 public:
  // Each operation in the list becomes a member declared here, so a new entry also needs its
  // definition in one of the two source files. Name, code, identifier and owner get theirs from
  // the ZV_ATTRIBUT macros, which are handed name parts such as Salle, Salles, De, Nom and Noms;
  // entries like NomSalle, ModifierNomSalle and NomsTableauDeSalles must therefore keep that
  // pattern. The class declares no data of its own: methods work on the shared resource table, and
  // SalleEstUnGroupeDeSalles reads the current article only after VerifierCleSalle. Reads such as
  // CapaciteSalle pass a one-key array to the array form and return element 0.
  ZV_OPERATIONS_SOAP_SERVIES(ZV_OPERATIONS_SALLES_SVCW)
};

// The room group that holds the room of that article number (0 for none),
// from the room queries of the working copy.
uint32_t GroupeDeSallesSvcW(uint32_t ASalle);
