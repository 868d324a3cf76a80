// The rules on holidays: how a new period merges with the holidays, how
// removing a period or keeping a window cuts them, whether a date is a
// holiday, in which weeks a weekday falls on one, and how many working
// days holidays take from a set of weeks.
//
// The three preparations only prepare: the holiday service deletes the
// holidays listed in ANumeros, then applies each modification (ModifierCS
// on its Numero, CreerCS for Numero 0), in one transaction. They walk the
// holidays in DateFin order. Holidays are whole days, DateFin included.
//
// Thread contract: main thread, as the working copy.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/calendar/Domaine.h"
#include "foundation/containers/TypesUtiles.h"
#include "model/SupJour.h"
#include "model/tables/TableZV_JourFerie.h"

struct TypeModifJours {
  uint32_t Numero = 0;  // the holiday to modify; 0: one to create
  TypeJourFerie Contenu{};
};
using TypeListeModifsJours = std::vector<TypeModifJours>;

// Adding [ADebut, AFin]: ANumeros the holidays it overlaps or touches,
// AJourFerie the period widened over them.
void JoursFeriesAFusionner(TXiJourFerie& ATable, TCardinalDynArray& ANumeros, TypeJourFerie& AJourFerie,
                           TDateTime ADebut, TDateTime AFin);
// Removing the days [ADebut, AFin]: holidays within it deleted, the others
// cut (one over both sides split in two).
void ModifsJoursFeriesPourSuppressionPeriode(TXiJourFerie& ATable, TCardinalDynArray& ANumeros,
                                             TypeListeModifsJours& AModifs, TDateTime ADebut, TDateTime AFin);
// Keeping only the days [ADebut, AFin]: holidays outside deleted, the
// others trimmed to the window on either side.
void ModifsJoursFeriesHorsDates(TXiJourFerie& ATable, TCardinalDynArray& ANumeros, TypeListeModifsJours& AModifs,
                                TDateTime ADebut, TDateTime AFin);
// One modification: AContenu with the dates [ADebut, AFin].
void AjouterModifJours(TypeListeModifsJours& AModifs, uint32_t ANumero, const TypeJourFerie& AContenu,
                       TDateTime ADebut, TDateTime AFin);
// A holiday holds the date (its first and last days included).
bool EstUnJourFerie(TXiJourFerie& ATable, TDateTime ADate);
// The weeks of ADomaine whose day AJour (1 = Monday) is a holiday.
void SemainesOuLeJourEstFerie(TXiJourFerie& ATable, uint8_t AJour, const TypeDomaine& ADomaine,
                              TypeDomaine& ADomaineFerie, TDateTime APremiereDate);
// How many weeks 1..52 of ADomaine have day AJour, counted from the week of
// ADateReference, on a holiday; 0 when AJour is not a working day.
uint32_t NombreSemainesOuLeJourEstFerie(TXiJourFerie& ATable, uint8_t AJour, const TypeDomaine& ADomaine,
                                        const TJoursOuvres& AJoursOuvres, TDateTime ADateReference);
// The working days of ADomaine's weeks (from APremiereDate) that holidays
// starting up to ADerniereDate take, a holiday begun before the first week
// included; at most the weeks times the working days of a week.
uint32_t NombreJoursOuvresFeries(TXiJourFerie& ATable, const TypeDomaine& ADomaine, TDateTime APremiereDate,
                                 TDateTime ADerniereDate, const TJoursOuvres& AJoursOuvres);
// Positions the table on each holiday in creation order and calls ARoutine
// until it answers true; whether it did. The cursor is restored.
bool ParcourirJoursFeries(TXiJourFerie& ATable, const std::function<bool()>& ARoutine);
