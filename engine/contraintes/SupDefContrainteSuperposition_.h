// The basic rule of a timetable: a resource taking one course at a time
// cannot receive the evaluated course where one of its other courses
// already is (superposition), and a room group cannot receive more courses
// at once than it has rooms (peak occupation).
#pragma once

#include "engine/contraintes/Cumuls.h"
#include "engine/evaluation/Evaluation.h"

// Forbids every start at which the evaluated course would overlap a fixed
// cousin; the cousins found are the context's direct blockers, which the
// later kinds read so as not to report them twice.
class TContrainteSuperposition : public TContrainteCousins {
 public:
  using TContrainteCousins::TContrainteCousins;
  bool AvecSurDiagnostic() const override { return true; }
  TypeDependancesCousinages DependancesGerees() const override { return {TypeDependanceCousinage::cFixe}; }
  void ContribuerCousinageFixe(TCousinage* ACousinage) override;
  void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;
  virtual TypeSymptome SymptomeCousinage(const TCousinage* ACousinage) const;
};

// The symptom follows the cousin course: locked, protected, or plain.
class TContrainteSuperpositionCours : public TContrainteSuperposition {
 public:
  using TContrainteSuperposition::TContrainteSuperposition;
  TypeSymptome SymptomeCousinage(const TCousinage* ACousinage) const override;
};

// Counts, slot by slot and week by week, the courses already using a room
// group, and reports the weeks in which the evaluated course would take
// more rooms than the group has.
class TContraintePicOccupation : public TContrainteCousins {
 public:
  TContraintePicOccupation(TContexteEval* AContexte, TRessourceEvaluee* ARessource);
  bool AvecSurDiagnostic() const override { return true; }
  TypeDependancesCousinages DependancesGerees() const override {
    using enum TypeDependanceCousinage;
    return {cFixe, cSynchrone, cSynchroneSelf};
  }
  bool AccepterCousinage(const TCousinage* ACousinage, TypeDependanceCousinage ADependance) override;
  void ContribuerCousinageFixe(TCousinage* ACousinage) override;
  void ContribuerCousinageSynchrone(TCousinage* ACousinage) override;
  // Consecutive saturated slots with the same weeks give one element.
  void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;

 private:
  void AjouterOccupation(const TypeCoordGrille& ACoord, TCousinage* ACousinage);
  // Per slot of the master grid, the fixed courses occupying it; created
  // at the first fixed contribution.
  TPossede<TCumulParPlace> FOccupation;
  // Counter 0: the synchronous courses (the evaluated one among them);
  // counter 1: scratch for the diagnostic.
  TPossede<TCumuls> FCumulsAux;
  TCumul* FOccupationSynchrone = nullptr;
};

// One superposition constraint per resource taking one course at a time.
TypeListeContraintes GenererContraintesSuperposition(TContexteEval* AContexte);
// One peak-occupation constraint per room group.
TypeListeContraintes GenererContraintesPicOccupation(TContexteEval* AContexte);
