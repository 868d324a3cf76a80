/*
 * Adds small courses with fixed figures to the family totals, then checks the rows both directly
 * and through the readers. The fixture's tests begin with ModeCFA, because a course reaches only
 * the rows of families that are followed at that moment. The table and the list of families belong
 * to the whole process, so SetUp makes them anew and TearDown frees them. The cursor of the
 * resource table says whose rows are added to, read or reset.
 */
#include "rules/SupCumulFamille.h"

#include <gtest/gtest.h>

#include "rules/testing/BaseReglesEssai.h"

namespace {

using G = TypeGenreRessource;
using TestRegles::NouvelArticle;

// A base in apprenticeship mode with the family "CFA" of subjects, its
// rubrics "T1" and "T2", a subject in each and a teacher; the totals
// table made.
struct TotauxFamilles : ::testing::Test {
  TestRegles::TBaseReglesEssai e;
  TBaseXiZV* b = &e.B;
  uint32_t Cfa = 0, T1 = 0, T2 = 0, MatiereT1 = 0, MatiereT2 = 0, Prof = 0;
  TPossede<TFixedArrayOfValeurHebdomadaire> Hebdo = CreerPossede<TFixedArrayOfValeurHebdomadaire>();
  TPossede<TFixedArrayOfValeurHebdomadaire> HebdoPondere = CreerPossede<TFixedArrayOfValeurHebdomadaire>();
  TPossede<TFixedArrayOfValeurMensuelle> Mensuel = CreerPossede<TFixedArrayOfValeurMensuelle>();
  TPossede<TFixedArrayOfValeurMensuelle> MensuelPondere = CreerPossede<TFixedArrayOfValeurMensuelle>();

  void SetUp() override {
    InitialiserCumulsFamilles();
    Cfa = NouvelArticle(*e.B.XiFamille(), e.E.Ident, [](TypeFamille& f) {
      f.Nom = u"Cfa";
      f.Genres = {GF_Matieres};
    });
    e.B.XiFamille()->FNumeroFamilleCFA = Cfa;
    T1 = Rubrique(u"T1");
    T2 = Rubrique(u"T2");
    // Coefficients are in ten-thousandths, so 15000 is 1.5.
    MatiereT1 = Matiere(u"Atelier", T1, 15000);
    MatiereT2 = Matiere(u"Cours", T2, 0);
    Prof = e.Ressource(G::Professeur);
    // The cursor must stand on the teacher before any Ajouter: the totals take their resource from
    // it, not from a parameter.
    e.B.XiRessource()->AccederParNumero(Prof);
    Hebdo->SetValeur(1, 2);
    // The weighted values are odd, so multiplying by 1.5 ends on a half: 3 gives 4.5 and 5 gives
    // 7.5.
    HebdoPondere->SetValeur(1, 3);
    HebdoPondere->SetValeur(2, 5);
    Mensuel->SetValeur(1, 7);
    MensuelPondere->SetValeur(1, 3);
  }
  void TearDown() override { LibererCumulsFamilles(); }
  uint32_t Rubrique(const Chaine& ANom) {
    return NouvelArticle(*e.B.XiSousFamille(), e.E.Ident, [&](TypeSousFamille& s) {
      s.NumeroFamille = Cfa;
      s.Nom = ANom;
    });
  }
  uint32_t Matiere(const Chaine& ALibelle, uint32_t ARubrique, uint32_t ACoeff) {
    const uint32_t m = e.E.Matiere(ALibelle);
    TypeMatiere x;
    // The record is read, changed and written back whole, so its other fields keep their values.
    e.B.XiMatiere()->Get(m, x);
    x.CoeffCCCA = ACoeff;
    e.B.XiMatiere()->ModifierCS(m, x);
    // This relation is what places the subject in the family and the rubric; without it a course
    // would find no row to fill.
    NouvelArticle(*e.B.XiRelationFamille(), e.E.Ident, [&](TypeRelationFamille& r) {
      r.NumeroElement = m;
      r.GenreFamille = GF_Matieres;
      r.NumeroFamille = Cfa;
      r.NumeroSousFamille = ARubrique;
    });
    return m;
  }
  void Ajouter(uint32_t AMatiere) {
    AjouterCumulsRessourceCourante(AMatiere, 1, 2, 10, 20, *Hebdo, *HebdoPondere, *Mensuel, *MensuelPondere, b);
  }
  void ModeCFA(bool AActif) {
    // Switching the parameter does not touch the list of families, so it is determined again at
    // once.
    e.B.ParametresConfiguration()->SetCFAActive(AActif);
    DeterminerFamillesCFA(b);
  }
  const TypeCumulFamille* Ligne(uint32_t ARubrique) {
    // A missing row has number 0, which ends as nullptr here. The pointer leads into the table's
    // own article, not to a copy.
    const auto* a = CumulsFamilles()->GetArticle(CumulsFamilles()->NumeroDeLigne(true, Prof, Cfa, ARubrique));
    return a ? &a->FContenu : nullptr;
  }
};

TEST_F(TotauxFamilles, SansModeCFARienNEstSuivi) {
  ModeCFA(false);
  EXPECT_TRUE(FamillesSuiviesCFA().empty());
  Ajouter(MatiereT2);
  // With no family followed, the course leaves no row at all, not even one of zeros.
  EXPECT_EQ(CumulsFamilles()->NombreArticles(), 0u);
  ModeCFA(true);
  EXPECT_EQ(FamillesSuiviesCFA(), TCardinalDynArray{Cfa});
}

TEST_F(TotauxFamilles, UnCoursAjouteDeuxFoisDoubleLaLigne) {
  ModeCFA(true);
  Ajouter(MatiereT2);
  Ajouter(MatiereT2);
  const TypeCumulFamille* l = Ligne(T2);
  ASSERT_TRUE(l);
  EXPECT_EQ(l->CumulPeriode, 2u);
  EXPECT_EQ(l->CumulAnnuelPondere, 40u);
  EXPECT_EQ(l->CumulHebdomadaire.GetValeur(1), 4);
  EXPECT_EQ(l->CumulHebdomadairePondere.GetValeur(2), 10);
  // The array counts from 0 while months count from 1, so index 0 is month 1: 7 + 7 = 14.
  EXPECT_EQ(l->CumulMensuel[0], 14);
  EXPECT_FALSE(Ligne(0));  // no "T1" course: no family row
  auto rubrique = CumulHebdomadaireRubrique({1, 2}, u"CFA", u"T2", b);
  EXPECT_EQ(rubrique->GetValeur(1), 4);
  EXPECT_EQ(CumulHebdomadaireRubrique({2}, u"CFA", u"T2", b)->GetValeur(1), 0);  // week 1 not asked
  // Bit 1 of the month domain is month 1. The lower-case name still finds the family, which is
  // stored as "Cfa".
  EXPECT_EQ(CumulMensuelPondereRubrique(TypeDomaineMensuel{0b10}, u"cfa", u"T2", b)->GetValeur(1), 6);
  RemettreAZeroCumulsRessourceCourante(b);
  EXPECT_EQ(Ligne(T2)->CumulPeriode, 0u);
  EXPECT_EQ(Ligne(T2)->CumulHebdomadaire.GetValeur(1), 0);
}

TEST_F(TotauxFamilles, PonderationT1ArrondieAuPair) {
  ModeCFA(true);
  Ajouter(MatiereT1);  // the subject's 1.5 is above the teacher's coefficient (none)
  const TypeCumulFamille* famille = Ligne(0);
  ASSERT_TRUE(famille);
  // The family row's raw column receives the weighted values times the coefficient: 3 x 1.5 = 4.5
  // goes down to 4, and 5 x 1.5 = 7.5 goes up to 8. Rounding halves upward would give 5 for the
  // first.
  EXPECT_EQ(famille->CumulHebdomadaire.GetValeur(1), 4);  // 4.5
  EXPECT_EQ(famille->CumulHebdomadaire.GetValeur(2), 8);  // 7.5
  EXPECT_EQ(famille->CumulMensuel[0], 4);
  EXPECT_EQ(CumulHebdomadaireFamille(true, DomaineComplet, u"CFA", b)->GetValeur(2), 8);
  EXPECT_EQ(CumulMensuelFamille(true, TypeDomaineMensuel{0b10}, u"CFA", b)->GetValeur(1), 4);
  // The rubric's own row keeps the values as given.
  EXPECT_EQ(Ligne(T1)->CumulHebdomadairePondere.GetValeur(1), 3);
}

TEST_F(TotauxFamilles, LecteursToujoursUnTableau) {
  ModeCFA(true);
  auto inconnue = CumulHebdomadaireFamille(true, DomaineComplet, u"Inconnue", b);
  ASSERT_TRUE(inconnue);
  EXPECT_EQ(inconnue->ValeurMaximale(), 0);
  // 0x3FFE has bits 1 to 13 set, which asks for every month.
  EXPECT_TRUE(CumulMensuelRubrique(TypeDomaineMensuel{0x3FFE}, u"CFA", u"T9", b));
  EXPECT_TRUE(CumulHebdomadairePondereRubrique(DomaineComplet, u"CFA", u"T1", b));  // no row yet
}

TEST_F(TotauxFamilles, RemiseAZeroDUneSeuleRessource) {
  ModeCFA(true);
  Ajouter(MatiereT2);
  const uint32_t autre = e.Ressource(G::Professeur);
  e.B.XiRessource()->AccederParNumero(autre);
  // The cursor is now on the other teacher, so the first teacher's row, which Ligne reads by Prof,
  // must keep its 1.
  RemettreAZeroCumulsRessourceCourante(b);
  EXPECT_EQ(Ligne(T2)->CumulPeriode, 1u);
}

}  // namespace

namespace {

TEST(FamillesCFA, DetermineesALaFinDUnChargement) {
  TestRegles::TBaseReglesGlobaleEssai e;
  e.B.ParametresConfiguration()->SetCFAActive(true);
  const uint32_t cfa = NouvelArticle(*e.B.XiFamille(), e.E.Ident, [](TypeFamille& f) {
    f.Nom = u"CFA";
    f.Genres = {GF_Matieres};
  });
  // Freed beforehand, so the table found below can only come from the determination itself.
  LibererCumulsFamilles();
  ReglesReseauZV().DeterminerFamillesCFA();
  EXPECT_EQ(FamillesSuiviesCFA(), TCardinalDynArray{cfa});
  EXPECT_TRUE(CumulsFamilles());
  LibererCumulsFamilles();
}

}  // namespace
