// For the tests of the engine's entry points: one room, a day of 6 places;
// X of 2 slots to place on weeks 1-4 (not placed, place 6) and Y placed at
// place 0 on weeks 1-4 in the same room.
#pragma once

#include <functional>

#include "engine/testing/BaseCoursEssai.h"

namespace TestZV {

struct TSalleEssai {
  TBaseCoursEssai e{1, 6};
  uint32_t Salle = e.Ressource(TypeGenreRessource::Salle);
  const TypeDomaine Quatre = TypeDomaine::Intervalle(1, 4);
  uint32_t X = CoursDeSalle([](TypeCours& c) {
    c.Etat = APoser;
    c.Place = 6;
    c.AnciennePlace = 6;
  });
  uint32_t Y = CoursDeSalle([this](TypeCours& c) {
    c.Etat = Pose;
    c.Place = 0;
    c.DomaineCours = Quatre;
  });

  // A course of 2 slots and 4 weeks on the potential weeks 1-4, in the room.
  uint32_t CoursDeSalle(const std::function<void(TypeCours&)>& AChanger) {
    const uint32_t c = e.Cours([&](TypeCours& k) {
      k.Duree = 2;
      k.DomainePotentiel = Quatre;
      k.NombreSemaines = 4;
      AChanger(k);
    });
    e.RelationCours(c, Salle);
    return c;
  }
  TypeCours Lire(uint32_t ACours) {
    TypeCours c;
    e.B.XiCours()->TryGet(ACours, c);
    return c;
  }
  void Changer(uint32_t ACours, const std::function<void(TypeCours&)>& AChanger) {
    TypeCours c = Lire(ACours);
    AChanger(c);
    e.B.XiCours()->ModifierCS(ACours, c);
  }
};

}  // namespace TestZV
