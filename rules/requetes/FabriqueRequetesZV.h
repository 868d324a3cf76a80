// The factory of the product base's query objects (`IFabriqueRequetesZV`,
// model/base/RequetesZV.h): it makes each slot's query object with the
// tables, blocks and earlier query objects of the base that it reads, and
// gives the time-parameter queries' place-to-day routine to the base's
// week-and-place factory.
//
// Thread contract: stateless; a base asks it from the thread that makes
// the base, and bases are made on several threads at once (the client's
// load, our data server's school), so its count is atomic.
#pragma once

#include "foundation/object/TObjetInterfacable.h"
#include "model/base/RequetesZV.h"

class TFabriqueRequetesZV : public TObjetInterfacablePartage, public virtual IFabriqueRequetesZV {
  ZV_INTERFACES(TObjetInterfacablePartage, IFabriqueRequetesZV)
 public:
  TFabriqueRequetesZV() : TObjetInterfacablePartage(true) {}
  TRequetesXi* CreerRequetes(TypeRequeteZV ARequete, TBaseXiZV& ABase) override;
  TFonctionPlaceEnJourZV PlaceDansLaGrilleEnJourZV(TRequetesXi* ARequetesParametresTemps) override;
};
