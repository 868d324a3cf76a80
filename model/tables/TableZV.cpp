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
    case tkInteger:
      // Narrower integers widen by their own sign, then compare as Integer.
      if (taille == 1) return type->Signe ? &TBaseComparer::ComparerShortInt : &TBaseComparer::ComparerByte;
      if (taille == 2) return type->Signe ? &TBaseComparer::ComparerSmallInt : &TBaseComparer::ComparerWord;
      // A Cardinal too: 32 bits read as a signed Integer.
      return taille == 4 ? &TBaseComparer::ComparerInteger : nullptr;
    case tkWChar:
      return &TBaseComparer::ComparerChar;
    case tkEnumeration:
    case tkSet:
      return taille == 1 ? &TBaseComparer::ComparerByte : nullptr;
    case tkFloat:
      if (taille == 8) return &ComparerFlottant<double>;
      return taille == 4 ? &ComparerFlottant<float> : nullptr;
    case tkString:
      return &TBaseComparer::ComparerShortTexte;
    case tkUString:
      return &TBaseComparer::ComparerTexte;
    default:
      return nullptr;
  }
}
