/*
 * Checks the value table and the counter table on cases small enough to work out by hand, from
 * single forbidden weeks to the choice of weeks and of a place. The place tests fill a table first
 * and search it last; the week choice is tested as a static method on plain values.
 */
#include "engine/placement/ValPlaces.h"

#include <gtest/gtest.h>

#include "foundation/text/Arithmetique.h"

namespace {

using TMethodesMathematique::MoinsInfini32;

TEST(ValPlaces, InterdireUnVoeuNeRendRienImpossible) {
  TValPlaces v(6);
  v.Interdire(2, {1, 2}, DVoeuRessource, DiagnoPourRessource, nullptr, 0, 0);
  EXPECT_TRUE(v.DomaineImpossible(2).EstVide());
  EXPECT_EQ(v.DiagnosticsALaPlace(2, {1}), TypeDiagnostics{DVoeuRessource});
  EXPECT_TRUE(v.DiagnosticsALaPlace(2, {3}).EstVide());
  v.Interdire(2, {3}, DOccupe, DiagnoPourCours, nullptr, 0, 0);
  EXPECT_EQ(v.DomaineImpossible(2), (TypeDomaine{3}));
}

TEST(ValPlaces, PondererJusquAMoinsInfini) {
  TValPlaces v(3);
  v.Ponderer(1, {1, 2}, 100, DVoeuCours, DiagnoPourCours, nullptr, 0, 0);
  EXPECT_TRUE(v.DomaineImpossible(1).EstVide());
  EXPECT_EQ(v.Place(1).ValInt[1], 100);
  // Week 2 holds 100 and week 3 holds 0; both reach minus infinity, while week 1 is not named and
  // keeps its 100.
  v.Ponderer(1, {2, 3}, MoinsInfini32, DIndispoCours, DiagnoPourCours, nullptr, 0, 0);
  EXPECT_EQ(v.DomaineImpossible(1), (TypeDomaine{2, 3}));
  EXPECT_EQ(v.DiagnosticsALaPlace(1, {2}), TypeDiagnostics{DIndispoCours});
  // Impossible weeks take no further value; the infinity stays.
  v.Ponderer(1, {2}, 5, DAucune, DiagnoPourCours, nullptr, 0, 0);
  EXPECT_EQ(v.Place(1).ValInt[2], MoinsInfini32);
  TypeIntegerParSemaine ajout;
  ajout[1] = 7;
  v.IntegrerNouvelleValeur(1, ajout, {1});
  EXPECT_EQ(v.Place(1).ValInt[1], 107);
}

TEST(ValPlaces, PlacePossibleHorsTableEtMeilleurDomaine) {
  TValPlaces v(4);
  // FNombre is what TrouverMeilleurs returns when it finds no place, so asking about it must give
  // false and not read past the table.
  EXPECT_FALSE(v.PlacePossible(v.FNombre()));
  v.FDomaineEvaluation = TypeDomaine::Intervalle(1, 4);
  // Week 9 is in both sets but outside the evaluation weeks; were it not cut away, the sets would
  // meet and the place would be refused.
  v.SetMeilleurDomaine(0, 2, {1, 2, 9}, {3, 9});
  EXPECT_EQ(v.MeilleurDomaine(0), (TypeDomaine{1, 2}));
  EXPECT_EQ(v.DomaineImpossible(0), (TypeDomaine{3}));
  EXPECT_TRUE(v.PlacePossible(0));
  v.SetMeilleurDomaine(1, 3, {1, 2}, {});
  EXPECT_FALSE(v.PlacePossible(1));
  v.Init();
  EXPECT_EQ(v.FDomaineEvaluation, MasqueSemainesAnnee);
  EXPECT_FALSE(v.PlacePossible(0));
}

TEST(ValPlaces, DecrementerLesCompteurs) {
  TCumulsPlaces c(2);
  c.Remplir(3);
  EXPECT_EQ(c.Decrementer(0, {1}, 5, DGroupeSature), (TypeDomaine{1}));
  EXPECT_EQ(c.Place(0).ValByte[0], 0);
  EXPECT_TRUE(c.Decrementer(0, {2}, 2, DGroupeSature).EstVide());
  EXPECT_EQ(c.Place(0).ValByte[1], 1);
  EXPECT_EQ(c.Place(0).Impossible, (TypeDomaine{1}));
  EXPECT_TRUE(c.Place(0).Diagnostics[1].Contient(DGroupeSature));
  // A week already impossible is not counted again.
  EXPECT_TRUE(c.Decrementer(0, {1}, 1, DOccupe).EstVide());
  c.RecopierValeurIndice0();
  EXPECT_EQ(c.Place(1).Impossible, (TypeDomaine{1}));
  TValPlaces v(2);
  // The copy carried the impossible week and its cause along with the counters, and DOccupe is
  // absent because week 1 was already closed when it was tried.
  v.FusionnerValP(c);
  EXPECT_EQ(v.DomaineImpossible(1), (TypeDomaine{1}));
  EXPECT_EQ(v.DiagnosticsALaPlace(1, {1}), TypeDiagnostics{DGroupeSature});
}

TEST(ValPlaces, ChoisirSemaines) {
  TypeIntegerParSemaine valeurs;
  const int32_t v[] = {5, 5, 3, 3, 3};
  for (uint32_t s = 1; s <= 5; ++s) valeurs[s] = v[s - 1];
  const auto choix = TValPlaces::ChoisirSemaines(valeurs, TypeDomaine::Intervalle(1, 5), {}, 3);
  EXPECT_EQ(choix.Semaines, (TypeDomaine{1, 2, 3}));
  EXPECT_EQ(choix.Total, 13);
  EXPECT_EQ(choix.NombrePrioritaires, 0u);
  // Priority weeks first, then from the best group {1, 2}, which would
  // exceed N, week 1: neither has a chosen neighbour.
  const auto prio = TValPlaces::ChoisirSemaines(valeurs, TypeDomaine::Intervalle(1, 5), {4, 5}, 3);
  EXPECT_EQ(prio.NombrePrioritaires, 2u);
  EXPECT_EQ(prio.Semaines, (TypeDomaine{1, 4, 5}));
  // More priority weeks than wanted: only they are candidates.
  const auto restreint = TValPlaces::ChoisirSemaines(valeurs, TypeDomaine::Intervalle(1, 5), {1, 3, 4, 5}, 2);
  EXPECT_EQ(restreint.NombrePrioritaires, 2u);
  EXPECT_EQ(restreint.Semaines.CompterSemaines(), 2u);
  EXPECT_TRUE(restreint.Semaines.Contient(1));
  EXPECT_FALSE(restreint.Semaines.Contient(2));
}

TEST(ValPlaces, TrouverMeilleursPrendLaMeilleureValeur) {
  TValPlaces v(4, TypeGrilleValPlaces{4, false, 0});
  v.Interdire(0, TypeDomaine::Intervalle(1, 4), DOccupe, DiagnoPourCours, nullptr, 0, 0);
  // Week values are summed: 4 weeks at 10 give the 40 expected below, against 0 for places 1 and
  // 2.
  v.Ponderer(3, TypeDomaine::Intervalle(1, 4), 10, DAucune, DiagnoPourCours, nullptr, 0, 0);
  uint32_t place = 0;
  TypeDomaine semaines;
  v.TrouverMeilleurs(TypeDomaine::Intervalle(1, 4), 4, {}, 1, true, place, semaines);
  EXPECT_EQ(place, 3u);
  EXPECT_EQ(semaines, TypeDomaine::Intervalle(1, 4));
  EXPECT_EQ(v.ValeurPlace(3), 40);
  EXPECT_FALSE(v.Place(0).PlacePossible);
  // Equal values: the current place wins over a nearer slot.
  TValPlaces egal(4, TypeGrilleValPlaces{4, false, 0});
  // Place 0 is at distance 0 and is kept first; place 2 ties on value and replaces it as current,
  // and place 3 then cannot beat its recorded distance of 0.
  egal.TrouverMeilleurs(TypeDomaine::Intervalle(1, 2), 2, {2}, 1, true, place, semaines);
  EXPECT_EQ(place, 2u);
}

}  // namespace
