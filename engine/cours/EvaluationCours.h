// The evaluation of a course: the value of a start place in eight rows of
// weekly values with its weighted estimate, the four symptom categories
// that rank the weeks of a place, the week-choice evaluators of a mobile
// course and the search of the course's best start place and weeks.
#pragma once

#include <array>
#include <cstdint>

#include "engine/cours/ContextesCours.h"
#include "engine/evaluation/Evaluation.h"
#include "foundation/containers/EnsembleCardinal.h"

enum TypeGenreValPlace : uint8_t {
  GVP_VoeuxRessource,
  GVP_VoeuxCours,
  GVP_IndisposDuresRessource,
  GVP_IndisposDuresCours,
  GVP_NbTDMemeDuree,
  GVP_RepulsionMatiere,
  GVP_AncienneValeurEvalRess,
  GVP_EstimationAncienneValeur,
};
inline constexpr size_t KNombreGenresValPlace = 8;
using TypeCoefsGenresValPlace = std::array<int32_t, KNombreGenresValPlace>;

class TValeurPlaceCours : public TValeurPlace {
 public:
  // The coefficient of each row in the estimate, process-wide.
  static TypeCoefsGenresValPlace CoefsGenresValPlace;
  static void DeclarerCoefs(int32_t ACoefVoeuCours, int32_t ACoefVoeuRessource, int32_t ACoefTD,
                            int32_t ACoefRepulsionMatiere);

  void Clear() override;
  // The estimate takes the weighted value only when it is positive.
  void AjouterValeur(int32_t AValeur, TypeGenreValPlace AGenre, const TypeDomaine& ADomaine);
  // The estimate takes every weighted weekly value under a positive
  // coefficient, and none under another.
  void AjouterValeurs(const TypeIntegerParSemaine& AValeurs, TypeGenreValPlace AGenre, const TypeDomaine& ADomaine);
  const TypeIntegerParSemaine& EstimerAncienneValeur(const TypeDomaine&) const {
    return Valeurs[GVP_EstimationAncienneValeur];
  }
  // The estimate of A2 less that of A1 over ADomaine: negative when A1 is
  // the better.
  int Comparer(const TValeurPlace& A1, const TValeurPlace& A2, const TypeDomaine& ADomaine) const override;
  Chaine Dump(const TypeDomaine&) const override { return u"todo"; }

  std::array<TypeIntegerParSemaine, KNombreGenresValPlace> Valeurs{};
};

// 0 resource limits, 1 occupation and sites, 2 public holiday, 3 an
// occupation that cannot be forced (the last one).
class TDiagnosticPlaceCours : public TDiagnosticPlace {
 public:
  using TDiagnosticPlace::TDiagnosticPlace;
  TypeCategoriesSymptomes CategoriserSymptomes(uint32_t ASemaine) const override;
};

class TEvaluationCours;

// Takes weeks until the course has exactly its number of weeks.
class TEvaluateurDomaineMobile : public TEvaluateurDomaine {
 public:
  explicit TEvaluateurDomaineMobile(int32_t ANbSemaines) : FNbSemaines(ANbSemaines) {}
  int32_t Coef() const override { return 10000; }
  int32_t ValeurSemaine(uint32_t) override { return 0; }
  TypeAcceptationSemaine AccepterSemaine(uint32_t ASemaine, bool AAvecDomaineResidu,
                                         const TypeDomaine& ADomaineSupp) override;
  int32_t NbSemaines() const { return FNbSemaines; }

 private:
  int32_t FNbSemaines;
};

// Ranks the weeks of a place by their estimated value.
class TEvaluateurDomaineMeilleurePlace : public TEvaluateurDomaine {
 public:
  explicit TEvaluateurDomaineMeilleurePlace(TEvaluationCours* AEvaluation) : FEvaluation(AEvaluation) {}
  int32_t Coef() const override { return 1; }
  void Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) override;
  int32_t ValeurSemaine(uint32_t ASemaine) override { return FValeurParSemaine[ASemaine]; }
  TypeAcceptationSemaine AccepterSemaine(uint32_t, bool, const TypeDomaine&) override {
    return TypeAcceptationSemaine::cSemaineAcceptee;
  }

 private:
  TEvaluationCours* FEvaluation;
  TypeIntegerParSemaine FValeurParSemaine;
};

class TEvaluationCours : public TEvaluation {
 public:
  // Owns the context.
  explicit TEvaluationCours(TContexteEvalCours* AContexte);

  TValeurPlace* CreerValeurPlace() override;
  TDiagnosticPlace* CreerDiagnosticPlace() override;
  // A mobile course adds its two week-choice evaluators.
  TypeEvaluateursDomaines CreerEvaluateursDomaines() override;

  // The weighted estimate of the place, per week.
  TypeIntegerParSemaine EstimerValeurPlace(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine);
  // Around the half-board place when courses gather there, else the slot.
  int32_t DistanceDemiJournee(TypeHoraire AHoraire, TypeHoraire ADuree) const;
  // True with the best start place and its weeks; the null coordinate when
  // every place is impossible (the weeks are then the best impossible
  // candidate's). Per place, the weeks found and the impossible ones are
  // recorded when their containers have a grid, and the weekly estimates
  // when AValeursDetaillees is given.
  bool MeilleurePlaceCours(const TypeDomaine& ADomaine, uint32_t ANombreSeances, bool AAvecDomaineResidu,
                           const EnsembleCardinal& APlacesPrioritaires, TypeCoordGrille& AMeilleureCoord,
                           TypeDomaine& AMeilleurDomaine, TypeDomaineParPlace& ADomaineParCoord,
                           TypeDomaineParPlace& ADomaineImpossibleParCoord,
                           TIntegerParSemaineParPlace* AValeursDetaillees);
  bool MeilleurePlaceCours(const TypeDomaine& ADomaine, uint32_t ANombreSeances,
                           const EnsembleCardinal& APlacesPrioritaires, TypeCoordGrille& AMeilleureCoord,
                           TypeDomaine& AMeilleurDomaine);
  // How many weekly occurrences can be placed at one place and overall;
  // false when they could be placed only in part.
  bool NbSeancesPlacables(const TypeDomaine& ADomaine, uint32_t ANombreSeances, uint32_t& APlacablesMemePlace,
                          uint32_t& APlacablesTotal);

  TContexteEvalCours* ContexteCours() const { return static_cast<TContexteEvalCours*>(Contexte()); }
  int32_t NbSemainesMobiles() const { return FNbSemainesMobiles; }

 private:
  struct TypeCandidat;
  void CalculerTotalCandidat(TypeCandidat& ACandidat);
  bool MeilleurCandidat(TypeCandidat& A, TypeCandidat& B);

  int32_t FNbSemainesMobiles = 0;
  TPossede<TValeurPlaceCours> FValeurPlace;
};
