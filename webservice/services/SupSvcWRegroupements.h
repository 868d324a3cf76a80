// The groupings port type: the groupings (sets of classes, TD groups or
// options that take courses together, resources of genre Groupe) of the
// working copy, their keys, count and list, creation, deletion, lookups,
// attributes (name, code, external identifier, entered head count, owner,
// yearly occupation figures), their courses and their weeks in a course,
// the connected user's extraction marks and the sorting of key arrays.
// Reads answer from the resource table of the working copy; changes go to
// the data server through the resource, group and course client functions.
// Published seventh (rank 7) in the WSDL service "ZvSvcWDonnees", after its
// key and key-array types.
//
// The unit also holds the title routines the student and teacher port
// types use when they change a person's title.
#pragma once

#include <cstdint>

#include "webservice/services/SupSvcWInterfaces.h"

// The operations in port order, in groups of families (a group holds at
// most 64 entries).
#define ZV_OPERATIONS_REGROUPEMENTS_SVCW                                                                        \
  ZV_OPERATIONS_SOAP(                                                                                           \
  (bool, CleRegroupementEstValide, (TZvSvcWCleRegroupement, ARegroupement)),                                    \
  (TZvSvcWTableauClesRegroupements, ClesRegroupementsValidesTableauDeRegroupements,                             \
   (const TZvSvcWTableauClesRegroupements&, ATableau)),                                                         \
  (TZvSvcWTableauClesRegroupements, ClesRegroupementsInvalidesTableauDeRegroupements,                           \
   (const TZvSvcWTableauClesRegroupements&, ATableau)),                                                         \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (uint32_t, NombreRegroupements),                                                                              \
  (TZvSvcWTableauClesRegroupements, TousLesRegroupements),                                                      \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWCleRegroupement, CreerRegroupement, (const Chaine&, ANom), (const Chaine&, ACode)),                   \
  (TZvSvcWCleRegroupement, CreerRegroupementAvecIdentifiant, (const Chaine&, ANom), (const Chaine&, ACode),     \
   (const Chaine&, AIdentifiant)),                                                                              \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (void, SupprimerRegroupement, (TZvSvcWCleRegroupement, ARegroupement)),                                       \
  (void, SupprimerTableauDeRegroupements, (const TZvSvcWTableauClesRegroupements&, ATableau)),                  \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWCleRegroupement, AccederRegroupementParNomEtCode, (const Chaine&, ANom), (const Chaine&, ACode)),     \
  (TZvSvcWCleRegroupement, AccederRegroupementParIdentifiant, (const Chaine&, AIdentifiant)),                   \
  ZV_SEPARATEUR_SOAP)                                                                                           \
  ZV_OPERATIONS_SOAP(                                                                                           \
  (Chaine, NomRegroupement, (TZvSvcWCleRegroupement, ARegroupement)),                                           \
  (void, ModifierNomRegroupement, (TZvSvcWCleRegroupement, ARegroupement), (const Chaine&, ANom)),              \
  (TZvSvcWTableauChaines, NomsTableauDeRegroupements, (const TZvSvcWTableauClesRegroupements&, ATableau)),      \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, CodeRegroupement, (TZvSvcWCleRegroupement, ARegroupement)),                                          \
  (void, ModifierCodeRegroupement, (TZvSvcWCleRegroupement, ARegroupement), (const Chaine&, ACode)),            \
  (TZvSvcWTableauChaines, CodesTableauDeRegroupements, (const TZvSvcWTableauClesRegroupements&, ATableau)),     \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, IdentifiantRegroupement, (TZvSvcWCleRegroupement, ARegroupement)),                                   \
  (void, ModifierIdentifiantRegroupement, (TZvSvcWCleRegroupement, ARegroupement), (const Chaine&, AIdentifiant)), \
  (TZvSvcWTableauChaines, IdentifiantsTableauDeRegroupements, (const TZvSvcWTableauClesRegroupements&, ATableau)), \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (uint32_t, EffectifSaisiRegroupement, (TZvSvcWCleRegroupement, ARegroupement)),                               \
  (void, ModifierEffectifSaisiRegroupement, (TZvSvcWCleRegroupement, ARegroupement), (uint32_t, AEffectif)),    \
  (TZvSvcWTableauEntiersNS, EffectifsSaisisTableauDeRegroupements,                                              \
   (const TZvSvcWTableauClesRegroupements&, ATableau)),                                                         \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, ProprietaireRegroupement, (TZvSvcWCleRegroupement, ARegroupement)),                                  \
  (void, ModifierProprietaireRegroupement, (TZvSvcWCleRegroupement, ARegroupement),                             \
   (const Chaine&, AProprietaire)),                                                                             \
  (TZvSvcWTableauChaines, ProprietairesTableauDeRegroupements, (const TZvSvcWTableauClesRegroupements&, ATableau)), \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, OccupationAnnuelleRegroupement, (TZvSvcWCleRegroupement, ARegroupement), (const Chaine&, ASeparateur)), \
  (TZvSvcWTableauChaines, OccupationsAnnuellesTableauDeRegroupements,                                           \
   (const TZvSvcWTableauClesRegroupements&, ATableau), (const Chaine&, ASeparateur)),                           \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, TauxOccupationAnnuelleRegroupement, (TZvSvcWCleRegroupement, ARegroupement)),                        \
  (TZvSvcWTableauChaines, TauxOccupationAnnuelleTableauDeRegroupements,                                         \
   (const TZvSvcWTableauClesRegroupements&, ATableau)),                                                         \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, VolumeHoraireAnnuelRegroupement, (TZvSvcWCleRegroupement, ARegroupement), (const Chaine&, ASeparateur)), \
  (TZvSvcWTableauChaines, VolumesHorairesAnnuelsTableauDeRegroupements,                                         \
   (const TZvSvcWTableauClesRegroupements&, ATableau), (const Chaine&, ASeparateur)),                           \
  ZV_SEPARATEUR_SOAP)                                                                                           \
  ZV_OPERATIONS_SOAP(                                                                                           \
  (TZvSvcWTableauClesCours, CoursRegroupement, (TZvSvcWCleRegroupement, ARegroupement)),                        \
  (TZvSvcWTableauClesCours, CoursRegroupementEntre2Dates, (TZvSvcWCleRegroupement, ARegroupement),              \
   (const TXSDate&, ADate1), (const TXSDate&, ADate2)),                                                         \
  (TZvSvcWTableauClesRegroupements, RegroupementsCours, (TZvSvcWCleCours, ACours)),                             \
  (TZvSvcWTableauSemaines, DomaineRegroupementDansLeCours, (TZvSvcWCleRegroupement, ARegroupement),             \
   (TZvSvcWCleCours, ACours)),                                                                                  \
  (void, ModifierDomaineRegroupementDansLeCours, (TZvSvcWCleRegroupement, ARegroupement),                       \
   (TZvSvcWCleCours, ACours), (const TZvSvcWTableauSemaines&, ADomaine)),                                       \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (bool, RegroupementEstExtrait, (TZvSvcWCleRegroupement, ARegroupement)),                                      \
  (TZvSvcWTableauClesRegroupements, RestreindreTableauDeRegroupementsAuxRegroupementsExtraits,                  \
   (const TZvSvcWTableauClesRegroupements&, ATableau)),                                                         \
  (void, ExtraireRegroupement, (TZvSvcWCleRegroupement, ARegroupement), (bool, AEstExtrait)),                   \
  (void, ExtraireTableauDeRegroupements, (const TZvSvcWTableauClesRegroupements&, ATableau),                    \
   (bool, ASontExtraits)),                                                                                      \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWTableauClesRegroupements, TrierTableauDeRegroupementsParCle,                                          \
   (const TZvSvcWTableauClesRegroupements&, ATableau)),                                                         \
  (TZvSvcWTableauClesRegroupements, TrierTableauDeRegroupementsParNomEtCode,                                    \
   (const TZvSvcWTableauClesRegroupements&, ATableau)),                                                         \
  (TZvSvcWTableauClesRegroupements, TrierTableauDeRegroupementsParIdentifiant,                                  \
   (const TZvSvcWTableauClesRegroupements&, ATableau)))

ZV_PORT_TYPE_SOAP_SEQ(IZvSvcWRegroupements, ("Regroupements", "ZvSvcWDonnees", "Regroupements"),
                      ZV_OPERATIONS_REGROUPEMENTS_SVCW)

class TSvcWRegroupements : public TInvokableClass, public IZvSvcWRegroupements {
 public:
  ZV_OPERATIONS_SOAP_SERVIES(ZV_OPERATIONS_REGROUPEMENTS_SVCW)
};

// --- Titles (civilities) of people, for the student and teacher port types ---

// Creates the title (at most 5 characters, the rest cut) on the data server
// under the connected user's rights; true when it was created and the
// titles table now stands on it. A refusal or any failure answers false.
bool CreerCivilite(const Chaine& ACivilite);
// The title of that name (an empty one too), created on the data server
// when the titles table lacks it; a refusal raises the teachers'
// "SupSvcWEnseignantsEchecCreationCivilite_S", which the student port type
// shares.
uint32_t CiviliteDeNomSvcW(const Chaine& ACivilite);
// The name of the current title.
Chaine NomCiviliteCourante();
// The name of the title of that number, "" when there is none; the titles
// table's cursor is restored.
Chaine NomCiviliteDeNumero(uint32_t ANumero);
