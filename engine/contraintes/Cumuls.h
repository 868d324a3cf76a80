// Cumulative counters: per grid cell, one Integer per week with the list of
// the contributions (cousinages) that made it; and the base of the
// threshold kinds, which counts every fixed cousin at the places it
// concerns and reports the weeks whose count goes beyond a threshold.
// Counters and contributions come from pools sized to the counters and
// are released with them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/contraintes/Contrainte.h"
#include "engine/grille/PoolObjets.h"
#include "rules/MoteurPlacementZV.h"

class TDetailCumul : public TObject {
 public:
  TDetailCumul* DetailSuivant = nullptr;
  TCousinage* Cousinage = nullptr;
  TypeDomaine Domaine;
  int32_t Contrib = 0;  // the amount added, or the bit mask ORed in
};

// Moves to the next detail; false (ADetail unchanged) when there is none.
bool DetailSuivant(TDetailCumul*& ADetail);

class TCumul : public TObject {
 public:
  // At the head of the list.
  void AjouterDetail(TDetailCumul* ADetail);
  // Every contribution came from a resource standing for the evaluated one.
  bool Homogene() const { return FRessource != nullptr; }
  // The weeks of ADomaine that received a contribution and whose value is
  // strictly greater than ASeuil.
  TypeDomaine DomaineDepassantSeuil(int32_t ASeuil, const TypeDomaine& ADomaine) const;
  // Nothing for a contribution of 0 or no week.
  void Incrementer(TRessourceCousine* ACousine, const TypeDomaine& ADomaine, int32_t AContribution);
  // ORs a bit mask into the weeks: the counter then holds bit sets.
  void Disjonction(TRessourceCousine* ACousine, const TypeDomaine& ADomaine, int32_t AMasque);
  void Cumuler(TRessourceCousine* ACousine, const TypeIntegerParSemaine& ACumul, const TypeDomaine& ADomaine);
  // The values of AModele, without its details.
  void SetCumul(const TCumul& AModele);

  TDetailCumul* RefPremierDetail = nullptr;  // newest first
  // The evaluated resource while every contributor stood for it.
  TRessourceEvaluee* FRessource = nullptr;
  // The first contributor that did not.
  TRessourceCousine* FRessourcePartielle = nullptr;
  int32_t CumulMax = 0;
  TypeDomaine Domaine;
  TypeIntegerParSemaine CumulParSemaine;
  int32_t NbElems = 0;

 private:
  void Contribue(TRessourceCousine* ACousine);
};

class TCumuls : public TObject {
 public:
  // With details.
  TCumuls(int32_t ATaille, TRessourceEvaluee* ARessource) : TCumuls(ATaille, ARessource, true) {}
  static TCumuls* CreateSansDetails(int32_t ATaille, TRessourceEvaluee* ARessource) {
    return Creer<TCumuls>(ATaille, ARessource, false);
  }
  TCumuls(int32_t ATaille, TRessourceEvaluee* ARessource, bool AAvecDetails);

  // Nil when none yet, or outside.
  TCumul* GetCumul(int32_t APosition) const;
  // Nil outside.
  TCumul* GetOrCreateCumul(int32_t APosition);
  void IncrementerCumul(int32_t APosition, TCousinage* ACousinage, const TypeDomaine& ADomaine,
                        int32_t AContribution);
  void DisjonctionCumul(int32_t APosition, TCousinage* ACousinage, const TypeDomaine& ADomaine, int32_t AMasque);
  bool EstVide() const { return FEstVide; }
  bool AvecDetails() const { return FAvecDetails; }
  int32_t Taille() const { return static_cast<int32_t>(FCumuls.size()); }

 private:
  TDetailCumul* NouveauDetail(TCumul& ACumul, TCousinage* ACousinage, const TypeDomaine& ADomaine, int32_t AContrib);
  // The detail first (also for a contribution that changes nothing).
  void Contribuer(int32_t APosition, TCousinage* ACousinage, const TypeDomaine& ADomaine, int32_t AValeur,
                  void (TCumul::*AOperation)(TRessourceCousine*, const TypeDomaine&, int32_t));

  bool FAvecDetails;
  TPoolObjets<TCumul> FAllocateurCumul;
  TPoolObjets<TDetailCumul> FAllocateurDetails;
  std::vector<TCumul*> FCumuls;
  bool FEstVide = true;
  TRessourceEvaluee* FRessource;
};

// One counter per cell of a grid, counted row by row.
class TCumulParPlace : public TCumuls {
 public:
  TCumulParPlace(const TypeGrille& AGrille, TRessourceEvaluee* ARessource, bool AAvecDetails = true)
      : TCumuls(AGrille.NombreCellules(), ARessource, AAvecDetails), FGrille(AGrille) {}
  static TCumulParPlace* CreateSansDetails(const TypeGrille& AGrille, TRessourceEvaluee* ARessource) {
    return Creer<TCumulParPlace>(AGrille, ARessource, false);
  }
  TCumul* GetCumul(const TypeCoordGrille& ACoord) const { return TCumuls::GetCumul(FGrille.Cellule(ACoord)); }
  TCumul* GetOrCreateCumul(const TypeCoordGrille& ACoord) {
    return TCumuls::GetOrCreateCumul(FGrille.Cellule(ACoord));
  }
  void IncrementerCumul(const TypeCoordGrille& ACoord, TCousinage* ACousinage, const TypeDomaine& ADomaine,
                        int32_t AContribution) {
    TCumuls::IncrementerCumul(FGrille.Cellule(ACoord), ACousinage, ADomaine, AContribution);
  }
  void DisjonctionCumul(const TypeCoordGrille& ACoord, TCousinage* ACousinage, const TypeDomaine& ADomaine,
                        int32_t AMasque) {
    TCumuls::DisjonctionCumul(FGrille.Cellule(ACoord), ACousinage, ADomaine, AMasque);
  }
  const TypeGrille& Grille() const { return FGrille; }

 private:
  TypeGrille FGrille;
};

// The base of the threshold kinds: each fixed cousin adds its
// contribution to the counter of every place it concerns; a place whose
// count goes beyond the threshold gets the kind's symptom on those weeks,
// with every contribution as blocker.
class TContrainteSeuilStd : public TContrainteCousins {
 public:
  using TContrainteCousins::TContrainteCousins;

  void Initialiser() override;
  bool AccepterCousinage(const TCousinage* ACousinage, TypeDependanceCousinage ADependance) override;
  void ContribuerCousinageFixe(TCousinage* ACousinage) override;
  // False (the constraint dropped) when no cousin contributed.
  bool Finaliser() override;
  // A negative threshold counts as 0.
  void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;

  virtual void ContribuerALaPlace(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, TCousinage* ACousinage);
  // The cousin's day across the evaluation rectangle; empty outside it.
  virtual TypeGrille GrilleConcernee(const TCousinage* ACousinage) const;
  virtual int32_t ContributionCousinage(const TCousinage* ACousinage) const { return ACousinage->DureeCousin; }
  virtual int32_t CalculerSeuil();
  virtual TypeSymptome SymptomeDepassement() const;

  int32_t Seuil() const { return FSeuil; }
  TCumulParPlace* CumulParPlace() const { return FCumulParPlace.get(); }

 protected:
  int32_t FSeuil = 0;
  TPossede<TCumulParPlace> FCumulParPlace;
};
