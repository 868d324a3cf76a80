/*
 * Registers the product-base global with an updater, then whatever the site hook adds; that hook
 * is a single replaceable function kept in static storage.
 */
#include "model/base/MajGlobalesTablesXiZV.h"

#include "model/base/BaseXiZV.h"

namespace {

TAjoutGlobalesSites& AjoutGlobalesSites() {
  static TAjoutGlobalesSites ajout;
  return ajout;
}

}  // namespace

void TMajGlobalesTablesXiZV::AjouterGlobalesAGerer() {
  AjouterGlobalesBaseXiZV(*this);
  // Calling an empty std::function would throw, hence the test.
  if (const TAjoutGlobalesSites& sites = AjoutGlobalesSites()) sites(*this);
}

TAjoutGlobalesSites DefinirAjoutGlobalesSites(TAjoutGlobalesSites AAjout) {
  TAjoutGlobalesSites precedent = std::move(AjoutGlobalesSites());
  AjoutGlobalesSites() = std::move(AAjout);
  return precedent;
}
