#include "rules/SupObjetsTravailBase.h"

#include "net/netbase/ListeNetBases.h"
#include "net/netbase/NetBase.h"
#include "rules/BaseRegles.h"
#include "rules/MoteurPlacementZV.h"
#include "rules/SupCumulFamille.h"
#include "rules/SupFicheCours.h"
#include "rules/SupMAJRessource.h"

void CreerObjetsDeTravailBase(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  // Freeing the previous objects also empties the refresh set: a new base's
  // figures start with nothing waiting.
  LibererObjetsDeTravailBase(&b);
  CreerDiagnosticsPartages(&b);
  InitialiserCumulsFamilles();
}

void LibererObjetsDeTravailBase(TBaseXiZV* ABase) {
  LibererDiagnosticsPartages(&BaseDesRegles(ABase));
  LibererFicheStatistiques(FicheStatistiquesPartagee());
  ViderRessourcesAMettreAJour();
  LibererCumulsFamilles();
}

void SauverArticlesCourantsBase() {
  if (TNetBase* net = NetBaseCourante()) net->SauverArticlesCourants();
}

void RestaurerArticlesCourantsBase() {
  if (TNetBase* net = NetBaseCourante()) net->RestaurerArticlesCourants();
}
