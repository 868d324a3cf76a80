// The rooms port type's figures, room groups, courses, occurrences,
// timetables, marks and sorts over a small product base held as the working
// copy, with the demonstration's grid: the reserved empty room, group A
// (two rooms) holding room A1, group B (two rooms) holding room B1, the
// single room S outside groups, a teacher, course K where group A occurs
// twice and S once (weeks 3 and 4), and course K2 where only S is. The base
// has no service list, so a change that reaches a client function is
// refused (its failure text tells that the call was made).
#include "webservice/services/SupSvcWSalles.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "print/testing/EmploiDuTempsEssai.h"
#include "rules/testing/BaseReglesEssai.h"
#include "webservice/services/SujetsSvcW.h"
#include "webservice/testing/CopieEssaiSvcW.h"
#include "webservice/testing/GrilleEssaiSvcW.h"
#include "webservice/testing/MessageErreurSvcW.h"

namespace {

using TestSvcW::Compose;
using TestSvcW::MessageDe;
using TestSvcW::SansErreur;
using TestSvcW::Semaines;
using TestSvcW::Texte;
using TestSvcW::TexteServeur;
using Cles = TZvSvcWTableauClesSalles;
using Chaines = TZvSvcWTableauChaines;
using Semaines_ = TZvSvcWTableauSemaines;
using G = TypeGenreRessource;

const auto Invalides = &TestSvcW::Invalides<TSujetSvcWSalle>;

using TestSvcW::Cas;
using TestSvcW::VerifierCas;

class SallesRelationsSvcW : public ::testing::Test {
 protected:
  TestRegles::TBaseReglesEssai e;
  TBaseXiZV* b = &e.B;
  TestSvcW::TCopieEssai copie{b};
  TSvcWSalles svc;
  uint32_t vide = 0, ga = 0, a1 = 0, gb = 0, b1 = 0, s = 0, prof = 0, k = 0, k2 = 0;

  uint32_t Salle(const Chaine& ANom, uint32_t ANombreSalles) {
    return e.Ressource(G::Salle, [&](TypeRessource& r) {
      r.Nom = ANom;
      r.NombreSalles = ANombreSalles;
    });
  }

  void SetUp() override {
    TestSvcW::GrilleDeDemonstration(*b);
    vide = Salle(u"", 1);
    b->XiRessource()->SetNumeroArticleVide(G::Salle, vide);
    ga = Salle(u"Groupe A", 2);
    a1 = Salle(u"Salle A1", 1);
    gb = Salle(u"Groupe B", 2);
    b1 = Salle(u"Salle B1", 1);
    s = Salle(u"Salle S", 1);
    prof = e.Ressource(G::Professeur, u"Martin");
    e.RelationRessources(ga, a1);
    e.RelationRessources(gb, b1);
    for (const uint32_t n : {ga, gb, s}) e.RelationRessources(n, n);
    k = e.CoursPlace(25, 2, Semaines({3, 4}), [](TypeCours& c) { c.ParenteCours = CoursSimple; });
    k2 = e.CoursPlace(2, 2, Semaines({1}), [](TypeCours& c) { c.ParenteCours = CoursSimple; });
    e.RelationCours(k, ga, Semaines({3}));
    e.RelationCours(k, ga, Semaines({4}));
    e.RelationCours(k, s, Semaines({3, 4}));
    e.RelationCours(k2, s, Semaines({1}));
    DefinirCopieDeTravailSvcW(&copie);
  }
  void TearDown() override { DefinirCopieDeTravailSvcW(nullptr); }

  void Changer(uint32_t ARessource, const std::function<void(TypeRessource&)>& AChanger) {
    TestSvcW::ChangerArticle<TypeRessource>(*b->XiRessource(), ARessource, AChanger);
  }
};

TEST_F(SallesRelationsSvcW, AGroupReadsItsMinutesInEveryFormAndASingleRoomWithoutOccupationReadsEmpty) {
  Changer(ga, [](TypeRessource& r) { r.TauxOccupation1 = 90; });
  EXPECT_EQ(svc.OccupationAnnuelleSalle(ga, u"h"), u"90");
  EXPECT_EQ(svc.TauxOccupationAnnuelleSalle(ga), u"90");
  EXPECT_EQ(svc.VolumeHoraireAnnuelSalle(ga, u":"), u"90");
  EXPECT_EQ(svc.OccupationsAnnuellesTableauDeSalles({s, ga}, u""), (Chaines{u"", u"90"}));
  EXPECT_EQ(svc.TauxOccupationAnnuelleTableauDeSalles({s}), Chaines{u""});
  EXPECT_EQ(svc.VolumesHorairesAnnuelsTableauDeSalles({s}, u""), Chaines{u""});
  EXPECT_EQ(MessageDe([&] { svc.TauxOccupationAnnuelleTableauDeSalles({s, vide, prof}); }), Invalides({vide, prof}));
}

TEST_F(SallesRelationsSvcW, GroupsOfRoomsAndRoomsOfAGroup) {
  EXPECT_EQ(uint32_t{svc.GroupeDeSallesSalle(a1)}, ga);
  EXPECT_EQ(svc.GroupesDeSallesTableauDeSalles({b1, a1, b1}), (Cles{gb, ga, gb}));
  EXPECT_EQ(svc.SallesGroupeDeSalles(ga), Cles{a1});
  EXPECT_EQ(svc.SallesGroupeDeSalles(gb), Cles{b1});
  const TypeMessageClesSvcW sansGroupe{u"SupSvcWSallesUneSalleSansGroupe", u"SupSvcWSallesDeuxSallesSansGroupe",
                                       u"SupSvcWSallesTroisSallesSansGroupe"};
  VerifierCas({
      // The invalid keys are raised first, alone.
      {[&] { svc.GroupesDeSallesTableauDeSalles({999999, s}); }, Invalides({999999})},
      {[&] { svc.GroupesDeSallesTableauDeSalles({s}); }, Compose(sansGroupe, {s})},
      {[&] { svc.GroupesDeSallesTableauDeSalles({a1, s, ga}); }, Compose(sansGroupe, {s, ga})},
      {[&] { svc.SallesGroupeDeSalles(s); }, Texte(u"SupSvcWSallesPasUnGroupeDeSalles_D", {s})},
      {[&] { svc.SallesGroupeDeSalles(prof); }, Invalides({prof})},
      // The room is checked first, then the group.
      {[&] { svc.AjouterSalleAuGroupeDeSalles(prof, s); }, Invalides({prof})},
      {[&] { svc.AjouterSalleAuGroupeDeSalles(b1, s); }, Texte(u"SupSvcWSallesPasUnGroupeDeSalles_D", {s})},
      // Already its group: no call; another room reaches the client function.
      {[&] { svc.AjouterSalleAuGroupeDeSalles(a1, ga); }, SansErreur()},
      {[&] { svc.AjouterSalleAuGroupeDeSalles(s, ga); },
       TexteServeur(u"SupSvcWSallesEchecAjoutSalleAGroupeDeSalles_DD", {s, ga})},
      // Not related to the group: no call.
      {[&] { svc.EnleverSalleDuGroupeDeSalles(b1, ga); }, SansErreur()},
      {[&] { svc.EnleverSalleDuGroupeDeSalles(a1, ga); },
       TexteServeur(u"SupSvcWSallesEchecRetraitSalleDeGroupeDeSalles_DD", {a1, ga})},
      {[&] { svc.EnleverSalleDuGroupeDeSalles(a1, s); }, Texte(u"SupSvcWSallesPasUnGroupeDeSalles_D", {s})},
  });
}

TEST_F(SallesRelationsSvcW, CoursesListAGroupOnceAndOccurrencesAreCountedPerRelation) {
  EXPECT_EQ(svc.SallesCours(k), (Cles{ga, s}));
  EXPECT_EQ(svc.SallesCours(k2), Cles{s});
  EXPECT_EQ(svc.CoursSalle(s), (TZvSvcWTableauClesCours{k, k2}));
  EXPECT_EQ(svc.CoursSalle(ga), TZvSvcWTableauClesCours{k});
  EXPECT_EQ(svc.CoursSalleEntre2Dates(s, TestSvcW::Date(2026, 9, 14), TestSvcW::Date(2026, 9, 15)),
            TZvSvcWTableauClesCours{k});
  EXPECT_EQ(svc.NombreOccurencesSalleDansLeCours(ga, k), 2u);
  EXPECT_EQ(svc.NombresOccurencesTableauDeSallesDansLeCours({ga, s, a1, ga}, k), (TZvSvcWTableauEntiersNS{2, 1, 0, 2}));
  EXPECT_EQ(svc.NombreOccurencesSalleDansLeCours(ga, k2), 0u);
  // A group's occurrences by rank; any rank of a single room is its one.
  EXPECT_EQ(svc.DomaineSalleDansLeCours(ga, 1, k), Semaines_{3});
  EXPECT_EQ(svc.DomaineSalleDansLeCours(ga, 2, k), Semaines_{4});
  EXPECT_EQ(svc.DomaineSalleDansLeCours(ga, 3, k), Semaines_{});
  EXPECT_EQ(svc.DomaineSalleDansLeCours(s, 7, k), (Semaines_{3, 4}));
  EXPECT_EQ(svc.DomaineSalleDansLeCours(ga, 1, k2), Semaines_{});
  const Chaine coursInvalide = Compose(TSujetSvcWCours::Invalides, {999});
  VerifierCas({
      // The course is checked before the rooms.
      {[&] { svc.NombresOccurencesTableauDeSallesDansLeCours({prof}, 999); }, coursInvalide},
      {[&] { svc.NombresOccurencesTableauDeSallesDansLeCours({prof, ga}, k); }, Invalides({prof})},
      {[&] { svc.DomaineSalleDansLeCours(prof, 1, 999); }, Invalides({prof})},
      {[&] { svc.DomaineSalleDansLeCours(ga, 1, 999); }, coursInvalide},
      {[&] { svc.SallesCours(999); }, coursInvalide},
      // The weeks are checked before the rank.
      {[&] { svc.ModifierDomaineSalleDansLeCours(ga, 5, k, {53}); },
       Texte(u"SupSvcWCoursSemaineHorsLimites_D", {52})},
      {[&] { svc.ModifierDomaineSalleDansLeCours(ga, 5, k, {5}); },
       Texte(u"SupSvcWSallesRangIncorrect_DDD", {ga, k, 3})},
      {[&] { svc.ModifierDomaineSalleDansLeCours(ga, 2, k2, {5}); },
       Texte(u"SupSvcWSallesRangDoitEtreUn_DD", {ga, k2})},
      // The next occurrence with no weeks: nothing.
      {[&] { svc.ModifierDomaineSalleDansLeCours(ga, 3, k, {}); }, SansErreur()},
      {[&] { svc.ModifierDomaineSalleDansLeCours(ga, 1, k2, {}); }, SansErreur()},
      // Refusals of a change and of an addition: the room, the course, CR LF
      // and the server-error text.
      {[&] { svc.ModifierDomaineSalleDansLeCours(ga, 3, k, {5}); },
       TexteServeur(u"SupSvcWSallesEchecModificationDomaine_DD", {ga, k})},
      {[&] { svc.ModifierDomaineSalleDansLeCours(ga, 2, k, {5}); },
       TexteServeur(u"SupSvcWSallesEchecModificationDomaine_DD", {ga, k})},
      {[&] { svc.ModifierDomaineSalleDansLeCours(s, 9, k, {1}); },
       TexteServeur(u"SupSvcWSallesEchecModificationDomaine_DD", {s, k})},
  });
  EXPECT_EQ(svc.NombreOccurencesSalleDansLeCours(ga, k), 2u);
  EXPECT_EQ(svc.DomaineSalleDansLeCours(ga, 2, k), Semaines_{4});
}

TEST_F(SallesRelationsSvcW, ARoomInAGroupFollowsItsGroupsMarkAndCannotBeMarked) {
  const TypeMessageClesSvcW dansGroupe{u"SupSvcWSallesExtractionUneSalleDansGroupeDeSalles",
                                       u"SupSvcWSallesExtractionDeuxSallesDansGroupesDeSalles",
                                       u"SupSvcWSallesExtractionTroisSallesDansGroupesDeSalles"};
  svc.ExtraireTableauDeSalles({ga, gb, s}, false);
  EXPECT_FALSE(svc.SalleEstExtraite(s));
  EXPECT_EQ(MessageDe([&] { svc.ExtraireTableauDeSalles({s, a1}, true); }), Compose(dansGroupe, {a1}));
  EXPECT_TRUE(svc.SalleEstExtraite(s));
  EXPECT_FALSE(svc.SalleEstExtraite(a1));
  svc.ExtraireSalle(ga, true);
  EXPECT_TRUE(svc.SalleEstExtraite(a1));
  EXPECT_EQ(svc.RestreindreTableauDeSallesAuxSallesExtraites({b1, a1, s, gb, a1}), (Cles{a1, s, a1}));
  // The invalid keys are raised first; the marks set before stay.
  svc.ExtraireTableauDeSalles({s}, false);
  EXPECT_EQ(MessageDe([&] { svc.ExtraireTableauDeSalles({s, b1, 999999}, true); }), Invalides({999999}));
  EXPECT_TRUE(svc.SalleEstExtraite(s));
  EXPECT_EQ(MessageDe([&] { svc.ExtraireSalle(a1, false); }), Compose(dansGroupe, {a1}));
  EXPECT_TRUE(svc.SalleEstExtraite(a1));
  EXPECT_EQ(MessageDe([&] { svc.SalleEstExtraite(prof); }), Invalides({prof}));
}

TEST_F(SallesRelationsSvcW, SortsFollowTheirIndexAndGroupsComeBeforeTheirRooms) {
  EXPECT_EQ(svc.TrierTableauDeSallesParCle({gb, ga, gb}), (Cles{ga, gb, gb}));
  EXPECT_EQ(svc.TrierTableauDeSallesParNomEtCode({s, a1, gb}), (Cles{gb, a1, s}));
  EXPECT_EQ(svc.TrierTableauDeSallesParIdentifiant({s}), Cles{s});
  EXPECT_EQ(svc.TrierTableauDeSallesParGroupeDeSalles({a1, s, ga, b1}), (Cles{ga, a1, b1, s}));
  // Repetitions stay side by side; a room sorts at its group's place even
  // without its group.
  EXPECT_EQ(svc.TrierTableauDeSallesParGroupeDeSalles({s, b1, gb, a1, gb}), (Cles{a1, gb, gb, b1, s}));
  EXPECT_EQ(svc.TrierTableauDeSallesParGroupeDeSalles({}), Cles{});
  EXPECT_EQ(MessageDe([&] { svc.TrierTableauDeSallesParGroupeDeSalles({s, vide, prof}); }), Invalides({vide, prof}));
  EXPECT_EQ(MessageDe([&] { svc.TrierTableauDeSallesParCle({prof}); }), Invalides({prof}));
}

// The timetables over the small timetable of the tests: its room takes the
// first course of the promotion.
class SallesIcalSvcW : public ::testing::Test {
 protected:
  TestZV::TEmploiDuTempsEssai f;
  TestSvcW::TCopieEssai copie{f.B};
  TSvcWSalles svc;

  // The reserved room sorts before "Salle 101".
  void SetUp() override {
    f.E.Ressource(TypeGenreRessource::Salle, u"");
    DefinirCopieDeTravailSvcW(&copie);
  }
  void TearDown() override { DefinirCopieDeTravailSvcW(nullptr); }

  Chaines Textes(const Cles& ACles) {
    return svc.IcalEmploiDuTempsTableauDeSalles(ACles, {3, 4}, false, false, false, false, true, false, false, 1, 1,
                                                0, 1, 0, 0, 1);
  }
};

TEST_F(SallesIcalSvcW, OneTextPerRoomKeyInOrderAndOnlyRoomKeys) {
  EXPECT_TRUE(Textes({}).empty());
  const Chaines deux = Textes({f.Salle, f.Salle});
  ASSERT_EQ(deux.size(), 2u);
  EXPECT_EQ(deux[0], deux[1]);
  EXPECT_GE(TestZV::CompterIcal(plat::ToUtf8(deux[0]), "BEGIN:VEVENT\r\n"), 1u);
  EXPECT_EQ(svc.IcalEmploiDuTempsSalle(f.Salle, {3, 4}, false, false, false, false, true, false, false, 1, 1, 0, 1, 0,
                                       0, 1),
            deux[0]);
  // A teacher related to itself is no room.
  EXPECT_EQ(MessageDe([&] { Textes({f.Prof}); }), Invalides({f.Prof}));
  EXPECT_EQ(MessageDe([&] { Textes({f.Salle, f.Promotion, 999}); }), Invalides({f.Promotion, 999}));
}

}  // namespace
