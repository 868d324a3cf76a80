#include "users/droits/AutorisationEdition.h"

#include <gtest/gtest.h>

namespace {

TEST(AutorisationEdition, SuitLeModeDeModificationEtGardeLaPrecedente) {
  const bool avant = ModeModification();
  SetModeModification(true);
  MettreAJourAutorisation();
  EXPECT_EQ(AutorisationEdition(), KAutorisationModification);
  SetModeModification(false);
  EXPECT_EQ(AutorisationEdition(), KAutorisationModification);  // until recomputed
  MettreAJourAutorisation();
  EXPECT_EQ(AutorisationEdition(), KAutorisationConsultation);
  EXPECT_EQ(AncienneAutorisationEdition(), KAutorisationModification);
  SetModeModification(avant);
  MettreAJourAutorisation();
}

}  // namespace
