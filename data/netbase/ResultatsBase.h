// Results of refused operations on the tables of a base.
//
// Each says which table refused and, for a refusal caused by a unique
// index, which index (its identifier; -1 when no index is in question). A
// refusal caused by an index is a cancellation rather than a failure: the
// user is told "Cet article existe déjà" or "Modification impossible" and
// the operation is simply not done. They cross the connection inside
// answers: the index identifier is serialised after what `TResultat`
// writes; the table references stay on the side that made the result.
//
// Thread contract: a result belongs to one thread at a time.
#pragma once

#include <cstdint>

#include "app/runtime/ResultatTableau.h"

class TCustomNetTable;
class TXi;

class TResultatBaseOperationTable : public TResultatBase {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TResultatBaseOperationTable>)
 public:
  using TResultatBase::TResultatBase;
  TCustomNetTable* FNetTable = nullptr;
  TXi* FTableXi = nullptr;
};

class TResultatBaseInfosIndex : public TResultatBaseOperationTable {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TResultatBaseInfosIndex>)
 public:
  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  bool ErreurDoublon() const { return FIdentifiantIndexErreur != -1; }
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  int32_t FIdentifiantIndexErreur = -1;
};

ZV_RESULTAT_STANDARD(TResultatBaseArticleInexistant, TResultatBaseOperationTable, )
ZV_RESULTAT_STANDARD(TResultatBaseCreationImpossible, TResultatBaseInfosIndex,
                 bool GetEstAnnulation() override { return ErreurDoublon(); })
ZV_RESULTAT_STANDARD(TResultatBaseModificationImpossible, TResultatBaseInfosIndex,
                 bool GetEstAnnulation() override { return ErreurDoublon(); })
ZV_RESULTAT_STANDARD(TResultatBaseSuppressionImpossible, TResultatBaseOperationTable, )
ZV_RESULTAT_STANDARD(TResultatBaseArticleParDefaut, TResultatBaseOperationTable, )
