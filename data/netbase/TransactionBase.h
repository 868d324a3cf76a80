// The transactional side of a base, given to its Xi base by the net base.
//
// Only what the base of tables and the net tables call is declared here;
// the net transactions (nested and simulated, with their commands and
// supplementary undo information) implement these interfaces.
#pragma once

#include "foundation/object/Interface.h"

struct ITransactionBase : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{74971933-46B2-426F-8A67-2ADF27A9B759}");
  virtual void Rollback() = 0;
  virtual void Commit() = 0;
  virtual bool GetPourSimulation() = 0;
};

struct IBaseTrans : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{12C7EE41-6AF1-4B83-9EF8-69E560D0F7FF}");
  virtual TRef<ITransactionBase> CreerTransaction(bool APourSimulation) = 0;
  virtual bool EnSimulation() = 0;
};
