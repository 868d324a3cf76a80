// The groupings port type over a small product base held as the working
// copy, with the demonstration's grid: the reserved empty group, two
// groupings, a teacher and a room, a course placed on weeks 3 and 4 that
// the first grouping and the teacher attend and one that no grouping
// attends, and two titles. The base has no service list, so a change that
// reaches a client function is refused (its failure text tells that the
// call was made).
#include "webservice/services/SupSvcWRegroupements.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/tables/TableZV_Civilite.h"
#include "rules/testing/BaseReglesEssai.h"
#include "webservice/services/SujetsSvcW.h"
#include "webservice/testing/CopieEssaiSvcW.h"
#include "webservice/testing/GrilleEssaiSvcW.h"
#include "webservice/testing/MessageErreurSvcW.h"

namespace {

using TestSvcW::MessageDe;
using TestSvcW::Semaines;
using TestSvcW::Texte;
using TestSvcW::TexteServeur;
using Cles = TZvSvcWTableauClesRegroupements;
using G = TypeGenreRessource;

const auto Invalides = &TestSvcW::Invalides<TSujetSvcWRegroupement>;

using TestSvcW::SansErreur;

using TestSvcW::Date;

class RegroupementsSvcW : public ::testing::Test {
 protected:
  TestRegles::TBaseReglesEssai e;
  TBaseXiZV* b = &e.B;
  TestSvcW::TCopieEssai copie{b};
  TSvcWRegroupements svc;
  uint32_t vide = 0, g1 = 0, g2 = 0, prof = 0, salle = 0, cours = 0, autre = 0, m = 0, dr = 0;

  void SetUp() override {
    TestSvcW::GrilleDeDemonstration(*b);
    vide = e.Ressource(G::Groupe, u"");
    b->XiRessource()->SetNumeroArticleVide(G::Groupe, vide);
    g1 = e.Ressource(G::Groupe, [](TypeRessource& r) {
      r.Nom = u"Groupe 0001";
      r.Code = u"G0001";
    });
    g2 = e.Ressource(G::Groupe, [](TypeRessource& r) {
      r.Nom = u"Groupe 0002";
      r.Code = u"G0002";
    });
    prof = e.Ressource(G::Professeur, u"Martin");
    salle = e.Ressource(G::Salle, u"Salle 1");
    // Tuesday 10:30 on weeks 3 and 4.
    cours = e.CoursPlace(25, 2, Semaines({3, 4}), [](TypeCours& c) { c.ParenteCours = CoursSimple; });
    autre = e.CoursPlace(2, 2, Semaines({1}), [](TypeCours& c) { c.ParenteCours = CoursSimple; });
    e.RelationCours(cours, g1, Semaines({3, 4}));
    e.RelationCours(cours, prof, Semaines({3, 4}));
    e.RelationCours(autre, prof, Semaines({1}));
    TXiCivilite* civilites = b->XiCivilite();
    m = civilites->CreerCS(TypeCivilite{1, TypeChaineCourte5(u"M.")});
    dr = civilites->CreerCS(TypeCivilite{2, TypeChaineCourte5(u"Dr")});
    DefinirCopieDeTravailSvcW(&copie);
  }
  void TearDown() override { DefinirCopieDeTravailSvcW(nullptr); }
};

TEST_F(RegroupementsSvcW, OnlyTheGroupsButTheReservedOneAreKeysCountedAndListed) {
  for (const uint32_t cle : {vide, prof, salle, 0u, 999u}) EXPECT_FALSE(svc.CleRegroupementEstValide(cle)) << cle;
  EXPECT_TRUE(svc.CleRegroupementEstValide(g1));
  EXPECT_EQ(svc.NombreRegroupements(), 2u);
  EXPECT_EQ(svc.TousLesRegroupements(), (Cles{g1, g2}));
  EXPECT_EQ(MessageDe([&] { svc.NomsTableauDeRegroupements({999, g1, salle}); }), Invalides({999, salle}));
  EXPECT_EQ(svc.AccederRegroupementParNomEtCode(u"Groupe 0001", u"G0001"), TZvSvcWCleRegroupement(g1));
  // The not-found text of an identifier takes the identifier alone.
  EXPECT_EQ(MessageDe([&] { svc.AccederRegroupementParIdentifiant(u"EXT-1"); }),
            Texte(u"SupSvcWRegroupementsIdentifiantIntrouvable_SS", {Chaine(u"EXT-1")}));
}

TEST_F(RegroupementsSvcW, ValueChecksComeBeforeAnyCallAndACodeInAnotherCaseCallsNothing) {
  struct Cas {
    std::function<void()> Appel;
    Chaine Attendu;
  };
  const Cas cas[] = {
      {[&] { svc.ModifierCodeRegroupement(g1, u"g0001"); }, SansErreur()},
      {[&] { svc.ModifierCodeRegroupement(g1, Chaine(17, u'G')); },
       Texte(u"SupSvcWRegroupementsACodeTropLong_D", {16})},
      {[&] { svc.ModifierCodeRegroupement(g1, u"G0009"); },
       TexteServeur(u"SupSvcWRegroupementsEchecModificationCode_D", {g1})},
      {[&] { svc.ModifierNomRegroupement(g1, Chaine(31, u'a')); }, Texte(u"SupSvcWRegroupementsNomTropLong_D", {30})},
      {[&] { svc.ModifierEffectifSaisiRegroupement(g1, 1000); }, Texte(u"SupSvcWRegroupementsEffectifTropGrand")},
      {[&] { svc.ModifierEffectifSaisiRegroupement(g1, 999); },
       TexteServeur(u"SupSvcWRegroupementsEchecModificationEffectif_D", {g1})},
      {[&] { svc.CreerRegroupementAvecIdentifiant(u"Groupe 0999", u"G0999", u" EXT"); },
       Texte(u"SupSvcWRegroupementsIdentifiantAvecEspaces")},
      {[&] { svc.CreerRegroupement(u"Groupe 0999", u"G0999"); },
       TexteServeur(u"SupSvcWRegroupementsCreationImpossible_SS", {Chaine(u"Groupe 0999"), Chaine(u"G0999")})},
      {[&] { svc.SupprimerTableauDeRegroupements({g1, prof}); }, Invalides({prof})},
  };
  for (const Cas& c : cas) EXPECT_EQ(MessageDe(c.Appel), c.Attendu) << plat::ToUtf8(c.Attendu);
  EXPECT_EQ(svc.CodeRegroupement(g1), u"G0001");
  EXPECT_TRUE(svc.CleRegroupementEstValide(g1));
}

TEST_F(RegroupementsSvcW, CoursesOfAGroupingAndGroupingsOfACourse) {
  EXPECT_EQ(svc.CoursRegroupement(g1), TZvSvcWTableauClesCours{cours});
  EXPECT_EQ(svc.CoursRegroupement(g2), TZvSvcWTableauClesCours{});
  // Week 3's Tuesday is 15 September 2026; either order; a date outside the
  // year lists nothing.
  EXPECT_EQ(svc.CoursRegroupementEntre2Dates(g1, Date(2026, 9, 15), Date(2026, 9, 14)), TZvSvcWTableauClesCours{cours});
  EXPECT_EQ(svc.CoursRegroupementEntre2Dates(g1, Date(2026, 9, 16), Date(2026, 9, 18)), TZvSvcWTableauClesCours{});
  EXPECT_EQ(svc.CoursRegroupementEntre2Dates(g1, Date(2001, 1, 1), Date(2026, 9, 15)), TZvSvcWTableauClesCours{});
  EXPECT_EQ(svc.RegroupementsCours(cours), Cles{g1});
  EXPECT_EQ(svc.RegroupementsCours(autre), Cles{});
  EXPECT_EQ(MessageDe([&] { svc.CoursRegroupement(prof); }), Invalides({prof}));
  EXPECT_EQ(MessageDe([&] { svc.RegroupementsCours(999); }), TestSvcW::Compose(TSujetSvcWCours::Invalides, {999}));
}

TEST_F(RegroupementsSvcW, WeeksInACourseAreCheckedFirstAndARefusalIsReported) {
  EXPECT_EQ(svc.DomaineRegroupementDansLeCours(g1, cours), (TZvSvcWTableauSemaines{3, 4}));
  EXPECT_EQ(svc.DomaineRegroupementDansLeCours(g1, autre), TZvSvcWTableauSemaines{});
  EXPECT_EQ(MessageDe([&] { svc.ModifierDomaineRegroupementDansLeCours(g1, cours, {53}); }),
            Texte(u"SupSvcWCoursSemaineHorsLimites_D", {52}));
  // No weeks for a grouping not in the course: nothing to do.
  EXPECT_EQ(MessageDe([&] { svc.ModifierDomaineRegroupementDansLeCours(g2, cours, {}); }), SansErreur());
  // The change of an existing relation and the creation of one are both
  // reported when the data server refuses them.
  const Chaine refus = TexteServeur(u"SupSvcWRegroupementsEchecModificationDomaine_DD", {g1, autre});
  EXPECT_EQ(MessageDe([&] { svc.ModifierDomaineRegroupementDansLeCours(g1, autre, {3, 4}); }), refus);
  EXPECT_EQ(MessageDe([&] { svc.ModifierDomaineRegroupementDansLeCours(g1, cours, {}); }),
            TexteServeur(u"SupSvcWRegroupementsEchecModificationDomaine_DD", {g1, cours}));
  EXPECT_EQ(svc.DomaineRegroupementDansLeCours(g1, cours), (TZvSvcWTableauSemaines{3, 4}));
}

TEST_F(RegroupementsSvcW, TitlesAreReadWithTheCursorRestoredAndARefusedCreationAnswersFalse) {
  TXiCivilite* civilites = b->XiCivilite();
  ASSERT_TRUE(civilites->AccederParNumero(m));
  EXPECT_EQ(NomCiviliteDeNumero(dr), u"Dr");
  EXPECT_EQ(NomCiviliteDeNumero(999999), u"");
  EXPECT_EQ(civilites->NumeroArticleCourant(), m);
  EXPECT_EQ(NomCiviliteCourante(), u"M.");
  EXPECT_FALSE(CreerCivilite(u"Pr"));
}

}  // namespace
