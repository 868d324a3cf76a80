// Test fixture: a property tree freed at the end of the test, optionally
// filled with integers at given paths.
#pragma once

#include <initializer_list>
#include <utility>

#include "foundation/props/TProprietes.h"

struct TArbreTest {
  TProprietes* P = Creer<TProprietes>();

  TArbreTest() = default;
  TArbreTest(std::initializer_list<std::pair<const char16_t*, int32_t>> AEntiers) {
    for (const auto& [chemin, valeur] : AEntiers) P->Ajouter(chemin, TProprietes::TypeValeurProp::ImplicitDepuisInteger(valeur));
  }
  TArbreTest(const TArbreTest&) = delete;
  TArbreTest& operator=(const TArbreTest&) = delete;
  ~TArbreTest() { Liberer(P); }
  TProprietes* operator->() const { return P; }
};
