/*
 * Checks the week-and-place functions on a small grid whose results can be worked out by hand. The
 * tests that need a grid build their own Grille, make values and spans through it and compare the
 * week and place numbers that come out. Values keep a pointer to the grid's parameters, so the
 * Grille has to outlive them. The label test needs no grid.
 */
#include "model/Type_SemaineEtPlace.h"

#include <gtest/gtest.h>

namespace {

// A grid of 4 places a day on Monday to Friday (20 a week), from Monday
// 2024-09-02, with labels "8h00", "9h00" ... at one place an hour.
struct Grille {
  TJoursOuvres FJours;
  TParametresSemaineEtPlace FParametres;
  // The functions capture this, so a copied Grille would still read the original's days.
  Grille() {
    // 62 is 2 + 4 + 8 + 16 + 32, five bits for five working days, so the week has 5 * 4 = 20
    // places, numbered 0 to 19.
    FJours.SetValeur(62);
    FParametres.PlacesParSemaine = [this] { return static_cast<uint32_t>(FJours.Count()) * 4; };
    FParametres.PremiereDate = [] { return plat::EncodeDate(2024, 9, 2); };
    FParametres.PlacesParJour = [] { return 4u; };
    FParametres.LibelleHeures = [](uint32_t APlace, bool AFin) {
      return plat::U(std::to_string(8 + APlace + (AFin ? 1 : 0)) + "h00");
    };
    FParametres.FuncPlaceDansLaGrilleEnJourZV = [this](uint32_t APlace) {
      return FJours.IJourDansLaGrilleEnIJourZV(APlace / 4);
    };
    FParametres.FJoursOuvres = &FJours;
  }
  TypeSemaineEtPlace Valeur(uint8_t ASemaine, uint32_t APlace) const {
    TypeSemaineEtPlace v;
    InitialiserSemaineEtPlace(v, ASemaine, APlace, &FParametres);
    return v;
  }
  TypeIntervalSemaineEtPlace Intervalle(uint8_t ASemaineDu, uint32_t APlaceDu, uint8_t ASemaineAu,
                                        uint32_t APlaceAu) const {
    TypeIntervalSemaineEtPlace i;
    InitialiserIntervalleSemaineEtPlace(i, &FParametres, ASemaineDu, APlaceDu, ASemaineAu, APlaceAu);
    return i;
  }
};

void AttendreValeur(const TypeSemaineEtPlace& AValeur, uint8_t ASemaine, uint32_t APlace) {
  EXPECT_EQ(AValeur.Semaine, ASemaine);
  EXPECT_EQ(AValeur.Place, APlace);
}

TEST(SemaineEtPlace, AvancerEtReculerPassentLaSemaine) {
  Grille g;
  TypeSemaineEtPlace v = g.Valeur(10, 19);
  AvancerSemaineEtPlace(v);
  AttendreValeur(v, 11, 0);
  ReculerSemaineEtPlace(v);
  AttendreValeur(v, 10, 19);
  // 19 + 23 = 42 is two weeks of 20 and 2 places over, so week 10 becomes 12; going back 3 from
  // place 2 crosses one week start and lands on place 19.
  AvancerSemaineEtPlace(v, 23);
  AttendreValeur(v, 12, 2);
  ReculerSemaineEtPlace(v, 3);
  AttendreValeur(v, 11, 19);
}

TEST(SemaineEtPlace, ComparaisonsSemaineDAbord) {
  Grille g;
  struct Cas {
    uint8_t SemaineA;
    uint32_t PlaceA;
    uint8_t SemaineB;
    uint32_t PlaceB;
    int Ordre;
  };
  // The middle cases set a high place against a low one in the next week, so a comparison that
  // looked at places first would fail.
  for (const Cas& c : {Cas{3, 5, 3, 5, 0}, Cas{3, 19, 4, 0, -1}, Cas{4, 0, 3, 19, 1}, Cas{3, 2, 3, 7, -1}}) {
    const TypeSemaineEtPlace a = g.Valeur(c.SemaineA, c.PlaceA), b = g.Valeur(c.SemaineB, c.PlaceB);
    EXPECT_EQ(SemaineEtPlaceEgales(a, b), c.Ordre == 0);
    EXPECT_EQ(SemaineEtPlaceSuperieure(a, b), c.Ordre > 0);
    EXPECT_EQ(SemaineEtPlaceSuperieureOuEgale(a, b), c.Ordre >= 0);
    EXPECT_EQ(SemaineEtPlaceInferieure(a, b), c.Ordre < 0);
    EXPECT_EQ(SemaineEtPlaceInferieureOuEgale(a, b), c.Ordre <= 0);
  }
}

TEST(SemaineEtPlace, Intervalles) {
  Grille g;
  const TypeIntervalSemaineEtPlace a = g.Intervalle(2, 0, 2, 10), b = g.Intervalle(2, 10, 3, 4),
                                   c = g.Intervalle(2, 11, 2, 15), d = g.Intervalle(2, 3, 2, 5);
  // Sharing only an end place overlaps; ending just before the other's start is contiguous.
  EXPECT_TRUE(IntervallesSemaineEtPlaceSeChevauchent(a, b));
  EXPECT_FALSE(IntervallesSemaineEtPlaceContigus(a, b));
  EXPECT_FALSE(IntervallesSemaineEtPlaceSeChevauchent(a, c));
  EXPECT_TRUE(IntervallesSemaineEtPlaceContigus(a, c));
  EXPECT_TRUE(IntervallesSemaineEtPlaceContigus(c, a));
  EXPECT_TRUE(IntervalleSemaineEtPlaceContient(a, d));
  EXPECT_FALSE(IntervalleSemaineEtPlaceContient(d, a));
  EXPECT_TRUE(IntervallesSemaineEtPlaceEgaux(a, g.Intervalle(2, 0, 2, 10)));
  // Disjoint spans intersect with the start after the end.
  TypeIntervalSemaineEtPlace k;
  IntersectionIntervallesSemaineEtPlace(a, c, k);
  AttendreValeur(k.Du, 2, 11);
  AttendreValeur(k.Au, 2, 10);
  EXPECT_TRUE(SemaineEtPlaceSuperieure(k.Du, k.Au));
  IntersectionIntervallesSemaineEtPlace(a, b, k);
  AttendreValeur(k.Du, 2, 10);
  AttendreValeur(k.Au, 2, 10);
  // Nothing follows the year's last place.
  EXPECT_TRUE(EstDernierePlaceDeLAnnee(g.Valeur(52, 19)));
  EXPECT_FALSE(EstDernierePlaceDeLAnnee(g.Valeur(52, 18)));
  // Week 53 place 0 is where plain stepping would go from week 52 place 19, yet the year's end
  // must keep the two spans from counting as contiguous.
  EXPECT_FALSE(IntervallesSemaineEtPlaceContigus(g.Intervalle(52, 0, 52, 19), g.Intervalle(53, 0, 53, 1)));
  TypeIntervalSemaineEtPlace e;
  AffecterParametresIntervalle(e, &g.FParametres);
  EXPECT_EQ(e.Du.Parametres, &g.FParametres);
  EXPECT_EQ(e.Au.Parametres, &g.FParametres);
}

TEST(SemaineEtPlace, DepuisUneDate) {
  Grille g;
  struct Cas {
    TDateTime Date;
    uint8_t Semaine;
    uint32_t Place;
  };
  const TDateTime premiere = plat::EncodeDate(2024, 9, 2);
  // Day 6 is the Sunday: five working days lie before it, so its place is 5 * 4 = 20, one past the
  // week's last place. Day 18.75 is 2 * 7 + 4 days on, the Friday of week 3, hence place 4 * 4 =
  // 16; its time, 18:00, is ignored.
  for (const Cas& c : {Cas{premiere, 1, 0}, Cas{premiere + 0.5, 1, 0}, Cas{premiere + 2, 1, 8},
                       Cas{premiere + 6, 1, 20}, Cas{premiere + 7, 2, 0}, Cas{premiere + 18.75, 3, 16}}) {
    TypeSemaineEtPlace v;
    SemaineEtPlaceDepuisDate(v, &g.FParametres, c.Date);
    AttendreValeur(v, c.Semaine, c.Place);
    EXPECT_EQ(v.Parametres, &g.FParametres);
  }
}

TEST(SemaineEtPlace, EnDateHeure) {
  Grille g;
  // Week 2, Wednesday's second place: 9h00 to 10h00.
  EXPECT_EQ(SemaineEtPlaceEnDateHeure(g.Valeur(2, 9), false), plat::EncodeDateTime(2024, 9, 11, 9, 0, 0, 0));
  // Place 9 is 2 * 4 + 1, so the date is 7 + 2 days after 2 September and the label is that of
  // place 1 of the day; AFin changes the hour only.
  EXPECT_EQ(SemaineEtPlaceEnDateHeure(g.Valeur(2, 9), true), plat::EncodeDateTime(2024, 9, 11, 10, 0, 0, 0));
  // An unreadable label counts as midnight.
  g.FParametres.LibelleHeures = [](uint32_t, bool) { return Chaine(u"midi"); };
  EXPECT_EQ(SemaineEtPlaceEnDateHeure(g.Valeur(1, 0), false), plat::EncodeDate(2024, 9, 2));
}

TEST(SemaineEtPlace, LibellesDHeure) {
  struct Cas {
    const char16_t* Texte;
    bool Lu;
    int Heure, Minute;
  };
  // Minutes may have one digit: "9h5" is 9:05, not 9:50. An hour of 25 is refused, not carried
  // into the next day.
  for (const Cas& c : {Cas{u"08h30", true, 8, 30}, Cas{u"9h5", true, 9, 5}, Cas{u"23h59", true, 23, 59},
                       Cas{u"", false, 0, 0}, Cas{u"25h00", false, 0, 0}}) {
    TDateTime t;
    EXPECT_EQ(LireHeureLibelle(c.Texte, t), c.Lu) << plat::ToUtf8(c.Texte);
    if (c.Lu) {
      EXPECT_EQ(t, plat::EncodeTime(c.Heure, c.Minute, 0, 0)) << plat::ToUtf8(c.Texte);
    }
  }
}

}  // namespace
