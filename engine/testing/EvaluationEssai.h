// An evaluation for the engine's tests: a recording constraint kind that
// reports the symptoms it is given, a diagnostic with two symptom
// categories (a softly locked course can be forced, an occupied place
// cannot), a place value that sums what the constraints add, and an
// evaluator over the test base's grid.
#pragma once

#include <string>
#include <vector>

#include "engine/evaluation/Evaluateur.h"

namespace TestZV {

class TDiagnosticPlaceEssai : public TDiagnosticPlace {
 public:
  using TDiagnosticPlace::TDiagnosticPlace;
  TypeCategoriesSymptomes CategoriserSymptomes(uint32_t ASemaine) const override {
    TypeCategoriesSymptomes c{0, 2};
    for (const TypeElementDiagnostic& e : TousElements())
      if (e.Domaine.Contient(ASemaine)) {
        if (e.Symptome == DOccupeVerrouilleSouple) c.Presentes |= 1;
        if (e.Symptome == DOccupe) c.Presentes |= 2;
      }
    return c;
  }
};

class TValeurPlaceEssai : public TValeurPlace {
 public:
  void Clear() override { Total = 0; }
  int Comparer(const TValeurPlace& A1, const TValeurPlace& A2, const TypeDomaine&) const override {
    int64_t a = static_cast<const TValeurPlaceEssai&>(A1).Total, b = static_cast<const TValeurPlaceEssai&>(A2).Total;
    return a > b ? -1 : a < b ? 1 : 0;
  }
  Chaine Dump(const TypeDomaine&) const override { return u"valeur"; }
  int64_t Total = 0;
};

class TEvaluationEssai : public TEvaluation {
 public:
  using TEvaluation::TEvaluation;
  TValeurPlace* CreerValeurPlace() override { return Creer<TValeurPlaceEssai>(); }
  TDiagnosticPlace* CreerDiagnosticPlace() override {
    return Creer<TDiagnosticPlaceEssai>(FContexte->DomaineEvalue());
  }
};

// Reports each symptom on its weeks at every place, and writes to its
// journal what it is asked, in order.
class TContrainteEssai : public TContrainte {
 public:
  struct TypeSymptomeSurDomaine {
    TypeSymptome Symptome;
    TypeDomaine Domaine;
  };
  TContrainteEssai(TContexteEval* AContexte, std::string ANom, std::vector<std::string>* AJournal,
                   std::vector<TypeSymptomeSurDomaine> ASymptomes = {}, bool AGardee = true)
      : TContrainte(AContexte), FNom(std::move(ANom)), FJournal(AJournal), FSymptomes(std::move(ASymptomes)),
        FGardee(AGardee) {}
  bool Appliquer() override {
    FJournal->push_back("appliquer " + FNom);
    return FGardee;
  }
  void CalculerDiagnostic(const TypeCoordGrille&, TDiagnosticPlace& ADiag) override {
    FJournal->push_back("diagnostic " + FNom);
    for (const TypeSymptomeSurDomaine& s : FSymptomes) {
      TypeDomaine d = s.Domaine * ADiag.DomaineDiag;
      if (!d.EstVide()) ADiag.Ajouter(ElementDiagnosticDuCours(s.Symptome, d));
    }
  }
  void CalculerValeur(const TypeCoordGrille&, TValeurPlace& AValeur) override {
    FJournal->push_back("valeur " + FNom);
    static_cast<TValeurPlaceEssai&>(AValeur).Total += 1;
  }
  TypeCategoriesContraintes GetCategories() const override {
    TypeCategoriesContraintes c;
    if (FNom == "intersemaine") c.Inclure(TypeCategorieContrainte::cCategorieContrainteInterSemaine);
    return c;
  }

 private:
  std::string FNom;
  std::vector<std::string>* FJournal;
  std::vector<TypeSymptomeSurDomaine> FSymptomes;
  bool FGardee;
};

// Elements of duration ADuree (2 when 0 is asked).
class TEvaluateurEssai : public TEvaluateur {
 public:
  using TEvaluateur::TEvaluateur;
  TContexteEval* CreerContexte(uint32_t ACours, TContexteMaster* AContexteMaster, uint32_t ADuree) override {
    return Creer<TContexteEval>(AContexteMaster, ACours, static_cast<TypeHoraire>(ADuree ? ADuree : 2));
  }
  TEvaluation* CreerEvaluationContexte(TContexteEval* AContexte) override {
    return Creer<TEvaluationEssai>(AContexte);
  }
  void PreparerContexte(TContexteEval* AContexte) override { Preparations.push_back(AContexte->CoursEvalue()); }
  std::vector<uint32_t> Preparations;
};

}  // namespace TestZV
