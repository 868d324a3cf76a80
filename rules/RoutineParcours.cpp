/*
 * Walks a table over a list of numbers, running the routine only where positioning succeeded.
 */
#include "rules/RoutineParcours.h"

#include "data/xi/TXiCourant.h"

bool VisiterNumeros(TXiCourant& ATable, const std::vector<uint32_t>& ANumeros, const TRoutineParcours& ARoutine) {
  for (uint32_t n : ANumeros)
    if (ATable.AccederParNumero(n) && ARoutine()) return true;
  return false;
}
