/*
 * Runs the generators over a context, applies the constraints they make and hands the accepted
 * ones to the evaluation. The master context is initialised once, before any evaluation context is
 * created from it.
 */
#include "engine/evaluation/Evaluateur.h"

void TInitialiseurContexte::Appliquer(TContexteMaster*) {
  throw EOperationAbstraite("TInitialiseurContexte", "Appliquer");
}

TContexteEval* TEvaluateur::CreerContexte(uint32_t, TContexteMaster*, uint32_t) {
  throw EOperationAbstraite("TEvaluateur", "CreerContexte");
}

TEvaluation* TEvaluateur::CreerEvaluationContexte(TContexteEval*) {
  throw EOperationAbstraite("TEvaluateur", "CreerEvaluationContexte");
}

void TEvaluateur::AppliquerContraintes(TEvaluation* AEvaluation) {
  // Lists are all generated before the context is prepared, so preparation can count on what every
  // generator left there.
  std::vector<TypeListeContraintes> listes;
  listes.reserve(FMetaContraintes.size());
  for (const TMetaContrainte& generer : FMetaContraintes) listes.push_back(generer(AEvaluation->Contexte()));
  PreparerContexte(AEvaluation->Contexte());
  for (TypeListeContraintes& l : listes)
    for (TContrainte* c : l) {
      // A constraint that declines to apply is freed here, as the evaluation never takes it.
      if (c->Appliquer())
        AEvaluation->AjouterContrainte(c);
      else
        Liberer(c);
    }
  AEvaluation->Finaliser();
}

TEvaluation* TEvaluateur::CreerEvaluation(uint32_t ACours, TContexteMaster* AContexteMaster, uint32_t ADuree) {
  InitialiserContexteMaster(AContexteMaster);
  TEvaluation* e = CreerEvaluationContexte(CreerContexte(ACours, AContexteMaster, ADuree));
  AppliquerContraintes(e);
  return e;
}

void TEvaluateur::EvaluerMulti(const std::vector<uint32_t>& ACours, TContexteMaster* AContexteMaster) {
  InitialiserContexteMaster(AContexteMaster);
  for (uint32_t c : ACours) {
    TPossede<TEvaluation> e(CreerEvaluationContexte(CreerContexte(c, AContexteMaster, 0)));
    AppliquerContraintes(e.get());
    // Without detaching, the end of this turn would destroy the master that the next course needs.
    [[maybe_unused]] TContexteMaster* garde = e->Contexte()->_DetacherContexteMaster();
  }
}

void TEvaluateur::InitialiserContexteMaster(TContexteMaster* AContexteMaster) {
  for (TInitialiseurContexteClass creer : FInitialiseurs) {
    TPossede<TInitialiseurContexte> i(creer());
    i->Appliquer(AContexteMaster);
  }
}
