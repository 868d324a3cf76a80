/*
 * Checks that a marked resource is recomputed once, and that marking a course, a list, a subject
 * or the whole base reaches the right resources and their mothers. The set and the routine are
 * shared by the process, so the tests empty the one between steps and put back the other.
 */
#include "rules/SupMAJRessource.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "rules/testing/OccupationEssai.h"

namespace {

using G = TypeGenreRessource;
using TestRegles::NouvelArticle;
using Occupation = TestRegles::TOccupationEssai;

TypeCours Lu(uint32_t ACours) {
  TypeCours c;
  BaseXiZV()->XiCours()->Get(ACours, c);
  return c;
}

TEST_F(Occupation, UneRessourceRafraichieDeuxFoisNEstCalculeeQuUneFois) {
  const uint32_t prof = e.Ressource(G::Professeur);
  std::vector<uint32_t> appels;
  // The routine captures the local appels by reference, so it must be replaced before this test
  // returns.
  const TRoutineMiseAJourRessource precedente =
      DefinirRoutineMiseAJourRessource([&](uint32_t ANumero, TBaseXiZV*) { appels.push_back(ANumero); });
  AjouterRessourceAMettreAJour(prof);
  AjouterRessourceAMettreAJour(prof + 100);  // no such resource
  MettreAJourRessourceSiNecessaire(prof);
  // The first call removed the mark, so this one does not reach the routine.
  MettreAJourRessourceSiNecessaire(prof);
  MettreAJourRessourceSiNecessaire(prof + 100);
  EXPECT_EQ(appels, std::vector<uint32_t>{prof});
  EXPECT_TRUE(EstRessourceAMettreAJour(prof + 100));
  DefinirRoutineMiseAJourRessource(precedente);
  EXPECT_EQ(RessourcesAMettreAJour().Titre, u"mettre à jour");
}

TEST_F(Occupation, LesRessourcesDUnCoursEtLeursMeresSontMarquees) {
  const uint32_t classe = e.Ressource(G::Classe), prof = e.Ressource(G::Professeur);
  const uint32_t td = e.Partie(G::TD, classe);
  const uint32_t cours = e.CoursPlace(0, 2, {1});
  e.RelationCours(cours, prof);
  e.RelationCours(cours, td);
  ReglesReseauZV().AjouterRessourcesCoursAMettreAJour(cours);
  // classe has no relation with the course; it is marked only as the mother of td.
  EXPECT_EQ(RessourcesAMettreAJour().Ressources, (std::set<uint32_t>{classe, prof, td}));
  ViderRessourcesAMettreAJour();
  ReglesReseauZV().AjouterRessourcesAMettreAJour({td});
  EXPECT_EQ(RessourcesAMettreAJour().Ressources, (std::set<uint32_t>{classe, td}));
  ViderRessourcesAMettreAJour();
  // The refresh by subject works from the subject table's cursor, which has to stand on the
  // course's subject.
  ASSERT_TRUE(b.XiMatiere()->AccederParNumero(Lu(cours).NumeroMatiere));
  ReglesReseauZV().RafraichirRessourcesDesCoursDeLaMatiereCourante();
  EXPECT_EQ(RessourcesAMettreAJour().Ressources, (std::set<uint32_t>{classe, prof, td}));
  ReglesReseauZV().AjouterToutesRessourcesAMettreAJour();
  // The mothers are resources themselves, so marking everything gives exactly one entry per
  // article.
  EXPECT_EQ(RessourcesAMettreAJour().Ressources.size(), b.XiRessource()->NombreArticles());
}

}  // namespace
