/*
 * Exercises the absence service through its public operations against a base built for each test,
 * and reads the stored absences back as tuples. Starting absences are written straight into the
 * table, so a test can set up neighbours, models and counters before the service merges, cuts or
 * refuses anything. A null result stands for plain success, a refusal is expected as an exception,
 * and the array forms return a result object that lists their failures. Two further tests check
 * the proxy: the order of its operations and the serialisers of its article numbers.
 */
#include "services/ImplServiceZV_AbsenceEleve.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <tuple>

#include "app/runtime/ResultatTableau.h"
#include "net/services/SerialisateurParametre.h"
#include "services/testing/ServicesEssai.h"

namespace {

using namespace EssaiServicesZV;

// (week, place) to (week, place), settled, the student's letter model and
// letters sent.
using Periode = std::tuple<uint32_t, uint32_t, uint32_t, uint32_t, bool, uint32_t, int32_t>;

// Builds one base per test with one student, one external file and one letter model that refers to
// that file. The members depend on each other in declaration order, and all of them are
// initialised before the constructor body sets the time grid.
class AbsenceEleve : public ::testing::Test {
 protected:
  // Five working days of 20 places.
  AbsenceEleve() {
    // 62 is 2+4+8+16+32, so bits 1 to 5 are set, one for each of the five working days.
    e.Base()->ParametresTemps()->JoursOuvres().SetValeur(62);
    e.Base()->ParametresTemps()->SetPlacesParJour(20);
  }
  // Must stay the first member: the service, the table and the three article numbers below are all
  // initialised from it.
  TServicesEssai e;
  TServiceAbsenceEleve* s = e.Service<TServiceAbsenceEleve>();
  TXiAbsenceEleve* table = e.Base()->XiAbsenceEleve();
  uint32_t eleve = TestZV::NouvelArticle(*e.Base()->XiEleve(), e.P.Ident, [](TypeEleve&) {});
  uint32_t fichier = TestZV::NouvelArticle(*e.Base()->XiFichierExterne(), e.P.Ident, [](auto&) {});
  // The lambda reads fichier, so fichier has to be declared, and therefore initialised, before
  // this member.
  uint32_t lettre = TestZV::NouvelArticle(*e.Base()->XiLettreType(), e.P.Ident,
                                          [&](auto& l) { l.NumeroFichierExterne = fichier; });

  // A stored absence, as the screens make one.
  uint32_t Absence(uint32_t s0, uint32_t p0, uint32_t s1, uint32_t p1, bool AReglee, uint32_t ALettre,
                   int32_t ALettres) {
    // Goes through the table helper and not through AjouterPeriodeAbsence, so the service merges
    // and cuts nothing here. A test can thus store two neighbouring periods exactly as it gives
    // them.
    return TestZV::NouvelArticle(*table, e.P.Ident, [&](TypeAbsenceEleve& a) {
      // The values are positional and follow the field order of TypeAbsenceEleve; a field added or
      // moved there shifts what each value here means.
      a = {0, s0, p0, s1, p1, eleve, AReglee, ALettre, 0, 0, 0, ALettres, 0};
    });
  }
  // The student's absences, by end.
  std::vector<Periode> Periodes() {
    // Keeps seven values per absence. The other models and the SMS counter are not part of the
    // tuple, so a test that cares about them has to read the article itself.
    std::vector<Periode> r;
    for (uint32_t n : table->NumerosArticlesDEleveNumero(eleve)) {
      const TypeAbsenceEleve& a = table->GetArticleEx(n)->FContenu;
      r.emplace_back(a.SemaineDebut, a.PlaceDebut, a.SemaineFin, a.PlaceFin, a.Reglee, a.NumeroLettreTypeEleve,
                     a.CompteurLettresEnvoyees);
    }
    return r;
  }
};

// Place 6 directly follows place 5 of the same week, so the two periods touch without overlapping.
// The result runs from (3,0) to (4,2) as one absence, and the new period, which brings no model or
// count of its own, takes over the stored letter model and its 2 letters.
TEST_F(AbsenceEleve, ATouchingPeriodOfTheSameSettlementMergesKeepingTheFirstModels) {
  Absence(3, 0, 3, 5, false, lettre, 2);
  // The returned reference converts to false when it is null, which is how this operation reports
  // success.
  EXPECT_FALSE(s->AjouterPeriodeAbsence(eleve, 3, 6, 4, 2, false));
  EXPECT_EQ(Periodes(), (std::vector<Periode>{{3, 0, 4, 2, false, lettre, 2}}));
}

// Places 0 to 9 are cut by a settled 3 to 5 into 0-2, 3-5 and 6-9. Both unsettled parts keep the
// letter model, but only the first keeps the count of 2; the last starts at 0, so the letters sent
// are not counted twice. The settled part starts without model or count.
TEST_F(AbsenceEleve, ASettledPeriodInsideAnUnsettledOneSplitsIt) {
  Absence(3, 0, 3, 9, false, lettre, 2);
  EXPECT_FALSE(s->AjouterPeriodeAbsence(eleve, 3, 3, 3, 5, true));
  EXPECT_EQ(Periodes(), (std::vector<Periode>{
                            {3, 0, 3, 2, false, lettre, 2}, {3, 3, 3, 5, true, 0, 0}, {3, 6, 3, 9, false, lettre, 0}}));
}

// Cutting 3-5 out of 0-9 leaves 0-2 and 6-9. The stored article is shortened and not replaced, so
// its number stays valid for the part before the cut, while the part after is a new article with
// the same model and a count of 0.
TEST_F(AbsenceEleve, RemovingTheMiddleKeepsTheRecordBeforeAndCreatesThePartAfter) {
  const uint32_t n = Absence(3, 0, 3, 9, false, lettre, 2);
  EXPECT_FALSE(s->SupprimerPeriodeAbsence(eleve, 3, 3, 3, 5));
  EXPECT_EQ(Periodes(), (std::vector<Periode>{{3, 0, 3, 2, false, lettre, 2}, {3, 6, 3, 9, false, lettre, 0}}));
  // Read through the number from before the removal: the same article now ends at place 2.
  EXPECT_EQ(table->GetArticleEx(n)->FContenu.PlaceFin, 2u);
}

TEST_F(AbsenceEleve, APeriodOverALockedWeekGivesTwoAbsences) {
  e.Base()->ParametresTemps()->SetDomaineVerrouillage(TypeDomaine{5});
  // Places count from 0, so the last place of a week is the number of places per week less one.
  const uint32_t fin4 = e.Base()->ParametresTemps()->PlacesParSemaine() - 1;
  // The request runs from (4,2) to (6,1) across locked week 5. It is cut at the week's edges: the
  // first absence stops at the last place of week 4 and the second starts at place 0 of week 6.
  EXPECT_FALSE(s->AjouterPeriodeAbsence(eleve, 4, 2, 6, 1, false));
  EXPECT_EQ(Periodes(), (std::vector<Periode>{{4, 2, 4, fin4, false, 0, 0}, {6, 0, 6, 1, false, 0, 0}}));
  // Wholly locked: nothing changes.
  EXPECT_FALSE(s->AjouterPeriodeAbsence(eleve, 5, 0, 5, 3, true));
  // The request inside week 5 leaves nothing to add, and it ends as a success without an absence,
  // not as an error.
  EXPECT_EQ(Periodes().size(), 2u);
}

TEST_F(AbsenceEleve, AModelThatIsNotATemplateIsRefusedBeforeAnythingChanges) {
  // A stored model number that names no template (the table refuses one
  // on writing, so it is set in memory).
  const uint32_t n = Absence(3, 0, 3, 5, false, lettre, 2);
  // The merge would carry this stored number into the merged absence, so the request fails on a
  // reference that the caller never passed.
  const_cast<TypeAbsenceEleve&>(table->GetArticleEx(n)->FContenu).NumeroLettreTypeEleve = 9999;
  // Taken after the number was altered, so the comparison below expects 9999 to be still there and
  // the period to end at (3,5) as before.
  const std::vector<Periode> avant = Periodes();
  EXPECT_THROW(s->AjouterPeriodeAbsence(eleve, 3, 6, 4, 2, false), EExceptionArticleInexistant);
  EXPECT_EQ(Periodes(), avant);
  // Student number 0 names no article, and the same exception type is raised as for the model.
  EXPECT_THROW(s->AjouterPeriodeAbsence(0, 3, 6, 4, 2, false), EExceptionArticleInexistant);
  EXPECT_EQ(Periodes(), avant);
}

// Pins the position of each operation in the proxy. The names stand in the declaration order of
// the service's header, so inserting or moving an operation there shifts the indexes and fails
// here.
TEST_F(AbsenceEleve, ItsSixteenOperationsSitAtIndexesThreeToEighteen) {
  const std::vector<Chaine> noms{u"AjouterPeriodeAbsence",
                                 u"SupprimerPeriodeAbsence",
                                 u"ModifierReglement",
                                 u"ModifierReglementTableau",
                                 u"ModifierLettreTypeEleve",
                                 u"ModifierLettreTypeResponsable",
                                 u"ModifierLettreTypeEleveTableau",
                                 u"ModifierLettreTypeResponsableTableau",
                                 u"ModifierSMSTypeEleve",
                                 u"ModifierSMSTypeResponsable",
                                 u"ModifierSMSTypeEleveTableau",
                                 u"ModifierSMSTypeResponsableTableau",
                                 u"ModifierCompteurLettresEnvoyees",
                                 u"ModifierCompteurSMSEnvoyes",
                                 u"Supprimer",
                                 u"SupprimerTableau"};
  TRef<TProxyGeneriqueServiceInvocable> p = CreerProxyService<IServiceAbsenceEleve>();
  // Three methods come before the service's own, which gives 19 in all, with the last one at index
  // 18. The assertion stops the test before the loop could ask for an index past the end.
  ASSERT_EQ(p->NombreMethodes(), 3 + 16);
  for (size_t i = 0; i < noms.size(); ++i) EXPECT_EQ(p->InfoMethode(static_cast<int>(3 + i)).Nom, noms[i]);
}

// Compares the description of each parameter's serialiser with that of the table its number
// belongs to. A parameter bound to the wrong table, for instance a letter model declared as an SMS
// model, shows up as a different text.
TEST_F(AbsenceEleve, ItsProxyCarriesTheNumbersOfEachTableItNames) {
  TRef<IProxyServiceInvocable> proxy = e.Liste->ProxyDeService(IServiceAbsenceEleve::IID);
  EXPECT_EQ(proxy->GetVisibilite(), 4u);
  auto* p = dynamic_cast<TProxyGeneriqueServiceInvocable*>(proxy.get());
  ASSERT_NE(p, nullptr);
  const Chaine eleves = SerialisateurNumeroArticle(e.Base()->XiEleve())->Decrire();
  const Chaine absences = SerialisateurNumeroArticle(table)->Decrire();
  const Chaine lettres = SerialisateurNumeroArticle(e.Base()->XiLettreType())->Decrire();
  const Chaine sms = SerialisateurNumeroArticle(e.Base()->XiSMSType())->Decrire();
  const struct {
    const char16_t* Methode;
    const char16_t* Chemin;
    // A reference to one of the four strings above, which have to outlive this array.
    const Chaine& Attendu;
  } cas[] = {
      {u"AjouterPeriodeAbsence", u"ANumeroEleve", eleves},
      {u"SupprimerPeriodeAbsence", u"ANumeroEleve", eleves},
      {u"ModifierReglement", u"ANumeroAbsenceEleve", absences},
      {u"ModifierReglementTableau", u"ATableauAbsences.Elements", absences},
      {u"ModifierLettreTypeEleve", u"ANumeroAbsenceEleve", absences},
      {u"ModifierLettreTypeEleve", u"ANumeroLettreTypeEleve", lettres},
      {u"ModifierLettreTypeResponsable", u"ANumeroLettreTypeResponsable", lettres},
      {u"ModifierLettreTypeEleveTableau", u"ATableauAbsences.Elements", absences},
      {u"ModifierLettreTypeEleveTableau", u"ANumeroLettreTypeEleve", lettres},
      {u"ModifierLettreTypeResponsableTableau", u"ANumeroLettreTypeResponsable", lettres},
      {u"ModifierSMSTypeEleve", u"ANumeroSMSTypeEleve", sms},
      {u"ModifierSMSTypeResponsable", u"ANumeroAbsenceEleve", absences},
      {u"ModifierSMSTypeResponsable", u"ANumeroSMSTypeResponsable", sms},
      {u"ModifierSMSTypeEleveTableau", u"ANumeroSMSTypeEleve", sms},
      {u"ModifierSMSTypeResponsableTableau", u"ATableauAbsences.Elements", absences},
      {u"ModifierSMSTypeResponsableTableau", u"ANumeroSMSTypeResponsable", sms},
      {u"ModifierCompteurLettresEnvoyees", u"ANumeroAbsenceEleve", absences},
      {u"ModifierCompteurSMSEnvoyes", u"ANumeroAbsenceEleve", absences},
      {u"Supprimer", u"ANumeroAbsenceEleve", absences},
      {u"SupprimerTableau", u"ATableauAbsences.Elements", absences},
  };
  for (const auto& c : cas) {
    // The path is a parameter name, or for an array the parameter followed by ".Elements", which
    // reaches the serialiser of the items and not that of the array.
    TInfoParametreServiceInvocable* info = p->ChercherInfoMethode(c.Methode)->InfoParametreDeNom(c.Chemin);
    // Ends the test on an unknown path, before the null pointer is used in the next check; the
    // message names the method and the path.
    ASSERT_NE(info, nullptr) << plat::ToUtf8(c.Methode) << " " << plat::ToUtf8(c.Chemin);
    EXPECT_EQ(info->Serialisateur->Decrire(), c.Attendu) << plat::ToUtf8(c.Methode) << " " << plat::ToUtf8(c.Chemin);
  }
  // The counters cross as they are.
  EXPECT_NE(p->ChercherInfoMethode(u"ModifierCompteurSMSEnvoyes")->InfoParametreDeNom(u"ANombreSMSEnvoyes")->Serialisateur->Decrire(),
            absences);
}

// Each row pairs one modification with a check of the field it has to set, and each runs on an
// absence of its own.
TEST_F(AbsenceEleve, EachSingleFieldModificationChangesItsFieldAlone) {
  const uint32_t sms = TestZV::NouvelArticle(*e.Base()->XiSMSType(), e.P.Ident, [](auto&) {});
  const struct {
    std::function<TRef<IResultat>(uint32_t)> Modifier;
    std::function<bool(const TypeAbsenceEleve&)> Voir;
  } cas[] = {
      {[&](uint32_t n) { return s->ModifierLettreTypeEleve(n, lettre); },
       [&](const TypeAbsenceEleve& a) { return a.NumeroLettreTypeEleve == lettre; }},
      {[&](uint32_t n) { return s->ModifierLettreTypeResponsable(n, lettre); },
       [&](const TypeAbsenceEleve& a) { return a.NumeroLettreTypeResponsable == lettre; }},
      {[&](uint32_t n) { return s->ModifierSMSTypeEleve(n, sms); },
       [&](const TypeAbsenceEleve& a) { return a.NumeroSMSTypeEleve == sms; }},
      {[&](uint32_t n) { return s->ModifierSMSTypeResponsable(n, sms); },
       [&](const TypeAbsenceEleve& a) { return a.NumeroSMSTypeResponsable == sms; }},
      {[&](uint32_t n) { return s->ModifierCompteurLettresEnvoyees(n, 4); },
       [&](const TypeAbsenceEleve& a) { return a.CompteurLettresEnvoyees == 4; }},
      {[&](uint32_t n) { return s->ModifierCompteurSMSEnvoyes(n, 5); },
       [&](const TypeAbsenceEleve& a) { return a.CompteurSMSEnvoyes == 5; }},
  };
  for (size_t i = 0; i < std::size(cas); ++i) {
    // Row i uses week 10 + i, places 0 to 3, so the six absences lie in weeks 10 to 15 and neither
    // overlap nor touch.
    const uint32_t n = Absence(static_cast<uint32_t>(10 + i), 0, static_cast<uint32_t>(10 + i), 3, false, 0, 0);
    // A copy, not a reference: it has to keep the values from before the modification.
    TypeAbsenceEleve attendu = table->GetArticleEx(n)->FContenu;
    EXPECT_EQ(cas[i].Modifier(n), nullptr) << i;
    const TypeAbsenceEleve& lu = table->GetArticleEx(n)->FContenu;
    EXPECT_TRUE(cas[i].Voir(lu)) << i;
    // Nothing else changed: set the changed field back and compare.
    TypeAbsenceEleve remis = lu;
    remis.NumeroLettreTypeEleve = attendu.NumeroLettreTypeEleve;
    remis.NumeroLettreTypeResponsable = attendu.NumeroLettreTypeResponsable;
    remis.NumeroSMSTypeEleve = attendu.NumeroSMSTypeEleve;
    remis.NumeroSMSTypeResponsable = attendu.NumeroSMSTypeResponsable;
    remis.CompteurLettresEnvoyees = attendu.CompteurLettresEnvoyees;
    remis.CompteurSMSEnvoyes = attendu.CompteurSMSEnvoyes;
    EXPECT_EQ(std::memcmp(&remis, &attendu, sizeof attendu), 0) << i;
  }
  // A model that is not a template is refused, the absence unchanged.
  const uint32_t n = Absence(20, 0, 20, 3, false, 0, 0);
  EXPECT_THROW(s->ModifierLettreTypeEleve(n, 9999), std::exception);
  EXPECT_EQ(table->GetArticleEx(n)->FContenu.NumeroLettreTypeEleve, 0u);
}

// Unlike the single-field changes, a change of settlement can alter neighbouring absences: once
// settled, 0-5 touches the settled 6-9 and they become 0-9. The counts add up, 2 + 1 = 3, and the
// letter model comes from the one absence that has one.
TEST_F(AbsenceEleve, SettlingAnAbsenceReplacesItWithItsModelsAndCounters) {
  const uint32_t n = Absence(3, 0, 3, 5, false, lettre, 2);
  Absence(3, 6, 3, 9, true, 0, 1);
  EXPECT_EQ(s->ModifierReglement(n, true), nullptr);
  // Settled, it merges with the settled period it touches.
  EXPECT_EQ(Periodes(), (std::vector<Periode>{{3, 0, 3, 9, true, lettre, 3}}));
  EXPECT_THROW(s->ModifierReglement(9999, true), std::exception);
}

// Places an absent number between two valid ones, so that going on after the failure is visible:
// the item behind it must be changed too.
TEST_F(AbsenceEleve, TheArrayFormsGoOnPastAMissingAbsenceAndReportIt) {
  const uint32_t a = Absence(3, 0, 3, 5, false, 0, 0);
  const uint32_t b = Absence(8, 0, 8, 5, false, 0, 0);
  const uint32_t absente = 9999;
  TRef<IResultat> r = s->ModifierLettreTypeEleveTableau(TCardinalDynArray{a, absente, b}, lettre, OOT_ContinuerSiErreur);
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  // Two of the three items succeed; the absent number is the one reported as a failure.
  EXPECT_EQ(tableau->NombreSucces(), 2);
  EXPECT_EQ(tableau->Echecs().GetItems(), std::vector<uint32_t>{absente});
  EXPECT_EQ(table->GetArticleEx(a)->FContenu.NumeroLettreTypeEleve, lettre);
  EXPECT_EQ(table->GetArticleEx(b)->FContenu.NumeroLettreTypeEleve, lettre);
  // Under the first option the first failure raises; the items before it
  // stay done.
  EXPECT_THROW(s->ModifierReglementTableau(TCardinalDynArray{b, absente}, true, OOT_AnnulerSiErreur), std::exception);
  // The failure does not undo the deletion of the first absence, which is why the final list holds
  // week 8 only.
  r = s->SupprimerTableau(TCardinalDynArray{a, absente}, OOT_ContinuerSiErreur);
  tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->Echecs().GetItems(), std::vector<uint32_t>{absente});
  // The absence of week 8 is settled although the call that settled it raised on its second item,
  // and it still has the letter model set at the start.
  EXPECT_EQ(Periodes(), (std::vector<Periode>{{8, 0, 8, 5, true, lettre, 0}}));
}

}  // namespace
