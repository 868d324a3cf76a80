// The students' memberships, courses and timetables over the rules' test
// base held as the working copy, with the demonstration's grid: student E1
// in promotion A and its TD group T1, E2 in promotions A and B, E3 in
// none; course K1 of A and K2 of T1 alone, both placed on weeks 3 to 5;
// grouping G of T1. The base has no service list, so a change that reaches
// a client function is refused (its failure text tells that the call was
// made).
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "rules/SupRelationRessourceEleve.h"
#include "rules/testing/BaseReglesEssai.h"
#include "webservice/services/SujetsSvcW.h"
#include "webservice/services/SupSvcWEtudiants.h"
#include "webservice/testing/CopieEssaiSvcW.h"
#include "webservice/testing/GrilleEssaiSvcW.h"
#include "webservice/testing/MessageErreurSvcW.h"

namespace {

using TestSvcW::Date;
using TestSvcW::MessageDe;
using TestSvcW::SansErreur;
using TestSvcW::Semaines;
using TestSvcW::TexteServeur;
using Cles = TZvSvcWTableauClesEtudiants;
using G = TypeGenreRessource;

const auto Invalides = &TestSvcW::Invalides<TSujetSvcWEtudiant>;

class RelationsEtudiantsSvcW : public ::testing::Test {
 protected:
  TestRegles::TBaseReglesEssai e;
  TBaseXiZV* b = &e.B;
  TestSvcW::TCopieEssai copie{b};
  std::optional<TSvcWEtudiants> svc;
  uint32_t A = 0, B = 0, T1 = 0, Gr = 0, E1 = 0, E2 = 0, E3 = 0, K1 = 0, K2 = 0;

  void SetUp() override {
    b->ParametresConfiguration()->SetGestionParEleves(true);
    TestSvcW::GrilleDeDemonstration(*b);
    b->ParametresConfiguration()->SetGestionParEleves(true);
    for (G g : {G::Classe, G::Groupe, G::TD, G::Option})
      b->XiRessource()->SetNumeroArticleVide(g, e.Ressource(g, u""));
    A = e.Ressource(G::Classe, u"Classe A");
    B = e.Ressource(G::Classe, u"Classe B");
    T1 = e.Ressource(G::TD, u"TD 0001");
    e.RelationRessources(T1, T1);
    e.RelationRessources(A, T1);
    Gr = e.Ressource(G::Groupe, u"Groupe 0001");
    e.RelationRessources(Gr, T1);
    E1 = e.Eleve(u"Martin");
    E2 = e.Eleve(u"Bernard");
    E3 = e.Eleve(u"Roux");
    e.EleveDe(E1, A);
    e.EleveDe(E1, T1);
    e.EleveDe(E2, A);
    e.EleveDe(E2, B);
    K1 = e.CoursPlace(25, 2, Semaines({3, 4, 5}), [](TypeCours& c) { c.ParenteCours = CoursSimple; });
    e.RelationCours(K1, A, Semaines({3, 4, 5}));
    K2 = e.CoursPlace(45, 2, Semaines({3, 4, 5}), [](TypeCours& c) { c.ParenteCours = CoursSimple; });
    e.RelationCours(K2, T1, Semaines({3, 4, 5}));
    DefinirCopieDeTravailSvcW(&copie);
    svc.emplace();
  }
  void TearDown() override {
    svc.reset();
    DefinirCopieDeTravailSvcW(nullptr);
  }
};

TEST_F(RelationsEtudiantsSvcW, PromotionsTDGroupsAndGroupingsOfAStudent) {
  EXPECT_EQ(svc->PromotionEtudiant(E1), TZvSvcWClePromotion(A));
  EXPECT_EQ(svc->PromotionEtudiant(E3), TZvSvcWClePromotion(0));
  EXPECT_EQ(MessageDe([&] { svc->PromotionEtudiant(E2); }),
            TexteServeur(u"SupSvcWEtudiantsEchecDiplomeEtudiant_D", {E2}));
  EXPECT_EQ(svc->PromotionsEtudiant(E2), (TZvSvcWTableauClesPromotions{A, B}));
  EXPECT_EQ(svc->PromotionsEtudiant(E3), TZvSvcWTableauClesPromotions{});
  EXPECT_EQ(MessageDe([&] { svc->PromotionsEtudiant(999999); }), Invalides({999999}));
  EXPECT_EQ(svc->EtudiantsPromotion(A), (Cles{E1, E2}));
  EXPECT_EQ(svc->EtudiantsPromotion(B), Cles{E2});
  EXPECT_EQ(svc->TDOptionsEtudiant(E1), TZvSvcWTableauClesTDOptions{T1});
  EXPECT_EQ(svc->TDOptionsEtudiant(E2), TZvSvcWTableauClesTDOptions{});
  EXPECT_EQ(svc->EtudiantsTDOption(T1), Cles{E1});
  EXPECT_EQ(svc->RegroupementsEtudiant(E1), TZvSvcWTableauClesRegroupements{Gr});
  EXPECT_EQ(svc->RegroupementsEtudiant(E2), TZvSvcWTableauClesRegroupements{});
}

// A change already made calls nothing; a removal always calls; the new
// promotion is asked for before the old one is taken off, so a refused
// addition leaves the student in his promotion.
TEST_F(RelationsEtudiantsSvcW, MembershipChangesCallTheServiceOnlyWhenNeeded) {
  struct Cas {
    std::function<void()> Appel;
    Chaine Attendu;
  };
  const Chaine diplome = TexteServeur(u"SupSvcWEtudiantsEchecModificationDiplome_D", {E1});
  const Cas cas[] = {
      {[&] { svc->ModifierPromotionEtudiant(E1, A); }, SansErreur()},
      {[&] { svc->AjouterEtudiantALaPromotion(E1, A); }, SansErreur()},
      {[&] { svc->AjouterEtudiantATDOption(E1, T1); }, SansErreur()},
      {[&] { svc->ModifierPromotionEtudiant(E2, B); },
       TexteServeur(u"SupSvcWEtudiantsEchecModificationDiplome_D", {E2})},
      {[&] { svc->ModifierPromotionEtudiant(E1, B); }, diplome},
      {[&] { svc->AjouterEtudiantALaPromotion(E1, B); }, diplome},
      {[&] { svc->EnleverEtudiantDeLaPromotion(E3, A); },
       TexteServeur(u"SupSvcWEtudiantsEchecRetraitEtudiantDuDiplome_DD", {E3, A})},
      {[&] { svc->AjouterEtudiantATDOption(E3, T1); },
       TexteServeur(u"SupSvcWEtudiantsEchecAjoutEtudiantATDOption_DD", {E3, T1})},
      {[&] { svc->EnleverEtudiantDeTDOption(E3, T1); },
       TexteServeur(u"SupSvcWEtudiantsEchecRetraitEtudiantDeTDOption_DD", {E3, T1})},
      {[&] { svc->AjouterEtudiantALaPromotion(999999, A); }, Invalides({999999})},
      {[&] { svc->ModifierPromotionEtudiant(999999, T1); },
       TestSvcW::Compose(TSujetSvcWPromotion::Invalides, {T1})},
      {[&] { svc->AjouterEtudiantATDOption(E1, A); }, TestSvcW::Compose(TSujetSvcWTDOption::Invalides, {A})},
  };
  for (const Cas& c : cas) EXPECT_EQ(MessageDe(c.Appel), c.Attendu) << plat::ToUtf8(c.Attendu);
  EXPECT_TRUE(EleveAppartientALaClasse(E1, A, b));
  EXPECT_FALSE(EleveAppartientALaClasse(E1, B, b));
}

TEST_F(RelationsEtudiantsSvcW, CoursesOfAStudentAndStudentsOfACourse) {
  // Without dates the promotions' courses alone; between two dates the TD
  // groups' and options' too (weeks 1 to 52 run from 31 August 2026).
  EXPECT_EQ(svc->CoursEtudiant(E1), TZvSvcWTableauClesCours{K1});
  EXPECT_EQ(svc->CoursEtudiantEntre2Dates(E1, Date(2026, 8, 31), Date(2027, 8, 29)),
            (TZvSvcWTableauClesCours{K1, K2}));
  EXPECT_EQ(svc->CoursEtudiantEntre2Dates(E1, Date(2027, 8, 29), Date(2026, 8, 31)),
            (TZvSvcWTableauClesCours{K1, K2}));
  EXPECT_EQ(svc->CoursEtudiant(E3), TZvSvcWTableauClesCours{});
  EXPECT_EQ(svc->EtudiantsCours(K1), (Cles{E1, E2}));
  EXPECT_EQ(svc->EtudiantsCours(K2), Cles{E1});
  EXPECT_EQ(MessageDe([&] { svc->CoursEtudiant(999999); }), Invalides({999999}));
}

// One text per key in the order of the keys, a repeated key repeated; an
// invalid key is reported, not dropped.
TEST_F(RelationsEtudiantsSvcW, TimetablesComeOnePerKeyAndAnInvalidKeyFaults) {
  const auto ical = [&](const Cles& ACles) {
    return svc->IcalEmploiDuTempsTableauDEtudiants(ACles, TZvSvcWTableauSemaines{3, 4, 5}, false, false, false, false,
                                                   false, false, false, 1, 1, 0, 1, 1, 0, 0);
  };
  EXPECT_EQ(ical({}), TZvSvcWTableauChaines{});
  const TZvSvcWTableauChaines textes = ical({E1, E2, E1});
  ASSERT_EQ(textes.size(), 3u);
  EXPECT_EQ(textes[0], textes[2]);
  EXPECT_NE(textes[0], textes[1]);
  EXPECT_NE(svc->IcalEmploiDuTempsEtudiant(E2, TZvSvcWTableauSemaines{3, 4, 5}, false, false, false, false, false,
                                           false, false, 1, 1, 0, 1, 1, 0, 0)
                .find(u"BEGIN:VCALENDAR"),
            Chaine::npos);
  EXPECT_EQ(MessageDe([&] { ical({E1, 999999}); }), Invalides({999999}));
}

}  // namespace
