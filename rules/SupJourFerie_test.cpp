/*
 * Checks the functions that merge, cut, trim, find and count holiday periods, with a fresh base in
 * each test. A period includes both its first and its last day. The functions that plan a change
 * fill two lists, the numbers to delete and the dates to write, and leave the table as it was, so
 * successive calls in one test all start from the same inserted periods. The week tests count
 * weeks from the Monday they pass in.
 */
#include "rules/SupJourFerie.h"

#include <gtest/gtest.h>

#include "rules/testing/BaseReglesEssai.h"

namespace {

using TestRegles::NouvelArticle;

TDateTime J(int AAnnee, int AMois, int AJour) { return plat::EncodeDate(AAnnee, AMois, AJour); }

struct TFeriesEssai : TestRegles::TBaseReglesEssai {
  // Bound to the table of the inherited B, which is built before this member.
  TXiJourFerie& T = *B.XiJourFerie();
  uint32_t Ferie(TDateTime ADebut, TDateTime AFin) {
    return NouvelArticle(T, E.Ident, [&](TypeJourFerie& j) {
      j.DateDebut = ADebut;
      j.DateFin = AFin;
    });
  }
};

// ANumero 0 matches an entry with no article yet, such as the second half of a period cut in two.
bool MemesDates(const TypeModifJours& M, uint32_t ANumero, TDateTime ADebut, TDateTime AFin) {
  return M.Numero == ANumero && M.Contenu.DateDebut == ADebut && M.Contenu.DateFin == AFin;
}

TEST(SupJourFerie, UnAjoutFusionneLesJoursQuIlTouche) {
  TFeriesEssai e;
  const uint32_t h = e.Ferie(J(2025, 3, 13), J(2025, 3, 15));
  e.Ferie(J(2025, 4, 1), J(2025, 4, 2));
  // The stray 9 shows that the call replaces the list instead of adding to it.
  TCardinalDynArray numeros{9};
  TypeJourFerie j{};
  // 13 March directly follows 12 March, so the two periods touch and j becomes 10 to 15 March. The
  // April period is too far away to be listed.
  JoursFeriesAFusionner(e.T, numeros, j, J(2025, 3, 10), J(2025, 3, 12));
  EXPECT_EQ(numeros, (TCardinalDynArray{h}));
  EXPECT_EQ(j.DateDebut, J(2025, 3, 10));
  EXPECT_EQ(j.DateFin, J(2025, 3, 15));
  // One free day between: apart.
  JoursFeriesAFusionner(e.T, numeros, j, J(2025, 3, 9), J(2025, 3, 11));
  EXPECT_TRUE(numeros.empty());
  // j still held 15 March from the first call, so its dates are reset as well as the list.
  EXPECT_EQ(j.DateFin, J(2025, 3, 11));
}

TEST(SupJourFerie, SupprimerUnePeriode) {
  TFeriesEssai e;
  const uint32_t avril = e.Ferie(J(2025, 4, 1), J(2025, 4, 10));
  const uint32_t mai = e.Ferie(J(2025, 5, 1), J(2025, 5, 2));
  TCardinalDynArray numeros;
  TypeListeModifsJours modifs;
  // Taking 5 and 6 out of 1 to 10 April leaves 1 to 4, kept by the existing article, and 7 to 10,
  // returned under number 0.
  ModifsJoursFeriesPourSuppressionPeriode(e.T, numeros, modifs, J(2025, 4, 5), J(2025, 4, 6));
  EXPECT_TRUE(numeros.empty());
  ASSERT_EQ(modifs.size(), 2u);
  EXPECT_TRUE(MemesDates(modifs[0], avril, J(2025, 4, 1), J(2025, 4, 4)));
  EXPECT_TRUE(MemesDates(modifs[1], 0, J(2025, 4, 7), J(2025, 4, 10)));
  // The May period is covered exactly, so it is deleted rather than changed, and the two entries
  // of the previous call are cleared.
  ModifsJoursFeriesPourSuppressionPeriode(e.T, numeros, modifs, J(2025, 5, 1), J(2025, 5, 2));
  EXPECT_EQ(numeros, (TCardinalDynArray{mai}));
  EXPECT_TRUE(modifs.empty());
  // This overlaps the end of April's period and the start of May's. April is still 1 to 10 here,
  // because the first call wrote nothing.
  ModifsJoursFeriesPourSuppressionPeriode(e.T, numeros, modifs, J(2025, 4, 8), J(2025, 5, 1));
  EXPECT_TRUE(numeros.empty());
  ASSERT_EQ(modifs.size(), 2u);
  EXPECT_TRUE(MemesDates(modifs[0], avril, J(2025, 4, 1), J(2025, 4, 7)));
  EXPECT_TRUE(MemesDates(modifs[1], mai, J(2025, 5, 2), J(2025, 5, 2)));
}

TEST(SupJourFerie, GarderUneFenetre) {
  TFeriesEssai e;
  const uint32_t rentree = e.Ferie(J(2024, 8, 25), J(2024, 9, 3));
  const uint32_t juillet = e.Ferie(J(2025, 7, 2), J(2025, 7, 5));
  const uint32_t juin = e.Ferie(J(2025, 6, 25), J(2025, 7, 1));
  e.Ferie(J(2024, 11, 1), J(2024, 11, 1));
  TCardinalDynArray numeros;
  TypeListeModifsJours modifs;
  // The August days and 1 July are trimmed off, the July period lies wholly outside and is
  // deleted, and 1 November, wholly inside, appears in neither list.
  ModifsJoursFeriesHorsDates(e.T, numeros, modifs, J(2024, 9, 1), J(2025, 6, 30));
  EXPECT_EQ(numeros, (TCardinalDynArray{juillet}));
  ASSERT_EQ(modifs.size(), 2u);
  EXPECT_TRUE(MemesDates(modifs[0], rentree, J(2024, 9, 1), J(2024, 9, 3)));
  EXPECT_TRUE(MemesDates(modifs[1], juin, J(2025, 6, 25), J(2025, 6, 30)));
}

TEST(SupJourFerie, UnJourFerieQuiDebordeDesDeuxCotes) {
  TFeriesEssai e;
  const uint32_t long_ = e.Ferie(J(2024, 8, 20), J(2025, 7, 10));
  TCardinalDynArray numeros;
  TypeListeModifsJours modifs;
  // Overhanging both ends takes a single entry with both dates changed.
  ModifsJoursFeriesHorsDates(e.T, numeros, modifs, J(2024, 9, 1), J(2025, 6, 30));
  EXPECT_TRUE(numeros.empty());
  ASSERT_EQ(modifs.size(), 1u);
  EXPECT_TRUE(MemesDates(modifs[0], long_, J(2024, 9, 1), J(2025, 6, 30)));
}

TEST(SupJourFerie, EstUnJourFerie) {
  TFeriesEssai e;
  EXPECT_FALSE(EstUnJourFerie(e.T, J(2025, 3, 1)));
  e.Ferie(J(2025, 3, 1), J(2025, 3, 3));
  e.Ferie(J(2025, 3, 10), J(2025, 3, 10));
  struct Cas {
    TDateTime Date;
    bool Ferie;
  } cas[] = {{J(2025, 2, 28), false}, {J(2025, 3, 1), true},  {J(2025, 3, 2), true},
             {J(2025, 3, 3), true},   {J(2025, 3, 4), false}, {J(2025, 3, 10), true},
             {J(2025, 3, 11), false}};
  for (const Cas& c : cas) EXPECT_EQ(EstUnJourFerie(e.T, c.Date), c.Ferie) << c.Date.Value;
}

TEST(SupJourFerie, LesSemainesDUnJour) {
  TFeriesEssai e;
  const TDateTime lundi = J(2024, 9, 2);
  e.Ferie(J(2024, 9, 10), J(2024, 9, 10));   // Tuesday of week 2
  e.Ferie(J(2024, 9, 23), J(2024, 10, 4));   // weeks 4 and 5
  TypeDomaine feries;
  // Day 2 is Tuesday: 10 September falls in week 2, 24 September in week 4 and 1 October in week
  // 5.
  SemainesOuLeJourEstFerie(e.T, 2, TypeDomaine::Intervalle(1, 10), feries, lundi);
  EXPECT_EQ(feries, (TypeDomaine{2, 4, 5}));
  // feries still holds 2, 4 and 5, so an empty domain must clear it.
  SemainesOuLeJourEstFerie(e.T, 2, TypeDomaine(), feries, lundi);
  EXPECT_TRUE(feries.EstVide());
  TJoursOuvres ouvres;
  ouvres.SetValeur(0b111110);
  // Starting from the Thursday of week 1 gives the same three weeks as starting from its Monday.
  EXPECT_EQ(NombreSemainesOuLeJourEstFerie(e.T, 2, TypeDomaine::Intervalle(1, 10), ouvres, lundi + 3), 3u);
  // Saturday 28 September is inside the second holiday, yet day 6 has no bit set in ouvres and
  // counts for nothing.
  EXPECT_EQ(NombreSemainesOuLeJourEstFerie(e.T, 6, TypeDomaine::Intervalle(1, 10), ouvres, lundi), 0u);
}

TEST(SupJourFerie, LesJoursOuvresPrisParLesFeries) {
  TFeriesEssai e;
  const TDateTime lundi = J(2024, 9, 2);
  TJoursOuvres ouvres;
  ouvres.SetValeur(0b111110);  // Monday to Friday
  // From the Friday before week 2's Monday to its Wednesday.
  e.Ferie(J(2024, 9, 6), J(2024, 9, 11));
  // Week 2 runs from 9 to 15 September, so only the 9th, 10th and 11th count; Friday the 6th
  // belongs to week 1.
  EXPECT_EQ(NombreJoursOuvresFeries(e.T, TypeDomaine{2}, lundi, lundi + 364, ouvres), 3u);
  EXPECT_EQ(NombreJoursOuvresFeries(e.T, TypeDomaine(), lundi, lundi + 364, ouvres), 0u);
  // Overlapping holidays never count more than the weeks' working days.
  e.Ferie(J(2024, 9, 7), J(2024, 9, 20));
  e.Ferie(J(2024, 9, 8), J(2024, 9, 20));
  EXPECT_EQ(NombreJoursOuvresFeries(e.T, TypeDomaine{2}, lundi, lundi + 364, ouvres), 5u);
  // Stopped at the last date.
  EXPECT_EQ(NombreJoursOuvresFeries(e.T, TypeDomaine{1, 2, 3}, lundi, J(2024, 9, 5), ouvres), 0u);
}

TEST(SupJourFerie, ParcourirLesJoursFeries) {
  TFeriesEssai e;
  const uint32_t tard = e.Ferie(J(2025, 5, 1), J(2025, 5, 1)), tot = e.Ferie(J(2025, 1, 1), J(2025, 1, 1));
  // Leaves the cursor on the article created second, so the final check can tell whether the walks
  // put it back.
  e.T.AccederParNumero(tot);
  TCardinalDynArray vus;
  // A routine answering false lets the walk go on to the end, which then answers false; true stops
  // it and is passed on.
  EXPECT_FALSE(ParcourirJoursFeries(e.T, [&] {
    vus.push_back(e.T.NumeroArticleCourant());
    return false;
  }));
  EXPECT_EQ(vus, (TCardinalDynArray{tard, tot}));  // creation order
  EXPECT_TRUE(ParcourirJoursFeries(e.T, [&] { return e.T.NumeroArticleCourant() == tard; }));
  EXPECT_EQ(e.T.NumeroArticleCourant(), tot);  // restored
}

}  // namespace
