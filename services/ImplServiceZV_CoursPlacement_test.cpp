/*
 * Checks the course service against a test base: sharing resource relations among the children of
 * a split course, changing simple properties, switching between fixed and mobile, and altering
 * week domains. Tests build courses and relations through E, call the service S, and mostly read
 * the stored records back, so that what was written counts and not just what was returned.
 * Refusals show in two ways: single-course methods through the message that E.Message captures,
 * and the Tableau methods through a result object that lists the failed courses. A null result
 * stands for success.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "services/ImplServiceZV_Cours.h"
#include "services/ImplServiceZV_RegroupementCours.h"
#include "services/testing/ServicesCoursEssai.h"

namespace {

using G = TypeGenreRessource;
using V = std::vector<std::string>;
using D = TypeDomaine;

// The constructor body runs once E exists and the destructor body runs before E is destroyed, so
// the base holds the raw list pointer only while the list's owner is alive.
struct PlacementDuCours : ::testing::Test {
  // The base reaches the service through its list, as the engine does when
  // it splits a course to place part of it.
  PlacementDuCours() { TSetupBaseXi::SetListeProxies(E.Base(), E.S.Liste.get()); }
  ~PlacementDuCours() override { TSetupBaseXi::SetListeProxies(E.Base(), nullptr); }
  EssaiServicesZV::TServicesCoursEssai E;
  // Must stay declared after E: members are initialised in declaration order and this initialiser
  // calls into E.
  TServiceCours* S = E.S.Service<TServiceCours>();
  static std::string N(uint32_t ANumero) { return std::to_string(ANumero); }
  // The courses an array result reports as failed.
  static std::vector<uint32_t> Echecs(const TRef<IResultat>& AResultat) {
    // The cast gives null both for a null result and for a result of another class, so an empty
    // list does not prove success. Tests that expect success compare the result with nullptr
    // instead.
    const auto* tableau = dynamic_cast<const TResultatOperationTableau*>(AResultat.get());
    if (!tableau) return {};
    // Held in a local so that begin and end come from the same container.
    const auto e = tableau->Echecs().Elements();
    return {e.begin(), e.end()};
  }
  // The messages of the results an array result holds, in order.
  static std::vector<Chaine> Messages(const TRef<IResultat>& AResultat) {
    std::vector<Chaine> m;
    // A null result has no children to walk and yields an empty list.
    if (AResultat)
      for (const TRef<IResultat>& f : AResultat->Fils()) m.push_back(f->GetMessage());
    return m;
  }
  void Changer(uint32_t ACours, const std::function<void(TypeCours&)>& AChanger) {
    TypeCours c = E.LireCours(ACours);
    AChanger(c);
    E.Base()->XiCours()->ModifierCS(ACours, c);
  }
  // A mobile course that is not placed: its weeks of lessons still to
  // choose among the potential ones.
  uint32_t CoursMobile(const TypeDomaine& APotentiel, uint32_t ANombreSemaines) {
    return E.Cours(APotentiel, [&](TypeCours& c) {
      c.CoursMobile = true;
      c.Fractionnement = SansSuperposition;
      // With the course weeks emptied, NombreSemaines alone tells how many lessons are due.
      // CoursMobile([1..10], 4) is a course with 4 weeks still to pick out of 10.
      c.DomaineCours = DomaineVide;
      c.NombreSemaines = ANombreSemaines;
    });
  }
  // Place 0 is a real place, so Place alone cannot tell a placed course; Etat has to be tested
  // with it.
  static bool EstPlaceEn0(const TypeCours& ACours) { return ACours.Etat == Pose && ACours.Place == 0; }
  // A change block that asks for nothing. Tests fill in the one week set they need, and used as it
  // stands the block is refused.
  TypeParametresModificationDomaines Bloc() const {
    TypeParametresModificationDomaines b;
    b.PlaceFutur = E.Base()->ParametresTemps()->NONPLACE();
    b.PeriodeAffichage = DomaineComplet;
    return b;
  }
};

// --- Relations shared between children ---

TEST_F(PlacementDuCours, ABrotherTakesTheUnionOfEquivalentRelationsAndTheResourcesItLacks) {
  TCardinalDynArray fils;
  E.Famille({D::Intervalle(1, 5), D::Intervalle(6, 10)}, fils);
  const uint32_t prof = E.Ressource(G::Professeur, u"Durand"), salle = E.Ressource(G::Salle, u"B12");
  const uint32_t groupe = E.Ressource(G::Salle, u"Labos", 2);
  E.Relation(fils[0], prof, D::Intervalle(1, 5));
  // Two separate relations to the same resource on one course; they show below that a relation of
  // the brother absorbs only one of them.
  E.Relation(fils[0], groupe, D{1});
  E.Relation(fils[0], groupe, D{2});
  E.Relation(fils[1], prof, D::Intervalle(6, 10));
  E.Relation(fils[1], groupe, D{7});
  E.Relation(fils[0], salle, D{3});
  // For prof, [6..10] joined with [1..5] gives [1..10]. For groupe, the brother's [7] takes in [1]
  // and becomes [1,7]; it is then used up, so [2] arrives as a second relation instead of giving
  // [1,2,7]. The brother has no salle, so that relation is added with its week 3.
  S->FusionnerRelationsDansCoursFrere(fils[0], fils[1]);
  EXPECT_EQ(E.Relations(fils[1]), (V{N(prof) + ":[1..10]", N(salle) + ":[3]", N(groupe) + ":[1,7]",
                                     N(groupe) + ":[2]"}));
  // The giving child keeps its own relations as they were; the merge goes one way.
  EXPECT_EQ(E.Relations(fils[0]), (V{N(prof) + ":[1..5]", N(salle) + ":[3]", N(groupe) + ":[1]",
                                     N(groupe) + ":[2]"}));
}

TEST_F(PlacementDuCours, OnlyAChildThatIsNotMobileGivesItsRelations) {
  TCardinalDynArray fils;
  const uint32_t pere = E.Famille({D::Intervalle(1, 5), D::Intervalle(6, 10)}, fils);
  const uint32_t prof = E.Ressource(G::Professeur, u"Durand");
  E.Relation(fils[0], prof, D::Intervalle(1, 5));
  TypeCours c = E.LireCours(fils[0]);
  c.CoursMobile = true;
  E.Base()->XiCours()->ModifierCS(fils[0], c);
  EXPECT_EQ(E.Message([&] { S->FusionnerRelationsDansCoursFrere(fils[0], fils[1]); }), u"Contexte d'appel incorrect");
  // A parent is refused as the source just as a mobile child is.
  EXPECT_EQ(E.Message([&] { S->FusionnerRelationsDansCoursFrere(pere, fils[1]); }), u"Contexte d'appel incorrect");
  // fils[1] started without relations, so a copy made before the refusal would show up here.
  EXPECT_EQ(E.Relations(fils[1]), V{});
}

TEST_F(PlacementDuCours, SharingGivesEveryChildTheRelationsOfAllItsBrothers) {
  TCardinalDynArray fils;
  const uint32_t pere = E.Famille({D{1}, D{2}, D{3}}, fils);
  const uint32_t a = E.Ressource(G::Professeur, u"A"), c = E.Ressource(G::Professeur, u"C");
  E.Relation(fils[0], a, D{1});
  E.Relation(fils[2], c, D{3});
  S->PartagerRelationsEntreFils(pere);
  // The middle child had no relation and receives both. Weeks are shared as they are, even outside
  // the child's own: the child of week 2 gets [1] and [3]. Cutting them down is the separate job
  // of RestreindreRelationsDesFils.
  for (uint32_t f : fils) EXPECT_EQ(E.Relations(f), (V{N(a) + ":[1]", N(c) + ":[3]"})) << f;
}

TEST_F(PlacementDuCours, RestrictingKeepsTheCourseWeeksOfPlacedChildrenAndThePotentialOnesOfOthers) {
  TCardinalDynArray fils;
  const uint32_t pere = E.Famille({D::Intervalle(1, 5), D::Intervalle(6, 10)}, fils);
  const uint32_t prof = E.Ressource(G::Professeur, u"Durand");
  TypeCours c = E.LireCours(fils[0]);
  c.Etat = Pose;
  // Narrower than the child's potential weeks, so the result tells which domain was used: [1..10]
  // cut to the course weeks gives [1..2], where the potential ones would give [1..5].
  c.DomaineCours = D::Intervalle(1, 2);
  E.Base()->XiCours()->ModifierCS(fils[0], c);
  E.Relation(fils[0], prof, D::Intervalle(1, 10));
  E.Relation(fils[1], prof, D::Intervalle(1, 10));
  S->RestreindreRelationsDesFils(pere);
  EXPECT_EQ(E.Relations(fils[0]), V{N(prof) + ":[1..2]"});
  EXPECT_EQ(E.Relations(fils[1]), V{N(prof) + ":[6..10]"});
}

// --- Simple properties ---

TEST_F(PlacementDuCours, AHeadCountGoesToTheWholeFamilyFromTheParentOrFromAChild) {
  TCardinalDynArray fils;
  const uint32_t pere = E.Famille({D{1}, D{2}}, fils);
  const uint32_t seul = E.Cours(D{3});
  EXPECT_EQ(S->ModifierEffectifTableau({fils[0]}, 25, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(E.LireCours(pere).EffectifCours, 25u);
  EXPECT_EQ(E.LireCours(fils[0]).EffectifCours, 25u);
  EXPECT_EQ(E.LireCours(fils[1]).EffectifCours, 0u);  // a child carries its parent, not its brothers
  // A parent hands the value down to its children, so fils[1], still at 0, now reaches 30; seul
  // shows that a course without a family goes through the same call.
  EXPECT_EQ(S->ModifierEffectifTableau({pere, seul}, 30, OOT_AnnulerSiErreur), nullptr);
  for (uint32_t n : {pere, fils[0], fils[1], seul}) EXPECT_EQ(E.LireCours(n).EffectifCours, 30u) << n;
}

TEST_F(PlacementDuCours, TheExportStatusOfAChildIsLeftAndAParentsGoesToItsChildren) {
  TCardinalDynArray fils;
  const uint32_t pere = E.Famille({D{1}, D{2}}, fils);
  // The child is skipped without being counted as a failure: the result is null although its
  // status does not change.
  EXPECT_EQ(S->ModifierStatusExportSolvarinTableau({fils[0]}, ESV_NonExporte, OOT_AnnulerSiErreur), nullptr);
  EXPECT_NE(E.LireCours(fils[0]).StatusExportationSolvarin, ESV_NonExporte);
  EXPECT_EQ(S->ModifierStatusExportSolvarinTableau({pere}, ESV_NonExporte, OOT_AnnulerSiErreur), nullptr);
  for (uint32_t n : {pere, fils[0], fils[1]}) EXPECT_EQ(E.LireCours(n).StatusExportationSolvarin, ESV_NonExporte);
}

TEST_F(PlacementDuCours, BreaksAreRefusedOnAChildAndNeedNoRight) {
  TCardinalDynArray fils;
  const uint32_t pere = E.Famille({D{1}, D{2}}, fils);
  E.Utilisateurs.Connecte->SetValeurLogin(u"");  // no right at all
  // Proves that the emptied login really removes the rights; without this refusal, the success of
  // the breaks change below would show nothing.
  EXPECT_EQ(Echecs(S->ModifierEffectifTableau({pere}, 5, OOT_ContinuerSiErreur)), std::vector<uint32_t>{pere});
  // The refused child comes first, so the parent is reached only because the operation continues
  // after an error. The parent then carries the value to its children, which is why fils[0],
  // refused on its own, still ends up true.
  TRef<IResultat> r = S->ModifierRespecterPausesTableau({fils[0], pere}, true, OOT_ContinuerSiErreur);
  EXPECT_EQ(Echecs(r), std::vector<uint32_t>{fils[0]});
  for (uint32_t n : {pere, fils[0], fils[1]}) EXPECT_TRUE(E.LireCours(n).RespecterPauses) << n;
  EXPECT_EQ(Messages(S->ModifierRespecterPausesTableau({fils[1]}, false, OOT_ContinuerSiErreur)),
            std::vector<Chaine>{u"Contexte d'appel incorrect"});
  EXPECT_TRUE(E.LireCours(fils[1]).RespecterPauses);
}

TEST_F(PlacementDuCours, AFormerRegroupingGoesOnlyWhenNoCourseUsesItAnyMore) {
  TServiceRegroupementCours* regroupements = E.S.Service<TServiceRegroupementCours>();
  uint32_t ancien = 0, nouveau = 0;
  ASSERT_EQ(regroupements->Creer(u"G1", ancien), nullptr);
  ASSERT_EQ(regroupements->Creer(u"G2", nouveau), nullptr);
  const uint32_t a = E.Cours(D{1}, [&](TypeCours& c) { c.NumeroRegroupement = ancien; });
  const uint32_t b = E.Cours(D{2}, [&](TypeCours& c) { c.NumeroRegroupement = ancien; });
  EXPECT_EQ(S->ModifierRegroupementDuTableau({a}, nouveau, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(E.LireCours(a).NumeroRegroupement, nouveau);
  EXPECT_TRUE(E.Base()->XiRegroupementCours()->Existe(ancien));  // b still uses it
  // Moving the last user is enough: the service deletes the former regrouping itself, with no
  // separate call.
  EXPECT_EQ(S->ModifierRegroupementDuTableau({b}, nouveau, OOT_AnnulerSiErreur), nullptr);
  EXPECT_FALSE(E.Base()->XiRegroupementCours()->Existe(ancien));
}

// --- Fractionability and mobility ---

TEST_F(PlacementDuCours, TheCurrentFractionabilityAndMobilityAreRefused) {
  const uint32_t fixe = E.Cours(D::Intervalle(1, 4)), mobile = CoursMobile(D::Intervalle(1, 10), 4);
  // Each case asks for what the course already is. CoursMobile sets CoursMobile and a
  // SansSuperposition split, which match Fractionnable true and Mobile; a course from E.Cours
  // starts as not fractionable and Determine.
  struct Cas {
    uint32_t Cours;
    bool Fractionnable;
    TypeMobiliteCours Mobilite;
  } cas[] = {{fixe, false, Determine}, {mobile, true, Mobile}};
  for (const Cas& c : cas) {
    EXPECT_EQ(E.Message([&] { S->ModifierProprietesPlacementCours(c.Cours, c.Fractionnable, c.Mobilite); }),
              u"Erreur sur traitement comptabilisée dans les Echecs");
    // The array form gives the same refusal as a failed course carrying the same message.
    TRef<IResultat> r =
        S->ModifierProprietesPlacementTableau({c.Cours}, c.Fractionnable, c.Mobilite, OOT_ContinuerSiErreur);
    EXPECT_EQ(Echecs(r), std::vector<uint32_t>{c.Cours});
    EXPECT_EQ(Messages(r), std::vector<Chaine>{u"Erreur sur traitement comptabilisée dans les Echecs"});
  }
  EXPECT_EQ(Echecs(S->ModifierMobiliteTableau({fixe}, false, OOT_ContinuerSiErreur)), std::vector<uint32_t>{fixe});
}

TEST_F(PlacementDuCours, ASimpleUnplacedCourseMadeFixedKeepsTheFirstWeeksOfItsPotentialDomain) {
  const uint32_t n = CoursMobile(D::Intervalle(3, 12), 4);
  // Four lessons are due among weeks 3 to 12, so weeks 3, 4, 5 and 6 are kept. The potential
  // domain shrinks to them as well, and weeks 7 to 12 are lost to the course.
  S->ModifierMobiliteCours(n, false);
  const TypeCours c = E.LireCours(n);
  EXPECT_FALSE(c.CoursMobile);
  EXPECT_EQ(c.DomaineCours, D::Intervalle(3, 6));
  EXPECT_EQ(c.DomainePotentiel, D::Intervalle(3, 6));
  EXPECT_EQ(c.NombreSemaines, 4u);
}

TEST_F(PlacementDuCours, AFixedCourseMadeMobileLeavesItsCourseWeeksWhenUnplaced) {
  const uint32_t n = E.Cours(D::Intervalle(1, 4));
  EXPECT_EQ(S->ModifierMobiliteTableau({n}, true, OOT_AnnulerSiErreur), nullptr);
  const TypeCours c = E.LireCours(n);
  EXPECT_TRUE(c.CoursMobile);
  EXPECT_EQ(c.DomaineCours, DomaineVide);
  EXPECT_EQ(c.DomainePotentiel, D::Intervalle(1, 4));
  EXPECT_EQ(c.NombreSemaines, 4u);
  // The way back restores the course exactly because its 4 lessons fill all 4 potential weeks;
  // with more potential weeks, only the first ones would be kept.
  EXPECT_EQ(S->ModifierMobiliteTableau({n}, false, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(E.LireCours(n).DomaineCours, D::Intervalle(1, 4));
}

// --- Week domains ---

TEST_F(PlacementDuCours, AChangeOfNothingIsRefusedForEveryCourse) {
  const uint32_t a = E.Cours(D::Intervalle(1, 4)), b = CoursMobile(D::Intervalle(1, 10), 4);
  const TypeParametresModificationDomaines rien = Bloc();
  uint32_t r = 0;
  EXPECT_EQ(E.Message([&] { S->ModifierDomainesCours(a, rien, r); }), u"Modification impossible");
  // Starts with a stray number so that an empty list afterwards proves the call clears it.
  TCardinalDynArray dest{99};
  // Empty week sets with the same future place and display period as Bloc() make the same empty
  // change, passed as separate arguments.
  TRef<IResultat> res = S->ModifierDomainesTableau({a, b}, {}, {}, {}, {}, false, 0, false, {}, false,
                                                   rien.PlaceFutur, false, false, DomaineComplet, dest,
                                                   OOT_ContinuerSiErreur);
  EXPECT_EQ(Echecs(res), (std::vector<uint32_t>{a, b}));
  EXPECT_EQ(dest, TCardinalDynArray{});
}

TEST_F(PlacementDuCours, WithoutTheRightAChangeOfWeeksCannotBeMade) {
  const uint32_t a = E.Cours(D::Intervalle(1, 4));
  E.Utilisateurs.Connecte->SetValeurLogin(u"");
  TypeParametresModificationDomaines b = Bloc();
  // Makes the block a real change. An empty one is refused with the same message, so without this
  // line the test would pass whatever the rights.
  b.DPAAjouter = D{5};
  uint32_t r = 0;
  EXPECT_EQ(E.Message([&] { S->ModifierDomainesCours(a, b, r); }), u"Modification impossible");
}

TEST_F(PlacementDuCours, CourseWeeksRemovedFromAnUnplacedMobileCourseCountOffItsMeetings) {
  // Two weeks off 5 lessons leave 3. Removing 5 or 7 weeks would leave none or fewer, and then the
  // count stays at 5.
  struct Cas {
    TypeDomaine Enlevees;
    uint32_t Nombre;
  } cas[] = {{D{1, 2}, 3}, {D::Intervalle(1, 5), 5}, {D::Intervalle(1, 7), 5}};
  for (const Cas& x : cas) {
    const uint32_t n = CoursMobile(D::Intervalle(1, 10), 5);
    TypeParametresModificationDomaines b = Bloc();
    b.DCAEnlever = x.Enlevees;
    // The next call takes no course number and works on the course the base is positioned on, so
    // this access must come first; the assertion stops the test if it fails.
    ASSERT_TRUE(E.Base()->XiCours()->AccederParNumero(n));
    S->AppliquerModificationDomainesCoursCourant(b, false);
    const TypeCours c = E.LireCours(n);
    EXPECT_EQ(c.DomaineCours, DomaineVide) << x.Nombre;
    // Weeks taken off this way remain potential ones; only the count of lessons changes.
    EXPECT_EQ(c.DomainePotentiel, D::Intervalle(1, 10));
    EXPECT_EQ(c.NombreSemaines, x.Nombre) << plat::ToUtf8(x.Enlevees.ToStringCourte());
  }
}

TEST_F(PlacementDuCours, WeeksAddedToAFixedUnplacedCourseReachItsRelations) {
  const uint32_t n = E.Cours(D::Intervalle(1, 4));
  const uint32_t prof = E.Ressource(G::Professeur, u"Durand");
  E.Relation(n, prof, D::Intervalle(1, 4));
  TypeParametresModificationDomaines b = Bloc();
  b.DCAAjouter = D{5, 6};
  uint32_t r = 0;
  EXPECT_EQ(S->ModifierDomainesCours(n, b, r), nullptr);
  // An unplaced course is changed in place without a split, so the number handed back is the one
  // passed in.
  EXPECT_EQ(r, n);
  const TypeCours c = E.LireCours(n);
  EXPECT_EQ(c.DomaineCours, D::Intervalle(1, 6));
  EXPECT_EQ(c.DomainePotentiel, D::Intervalle(1, 6));
  EXPECT_EQ(c.NombreSemaines, 6u);
  EXPECT_EQ(E.Relations(n), V{N(prof) + ":[1..6]"});
}

TEST_F(PlacementDuCours, WeeksAddedToAPlacedCourseArePlacedAtItsPlaceExceptWhereBlocked) {
  E.Base()->ParametresTemps()->SetPlacesParJour(10);
  const uint32_t prof = E.Ressource(G::Professeur, u"Durand");
  // Builds a course placed at 0 with the teacher on all its weeks. Two such courses clash only in
  // weeks they share, so [1..4] and [6] can stand together at first.
  auto place = [&](const TypeDomaine& ASemaines) {
    const uint32_t n = E.Cours(ASemaines, [](TypeCours& c) {
      c.Etat = Pose;
      c.Place = 0;
    });
    E.Relation(n, prof, ASemaines);
    return n;
  };
  const uint32_t cours = place(D::Intervalle(1, 4));
  const uint32_t bloquant = place(D{6});  // the teacher is taken at that place in week 6
  TypeParametresModificationDomaines b = Bloc();
  b.DCAAjouter = D{5, 6};
  uint32_t r = 0;
  // Week 5 is free and joins [1..4] at place 0; week 6 is held by bloquant and becomes a piece of
  // its own. A partly blocked change is still a success, hence the null result.
  EXPECT_EQ(S->ModifierDomainesCours(cours, b, r), nullptr);
  // The course, split, is placed where it was on its former weeks and the
  // free one added; the blocked week waits off the timetable.
  std::vector<std::string> semaines;
  // The split creates courses whose numbers the test does not know, so it walks the whole base,
  // leaving out the blocking course and the parent to list only the pieces.
  for (uint32_t n : E.Base()->XiCours()->NumerosArticles()) {
    const TypeCours c = E.LireCours(n);
    if (n == bloquant || c.ParenteCours == CoursPere) continue;
    semaines.push_back(plat::ToUtf8(c.DomaineCours.ToStringCourte()) + (EstPlaceEn0(c) ? " at 0" : " unplaced"));
  }
  // Sorted so that the comparison does not depend on the order in which the pieces are numbered.
  std::sort(semaines.begin(), semaines.end());
  EXPECT_EQ(semaines, (V{"[1..5] at 0", "[6] unplaced"}));
  // The number handed back designates the placed piece, not the one left waiting.
  EXPECT_TRUE(EstPlaceEn0(E.LireCours(r)));
}

}  // namespace
