// The teachers port type's hours, figures, subjects, courses, timetables,
// marks and sorts over a small product base held as the working copy, with
// the demonstration's grid (2 places an hour, 20 a day, Monday to Friday):
// the reserved empty teacher, teachers Paul Martin (a daily maximum of 3
// hours, a yearly contribution of 1233 hundredths) and Léa Petit, a class
// and a room, two subjects, a course placed on weeks 3 and 4 that Paul
// Martin attends and one that no teacher attends. The base has no service
// list, so a change that reaches a client function is refused (its failure
// text tells that the call was made).
#include "webservice/services/SupSvcWEnseignants.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/text/Temps.h"
#include "model/parametres/ParametresZV_Configuration.h"
#include "model/tables/TableZV_RelationRessourceMatiere.h"
#include "print/testing/EmploiDuTempsEssai.h"
#include "rules/SupControleCFA.h"
#include "rules/SupCumulFamille.h"
#include "rules/testing/BaseReglesEssai.h"
#include "webservice/services/SujetsSvcW.h"
#include "webservice/testing/CopieEssaiSvcW.h"
#include "webservice/testing/GrilleEssaiSvcW.h"
#include "webservice/testing/MessageErreurSvcW.h"

namespace {

using TestRegles::NouvelArticle;
using TestSvcW::MessageDe;
using TestSvcW::Semaines;
using TestSvcW::Texte;
using TestSvcW::TexteServeur;
using Cles = TZvSvcWTableauClesEnseignants;
using Chaines = TZvSvcWTableauChaines;
using G = TypeGenreRessource;

const auto Invalides = &TestSvcW::Invalides<TSujetSvcWEnseignant>;

using TestSvcW::SansErreur;

using TestSvcW::Date;

using TestSvcW::Cas;
using TestSvcW::VerifierCas;

class EnseignantsChiffresSvcW : public ::testing::Test {
 protected:
  TestRegles::TBaseReglesEssai e;
  TBaseXiZV* b = &e.B;
  TestSvcW::TCopieEssai copie{b};
  TSvcWEnseignants svc;
  uint32_t vide = 0, t = 0, u = 0, classe = 0, salle = 0, m1 = 0, m2 = 0, cours = 0, autre = 0;

  void SetUp() override {
    TestSvcW::GrilleDeDemonstration(*b);
    vide = e.Ressource(G::Professeur, u"");
    b->XiRessource()->SetNumeroArticleVide(G::Professeur, vide);
    t = e.Ressource(G::Professeur, [](TypeRessource& r) {
      r.Nom = u"Martin";
      r.Prenom = u"Paul";
      r.Code = u"P0001";
      r.MaxHeuresJour = 6;
      r.QuotiteService = 1233;
    });
    u = e.Ressource(G::Professeur, [](TypeRessource& r) {
      r.Nom = u"Petit";
      r.Prenom = u"Léa";
      r.Code = u"P0002";
    });
    classe = e.Ressource(G::Classe, u"Seconde");
    salle = e.Ressource(G::Salle, u"Salle 1");
    m1 = NouvelArticle(*b->XiMatiere(), e.E.Ident, [](TypeMatiere& m) { m.Libelle = u"Mathématiques"; });
    m2 = NouvelArticle(*b->XiMatiere(), e.E.Ident, [](TypeMatiere& m) { m.Libelle = u"Français"; });
    // Tuesday 10:30 on weeks 3 and 4.
    cours = e.CoursPlace(25, 2, Semaines({3, 4}), [](TypeCours& c) { c.ParenteCours = CoursSimple; });
    autre = e.CoursPlace(2, 2, Semaines({1}), [](TypeCours& c) { c.ParenteCours = CoursSimple; });
    e.RelationCours(cours, t, Semaines({3, 4}));
    e.RelationCours(cours, classe, Semaines({3, 4}));
    e.RelationCours(autre, classe, Semaines({1}));
    DefinirCopieDeTravailSvcW(&copie);
  }
  void TearDown() override { DefinirCopieDeTravailSvcW(nullptr); }

  void Changer(uint32_t ARessource, const std::function<void(TypeRessource&)>& AChanger) {
    TestSvcW::ChangerArticle<TypeRessource>(*b->XiRessource(), ARessource, AChanger);
  }
};

TEST_F(EnseignantsChiffresSvcW, HoursAreReadFromEachKeyAndCheckedBeforeAnyCall) {
  EXPECT_EQ(svc.MHJTableauDEnseignants({t, u}, u""), (Chaines{u"3" + Traduction(u"SupConstH") + u"00", u""}));
  EXPECT_EQ(svc.MHJTableauDEnseignants({t, u}, u":"), (Chaines{u"3:00", u""}));
  EXPECT_EQ(svc.MHJEnseignant(t, u"h"), u"3h00");
  EXPECT_EQ(svc.MHHEnseignant(t, u"h"), u"");
  EXPECT_EQ(svc.ApportsAnnuelsTableauDEnseignants({t, u}, u""), (Chaines{u"12h20", u""}));
  EXPECT_EQ(svc.ApportAnnuelEnseignant(t, u":"), u"12:20");
  EXPECT_EQ(MessageDe([&] { svc.MHJTableauDEnseignants({t, classe, 0}, u""); }), Invalides({classe, 0}));
  VerifierCas({
      {[&] { svc.ModifierMHJEnseignant(t, u"1h15"); }, Texte(u"SupSvcWMatieresMHNonCompatiblepasHoraire")},
      {[&] { svc.ModifierMHJEnseignant(t, u"11h"); }, Texte(u"SupSvcWMatieresSeuilJourDepasse")},
      {[&] { svc.ModifierMHHEnseignant(t, u"51h"); }, Texte(u"SupSvcWMatieresSeuilJourDepasse")},
      {[&] { svc.ModifierMHJEnseignant(t, u" 3h"); }, Texte(u"SupSvcWMatieresMHAvecEspaces")},
      {[&] { svc.ModifierMHJEnseignant(classe, u"3h"); }, Invalides({classe})},
      // The current value calls nothing; the empty text clears, through the
      // client function.
      {[&] { svc.ModifierMHJEnseignant(t, u"3h00"); }, SansErreur()},
      {[&] { svc.ModifierMHJEnseignant(t, u""); }, TexteServeur(u"SupSvcWEnseignantsEchecModificationMHJ_D", {t})},
      {[&] { svc.ModifierMHHEnseignant(t, u"50h"); }, TexteServeur(u"SupSvcWEnseignantsEchecModificationMHH_D", {t})},
      {[&] { svc.ModifierMHHEnseignant(u, u""); }, SansErreur()},
      // 12h20 is 740 minutes, 1233 hundredths to the nearest: the current
      // value.
      {[&] { svc.ModifierApportAnnuelEnseignant(t, u"12h20"); }, SansErreur()},
      {[&] { svc.ModifierApportAnnuelEnseignant(t, u"12h21"); },
       TexteServeur(u"SupSvcWEnseignantsEchecModificationApportAnnuel_D", {t})},
      {[&] { svc.ModifierApportAnnuelEnseignant(t, u" 12h20"); }, Texte(u"SupSvcEnseigantsApportAvecEspaces")},
      {[&] { svc.ModifierApportAnnuelEnseignant(t, u"12h75"); }, Texte(u"SupSvcWMatieresMHChampMalForme")},
      {[&] { svc.ModifierApportAnnuelEnseignant(u, u""); }, SansErreur()},
  });
}

TEST_F(EnseignantsChiffresSvcW, YearlyFiguresReadEmptyWithoutOccupationAndADashWithoutAvailableTime) {
  EXPECT_EQ(svc.OccupationsAnnuellesTableauDEnseignants({u}, u""), Chaines{u""});
  EXPECT_EQ(svc.TauxOccupationAnnuelleEnseignant(u), u"");
  EXPECT_EQ(svc.VolumeHoraireAnnuelEnseignant(u, u""), u"");
  // The weighted occupation equal to the plain one: no weighting text.
  Changer(u, [](TypeRessource& r) { r.TauxOccupation1 = r.OccupationPondere1 = 90; });
  EXPECT_EQ(svc.PonderationEnseignant(u), u"");
  EXPECT_EQ(svc.OccupationAnnuelleEnseignant(u, u""), u"1h30");
  EXPECT_EQ(svc.OccupationAnnuelleEnseignant(u, u":"), u"1:30");
  EXPECT_NE(svc.TauxOccupationAnnuelleEnseignant(u), u"-");
  b->ParametresTemps()->JoursOuvres().SetValeur(0);
  EXPECT_EQ(svc.TauxOccupationAnnuelleTableauDEnseignants({u, t}), (Chaines{u"-", u""}));
  EXPECT_EQ(MessageDe([&] { svc.PonderationsTableauDEnseignants({salle}); }), Invalides({salle}));
}

// The control totals with the control on, then off: off, every total reads
// empty, even after a teacher computed with it on.
TEST_F(EnseignantsChiffresSvcW, ControlTotalsAreComputedPerTeacherAndEmptyWithTheControlOff) {
  ReinitialiserControleCFA();
  InitialiserCumulsFamilles();
  b->ParametresConfiguration()->SetCFAActive(true);
  b->ParametresStatutProfesseur()->SetSeuilHSS(3500);
  DeterminerFamillesCFA(b);
  NouvelArticle(*b->XiQuotitesProfesseur(), e.E.Ident, [&](TypeQuotitesProfesseur& q) {
    q.NumeroProfesseur = t;
    q.Quotites.Vider();
    q.Quotites.SetValeur(3, 2000);
  });
  // Twenty hours available on week 3 for T; none for U, computed afresh.
  EXPECT_EQ(svc.T2RealTableauDEnseignants({t, u}), (Chaines{u"20h00", u""}));
  EXPECT_EQ(svc.T2RealEnseignant(t), u"20h00");
  EXPECT_EQ(svc.T1Enseignant(t), u"");
  b->ParametresConfiguration()->SetCFAActive(false);
  for (const auto& lire :
       {&TSvcWEnseignants::T1TableauDEnseignants, &TSvcWEnseignants::T2ConvTableauDEnseignants,
        &TSvcWEnseignants::T2RealTableauDEnseignants, &TSvcWEnseignants::T3TableauDEnseignants})
    EXPECT_EQ((svc.*lire)({t, u}), (Chaines{u"", u""}));
  EXPECT_EQ(svc.T2RealEnseignant(t), u"");
  EXPECT_EQ(MessageDe([&] { svc.T3Enseignant(vide); }), Invalides({vide}));
  LibererCumulsFamilles();
  ReinitialiserControleCFA();
}

TEST_F(EnseignantsChiffresSvcW, SubjectsTaughtAreTheTeachersRelationsAndChangesCheckBothKeys) {
  for (const auto& [genre, ressource, matiere] :
       {std::tuple{G::Professeur, t, m2}, std::tuple{G::Professeur, t, m1}, std::tuple{G::Classe, classe, m1},
        std::tuple{G::Professeur, u, m2}})
    NouvelArticle(*b->XiRelationRessourceMatiere(), e.E.Ident, [&](TypeRelationRessourceMatiere& r) {
      r.GenreRessource = genre;
      r.NumeroRessource = ressource;
      r.NumeroMatiere = matiere;
    });
  TXiRelationRessourceMatiere& relations = *b->XiRelationRessourceMatiere();
  ASSERT_TRUE(relations.AccederParNumero(1));
  EXPECT_EQ(svc.MatieresEnseignant(t), (TZvSvcWTableauClesMatieres{m1, m2}));
  EXPECT_EQ(svc.MatieresEnseignant(u), TZvSvcWTableauClesMatieres{m2});
  EXPECT_EQ(relations.NumeroArticleCourant(), 1u);
  VerifierCas({
      {[&] { svc.MatieresEnseignant(classe); }, Invalides({classe})},
      {[&] { svc.AjouterMatiereEnseignant(salle, 999); }, Invalides({salle})},
      {[&] { svc.AjouterMatiereEnseignant(t, 999); }, TestSvcW::Compose(TSujetSvcWMatiere::Invalides, {999})},
      {[&] { svc.AjouterMatiereEnseignant(t, m1); },
       TexteServeur(u"SupSvcWEnseignantsEchecAjoutMatiere_DD", {t, m1})},
      {[&] { svc.EnleverMatiereEnseignant(u, m2); },
       TexteServeur(u"SupSvcWEnseignantsEchecSuppressionMAtiere_DD", {u, m2})},
  });
}

TEST_F(EnseignantsChiffresSvcW, CoursesOfATeacherAndWeeksInACourse) {
  EXPECT_EQ(svc.CoursEnseignant(t), TZvSvcWTableauClesCours{cours});
  EXPECT_EQ(svc.CoursEnseignant(u), TZvSvcWTableauClesCours{});
  // Week 3's Tuesday is 15 September 2026, in either order.
  EXPECT_EQ(svc.CoursEnseignantEntre2Dates(t, Date(2026, 9, 14), Date(2026, 9, 15)), TZvSvcWTableauClesCours{cours});
  EXPECT_EQ(svc.CoursEnseignantEntre2Dates(t, Date(2026, 9, 15), Date(2026, 9, 14)), TZvSvcWTableauClesCours{cours});
  EXPECT_EQ(svc.CoursEnseignantEntre2Dates(t, Date(2026, 9, 16), Date(2026, 9, 18)), TZvSvcWTableauClesCours{});
  EXPECT_EQ(svc.EnseignantsCours(cours), Cles{t});
  EXPECT_EQ(svc.EnseignantsCours(autre), Cles{});
  EXPECT_EQ(svc.DomaineEnseignantDansLeCours(t, cours), (TZvSvcWTableauSemaines{3, 4}));
  EXPECT_EQ(svc.DomaineEnseignantDansLeCours(t, autre), TZvSvcWTableauSemaines{});
  VerifierCas({
      {[&] { svc.CoursEnseignant(classe); }, Invalides({classe})},
      {[&] { svc.EnseignantsCours(999); }, TestSvcW::Compose(TSujetSvcWCours::Invalides, {999})},
      {[&] { svc.ModifierDomaineEnseignantDansLeCours(t, autre, {}); }, SansErreur()},
      {[&] { svc.ModifierDomaineEnseignantDansLeCours(t, autre, {53}); },
       Texte(u"SupSvcWCoursSemaineHorsLimites_D", {52})},
      // A refusal of the data server: the teacher, the course, CR LF and the
      // server-error text.
      {[&] { svc.ModifierDomaineEnseignantDansLeCours(t, autre, {3, 4}); },
       TexteServeur(u"SupSvcWEnseignantsEchecModificationDomaine_DD", {t, autre})},
      {[&] { svc.ModifierDomaineEnseignantDansLeCours(t, cours, {}); },
       TexteServeur(u"SupSvcWEnseignantsEchecModificationDomaine_DD", {t, cours})},
  });
  EXPECT_EQ(svc.DomaineEnseignantDansLeCours(t, cours), (TZvSvcWTableauSemaines{3, 4}));
}

TEST_F(EnseignantsChiffresSvcW, MarksAreThoseOfTheTeachersOwnRelationAndSortsFollowTheirIndex) {
  // Only T is related to itself: U is never extracted.
  e.RelationRessources(t, t);
  svc.ExtraireEnseignant(t, true);
  EXPECT_TRUE(svc.EnseignantEstExtrait(t));
  EXPECT_FALSE(svc.EnseignantEstExtrait(u));
  EXPECT_EQ(svc.RestreindreTableauDEnseignantsAuxEnseignantsExtraits({u, t, t}), (Cles{t, t}));
  EXPECT_EQ(MessageDe([&] { svc.RestreindreTableauDEnseignantsAuxEnseignantsExtraits({t, classe}); }),
            Invalides({classe}));
  svc.ExtraireTableauDEnseignants({t, u}, false);
  EXPECT_FALSE(svc.EnseignantEstExtrait(t));
  // The valid keys stay marked when an invalid one is reported.
  EXPECT_EQ(MessageDe([&] { svc.ExtraireTableauDEnseignants({t, 999999}, true); }), Invalides({999999}));
  EXPECT_TRUE(svc.EnseignantEstExtrait(t));

  EXPECT_EQ(svc.TrierTableauDEnseignantsParCle({u, t, u}), (Cles{t, u, u}));
  EXPECT_EQ(svc.TrierTableauDEnseignantsParNomPrenomEtCode({u, t}), (Cles{t, u}));
  // By first name: Léa Petit before Paul Martin.
  EXPECT_EQ(svc.TrierTableauDEnseignantsParPrenomEtNom({t, u}), (Cles{u, t}));
  EXPECT_EQ(svc.TrierTableauDEnseignantsParIdentifiant({t}), Cles{t});
  EXPECT_EQ(MessageDe([&] { svc.TrierTableauDEnseignantsParCle({t, vide, salle}); }), Invalides({vide, salle}));
}

// The timetables over the small timetable of the tests: its teacher attends
// the first course of the promotion.
class EnseignantsIcalSvcW : public ::testing::Test {
 protected:
  TestZV::TEmploiDuTempsEssai f;
  TestSvcW::TCopieEssai copie{f.B};
  TSvcWEnseignants svc;

  void SetUp() override { DefinirCopieDeTravailSvcW(&copie); }
  void TearDown() override { DefinirCopieDeTravailSvcW(nullptr); }

  Chaines Textes(const Cles& ACles) {
    return svc.IcalEmploiDuTempsTableauDEnseignants(ACles, {3, 4}, false, false, false, false, true, false, false, 1,
                                                    1, 0, 1, 0, 0, 1);
  }
};

TEST_F(EnseignantsIcalSvcW, OneTextPerTeacherKeyInOrderAndOnlyTeacherKeys) {
  EXPECT_TRUE(Textes({}).empty());
  const Chaines deux = Textes({f.Prof, f.Prof});
  ASSERT_EQ(deux.size(), 2u);
  EXPECT_EQ(deux[0], deux[1]);
  EXPECT_EQ(TestZV::CompterIcal(plat::ToUtf8(deux[0]), "BEGIN:VEVENT\r\n"), 2u);
  EXPECT_NE(plat::ToUtf8(deux[0]).find("Seconde"), std::string::npos);
  // The single form is the array form's text.
  EXPECT_EQ(svc.IcalEmploiDuTempsEnseignant(f.Prof, {3, 4}, false, false, false, false, true, false, false, 1, 1, 0,
                                            1, 0, 0, 1),
            deux[0]);
  // A class related to itself is no teacher.
  EXPECT_EQ(MessageDe([&] { Textes({f.Promotion}); }), Invalides({f.Promotion}));
  EXPECT_EQ(MessageDe([&] { Textes({f.Prof, f.Salle, 999}); }), Invalides({f.Salle, 999}));
}

}  // namespace
