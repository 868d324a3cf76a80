/*
 * Checks the pair built by the product's instanciator and the moments at which remote proxies are
 * attached to it. The fixture installs a loader that records each interlocutor it is given and
 * raises on demand, so the size of Interlocuteurs is the number of loads tried. Each test frees
 * its own pair through LibererBase; the fixture only resets the loader and the server
 * interlocutor.
 */
#include "users/gestion/InstanciateurBaseUTI.h"

#include <gtest/gtest.h>

#include "users/netbase/GestionnairesArticlesInitiauxUTI.h"

namespace {

// A network component whose TCP link is up or down; it sends nothing.
class TComposantTest : public TObjetInterfacable, public virtual ICommuniquantReseau {
  ZV_INTERFACES(TObjetInterfacable, ICommuniquantReseau)
 public:
  TComposantTest() : TObjetInterfacable(false) {}
  void EnvoyerOrdreReseauSynchrone(const TypeInfosEchange&, TOrdreReseau*, TRef<IResultat>&, int32_t) override {}
  void EnvoyerOrdreReseauAsynchrone(const TypeInfosEchange&, TOrdreReseau*, TRef<IResultat>&, int32_t) override {}
  bool GetActifUdp() override { return false; }
  // The one answer a test can vary: it stands for the state of the link to the server.
  bool GetActifTcp() override { return ActifTcp; }
  bool GetModeExclusif() override { return false; }
  bool ActifTcp = false;
};

// The loader counted, the server interlocutor registered over the test
// component, everything put back at the end.
struct TInstanciation : ::testing::Test {
  TInstanciation() {
    TInstanciateurBaseUTIClient::DefinirChargeurProxiesDistants([this](TInterlocuteurReseau* AInterlocuteur) {
      // Recorded before the possible raise, so that failed attempts are counted as well.
      Interlocuteurs.push_back(AInterlocuteur);
      if (Echouer) throw Exception(u"injoignable");
      return Creer<TListeProxiesServicesInvocables>();
    });
  }
  ~TInstanciation() override {
    // The loader captures this fixture, so it has to be removed before the fixture is destroyed.
    TInstanciateurBaseUTIClient::DefinirChargeurProxiesDistants({});
    TGestionnaireInterlocuteurs::DefinirInterlocuteurServeurPrincipal(nullptr);
    // Serveur is set only by Connecter, so it tells whether there is a component to free. The
    // component is freed last, once the interlocutor using it is no longer registered.
    if (Serveur) Liberer(Composant);
  }
  void Connecter(bool AActif) {
    Composant = Creer<TComposantTest>();
    Composant->ActifTcp = AActif;
    Serveur = Creer<TInterlocuteurServeur>(TRef<ICommuniquantReseau>(Composant), 1);
    TGestionnaireInterlocuteurs::DefinirInterlocuteurServeurPrincipal(Serveur);
  }

  TRef<TInstanciateurBaseUTIZVClient> Instanciateur{Creer<TInstanciateurBaseUTIZVClient>(modeCli)};
  TComposantTest* Composant = nullptr;
  TInterlocuteurServeur* Serveur = nullptr;
  std::vector<TInterlocuteurReseau*> Interlocuteurs;
  bool Echouer = false;
  TBaseXiUtilisateurs* Xi = nullptr;
  TNetBaseUtilisateurs* Net = nullptr;
};

}  // namespace

TEST_F(TInstanciation, TheProductsPairIsWrittenAsZentavio3AndHasTheProductsManagers) {
  Instanciateur->InstancierBase(0, Xi, Net);
  ASSERT_NE(Net, nullptr);
  EXPECT_EQ(Net->BaseXiUTI(), Xi);
  EXPECT_EQ(Xi->RangBase(), 0u);
  EXPECT_EQ(Xi->FXiUtilisateur->Mode(), modeCli);
  const TypeVersion v = Net->GetVersionEcriture();
  EXPECT_EQ(v.NomApplication.EnAnsiString(), "ZENTAVIO");
  EXPECT_EQ((std::array{v.NoVersion, v.NoSousVersion, v.NoRelease, v.NoSousRelease}), (std::array{3u, 0u, 0u, 0u}));
  const auto& g = Net->GestionnairesArticlesInitiaux();
  // InstancierBase fills only the user and group managers; the other two slots stay null.
  EXPECT_EQ(g.ProfilsServeurs, nullptr);
  EXPECT_EQ(g.AffectationsUtilisateurs, nullptr);
  EXPECT_NE(dynamic_cast<TGestionnaireUtilisateursInitiaux*>(g.Utilisateurs.get()), nullptr);
  EXPECT_NE(dynamic_cast<TGestionnaireGroupesUtilisateursInitiauxZV*>(g.GroupesUtilisateurs.get()), nullptr);
  Instanciateur->LibererBase(Xi, Net);
  EXPECT_EQ(Xi, nullptr);
  EXPECT_EQ(Net, nullptr);
}

TEST_F(TInstanciation, AnOfflineStartCreatesTheBaseWithoutRemoteProxies) {
  // No server interlocutor at all, then one whose link is down.
  Instanciateur->InstancierBase(0, Xi, Net);
  // InstancierBase has already tried to publish, but found no active network interlocutor.
  EXPECT_EQ(Xi->ListeProxies(), nullptr);
  Connecter(false);
  Instanciateur->PublierSiBasePrincipale(Net);
  EXPECT_EQ(Xi->ListeProxies(), nullptr);
  // An empty record shows that the loader was never entered: the publication stopped at its own
  // tests and did not swallow a failed load.
  EXPECT_TRUE(Interlocuteurs.empty());
  Instanciateur->LibererBase(Xi, Net);
}

TEST_F(TInstanciation, RemoteProxiesAreLoadedOnceTheLinkIsUpAndOnlyForTheMainBase) {
  Connecter(true);
  // The link is up and a loader is present, so only the rank can keep the proxies away.
  Instanciateur->InstancierBase(1, Xi, Net);
  EXPECT_EQ(Xi->ListeProxies(), nullptr);
  Instanciateur->LibererBase(Xi, Net);

  Instanciateur->InstancierBase(0, Xi, Net);
  ASSERT_NE(Xi->ListeProxies(), nullptr);
  // One entry for two creations: rank 1 did not reach the loader, and rank 0 passed it the
  // registered server.
  EXPECT_EQ(Interlocuteurs, std::vector<TInterlocuteurReseau*>{Serveur});
  Instanciateur->PublierSiBasePrincipale(Net);
  // Still one: the second publication found the list already attached.
  EXPECT_EQ(Interlocuteurs.size(), 1u);
  Instanciateur->LibererBase(Xi, Net);  // the list goes with the pair
}

TEST_F(TInstanciation, AFailedLoadingIsTriedAgainAtTheNextPublication) {
  Connecter(true);
  Echouer = true;
  // The loader raises inside InstancierBase, yet the pair must come out complete.
  EXPECT_NO_THROW(Instanciateur->InstancierBase(0, Xi, Net));
  EXPECT_EQ(Xi->ListeProxies(), nullptr);
  Echouer = false;
  Instanciateur->PublierSiBasePrincipale(Net);
  EXPECT_NE(Xi->ListeProxies(), nullptr);
  // One failed attempt during creation and one successful attempt at the publication.
  EXPECT_EQ(Interlocuteurs.size(), 2u);
  Instanciateur->LibererBase(Xi, Net);
}
