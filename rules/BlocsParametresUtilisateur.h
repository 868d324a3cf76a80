// What the per-user tables of the rules share to read and write their
// blocks of the user's settings data: typed values through a formatter
// (an enumeration as its type describes it, range-checked on reading) and
// the raw blocks of older data.
//
// Thread contract: main thread.
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

#include "foundation/object/TypeInfo.h"
#include "foundation/serial/BinaryFormatter.h"
#include "users/parametres/SectionsParametresUtilisateur.h"

namespace BlocsParametresUtilisateur {

// A read error raises EExceptionLectureFichier.
template <class V>
void Lire(IBinaryFormatter* AFormatter, V& AValeur) {
  int lu;
  if constexpr (std::is_enum_v<V>)
    lu = AFormatter->PrmRead(&AValeur, TypeInfo<V>());
  else
    lu = AFormatter->Read(AValeur);
  if (lu < 0) ErreurLectureParametresUtilisateur();
}

template <class V>
void Ecrire(IBinaryFormatter* AFormatter, const V& AValeur) {
  if constexpr (std::is_enum_v<V>)
    AFormatter->PrmWrite(&AValeur, TypeInfo<V>());
  else
    AFormatter->Write(AValeur);
}

// A little-endian Cardinal.
inline uint32_t Cardinal(const uint8_t* AOctets) {
  return uint32_t{AOctets[0]} | uint32_t{AOctets[1]} << 8 | uint32_t{AOctets[2]} << 16 | uint32_t{AOctets[3]} << 24;
}

// The stream moved to the end of a block (its records' start plus N x S);
// false, the stream at its end, when that lies beyond the data.
inline bool AllerALaFinDuBloc(TStream* AStream, int64_t AFin) {
  if (AFin > AStream->GetSize()) {
    AStream->Seek(0, TSeekOrigin::soEnd);
    return false;
  }
  AStream->Seek(AFin, TSeekOrigin::soBeginning);
  return true;
}

// An older raw block: a 4-byte count N and a 4-byte record size S, then N
// records of S bytes, each handed to ARecord (which answers false to stop:
// the record could not be stored). A block of another record size reads
// none of its records and is skipped whole; a record cut short or not
// stored stops the reading, the stream then moved to the end of the block.
// AVide, when given, is called for N = 0. The answer: the records were all
// read, else whether the move succeeded; false for another record size.
template <class R, class V = std::nullptr_t>
bool LireBlocBrut(TStream* AStream, uint32_t ATailleAttendue, R&& ARecord, V&& AVide = nullptr) {
  uint8_t entete[8];
  if (AStream->Read(entete, 8) != 8) return false;
  const uint32_t nombre = Cardinal(entete), taille = Cardinal(entete + 4);
  const int64_t fin = AStream->GetPosition() + static_cast<int64_t>(nombre) * taille;
  if (taille != ATailleAttendue) {
    AllerALaFinDuBloc(AStream, fin);
    return false;
  }
  if constexpr (!std::is_same_v<std::decay_t<V>, std::nullptr_t>)
    if (nombre == 0) AVide();
  std::array<uint8_t, 16> octets{};
  for (uint32_t i = 0; i < nombre; ++i) {
    if (taille > octets.size() || AStream->Read(octets.data(), taille) != static_cast<int64_t>(taille) ||
        !ARecord(octets.data()))
      return AllerALaFinDuBloc(AStream, fin);
  }
  return true;
}

}  // namespace BlocsParametresUtilisateur
