// The date texts of week sets with days in the product's numbering (1 =
// Monday), over the foundation's forms (foundation/calendar/MethodesDomaineDates.h).
//
// Thread contract: none.
#pragma once

#include <cstdint>

#include "foundation/calendar/Domaine.h"
#include "platform/text/Text.h"
#include "platform/time/DateTime.h"

class TMethodesDomaineZV {
 public:
  // The date of day AJour of the first week of the set, no earlier than
  // APremiereDate.
  static void ToStrDatePremiereSemaineZV(const TypeDomaine& ADomaine, uint8_t AJour, Chaine& ATexte,
                                         const Chaine& AFormat, TDateTime APremiereDate);
  // From day AJourDebut of the first week to day AJourFin of the last,
  // within the year from APremiereDate (364 days on).
  static void ToStrDateZV(const TypeDomaine& ADomaine, uint8_t AJourDebut, Chaine& ATexte, const Chaine& AFormat,
                          uint8_t AJourFin, TDateTime APremiereDate);
  // The same for each run of weeks, joined by "-".
  static void ToStrDatesZV(const TypeDomaine& ADomaine, uint8_t AJourDebut, Chaine& ATexte, const Chaine& AFormat,
                           uint8_t AJourFin, TDateTime APremiereDate);
};
