/*
 * Runs a real controller and real clients over loopback UDP on one event loop, and checks the
 * discovery exchange and the bounds of the peer table. The fixture activates the controller but
 * leaves the client inactive, so each test decides when the exchange starts.
 */
#include "peers/ControleurUdp.h"

#include <gtest/gtest.h>

#include "platform/loop/TimerSource.h"

namespace {

TypeEnvoiHostServeur Host() {
  TypeEnvoiHostServeur h;
  h.NomFichier = TypeChaineCourte50Ansi(u"Demonstration.ztv");
  h.Host = TypeChaineCourte31Ansi(u"zvserveur");
  h.PortTCP = 49300;
  h.VersionBase = CreerVersion(u"ZV", 8, 0, 6, 7);
  h.IdentProfilServeur = 1;
  return h;
}

class ControleurUdp : public ::testing::Test {
 protected:
  void SetUp() override {
    controleur.AdresseLocal = u"127.0.0.1";
    controleur.PortLocal = u"0";
    controleur.HostServeur = &Host;
    ASSERT_TRUE(controleur.Activer());
    client.AdresseLocal = u"127.0.0.1";
    client.PortLocal = u"0";
    client.AdresseDiffusion = u"127.0.0.1";
    // Port 0 lets the system pick a free port, so the controller must be active before its real
    // port can be read and given to the client.
    client.PortDistant = plat::FromUtf8(std::to_string(controleur.AdresseLiee().Port()));
    client.GenreApplication = GP_ServiceWeb;
    client.NomApplication = "ZV";
    client.OnReceptionHostServeur = [this](TCommunicationIp&, int32_t, const TypeEnvoiHostServeur& h) {
      recus.push_back(h);
      return true;
    };
  }
  // Sockets progress only while the loop runs, so every expectation on network results waits here,
  // for 20 seconds at most.
  bool Attendre(std::function<bool()> f) { return boucle.RunUntil(std::move(f), std::chrono::seconds(20)); }

  // Declared before the controller and the client, which use them, and so destroyed after them.
  plat::EventLoop boucle;
  plat::ManualTimerSource temps;
  TCommunicationUdpServeur controleur{boucle};
  TCommunicationUdpClient client{boucle, &temps};
  std::vector<TypeEnvoiHostServeur> recus;
};

TEST_F(ControleurUdp, APresenceRequestGetsTheServerListedWithItsDescription) {
  ASSERT_TRUE(client.Activer());
  // Activation alone sends the first presence request; a received description shows that both
  // exchanges went through.
  ASSERT_TRUE(Attendre([&] { return recus.size() == 1; }));
  ASSERT_EQ(client.NombreServeursPresents(), 1u);
  const TypeServeur* s = client.ServeursPresents()[0];
  EXPECT_TRUE(s->Visible);
  EXPECT_EQ(s->PortTCPEcoute, 49300);
  EXPECT_EQ(s->Fichier.EnChaine(), u"Demonstration.ztv");
  EXPECT_EQ(recus[0].IdentProfilServeur, 1u);
  EXPECT_EQ(recus[0].VersionBase.NoSousRelease, 7u);
  // Every later request is answered too (the timer's, here at once).
  client.DemanderServeursPresents();
  client.DemanderServeursPresents();
  // One request from activation plus the two above make 3, and each brings a description. The peer
  // count stays at 1 since the client's address has not changed.
  ASSERT_TRUE(Attendre([&] { return controleur.PresencesSignalees() == 3 && recus.size() == 3; }));
  EXPECT_EQ(controleur.NombreDistants(), 1u);
}

TEST_F(ControleurUdp, PeersAreBoundedAndForgottenOnDisconnection) {
  controleur.NombreMaxDistants = 2;
  std::vector<std::unique_ptr<TCommunicationUdpClient>> autres;
  for (int i = 0; i < 3; ++i) {
    autres.push_back(std::make_unique<TCommunicationUdpClient>(boucle, &temps));
    TCommunicationUdpClient& c = *autres.back();
    c.AdresseLocal = u"127.0.0.1";
    c.PortLocal = u"0";
    c.AdresseDiffusion = u"127.0.0.1";
    c.PortDistant = client.PortDistant;
    ASSERT_TRUE(c.Activer());
    // Each client completes its exchange before the next one starts, so the order of arrival is
    // known: the third pushes out the first, and the table stays at 2.
    ASSERT_TRUE(Attendre([&] { return c.NombreServeursPresents() == 1 && c.ServeursPresents()[0]->Visible; }));
    EXPECT_LE(controleur.NombreDistants(), 2u);
  }
  // Deactivated with a cause, a client says goodbye and is forgotten.
  autres.back()->Desactiver(MDA_Silencieux, false);
  // Of the two peers left, the second and the third, only the second remains.
  ASSERT_TRUE(Attendre([&] { return controleur.NombreDistants() == 1; }));
}

}  // namespace
