// Typed array of object references.
//
// `TArrayOfObject` holds object references at positions 0..count-1, grows
// by `IncrementTaille` elements when full and, when `LibererElements` is
// set, frees the objects it removes or empties. Elements are plain
// references: the array owns them only through that flag.
//
// Thread contract: none; an array belongs to one owner at a time.
#pragma once

#include <vector>

#include "foundation/object/TObject.h"

class TArrayOfObject : public TObject {
 public:
  TArrayOfObject(int ATaille, int AIncrementTaille);
  ~TArrayOfObject() override;

  int GetNombreElements() const { return FNombreElements; }
  // The capacity; a value below the count is ignored.
  int GetTaille() const { return static_cast<int>(FElements.size()); }
  void SetTaille(int AValeur);
  int GetIncrementTaille() const { return FIncrementTaille; }
  void SetIncrementTaille(int AValeur) { FIncrementTaille = AValeur; }
  bool GetLibererElements() const { return FLibererElements; }
  void SetLibererElements(bool AValeur) { FLibererElements = AValeur; }

  // Appends; answers the new position.
  int AjouterElement(TObject* AValeur);
  // The element, or nil outside 0..count-1.
  TObject* ElementOuValeurNulle(int AIndice) const;
  // Releases every element (frees it when `LibererElements`); count 0, the
  // capacity is kept.
  void Vider();

 private:
  int FIncrementTaille;
  bool FLibererElements = false;
  std::vector<TObject*> FElements;
  int FNombreElements = 0;
};
