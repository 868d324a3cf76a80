// For tests of resource editing in courses: a rules test base
// (rules/testing/BaseReglesEssai.h) on a grid of 100 places a week, with
// availability entries and room groups added to it; the exclusion list of
// the edit state is emptied at the end.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/SupEdite.h"
#include "rules/testing/BaseReglesEssai.h"

namespace TestRegles {

inline TypeDomaine SemainesDe(uint32_t ADebut, uint32_t AFin) { return TypeDomaine::Intervalle(ADebut, AFin); }

struct TBaseEditionEssai {
  TBaseReglesEssai e;
  TBaseXiZV* b = &e.B;
  TBaseEditionEssai() { e.Grille20PlacesLundiAVendredi(); }
  ~TBaseEditionEssai() { ViderRelationsExcluesDeLEdition(); }

  // An availability entry of the resource over places ADebut to AFin.
  uint32_t Disponibilite(uint32_t ARessource, TypeGenreDisponibilite AGenre, uint32_t ADebut, uint32_t AFin,
                         const TypeDomaine& ASemaines) {
    return NouvelArticle(*e.B.XiDisponibiliteRessource(), e.E.Ident, [&](TypeDisponibiliteRessource& d) {
      d.Genre = AGenre;
      d.NumeroArticle = ARessource;
      d.PlaceDebut = ADebut;
      d.PlaceFin = AFin;
      d.DomaineDisponibilite = ASemaines;
    });
  }
  // A room group of ANombre rooms, each related to it; the rooms appended
  // to ASalles.
  uint32_t GroupeDeSalles(uint32_t ANombre, std::vector<uint32_t>& ASalles) {
    const uint32_t groupe = e.Ressource(TypeGenreRessource::Salle, [&](TypeRessource& r) { r.NombreSalles = ANombre; });
    for (uint32_t i = 0; i < ANombre; ++i) {
      ASalles.push_back(e.Ressource(TypeGenreRessource::Salle, [](TypeRessource& r) { r.NombreSalles = 1; }));
      e.RelationRessources(groupe, ASalles.back());
    }
    return groupe;
  }
};

}  // namespace TestRegles
