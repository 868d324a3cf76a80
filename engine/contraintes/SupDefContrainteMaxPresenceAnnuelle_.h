// A teacher's yearly maximum of working days (a week and day of the week
// with at least one course): the days already worked count over the whole
// year, the weeks outside the evaluated ones too, and the evaluated course
// may not add a day once the maximum is reached. The count depends on the
// weeks chosen together, so the kind also judges the week choice.
#pragma once

#include <array>

#include "engine/contraintes/Cumuls.h"
#include "engine/cours/EvaluationCours.h"

class TContrainteMaxPresenceAnnuelle : public TContrainteCousins {
 public:
  TContrainteMaxPresenceAnnuelle(TContexteEval* AContexte, TRessourceEvaluee* ARessource, int32_t ASeuilJours)
      : TContrainteCousins(AContexte, ARessource), FSeuilJours(ASeuilJours) {}

  TypeDependancesCousinages DependancesGerees() const override {
    using enum TypeDependanceCousinage;
    return {cFixe, cSynchrone, cHorsDomaine, cHorsDomaineSelf};
  }
  TypeCategoriesContraintes GetCategories() const override;
  TEvaluateurDomaine* GetEvaluateurDomaine() override;
  void Initialiser() override;
  void ContribuerCousinageFixe(TCousinage* ACousinage) override;
  void ContribuerCousinageHorsDomaine(TCousinage* ACousinage, bool AEstSelf) override;
  void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;

  // Whether the weeks of ADomaine can be added at ACoord; with
  // AAvecDomaineResidu the course's own occurrences outside them count.
  bool SemainesAcceptables(const TypeCoordGrille& ACoord, bool AAvecDomaineResidu, const TypeDomaine& ADomaine) const;
  // Kept by the week-choice evaluator for the place's diagnostic.
  TypeElementDiagnostic FDiagSpecial;

 private:
  void MarquerJour(TCumulParPlace& ACumuls, TCousinage* ACousinage, const TypeDomaine& ADomaine);
  int32_t FSeuilJours;
  TPossede<TCumulParPlace> FPresenceJoursParPlace;
  TPossede<TCumulParPlace> FPresenceSeancesSoiMeme;
};

// Per grid day d, the weeks of ADomaine whose value in the counter has bit d.
using TypeDomainesParJour = std::array<TypeDomaine, 7>;
TypeDomainesParJour DomainesParJour(const TCumul& ACumul, int32_t ANombreJours, const TypeDomaine& ADomaine);

// Refuses the weeks that would take the teacher beyond the maximum; when
// every week was refused, the refused weeks go into the place's diagnostic.
class TEvaluateurDomaineMaxPresenceAnnuelle : public TEvaluateurDomaine {
 public:
  explicit TEvaluateurDomaineMaxPresenceAnnuelle(TContrainteMaxPresenceAnnuelle* AContrainte)
      : FContrainte(AContrainte) {}
  int32_t Coef() const override { return 0; }
  int32_t ValeurSemaine(uint32_t) override { return 0; }
  void Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) override;
  TypeAcceptationSemaine AccepterSemaine(uint32_t ASemaine, bool AAvecDomaineResidu,
                                         const TypeDomaine& ADomaineSupp) override;
  void CompleterDiagnosticToutRefuseCauseResidu(const TypeDomaine& ADomaineTeste) override;

 private:
  TContrainteMaxPresenceAnnuelle* FContrainte;
  TypeCoordGrille FCoord = CoordNulle();
  TypeDomaine FSemainesRefusees;
  bool FToutRefuse = false;
};

// One per teacher with a yearly maximum above 0; the teacher's cousinages
// then also cover the weeks outside the evaluated ones.
TypeListeContraintes GenererContraintesMaxPresenceAnnuelle(TContexteEval* AContexte);
