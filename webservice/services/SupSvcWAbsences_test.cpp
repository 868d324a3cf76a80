// The attendance port type over a small product base held as the working
// copy, with the demonstration's grid (20 places of 30 minutes a day from
// 8:00, Monday to Friday, week 1 from Monday 31 August 2026): a class with
// two students, a course of the class placed on Monday at 8:00 for an hour
// on weeks 2 and 3 with a roll call on week 2, a justified absence of the
// first student over both sessions and an absence of the second. The base
// has no service list, so a change that reaches a client function is
// refused (its failure text tells that the call was made).
#include "webservice/services/SupSvcWAbsences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/tables/TableZV_AbsenceEleve.h"
#include "model/tables/TableZV_Appel.h"
#include "platform/exception/Exception.h"
#include "rules/testing/BaseReglesEssai.h"
#include "webservice/services/SujetsSvcW.h"
#include "webservice/services/SupSvcWEtudiants.h"
#include "webservice/testing/CopieEssaiSvcW.h"
#include "webservice/testing/GrilleEssaiSvcW.h"
#include "webservice/testing/MessageErreurSvcW.h"

namespace {

using TestSvcW::MessageDe;
using TestSvcW::Semaines;
using TestSvcW::Texte;
using TestSvcW::TexteServeur;
using G = TypeGenreRessource;

// A date-time of the school year: that day at h:m.
TXSDateTime Le(int AMois, int AJour, int AHeure, int AMinute, int AAnnee = 2026) {
  return {plat::EncodeDate(AAnnee, AMois, AJour) + (AHeure + AMinute / 60.0) / 24.0, false};
}

class AbsencesSvcW : public ::testing::Test {
 protected:
  TestRegles::TBaseReglesEssai e;
  TBaseXiZV* b = &e.B;
  TestSvcW::TCopieEssai copie{b};
  TSvcWAbsences svc;
  uint32_t classe = 0, eleve = 0, autre = 0, cours = 0, absence = 0, absenceAutre = 0;
  uint32_t ident = 0, identAutre = 0;

  uint32_t NouvelleAbsence(uint32_t AEleve, uint32_t ADebut, uint32_t APlaceDebut, uint32_t AFin, uint32_t APlaceFin,
                           bool AReglee) {
    return TestRegles::NouvelArticle(*b->XiAbsenceEleve(), e.E.Ident, [&](TypeAbsenceEleve& a) {
      a.NumeroEleve = AEleve;
      a.SemaineDebut = ADebut;
      a.PlaceDebut = APlaceDebut;
      a.SemaineFin = AFin;
      a.PlaceFin = APlaceFin;
      a.Reglee = AReglee;
    });
  }

  void SetUp() override {
    TestSvcW::GrilleDeDemonstration(*b);
    classe = e.Ressource(G::Classe, u"Classe 1");
    eleve = e.Eleve(u"Martin");
    autre = e.Eleve(u"Durand");
    e.EleveDe(eleve, classe);
    e.EleveDe(autre, classe);
    cours = e.CoursPlace(0, 2, Semaines({2, 3}), [](TypeCours& c) {
      c.ParenteCours = CoursSimple;
      c.AppelOblig = true;
    });
    e.RelationCours(cours, classe, Semaines({2, 3}));
    TestRegles::NouvelArticle(*b->XiAppel(), e.E.Ident, [&](TypeAppel& a) {
      a.NumeroCours = cours;
      a.Semaine = 2;
    });
    // Monday of week 2 from 8:00 to Monday of week 3 at 9:00 (places 0 to 1).
    absence = NouvelleAbsence(eleve, 2, 0, 3, 1, true);
    // Tuesday of week 4 from 10:00 to 11:00.
    absenceAutre = NouvelleAbsence(autre, 4, 24, 4, 25, false);
    ident = b->XiAbsenceEleve()->NumeroEnIdent(absence);
    identAutre = b->XiAbsenceEleve()->NumeroEnIdent(absenceAutre);
    DefinirCopieDeTravailSvcW(&copie);
  }
  void TearDown() override { DefinirCopieDeTravailSvcW(nullptr); }

  Chaine AbsencesInvalides(std::initializer_list<uint32_t> ACles) {
    return TestSvcW::Compose(TSujetSvcWAbsenceEtudiant::Invalides, ACles);
  }
};

TEST_F(AbsencesSvcW, AnAbsenceKeyIsItsIdentNotItsArticleNumber) {
  ASSERT_NE(ident, absence);
  ASSERT_EQ(b->XiAbsenceEleve()->IdentEnNumero(absence), 0u);
  EXPECT_EQ(svc.EtudiantAbsenceEtudiant(ident).Valeur, eleve);
  EXPECT_EQ(svc.EtudiantTableauDAbsencesEtudiants({identAutre, ident, identAutre}),
            (TZvSvcWTableauClesEtudiants{autre, eleve, autre}));
  EXPECT_EQ(MessageDe([&] { svc.EtudiantAbsenceEtudiant(absence); }), AbsencesInvalides({absence}));
  // Every unknown ident in one message, raised before any value is read.
  EXPECT_EQ(MessageDe([&] { svc.TableauDAbsencesEtudiantsEstJustifiee({absence, ident, 0, 999999}); }),
            AbsencesInvalides({absence, 0, 999999}));
  EXPECT_TRUE(svc.EtudiantTableauDAbsencesEtudiants({}).empty());
}

TEST_F(AbsencesSvcW, AnAbsenceReadsItsStartItsEndAtTheEndOfItsLastPlaceAndItsJustification) {
  EXPECT_DOUBLE_EQ(svc.DateHeureDebutAbsenceEtudiant(ident).Valeur.Value, Le(9, 7, 8, 0).Valeur.Value);
  // The last absent place, Monday 8:30 of week 3, ends at 9:00.
  EXPECT_DOUBLE_EQ(svc.DateHeureFinAbsenceEtudiant(ident).Valeur.Value, Le(9, 14, 9, 0).Valeur.Value);
  EXPECT_DOUBLE_EQ(svc.DateHeureFinAbsenceEtudiant(identAutre).Valeur.Value, Le(9, 22, 11, 0).Valeur.Value);
  EXPECT_FALSE(svc.DateHeureFinAbsenceEtudiant(ident).Nul);
  EXPECT_TRUE(svc.AbsenceEtudiantEstJustifiee(ident));
  EXPECT_EQ(svc.TableauDAbsencesEtudiantsEstJustifiee({ident, identAutre}), (TZvSvcWTableauBooleens{true, false}));
}

TEST_F(AbsencesSvcW, MissedCoursesListACourseOncePerSessionAndHoursComeFromTheSessions) {
  EXPECT_EQ(svc.CoursManquesAbsenceEtudiant(ident), (TZvSvcWTableauClesCours{cours, cours}));
  EXPECT_TRUE(svc.CoursManquesAbsenceEtudiant(identAutre).empty());
  const TypeHeuresAbsences heures =
      static_cast<TRequetesSeance*>(b->Requetes(TypeRequeteZV::RequetesSeance))->GetHeuresAbsencesDeAbsence(absence);
  ASSERT_GT(heures.HCours.Value, 0.0);
  EXPECT_DOUBLE_EQ(svc.HeuresManqueesTousCoursAbsenceEtudiant(ident), heures.HCours.Value);
  EXPECT_DOUBLE_EQ(svc.HeuresManqueesCoursObligatoiresAbsenceEtudiant(ident), heures.HOblig.Value);
  EXPECT_EQ(svc.HeuresManqueesTousCoursTableauDAbsencesEtudiants({identAutre}), (TZvSvcWTableauDurees{0.0}));

  const TZvSvcWTableauTypesAbsences types = svc.ConvertirClesAbsencesEtudiantsEnTypesAbsencesEtudiants({ident});
  ASSERT_EQ(types.size(), 1u);
  EXPECT_EQ(types[0].Etudiant.Valeur, eleve);
  EXPECT_DOUBLE_EQ(types[0].DateHeureDebut.Valeur.Value, Le(9, 7, 8, 0).Valeur.Value);
  EXPECT_DOUBLE_EQ(types[0].DateHeureFin.Valeur.Value, Le(9, 14, 9, 0).Valeur.Value);
  EXPECT_DOUBLE_EQ(types[0].HeuresManqueesTousCours, heures.HCours.Value);
  EXPECT_DOUBLE_EQ(types[0].HeuresManqueesCoursOblig, heures.HOblig.Value);
  EXPECT_TRUE(types[0].AbsenceJustifiee);
  EXPECT_EQ(types[0].CoursManques, (TZvSvcWTableauClesCours{cours, cours}));
}

// An ident of no absence, read by the table, leaves with the table's
// missing-article error.
TEST_F(AbsencesSvcW, AnUnknownIdentReadByTheTableGivesItsMissingArticleError) {
  const auto message = [](auto&& AAppel) {
    try {
      AAppel();
    } catch (const Exception& x) {
      return x.Message();
    }
    return Chaine(u"(pas d'erreur)");
  };
  const Chaine manquant = message([&] {
    TypeAbsenceEleve a;
    b->XiAbsenceEleve()->Get(0, a);
  });
  EXPECT_EQ(message([&] { svc.ConvertirClesAbsencesEtudiantsEnTypesAbsencesEtudiants({ident, 999999}); }), manquant);
  EXPECT_EQ(message([&] { svc.CoursManquesAbsenceEtudiant(absence); }), manquant);
}

// Periods: dates in either order; every week in 1..52 (checked first),
// then a place of the grid for both ends; 0h00 since the week's first day
// is no place either. A period that passes reaches the client function.
TEST_F(AbsencesSvcW, PeriodsAreCheckedBeforeAnyCall) {
  const Chaine semaine = Texte(u"SupSvcWCoursSemaineHorsLimites_D", {52});
  const Chaine place = Texte(u"SupSvcWCoursMauvaisePlace");
  const Chaine appel = TexteServeur(u"SupSvcWAbsencesEchecAjout_D", {eleve});
  const struct {
    const char* Nom;
    TXSDateTime Debut, Fin;
    Chaine Attendu;
  } cas[] = {
      {"Monday 8:00 to 9:30", Le(9, 7, 8, 0), Le(9, 7, 9, 30), appel},
      {"the same reversed", Le(9, 7, 9, 30), Le(9, 7, 8, 0), appel},
      {"7:00", Le(9, 7, 7, 0), Le(9, 7, 9, 30), place},
      {"a Saturday", Le(9, 12, 9, 0), Le(9, 12, 10, 0), place},
      {"Monday 0h00", Le(9, 7, 0, 0), Le(9, 7, 9, 30), place},
      {"an end at 18:00", Le(9, 7, 8, 0), Le(9, 7, 18, 0), place},
      {"before week 1", Le(8, 28, 8, 0), Le(9, 7, 9, 30), semaine},
      {"week 53", Le(9, 7, 8, 0), Le(8, 30, 8, 0, 2027), semaine},
      {"week 53, reversed", Le(8, 30, 8, 0, 2027), Le(9, 7, 8, 0), semaine},
      {"week 53 at 0h00", Le(9, 7, 0, 0), Le(8, 30, 0, 0, 2027), semaine},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(MessageDe([&] { svc.AjouterAbsenceEtudiant(eleve, c.Debut, c.Fin, false); }), c.Attendu) << c.Nom;
    if (c.Attendu != appel) {
      EXPECT_EQ(MessageDe([&] { svc.EnleverAbsenceEtudiant(eleve, c.Debut, c.Fin); }), c.Attendu) << c.Nom;
      EXPECT_EQ(MessageDe([&] { svc.AbsencesEntre2Dates(c.Debut, c.Fin); }), c.Attendu) << c.Nom;
    }
  }
  EXPECT_EQ(MessageDe([&] { svc.EnleverAbsenceEtudiant(eleve, Le(9, 7, 8, 0), Le(9, 7, 9, 30)); }),
            TexteServeur(u"SupSvcWAbsencesEchecEnlever_D", {eleve}));
  // The student is checked first.
  EXPECT_EQ(MessageDe([&] { svc.AjouterAbsenceEtudiant(999999, Le(9, 7, 7, 0), Le(9, 7, 9, 30), false); }),
            TestSvcW::Compose(TSujetSvcWEtudiant::Invalides, {999999}));
  EXPECT_TRUE(AccederEleveParNumero(autre));
  EXPECT_FALSE(AccederEleveParNumero(0));
}

TEST_F(AbsencesSvcW, ListingsGiveIdentsOfOneStudentOrOfEveryStudentInEitherOrderOfTheDates) {
  const TXSDateTime debut = Le(8, 31, 8, 0), fin = Le(8, 27, 17, 30, 2027);
  const TZvSvcWTableauClesAbsencesEtudiants toutes{ident, identAutre};
  EXPECT_EQ(svc.AbsencesEntre2Dates(debut, fin), toutes);
  EXPECT_EQ(svc.AbsencesEntre2Dates(fin, debut), toutes);
  EXPECT_EQ(svc.AbsencesEtudiantEntre2Dates(0, fin, debut), toutes);
  EXPECT_EQ(svc.AbsencesEtudiantEntre2Dates(autre, debut, fin), (TZvSvcWTableauClesAbsencesEtudiants{identAutre}));
  // From Tuesday of week 4 at 10:30: the second absence only.
  EXPECT_EQ(svc.AbsencesEntre2Dates(Le(9, 22, 10, 30), fin), (TZvSvcWTableauClesAbsencesEtudiants{identAutre}));
  EXPECT_TRUE(svc.AbsencesEntre2Dates(Le(9, 23, 8, 0), fin).empty());
}

TEST_F(AbsencesSvcW, RollCallsAreFinishedWhenOneExistsAndChangedOnlyWhenTheStateChanges) {
  const Chaine semaine = Texte(u"SupSvcWCoursSemaineHorsLimites_D", {52});
  EXPECT_EQ(MessageDe([&] { svc.AppelsTerminesTableauDeCours({cours, 999999}, 53); }), semaine);
  EXPECT_EQ(MessageDe([&] { svc.AppelsTerminesTableauDeCours({cours, 999999}, 0); }), semaine);
  EXPECT_EQ(MessageDe([&] { svc.AppelsTerminesTableauDeCours({cours, 999999}, 2); }),
            TestSvcW::Compose(TSujetSvcWCours::Invalides, {999999}));
  EXPECT_EQ(svc.AppelsTerminesTableauDeCours({cours, cours}, 2), (TZvSvcWTableauBooleens{true, true}));
  EXPECT_TRUE(svc.AppelTermineCours(cours, 2));
  EXPECT_FALSE(svc.AppelTermineCours(cours, 3));
  // No call when the state does not change; a change reaches the client
  // function.
  EXPECT_EQ(MessageDe([&] { svc.ModifierAppelTermineCours(cours, 2, true); }), MessageDe([] {}));
  EXPECT_EQ(MessageDe([&] { svc.ModifierAppelTermineCours(cours, 3, false); }), MessageDe([] {}));
  const Chaine echec3 = TexteServeur(u"SupSvcWCoursEchecAModifAppelTermineCours_DD", {cours, 3});
  EXPECT_EQ(MessageDe([&] { svc.ModifierAppelTermineCours(cours, 3, true); }), echec3);
  EXPECT_EQ(MessageDe([&] { svc.ModifierAppelTermineCours(cours, 2, false); }),
            TexteServeur(u"SupSvcWCoursEchecAModifAppelTermineCours_DD", {cours, 2}));
  EXPECT_EQ(MessageDe([&] { svc.ModifierAppelTermineCours(cours, 53, true); }), semaine);
  EXPECT_EQ(MessageDe([&] { svc.ModifierAppelTermineCours(999999, 53, true); }),
            TestSvcW::Compose(TSujetSvcWCours::Invalides, {999999}));
}

TEST_F(AbsencesSvcW, CompulsoryAttendanceIsReadAndChangedOnlyWhenItDiffers) {
  EXPECT_TRUE(svc.PresenceObligatoireCours(cours));
  EXPECT_EQ(MessageDe([&] { svc.PresencesObligatoiresTableauDeCours({cours, 999998, 999999}); }),
            TestSvcW::Compose(TSujetSvcWCours::Invalides, {999998, 999999}));
  EXPECT_EQ(MessageDe([&] { svc.ModifierPresenceObligatoireCours(cours, true); }), MessageDe([] {}));
  EXPECT_EQ(MessageDe([&] { svc.ModifierPresenceObligatoireCours(cours, false); }),
            TexteServeur(u"SupSvcWCoursEchecAModifPresenceObligatoireCours_D", {cours}));
}

}  // namespace
