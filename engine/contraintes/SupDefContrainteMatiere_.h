// The subject of the evaluated course, watched for the student resources
// (classes, TD groups, options): its weekly and daily hour maxima, the
// repulsion of its courses on the same and the neighbouring days, and the
// subjects that may not share a day with it.
#pragma once

#include <set>

#include "engine/contraintes/SupDefContrainteMaxHoraireRessource_.h"
#include "engine/cours/EvaluationCours.h"

// Counts the courses of the concerned subjects held by student resources.
class TContrainteMatiere : public TContrainteMaxHoraire {
 public:
  TContrainteMatiere(TContexteEval* AContexte, TRessourceEvaluee* ARessource, const std::set<uint32_t>& AMatieres,
                     int32_t AMaximum)
      : TContrainteMaxHoraire(AContexte, ARessource, AMaximum), FMatieresConcernees(AMatieres) {}
  bool AccepterCousinage(const TCousinage* ACousinage, TypeDependanceCousinage ADependance) override;
  const std::set<uint32_t>& MatieresConcernees() const { return FMatieresConcernees; }

 protected:
  std::set<uint32_t> FMatieresConcernees;
};

class TContrainteMaxHoraireSemaineMatiere : public TContrainteMatiere {
 public:
  using TContrainteMatiere::TContrainteMatiere;
  bool AccepterCousinage(const TCousinage* ACousinage, TypeDependanceCousinage ADependance) override {
    return TContrainteMatiere::AccepterCousinage(ACousinage, ADependance) && CousinCompteePourLaClasse(ACousinage);
  }
  TypeGrille GrilleConcernee(const TCousinage*) const override { return FContexte->GrilleEval(); }
  TypeSymptome SymptomeDepassement() const override { return DMaxHeureHebdoMatiere; }
};

// Also makes the courses of the subject repel the evaluated one: the
// cousin's duration times the grid's days on its own day, the plain
// duration on the neighbouring days.
class TContrainteMaxHoraireJourMatiere : public TContrainteMatiere {
 public:
  using TContrainteMatiere::TContrainteMatiere;
  bool AccepterCousinage(const TCousinage* ACousinage, TypeDependanceCousinage ADependance) override {
    return TContrainteMatiere::AccepterCousinage(ACousinage, ADependance) && CousinCompteePourLaClasse(ACousinage) &&
           CousinDansGrilleEval(ACousinage);
  }
  void ContribuerCousinageFixe(TCousinage* ACousinage) override;
  void CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& AValeurCible) override;
  TypeSymptome SymptomeDepassement() const override { return DMaxHeureJourMatiere; }

 private:
  void AjouterRepulsion(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, bool AMultiplier,
                        int32_t AIncrement);
  TPossede<TIntegerParSemaineParPlace> FSemainesRepulsivesParPlace;
};

// Any day holding a course of an incompatible subject is forbidden.
class TContrainteIncompatibiliteMatiere : public TContrainteMatiere {
 public:
  using TContrainteMatiere::TContrainteMatiere;
  bool AccepterCousinage(const TCousinage* ACousinage, TypeDependanceCousinage ADependance) override {
    return TContrainteMatiere::AccepterCousinage(ACousinage, ADependance) && CousinDansGrilleEval(ACousinage);
  }
  int32_t ContributionCousinage(const TCousinage*) const override { return 1; }
  int32_t CalculerSeuil() override { return 0; }
  TypeSymptome SymptomeDepassement() const override { return DMatieresIncompatibles; }
};

// For the evaluated course's subject, when the kind watches any subject:
// one constraint per class, TD group or option taking one course at a time.
TypeListeContraintes GenererContraintesMaxHoraireSemaineMatiere(TContexteEval* AContexte);
TypeListeContraintes GenererContraintesMaxHoraireJourMatiere(TContexteEval* AContexte);
TypeListeContraintes GenererContraintesIncompatibiliteMatiere(TContexteEval* AContexte);
