#include "app/system/MVStream.h"

#include <cstdint>

#include "foundation/serial/BinaryFormatter.h"

namespace TMVStream {

namespace {

// True without type and for kinds other than enumerations and sets; an
// enumeration value, or every member of a set, must have a name.
bool ValeurEnumOuEnsembleValide(const void* AValeur, PTypeInfo ATypeInfo) {
  if (!ATypeInfo) return true;
  if (ATypeInfo->Kind == tkEnumeration) return !ATypeInfo->NomValeur(ATypeInfo->LireOrdinal(AValeur)).empty();
  if (ATypeInfo->Kind == tkSet && ATypeInfo->TypeElement && ATypeInfo->TypeElement->Kind == tkEnumeration) {
    const auto* octets = static_cast<const uint8_t*>(AValeur);
    for (int64_t bit = 0; bit < int64_t{ATypeInfo->Taille} * 8; ++bit)
      if (((octets[bit / 8] >> (bit % 8)) & 1) && ATypeInfo->TypeElement->NomValeur(bit).empty()) return false;
  }
  return true;
}

// A sized binary formatter over the stream for one call: UTF-8 texts,
// failures answered rather than raised, the stream left to its owner.
template <class F>
int AvecFormatter(TStream* AStream, F AOperation) {
  TBinaryFormatterWithSize* f = Creer<TBinaryFormatterWithSize>(TEncoding::Utf8, false, AStream, false);
  int r = -1;
  try {
    r = AOperation(*f);
  } catch (...) {
    Liberer(f);
    throw;
  }
  Liberer(f);
  return r;
}

}  // namespace

bool LireDansStream(TStream* AStream, void* ABuffer, int ATaille, PTypeInfo ATypeInfo) {
  int r = AvecFormatter(AStream, [&](TBinaryFormatterWithSize& f) { return f.Read(ABuffer, ATaille); });
  if (r < 0) return false;
  return ValeurEnumOuEnsembleValide(ABuffer, ATypeInfo);
}

bool EcrireDansStream(TStream* AStream, const void* ABuffer, int ATaille) {
  return AvecFormatter(AStream, [&](TBinaryFormatterWithSize& f) { return f.Write(ABuffer, ATaille); }) >= 0;
}

}  // namespace TMVStream
