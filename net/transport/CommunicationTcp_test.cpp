#include "net/transport/CommunicationTcp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/transport/NumerosOrdres.h"

namespace {

using namespace std::chrono_literals;

// Only a guard against a hung test: links that work never get there.
constexpr auto kGarde = 30s;

constexpr uint32_t CM_TEST = 0x7F0001;

struct Recu {
  int32_t ident;
  std::string parametre;
};

TypeTraitementOrdre Noter(std::vector<Recu>& AOu) {
  return [&AOu](const plat::SocketAddress&, const TypeInfosEchange& i, uint32_t, const uint8_t* p, uint32_t n) {
    AOu.push_back({i.IdentConnexion, std::string(reinterpret_cast<const char*>(p), n)});
    return true;
  };
}

class LiensTcp : public ::testing::Test {
 protected:
  void SetUp() override {
    serveur.AdresseLocal = u"127.0.0.1";
    serveur.PortLocal = u"0";
    serveur.DefinirOrdreReseau(CM_TEST, u"CM_TEST", 0, 100000, Noter(auServeur));
    ASSERT_TRUE(serveur.Activer());
    port = serveur.Ecoute()->LocalAddress().Port();
  }
  std::unique_ptr<TCommunicationTcpClient> Client(std::vector<Recu>& recus) {
    auto c = std::make_unique<TCommunicationTcpClient>(boucle);
    c->AdresseDistant = u" 127.0.0.1 ";
    c->PortDistant = plat::FromUtf8(std::to_string(port));
    c->DefinirOrdreReseau(CM_TEST, u"CM_TEST", 0, 100000, Noter(recus));
    EXPECT_TRUE(c->Activer());
    EXPECT_TRUE(boucle.RunUntil([&] { return c->Connecte(); }, kGarde));
    return c;
  }
  bool Attendre(std::function<bool()> f) { return boucle.RunUntil(std::move(f), kGarde); }

  plat::EventLoop boucle;
  TCommunicationTcpEcoute serveur{boucle};
  uint16_t port = 0;
  std::vector<Recu> auServeur;
};

TEST_F(LiensTcp, ClientsAndTheListeningSideExchangeOrdersBothWays) {
  std::vector<Recu> auxA, auxB;
  auto a = Client(auxA);
  auto b = Client(auxB);
  ASSERT_TRUE(Attendre([&] { return serveur.NombreClients() == 2; }));
  a->SetIdentClient(99);  // a claimed ident is replaced by the connection's
  const std::string gros(50000, 'g');
  a->EnvoyerOrdre(a->DuClient(), CM_TEST, gros.data(), gros.size());
  b->EnvoyerOrdre(b->DuClient(), CM_TEST, "de b", 4);
  ASSERT_TRUE(Attendre([&] { return auServeur.size() == 2; }));
  std::map<int32_t, std::string> parIdent;
  for (const auto& r : auServeur) parIdent[r.ident] = r.parametre;
  EXPECT_EQ(parIdent[1], gros);
  EXPECT_EQ(parIdent[2], "de b");

  serveur.EnvoyerOrdre({2, GE_Unique}, CM_TEST, "pour b", 6);
  serveur.EnvoyerOrdre({0, GE_TousConnectes}, CM_TEST, "tous", 4);
  serveur.EnvoyerOrdre({2, GE_TousConnectesSauf}, CM_TEST, "sauf b", 6);
  ASSERT_TRUE(Attendre([&] { return auxA.size() == 2 && auxB.size() == 2; }));
  EXPECT_EQ(auxA[0].parametre, "tous");
  EXPECT_EQ(auxA[1].parametre, "sauf b");
  EXPECT_EQ(auxB[0].parametre, "pour b");
  EXPECT_EQ(auxB[1].parametre, "tous");
}

TEST_F(LiensTcp, EncryptedLinkWithItsOwnKeyPerClient) {
  std::vector<Recu> aux;
  auto a = Client(aux);
  ASSERT_TRUE(Attendre([&] { return serveur.NombreClients() == 1; }));
  a->InfosFluxEmission = a->InfosFluxReception = {GenreTrameCryptee, u"clé du client"};
  serveur.Client(1)->Emission = serveur.Client(1)->Reception = {GenreTrameCryptee, u"clé du client"};
  a->EnvoyerOrdre(a->DuClient(), CM_TEST, "chiffré", 8);
  ASSERT_TRUE(Attendre([&] { return auServeur.size() == 1; }));
  EXPECT_EQ(auServeur[0].parametre, "chiffré");
  serveur.EnvoyerOrdre({1, GE_Unique}, CM_TEST, "retour", 6);
  ASSERT_TRUE(Attendre([&] { return aux.size() == 1; }));
  EXPECT_EQ(aux[0].parametre, "retour");
}

TEST_F(LiensTcp, ThePeerClosingMidFrameLeavesTheOthersServed) {
  std::vector<Recu> auxA;
  auto a = Client(auxA);
  int deconnectes = 0;
  serveur.SurDeconnexionClient = [&](TCommunicationTcpEcoute&, int32_t) { ++deconnectes; };
  // A raw peer sends half a frame, then closes.
  plat::StreamSocket brut(boucle);
  std::error_code e;
  ASSERT_TRUE(brut.Connect(serveur.Ecoute()->LocalAddress(), e));
  ASSERT_TRUE(Attendre([&] { return brut.IsConnected() && serveur.NombreClients() == 2; }));
  std::vector<uint8_t> trame;
  ASSERT_TRUE(ConstruireTrame({0, GE_Unique}, CM_TEST, "coupé", 6, 0, trame));
  ASSERT_EQ(brut.Write(trame.data(), trame.size() / 2).bytes, trame.size() / 2);
  brut.Close();
  ASSERT_TRUE(Attendre([&] { return deconnectes == 1; }));
  EXPECT_EQ(serveur.NombreClients(), 1u);
  EXPECT_TRUE(auServeur.empty());
  // The listening side and the other client go on.
  a->EnvoyerOrdre(a->DuClient(), CM_TEST, "encore", 6);
  ASSERT_TRUE(Attendre([&] { return auServeur.size() == 1; }));
  serveur.EnvoyerOrdre({0, GE_TousConnectes}, CM_TEST, "vivant", 6);
  ASSERT_TRUE(Attendre([&] { return auxA.size() == 1; }));

  // The server closing on the client: the client link goes down.
  bool clientDeconnecte = false;
  a->SurDeconnexion = [&](TCommunicationTcpClient&, int32_t, int32_t) { clientDeconnecte = true; };
  ASSERT_TRUE(serveur.Desactiver(MDA_Aucun, true));
  ASSERT_TRUE(Attendre([&] { return clientDeconnecte; }));
  EXPECT_FALSE(a->Actif());
}

TEST_F(LiensTcp, DeconnexionCauseReachesThePeerAndKeepAliveSendsTheNullOrder) {
  std::vector<Recu> aux;
  auto a = Client(aux);
  std::optional<TypeModeDeconnexionApplicatif> cause;
  a->OnDeconnexionApplicatif = [&](TCommunicationIp&, int32_t, TypeModeDeconnexionApplicatif c, double) { cause = c; };
  ASSERT_TRUE(Attendre([&] { return serveur.NombreClients() == 1; }));
  serveur.SignalerArretImminent({1, GE_Unique}, MDA_ArretFonctionServeur, 0);
  ASSERT_TRUE(Attendre([&] { return cause.has_value(); }));
  EXPECT_EQ(*cause, MDA_ArretFonctionServeur);

  // An idle connection sends the null order, which the peer reads and drops.
  int nuls = 0;
  serveur.Client(1)->DefinirKeepAlive(true, [&] {
    ++nuls;
    serveur.EnvoyerOrdre({1, GE_Unique}, CM_ORDRE_NUL);
  }, 1ms);
  TTraceProtocole::Instance().Vider();
  ASSERT_TRUE(Attendre([&] { return nuls >= 3; }));
  a->EnvoyerOrdre(a->DuClient(), CM_TEST, "x", 1);
  ASSERT_TRUE(Attendre([&] { return auServeur.size() == 1; }));
  EXPECT_TRUE(a->Connecte());
  EXPECT_TRUE(aux.empty());
  // Only the order to the server was dispatched and traced.
  EXPECT_EQ(TTraceProtocole::Instance().Entrees().size(), 1u);
}

TEST(PortDeTexte, NumbersAndServiceNames) {
  EXPECT_EQ(PortDeTexte(u"8080"), 8080);
  EXPECT_EQ(PortDeTexte(u"70000"), 0);
  EXPECT_EQ(PortDeTexte(u""), 0);
  EXPECT_EQ(PortDeTexte(u"pas-un-service-connu"), 0);
}

}  // namespace
