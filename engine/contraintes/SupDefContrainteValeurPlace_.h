// The two kinds that never forbid a place but rate it, generated only when
// the calculation evaluates place values: the fit of the place in the day
// of each teacher or student resource, and the attraction of a TD group's
// course towards the places where the other groups of its partition have
// courses of the same duration.
#pragma once

#include "engine/cours/EvalRess.h"
#include "engine/cours/EvaluationCours.h"

// Rates each place with the resource place evaluator fed with every fixed
// course of the resource (row GVP_AncienneValeurEvalRess).
class TContrainteValeurPlace : public TContrainteCousins {
 public:
  TContrainteValeurPlace(TContexteEval* AContexte, TRessourceEvaluee* ARessource);
  void ContribuerCousinageFixe(TCousinage* ACousinage) override;
  void CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& AValeurCible) override;
  void CalculerDiagnostic(const TypeCoordGrille&, TDiagnosticPlace&) override {}

 private:
  TPossede<TEvalRess> FEvalRess;
};

// Counts, per place and week, the placed courses of the same duration of
// the other resources of the TD group's partition (row GVP_NbTDMemeDuree).
class TContrainteSuperposerTD : public TContrainte {
 public:
  TContrainteSuperposerTD(TContexteEval* AContexte, TRessourceEvalueeZV* ARessource);
  // False (dropped) when nothing attracts the course.
  bool Appliquer() override;
  void CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& AValeurCible) override;
  void CalculerDiagnostic(const TypeCoordGrille&, TDiagnosticPlace&) override {}

 private:
  // False for a missing relation, the evaluated course, a parent course or
  // another duration; else whether the course has a placement there.
  bool AjouterAttracteur(uint32_t ANumeroRelation);
  TRessourceEvalueeZV* FRessource;
  uint32_t FNumeroRelation;
  TPossede<TIntegerParSemaineParPlace> FCumulCousinsAttracteurs;
};

// Nothing without place values; else one per teacher, class, TD group or
// option.
TypeListeContraintes GenererContraintesValeurPlace(TContexteEval* AContexte);
// Nothing without place values; else one per TD group.
TypeListeContraintes GenererContraintesSuperposerTD(TContexteEval* AContexte);
