/*
 * Exercises the web service's base with two recording doubles, one standing for the per-user link
 * and one for the data client. The fixture plugs both into a base built without a product base.
 * The tests then read the recorded calls and bytes to see what a transaction carries, what closing
 * sends and in which order, and what happens once the link is removed.
 */
#include "nettables/SupNetBaseServiceWeb.h"

#include <gtest/gtest.h>

#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/Streams.h"
#include "net/netbase/FichiersBase.h"

namespace {

// The user layer's link: the settings are one text; it records the calls.
class TLienEssai : public TObjetInterfacable, public virtual ISupNetBaseUtilisateur {
  ZV_INTERFACES(TObjetInterfacable, ISupNetBaseUtilisateur)
 public:
  TLienEssai() : TObjetInterfacable(true) {}
  void InitialiserInfosUtilisateur(TNetBaseTrans*, TRef<IErreur>&) override { Appels.push_back(u"Initialiser"); }
  // Reads the one text that EcrireInfosUtilisateur writes; the two must stay symmetrical for the
  // round trip to hold.
  void LireInfosUtilisateur(TNetBaseTrans*, IBinaryFormatter* AFormatter, TRef<IErreur>&) override {
    AFormatter->Read(Reglage);
    Appels.push_back(u"Lire");
  }
  void EcrireInfosUtilisateur(TNetBaseTrans*, IBinaryFormatter* AFormatter, TRef<IErreur>&) override {
    AFormatter->Write(Reglage);
    Appels.push_back(u"Ecrire");
  }
  void FaireApresChargementUtilisateur(TNetBaseTrans*, TRef<IErreur>&) override { Appels.push_back(u"ApresUtilisateur"); }
  void FaireApresChargementBase(TNetBaseTrans*, TRef<IErreur>&) override { Appels.push_back(u"ApresBase"); }
  void FermerBase(TNetBaseTrans*) override { Appels.push_back(u"Fermer"); }
  Chaine Reglage = u"liste des salles";
  std::vector<Chaine> Appels;
};

// Stands for the data client: Connecte decides whether closing sends anything, and each send adds
// one entry to Envois.
class TClientEssai : public TObjetInterfacable, public virtual IClientDonneesNetBase {
  ZV_INTERFACES(TObjetInterfacable, IClientDonneesNetBase)
 public:
  TClientEssai() : TObjetInterfacable(true) {}
  bool ConnecteEnModeNormal() override { return Connecte; }
  void EnregistrerInfosUtilisateur(TStream* AFlux) override {
    // The bytes are copied during the call, since the stream is a local variable of the base's
    // FermerBase and ends with it.
    TMemoryStream copie;
    copie.CopyFrom(AFlux, 0);
    Envois.push_back(copie.Octets());
  }
  bool Connecte = false;
  std::vector<std::string> Envois;
};

class NetBaseServiceWeb : public ::testing::Test {
 protected:
  void SetUp() override {
    base = Creer<TSupNetBaseServiceWeb>(0, nullptr, 0);
    // Replaces the link created by the base's constructor, so that the hooks reach the recording
    // one.
    base->SetSupUtilisateur(TRef<ISupNetBaseUtilisateur>(lien));
    base->SetClientDonnees(TRef<IClientDonneesNetBase>(client));
  }
  void TearDown() override { Liberer(base); }
  TLienEssai* lien = Creer<TLienEssai>();
  // Holds a reference for the whole test, so that the raw pointer stays valid even after the base
  // drops its own. It must be declared after the pointer that initialises it; the same goes for
  // the client below.
  TRef<TLienEssai> gardeLien{lien};
  TClientEssai* client = Creer<TClientEssai>();
  TRef<TClientEssai> gardeClient{client};
  TSupNetBaseServiceWeb* base = nullptr;
};

TEST_F(NetBaseServiceWeb, ItsTransactionsCarryTheVisibilityTablesAndTheParameters) {
  TRef<ITransactionBase> t = base->CreerTransaction(false);
  EXPECT_NE(t->GetInfos(NOM_INFOS_TRANSACTION_CLIENT), nullptr);
  EXPECT_NE(t->GetInfos(u"INFOSTRANSPARAMBASE"), nullptr);
  EXPECT_EQ(t->GetInfos(u"infostransclient"), nullptr);  // names compared exactly
  t->Commit();
  EXPECT_FALSE(base->GetSauverModifications());
}

TEST_F(NetBaseServiceWeb, ClosingSendsTheUserSettingsOnlyWhileTheDataClientIsConnected) {
  base->FermerBase();
  EXPECT_TRUE(client->Envois.empty());
  client->Connecte = true;
  base->FermerBase();
  ASSERT_EQ(client->Envois.size(), 1u);
  // What was sent reads back as the settings.
  TMemoryStream flux;
  flux.WriteBuffer(client->Envois[0].data(), static_cast<int64_t>(client->Envois[0].size()));
  flux.SetPosition(0);
  // Emptied so that the text compared below can only come from the bytes sent.
  lien->Reglage.clear();
  TRef<IErreur> e;
  TFichiersBase::LireInfosUtilisateurDansStream(base, &flux, e);
  EXPECT_EQ(e, nullptr);
  EXPECT_EQ(lien->Reglage, u"liste des salles");
  // The first close, not connected, gives Fermer alone; the second gives Ecrire, then Fermer;
  // reading back gives Lire, then ApresUtilisateur.
  EXPECT_EQ(lien->Appels, (std::vector<Chaine>{u"Fermer", u"Ecrire", u"Fermer", u"Lire", u"ApresUtilisateur"}));
}

TEST_F(NetBaseServiceWeb, WithoutLinkThePerUserHooksDoNothing) {
  // Only the base's reference goes; the fixture still holds the link, so its record can be checked
  // at the end.
  base->SetSupUtilisateur(nullptr);
  TMemoryStream flux;
  TRef<IErreur> e;
  TFichiersBase::EcrireInfosUtilisateurDansStream(base, &flux, e);
  EXPECT_EQ(e, nullptr);
  flux.SetPosition(0);
  TFichiersBase::LireInfosUtilisateurDansStream(base, &flux, e);
  EXPECT_EQ(e, nullptr);
  EXPECT_TRUE(lien->Appels.empty());
}

}  // namespace
