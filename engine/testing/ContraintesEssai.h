// A constraint kind for the engine's tests: fed by the cousinages of its
// resource, it records what it is given, in order, and registers every
// fixed cousin as blocker of the start places its interval overlaps.
#pragma once

#include <string>
#include <vector>

#include "engine/contraintes/Contrainte.h"

namespace TestZV {

class TContrainteCousinsEssai : public TContrainteCousins {
 public:
  TContrainteCousinsEssai(TContexteEval* AContexte, TRessourceEvaluee* ARessource, TypeDependancesCousinages AGerees,
                          bool ASurDiagnostic = false)
      : TContrainteCousins(AContexte, ARessource), FGerees(AGerees), FSurDiagnostic(ASurDiagnostic) {}

  TypeDependancesCousinages DependancesGerees() const override { return FGerees; }
  bool AvecSurDiagnostic() const override { return FSurDiagnostic; }
  void ContribuerCousinageFixe(TCousinage* ACousinage) override {
    Noter("fixe", ACousinage);
    TypeGrille g = FContexte->GrilleEval().GrilleDesChevauchements(ACousinage->CoordCousin, ACousinage->DureeCousin,
                                                                   FContexte->DureeEvaluee());
    TypeParcoursGrille p;
    p.InitialiserParcoursSimple(g);
    while (p.ParcoursSuivant()) AjouterGenantCousinage(p.Coord, ACousinage);
  }
  void ContribuerCousinageSynchrone(TCousinage* ACousinage) override { Noter("synchrone", ACousinage); }
  void ContribuerCousinageNonPlace(TCousinage* ACousinage) override { Noter("nonplace", ACousinage); }
  void ContribuerCousinageHorsDomaine(TCousinage* ACousinage, bool AEstSelf) override {
    Noter(AEstSelf ? "horsdomaineself" : "horsdomaine", ACousinage);
  }

  // "kind:cousin" for each contribution, in order.
  std::vector<std::string> Journal;

 private:
  void Noter(const char* AQuoi, const TCousinage* ACousinage) {
    Journal.push_back(std::string(AQuoi) + ":" + std::to_string(ACousinage->NumeroCousin));
  }
  TypeDependancesCousinages FGerees;
  bool FSurDiagnostic;
};

}  // namespace TestZV
