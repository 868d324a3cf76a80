/*
 * Walks the choice of link through its cases with clients whose TCP state is a plain flag, so no
 * connection is needed.
 */
#include "users/connexion/ClientBaseUtilisateur.h"

#include <gtest/gtest.h>

namespace {
class TClientTest : public TMvClientServeur {
 public:
  explicit TClientTest(bool AActif) : TMvClientServeur(u"9000", u"9001"), Actif(AActif) {}
  bool GetActifTcp() override { return Actif; }
  bool Actif;
};
}  // namespace

TEST(ClientBaseUtilisateur, TheFirstActiveLinkIsUsed) {
  auto* primaire = Creer<TClientTest>(false);
  auto* secondaire = Creer<TClientTest>(true);
  // Expects both process-wide links to be unset when the test begins.
  EXPECT_EQ(ClientBaseUtilisateur::GetClient(), nullptr);
  ClientBaseUtilisateur::SetClientPrimaire(primaire);
  EXPECT_EQ(ClientBaseUtilisateur::GetClient(), nullptr);
  ClientBaseUtilisateur::SetClientSecondaire(secondaire);
  EXPECT_EQ(ClientBaseUtilisateur::GetClient(), secondaire);
  // The primary takes over again as soon as it is active, although the secondary still is.
  primaire->Actif = true;
  EXPECT_EQ(ClientBaseUtilisateur::GetClient(), primaire);
  secondaire->Actif = primaire->Actif = false;
  EXPECT_EQ(ClientBaseUtilisateur::GetClient(), nullptr);
  // The links are not owned and outlive the test, so they are cleared before the clients are
  // freed.
  ClientBaseUtilisateur::SetClientPrimaire(nullptr);
  ClientBaseUtilisateur::SetClientSecondaire(nullptr);
  Liberer(primaire);
  Liberer(secondaire);
}
