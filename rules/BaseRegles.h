// What the business units share: the base a rule acts on and the guard of
// a table's cursor.
//
// A rule acts on the base it is given, the working copy (BaseXiZV()) when
// none: our data server runs some of them inside its services on its own
// copy, and in demonstration two bases share the process.
//
// Thread contract: main thread, as the bases.
#pragma once

#include "data/xi/TXiCourant.h"
#include "model/base/BaseXiZV.h"

inline TBaseXiZV& BaseDesRegles(TBaseXiZV* ABase) { return ABase ? *ABase : *BaseXiZV(); }

// Saves the table's cursor and restores it on every exit of the scope.
class TCurseurSauve {
 public:
  explicit TCurseurSauve(TXiCourant* ATable) : FTable(ATable) { FTable->SauverCourant(); }
  ~TCurseurSauve() { FTable->RestaurerCourant(); }
  TCurseurSauve(const TCurseurSauve&) = delete;
  TCurseurSauve& operator=(const TCurseurSauve&) = delete;

 private:
  TXiCourant* FTable;
};
