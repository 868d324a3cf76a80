// The transactional side of a base, given to its Xi base by the net base.
//
// A transaction of a base spans every table of the base; it carries named
// companions that undo or confirm other state (`GetInfos`), collects the
// modification commands to propagate when it ends, and nests: one opened
// while another is current becomes its sub-transaction. The net
// transactions (net/netbase/NetBaseTrans.h) implement these interfaces.
#pragma once

#include <vector>

#include "foundation/object/Interface.h"
#include "foundation/object/Possede.h"
#include "platform/text/Text.h"

class TInfosTransactionSupplementaire;

// The modification commands a transaction collects, owned.
using TCommandesBase = std::vector<TPossede<TObject>>;

struct ITransactionBase : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{74971933-46B2-426F-8A67-2ADF27A9B759}");
  virtual void Rollback() = 0;
  virtual void Commit() = 0;
  // A new transaction of the base, current, with this one as mother.
  virtual TRef<ITransactionBase> CreerSousTransaction() = 0;
  // The transaction owns the companions from then on.
  virtual void AddInfos(const std::vector<TInfosTransactionSupplementaire*>& AInfos) = 0;
  // The first companion of exactly that name, nullptr when none.
  virtual TInfosTransactionSupplementaire* GetInfos(const Chaine& ANom) = 0;
  // The transaction takes the commands over, after those it holds.
  virtual void AddCommandes(TCommandesBase ACommandes) = 0;
  virtual TRef<ITransactionBase> GetTransactionMere() = 0;
  virtual bool GetPourSimulation() = 0;
};

struct IBaseTrans : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{12C7EE41-6AF1-4B83-9EF8-69E560D0F7FF}");
  virtual TRef<ITransactionBase> CreerTransaction(bool APourSimulation) = 0;
  virtual bool EnSimulation() = 0;
  // The transaction in progress, nil outside any.
  virtual TRef<ITransactionBase> GetTransactionCourante() { return nullptr; }
};
