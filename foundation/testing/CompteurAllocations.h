// Counts the memory the program takes through operator new, for tests that
// bound what an operation allocates. The test executable's operator new and
// delete are replaced (CompteurAllocations.cpp) by ones that go to malloc
// and free and, while a `TCompteurAllocations` is alive, add up the bytes
// taken and given back on its thread.
#pragma once

#include <cstdint>

class TCompteurAllocations {
 public:
  TCompteurAllocations();
  ~TCompteurAllocations();
  TCompteurAllocations(const TCompteurAllocations&) = delete;
  TCompteurAllocations& operator=(const TCompteurAllocations&) = delete;

  // The most bytes held at once since the counter started, beyond what was
  // held when it started (blocks freed that were taken before count less).
  int64_t Pointe() const;
  // Bytes held now beyond what was held when the counter started.
  int64_t Courant() const;
};
