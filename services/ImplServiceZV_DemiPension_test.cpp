/*
 * Checks the half-board service by the values left in the block and by the numbers of the methods
 * the block sends when it changes. A recorder attached to the block keeps those numbers in order,
 * so a test can also show that a call sent nothing.
 */
#include "services/ImplServiceZV_DemiPension.h"

#include <gtest/gtest.h>

#include "services/testing/EnregistreurBlocEssai.h"
#include "services/testing/NoteurService.h"
#include "services/testing/ServicesEssai.h"

namespace {

using V = std::vector<int32_t>;

// Bloc is built from DP, and DP from S, so the members must stay in this order.
struct ServiceDemiPension : ::testing::Test {
  EssaiServicesZV::TServicesEssai S;
  TServiceDemiPension* Service = S.Service<TServiceDemiPension>();
  TParametresDemiPension* DP = S.Base()->DemiPension();
  EssaiServicesZV::TEnregistreurBloc Bloc{DP};
};

// The kinds of resources decide whether the half-board is on, whatever it
// was: the kinds are sent (method 4), then the switch when it changes (0).
TEST_F(ServiceDemiPension, TheKindsOfResourcesSwitchTheHalfBoardOnOrOff) {
  Service->ModifierActivation(true);
  Service->ModifierGenresRessources({});
  EXPECT_FALSE(DP->Activation());
  Service->ModifierGenresRessources({SalleEx});
  EXPECT_TRUE(DP->Activation());
  Service->ModifierGenresRessources({SalleEx, ProfesseurEx});
  EXPECT_TRUE(DP->Activation());
  EXPECT_EQ(DP->GenresRessources(), (TypeGenresRessourcesEx{SalleEx, ProfesseurEx}));
  // The first call sends 0; the empty set sends 4, then 0 for off; the room sends 4, then 0 for
  // on; adding teachers sends 4 alone, the switch being on already.
  EXPECT_EQ(Bloc.Methodes(), (V{0, 4, 0, 4, 0, 4}));
}

TEST_F(ServiceDemiPension, EachSettingReachesTheBlockAndAnUnchangedValueSendsNothing) {
  Service->ModifierDebut(8);
  Service->ModifierFin(12);
  Service->ModifierDureeService(2);
  Service->ModifierRegroupementAutourDP(true);
  Service->ModifierEspacementMinimumClasse(1);
  Service->ModifierEspacementMinimumProfesseur(3);
  Service->ModifierPlaceDemiJournee(10);
  Service->ModifierPauseActive(2, true);
  Service->ModifierPausePlace(4, 7);
  EXPECT_EQ(Bloc.Methodes(), (V{1, 2, 3, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(DP->Debut(), 8u);
  EXPECT_EQ(DP->Fin(), 12u);
  EXPECT_EQ(DP->DureeService(), 2u);
  EXPECT_TRUE(DP->RegroupementAutourDP());
  EXPECT_EQ(DP->EspacementMinimumClasse(), 1u);
  EXPECT_EQ(DP->EspacementMinimumProfesseur(), 3u);
  EXPECT_EQ(DP->PlaceDemiJournee(), 10u);
  EXPECT_TRUE(DP->GetPauseActive(2));
  EXPECT_EQ(DP->GetPausePlace(4), 7u);
  Service->ModifierDebut(8);
  Service->ModifierPauseActive(2, true);
  Service->ModifierPausePlace(4, 7);
  // The half-board was never switched on here, so this changes nothing either and the count stays
  // at nine.
  Service->ModifierActivation(false);
  EXPECT_EQ(Bloc.Methodes().size(), 9u);
}

// A pause is 1 to 4: another number is refused before the block is touched.
TEST_F(ServiceDemiPension, APauseOutsideOneToFourIsRefused) {
  for (TypePause p : {0, 5, 255}) {
    // The comma gives the lambda a null result to return, as ModifierPausePlace returns nothing.
    EXPECT_EQ(EssaiServicesZV::MessageDuRefus([&] { return Service->ModifierPausePlace(p, 3), nullptr; }),
              "Contexte d'appel incorrect")
        << int(p);
    EXPECT_THROW(Service->ModifierPauseActive(p, true), EResultat) << int(p);
  }
  EXPECT_TRUE(Bloc.Methodes().empty());
  EXPECT_EQ(Bloc.Espion->FNbVerifications, 0);
}

}  // namespace
