// A resource in its courses, as every resource port type serves it
// (groupings, promotions, TD groups and options, teachers, rooms): the
// courses of a resource, those between two dates, the resources of one
// genre in a course, and the weeks a resource takes part in a course.
//
// The routines take numbers the caller has already checked (its own key
// check, then `VerifierCleCours`), in that order, so each port type's
// messages come first. The port types that list or change courses of a
// resource call these and nothing else, so one rule holds for all.
//
// Every routine reads the working copy (`CopieChargeeSvcW`); the course
// walks save and restore the cursors they move; failures are `EErreurSvcW`.
//
// Thread contract: the loop's owner thread only, as the working copy.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "model/types/GenresZV.h"
#include "platform/time/DateTime.h"
#include "webservice/services/SupSvcWInterfaces.h"

// Every course of the resource, whatever the weeks of its relations:
// ascending keys without repetition.
TZvSvcWTableauClesCours CoursDeLaRessourceSvcW(uint32_t ARessource);

// The courses of the resource whose relation weeks meet the weeks from one
// date to the other (either order; none when a date lies outside weeks
// 1..52), kept by the date rule of the courses port type
// (`CoursEntre2DatesSvcW`): ascending keys.
TZvSvcWTableauClesCours CoursDeLaRessourceEntre2DatesSvcW(uint32_t ARessource, const TXSDate& ADate1,
                                                          const TXSDate& ADate2);

// The resources of the genres AGenres in the course, whatever the weeks:
// ascending numbers without repetition (a port type turns them into its
// key array).
std::vector<uint32_t> RessourcesDuCoursSvcW(uint32_t ACours, std::initializer_list<TypeGenreRessource> AGenres);
template <class Tableau>
Tableau RessourcesDuCoursSvcW(uint32_t ACours, std::initializer_list<TypeGenreRessource> AGenres) {
  const std::vector<uint32_t> numeros = RessourcesDuCoursSvcW(ACours, AGenres);
  return Tableau(numeros.begin(), numeros.end());
}

// The weeks of the ARang-th relation (from 1, in the order the course's
// relations with the resource are reached) of the resource in the course,
// ascending; empty when the resource has no relation of that rank there.
TZvSvcWTableauSemaines DomaineRessourceDansLeCoursSvcW(uint32_t ARessource, uint32_t ACours, uint32_t ARang = 1);

// Gives the resource those weeks in the course. The weeks are checked
// first (a week 0 or above 52 raises "SupSvcWCoursSemaineHorsLimites_D"
// with 52, nothing changed). The ARang-th relation of the resource in the
// course takes the new weeks (an empty set included). Without one, the
// rank must be the next one, n + 1 for the n relations there: another rank
// calls ARangAbsent(n), which raises; the next rank adds a relation on the
// weeks when they are not empty (a protected resource is refused), no
// weeks doing nothing. With the rank 1 this is the first relation, and a
// resource not in the course is added. A refusal of the data server raises
// Format(ACleEchec_DD, [resource, course]) + CR LF + the server-error text.
void ModifierDomaineRessourceDansLeCoursSvcW(uint32_t ARessource, uint32_t ACours,
                                             const TZvSvcWTableauSemaines& ADomaine, const char16_t* ACleEchec_DD,
                                             uint32_t ARang = 1, void (*ARangAbsent)(uint32_t, uint32_t, uint32_t,
                                                                                     uint32_t) = nullptr);

// A resource port type's three course lists in the class T of the subject
// S (plural P) of the genres given last: its courses, those between two
// dates and the subjects in a course (each once, however many relations it
// has there). The subject's key is checked first, then the course's (the
// unit includes SujetsSvcW.h).
#define ZV_LISTES_COURS_RESSOURCE_SVCW(T, S, P, ...)                                                            \
  TZvSvcWTableauClesCours T::Cours##S(TZvSvcWCle##S ACle) {                                                     \
    VerifierCle##S(ACle);                                                                                       \
    return CoursDeLaRessourceSvcW(ACle);                                                                        \
  }                                                                                                             \
  TZvSvcWTableauClesCours T::Cours##S##Entre2Dates(TZvSvcWCle##S ACle, const TXSDate& ADate1,                   \
                                                   const TXSDate& ADate2) {                                     \
    VerifierCle##S(ACle);                                                                                       \
    return CoursDeLaRessourceEntre2DatesSvcW(ACle, ADate1, ADate2);                                             \
  }                                                                                                             \
  TZvSvcWTableauCles##P T::P##Cours(TZvSvcWCleCours ACours) {                                                   \
    VerifierCleCours(ACours);                                                                                   \
    return RessourcesDuCoursSvcW<TZvSvcWTableauCles##P>(ACours, {__VA_ARGS__});                                 \
  }

// The five course operations: the three lists, its weeks in a course and
// their change (a refusal raising ACleEchec_DD).
#define ZV_COURS_RESSOURCE_SVCW(T, S, P, ACleEchec_DD, ...)                                                     \
  ZV_LISTES_COURS_RESSOURCE_SVCW(T, S, P, __VA_ARGS__)                                                          \
  TZvSvcWTableauSemaines T::Domaine##S##DansLeCours(TZvSvcWCle##S ACle, TZvSvcWCleCours ACours) {               \
    VerifierCle##S(ACle);                                                                                       \
    VerifierCleCours(ACours);                                                                                   \
    return DomaineRessourceDansLeCoursSvcW(ACle, ACours);                                                       \
  }                                                                                                             \
  void T::ModifierDomaine##S##DansLeCours(TZvSvcWCle##S ACle, TZvSvcWCleCours ACours,                           \
                                          const TZvSvcWTableauSemaines& ADomaine) {                             \
    VerifierCle##S(ACle);                                                                                       \
    VerifierCleCours(ACours);                                                                                   \
    ModifierDomaineRessourceDansLeCoursSvcW(ACle, ACours, ADomaine, ACleEchec_DD);                              \
  }
