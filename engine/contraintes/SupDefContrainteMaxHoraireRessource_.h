// A resource's own hour maxima, per week and per day, counted in slots of
// the week grid: the weeks where the resource's fixed courses plus the
// evaluated one would go beyond the maximum are reported.
#pragma once

#include "engine/contraintes/Cumuls.h"
#include "engine/cours/RessourcesZV.h"

// A class counts only the courses of classes, not those of its TD groups
// or options; any other resource counts them all.
bool CousinCompteePourLaClasse(const TCousinage* ACousinage);

// The threshold kinds bounded by a maximum of the resource or of a
// subject, read once at generation: the threshold is that maximum less the
// evaluated duration.
class TContrainteMaxHoraire : public TContrainteSeuilStd {
 public:
  TContrainteMaxHoraire(TContexteEval* AContexte, TRessourceEvaluee* ARessource, int32_t AMaximum)
      : TContrainteSeuilStd(AContexte, ARessource), FMaximum(AMaximum) {}
  int32_t CalculerSeuil() override { return FMaximum - FContexte->DureeEvaluee(); }

 protected:
  int32_t FMaximum;
};

class TContrainteMaxHoraireSemaineRessource : public TContrainteMaxHoraire {
 public:
  using TContrainteMaxHoraire::TContrainteMaxHoraire;
  bool AccepterCousinage(const TCousinage* ACousinage, TypeDependanceCousinage ADependance) override {
    return TContrainteMaxHoraire::AccepterCousinage(ACousinage, ADependance) && CousinCompteePourLaClasse(ACousinage);
  }
  // The whole evaluation rectangle.
  TypeGrille GrilleConcernee(const TCousinage*) const override { return FContexte->GrilleEval(); }
  TypeSymptome SymptomeDepassement() const override { return DMaxHeureHebdoRessource; }
};

class TContrainteMaxHoraireJourRessource : public TContrainteMaxHoraire {
 public:
  using TContrainteMaxHoraire::TContrainteMaxHoraire;
  bool AccepterCousinage(const TCousinage* ACousinage, TypeDependanceCousinage ADependance) override {
    return TContrainteMaxHoraire::AccepterCousinage(ACousinage, ADependance) && CousinCompteePourLaClasse(ACousinage);
  }
  TypeSymptome SymptomeDepassement() const override { return DMaxHeureJourRessource; }
};

// One per teacher, class, TD group or option taking one course at a time
// whose maximum of the kind is not 0.
TypeListeContraintes GenererContraintesMaxHoraireSemaineRessource(TContexteEval* AContexte);
TypeListeContraintes GenererContraintesMaxHoraireJourRessource(TContexteEval* AContexte);
