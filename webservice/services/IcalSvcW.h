// The iCalendar timetables of the port types (promotions, TD groups and
// options, students, teachers, rooms): the arguments their iCal operations
// share, the rendering they ask of the iCal export, and the one routine
// that turns keys into texts.
//
// - `TexteIcalCours`: renders by the format masks (bit 0 the label, 1 the
//   code, 2 the long label; teachers: 0 the name, 1 the name in capitals,
//   2 the first name, 3 its initials, 4 the code, 5 the title; a mask above
//   the highest bit's value switches on every element, 0 leaves the kind
//   out), takes the weeks, and answers one text per element of the list of
//   ranks, in its order; a refusal of the export raises
//   "SupSvcWICALInvalide".
// - `IcalSvcW<S>`: each key designates the resource related to itself in
//   the resource relations; its rank in the index by genre, sort value and
//   name goes to the export. A key without such a relation adds a fragment
//   to the subject's invalid-key message, raised after the loop, before any
//   text. With AClesDuSujet a key must also pass the subject's key check
//   (the teachers' timetables answer teachers only, not any resource). The
//   cursor of the relations is restored. One text per key, in the order of
//   the keys, a repeated key repeated (a client matches the texts to its
//   keys by position).
//
// Thread contract: the loop's owner thread, as the working copy.
#pragma once

#include <cstdint>
#include <span>

#include "webservice/services/FamillesSvcW.h"
#include "webservice/services/SupSvcWInterfaces.h"

// The iCal arguments shared by every port type, in the order of its
// operations: the weeks, the seven flags, then the seven format masks (their
// kinds named as the export's; each port type gives its own masks to them).
struct TypeOptionsIcalSvcW {
  TZvSvcWTableauSemaines Domaine;
  bool AvecFuseauHoraire = false;
  bool AvecDateSeances = false;
  bool AvecType = false;
  bool AvecPonderation = false;
  bool AvecMemo = false;
  bool AvecEffectif = false;
  bool AvecSites = false;
  TZvSvcWFormatTexteICAL Matiere = 0;
  TZvSvcWFormatTexteICAL Enseignants = 0;
  TZvSvcWFormatTexteICAL Regroupements = 0;
  TZvSvcWFormatTexteICAL Promotions = 0;
  TZvSvcWFormatTexteICAL TD = 0;
  TZvSvcWFormatTexteICAL Options = 0;
  TZvSvcWFormatTexteICAL Salles = 0;
};

// The iCal arguments in an operation's declaration, in a definition's
// parameter list, and gathered from them; the seven masks take the names
// the port type gives them, in the order of `TypeOptionsIcalSvcW`.
#define ZV_ARGUMENTS_ICAL_SVCW(...) ZV_ARGUMENTS_ICAL_SVCW_(__VA_ARGS__)
#define ZV_ARGUMENTS_ICAL_SVCW_(M1, M2, M3, M4, M5, M6, M7)                                                     \
  (const TZvSvcWTableauSemaines&, ADomaine), (bool, AAvecFuseauHoraire), (bool, AAvecDateSeances),              \
      (bool, AAvecType), (bool, AAvecPonderation), (bool, AAvecMemo), (bool, AAvecEffectif), (bool, AAvecSites), \
      (TZvSvcWFormatTexteICAL, M1), (TZvSvcWFormatTexteICAL, M2), (TZvSvcWFormatTexteICAL, M3),                \
      (TZvSvcWFormatTexteICAL, M4), (TZvSvcWFormatTexteICAL, M5), (TZvSvcWFormatTexteICAL, M6),                \
      (TZvSvcWFormatTexteICAL, M7)
#define ZV_PARAMETRES_ICAL_SVCW(...) ZV_PARAMETRES_ICAL_SVCW_(__VA_ARGS__)
#define ZV_PARAMETRES_ICAL_SVCW_(M1, M2, M3, M4, M5, M6, M7)                                                    \
  const TZvSvcWTableauSemaines &ADomaine, bool AAvecFuseauHoraire, bool AAvecDateSeances, bool AAvecType,        \
      bool AAvecPonderation, bool AAvecMemo, bool AAvecEffectif, bool AAvecSites, TZvSvcWFormatTexteICAL M1,     \
      TZvSvcWFormatTexteICAL M2, TZvSvcWFormatTexteICAL M3, TZvSvcWFormatTexteICAL M4, TZvSvcWFormatTexteICAL M5, \
      TZvSvcWFormatTexteICAL M6, TZvSvcWFormatTexteICAL M7
#define ZV_OPTIONS_ICAL_SVCW(...) ZV_OPTIONS_ICAL_SVCW_(__VA_ARGS__)
#define ZV_OPTIONS_ICAL_SVCW_(M1, M2, M3, M4, M5, M6, M7)                                                       \
  TypeOptionsIcalSvcW {                                                                                        \
    ADomaine, AAvecFuseauHoraire, AAvecDateSeances, AAvecType, AAvecPonderation, AAvecMemo, AAvecEffectif,     \
        AAvecSites, M1, M2, M3, M4, M5, M6, M7                                                                 \
  }
// The arguments passed on, as a definition received them.
#define ZV_TRANSMETTRE_ICAL_SVCW(...) ZV_TRANSMETTRE_ICAL_SVCW_(__VA_ARGS__)
#define ZV_TRANSMETTRE_ICAL_SVCW_(M1, M2, M3, M4, M5, M6, M7)                                                   \
  ADomaine, AAvecFuseauHoraire, AAvecDateSeances, AAvecType, AAvecPonderation, AAvecMemo, AAvecEffectif,       \
      AAvecSites, M1, M2, M3, M4, M5, M6, M7

// The course filter of the export: the resource's own courses (2), its TD
// groups' (4), its options' (8); the TD and option service's two further
// flags, its promotions' courses (0x50) and its linked parts' (0xA0).
uint16_t FiltreIcalSvcW(bool ACoursRessource, bool ACoursTD, bool ACoursOptions, bool ACoursDiplomes = false,
                        bool ACoursPartiesLiees = false);

TZvSvcWTableauChaines TexteIcalCours(std::span<const uint32_t> ARangs, const TypeOptionsIcalSvcW& AOptions,
                                     uint16_t AFiltre, bool AModeEleve);

// The rank of the resource's own relation in the relations' index by
// genre, sort value and name; 0 when it has none. The relations keep
// their cursor.
uint32_t RangIcalRessourceSvcW(uint32_t ACle);

template <class S>
TZvSvcWTableauChaines IcalSvcW(const typename S::Tableau& ATableau, const TypeOptionsIcalSvcW& AOptions,
                               uint16_t AFiltre, bool AClesDuSujet = false) {
  if (ATableau.empty()) return {};
  TypeChaineComposee message;
  InitialiserMessageInvalidesSvcW<S>(message);
  std::vector<uint32_t> rangs;
  rangs.reserve(ATableau.size());
  for (const uint32_t cle : ATableau) {
    const uint32_t rang = !AClesDuSujet || AccederParNumeroSvcW<S>(cle) ? RangIcalRessourceSvcW(cle) : 0;
    if (!rang) AjouterCleSvcW(cle, message);
    rangs.push_back(rang);
  }
  LeverSiFragmentsSvcW(message);
  return TexteIcalCours(rangs, AOptions, AFiltre, false);
}
