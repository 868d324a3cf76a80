/*
 * Checks the master and course contexts on a base of five days of ten places. Two tests look at
 * the evaluated resources a course receives: their order, their relations and their weeks. The
 * third follows the placements seen by the master before and after a withdrawal. The last covers
 * the resource weeks and the creation of cousinages.
 */
#include "engine/cours/ContextesCours.h"

#include <gtest/gtest.h>

#include "app/runtime/ArticleInexistant.h"
#include "engine/testing/BaseCoursEssai.h"

namespace {

using G = TypeGenreRessource;

struct ContextesCours : ::testing::Test {
  TestZV::TBaseCoursEssai e{5, 10};
  // Per evaluated resource: its number, its relations and its weeks.
  struct TypeRessourceVue {
    uint32_t Numero;
    TCardinalDynArray Relations;
    TypeDomaine Domaine;
    // Compares all three members, so comparing two lists of views also checks the order of the
    // resources.
    friend bool operator==(const TypeRessourceVue&, const TypeRessourceVue&) = default;
  };
  std::vector<TypeRessourceVue> Ressources(uint32_t ACours) {
    // The context is freed on return along with its evaluated resources, so the views hold copies
    // and no pointers.
    TPossede<TContexteEvalCours> c = e.Contexte(ACours);
    std::vector<TypeRessourceVue> r;
    for (size_t i = 0; i < c->RessourcesEvaluees().size(); ++i) {
      TRessourceEvalueeZV* re = c->RessourceEvalueeZV(i);
      r.push_back({re->Numero, re->RelationsAssociees, re->DomainePresence});
    }
    return r;
  }
};

TEST_F(ContextesCours, UneSalleDeGroupeDonneLaSallePuisLeGroupe) {
  const uint32_t a = e.Ressource(G::Salle), b = e.Ressource(G::Salle);
  const uint32_t groupe = e.GroupeDeSalles({a, b});
  const uint32_t cours = e.Cours();
  const uint32_t ra = e.RelationCours(cours, a, {1, 2});
  const uint32_t rb = e.RelationCours(cours, b, {5});
  // The group comes last with both relations in order and the union of the weeks, {1, 2} and {5}.
  EXPECT_EQ(Ressources(cours),
            (std::vector<TypeRessourceVue>{{a, {ra}, {1, 2}}, {b, {rb}, {5}}, {groupe, {ra, rb}, {1, 2, 5}}}));
  const uint32_t direct = e.Cours();
  const uint32_t rg = e.RelationCours(direct, groupe, {3});
  // Reached directly, the group stands alone: its rooms a and b are not added.
  EXPECT_EQ(Ressources(direct), (std::vector<TypeRessourceVue>{{groupe, {rg}, {3}}}));
}

TEST_F(ContextesCours, LesGenresDansLOrdreLesGroupesALaFinEtLesAbsentsOublies) {
  const uint32_t prof = e.Ressource(G::Professeur), groupe = e.Ressource(G::Groupe);
  const uint32_t s1 = e.Ressource(G::Salle), s2 = e.Ressource(G::Salle);
  const uint32_t groupeSalles = e.GroupeDeSalles({s1, s2});
  const uint32_t partie = e.Ressource(G::Classe);
  const uint32_t cours = e.Cours();
  // Created in reverse on purpose of the check below: the relations come back as r1 then r2, so
  // the order does not depend on creation.
  const uint32_t r2 = e.RelationCours(cours, s2), r1 = e.RelationCours(cours, s1);
  e.RelationCours(cours, groupe);
  const uint32_t rp = e.RelationCours(cours, prof);
  const uint32_t rc = e.RelationCours(cours, partie);
  // The resource gone behind its relation's back.
  ASSERT_TRUE(e.B.XiRessource()->DetruireArticle(partie));
  TPossede<TContexteEvalCours> c = e.Contexte(cours);
  std::vector<uint32_t> numeros;
  for (TRessourceEvaluee* r : c->RessourcesEvaluees()) numeros.push_back(static_cast<TRessourceEvalueeZV*>(r)->Numero);
  // The Groupe resource and the destroyed class are both absent, and the room group follows the
  // rooms.
  EXPECT_EQ(numeros, (std::vector<uint32_t>{prof, s1, s2, groupeSalles}));
  EXPECT_EQ(c->RessourceEvalueeZV(3)->RelationsAssociees, (TCardinalDynArray{r1, r2}));
  EXPECT_EQ(c->RessourceEvalueeZV(0)->RelationsAssociees, (TCardinalDynArray{rp}));
  EXPECT_NE(rc, 0u);
  // The resources come from the context's pools, each once.
  EXPECT_EQ(c->NombreRessourcesEvaluees(), 4);
  // The professor, the two rooms and the room group make four. The skipped Groupe was never
  // loaded, and the missing class took no object.
  EXPECT_EQ(c->NombreRessources(), 4);
  EXPECT_EQ(c->GetRessourceZV(prof), c->GetRessourceZV(prof));
  EXPECT_EQ(c->GetRessourceZV(partie), nullptr);
  // The failed request just above must not take an object from the pool either.
  EXPECT_EQ(c->NombreRessources(), 4);
}

TEST_F(ContextesCours, PlacementsVusParLeMaster) {
  const uint32_t place = e.CoursPlace(12, 1, TypeDomaine::Intervalle(1, 10));
  const uint32_t libre = e.Cours([](TypeCours& c) { c.DomainePotentiel = TypeDomaine::Intervalle(5, 30); });
  TPossede<TContexteMasterZV> m(e.Master());
  const TypeDomaine demande = TypeDomaine::Intervalle(1, 20);
  // Starts with a week that belongs to no expected result, to show that GetPlacements overwrites
  // the caller's value.
  TypeDomaine nonPlace{7};
  TypeNumerosEtDomaines p = m->GetPlacements(place, demande, nonPlace);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].Numero, 12u);
  EXPECT_EQ(p[0].Domaine, TypeDomaine::Intervalle(1, 10));
  EXPECT_TRUE(nonPlace.EstVide());
  // Withdraws weeks 3 and 4 through temporary records. The stored course is still placed, so these
  // weeks must leave its own place and show up as not placed.
  m->Deposer({place}, {3, 4});
  p = m->GetPlacements(place, demande, nonPlace);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].Numero, 12u);
  EXPECT_EQ(p[0].Domaine, (TypeDomaine{1, 2, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(nonPlace, (TypeDomaine{3, 4}));
  p = m->GetPlacements(libre, demande, nonPlace);
  EXPECT_TRUE(p.empty());
  // The potential weeks 5 to 30 are cut to the requested 1 to 20.
  EXPECT_EQ(nonPlace, TypeDomaine::Intervalle(5, 20));
  EXPECT_THROW(m->GetPlacements(999, demande, nonPlace), EExceptionArticleInexistant);
}

TEST_F(ContextesCours, DomaineDeRessourceEtCousinageDeclare) {
  const uint32_t prof = e.Ressource(G::Professeur);
  const uint32_t cours = e.Cours([](TypeCours& c) { c.DomainePotentiel = TypeDomaine::Intervalle(1, 10); });
  e.RelationCours(cours, prof);
  const uint32_t cousin = e.CoursPlace(7, 2, {4});
  TPossede<TContexteEvalCours> c = e.Contexte(cours, TypeDomaine::Intervalle(1, 20));
  EXPECT_EQ(c->DomaineModeleRessource, TypeDomaine::Intervalle(1, 20));
  // Weeks 6 to 10 are potential weeks outside the requested ones, hence removed; weeks 11 to 20
  // were never potential weeks and stay.
  EXPECT_EQ(c->GetDomaineRessource(TypeDomaine::Intervalle(1, 5)), TypeDomaine::Intervalle(1, 5) + TypeDomaine::Intervalle(11, 20));
  TypeCours contenu;
  e.B.XiCours()->Get(cousin, contenu);
  TRessourceEvalueeZV* r = c->RessourceEvalueeZV(0);
  TCousinageZV* k = c->CreerCousinage(r, c->GetRessourceZV(prof), 0, cousin, {4}, contenu,
                                      TypeDependanceCousinage::cFixe);
  // With ten places a day, place 7 falls on day 0, slot 7.
  EXPECT_EQ(k->CoordCousin, CoordGrille(0, 7));
  EXPECT_EQ(r->GetCousinages(TypeDependanceCousinage::cFixe), TCousinages{k});
  // Only the local copy changes state. The null coordinate below therefore shows that
  // CreerCousinage goes by the content it receives, and it accepts a null cousin resource as well.
  contenu.Etat = APoser;
  EXPECT_TRUE(EstNulle(c->CreerCousinage(r, nullptr, 0, cousin, {4}, contenu, TypeDependanceCousinage::cFixe)->CoordCousin));
  // Both calls took an object from the pool, though they describe the same course.
  EXPECT_EQ(c->NombreCousinages(), 2);
}

}  // namespace
