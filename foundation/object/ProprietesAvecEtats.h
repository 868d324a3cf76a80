// Property trees that remember whether they were modified.
//
// A `TProprietesAvecEtats` is a `TProprietes` that notes every change made
// through it (a value stored or replaced, an entry removed or detached, the
// tree emptied, at any depth of the paths given) until `Reset`. A sub-tree
// changed through a view of it, not through this tree, is not noticed.
//
// Thread contract: none; a tree is used by one thread at a time.
#pragma once

#include "foundation/props/TProprietes.h"

class TProprietesAvecEtats : public TProprietes {
 public:
  // An empty tree, not modified.
  TProprietesAvecEtats() = default;

  bool SontModifies() const { return FSontModifies; }
  // Not modified from now on.
  void Reset() { FSontModifies = false; }

 protected:
  void Changement() override { FSontModifies = true; }

 private:
  bool FSontModifies = false;
};
