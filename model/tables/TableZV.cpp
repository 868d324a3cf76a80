#include "model/tables/TableZV.h"

#include <cstring>

namespace {

template <class V>
V Lire(const void* p) {
  V v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// By value; identical bytes are equal at once.
template <class F>
int32_t ComparerFlottant(const void* a, const void* b) {
  if (std::memcmp(a, b, sizeof(F)) == 0) return 0;
  const F x = Lire<F>(a), y = Lire<F>(b);
  return x < y ? -1 : (x > y ? 1 : 0);
}

}  // namespace

TComparateur_ ComparateurChampZV(const TInfoChamp& AChamp) {
  const PTypeInfo type = AChamp.GetTypeInfo();
  if (!type) return nullptr;
  if (const DefaultComparer* declare = type->GetAttribut<DefaultComparer>()) return declare->Comparateur();
  const int32_t taille = AChamp.Size();
  switch (type->Kind) {
    case tkWChar:
      return &TBaseComparer::ComparerChar;
    case tkChar:
      return nullptr;
    case tkFloat:
      if (taille == 8) return &ComparerFlottant<double>;
      return taille == 4 ? &ComparerFlottant<float> : nullptr;
    default:
      // By kind, as the foundation chooses: integers by their width, those
      // of 32 bits (a Cardinal too) as a signed Integer; one-byte
      // enumerations and sets as a byte; texts without regard to case.
      return TInfosGlobalesComparateurs::CalculerInfo(type, taille);
  }
}
