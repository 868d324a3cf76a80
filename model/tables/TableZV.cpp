#include "model/tables/TableZV.h"

#include <cstring>

namespace {

template <class V>
V Lire(const void* p) {
  V v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

int32_t Trois(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }

// Integers of 32 bits, signed whatever their declared sign.
int32_t ComparerEntier32(const void* a, const void* b) {
  const int32_t x = Lire<int32_t>(a), y = Lire<int32_t>(b);
  return x < y ? -1 : (x > y ? 1 : 0);
}

// By value; identical bytes are equal at once.
template <class F>
int32_t ComparerFlottant(const void* a, const void* b) {
  if (std::memcmp(a, b, sizeof(F)) == 0) return 0;
  return Trois(Lire<F>(a), Lire<F>(b));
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
      return taille == 4 ? &ComparerEntier32 : nullptr;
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
