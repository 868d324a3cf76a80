/*
 * Checks the computation of a teacher's remaining apprenticeship minutes: the weekly formula, the
 * threshold, the cases where nothing is computed and the restored cursor. Each test writes week
 * totals and quotas for one teacher, runs CalculerControleCFA on the fixture's base and compares
 * the texts it leaves in the process-wide state. As that state and the totals table outlive a
 * test, SetUp and TearDown both reset the state, and the totals are created and freed around each
 * test.
 */
#include "rules/SupControleCFA.h"

#include <gtest/gtest.h>

#include "foundation/text/Temps.h"
#include "rules/SupCumulFamille.h"
#include "rules/testing/BaseReglesEssai.h"

namespace {

using G = TypeGenreRessource;
using TestRegles::NouvelArticle;
using TCustomTime::CentihourToMinute;
using TCustomTime::MinuteToString;

// A base in apprenticeship mode with the family "CFA" of subjects and its
// rubrics, a teacher and a room; the tests write the teacher's week totals
// straight into the totals table.
struct ControleCFA : ::testing::Test {
  TestRegles::TBaseReglesEssai e;
  TBaseXiZV* b = &e.B;
  uint32_t Cfa = 0, Prof = 0, Salle = 0;

  void SetUp() override {
    ReinitialiserControleCFA();
    InitialiserCumulsFamilles();
    Cfa = NouvelArticle(*e.B.XiFamille(), e.E.Ident, [](TypeFamille& f) {
      // The spelling differs from the "CFA" the computation asks for; the tests expect the family
      // to be found all the same.
      f.Nom = u"Cfa";
      f.Genres = {GF_Matieres};
    });
    for (const char16_t* nom : {u"T1", u"T2", u"T3", u"A1", u"A2"})
      NouvelArticle(*e.B.XiSousFamille(), e.E.Ident, [&](TypeSousFamille& s) {
        s.NumeroFamille = Cfa;
        s.Nom = nom;
      });
    e.B.ParametresConfiguration()->SetCFAActive(true);
    e.B.ParametresStatutProfesseur()->SetSeuilHSS(3500);  // 35 hours
    // Comes after the family and its rubrics are in the base and the mode is on.
    DeterminerFamillesCFA(b);
    Prof = e.Ressource(G::Professeur);
    Salle = e.Ressource(G::Salle);
    // The computation works on the current resource, so a test that moves this cursor has to bring
    // it back to the teacher.
    e.B.XiRessource()->AccederParNumero(Prof);
  }
  void TearDown() override {
    LibererCumulsFamilles();
    ReinitialiserControleCFA();
  }
  // Minutes of the rubric (0: the family's own row) in week ASemaine.
  void Cumul(const Chaine& ARubrique, uint32_t ASemaine, int32_t AMinutes) {
    // An empty name keeps 0, the family's own row; a name that matches no rubric would end there
    // too.
    uint32_t rubrique = 0;
    if (!ARubrique.empty()) {
      for (uint32_t n : e.B.XiSousFamille()->NumerosArticles()) {
        TypeSousFamille s;
        e.B.XiSousFamille()->Get(n, s);
        if (s.Nom == ARubrique) rubrique = n;
      }
    }
    TXiCumulFamille& t = *CumulsFamilles();
    uint32_t ligne = t.NumeroDeLigne(true, Prof, Cfa, rubrique);
    TypeCumulFamille c{};
    if (ligne == 0) {
      c.SurRessource = true;
      c.NumeroElement = Prof;
      c.NumeroFamilleMatiere = Cfa;
      c.NumeroRubrique = rubrique;
      ligne = t.CreerArticle(c);
    }
    // The row is read back before one week is set, so weeks written by earlier calls for the same
    // rubric are kept.
    t.Get(ligne, c);
    c.CumulHebdomadaire.SetValeur(ASemaine, AMinutes);
    t.ModifierArticle(ligne, c);
  }
  void Quotite(uint32_t ASemaine, int32_t ACentiemes) {
    NouvelArticle(*e.B.XiQuotitesProfesseur(), e.E.Ident, [&](TypeQuotitesProfesseur& q) {
      q.NumeroProfesseur = Prof;
      // Weeks other than ASemaine have a quota of 0.
      q.Quotites.Vider();
      q.Quotites.SetValeur(ASemaine, ACentiemes);
    });
  }
};

// Week 3 has 2000 hundredths of an hour, 1200 minutes; less 300 and 100 that leaves 800, or 13h20.
// Week 5 has no quota, so its 45 minutes give 0 rather than lowering the total. The family's own
// 65 minutes do not enter the formula.
TEST_F(ControleCFA, QuotiteMoinsLesRubriquesDonneLeDisponible) {
  Quotite(3, 2000);
  Cumul(u"T1", 3, 300);
  Cumul(u"A2", 3, 100);
  Cumul(u"T3", 5, 45);
  Cumul(u"", 3, 65);
  CalculerControleCFA(true, b);
  EXPECT_EQ(StrTotalT1ControleCFA(), MinuteToString(300));
  EXPECT_EQ(StrTotalT2RealControleCFA(), u"13h20");
  EXPECT_EQ(StrTotalT3ControleCFA(), MinuteToString(45));
  EXPECT_EQ(StrTotalT2ConvControleCFA(), MinuteToString(65));
}

TEST_F(ControleCFA, SansArticleDeQuotitesRienNEstDisponible) {
  Cumul(u"T1", 3, 300);
  // With no quota row week 3 comes to 0 - 300, raised to 0, and a total of 0 is shown as an empty
  // text.
  CalculerControleCFA(true, b);
  EXPECT_EQ(StrTotalT1ControleCFA(), MinuteToString(300));
  EXPECT_EQ(StrTotalT2RealControleCFA(), u"");
  EXPECT_EQ(StrTotalT2ConvControleCFA(), u"");
}

TEST_F(ControleCFA, AuDelaDuSeuilLaSemaineNaRienDeDisponible) {
  const int32_t seuil = CentihourToMinute(3500);
  NouvelArticle(*e.B.XiQuotitesProfesseur(), e.E.Ident, [&](TypeQuotitesProfesseur& q) {
    q.NumeroProfesseur = Prof;
    q.Quotites.Vider();
    q.Quotites.SetValeur(1, 9000);
    q.Quotites.SetValeur(2, 9000);
  });
  // Week 1 reaches the threshold exactly, week 2 passes it by one minute.
  Cumul(u"T1", 1, seuil - 30);
  Cumul(u"T2", 1, 10);
  Cumul(u"T3", 1, 10);
  Cumul(u"A1", 1, 10);
  Cumul(u"T1", 2, seuil - 30);
  Cumul(u"T2", 2, 11);
  Cumul(u"T3", 2, 10);
  Cumul(u"A1", 2, 10);
  CalculerControleCFA(true, b);
  // The threshold is 2100 minutes. Week 1 holds 2070 + 10 + 10 + 10 = 2100 and stays open; week 2
  // holds 2101 and gives 0. Week 1 leaves 5400 - 2090 = 3310, where 2090 omits the 10 minutes of
  // T2.
  EXPECT_EQ(StrTotalT2RealControleCFA(), MinuteToString(CentihourToMinute(9000) - (seuil - 10)));
}

TEST_F(ControleCFA, HorsModeOuPourUneSalleLesTotauxRestent) {
  Quotite(3, 2000);
  Cumul(u"T1", 3, 300);
  CalculerControleCFA(true, b);
  // The source now says 600, but the next two computations stop early, one on the room and one
  // with the mode off, so the texts keep 300 and 1200 - 300 = 900.
  Cumul(u"T1", 3, 600);
  e.B.XiRessource()->AccederParNumero(Salle);
  CalculerControleCFA(true, b);
  EXPECT_EQ(StrTotalT1ControleCFA(), MinuteToString(300));
  e.B.XiRessource()->AccederParNumero(Prof);
  e.B.ParametresConfiguration()->SetCFAActive(false);
  CalculerControleCFA(true, b);
  EXPECT_EQ(StrTotalT1ControleCFA(), MinuteToString(300));
  EXPECT_EQ(StrTotalT2RealControleCFA(), MinuteToString(900));
  e.B.ParametresConfiguration()->SetCFAActive(true);
  CalculerControleCFA(true, b);
  EXPECT_EQ(StrTotalT1ControleCFA(), MinuteToString(600));
}

TEST_F(ControleCFA, LesCurseursSontRestaures) {
  const uint32_t autre = e.Ressource(G::Professeur);
  const uint32_t q = NouvelArticle(*e.B.XiQuotitesProfesseur(), e.E.Ident,
                                   [&](TypeQuotitesProfesseur& x) { x.NumeroProfesseur = autre; });
  Quotite(3, 2000);
  // Another teacher's quota row is made current, so the computation has to move to Prof's row and
  // come back.
  e.B.XiQuotitesProfesseur()->AccederParNumero(q);
  e.B.XiRessource()->AccederParNumero(Prof);
  CalculerControleCFA(true, b);
  EXPECT_EQ(e.B.XiQuotitesProfesseur()->NumeroArticleCourant(), q);
}

}  // namespace
