/*
 * Runs the curriculum service on a small prepared base and checks what its calls leave in the
 * tables. The fixture creates the resources, calendars, curricula and one contribution; the tests
 * then act through the service and read back through the Xi tables. A null result means success.
 * Refusals are looked for as raised results with LeveResultat or by their message with
 * MessageDuRefus, and an array operation under a "go on" option hands out a
 * TResultatOperationTableau to inspect. The connected login decides the rights, so a test that
 * changes it changes them for its remaining calls.
 */
#include "services/ImplServiceZV_RessourceCursus.h"

#include <gtest/gtest.h>

#include <utility>

#include "rules/ReglesZV.h"
#include "services/testing/FichiersExternesEssai.h"
#include "services/testing/NoteurService.h"
#include "services/testing/ServicesEssai.h"
#include "users/testing/BaseUtilisateursTest.h"

namespace {

using EssaiServicesZV::LeveResultat;
using EssaiServicesZV::MessageDuRefus;
using G = TypeGenreRessource;

// A class, its TD group, a room, two calendars, three curricula, a subject
// of the first curriculum with a contribution for one course type, and the
// service, under the super-user.
struct RessourcesCursus : ::testing::Test {
  RessourcesCursus() {
    // This login has every right, so in the tests that keep it a refusal comes from a rule of the
    // service and not from a missing right.
    U.Connecte->SetValeurLogin(u"DIZ");
    TBaseXiZV* b = S.Base();
    classe = S.P.Ressource(G::Classe, u"6A");
    td = S.P.Ressource(G::TD, u"6A g1");
    salle = S.P.Ressource(G::Salle, u"101");
    // The loop runs over the addresses of the members: the address picks the label, and the new
    // article's number is stored through it.
    for (uint32_t* k : {&annee, &semestres})
      *k = TestZV::NouvelArticle(*b->XiCalendrier(), S.P.Ident, [&](TypeCalendrier& c) {
        c.Libelle = k == &annee ? u"Année" : u"Semestres";
      });
    for (uint32_t* c : {&c1, &c2, &c3})
      *c = TestZV::NouvelArticle(*b->XiCursus(), S.P.Ident, [&](TypeCursus& x) {
        x.Libelle = plat::IntToStr(c - &c1 + 1);
      });
    matiere = TestZV::NouvelArticle(*b->XiMatiereCursus(), S.P.Ident, [&](TypeMatiereCursus& m) {
      m.NumeroMatiere = S.P.Matiere(u"Maths");
      m.GenreApport = TypeGenreApport::ApportCursus;
      m.NumeroElement = c1;
    });
    cours = S.Typologie(u"Cours");
    td_type = S.Typologie(u"TD");
    // Only the type `cours` gets a contribution; `td_type` is left without one, which gives the
    // tests a pair that cannot be personalised.
    apport = TestZV::NouvelArticle(*b->XiApportCursus(), S.P.Ident, [&](TypeApportCursus& a) {
      a.NumeroMatiereCursus = matiere;
      a.NumeroType = cours;
      a.QuotiteMatiere = 300;
    });
    s = S.Service<TServiceRessourceCursus>();
  }
  // Expects the assignment to succeed and returns the article's number, which stays 0 if the
  // service set none.
  uint32_t Affecter(uint32_t ARessource, uint32_t ACursus, uint32_t ACalendrier, uint32_t APeriode) {
    uint32_t n = 0;
    EXPECT_EQ(s->AffecterUnCursusALaRessource(ARessource, ACursus, ACalendrier, APeriode, n), nullptr);
    return n;
  }
  TypeRessourceCursus Lu(uint32_t ANumero) {
    TypeRessourceCursus a{};
    S.Base()->XiRessourceCursus()->Get(ANumero, a);
    return a;
  }
  // The curriculum of each period 0 to 2 of the calendar.
  std::vector<uint32_t> ParPeriode(uint32_t ARessource, uint32_t ACalendrier) {
    std::vector<uint32_t> c;
    for (uint32_t p = 0; p < 3; ++p)
      c.push_back(S.Base()->XiRessourceCursus()->NumeroCursusDeLaRessourceSurLaPeriodeDuCalendrier(ARessource, ACalendrier, p));
    return c;
  }
  uint32_t Personnalisations() const { return S.Base()->XiPersonnalisationCursus()->NombreArticles(); }

  // Members are built in this order and destroyed in reverse, so the rules and the registered
  // users exist before the test services and outlive them.
  TEnregistrementReglesZV Regles;
  TestUtilisateurs::TUtilisateursEnregistres U;
  EssaiServicesZV::TServicesEssai S;
  uint32_t classe = 0, td = 0, salle = 0, annee = 0, semestres = 0, c1 = 0, c2 = 0, c3 = 0;
  uint32_t matiere = 0, cours = 0, td_type = 0, apport = 0;
  TServiceRessourceCursus* s = nullptr;
};

TEST_F(RessourcesCursus, ASecondAssignmentOfTheCurriculumMovesTheSameArticle) {
  const uint32_t n = Affecter(classe, c1, annee, 0);
  ASSERT_NE(n, 0u);
  // Same curriculum, other calendar and period: the number returned must be the first one, and the
  // article count stays at 1.
  EXPECT_EQ(Affecter(classe, c1, semestres, 2), n);
  EXPECT_EQ(S.Base()->XiRessourceCursus()->NombreArticles(), 1u);
  EXPECT_EQ(Lu(n).NumeroCalendrier, semestres);
  EXPECT_EQ(Lu(n).PeriodeCalendrier, 2u);
  EXPECT_EQ(Lu(n).NumeroCursus, c1);
}

TEST_F(RessourcesCursus, AWholeYearCurriculumStandsAlone) {
  uint32_t n = 0;
  // Calendar 0 stands for the whole year. The class is tried with the whole year first, the TD
  // group with it second, so both directions of the exclusion are covered.
  Affecter(classe, c1, 0, 0);
  EXPECT_TRUE(LeveResultat<TResultatBaseCreationImpossible>(
      [&] { s->AffecterUnCursusALaRessource(classe, c2, annee, 1, n); }));
  Affecter(td, c1, annee, 0);
  EXPECT_TRUE(LeveResultat<TResultatBaseCreationImpossible>([&] { s->AffecterUnCursusALaRessource(td, c2, 0, 0, n); }));
  EXPECT_EQ(S.Base()->XiRessourceCursus()->NombreArticles(), 2u);
}

TEST_F(RessourcesCursus, OnlyClassesTDGroupsAndOptionsFollowCurriculaUnderTheirGenresRight) {
  // The cases depend on their order: the second one changes the login and the third runs under
  // that same login. The room comes first, while every right is still there, so its refusal can
  // only come from its genre.
  const std::pair<const char*, std::function<void()>> cas[] = {
      {"Contexte d'appel incorrect", [] {}},  // a room, with every right
      {"Droits insuffisants", [&] { U.Connecte->SetValeurLogin(u"INV"); }},  // a TD group
      {"Droits insuffisants", [] {}},  // a class
  };
  const uint32_t ressources[] = {salle, td, classe};
  for (size_t i = 0; i < std::size(cas); ++i) {
    cas[i].second();
    uint32_t n = 0;
    EXPECT_EQ(MessageDuRefus([&] { return s->AffecterUnCursusALaRessource(ressources[i], c1, annee, 0, n); }),
              cas[i].first)
        << i;
  }
  EXPECT_EQ(S.Base()->XiRessourceCursus()->NombreArticles(), 0u);
}

TEST_F(RessourcesCursus, ByPeriodEveryRemovalComesBeforeEveryAssignment) {
  TypeRessource r{};
  S.Base()->XiRessource()->Get(classe, r);
  // The assignment by period takes only the resource's own calendar, so the class must be given
  // this one first.
  r.NumeroCalendrier = semestres;
  S.Base()->XiRessource()->ModifierCS(classe, r);
  const uint32_t premier = Affecter(classe, c1, semestres, 0);
  const uint32_t troisieme = Affecter(classe, c3, semestres, 1);
  // Personalises the article that the next call removes, to show that the personalisation goes
  // with it.
  EXPECT_EQ(s->PersonnaliserLeCursus(troisieme, matiere, cours, true), nullptr);
  // The index in the array is the period: period 0 keeps c1, period 1 goes from c3 to c2, and
  // period 2, not listed, reads 0.
  EXPECT_EQ(s->AffecterLesNumerosCursusParPeriode(classe, semestres, {c1, c2}), nullptr);
  EXPECT_EQ(ParPeriode(classe, semestres), (std::vector<uint32_t>{c1, c2, 0}));
  EXPECT_EQ(S.Base()->XiRessourceCursus()->NumeroArticleDeRessourceEtCursus(classe, c1), premier);  // untouched
  EXPECT_EQ(S.Base()->XiRessourceCursus()->NumeroArticleDeRessourceEtCursus(classe, c3), 0u);
  EXPECT_EQ(Personnalisations(), 0u);  // removed with its article
  // Two curricula that change places: both removed first, then assigned.
  EXPECT_EQ(s->AffecterLesNumerosCursusParPeriode(classe, semestres, {c2, c1}), nullptr);
  EXPECT_EQ(ParPeriode(classe, semestres), (std::vector<uint32_t>{c2, c1, 0}));
  EXPECT_EQ(S.Base()->XiRessourceCursus()->NombreArticles(), 2u);
  EXPECT_EQ(MessageDuRefus([&] { return s->AffecterLesNumerosCursusParPeriode(classe, annee, {c3}); }),
            "Contexte d'appel incorrect");
}

TEST_F(RessourcesCursus, APersonalisationIsOneArticleAndOneWithoutContributionIsCancelledNotFailed) {
  const uint32_t a = Affecter(classe, c1, annee, 0);
  EXPECT_EQ(s->PersonnaliserLeCursus(a, matiere, cours, true), nullptr);
  EXPECT_EQ(s->PersonnaliserLeCursus(a, matiere, cours, true), nullptr);
  EXPECT_EQ(Personnalisations(), 1u);
  // No contribution exists for this type, so the article's number lands in the cancellations, the
  // failures stay empty and the whole is no error.
  TRef<IResultat> r = s->PersonnaliserTableauCursus({a}, matiere, td_type, true, OOT_ContinuerSiErreurRetourSucces);
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_TRUE(tableau->Annulations().ElementExiste(a));
  EXPECT_EQ(tableau->Echecs().GetNombreElements(), 0u);
  EXPECT_FALSE(r->GetEstUneErreur());
  EXPECT_EQ(s->PersonnaliserLeCursus(a, matiere, cours, false), nullptr);
  // Unticking a pair that is already gone succeeds too, just as ticking it twice did.
  EXPECT_EQ(s->PersonnaliserLeCursus(a, matiere, cours, false), nullptr);
  EXPECT_EQ(Personnalisations(), 0u);
}

TEST_F(RessourcesCursus, ACopyTakesTheCurriculaWithTheirPersonalisationsOnce) {
  const uint32_t a = Affecter(classe, c1, annee, 1);
  s->PersonnaliserLeCursus(a, matiere, cours, true);
  const uint32_t autre = S.P.Ressource(G::Option, u"Latin");
  // The destination already follows c1 elsewhere, so the copy has to move this article to the
  // source's calendar and period instead of adding a second one.
  const uint32_t dejaLa = Affecter(autre, c1, semestres, 0);
  s->PersonnaliserLeCursus(dejaLa, matiere, cours, true);
  EXPECT_EQ(s->AffecterLesCursusDeLaRessource(classe, autre, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(Lu(dejaLa).NumeroCalendrier, annee);
  EXPECT_EQ(Lu(dejaLa).PeriodeCalendrier, 1u);
  // One for the class's article and one for the option's.
  EXPECT_EQ(Personnalisations(), 2u);  // the pair it had is not doubled
  EXPECT_NE(S.Base()->XiPersonnalisationCursus()->NumeroArticleDeRessourceCursusEtApportCursus(dejaLa, apport), 0u);
  // Removing every curriculum of the class takes its personalisation along.
  EXPECT_EQ(s->EnleverTousLesCursusDeLaRessource(classe, OOT_AnnulerSiErreur), nullptr);
  EXPECT_FALSE(S.Base()->XiRessourceCursus()->Existe(a));
  EXPECT_EQ(Personnalisations(), 1u);
}

TEST_F(RessourcesCursus, RemovingACurriculumTheResourceDoesNotFollowFailsThatItem) {
  Affecter(classe, c1, annee, 0);
  // The TD group follows nothing and fails, but under this option the class's removal is kept,
  // which leaves no article.
  TRef<IResultat> r = s->EnleverCursusAuxRessources({classe, td}, c1, OOT_ContinuerSiErreur);
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_TRUE(tableau->Echecs().ElementExiste(td));
  EXPECT_FALSE(tableau->Echecs().ElementExiste(classe));
  EXPECT_EQ(S.Base()->XiRessourceCursus()->NombreArticles(), 0u);
}

}  // namespace
