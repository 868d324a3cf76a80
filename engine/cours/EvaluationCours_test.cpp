/*
 * Checks the weighted estimates, the place and week search and the symptom ranks on a small base
 * where a two-slot course has five start places. The fixture links every course it creates to one
 * room, so a placed Y stands in the way of the evaluated X. Evaluations take their constraints
 * from generators, which lets tests swap in weekly values, counters or failures. After a change to
 * a course or to the weekly values, the tests build a new evaluation.
 */
#include "engine/cours/EvaluationCours.h"

#include <gtest/gtest.h>

#include "engine/testing/BaseCoursEssai.h"
#include "engine/testing/EvaluationEssai.h"

namespace {

using G = TypeGenreRessource;

TEST(ValeurPlaceCours, ValeursEtEstimation) {
  EXPECT_EQ(TValeurPlaceCours::CoefsGenresValPlace, (TypeCoefsGenresValPlace{15, 50, 0, 0, 500, -10, 1, 0}));
  TPossede<TValeurPlaceCours> v = CreerPossede<TValeurPlaceCours>();
  v->AjouterValeur(2, GVP_VoeuxCours, {3});
  EXPECT_EQ(v->Valeurs[GVP_VoeuxCours][3], 2);
  EXPECT_EQ(v->EstimerAncienneValeur({})[3], 100);
  v->AjouterValeur(3, GVP_RepulsionMatiere, {3});
  EXPECT_EQ(v->Valeurs[GVP_RepulsionMatiere][3], 3);
  // 3 times -10 is not positive, so the row keeps its 3 while the estimate stays at 100.
  EXPECT_EQ(v->EstimerAncienneValeur({})[3], 100);
  TypeIntegerParSemaine moinsQuatre;
  moinsQuatre[3] = -4;
  v->AjouterValeurs(moinsQuatre, GVP_AncienneValeurEvalRess, {3});
  EXPECT_EQ(v->EstimerAncienneValeur({})[3], 96);
  // A weekly series under a negative coefficient never reaches the estimate.
  v->AjouterValeurs(moinsQuatre, GVP_RepulsionMatiere, {3});
  EXPECT_EQ(v->EstimerAncienneValeur({})[3], 96);
  TPossede<TValeurPlaceCours> w = CreerPossede<TValeurPlaceCours>();
  w->AjouterValeur(1, GVP_VoeuxRessource, {3, 4});
  // The second value less the first: week 3 gives 15 - 96 and week 4 gives 15 - 0, together -66,
  // so v ranks ahead of w.
  EXPECT_EQ(v->Comparer(*v, *w, {3, 4}), 15 + 15 - 96);
  EXPECT_EQ(v->Comparer(*v, *v, {3, 4}), 0);
  EXPECT_EQ(v->Dump({}), u"todo");
  v->Clear();
  EXPECT_EQ(v->EstimerAncienneValeur({})[3], 0);
  TValeurPlaceCours::DeclarerCoefs(1, 2, 3, 4);
  EXPECT_EQ(TValeurPlaceCours::CoefsGenresValPlace, (TypeCoefsGenresValPlace{2, 1, 0, 0, 3, 4, 1, 0}));
  // The table is static and outlives the test, so the starting weights are put back for the other
  // tests in the process.
  TValeurPlaceCours::DeclarerCoefs(50, 15, 500, -10);
  EXPECT_EQ(TValeurPlaceCours::CoefsGenresValPlace, (TypeCoefsGenresValPlace{15, 50, 0, 0, 500, -10, 1, 0}));
}

struct EvaluationCours : ::testing::Test {
  TestZV::TBaseCoursEssai e{1, 6};
  // Initialised from e, so it has to be declared after it.
  uint32_t Salle = e.Ressource(G::Salle);
  const TypeDomaine Quatre = TypeDomaine::Intervalle(1, 4);

  uint32_t CoursDeSalle(const std::function<void(TypeCours&)>& AChanger) {
    const uint32_t c = e.Cours(AChanger);
    e.RelationCours(c, Salle);
    return c;
  }
  // AChanger runs after the defaults are set and can therefore override them.
  uint32_t X(uint32_t ADuree = 2, const std::function<void(TypeCours&)>& AChanger = {}) {
    return CoursDeSalle([&](TypeCours& c) {
      c.Duree = ADuree;
      c.DomainePotentiel = Quatre;
      c.NombreSemaines = 4;
      if (AChanger) AChanger(c);
    });
  }
  // At place 0 with a duration of 2, this course fills slots 0 and 1 and thus overlaps an X
  // starting at 0 or 1.
  uint32_t Y(const TypeDomaine& ASemaines, TypeEtatCours AEtat = Pose) {
    return CoursDeSalle([&](TypeCours& c) {
      c.Duree = 2;
      c.Etat = AEtat;
      c.Place = 0;
      c.DomaineCours = c.DomainePotentiel = ASemaines;
    });
  }
  TPossede<TEvaluationCours> Evaluation(uint32_t ACours, const TypeDomaine& ADomaine,
                                        const TMetaContrainteClassDynArray& AGenerateurs) {
    return TPossede<TEvaluationCours>(TEvaluateurCours::CreerEvaluationSimple(
        &e.B, ACours, ADomaine, AGenerateurs, e.Grille()));
  }
  TPossede<TEvaluationCours> Evaluation(uint32_t ACours, const TypeIntegerParSemaine& AValeurs = {}) {
    return Evaluation(ACours, DomaineComplet, {TestZV::MetaContrainteOccupationEssai(AValeurs)});
  }
  struct TypeResultat {
    bool Trouve;
    uint32_t Place;
    TypeDomaine Domaine;
  };
  // Uses the short overload and turns the coordinate into a place number; the null coordinate
  // comes out as 6 on this grid, which is outside the start places 0 to 4.
  TypeResultat Meilleure(TEvaluationCours& AEval, const TypeDomaine& ADomaine, uint32_t ANombre,
                         const EnsembleCardinal& APrioritaires = {}) {
    TypeCoordGrille c;
    TypeDomaine d;
    const bool t = AEval.MeilleurePlaceCours(ADomaine, ANombre, APrioritaires, c, d);
    return {t, AEval.Contexte()->ContexteMaster()->CoordEnPlace(c), d};
  }
};

TEST_F(EvaluationCours, LaMeilleurePlaceEviteLOccupation) {
  const uint32_t x = X();
  const uint32_t y = Y(Quatre);
  TPossede<TEvaluationCours> ev = Evaluation(x);
  const TypeGrille grille = ev->Contexte()->GrilleEval();
  // Six slots and a duration of 2 leave the starts 0 to 4.
  ASSERT_EQ(grille.NombreCellules(), 5);
  TypeDomaineParPlace semaines, impossibles;
  // Without a grid the search would record nothing in these containers.
  semaines.InitialiserDomaineParPlace(grille);
  impossibles.InitialiserDomaineParPlace(grille);
  TypeCoordGrille coord;
  TypeDomaine domaine;
  EXPECT_TRUE(ev->MeilleurePlaceCours(Quatre, 4, false, {}, coord, domaine, semaines, impossibles, nullptr));
  // Starts 0 and 1 keep all four weeks but each of these is impossible, so the first free start
  // wins.
  EXPECT_EQ(coord, CoordGrille(0, 2));
  EXPECT_EQ(domaine, Quatre);
  for (int h : {0, 1}) {
    EXPECT_EQ(semaines.GetDomaineCellule({0, h}), Quatre) << h;
    EXPECT_EQ(impossibles.GetDomaineCellule({0, h}), Quatre) << h;
  }
  EXPECT_TRUE(impossibles.GetDomaineCellule({0, 2}).EstVide());

  // A locked course in the way is never chosen.
  TypeCours contenu;
  e.B.XiCours()->Get(y, contenu);
  contenu.Etat = Impose;
  e.B.XiCours()->ModifierCS(y, contenu);
  ev = Evaluation(x);
  EXPECT_TRUE(ev->MeilleurePlaceCours(Quatre, 4, false, {}, coord, domaine, semaines, impossibles, nullptr));
  // With the course locked, the overlapped starts get no week at all, instead of impossible ones.
  for (int h : {0, 1}) EXPECT_TRUE(semaines.GetDomaineCellule({0, h}).EstVide()) << h;
  EXPECT_EQ(coord, CoordGrille(0, 2));

  // In the way on weeks 3 and 4 only: the free weeks first.
  contenu.Etat = Pose;
  contenu.DomaineCours = {3, 4};
  e.B.XiCours()->ModifierCS(y, contenu);
  ev = Evaluation(x);
  EXPECT_TRUE(ev->MeilleurePlaceCours(Quatre, 4, false, {}, coord, domaine, semaines, impossibles, nullptr));
  EXPECT_EQ(semaines.GetDomaineCellule({0, 0}), (TypeDomaine{1, 2}));
  EXPECT_EQ(impossibles.GetDomaineCellule({0, 0}), (TypeDomaine{3, 4}));
  // At start 0 the found weeks {1, 2} and the impossible weeks {3, 4} do not meet, so the place
  // stays eligible; it loses on count, 2 weeks against 4.
  EXPECT_EQ(coord, CoordGrille(0, 2));
  EXPECT_EQ(domaine, Quatre);
}

TEST_F(EvaluationCours, LesEgalitesVontALaPrioriteALaPlaceActuellePuisALaDistance) {
  TPossede<TEvaluationCours> ev = Evaluation(X());
  // The places tie on weeks and total, and without regrouping the distance is the slot itself, so
  // the earliest start wins.
  EXPECT_EQ(Meilleure(*ev, Quatre, 4).Place, 0u);
  EXPECT_EQ(Meilleure(*ev, Quatre, 4, EnsembleCardinal({3})).Place, 3u);
  ev = Evaluation(X(2, [](TypeCours& c) {
    c.Etat = Pose;
    c.Place = 4;
    c.DomaineCours = {1, 2, 3, 4};
  }));
  // The current place has priority 1 against 0, which outweighs its greater distance; a listed
  // place has priority 2 and beats it in the next check.
  EXPECT_EQ(Meilleure(*ev, Quatre, 4).Place, 4u);
  EXPECT_EQ(Meilleure(*ev, Quatre, 4, EnsembleCardinal({1})).Place, 1u);
  e.B.DemiPension()->SetRegroupementAutourDP(true);
  e.B.DemiPension()->SetPlaceDemiJournee(3);
  ev = Evaluation(X(1));
  EXPECT_EQ(ev->DistanceDemiJournee(1, 1), 1);
  EXPECT_EQ(ev->DistanceDemiJournee(2, 1), 0);
  // Starts 2 and 3 are both at distance 0 from slot 3, one by its end and the other by its start;
  // the first one walked is kept.
  EXPECT_EQ(Meilleure(*ev, Quatre, 4).Place, 2u);
  e.B.DemiPension()->SetRegroupementAutourDP(false);
  // The parameter is read at each call, so this evaluation follows the change without being
  // rebuilt.
  EXPECT_EQ(ev->DistanceDemiJournee(4, 1), 4);
}

TEST_F(EvaluationCours, UnCoursMobilePrendLesSemainesLesMieuxEstimees) {
  const TypeDomaine dix = TypeDomaine::Intervalle(1, 10);
  const uint32_t x = X(2, [&](TypeCours& c) {
    c.CoursMobile = true;
    c.NombreSemaines = 3;
    c.DomainePotentiel = dix;
  });
  TPossede<TEvaluationCours> ev = Evaluation(x);
  EXPECT_EQ(Meilleure(*ev, dix, 3).Domaine, (TypeDomaine{1, 2, 3}));
  TypeIntegerParSemaine valeurs;
  valeurs[5] = 9;
  valeurs[8] = 7;
  valeurs[2] = 5;
  valeurs[9] = 1;
  ev = Evaluation(x, valeurs);
  TypeResultat r = Meilleure(*ev, dix, 3);
  EXPECT_TRUE(r.Trouve);
  // The three highest estimates are 9, 7 and 5, on weeks 5, 8 and 2; week 9 with its 1 is left out
  // once three weeks are reached.
  EXPECT_EQ(r.Domaine, (TypeDomaine{2, 5, 8}));
  EXPECT_EQ(ev->NbSemainesMobiles(), 0);
  TypeIntegerParSemaine estime = ev->EstimerValeurPlace({0, 0}, dix);
  EXPECT_EQ(estime[5], 9);
  // Detailed values: every place's weekly estimate.
  TIntegerParSemaineParPlace details(ev->Contexte()->GrilleEval());
  TypeDomaineParPlace rien, rienImpossible;
  TypeCoordGrille coord;
  TypeDomaine domaine;
  ev->MeilleurePlaceCours(dix, 3, false, {}, coord, domaine, rien, rienImpossible, &details);
  EXPECT_EQ(details.GetValeurs({0, 3})[8], 7);
}

// Counts the place values it is asked for.
class TContrainteComptee : public TContrainte {
 public:
  TContrainteComptee(TContexteEval* AContexte, int* ACompte) : TContrainte(AContexte), FCompte(ACompte) {}
  bool Appliquer() override { return true; }
  void CalculerDiagnostic(const TypeCoordGrille&, TDiagnosticPlace&) override {}
  void CalculerValeur(const TypeCoordGrille&, TValeurPlace&) override { ++*FCompte; }

 private:
  int* FCompte;
};

TEST_F(EvaluationCours, LeTotalDUnePlaceEstCalculeUneFois) {
  int compte = 0;
  TPossede<TEvaluationCours> ev = Evaluation(X(), DomaineComplet, {[&](TContexteEval* AContexte) {
                                               return TypeListeContraintes{Creer<TContrainteComptee>(AContexte, &compte)};
                                             }});
  EXPECT_EQ(Meilleure(*ev, Quatre, 4).Place, 0u);
  // The place kept as best takes its total along through the comparisons. Were totals computed
  // afresh each time, the four comparisons after the first place would ask for eight values.
  EXPECT_EQ(compte, 5);  // each of the five places once
  // No week: no place is walked.
  compte = 0;
  Meilleure(*ev, {}, 4);
  EXPECT_EQ(compte, 0);
}

TEST(EvaluateurDomaineMobile, SArreteAuNombreDeSemaines) {
  TEvaluateurDomaineMobile e(2);
  EXPECT_EQ(e.Coef(), 10000);
  EXPECT_EQ(e.ValeurSemaine(4), 0);
  EXPECT_EQ(e.AccepterSemaine(4, false, {1}), TypeAcceptationSemaine::cSemaineAcceptee);
  EXPECT_EQ(e.AccepterSemaine(4, false, {1, 2}), TypeAcceptationSemaine::cSemaineRefuseeSaturation);
  EXPECT_EQ(e.AccepterSemaine(4, false, {1, 2, 3}), TypeAcceptationSemaine::cSemaineRefusee);
}

// Raises when asked for a diagnostic.
class TContrainteQuiEchoue : public TContrainte {
 public:
  using TContrainte::TContrainte;
  bool Appliquer() override { return true; }
  void CalculerDiagnostic(const TypeCoordGrille&, TDiagnosticPlace&) override { throw Exception(u"échec"); }
};

TEST_F(EvaluationCours, VideEtEchecs) {
  const uint32_t x = X();
  TPossede<TEvaluationCours> ev = Evaluation(x);
  TypeResultat r = Meilleure(*ev, {}, 4);
  EXPECT_FALSE(r.Trouve);
  EXPECT_EQ(r.Place, 6u);  // the null coordinate
  EXPECT_TRUE(r.Domaine.EstVide());
  // Starting at 9 shows that both counts are written even when there is no week to try.
  uint32_t memePlace = 9, total = 9;
  EXPECT_TRUE(ev->NbSeancesPlacables({}, 4, memePlace, total));
  EXPECT_EQ(memePlace, 0u);
  EXPECT_EQ(total, 0u);
  EXPECT_TRUE(ev->NbSeancesPlacables(Quatre, 4, memePlace, total));
  EXPECT_EQ(memePlace, 4u);
  EXPECT_EQ(total, 4u);

  ev = Evaluation(x, DomaineComplet, {[](TContexteEval* AContexte) {
                    return TypeListeContraintes{Creer<TContrainteQuiEchoue>(AContexte)};
                  }});
  EXPECT_THROW(Meilleure(*ev, Quatre, 4), Exception);
  // The exception crosses the search, and the scope object still brings the counter back to 0.
  EXPECT_EQ(ev->NbSemainesMobiles(), 0);
  EXPECT_THROW(ev->NbSeancesPlacables(Quatre, 4, memePlace, total), Exception);
  EXPECT_EQ(ev->NbSemainesMobiles(), 0);
}

TEST_F(EvaluationCours, RangsDesCategories) {
  std::vector<std::string> journal;
  // One symptom per week, so that each rank below can be traced to a single symptom.
  const std::vector<TestZV::TContrainteEssai::TypeSymptomeSurDomaine> symptomes = {
      {DIndispoCours, {1}}, {DOccupe, {2}}, {DJourFerie, {3}}, {DOccupeVerrouille, {4}}, {DVoeuCours, {5}}};
  TPossede<TEvaluationCours> ev = Evaluation(X(), DomaineComplet, {[&](TContexteEval* AContexte) {
                                               return TypeListeContraintes{Creer<TestZV::TContrainteEssai>(
                                                   AContexte, "symptomes", &journal, symptomes)};
                                             }});
  TPossede<TEvaluateurDomainePossibilite> possibilite = CreerPossede<TEvaluateurDomainePossibilite>(ev.get());
  possibilite->Initialiser({0, 0}, DomaineComplet);
  std::vector<int32_t> rangs;
  bool nonForcable = false;
  for (uint32_t s = 1; s <= 5; ++s) rangs.push_back(possibilite->CategorieSemaine(s, nonForcable));
  // Ranks rise with the highest category: 0, 1, 2 and 3 give 2, 3, 4 and 5. Week 4 is in
  // categories 1 and 3 and takes the rank of 3; the symptom of week 5 has no category and ranks 0.
  EXPECT_EQ(rangs, (std::vector<int32_t>{2, 3, 4, 5, 0}));
  possibilite->CategorieSemaine(4, nonForcable);
  EXPECT_TRUE(nonForcable);
  possibilite->CategorieSemaine(2, nonForcable);
  // The flag is written on both outcomes, so the true left by week 4 does not stick.
  EXPECT_FALSE(nonForcable);
}

}  // namespace
