// The engine bound to the product's courses: the master context over the
// base's week grid with the calculator's weights, and the evaluation
// context of one course with its evaluated resources. The resources, the
// evaluated resources and the cousinages of a calculation come from pools
// that the course's context owns and frees with it.
#pragma once

#include <cstdint>
#include <map>

#include "engine/cours/RessourcesZV.h"
#include "engine/grille/PoolObjets.h"
#include "rules/PonderationsCalculateur.h"

class TBaseXiZV;

// Placed means locked (Impose) or placed (Pose).
bool EstCoursPlace(const TypeCours& ACours);

class TContexteMasterZV : public TContexteMaster {
 public:
  // The grid ANbJours x ANbHoraires from (0, 0); the default weights; no
  // place values.
  TContexteMasterZV(TBaseXiZV* ABase, int32_t ANbJours, int32_t ANbHoraires, const TypeDomaine& ADomaineEvaluation);
  // A master over the whole week grid of the base.
  static TContexteMasterZV* SurGrilleDeLaBase(TBaseXiZV* ABase, const TypeDomaine& ADomaineEvaluation);

  void ActiverValeursPlaces(const TypePonderationsCalculateur& APonderationsCalculateur);
  // The temporary places of the course, then its own place on the weeks
  // the temporary records leave alone; ADomaineNonPlace is its potential
  // weeks for an unplaced course, else the weeks it was removed from.
  TypeNumerosEtDomaines GetPlacements(uint32_t ACours, const TypeDomaine& ADomaine,
                                      TypeDomaine& ADomaineNonPlace) override;

  TBaseXiZV* Base() const { return FBase; }
  TypePonderationsCalculateur PonderationsCalculateur = PonderationsCalculateurParDefaut;

 private:
  TBaseXiZV* FBase;
};

class TContexteEvalCours : public TContexteEval {
 public:
  // Owns the master; reads the course (raises when it does not exist) and
  // builds its evaluated resources.
  TContexteEvalCours(TContexteMasterZV* AContexteMaster, uint32_t ACours, TypeHoraire ADureeEvaluee);

  // The last resource asked is compared first; nil for a missing resource.
  TRessourceZV* GetRessourceZV(uint32_t ANumeroRessource);
  TRessourceEvalueeZV* CreerRessourceEvaluee(const TRessourceZV& ARessource, const TCardinalDynArray& ARelations,
                                             const TypeDomaine& ADomainePresence);
  // Declared to the evaluated resource under ADependance; at the course's
  // place when it is placed.
  TCousinageZV* CreerCousinage(TRessourceEvalueeZV* ARessourceEvaluee, TRessourceZV* ARessourceCousine,
                               uint32_t ANumeroRelation, uint32_t ANumeroCours, const TypeDomaine& ADomaineCousinage,
                               const TypeCours& AContenuCours, TypeDependanceCousinage ADependance);
  // The model weeks less the course's potential weeks outside ADomaine.
  TypeDomaine GetDomaineRessource(const TypeDomaine& ADomaine) const;

  TContexteMasterZV* MasterZV() const { return static_cast<TContexteMasterZV*>(ContexteMaster()); }
  TBaseXiZV* Base() const { return MasterZV()->Base(); }
  const TypeCours& ContenuCoursEvalue() const { return FContenuCoursEvalue; }
  TRessourceEvalueeZV* RessourceEvalueeZV(size_t AIndice) const {
    return static_cast<TRessourceEvalueeZV*>(FRessourcesEvaluees[AIndice]);
  }
  // How many objects each pool holds.
  int32_t NombreRessources() const { return FPoolRessources.Nombre(); }
  int32_t NombreRessourcesEvaluees() const { return FPoolRessourcesEvaluees.Nombre(); }
  int32_t NombreCousinages() const { return FPoolCousinages.Nombre(); }

  // The weeks used as the resources' model; the evaluated weeks at first.
  TypeDomaine DomaineModeleRessource;

 private:
  void CreerRessourcesEvaluees();

  static constexpr int32_t KTailleBloc = 50;
  TPoolObjets<TRessourceZV> FPoolRessources{KTailleBloc};
  TPoolObjets<TRessourceEvalueeZV> FPoolRessourcesEvaluees{KTailleBloc};
  TPoolObjets<TCousinageZV> FPoolCousinages{KTailleBloc};
  std::map<uint32_t, TRessourceZV*> FMappingRessources;
  TRessourceZV* FCacheRessource = nullptr;
  TypeCours FContenuCoursEvalue{};
};
