/*
 * Exercises the yearly maximum of working days through two outlets: the diagnostics of a place and
 * the evaluator that judges week choices. The tests give a resource a maximum, place other courses
 * on it where needed, then build an evaluation of one more course on week 1. Places are read as
 * day and slot, so the outcome depends on whether the day is already worked that week. Courses are
 * placed before the evaluation is built, and a changed timetable gets a new evaluation.
 */
#include "engine/contraintes/SupDefContrainteMaxPresenceAnnuelle_.h"

#include <gtest/gtest.h>

#include "engine/testing/BaseCoursEssai.h"
#include "engine/testing/DiagnosticsEssai.h"

namespace {

using G = TypeGenreRessource;
using Elements = std::vector<std::string>;
using TestZV::ElementsALaPlace;
using A = TypeAcceptationSemaine;

struct PresenceAnnuelle : ::testing::Test {
  TestZV::TBaseCoursEssai e{5, 10};
  const TypeDomaine Dix = TypeDomaine::Intervalle(1, 10);

  uint32_t Professeur(int32_t AMaximum) {
    return e.Ressource(G::Professeur, [&](TypeRessource& r) { r.JoursParAnMaximum = AMaximum; });
  }
  // Places a course at slot 2 of day AJour, with ten slots a day: AJour 1 gives place 12. Slot 2
  // stays clear of the slot 5 that the tests probe, so only the day matters.
  void Cousin(uint32_t ARessource, int32_t AJour, const TypeDomaine& ASemaines) {
    e.RelationCours(e.CoursPlace(static_cast<uint32_t>(AJour * 10 + 2), 1, ASemaines), ARessource, ASemaines);
  }
  // The course evaluated on week 1 alone.
  TPossede<TEvaluationCours> Evaluation(uint32_t ARessource, const std::function<void(TypeCours&)>& AChanger = {}) {
    const uint32_t x = TestZV::CoursDeRessource(e, 1, ARessource, Dix, Dix, AChanger);
    return TestZV::EvaluationDesGenres(e, x, {1}, {TypeMetaContrainteCours::MaxPresenceAnnuelle});
  }
  static TContrainte& Contrainte(TEvaluationCours& AEval) { return *AEval.ContrainteAppliquee(0); }
  // The evaluator judges one place at a time, so Initialiser sets the place before week 1 is
  // submitted.
  static A Accepter(TEvaluationCours& AEval, const TypeCoordGrille& ACoord, TEvaluateurDomaine& AEvaluateur) {
    AEvaluateur.Initialiser(ACoord, {1});
    return AEvaluateur.AccepterSemaine(1, false, {});
  }
};

// Day 0 on weeks 1 and 2 plus day 1 on week 1 make three days, exactly the maximum. A place on day
// 0 adds none and passes; one on day 2 would be the fourth.
TEST_F(PresenceAnnuelle, UnNouveauJourAuDelaDuMaximum) {
  const uint32_t p = Professeur(3);
  Cousin(p, 0, {1, 2});
  Cousin(p, 1, {1});
  TPossede<TEvaluationCours> ev = Evaluation(p);
  ASSERT_EQ(ev->NbContraintesAppliquees(), 1);
  EXPECT_TRUE(ev->AvecContrainteDeCategorie(TypeCategorieContrainte::cCategorieContrainteInterSemaine));
  const std::string element = "DMaxJoursAnnuelsRessource " + std::to_string(p) + " 1 []";
  EXPECT_TRUE(ElementsALaPlace(*ev, {0, 5}).empty());
  EXPECT_EQ(ElementsALaPlace(*ev, {2, 5}), Elements{element});
  TPossede<TEvaluateurDomaine> semaines(Contrainte(*ev).GetEvaluateurDomaine());
  EXPECT_EQ(semaines->Coef(), 0);
  EXPECT_EQ(Accepter(*ev, {0, 5}, *semaines), A::cSemaineAcceptee);
  EXPECT_EQ(Accepter(*ev, {2, 5}, *semaines), A::cSemaineRefusee);
  // Every week refused: the place's diagnostic shows them once more.
  semaines->CompleterDiagnosticToutRefuseCauseResidu({1});
  EXPECT_EQ(ElementsALaPlace(*ev, {3, 5}), (Elements{element, element}));
}

// Two days in week 1 leave room for a third. The course on week 30 uses that room up, although
// only week 1 is evaluated.
TEST_F(PresenceAnnuelle, LesSemainesHorsEvaluationComptent) {
  const uint32_t p = Professeur(3);
  Cousin(p, 0, {1});
  Cousin(p, 1, {1});
  TPossede<TEvaluationCours> ev = Evaluation(p);
  EXPECT_TRUE(ElementsALaPlace(*ev, {2, 5}).empty());
  Cousin(p, 3, {30});
  ev = Evaluation(p);
  EXPECT_EQ(ElementsALaPlace(*ev, {2, 5}), Elements{"DMaxJoursAnnuelsRessource " + std::to_string(p) + " 1 []"});
}

// Neither a maximum of 0 nor a maximum set on a class yields a constraint.
TEST_F(PresenceAnnuelle, UnMaximumNulNeDonneRien) {
  const uint32_t p = Professeur(0);
  Cousin(p, 0, {1, 2});
  EXPECT_EQ(Evaluation(p)->NbContraintesAppliquees(), 0);
  EXPECT_EQ(Evaluation(e.Ressource(G::Classe, [](TypeRessource& r) { r.JoursParAnMaximum = 1; }))
                ->NbContraintesAppliquees(),
            0);
}

// With a maximum of 1, weeks 2 to 10 of the course itself decide: unplaced, they count for
// nothing; placed on day 3, they already exceed the maximum, so a new day in week 1 is refused.
TEST_F(PresenceAnnuelle, UnCoursNonPlaceNeMarqueAucunJourHorsEvaluation) {
  const uint32_t p = Professeur(1);
  TPossede<TEvaluationCours> ev = Evaluation(p, [&](TypeCours& c) { c.DomaineCours = Dix; });
  ASSERT_EQ(ev->NbContraintesAppliquees(), 1);
  // Its own weeks outside the evaluated one have no place.
  const TCousinages& soi =
      ev->Contexte()->RessourcesEvaluees()[0]->Cousinages(TypeDependanceCousinage::cHorsDomaineSelf);
  ASSERT_EQ(soi.size(), 1u);
  EXPECT_TRUE(EstNulle(soi[0]->CoordCousin));
  EXPECT_TRUE(ElementsALaPlace(*ev, {2, 5}).empty());
  TPossede<TEvaluateurDomaine> semaines(Contrainte(*ev).GetEvaluateurDomaine());
  EXPECT_EQ(Accepter(*ev, {2, 5}, *semaines), A::cSemaineAcceptee);
  // A placed course keeps its day in the weeks outside.
  const uint32_t y = TestZV::CoursDeRessource(e, 1, p, Dix, Dix, [&](TypeCours& c) {
    c.Etat = Pose;
    c.Place = 3 * 10 + 2;
    c.DomaineCours = Dix;
  });
  ev = TestZV::EvaluationDesGenres(e, y, {1}, {TypeMetaContrainteCours::MaxPresenceAnnuelle});
  EXPECT_EQ(ElementsALaPlace(*ev, {2, 5}), Elements{"DMaxJoursAnnuelsRessource " + std::to_string(p) + " 1 []"});
}

}  // namespace
