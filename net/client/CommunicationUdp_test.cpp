/*
 * Runs a UDP discovery client against fake servers on loopback, with real datagrams dispatched by
 * an event loop and a clock that moves only when a test advances it. The fixture's helpers build
 * on each other: Activer waits for the first presence request to reach the server, and Decouvrir
 * then plays the exchange of signal, host request and host record. After that the tests look at
 * the client's table of servers, at what the fake servers received and at the callbacks counted by
 * the fixture. An event that must happen is awaited with Attendre; one that must not happen is
 * checked after Vidanger.
 */
#include "net/client/CommunicationUdp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "net/client/ExceptionsReseau.h"
#include "net/testing/ServeurUdpEssai.h"
#include "net/transport/NumerosOrdres.h"

namespace {

using namespace std::chrono_literals;

// Only a guard against a hung test: links that work never get there.
constexpr auto kGarde = 30s;

using FauxServeur = TServeurUdpEssai;

// Lays the record out by hand: a length byte and the file name from 0, the same for the host from
// 51, the port at 83, then five 32-bit numbers from 89 that end it exactly (89 + 20 = 109). The
// name must stay within 50 bytes, or it runs into the length byte at 51.
std::vector<uint8_t> Host109(const std::string& AFichier, uint16_t APort, uint32_t AProfil) {
  std::vector<uint8_t> o(109, 0);
  o[0] = static_cast<uint8_t>(AFichier.size());
  std::memcpy(o.data() + 1, AFichier.data(), AFichier.size());
  o[51] = 3;
  std::memcpy(o.data() + 52, "SRV", 3);
  std::memcpy(o.data() + 83, &APort, 2);
  // The first four come back as the version of the base (NoVersion reads 1, NoSousRelease reads
  // 4), the fifth as the profile ident.
  const uint32_t numeros[5] = {1, 2, 3, 4, AProfil};
  std::memcpy(o.data() + 89, numeros, sizeof numeros);
  return o;
}

// SetUp configures the client without activating it, so a test can still change a port or set a
// callback that has to be there from the first datagram.
class DecouverteUdp : public ::testing::Test {
 protected:
  void SetUp() override { Configurer(client); }
  void Configurer(TCommunicationUdpClient& c) {
    c.AdresseLocal = u"127.0.0.1";
    // Port 0 lets the system choose a free port, so the client does not collide with another
    // socket of the machine.
    c.PortLocal = u"0";
    // The broadcast goes to loopback and to one port, so a fake server hears it only while
    // PortDistant names its port.
    c.AdresseDiffusion = u"127.0.0.1";
    c.PortDistant = plat::FromUtf8(std::to_string(serveur.Port()));
    c.GenreApplication = GP_ServiceWeb;
    c.NomApplication = "ServiceWebZV";
    c.SurChangementServeursPresents = [this](TCommunicationUdpClient&) { ++changements; };
    c.OnReceptionHostServeur = [this](TCommunicationIp&, int32_t, const TypeEnvoiHostServeur& h) {
      profils.push_back(h.IdentProfilServeur);
      return true;
    };
  }
  // The result tells whether the condition came before the guard ran out, so callers assert it.
  bool Attendre(std::function<bool()> f) { return boucle.RunUntil(std::move(f), kGarde); }
  // Everything already sent has been delivered on loopback: dispatch it.
  void Vidanger() {
    // Several passes, because what one pass dispatches can send a datagram that a following pass
    // has to deliver.
    for (int i = 0; i < 3; ++i) boucle.ProcessPending();
  }
  void Activer() { Activer(client); }
  // A failed ASSERT leaves only this helper, not the test that called it. The count is compared
  // with exactly 1, so a server that already heard another client needs its Recues cleared first.
  void Activer(TCommunicationUdpClient& c) {
    ASSERT_TRUE(c.Activer());
    ASSERT_TRUE(Attendre([&] { return serveur.Nombre(CM_DEMANDER_PRESENCE) == 1; }));
  }
  // The server signals itself and answers the host request with ARecord.
  void Decouvrir(FauxServeur& s, const std::vector<uint8_t>& ARecord) {
    // The count is taken relative to the requests already received, so the helper also works on a
    // server that was asked before.
    const size_t avant = s.Nombre(CM_DEMANDER_HOST);
    s.Envoyer(CM_SIGNALER_PRESENCE);
    ASSERT_TRUE(Attendre([&] { return s.Nombre(CM_DEMANDER_HOST) == avant + 1; }));
    s.Envoyer(CM_ENVOYER_HOST, ARecord);
    Vidanger();
  }

  // The loop and the clock are declared before the server and the client that refer to them:
  // members are destroyed in reverse order, so both outlive their users.
  plat::EventLoop boucle;
  plat::ManualTimerSource temps;
  FauxServeur serveur{boucle};
  TCommunicationUdpClient client{boucle, &temps};
  int changements = 0;
  std::vector<uint32_t> profils;
};

TEST_F(DecouverteUdp, PresenceIsAskedAtOnceThenEveryFiveSeconds) {
  Activer();
  const TypeTrameRecue& d = serveur.Recues[0];
  EXPECT_EQ(d.InfosEchange, (TypeInfosEchange{0, GE_Diffusion}));
  // The genre, then the name cut to 10 characters as a short string.
  EXPECT_EQ(std::string(d.Parametre.begin(), d.Parametre.end()), std::string("\x06\x0AServiceWeb", 12));
  // One millisecond short of the period nothing is sent; the next millisecond brings the second
  // request.
  temps.Advance(4999ms);
  Vidanger();
  EXPECT_EQ(serveur.Nombre(CM_DEMANDER_PRESENCE), 1u);
  temps.Advance(1ms);
  ASSERT_TRUE(Attendre([&] { return serveur.Nombre(CM_DEMANDER_PRESENCE) == 2; }));
  // One jump over two periods must give two requests, taking the count from 2 to 4.
  temps.Advance(10000ms);
  ASSERT_TRUE(Attendre([&] { return serveur.Nombre(CM_DEMANDER_PRESENCE) == 4; }));
  ASSERT_TRUE(client.Desactiver(MDA_Aucun, false));
  // Sixty seconds would hold twelve more periods, so an unchanged count shows that the timer
  // stopped; Pending confirms that nothing is left in the clock.
  temps.Advance(60000ms);
  Vidanger();
  EXPECT_EQ(serveur.Nombre(CM_DEMANDER_PRESENCE), 4u);
  EXPECT_EQ(temps.Pending(), 0u);
}

TEST_F(DecouverteUdp, ItsOwnBroadcastIsIgnored) {
  Activer();
  const int avant = changements;
  // Aimed at the port the client itself is bound to, its next presence request comes back to it as
  // a received datagram.
  client.PortDistant = plat::FromUtf8(std::to_string(client.AdresseLiee().Port()));
  client.DemanderServeursPresents();
  Vidanger();
  EXPECT_EQ(client.NombreServeursPresents(), 0u);
  EXPECT_EQ(changements, avant);
}

TEST_F(DecouverteUdp, AServerIsListedFromItsHostDescriptionAndForgottenTwentySecondsAfterItsLastDatagram) {
  Activer();
  Decouvrir(serveur, Host109("Lycee.ztv", 32100, 77));
  const TypeServeur* s = client.TrouverServeurPresent(1);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->Visible);
  EXPECT_EQ(s->Fichier.EnAnsiString(), "Lycee.ztv");
  EXPECT_EQ(s->Host.EnAnsiString(), "SRV");
  EXPECT_EQ(s->PortTCPEcoute, 32100);
  EXPECT_EQ(s->VersionBase.NoVersion, 1u);
  EXPECT_EQ(s->VersionBase.NoSousRelease, 4u);
  EXPECT_EQ(profils, std::vector<uint32_t>{77});
  // The search by address must give the very same entry as the search by ident, hence the
  // comparison of pointers.
  EXPECT_EQ(client.TrouverServeurPresent(s->Adresse), s);

  // A later datagram pushes the expiry back.
  temps.Advance(15000ms);
  // This datagram comes at 15 s, which moves the expiry from 20 s to 35 s. At 34.999 s the server
  // is still listed, and the last millisecond removes it.
  serveur.Envoyer(CM_SIGNALER_PRESENCE);
  Vidanger();
  temps.Advance(19999ms);
  EXPECT_EQ(client.NombreServeursPresents(), 1u);
  std::vector<int32_t> supprimes;
  client.SurSuppressionInfosDistant = [&](int32_t i, int32_t) { supprimes.push_back(i); };
  const int avant = changements;
  temps.Advance(1ms);
  EXPECT_EQ(client.NombreServeursPresents(), 0u);
  EXPECT_EQ(supprimes, std::vector<int32_t>{1});
  EXPECT_EQ(changements, avant + 1);
}

// Its owner may be going away: a client destroyed with servers in its table
// tells nobody of their removal nor of its deactivation.
TEST_F(DecouverteUdp, DestroyedWithServersKnownItCallsNoOwnerCallback) {
  // Held by a pointer, so that the test chooses the moment of destruction. The fixture's own
  // client stays inactive here.
  auto c = std::make_unique<TCommunicationUdpClient>(boucle, &temps);
  Configurer(*c);
  Activer(*c);
  Decouvrir(serveur, Host109("Lycee.ztv", 32100, 77));
  ASSERT_EQ(c->NombreServeursPresents(), 1u);
  std::vector<std::string> appels;
  // The recording callbacks replace the fixture's only once the server is known, so the calls made
  // during discovery are not recorded.
  c->SurChangementServeursPresents = [&](TCommunicationUdpClient&) { appels.push_back("changement"); };
  c->SurSuppressionInfosDistant = [&](int32_t, int32_t) { appels.push_back("suppression"); };
  c->SurDesactivation = [&](TCommunicationIp&) { appels.push_back("désactivation"); };
  c.reset();
  EXPECT_EQ(appels, std::vector<std::string>{});
  // Its timers went with it.
  temps.Advance(60000ms);
  EXPECT_EQ(appels, std::vector<std::string>{});
}

// The owner destroys the client from inside each of its callbacks in turn:
// the client stops there and touches nothing of itself afterwards.
TEST_F(DecouverteUdp, DestroyedFromInsideItsOwnCallbackItStopsCleanly) {
  struct Cas {
    const char* Nom;
    // Arms the callback that destroys the link (through ADetruire), then
    // makes it run.
    std::function<void(TCommunicationUdpClient&, std::function<void()> ADetruire)> Provoquer;
  };
  // Each case sets its callback first and triggers it last, because the client reference it was
  // given is dangling as soon as d has run.
  const Cas cas[] = {
      {"a server is added",
       [&](TCommunicationUdpClient& c, std::function<void()> d) {
         c.SurChangementServeursPresents = [d](TCommunicationUdpClient&) { d(); };
         serveur.Envoyer(CM_SIGNALER_PRESENCE);
         Vidanger();
       }},
      {"its host description arrives",
       [&](TCommunicationUdpClient& c, std::function<void()> d) {
         serveur.Envoyer(CM_SIGNALER_PRESENCE);
         ASSERT_TRUE(Attendre([&] { return serveur.Nombre(CM_DEMANDER_HOST) == 1; }));
         c.OnReceptionHostServeur = [d](TCommunicationIp&, int32_t, const TypeEnvoiHostServeur&) {
           // Destroying the client also destroys the callback it holds, this closure included, so
           // nothing captured is used after the call.
           d();
           return true;
         };
         serveur.Envoyer(CM_ENVOYER_HOST, Host109("Lycee.ztv", 1, 0));
         serveur.Envoyer(CM_SIGNALER_PRESENCE);  // in the same reading, after it
         Vidanger();
       }},
      {"a silent server expires",
       [&](TCommunicationUdpClient& c, std::function<void()> d) {
         Decouvrir(serveur, Host109("Lycee.ztv", 1, 0));
         c.SurSuppressionInfosDistant = [d](int32_t, int32_t) { d(); };
         temps.Advance(20000ms);
       }},
      {"a server says it goes",
       [&](TCommunicationUdpClient& c, std::function<void()> d) {
         Decouvrir(serveur, Host109("Lycee.ztv", 1, 0));
         c.OnDeconnexionApplicatif = [d](TCommunicationIp&, int32_t, TypeModeDeconnexionApplicatif, double) { d(); };
         // The cause is the first byte; the initialiser sets the rest of the record to zero.
         uint8_t cause[TailleDeconnexion] = {MDA_ArretFonctionServeur};
         serveur.Envoyer(CM_DECONNEXION, std::vector<uint8_t>(cause, cause + sizeof cause));
         Vidanger();
       }},
      {"the table is emptied by the deactivation",
       [&](TCommunicationUdpClient& c, std::function<void()> d) {
         Decouvrir(serveur, Host109("Lycee.ztv", 1, 0));
         c.SurChangementServeursPresents = [d](TCommunicationUdpClient&) { d(); };
         c.Desactiver(MDA_Aucun, true);
       }},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    // Activer and the host request case expect counts of exactly 1, so what the previous client
    // sent is forgotten.
    serveur.Recues.clear();
    auto c = std::make_unique<TCommunicationUdpClient>(boucle, &temps);
    Configurer(*c);
    Activer(*c);
    int detruit = 0;
    k.Provoquer(*c, [&] {
      ++detruit;
      c.reset();
    });
    // A count of 2 would mean that the client went on calling its callbacks after its destruction.
    EXPECT_EQ(detruit, 1);
    EXPECT_EQ(c, nullptr);
    // Nothing of it runs any more.
    temps.Advance(60000ms);
    serveur.Envoyer(CM_SIGNALER_PRESENCE);
    Vidanger();
    EXPECT_EQ(detruit, 1);
  }
}

TEST_F(DecouverteUdp, AnUnknownRecordSizeLeavesTheServerNotVisible) {
  Activer();
  // 200 bytes match no known layout: the sender keeps its entry, but it stays invisible and the
  // host callback does not run.
  Decouvrir(serveur, std::vector<uint8_t>(200, 0));
  ASSERT_EQ(client.NombreServeursPresents(), 1u);
  EXPECT_FALSE(client.TrouverServeurPresent(1)->Visible);
  EXPECT_TRUE(profils.empty());
}

TEST_F(DecouverteUdp, TwoServersOfOneMachineAreTwoEntriesVisibleFirstThenByFileIgnoringCase) {
  FauxServeur deuxieme(boucle), troisieme(boucle);
  Activer();
  // Activation reached only the first server; redirecting PortDistant makes the client known to
  // the other two in turn.
  client.PortDistant = plat::FromUtf8(std::to_string(deuxieme.Port()));
  client.DemanderServeursPresents();
  client.PortDistant = plat::FromUtf8(std::to_string(troisieme.Port()));
  client.DemanderServeursPresents();
  ASSERT_TRUE(Attendre([&] { return deuxieme.Recues.size() == 1 && troisieme.Recues.size() == 1; }));
  Decouvrir(serveur, Host109("zeta.ztv", 1, 0));
  Decouvrir(deuxieme, Host109("Alpha.ztv", 2, 0));
  Decouvrir(troisieme, std::vector<uint8_t>(200, 0));
  ASSERT_EQ(client.NombreServeursPresents(), 3u);
  std::vector<int32_t> ordre;
  for (const TypeServeur* s : client.ServeursPresents()) ordre.push_back(s->IdentConnexion);
  // Idents follow the order of discovery. Alpha.ztv (2) comes before zeta.ztv (1), and 3, whose
  // record was not understood, comes last.
  EXPECT_EQ(ordre, (std::vector<int32_t>{2, 1, 3}));

  // CM_DECONNEXION removes its sender only.
  uint8_t cause[TailleDeconnexion] = {MDA_ArretFonctionServeur};
  deuxieme.Envoyer(CM_DECONNEXION, std::vector<uint8_t>(cause, cause + sizeof cause));
  Vidanger();
  EXPECT_EQ(client.TrouverServeurPresent(2), nullptr);
  EXPECT_EQ(client.NombreServeursPresents(), 2u);

  // Going down with a cause tells every server left, then empties the table.
  ASSERT_TRUE(client.Desactiver(MDA_Silencieux, true));
  ASSERT_TRUE(Attendre([&] { return serveur.Nombre(CM_DECONNEXION) == 1 && troisieme.Nombre(CM_DECONNEXION) == 1; }));
  EXPECT_EQ(serveur.Recues.back().Parametre[0], MDA_Silencieux);
  EXPECT_EQ(client.NombreServeursPresents(), 0u);
}

TEST_F(DecouverteUdp, AServerAskingForTheHostGetsTheClientsDescription) {
  client.OnRemplirInfosHostClient = [](TCommunicationIp&, int32_t, TypeEnvoiHostClient& h) {
    h.Genre = GP_ServiceWeb;
    h.Host.AffecterAnsiString("POSTE");
  };
  Activer();
  serveur.Envoyer(CM_DEMANDER_HOST);
  ASSERT_TRUE(Attendre([&] { return serveur.Nombre(CM_ENVOYER_HOST) == 1; }));
  const TypeTrameRecue& t = serveur.Recues.back();
  ASSERT_EQ(t.Parametre.size(), TailleEnvoiHostClient);
  // The answer carries ident 1, the one the client gave this server in its table, and is addressed
  // to it alone.
  EXPECT_EQ(t.InfosEchange, (TypeInfosEchange{1, GE_Unique}));
  const auto h = LireHostClient(t.Parametre.data(), t.Parametre.size());
  EXPECT_EQ(h->Host.EnAnsiString(), "POSTE");
  EXPECT_EQ(h->Genre, GP_ServiceWeb);
}

TEST_F(DecouverteUdp, ARefusedSenderIsNotListed) {
  // Refusing the creation of the entry must also stop the exchange: the sender is not asked for
  // its host description.
  client.SurDemandeCreationInfosDistant = [](const sockaddr_in&) { return false; };
  Activer();
  serveur.Envoyer(CM_SIGNALER_PRESENCE);
  Vidanger();
  EXPECT_EQ(client.NombreServeursPresents(), 0u);
  EXPECT_EQ(serveur.Nombre(CM_DEMANDER_HOST), 0u);
}

TEST_F(DecouverteUdp, PortsThatCannotBeUsedRaiseTheirExceptions) {
  // 70000 exceeds 65535, so the conversion of the text fails before a socket is bound.
  client.PortLocal = u"70000";
  try {
    client.Activer();
    FAIL();
  } catch (const EConversionPortImpossible& e) {
    EXPECT_EQ(e.Message(), u"Impossible d'activer l'application sur le port '70000'. Vérifier votre configuration "
                           u"réseau ou essayer avec le n° de port correspondant.");
  }
  // The fake server already holds this port, so the conversion succeeds and the binding fails.
  client.PortLocal = plat::FromUtf8(std::to_string(serveur.Port()));
  try {
    client.Activer();
    FAIL();
  } catch (const EActivationImpossible& e) {
    EXPECT_EQ(e.Message(), u"Impossible d'activer l'application sur le port '" + client.PortLocal +
                               u"'. Vérifier qu'il n'est pas déjà utilisé par une autre application.");
  }
  EXPECT_FALSE(client.Actif());
  EXPECT_EQ(EErreurReseau(111, u"127.0.0.1:9").Message(),
            u"Une erreur réseau est survenue (\"(111)\" sur le socket \"127.0.0.1:9\").");
}

TEST_F(DecouverteUdp, AFrameLongerThanADatagramTravelsInPiecesAndMayBeEncrypted) {
  Activer();
  Decouvrir(serveur, Host109("Lycee.ztv", 1, 0));
  client.Emission = {GenreTrameCryptee, u"clef"};
  serveur.Reglage = {GenreTrameCryptee, u"clef", true};
  std::vector<uint8_t> grand(50000);
  uint32_t x = 12345;
  // A generator with a fixed seed gives the same 50000 bytes on each run; the unsigned product
  // wraps modulo 2^32, which the language defines.
  for (uint8_t& o : grand) o = static_cast<uint8_t>((x = x * 1103515245u + 12345u) >> 24);
  client.EnvoyerOrdre({1, GE_Unique}, 0x7F0001, grand.data(), grand.size());
  ASSERT_TRUE(Attendre([&] { return serveur.Nombre(0x7F0001) == 1; }));
  EXPECT_EQ(serveur.Recues.back().Parametre, grand);
}

TEST_F(DecouverteUdp, ASenderThatNeverEndsItsFrameIsNotHeldBeyondAMegabyte) {
  Activer();
  serveur.Envoyer(CM_SIGNALER_PRESENCE);
  Vidanger();
  ASSERT_EQ(client.NombreServeursPresents(), 1u);
  // A plain frame that announces 200 MiB, then 1.2 MB of its body.
  std::vector<uint8_t> debut = {1, 1, 0, 0, 0x80, 0x0C};
  // The last four bytes are the length, low byte first: 0x0C800000 is 209,715,200, that is 200
  // MiB.
  serveur.EnvoyerOctets(debut);
  const std::vector<uint8_t> morceau(20000, 0x55);
  // 60 pieces of 20,000 bytes make 1,200,000; the total passes 1,048,576 with the 53rd piece.
  for (int i = 0; i < 60; ++i) {
    serveur.EnvoyerOctets(morceau);
    Vidanger();  // the kernel's queue for the socket is smaller than all of it
  }
  // What was held is dropped: the next frame is read as itself.
  const size_t avant = serveur.Nombre(CM_DEMANDER_HOST);
  serveur.Envoyer(CM_SIGNALER_PRESENCE);
  ASSERT_TRUE(Attendre([&] { return serveur.Nombre(CM_DEMANDER_HOST) == avant + 1; }));
}

TEST(PortUdpDeTexte, NumbersAndServiceNames) {
  // 0 is a valid result, distinct from nullopt, so callers must test the optional and not the
  // number.
  EXPECT_EQ(PortUdpDeTexte(u"0"), 0);
  EXPECT_EQ(PortUdpDeTexte(u"65535"), 65535);
  EXPECT_EQ(PortUdpDeTexte(u"70000"), std::nullopt);
  // Refused although its value is 1: the length of the text counts too.
  EXPECT_EQ(PortUdpDeTexte(u"000000000001"), std::nullopt);
  EXPECT_EQ(PortUdpDeTexte(u""), std::nullopt);
  EXPECT_EQ(PortUdpDeTexte(u"pas-un-service-connu"), std::nullopt);
}

}  // namespace
