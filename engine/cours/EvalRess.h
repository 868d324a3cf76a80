// The resource place evaluator: for one resource, how well a course of a
// given duration fits at a start place in a week, from the resource's
// other courses and unavailabilities on that day. Compact days score
// better, holes worse; an even-length course on an odd slot takes the
// "stupid half hour" weight. Each day is cut into segments at the
// half-board limits.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/calendar/Domaine.h"
#include "foundation/object/TObject.h"
#include "model/types/GenresZV.h"
#include "rules/PonderationsCalculateur.h"

class TBaseXiZV;

struct TypeCelluleEvalRess {
  // Occupied at this place or earlier in its day; at this place or later.
  TypeDomaine OccupeAvant;
  TypeDomaine OccupeApres;
  // Per week: free slots to the occupation that last set it, free slots
  // before the place and after it within its segment.
  std::array<uint8_t, 52> Ecart{};
  std::array<uint8_t, 52> LibresAvant{};
  std::array<uint8_t, 52> LibresApres{};
};

class TEvalRess : public TObject {
 public:
  // The base's places and half-board settings.
  explicit TEvalRess(TBaseXiZV& ABase);

  // Every place free, for a resource of that genre.
  void Initialiser(TypeGenreRessource AGenreRessource);
  void AjouterCousin(uint32_t APlaceDebut, uint32_t ADuree, const TypeDomaine& ADomaineAjout);
  void AjouterIndisponibilite(uint32_t APlaceDebut, uint32_t APlaceFin, const TypeDomaine& ADomaineAjout);
  // Within -32766 .. 32766 beyond -32767 .. 32767; the last answer is kept
  // for the same place, duration and cell values of the week.
  int32_t ValeurDeLaPlace(uint32_t APlace, uint32_t ASemaine, uint32_t ADuree,
                          const TypePonderationsCalculateur& APonderationsCalculateur);

  // The segment limits, ascending, from 0.
  const std::vector<uint32_t>& Limites() const { return FBreaks; }
  uint32_t MaxTrou() const { return FMaxTrou; }
  uint32_t Nombre() const { return FNombre; }
  const TypeCelluleEvalRess& Cellule(uint32_t APlace) const { return FTable[APlace]; }

 private:
  void AjouterLimite(uint32_t ALimite);
  void MarquerOccupation(bool ACousin, uint32_t APlaceDebut, uint32_t APlaceFin, const TypeDomaine& ADomaine);

  uint32_t FNombre;
  uint32_t FPlacesParJour;
  std::vector<uint32_t> FBreaks;
  uint32_t FMaxTrou = 0;
  std::vector<TypeCelluleEvalRess> FTable;
  TypeGenreRessource FGenreRessource = TypeGenreRessource::Professeur;
  struct TypeCache {
    bool Valide = false;
    uint32_t Place = 0, Duree = 0;
    bool A = false, B = false;
    uint8_t F = 0, G = 0, H = 0;
    int32_t Resultat = 0;
  } FCache;
};
