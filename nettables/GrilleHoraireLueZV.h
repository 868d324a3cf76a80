// The time grid of the base being read, while its places are converted to
// the current grid (net base states with ebEnConversionGrilleHoraire).
//
// The reader of the stored time parameters sets the three values before the
// tables are read: the places per day and per hour of the grid read (the
// places per hour being its places per day divided by its hours per day) and
// its working days. The tables that hold grid places translate them with
// these values and the current `TParametresTemps`.
//
// Thread contract: process-wide values, set and read by the thread that reads
// a base (one base read at a time).
#pragma once

#include <cstdint>

#include "model/SupJour.h"

class TParametresTemps;

void AffecterPlacesParJourGrilleLue(uint32_t APlacesParJour);
void AffecterPlacesParHeureGrilleLue(uint32_t APlacesParHeure);
uint32_t PlacesParJourGrilleLue();
uint32_t PlacesParHeureGrilleLue();
// The working days of the grid read (Monday to Saturday until set).
TJoursOuvres& JoursOuvresGrilleLue();

// The interval of places [ADebut, AFin] of the grid read, converted to the
// grid of AParametres: the start moves forward to the first working day of
// the new grid whose day still holds its place (up to the end's day), the end
// backward to the last working day not before the start's day; a change of
// places per hour that puts the end on the first place of its day ends the
// interval on the last place of the day before. False when the interval has
// no room left in the new grid, or when the grid read has no place per day or
// per hour (nothing to convert from).
bool ConvertirIntervallePlacesGrilleLue(uint32_t& ADebut, uint32_t& AFin, const TParametresTemps& AParametres);
