// The evaluator builds an evaluation from its generators: every generator,
// in the order given, creates its constraints for the context; the
// constraints are then applied in that same order, which is the order in
// which they are asked for diagnostics and values.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/evaluation/Evaluation.h"

// Prepares the master context before any evaluation context is made.
class TInitialiseurContexte : public TObject {
 public:
  virtual void Appliquer(TContexteMaster* AContexte);
};
using TInitialiseurContexteClass = TInitialiseurContexte* (*)();
using TInitialiseursContexte = std::vector<TInitialiseurContexteClass>;

class TEvaluateur : public TObject {
 public:
  TEvaluateur(TInitialiseursContexte AInitialiseurs, TMetaContrainteClassDynArray AMetaContraintes)
      : FInitialiseurs(std::move(AInitialiseurs)), FMetaContraintes(std::move(AMetaContraintes)) {}

  // ADuree 0: the element's own duration. The context owns the master.
  virtual TContexteEval* CreerContexte(uint32_t ACours, TContexteMaster* AContexteMaster, uint32_t ADuree);
  // The evaluation owns the context.
  virtual TEvaluation* CreerEvaluationContexte(TContexteEval* AContexte);
  // After every generator has run, before any constraint is applied.
  virtual void PreparerContexte(TContexteEval* AContexte) {}
  virtual void AppliquerContraintes(TEvaluation* AEvaluation);

  // The evaluation owns the context, which owns the master.
  TEvaluation* CreerEvaluation(uint32_t ACours, TContexteMaster* AContexteMaster, uint32_t ADuree);
  // The master survives the evaluations.
  void EvaluerMulti(const std::vector<uint32_t>& ACours, TContexteMaster* AContexteMaster);
  void InitialiserContexteMaster(TContexteMaster* AContexteMaster);

 private:
  TInitialiseursContexte FInitialiseurs;
  TMetaContrainteClassDynArray FMetaContraintes;
};
