// The port types' time conversions over a product base held as the working
// copy, with the demonstration's grid: 20 places a day from 8:00, 30
// minutes each, Monday to Friday, week 1 from Monday 31 August 2026.
#include "webservice/services/TempsSvcW.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/parametres/ParametresZV_LibelleHeure.h"
#include "model/parametres/ParametresZV_Temps.h"
#include "model/testing/BaseProduitEssai.h"
#include "platform/time/DateTimeText.h"
#include "webservice/testing/CopieEssaiSvcW.h"
#include "webservice/testing/GrilleEssaiSvcW.h"
#include "webservice/testing/MessageErreurSvcW.h"

namespace {

using TestSvcW::MessageDe;
using TestSvcW::Texte;
using M = TZvSvcWPlacementSeances;

using TestSvcW::Semaines;

using TestSvcW::Date;

class TempsSvcW : public ::testing::Test {
 protected:
  TestZV::TBaseProduitEssai e;
  TBaseXiZV* b = e.B.get();
  TestSvcW::TCopieEssai copie{b};
  const TDateTime lundi = TestSvcW::PremierLundi();

  void SetUp() override {
    TestSvcW::GrilleDeDemonstration(*b);
    DefinirCopieDeTravailSvcW(&copie);
  }
  void TearDown() override { DefinirCopieDeTravailSvcW(nullptr); }

  uint32_t NonPlace() const { return b->ParametresTemps()->NONPLACE(); }
  uint32_t CoursPlace(uint32_t APlace, const TypeDomaine& ASemaines) {
    return e.Cours([&](TypeCours& c) {
      c.ParenteCours = CoursSimple;
      c.Etat = Pose;
      c.Place = APlace;
      c.Duree = 2;
      c.DomaineCours = c.DomainePotentiel = ASemaines;
    });
  }
  uint32_t CoursNonPlace(const TypeDomaine& APotentiel, TypeParenteCours AParente = CoursSimple) {
    return e.Cours([&](TypeCours& c) {
      c.ParenteCours = AParente;
      c.Etat = APoser;
      c.Place = NonPlace();
      c.Duree = 2;
      c.CoursMobile = true;
      c.DomainePotentiel = APotentiel;
    });
  }
};

TEST_F(TempsSvcW, DureesEnPlaces) {
  struct Cas {
    double Duree;
    uint32_t Places;
  };
  // Half a place is one place; 1.5 and 2.5 places round to the even 2, 3.5
  // to the even 4.
  for (const Cas& c : {Cas{1.0 / 48, 1}, Cas{1.0 / 96, 1}, Cas{20.0 / 48, 20}, Cas{3.0 / 96, 2}, Cas{5.0 / 96, 2},
                       Cas{7.0 / 96, 4},
                       Cas{1.0 / 24, 2}}) {
    EXPECT_EQ(DureeEnPlaces(c.Duree), c.Places) << c.Duree;
    EXPECT_DOUBLE_EQ(PlacesEnDuree(c.Places), c.Places / 48.0);
  }
  const Chaine incorrecte = Texte(u"SupSvcWCoursDureeIncorrecte_SS",
                                  {plat::FormatDateTime(u"tt", TDateTime(1.0 / 48)),
                                   plat::FormatDateTime(u"tt", TDateTime(20.0 / 48))});
  EXPECT_NE(incorrecte.find(u"00:30:00"), Chaine::npos);
  for (double d : {1.0 / 192, 21.0 / 48, 1.0, 0.0, -1.0 / 48})
    EXPECT_EQ(MessageDe([&] { DureeEnPlaces(d); }), incorrecte) << d;
}

TEST_F(TempsSvcW, PlacesEtHeures) {
  struct Cas {
    uint32_t Place;
    double Valeur;
  };
  // Monday 8:00, Tuesday 10:30, Wednesday 8:30, Friday 17:30.
  for (const Cas& c : {Cas{0, 8.0 / 24}, Cas{25, 1.4375}, Cas{41, 2 + 8.5 / 24}, Cas{99, 4 + 17.5 / 24}}) {
    EXPECT_DOUBLE_EQ(PlaceEnDuree(c.Place), c.Valeur) << c.Place;
    EXPECT_EQ(DureeEnPlace(c.Valeur), c.Place) << c.Valeur;
  }
  EXPECT_EQ(PlaceEnDuree(NonPlace()).Valeur, 0.0);
  EXPECT_EQ(DureeEnPlace(0.0), NonPlace());
  // Within a place, and a value a hair short of its minute.
  EXPECT_EQ(DureeEnPlace(2 + 8.75 / 24), 41u);
  EXPECT_EQ(DureeEnPlace(2 + 8.5 / 24 - 1e-9), 41u);
  EXPECT_EQ(ComparerLibelleHeurePlace(u"08" + SeparateurLibelleHeure() + u"29", 1), -1);
  EXPECT_EQ(ComparerLibelleHeurePlace(u"08" + SeparateurLibelleHeure() + u"30", 1), 0);
  EXPECT_EQ(ComparerLibelleHeurePlace(u"09" + SeparateurLibelleHeure() + u"00", 1), 1);
  // Saturday 10:00, Wednesday 18:30 (after the last place), before the
  // first place, a Sunday, a week's end, a negative value.
  const Chaine mauvaise = Texte(u"SupSvcWCoursMauvaisePlace");
  for (double v : {5 + 10.0 / 24, 2 + 18.5 / 24, 1 + 7.0 / 24, 6 + 10.0 / 24, 7.5, -0.5})
    EXPECT_EQ(MessageDe([&] { DureeEnPlace(v); }), mauvaise) << v;
}

TEST_F(TempsSvcW, SemainesEtDates) {
  EXPECT_EQ(SemaineEnDate(1).Valeur, lundi);
  EXPECT_FALSE(SemaineEnDate(1).Nul);
  EXPECT_EQ(SemaineEnDate(52).Valeur, lundi + 357);
  const Chaine horsLimites52 = Texte(u"SupSvcWCoursSemaineHorsLimites_D", {52});
  const Chaine horsLimites53 = Texte(u"SupSvcWCoursSemaineHorsLimites_D", {53});
  EXPECT_EQ(MessageDe([] { SemaineEnDate(53); }), horsLimites52);
  EXPECT_EQ(MessageDe([] { SemaineEnDate(0); }), horsLimites52);

  EXPECT_EQ(DateEnSemaine(Date(2026, 8, 31)).Valeur, 1);
  EXPECT_EQ(DateEnSemaine(Date(2026, 9, 7)).Valeur, 2);
  EXPECT_EQ(DateEnSemaine({lundi + 363.75, false}).Valeur, 52);
  const Chaine horsAnnee = Texte(u"SupSvcWCoursDateHorsLimites_SS", {plat::FormatDateTime(u"dddddd", lundi),
                                                                      plat::FormatDateTime(u"dddddd", lundi + 363)});
  EXPECT_EQ(MessageDe([] { DateEnSemaine(Date(2027, 8, 30)); }), horsAnnee);
  EXPECT_EQ(MessageDe([] { DateEnSemaine(Date(2026, 8, 30)); }), horsAnnee);

  EXPECT_EQ(SemainesEnSemainesCalendaires({1, 18, 52}), (TZvSvcWTableauSemaines{36, 53, 34}));
  EXPECT_EQ(MessageDe([] { SemainesEnSemainesCalendaires({1, 53}); }), horsLimites52);
  EXPECT_EQ(SemainesCalendairesEnSemaines({36, 1, 53}), (TZvSvcWTableauSemaines{1, 19, 18}));
  EXPECT_EQ(SemainesCalendairesEnSemaines({}), TZvSvcWTableauSemaines{});
  // Week 35 of 2027 begins on the year's 365th day.
  for (uint16_t k : {35, 0, 54}) EXPECT_EQ(MessageDe([&] { SemainesCalendairesEnSemaines({k}); }), horsLimites53);

  EXPECT_EQ(LundiDeLaSemaineSvcW(2), lundi + 7);
  EXPECT_DOUBLE_EQ(DebutSeanceSvcW(2, 25).Value, (lundi + 7 + 1.4375).Value);
}

// The end of a place is its end label: a day's last place ends at 18:00,
// not at the next day's first place. A date-time's week counts from the
// first date, its time from that week's first day at 0h00. Two date-times
// are taken in either order.
TEST_F(TempsSvcW, FinsDePlacesSemainesDeDatesHeuresEtDeuxDatesDansLOrdre) {
  struct Cas {
    uint32_t Place;
    double Fin;
  };
  // Monday 8:00, Monday 17:30 (the day's last), Friday 17:30 (the week's).
  for (const Cas& c : {Cas{0, 8.5 / 24}, Cas{19, 18.0 / 24}, Cas{99, 4 + 18.0 / 24}}) {
    EXPECT_DOUBLE_EQ(FinDePlaceEnDuree(c.Place), c.Fin) << c.Place;
    EXPECT_DOUBLE_EQ(FinDePlaceSvcW(2, c.Place).Value, (lundi + 7 + c.Fin).Value) << c.Place;
  }
  EXPECT_EQ(FinDePlaceEnDuree(NonPlace()).Valeur, 0.0);

  struct CasDate {
    TDateTime DateHeure;
    int Semaine;
    double Temps;
  };
  for (const CasDate& c : {CasDate{lundi + 7 + 9.5 / 24, 2, 9.5 / 24}, CasDate{lundi + 4 + 0.5, 1, 4.5},
                           CasDate{lundi + 364, 53, 0.0}, CasDate{lundi - 1, 0, 6.0}}) {
    TZvSvcWDuree temps;
    EXPECT_EQ(SemaineDeDateHeureSvcW(c.DateHeure, temps), c.Semaine) << c.DateHeure.Value;
    EXPECT_NEAR(temps, c.Temps, 1e-9) << c.DateHeure.Value;
  }

  TDateTime debut = lundi + 3, fin = lundi + 1;
  OrdonnerDatesSvcW(debut, fin);
  EXPECT_EQ(debut, lundi + 1);
  EXPECT_EQ(fin, lundi + 3);
  OrdonnerDatesSvcW(debut, fin);
  EXPECT_EQ(debut, lundi + 1);
}

TEST_F(TempsSvcW, PlacesSurUneGrilleSansLundi) {
  // Tuesday to Saturday: Tuesday is the grid's first column, Saturday its
  // fifth; Monday is no working day.
  b->ParametresTemps()->JoursOuvres().SetValeur(124);
  EXPECT_EQ(DureeEnPlace(1 + 8.0 / 24), 0u);
  EXPECT_EQ(DureeEnPlace(5 + 8.5 / 24), 81u);
  EXPECT_EQ(MessageDe([] { DureeEnPlace(8.0 / 24); }), Texte(u"SupSvcWCoursMauvaisePlace"));
}

TEST_F(TempsSvcW, CoursEntre2Dates) {
  // Tuesday 10:30 of weeks 1 and 3; unplaced on week 2; unplaced on week
  // 10 only; a parent on week 2.
  const uint32_t place = CoursPlace(25, Semaines({1, 3}));
  const uint32_t nonPlace = CoursNonPlace(Semaines({2}));
  const uint32_t tard = CoursNonPlace(Semaines({10}));
  const uint32_t pere = CoursNonPlace(Semaines({2}), CoursPere);
  b->XiCours()->AccederParNumero(tard);
  struct Cas {
    TXSDate Debut, Fin;
    TZvSvcWTableauClesCours Attendu;
  };
  const TXSDate mardi1 = Date(2026, 9, 1), lundi2 = Date(2026, 9, 7), samedi2 = Date(2026, 9, 12),
                mercredi1 = Date(2026, 9, 2), mardi3 = Date(2026, 9, 15);
  for (const Cas& c : {Cas{mardi1, mardi1, {place}}, Cas{mercredi1, lundi2, {nonPlace}},
                       Cas{mardi1, mardi3, {place, nonPlace}}, Cas{samedi2, samedi2, {}},
                       Cas{Date(2026, 9, 16), Date(2026, 11, 6), {tard}}}) {
    EXPECT_EQ(TousLesCoursEntre2DatesSvcW(c.Debut, c.Fin), c.Attendu);
    // Either order selects the same courses.
    EXPECT_EQ(TousLesCoursEntre2DatesSvcW(c.Fin, c.Debut), c.Attendu);
  }
  // A port type's own candidates, repeated and unknown numbers among them.
  const std::vector<uint32_t> candidats{nonPlace, pere, place, nonPlace, 9999, 0};
  EXPECT_EQ(CoursEntre2DatesSvcW(candidats, mardi3, mardi1), (TZvSvcWTableauClesCours{place, nonPlace}));
  EXPECT_EQ(b->XiCours()->NumeroArticleCourant(), tard);
  EXPECT_EQ(DomaineEntre2DatesSvcW(mardi3, mardi1), Semaines({1, 2, 3}));
  EXPECT_EQ(DomaineEntre2DatesSvcW(mardi1, Date(2027, 8, 30)), TypeDomaine{});
}

TEST_F(TempsSvcW, ModesDePlacement) {
  struct Cas {
    TypeMobiliteCours Mobilite;
    bool Fractionnable;
    M Mode;
  };
  for (const Cas& c : {Cas{Determine, false, M::mcPlaceFixe}, Cas{Mobile, false, M::mcPlaceFixeSeancesMobiles},
                       Cas{Determine, true, M::mcPlaceVariable}, Cas{Mobile, true, M::mcPlaceVariableSeancesMobiles},
                       Cas{Cumulable, true, M::mcPlaceVariableSeancesCumulables},
                       Cas{Cumulable, false, M::mcPlaceVariableSeancesCumulables}}) {
    EXPECT_EQ(PlacementSeancesDe(c.Mobilite, c.Fractionnable), c.Mode);
    bool fractionnable = false;
    TypeMobiliteCours mobilite = Determine;
    ASSERT_TRUE(ProprietesDePlacementSeances(c.Mode, fractionnable, mobilite));
    EXPECT_EQ(mobilite, c.Mobilite);
    EXPECT_EQ(fractionnable, c.Fractionnable || c.Mobilite == Cumulable);
  }
  bool fractionnable = false;
  TypeMobiliteCours mobilite = Determine;
  EXPECT_FALSE(ProprietesDePlacementSeances(static_cast<M>(5), fractionnable, mobilite));
  // A mobile course split with superposition.
  const uint32_t cumulable = e.Cours([](TypeCours& c) {
    c.CoursMobile = true;
    c.Fractionnement = Superposable;
  });
  EXPECT_EQ(PlacementSeancesDuCours(cumulable), M::mcPlaceVariableSeancesCumulables);
}

TEST_F(TempsSvcW, EtatDUnChangementDePlace) {
  const uint32_t np = NonPlace();
  struct Cas {
    TypeEtatCours Etat;
    uint32_t Place;
    TypeEtatCours Envoye;
  };
  for (const Cas& c : {Cas{Impose, np, APoser}, Cas{Pose, np, APoser}, Cas{Pose, 0, Pose}, Cas{Impose, 41, Impose},
                       Cas{EnEchec, 41, Pose}, Cas{APoser, 0, Pose}, Cas{NonPlacable, 41, Pose},
                       Cas{APoser, np, APoser}, Cas{NonPlacable, np, NonPlacable}})
    EXPECT_EQ(EtatPourNouvellePlace(c.Etat, c.Place, np), c.Envoye) << c.Etat << " " << c.Place;
}

}  // namespace
