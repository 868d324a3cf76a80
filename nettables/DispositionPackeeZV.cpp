/*
 * Moves each field between the packed block and its aligned place in memory, o counting the packed
 * bytes passed: Capacite of TypeNetSalle goes from packed byte 5 to image offset 8.
 */
#include "nettables/DispositionPackeeZV.h"

#include <cstring>

namespace DetailDispositionPackee {

void VersImage(PTypeInfo AType, const uint8_t* APacke, uint8_t* AImage) {
  size_t o = 0;
  for (const TChampTypeInfo& c : AType->Champs) {
    const auto n = static_cast<size_t>(c.Type->Taille);
    std::memcpy(AImage + c.Offset, APacke + o, n);
    o += n;
  }
}

void VersPacke(PTypeInfo AType, const uint8_t* AImage, uint8_t* APacke) {
  size_t o = 0;
  for (const TChampTypeInfo& c : AType->Champs) {
    const auto n = static_cast<size_t>(c.Type->Taille);
    std::memcpy(APacke + o, AImage + c.Offset, n);
    o += n;
  }
}

}  // namespace DetailDispositionPackee
