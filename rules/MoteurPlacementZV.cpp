/*
 * Carries a placement request from the rules to whichever engine the extension registry holds, and
 * gives the refusing answer itself when there is none. A search resolves the base, sizes the
 * evaluation for that base's week and lets the engine fill it; the evaluation is then read place
 * by place. Nothing is kept here between calls: the engine is looked up each time and the shared
 * diagnostics stay with the base.
 */
#include "rules/MoteurPlacementZV.h"

#include "foundation/object/DictionnaireExtensions.h"
#include "model/base/BaseXiZV.h"
#include "rules/BaseRegles.h"

// Both tables are replaced, so an evaluation used for one course can serve the next without
// keeping old weeks. The second table's size, 0 without diagnostics, is what the other methods
// test.
void TypeEvaluationPlacesCours::Dimensionner(uint32_t ANombrePlaces, bool AAvecDiagnostics) {
  DomainesImpossibles.assign(ANombrePlaces, TypeDomaine());
  DomainesParDiagnostic.assign(AAvecDiagnostics ? ANombrePlaces : 0, {});
}

TypeDomaine TypeEvaluationPlacesCours::DomaineImpossible(uint32_t APlace) const {
  return APlace < DomainesImpossibles.size() ? DomainesImpossibles[APlace] : TypeDomaine();
}

TypeDiagnostics TypeEvaluationPlacesCours::DiagnosticsCumulSurDomainePlaceParDomaine(uint32_t APlace,
                                                                                     const TypeDomaine& ADomaine) const {
  TypeDiagnostics causes;
  if (APlace >= DomainesParDiagnostic.size()) return causes;
  const auto& place = DomainesParDiagnostic[APlace];
  // A cause recorded on weeks 3 to 5 is included for a question on weeks 5 to 8, which share week
  // 5, and left out for weeks 6 to 8.
  for (size_t c = 0; c < KNombreDiagnostics; ++c)
    if (!(place[c] * ADomaine).EstVide()) causes.Inclure(static_cast<TypeDiagnostic>(c));
  return causes;
}

void TypeEvaluationPlacesCours::Interdire(uint32_t APlace, const TypeDomaine& ADomaine, TypeDiagnostic ACause) {
  // A wish is recorded as a cause but leaves the place possible. Each table has its own bound test
  // because the diagnostics one may be empty while the other is sized.
  if (ACause != DAucune && ACause != DVoeuCours && ACause != DVoeuRessource && APlace < DomainesImpossibles.size())
    DomainesImpossibles[APlace] += ADomaine;
  if (APlace < DomainesParDiagnostic.size()) DomainesParDiagnostic[APlace][ACause] += ADomaine;
}

TRef<IMoteurPlacementZV> MoteurPlacementZV() { return GetExtension<IMoteurPlacementZV>(); }

bool ChercherMeilleurePlaceCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine, bool AAvecDiagnostics,
                                 TypeEvaluationPlacesCours& AEvaluation, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const uint32_t places = b.ParametresTemps()->PlacesParSemaine();
  AEvaluation.Dimensionner(places, AAvecDiagnostics);
  if (TRef<IMoteurPlacementZV> moteur = MoteurPlacementZV())
    return moteur->ChercherMeilleurePlaceCours(b, ANumeroCours, ADomaine, AEvaluation);
  // With weeks 1 to 3 asked, every place gets weeks 1 to 3 as impossible; the true answer only
  // says that the evaluation can be read.
  for (uint32_t p = 0; p < places; ++p) AEvaluation.Interdire(p, ADomaine, DOccupe);
  return true;
}

bool PlacerCours(uint32_t ANumeroCours, uint32_t APlace, const TypeDomaine& ADomaine, const TypeDomaine& APotentiel,
                 TypeResultatPlacementCours& AResultat, TBaseXiZV* ABase) {
  // Reset first, so that a call without an engine leaves course number 0 rather than an earlier
  // result.
  AResultat = TypeResultatPlacementCours();
  TRef<IMoteurPlacementZV> moteur = MoteurPlacementZV();
  return moteur && moteur->PlacerCours(BaseDesRegles(ABase), ANumeroCours, APlace, ADomaine, APotentiel, AResultat);
}

void CreerDiagnosticsPartages(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  // Released before the engine is asked, so the old diagnostics never remain when there is no
  // engine.
  b.SetDiagnosticsPartages(nullptr);
  if (TRef<IMoteurPlacementZV> moteur = MoteurPlacementZV()) b.SetDiagnosticsPartages(moteur->CreerDiagnosticsPartages(b));
}

TRef<IInterface> DiagnosticsPartages(TBaseXiZV* ABase) { return BaseDesRegles(ABase).DiagnosticsPartages(); }

void LibererDiagnosticsPartages(TBaseXiZV* ABase) { BaseDesRegles(ABase).SetDiagnosticsPartages(nullptr); }
