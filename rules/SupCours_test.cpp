/*
 * Runs the course rules on a small weekly grid: weeks, free spans, duration checks, counts, dates,
 * headcounts, mobility, parent courses, sites and the weeks reported to resources. Many rules work
 * on the current record of the course table, so the fixture positions it before the call.
 * Placement goes through an engine looked up as a registered extension; a test that needs one
 * registers a small engine for its own scope, and the others check what happens with none. A
 * recording service does the same job for the reported weeks.
 */
#include "rules/SupCours.h"

#include <gtest/gtest.h>

#include <set>

#include "foundation/object/DictionnaireExtensions.h"
#include "rules/MoteurPlacementZV.h"
#include "model/services/ServiceZV_Ressource.h"
#include "model/tables/TableZV_Site.h"
#include "rules/testing/BaseReglesEssai.h"
#include "rules/testing/ServicesBaseEssai.h"
#include "users/testing/BaseUtilisateursTest.h"

namespace {

using G = TypeGenreRessource;
// Bounds are inclusive, so Semaines(2, 3) is two weeks.
TypeDomaine Semaines(uint32_t ADe, uint32_t AA) { return TypeDomaine::Intervalle(ADe, AA); }

// The engine of the tests, registered for its lifetime: every place is
// free but those it is told are occupied; it counts its evaluations.
class TMoteurEssai : public TObjetInterfacable, public virtual IMoteurPlacementZV {
  ZV_INTERFACES(TObjetInterfacable, IMoteurPlacementZV)
 public:
  TMoteurEssai() : TObjetInterfacable(true) {}
  // Neither the course nor the base is looked at: the two sets alone decide, and a listed place is
  // barred on all the weeks asked. The two diagnostics differ because the spans must stop at an
  // occupied place but pass over a wish.
  bool ChercherMeilleurePlaceCours(TBaseXiZV&, uint32_t, const TypeDomaine& ADomaine,
                                   TypeEvaluationPlacesCours& AEvaluation) override {
    ++Evaluations;
    for (uint32_t p : Occupees) AEvaluation.Interdire(p, ADomaine, DOccupeVerrouille);
    for (uint32_t p : Souhaits) AEvaluation.Interdire(p, ADomaine, DVoeuCours);
    return true;
  }
  // Echoing the course number lets a test prove that the call reached the engine, even for a
  // course that does not exist.
  bool PlacerCours(TBaseXiZV&, uint32_t ANumeroCours, uint32_t, const TypeDomaine&, const TypeDomaine&,
                   TypeResultatPlacementCours& AResultat) override {
    AResultat.NumeroCours = ANumeroCours;
    return true;
  }
  TRef<IInterface> CreerDiagnosticsPartages(TBaseXiZV&) override {
    ++Diagnostics;
    return {};
  }
  // Read at each evaluation, so a test can change them after the engine is registered.
  std::set<uint32_t> Occupees, Souhaits;
  int Evaluations = 0, Diagnostics = 0;
};

// Ties the registration to a scope, so that tests expecting no engine do not find one left behind.
// The destructor body runs before the member is released, which removes the entry while the engine
// still exists. Removal goes by interface identifier, not by instance, so two of these should not
// overlap.
struct TMoteurEnregistre {
  TRef<TMoteurEssai> Moteur{Creer<TMoteurEssai>()};
  TMoteurEnregistre() { EnregistrerExtension<IMoteurPlacementZV>(Moteur.get()); }
  ~TMoteurEnregistre() { TSingletonDictionnaireExtensions::SupprimerExtension(IMoteurPlacementZV::IID); }
};

// The grid has 20 places a day from Monday, numbered from 0 across the week: Monday is 0 to 19,
// Tuesday 20 to 39, Wednesday 40 to 59. Place 25 is thus the sixth of Tuesday.
struct ReglesCours : ::testing::Test {
  TestRegles::TBaseReglesEssai e;
  TBaseXiZV* b = &e.B;
  TXiCours& cours = *e.B.XiCours();
  void SetUp() override { e.Grille20PlacesLundiAVendredi(); }
  // Makes the course current and hands its number back, so creation and positioning fit in one
  // expression. EXPECT is used because ASSERT macros return from the function without a value and
  // do not compile here.
  uint32_t Courant(uint32_t ACours) {
    EXPECT_TRUE(cours.AccederParNumero(ACours));
    return ACours;
  }
  // The spans of the placed current course on the weeks.
  std::pair<uint32_t, uint32_t> Marges(bool ASansDiagnostic, const TypeDomaine& ADomaine = DomaineComplet) {
    // The third output, the duration, is dropped; the test on a parent course calls the rule
    // directly to check it.
    uint32_t avant = 0, apres = 0, duree = 0;
    MargesDuCoursCourant(avant, apres, duree, ASansDiagnostic, ADomaine, b);
    return {avant, apres};
  }
};

TEST_F(ReglesCours, DomaineDuCours) {
  EXPECT_TRUE(DomaineDuCours(99, b).EstVide());
  const uint32_t aPoser = e.Cours([](TypeCours& c) {
    c.Etat = APoser;
    c.DomaineCours = Semaines(1, 4);
    c.DomainePotentiel = Semaines(1, 8);
  });
  // An unplaced course answers with its potential weeks, 1 to 8, and not with its own 1 to 4; a
  // placed one does the opposite.
  EXPECT_EQ(DomaineDuCours(aPoser, b), Semaines(1, 8));
  const uint32_t place = e.CoursPlace(3, 2, Semaines(2, 3), [](TypeCours& c) { c.DomainePotentiel = Semaines(1, 9); });
  EXPECT_EQ(DomaineDuCours(place, b), Semaines(2, 3));
  Courant(aPoser);
  EXPECT_EQ(DomaineDuCoursCourant(b), Semaines(1, 8));
}

TEST_F(ReglesCours, MargesSansMoteurEtSemainesVides) {
  // Without an engine every place counts as taken: the spans are the
  // duration, whatever the places around.
  Courant(e.CoursPlace(25, 3, Semaines(1, 10)));
  EXPECT_EQ(Marges(true), std::make_pair(3u, 3u));
  EXPECT_EQ(Marges(false), std::make_pair(3u, 3u));
  TMoteurEnregistre moteur;
  EXPECT_EQ(Marges(true, Semaines(20, 30)), std::make_pair(3u, 3u));  // no week examined
  EXPECT_EQ(moteur.Moteur->Evaluations, 0);
  // Each span includes the course itself. It takes places 25 to 27 of Tuesday, with five free
  // before it. Read as start places, 26 to 37 are twelve more, because a three-place course
  // starting on 37 ends on 39, the last of the day.
  EXPECT_EQ(Marges(true), std::make_pair(3u + 5u, 3u + 12u));  // places 20-24 before, 26-37 after
  EXPECT_EQ(moteur.Moteur->Evaluations, 1);
}

TEST_F(ReglesCours, MargesAuxBordsDuJourEtPlacesOccupees) {
  TMoteurEnregistre moteur;
  Courant(e.CoursPlace(20, 2, Semaines(1, 10)));  // the first place of Tuesday
  // Place 19 is free too but belongs to Monday: a span stops at the edge of the day, so only the
  // duration remains.
  EXPECT_EQ(Marges(false).first, 2u);
  Courant(e.CoursPlace(38, 2, Semaines(1, 10)));  // ends on Tuesday's last place
  EXPECT_EQ(Marges(false).second, 2u);
  moteur.Moteur->Occupees = {34};
  moteur.Moteur->Souhaits = {37};  // a wish takes no place
  // Going back from 38, places 37, 36 and 35 are free and 34 stops the search: three more than the
  // duration of 2.
  EXPECT_EQ(Marges(false), std::make_pair(2u + 3u, 2u));
  EXPECT_EQ(Marges(true), std::make_pair(2u + 3u, 2u));
  // The duration counts once in the maximum: 3 places before, 2 of the course and none after make
  // 5.
  EXPECT_EQ(DureeMaximaleDuCoursCourant(true, true, DomaineComplet, b), 5u);
}

TEST_F(ReglesCours, MargesDUnPere) {
  TMoteurEnregistre moteur;
  const uint32_t pere = e.Cours([](TypeCours& c) { c.ParenteCours = CoursPere; });
  e.Parente(pere, e.CoursPlace(22, 2, Semaines(1, 4), [](TypeCours& c) { c.ParenteCours = CoursFils; }));
  e.Parente(pere, e.CoursPlace(30, 3, Semaines(5, 8), [](TypeCours& c) { c.ParenteCours = CoursFils; }));
  Courant(pere);
  uint32_t avant = 0, apres = 0, duree = 0;
  MargesDuCoursCourant(avant, apres, duree, true, DomaineComplet, b);
  // Each span of a parent is the smallest among its children. Before: 2 + 2 for the first against
  // 3 + 10 for the second. After: 2 + 16 against 3 + 7.
  EXPECT_EQ(avant, 2u + 2u);  // the first child's
  EXPECT_EQ(apres, 3u + 7u);  // the second child's
  EXPECT_EQ(duree, 3u);
  // The rule visits the children but must leave the parent current for its caller.
  EXPECT_EQ(cours.NumeroArticleCourant(), pere);
}

TEST_F(ReglesCours, VerificationDeLaDuree) {
  const uint32_t simple = e.Cours([](TypeCours& c) {
    c.Etat = APoser;
    c.DomainePotentiel = Semaines(1, 10);
  });
  // An unknown course gives 15 even with nobody connected, so existence is tested ahead of rights.
  EXPECT_EQ(VerifierModificationDureeCours(99, 2, false, false, DomaineComplet, b), 15);
  // Nobody connected: no right to modify courses.
  EXPECT_EQ(VerifierModificationDureeCours(simple, 2, false, false, DomaineComplet, b), 16);
  // Stays in force to the end of the test; the checks below would otherwise stop at code 16.
  TestUtilisateurs::TUtilisateursEnregistres utilisateurs;
  utilisateurs.Connecte->SetValeurLogin(u"DIZ");
  // The duration must lie between 1 and the 20 places of a day, so 0 and 21 are both refused.
  EXPECT_EQ(VerifierModificationDureeCours(simple, 0, false, false, DomaineComplet, b), 14);
  EXPECT_EQ(VerifierModificationDureeCours(simple, 21, false, false, DomaineComplet, b), 14);
  // Not placed: no span limits it; all its weeks are concerned or not.
  EXPECT_EQ(VerifierModificationDureeCours(simple, 20, false, false, DomaineComplet, b), 0);
  // Code 1 appears when the change does not concern the whole course: here weeks 1 to 5 out of 1
  // to 10. A child course gets it even with the complete domain.
  EXPECT_EQ(VerifierModificationDureeCours(simple, 20, false, false, Semaines(1, 5), b), 1);
  const uint32_t fils = e.Cours([](TypeCours& c) {
    c.ParenteCours = CoursFils;
    c.Etat = APoser;
  });
  EXPECT_EQ(VerifierModificationDureeCours(fils, 3, false, false, DomaineComplet, b), 1);
  // Placed without engine: the span is the duration.
  const uint32_t place = e.CoursPlace(0, 2, Semaines(1, 4));
  EXPECT_EQ(VerifierModificationDureeCours(place, 2, true, true, DomaineComplet, b), 0);
  EXPECT_EQ(VerifierModificationDureeCours(place, 20, true, true, DomaineComplet, b), 2);
  TMoteurEnregistre moteur;
  // The course starts on Monday's first place and the engine reports the rest of the day free, so
  // its span is 2 + 18 and a duration of 20 just fits.
  EXPECT_EQ(VerifierModificationDureeCours(place, 20, false, false, DomaineComplet, b), 0);
  EXPECT_EQ(VerifierModificationDureeCours(place, 3, false, false, Semaines(1, 2), b), 1);
}

TEST_F(ReglesCours, CompterCoursSaufPere) {
  TypeNombresCoursSaufPere n;
  // A nonzero start shows that the rule overwrites the counters instead of adding to them: the
  // base has no course yet, and all must come back to zero.
  n.Tous = 7;
  CompterCoursSaufPere(n, b);
  EXPECT_EQ(n, TypeNombresCoursSaufPere());
  struct Cas {
    bool Visible, DansDomaine, Extrait;
    TypeEtatCours Etat;
    TypeParenteCours Parente;
  };
  const Cas cas[] = {
      {true, true, true, Pose, CoursSimple},   {true, true, true, EnEchec, CoursFils},
      {true, true, true, Pose, CoursPere},     {true, true, false, APoser, CoursSimple},
      {true, false, true, NonPlacable, CoursFils}, {false, true, true, Impose, CoursSimple},
      {false, false, false, Pose, CoursPere},  {false, false, false, NonPlacable, CoursSimple},
  };
  for (const Cas& c : cas)
    e.Cours([&](TypeCours& x) {
      x.EstVisualisable = c.Visible;
      x.DansDomaine = c.DansDomaine;
      x.EstExtrait = c.Extrait;
      x.Etat = c.Etat;
      x.ParenteCours = c.Parente;
    });
  CompterCoursSaufPere(n, b);
  // Two of the eight courses are parents and count nowhere, which leaves 6 as the total.
  EXPECT_EQ(n, (TypeNombresCoursSaufPere{2, 3, 4, 6}));
}

TEST_F(ReglesCours, CoursEntreDeuxDates) {
  const TDateTime lundi = plat::EncodeDate(2026, 9, 7);
  e.B.ParametresTemps()->SetPremiereDate(lundi);
  const uint32_t nonPlace = e.Cours([](TypeCours& c) { c.DomainePotentiel = Semaines(30, 31); });
  // Wednesday of week 2.
  const uint32_t place = e.CoursPlace(45, 1, {2});
  const uint32_t pere = e.Cours([](TypeCours& c) { c.ParenteCours = CoursPere; });
  TypeTableauIndices t;
  InitialiserTableauIndices(t);
  // Day offsets start at Monday of week 1, so 9 is 7 + 2, the Wednesday of week 2. Place 45 falls
  // on that same day.
  const TDateTime debut = lundi + 9, fin = lundi + 9.5;  // Wednesday of week 2
  for (uint32_t c : {nonPlace, place, pere}) {
    Courant(c);
    // The rule returns a callable, and the trailing parentheses run it at once on the current
    // course. The unplaced course is added although its potential weeks are far from these dates;
    // the parent is left out.
    AjouterCoursCourantSiEntreDates(t, debut, fin, b)();
  }
  EXPECT_EQ(t.NombreElements, 2u);
  EXPECT_EQ(IndiceTableauIndices(t, 1), nonPlace);
  EXPECT_EQ(IndiceTableauIndices(t, 2), place);
  LibererTableauIndices(t);
  Courant(place);
  EXPECT_TRUE(CoursCourantEntreDates(debut, fin, b));
  EXPECT_FALSE(CoursCourantEntreDates(lundi + 10, lundi + 11, b));
  Courant(nonPlace);
  EXPECT_FALSE(CoursCourantEntreDates(debut, fin, b));  // its potential weeks are later
  // Week 30 begins 29 whole weeks after the first Monday. Any working day of a potential week
  // suits an unplaced course, whereas days 5 and 6 of that week fall outside the grid.
  EXPECT_TRUE(CoursCourantEntreDates(lundi + 7 * 29, lundi + 7 * 29, b));
  EXPECT_FALSE(CoursCourantEntreDates(lundi + 7 * 29 + 5, lundi + 7 * 29 + 6, b));  // a weekend
}

TEST_F(ReglesCours, Effectifs) {
  const uint32_t c = Courant(e.CoursPlace(0, 1, Semaines(1, 2)));
  e.RelationCours(c, e.Ressource(G::Professeur));
  // A room's headcount does not count as students: with just a teacher and a room the text is a
  // dash, not 50.
  e.RelationCours(c, e.Ressource(G::Salle, [](TypeRessource& r) { r.EffectifSaisi = 50; }));
  Courant(c);
  Chaine texte;
  StrEffectifCoursCourant(texte, b);
  EXPECT_EQ(texte, u"-");
  const uint32_t groupe = e.Ressource(G::Groupe, [](TypeRessource& r) { r.EffectifSaisi = 30; });
  const uint32_t dansGroupe = e.Ressource(G::Classe, [](TypeRessource& r) { r.EffectifSaisi = 20; });
  const uint32_t horsGroupe = e.Ressource(G::Classe, [](TypeRessource& r) { r.EffectifSaisi = 12; });
  e.RelationRessources(groupe, dansGroupe);
  e.RelationCours(c, groupe, {1});
  e.RelationCours(c, dansGroupe);
  e.RelationCours(c, horsGroupe, {2});
  Courant(c);
  // The result is the largest week, not a sum over weeks: 30 in week 1 against 12 in week 2.
  uint32_t effectif = 0;
  EXPECT_TRUE(EffectifCalculeCoursCourant(effectif, b));
  // Week 1: the group; week 2: the class of the group (remembered from week
  // 1) adds nothing, the other class 12.
  EXPECT_EQ(effectif, 30u);
  StrEffectifCoursCourant(texte, b);
  EXPECT_EQ(texte, u"30");
  TypeCours r = cours.ArticleCourant;
  // A headcount entered on the course takes precedence over the computed 30. The course is made
  // current again after the write so that the rule reads the new value.
  r.EffectifCours = 7;
  cours.ModifierCS(c, r);
  Courant(c);
  StrEffectifCoursCourant(texte, b);
  EXPECT_EQ(texte, u"7");
}

TEST_F(ReglesCours, Mobilites) {
  const uint32_t cumulable = e.Cours([](TypeCours& c) {
    c.CoursMobile = true;
    c.Fractionnement = Superposable;
    c.DomainePotentiel = Semaines(1, 4);
    c.NombreSemaines = 4;
  });
  EXPECT_EQ(MobiliteCours(cumulable, b), Cumulable);
  EXPECT_TRUE(CoursEstFractionnable(cumulable, b));
  // The set holds the other mobilities open to the course, without its present one. Four potential
  // weeks are enough for the four required.
  EXPECT_EQ(VerifierFractionnementCours(cumulable, b), (TypeEnsembleMobiliteCours{Determine, Mobile}));
  const uint32_t fixe = e.Cours([](TypeCours& c) { c.Fractionnement = NonFractionnable; });
  EXPECT_EQ(MobiliteCours(fixe, b), Determine);
  EXPECT_EQ(VerifierFractionnementCours(fixe, b), (TypeEnsembleMobiliteCours{Mobile}));
  EXPECT_FALSE(PeutModifierMobiliteCours(fixe, false, Determine, b));  // nothing changes
  EXPECT_FALSE(PeutModifierMobiliteCours(fixe, false, Cumulable, b));
  // The same change is refused with false and allowed with true, so the flag lifts the limit set
  // by the fractionation.
  EXPECT_TRUE(PeutModifierMobiliteCours(fixe, true, Cumulable, b));
  // Too few potential weeks for a superposable course.
  const uint32_t court = e.Cours([](TypeCours& c) {
    c.Fractionnement = Superposable;
    c.DomainePotentiel = Semaines(1, 2);
    c.NombreSemaines = 4;
  });
  // Four weeks are required and only two are possible, so no other mobility is offered.
  EXPECT_EQ(VerifierFractionnementCours(court, b), TypeEnsembleMobiliteCours());
  EXPECT_FALSE(PeutModifierMobiliteCours(court, false, Determine, b));
}

TEST_F(ReglesCours, PeresDesCours) {
  const uint32_t pere = e.Cours([](TypeCours& c) { c.ParenteCours = CoursPere; });
  const uint32_t f1 = e.Cours([](TypeCours& c) { c.ParenteCours = CoursFils; });
  const uint32_t f2 = e.Cours([](TypeCours& c) { c.ParenteCours = CoursFils; });
  const uint32_t simple = e.Cours();
  e.Parente(pere, f1);
  e.Parente(pere, f2);
  TCardinalDynArray r;
  ListeCoursPeresDesCours({f2, simple, f1}, false, r, b);
  // Each child is replaced by its parent, a simple course stands for itself, and the input order
  // is kept. With true, the second appearance of the parent is dropped.
  EXPECT_EQ(r, (TCardinalDynArray{pere, simple, pere}));
  ListeCoursPeresDesCours({f2, simple, f1}, true, r, b);
  EXPECT_EQ(r, (TCardinalDynArray{pere, simple}));
}

TEST(MoteurPlacement, SansMoteurRienNEstPlace) {
  TestRegles::TBaseReglesEssai e;
  e.Grille20PlacesLundiAVendredi();
  TypeResultatPlacementCours r;
  EXPECT_FALSE(PlacerCours(1, 0, DomaineComplet, DomaineComplet, r, &e.B));
  CreerDiagnosticsPartages(&e.B);
  TypeEvaluationPlacesCours evaluation;
  // Without an engine the search still succeeds, but marks places as occupied on the weeks asked:
  // place 0 is barred in week 3 and free of diagnostics in week 4.
  EXPECT_TRUE(ChercherMeilleurePlaceCours(1, {3}, true, evaluation, &e.B));
  ASSERT_EQ(evaluation.DomainesImpossibles.size(), e.B.ParametresTemps()->PlacesParSemaine());
  EXPECT_EQ(evaluation.DomaineImpossible(0), TypeDomaine{3});
  EXPECT_TRUE(evaluation.DiagnosticsCumulSurDomainePlaceParDomaine(0, {3}).Contient(DOccupe));
  EXPECT_TRUE(evaluation.DiagnosticsCumulSurDomainePlaceParDomaine(0, {4}).EstVide());
  TMoteurEnregistre moteur;
  EXPECT_TRUE(PlacerCours(5, 0, DomaineComplet, DomaineComplet, r, &e.B));
  EXPECT_EQ(r.NumeroCours, 5u);
  CreerDiagnosticsPartages(&e.B);
  EXPECT_EQ(moteur.Moteur->Diagnostics, 1);
}

TEST(MoteurPlacement, DiagnosticsDansLOrdre) {
  // Pins the numeric positions, so a diagnostic inserted earlier in the enumeration fails here.
  // The text form is the enumerator's own name.
  EXPECT_EQ(static_cast<int>(DPauses), 27);
  EXPECT_EQ(static_cast<int>(DJourFerie), 15);
  Chaine t;
  DiagnosticToStr(DSitesDureeTrajet, t);
  EXPECT_EQ(t, u"DSitesDureeTrajet");
}

}  // namespace

namespace {

// The resource service of the tests: records the modified weeks reported.
class TServiceRessourceEssai : public TObjetInterfacable, public TOperationsNonDisponibles<IServiceRessource> {
  ZV_INTERFACES(TObjetInterfacable, IServiceRessource)
 public:
  TServiceRessourceEssai() : TObjetInterfacable(true) {}
  // Keeps the reports in call order and requires each to be an addition. The base class supplies
  // the remaining operations of the interface.
  TRef<IResultat> MettreAJourDomaineModifie(uint32_t ANumeroRessource, bool AAjout, const TypeDomaine& ADomaine) override {
    EXPECT_TRUE(AAjout);
    Signales.emplace_back(ANumeroRessource, ADomaine);
    return {};
  }
  std::vector<std::pair<uint32_t, TypeDomaine>> Signales;
};

TEST_F(ReglesCours, SemainesSignaleesAuxRessources) {
  // Declared before the service list, so it is destroyed after it.
  TRef<TServiceRessourceEssai> service(Creer<TServiceRessourceEssai>());
  TestRegles::TListeServicesEssai liste(e.B);
  liste.Declarer(IServiceRessource::IID, service->AsIInterface());
  const uint32_t prof = e.Ressource(G::Professeur);
  const uint32_t place = e.CoursPlace(0, 1, Semaines(1, 10));
  e.RelationCours(place, prof, Semaines(2, 6));
  const uint32_t nonPlace = e.Cours();
  e.RelationCours(nonPlace, prof, Semaines(7, 8));
  // Without change tracking of the published pages nothing is reported.
  SignalerDomainesModifiesDesCours({place}, b);
  EXPECT_TRUE(service->Signales.empty());
  e.B.ParametresConfiguration()->SetSuiviModificationPageHTML(true);
  SignalerDomainesModifiesDesCours({place, nonPlace}, b);  // the unplaced one only when forced
  ASSERT_EQ(service->Signales.size(), 1u);
  EXPECT_EQ(service->Signales[0], std::make_pair(prof, Semaines(2, 6)));
  AppliquerDomaineAuxRelationsDuCours(nonPlace, {0, Semaines(8, 9)}, true, b);
  ASSERT_EQ(service->Signales.size(), 2u);
  // The relation holds weeks 7 and 8 and the domain applied is 8 to 9, so only week 8 is reported,
  // this time for an unplaced course.
  EXPECT_EQ(service->Signales[1], std::make_pair(prof, TypeDomaine{8}));
}

TEST_F(ReglesCours, SitesDuCoursCourant) {
  auto site = [&](const Chaine& ANom) {
    return TestRegles::NouvelArticle(*e.B.XiSite(), e.E.Ident, [&](TypeSite& s) { s.Nom = ANom; });
  };
  const uint32_t a = site(u"A"), s2 = site(u"B");
  auto salle = [&](uint32_t ASite) { return e.Ressource(G::Salle, [&](TypeRessource& r) { r.NumeroSite = ASite; }); };
  const uint32_t c = e.CoursPlace(0, 1, Semaines(1, 10));
  e.RelationCours(c, salle(s2), Semaines(1, 2));
  e.RelationCours(c, salle(a), Semaines(3, 4));
  Courant(c);
  TypeTableauIndices sites;
  InitialiserTableauIndices(sites);
  ListeSitesDuCoursCourant(sites, DomaineComplet, false, b);
  EXPECT_EQ(sites.NombreElements, 2u);
  // Emptied between calls so that each count bears on one call.
  ViderTableauIndices(sites);
  ListeSitesDuCoursCourant(sites, Semaines(1, 2), false, b);
  ASSERT_EQ(sites.NombreElements, 1u);
  EXPECT_EQ(IndiceTableauIndices(sites, 1), s2);
  ViderTableauIndices(sites);
  const uint32_t propre = e.CoursPlace(0, 1, Semaines(1, 10), [&](TypeCours& x) { x.NumeroSite = a; });
  Courant(propre);
  // With true, the site of the current room is left out, so the resource table must be positioned
  // first. The course's own site is A: a room on A leaves nothing, a room on B leaves one.
  ASSERT_TRUE(e.B.XiRessource()->AccederParNumero(salle(a)));
  ListeSitesDuCoursCourant(sites, DomaineComplet, true, b);
  EXPECT_EQ(sites.NombreElements, 0u);  // the same site as the current room
  ASSERT_TRUE(e.B.XiRessource()->AccederParNumero(salle(s2)));
  ListeSitesDuCoursCourant(sites, DomaineComplet, true, b);
  EXPECT_EQ(sites.NombreElements, 1u);
  LibererTableauIndices(sites);
}

}  // namespace
