// Containers holding one value per cell of a grid: weekly integers, week
// sets, and lists of (reference, weeks) entries. A coordinate outside the
// container's grid reads as the neutral value (zeros, the empty week set,
// nil) and a write there is ignored.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "engine/grille/Grille.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/containers/AssociationCardinalDomaine.h"
#include "foundation/object/TObject.h"

class TIntegerParSemaineParPlace : public TObject {
 public:
  explicit TIntegerParSemaineParPlace(const TypeGrille& AGrille);
  void Clear();
  // Adds AIncrement to the cell's value of each week of ADomaine (1..52).
  void Add(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, int32_t AIncrement);
  TypeIntegerParSemaine GetValeurs(const TypeCoordGrille& ACoord) const;
  void SetValeurs(const TypeCoordGrille& ACoord, const TypeIntegerParSemaine& AValeurs);
  const TypeGrille& Grille() const { return FGrille; }

 private:
  TypeGrille FGrille;
  std::vector<TypeIntegerParSemaine> FVals;
};

// One week set per cell. An empty grid means that the caller does not want
// the container filled.
struct TypeDomaineParPlace {
  TypeGrille FGrille = GrilleVide();
  std::vector<TypeDomaine> FVals;

  void InitialiserDomaineParPlace(const TypeGrille& AGrille);
  TypeDomaine GetDomaineCellule(const TypeCoordGrille& ACoord) const;
  void SetDomaineCellule(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine);
};

// An entry of a cell's list, taken from its container's pool and released
// with it.
struct TInfoPlace {
  TInfoPlace* FInfoSuivante = nullptr;
  intptr_t Reference = 0;
  TypeDomaine Domaine;
  bool Concerne(const TypeDomaine& ADomaine) const { return !(Domaine * ADomaine).EstVide(); }
};

// Per cell, a list of entries, newest first. The reference is opaque: the
// constraint framework stores an object there.
class TInfosParPlace : public TObject {
 public:
  explicit TInfosParPlace(const TypeGrille& AGrille);
  void AjouterReferenceSurDomaine(const TypeCoordGrille& ACoord, intptr_t AReference, const TypeDomaine& ADomaine);
  TInfoPlace* GetInfo(const TypeCoordGrille& ACoord) const;
  int32_t NombreInfos(const TypeCoordGrille& ACoord) const;
  const TypeGrille& Grille() const { return FGrille; }

 protected:
  struct TypeLookup {
    TInfoPlace* Premiere = nullptr;
    int32_t Nombre = 0;
  };
  TInfoPlace* NouvelleInfo(intptr_t AReference, const TypeDomaine& ADomaine);
  TypeLookup* Lookup(const TypeCoordGrille& ACoord);
  const TypeLookup* Lookup(const TypeCoordGrille& ACoord) const;

 private:
  static constexpr int KTailleBloc = 20;
  TypeGrille FGrille;
  std::vector<TypeLookup> FInfosLookup;
  // The pool: entries are released all at once with the container.
  std::vector<std::unique_ptr<TInfoPlace[]>> FBlocs;
  int FLibresDansBloc = 0;
};

// Per cell, at most one entry per identifier, in ascending identifier order.
class TDomaineParIdParPlace : public TInfosParPlace {
 public:
  using TInfosParPlace::TInfosParPlace;
  // The weeks the identifier now has at the cell (ADomaine alone outside).
  TypeDomaine AjouterDomaine(const TypeCoordGrille& ACoord, uint32_t AId, const TypeDomaine& ADomaine);
  TypeDomaine GetDomaine(const TypeCoordGrille& ACoord, uint32_t AId) const;
  TypeNumerosEtDomaines GetNumerosEtDomaines(const TypeCoordGrille& ACoord) const;
  std::set<uint32_t> GetNumerosSurDomaine(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) const;
  bool Check(const TypeCoordGrille& ACoord) const;
};
