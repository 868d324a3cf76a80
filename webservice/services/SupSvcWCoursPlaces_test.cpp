// The courses port type's places, placement modes, weeks and dates over a
// small product base held as the working copy, on the demonstration's grid
// (20 places a day from 8:00, 30 minutes each, Monday to Friday, week 1
// from Monday 31 August 2026). The base has no service list, so a change
// that reaches a client function is refused (its failure text tells that
// the call was made).
#include <gtest/gtest.h>

#include "app/translation/Traduction.h"
#include "model/parametres/ParametresZV_LibelleHeure.h"
#include "model/parametres/ParametresZV_Temps.h"
#include "model/testing/BaseProduitEssai.h"
#include "webservice/services/SujetsSvcW.h"
#include "webservice/services/SupSvcWCours.h"
#include "webservice/testing/CopieEssaiSvcW.h"
#include "webservice/testing/GrilleEssaiSvcW.h"
#include "webservice/testing/MessageErreurSvcW.h"

namespace {

using TestSvcW::MessageDe;
using TestSvcW::Texte;
using TestSvcW::TexteServeur;
using M = TZvSvcWPlacementSeances;
using Semaines = TZvSvcWTableauSemaines;


class CoursPlacesSvcW : public ::testing::Test {
 protected:
  TestZV::TBaseProduitEssai e;
  TBaseXiZV* b = e.B.get();
  TestSvcW::TCopieEssai copie{b};
  TSvcWCours svc;
  uint32_t place25 = 0, mobile = 0, cumulable = 0;

  void SetUp() override {
    TestSvcW::GrilleDeDemonstration(*b);
    DefinirCopieDeTravailSvcW(&copie);
    const uint32_t nonPlace = b->ParametresTemps()->NONPLACE();
    // Tuesday 10:30 on weeks 3 to 5; a mobile course to place on weeks 1
    // and 2; a mobile course split with superposition.
    place25 = e.Cours([](TypeCours& c) {
      c.ParenteCours = CoursSimple;
      c.Etat = Pose;
      c.Place = 25;
      c.Duree = 2;
      c.DomaineCours = c.DomainePotentiel = TestSvcW::Semaines({3, 4, 5});
    });
    mobile = e.Cours([&](TypeCours& c) {
      c.ParenteCours = CoursSimple;
      c.Etat = APoser;
      c.Place = nonPlace;
      c.CoursMobile = true;
      c.DomainePotentiel = TestSvcW::Semaines({1, 2});
    });
    cumulable = e.Cours([&](TypeCours& c) {
      c.Place = nonPlace;
      c.CoursMobile = true;
      c.Fractionnement = Superposable;
    });
  }
  void TearDown() override { DefinirCopieDeTravailSvcW(nullptr); }

  static Chaine Invalides(std::initializer_list<uint32_t> ACles) {
    return TestSvcW::Compose(TSujetSvcWCours::Invalides, ACles);
  }
};

TEST_F(CoursPlacesSvcW, Places) {
  EXPECT_DOUBLE_EQ(svc.PlaceCours(place25), 1.4375);
  EXPECT_EQ(svc.PlacesTableauDeCours({place25, mobile}), (TZvSvcWTableauDurees{1.4375, 0.0}));
  EXPECT_EQ(MessageDe([&] { svc.PlacesTableauDeCours({place25, 9999, 9998}); }), Invalides({9999, 9998}));
  EXPECT_EQ(MessageDe([&] { svc.PlaceCours(9999); }), Invalides({9999}));
  // The same place, and 0.0 on a course not placed: no call.
  svc.ModifierPlaceCours(place25, 1 + 10.5 / 24);
  svc.ModifierPlaceCours(mobile, 0.0);
  // Wednesday 8:30 is place 41: the change is sent (and refused here).
  EXPECT_EQ(MessageDe([&] { svc.ModifierPlaceCours(place25, 2 + 8.5 / 24); }),
            TexteServeur(u"SupSvcWCoursEchecModificationPlace_D", {place25}));
  EXPECT_EQ(MessageDe([&] { svc.ModifierPlaceCours(place25, 0.0); }),
            TexteServeur(u"SupSvcWCoursEchecModificationPlace_D", {place25}));
  // Saturday 10:00, Wednesday 18:30.
  for (double v : {5 + 10.0 / 24, 2 + 18.5 / 24})
    EXPECT_EQ(MessageDe([&] { svc.ModifierPlaceCours(place25, v); }), Texte(u"SupSvcWCoursMauvaisePlace")) << v;
  EXPECT_EQ(MessageDe([&] { svc.ModifierPlaceCours(9999, 0.0); }), Invalides({9999}));
}

TEST_F(CoursPlacesSvcW, ModesDePlacement) {
  EXPECT_EQ(svc.PlacementSeancesCours(cumulable), M::mcPlaceVariableSeancesCumulables);
  EXPECT_EQ(svc.PlacementsSeancesTableauDeCours({place25, mobile, cumulable}),
            (TZvSvcWTableauPlacementsSeances{M::mcPlaceFixe, M::mcPlaceFixeSeancesMobiles,
                                             M::mcPlaceVariableSeancesCumulables}));
  // Sent even when unchanged; a value that names no mode is refused.
  const Chaine echec = TexteServeur(u"SupSvcWCoursEchecModificationPlacementSeances_D", {place25});
  EXPECT_EQ(MessageDe([&] { svc.ModifierPlacementSeancesCours(place25, M::mcPlaceFixe); }), echec);
  EXPECT_EQ(MessageDe([&] { svc.ModifierPlacementSeancesCours(place25, static_cast<M>(7)); }), echec);
}

TEST_F(CoursPlacesSvcW, Domaines) {
  EXPECT_EQ(svc.DomaineCours(place25), (Semaines{3, 4, 5}));
  EXPECT_EQ(svc.DomainePotentielCours(mobile), (Semaines{1, 2}));
  EXPECT_EQ(MessageDe([&] { svc.DomaineCours(9999); }), Invalides({9999}));
  // The weeks it has: no call; others: sent.
  svc.ModifierDomaineCours(place25, {5, 4, 3});
  EXPECT_EQ(MessageDe([&] { svc.ModifierDomaineCours(place25, {3, 4}); }),
            TexteServeur(u"SupSvcWCoursEchecModificationDomaine_D", {place25}));
  EXPECT_EQ(MessageDe([&] { svc.ModifierDomaineCours(mobile, {3, 4}); }),
            TexteServeur(u"SupSvcWCoursEchecModificationDomaine_D", {mobile}));
  EXPECT_EQ(MessageDe([&] { svc.ModifierDomaineCours(place25, {3, 53}); }),
            Texte(u"SupSvcWCoursSemaineHorsLimites_D", {52}));
  svc.ModifierDomainePotentielCours(mobile, {2, 1});
  EXPECT_EQ(MessageDe([&] { svc.ModifierDomainePotentielCours(mobile, {1}); }),
            TexteServeur(u"SupSvcWCoursEchecModificationDomainePotentiel_D", {mobile}));
  EXPECT_EQ(MessageDe([&] { svc.ModifierDomainePotentielCours(place25, {1}); }),
            Texte(u"SupSvcWCoursEchecModificationDomainePotentiel_D", {place25}) + u"\r\n" +
                Traduction(u"SupSvcWCoursEchecModificationDomainePotentielCoursNonMobile") + u"\r\n" +
                Traduction(u"SupSvcWImplementationsErreurServeur"));
}

TEST_F(CoursPlacesSvcW, SemainesEtDates) {
  EXPECT_EQ(svc.SemaineEnDate(1).Valeur, plat::EncodeDate(2026, 8, 31));
  EXPECT_EQ(svc.DateEnSemaine({plat::EncodeDate(2026, 9, 7), false}), TZvSvcWSemaine{2});
  EXPECT_EQ(svc.SemaineEnSemaineCalendaire(18), TZvSvcWSemaine{53});
  EXPECT_EQ(svc.SemainesEnSemainesCalendaires({1, 18, 52}), (Semaines{36, 53, 34}));
  EXPECT_EQ(svc.SemaineCalendaireEnSemaine(53), TZvSvcWSemaine{18});
  EXPECT_EQ(svc.SemainesCalendairesEnSemaines({36, 1, 53}), (Semaines{1, 19, 18}));
  EXPECT_EQ(MessageDe([&] { svc.SemaineCalendaireEnSemaine(35); }), Texte(u"SupSvcWCoursSemaineHorsLimites_D", {53}));
}

}  // namespace
