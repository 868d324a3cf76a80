// The choices made when a new product base is created: its working days,
// its places per hour and hours per day, and the full name of its file.
//
// `Parametrer` sets them on the product base of a product net base: the
// time block takes the working days, `HeuresParJour` × `PlacesParHeure`
// places per day and `HeuresParJour`; the tasks block's backups and
// archiving take their folders from `NomBaseComplet`; then the site and
// hour-label blocks are initialised for that grid. The engine calls it when it creates a base
// with these choices (IParametrageCreationBase).
//
// Thread contract: main thread.
#pragma once

#include "model/SupJour.h"
#include "net/netbase/NetBase.h"

class TSupParametrageCreationBase : public TObjetInterfacable, public virtual IParametrageCreationBase {
  ZV_INTERFACES(TObjetInterfacable, IParametrageCreationBase)
 public:
  // Monday to Saturday, 2 places per hour, 10 hours per day.
  TSupParametrageCreationBase() : TObjetInterfacable(true) {}
  // The grid, not the base's name.
  void Assign(const TSupParametrageCreationBase& ASource);
  // Nothing for a base that is not a product base.
  void Parametrer(TNetBase* ANetBase) override;

  TypeEnsembleJoursZV JoursOuvres = KLundiASamedi;
  uint32_t PlacesParHeure = 2;
  uint32_t HeuresParJour = 10;
  Chaine NomBaseComplet;
};
