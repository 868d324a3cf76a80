/*
 * Covers a room with a label, a room without one and an unknown number, first by number and then
 * through the resource table's cursor.
 */
#include "rules/SupLibelleSalle.h"

#include <gtest/gtest.h>

#include "rules/testing/BaseReglesEssai.h"

namespace {

using G = TypeGenreRessource;

TEST(LibelleSalle, TheLongLabelOfARoomOrNothing) {
  TestRegles::TBaseReglesEssai e;
  TBaseXiZV* b = &e.B;
  const uint32_t amphi = e.Ressource(G::Salle, u"A1"), sansLibelle = e.Ressource(G::Salle, u"B2");
  const uint32_t libelle = TestRegles::NouvelArticle(*e.B.XiLibelleSalle(), e.E.Ident, [&](TypeLibelleSalle& l) {
    l.NumeroSalle = amphi;
    l.NomComplet = u"Amphithéâtre Pasteur";
  });
  EXPECT_EQ(StrLibelleSalle(amphi, b), u"Amphithéâtre Pasteur");
  EXPECT_EQ(StrLibelleSalle(sansLibelle, b), u"");
  EXPECT_EQ(StrLibelleSalle(999, b), u"");
  TXiRessource& ressources = *e.B.XiRessource();
  // The room without a label comes first, so the failed positioning is tested before the label
  // table has been placed on anything by this test.
  ASSERT_TRUE(ressources.AccederParNumero(sansLibelle));
  EXPECT_FALSE(AccederLibelleSalleRessourceCourante(b));
  EXPECT_EQ(StrLibelleSalleRessourceCourante(b), u"");
  ASSERT_TRUE(ressources.AccederParNumero(amphi));
  EXPECT_EQ(StrLibelleSalleRessourceCourante(b), u"Amphithéâtre Pasteur");
  // Unlike the text functions, this one must leave the label table on the article found.
  EXPECT_TRUE(AccederLibelleSalleRessourceCourante(b));
  EXPECT_EQ(e.B.XiLibelleSalle()->NumeroArticleCourant(), libelle);
}

}  // namespace
