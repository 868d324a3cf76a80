/*
 * Checks the occupation figures on a test base whose ordinary week has 100 places, two to the
 * hour. The first tests position the course table and call the minute and hour functions directly;
 * the next ones go through the refresh and read the stored resource back. A second fixture shrinks
 * the week to one day of 4 places so that available time and percentages can be worked out by
 * hand. The last tests feed the block reader from memory streams.
 */
#include "rules/SupTauxOccupation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "foundation/serial/Streams.h"
#include "rules/testing/OccupationEssai.h"

namespace {

using G = TypeGenreRessource;
using TestRegles::NouvelArticle;
using Occupation = TestRegles::TOccupationEssai;

TEST_F(Occupation, UnCoursNonPlaceEtaleSesMinutesSurSesSemainesPotentielles) {
  struct Cas {
    TypeDomaine Potentiel;
    TypeDomaine Domaine;
    int32_t Minutes;
  };
  const TypeDomaine quatre = TypeDomaine::Intervalle(1, 4), sept = TypeDomaine::Intervalle(10, 16);
  const Cas cas[] = {
      {quatre, {1}, 45},             // (60 x 3) div 4
      {quatre, quatre, 180},         // nothing spread
      {sept, {10}, 26},              // (60 x 3) div 7 = 25, the first 5 weeks one more
      {sept, {14}, 26},
      {sept, {15}, 25},
      {sept, sept, 7 * 25 + 5},
      {sept, {15, 16}, 50},
      {sept, {16, 30}, 50},             // the weeks asked, potential or not
      {TypeDomaine{}, MasqueSemainesAnnee, 0},  // no potential week: nothing to count
  };
  for (const Cas& c : cas) {
    // Each course lasts 2 places, 60 minutes, for 3 weeks: 180 minutes to spread. The table must
    // stand on it, as the function reads the current course.
    ASSERT_TRUE(b.XiCours()->AccederParNumero(CoursNonPlace(2, 3, c.Potentiel)));
    EXPECT_EQ(MinutesCoursSurDomaine(c.Domaine, true), c.Minutes) << TMethodesDomaine::DomaineEnInt64(c.Domaine);
    // The same course counts nothing once unplaced courses are left out, whatever its weeks.
    EXPECT_EQ(MinutesCoursSurDomaine(c.Domaine, false), 0);
  }
}

TEST_F(Occupation, UnCoursPlaceCompteSaDureeSansSesSemainesFeriees) {
  const TDateTime lundi = b.ParametresTemps()->PremiereDate();
  // Tuesday of week 2 is a holiday.
  NouvelArticle(*b.XiJourFerie(), e.E.Ident, [&](TypeJourFerie& j) { j.DateDebut = j.DateFin = lundi + 8; });
  ASSERT_TRUE(b.XiCours()->AccederParNumero(e.CoursPlace(20, 3, TypeDomaine::Intervalle(1, 4))));
  // Week 4 is not asked for and week 2 falls on the holiday, which leaves two weeks of 90 minutes.
  EXPECT_EQ(MinutesCoursSurDomaine(TypeDomaine::Intervalle(1, 3), true), 2 * 90);
  // The setting applies at once, without positioning the course again, because it is read on each
  // call.
  P.SetOccupationCompterJoursFeries(true);
  EXPECT_EQ(MinutesCoursSurDomaine(TypeDomaine::Intervalle(1, 3), true), 3 * 90);
}

TEST_F(Occupation, LesHeuresDUnCoursSontPondereesParSemaineEtParMois) {
  const uint32_t demi = Ponderation(18000), double_ = Ponderation(72000);
  const auto ponderer = [&](TypeCours& c) {
    c.NumeroPonderation = demi;
    c.NumeroPonderationT2 = double_;
  };
  TFixedArrayOfValeurHebdomadaire hebdo, hebdoT2;
  TFixedArrayOfValeurMensuelleZV mensuel, mensuelT2;
  // Tuesdays of September 2024: weeks 1 to 3 of the year.
  ASSERT_TRUE(b.XiCours()->AccederParNumero(e.CoursPlace(20, 2, TypeDomaine::Intervalle(1, 3), ponderer)));
  HeuresHebdomadairesEtMensuellesDuCours(MasqueSemainesAnnee, hebdo, mensuel, hebdoT2, mensuelT2);
  // 60 minutes at half weight are 30, and the double T2 weighting applied to that 30 brings back
  // 60. The month holds the three weeks: 180 / 2 = 90, then 180.
  EXPECT_EQ(hebdo.GetValeur(1), 30);
  EXPECT_EQ(hebdoT2.GetValeur(3), 60);
  EXPECT_EQ(hebdo.GetValeur(4), 0);
  EXPECT_EQ(mensuel.GetValeur(1), 90);
  EXPECT_EQ(mensuelT2.GetValeur(1), 180);
  // A mobile unplaced course: 25 minutes a week, the first 5 one more.
  const uint32_t mobile = CoursNonPlace(2, 3, TypeDomaine::Intervalle(10, 16));
  TypeCours c;
  b.XiCours()->Get(mobile, c);
  // Without this flag an unplaced course is not spread here: its hours would be taken from its own
  // weeks.
  c.CoursMobile = true;
  ponderer(c);
  b.XiCours()->ModifierCS(mobile, c);
  ASSERT_TRUE(b.XiCours()->AccederParNumero(mobile));
  // The arrays still hold the figures of the placed course, so the zeros checked below also prove
  // that they are emptied.
  HeuresHebdomadairesEtMensuellesDuCours(MasqueSemainesAnnee, hebdo, mensuel, hebdoT2, mensuelT2);
  EXPECT_EQ(hebdo.GetValeur(10), 13);  // 26 / 2
  EXPECT_EQ(hebdo.GetValeur(15), 13);  // 25 / 2, the half away from zero
  // The T2 value starts from the rounded 13, not from 12.5, hence 26 and not 25.
  EXPECT_EQ(hebdoT2.GetValeur(16), 26);
  EXPECT_EQ(hebdo.GetValeur(17), 0);
  // The mask has 13 bits, one for each month rank: a course without a place leaves them all at 0.
  EXPECT_EQ(mensuel.Cumuler(TMethodesDomaine::CardinalToTypeDomaineMensuel(0x1FFF)), 0);
}

TEST_F(Occupation, UnProfesseurRafraichiPorteSesMinutesEtSesMinutesPonderees) {
  const uint32_t prof = e.Ressource(G::Professeur);
  const uint32_t demi = Ponderation(18000);
  // 45 minutes on week 1: its relation holds week 1 of the 4 potential ones.
  const uint32_t nonPlace = CoursNonPlace(2, 3, TypeDomaine::Intervalle(1, 4));
  TypeCours c;
  b.XiCours()->Get(nonPlace, c);
  c.NumeroPonderation = demi;
  b.XiCours()->ModifierCS(nonPlace, c);
  e.RelationCours(nonPlace, prof, {1});
  // A parent course counts nothing.
  e.RelationCours(e.CoursPlace(0, 4, {1}, [](TypeCours& x) { x.ParenteCours = CoursPere; }), prof);
  // The displayed week is outside the relation's single week, so the period figures must be 0
  // while the year keeps its minutes.
  P.SetDomaineAffichage({2});
  AjouterRessourceAMettreAJour(prof);
  MettreAJourRessourceSiNecessaire(prof);
  const TypeRessource r = Lue(prof);
  EXPECT_EQ(r.TauxOccupation1, 45);
  // 45 / 2 = 22.5, rounded away from zero.
  EXPECT_EQ(r.OccupationPondere1, 23);
  EXPECT_EQ(r.TauxOccupation2, 0);
  EXPECT_EQ(r.OccupationPondere2, 0);
}

TEST_F(Occupation, CalculerToutesLesRessourcesLesRetireDeLEnsemble) {
  const uint32_t prof = e.Ressource(G::Professeur), salle = e.Ressource(G::Salle);
  e.RelationCours(e.CoursPlace(0, 2, {1, 2}), prof);
  e.RelationCours(e.CoursPlace(4, 1, {3}), salle);
  // Only the teacher is waiting for a refresh, yet the room must be computed too. The teacher has
  // 2 weeks of 60 minutes, the room one week of 30.
  AjouterRessourceAMettreAJour(prof);
  CalculerOccupationToutesRessources();
  EXPECT_TRUE(RessourcesAMettreAJour().Ressources.empty());
  EXPECT_EQ(Lue(prof).TauxOccupation1, 120);
  EXPECT_EQ(Lue(salle).TauxOccupation1, 30);
}

// Fixture for the texts and the available places. The week is resized before the user's place set
// is created, and the teacher is made current last because the functions read the current
// resource.
struct TexteOccupation : Occupation {
  uint32_t Prof = 0;
  void SetUp() override {
    Occupation::SetUp();
    // One working day of 4 places, 2 an hour.
    b.ParametresTemps()->SetPlacesParJour(4);
    b.ParametresTemps()->SetHeuresParJour(2);
    b.ParametresTemps()->JoursOuvres().SetValeur(0b10);
    CreerOccupationCours(P.DisponibiliteTauxOccupationSalle());
    Prof = e.Ressource(G::Professeur);
    Positionner(Prof);
  }
  // Asks for week 1 alone with an empty label, so the hour character separates hours and minutes.
  Chaine Texte(int32_t AMinutes, int32_t AMode) {
    Chaine t;
    StrOccupationAnnuelleRessourceCourante(AMinutes, {1}, AMode, t, u"", false, false);
    return t;
  }
};

TEST_F(TexteOccupation, LeTauxEstLePourcentageDuTempsDisponible) {
  MarquerPlaceOccupation(P.DisponibiliteTauxOccupationSalle(), 0, true);
  // One place of the 4 is excluded: 3 places are 90 minutes, and 45 out of 90 is 50 %.
  EXPECT_EQ(Texte(45, 1), u" 50 %");
  EXPECT_EQ(Texte(45, 0), u"0h45/1h30");
  EXPECT_EQ(Texte(45, 2), u"0h45");
  EXPECT_EQ(Texte(0, 1), u"");
  for (uint32_t p = 1; p < 4; ++p) MarquerPlaceOccupation(P.DisponibiliteTauxOccupationSalle(), p, true);
  // With the 4 places excluded there is no time to divide by, and the dash replaces the
  // percentage.
  EXPECT_EQ(Texte(45, 1), u"-");
}

TEST_F(TexteOccupation, HorsOccupationTotaleLesIndisponibilitesEtLesMaximaComptent) {
  P.SetOccupationTotale(false);
  Indisponibilite(Prof, 3, 3, {1});
  // Week 1 loses its last place and week 2 keeps its 4.
  EXPECT_EQ(PlacesDisponiblesRessourceCourante({1, 2}), 3 + 4);
  TypeRessource r = Lue(Prof);
  r.MaxHeuresHebdo = 2;
  b.XiRessource()->ModifierCS(Prof, r);
  // The resource is positioned again after the change, since its maximum is read from the current
  // article. The limit of 2 then cuts both weeks, 3 and 4, to 2.
  Positionner(Prof);
  EXPECT_EQ(PlacesDisponiblesRessourceCourante({1, 2}), 2 + 2);
  Indisponibilite(Prof, 0, 3, {2});
  // Week 2 is now wholly unavailable and adds nothing, so only the 2 places of week 1 remain.
  EXPECT_EQ(PlacesDisponiblesRessourceCourante({1, 2}), 2);
}

// Builds a length followed by AOctets bytes of AValeur. The two sizes are separate so that a test
// can announce more bytes than it supplies.
std::vector<uint8_t> Bloc(uint32_t ATaille, size_t AOctets, uint8_t AValeur) {
  std::vector<uint8_t> v(4 + AOctets, AValeur);
  std::memcpy(v.data(), &ATaille, 4);
  return v;
}

TEST_F(Occupation, LeBlocDe1008OctetsFixeLesPremieresPlacesDeLaSemaine) {
  TypeOccupation& places = P.DisponibiliteTauxOccupationSalle();
  // Four words hold 128 places, enough for 100 and 101, which lie past the week and must keep
  // their state.
  places.assign(4, 0);
  MarquerPlaceOccupation(places, 100, true);  // beyond the 100 places of the week
  std::vector<uint8_t> octets = Bloc(1008, 1008, 1);
  octets[4 + 7] = 0;
  // Place 101 is set in the block but lies outside the week, so the reader must not copy it. Place
  // 100 is the opposite case: set beforehand, it must survive. The 4 skips the length.
  octets[4 + 101] = 1;
  TMemoryStream flux(octets.data(), static_cast<int64_t>(octets.size()));
  EXPECT_TRUE(LireDisponibiliteTauxOccupationSalle(&flux));
  EXPECT_EQ(flux.GetPosition(), 1012);
  EXPECT_TRUE(PlaceDansOccupation(places, 0));
  EXPECT_FALSE(PlaceDansOccupation(places, 7));
  EXPECT_TRUE(PlaceDansOccupation(places, 99));
  EXPECT_TRUE(PlaceDansOccupation(places, 100));
  EXPECT_FALSE(PlaceDansOccupation(places, 101));
}

TEST_F(Occupation, UnBlocCourtDe1008VaASaFinSansRienChanger) {
  TypeOccupation& places = P.DisponibiliteTauxOccupationSalle();
  places.assign(4, 0);
  const std::vector<uint8_t> court = Bloc(1008, 10, 1);
  TMemoryStream flux(court.data(), static_cast<int64_t>(court.size()));
  // Only 10 of the 1008 bytes announced are there. The answer is still true because the stream can
  // be moved to the block's end, past its own data, and the place set stays empty.
  EXPECT_TRUE(LireDisponibiliteTauxOccupationSalle(&flux));
  EXPECT_EQ(flux.GetPosition(), 4 + 1008);
  EXPECT_FALSE(PlaceDansOccupation(places, 0));
  const std::vector<uint8_t> autre = Bloc(5, 5, 1);
  TMemoryStream flux2(autre.data(), static_cast<int64_t>(autre.size()));
  // A length other than 1008 with too few bytes gets no such move: the answer is false and the set
  // is unchanged.
  EXPECT_FALSE(LireDisponibiliteTauxOccupationSalle(&flux2));
  EXPECT_FALSE(PlaceDansOccupation(places, 0));
}


}  // namespace
