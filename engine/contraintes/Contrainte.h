// The contract between the engine and the constraint kinds: a constraint
// is applied once to its evaluation context, then asked for values and
// diagnostics place by place. Constraints about a resource fed by its
// cousinages register, per start place, the cousins that block it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/cousinage/Cousinage.h"
#include "rules/MoteurPlacementZV.h"

class TValeurPlace;
class TDiagnosticPlace;
class TEvaluateurDomaine;

enum class TypeCategorieContrainte : uint8_t {
  // The weeks of one place cannot be chosen independently.
  cCategorieContrainteInterSemaine,
};
struct TypeCategoriesContraintes {
  uint8_t FBits = 0;
  constexpr bool Contient(TypeCategorieContrainte A) const { return (FBits >> static_cast<int>(A)) & 1; }
  constexpr void Inclure(TypeCategorieContrainte A) { FBits |= static_cast<uint8_t>(1u << static_cast<int>(A)); }
  constexpr TypeCategoriesContraintes& operator+=(TypeCategoriesContraintes A) {
    FBits |= A.FBits;
    return *this;
  }
  friend constexpr bool operator==(TypeCategoriesContraintes, TypeCategoriesContraintes) = default;
};

class TContrainte;
using TypeListeContraintes = std::vector<TContrainte*>;

class TContrainte : public TObject {
 public:
  explicit TContrainte(TContexteEval* AContexte) : FContexte(AContexte) {}
  ~TContrainte() override { FContexte = nullptr; }

  // Once, after every constraint of the evaluation is generated: false drops
  // the constraint.
  virtual bool Appliquer();
  // Adds this constraint's value terms at the start place.
  virtual void CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& ACibleValeur) {}
  // Adds this constraint's symptoms at the start place, on the weeks the
  // diagnostic still has to diagnose.
  virtual void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible);
  // A new week-choice evaluator, owned by the caller, or nil.
  virtual TEvaluateurDomaine* GetEvaluateurDomaine() { return nullptr; }
  virtual TypeCategoriesContraintes GetCategories() const { return {}; }

  TContexteEval* Contexte() const { return FContexte; }

 protected:
  TContexteEval* FContexte;
};

class TContrainteRessource : public TContrainte {
 public:
  TContrainteRessource(TContexteEval* AContexte, TRessourceEvaluee* ARessource)
      : TContrainte(AContexte), FRessource(ARessource) {}
  TRessourceEvaluee* Ressource() const { return FRessource; }

 protected:
  TRessourceEvaluee* FRessource;
};

class TContrainteCousins : public TContrainteRessource {
 public:
  using TContrainteRessource::TContrainteRessource;
  // Reads AvecSurDiagnostic once the object is whole.
  void AfterConstruction() override;

  // Walks the cousinages of the resource, kind by kind in enumeration order.
  bool Appliquer() override;

  virtual TypeDependancesCousinages DependancesGerees() const {
    return {TypeDependanceCousinage::cFixe, TypeDependanceCousinage::cSynchrone};
  }
  // True to report a blocking cousin even in the weeks it already blocks
  // the place directly.
  virtual bool AvecSurDiagnostic() const { return false; }
  virtual void Initialiser() {}
  virtual bool AccepterCousinage(const TCousinage* ACousinage, TypeDependanceCousinage ADependance);
  virtual void ContribuerCousinageFixe(TCousinage* ACousinage);
  virtual void ContribuerCousinageSynchrone(TCousinage* ACousinage) {}
  virtual void ContribuerCousinageNonPlace(TCousinage* ACousinage) {}
  virtual void ContribuerCousinageHorsDomaine(TCousinage* ACousinage, bool AEstSelf) {}
  virtual bool Finaliser() { return true; }

  // The weeks the cousin already blocks ACoord directly (empty with
  // over-diagnosis or without direct blockers).
  TypeDomaine DomaineGenantDirect(const TypeCoordGrille& ACoord, const TCousinage* ACousinage) const;
  // Registers the cousinage's weeks less the direct ones; answers them.
  TypeDomaine AjouterGenantCousinage(const TypeCoordGrille& ACoord, TCousinage* ACousinage);
  void AjouterGenantSurDomaine(const TypeCoordGrille& ACoord, TCousinage* ACousinage, const TypeDomaine& ADomaine);
  bool CousinDansGrilleEval(const TCousinage* ACousinage) const;
  // False, traced, for a cousin without a place (the null coordinate): a
  // course placed beyond the grid, or the evaluated course's own unplaced
  // weeks. Such a cousin marks no day.
  bool CousinAUnJour(const TCousinage* ACousinage, const char16_t* AGenre) const;
  // Each cousinage registered at ACoord whose weeks meet the weeks still
  // to diagnose gives ASymptome: on the common weeks with ASurDomaine, on
  // the cousinage's weeks otherwise. Nothing once every week is diagnosed.
  void DiagnostiquerGenants(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible, TypeSymptome ASymptome,
                            bool ASurDomaine) const;
  // Per start place, the blocking cousinages (the entry's reference is the
  // cousinage); nil before Appliquer.
  TInfosParPlace* GenantsParPlace() const { return FGenantsParPlace.get(); }

 protected:
  bool FAvecSurDiagnostic = false;
  TPossede<TInfosParPlace> FGenantsParPlace;
};

// A generator: every constraint of its kind that applies to the context,
// owned by the caller. Generators hold no state: a table of these
// functions, walked in the order given, stands for the kinds.
using TMetaContrainte = std::function<TypeListeContraintes(TContexteEval* AContexte)>;
using TMetaContrainteClassDynArray = std::vector<TMetaContrainte>;

// Appends a constraint, growing the list by 10 when full; the generator
// ends by cutting the list to ANombre.
void AjouterContrainteALaListe(TContrainte* AContrainte, TypeListeContraintes& AListe, int& ANombre);
