// The exception a table raises when asked for an article number it does not
// hold. It sits with the runtime services so that layers below the data
// engine (the toolkit's lists, which paint rows that may vanish while they
// are painted) can catch it without knowing the tables.
//
// Thread contract: any thread.
#pragma once

#include <cstdint>

#include "platform/text/Text.h"
#include "platform/exception/Exception.h"

class TXi;

// "Article inexistant", preceded by the table's class name and a blank when
// the table is known.
class EExceptionArticleInexistant : public Exception {
 public:
  // ANomTable: the class name of the table, ignored without a table.
  EExceptionArticleInexistant(const TXi* ATable, const Chaine& ANomTable, uint32_t ANumeroArticle);
  // From a table itself (its class name read through NomClasse).
  template <class TTable>
  EExceptionArticleInexistant(const TTable* ATable, uint32_t ANumeroArticle)
      : EExceptionArticleInexistant(ATable, ATable ? ATable->NomClasse() : Chaine(), ANumeroArticle) {}
  const TXi* FTable;
  uint32_t FNumeroArticle;
};
