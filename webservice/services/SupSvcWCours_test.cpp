// The courses port type over a small product base held as the working copy,
// with the demonstration's grid (20 places a day from 8:00, 30 minutes each,
// Monday to Friday, week 1 from Monday 31 August 2026): simple courses, a
// parent with two placed children, course types and weightings. The base
// has no service list, so a change that reaches a client function is
// refused (its failure text tells that the call was made).
#include "webservice/services/SupSvcWCours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/translation/Traduction.h"
#include "model/parametres/ParametresZV_LibelleHeure.h"
#include "model/parametres/ParametresZV_Temps.h"
#include "platform/time/DateTimeText.h"
#include "rules/testing/BaseReglesEssai.h"
#include "webservice/services/SujetsSvcW.h"
#include "webservice/testing/CopieEssaiSvcW.h"
#include "webservice/testing/GrilleEssaiSvcW.h"
#include "webservice/testing/MessageErreurSvcW.h"

namespace {

using TestSvcW::MessageDe;
using TestSvcW::Texte;
using TestSvcW::TexteServeur;
using Cles = TZvSvcWTableauClesCours;
using G = TypeGenreRessource;

// 62 is 2+4+8+16+32, so bits 1 to 5 are set and bits 0 and 6 are clear: the five working days.
constexpr TypeEnsembleJoursZV KLundiAVendredi = 62;

// Builds the refusal text for a list of course keys, so the tests compare whole messages and also
// check which keys are named and in what order.
const auto CoursInvalides = &TestSvcW::Invalides<TSujetSvcWCours>;

// Builds the expected refusal for unknown type names the way a composed message is made: the
// candidate texts first, then one fragment per name. Fragments are appended in argument order, so
// the names must be listed in the order the service is expected to report them.
Chaine TypesInvalides(std::initializer_list<Chaine> ANoms) {
  TypeChaineComposee c;
  InitialiserMessageClesSvcW(
      {u"SupSvcWCoursUnTypeInvalide", u"SupSvcWCoursDeuxTypesInvalides", u"SupSvcWCoursTroisTypesInvalides"}, c);
  for (const Chaine& n : ANoms) AjouterFragment(n, c);
  return StrChaineComposee(c);
}

using TestSvcW::Date;

// Every test starts from the same five courses. Members are initialised in declaration order, and
// that order matters: b points into e, and copie is built from b. The service is given no base;
// the tests reach theirs through the working copy that SetUp registers.
class CoursSvcW : public ::testing::Test {
 protected:
  TestRegles::TBaseReglesEssai e;
  TBaseXiZV* b = &e.B;
  TestSvcW::TCopieEssai copie{b};
  TSvcWCours svc;
  uint32_t simple = 0, nonPlace = 0, pere = 0, fils1 = 0, fils2 = 0, prof = 0, salle = 0, matiere = 0;

  void SetUp() override {
    // The grid is set before any course exists, since the places and weeks used below only have a
    // meaning on it, and NONPLACE() is read from the same parameters.
    TParametresTemps& temps = *b->ParametresTemps();
    temps.Initialiser();
    temps.SetPremiereDate(plat::EncodeDate(2026, 8, 31));
    temps.JoursOuvres().SetValeur(KLundiAVendredi);
    b->LibelleHeure()->Initialiser();
    prof = e.Ressource(G::Professeur, u"Martin");
    salle = e.Ressource(G::Salle, u"Salle 1");
    // Place 25 is 1 x 20 + 5, so Tuesday at 10:30, for 2 places (one hour), on weeks 3 and 4,
    // which start on 14 and 21 September 2026.
    simple = e.CoursPlace(25, 2, {3, 4}, [](TypeCours& c) { c.ParenteCours = CoursSimple; });
    // An unplaced course has no place or placed weeks, only a potential domain. Week 10 starts on
    // 2 November 2026, 63 days after the first Monday, and the test on dates relies on that.
    nonPlace = e.Cours([&](TypeCours& c) {
      c.ParenteCours = CoursSimple;
      c.Etat = APoser;
      c.Place = temps.NONPLACE();
      c.DomainePotentiel = {10};
    });
    pere = e.Cours([](TypeCours& c) { c.ParenteCours = CoursPere; });
    fils1 = e.CoursPlace(2, 2, {1, 2}, [](TypeCours& c) { c.ParenteCours = CoursFils; });
    fils2 = e.CoursPlace(45, 1, {2}, [](TypeCours& c) { c.ParenteCours = CoursFils; });
    e.Parente(pere, fils1);
    e.Parente(pere, fils2);
    // The teacher and the room do not cover the same weeks of the first child, so a session's
    // resources must be worked out week by week and cannot be copied from the course as a whole.
    e.RelationCours(fils1, prof, {1});
    e.RelationCours(fils1, salle, {1, 2});
    e.RelationCours(fils2, prof, {2});
    // The subject is read from one course, but all five share it: CoursMatiere is expected to
    // return every course for this key.
    matiere = b->XiCours()->GetArticle(simple)->FContenu.NumeroMatiere;
    DefinirCopieDeTravailSvcW(&copie);
  }
  // The registered pointer outlives the test, while copie is destroyed with the fixture. Clearing
  // it here, before the members go, keeps it from dangling into the next test.
  void TearDown() override { DefinirCopieDeTravailSvcW(nullptr); }

  // Inserts a weighting straight into the base, without the service. AValeur is the stored
  // integer, on a scale where 36000 stands for 1, so 18000 is one half.
  uint32_t Ponderation(uint32_t AValeur) {
    return TestZV::NouvelArticle(*b->XiPonderation(), e.E.Ident, [&](TypePonderation& p) { p.Valeur = AValeur; });
  }
  // Inserts a course type straight into the base. The fixed duration of 3 places and the colour
  // are the values that the test on types reads back.
  void Type(const Chaine& ANom, TypeAppelObligTypologieCours AAppel = aotcOui) {
    TestZV::NouvelArticle(*b->XiTypologieCours(), e.E.Ident, [&](TypeTypologieCours& t) {
      t.Nom = ANom;
      t.AppelObligatoire = AAppel;
      t.Duree = 3;
      t.Couleur = 0x123456;
    });
  }
};

TEST_F(CoursSvcW, KeysKindsCountsAndSort) {
  EXPECT_TRUE(svc.CleCoursEstValide(pere));
  EXPECT_FALSE(svc.CleCoursEstValide(999));
  // Listing the invalid keys does not raise, and it keeps duplicates: 999 given twice comes back
  // twice.
  EXPECT_EQ(svc.ClesCoursInvalidesTableauDeCours({simple, 999, 999}), (Cles{999, 999}));
  EXPECT_EQ(svc.NombreCours(), 5u);
  // Five courses less the one parent; its two children are still counted.
  EXPECT_EQ(svc.NombreCoursSaufPere(), 4u);
  EXPECT_EQ(svc.TousLesCours(), (Cles{simple, nonPlace, pere, fils1, fils2}));
  EXPECT_TRUE(svc.CoursEstUnCoursPere(pere));
  EXPECT_TRUE(svc.CoursEstUnCoursFils(fils2));
  EXPECT_TRUE(svc.CoursEstUnCoursSimple(simple));
  // The filter keeps the order and the duplicates of its input and drops only the simple course.
  EXPECT_EQ(svc.RestreindreTableauDeCoursAuxCoursFils({fils2, simple, fils1, fils2}), (Cles{fils2, fils1, fils2}));
  // A single unknown key refuses the whole call, even though fils1 is valid, and only the unknown
  // key is named.
  EXPECT_EQ(MessageDe([&] { svc.RestreindreTableauDeCoursAuxCoursFils({fils1, 999}); }), CoursInvalides({999}));
  EXPECT_EQ(MessageDe([&] { svc.CoursEstUnCoursPere(999); }), CoursInvalides({999}));
  // Sorting is by ascending key and removes nothing, so fils1 stays twice.
  EXPECT_EQ(svc.TrierTableauDeCoursParCle({fils1, simple, fils1}), (Cles{simple, fils1, fils1}));
  EXPECT_EQ(svc.CoursMatiere(matiere), (Cles{simple, nonPlace, pere, fils1, fils2}));
  EXPECT_EQ(svc.NombreSeancesTableauDeCours({simple}), (TZvSvcWTableauEntiersNS{0}));
}

TEST_F(CoursSvcW, CreationIsRefusedOrChecksItsResourcesBeforeWeeksAndDuration) {
  // This overload refuses whatever it is given. The message is three texts joined by CR LF, and
  // the server error line comes last.
  EXPECT_EQ(MessageDe([&] { svc.CreerCours(matiere, 1.0 / 24); }),
            Texte(u"SupSvcWFonctionObsolete") + u"\r\n" + Texte(u"SupSvcWUtiliserAutresCreerCours") + u"\r\n" +
                Traduction(u"SupSvcWImplementationsErreurServeur"));
  // The duration is shown as a time of day: 1/24 of a day reads 01:00:00. The last check of this
  // test reuses the text, so it must pass the same duration.
  const Chaine creation = Texte(u"SupSvcWCoursCreationImpossible_DS", {matiere, u"01:00:00"});
  // Five empty arrays, week 53 and a duration of no place: the resources first.
  EXPECT_EQ(MessageDe([&] { svc.CreerCoursFixe(matiere, 1.0 / 500, {}, {}, {}, {}, {}, {53}); }),
            Texte(u"SupSvcWCoursCreationImpossible_DS", {matiere, plat::FormatDateTime(u"tt", TDateTime(1.0 / 500))}) +
                u"\r\n" + Texte(u"SupSvcWCoursAuMoinsUneRessource") + u"\r\n" +
                Traduction(u"SupSvcWImplementationsErreurServeur"));
  // The duration, the room and the week are acceptable here, so the unknown subject is the only
  // reason left for the refusal.
  EXPECT_EQ(MessageDe([&] { svc.CreerCoursFixe(999, 1.0 / 24, {}, {}, {}, {}, {salle}, {3}); }),
            TestSvcW::Compose(TSujetSvcWMatiere::Invalides, {999}));
  // 1/192 of a day is 7 min 30 s, a quarter of a place. The bounds in the message are one place
  // (30 minutes) and one full day (20 x 30 minutes = 10 hours).
  EXPECT_EQ(MessageDe([&] { svc.CreerCoursFixe(matiere, 1.0 / 192, {}, {}, {}, {}, {salle}, {3}); }),
            Texte(u"SupSvcWCoursDureeIncorrecte_SS", {u"00:30:00", u"10:00:00"}));
  // A creation that reaches the client function is refused by this base.
  EXPECT_EQ(MessageDe([&] { svc.CreerCoursFixeMobile(matiere, 1.0 / 24, {prof, prof}, {}, {}, {}, {salle}, {3, 4, 5}, 2); }),
            creation + u"\r\n" + Traduction(u"SupSvcWImplementationsErreurServeur"));
}

TEST_F(CoursSvcW, DeletionChecksEveryKeyFirst) {
  // Both unknown keys are reported, and the valid one listed before them is not deleted: the count
  // at the end of the test is still five.
  EXPECT_EQ(MessageDe([&] { svc.SupprimerTableauDeCours({simple, 998, 999}); }), CoursInvalides({998, 999}));
  // Refused by this base: the courses still there are reported once each.
  EXPECT_EQ(MessageDe([&] { svc.SupprimerTableauDeCours({fils1, simple, simple}); }),
            TestSvcW::Compose(TSujetSvcWCours::NonSupprimables, {simple, fils1}));
  EXPECT_EQ(svc.NombreCours(), 5u);
}

TEST_F(CoursSvcW, AttributesAndTheirRefusals) {
  EXPECT_EQ(svc.MatiereCours(simple), TZvSvcWCleMatiere(matiere));
  // Durations are fractions of a day: 2 places of 30 minutes are 2/48, one hour.
  EXPECT_DOUBLE_EQ(svc.DureeCours(simple), 2.0 / 48);
  // Its own subject and its own duration: no call.
  svc.ModifierMatiereCours(simple, matiere);
  // Nothing is asserted on these two calls because returning is the proof: a change that reached
  // the client function would raise on this base.
  svc.ModifierDureeCours(simple, 2.0 / 48);
  // 21 places are 10 h 30, one more than the 20 places of a day, so the bounds check answers
  // before any change is tried.
  EXPECT_EQ(MessageDe([&] { svc.ModifierDureeCours(simple, 21.0 / 48); }),
            Texte(u"SupSvcWCoursDureeIncorrecte_SS", {u"00:30:00", u"10:00:00"}));
  // 1/24 + 1/48 is 3 places, a valid duration. It passes the bounds check and fails later, with
  // the message of the refused change and not the one about bounds.
  EXPECT_EQ(MessageDe([&] { svc.ModifierDureeCours(simple, 1.0 / 24 + 1.0 / 48); }),
            TexteServeur(u"SupSvcWCoursEchecModificationDuree_D", {simple}));
  // The placeholder type reads as its translation.
  EXPECT_EQ(svc.TypeCours(simple), Traduction(u"SupConstAucun1"));
  // A name made only of blanks counts as empty.
  EXPECT_EQ(MessageDe([&] { svc.ModifierTypeCours(simple, u"  "); }),
            TexteServeur(u"SupSvcWModulesCursusEchecTypeVide"));
  // The memo's change and the curriculum's are asked of the service.
  EXPECT_EQ(MessageDe([&] { svc.ModifierMemoCours(simple, u" texte ", {3}); }),
            TexteServeur(u"SupSvcWCoursEchecModificationMemo_D", {simple}));
  // The refused change has left the memo as it was.
  EXPECT_EQ(svc.MemoCours(simple), u"");
  // A parent course is refused before the curriculum key is looked at.
  EXPECT_EQ(MessageDe([&] { svc.AjouterCursusAssocieCours(pere, 999); }),
            TexteServeur(u"SupSvcWCoursEchecModificationCursus"));
  // The same unknown curriculum key on a simple course gets past the check on the kind of course,
  // and this time the key is what is refused.
  EXPECT_EQ(MessageDe([&] { svc.AjouterCursusAssocieCours(simple, 999); }),
            TestSvcW::Compose(TSujetSvcWCursus::Invalides, {999}));
  EXPECT_TRUE(svc.CursusAssociesCours(simple).empty());
  // Here an unknown weighting key gives the general failure of the change, not the list of invalid
  // keys that ModifierPonderation gives for the same key.
  EXPECT_EQ(MessageDe([&] { svc.ModifierPonderationCours(simple, 999, {3}); }),
            TexteServeur(u"SupSvcWCoursEchecModificationPonderationCours_D", {simple}));
}

TEST_F(CoursSvcW, PlacedSessionsOfAParentAreItsChildrenWeekByWeek) {
  // Three sessions are expected: two weeks of the first child plus one of the second. The parent
  // has no place of its own and adds none.
  const TZvSvcWTableauTypesSeances seances = svc.DetailDesSeancesPlaceesDuCours(pere);
  ASSERT_EQ(seances.size(), 3u);
  // The first child on weeks 1 and 2 (Monday 8:00 + 2 places = 9:00), then
  // the second on week 2 (place 45 is Wednesday 10:30).
  const TDateTime lundi = plat::EncodeDate(2026, 8, 31);
  // The teacher is on the first child in week 1 only, so the second row has a room and no teacher.
  // The second child was given no room, so the third row has a teacher alone. Its start is 9 days
  // after the first Monday: Wednesday of week 2.
  const struct {
    TDateTime Debut;
    TZvSvcWTableauClesEnseignants Enseignants;
    TZvSvcWTableauClesSalles Salles;
  } attendus[] = {{lundi + 9.0 / 24, {prof}, {salle}},
                  {lundi + 7 + 9.0 / 24, {}, {salle}},
                  {lundi + 9 + 10.5 / 24, {prof}, {}}};
  for (size_t i = 0; i < 3; ++i) {
    // Dates are in days, so the tolerance of 1e-6 is about 0.09 second: enough for rounding, far
    // below one place.
    EXPECT_NEAR(seances[i].JourEtHeureDebut.Valeur.Value, attendus[i].Debut.Value, 1e-6) << i;
    EXPECT_EQ(seances[i].TableauEnseignant, attendus[i].Enseignants) << i;
    EXPECT_EQ(seances[i].TableauSalle, attendus[i].Salles) << i;
  }
  EXPECT_DOUBLE_EQ(seances[2].Duree, 1.0 / 48);
  // An unknown key gives an empty list, while a known course that is not placed raises. A caller
  // cannot treat the two cases alike.
  EXPECT_TRUE(svc.DetailDesSeancesPlaceesDuCours(999).empty());
  EXPECT_EQ(MessageDe([&] { svc.DetailDesSeancesPlaceesDuCours(nonPlace); }),
            TexteServeur(u"SupSvcWCoursEchecDetailsCours_D", {nonPlace}));
  // The cursor of the courses is where it was.
  ASSERT_TRUE(b->XiCours()->AccederParNumero(simple));
  svc.DetailDesSeancesPlaceesDuCours(pere);
  EXPECT_EQ(b->XiCours()->NumeroArticleCourant(), simple);
}

TEST_F(CoursSvcW, CoursesBetweenTwoDatesInEitherOrder) {
  // 14 September is the Monday of week 3 and 9 November that of week 11. The span takes in weeks 3
  // and 4 of the placed course and the potential week 10 of the unplaced one; the children, on
  // weeks 1 and 2, fall before it.
  const Cles attendu = svc.TousLesCoursEntre2Dates(Date(2026, 9, 14), Date(2026, 11, 9));
  EXPECT_EQ(attendu, (Cles{simple, nonPlace}));
  EXPECT_EQ(svc.TousLesCoursEntre2Dates(Date(2026, 11, 9), Date(2026, 9, 14)), attendu);
}

TEST_F(CoursSvcW, TypesByName) {
  Type(u"TD");
  Type(u"CM", aotcNon);
  // Blanks around a type name are ignored in the lookup.
  EXPECT_EQ(svc.CouleursTableauDeTypes({u" TD "}), (TZvSvcWTableauCouleurs{0x123456}));
  EXPECT_DOUBLE_EQ(svc.DureeType(u"TD"), 3.0 / 48);
  // The obligation comes back as a number: aotcOui as 1 and aotcNon as 0.
  EXPECT_EQ(svc.PresencesObligatoiresTableauDeTypes({u"TD", u"CM"}), (TZvSvcWTableauEntiersNS{1, 0}));
  EXPECT_EQ(MessageDe([&] { svc.CouleursTableauDeTypes({u"TD", u"XX"}); }), TypesInvalides({u"XX"}));
  EXPECT_EQ(MessageDe([&] { svc.CouleursTableauDeTypes({u""}); }), TexteServeur(u"SupSvcWModulesCursusEchecTypeVide"));
  // The name has 14 letters and the message quotes the limit, 13.
  EXPECT_EQ(MessageDe([&] { svc.CouleursTableauDeTypes({u"ABCDEFGHIJKLMN"}); }),
            Texte(u"SupSvcWModulesCursusTypeTropLong_D", {13}));
  // The type does not exist either, yet the colour is what is refused: the value is checked before
  // the name. The next check passes a valid colour and reaches the name.
  EXPECT_EQ(MessageDe([&] { svc.ModifierCouleurType(u"XX", -1); }), Texte(u"SupSvcWMatieresCouleurInvalide"));
  EXPECT_EQ(MessageDe([&] { svc.ModifierCouleurType(u"XX", 1); }), TexteServeur(u"SupSvcWCoursEchecAccesType_S", {u"XX"}));
  // The value it has: no call; another one reaches the client function.
  svc.ModifierPresenceObligatoireType(u"CM", 0);
  // CM is not compulsory, so 7 counts as a change although it is neither 0 nor 1.
  EXPECT_EQ(MessageDe([&] { svc.ModifierPresenceObligatoireType(u"CM", 7); }),
            TexteServeur(u"SupSvcWCoursEchecAModifPresenceObligatoireType_S", {u"CM"}));
  // All the unknown names are reported together, and the valid TD is not among them.
  EXPECT_EQ(MessageDe([&] { svc.SupprimerTableauDeTypes({u"TD", u"XX", u"YY"}); }), TypesInvalides({u"XX", u"YY"}));
}

TEST_F(CoursSvcW, WeightingsFromFractions) {
  // 2/7 of 36000 is 10285.71, stored here as 10285. The lookup must cut the fraction the same way
  // to find it.
  const uint32_t moitie = Ponderation(18000), troisDemis = Ponderation(54000), deuxSeptiemes = Ponderation(10285);
  // Lookup is by value, not by the way the fraction is written: 1/2 and 2/4 both give 18000 and so
  // the same key.
  const struct {
    uint32_t Numerateur, Denominateur, Cle;
  } trouvees[] = {{1, 2, moitie}, {2, 4, moitie}, {3, 2, troisDemis}, {2, 7, deuxSeptiemes}};
  for (const auto& c : trouvees) EXPECT_EQ(svc.AccederPonderation(c.Numerateur, c.Denominateur).Valeur, c.Cle);
  EXPECT_EQ(MessageDe([&] { svc.AccederPonderation(1, 3); }),
            TexteServeur(u"SupSvcWCoursEchecAccesPonderation_DD", {1, 3}));
  // A zero denominator is an invalid weighting, with a message of its own; 1/3 is a valid one
  // (12000) that is simply not in the base.
  EXPECT_EQ(MessageDe([&] { svc.AccederPonderation(1, 0); }), Texte(u"SupSvcWCoursPonderationInvalide_DD", {1, 0}));
  // 200000 x 36000 is 7.2 billion, more than 32 bits can hold.
  EXPECT_EQ(MessageDe([&] { svc.CreerPonderation(200000, 1); }),
            Texte(u"SupSvcWCoursPonderationInvalide_DD", {200000, 1}));
  // Reading back reduces the stored value over 36000. 10285/36000 divided by 5 is 2057/7200, so
  // 2/7 does not come back as it was entered.
  EXPECT_EQ(svc.NumerateursTableauDePonderations({moitie, troisDemis, deuxSeptiemes}),
            (TZvSvcWTableauEntiersNS{1, 3, 2057}));
  EXPECT_EQ(svc.DenominateursTableauDePonderations({moitie, troisDemis, deuxSeptiemes}),
            (TZvSvcWTableauEntiersNS{2, 2, 7200}));
  // The flag starts at the opposite of the expected answer, so the check below proves that the
  // call wrote it.
  bool creee = true;
  EXPECT_EQ(svc.AccederOuCreerPonderation(2, 4, creee).Valeur, moitie);
  EXPECT_FALSE(creee);
  EXPECT_EQ(MessageDe([&] { svc.AccederOuCreerPonderation(1, 3, creee); }),
            TexteServeur(u"SupSvcWCoursCreationPonderationImpossible_dd", {1, 3}));
  // The flag is true although the creation was refused, so after an exception it does not tell
  // that a weighting exists.
  EXPECT_TRUE(creee);
  // Its own value: no call; an invalid key raises before any call.
  svc.ModifierPonderation(moitie, 1, 2);
  EXPECT_EQ(MessageDe([&] { svc.ModifierPonderation(999, 1, 2); }),
            TestSvcW::Compose(TSujetSvcWPonderation::Invalides, {999}));
  // The weightings still there after the deletion are reported.
  EXPECT_EQ(MessageDe([&] { svc.SupprimerTableauDePonderations({troisDemis, moitie, moitie}); }),
            TestSvcW::Compose(TSujetSvcWPonderation::NonSupprimables, {moitie, troisDemis}));
}

}  // namespace
