// A teacher's working days and half-days per week, the minimum spacing
// between two courses of a resource, and the breaks a course must not
// straddle.
#pragma once

#include <vector>

#include "engine/contraintes/Cumuls.h"
#include "engine/cours/EvaluationCours.h"

// Per place and week, the days of the teacher's fixed courses, three bits
// per grid day j at 3j: 4 the day is worked, 2 its morning, 1 its
// afternoon. A week where the evaluated course would add a day (or a
// half-day) beyond the maximum is reported.
class TContrainteDJT : public TContrainteCousins {
 public:
  // The midday period is Debut to Fin + 1 of the half-board settings when
  // they are active with Debut < Fin, else the half-day place.
  TContrainteDJT(TContexteEval* AContexte, TRessourceEvaluee* ARessource, int32_t ASeuilJour,
                 int32_t ASeuilDemiJour);
  void Initialiser() override;
  void ContribuerCousinageFixe(TCousinage* ACousinage) override;
  void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;

  // A start at or before the midday start works the morning; a last slot
  // reaching the slot after midday works the afternoon.
  int32_t MasqueJour(const TypeCoordGrille& ACoord, TypeHoraire ADuree) const;
  struct TypeJoursEtDemiJours {
    int32_t Jours = 0;
    int32_t DemiJours = 0;
  };
  // A day worked only within the midday period counts as one half-day.
  TypeJoursEtDemiJours CompterJours(int32_t AMasque) const;
  TypeHoraire DebutMidi() const { return FDebutMidi; }
  TypeHoraire ApresFinMidi() const { return FApresFinMidi; }

 private:
  TypeHoraire FDebutMidi = 0;
  TypeHoraire FApresFinMidi = 0;
  int32_t FSeuilJour;
  int32_t FSeuilDemiJour;
  TPossede<TCumulParPlace> FPresenceParPlace;
};

// Forbids the starts that leave fewer than the spacing slots between the
// evaluated course and a fixed cousin of the same day.
class TContrainteEspacementCours : public TContrainteCousins {
 public:
  using TContrainteCousins::TContrainteCousins;
  TypeDependancesCousinages DependancesGerees() const override { return {TypeDependanceCousinage::cFixe}; }
  void Initialiser() override;
  bool AccepterCousinage(const TCousinage* ACousinage, TypeDependanceCousinage ADependance) override;
  void ContribuerCousinageFixe(TCousinage* ACousinage) override;
  void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;

 private:
  TypeHoraire FEspacement = 0;
};

// A course that keeps to the breaks must not straddle an active break of
// the half-board settings (a break at place r lies between slots r - 1
// and r).
class TContrainteRecreation : public TContrainte {
 public:
  using TContrainte::TContrainte;
  // False without an active break.
  bool Appliquer() override;
  void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;

 private:
  std::vector<TypeHoraire> FRecres;
};

// One per teacher whose weekly day and half-day maxima are not both 0.
TypeListeContraintes GenererContraintesDJT(TContexteEval* AContexte);
// Nothing when both spacings are 0; else one per teacher (teacher spacing)
// or class, TD group or option (student spacing) whose spacing is not 0.
TypeListeContraintes GenererContraintesEspacementCours(TContexteEval* AContexte);
// One when the evaluated course keeps to the breaks.
TypeListeContraintes GenererContraintesRecreation(TContexteEval* AContexte);
