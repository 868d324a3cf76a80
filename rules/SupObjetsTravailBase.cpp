/*
 * Makes and frees the rules' working objects as a pair, and forwards the saving and restoring of
 * current articles to the current net base, doing nothing when there is none.
 */
#include "rules/SupObjetsTravailBase.h"

#include "net/netbase/ListeNetBases.h"
#include "net/netbase/NetBase.h"
#include "rules/BaseRegles.h"
#include "rules/MoteurPlacementZV.h"
#include "rules/SupCumulFamille.h"

void CreerObjetsDeTravailBase(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  LibererObjetsDeTravailBase(&b);
  CreerDiagnosticsPartages(&b);
  InitialiserCumulsFamilles();
}

void LibererObjetsDeTravailBase(TBaseXiZV* ABase) {
  LibererDiagnosticsPartages(&BaseDesRegles(ABase));
  // This table takes no base: closing one base drops the totals for the others too.
  LibererCumulsFamilles();
}

void SauverArticlesCourantsBase() {
  if (TNetBase* net = NetBaseCourante()) net->SauverArticlesCourants();
}

void RestaurerArticlesCourantsBase() {
  if (TNetBase* net = NetBaseCourante()) net->RestaurerArticlesCourants();
}
