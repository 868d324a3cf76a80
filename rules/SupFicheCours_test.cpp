/*
 * Checks the week grids and the room counts on a small test base whose week has 100 places. A test
 * creates resources, courses and relations, then compares grid words bit by bit or counts week by
 * week with values worked out by hand. Filling works on the current resource and the course counts
 * on the current course, so a test moves the cursor before it calls them. The exclusion list is
 * state outside the base, and a test that adds to it empties it again before its next checks.
 */
#include "rules/SupFicheCours.h"

#include <gtest/gtest.h>

#include "rules/SupEdite.h"
#include "rules/testing/EditionEssai.h"

namespace {

using G = TypeGenreRessource;

constexpr auto Semaines = TestRegles::SemainesDe;

struct Grilles : ::testing::Test, TestRegles::TBaseEditionEssai {
  TypeGrilleRessource Grille(uint32_t ARessource, const TypeDomaine& ADomaine,
                             const TypeFicheStatistiques* AFiche = nullptr, bool ALiees = false) {
    EXPECT_TRUE(e.B.XiRessource()->AccederParNumero(ARessource));
    // Three words of 7 as a start: the fill has to resize to the week and clear, or a leftover 7
    // would show at places expected to be 0.
    TypeGrilleRessource grille(3, 7);
    RemplirGrilleRessourceCourante(AFiche, ADomaine, grille, ALiees, b);
    EXPECT_EQ(e.B.XiRessource()->NumeroArticleCourant(), ARessource);
    return grille;
  }
};

TEST_F(Grilles, CoursEtMarquesDUneRessource) {
  const uint32_t professeur = e.Ressource(G::Professeur);
  const uint32_t premier = e.CoursPlace(10, 2, Semaines(1, 4)), second = e.CoursPlace(11, 1, Semaines(1, 4));
  e.RelationCours(premier, professeur, Semaines(1, 4));
  // Both courses cover place 11 but meet only in week 2; one common week among those requested is
  // enough to give KPlusieursCours there.
  e.RelationCours(second, professeur, {2});
  e.RelationCours(e.CoursPlace(20, 1, Semaines(1, 4)), professeur, {9});  // outside the requested weeks
  e.RelationCours(e.CoursPlace(21, 1, Semaines(1, 4), [](TypeCours& c) { c.ParenteCours = CoursPere; }), professeur);
  e.RelationCours(e.Cours([](TypeCours& c) { c.Etat = APoser; }), professeur);
  Disponibilite(professeur, GRDisponibilite, 0, 1, Semaines(1, 4));
  Disponibilite(professeur, GRDisponibilite, 2, 2, {1});
  Disponibilite(professeur, GRVoeu, 3, 3, Semaines(1, 4));
  // The place is already unavailable on weeks 1 to 4, so the wish leaves no bit and grille[0]
  // keeps only bits 30 and 29.
  Disponibilite(professeur, GRVoeu, 0, 0, Semaines(1, 4));  // already unavailable
  // Week 3 alone out of four requested gives bit 28 without bit 27.
  Disponibilite(professeur, GRVoeu, 4, 4, {3});
  const TypeGrilleRessource grille = Grille(professeur, Semaines(1, 4));
  ASSERT_EQ(grille.size(), 100u);
  EXPECT_EQ(grille[0], KPlaceIndisponible | KPlaceToujoursIndisponible);
  EXPECT_EQ(grille[1], KPlaceIndisponible | KPlaceToujoursIndisponible);
  EXPECT_EQ(grille[2], KPlaceIndisponible);
  EXPECT_EQ(grille[3], KPlaceVoeu | KPlaceToujoursVoeu);
  EXPECT_EQ(grille[4], KPlaceVoeu);
  EXPECT_EQ(grille[10], premier);
  EXPECT_EQ(grille[11], 0x03FFFFFFu);  // two courses
  EXPECT_EQ(grille[12], 0u);
  EXPECT_EQ(grille[20], 0u);
  EXPECT_EQ(grille[21], 0u);
  // Within the weeks of a statistics record.
  TypeFicheStatistiques fiche;
  // The requested weeks shrink to week 1. The entry at place 2 now covers all of them and gains
  // bit 29, the wish of week 3 vanishes, and the second course, attended in week 2, leaves place
  // 11 to the first.
  fiche.Domaine = {1};
  const TypeGrilleRessource semaine1 = Grille(professeur, Semaines(1, 4), &fiche);
  EXPECT_EQ(semaine1[2], KPlaceIndisponible | KPlaceToujoursIndisponible);
  EXPECT_EQ(semaine1[4], 0u);
  EXPECT_EQ(semaine1[10], premier);
  EXPECT_EQ(semaine1[11], premier);
  // For a resource that is not a room group the low bits are an article number, so the maximum
  // over one place is the course itself and not a count.
  EXPECT_EQ(OccupationMaxRessourceCourante(Semaines(1, 4), 10, 10, b), premier);
}

TEST_F(Grilles, AvecLesRessourcesLiees) {
  const uint32_t classe = e.Ressource(G::Classe), td = e.Partie(G::TD, classe);
  const uint32_t duTD = e.CoursPlace(5, 1, Semaines(1, 4)), deLaClasse = e.CoursPlace(6, 1, Semaines(1, 4));
  e.RelationCours(duTD, td);
  e.RelationCours(deLaClasse, classe);
  const TypeGrilleRessource seule = Grille(classe, DomaineComplet);
  // The part's course stays out of the class's own grid; it appears at place 5 only when the
  // linked resources are asked for.
  EXPECT_EQ(seule[5], 0u);
  EXPECT_EQ(seule[6], deLaClasse);
  const TypeGrilleRessource liees = Grille(classe, DomaineComplet, nullptr, true);
  EXPECT_EQ(liees[5], duTD);
  EXPECT_EQ(liees[6], deLaClasse);
}

TEST_F(Grilles, SallesDUnGroupe) {
  std::vector<uint32_t> salles;
  const uint32_t groupe = GroupeDeSalles(3, salles);
  const uint32_t cours = e.CoursPlace(10, 2, Semaines(1, 4));
  e.RelationCours(cours, salles[0], {1, 2});
  e.RelationCours(cours, salles[1], {2});
  // A relation with the group itself counts as one room, like a relation with one of its rooms.
  // Week 1 has salles[0], week 2 all three relations, week 3 the group alone: 1, 3, 1.
  const uint32_t relationGroupe = e.RelationCours(cours, groupe, {2, 3});
  e.RelationCours(e.CoursPlace(11, 1, Semaines(1, 4)), salles[2], {2});
  // A local course is left out; if it counted, place 11 would reach 5 in week 2 instead of 4.
  e.RelationCours(e.CoursPlace(11, 1, Semaines(1, 4), [](TypeCours& c) { c.Persistance = epLocale; }), salles[2]);
  Disponibilite(groupe, GRVoeu, 50, 50, Semaines(1, 4));
  Disponibilite(groupe, GRDisponibilite, 51, 51, {1});
  EXPECT_EQ(NombreSallesDuGroupe(groupe, b), 3u);
  ASSERT_TRUE(e.B.XiCours()->AccederParNumero(cours));
  EXPECT_EQ(NombreRelationsSallesDuGroupeDansCoursCourant(groupe, b), 3u);
  EXPECT_EQ(NombreMaxSallesDuGroupeDansCoursCourant(groupe, Semaines(1, 4), b), 3u);
  // Without week 2 the relations no longer add up: week 1 and week 3 hold one room each.
  EXPECT_EQ(NombreMaxSallesDuGroupeDansCoursCourant(groupe, {1, 3}, b), 1u);
  uint32_t max = 0;
  std::array<uint32_t, 52> parSemaine{};
  CompterSallesDuGroupeDansCoursCourant(groupe, Semaines(1, 3), max, parSemaine, b);
  EXPECT_EQ(max, 3u);
  EXPECT_EQ((std::vector<uint32_t>(parSemaine.begin(), parSemaine.begin() + 4)), (std::vector<uint32_t>{1, 3, 1, 0}));
  CompterSallesParSemaine(groupe, cours, parSemaine, b);
  EXPECT_EQ((std::vector<uint32_t>(parSemaine.begin(), parSemaine.begin() + 4)), (std::vector<uint32_t>{1, 3, 1, 0}));
  ASSERT_TRUE(e.B.XiRessource()->AccederParNumero(salles[0]));
  EXPECT_EQ(NombreMaxSalleDansCoursCourant(Semaines(1, 4), b), 1u);
  // Excluded relations are left out of the counts and of the grid.
  ExclureRelationDeLEdition(relationGroupe);
  // Week 2 loses the group's relation and falls from 3 to 2, while the plain number of relations
  // below ignores exclusions and stays 3.
  EXPECT_EQ(NombreMaxSallesDuGroupeDansCoursCourant(groupe, Semaines(1, 4), b), 2u);
  EXPECT_EQ(NombreRelationsSallesDuGroupeDansCoursCourant(groupe, b), 3u);
  // The list must be empty before the grid is filled, or places 10 and 11 would each show one room
  // less.
  ViderRelationsExcluesDeLEdition();
  // The grid holds the rooms in use at each place, at most over the weeks.
  const TypeGrilleRessource grille = Grille(groupe, Semaines(1, 4));
  EXPECT_EQ(grille[10], 3u);
  EXPECT_EQ(grille[11], 4u);  // week 2: three rooms of the course and one of another
  EXPECT_EQ(grille[12], 0u);
  EXPECT_EQ(grille[50], KPlaceVoeu | KPlaceToujoursVoeu);
  EXPECT_EQ(grille[51], KPlaceIndisponible);
  // Only the group's relation of week 3 is left in these weeks, hence one room.
  EXPECT_EQ(OccupationMaxRessourceCourante(Semaines(3, 4), 0, 99, b), 1u);
  EXPECT_EQ(OccupationMaxRessourceCourante(Semaines(1, 4), 11, 11, b), 4u);
  // The group has 3 rooms and its course holds 3, but place 11 uses 4 in week 2, and the largest
  // wins.
  EXPECT_EQ(NombreSallesNecessairesRessourceCourante(b), 4u);
  // Week by week.
  std::vector<uint32_t> semaines;
  OccupationSemainesGroupeDeSalles(groupe, Semaines(1, 4), semaines, b);
  ASSERT_EQ(semaines.size(), 53u * 100u);
  EXPECT_EQ(semaines[1 * 100 + 51], KPlaceIndisponible | 0u);
  // In a week row the wish is marked with the unavailability bits, with bit 29 because it covers
  // all four weeks. The entry at place 51 covers week 1 alone and gets bit 30 only.
  EXPECT_EQ(semaines[2 * 100 + 50], KPlaceIndisponible | KPlaceToujoursIndisponible);
  EXPECT_EQ(semaines[2 * 100 + 11], 4u);
  EXPECT_EQ(semaines[3 * 100 + 10], 1u);
  // Week 5 is not requested, yet its row exists and stays at zero.
  EXPECT_EQ(semaines[5 * 100 + 10], 0u);
}

TEST_F(Grilles, UnGroupeDeSallesDemandeSesSalles) {
  std::vector<uint32_t> salles;
  const uint32_t groupe = GroupeDeSalles(2, salles);
  ASSERT_TRUE(e.B.XiRessource()->AccederParNumero(groupe));
  EXPECT_EQ(NombreSallesNecessairesRessourceCourante(b), 2u);
  const uint32_t cours = e.Cours();
  // Three relations with the same room count as three rooms, more than the two the group has, so
  // relations are counted and not distinct rooms.
  for (int i = 0; i < 3; ++i) e.RelationCours(cours, salles[0]);
  EXPECT_EQ(NombreSallesNecessairesRessourceCourante(b), 3u);
  EXPECT_EQ(e.B.XiRessource()->NumeroArticleCourant(), groupe);
}

TEST(FicheStatistiques, LaLiberationRendLesObjets) {
  TypeFicheStatistiques fiche;
  fiche.Classes = std::make_unique<EnsembleCardinal>();
  fiche.Grilles[0] = std::make_unique<TypeGrilleRessource>(4);
  fiche.Grilles[7] = std::make_unique<TypeGrilleRessource>(4);
  LibererFicheStatistiques(fiche);
  EXPECT_FALSE(fiche.Classes);
  for (const auto& g : fiche.Grilles) EXPECT_FALSE(g);
  // A second release finds null pointers and must do nothing.
  LibererFicheStatistiques(fiche);
}

}  // namespace
