/*
 * Checks the TCP client and listening links by making them talk to each other, or to raw sockets,
 * over loopback inside a single event loop. Nothing moves unless that loop runs, so a test sends,
 * then waits on a condition, and the handlers it registered fill local vectors during the wait.
 * One fixture starts a listening link and hands out connected clients; two others extend it, one
 * with data-server answers for the ident and version requests, one with a hook that captures error
 * messages. A separate fixture accepts raw connections to play a misbehaving server. A client can
 * be connected before the server has accepted it, which is why many tests wait for the server's
 * client count before they address a connection by its ident.
 */
#include "net/transport/CommunicationTcp.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <gtest/gtest.h>

#include <bit>
#include <optional>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/serial/FormatSerialisation.h"
#include "net/orders/ClassesRecevables.h"
#include "net/orders/OrdreReseau.h"
#include "net/transport/NumerosOrdres.h"
#include "ui/I_GestionSkin.h"

namespace {

using namespace std::chrono_literals;

// Only a guard against a hung test: links that work never get there.
constexpr auto kGarde = 30s;

// Order number that the fixture registers on both ends, so the same payload handler shape serves
// in either direction.
constexpr uint32_t CM_TEST = 0x7F0001;

// One order as its handler saw it: the connection ident from the exchange data and a copy of the
// payload. The copy matters because tests look at it after the handler has returned.
struct Recu {
  int32_t ident;
  std::string parametre;
};

// Builds a handler that appends to AOu and reports the order as handled. It holds a reference, so
// the vector has to outlive the link; the tests declare their vectors before their clients for
// that reason.
TypeTraitementOrdre Noter(std::vector<Recu>& AOu) {
  return [&AOu](const plat::SocketAddress&, const TypeInfosEchange& i, uint32_t, const uint8_t* p, uint32_t n) {
    AOu.push_back({i.IdentConnexion, std::string(reinterpret_cast<const char*>(p), n)});
    return true;
  };
}

// Base fixture: a listening link on a free loopback port, plus a way to get connected clients.
// What the clients send with CM_TEST ends up in auServeur.
class LiensTcp : public ::testing::Test {
 protected:
  // Port "0" lets the system choose a free one, so the real number exists only once the link is
  // active and is read back from the listening socket for the clients to use.
  void SetUp() override {
    serveur.AdresseLocal = u"127.0.0.1";
    serveur.PortLocal = u"0";
    serveur.DefinirOrdreReseau(CM_TEST, u"CM_TEST", 0, 100000, Noter(auServeur));
    ASSERT_TRUE(serveur.Activer());
    port = serveur.Ecoute()->LocalAddress().Port();
  }
  // Returns a link whose own side is connected; the server may still have to accept it. The checks
  // are EXPECT and not ASSERT because ASSERT can't be used in a function that returns a value. The
  // vector given has to outlive the returned link.
  std::unique_ptr<TCommunicationTcpClient> Client(std::vector<Recu>& recus) {
    auto c = std::make_unique<TCommunicationTcpClient>(boucle);
    // The spaces around the address are deliberate: the connection has to succeed with them, and
    // the error message test expects to find them unchanged.
    c->AdresseDistant = u" 127.0.0.1 ";
    c->PortDistant = plat::FromUtf8(std::to_string(port));
    c->DefinirOrdreReseau(CM_TEST, u"CM_TEST", 0, 100000, Noter(recus));
    EXPECT_TRUE(c->Activer());
    EXPECT_TRUE(boucle.RunUntil([&] { return c->Connecte(); }, kGarde));
    return c;
  }
  // Runs the loop until the condition holds, or gives false once the guard time is spent. Callers
  // wrap it in ASSERT_TRUE so that a missing event stops the test before it indexes an empty
  // vector.
  bool Attendre(std::function<bool()> f) { return boucle.RunUntil(std::move(f), kGarde); }

  // Declared first because the server is built on it: members are destroyed in reverse order, so
  // the loop outlives the link that uses it.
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
  // The two orders come over different connections, so their arrival order is not fixed. Sorting
  // them by ident makes the check independent of it: a connected first and is 1, b is 2.
  std::map<int32_t, std::string> parIdent;
  for (const auto& r : auServeur) parIdent[r.ident] = r.parametre;
  EXPECT_EQ(parIdent[1], gros);
  EXPECT_EQ(parIdent[2], "de b");

  // The three sends cover the three kinds of addressing. For GE_Unique the ident is the target,
  // for GE_TousConnectesSauf it is the one left out. So a gets the second and third, b the first
  // and second, in the order of sending, since one connection keeps its order.
  serveur.EnvoyerOrdre({2, GE_Unique}, CM_TEST, "pour b", 6);
  serveur.EnvoyerOrdre({0, GE_TousConnectes}, CM_TEST, "tous", 4);
  serveur.EnvoyerOrdre({2, GE_TousConnectesSauf}, CM_TEST, "sauf b", 6);
  ASSERT_TRUE(Attendre([&] { return auxA.size() == 2 && auxB.size() == 2; }));
  EXPECT_EQ(auxA[0].parametre, "tous");
  EXPECT_EQ(auxA[1].parametre, "sauf b");
  EXPECT_EQ(auxB[0].parametre, "pour b");
  EXPECT_EQ(auxB[1].parametre, "tous");
}

// Asks the kernel for the option rather than the link for its setting. A null connection or a
// failed getsockopt counts as false, so the caller's EXPECT fails instead of crashing.
bool SansDelai(TConnexionTcp* AConnexion) {
  int actif = 0;
  socklen_t taille = sizeof actif;
  return AConnexion && getsockopt(AConnexion->Socket().Descriptor(), IPPROTO_TCP, TCP_NODELAY, &actif, &taille) == 0 &&
         actif != 0;
}

// Small frames leave at once on both ends: no frame waits for the delayed
// acknowledgement of the one before.
TEST_F(LiensTcp, BothEndsOfALinkSendWithoutDelay) {
  std::vector<Recu> aux;
  auto a = Client(aux);
  ASSERT_TRUE(Attendre([&] { return serveur.NombreClients() == 1; }));
  EXPECT_TRUE(SansDelai(a->Connexion()));
  EXPECT_TRUE(SansDelai(serveur.Client(1)));
  // The reverse mode: the client listens, the server's side connects.
  TCommunicationTcpClient inverse(boucle);
  // Set before activation, since it decides whether Activer listens or connects. With this mode
  // the client link owns a listening socket, whose address the raw socket below then connects to.
  inverse.ModeConnexion = MC_ServeurClient;
  inverse.AdresseLocal = u"127.0.0.1";
  inverse.PortLocal = u"0";
  ASSERT_TRUE(inverse.Activer());
  plat::StreamSocket pair(boucle);
  std::error_code e;
  ASSERT_TRUE(pair.Connect(inverse.Ecoute()->LocalAddress(), e));
  // In this mode the connection stays null until a peer has been accepted, so it is waited for
  // before its socket is read.
  ASSERT_TRUE(Attendre([&] { return inverse.Connexion() != nullptr; }));
  EXPECT_TRUE(SansDelai(inverse.Connexion()));
}

// The owner may destroy a link from inside its callbacks: a client link
// freed by the handler of a received order (the next frame of the same
// reading is not read), or by the news of its own deactivation, and one
// destroyed while it knows its server tells it nothing.
TEST_F(LiensTcp, AClientLinkDestroyedFromInsideItsCallbacksOrWithItsOwnerGoneStopsCleanly) {
  std::vector<Recu> aux;
  auto a = Client(aux);
  ASSERT_TRUE(Attendre([&] { return serveur.NombreClients() == 1; }));
  int recus = 0;
  // Registering the same order number again takes the place of the handler that Client installed.
  a->DefinirOrdreReseau(CM_TEST, u"CM_TEST", 0, 100,
                        [&](const plat::SocketAddress&, const TypeInfosEchange&, uint32_t, const uint8_t*, uint32_t) {
                          ++recus;
                          // This destroys the link in the middle of its own dispatch, so the code
                          // that called the handler must not touch the link once it returns. The
                          // handler itself uses nothing but locals of the test.
                          a.reset();
                          return true;
                        });
  // Two sends with no loop run between them, so both frames can reach the client in the same
  // reading. The second is the one that must be ignored.
  serveur.EnvoyerOrdre({1, GE_Unique}, CM_TEST, "un", 2);
  serveur.EnvoyerOrdre({1, GE_Unique}, CM_TEST, "deux", 4);
  ASSERT_TRUE(Attendre([&] { return !a; }));
  ASSERT_TRUE(Attendre([&] { return serveur.NombreClients() == 0; }));
  // The condition is never true, so this simply runs the loop for 50 ms. It gives a wrongly
  // dispatched second order the time to show up in the count.
  boucle.RunUntil([] { return false; }, 50ms);
  EXPECT_EQ(recus, 1);

  auto b = Client(aux);
  ASSERT_TRUE(Attendre([&] { return serveur.NombreClients() == 1; }));
  b->SurDesactivation = [&](TCommunicationIp&) { b.reset(); };
  // The deactivation news is delivered before Desactiver returns, so b is already empty on the
  // next line. Desactiver therefore has to finish on an object that its own callback has
  // destroyed.
  b->Desactiver(MDA_Aucun, true);
  EXPECT_FALSE(b);

  auto c = Client(aux);
  ASSERT_TRUE(Attendre([&] { return serveur.NombreClients() == 1; }));
  int nouvelles = 0;
  // Both handlers count into the same variable: destroying a connected link must call neither of
  // them, because its owner may be half destroyed itself by then.
  c->SurDesactivation = [&](TCommunicationIp&) { ++nouvelles; };
  c->SurDeconnexion = [&](TCommunicationTcpClient&, int32_t, int32_t) { ++nouvelles; };
  c.reset();
  boucle.RunUntil([] { return false; }, 50ms);
  EXPECT_EQ(nouvelles, 0);
}

TEST_F(LiensTcp, EncryptedLinkWithItsOwnKeyPerClient) {
  std::vector<Recu> aux;
  auto a = Client(aux);
  ASSERT_TRUE(Attendre([&] { return serveur.NombreClients() == 1; }));
  // Set after the connection is up and before the first order. What one end uses to send has to
  // match what the other uses to receive, so both directions are set on both ends.
  a->InfosFluxEmission = a->InfosFluxReception = {GenreTrameCryptee, u"clé du client"};
  // On the listening side the settings belong to the connection object, not to the link, which
  // lets two clients of one server use different keys.
  serveur.Client(1)->Emission = serveur.Client(1)->Reception = {GenreTrameCryptee, u"clé du client"};
  // The size counts bytes, not letters: the accented letter takes two in UTF-8, so the seven
  // letters make 8.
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
  // The raw socket counts as a client as soon as it is accepted, before it has sent anything, so
  // the count reaches 2 here.
  ASSERT_TRUE(Attendre([&] { return brut.IsConnected() && serveur.NombreClients() == 2; }));
  std::vector<uint8_t> trame;
  ASSERT_TRUE(ConstruireTrame({0, GE_Unique}, CM_TEST, "coupé", 6, 0, trame));
  // The server is left holding the beginning of a frame whose end will not come. The byte count is
  // checked because a short write would change what the test covers.
  ASSERT_EQ(brut.Write(trame.data(), trame.size() / 2).bytes, trame.size() / 2);
  brut.Close();
  ASSERT_TRUE(Attendre([&] { return deconnectes == 1; }));
  EXPECT_EQ(serveur.NombreClients(), 1u);
  // The incomplete order must not be dispatched, not even with the part that was received.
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
  // Optional, so that "no cause received yet" can't be confused with a cause whose value is zero.
  std::optional<TypeModeDeconnexionApplicatif> cause;
  a->OnDeconnexionApplicatif = [&](TCommunicationIp&, int32_t, TypeModeDeconnexionApplicatif c, double) { cause = c; };
  ASSERT_TRUE(Attendre([&] { return serveur.NombreClients() == 1; }));
  serveur.SignalerArretImminent({1, GE_Unique}, MDA_ArretFonctionServeur, 0);
  ASSERT_TRUE(Attendre([&] { return cause.has_value(); }));
  EXPECT_EQ(*cause, MDA_ArretFonctionServeur);

  // An idle connection sends the null order, which the peer reads and drops.
  int nuls = 0;
  // The callback runs when the connection has been idle for 1 ms and sends an order without
  // payload. Waiting below for three calls shows that the idle timer starts again after it has
  // fired.
  serveur.Client(1)->DefinirKeepAlive(true, [&] {
    ++nuls;
    serveur.EnvoyerOrdre({1, GE_Unique}, CM_ORDRE_NUL);
  }, 1ms);
  // The trace is shared by the whole process, so it is emptied here to leave out the orders sent
  // earlier in this test and by other tests.
  TTraceProtocole::Instance().Vider();
  ASSERT_TRUE(Attendre([&] { return nuls >= 3; }));
  // A normal order still has to pass after the null ones. It is also the single entry that the
  // trace should hold at the end.
  a->EnvoyerOrdre(a->DuClient(), CM_TEST, "x", 1);
  ASSERT_TRUE(Attendre([&] { return auServeur.size() == 1; }));
  EXPECT_TRUE(a->Connecte());
  EXPECT_TRUE(aux.empty());
  // Only the order to the server was dispatched and traced.
  EXPECT_EQ(TTraceProtocole::Instance().Entrees().size(), 1u);
}

// Takes the length explicitly, so zero bytes are kept; the refusal of a request is exactly one
// such byte.
std::string Texte(const uint8_t* p, uint32_t n) { return std::string(reinterpret_cast<const char*>(p), n); }

TEST_F(LiensTcp, RequestsAreRunWhenAllowedAndAnsweredWithAZeroByteOtherwise) {
  std::vector<Recu> aux;
  auto a = Client(aux);
  ASSERT_TRUE(Attendre([&] { return serveur.NombreClients() == 1; }));
  std::vector<std::string> executees, reponses;
  serveur.ExecuterRequete = [&](TCommunicationTcp&, int32_t ident, uint32_t requete, uint32_t valeur,
                                const uint8_t* p, uint32_t n) {
    // Puts ident, request, value and body in one string, so a single comparison checks the lot:
    // connection 1, request 0x1234, value 7 and "corps" give "1 1234 7 corps".
    executees.push_back(plat::ToUtf8(plat::Format(u"%d %x %d ", {ident, requete, valeur})) + Texte(p, n));
  };
  a->OnReceptionReponseRequete = [&](int32_t, const uint8_t* p, uint32_t n) { reponses.push_back(Texte(p, n)); };

  // Unassigned authorisation refuses: one zero byte comes back.
  a->EnvoyerRequete(a->DuClient(), 0x1234, 7, "corps", 5);
  ASSERT_TRUE(Attendre([&] { return reponses.size() == 1; }));
  // Built with a count because the literal "\0" would be read as a C string and give an empty one,
  // which would not match the byte received.
  EXPECT_EQ(reponses[0], std::string(1, '\0'));
  EXPECT_TRUE(executees.empty());

  // Accepts one request number alone. The same request as before now runs, so the authorisation is
  // what made the difference.
  serveur.SurTraitementRequeteAutorise = [](int32_t, uint32_t r) { return r == 0x1234; };
  a->EnvoyerRequete(a->DuClient(), 0x1234, 7, "corps", 5);
  ASSERT_TRUE(Attendre([&] { return executees.size() == 1; }));
  EXPECT_EQ(executees[0], "1 1234 7 corps");

  // The client always runs what its server asks.
  std::vector<std::string> auClient;
  a->ExecuterRequete = [&](TCommunicationTcp&, int32_t, uint32_t r, uint32_t, const uint8_t* p, uint32_t n) {
    auClient.push_back(plat::ToUtf8(plat::Format(u"%x ", {r})) + Texte(p, n));
  };
  // No authorisation is set on the client, yet the request runs. Its number is formatted in
  // upper-case hexadecimal, hence "ABC".
  serveur.EnvoyerRequete({1, GE_Unique}, 0xABC, 0, "x", 1);
  ASSERT_TRUE(Attendre([&] { return auClient.size() == 1; }));
  EXPECT_EQ(auClient[0], "ABC x");
}

TEST_F(LiensTcp, RefusedNetworkOrdersAreAnsweredWithTheForcedException) {
  DeclarerClassesRecevablesDeBase();
  DeclarerClassesOrdresReseau();
  std::vector<Recu> aux;
  auto a = Client(aux);
  ASSERT_TRUE(Attendre([&] { return serveur.NombreClients() == 1; }));
  struct Reponse {
    Chaine nom;
    std::string octets;
  };
  std::vector<Reponse> reponses;
  a->OnReceptionReponseOrdre = [&](const TypeInfosEchange&, const Chaine& nom, const uint8_t* p, uint32_t n) {
    reponses.push_back({nom, Texte(p, n)});
  };
  // Gives the bytes of an order as they travel in request mode. It releases the order it receives,
  // so callers hand over a fresh object and must not use it afterwards. The bytes are copied out
  // before the formatter is released.
  const auto enRequete = [](TOrdreReseau* o) {
    auto* flux = Creer<TMemoryStream>();
    TBinaryFormatter* f = CreerFormatterPair(flux, true);
    f->SerialiserObjet(o, &TFSModeRequete::Classe);
    std::string r = flux->Octets();
    Liberer(f);
    Liberer(o);
    return r;
  };
  auto* sansReponse = Creer<TNotificationsReseau>(nullptr);
  // Has to be asked before enRequete, which destroys the object.
  ASSERT_FALSE(sansReponse->ReponseAttendue());
  const std::string notification = enRequete(sansReponse);
  // The same batch as a caller expecting its answer sends it: the flag
  // byte after the class name set.
  std::string commande = enRequete(Creer<TCommandeReseauComposee>(nullptr, true));
  // The class name is written in upper case and is 23 characters long, so the flag byte sits 23
  // positions after its start. The assertion that it is zero confirms the position before the byte
  // is changed.
  const size_t drapeau = commande.find("TCOMMANDERESEAUCOMPOSEE") + 23;
  ASSERT_EQ(commande[drapeau], '\0');
  commande[drapeau] = 1;

  // Not expecting an answer: dropped. Expecting one, or unreadable: the
  // forced exception comes back under its class name.
  a->EnvoyerOrdreReseau(a->DuClient(), u"TNotificationsReseau", 0, notification.data(), notification.size());
  a->EnvoyerOrdreReseau(a->DuClient(), u"TCommandeReseauComposee", 0, commande.data(), commande.size());
  // The escape stops at the first z, which is no hexadecimal digit, so the payload is three bytes
  // long and can't be read as an order.
  a->EnvoyerOrdreReseau(a->DuClient(), u"Illisible", 0, "\x05zz", 3);
  // Three orders were sent and two answers are due: the notification expects none and is dropped
  // without a word.
  ASSERT_TRUE(Attendre([&] { return reponses.size() == 2; }));
  for (const Reponse& r : reponses) {
    EXPECT_EQ(r.nom, u"TOrdreDeclencherException");
    // Searched for inside the answer because the text is embedded in a serialised object, with
    // other bytes around it.
    EXPECT_NE(r.octets.find(" Réponse forcée sur requete non autorisée"), std::string::npos);
  }

  // Allowed: handed over with the sender's exchange and authorisations.
  std::vector<std::string> executes;
  // From here on orders are accepted without being decoded by the server, which is why the plain
  // bytes "zz" are enough as a payload.
  serveur.SurTraitementOrdreReseauAutorise = [](int32_t, const Chaine&, int32_t) { return true; };
  serveur.ExecuterOrdreReseau = [&](TCommunicationTcp&, const plat::SocketAddress&, const TypeInfosEchange& i,
                                    const Chaine& nom, int32_t aut, const uint8_t* p, uint32_t n) {
    executes.push_back(plat::ToUtf8(plat::Format(u"%d %s %d ", {i.IdentConnexion, nom, aut})) + Texte(p, n));
    // The exchange data received with the order is passed back as is, and leads the answer to the
    // connection that asked.
    serveur.RepondreOrdreReseau(i, nom, "ok", 2);
  };
  a->EnvoyerOrdreReseau(a->DuClient(), u"TCommandeReseauComposee", 8, "zz", 2);
  // The two refusals are still in the vector, so the answer to the accepted order is the third, at
  // index 2.
  ASSERT_TRUE(Attendre([&] { return reponses.size() == 3; }));
  EXPECT_EQ(executes, std::vector<std::string>{"1 TCommandeReseauComposee 8 zz"});
  EXPECT_EQ(reponses[2].nom, u"TCommandeReseauComposee");
  EXPECT_EQ(reponses[2].octets, "ok");
}

// The refusal goes back to the sender alone, and reads back, in answer
// mode, as the order raising the forced exception.
TEST_F(LiensTcp, ARefusedNetworkOrderIsAnsweredToItsSenderAlone) {
  DeclarerClassesRecevablesDeBase();
  DeclarerClassesOrdresReseau();
  std::vector<Recu> auxA, auxB;
  auto a = Client(auxA);
  auto b = Client(auxB);
  ASSERT_TRUE(Attendre([&] { return serveur.NombreClients() == 2; }));
  std::vector<std::string> reponsesA, reponsesB;
  // Joins name and payload with one space. The check below relies on it when it cuts the class
  // name and that space off the front.
  const auto noter = [](std::vector<std::string>& AOu) {
    return [&AOu](const TypeInfosEchange&, const Chaine& nom, const uint8_t* p, uint32_t n) {
      AOu.push_back(plat::ToUtf8(nom) + " " + Texte(p, n));
    };
  };
  a->OnReceptionReponseOrdre = noter(reponsesA);
  b->OnReceptionReponseOrdre = noter(reponsesB);
  b->EnvoyerOrdreReseau(b->DuClient(), u"Illisible", 0, "\x05zz", 3);
  ASSERT_TRUE(Attendre([&] { return reponsesB.size() == 1; }));
  // A request sent after it by the other client is answered after it: had
  // the refusal gone to that client too, it would be there by then.
  std::vector<std::string> requetesA;
  a->OnReceptionReponseRequete = [&](int32_t, const uint8_t* p, uint32_t n) { requetesA.push_back(Texte(p, n)); };
  a->EnvoyerRequete(a->DuClient(), 1, 0, "x", 1);
  ASSERT_TRUE(Attendre([&] { return requetesA.size() == 1; }));
  EXPECT_TRUE(reponsesA.empty());
  const std::string nom = "TOrdreDeclencherException ";
  // A search backwards that starts at position 0 can match only there, so this tests that the
  // answer begins with the name.
  ASSERT_EQ(reponsesB[0].rfind(nom, 0), 0u);
  auto* flux = Creer<TMemoryStream>();
  flux->Write(reponsesB[0].data() + nom.size(), static_cast<int64_t>(reponsesB[0].size() - nom.size()));
  // Writing leaves the position at the end of the stream; without going back to the start the
  // formatter would have nothing to read.
  flux->SetPosition(0);
  TBinaryFormatter* f = CreerFormatterPair(flux, true);
  // The mode has to be the one for answers, not the one enRequete uses in the other test. The
  // object that comes back belongs to the test, which releases it at the end.
  TObject* lu = f->DeserialiserObjet(&TFSModeReponse::Classe);
  Liberer(f);
  auto* ordre = dynamic_cast<TOrdreDeclencherException*>(lu);
  // The cast gives null for an object of another class, and also when nothing was read, so this
  // one check covers both.
  ASSERT_NE(ordre, nullptr);
  const TRef<IResultat> resultat = ordre->ResultatPourException();
  ASSERT_TRUE(resultat);
  // The error of the exception: its class, then its text.
  EXPECT_EQ(resultat->GetMessage(), u"Exception :  Réponse forcée sur requete non autorisée");
  // Released through the pointer that was read, after the last use of ordre, which is the same
  // object under another type.
  Liberer(lu);
}

class Poignee : public LiensTcp {
 protected:
  // The server answers the connection ident and the version request as a
  // data server would (its one client is connection 1).
  void SetUp() override {
    LiensTcp::SetUp();
    serveur.DefinirOrdreReseau(CM_DEMANDER_IDENT_CONNEXION, u"CM_DEMANDER_IDENT_CONNEXION", 4, 4,
                               [this](const plat::SocketAddress&, const TypeInfosEchange& i, uint32_t,
                                      const uint8_t*, uint32_t) {
                                 EnvoyerIdent(i.IdentConnexion);
                                 return true;
                               });
    serveur.DefinirOrdreReseau(CM_DEMANDER_INFOS_VERSION, u"CM_DEMANDER_INFOS_VERSION", 0, 0,
                               [this](const plat::SocketAddress&, const TypeInfosEchange& i, uint32_t,
                                      const uint8_t*, uint32_t) {
                                 // Counted before the test on repondreVersion, so a request that
                                 // is left unanswered still shows that it reached the server.
                                 ++versionsDemandees;
                                 // Silence, not refusal: the order is reported as handled and the
                                 // client is left waiting. The synchronous order tests use this to
                                 // reach their time limit.
                                 if (!repondreVersion) return true;
                                 TypeEnvoiVersion v;
                                 // Of the four numbers the first comes back as NoVersion and the
                                 // last as NoSousRelease, which is what the tests check: 8 and 3
                                 // here.
                                 v.Version = CreerVersion(u"Serveur", 8, 1, 2, 3);
                                 const auto p = EcrireEnregistrement(v);
                                 serveur.EnvoyerOrdre(i, CM_ENVOYER_INFOS_VERSION, p.data(), p.size());
                                 return true;
                               });
    serveur.OnReceptionHostClient = [this](TCommunicationIp&, int32_t i, const TypeEnvoiHostClient& h) {
      hotes.push_back({i, h});
    };
    serveur.OnDeconnexionApplicatif = [this](TCommunicationIp&, int32_t, TypeModeDeconnexionApplicatif c, double) {
      causes.push_back(c);
    };
  }
  // The message goes to connection 1 whatever AIdent says, so a test can announce a different
  // ident to the same client.
  void EnvoyerIdent(int32_t AIdent) {
    TypeEnvoiIdentConnexion m;
    m.Ident = AIdent;
    const auto p = EcrireEnregistrement(m);
    serveur.EnvoyerOrdre({1, GE_Unique}, CM_ENVOYER_IDENT_CONNEXION, p.data(), p.size());
  }
  int versionsDemandees = 0;
  bool repondreVersion = true;
  std::vector<std::pair<int32_t, TypeEnvoiHostClient>> hotes;
  std::vector<TypeModeDeconnexionApplicatif> causes;
};

// Follows the whole opening exchange: the ident request brings the ident, the link reports itself
// ready, then it asks for the version while showing a waiting message, and the test's callback
// judges that version.
TEST_F(Poignee, IdentThenVersionThenARefusedVersionDeactivates) {
  std::vector<Recu> aux;
  auto a = Client(aux);
  std::vector<std::string> evenements;
  a->SurAffectationIdentConnexion = [&](int32_t l, int32_t i) {
    evenements.push_back(plat::ToUtf8(plat::Format(u"ident %d %d", {l, i})));
  };
  a->SurCommunicationPrete = [&](TCommunicationTcpClient&, int32_t, int32_t) { evenements.push_back("prete"); };
  a->SurFenetreAttente = [&](bool montrer, const Chaine& t) {
    evenements.push_back((montrer ? "montrer " : "cacher ") + plat::ToUtf8(t));
  };
  TypeVersion vue;
  a->OnVerifierVersionServeur = [&](TCommunicationTcpClient&, TypeVersion& v) {
    vue = v;
    return true;
  };
  a->DemanderIdentConnexion(0);
  ASSERT_TRUE(Attendre([&] { return evenements.size() == 4; }));
  // The first event holds the old and new idents, 0 then 1. The waiting text is given again when
  // it is hidden, so the last two differ only in their first word.
  EXPECT_EQ(evenements, (std::vector<std::string>{"ident 0 1", "prete",
                                                  "montrer Récupération de la version du Serveur ...",
                                                  "cacher Récupération de la version du Serveur ..."}));
  EXPECT_EQ(a->IdentClient(), 1);
  EXPECT_EQ(vue.NoVersion, 8u);
  EXPECT_EQ(vue.NoSousRelease, 3u);
  EXPECT_EQ(NomApplicationVersion(vue), u"Serveur");
  // The client's description follows its first ident (unfilled: all zero).
  ASSERT_TRUE(Attendre([&] { return hotes.size() == 1; }));
  EXPECT_EQ(hotes[0].first, 1);
  EXPECT_EQ(hotes[0].second.Genre, 0);
  EXPECT_EQ(hotes[0].second.Host.EnAnsiString(), "");

  // The same ident again: nothing happens.
  EnvoyerIdent(1);
  a->EnvoyerOrdre(a->DuClient(), CM_TEST, "fin", 3);
  ASSERT_TRUE(Attendre([&] { return auServeur.size() == 1; }));
  EXPECT_EQ(evenements.size(), 4u);
  // The version is asked once and kept.
  TypeVersion v;
  // Answered from the version already held: the server's counter stays at 1.
  EXPECT_TRUE(a->DemanderVersionServeur(v));
  EXPECT_EQ(versionsDemandees, 1);

  // Another ident: a version that is refused takes the link down with the
  // cause told to the server.
  a->OnVerifierVersionServeur = [](TCommunicationTcpClient&, TypeVersion&) { return false; };
  EnvoyerIdent(2);
  // Both conditions are needed: the link goes down on the client, while the cause still has to
  // travel to the server and be read there.
  ASSERT_TRUE(Attendre([&] { return !a->Actif() && causes.size() == 1; }));
  EXPECT_EQ(causes[0], MDA_VersionsIncompatibles);
}

TEST_F(Poignee, HostDescriptionsTravelTypedBothWays) {
  std::vector<Recu> aux;
  auto a = Client(aux);
  ASSERT_TRUE(Attendre([&] { return serveur.NombreClients() == 1; }));
  // This ident is the one handed to the callback that fills the description, which remplis
  // verifies.
  a->SetIdentClient(1);
  std::vector<int32_t> remplis;
  a->OnRemplirInfosHostClient = [&](TCommunicationIp&, int32_t i, TypeEnvoiHostClient& h) {
    remplis.push_back(i);
    h.Genre = GP_ServiceWeb;
    h.Host.AffecterAnsiString("POSTE-7");
    h.Version = CreerVersion(u"Client", 8, 1, 2, 3);
  };
  std::vector<std::pair<int32_t, TypeEnvoiHostServeur>> serveurs;
  a->OnReceptionHostServeur = [&](TCommunicationIp&, int32_t i, const TypeEnvoiHostServeur& h) {
    serveurs.push_back({i, h});
    return true;
  };
  // The server asks, the client answers with its filled description.
  serveur.DemanderHost({1, GE_Unique});
  ASSERT_TRUE(Attendre([&] { return hotes.size() == 1; }));
  EXPECT_EQ(remplis, std::vector<int32_t>{1});
  EXPECT_EQ(hotes[0].first, 1);
  EXPECT_EQ(hotes[0].second.Genre, GP_ServiceWeb);
  EXPECT_EQ(hotes[0].second.Host.EnAnsiString(), "POSTE-7");
  EXPECT_EQ(NomApplicationVersion(hotes[0].second.Version), u"Client");
  EXPECT_EQ(hotes[0].second.Version.NoSousRelease, 3u);

  // The answer, in the current form and in an older one (108 bytes: no
  // profile ident); a size no form has is not handed on.
  TypeEnvoiHostServeur h;
  h.NomFichier.AffecterAnsiString("Lycee.ztv");
  h.Host.AffecterAnsiString("SERVEUR-1");
  h.PortTCP = 12345;
  h.VersionBase = CreerVersion(u"Serveur", 9, 0, 1, 4);
  h.IdentProfilServeur = 77;
  serveur.EnvoyerHostServeur({1, GE_Unique}, h);
  // An older description built by hand. Byte 0 is the length of the file name and the text follows
  // it, here 3 and "Old"; what is not set stays zero.
  std::vector<uint8_t> ancien(108, 0);
  ancien[0] = 3;
  std::memcpy(ancien.data() + 1, "Old", 3);
  // The port is stored low byte first: 0x39 + 0x30 * 256 = 57 + 12288 = 12345.
  ancien[84] = 0x39;  // 12345
  ancien[85] = 0x30;
  serveur.EnvoyerOrdre({1, GE_Unique}, CM_ENVOYER_HOST, ancien.data(), ancien.size());
  const std::vector<uint8_t> autre(200, 0);
  serveur.EnvoyerOrdre({1, GE_Unique}, CM_ENVOYER_HOST, autre.data(), autre.size());
  serveur.EnvoyerOrdre({1, GE_Unique}, CM_TEST, "fin", 3);  // read after the three descriptions
  ASSERT_TRUE(Attendre([&] { return aux.size() == 1; }));
  // Three descriptions were sent and "fin" came after them on the same connection, so they have
  // been read by now. A count of 2 means the one of 200 bytes was dropped.
  ASSERT_EQ(serveurs.size(), 2u);
  EXPECT_EQ(serveurs[0].first, 1);
  EXPECT_EQ(serveurs[0].second.NomFichier.EnAnsiString(), "Lycee.ztv");
  EXPECT_EQ(serveurs[0].second.Host.EnAnsiString(), "SERVEUR-1");
  EXPECT_EQ(serveurs[0].second.PortTCP, 12345);
  EXPECT_EQ(NomApplicationVersion(serveurs[0].second.VersionBase), u"Serveur");
  EXPECT_EQ(serveurs[0].second.VersionBase.NoSousRelease, 4u);
  EXPECT_EQ(serveurs[0].second.IdentProfilServeur, 77u);
  EXPECT_EQ(serveurs[1].second.NomFichier.EnAnsiString(), "Old");
  EXPECT_EQ(serveurs[1].second.PortTCP, 12345);
  EXPECT_EQ(serveurs[1].second.IdentProfilServeur, 0u);
}

TEST_F(Poignee, SynchronousOrdersEndWithTheirAnswerTheirLimitOrTheLink) {
  std::vector<Recu> aux;
  auto a = Client(aux);
  repondreVersion = false;
  // No answer within the limit: false.
  EXPECT_FALSE(a->EnvoyerOrdreSynchrone(a->DuClient(), CM_DEMANDER_INFOS_VERSION, 20));
  // The wait counts as finished after a timeout too; otherwise the orders that follow would be
  // refused as nested ones.
  EXPECT_TRUE(a->OrdreSynchroneTermine());
  TypeVersion v;
  // Bounds the calls that are given no limit of their own, such as the next one.
  a->DureeMaxAttente = std::chrono::milliseconds(20);
  // A wait the protocol leaves without limit is bounded too.
  EXPECT_FALSE(a->EnvoyerDemandeTraitementLong(a->DuClient(), true, u"copie"));

  // Answered: true, and the answer's value is kept.
  a->DureeMaxAttente = kGarde;
  serveur.DefinirOrdreReseau(CM_DEMANDER_TRAITEMENT_LONG, u"CM_DEMANDER_TRAITEMENT_LONG", 403, 403,
                             [&](const plat::SocketAddress&, const TypeInfosEchange& i, uint32_t, const uint8_t* p,
                                 uint32_t n) {
                               TypeEtatTraitementLong t;
                               LireEnregistrement(p, n, t);
                               // Accepts only if the text arrived intact, so a true result on the
                               // client also proves that the record was written and read back
                               // correctly.
                               const uint8_t accepte = t.InfosDemandeur == u"copie";
                               serveur.EnvoyerOrdre(i, CM_REPONDRE_TRAITEMENT_LONG, &accepte, 1);
                               return true;
                             });
  EXPECT_TRUE(a->EnvoyerDemandeTraitementLong(a->DuClient(), true, u"copie"));
  EXPECT_TRUE(a->TraitementLongAccepte());

  // The link going down ends the wait with false.
  serveur.DefinirOrdreReseau(CM_SAUVER_STREAM, u"CM_SAUVER_STREAM", 1, 1,
                             [&](const plat::SocketAddress&, const TypeInfosEchange& i, uint32_t, const uint8_t*,
                                 uint32_t) {
                               // Closes the connection instead of answering, while the client is
                               // inside its synchronous wait. The wait must end on the
                               // disconnection and not run on to the limit of 30 s.
                               serveur.FermerClient(i.IdentConnexion);
                               return true;
                             });
  EXPECT_FALSE(a->SauverStream(a->DuClient(), 1));
  EXPECT_FALSE(a->DemanderVersionServeur(v));
  ASSERT_TRUE(Attendre([&] { return !a->Actif(); }));
}

TEST_F(Poignee, ASecondSynchronousOrderDuringTheWaitIsRefusedAndNotSent) {
  std::vector<Recu> aux;
  auto a = Client(aux);
  std::vector<std::string> journal;
  // The server puts a frame before the version's answer; its handler on
  // the client starts a second synchronous order while the first waits.
  repondreVersion = false;
  serveur.DefinirOrdreReseau(CM_DEMANDER_INFOS_VERSION, u"CM_DEMANDER_INFOS_VERSION", 0, 0,
                             [&](const plat::SocketAddress&, const TypeInfosEchange& i, uint32_t, const uint8_t*,
                                 uint32_t) {
                               TypeEnvoiVersion v;
                               v.Version = CreerVersion(u"Serveur", 8, 0, 0, 0);
                               const auto p = EcrireEnregistrement(v);
                               // Sent ahead of the version on the same connection, so the client
                               // dispatches it while it still waits for that version.
                               serveur.EnvoyerOrdre(i, CM_TEST, "imbrique", 8);
                               serveur.EnvoyerOrdre(i, CM_ENVOYER_INFOS_VERSION, p.data(), p.size());
                               return true;
                             });
  int demandesTraitementLong = 0;
  serveur.DefinirOrdreReseau(CM_DEMANDER_TRAITEMENT_LONG, u"CM_DEMANDER_TRAITEMENT_LONG", 403, 403,
                             [&](const plat::SocketAddress&, const TypeInfosEchange& i, uint32_t, const uint8_t*,
                                 uint32_t) {
                               ++demandesTraitementLong;
                               const uint8_t oui = 1;
                               serveur.EnvoyerOrdre(i, CM_REPONDRE_TRAITEMENT_LONG, &oui, 1);
                               return true;
                             });
  // This handler runs inside the loop of the first wait. The second order must come back false at
  // once and leave the first wait untouched.
  a->DefinirOrdreReseau(CM_TEST, u"CM_TEST", 0, 100,
                        [&](const plat::SocketAddress&, const TypeInfosEchange&, uint32_t, const uint8_t*, uint32_t) {
                          journal.push_back(a->AttenteEnCours() ? "second pendant l'attente" : "second hors attente");
                          journal.push_back(a->EnvoyerDemandeTraitementLong(a->DuClient(), true, u"x") ? "second ok"
                                                                                                        : "second refusé");
                          return true;
                        });
  TypeVersion v;
  // The argument is evaluated before the string is added, and the nested handler runs during that
  // evaluation. That is why its two entries come before "premier ok".
  journal.push_back(a->DemanderVersionServeur(v) ? "premier ok" : "premier ko");
  EXPECT_EQ(journal, (std::vector<std::string>{"second pendant l'attente", "second refusé", "premier ok"}));
  EXPECT_EQ(v.NoVersion, 8u);
  EXPECT_FALSE(a->AttenteEnCours());
  // The refused order never left; the next one, outside any wait, does.
  EXPECT_TRUE(a->EnvoyerDemandeTraitementLong(a->DuClient(), true, u"x"));
  EXPECT_EQ(demandesTraitementLong, 1);
}

// A timer that fires while a 300 ms order waits sends a second one: it is
// refused at once, and the first ends by its own limit, not by the second's
// (`DureeMaxAttente` stays at its ten minutes).
TEST_F(Poignee, ANestedSynchronousOrderDoesNotHoldTheFirstPastItsLimit) {
  using Horloge = std::chrono::steady_clock;
  std::vector<Recu> aux;
  auto a = Client(aux);
  // Pins the default the test depends on: if the nested order took over the wait, the first would
  // run towards ten minutes instead of 300 ms.
  ASSERT_EQ(a->DureeMaxAttente, std::chrono::milliseconds(600000));
  repondreVersion = false;
  int demandesTraitementLong = 0;
  // Counts the order and leaves it unanswered. If the nested order were sent and waited for,
  // nothing would come to end that wait early.
  serveur.DefinirOrdreReseau(CM_DEMANDER_TRAITEMENT_LONG, u"CM_DEMANDER_TRAITEMENT_LONG", 403, 403,
                             [&](const plat::SocketAddress&, const TypeInfosEchange&, uint32_t, const uint8_t*,
                                 uint32_t) { return ++demandesTraitementLong, true; });
  // Three states: still empty means that the timer did not fire, which the comparison with false
  // below would report as a failure.
  std::optional<bool> second;
  Horloge::duration dureeSecond{};
  // Fires 50 ms into the 300 ms wait, from the same loop that the wait is running.
  boucle.AddTimer(50ms, [&] {
    const auto debut = Horloge::now();
    second = a->EnvoyerDemandeTraitementLong(a->DuClient(), true, u"imbriqué");
    dureeSecond = Horloge::now() - debut;
  }, false);
  const auto debut = Horloge::now();
  EXPECT_FALSE(a->EnvoyerOrdreSynchrone(a->DuClient(), CM_DEMANDER_INFOS_VERSION, 300));
  const auto duree = Horloge::now() - debut;
  EXPECT_GE(duree, 300ms);
  // The upper bound leaves room for a slow machine and still tells the first order's own limit
  // from any longer one.
  EXPECT_LT(duree, 700ms);
  EXPECT_EQ(second, false);
  EXPECT_LT(dureeSecond, 100ms);
  EXPECT_TRUE(a->OrdreSynchroneTermine());
  // Whatever the server got is read: the refused order is not among it.
  a->EnvoyerOrdre(a->DuClient(), CM_TEST, "fin", 3);
  ASSERT_TRUE(Attendre([&] { return auServeur.size() == 1; }));
  EXPECT_EQ(demandesTraitementLong, 0);
  EXPECT_EQ(versionsDemandees, 1);
}

// Decrypts what the client sends with keys computed on the spot. The first envelope carries the
// position mask; the second uses that mask to hide the challenge.
TEST_F(Poignee, IdentificationAndAuthenticationEnvelopes) {
  std::vector<Recu> aux;
  auto a = Client(aux);
  std::vector<std::vector<uint8_t>> recues;
  const auto noter = [&](const plat::SocketAddress&, const TypeInfosEchange&, uint32_t, const uint8_t* p,
                         uint32_t n) {
    recues.emplace_back(p, p + n);
    return true;
  };
  serveur.DefinirOrdreReseau(CM_DEMANDER_IDENTIFICATION, u"CM_DEMANDER_IDENTIFICATION", 0, 1000, noter);
  serveur.DefinirOrdreReseau(CM_DEMANDER_AUTHENTIFICATION, u"CM_DEMANDER_AUTHENTIFICATION", 0, 1000, noter);
  TypeLoginCrypte login, etendu;
  TypeMotDePasseCrypte mdp, mdpEtendu;
  ConvertirChaineEnLoginCrypte(login, u"alice");
  ConvertirChaineEnLoginCrypte(etendu, u"");
  ConvertirChaineEnMotDePasseCrypte(mdp, u"secret");
  ConvertirChaineEnMotDePasseCrypte(mdpEtendu, u"");
  a->DemanderIdentification(0, login, etendu);
  ASSERT_TRUE(Attendre([&] { return recues.size() == 1; }));
  TClassCryptageClientServeur c;
  std::vector<uint8_t> masque;
  // The login was given in lower case and the key needs it in upper case, so the client builds its
  // key from the upper-case form.
  ASSERT_TRUE(c.Decrypter(CleIdentification(u"ALICE", u""), recues[0].data(), recues[0].size(), masque));
  ASSERT_EQ(masque.size(), 16u);
  EXPECT_TRUE(std::equal(masque.begin(), masque.end(), a->MasqueCryptage().begin()));
  // With the key of another login decryption reports failure instead of giving back wrong bytes.
  EXPECT_FALSE(c.Decrypter(CleIdentification(u"BOB", u""), recues[0].data(), recues[0].size(), masque));

  TypeChallenge defi;
  // Sixteen different values, 0xA0 to 0xAF, so a byte put in the wrong place can't pass for the
  // right one.
  for (size_t i = 0; i < defi.size(); ++i) defi[i] = static_cast<uint8_t>(0xA0 + i);
  a->DemanderAuthentification(1, defi, login, mdp, etendu, mdpEtendu);
  ASSERT_TRUE(Attendre([&] { return recues.size() == 2; }));
  std::vector<uint8_t> bloc;
  ASSERT_TRUE(c.Decrypter(CleAuthentification(u"ALICE", u"SECRET", u"", u""), recues[1].data(), recues[1].size(),
                          bloc));
  // 48 bytes are 32 that hold the scattered challenge and 16 that hold the client's own challenge.
  ASSERT_EQ(bloc.size(), 48u);
  // The low five bits of each mask byte give a position from 0 to 31. If mask byte 3 were 0x45,
  // the position would be 5 and 0xA3 would be expected there.
  for (size_t i = 0; i < 16; ++i) EXPECT_EQ(bloc[a->MasqueCryptage()[i] & 31], defi[i]) << i;
  EXPECT_TRUE(std::equal(bloc.begin() + 32, bloc.end(), a->Challenge().begin()));
}

TEST(MasqueCryptage, SixteenDistinctPositions) {
  for (int essai = 0; essai < 50; ++essai) {
    const TypeMasqueCryptage m = CreerMasqueCryptage();
    uint32_t vues = 0;
    // Sets one bit for each position. Two equal positions would set the same bit, and the count
    // would fall below 16; in the envelope one challenge byte would then overwrite another.
    for (uint8_t o : m) vues |= 1u << (o & 31);
    EXPECT_EQ(std::popcount(vues), 16);
  }
  // Each part is preceded by its length, which keeps the parts apart: "A" and "BC" give "1:A2:BC",
  // whereas "AB" and "C" would give "2:AB1:C".
  EXPECT_EQ(CleIdentification(u"A", u"BC"), u"1:A2:BC");
  EXPECT_EQ(CleAuthentification(u"", u"P", u"", u""), u"0:1:P0:0:");
}

TEST_F(LiensTcp, ExclusiveAndLongProcessingFlags) {
  std::vector<Recu> aux;
  auto a = Client(aux);
  std::vector<std::string> ev;
  a->OnChangementModeExclusif = [&](TCommunicationTcp&, bool m, TypeGenreProcess g, int32_t i, bool, TypeActionExclusive,
                                    int32_t) { ev.push_back(plat::ToUtf8(plat::Format(u"excl %d %d %d", {m, g, i}))); };
  a->OnChangementTraitementLongEnCours = [&](TCommunicationTcp&, bool m, TypeGenreProcess g, int32_t i) {
    ev.push_back(plat::ToUtf8(plat::Format(u"long %d %d %d", {m, g, i})));
  };
  // The ident reported in the events is this one, 4, and not the number 1 that the server uses for
  // the connection.
  a->SetIdentClient(4);
  const struct {
    bool valeur;
    TypeGenreProcess genre;
    // Expected return value, true when the call changed something. Repeating a mode for the same
    // kind of process changes nothing, nor does clearing it for a kind that had not set it.
    bool change;
  } cas[] = {{true, GP_Serveur, true}, {true, GP_Serveur, false}, {true, GP_Client, true}, {false, GP_Relais, false}};
  for (const auto& c : cas) EXPECT_EQ(a->SetModeExclusif(c.valeur, c.genre, 0), c.change);
  EXPECT_TRUE(a->ModeExclusif());
  EXPECT_TRUE(a->ModeExclusifServeur());
  // Clears the exclusive mode of both kinds at once and calls no handler: the final list holds no
  // event with a 0 after "excl".
  a->AnnulerLogin(0);
  EXPECT_FALSE(a->ModeExclusif());
  EXPECT_FALSE(a->ModeExclusifServeur());

  // The server tells of its long processing.
  ASSERT_TRUE(Attendre([&] { return serveur.NombreClients() == 1; }));
  TypeEtatTraitementLong t;
  t.Active = true;
  const auto p = EcrireEnregistrement(t);
  serveur.EnvoyerOrdre({1, GE_Unique}, CM_TRAITEMENT_LONG_MODIFIE, p.data(), p.size());
  ASSERT_TRUE(Attendre([&] { return a->TraitementLongEnCoursServeur(); }));
  // Two of the four calls made a change, hence two "excl" entries. The last entry comes from the
  // order sent by the server and carries the server's kind, 2.
  EXPECT_EQ(ev, (std::vector<std::string>{"excl 1 2 4", "excl 1 3 4", "long 1 2 4"}));
}

TEST_F(LiensTcp, BaseUpdateLockIsReleasedEvenWhenPlayingRaises) {
  std::vector<Recu> aux;
  auto a = Client(aux);
  int verrous = 0;
  a->OnMaJBaseVerrouillee = [&](TCommunicationTcpClient&) { ++verrous; };
  // Called while the base is being updated, so the flag is up here. The exception must pass
  // through to the caller, yet leave both the lock and this flag cleared.
  a->OnDeverrouillageMaJBase = [&](bool jouer) {
    EXPECT_TRUE(a->EnMaJBase());
    if (jouer) throw Exception(u"panne");
  };
  a->VerrouillerMaJBase();
  EXPECT_TRUE(a->GetMaJBaseVerrouillee());
  EXPECT_THROW(a->DeverrouillerMaJBase(true), Exception);
  EXPECT_FALSE(a->GetMaJBaseVerrouillee());
  EXPECT_FALSE(a->EnMaJBase());
  EXPECT_EQ(verrous, 1);
}

class ErreursSocket : public LiensTcp {
 protected:
  void SetUp() override {
    LiensTcp::SetUp();
    // This hook is a global and the handler captures the fixture, so it must not remain after the
    // test.
    ProcAfficherMessageSkinneAvecDelai = [this](const Chaine& m, const Chaine&, uint32_t d, uint8_t, uint8_t, int32_t,
                                                bool) { messages.push_back({m, d}); };
  }
  // Runs even when the test fails. Otherwise a later error would call into a fixture that no
  // longer exists.
  void TearDown() override { ProcAfficherMessageSkinneAvecDelai = nullptr; }
  std::vector<std::pair<Chaine, uint32_t>> messages;
};

TEST_F(ErreursSocket, TheMessageNamesTheEventAndTheHost) {
  std::vector<Recu> aux;
  auto a = Client(aux);
  // No handler is set on the link yet, so the error goes to the displayed message. For this event
  // the stored error code stays 0.
  a->ErreurSocket(104, eeSend);
  EXPECT_TRUE(a->Connecte());  // a send error does not close
  EXPECT_EQ(a->CodeErreur(), 0);
  a->ErreurSocket(104, eeDisconnect);  // shows nothing
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first,
            u"Une erreur réseau est survenue (\"Erreur d'envoi\" sur le socket \" 127.0.0.1 \").\r\nVérifier les "
            u"paramètres de communication et l'état des applications.");
  EXPECT_EQ(messages[0].second, 5000u);
  std::vector<TErrorEvent> pris;
  // Once a handler is set it receives the error in place of the message, so the number of messages
  // stays at 1. The lookup error is also kept as the link's code, unlike the send error.
  a->SurErreurSocket = [&](TCommunicationTcp&, int, TErrorEvent e) { pris.push_back(e); };
  a->ErreurSocket(5, eeLookup);
  EXPECT_EQ(pris, std::vector<TErrorEvent>{eeLookup});
  EXPECT_EQ(a->CodeErreur(), 5);
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(ErreursSocket, AFailedConnectionShowsConnexionImpossible) {
  // A port nobody listens on any more.
  uint16_t libre = 0;
  {
    // Listening for a moment yields a port number that was free; the end of the block destroys the
    // link and closes the port, so the connection below is refused.
    TCommunicationTcpEcoute e(boucle);
    e.AdresseLocal = u"127.0.0.1";
    ASSERT_TRUE(e.Activer());
    libre = e.Ecoute()->LocalAddress().Port();
  }
  TCommunicationTcpClient c(boucle);
  c.PortDistant = plat::FromUtf8(std::to_string(libre));
  bool deconnecte = false;
  c.SurDeconnexion = [&](TCommunicationTcpClient&, int32_t, int32_t) { deconnecte = true; };
  // Activation succeeds although the connection will not: the failure comes later, through the
  // loop, as an error message and then the disconnection news.
  ASSERT_TRUE(c.Activer());
  ASSERT_TRUE(Attendre([&] { return deconnecte; }));
  EXPECT_FALSE(c.Actif());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first,
            u"Une erreur réseau est survenue (\"Connexion impossible\" sur le socket \"127.0.0.1\").\r\nVérifier les "
            u"paramètres de communication et l'état des applications.");
}

// A data server that is no server: it accepts, then does what the case says.
class FauxServeur : public ::testing::Test {
 protected:
  void SetUp() override {
    // Accepted sockets are kept because dropping the pointer would close the connection, and the
    // client would see that as the server leaving.
    ecoute.SetAcceptHandler([this](std::unique_ptr<plat::StreamSocket> s) { acceptes.push_back(std::move(s)); });
    ecoute.Listen(*plat::SocketAddress::Parse("127.0.0.1", 0));
  }
  // Waits for both sides, so that acceptes.front() is valid when this returns. The cause is read
  // inside the disconnection callback, from the link that is passed to it.
  std::unique_ptr<TCommunicationTcpClient> Client(std::chrono::milliseconds ADelai) {
    auto c = std::make_unique<TCommunicationTcpClient>(boucle);
    c->AdresseDistant = u"127.0.0.1";
    c->PortDistant = plat::FromUtf8(std::to_string(ecoute.LocalAddress().Port()));
    c->DelaiReponseServeur = ADelai;
    c->SurDeconnexion = [this](TCommunicationTcpClient& l, int32_t, int32_t) { causes.push_back(l.CauseDeconnexion()); };
    EXPECT_TRUE(c->Activer());
    EXPECT_TRUE(boucle.RunUntil([&] { return c->Connecte() && !acceptes.empty(); }, kGarde));
    return c;
  }

  plat::EventLoop boucle;
  plat::ListeningSocket ecoute{boucle};
  std::vector<std::unique_ptr<plat::StreamSocket>> acceptes;
  std::vector<Chaine> causes;
};

TEST_F(FauxServeur, AnUnreadableOrOversizedFrameTheServersSilenceOrItsCloseEndTheLinkWithTheirCause) {
  struct Cas {
    const char* nom;
    std::vector<uint8_t> octets;  // sent by the server; none: it closes
    std::chrono::milliseconds delai;
    Chaine cause;
  };
  // In the second row the last four bytes are the length, low byte first: FF FF FF 7F is
  // 2147483647, far above the limit of 209715200. It is refused on the header alone, since no
  // content follows. In the third row the 100 ms limit is reported as 1 s, not 0.
  const Cas cas[] = {
      {"bad marker", {2, 1, 0, 0, 0, 0}, 0ms, u"le serveur a envoyé une trame illisible"},
      {"2 GiB announced", {1, 1, 0xFF, 0xFF, 0xFF, 0x7F}, 0ms,
       u"le serveur a annoncé une trame de plus de 209715200 octets"},
      {"silence", {1}, 100ms, u"le serveur n'a rien envoyé en 1 s"},  // half a header, then nothing
      {"closed", {}, 0ms, u"le serveur a fermé la connexion"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Both are emptied for each case, so front() is the socket of this round and the list compared
    // below holds this round's cause and no other.
    acceptes.clear();
    causes.clear();
    auto lien = Client(c.delai);
    if (c.octets.empty())
      acceptes.front()->Close();
    else
      ASSERT_EQ(acceptes.front()->Write(c.octets.data(), c.octets.size()).bytes, c.octets.size());
    ASSERT_TRUE(boucle.RunUntil([&] { return !causes.empty(); }, kGarde));
    // Comparing the whole list also checks that the disconnection was told once.
    EXPECT_EQ(causes, std::vector<Chaine>{c.cause});
    EXPECT_FALSE(lien->Connecte());
  }
}

TEST_F(FauxServeur, EachWholeFrameRestartsTheDeadlineAndOnceLoadedSilenceIsNoFault) {
  // The deadline is 400 ms: longer than the gap between two frames below, shorter than the five
  // gaps together.
  auto lien = Client(400ms);
  std::vector<uint8_t> nul;
  ASSERT_TRUE(ConstruireTrame({1, GE_Unique}, CM_ORDRE_NUL, nullptr, 0, 1, nul));
  // Five frames 100 ms apart: 500 ms in all, never 400 ms without one.
  for (int i = 0; i < 5; ++i) {
    ASSERT_EQ(acceptes.front()->Write(nul.data(), nul.size()).bytes, nul.size());
    // Runs the loop for the full 100 ms; this is also when the client reads the frame and starts
    // its deadline again.
    boucle.RunUntil([] { return false; }, 100ms);
  }
  EXPECT_TRUE(lien->Connecte());
  // Ends the watch on the server's silence. The 600 ms that follow exceed the 400 ms deadline, so
  // the link would be cut if it were still running.
  lien->FinAttenteServeur();
  boucle.RunUntil([] { return false; }, 600ms);
  EXPECT_TRUE(lien->Connecte());
  EXPECT_TRUE(causes.empty());
}

TEST(PortDeTexte, NumbersAndServiceNames) {
  EXPECT_EQ(PortDeTexte(u"8080"), 8080);
  // Above 65535 the result is 0 and not a truncated number: keeping the low 16 bits of 70000 would
  // give 4464, a port that looks valid.
  EXPECT_EQ(PortDeTexte(u"70000"), 0);
  EXPECT_EQ(PortDeTexte(u""), 0);
  // A name that is neither a number nor a known service gives the same 0, so callers have a single
  // value to test for.
  EXPECT_EQ(PortDeTexte(u"pas-un-service-connu"), 0);
}

}  // namespace
