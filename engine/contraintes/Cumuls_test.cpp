/*
 * Exercises the counters directly, then through a threshold constraint. The fixture builds one
 * evaluated resource from propre and declares fixed cousinages on it. Counter tests call TCumul or
 * TCumulParPlace themselves, whereas constraint tests declare cousins, run Appliquer and then
 * query CalculerDiagnostic.
 */
#include "engine/contraintes/Cumuls.h"

#include <gtest/gtest.h>

#include "engine/cours/RessourcesZV.h"
#include "engine/evaluation/Evaluation.h"
#include "engine/testing/BaseMoteurEssai.h"

namespace {

using enum TypeDependanceCousinage;

// Supplies the two operations that throw in TContrainteSeuilStd, with a threshold chosen by the
// test. The default contribution, the cousin's duration, is kept.
class TContrainteSeuilEssai : public TContrainteSeuilStd {
 public:
  TContrainteSeuilEssai(TContexteEval* AContexte, TRessourceEvaluee* ARessource, int32_t ASeuil)
      : TContrainteSeuilStd(AContexte, ARessource), FSeuilDonne(ASeuil) {}
  int32_t CalculerSeuil() override { return FSeuilDonne; }
  TypeSymptome SymptomeDepassement() const override { return DMaxHeureJourMatiere; }

 private:
  int32_t FSeuilDonne;
};

struct Cumuls : ::testing::Test {
  TestZV::TBaseMoteurEssai base{5, 10};
  // Needs base.Master(), so it has to stay declared after base.
  TPossede<TContexteEval> contexte{Creer<TContexteEval>(base.Master(), 1u, 1)};
  TPossede<TRessourceZV> propre = Ressource(7), autre = Ressource(8), troisieme = Ressource(9);
  TPossede<TRessourceEvalueeZV> evaluee = CreerPossede<TRessourceEvalueeZV>();
  std::vector<TPossede<TCousinage>> cousinages;

  // The evaluated resource is made from propre alone: propre covers it, while autre and troisieme
  // count as foreign contributors.
  Cumuls() { evaluee->Initialiser(*propre, {}, DomaineComplet); }
  static TPossede<TRessourceZV> Ressource(uint32_t ANumero) {
    TPossede<TRessourceZV> r = CreerPossede<TRessourceZV>();
    r->Initialiser(ANumero, TypeRessource{});
    return r;
  }
  TCousinage* Cousin(uint32_t ANumero, TRessourceCousine* ARessource, TypeCoordGrille ACoord, TypeHoraire ADuree,
                     const TypeDomaine& ADomaine) {
    // The cousinage is owned here and evaluee receives the raw pointer, which stays valid when the
    // vector of owning pointers grows.
    cousinages.push_back(CreerPossede<TCousinage>());
    TCousinage* c = cousinages.back().get();
    c->RessourceEvaluee = evaluee.get();
    c->RessourceCousine = ARessource;
    c->NumeroCousin = ANumero;
    c->CoordCousin = ACoord;
    c->DureeCousin = ADuree;
    c->DomaineCousinage = ADomaine;
    evaluee->DeclarerCousinage(c, cFixe);
    return c;
  }
};

TEST_F(Cumuls, UneContributionNulleCreeLeCompteurSansLeChanger) {
  TCumulParPlace cumuls(contexte->GrilleEval(), evaluee.get());
  TCousinage* c = Cousin(3, propre.get(), {0, 0}, 1, {2});
  EXPECT_TRUE(cumuls.EstVide());
  // Both calls leave the totals alone, one for its zero amount and the other for its empty weeks.
  // The counter and a detail are still created, because TCumuls records the detail before TCumul
  // tests the contribution.
  cumuls.IncrementerCumul({1, 1}, c, {2}, 0);
  cumuls.IncrementerCumul({1, 1}, c, {}, 4);
  TCumul* k = cumuls.GetCumul({1, 1});
  ASSERT_NE(k, nullptr);
  EXPECT_FALSE(cumuls.EstVide());
  EXPECT_EQ(k->NbElems, 0);
  EXPECT_EQ(k->CumulMax, 0);
  EXPECT_TRUE(k->Domaine.EstVide());
  ASSERT_NE(k->RefPremierDetail, nullptr);
  TDetailCumul* d = k->RefPremierDetail;
  EXPECT_EQ(d->Contrib, 4);  // newest first
  EXPECT_TRUE(DetailSuivant(d));
  EXPECT_EQ(d->Contrib, 0);
  // At the last detail the cursor stays put instead of becoming null, so Contrib can still be
  // read.
  EXPECT_FALSE(DetailSuivant(d));
  EXPECT_EQ(d->Contrib, 0);
  EXPECT_EQ(cumuls.GetCumul({9, 9}), nullptr);
  cumuls.IncrementerCumul({9, 9}, c, {2}, 1);  // outside the grid: nothing
  // Without details the totals are still kept; just the list stays empty.
  TPossede<TCumulParPlace> sans(TCumulParPlace::CreateSansDetails(contexte->GrilleEval(), evaluee.get()));
  sans->IncrementerCumul({0, 0}, c, {2}, 3);
  EXPECT_EQ(sans->GetCumul({0, 0})->RefPremierDetail, nullptr);
  EXPECT_EQ(sans->GetCumul({0, 0})->CumulParSemaine[2], 3);
}

TEST_F(Cumuls, RessourceHomogeneEtDisjonction) {
  TCumul k;
  k.FRessource = evaluee.get();
  k.Incrementer(propre.get(), {1}, 2);
  EXPECT_TRUE(k.Homogene());
  k.Incrementer(autre.get(), {1}, 2);
  EXPECT_EQ(k.FRessourcePartielle, autre.get());
  EXPECT_TRUE(k.Homogene());
  // The same foreign resource again is accepted; it is troisieme, a second one, that ends
  // homogeneity.
  k.Incrementer(autre.get(), {2}, 1);
  EXPECT_TRUE(k.Homogene());
  k.Incrementer(troisieme.get(), {2}, 1);
  EXPECT_FALSE(k.Homogene());
  // Week 1 received 2 + 2 = 4 and week 2 received 1 + 1 = 2, in four calls. Above 3 there is only
  // week 1.
  EXPECT_EQ(k.CumulMax, 4);
  EXPECT_EQ(k.NbElems, 4);
  EXPECT_EQ(k.DomaineDepassantSeuil(3, DomaineComplet), TypeDomaine{1});
  TypeIntegerParSemaine plus;
  plus[2] = 5;
  // An explicit 0 inside the requested weeks: week 7 must stay out of Domaine, while week 2 goes
  // from 2 to 7 and the merge counts as one element.
  plus[7] = 0;
  k.Cumuler(propre.get(), plus, {2, 7});
  EXPECT_EQ(k.CumulParSemaine[2], 7);
  EXPECT_EQ(k.Domaine, (TypeDomaine{1, 2}));
  EXPECT_EQ(k.NbElems, 5);
  TCumul copie;
  copie.SetCumul(k);
  EXPECT_EQ(copie.CumulMax, 7);
  EXPECT_EQ(copie.NbElems, 5);
  k.Disjonction(propre.get(), {3}, 0b100);
  // A disjunction forces the peak to the largest int32_t, whatever the mask; the week itself holds
  // 4, then 4 | 1 = 5.
  EXPECT_EQ(k.CumulMax, 2147483647);
  EXPECT_EQ(k.CumulParSemaine[3], 4);
  k.Disjonction(propre.get(), {3}, 0b001);
  EXPECT_EQ(k.CumulParSemaine[3], 5);
}

TEST_F(Cumuls, LeSeuilRapporteLesSemainesAuDela) {
  // 5 on week 1, 6 on week 2, at every slot of day 0.
  Cousin(11, propre.get(), {0, 2}, 5, {1, 2});
  Cousin(12, propre.get(), {0, 6}, 1, {2});
  Cousin(13, propre.get(), {3, 0}, 1, {});  // no week: never counted
  struct TypeCas {
    int32_t Seuil;
    TypeDomaine Attendu;
  };
  // The comparison is strict: 6 on week 2 exceeds 5 but not 6. A threshold of -1 is treated as 0
  // in the diagnostic, so both weeks exceed it, though Seuil() still answers -1.
  for (const TypeCas& cas : {TypeCas{5, {2}}, TypeCas{-1, {1, 2}}, TypeCas{6, {}}}) {
    TPossede<TContrainteSeuilEssai> k(Creer<TContrainteSeuilEssai>(contexte.get(), evaluee.get(), cas.Seuil));
    ASSERT_TRUE(k->Appliquer());
    EXPECT_EQ(k->Seuil(), cas.Seuil);
    TDiagnosticPlace diag(DomaineComplet);
    k->CalculerDiagnostic({0, 4}, diag);
    if (cas.Attendu.EstVide()) {
      EXPECT_EQ(diag.NombreElements(), 0) << cas.Seuil;
      continue;
    }
    ASSERT_EQ(diag.NombreElements(), 1) << cas.Seuil;
    EXPECT_EQ(diag.Element(0).Symptome, DMaxHeureJourMatiere);
    EXPECT_EQ(diag.Element(0).Domaine, cas.Attendu);
    EXPECT_EQ(diag.Element(0).Ressource, evaluee.get());
    TypeNumerosEtDomaines genants = diag.GetGenants(diag.Element(0));
    ASSERT_EQ(genants.size(), 2u);
    std::vector<uint32_t> numeros{genants[0].Numero, genants[1].Numero};
    // Details are listed newest first, so the blockers are sorted to keep the check independent of
    // the walk.
    std::sort(numeros.begin(), numeros.end());
    EXPECT_EQ(numeros, (std::vector<uint32_t>{11, 12}));
    TDiagnosticPlace ailleurs(DomaineComplet);
    // No cousin falls on day 1, so its cells have no counter and nothing is reported.
    k->CalculerDiagnostic({1, 4}, ailleurs);
    EXPECT_EQ(ailleurs.NombreElements(), 0);
  }
}

TEST_F(Cumuls, UnSeuilQueRienNAlimenteEstAbandonne) {
  // With no week to count, this cousin creates no counter, so Finaliser finds the table empty.
  Cousin(13, propre.get(), {3, 0}, 1, {});
  TPossede<TContrainteSeuilEssai> k(Creer<TContrainteSeuilEssai>(contexte.get(), evaluee.get(), 2));
  EXPECT_FALSE(k->Appliquer());
  // The base class can be instantiated because its missing operations throw instead of being pure
  // virtual; Initialiser fails when it reaches CalculerSeuil.
  TContrainteSeuilStd abstraite(contexte.get(), evaluee.get());
  EXPECT_THROW(abstraite.Initialiser(), EOperationAbstraite);
}

}  // namespace
