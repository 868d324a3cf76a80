// Arrays of week sets for the business rules and the scheduling engine.
//
// `TTableauDomaine` is a fixed-size array of week sets addressed by a
// 0-based index (one week set per resource, course or slot), with set
// operations element by element and across elements. Every operation is
// taken under the mask of weeks 1..52, except the setting and clearing of a
// single week (weeks above 55 are ignored there). An index outside the array
// is ignored by the writes and reads as the empty set.
//
// The two helpers that follow cut a week set into its runs and fill the gaps
// of a list of runs; the typed array of week sets uses them.
//
// Thread contract: none; an array belongs to one owner at a time.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/calendar/Domaine.h"
#include "foundation/containers/TableauIndices.h"
#include "foundation/object/TObject.h"

class TTableauDomaine : public TObject {
 public:
  // ANombreIndices elements, all empty.
  explicit TTableauDomaine(uint32_t ANombreIndices);

  uint32_t NombreElements() const { return static_cast<uint32_t>(FTabDomaines.size()); }
  TypeDomaine GetDomaine(uint32_t AIndice) const;
  void SetDomaine(uint32_t AIndice, const TypeDomaine& ADomaine);

  // Every element empty (all bytes 0).
  void Vider();
  // Every element := AValeurInitiale, as it is.
  void Initialiser(const TypeDomaine& AValeurInitiale);
  // Element i := ATableauDomaine's element i (intersected with ADomaine),
  // for the indices the two arrays share.
  void Copier(const TTableauDomaine& ATableauDomaine);
  void Copier(const TTableauDomaine& ATableauDomaine, const TypeDomaine& ADomaine);
  // Every element := all weeks but its own.
  void Inverser();

  void Ajouter(uint32_t ASemaine, uint32_t AIndice);
  void Ajouter(const TypeDomaine& ADomaine, uint32_t AIndice);
  void Ajouter(uint32_t ASemaine, const TTableauIndices& AIndices);
  void Ajouter(const TypeDomaine& ADomaine, const TTableauIndices& AIndices);
  // Into every element.
  void Ajouter(const TypeDomaine& ADomaine);

  // Element i minus ATableauDomaines' element i, for the indices they share.
  void Enlever(const TTableauDomaine& ATableauDomaines);
  void Enlever(uint32_t ASemaine, uint32_t AIndice);
  void Enlever(const TypeDomaine& ADomaine, uint32_t AIndice);
  void Enlever(uint32_t ASemaine, const TTableauIndices& AIndices);
  void Enlever(const TypeDomaine& ADomaine, const TTableauIndices& AIndices);
  // From every element.
  void Enlever(const TypeDomaine& ADomaine);

  // Element i intersected with ATableauDomaines' element i, for the indices
  // they share.
  void CalculerIntersection(const TTableauDomaine& ATableauDomaines);

  // The week is in the element (false above week 55).
  bool Present(uint32_t AIndice, uint32_t ASemaine) const;
  // The element shares a week with ADomaine.
  bool Present(uint32_t AIndice, const TypeDomaine& ADomaine) const;

  // New tables (page 16) owned by the caller: the indices, ascending, of the
  // elements holding the week, or sharing a week with ADomaine.
  TTableauIndices* IndicesDeLaSemaine(uint32_t ASemaine) const;
  TTableauIndices* IndicesAuDomaine(const TypeDomaine& ADomaine) const;
  // The union of the listed elements.
  TypeDomaine DomaineAuxIndices(const TTableauIndices& AIndices) const;
  // The weeks held by no element.
  TypeDomaine DomaineSansIndice() const;
  // The weeks held by every element (all weeks for an array of no element).
  TypeDomaine IntersectionElements() const;

 private:
  TypeDomaine* Element(uint32_t AIndice);
  std::vector<TypeDomaine> FTabDomaines;
};

namespace TMethodesDomaine {

// Each run of consecutive weeks of the set as one week set, ascending;
// nothing for a set without weeks.
TDomaineDynArray DecouperDomaineEnIntervalles(const TypeDomaine& ADomaine);
// The runs AElements (in their order) with the gaps inserted: the weeks of
// ADomaineActif held by no element, cut into runs; before each element comes
// the next unused gap run when it starts before the element's first week
// (one gap run at most before each element); the gap runs left follow the
// last element. Without gaps, AElements unchanged.
TDomaineDynArray IntercalerIntervallesVides(const TDomaineDynArray& AElements, const TypeDomaine& ADomaineActif);

}  // namespace TMethodesDomaine
