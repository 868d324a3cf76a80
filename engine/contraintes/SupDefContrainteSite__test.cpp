/*
 * Checks how travel between sites, breaks and the number of site changes restrict where a course
 * may go. A small timetable is built, fixed cousin courses are put on chosen sites, a course of
 * the same resource is evaluated for a single constraint kind, and the diagnostics are compared as
 * text. Sites, journeys, parameters and cousins have to be in place before the evaluation is
 * created. The setup lives in plain structs separate from the test class, so table-driven tests
 * can build a fresh timetable for each case.
 */
#include "engine/contraintes/SupDefContrainteSite_.h"

#include <gtest/gtest.h>

#include "engine/testing/BaseCoursEssai.h"
#include "engine/testing/DiagnosticsEssai.h"
#include "model/tables/TableZV_Site.h"
#include "model/tables/TableZV_TrajetSite.h"

namespace {

using G = TypeGenreRessource;
using Elements = std::vector<std::string>;
using TestZV::ElementsALaPlace;
using TestZV::NouvelArticle;
using enum TypeMetaContrainteCours;

// Five days of 20 places, 4 places an hour, sites A, B and C managed.
struct SitesEssai {
  // Declared first because the members below are initialised in declaration order and read it,
  // directly or through Site(). Moved lower, it would be used before its construction.
  TestZV::TBaseCoursEssai e{5, 20};
  const TypeDomaine Dix = TypeDomaine::Intervalle(1, 10);
  uint32_t A = Site(u"A"), B = Site(u"B"), C = Site(u"C");
  uint32_t P = e.Ressource(G::Professeur);
  TParametresSite& parametres = *e.B.ParametresSite();

  SitesEssai() {
    // Twenty places over five hours make 4 places an hour, so a place lasts 15 minutes; the
    // journey lengths in the tests convert on that basis.
    e.B.ParametresTemps()->SetHeuresParJour(5);
    parametres.SetGenreActivation(ToutMoment);
  }
  uint32_t Site(const Chaine& ANom) {
    return NouvelArticle(*e.B.XiSite(), e.E.Ident, [&](TypeSite& s) { s.Nom = ANom; });
  }
  // Records one direction. A journey from A to B restricts a course on A placed before a cousin on
  // B; the way back needs a record of its own.
  void Trajet(uint32_t ADe, uint32_t AVers, int32_t ADuree) {
    NouvelArticle(*e.B.XiTrajetSite(), e.E.Ident, [&](TypeTrajetSite& t) {
      t.NumeroSiteA = ADe;
      t.NumeroSiteB = AVers;
      t.DureeTrajet = ADuree;
    });
  }
  // The place number is day * 20 + slot, so day 2, slot 4 becomes place 44. The factor has to
  // match the places per day given to e. ARessource 0 selects P.
  uint32_t Cousin(uint32_t ASite, int32_t AJour, int32_t AHoraire, uint32_t ADuree, const TypeDomaine& ASemaines,
                  uint32_t ARessource = 0) {
    const uint32_t c = e.CoursPlace(static_cast<uint32_t>(AJour * 20 + AHoraire), ADuree, ASemaines,
                                    [&](TypeCours& x) { x.NumeroSite = ASite; });
    e.RelationCours(c, ARessource ? ARessource : P, ASemaines);
    return c;
  }
  // A course of P on ASite, evaluated on ADomaine by one kind.
  TPossede<TEvaluationCours> Evaluation(TypeMetaContrainteCours AGenre, uint32_t ASite, uint32_t ADuree = 1,
                                        const TypeDomaine& ADomaine = TypeDomaine::Intervalle(1, 10),
                                        uint32_t ARessource = 0) {
    const uint32_t x = TestZV::CoursDeRessource(e, ADuree, ARessource ? ARessource : P, DomaineComplet, DomaineComplet,
                                                [&](TypeCours& c) { c.NumeroSite = ASite; });
    return TestZV::EvaluationDesGenres(e, x, ADomaine, {AGenre});
  }
  // The start slots of day AJour that report something.
  static std::vector<int32_t> Bloques(TEvaluationCours& AEval, int32_t AJour) {
    std::vector<int32_t> r;
    for (int32_t h = 0; h < 20; ++h)
      if (!ElementsALaPlace(AEval, {AJour, h}).empty()) r.push_back(h);
    return r;
  }
  // Builds the expected text of a travel conflict for a single week and, unlike the three-argument
  // overload, adds nothing to the base.
  std::string Trajet(uint32_t ACousin, uint32_t ASemaine) const {
    const std::string w = std::to_string(ASemaine);
    return "DSitesDureeTrajet " + std::to_string(P) + " " + w + " [" + std::to_string(ACousin) + ":" + w + "]";
  }
  // The brackets stay empty because break and site-change symptoms are expected without the
  // cousins behind them.
  std::string Element(const char* ASymptome, const char* ASemaines) const {
    return std::string(ASymptome) + " " + std::to_string(P) + " " + ASemaines + " []";
  }
};

using Range = std::vector<int32_t>;
struct Sites : ::testing::Test, SitesEssai {};

TEST_F(Sites, SansSitesPasDeContrainte) {
  // The long-journey kind needs this record: with an ordinary journey of 30 minutes it produces no
  // constraint, as a later test shows.
  Trajet(A, B, -1);
  Cousin(B, 0, 6, 1, Dix);
  parametres.SetGenreActivation(SurPauses);
  for (TypeMetaContrainteCours k : {SiteTrajet, SiteTrajetLong, SitePauses, SiteNbChangements}) {
    EXPECT_EQ(Evaluation(k, A)->NbContraintesAppliquees(), 1) << static_cast<int>(k);
    // A course without a site (0) gets no constraint from these kinds, even though its teacher has
    // a cousin on B.
    EXPECT_EQ(Evaluation(k, 0)->NbContraintesAppliquees(), 0) << static_cast<int>(k);
  }
  parametres.SetGenreActivation(Aucune);
  for (TypeMetaContrainteCours k : {SiteTrajet, SiteTrajetLong, SitePauses, SiteNbChangements})
    EXPECT_EQ(Evaluation(k, A)->NbContraintesAppliquees(), 0) << static_cast<int>(k);
}

TEST_F(Sites, LeTrajetEnPlacesEntoureLeCousin) {
  struct Cas {
    int32_t Aller, Retour;
    Range Attendus;
  };
  // 15 minutes make one place, 30 two, 45 three.
  for (const Cas& c : {Cas{30, 0, {4, 5}}, Cas{0, 15, {7}}, Cas{45, 15, {3, 4, 5, 7}}}) {
    // A new timetable per case keeps the journeys and cousin of one row from affecting the next;
    // it hides the fixture's own members.
    SitesEssai t;
    if (c.Aller) t.Trajet(t.A, t.B, c.Aller);
    if (c.Retour) t.Trajet(t.B, t.A, c.Retour);
    // The cousin fills slot 6. With 30 minutes to reach B, a one-slot course on A starting at 4
    // leaves just slot 5 free, and one starting at 5 leaves nothing, so both are reported.
    // Starting at 3 leaves slots 4 and 5, which is enough. Slot 6 itself is an overlap, which this
    // kind does not report.
    const uint32_t cousin = t.Cousin(t.B, 0, 6, 1, {2, 3});
    TPossede<TEvaluationCours> ev = t.Evaluation(SiteTrajet, t.A);
    EXPECT_EQ(SitesEssai::Bloques(*ev, 0), c.Attendus) << c.Aller;
    EXPECT_TRUE(SitesEssai::Bloques(*ev, 1).empty());
    // Travel conflicts give one element per week, with week 3 expected before week 2.
    EXPECT_EQ(ElementsALaPlace(*ev, {0, c.Attendus[0]}), (Elements{t.Trajet(cousin, 3), t.Trajet(cousin, 2)}));
  }
}

TEST_F(Sites, UnMemeSiteNeDemandeAucunTrajet) {
  Trajet(A, B, 30);
  // Even an explicit journey from A to itself must not block anything between two courses on A.
  Trajet(A, A, 30);
  Cousin(A, 0, 6, 1, Dix);
  TPossede<TEvaluationCours> ev = Evaluation(SiteTrajet, A);
  EXPECT_TRUE(Bloques(*ev, 0).empty());
}

struct SitesLointains : SitesEssai {
  // The cousin on Wednesday, slot 4, on site B in AWeek; the course on A.
  std::vector<TContrainteSiteTrajetLong::TypeInterdictions> Interdictions(int32_t AAller, int32_t ARetour,
                                                                          uint32_t ASemaine, int32_t AJour = 2) {
    // Zero means that no journey is recorded in that direction. Each call adds records to the same
    // base, so the table test uses a new fixture for every row.
    if (AAller) Trajet(A, B, AAller);
    if (ARetour) Trajet(B, A, ARetour);
    Cousin(B, AJour, 4, 1, {ASemaine});
    // Evaluated on the complete domain so that ranges in the weeks around the cousin's can appear.
    // Ev is a member because the tests go on to query it after this call returns.
    Ev = Evaluation(SiteTrajetLong, A, 1, DomaineComplet);
    EXPECT_EQ(Ev->NbContraintesAppliquees(), 1);
    const auto& k = static_cast<TContrainteSiteTrajetLong&>(*Ev->ContrainteAppliquee(0));
    return k.Interdictions();
  }
  using I = TContrainteSiteTrajetLong::TypeInterdictions;
  // Flattens the blocking ranges into arrays that gtest can compare and print; entries without
  // CousinageGenant are dropped.
  static std::vector<std::array<int32_t, 5>> Plages(const std::vector<I>& AListe) {
    std::vector<std::array<int32_t, 5>> r;
    for (const I& i : AListe)
      if (i.CousinageGenant)
        r.push_back({i.SemaineInterdite, i.PremierJourInterdit, i.PremierHoraireInterdit, i.DernierJourInterdit,
                     i.DernierHoraireInterdit});
    return r;
  }
  TPossede<TEvaluationCours> Ev;
};

struct Lointains : ::testing::Test, SitesLointains {};

TEST_F(Lointains, LesJoursEtLesSemainesAutourDuCousin) {
  struct Cas {
    int32_t Aller, Retour;
    uint32_t Semaine;
    std::vector<std::array<int32_t, 5>> Attendues;  // week, from day and slot, to day and slot
  };
  // The cousin sits on day 2, slot 4, so outward ranges stop at slot 3 and return ranges start at
  // slot 4. A range reaching into a neighbouring week exists only if that week does: week 1 has
  // nothing before it and week 52 nothing after it.
  const Cas cas[] = {
      {-1, 0, 5, {{5, 2, 0, 2, 3}}},
      {0, -1, 5, {{5, 2, 4, 2, 19}}},
      {KDelaiTrajetSemaineSuivante, 0, 5, {{5, 0, 0, 2, 3}}},
      {KDelaiTrajetQuinzaineSuivante, 0, 5, {{4, 0, 0, 6, 19}, {5, 0, 0, 2, 3}}},
      {KDelaiTrajetQuinzaineSuivante, 0, 1, {{1, 0, 0, 2, 3}}},
      // Two weeks back end on the Friday of the week after.
      {0, KDelaiTrajetQuinzaineSuivante, 5, {{5, 2, 4, 6, 19}, {6, 0, 0, 4, 19}}},
      {0, KDelaiTrajetQuinzaineSuivante, 52, {{52, 2, 4, 6, 19}}},
  };
  for (const Cas& c : cas) {
    SitesLointains t;
    EXPECT_EQ(Plages(t.Interdictions(c.Aller, c.Retour, c.Semaine)), c.Attendues) << c.Aller << " " << c.Retour;
  }
}

TEST_F(Lointains, LeDiagnosticSuitLesPlages) {
  Interdictions(-1, 0, 5);
  // Interdictions() does not return the cousin's number, so it is read back from the first fixed
  // cousinage; the timetable holds a single cousin.
  const uint32_t cousin = Ev->Contexte()->RessourcesEvaluees()[0]->Cousinages(TypeDependanceCousinage::cFixe)[0]->NumeroCousin;
  EXPECT_EQ(Bloques(*Ev, 2), (Range{0, 1, 2, 3}));
  EXPECT_EQ(ElementsALaPlace(*Ev, {2, 3}), Elements{Trajet(cousin, 5)});
  EXPECT_TRUE(Bloques(*Ev, 1).empty());
}

TEST_F(Lointains, SansMercrediLaSemaineCommenceLeLundi) {
  // Bits 1, 2, 4, 5 and 6 are set, which keeps five working days for the five columns while
  // dropping Wednesday. The expected range still runs from column 0 to column 2, so ranges count
  // columns and not calendar days.
  e.B.ParametresTemps()->JoursOuvres().SetValeur(0b1110110);
  // Thursday is the third column.
  EXPECT_EQ(Plages(Interdictions(KDelaiTrajetSemaineSuivante, 0, 5)),
            (std::vector<std::array<int32_t, 5>>{{5, 0, 0, 2, 3}}));
  EXPECT_EQ(Bloques(*Ev, 0), (Range{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
}

TEST_F(Lointains, SansTrajetLointainPasDeContrainte) {
  Trajet(A, B, 30);
  EXPECT_EQ(Evaluation(SiteTrajetLong, A)->NbContraintesAppliquees(), 0);
}

struct SitesSurPauses : SitesEssai {
  SitesSurPauses() {
    parametres.SetGenreActivation(SurPauses);
    parametres.SetPause1Activation(true);
    parametres.SetPause1Position(5);
    parametres.SetPause2Activation(true);
    parametres.SetPause2Position(9);
    // Position 4 is given without an activation. The cases that expect a report between slots 3
    // and 4 depend on this break not counting.
    parametres.SetPause3Position(4);
  }
};

struct SurPauses : ::testing::Test, SitesSurPauses {};

TEST_F(SurPauses, UnePauseEntreLesDeuxSites) {
  struct Cas {
    std::vector<std::pair<uint32_t, int32_t>> Cousins;  // site, slot
    bool Signale;
  };
  const Cas cas[] = {
      {{{0, 6}}, false},          // the break at 5 lies in between
      {{{0, 4}}, true},           // no break between 3 and 4
      {{{1, 4}}, false},          // the same site
      {{{1, 4}, {0, 4}}, true},   // the other site wins at equal distance
      {{{0, 4}, {1, 4}}, true},
      {{{1, 4}, {0, 6}}, false},  // the nearest is on the same site
  };
  for (const Cas& c : cas) {
    SitesSurPauses t;
    // Index 0 is B, the other site, and index 1 is A, the site of the evaluated course.
    const uint32_t sites[] = {t.B, t.A};
    for (auto [site, h] : c.Cousins) t.Cousin(sites[site], 0, h, 1, {2, 3});
    TPossede<TEvaluationCours> ev = t.Evaluation(SitePauses, t.A);
    EXPECT_EQ(ElementsALaPlace(*ev, {0, 3}),
              c.Signale ? Elements{t.Element("DSitesHeureTransition", "2,3")} : Elements{})
        << c.Cousins.size() << " " << c.Cousins[0].second;
  }
}

TEST_F(SurPauses, UnCousinAvantLeCours) {
  Cousin(B, 0, 7, 1, {4});
  TPossede<TEvaluationCours> ev = Evaluation(SitePauses, A);
  // The cousin ends where slot 8 begins, so a start at 8 has no break before it. A start at 9 has
  // the second break in between and is accepted.
  EXPECT_EQ(ElementsALaPlace(*ev, {0, 8}), Elements{Element("DSitesHeureTransition", "4")});
  EXPECT_TRUE(ElementsALaPlace(*ev, {0, 9}).empty());
}

TEST_F(Sites, LesChangementsDeSiteDuJour) {
  struct Cas {
    uint32_t Maximum;
    std::vector<std::pair<uint32_t, int32_t>> Cousins;  // site, slot
    uint32_t SiteDuCours;
    bool Signale;
  };
  const Cas cas[] = {
      {1, {{0, 1}, {0, 12}}, 1, true},   // A, B, A: 2 changes
      {2, {{0, 1}, {0, 12}}, 1, false},
      {1, {{0, 1}, {1, 12}}, 1, false},  // A, B, B
      {0, {{0, 1}, {1, 1}}, 0, true},    // both sites on one slot, then A
      {0, {{0, 1}, {0, 1}}, 0, false},
  };
  for (const Cas& c : cas) {
    SitesEssai t;
    t.parametres.SetMaxChangementsProf(c.Maximum);
    // Here index 0 is A and index 1 is B. The evaluated course is tested at slot 5, between
    // cousins at 1 and 12.
    const uint32_t sites[] = {t.A, t.B};
    for (auto [site, h] : c.Cousins) t.Cousin(sites[site], 0, h, 1, {2, 3});
    TPossede<TEvaluationCours> ev = t.Evaluation(SiteNbChangements, sites[c.SiteDuCours]);
    EXPECT_EQ(ElementsALaPlace(*ev, {0, 5}), c.Signale ? Elements{t.Element("DSitesNbTransitions", "2,3")} : Elements{})
        << c.Maximum << " " << c.Cousins[1].first;
    // Day 1 has no cousin, so the course alone makes no change, even with a maximum of 0.
    EXPECT_TRUE(ElementsALaPlace(*ev, {1, 5}).empty());
  }
}

TEST_F(Sites, UnMaximumAuMoinsEgalALaJourneeNeDonneRien) {
  const uint32_t classe = e.Ressource(G::Classe);
  // A maximum equal to the 20 slots of the day removes the teacher's constraint. The class keeps
  // its own, since this setting covers teachers, and 19 brings the teacher's back.
  parametres.SetMaxChangementsProf(20);
  EXPECT_EQ(Evaluation(SiteNbChangements, A)->NbContraintesAppliquees(), 0);
  EXPECT_EQ(Evaluation(SiteNbChangements, A, 1, Dix, classe)->NbContraintesAppliquees(), 1);
  parametres.SetMaxChangementsProf(19);
  EXPECT_EQ(Evaluation(SiteNbChangements, A)->NbContraintesAppliquees(), 1);
}

}  // namespace
