// The product net base as a client of the data server uses it (the base the
// web service's own base derives from): the product's decisions on the
// data engine's steps.
//
// - Versions: beyond the engine's and the product base's refusals, a base
//   that must be converted (read below the version of writing) is refused
//   unless read from a file layout this program reads.
// - Opening: the time block initialised, then the configuration, tasks,
//   letter head and half-board blocks, the sites and hour labels, the
//   half-board's half-day place computed, the teacher statuses; the stored
//   state of the consistency tests reset (rules).
// - End of a load: the rules' families followed in apprenticeship mode;
//   for a base read at the version of writing, the external-file service's
//   `ApresChargementBase` when the base's proxies hold it.
// - Closing: the engine's, then the rules' working objects released.
//
// Thread contract: main thread.
#pragma once

#include "nettables/NetBaseZV.h"

class TNetBaseClientServeurZV : public TNetBaseZV {
 public:
  using TNetBaseZV::TNetBaseZV;

  void OuvrirBase() override;
  void FermerBase() override;

 protected:
  void FaireApresChargementBase(TRef<IErreur>& AErreur) override;
};

// The parameter blocks of a base being opened or created, in their order
// (the time block apart).
void InitialiserParametresSiteEtLibellesHeure(TBaseXiZV* ABaseXi);
void InitialiserParametresBaseZV(TBaseXiZV* ABaseXi, bool AEnConversionGrilleHoraire);
