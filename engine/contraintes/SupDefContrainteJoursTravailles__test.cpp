/*
 * Checks the worked-days, minimum-spacing and break constraints of the timetable engine. The tests
 * set maxima on a resource or change the shared settings through dp, place fixed courses with
 * Cousin, then call Evaluation, which creates the evaluated course and applies the single kind
 * under test. Results are read as a number of applied constraints or as the diagnostics of one
 * place rendered as text. Settings and fixed courses must be in place before Evaluation, so a test
 * that changes them evaluates again.
 */
#include "engine/contraintes/SupDefContrainteJoursTravailles_.h"

#include <gtest/gtest.h>

#include "engine/testing/BaseCoursEssai.h"
#include "engine/testing/DiagnosticsEssai.h"

namespace {

using G = TypeGenreRessource;
using Elements = std::vector<std::string>;
using TestZV::ElementsALaPlace;
using enum TypeMetaContrainteCours;

struct JoursTravailles : ::testing::Test {
  TestZV::TBaseCoursEssai e{5, 20};
  const TypeDomaine Dix = TypeDomaine::Intervalle(1, 10);
  TParametresDemiPension& dp = *e.B.DemiPension();

  uint32_t Professeur(int32_t AJours, int32_t ADemiJours) {
    return e.Ressource(G::Professeur, [&](TypeRessource& r) {
      r.JoursParSemaineMaximum = AJours;
      r.DemiJoursParSemaineMaximum = ADemiJours;
    });
  }
  // A fixed course of the resource at day AJour, slot AHoraire.
  uint32_t Cousin(uint32_t ARessource, int32_t AJour, int32_t AHoraire, uint32_t ADuree, const TypeDomaine& ASemaines) {
    // Places are numbered day by day, so the factor 20 must match the slots per day given to e:
    // day 2, slot 6 is place 46.
    const uint32_t c = e.CoursPlace(static_cast<uint32_t>(AJour * 20 + AHoraire), ADuree, ASemaines);
    e.RelationCours(c, ARessource, ASemaines);
    return c;
  }
  TPossede<TEvaluationCours> Evaluation(uint32_t ARessource, uint32_t ADuree, TypeMetaContrainteCours AGenre,
                                        const std::function<void(TypeCours&)>& AChanger = {}) {
    const uint32_t x = TestZV::CoursDeRessource(e, ADuree, ARessource, Dix, Dix, AChanger);
    return TestZV::EvaluationDesGenres(e, x, Dix, {AGenre});
  }
  static std::string Element(const char* ASymptome, uint32_t ARessource, const char* ASemaines,
                             const std::string& AGenants = "") {
    return std::string(ASymptome) + " " + std::to_string(ARessource) + " " + ASemaines + " [" + AGenants + "]";
  }
};

TEST_F(JoursTravailles, LeMidiDecoupeLaJourneeEnDemiJournees) {
  dp.SetActivation(true);
  dp.SetDebut(8);
  dp.SetFin(9);
  const uint32_t p = Professeur(4, 0);
  TPossede<TEvaluationCours> ev = Evaluation(p, 1, DJT);
  ASSERT_EQ(ev->NbContraintesAppliquees(), 1);
  const auto& djt = static_cast<TContrainteDJT&>(*ev->ContrainteAppliquee(0));
  EXPECT_EQ(djt.DebutMidi(), 8);
  // The end set above is inclusive: slots 8 and 9 are midday and 10 is the first slot after it.
  EXPECT_EQ(djt.ApresFinMidi(), 10);
  struct Cas {
    int32_t Horaire, Duree, Masque, DemiJours;
  };
  // 6 the morning, 5 the afternoon, 7 both, 4 midday only.
  for (const Cas& c : {Cas{3, 2, 6, 1}, Cas{10, 1, 5, 1}, Cas{8, 3, 7, 2}, Cas{9, 1, 4, 1}}) {
    // A day takes three bits, hence the shift by 6 for day 2 and by 3 for day 1. Three slots from
    // 8 run through midday into the afternoon and count as two half-days; one slot at 9 stays
    // within midday and counts as one.
    EXPECT_EQ(djt.MasqueJour({0, c.Horaire}, c.Duree), c.Masque) << c.Horaire;
    EXPECT_EQ(djt.MasqueJour({2, c.Horaire}, c.Duree), c.Masque << 6) << c.Horaire;
    EXPECT_EQ(djt.CompterJours(c.Masque << 3).Jours, 1);
    EXPECT_EQ(djt.CompterJours(c.Masque << 3).DemiJours, c.DemiJours) << c.Horaire;
  }
  dp.SetActivation(false);
  dp.SetPlaceDemiJournee(11);
  ev = Evaluation(p, 1, DJT);
  EXPECT_EQ(static_cast<TContrainteDJT&>(*ev->ContrainteAppliquee(0)).ApresFinMidi(), 11);
}

TEST_F(JoursTravailles, UnJourDePlusAuDelaDuMaximum) {
  const uint32_t p = Professeur(4, 0);
  // Week 5 already has its four days. Day 4 would be a fifth, while day 1 is worked already and
  // adds nothing.
  for (int32_t j = 0; j < 4; ++j) Cousin(p, j, 2, 1, {5});
  TPossede<TEvaluationCours> ev = Evaluation(p, 1, DJT);
  EXPECT_EQ(ElementsALaPlace(*ev, {4, 6}), Elements{Element("DMaxJoursTravailles", p, "5")});
  EXPECT_TRUE(ElementsALaPlace(*ev, {1, 6}).empty());
}

TEST_F(JoursTravailles, UneDemiJourneeDePlusAuDelaDuMaximum) {
  dp.SetActivation(true);
  dp.SetDebut(8);
  dp.SetFin(9);
  const uint32_t p = Professeur(0, 1);
  Cousin(p, 0, 3, 1, Dix);
  TPossede<TEvaluationCours> ev = Evaluation(p, 1, DJT);
  // Slot 12 of day 1 opens a second half-day. Day 0, slot 3 falls in the half-day already worked,
  // and its overlap goes unreported because superposition is not evaluated here.
  EXPECT_EQ(ElementsALaPlace(*ev, {1, 12}), Elements{Element("DMaxDemiJoursTravailles", p, "1,2,3,4,5,6,7,8,9,10")});
  EXPECT_TRUE(ElementsALaPlace(*ev, {0, 3}).empty());
}

TEST_F(JoursTravailles, UnCoursHorsDeLaGrilleNeMarqueAucunJour) {
  const uint32_t p = Professeur(1, 0);
  // The grid holds places 0 to 99, so place 103 belongs to none of its days and must not use up
  // the one allowed day.
  const uint32_t hors = e.CoursPlace(5 * 20 + 3, 1, Dix);
  e.RelationCours(hors, p, Dix);
  TPossede<TEvaluationCours> ev = Evaluation(p, 1, DJT);
  EXPECT_TRUE(ElementsALaPlace(*ev, {0, 2}).empty());
  Cousin(p, 1, 2, 1, {3});
  ev = Evaluation(p, 1, DJT);
  EXPECT_EQ(ElementsALaPlace(*ev, {0, 2}), Elements{Element("DMaxJoursTravailles", p, "3")});
}

TEST_F(JoursTravailles, SansMaximumPasDeContrainte) {
  EXPECT_EQ(Evaluation(Professeur(0, 0), 1, DJT)->NbContraintesAppliquees(), 0);
  EXPECT_EQ(Evaluation(e.Ressource(G::Classe, [](TypeRessource& r) { r.JoursParSemaineMaximum = 2; }), 1, DJT)
                ->NbContraintesAppliquees(),
            0);
}

TEST_F(JoursTravailles, LEspacementEntoureLeCousin) {
  dp.SetEspacementMinimumProfesseur(2);
  const uint32_t p = Professeur(0, 0);
  const uint32_t c = Cousin(p, 0, 5, 2, Dix);
  TPossede<TEvaluationCours> ev = Evaluation(p, 1, EspacementCours);
  std::vector<int32_t> bloques;
  for (int32_t h = 0; h < 20; ++h)
    if (!ElementsALaPlace(*ev, {0, h}).empty()) bloques.push_back(h);
  // The cousin fills slots 5 and 6. Starting at 4 leaves no free slot and at 3 leaves one, short
  // of the required 2; starting at 2 or 9 leaves two. The overlapping starts 5 and 6 are not
  // reported by this kind.
  EXPECT_EQ(bloques, (std::vector<int32_t>{3, 4, 7, 8}));
  EXPECT_EQ(ElementsALaPlace(*ev, {0, 8}),
            Elements{Element("DEspacementCours", p, "1,2,3,4,5,6,7,8,9,10", std::to_string(c) + ":1,2,3,4,5,6,7,8,9,10")});
  EXPECT_TRUE(ElementsALaPlace(*ev, {1, 4}).empty());
}

TEST_F(JoursTravailles, LEspacementSelonLeGenre) {
  const uint32_t p = Professeur(0, 0);
  const uint32_t classe = e.Ressource(G::Classe);
  const auto nombre = [&](uint32_t ARessource) {
    return Evaluation(ARessource, 1, EspacementCours)->NbContraintesAppliquees();
  };
  EXPECT_EQ(nombre(p), 0);
  dp.SetEspacementMinimumClasse(1);
  EXPECT_EQ(nombre(p), 0);
  EXPECT_EQ(nombre(classe), 1);
  dp.SetEspacementMinimumProfesseur(1);
  EXPECT_EQ(nombre(p), 1);
  EXPECT_EQ(nombre(e.Ressource(G::Salle)), 0);
}

TEST_F(JoursTravailles, UnCoursQuiRespecteLesPausesNeLesChevauchePas) {
  const uint32_t p = Professeur(0, 0);
  const auto respecte = [](TypeCours& c) { c.RespecterPauses = true; };
  EXPECT_EQ(Evaluation(p, 3, Recreation, respecte)->NbContraintesAppliquees(), 0);
  dp.SetPauseActive(2, true);
  dp.SetPausePlace(2, 15);
  dp.SetPauseActive(1, true);
  dp.SetPausePlace(1, 6);
  TPossede<TEvaluationCours> ev = Evaluation(p, 3, Recreation, respecte);
  // A break sits on the boundary before its slot: three slots from 4 or 5 run across the boundary
  // at 6, whereas from 3 the course ends there and from 6 it starts there.
  for (int32_t h : {4, 5, 13, 14}) EXPECT_EQ(ElementsALaPlace(*ev, {0, h}), Elements{"DPauses 0 1,2,3,4,5,6,7,8,9,10 []"}) << h;
  for (int32_t h : {3, 6, 12, 15}) EXPECT_TRUE(ElementsALaPlace(*ev, {0, h}).empty()) << h;
  EXPECT_EQ(Evaluation(p, 3, Recreation)->NbContraintesAppliquees(), 0);
}

}  // namespace
