#include "foundation/containers/ArrayOfObject.h"

#include <algorithm>

TArrayOfObject::TArrayOfObject(int ATaille, int AIncrementTaille) : FIncrementTaille(AIncrementTaille) {
  SetTaille(ATaille);
}

TArrayOfObject::~TArrayOfObject() { Vider(); }

void TArrayOfObject::SetTaille(int AValeur) {
  if (AValeur >= FNombreElements) FElements.resize(static_cast<size_t>(AValeur), nullptr);
}

int TArrayOfObject::AjouterElement(TObject* AValeur) {
  if (FNombreElements == GetTaille()) SetTaille(FNombreElements + std::max(1, FIncrementTaille));
  FElements[static_cast<size_t>(FNombreElements)] = AValeur;
  return FNombreElements++;
}

TObject* TArrayOfObject::ElementOuValeurNulle(int AIndice) const {
  return AIndice >= 0 && AIndice < FNombreElements ? FElements[static_cast<size_t>(AIndice)] : nullptr;
}

void TArrayOfObject::Vider() {
  for (int i = 0; i < FNombreElements; ++i) {
    TObject*& e = FElements[static_cast<size_t>(i)];
    if (FLibererElements) Liberer(e);
    e = nullptr;
  }
  FNombreElements = 0;
}
