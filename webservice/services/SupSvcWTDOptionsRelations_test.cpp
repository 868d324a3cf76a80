// The TD groups' and options' relations over the rules' test base held as
// the working copy, with the demonstration's grid: promotion A with its
// unnamed partition (options O1, O2), "Sport" (T3) and "Langues" (T1, T2),
// promotion B with its "Langues"; a mandatory link T1-O1 and an optional
// one T2-O2; grouping G of A and T1, grouping G2 of T2 and O1; course K1 of
// T1 and T3 placed on weeks 3 to 5, a father course KP of T1 and an
// unplaced course KU of T1. The base has no service list, so a change that
// reaches a client function is refused (its failure text tells that the
// call was made).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/tables/TableZV_LiensPartie.h"
#include "rules/testing/BaseReglesEssai.h"
#include "webservice/services/SujetsSvcW.h"
#include "webservice/services/SupSvcWTDOptions.h"
#include "webservice/testing/CopieEssaiSvcW.h"
#include "webservice/testing/GrilleEssaiSvcW.h"
#include "webservice/testing/MessageErreurSvcW.h"

namespace {

using TestSvcW::MessageDe;
using TestSvcW::Semaines;
using TestSvcW::Texte;
using TestSvcW::TexteServeur;
using Cles = TZvSvcWTableauClesTDOptions;
using G = TypeGenreRessource;

const auto Invalides = &TestSvcW::Invalides<TSujetSvcWTDOption>;
using TestSvcW::SansErreur;
using TestSvcW::Date;

class RelationsTDOptionsSvcW : public ::testing::Test {
 protected:
  TestRegles::TBaseReglesEssai e;
  TBaseXiZV* b = &e.B;
  TestSvcW::TCopieEssai copie{b};
  TSvcWTDOptions svc;
  uint32_t A = 0, B = 0, U = 0, S = 0, L = 0, L2 = 0;
  uint32_t T1 = 0, T2 = 0, T3 = 0, O1 = 0, O2 = 0, Gr = 0, G2 = 0, K1 = 0, KP = 0, KU = 0;

  uint32_t Partition(uint32_t AClasse, const Chaine& ANom) {
    return TestZV::NouvelArticle(*b->XiPartition(), e.E.Ident, [&](TypePartition& p) {
      p.NumeroClasse = AClasse;
      p.Nom = ANom;
    });
  }
  // A part of the class in that partition, in relation with itself and with
  // its class, as the resource service creates it.
  uint32_t Partie(G AGenre, uint32_t AClasse, uint32_t APartition, const Chaine& ANom) {
    const uint32_t partie = e.Ressource(AGenre, ANom);
    TestZV::NouvelArticle(*b->XiRelationRessourcePartition(), e.E.Ident, [&](TypeRelationRessourcePartition& r) {
      r.NumeroRessource = partie;
      r.NumeroPartition = APartition;
    });
    e.RelationRessources(partie, partie);
    e.RelationRessources(AClasse, partie);
    return partie;
  }
  void Lien(uint32_t AR1, uint32_t AR2, bool AObligatoire) {
    TestZV::NouvelArticle(*b->XiLiensPartie(), e.E.Ident, [&](TypeLiensPartie& l) {
      l.NumeroRessource1 = AR1;
      l.NumeroRessource2 = AR2;
      l.Obligatoire = AObligatoire;
    });
  }

  void SetUp() override {
    TestSvcW::GrilleDeDemonstration(*b);
    for (G g : {G::Classe, G::Groupe, G::TD, G::Option})
      b->XiRessource()->SetNumeroArticleVide(g, e.Ressource(g, u""));
    A = e.Ressource(G::Classe, u"Classe A");
    B = e.Ressource(G::Classe, u"Classe B");
    U = Partition(A, u"");
    S = Partition(A, u"Sport");
    L = Partition(A, u"Langues");
    L2 = Partition(B, u"Langues");
    T1 = Partie(G::TD, A, L, u"TD 0001");
    T2 = Partie(G::TD, A, L, u"TD 0002");
    T3 = Partie(G::TD, A, S, u"TD 0003");
    O1 = Partie(G::Option, A, U, u"Option 0001");
    O2 = Partie(G::Option, A, U, u"Option 0002");
    Lien(T1, O1, true);
    Lien(T2, O2, false);
    Gr = e.Ressource(G::Groupe, u"Groupe 0001");
    e.RelationRessources(Gr, A);
    e.RelationRessources(Gr, T1);
    G2 = e.Ressource(G::Groupe, u"Groupe 0002");
    e.RelationRessources(G2, T2);
    e.RelationRessources(G2, O1);
    K1 = e.CoursPlace(25, 2, Semaines({3, 4, 5}), [](TypeCours& c) { c.ParenteCours = CoursSimple; });
    e.RelationCours(K1, T1, Semaines({3, 4, 5}));
    e.RelationCours(K1, T3, Semaines({3, 4, 5}));
    KP = e.CoursPlace(45, 2, Semaines({3}), [](TypeCours& c) { c.ParenteCours = CoursPere; });
    e.RelationCours(KP, T1, Semaines({3}));
    KU = e.Cours([](TypeCours& c) {
      c.ParenteCours = CoursSimple;
      c.DomaineCours = c.DomainePotentiel = Semaines({3});
    });
    e.RelationCours(KU, T1, Semaines({3}));
    DefinirCopieDeTravailSvcW(&copie);
  }
  void TearDown() override { DefinirCopieDeTravailSvcW(nullptr); }
};

TEST_F(RelationsTDOptionsSvcW, PromotionAndPartitionOfAPart) {
  EXPECT_EQ(svc.PromotionTDOption(O1), TZvSvcWClePromotion(A));
  EXPECT_EQ(svc.PromotionsTableauDeTDOptions({T3, O2, T3}), (TZvSvcWTableauClesPromotions{A, A, A}));
  EXPECT_EQ(svc.TDOptionsPromotion(A), (Cles{T1, T2, T3, O1, O2}));
  EXPECT_EQ(svc.TDOptionsPromotion(B), Cles{});
  EXPECT_EQ(MessageDe([&] { svc.TDOptionsPromotion(T1); }),
            TestSvcW::Compose(TSujetSvcWPromotion::Invalides, {T1}));
  EXPECT_EQ(svc.PartitionTD(T3), TZvSvcWClePartition(S));
  EXPECT_EQ(svc.PartitionsTableauDeTD({T1, T3}), (TZvSvcWTableauClesPartitions{L, S}));
  // The partition getter takes TD groups alone.
  EXPECT_EQ(MessageDe([&] { svc.PartitionTD(O1); }), TestSvcW::Compose(TSujetSvcWTD::Invalides, {O1}));
  EXPECT_EQ(MessageDe([&] { svc.PartitionsTableauDeTD({T1, O1, 999}); }),
            TestSvcW::Compose(TSujetSvcWTD::Invalides, {O1, 999}));
  EXPECT_EQ(svc.NombresEtudiantsTableauDeTDOptions({T1, O1}), (TZvSvcWTableauEntiersNS{0, 0}));
}

TEST_F(RelationsTDOptionsSvcW, GroupingsReadBothWaysAndAChangeAlreadyMadeCallsNothing) {
  EXPECT_EQ(svc.TDOptionsRegroupement(Gr), Cles{T1});
  EXPECT_EQ(svc.TDOptionsRegroupement(G2), (Cles{T2, O1}));
  EXPECT_EQ(svc.RegroupementsTDOption(T1), TZvSvcWTableauClesRegroupements{Gr});
  EXPECT_EQ(svc.RegroupementsTDOption(O2), TZvSvcWTableauClesRegroupements{});
  struct Cas {
    std::function<void()> Appel;
    Chaine Attendu;
  };
  const Cas cas[] = {
      {[&] { svc.AjouterTDOptionAuRegroupement(T1, Gr); }, SansErreur()},
      {[&] { svc.EnleverTDOptionDuRegroupement(T2, Gr); }, SansErreur()},
      {[&] { svc.AjouterTDOptionAuRegroupement(T2, Gr); },
       TexteServeur(u"SupSvcWTDOptionsEchecAjoutTDOptionAuRegroupement_DD", {T2, Gr})},
      {[&] { svc.EnleverTDOptionDuRegroupement(T1, Gr); },
       TexteServeur(u"SupSvcWTDOptionsEchecRetraitTDOptionDuRegroupement_DD", {T1, Gr})},
      {[&] { svc.AjouterTDOptionAuRegroupement(A, Gr); }, Invalides({A})},
      {[&] { svc.AjouterTDOptionAuRegroupement(T1, A); },
       TestSvcW::Compose(TSujetSvcWRegroupement::Invalides, {A})},
  };
  for (const Cas& c : cas) EXPECT_EQ(MessageDe(c.Appel), c.Attendu) << plat::ToUtf8(c.Attendu);
}

TEST_F(RelationsTDOptionsSvcW, CoursesBetweenTwoDatesKeepTheUnplacedAndLeaveTheFathers) {
  EXPECT_EQ(svc.CoursTDOption(T1), (TZvSvcWTableauClesCours{K1, KP, KU}));
  // Weeks 3 to 5 run from 14 September to 4 October 2026, either order.
  const TZvSvcWTableauClesCours attendu{K1, KU};
  EXPECT_EQ(svc.CoursTDOptionEntre2Dates(T1, Date(2026, 9, 14), Date(2026, 10, 4)), attendu);
  EXPECT_EQ(svc.CoursTDOptionEntre2Dates(T1, Date(2026, 10, 4), Date(2026, 9, 14)), attendu);
  EXPECT_EQ(svc.TDOptionsCours(K1), (Cles{T1, T3}));
  EXPECT_EQ(svc.DomaineTDOptionDansLeCours(T1, K1), (TZvSvcWTableauSemaines{3, 4, 5}));
  EXPECT_EQ(svc.DomaineTDOptionDansLeCours(T2, K1), TZvSvcWTableauSemaines{});
  EXPECT_EQ(MessageDe([&] { svc.ModifierDomaineTDOptionDansLeCours(T2, K1, {53}); }),
            Texte(u"SupSvcWCoursSemaineHorsLimites_D", {52}));
  // No weeks for a part not in the course sends nothing; a change refused
  // is reported under the part and the course.
  svc.ModifierDomaineTDOptionDansLeCours(T2, K1, {});
  EXPECT_EQ(MessageDe([&] { svc.ModifierDomaineTDOptionDansLeCours(T2, K1, {3, 4}); }),
            TexteServeur(u"SupSvcWTDOptionsEchecModificationDomaine_DD", {T2, K1}));
  EXPECT_EQ(MessageDe([&] { svc.CoursTDOption(A); }), Invalides({A}));
}

// The curriculum changes check no key; a refusal is reported under the
// curriculum (0 when every curriculum is taken off); an empty array sends
// nothing.
TEST_F(RelationsTDOptionsSvcW, ACurriculumChangeRefusedIsReportedUnderTheCurriculum) {
  struct Cas {
    std::function<void()> Appel;
    uint32_t Argument;
  };
  const Cas cas[] = {
      {[&] { svc.AffecterCursusPourLaPeriodeAuTDOption(T1, 7, 0); }, 7},
      {[&] { svc.EnleverCursusTDOption(T2, 8); }, 8},
      {[&] { svc.EnleverCursusTableauTDOptions({999, T1}, 9); }, 9},
      {[&] { svc.EnleverTousLesCursusTDOption(A); }, 0},
      {[&] { svc.EnleverTousLesCursusTableauTDOptions({T2, O1}); }, 0},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(MessageDe(c.Appel), TexteServeur(u"SupSvcWTDOptionsEchecModificationCursus_D", {c.Argument}))
        << c.Argument;
  svc.EnleverCursusTableauTDOptions({}, 1);
  svc.EnleverTousLesCursusTableauTDOptions({});
  EXPECT_EQ(svc.TableauCursusDeTDOption(999999), TZvSvcWTableauClesCursus{});
}

TEST_F(RelationsTDOptionsSvcW, LinksEitherWayAndAMandatoryOneIsNeverTakenOff) {
  EXPECT_TRUE(svc.TDOptionsSontLies(T1, O1));
  EXPECT_TRUE(svc.TDOptionsSontLies(O1, T1));
  EXPECT_FALSE(svc.TDOptionsSontLies(T1, T2));
  EXPECT_EQ(svc.TDOptionsLiesATDOption(O1), Cles{T1});
  EXPECT_EQ(svc.TDOptionsLiesATDOption(T3), Cles{});
  EXPECT_EQ(svc.PromotionsLieesATDOption(T2), TZvSvcWTableauClesPromotions{});
  // Already linked: false; mandatory: false; the optional one reaches the
  // service, which this base refuses.
  EXPECT_FALSE(svc.AjouterLien(T1, O1));
  EXPECT_FALSE(svc.EnleverLien(T1, O1));
  EXPECT_FALSE(svc.EnleverLien(O1, T3));
  EXPECT_FALSE(svc.EnleverLien(T2, O2));
  // Parts both in one grouping cannot be linked; nor parts whose courses
  // keep each other busy.
  const Chaine impossible = Traduction(u"EcrAffLiensLienImpossible") + u":";
  EXPECT_EQ(MessageDe([&] { svc.AjouterLien(T2, O1); }),
            impossible + Traduction(u"SupConstLien_impossible_:_les_ressources_apparti7"));
  EXPECT_EQ(MessageDe([&] { svc.AjouterLien(T3, T1); }), impossible + Traduction(u"EcrAffLiensCoursCommun"));
  EXPECT_FALSE(svc.AjouterLien(T1, T1));
  EXPECT_EQ(MessageDe([&] { svc.AjouterLien(T1, A); }), Invalides({A}));
}

// Each key stands for the resource related to itself; the texts come one
// per key in the order of the keys.
TEST_F(RelationsTDOptionsSvcW, TimetablesComeOnePerKeyInKeyOrder) {
  const auto ical = [&](const Cles& ACles) {
    return svc.IcalEmploiDuTempsTableauDeTDOptions(ACles, TZvSvcWTableauSemaines{3, 4, 5}, false, false, false,
                                                   false, false, false, false, 1, 1, 0, 0, 0, 0, 0, false, false);
  };
  EXPECT_EQ(ical({}), TZvSvcWTableauChaines{});
  const TZvSvcWTableauChaines textes = ical({T1, T3, T1});
  ASSERT_EQ(textes.size(), 3u);
  EXPECT_EQ(textes[0], textes[2]);
  EXPECT_NE(textes[0], textes[1]);
  EXPECT_EQ(MessageDe([&] { ical({T1, 999999}); }), Invalides({999999}));
}

}  // namespace
