/*
 * Checks the name and number lookups on a small test base, moving the main establishment number
 * from 0 to a named school and then to a nameless one.
 */
#include "rules/SupEtablissement.h"

#include <gtest/gtest.h>

#include "rules/testing/BaseReglesEssai.h"

namespace {

using TestRegles::NouvelArticle;

TEST(SupEtablissement, NomPrincipalOuNomParDefaut) {
  TestRegles::TBaseReglesEssai e;
  TBaseXiZV* b = &e.B;
  e.B.XiEtablissement()->FNumeroEtablissementPrincipal = 0;
  EXPECT_EQ(TEtablissement::StrNomEtablissementPrincipal(b), TXiEtablissement::NomEtablissementParDefaut());
  // Made first, because both establishments below refer to its number.
  const uint32_t genre = NouvelArticle(*e.B.XiGenreEtablissement(), e.E.Ident, [](TypeGenreEtablissement&) {});
  const uint32_t lycee = NouvelArticle(*e.B.XiEtablissement(), e.E.Ident, [&](TypeEtablissement& x) {
    x.NumeroGenreEtablissement = genre;
    x.Nom = u"Lycée du Parc";
    x.NumeroRNE = u"0690026D";
  });
  const uint32_t sansNom = NouvelArticle(*e.B.XiEtablissement(), e.E.Ident, [&](TypeEtablissement& x) {
    x.NumeroGenreEtablissement = genre;
    x.Nom = u"";
  });
  e.B.XiEtablissement()->FNumeroEtablissementPrincipal = lycee;
  EXPECT_EQ(TEtablissement::StrNomEtablissementPrincipal(b), u"Lycée du Parc");
  e.B.XiEtablissement()->FNumeroEtablissementPrincipal = sansNom;
  EXPECT_EQ(TEtablissement::StrNomEtablissementPrincipal(b), TXiEtablissement::NomEtablissementParDefaut());
  EXPECT_EQ(TEtablissement::StrNumeroRNE(lycee, b), u"0690026D");
  // 999 is not the number of an establishment made here, so the lookup fails and the text is
  // empty.
  EXPECT_EQ(TEtablissement::StrNumeroRNE(999, b), u"");
}

}  // namespace
