// What a network order asks of the net base it works on.
//
// The net base answers this interface; a request that works on a base
// gives it (`TRequeteReseau::BaseConcernee`), and a base in simulation keeps
// its requests in the process.
#pragma once

#include "foundation/object/Interface.h"

struct IBaseDeDonnees : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{6C2D4A61-8E0B-4F3A-9B57-2E14C0D9A3B8}");
  virtual bool EnSimulation() = 0;
  virtual bool EnTransaction() = 0;
  // Brackets one processing step of the server.
  virtual void CommencerTraitementServeur() = 0;
  virtual void TerminerTraitementServeur() = 0;
};
