/*
 * Checks the two constraints that rate places, on a base of five days of twenty places. The
 * fixture builds partitions and placed courses, then Evaluation creates the course to rate and
 * evaluates it with a single constraint kind, so the number of applied constraints tells whether
 * that kind was kept. Ligne reads one row of values at a place, indexed by week. Courses meant to
 * influence a rating are placed before Evaluation is called.
 */
#include "engine/contraintes/SupDefContrainteValeurPlace_.h"

#include <gtest/gtest.h>

#include "engine/testing/BaseCoursEssai.h"
#include "engine/testing/DiagnosticsEssai.h"

namespace {

using G = TypeGenreRessource;
using TestZV::NouvelArticle;
using enum TypeMetaContrainteCours;

struct ValeursPlaces : ::testing::Test {
  TestZV::TBaseCoursEssai e{5, 20};
  const TypeDomaine Dix = TypeDomaine::Intervalle(1, 10);
  // Declared after e, because its initializer creates the class in that base.
  uint32_t Classe = e.Ressource(G::Classe);

  // TD groups of one partition of the class.
  std::vector<uint32_t> Partition(int32_t ANombre) {
    const uint32_t partition = NouvelArticle(*e.B.XiPartition(), e.E.Ident, [&](TypePartition& p) {
      p.NumeroClasse = Classe;
      p.Nom = u"Groupes " + plat::UIntToStr(e.E.Ident);
    });
    std::vector<uint32_t> r;
    for (int32_t i = 0; i < ANombre; ++i) {
      const uint32_t td = e.Ressource(G::TD);
      NouvelArticle(*e.B.XiRelationRessourcePartition(), e.E.Ident, [&](TypeRelationRessourcePartition& x) {
        x.NumeroRessource = td;
        x.NumeroPartition = partition;
      });
      e.RelationRessources(Classe, td);
      r.push_back(td);
    }
    return r;
  }
  uint32_t Cousin(uint32_t ARessource, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines) {
    const uint32_t c = e.CoursPlace(APlace, ADuree, ASemaines);
    e.RelationCours(c, ARessource, ASemaines);
    return c;
  }
  TPossede<TEvaluationCours> Evaluation(uint32_t ARessource, TypeMetaContrainteCours AGenre, bool AValeurs = true,
                                        uint32_t ADuree = 1) {
    const uint32_t x = TestZV::CoursDeRessource(e, ADuree, ARessource, Dix, Dix);
    return TestZV::EvaluationDesGenres(e, x, Dix, {AGenre}, AValeurs);
  }
  // The row is returned by value, as the object holding it is freed on return.
  static TypeIntegerParSemaine Ligne(TEvaluationCours& AEval, const TypeCoordGrille& ACoord, TypeGenreValPlace ALigne) {
    TPossede<TValeurPlace> v(AEval.CreerValeurPlace());
    AEval.GetValeurPlace(ACoord, *v, false);
    return static_cast<TValeurPlaceCours&>(*v).Valeurs[ALigne];
  }
};

TEST_F(ValeursPlaces, LaPlaceDansLaJourneeDeLaRessource) {
  const uint32_t p = e.Ressource(G::Professeur);
  Cousin(p, 5, 2, Dix);
  TPossede<TEvaluationCours> ev = Evaluation(p, ValeurPlace);
  ASSERT_EQ(ev->NbContraintesAppliquees(), 1);
  const TypeIntegerParSemaine a4 = Ligne(*ev, {0, 4}, GVP_AncienneValeurEvalRess);
  const TypeIntegerParSemaine a2 = Ligne(*ev, {0, 2}, GVP_AncienneValeurEvalRess);
  // Place 4 touches the course at 5 and leaves no gap, so only the grouping term counts. From
  // place 2, places 3 and 4 stay free, and the gap weight is added twice.
  for (uint32_t w : {1u, 10u}) {
    EXPECT_EQ(a4[w], -2) << w;
    EXPECT_EQ(a2[w], -26) << w;
  }
  // Week 11 is outside the weeks of both courses, so its value stays at zero.
  EXPECT_EQ(a4[11], 0);
  // Even the badly rated place gives no diagnostic element: this kind rates and never forbids.
  EXPECT_TRUE(TestZV::ElementsALaPlace(*ev, {0, 2}).empty());
}

TEST_F(ValeursPlaces, LesGroupesDUnePartitionSAttirent) {
  const std::vector<uint32_t> td = Partition(2);
  Cousin(td[1], 2, 1, Dix);
  TValeurPlaceCours::DeclarerCoefs(50, 15, 500, -10);  // the weights of the searches
  TPossede<TEvaluationCours> ev = Evaluation(td[0], SuperposerTD);
  ASSERT_EQ(ev->NbContraintesAppliquees(), 1);
  const TypeIntegerParSemaine n = Ligne(*ev, {0, 2}, GVP_NbTDMemeDuree);
  // One attracting course times the third declared weight gives 1 x 500.
  const TypeIntegerParSemaine estimation = ev->EstimerValeurPlace({0, 2}, Dix);
  for (uint32_t w = 1; w <= 10; ++w) {
    EXPECT_EQ(n[w], 1) << w;
    EXPECT_EQ(estimation[w], 500) << w;
  }
  // The attraction holds for the exact place: neither the next slot nor the same slot of the next
  // day counts the course.
  EXPECT_EQ(Ligne(*ev, {0, 3}, GVP_NbTDMemeDuree)[1], 0);
  EXPECT_EQ(Ligne(*ev, {1, 2}, GVP_NbTDMemeDuree)[1], 0);
}

TEST_F(ValeursPlaces, SansAttracteurLaContrainteTombe) {
  const std::vector<uint32_t> td = Partition(2);
  Cousin(td[1], 2, 2, Dix);  // another duration
  // The evaluated course lasts 1 and the cousin 2, so nothing attracts it and Appliquer drops the
  // constraint.
  EXPECT_EQ(Evaluation(td[0], SuperposerTD)->NbContraintesAppliquees(), 0);
  // A group alone in its partition has no other group to follow.
  EXPECT_EQ(Evaluation(Partition(1)[0], SuperposerTD)->NbContraintesAppliquees(), 0);
}

TEST_F(ValeursPlaces, SeulementAvecLesValeursEtPourLesPersonnes) {
  const std::vector<uint32_t> td = Partition(2);
  Cousin(td[1], 2, 1, Dix);
  // The attracting course exists here, so only the missing place values explain the zero.
  EXPECT_EQ(Evaluation(td[0], SuperposerTD, false)->NbContraintesAppliquees(), 0);
  EXPECT_EQ(Evaluation(td[0], ValeurPlace, false)->NbContraintesAppliquees(), 0);
  EXPECT_EQ(Evaluation(td[0], ValeurPlace)->NbContraintesAppliquees(), 1);
  const uint32_t salle = e.Ressource(G::Salle);
  EXPECT_EQ(Evaluation(salle, ValeurPlace)->NbContraintesAppliquees(), 0);
  EXPECT_EQ(Evaluation(salle, SuperposerTD)->NbContraintesAppliquees(), 0);
}

}  // namespace
