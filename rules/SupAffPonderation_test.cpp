/*
 * Tests the weighting and typology texts. A table of values and formats drives StrPonderation, and
 * a separate test pins the literal wording of two hour patterns. The weighting tests name a fixed
 * format and pass no base, while the typology test builds one and hands it to each call.
 */
#include "rules/SupAffPonderation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/translation/Traduction.h"
#include "platform/text/Format.h"
#include "platform/text/Text.h"
#include "rules/SupEleve.h"
#include "rules/testing/BaseReglesEssai.h"

namespace {

struct TCasTexte {
  uint32_t Valeur;
  TypeFormatPonderationStr Format;
  Chaine Attendu;
};

// Uses the same keys and formatter as the tested code, so these rows check which pattern and
// arguments are chosen, not the wording.
Chaine Traduit(std::u16string_view ACle, std::initializer_list<plat::FormatArg> AArguments) {
  return plat::Format(Traduction(ACle), AArguments);
}

TEST(SupAffPonderation, TexteDeChaqueFormat) {
  // Several rows sit on edges: 7 shares no factor with 36000 and keeps the full denominator, 72010
  // loses its second in hours and minutes, and 36 is exactly 0.001, so it carries no approximation
  // mark.
  const std::vector<TCasTexte> cas = {
      {36000, FPFractionSimplifiee, u"1"},
      {18000, FPFractionSimplifiee, u"1/2"},
      {12000, FPFractionSimplifiee, u"1/3"},
      {12000, FPFraction, u"12000/36000"},
      {12000, FPSoixantiemesDHeure, u"20"},
      {12000, FPValeur, u"12000"},
      {12000, FPNumerateurSimplifie, u"1"},
      {12000, FPDenominateurSimplifie, u"3"},
      {7, FPDenominateurSimplifie, u"36000"},
      {12000, FPHeureMinute, Traduit(u"SupAffPonderationFormatHM", {0, 20})},
      {72000, FPHeureMinute, Traduit(u"SupAffPonderationFormatH", {2})},
      {72010, FPHeureMinute, Traduit(u"SupAffPonderationFormatH", {2})},
      {36005, FPHeureMinuteSeconde, Traduit(u"SupAffPonderationFormatHMSD", {1, 0, 0, 5})},
      {36610, FPHeureMinuteSeconde, Traduit(u"SupAffPonderationFormatHMS", {1, 1, 1})},
      {36600, FPHeureMinuteSeconde, Traduit(u"SupAffPonderationFormatHM", {1, 1})},
      {36000, FPHeureMinuteSeconde, Traduit(u"SupAffPonderationFormatH", {1})},
      {18000, FPReelAvec3Decimales, u"0.500"},
      {18000, FPReelAvecIndicateurApprox, u"0.500"},
      {12000, FPReelAvecIndicateurApprox, u"0.333\u0085"},
      {36, FPReelAvecIndicateurApprox, u"0.001"},
  };
  for (const TCasTexte& c : cas) {
    TypePonderation p{};
    p.Valeur = c.Valeur;
    EXPECT_EQ(StrPonderation(p, c.Format), c.Attendu) << c.Valeur << " " << static_cast<int>(c.Format);
  }
}

TEST(SupAffPonderation, HeuresEtMinutesSurDeuxChiffres) {
  TypePonderation p{};
  p.Valeur = 12000;
  EXPECT_EQ(StrPonderation(p, FPHeureMinute), u"0h20");
  p.Valeur = 36005;
  // Minutes and seconds are zero here but still written, because the five tenths after them are
  // not.
  EXPECT_EQ(StrPonderation(p, FPHeureMinuteSeconde), u"1h00mn00s5");
}

TEST(SupAffPonderation, FormatHorsDomaineDonneLeTexteVide) {
  TypePonderation p{};
  p.Valeur = 36000;
  EXPECT_EQ(StrPonderation(p, static_cast<TypeFormatPonderationStr>(11)), u"");
}

TEST(SupAffPonderation, LibelleDesTypologies) {
  TestRegles::TBaseReglesEssai e;
  TBaseXiZV* b = &e.B;
  const uint32_t cours = e.E.Cours();
  // The course of the test base has the typology "Aucun".
  e.B.XiCours()->AccederParNumero(cours);
  const uint32_t aucun = e.B.XiCours()->ArticleCourant.NumeroTypologie;
  const uint32_t td = TestRegles::NouvelArticle(*e.B.XiTypologieCours(), e.E.Ident,
                                                [](TypeTypologieCours& t) { t.Nom = u"TD"; });
  EXPECT_EQ(LibelleTypologieCours(aucun, true, b), u"");
  EXPECT_EQ(LibelleTypologieCours(aucun, false, b), StrTypologieAucune());
  EXPECT_EQ(LibelleTypologieCours(td, true, b), u"TD");
  // A number the base does not hold gives the empty text, not the "none" name, even with
  // AVidePourAucun unset.
  EXPECT_EQ(LibelleTypologieCours(999, false, b), u"");
  // The next function reads the current course, so the course is positioned again whatever the
  // steps between did to the cursor.
  e.B.XiCours()->AccederParNumero(cours);
  EXPECT_EQ(LibelleTypologieCoursCourant(b), u"");
}

}  // namespace
