// For tests of the resource occupation: a base of 100 places a week,
// reached as the working copy, with the connected user's preferences, and
// the articles the occupation tests relate to each other.
#pragma once

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "rules/SupDispo.h"
#include "rules/SupMAJRessource.h"
#include "rules/parametres/ParametresUtilisateur.h"
#include "rules/testing/BaseReglesEssai.h"

namespace TestRegles {

// 20 places a day, Monday to Friday, 2 an hour.
struct TOccupationEssai : ::testing::Test {
  using G = TypeGenreRessource;

  TBaseReglesGlobaleEssai e;
  TBaseXiZV& b = e.B;
  TParametresUtilisateur P{&e.B, e.B.ParametresTemps()};

  void SetUp() override {
    e.Grille20PlacesLundiAVendredi();
    b.ParametresTemps()->SetHeuresParJour(10);
    b.ParametresTemps()->SetPremiereDate(plat::EncodeDate(2024, 9, 2));  // a Monday
    ViderRessourcesAMettreAJour();
  }
  void TearDown() override {
    ViderRessourcesAMettreAJour();
    LibererOccupation();
  }
  uint32_t NonPlace() const { return b.ParametresTemps()->NONPLACE(); }
  // An unplaced course of ADuree places on ANombreSemaines of APotentiel.
  uint32_t CoursNonPlace(uint32_t ADuree, uint32_t ANombreSemaines, const TypeDomaine& APotentiel) {
    return e.Cours([&](TypeCours& c) {
      c.Etat = APoser;
      c.Place = NonPlace();
      c.Duree = ADuree;
      c.NombreSemaines = ANombreSemaines;
      c.DomainePotentiel = APotentiel;
    });
  }
  void Indisponibilite(uint32_t ARessource, uint32_t ADebut, uint32_t AFin, const TypeDomaine& ASemaines,
                       TypeGenreDisponibilite AGenre = GRDisponibilite) {
    NouvelArticle(*b.XiDisponibiliteRessource(), e.E.Ident, [&](TypeDisponibiliteRessource& d) {
      d.Genre = AGenre;
      d.NumeroArticle = ARessource;
      d.PlaceDebut = ADebut;
      d.PlaceFin = AFin;
      d.DomaineDisponibilite = ASemaines;
    });
  }
  uint32_t Ponderation(uint32_t AValeur) {
    return NouvelArticle(*b.XiPonderation(), e.E.Ident, [&](TypePonderation& p) { p.Valeur = AValeur; });
  }
  uint32_t GroupeDeSalles(const std::vector<uint32_t>& ASalles) {
    const uint32_t groupe =
        e.Ressource(G::Salle, [&](TypeRessource& r) { r.NombreSalles = static_cast<uint32_t>(ASalles.size()); });
    e.RelationRessources(groupe, groupe);
    for (uint32_t s : ASalles) e.RelationRessources(groupe, s);
    return groupe;
  }
  TypeRessource Lue(uint32_t ARessource) {
    TypeRessource r;
    b.XiRessource()->Get(ARessource, r);
    return r;
  }
  void Positionner(uint32_t ARessource) { ASSERT_TRUE(b.XiRessource()->AccederParNumero(ARessource)); }
};

}  // namespace TestRegles
