// The lunch break: each resource of the chosen genres keeps, every day and
// week, a free run of at least the service duration inside the half-board
// window (slots Debut to Fin - 1), before or after the evaluated course.
#pragma once

#include <vector>

#include "engine/cours/EvaluationCours.h"

// Per start cell, the weeks the resource is present and, for a course of
// the evaluated duration starting there, one more than the free window
// slots left before it and after it.
struct TypeOccup {
  TypeDomaine DomaineDP;
  TypeIntegerParSemaine OccupAvant;
  TypeIntegerParSemaine OccupApres;
};

// Every operation does nothing (or answers zeros) outside its grid.
class TOccupationDP : public TObject {
 public:
  explicit TOccupationDP(const TypeGrille& AGrille);
  void Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, int32_t AValAvant, int32_t AValApres);
  TypeIntegerParSemaine GetDureeAvant(const TypeCoordGrille& ACoord) const;
  TypeIntegerParSemaine GetDureeApres(const TypeCoordGrille& ACoord) const;
  // Lowers, on the weeks of ADomaine, the value before (or after) to the
  // larger of AValeurMax and the week's AValeursMax.
  void SetCumulMax(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, int32_t AValeurMax,
                   const TypeIntegerParSemaine& AValeursMax, bool AAvant);
  // The weeks whose free run before (after) is too short, or all of
  // ADomaine on a side that is blocked anyway.
  void GetDomainesDansSeuil(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, int32_t ADureeService,
                            bool ADebutBloque, bool AFinBloquee, TypeDomaine& ADomaineBloqueAvant,
                            TypeDomaine& ADomaineBloqueApres) const;

 private:
  const TypeOccup* Occup(const TypeCoordGrille& ACoord) const;
  TypeOccup* Occup(const TypeCoordGrille& ACoord) {
    return const_cast<TypeOccup*>(static_cast<const TOccupationDP*>(this)->Occup(ACoord));
  }
  TypeGrille FGrille;
  std::vector<TypeOccup> FOccupDP;
};

class TContrainteDemiPension : public TContrainteCousins {
 public:
  using TContrainteCousins::TContrainteCousins;
  bool Appliquer() override;
  // Reads the window; false when no start place can touch it.
  bool Applicable();
  void Initialiser() override;
  bool AccepterCousinage(const TCousinage* ACousinage, TypeDependanceCousinage ADependance) override;
  void ContribuerCousinageFixe(TCousinage* ACousinage) override;
  void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;
  const TypeGrille& GrilleDP() const { return FGrilleDP; }

 private:
  TypeDomaine DomaineRessource() const;
  TypeHoraire FDebutDemiPension = 0;
  TypeHoraire FFinDemiPension = 0;
  TypeHoraire FDureeService = 0;
  TypeHoraire FPremierHoraireDP = 0;
  TypeGrille FGrilleDP;
  TPossede<TOccupationDP> FOccupationDP;
};

// Nothing unless half-board is active with Debut < Fin; then one per
// evaluated resource of the chosen genres.
TypeListeContraintes GenererContraintesDemiPension(TContexteEval* AContexte);
