// The engine as the business rules reach it: the implementation of
// `IMoteurPlacementZV`, registered in the extension registry by the
// programs that run the rules with the engine (the web service, our data
// server). Every call works on the base it is given.
//
// Thread contract: main thread, as the bases.
#pragma once

#include "foundation/object/TObjetInterfacable.h"
#include "rules/MoteurPlacementZV.h"

class TMoteurPlacementCours : public TObjetInterfacable, public virtual IMoteurPlacementZV {
  ZV_INTERFACES(TObjetInterfacable, IMoteurPlacementZV)

 public:
  // Freed with the registry's last reference.
  TMoteurPlacementCours() : TObjetInterfacable(true) {}
  // The best-place search over the weeks, with the course's place values;
  // per start place, its impossible weeks and, when asked, the weeks of
  // each cause. The causes are those the base's shared diagnostics then
  // hold. False for a missing course.
  bool ChercherMeilleurePlaceCours(TBaseXiZV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                   TypeEvaluationPlacesCours& AEvaluation) override;
  // Placed at APlace (unplaced at NONPLACE) on ADomaine, APotentiel the
  // treatment weeks, nothing in the way unplaced. False when the course is
  // missing or was not written as asked.
  bool PlacerCours(TBaseXiZV& ABase, uint32_t ANumeroCours, uint32_t APlace, const TypeDomaine& ADomaine,
                   const TypeDomaine& APotentiel, TypeResultatPlacementCours& AResultat) override;
  // A `TDiagnosticsPartages` sized to the places of the base's week.
  TRef<IInterface> CreerDiagnosticsPartages(TBaseXiZV& ABase) override;
};

// Registers an engine unless one is (two data servers may share the
// process) and answers it; nil when one was there already.
TRef<IInterface> EnregistrerMoteurPlacement();
// Takes AEnregistre off the registry when it is the engine registered;
// nothing for nil or another owner's engine.
void RetirerMoteurPlacement(const TRef<IInterface>& AEnregistre);
