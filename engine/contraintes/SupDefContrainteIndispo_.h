// The kinds that do not depend on the other courses: the unavailabilities
// and wishes of the course and of its resources, and the public holidays.
#pragma once

#include <array>
#include <vector>

#include "engine/cours/EvaluationCours.h"
#include "model/tables/DisponibiliteCours.h"

// An interval of places (both ends included, day then slot) and the
// element reported at the starts that reach into it.
struct TypeIndispo {
  TypeCoordGrille CoordDebut;
  TypeCoordGrille CoordFin;
  TypeElementDiagnostic Diag;
};

// Registers intervals of places; a start place is reported when a course
// of the evaluated duration starting there would reach into one.
class TContrainteIndispo : public TContrainteRessource {
 public:
  using TContrainteRessource::TContrainteRessource;
  // False (the constraint dropped) when no interval registered a place.
  bool Appliquer() override;
  void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;
  virtual void CollecterIndispos();

  // Registers every start from the interval's start, shifted back by the
  // duration less one, to its end, within the evaluation rectangle; an
  // interval that registers nothing is forgotten.
  void AjouterIndispo(const TypeIndispo& AIndispo);
  int32_t NbIndispos() const { return FNbIndispos; }
  const TypeIndispo& Indispo(int32_t A) const { return FIndispos[static_cast<size_t>(A)]; }
  TInfosParPlace* IndisposParPlace() const { return FIndisposParPlace.get(); }

 protected:
  TPossede<TInfosParPlace> FIndisposParPlace;
  std::vector<TypeIndispo> FIndispos;  // grown by 100
  int32_t FNbIndispos = 0;
};

// The articles of the product's data: without resource, those of the
// course (its parent's for a child); for a TD group or an option, those of
// its classes; for any other resource, its own.
class TContrainteIndispoZV : public TContrainteIndispo {
 public:
  using TContrainteIndispo::TContrainteIndispo;
  void CollecterIndispos() override;
  // The overlap length of the course with each interval, in the value row
  // of its symptom.
  void CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& ACibleValeur) override;

 private:
  TContexteEvalCours& ContexteCours() const { return static_cast<TContexteEvalCours&>(*FContexte); }
  template <class TypeArticle>
  void AjouterDisponibilite(const TypeArticle& AArticle, TypeSymptome AVoeu, TypeSymptome AIndispo,
                            const TypeDomaine& AExclues);
};

// The weeks in which the day of a place is a public holiday.
class TContrainteJourFerie : public TContrainte {
 public:
  using TContrainte::TContrainte;
  bool Appliquer() override;
  void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;

 private:
  // Per grid column of the working days.
  std::array<TypeDomaine, 7> FDomaineOuFerie{};
};

// The course's unavailability constraint, then one per evaluated resource.
TypeListeContraintes GenererContraintesIndispo(TContexteEval* AContexte);
TypeListeContraintes GenererContraintesJourFerie(TContexteEval* AContexte);
