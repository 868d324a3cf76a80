// Evaluated resources and cousinages: each resource of the evaluated course
// becomes an evaluated resource; every other course sharing it (or a
// resource standing for it) is a cousin, linked to it by a cousinage with
// the weeks concerned. Constraint kinds read the cousinages of their
// resource to find what blocks each place.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/grille/Contextes.h"
#include "foundation/containers/TypesUtiles.h"

enum class TypeCategorieCousinage : uint8_t {
  cParSuperposition,  // one course at a time
  cParOccurrences,    // several courses at once, up to a number of occurrences
};

enum class TypeDependanceCousinage : uint8_t {
  cFixe,             // a cousin that keeps its place while the evaluated course moves
  cSynchrone,        // a cousin that moves with the evaluated course
  cSynchroneSelf,    // the evaluated course through another of its relations
  cHorsDomaine,      // a cousin's occupation outside the evaluated weeks
  cHorsDomaineSelf,  // the evaluated course's own occupation outside them
  cNonPlace,         // weeks in which a cousin has no place
};
inline constexpr int KNombreDependancesCousinage = 6;

// A set of dependency kinds.
struct TypeDependancesCousinages {
  uint8_t FBits = 0;
  constexpr bool Contient(TypeDependanceCousinage A) const { return (FBits >> static_cast<int>(A)) & 1; }
  constexpr void Inclure(TypeDependanceCousinage A) { FBits |= static_cast<uint8_t>(1u << static_cast<int>(A)); }
  constexpr TypeDependancesCousinages() = default;
  constexpr TypeDependancesCousinages(std::initializer_list<TypeDependanceCousinage> A) {
    for (TypeDependanceCousinage d : A) Inclure(d);
  }
  friend constexpr bool operator==(TypeDependancesCousinages, TypeDependancesCousinages) = default;
};

// The resource at the other end of a cousinage.
class TRessourceCousine : public TObject {};

class TCousinage;
using TCousinages = std::vector<TCousinage*>;

class TRessourceEvaluee : public TObject {
 public:
  virtual TypeCategorieCousinage GetCategorie() const;
  // True when a cousin using ACousine counts as using this resource.
  virtual bool CouvertePar(const TRessourceCousine* ACousine) const;

  TCousinages GetCousinages(TypeDependanceCousinage ADependance) const {
    return FCousinages[static_cast<size_t>(ADependance)];
  }
  const TCousinages& Cousinages(TypeDependanceCousinage ADependance) const {
    return FCousinages[static_cast<size_t>(ADependance)];
  }
  // Kept when the kind is outside the evaluated weeks or the link has weeks.
  void DeclarerCousinage(TCousinage* ACousinage, TypeDependanceCousinage ADependance);
  void AjouterDependanceCousinage(TypeDependanceCousinage ADependance) { DependencesCousinage.Inclure(ADependance); }
  // The cousinages themselves stay in their pool.
  void ClearCousinages();

  // The kinds a constraint kind asks the builder to produce besides those
  // always built.
  TypeDependancesCousinages DependencesCousinage;
  // The course-resource relations this resource stands for.
  TCardinalDynArray RelationsAssociees;
  // The weeks the resource takes part in the evaluated course.
  TypeDomaine DomainePresence;

 private:
  std::array<TCousinages, KNombreDependancesCousinage> FCousinages;
};

class TCousinage : public TObject {
 public:
  TRessourceEvaluee* RessourceEvaluee = nullptr;
  TRessourceCousine* RessourceCousine = nullptr;
  uint32_t NumeroCousin = 0;
  TypeDomaine DomaineCousinage;
  TypeHoraire DureeCousin = 0;
  // The null coordinate when the cousin has no place.
  TypeCoordGrille CoordCousin = CoordNulle();
};
