#include "model/parametres/ParametresZV_StatutProfesseur.h"

#include <gtest/gtest.h>

#include "data/testing/PersistanceEspion.h"
#include "model/testing/TableBlocEssai.h"

namespace {

TEST(ParametresStatutProfesseur, DefautsSettersEtTableSQL) {
  TestXi::TBlocEspionne<TParametresStatutProfesseur> bloc;
  TParametresStatutProfesseur* p = bloc.FBloc;
  TestXi::TPersistanceEspion* espion = bloc.FEspion;
  EXPECT_EQ(p->Nom(), u"STPR");
  const int32_t defauts[] = {p->NbMoisParDefaut(), p->T3MinParDefaut(), p->CycleT1(), p->SeuilHSS(),
                             p->MaxHSS(),          p->SeuilHSA(),       p->MaxHSA()};
  EXPECT_EQ(std::vector<int32_t>(std::begin(defauts), std::end(defauts)),
            (std::vector<int32_t>{12, 18450, 3, 3500, 300, 143500, 13000}));
  EXPECT_TRUE(p->AncienApportEnAnnuel);
  EXPECT_EQ(p->AncienApportParDefautProfesseur, 0);

  p->SetNbMoisParDefaut(12);  // unchanged
  p->SetNbMoisParDefaut(10);
  p->SetT3MinParDefaut(1);
  p->SetCycleT1(2);
  p->SetSeuilHSS(3);
  p->SetMaxHSS(4);
  p->SetSeuilHSA(5);
  p->SetMaxHSA(6);
  EXPECT_EQ(espion->FMethodes, (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(espion->FParametres[0]->ClassName(), u"TParametreInteger");

  // Received: methods 2 to 8 only.
  espion->FLocale = true;
  auto* d = Creer<TDictionnaireParametres>();
  d->SetValeur(u"", TParametresBase::MakeInteger(77));
  for (int32_t m : {0, 1, 9}) p->TraiterCommandeModification(m, *d);
  EXPECT_EQ(p->NbMoisParDefaut(), 10);
  p->TraiterCommandeModification(8, *d);
  EXPECT_EQ(p->MaxHSA(), 77);
  Liberer(d);

  const TestZV::TypeTableBloc table = TestZV::TableBloc(*p, 0);
  ASSERT_TRUE(table.Decrite);
  EXPECT_EQ(table.NomTable, u"ZTV_PARAMETRESBASES_STATUTENS");
  const std::vector<Chaine>& colonnes = table.Colonnes;
  EXPECT_EQ(colonnes, (std::vector<Chaine>{u"NBMOISPARDEFAUT=10", u"T3MIN=1", u"CYCLET1=2", u"SEUILHSS=3", u"MAXHSS=4",
                                           u"SEUILHSA=5", u"MAXHSA=77"}));
}

}  // namespace
