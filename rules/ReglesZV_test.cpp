/*
 * Checks that ReglesReseauZV() answers a resource's name from the base it is given, and the empty
 * text both for an unknown number and for a null base.
 */
#include "rules/ReglesZV.h"

#include <gtest/gtest.h>

#include "rules/testing/BaseReglesEssai.h"

namespace {

using G = TypeGenreRessource;

TEST(ReglesReseauZV, LeNomDUneRessourceVientDesRequetesDAffichage) {
  TestRegles::TBaseReglesEssai e;
  ASSERT_NE(dynamic_cast<TReglesReseauZV*>(&ReglesReseauZV()), nullptr);
  const uint32_t prof = e.Ressource(G::Professeur, u"Durand");
  EXPECT_EQ(ReglesReseauZV().StrNomRessource(&e.B, prof), u"Durand");
  EXPECT_EQ(ReglesReseauZV().StrNomRessource(&e.B, 999), u"");
  EXPECT_EQ(ReglesReseauZV().StrNomRessource(nullptr, prof), u"");
}

}  // namespace
