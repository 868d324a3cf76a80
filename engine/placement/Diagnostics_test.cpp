/*
 * Checks that weeks recorded for a place and a cause come back under the right class, resource and
 * filter. The first two tests use a bare TDiagnostic; the later ones share a fixture that couples
 * a trial base with a TDiagnostics of six places. Each of these calls Initialiser before adding
 * anything, since its flag decides whether relations are keyed by their number or under 0. The
 * last test records through TValPlaces instead, which passes the weeks on to the diagnostics it is
 * handed.
 */
#include "engine/placement/Diagnostics.h"

#include <gtest/gtest.h>

#include "engine/placement/ValPlaces.h"
#include "engine/testing/BaseCoursEssai.h"

namespace {

// The member order matters: d is built on e.B and keeps a reference to that base, so e has to be
// declared first, which also makes it the last destroyed.
struct Diagnostics : ::testing::Test {
  TestZV::TBaseCoursEssai e{1, 6};
  uint32_t prof = e.Ressource(TypeGenreRessource::Professeur);
  uint32_t salle = e.Ressource(TypeGenreRessource::Salle);
  TPossede<TDiagnostics> d{Creer<TDiagnostics>(6u, e.B)};
};

TEST(Diagnostic, ChaqueCauseDansSaClasse) {
  struct Cas {
    TypeDiagnostic Cause;
    bool Tolere, Ferie, Bloquant;
  };
  const Cas cas[] = {
      {DVoeuCours, false, false, false},     {DVoeuRessource, false, false, false},
      {DJourFerie, false, true, false},      {DOccupe, false, false, true},
      {DIndispoCours, true, false, false},   {DHorsGrille, false, false, true},
      {DPauses, true, false, false},         {DSitesIncoherence, false, false, true},
      {DEspacementCours, false, false, true}, {DMaxJoursAnnuelsRessource, true, false, false},
  };
  // A fresh diagnostic per cause keeps the cases apart. The two wishes expect no class at all, yet
  // the per-cause queries below must still find them.
  for (const Cas& c : cas) {
    TDiagnostic d(2);
    d.Ajouter(1, {1, 2}, c.Cause);
    SCOPED_TRACE(boost::describe::enum_to_string(c.Cause, "?"));
    EXPECT_EQ(!d.DomaineTolere(1).EstVide(), c.Tolere);
    EXPECT_EQ(!d.DomaineFerie(1).EstVide(), c.Ferie);
    EXPECT_EQ(!d.DomaineBloquant(1).EstVide(), c.Bloquant);
    EXPECT_EQ(d.DiagnosticsParDomaine(1, {2}), TypeDiagnostics{c.Cause});
    // Recorded weeks {1, 2} crossed with the asked {2, 3} leave {2}; place 0, which received
    // nothing, must stay empty.
    EXPECT_EQ(d.DomaineParDiagnostics(1, {c.Cause}, {2, 3}), (TypeDomaine{2}));
    EXPECT_TRUE(d.DiagnosticsParDomaine(0, {2}).EstVide());
  }
  TDiagnostic rien(1);
  rien.Ajouter(0, {1}, DAucune);
  EXPECT_TRUE(rien.DiagnosticsParDomaine(0, {1}).EstVide());
}

TEST(Diagnostic, FusionnerAjouteLesProblemes) {
  TDiagnostic d(2);
  d.Ajouter(1, {3}, DJourFerie);
  d.Ajouter(1, {4}, DPauses);
  // A wish has no class, so week 5 is not a problem week: the table goes from {1} to {1, 3, 4},
  // keeping what it already held.
  d.Ajouter(1, {5}, DVoeuCours);
  TTableauDomaine t(2);
  t.SetDomaine(1, {1});
  d.Fusionner(t);
  EXPECT_EQ(t.GetDomaine(1), (TypeDomaine{1, 3, 4}));
  EXPECT_TRUE(t.GetDomaine(0).EstVide());
}

TEST_F(Diagnostics, UneRessourceDansLesCumulsEtSonEntree) {
  d->Initialiser(false);
  d->Ajouter(2, {1, 2}, DOccupe, DiagnoPourRessource, prof, 40);
  d->Ajouter(2, {3}, DMaxHeureJourRessource, DiagnoPourRessource, prof, 40);
  d->Ajouter(2, {4}, DOccupe, DiagnoPourRessource, salle, 41);
  // Three additions make two entries, because the first two share the pair (prof, 40).
  EXPECT_EQ(d->NombreDiagnosticsRessources(), 2u);
  EXPECT_EQ(d->CumulDiagnosticsRessources().DomaineBloquant(2), (TypeDomaine{1, 2, 4}));
  // Week 4 was blocked by the room alone, so it is in the cumulation of all resources but not in
  // this one.
  EXPECT_EQ(d->CumulDiagnosticsRessourcesSansSalle().DomaineBloquant(2), (TypeDomaine{1, 2}));
  EXPECT_EQ(d->CumulTousDiagnoSurDomaineCours().DomaineProbleme(2), (TypeDomaine{1, 2, 3, 4}));
  EXPECT_EQ(d->DomaineBloquant(2, prof, 40, DToutDomaine), (TypeDomaine{1, 2}));
  EXPECT_EQ(d->DomaineTolere(2, prof, 40, DToutDomaine), (TypeDomaine{3}));
  // The per-cause queries take the relation before the resource, the reverse of Ajouter and
  // DomaineBloquant; both are plain integers, so a swap would compile.
  EXPECT_EQ(d->DiagnosticsRessourceParDomaine(2, {1, 3}, 40, prof),
            (TypeDiagnostics{DOccupe, DMaxHeureJourRessource}));
  EXPECT_TRUE(d->DiagnosticCours().DomaineProbleme(2).EstVide());
  EXPECT_EQ(d->DiagnosticsCumulRessourcesParDomaine(2, {4}), TypeDiagnostics{DOccupe});
  EXPECT_EQ(d->DomaineParDiagnosticsCumulRessources(2, {DOccupe}, DomaineComplet), (TypeDomaine{1, 2, 4}));
  // Initialiser forgets the resources' entries.
  d->Initialiser(false);
  EXPECT_EQ(d->NombreDiagnosticsRessources(), 0u);
  EXPECT_TRUE(d->CumulTousDiagnoSurDomaineCours().DomaineProbleme(2).EstVide());
}

TEST_F(Diagnostics, UnPereRangeSesRelationsSousLaRelationZero) {
  d->Initialiser(true);
  d->Ajouter(0, {1}, DOccupe, DiagnoPourRessource, prof, 40);
  d->Ajouter(0, {2}, DOccupe, DiagnoPourRessource, prof, 41);
  EXPECT_EQ(d->NombreDiagnosticsRessources(), 1u);
  EXPECT_EQ(d->DomaineBloquant(0, prof, 0, DToutDomaine), (TypeDomaine{1, 2}));
  // The relation is replaced by 0 on reading as on writing, so even the never used 99 reaches the
  // single entry that gathered weeks 1 and 2.
  EXPECT_EQ(d->DomaineBloquant(0, prof, 99, DToutDomaine), (TypeDomaine{1, 2}));
}

TEST_F(Diagnostics, RessourceAbsenteIgnoreeEtRequetesSansCreation) {
  d->Initialiser(false);
  // An unknown resource must be dropped before the cumulations are touched, not merely left
  // without an entry of its own.
  d->Ajouter(1, {1}, DOccupe, DiagnoPourRessource, 9999, 40);
  d->Ajouter(1, {}, DOccupe, DiagnoPourCours, 0, 0);
  EXPECT_TRUE(d->CumulTousDiagnoSurDomaineCours().DomaineProbleme(1).EstVide());
  EXPECT_TRUE(d->CumulDiagnosticsRessources().DomaineProbleme(1).EstVide());
  EXPECT_TRUE(d->DomaineProbleme(1, prof, 40, DToutDomaine).EstVide());
  EXPECT_TRUE(d->DiagnosticsRessourceParDomaine(1, DomaineComplet, 40, prof).EstVide());
  EXPECT_TRUE(d->DomaineParDiagnosticsRessource(1, {DOccupe}, DomaineComplet, 40, prof).EstVide());
  EXPECT_EQ(d->NombreDiagnosticsRessources(), 0u);
  EXPECT_EQ(d->DiagnosticRessource(prof, 40, false), nullptr);
  EXPECT_EQ(d->NombreDiagnosticsRessources(), 0u);
}

TEST_F(Diagnostics, RequetesDuCoursFiltrees) {
  d->Initialiser(false);
  d->FDomaineCours = TypeDomaine::Intervalle(1, 4);
  d->FDomainePotentiel = TypeDomaine::Intervalle(1, 6);
  d->Ajouter(5, TypeDomaine::Intervalle(1, 8), DHorsGrille, DiagnoPourCours, 0, 0);
  d->Ajouter(5, {2}, DJourFerie, DiagnoPourRessource, prof, 40);
  d->Ajouter(5, {3}, DIndispoCours, DiagnoPourCours, 0, 0);
  d->Ajouter(5, {7}, DMaxHeureHebdoRessource, DiagnoPourRessource, prof, 40);
  // The blocking weeks are 1 to 8: the potential weeks cut them to 1 to 6, the course's weeks to 1
  // to 4, and what lies outside the latter is 5 to 8.
  EXPECT_EQ(d->DomaineBloquantCours(5, DDomainePotentiel), TypeDomaine::Intervalle(1, 6));
  EXPECT_EQ(d->DomaineBloquantCours(5, DDomaineCours), TypeDomaine::Intervalle(1, 4));
  EXPECT_EQ(d->DomaineBloquantCours(5, DHorsDomaineCours), TypeDomaine::Intervalle(5, 8));
  EXPECT_EQ(d->DomaineBloquantCours(5, TypeDomaine{8, 9}), (TypeDomaine{8}));
  EXPECT_EQ(d->DomaineFerieCours(5, DToutDomaine), (TypeDomaine{2}));
  EXPECT_EQ(d->DomaineTolereCours(5, DToutDomaine), (TypeDomaine{3, 7}));
  // Week 7 comes from a resource, so the query on the course alone leaves it out.
  EXPECT_EQ(d->DomaineTolereCoursSeul(5, DToutDomaine), (TypeDomaine{3}));
  EXPECT_EQ(d->DomaineProblemeCours(5, DDomaineCours), TypeDomaine::Intervalle(1, 4));
  EXPECT_EQ(d->DiagnosticsCoursParDomaine(5, {3}), (TypeDiagnostics{DHorsGrille, DIndispoCours}));
  EXPECT_EQ(d->DiagnosticsCumulSurDomainePlaceParDomaine(5, {2}), (TypeDiagnostics{DHorsGrille, DJourFerie}));
  EXPECT_EQ(d->DomaineParDiagnosticsCumulSurDomainePlace(5, {DJourFerie, DMaxHeureHebdoRessource}, DomaineComplet),
            (TypeDomaine{2, 7}));
  EXPECT_EQ(d->DomaineParDiagnosticsCours(5, {DIndispoCours}, DomaineComplet), (TypeDomaine{3}));
}

TEST_F(Diagnostics, UnePlaceLibreIgnoreLesSalles) {
  d->Initialiser(false);
  for (uint32_t p = 0; p < 6; ++p) {
    d->Ajouter(p, {1}, DOccupe, DiagnoPourCours, 0, 0);
    d->Ajouter(p, {2}, DOccupe, DiagnoPourRessource, salle, 41);
    d->Ajouter(p, {3}, DJourFerie, DiagnoPourRessource, prof, 40);
    // Place 4 is the only one left open in week 4, and one such place is enough for the week to
    // count as free.
    if (p != 4) d->Ajouter(p, {4}, DOccupe, DiagnoPourRessource, prof, 40);
  }
  d->FDomaineCours = {2, 3, 4};
  // Week 1 is blocked and week 3 a holiday at every place; week 2 is blocked only by a room, which
  // does not count, and week 5 by nothing.
  EXPECT_EQ(d->DomaineUnePlaceLibre(TypeDomaine::Intervalle(1, 5), DToutDomaine), (TypeDomaine{2, 4, 5}));
  EXPECT_EQ(d->DomaineUnePlaceLibre(TypeDomaine::Intervalle(1, 5), DDomaineCours), (TypeDomaine{2, 4}));
}

TEST_F(Diagnostics, LesValeursDePlacesLesRenseignent) {
  d->Initialiser(false);
  TValPlaces v(6);
  v.Interdire(1, {1, 2}, DOccupe, DiagnoPourRessource, d.get(), prof, 40);
  v.Ponderer(3, {5}, -2147483647, DIndispoRessource, DiagnoPourRessource, d.get(), salle, 41);
  // With a weight of -3, week 6 must be neither blocking nor impossible, unlike week 5 with its
  // extreme weight and the same cause.
  v.Ponderer(3, {6}, -3, DIndispoRessource, DiagnoPourRessource, d.get(), salle, 41);
  EXPECT_EQ(d->DomaineBloquant(1, prof, 40, DToutDomaine), (TypeDomaine{1, 2}));
  EXPECT_EQ(d->DomaineBloquant(3, salle, 41, DToutDomaine), (TypeDomaine{5}));
  EXPECT_EQ(v.DomaineImpossible(3), (TypeDomaine{5}));
}

}  // namespace
