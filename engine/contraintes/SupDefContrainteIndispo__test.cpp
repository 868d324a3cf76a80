/*
 * Checks the starts blocked, or the wish overlap counted, for articles and public holidays on a
 * week of five days of ten slots. Place numbers run through the week, so place 24 is day 2, slot
 * 4. Each test creates its course and articles, then builds the evaluation and compares what is
 * reported at given starts. The fixtures derived from Indispos change the worked days or the first
 * date before that.
 */
#include "engine/contraintes/SupDefContrainteIndispo_.h"

#include <gtest/gtest.h>

#include "engine/testing/BaseCoursEssai.h"
#include "engine/testing/DiagnosticsEssai.h"

namespace {

using G = TypeGenreRessource;
using Elements = std::vector<std::string>;
using TestZV::ElementsALaPlace;
using enum TypeMetaContrainteCours;

struct Indispos : ::testing::Test {
  TestZV::TBaseCoursEssai e{5, 10};
  const TypeDomaine Dix = TypeDomaine::Intervalle(1, 10);
  uint32_t P = e.Ressource(G::Professeur);

  uint32_t CoursDe(uint32_t ADuree, uint32_t ARessource, const TypeDomaine& APresence) {
    return TestZV::CoursDeRessource(e, ADuree, ARessource, Dix, APresence);
  }
  void ArticleCours(uint32_t ACours, TypeGenreDisponibilite AGenre, uint32_t ADebut, uint32_t AFin) {
    e.B.XiDisponibiliteCours()->CreerCS({++e.E.Ident, AGenre, ACours, ADebut, AFin, Dix});
  }
  void ArticleRessource(uint32_t ARessource, uint32_t ADebut, uint32_t AFin) {
    e.B.XiDisponibiliteRessource()->CreerCS({++e.E.Ident, GRDisponibilite, ARessource, ADebut, AFin, Dix});
  }
  TPossede<TEvaluationCours> Evaluation(uint32_t ACours, TypeMetaContrainteCours AGenre = Indispo) {
    return TestZV::EvaluationDesGenres(e, ACours, Dix, {AGenre});
  }
  // The start slots of day AJour, within the grid, that report something.
  static std::vector<int32_t> Bloques(TEvaluationCours& AEval, int32_t AJour) {
    std::vector<int32_t> r;
    // A start too late for the course to fit is outside GrilleEval and left out: a course of 2
    // slots has no start at slot 9.
    for (int32_t h = 0; h < 10; ++h)
      if (AEval.Contexte()->GrilleEval().Contient({AJour, h}) && !ElementsALaPlace(AEval, {AJour, h}).empty())
        r.push_back(h);
    return r;
  }
};

TEST_F(Indispos, UneIndisponibiliteBloqueLesDepartsQuiLAtteignent) {
  const uint32_t x = CoursDe(3, P, Dix);
  ArticleCours(x, GRDisponibilite, 24, 25);
  TPossede<TEvaluationCours> ev = Evaluation(x);
  // Places 24 and 25 are slots 4 and 5 of day 2. A course of 3 slots starting at 2 ends on slot 4,
  // so the blocked starts go from 2 to 5.
  EXPECT_EQ(Bloques(*ev, 2), (std::vector<int32_t>{2, 3, 4, 5}));
  EXPECT_EQ(ElementsALaPlace(*ev, {2, 2}), Elements{"DIndispoCours 0 1,2,3,4,5,6,7,8,9,10 []"});
  EXPECT_TRUE(Bloques(*ev, 1).empty());
  const uint32_t y = CoursDe(3, P, Dix);
  ArticleRessource(P, 24, 25);
  ev = Evaluation(y);
  EXPECT_EQ(ElementsALaPlace(*ev, {2, 5}),
            Elements{"DIndispoRessource " + std::to_string(P) + " 1,2,3,4,5,6,7,8,9,10 []"});
}

TEST_F(Indispos, UnIntervalleSurDeuxJours) {
  const uint32_t x = CoursDe(2, P, Dix);
  ArticleCours(x, GRDisponibilite, 18, 21);
  TPossede<TEvaluationCours> ev = Evaluation(x);
  // Place 18 is day 1, slot 8, and place 21 is day 2, slot 1. A course of 2 slots reaches slot 8
  // from 7, and day 2 is blocked from its first slot.
  EXPECT_EQ(Bloques(*ev, 1), (std::vector<int32_t>{7, 8}));
  EXPECT_EQ(Bloques(*ev, 2), (std::vector<int32_t>{0, 1}));
  EXPECT_TRUE(Bloques(*ev, 0).empty());
}

TEST_F(Indispos, UnVoeuLaissePossibleEtCompteSonChevauchement) {
  const uint32_t x = CoursDe(2, P, Dix);
  ArticleCours(x, GRVoeu, 2, 3);
  TPossede<TEvaluationCours> ev = Evaluation(x);
  EXPECT_EQ(ElementsALaPlace(*ev, {0, 3}), Elements{"DVoeuCours 0 1,2,3,4,5,6,7,8,9,10 []"});
  TPossede<TDiagnosticPlace> d(ev->CreerDiagnosticPlace());
  ev->GetDiagnosticPlace({0, 3}, *d, false);
  EXPECT_TRUE(d->PlacePossible());
  TPossede<TValeurPlace> v(ev->CreerValeurPlace());
  ev->GetValeurPlace({0, 3}, *v, false);
  const auto& valeurs = static_cast<TValeurPlaceCours&>(*v);
  // From slot 3 the course covers 3 and 4, of which the wish has slot 3. Index 4 is a week of the
  // article; week 11 is outside it.
  EXPECT_EQ(valeurs.Valeurs[GVP_VoeuxCours][4], 1);
  EXPECT_EQ(valeurs.Valeurs[GVP_VoeuxCours][11], 0);
  EXPECT_EQ(ev->EstimerValeurPlace({0, 3}, Dix)[4], 50);
  ev->GetValeurPlace({0, 2}, *v, false);
  // The same object is read again and gives 2, not 3: this call does not add to the earlier
  // result.
  EXPECT_EQ(valeurs.Valeurs[GVP_VoeuxCours][4], 2);
}

TEST_F(Indispos, UnGroupeTDVoitLesIndisponibilitesDeSaClasse) {
  const uint32_t classe = e.Ressource(G::Classe);
  const uint32_t td = e.Partie(G::TD, classe);
  const uint32_t x = CoursDe(1, td, Dix);
  ArticleRessource(classe, 5, 5);
  // Place 15 is day 1, slot 5. The group's own article must leave no trace there, while the
  // class's article is reported under the group's number.
  ArticleRessource(td, 15, 15);
  TPossede<TEvaluationCours> ev = Evaluation(x);
  EXPECT_EQ(ElementsALaPlace(*ev, {0, 5}),
            Elements{"DIndispoRessource " + std::to_string(td) + " 1,2,3,4,5,6,7,8,9,10 []"});
  EXPECT_TRUE(Bloques(*ev, 1).empty());
}

TEST_F(Indispos, LesSemainesOuLaRessourceEstAbsenteSontRetirees) {
  const uint32_t x = CoursDe(1, P, TypeDomaine::Intervalle(1, 5));
  ArticleRessource(P, 5, 5);
  TPossede<TEvaluationCours> ev = Evaluation(x);
  EXPECT_EQ(ElementsALaPlace(*ev, {0, 5}), Elements{"DIndispoRessource " + std::to_string(P) + " 1,2,3,4,5 []"});
}

struct IndisposDeuxJours : Indispos {
  IndisposDeuxJours() { e.B.ParametresTemps()->JoursOuvres().SetValeur(0b110); }
};

TEST_F(IndisposDeuxJours, UneFinAuDelaDeLaSemaineSArreteASaDernierePlace) {
  const uint32_t x = CoursDe(1, P, Dix);
  ArticleCours(x, GRDisponibilite, 18, 25);
  TPossede<TEvaluationCours> ev = Evaluation(x);
  // Two worked days of ten slots make 20 places, so 18 to 25 becomes 18 to 19: slots 8 and 9 of
  // day 1.
  EXPECT_EQ(Bloques(*ev, 1), (std::vector<int32_t>{8, 9}));
  EXPECT_TRUE(Bloques(*ev, 0).empty());
  const uint32_t y = CoursDe(1, P, Dix);
  ArticleCours(y, GRDisponibilite, 30, 35);
  ArticleCours(y, GRDisponibilite, 12, 11);
  // 30 starts beyond the 20 places and 12 to 11 is reversed: neither registers anything, so no
  // constraint is kept.
  EXPECT_EQ(Evaluation(y)->NbContraintesAppliquees(), 0);
}

struct JoursFeries : Indispos {
  const TDateTime Lundi = plat::EncodeDate(2027, 1, 4);
  JoursFeries() { e.B.ParametresTemps()->SetPremiereDate(Lundi); }
  void Ferie(int32_t ASemaine, int32_t AJour) {
    // Week 1 and day 0 give Lundi itself; week 3 and day 1 give Lundi + 15, a Tuesday.
    const TDateTime d = Lundi + 7 * (ASemaine - 1) + AJour;
    e.B.XiJourFerie()->CreerCS({++e.E.Ident, d, d});
  }
  std::vector<int32_t> JoursFeriesDe(uint32_t ACours) {
    TPossede<TEvaluationCours> ev = Evaluation(ACours, JourFerie);
    std::vector<int32_t> r;
    const int32_t jours = e.B.ParametresTemps()->JoursOuvres().Count();
    for (int32_t j = 0; j < jours; ++j) {
      const Elements l = ElementsALaPlace(*ev, {j, 0});
      if (l.empty()) continue;
      // The expected week is fixed at 3, so callers have to place their holiday in week 3.
      EXPECT_EQ(l, Elements{"DJourFerie 0 3 []"});
      EXPECT_EQ(ElementsALaPlace(*ev, {j, 8}), l);
      r.push_back(j);
    }
    return r;
  }
};

TEST_F(JoursFeries, UnMardiFerie) {
  Ferie(3, 1);
  EXPECT_EQ(JoursFeriesDe(CoursDe(2, P, Dix)), std::vector<int32_t>{1});
}

TEST_F(JoursFeries, UnDimancheNEstPasOuvre) {
  e.B.ParametresTemps()->JoursOuvres().SetValeur(KLundiASamedi);
  Ferie(3, 6);
  EXPECT_EQ(Evaluation(CoursDe(2, P, Dix), JourFerie)->NbContraintesAppliquees(), 0);
}

TEST_F(JoursFeries, LeJeudiSansMercrediEstSaColonne) {
  e.B.ParametresTemps()->JoursOuvres().SetValeur(0b110110);
  Ferie(3, 3);
  EXPECT_EQ(JoursFeriesDe(CoursDe(2, P, Dix)), std::vector<int32_t>{2});
}

}  // namespace
