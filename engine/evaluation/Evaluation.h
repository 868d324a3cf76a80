// An evaluation holds the applied constraints of one evaluated element and
// answers, for a start place, what is wrong there (a diagnostic), how good
// it is (a place value) and which weeks to choose there (week-choice
// evaluators).
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/contraintes/Contrainte.h"
#include "rules/MoteurPlacementZV.h"

// The symptoms are the rules' diagnostic causes, one enumeration.
using TypeSymptomes = TypeDiagnostics;

// A blocker of a diagnostic element, from the diagnostic's pool.
struct TInfoGenant {
  TypeDomaine Domaine;
  uint32_t Numero = 0;
  int32_t Contribution = 0;
  TInfoGenant* InfoSuivante = nullptr;
};

struct TypeElementDiagnostic {
  TRessourceEvaluee* Ressource = nullptr;  // nil for the course itself
  TypeSymptome Symptome = DAucune;
  TypeDomaine Domaine;
  int32_t NombreGenants = 0;
  TInfoGenant* InfoGenants = nullptr;
  bool EstElementDuCours() const { return Ressource == nullptr; }
};
using TypeListeDiagnostics = std::vector<TypeElementDiagnostic>;

TypeElementDiagnostic ElementDiagnostic(TypeSymptome ASymptome, TRessourceEvaluee* ARessource,
                                        const TypeDomaine& ADomaine);
TypeElementDiagnostic ElementDiagnosticDuCours(TypeSymptome ASymptome, const TypeDomaine& ADomaine);

// The symptom categories present in a week: bit i for category i, out of
// Nombre categories (the last one can never be forced).
struct TypeCategoriesSymptomes {
  uint32_t Presentes = 0;
  int32_t Nombre = 0;
};

class TDiagnosticPlace : public TObject {
 public:
  explicit TDiagnosticPlace(const TypeDomaine& ADomaineDiagInitial);
  // Starts again on new initial weeks.
  void Reinitialiser(const TypeDomaine& ADomaineDiagInitial);

  virtual void Clear();
  virtual bool Complet() const { return DomaineDiag.EstVide(); }
  // Wishes only lower the value.
  virtual bool PlacePossible() const;
  virtual bool RenseignerGenants(TypeSymptome) const { return true; }
  // Appends a copy without its blockers; answers its position.
  virtual int32_t Ajouter(const TypeElementDiagnostic& AEltDiag);
  virtual void AjouterGenant(int32_t ARefDiag, uint32_t ANumeroGenant, const TypeDomaine& ADomaine,
                             int32_t AContribution);
  virtual void SetSymptomeHorsGrille();
  // "[" the symptoms "]"; the prefix is not written.
  virtual Chaine Dump(const Chaine& APrefixe) const;
  virtual TypeCategoriesSymptomes CategoriserSymptomes(uint32_t ASemaine) const;

  int32_t AjouterCousinageSurDomaine(TypeSymptome ASymptome, const TCousinage* ACousinage, const TypeDomaine& ADomaine);
  int32_t AjouterCousinage(TypeSymptome ASymptome, const TCousinage* ACousinage);
  TypeListeDiagnostics TousElements() const;
  TypeListeDiagnostics TousElements(const TypeDomaine& ADomaine) const;
  TypeSymptomes TousSymptomes(const TypeDomaine& ADomaine) const;
  // Newest first; NbOccurrences is the contribution.
  TypeNumerosEtDomaines GetGenants(const TypeElementDiagnostic& AEltDiag) const;
  // A copy restricted to ADomaine, its symptom not recorded; -1 when they
  // share no week.
  int32_t AjouterSurDomaine(const TypeElementDiagnostic& AEltDiag, const TypeDomaine& ADomaine);

  int32_t NombreElements() const { return FNbElements; }
  const TypeElementDiagnostic& Element(int32_t A) const { return FElements[static_cast<size_t>(A)]; }
  TypeSymptomes Symptomes;
  TypeDomaine DomaineDiag;

 protected:
  TypeDomaine FDomaineInitial;

 private:
  int32_t AjouterElement(const TypeElementDiagnostic& AEltDiag);
  TInfoGenant* NouveauGenant();
  static constexpr int KTailleBloc = 10;
  std::vector<std::unique_ptr<TInfoGenant[]>> FBlocsGenants;
  size_t FBlocCourant = 0;
  int FUtilisesDansBloc = 0;
  TypeListeDiagnostics FElements;
  int32_t FNbElements = 0;
};

class TValeurPlace : public TObject {
 public:
  void AfterConstruction() override {
    TObject::AfterConstruction();
    Clear();
  }
  virtual void Clear();
  // Negative when A1 is the better value over ADomaine, positive when A2 is.
  virtual int Comparer(const TValeurPlace& A1, const TValeurPlace& A2, const TypeDomaine& ADomaine) const;
  virtual Chaine Dump(const TypeDomaine& ADomaine) const;
};

enum class TypeAcceptationSemaine : uint8_t { cSemaineAcceptee, cSemaineRefusee, cSemaineRefuseeSaturation };

class TEvaluateurDomaine : public TObject {
 public:
  virtual int32_t Coef() const;
  virtual void Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) {}
  // Higher is better.
  virtual int32_t ValeurSemaine(uint32_t ASemaine);
  virtual TypeAcceptationSemaine AccepterSemaine(uint32_t ASemaine, bool AAvecDomaineResidu,
                                                 const TypeDomaine& ADomaineSupp);
  virtual void CompleterDiagnosticToutRefuseCauseResidu(const TypeDomaine& ADomaineTeste) {}
};
using TypeEvaluateursDomaines = std::vector<TEvaluateurDomaine*>;

class TEvaluation;
using TEvaluations = std::vector<TEvaluation*>;

class TEvaluation : public TObject {
 public:
  // Owns the context.
  explicit TEvaluation(TContexteEval* AContexte);
  ~TEvaluation() override;

  virtual TypeEvaluateursDomaines CreerEvaluateursDomaines();
  virtual TypeCoordGrille CoordFils(const TypeCoordGrille& ACoord, TEvaluation* AEvalFils) { return ACoord; }
  virtual TValeurPlace* CreerValeurPlace();
  virtual TDiagnosticPlace* CreerDiagnosticPlace();
  // Takes the constraint.
  virtual void AjouterContrainte(TContrainte* AContrainteAppliquee);

  // True when ACoord is in the evaluation rectangle.
  bool GetDiagnosticPlace(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag, bool ACumuler);
  void GetValeurPlace(const TypeCoordGrille& ACoord, TValeurPlace& AVP, bool ACumuler);
  TypeNumerosEtDomaines GetGenantsDirects(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) const;
  std::map<int32_t, int32_t> PlacesPossiblesParJour(TDiagnosticPlace& ADiagnostic);
  TypeDomaine MeilleurDomaine(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, bool AAvecDomaineResidu,
                              TypeDomaine& AImpossible);
  bool AvecContrainteDeCategorie(TypeCategorieContrainte ACategorie) const {
    return FCategoriesContraintes.Contient(ACategorie);
  }
  // Takes the child evaluations (nil entries allowed).
  void SetEvaluationsFils(const TEvaluations& AEvaluations);
  void Finaliser() { FContraintesAppliquees.resize(static_cast<size_t>(FNbContraintesAppliquees)); }
  Chaine Dump(TDiagnosticPlace& ADiagnostic, const Chaine& APrefixe, const TypeCoordGrille& ACoord);
  // Built on first call, kept for the evaluation's lifetime.
  const TypeEvaluateursDomaines& GetEvaluateursDomaines();

  TContexteEval* Contexte() const { return FContexte.get(); }
  TContrainte* ContrainteAppliquee(int32_t A) const { return FContraintesAppliquees[static_cast<size_t>(A)].get(); }
  int32_t NbContraintesAppliquees() const { return FNbContraintesAppliquees; }

 protected:
  TPossede<TContexteEval> FContexte;
  std::vector<TPossede<TContrainte>> FContraintesAppliquees;
  int32_t FNbContraintesAppliquees = 0;
  // Their contexts share this evaluation's master.
  std::vector<TPossede<TEvaluation>> FEvaluationsFils;
  TypeCategoriesContraintes FCategoriesContraintes;
  TypeEvaluateursDomaines FEvaluateursDomaines;
  std::vector<TPossede<TEvaluateurDomaine>> FEvaluateursDomainesPossedes;
  bool FEvaluateursDomainesEnCache = false;
};

// The default week choice: the weeks of the best symptom category present
// at the place.
class TEvaluateurDomainePossibilite : public TEvaluateurDomaine {
 public:
  explicit TEvaluateurDomainePossibilite(TEvaluation* AEval);
  int32_t Coef() const override { return 2147483647; }
  void Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) override;
  int32_t ValeurSemaine(uint32_t ASemaine) override;
  TypeAcceptationSemaine AccepterSemaine(uint32_t ASemaine, bool AAvecDomaineResidu,
                                         const TypeDomaine& ADomaineSupp) override;
  static bool IndiquePlaceImpossible(int64_t AValeur) { return AValeur <= -2147483648LL; }
  // 0 without category, else the position of the last one present + 2.
  int32_t CategorieSemaine(uint32_t ASemaine, bool& ANonForcable);

 private:
  TEvaluation* FEval;
  TPossede<TDiagnosticPlace> FDiag;
  int32_t FMeilleure = -1;
  int32_t FEvalSemaine[52];
  int32_t FCategorieNonForcable = -1;
};
