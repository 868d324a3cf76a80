/*
 * Pins the default weights to their criteria by name, and the criteria to the text of their
 * identifiers.
 */
#include "rules/PonderationsCalculateur.h"

#include <gtest/gtest.h>

#include <utility>

TEST(PonderationsCalculateur, LesPoidsParDefautSuiventLesCriteres) {
  // Checked at compile time: nine weights of 4 bytes, 36 in all, with no padding.
  static_assert(TypePonderationsCalculateur::NbElements == 9);
  static_assert(sizeof(TypePonderationsCalculateur) == 9 * sizeof(int32_t));
  // Listed by criterion, so exchanging the first two defaults would fail with 30 read for
  // Esthetique instead of 10.
  const std::pair<TypeGenrePonderationCalculateur, int32_t> attendus[] = {
      {Esthetique, 10},    {Regroupement, 30},       {TrouProf, -10},
      {TrouClasse, -10},   {JourneeLibre, 50},       {DemiHeureStupide, 0},
      {VoeuRessource, 15}, {VoeuCours, 50},          {RegroupementMatiere, -10},
  };
  for (const auto& [genre, poids] : attendus) {
    EXPECT_EQ(PonderationsCalculateurParDefaut[genre], poids) << static_cast<int>(genre);
  }
}

TEST(PonderationsCalculateur, LesCriteresPortentLeurIdentifiant) {
  Chaine texte;
  GenrePonderationCalculateurToStr(DemiHeureStupide, texte);
  EXPECT_EQ(texte, u"DemiHeureStupide");
  GenrePonderationCalculateurToStr(RegroupementMatiere, texte);
  EXPECT_EQ(texte, u"RegroupementMatiere");
}
