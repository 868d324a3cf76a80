/*
 * Copies a set of creation choices from one object to another and pushes them into the time, task,
 * site and hour-label parameters of a base.
 */
#include "nettables/SupParametrageCreationBase.h"

#include "model/base/BaseXiZV.h"
#include "nettables/NetBaseClientServeurZV.h"

void TSupParametrageCreationBase::Assign(const TSupParametrageCreationBase& ASource) {
  JoursOuvres = ASource.JoursOuvres;
  PlacesParHeure = ASource.PlacesParHeure;
  HeuresParJour = ASource.HeuresParJour;
}

void TSupParametrageCreationBase::Parametrer(TNetBase* ANetBase) {
  auto* net = dynamic_cast<TNetBaseZV*>(ANetBase);
  // The cast gives null for another kind of net base and for a null argument, so both end at the
  // return below.
  TBaseXiZV* base = net ? net->BaseXiZV() : nullptr;
  if (!base) return;
  TParametresTemps* temps = base->ParametresTemps();
  temps->JoursOuvres().SetValeur(JoursOuvres);
  temps->SetPlacesParJour(HeuresParJour * PlacesParHeure);
  temps->SetHeuresParJour(HeuresParJour);
  base->ParametresTaches()->InitialiserSauvegardeArchivage(NomBaseComplet);
  base->ParametresTaches()->InitialiserSauvegardeAutomatique(NomBaseComplet);
  InitialiserParametresSiteEtLibellesHeure(base);
}
