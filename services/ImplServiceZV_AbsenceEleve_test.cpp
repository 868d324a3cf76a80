#include "services/ImplServiceZV_AbsenceEleve.h"

#include <gtest/gtest.h>

#include <tuple>

#include "services/testing/ServicesEssai.h"

namespace {

using namespace EssaiServicesZV;

// (week, place) to (week, place), settled, the student's letter model and
// letters sent.
using Periode = std::tuple<uint32_t, uint32_t, uint32_t, uint32_t, bool, uint32_t, int32_t>;

class AbsenceEleve : public ::testing::Test {
 protected:
  // Five working days of 20 places.
  AbsenceEleve() {
    e.Base()->ParametresTemps()->JoursOuvres().SetValeur(62);
    e.Base()->ParametresTemps()->SetPlacesParJour(20);
  }
  TServicesEssai e;
  TServiceAbsenceEleve* s = e.Service<TServiceAbsenceEleve>();
  TXiAbsenceEleve* table = e.Base()->XiAbsenceEleve();
  uint32_t eleve = TestZV::NouvelArticle(*e.Base()->XiEleve(), e.P.Ident, [](TypeEleve&) {});
  uint32_t fichier = TestZV::NouvelArticle(*e.Base()->XiFichierExterne(), e.P.Ident, [](auto&) {});
  uint32_t lettre = TestZV::NouvelArticle(*e.Base()->XiLettreType(), e.P.Ident,
                                          [&](auto& l) { l.NumeroFichierExterne = fichier; });

  // A stored absence, as the screens make one.
  uint32_t Absence(uint32_t s0, uint32_t p0, uint32_t s1, uint32_t p1, bool AReglee, uint32_t ALettre,
                   int32_t ALettres) {
    return TestZV::NouvelArticle(*table, e.P.Ident, [&](TypeAbsenceEleve& a) {
      a = {0, s0, p0, s1, p1, eleve, AReglee, ALettre, 0, 0, 0, ALettres, 0};
    });
  }
  // The student's absences, by end.
  std::vector<Periode> Periodes() {
    std::vector<Periode> r;
    for (uint32_t n : table->NumerosArticlesDEleveNumero(eleve)) {
      const TypeAbsenceEleve& a = table->GetArticleEx(n)->FContenu;
      r.emplace_back(a.SemaineDebut, a.PlaceDebut, a.SemaineFin, a.PlaceFin, a.Reglee, a.NumeroLettreTypeEleve,
                     a.CompteurLettresEnvoyees);
    }
    return r;
  }
};

TEST_F(AbsenceEleve, ATouchingPeriodOfTheSameSettlementMergesKeepingTheFirstModels) {
  Absence(3, 0, 3, 5, false, lettre, 2);
  EXPECT_FALSE(s->AjouterPeriodeAbsence(eleve, 3, 6, 4, 2, false));
  EXPECT_EQ(Periodes(), (std::vector<Periode>{{3, 0, 4, 2, false, lettre, 2}}));
}

TEST_F(AbsenceEleve, ASettledPeriodInsideAnUnsettledOneSplitsIt) {
  Absence(3, 0, 3, 9, false, lettre, 2);
  EXPECT_FALSE(s->AjouterPeriodeAbsence(eleve, 3, 3, 3, 5, true));
  EXPECT_EQ(Periodes(), (std::vector<Periode>{
                            {3, 0, 3, 2, false, lettre, 2}, {3, 3, 3, 5, true, 0, 0}, {3, 6, 3, 9, false, lettre, 0}}));
}

TEST_F(AbsenceEleve, RemovingTheMiddleKeepsTheRecordBeforeAndCreatesThePartAfter) {
  const uint32_t n = Absence(3, 0, 3, 9, false, lettre, 2);
  EXPECT_FALSE(s->SupprimerPeriodeAbsence(eleve, 3, 3, 3, 5));
  EXPECT_EQ(Periodes(), (std::vector<Periode>{{3, 0, 3, 2, false, lettre, 2}, {3, 6, 3, 9, false, lettre, 0}}));
  EXPECT_EQ(table->GetArticleEx(n)->FContenu.PlaceFin, 2u);
}

TEST_F(AbsenceEleve, APeriodOverALockedWeekGivesTwoAbsences) {
  e.Base()->ParametresTemps()->SetDomaineVerrouillage(TypeDomaine{5});
  const uint32_t fin4 = e.Base()->ParametresTemps()->PlacesParSemaine() - 1;
  EXPECT_FALSE(s->AjouterPeriodeAbsence(eleve, 4, 2, 6, 1, false));
  EXPECT_EQ(Periodes(), (std::vector<Periode>{{4, 2, 4, fin4, false, 0, 0}, {6, 0, 6, 1, false, 0, 0}}));
  // Wholly locked: nothing changes.
  EXPECT_FALSE(s->AjouterPeriodeAbsence(eleve, 5, 0, 5, 3, true));
  EXPECT_EQ(Periodes().size(), 2u);
}

TEST_F(AbsenceEleve, AModelThatIsNotATemplateIsRefusedBeforeAnythingChanges) {
  // A stored model number that names no template (the table refuses one
  // on writing, so it is set in memory).
  const uint32_t n = Absence(3, 0, 3, 5, false, lettre, 2);
  const_cast<TypeAbsenceEleve&>(table->GetArticleEx(n)->FContenu).NumeroLettreTypeEleve = 9999;
  const std::vector<Periode> avant = Periodes();
  EXPECT_THROW(s->AjouterPeriodeAbsence(eleve, 3, 6, 4, 2, false), EExceptionArticleInexistant);
  EXPECT_EQ(Periodes(), avant);
  EXPECT_THROW(s->AjouterPeriodeAbsence(0, 3, 6, 4, 2, false), EExceptionArticleInexistant);
  EXPECT_EQ(Periodes(), avant);
}

}  // namespace
