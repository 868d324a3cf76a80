// For the engine's tests: a product base on a grid of D working days of H
// places (Monday onwards), with the master context of a calculation over it.
#pragma once

#include "engine/grille/Contextes.h"
#include "model/testing/BaseProduitEssai.h"

namespace TestZV {

struct TBaseMoteurEssai : TBaseProduitEssai {
  TBaseMoteurEssai(int32_t ANbJours, int32_t APlacesParJour) {
    TParametresTemps* temps = B->ParametresTemps();
    temps->JoursOuvres().SetValeur(static_cast<TypeEnsembleJoursZV>(((1u << ANbJours) - 1) << 1));
    temps->SetPlacesParJour(static_cast<uint32_t>(APlacesParJour));
  }

  // The week grid of the base.
  TypeGrille Grille() const {
    TParametresTemps* temps = B->ParametresTemps();
    return GrilleDeTaille(temps->JoursOuvres().Count(), static_cast<int32_t>(temps->PlacesParJour()));
  }
  // A master context over the base's grid, owned by whoever takes it (an
  // evaluation context, usually).
  TContexteMaster* Master(const TypeDomaine& ADomaine = DomaineComplet) const {
    return Creer<TContexteMaster>(Grille(), ADomaine);
  }
};

}  // namespace TestZV
