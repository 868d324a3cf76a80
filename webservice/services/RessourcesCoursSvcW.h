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

// The weeks of the first relation of the resource in the course, ascending;
// empty when the resource is not in the course.
TZvSvcWTableauSemaines DomaineRessourceDansLeCoursSvcW(uint32_t ARessource, uint32_t ACours);

// Gives the resource those weeks in the course. The weeks are checked
// first (a week 0 or above 52 raises "SupSvcWCoursSemaineHorsLimites_D"
// with 52, nothing changed). The first relation of the resource in the
// course takes the new weeks (an empty set included); a resource not in
// the course is added on them when they are not empty (a protected
// resource is refused); no weeks for a resource not in the course does
// nothing. A refusal of the data server raises
// Format(ACleEchec_DD, [resource, course]) + CR LF + the server-error text.
void ModifierDomaineRessourceDansLeCoursSvcW(uint32_t ARessource, uint32_t ACours,
                                             const TZvSvcWTableauSemaines& ADomaine, const char16_t* ACleEchec_DD);

// A resource port type's five course operations in the class T of the
// subject S (plural P) of the genres given last: its courses, those between
// two dates, the subjects in a course, its weeks in a course and their
// change (a refusal raising ACleEchec_DD). The subject's key is checked
// first, then the course's (the unit includes SujetsSvcW.h).
#define ZV_COURS_RESSOURCE_SVCW(T, S, P, ACleEchec_DD, ...)                                                     \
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
  }                                                                                                             \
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
