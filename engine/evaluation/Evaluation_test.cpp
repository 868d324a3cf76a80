/*
 * Checks the evaluation engine end to end: generators build constraints, an evaluation runs them
 * on a start place, and the results come back as diagnostics, values or week sets. The shared
 * fixture hands its generators a journal in which the test constraints note their calls, so that
 * the tests can compare the exact sequence as well as the results. Several tests turn on
 * ownership, because an evaluation takes over the master context it is given. The fixture must
 * outlive the evaluations made from it, since their constraints write to its journal.
 */
#include "engine/evaluation/Evaluation.h"

#include <gtest/gtest.h>

#include "engine/testing/BaseMoteurEssai.h"
#include "engine/testing/EvaluationEssai.h"

namespace {

using namespace TestZV;
using TSymptomes = std::vector<TContrainteEssai::TypeSymptomeSurDomaine>;

// A 2-slot element on a 5 x 10 grid, evaluated on weeks 1-52.
struct Cadre {
  TBaseMoteurEssai Base{5, 10};
  std::vector<std::string> Journal;
  // The returned lambda keeps a pointer to this fixture and copies of the other arguments, so it
  // can run later but not after the fixture is gone. AGardee set to false makes a constraint that
  // is applied and then left out of the evaluation.
  TMetaContrainte Generateur(std::string ANom, TSymptomes ASymptomes = {}, bool AGardee = true) {
    return [this, ANom, ASymptomes, AGardee](TContexteEval* AContexte) {
      TypeListeContraintes l;
      int n = 0;
      AjouterContrainteALaListe(Creer<TContrainteEssai>(AContexte, ANom, &Journal, ASymptomes, AGardee), l, n);
      // Cuts the list to the n entries really filled, in case it was grown beyond them.
      l.resize(static_cast<size_t>(n));
      return l;
    };
  }
  // The master from the base passes to the evaluation, and the result is wrapped at once so that
  // the test frees it. The evaluator itself is local and ends here, while the evaluation goes on
  // living.
  TPossede<TEvaluation> Evaluer(TMetaContrainteClassDynArray AGenerateurs) {
    TEvaluateurEssai e({}, std::move(AGenerateurs));
    return TPossede<TEvaluation>(e.CreerEvaluation(4, Base.Master(), 0));
  }
};

TEST(Evaluation, PlacePossibleAvecDesVoeuxSeulement) {
  TPossede<TDiagnosticPlaceEssai> d = CreerPossede<TDiagnosticPlaceEssai>(DomaineComplet);
  d->Ajouter(ElementDiagnosticDuCours(DVoeuCours, {1}));
  d->Ajouter(ElementDiagnosticDuCours(DVoeuRessource, {1}));
  EXPECT_TRUE(d->PlacePossible());
  // Wishes alone leave the place possible, and one occupied week among them is enough to refuse
  // it. Clear has to bring back both the verdict and the empty list.
  d->Ajouter(ElementDiagnosticDuCours(DOccupe, {2}));
  EXPECT_FALSE(d->PlacePossible());
  d->Clear();
  EXPECT_TRUE(d->PlacePossible());
  EXPECT_EQ(d->NombreElements(), 0);
}

TEST(Evaluation, ElementsEtGenants) {
  TPossede<TDiagnosticPlaceEssai> d = CreerPossede<TDiagnosticPlaceEssai>(DomaineComplet);
  TCousinage cousin;
  cousin.NumeroCousin = 31;
  cousin.DomaineCousinage = {3, 4};
  // This element gets index 0. The twelve DPauses elements added below take 1 to 12, which makes
  // the 13 asserted.
  int32_t i = d->AjouterCousinage(DOccupe, &cousin);
  d->AjouterGenant(i, 32, {4}, 2);
  d->AjouterGenant(-1, 33, {4}, 2);  // no element: nothing
  for (int k = 0; k < 12; ++k) d->AjouterGenant(d->Ajouter(ElementDiagnosticDuCours(DPauses, {5})), 40, {5}, 1);
  ASSERT_EQ(d->NombreElements(), 13);
  TypeNumerosEtDomaines g = d->GetGenants(d->Element(i));
  ASSERT_EQ(g.size(), 2u);
  // The blocker added by hand comes before the cousin of the element itself, although 32 is above
  // 31, so the list is not sorted by number.
  EXPECT_EQ(g[0].Numero, 32u);
  EXPECT_EQ(g[0].NbOccurrences, 2);
  EXPECT_EQ(g[1].Numero, 31u);
  EXPECT_EQ(g[1].Domaine, TypeDomaine({3, 4}));
  EXPECT_EQ(d->TousElements().size(), 13u);
  // Asking for week 4 narrows the element as well as selecting it: stored on weeks 3 and 4, it
  // comes back on week 4 alone.
  TypeListeDiagnostics sur4 = d->TousElements({4});
  ASSERT_EQ(sur4.size(), 1u);
  EXPECT_EQ(sur4[0].Domaine, TypeDomaine({4}));
  EXPECT_EQ(d->TousSymptomes({5}), TypeSymptomes{DPauses});
  // Weeks 1 and 2 share nothing with week 7, so no element is made and the index is -1. With week
  // 2 there is an overlap, and the new element takes the next index, 13.
  EXPECT_EQ(d->AjouterSurDomaine(ElementDiagnosticDuCours(DJourFerie, {1, 2}), {7}), -1);
  EXPECT_EQ(d->AjouterSurDomaine(ElementDiagnosticDuCours(DJourFerie, {1, 2}), {2}), 13);
  EXPECT_FALSE(d->Symptomes.Contient(DJourFerie));
  d->SetSymptomeHorsGrille();
  // The off-grid mark is an element too, at index 14, and covers the whole year.
  EXPECT_EQ(d->Element(14).Domaine, TypeDomaine::Intervalle(1, 52));
  EXPECT_EQ(d->Dump(u"  "), u"[DOccupe, DHorsGrille, DPauses]");
}

TEST(Evaluation, GenerateursDansLOrdreDonne) {
  Cadre f;
  // The middle generator runs but its constraint is not kept, hence a count of 2 and no diagnostic
  // or value entry for it in the journal.
  TPossede<TEvaluation> e = f.Evaluer({f.Generateur("a"), f.Generateur("laissee", {}, false), f.Generateur("b")});
  EXPECT_EQ(e->NbContraintesAppliquees(), 2);
  TPossede<TDiagnosticPlace> d(e->CreerDiagnosticPlace());
  EXPECT_TRUE(e->GetDiagnosticPlace({0, 0}, *d, false));
  TPossede<TValeurPlace> v(e->CreerValeurPlace());
  e->GetValeurPlace({0, 0}, *v, false);
  EXPECT_EQ(static_cast<TValeurPlaceEssai&>(*v).Total, 2);
  // Ten slots and a length of 2 make slot 8 the last start. At slot 9 the total, 2 from the call
  // before, must drop to 0, and the journal below shows that no constraint was asked.
  e->GetValeurPlace({0, 9}, *v, false);  // outside the rectangle of a 2-slot element
  EXPECT_EQ(static_cast<TValeurPlaceEssai&>(*v).Total, 0);
  EXPECT_EQ(f.Journal, (std::vector<std::string>{"appliquer a", "appliquer laissee", "appliquer b", "diagnostic a",
                                                 "diagnostic b", "valeur a", "valeur b"}));
  EXPECT_FALSE(e->AvecContrainteDeCategorie(TypeCategorieContrainte::cCategorieContrainteInterSemaine));
  EXPECT_TRUE(f.Evaluer({f.Generateur("intersemaine")})
                  ->AvecContrainteDeCategorie(TypeCategorieContrainte::cCategorieContrainteInterSemaine));
  // No generator at all.
  TPossede<TEvaluation> vide = f.Evaluer({});
  // With nothing to object, a place inside the grid is possible.
  EXPECT_EQ(vide->NbContraintesAppliquees(), 0);
  EXPECT_TRUE(vide->GetDiagnosticPlace({1, 1}, *d, false));
  EXPECT_TRUE(d->PlacePossible());
}

TEST(Evaluation, HorsGrilleEtDump) {
  Cadre f;
  TPossede<TEvaluation> e = f.Evaluer({f.Generateur("occupe", {{DOccupe, {2}}})});
  TPossede<TDiagnosticPlace> d(e->CreerDiagnosticPlace());
  EXPECT_FALSE(e->GetDiagnosticPlace({0, 9}, *d, false));
  EXPECT_EQ(d->Symptomes, TypeSymptomes{DHorsGrille});
  // The diagnostic still holds DHorsGrille from the call above. The text shows DOccupe alone, so
  // Dump works out the place again instead of printing what it receives.
  EXPECT_EQ(e->Dump(*d, u"", {0, 1}), u"<0, 1> --\r\n[DOccupe]");
  TPossede<TEvaluation> libre = f.Evaluer({f.Generateur("rien")});
  EXPECT_EQ(libre->Dump(*d, u"", {0, 1}), u"<0, 1> -- ok");
  std::map<int32_t, int32_t> parJour = libre->PlacesPossiblesParJour(*d);
  // Each of the 5 days offers starts 0 to 8, which is 9 places.
  EXPECT_EQ(parJour, (std::map<int32_t, int32_t>{{0, 9}, {1, 9}, {2, 9}, {3, 9}, {4, 9}}));
  // Week 2 is occupied everywhere, so no day has a possible place, and such days are absent from
  // the map instead of carrying a zero.
  EXPECT_TRUE(e->PlacesPossiblesParJour(*d).empty());
}

TEST(Evaluation, MeilleurDomaineParCategorie) {
  struct Cas {
    TSymptomes Symptomes;
    TypeDomaine Demande, Attendu, Impossible;
  };
  // In the first case weeks 1 to 4 are free and win over the softly locked week 5. In the second
  // no week is free, so the softly locked weeks 1 to 5 are the best left, yet they still count as
  // impossible. When everything is occupied the best domain is empty.
  const TypeDomaine s1a6 = TypeDomaine::Intervalle(1, 6);
  for (const Cas& c : std::vector<Cas>{
           {{{DOccupeVerrouilleSouple, {5}}, {DOccupe, {6}}}, s1a6, TypeDomaine::Intervalle(1, 4), {5, 6}},
           {{{DOccupeVerrouilleSouple, TypeDomaine::Intervalle(1, 5)}, {DOccupe, {6}}}, s1a6,
            TypeDomaine::Intervalle(1, 5), s1a6},
           {{{DOccupe, s1a6}}, s1a6, {}, s1a6},
           {{}, TypeDomaine::Intervalle(7, 9), TypeDomaine::Intervalle(7, 9), {}},
           {{{DOccupe, {1}}}, {}, {}, {}}}) {
    Cadre f;
    TPossede<TEvaluation> e = f.Evaluer({f.Generateur("k", c.Symptomes)});
    // Starts with a week that no case expects, which proves that the call overwrites the set
    // instead of adding to it.
    TypeDomaine impossible{53};
    EXPECT_EQ(e->MeilleurDomaine({1, 1}, c.Demande, true, impossible), c.Attendu) << c.Attendu.ToStringCourte().size();
    EXPECT_EQ(impossible, c.Impossible);
    EXPECT_EQ(e->GetEvaluateursDomaines().size(), 1u);
  }
  // The lowest 32-bit value means impossible, and the value just above it is already an ordinary
  // score.
  EXPECT_TRUE(TEvaluateurDomainePossibilite::IndiquePlaceImpossible(-2147483648LL));
  EXPECT_FALSE(TEvaluateurDomainePossibilite::IndiquePlaceImpossible(-2147483647LL));
}

TEST(Evaluation, EvaluerMultiGardeLeMaster) {
  Cadre f;
  // The test keeps ownership here, unlike in the fixture. The master must survive both rounds,
  // because its grid is read afterwards and it is freed at the end of the test.
  TPossede<TContexteMaster> m(f.Base.Master());
  TEvaluateurEssai e({}, {f.Generateur("a")});
  e.EvaluerMulti({3, 5}, m.get());
  EXPECT_EQ(e.Preparations, (std::vector<uint32_t>{3, 5}));
  EXPECT_EQ(f.Journal, (std::vector<std::string>{"appliquer a", "appliquer a"}));
  EXPECT_EQ(m->GrilleMaster(), GrilleDeTaille(5, 10));
}

TEST(Evaluation, LesFilsPartagentLeMasterEtSontInterroges) {
  Cadre f;
  TPossede<TEvaluation> e = f.Evaluer({f.Generateur("pere")});
  // The child's context wraps the very master that the parent's context owns, so destroying both
  // without a detach would free it twice.
  TEvaluation* fils = Creer<TEvaluationEssai>(Creer<TContexteEval>(e->Contexte()->ContexteMaster(), 5u, 2));
  fils->AjouterContrainte(Creer<TContrainteEssai>(fils->Contexte(), "fils", &f.Journal, TSymptomes{{DPauses, {1}}}));
  // A nil child must be tolerated and skipped.
  e->SetEvaluationsFils({nullptr, fils});
  TPossede<TDiagnosticPlace> d(e->CreerDiagnosticPlace());
  EXPECT_TRUE(e->GetDiagnosticPlace({0, 0}, *d, false));
  EXPECT_EQ(d->Symptomes, TypeSymptomes{DPauses});
  // The child's constraint was added directly and not through a generator, so it has no
  // "appliquer" entry. The parent is asked before the child.
  EXPECT_EQ(f.Journal, (std::vector<std::string>{"appliquer pere", "diagnostic pere", "diagnostic fils"}));
  e.Remplacer();  // frees the child without freeing the shared master twice
}

}  // namespace
