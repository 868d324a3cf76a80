// The master context of one calculation (the week grid, the weeks under
// evaluation, the start places the caller wants, the temporary placements
// and removals made during the calculation) and the evaluation context of
// one evaluated element.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/grille/ConteneursGrille.h"
#include "foundation/object/Possede.h"
#include "platform/exception/Exception.h"

// The call of an operation a class does not give, naming the class.
class EOperationAbstraite : public Exception {
 public:
  EOperationAbstraite(const char* AClasse, const char* AOperation);
};

// The place number that means "removed from its place in these weeks".
inline constexpr uint32_t KPlaceRetrait = 0xFFFFFFFFu;

// Course number -> (place number -> weeks).
class TPlacementsParCours : public TObject {
 public:
  TAssociationCardinalDomaine* GetPlacementDuCours(uint32_t ANumeroCours) const;
  TAssociationCardinalDomaine* GetReadWritePlacementDuCours(uint32_t ANumeroCours);

 private:
  std::map<uint32_t, TPossede<TAssociationCardinalDomaine>> FParCours;
};

class TPlacementsTemporaires : public TObject {
 public:
  TPlacementsTemporaires();
  void Placer(uint32_t ACours, uint32_t APlace, const TypeDomaine& ADomaine);
  void Deposer(const std::vector<uint32_t>& ACours, const TypeDomaine& ADomaine);
  // The explicit places of the course (NbOccurrences 0), ascending; the
  // weeks it is removed in and all the weeks its records touch.
  TypeNumerosEtDomaines GetPlacementsExplicites(uint32_t ACours, const TypeDomaine& ADomaine,
                                                TypeDomaine& ADomaineNonPlace, TypeDomaine& ADomaineTmp) const;

 private:
  TPossede<TPlacementsParCours> FPlacementsParCours;
};

class TContexteMaster : public TObject {
 public:
  TContexteMaster(const TypeGrille& AGrilleMaster, const TypeDomaine& ADomaineEvaluation);
  ~TContexteMaster() override;

  // Day x slots per day + slot; one past the last place for the null coordinate.
  uint32_t CoordEnPlace(const TypeCoordGrille& ACoord) const;
  // The null coordinate for every place beyond the grid.
  TypeCoordGrille PlaceEnCoord(uint32_t APlace) const;

  void SetGrilleUser(const TypeGrille& AGrille) { FGrilleUser = AGrille; }
  void SetGrillePlaceUnique(uint32_t APlace);
  // Takes AVal without owning it; frees the placements the master owned.
  void SetPlacementsTmp(TPlacementsTemporaires* AVal);
  void Deposer(const std::vector<uint32_t>& ACours, const TypeDomaine& ADomaine);
  void Placer(uint32_t ACours, uint32_t APlace, const TypeDomaine& ADomaine);
  // The places the course occupies within ADomaine as the calculation sees
  // them, and the weeks of ADomaine in which it has none.
  virtual TypeNumerosEtDomaines GetPlacements(uint32_t ACours, const TypeDomaine& ADomaine,
                                              TypeDomaine& ADomaineNonPlace);

  const TypeGrille& GrilleMaster() const { return FGrilleMaster; }
  const TypeGrille& GrilleUser() const { return FGrilleUser; }
  const TypeDomaine& DomaineEvaluation() const { return FDomaineEvaluation; }
  TPlacementsTemporaires* PlacementsTmp() const { return FPlacementsTmp; }
  bool EvaluerValeursPlaces() const { return FEvaluerValeursPlaces; }

 protected:
  TypeGrille FGrilleMaster;
  bool FEvaluerValeursPlaces = false;
  // The placements seen; the master owns them when they are its own.
  TPlacementsTemporaires* FPlacementsTmp = nullptr;
  TPossede<TPlacementsTemporaires> FPlacementsTmpPropres;
  TypeDomaine FDomaineEvaluation;
  TypeGrille FGrilleUser;

 private:
  TPlacementsTemporaires* PlacementsTmpPropres();
};

class TRessourceEvaluee;
using TRessourcesEvaluees = std::vector<TRessourceEvaluee*>;

class TContexteEval : public TObject {
 public:
  // Owns the master from now on.
  TContexteEval(TContexteMaster* AContexteMaster, uint32_t ANumeroEvalue, TypeHoraire ADureeEvaluee);
  ~TContexteEval() override;

  void AjouterGenantDirect(const TypeCoordGrille& ACoord, uint32_t ANumeroCousin, const TypeDomaine& ADomaineCousinage);
  const TypeGrille& GrilleMaster() const { return FContexteMaster->GrilleMaster(); }
  // The master, no longer owned: destroying this context leaves it alive.
  [[nodiscard]] TContexteMaster* _DetacherContexteMaster();

  uint32_t CoursEvalue() const { return FCoursEvalue; }
  const TypeGrille& GrilleEval() const { return FGrilleEval; }
  TContexteMaster* ContexteMaster() const { return FContexteMaster.get(); }
  const TypeDomaine& DomaineEvalue() const { return FDomaineEvalue; }
  TypeHoraire DureeEvaluee() const { return FDureeEvaluee; }
  // Nil until a direct blocker is added.
  TDomaineParIdParPlace* GenantsDirects() const { return FGenantsDirects.get(); }
  TRessourcesEvaluees& RessourcesEvaluees() { return FRessourcesEvaluees; }

 protected:
  uint32_t FCoursEvalue;
  TypeGrille FGrilleEval;
  TPossede<TContexteMaster> FContexteMaster;
  TypeDomaine FDomaineEvalue;
  TypeHoraire FDureeEvaluee;
  TPossede<TDomaineParIdParPlace> FGenantsDirects;
  TRessourcesEvaluees FRessourcesEvaluees;
};
