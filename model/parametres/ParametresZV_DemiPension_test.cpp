/*
 * Checks the default lunch range, its correction, the orders sent and received for settings and
 * pauses, and the SQL columns. The fixture builds a real grid, its labels and the block under
 * test, then attaches a spy that records the method numbers and parameters sent. Recevoir plays
 * the other direction by handing the block an order as if it had arrived.
 */
#include "model/parametres/ParametresZV_DemiPension.h"

#include <gtest/gtest.h>

#include "data/testing/PersistanceEspion.h"
#include "model/testing/TableBlocEssai.h"

namespace {

// A DP block over a TPS block of 20 places a day and 2 an hour and its labels.
struct DemiPension : ::testing::Test {
  // Freed in the reverse order, the DP block first.
  TPossede<TParametresTemps> FTemps = CreerPossede<TParametresTemps>();
  TPossede<TParametresLibelleHeure> FLibelles = CreerPossede<TParametresLibelleHeure>(FTemps.get());
  TPossede<TParametresDemiPension> FDP = CreerPossede<TParametresDemiPension>(FTemps.get(), FLibelles.get());
  TestXi::TPersistanceEspion* FEspion = Creer<TestXi::TPersistanceEspion>();
  DemiPension() {
    FTemps->Initialiser();
    FLibelles->Initialiser();
    FDP->Initialiser();
    FDP->SetPersistanceParametresBase(TRef<IPersistanceParametresBase>(FEspion));
  }
  // Runs before the members are destroyed, so the block is still alive when the spy is detached.
  ~DemiPension() override { FDP->SetPersistanceParametresBase(nullptr); }
  void Recevoir(int32_t AMethode, uint32_t APause) {
    auto* d = Creer<TDictionnaireParametres>();
    d->SetValeur(u"APause", TParametresBase::MakeCardinal(APause, u"APause"));
    d->SetValeur(u"AActive", TParametresBase::MakeBoolean(true, u"AActive"));
    d->SetValeur(u"APlace", TParametresBase::MakeCardinal(7, u"APlace"));
    FDP->TraiterCommandeModification(AMethode, *d);
    Liberer(d);
  }
};

TEST_F(DemiPension, InitialisationComplete) {
  EXPECT_EQ(FDP->Nom(), u"DP");
  EXPECT_FALSE(FDP->Activation());
  EXPECT_EQ(FDP->Debut(), 8u);
  EXPECT_EQ(FDP->Fin(), 12u);
  EXPECT_EQ(FDP->DureeService(), 2u);
  // 47 is 1 + 2 + 4 + 8 + 32, one bit for each of the five default kinds; the missing 16 is
  // SalleEx, as SettersEtPauses shows.
  EXPECT_EQ(FDP->GenresRessources().FOctets[0], 47);
  for (uint32_t p = 1; p <= 4; ++p) {
    EXPECT_FALSE(FDP->GetPauseActive(p));
    EXPECT_EQ(FDP->GetPausePlace(p), 0);
  }
  // The fallback would be 20 / 2 = 10, so 8 proves that a label beginning with "12" was found.
  EXPECT_EQ(FDP->CalculerPositionPlaceDemiJournee(), 8u);
}

TEST_F(DemiPension, CorrectionSeulementSiIncoherent) {
  FDP->SetDebut(6);
  FDP->SetFin(5);
  FDP->SetDureeService(1);
  // Only the end is incoherent, as 5 is not beyond 6: it becomes 2 + 10 = 12, while the start
  // stays and a service of 1 still fits.
  FDP->InitialiserAvecCorrection(true);
  EXPECT_EQ(FDP->Debut(), 6u);
  EXPECT_EQ(FDP->Fin(), 12u);
  EXPECT_EQ(FDP->DureeService(), 1u);
  FDP->ConvertirGrilleHoraire(4, 2);
  EXPECT_EQ(FDP->Debut(), 12u);
  // 24 is beyond the 20 places of the unchanged grid: the conversion scales without limiting to
  // the day.
  EXPECT_EQ(FDP->Fin(), 24u);
}

TEST_F(DemiPension, SettersEtPauses) {
  FDP->SetGenresRessources({SalleEx});
  FDP->SetPauseActive(2, true);
  FDP->SetPausePlace(2, 9);
  EXPECT_EQ(FEspion->FMethodes, (std::vector<int32_t>{4, 9, 10}));
  // Parameters are recorded in one flat list: index 0 comes from method 4, 1 and 2 from method 9.
  EXPECT_EQ(static_cast<TParametreCardinal*>(FEspion->FParametres[0].get())->GetValeur(), 16u);
  EXPECT_EQ(FEspion->FParametres[1]->Nom(), u"APause");
  EXPECT_EQ(FEspion->FParametres[2]->Nom(), u"AActive");
  FEspion->FLocale = true;
  Recevoir(9, 3);
  Recevoir(10, 3);
  EXPECT_TRUE(FDP->GetPauseActive(3));
  EXPECT_EQ(FDP->GetPausePlace(3), 7);
  auto* d = Creer<TDictionnaireParametres>();
  // 3 is 1 + 2, the bits of the two kinds expected below; it replaces the whole set, so SalleEx
  // disappears.
  d->SetValeur(u"", TParametresBase::MakeCardinal(3));
  FDP->TraiterCommandeModification(4, *d);
  Liberer(d);
  EXPECT_TRUE(FDP->GenresRessources().Contient(ProfesseurEx));
  EXPECT_TRUE(FDP->GenresRessources().Contient(GroupeEx));
  EXPECT_FALSE(FDP->GenresRessources().Contient(SalleEx));
}

TEST_F(DemiPension, PausesHorsLimitesSansEffet) {
  FEspion->FLocale = true;
  for (uint32_t pause : {0u, 5u}) {
    Recevoir(9, pause);
    Recevoir(10, pause);
  }
  for (uint32_t p = 1; p <= 4; ++p) {
    EXPECT_FALSE(FDP->GetPauseActive(p));
    EXPECT_EQ(FDP->GetPausePlace(p), 0);
  }
}

TEST_F(DemiPension, TableSQL) {
  // The first and last pauses are set so that a shifted index would show in the columns.
  FDP->SetPauseActive(1, true);
  FDP->SetPausePlace(4, 11);
  const TestZV::TypeTableBloc table = TestZV::TableBloc(*FDP, 0);
  ASSERT_TRUE(table.Decrite);
  EXPECT_EQ(table.NomTable, u"ZTV_PARAMETRESBASES_DEMIPENS");
  const std::vector<Chaine>& colonnes = table.Colonnes;
  EXPECT_EQ(colonnes,
            (std::vector<Chaine>{u"ACTIVATION='non'", u"DEBUT=8", u"FIN=12", u"DUREE=2",
                                 u"GENRESRESSOURCES='ProfesseurEx, GroupeEx, ClasseEx, PartieEx, EleveEx'",
                                 u"REGROUPEMENTAUTOURDP='non'", u"ESPACEMENTMINIMUMCLASSE=0",
                                 u"ESPACEMENTMINIMUMPROFESSEUR=0", u"PLACEDEMIJOURNEE=0", u"PAUSEACTIVE1='oui'",
                                 u"PAUSEPLACE1=0", u"PAUSEACTIVE2='non'", u"PAUSEPLACE2=0", u"PAUSEACTIVE3='non'",
                                 u"PAUSEPLACE3=0", u"PAUSEACTIVE4='non'", u"PAUSEPLACE4=11"}));
  EXPECT_EQ(table.Declarations[4], u"GENRESRESSOURCES VARCHAR (100)");
}

}  // namespace
