// The web-service module over loopback sockets: the checks of a POST in
// their order, the exact answers, the deferred requests and the settings.
#include "foundation/object/Possede.h"
#include "webservice/module/EcrSvcWPrincipal.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/runtime/OptionsWrappers.h"
#include "app/system/Registre.h"
#include "app/system/testing/DossierDEssai.h"
#include "platform/crypto/Crypto.h"
#include "ui/I_GestionSkin.h"
#include "ui/base/Monitors.h"
#include "ui/dialogues/BoiteDeDialogue.h"
#include "users/droits/DroitsFonctionnels.h"
#include "users/testing/BaseUtilisateursTest.h"
#include "webservice/services/SupSvcWAdmin.h"
#include "webservice/testing/EnveloppesSvcW.h"
#include "webservice/testing/UtilisateursSvcW.h"
#include "webservice/soap/TypesSoapDefinition.h"

// A port type of the test with one large array answer.
ZV_TABLEAU_SOAP(TEssaiTableauClesSvcW, uint32_t);
ZV_DEFINIR_TABLEAU_SOAP(TEssaiTableauClesSvcW)
ZV_PORT_TYPE_SOAP(IEssaiGrandeReponse, ("GrandeReponse", "ZvEssai", "Essais"),
    (TEssaiTableauClesSvcW, ToutesLesCles, (uint32_t, ANombre)))

class TEssaiGrandeReponse : public TInvokableClass, public IEssaiGrandeReponse {
 public:
  // Values start at 1000000, so those used here have seven digits and the size of the answer
  // follows the count: 10 gives 1000000 to 1000009.
  TEssaiTableauClesSvcW ToutesLesCles(uint32_t ANombre) override {
    TEssaiTableauClesSvcW r(ANombre);
    for (uint32_t i = 0; i < ANombre; ++i) r[i] = 1000000 + i;
    return r;
  }
};

namespace {

using namespace std::chrono_literals;
using TestSvcW::Enveloppe12;

// The smallest useful call: the operation takes no parameter, so the body serves wherever a test
// is about the HTTP layer.
std::string Version12() { return Enveloppe12("<zv:Version/>"); }
// Kept without quotes; the code that builds the header adds them.
const std::string KActionVersion = "urn:ZvSvcW2010:IZvSvcWAdmin#Version";

// The shared user base and settings (webservice/testing/UtilisateursSvcW.h),
// and the module on the test's own loop, listening on an ephemeral
// loopback port.
class FicheSvcW : public ::testing::Test {
 protected:
  // The credentials are checked here because an ASSERT cannot be used in a constructor.
  // FAutorisation is a copy that tests may change without touching the shared users.
  void SetUp() override {
    FAutorisation = FUtilisateurs.Autorisation;
    ASSERT_TRUE(FAutorisation);
  }
  // Runs before any member of the fixture is destroyed, so the loop and the records that the
  // module's links use still exist when it goes.
  void TearDown() override { FFiche.Remplacer(); }

  // Builds the module at its first use and returns the same one afterwards, so settings changed
  // through Fiche().Parametres() before Demarrer() are those the server starts with. The links
  // capture the fixture and read its fields at call time.
  TFicheSvcWPrincipal& Fiche() {
    if (!FFiche) {
      TypeLiensSvcW liens;
      liens.AutorisationHttp = [this] { return FAutorisation; };
      liens.EnEdition = [this] { return FEnEdition; };
      liens.Terminal = [this](const Chaine& l) { FTerminal.push_back(plat::ToUtf8(l)); };
      liens.RafraichirEcran = [this](const Chaine& b, const Chaine& t) { FEcran = plat::ToUtf8(b + u"|" + t); };
      FFiche = CreerPossede<TFicheSvcWPrincipal>(FLoop, std::move(liens));
      FFiche->ServeurHttp().Reglages().FAdresse = "127.0.0.1";
      // Port 0 makes the system choose; the real port is known only after the start, through
      // PortEcoute().
      FFiche->Parametres().PortIp = 0;
    }
    return *FFiche;
  }
  // A failed ASSERT leaves only this helper, and the calling test continues.
  void Demarrer() { ASSERT_TRUE(Fiche().DemarrerServeurHttp()); }

  // A second module set on the port the first one listens on; the terminal
  // emptied, so that only its own lines are in it.
  TPossede<TFicheSvcWPrincipal> FicheSurLeMemePort() {
    // The first module must be listening already, since its real port is read here. No
    // AutorisationHttp link is set: this second module is started but receives no request.
    TypeLiensSvcW liens;
    liens.Terminal = [this](const Chaine& l) { FTerminal.push_back(plat::ToUtf8(l)); };
    TPossede<TFicheSvcWPrincipal> autre = CreerPossede<TFicheSvcWPrincipal>(FLoop, std::move(liens));
    autre->ServeurHttp().Reglages().FAdresse = "127.0.0.1";
    autre->Parametres().PortIp = Fiche().PortEcoute();
    FTerminal.clear();
    return autre;
  }
  // The one line a start on a port already taken prints.
  void AttendreLigneDePortOccupe(uint16_t APort) {
    // The size is an ASSERT because the next line reads the first element. What follows the last
    // colon is left unchecked.
    ASSERT_EQ(FTerminal.size(), 1u);
    EXPECT_TRUE(FTerminal[0].starts_with("Le service web ne peut pas écouter sur le port " + std::to_string(APort) +
                                         " : "))
        << FTerminal[0];
  }

  // Turns the loop until AFini is true or the delay is over, and does not say which: callers check
  // the outcome themselves. HandleMessage is called only with an item waiting, so no idle pass
  // happens by itself and a test decides when MettreAJourMenu runs.
  void Pomper(const std::function<bool()>& AFini, std::chrono::milliseconds ADelai = 5s) {
    const auto fin = std::chrono::steady_clock::now() + ADelai;
    while (!AFini() && std::chrono::steady_clock::now() < fin) {
      if (FLoop.HasPending())
        FLoop.HandleMessage();
      else
        std::this_thread::sleep_for(1ms);
    }
  }
  // Every item waiting now, at the outer level (no idle pass).
  void Vider() {
    // Fifty rounds of 2 ms, about 100 ms in all: bytes just written need a moment to reach the
    // server, and one item may post another. Used before checking that nothing was answered, where
    // there is no event to wait for.
    for (int i = 0; i < 50; ++i) Pomper([] { return false; }, 2ms);
  }

  // A connection from that loopback address (any of 127.0.0.0/8), with
  // that receive buffer when given.
  int Connecter(const char* ASource = nullptr, int ATamponReception = 0) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Set before connect, because the receive buffer takes part in the TCP window agreed when the
    // connection opens.
    if (ATamponReception > 0) setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &ATamponReception, sizeof ATamponReception);
    if (ASource) {
      sockaddr_in s{};
      // The port of this address stays 0, so only the source address is imposed and the system
      // picks the source port.
      s.sin_family = AF_INET;
      inet_pton(AF_INET, ASource, &s.sin_addr);
      EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&s), sizeof s), 0);
    }
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(Fiche().PortEcoute());
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Succeeds without the loop running: the kernel completes the handshake for a listening
    // socket, and the server accepts the connection at a later turn.
    EXPECT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    // Non-blocking only once connected: connect above must finish before it returns, while recv
    // must return at once when nothing has come.
    fcntl(fd, F_SETFL, O_NONBLOCK);
    // The destructor closes what is listed here, so a test that closes a socket itself must also
    // take it off the list.
    FFds.push_back(fd);
    return fd;
  }
  // Loops because send may take only part of the bytes. MSG_NOSIGNAL turns a write to a closed
  // connection into an error instead of a signal that would end the test program. On an error the
  // rest is dropped.
  static void Envoyer(int fd, std::string_view octets) {
    while (!octets.empty()) {
      const ssize_t n = send(fd, octets.data(), octets.size(), MSG_NOSIGNAL);
      if (n <= 0) return;
      octets.remove_prefix(static_cast<size_t>(n));
    }
  }
  // What has arrived on the socket; AFerme tells whether the server closed.
  static std::string Recu(int fd, bool* AFerme = nullptr) {
    std::string recu;
    char tampon[8192];
    for (;;) {
      const ssize_t n = recv(fd, tampon, sizeof tampon, 0);
      if (n > 0) {
        recu.append(tampon, static_cast<size_t>(n));
        continue;
      }
      // recv returns 0 for an orderly close and -1 when nothing is waiting or the connection
      // failed, so a reset does not count as a close.
      if (AFerme) *AFerme = n == 0;
      return recu;
    }
  }
  // One whole answer (headers and Content-Length bytes), pumping meanwhile.
  std::string Reponse(int fd) {
    // Bytes past the first whole answer stay in FRecus for the next call, which lets two answers
    // on one connection be read one after the other.
    std::string& recu = FRecus[fd];
    // Gives the total length of the first answer, or 0 while it is incomplete. "Content-Length: "
    // has 16 characters, hence cl + 16. With headers that end at offset 100 and a length of 78,
    // 182 bytes are needed. Without that header, the answer counts as whole at its blank line.
    auto complete = [&recu]() -> size_t {
      const size_t fin = recu.find("\r\n\r\n");
      if (fin == std::string::npos) return 0;
      const size_t cl = recu.find("Content-Length: ");
      const size_t taille = cl < fin ? std::stoul(recu.substr(cl + 16)) : 0;
      return recu.size() >= fin + 4 + taille ? fin + 4 + taille : 0;
    };
    Pomper([&] {
      recu += Recu(fd);
      return complete() != 0;
    });
    const size_t n = complete();
    EXPECT_NE(n, 0u) << "no whole answer: " << recu;
    std::string r = recu.substr(0, n);
    recu.erase(0, n);
    return r;
  }
  // Bytes that arrive before the close are kept in FRecus, not lost. A false result means that the
  // delay ran out with the connection still open.
  bool Ferme(int fd, std::chrono::milliseconds ADelai = 5s) {
    bool ferme = false;
    Pomper([&] {
      FRecus[fd] += Recu(fd, &ferme);
      return ferme;
    }, ADelai);
    return ferme;
  }
  // The length is computed from the body, so it always agrees with it. AEnTetes must end each of
  // its headers with a line end, since Content-Length is written right behind it.
  static std::string Post(std::string_view AEnTetes, std::string_view ACorps) {
    return "POST /soap HTTP/1.1\r\nHost: localhost\r\n" + std::string(AEnTetes) +
           "Content-Length: " + std::to_string(ACorps.size()) + "\r\n\r\n" + std::string(ACorps);
  }
  std::string PostVersion(std::string_view AAutorisation) {
    return Post("Authorization: " + std::string(AAutorisation) + "\r\nSOAPAction: \"" + KActionVersion + "\"\r\n",
                Version12());
  }
  // Expects a whole answer, with the blank line that separates headers and body.
  static std::string Corps(const std::string& AReponse) { return AReponse.substr(AReponse.find("\r\n\r\n") + 4); }

  TUtilisateursSvcWEssai FUtilisateurs;
  // Has three states: no value when there is no client module, an empty string when nobody is
  // logged in, otherwise the exact header value the server must receive.
  std::optional<std::string> FAutorisation;
  // When true, deferred requests are served while the loop turns; when false, they wait for the
  // calls to MettreAJourMenu.
  bool FEnEdition = true;
  std::vector<std::string> FTerminal;
  std::string FEcran;
  // Declared before the module that is built on it, so that it is destroyed after it.
  plat::EventLoop FLoop;
  TPossede<TFicheSvcWPrincipal> FFiche;
  std::vector<int> FFds;
  std::map<int, std::string> FRecus;

 public:
  ~FicheSvcW() override {
    for (const int fd : FFds) close(fd);
  }
};

// Answers are compared byte for byte, so the order of these headers is part of what is tested.
// AConnexion brings its own line ends.
std::string EnTete401(std::string_view AConnexion, size_t ALongueur, std::string_view AVersion = "HTTP/1.1") {
  return std::string(AVersion) + " 401 Unauthorized\r\nContent-Type: text/plain; charset=UTF-8\r\nContent-Length: " +
         std::to_string(ALongueur) + "\r\n" + std::string(AConnexion) +
         "WWW-Authenticate: Basic realm=\"ZvSvcW\"\r\n\r\n";
}

// Its size() counts UTF-8 bytes, as Content-Length must: the "é" of "connecté" counts for two.
const std::string KCorps401 =
    "Identifiants HTTP manquants : le service web demande une authentification HTTP Basic avec le login et le mot de "
    "passe de l'utilisateur connecté.\r\n";

TEST_F(FicheSvcW, Erreur401DiffereeApresLeCorpsPuisIdentifiantsSurLaMemeConnexion) {
  Demarrer();
  const int fd = Connecter();
  const std::string requete = Post("", Version12());
  // The cut falls ten bytes before the end of the body, so the first part holds the complete
  // headers. The server already knows that the credentials are missing and must still say nothing.
  const size_t coupure = requete.size() - 10;
  Envoyer(fd, requete.substr(0, coupure));
  Vider();
  EXPECT_EQ(Recu(fd), "");  // the body is awaited
  Envoyer(fd, requete.substr(coupure));
  EXPECT_EQ(Reponse(fd), EnTete401("Connection: keep-alive\r\nProxy-Connection: keep-alive\r\nKeep-Alive: 10\r\n",
                                   KCorps401.size()) + KCorps401);
  // The same connection, now with credentials.
  Envoyer(fd, PostVersion(*FAutorisation));
  const std::string r = Reponse(fd);
  EXPECT_TRUE(r.starts_with("HTTP/1.1 200 OK\r\nContent-Type: application/soap+xml; charset=UTF-8\r\n")) << r;
  EXPECT_NE(r.find("<return>"), std::string::npos) << r;
  // The 200 closes the connection, whereas the deferred 401 before it had kept it open.
  EXPECT_TRUE(Ferme(fd));
}

// A hundred bytes are announced and none is sent, so the answer can come only from the headers.
// The connection must then close: a body sent later would otherwise be read as the next request.
TEST_F(FicheSvcW, Erreur401ImmediateAvantLeCorps) {
  Fiche().Parametres().DiffererErreur401 = false;
  Demarrer();
  const int fd = Connecter();
  Envoyer(fd, "POST /soap HTTP/1.1\r\nContent-Length: 100\r\n\r\n");  // no byte of the body
  EXPECT_EQ(Reponse(fd),
            EnTete401("Connection: Close\r\nProxy-Connection: Close\r\n", KCorps401.size()) + KCorps401);
  EXPECT_TRUE(Ferme(fd));
}

// The bodies awaited for a deferred 401 are bounded in all: past the
// total, a POST without credentials gets the closing 401 at once; a body
// answered, or a connection gone, gives its share back.
TEST_F(FicheSvcW, LesCorpsSansIdentifiantsSontBornesEnTout) {
  // The limit is 10240 bytes: one announced body of 6000 fits, two make 12000 and do not. The
  // share is taken from the announced length, since no body byte has been sent when the second
  // request is refused.
  Fiche().Parametres().TailleSansIdentifiants = 10;  // 10 KiB
  Demarrer();
  const std::string gardee = "Connection: keep-alive\r\nProxy-Connection: keep-alive\r\nKeep-Alive: 10\r\n";
  const std::string fermee = "Connection: Close\r\nProxy-Connection: Close\r\n";
  const std::string corps(6000, 'x');
  const std::string entetes = "POST /soap HTTP/1.1\r\nHost: localhost\r\nContent-Length: 6000\r\n\r\n";
  auto attendu = [&](const std::string& connexion) { return EnTete401(connexion, KCorps401.size()) + KCorps401; };
  const int premier = Connecter();
  Envoyer(premier, entetes);
  Vider();
  EXPECT_EQ(Recu(premier), "");  // its 6000 bytes are awaited
  const int second = Connecter();
  Envoyer(second, entetes);  // 12000 bytes would pass 10 KiB
  EXPECT_EQ(Reponse(second), attendu(fermee));
  EXPECT_TRUE(Ferme(second));
  // Answered, the first gives its share back: another is awaited again.
  Envoyer(premier, corps);
  EXPECT_EQ(Reponse(premier), attendu(gardee));
  const int troisieme = Connecter();
  Envoyer(troisieme, entetes);
  Vider();
  EXPECT_EQ(Recu(troisieme), "");
  // Gone before its body, it gives its share back too.
  close(troisieme);
  // The number must leave the list: the next connection may be given the same one, and the
  // destructor would then close it twice.
  FFds.erase(std::find(FFds.begin(), FFds.end(), troisieme));
  // Lets the server notice the close before the next request. Otherwise the third share would
  // still be held, and another 6000 bytes would not fit.
  Vider();
  const int quatrieme = Connecter();
  Envoyer(quatrieme, entetes);
  Vider();
  EXPECT_EQ(Recu(quatrieme), "");
  Envoyer(quatrieme, corps);
  EXPECT_EQ(Reponse(quatrieme), attendu(gardee));
}

// Without credentials, the deferred 401 keeps the connection alive: only
// for a client that keeps it alive. One that asked to close gets the
// closing 401 at once, before its body, and the connection closes.
TEST_F(FicheSvcW, Erreur401DiffereeSeulementSurUneConnexionGardee) {
  Demarrer();
  const std::string gardee = "Connection: keep-alive\r\nProxy-Connection: keep-alive\r\nKeep-Alive: 10\r\n";
  const std::string fermee = "Connection: Close\r\nProxy-Connection: Close\r\n";
  // The rows show that "close" is recognised in any case and as one item of a comma-separated
  // list, even beside keep-alive. They also show the defaults: HTTP/1.1 keeps the connection
  // unless told otherwise, HTTP/1.0 closes it unless asked to keep it.
  struct Cas {
    std::string_view Version, Connexion;
    bool Differee;
  } cas[] = {
      {"HTTP/1.1", "Connection: close\r\n", false},
      {"HTTP/1.1", "Connection: Close\r\n", false},
      {"HTTP/1.1", "Connection: TE, close\r\n", false},
      {"HTTP/1.1", "Connection: keep-alive , Close\r\n", false},
      {"HTTP/1.1", "connection: CLOSE\r\n", false},
      {"HTTP/1.0", "", false},
      {"HTTP/1.1", "", true},
      {"HTTP/1.1", "Connection: keep-alive\r\n", true},
      {"HTTP/1.0", "Connection: keep-alive\r\n", true},
  };
  const std::string corps = Version12();
  for (const Cas& c : cas) {
    const int fd = Connecter();
    // Only the headers go first; the body follows for the deferred rows alone. A closing 401
    // therefore cannot have been caused by the end of the body.
    Envoyer(fd, "POST /Admin " + std::string(c.Version) + "\r\nHost: localhost\r\n" + std::string(c.Connexion) +
                    "Content-Length: " + std::to_string(corps.size()) + "\r\n\r\n");
    if (!c.Differee) {
      EXPECT_EQ(Reponse(fd), EnTete401(fermee, KCorps401.size(), c.Version) + KCorps401) << c.Connexion;
      // Timed from the end of the answer: the server must close by itself right away, not after
      // some idle time.
      const auto debut = std::chrono::steady_clock::now();
      EXPECT_TRUE(Ferme(fd, 1s)) << c.Version << " " << c.Connexion;
      EXPECT_LT(std::chrono::steady_clock::now() - debut, 1s);
      continue;
    }
    Vider();
    EXPECT_EQ(Recu(fd), "") << c.Version << " " << c.Connexion;  // the body is awaited
    Envoyer(fd, corps);
    EXPECT_EQ(Reponse(fd), EnTete401(gardee, KCorps401.size(), c.Version) + KCorps401);
    // Sent on the same connection, to prove that the 401 consumed exactly the announced body: a
    // byte left over would spoil the reading of this request.
    Envoyer(fd, "POST /Admin " + std::string(c.Version) + "\r\nAuthorization: " + *FAutorisation +
                    "\r\nSOAPAction: \"" + KActionVersion + "\"\r\nContent-Length: " + std::to_string(corps.size()) +
                    "\r\n\r\n" + corps);
    EXPECT_TRUE(Reponse(fd).starts_with(std::string(c.Version) + " 200 OK\r\n")) << c.Version << " " << c.Connexion;
  }
}

TEST_F(FicheSvcW, ControleDesIdentifiants) {
  Demarrer();
  const std::string bonne = *FAutorisation;
  // The server expects login and password in upper case, in this exact encoding. The rows below
  // change one of them to lower case and are refused.
  EXPECT_EQ(bonne, "Basic " + plat::Base64Encode("DUPONT:SECRET"));
  // The comparison is exact: a scheme word in lower case or one more "=" gives 403, and only the
  // spaces around the value are ignored. With nothing to compare against, the answer is 500 even
  // for the right header.
  struct Cas {
    std::optional<std::string> attendue;
    std::string envoyee;
    std::string debut;
  } cas[] = {
      {std::string(), bonne, "HTTP/1.1 500 Internal Server Error\r\n"},  // not logged in yet
      {std::nullopt, bonne, "HTTP/1.1 500 Internal Server Error\r\n"},   // no network client module
      {bonne, "basic " + bonne.substr(6), "HTTP/1.1 403 Forbidden\r\n"},
      {bonne, "Basic " + plat::Base64Encode("dupont:SECRET"), "HTTP/1.1 403 Forbidden\r\n"},
      {bonne, "Basic " + plat::Base64Encode("DUPONT:secret"), "HTTP/1.1 403 Forbidden\r\n"},
      {bonne, bonne + "=", "HTTP/1.1 403 Forbidden\r\n"},
      {bonne, "  " + bonne + " ", "HTTP/1.1 200 OK\r\n"},
  };
  for (const Cas& c : cas) {
    // The link reads this field at each request, so the rows need no restart of the server.
    FAutorisation = c.attendue;
    const int fd = Connecter();
    Envoyer(fd, PostVersion(c.envoyee));
    const std::string r = Reponse(fd);
    EXPECT_TRUE(r.starts_with(c.debut)) << c.envoyee << "\n" << r;
    EXPECT_TRUE(Ferme(fd));
  }
  FAutorisation = bonne;
  const int fd = Connecter();
  Envoyer(fd, "POST /soap HTTP/1.1\r\nAuthorization: x\r\nContent-Length: 5000\r\n\r\n");
  // The 5000 bytes announced above are never sent, so this answer too comes from the headers
  // alone. Its length of 78 is in bytes: 76 characters with the line end, two of them an "é" of
  // two bytes.
  EXPECT_EQ(Reponse(fd),
            "HTTP/1.1 403 Forbidden\r\nContent-Type: text/plain; charset=UTF-8\r\nContent-Length: 78\r\n"
            "Connection: Close\r\nProxy-Connection: Close\r\n\r\n"
            "Identifiants HTTP refusés : ce ne sont pas ceux de l'utilisateur connecté.\r\n");
  EXPECT_TRUE(Ferme(fd));
}

// The brake's delays wait in `FEnAttente` (with their length) until the
// test runs them: no second is waited.
class FreinSvcW : public FicheSvcW {
 protected:
  // The planner only stores the delay and the continuation, so a braked request stays unanswered
  // until a test calls it. This creates the module already, and the tests then change its settings
  // before they start the server.
  void SetUp() override {
    FicheSvcW::SetUp();
    Fiche().SetPlanificateurPourTests(
        [this](std::chrono::milliseconds d, std::function<void()> f) { FEnAttente.emplace_back(d, std::move(f)); });
  }
  // The extra headers come first, each with its own line end.
  std::string PostDepuis(std::string_view AAutorisation, std::string_view AEnTetes = "") {
    return Post(std::string(AEnTetes) + "Authorization: " + std::string(AAutorisation) + "\r\nSOAPAction: \"" +
                    KActionVersion + "\"\r\n",
                Version12());
  }
  // A POST from that address answered at once (nothing waits a delay).
  std::string AussitotDepuis(const char* AAdresse, std::string_view AAutorisation, std::string_view AEnTetes = "") {
    // The order of the checks matters: the answer is read first, and FEnAttente is then looked at
    // to make sure that no delay was planned on the way. Only the status line is returned.
    const int fd = Connecter(AAdresse);
    Envoyer(fd, PostDepuis(AAutorisation, AEnTetes));
    const std::string r = Reponse(fd);
    EXPECT_TRUE(FEnAttente.empty()) << AAdresse << " " << AEnTetes;
    return r.substr(0, r.find("\r\n"));
  }
  // A POST from that address answered only once its delay is run: the
  // delay's length and the answer's status line.
  std::pair<std::chrono::milliseconds, std::string> ApresDelaiDepuis(const char* AAdresse, std::string_view AAutorisation,
                                                                     std::string_view AEnTetes = "") {
    const int fd = Connecter(AAdresse);
    Envoyer(fd, PostDepuis(AAutorisation, AEnTetes));
    Vider();
    EXPECT_EQ(Recu(fd), "") << "answered before its delay";
    // Checked before front(), which must not be called on an empty vector. The empty pair returned
    // makes the caller's comparison fail as well.
    if (FEnAttente.size() != 1) {
      ADD_FAILURE() << FEnAttente.size() << " delays waiting";
      return {};
    }
    // Moved out and the list emptied before the call: the continuation may plan another delay, and
    // would then change the vector it is stored in while it runs.
    auto [delai, suite] = std::move(FEnAttente.front());
    FEnAttente.clear();
    suite();
    const std::string r = Reponse(fd);
    return {delai, r.substr(0, r.find("\r\n"))};
  }
  // Filters on a beginning shared by both warnings, the one for a login and the one for a whole
  // address, so a test counts them together.
  std::vector<std::string> LignesFrein() const {
    std::vector<std::string> r;
    for (const std::string& l : FTerminal)
      if (l.starts_with("Identifiants HTTP refusés")) r.push_back(l);
    return r;
  }
  static std::string Basic(std::string_view AIdentifiants) { return "Basic " + plat::Base64Encode(AIdentifiants); }

  std::vector<std::pair<std::chrono::milliseconds, std::function<void()>>> FEnAttente;
};

// Without a line end, since the helpers cut the answer at its first one.
const std::string K200 = "HTTP/1.1 200 OK";
const std::string K403 = "HTTP/1.1 403 Forbidden";

// Ten wrong passwords of a login from one address: that login's next
// requests from there wait a delay that doubles, its right password is
// served after it; another login of the address, and the login from
// another address, are answered at once.
TEST_F(FreinSvcW, UnLoginQuiDevineEstRetardeSesBonsIdentifiantsRestentAcceptes) {
  // The clock stands still until the test moves it, so the refusals fall in one window and the
  // delays depend on their number, not on the speed of the machine.
  auto maintenant = std::chrono::steady_clock::now();
  Fiche().Frein().SetHorloge([&maintenant] { return maintenant; });
  Demarrer();
  const std::string bonne = *FAutorisation;  // DUPONT's
  // The tenth refusal is still answered at once: reaching the threshold engages the brake for the
  // requests that follow.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(AussitotDepuis("127.0.0.2", Basic("DUPONT:DEVINE")), K403) << i;
  EXPECT_EQ(LignesFrein(), std::vector<std::string>{
                               "Identifiants HTTP refusés 10 fois en moins de 60 s pour le login DUPONT depuis "
                               "l'adresse 127.0.0.2 : ses requêtes POST sont retardées (jusqu'à 30 s par requête), ses "
                               "bons identifiants restent acceptés."});
  // The right password waits too, and neither doubles the delay nor lifts the brake. The sequence
  // is 1000 for this request, 1000 and 2000 for the two wrong ones, then 4000 for the right one:
  // only refusals under the brake double what comes next.
  EXPECT_EQ(ApresDelaiDepuis("127.0.0.2", bonne), std::make_pair(std::chrono::milliseconds(1000), K200));
  EXPECT_EQ(AussitotDepuis("127.0.0.1", bonne), K200);
  EXPECT_EQ(AussitotDepuis("127.0.0.2", Basic("AUTRE:DEVINE")), K403);
  EXPECT_EQ(ApresDelaiDepuis("127.0.0.2", Basic("DUPONT:ENCORE")), std::make_pair(std::chrono::milliseconds(1000), K403));
  EXPECT_EQ(ApresDelaiDepuis("127.0.0.2", Basic("DUPONT:ENCORE")), std::make_pair(std::chrono::milliseconds(2000), K403));
  EXPECT_EQ(ApresDelaiDepuis("127.0.0.2", bonne), std::make_pair(std::chrono::milliseconds(4000), K200));
  // A minute past the last refusal the brake has lapsed.
  maintenant += std::chrono::seconds(61);
  EXPECT_EQ(AussitotDepuis("127.0.0.2", bonne), K200);
  // One line for the brake, and nothing of what was tried.
  EXPECT_EQ(LignesFrein().size(), 1u);
  for (const std::string& l : FTerminal) {
    EXPECT_EQ(l.find("DEVINE"), std::string::npos) << l;
    // The encoded form is searched for as well, since Base64 is decoded without any key.
    EXPECT_EQ(l.find(plat::Base64Encode("DUPONT:DEVINE")), std::string::npos) << l;
  }
}

// A hundred wrong passwords over twenty logins from one address slow every
// login of that address, and never refuse the right credentials.
TEST_F(FreinSvcW, CentEchecsDUneAdresseRalentissentTousSesLoginsSansRefuserLesBons) {
  Demarrer();
  // Five rounds over twenty logins make 100 refusals for the address but only five per login,
  // under the ten that brake a single login. Only the address total can explain the delays below.
  for (int tour = 0; tour < 5; ++tour)
    for (int l = 0; l < 20; ++l)
      EXPECT_EQ(AussitotDepuis("127.0.0.5", Basic("L" + std::to_string(l) + ":X")), K403) << tour << " " << l;
  EXPECT_EQ(LignesFrein(), std::vector<std::string>{
                               "Identifiants HTTP refusés 100 fois en moins de 60 s depuis l'adresse 127.0.0.5, tous "
                               "logins confondus : ses requêtes POST sont retardées (jusqu'à 30 s par requête), les "
                               "bons identifiants restent acceptés."});
  // Only the status is compared: this test does not hold the clock, and the doubling has its own
  // test.
  EXPECT_EQ(ApresDelaiDepuis("127.0.0.5", *FAutorisation).second, K200);
  EXPECT_EQ(ApresDelaiDepuis("127.0.0.5", Basic("NOUVEAU:X")).second, K403);
  EXPECT_EQ(ApresDelaiDepuis("127.0.0.5", *FAutorisation).second, K200);
  EXPECT_EQ(AussitotDepuis("127.0.0.6", *FAutorisation), K200);
}

// Behind a listed proxy the brake counts the forwarded client; from a peer
// that is not listed, the header is ignored.
TEST_F(FreinSvcW, DerriereUnProxyListeLeFreinCompteLeClientTransmis) {
  // Two refusals are enough here, which keeps the test short. The settings are changed before the
  // start, while no request has been counted.
  Fiche().Parametres().EssaisRefusesMax = 2;
  Fiche().Parametres().ProxiesDeConfiance = "127.0.0.7";
  Demarrer();
  const std::string transmis7 = "X-Forwarded-For: 10.0.0.7\r\n";
  for (int i = 0; i < 2; ++i) EXPECT_EQ(AussitotDepuis("127.0.0.7", Basic("DUPONT:X"), transmis7), K403);
  ASSERT_EQ(LignesFrein().size(), 1u);
  EXPECT_NE(LignesFrein()[0].find("depuis l'adresse 10.0.0.7 :"), std::string::npos) << LignesFrein()[0];
  EXPECT_EQ(ApresDelaiDepuis("127.0.0.7", *FAutorisation, transmis7).second, K200);
  // Another forwarded client, or the proxy itself without the header, is answered at once: the
  // refusals were charged to the forwarded address and not to the connection's.
  EXPECT_EQ(AussitotDepuis("127.0.0.7", *FAutorisation, "X-Forwarded-For: 10.0.0.8\r\n"), K200);
  EXPECT_EQ(AussitotDepuis("127.0.0.7", *FAutorisation), K200);
  // Not listed: its own address is braked, whatever it forwards.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(AussitotDepuis("127.0.0.8", Basic("DUPONT:X"), transmis7), K403);
  ASSERT_EQ(LignesFrein().size(), 2u);
  EXPECT_NE(LignesFrein()[1].find("depuis l'adresse 127.0.0.8 :"), std::string::npos) << LignesFrein()[1];
  // Changing the forwarded address makes no difference for a peer that is not listed, because the
  // count follows its own address.
  EXPECT_EQ(ApresDelaiDepuis("127.0.0.8", *FAutorisation, "X-Forwarded-For: 10.0.0.9\r\n").second, K200);
}

// The share of one address is the setting, and from a listed proxy it
// counts the forwarded client.
TEST_F(FicheSvcW, LePartageDUneAdresseEstUnReglage) {
  Fiche().Parametres().ConnexionsParAdresse = 4;
  Fiche().Parametres().ProxiesDeConfiance = "127.0.0.9";
  Demarrer();
  // The start must have carried both settings over to the HTTP server, the proxies as a list of
  // addresses.
  EXPECT_EQ(Fiche().ServeurHttp().Reglages().FMaxClientsParAdresse, 4u);
  EXPECT_EQ(Fiche().ServeurHttp().Reglages().FProxiesDeConfiance, std::vector<std::string>{"127.0.0.9"});
  // The descriptors stay open in FFds, so these four fill the share of the address. The fifth
  // connection is accepted by the kernel and then closed by the server.
  for (int i = 0; i < 4; ++i) Connecter("127.0.0.3");
  Vider();
  EXPECT_TRUE(Ferme(Connecter("127.0.0.3")));
  const int autre = Connecter("127.0.0.4");
  Envoyer(autre, PostVersion(*FAutorisation));
  EXPECT_TRUE(Reponse(autre).starts_with("HTTP/1.1 200 OK\r\n"));
}

TEST_F(FicheSvcW, UneReponseFreineeNeVaPasAUneConnexionFermeeEntreTemps) {
  // One refusal engages the brake, with a first delay of 100 ms. This fixture keeps the module's
  // real timer, which has to expire after the client has gone.
  TypeParametresSvcW& p = Fiche().Parametres();
  p.EssaisRefusesMax = 1;
  p.DelaiFreinageInitial = 100;
  Demarrer();
  const std::string mauvaise = "Basic " + plat::Base64Encode("DUPONT:DEVINE");
  const int premier = Connecter("127.0.0.3");
  Envoyer(premier, PostVersion(mauvaise));
  EXPECT_TRUE(Reponse(premier).starts_with("HTTP/1.1 403 Forbidden\r\n"));
  const int parti = Connecter("127.0.0.3");
  Envoyer(parti, PostVersion(mauvaise));
  // Gives the server time to read the POST and plan its answer before the connection is closed; an
  // earlier close would leave no delay to test.
  Vider();
  close(parti);
  FFds.erase(std::find(FFds.begin(), FFds.end(), parti));
  // A new client takes the place; the timer of the closed one finds it gone.
  const int suivant = Connecter("127.0.0.4");
  // Three times the delay, so the timer of the closed connection has expired by the time the new
  // client is checked.
  Pomper([] { return false; }, 300ms);
  EXPECT_EQ(Recu(suivant), "");
  Envoyer(suivant, PostVersion(*FAutorisation));
  EXPECT_TRUE(Reponse(suivant).starts_with("HTTP/1.1 200 OK\r\n"));
}

TEST_F(FicheSvcW, LimitesDeTaille) {
  // Sizes are in units of 1024 bytes: a limit of 1 accepts 1024 and refuses 1025. A negative limit
  // refuses even one byte. 0x7FFFFFFF tests the conversion to bytes: in 32 bits the product would
  // wrap to -1024 and refuse the 1025 bytes that must pass.
  struct Cas {
    bool appliquer;
    int32_t limite, plafond;
    bool avecIdentifiants;
    size_t taille;
    std::string debut;
  } cas[] = {
      {true, 1, 16384, true, 1024, "HTTP/1.1 200 OK\r\n"},
      {true, 1, 16384, true, 1025, "HTTP/1.1 413 Request Entity Too Large\r\n"},
      {false, 1, 16384, true, 1025, "HTTP/1.1 200 OK\r\n"},
      // The ceiling holds without the limit.
      {false, 100, 1, true, 1025, "HTTP/1.1 413 Request Entity Too Large\r\n"},
      // A body that waits for a deferred 401 is bounded by the limit.
      {false, 1, 16384, false, 1025, "HTTP/1.1 401 Unauthorized\r\n"},
      {true, -5, 16384, true, 1, "HTTP/1.1 413 Request Entity Too Large\r\n"},
      {true, 0x7FFFFFFF, 16384, true, 1025, "HTTP/1.1 200 OK\r\n"},
  };
  Demarrer();
  for (const Cas& c : cas) {
    // Changed while the server runs: the sizes in force are those read when a request arrives.
    TypeParametresSvcW& p = Fiche().Parametres();
    p.AppliquerTailleLimite = c.appliquer;
    p.TailleLimite = c.limite;
    p.TailleMaximaleCorps = c.plafond;
    const int fd = Connecter();
    // Spaces after the envelope bring the body to the wanted size and leave it valid. When the
    // size is smaller than the envelope, std::min makes the padding 0 instead of a huge unsigned
    // difference, and the substr below cuts the text.
    const std::string corps = Version12() + std::string(c.taille - std::min(c.taille, Version12().size()), ' ');
    const std::string enTetes = c.avecIdentifiants ? "Authorization: " + *FAutorisation + "\r\n" : "";
    Envoyer(fd, Post(enTetes, corps.substr(0, c.taille)));
    const std::string r = Reponse(fd);
    EXPECT_TRUE(r.starts_with(c.debut)) << c.taille << " " << c.limite << "\n" << r;
    if (c.debut.find("413") != std::string::npos) {
      EXPECT_TRUE(r.ends_with(" Ko.\r\n")) << r;
    }
    // The body is too large to be awaited, so the 401 comes at once and closes the connection,
    // although deferring is enabled.
    if (c.debut.find("401") != std::string::npos) {
      EXPECT_NE(r.find("Connection: Close\r\n"), std::string::npos) << r;
    }
    EXPECT_TRUE(Ferme(fd));
  }
  Fiche().Parametres().TailleLimite = 1;
  Fiche().Parametres().AppliquerTailleLimite = true;
  const int fd = Connecter();
  // Spaces are enough as a body: the size is judged before anything is read as SOAP. The answer
  // must name the limit in force.
  Envoyer(fd, Post("Authorization: " + *FAutorisation + "\r\n", std::string(1025, ' ')));
  const std::string corps = "Requête trop volumineuse : la taille limite est de 1 Ko.\r\n";
  EXPECT_EQ(Reponse(fd), "HTTP/1.1 413 Request Entity Too Large\r\nContent-Type: text/plain; charset=UTF-8\r\n"
                         "Content-Length: " + std::to_string(corps.size()) +
                             "\r\nConnection: Close\r\nProxy-Connection: Close\r\n\r\n" + corps);
}

TEST_F(FicheSvcW, ActionsEtVersions) {
  Demarrer();
  // An unknown action is answered with status 200 as well, so the rows are told apart by content
  // type and body. The 2009 action is answered like the encoded variant, as text/xml.
  struct Cas {
    std::string enTetes;
    std::string corps;
    std::string typeContenu;
    std::string contient;
  } cas[] = {
      // Only in the content type's action parameter.
      {"Content-Type: application/soap+xml; charset=utf-8; action=\"" + KActionVersion + "\"\r\n", Version12(),
       "application/soap+xml", "<NS1:VersionResponse>"},
      {"SOAPAction: \"urn:ZvSvcW1999:IZvSvcWAdmin#Version\"\r\n", Version12(), "application/soap+xml",
       EnveloppeFauteSvcW("En-tête http SOAPAction incorrect, veuillez vous référer au document WSDL")},
      {"SOAPAction: \"urn:ZvSvcW2010_RpcEncoded:IZvSvcWAdmin#Version\"\r\n",
       TestSvcW::Enveloppe11("<NS1:Version/>"), "text/xml", "<NS1:VersionResponse"},
      {"SOAPAction: \"urn:ZvSvcW2009:IZvSvcWAdmin#Version\"\r\n", TestSvcW::Enveloppe11("<NS1:Version/>"),
       "text/xml", "<NS1:VersionResponse"},
  };
  for (const Cas& c : cas) {
    const int fd = Connecter();
    Envoyer(fd, Post("Authorization: " + *FAutorisation + "\r\n" + c.enTetes, c.corps));
    const std::string r = Reponse(fd);
    EXPECT_TRUE(r.starts_with("HTTP/1.1 200 OK\r\nContent-Type: " + c.typeContenu + "; charset=UTF-8\r\n")) << r;
    EXPECT_NE(Corps(r).find(c.contient), std::string::npos) << r;
  }
}

// Every administration operation called complete, then with each in part
// left out and with each sent nil, in the three variants: the left-out or
// nil part is a fault of the client naming the part and the operation,
// status 200 and the variant's content type; a nil array of the encoded
// variant is the empty array.
TEST_F(FicheSvcW, PartiesAbsentesOuNullesDansLesTroisVariantes) {
  struct Partie {
    std::string_view Nom;
    std::vector<std::string_view> Valeurs;
    // Marks the parts written as a list of items instead of one value, which are also those where
    // nil is accepted in the encoded variant.
    bool Tableau = false;
  };
  struct Appel {
    std::string_view Operation;
    std::vector<Partie> Parties;
  };
  const std::vector<Appel> appels = {
      {"Version", {}},
      {"SemaineEnTableauSemaines", {{"ASemaine", {"5"}}}},
      {"AjouterSemaineAuTableauSemaines", {{"ASemaine", {"5"}}, {"ATableau", {"3"}, true}}},
      {"EnleverSemaineAuTableauSemaines", {{"ASemaine", {"3"}}, {"ATableau", {"3", "9"}, true}}},
      {"HeureMinuteEnZvSvcWDuree", {{"AHeure", {"1"}}, {"AMinute", {"30"}}}},
      {"ZvSvcWDureeEnHeureMinute", {{"ADuree", {"0.0625"}}}},
      {"RGBEnZvSvcWCouleur", {{"R", {"0"}}, {"G", {"0"}}, {"B", {"255"}}}},
      {"ZvSvcWCouleurEnRGB", {{"ACouleur", {"16711680"}}}},
      {"FormatTexteICAL", {{"AAvecLibelle", {"true"}}, {"AAvecCode", {"true"}}, {"AAvecLibelleLong", {"false"}}}},
      {"FormatTexteICALEnseignant",
       {{"AAvecNom", {"true"}}, {"AAvecNomMajuscule", {"false"}}, {"AAvecPrenomComplet", {"true"}},
        {"AAvecPrenomInitiale", {"false"}}, {"AAvecCode", {"true"}}, {"AAvecCivilite", {"false"}}}},
  };
  // The table covers the port type's in parts, in its order.
  const std::vector<TOperationSoap>& operations = IZvSvcWAdmin::PortType().Operations();
  // An ASSERT, because the loop below indexes both lists together. It also makes an operation
  // added to the port type fail here until it gets its row.
  ASSERT_EQ(operations.size(), appels.size());
  for (size_t i = 0; i < appels.size(); ++i) {
    EXPECT_EQ(operations[i].Nom, appels[i].Operation);
    std::vector<std::string_view> entrees, table;
    // Only the inputs are compared: an output parameter is not something a caller can leave out.
    for (const TParametreSoap& p : operations[i].Parametres)
      if (!p.Sortie) entrees.push_back(p.Nom);
    for (const Partie& p : appels[i].Parties) table.push_back(p.Nom);
    EXPECT_EQ(entrees, table) << appels[i].Operation;
  }
  // What changes from one variant to the next: the name in the action, the envelope and its
  // encoding, the element name of array items and the content type of the answers.
  struct Variante {
    std::string_view Version;
    bool Encodee;
    std::string_view Item;  // the element name of an array's items
    std::string_view TypeContenu;
  };
  const Variante variantes[] = {
      {"ZvSvcW2010", false, "zv:TZvSvcWSemaine", "application/soap+xml"},
      {"ZvSvcW2010_SansTypeSimple", false, "zv:unsignedShort", "application/soap+xml"},
      {"ZvSvcW2010_RpcEncoded", true, "item", "text/xml"},
  };
  // Vide is meant for array parts only: for a single value, the builder below reads the first
  // element of a list that this form empties.
  enum class Forme { Complete, Absente, Nulle, Vide };
  // The call, the part of index AIndice in the form given.
  const auto corps = [](const Variante& v, const Appel& a, size_t AIndice, Forme AForme) {
    const std::string prefixe = v.Encodee ? "NS1:" : "zv:";
    std::string c = "<" + prefixe + std::string(a.Operation) + ">";
    for (size_t i = 0; i < a.Parties.size(); ++i) {
      const Partie& p = a.Parties[i];
      const Forme f = i == AIndice ? AForme : Forme::Complete;
      if (f == Forme::Absente) continue;
      const std::string nom(p.Nom);
      if (f == Forme::Nulle) {
        // The literal variants declare the xsi prefix on the element itself; the encoded one
        // relies on the declaration of its envelope.
        c += "<" + nom + (v.Encodee ? "" : " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"") +
             " xsi:nil=\"true\"/>";
        continue;
      }
      const std::vector<std::string_view> valeurs = f == Forme::Vide ? std::vector<std::string_view>{} : p.Valeurs;
      if (!p.Tableau) {
        c += "<" + nom + ">" + std::string(valeurs[0]) + "</" + nom + ">";
        continue;
      }
      c += "<" + nom;
      // The encoded array announces its number of items, for example [2] for the values 3 and 9,
      // and [0] for the empty form.
      if (v.Encodee)
        c += " xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"NS1:TZvSvcWSemaine[" +
             std::to_string(valeurs.size()) + "]\"";
      c += ">";
      const std::string item(v.Item);
      for (const std::string_view x : valeurs) c += "<" + item + ">" + std::string(x) + "</" + item + ">";
      c += "</" + nom + ">";
    }
    c += "</" + prefixe + std::string(a.Operation) + ">";
    return v.Encodee ? TestSvcW::Enveloppe11(c) : Enveloppe12(c);
  };
  Demarrer();
  // Opens a connection for each call. The status and content type are checked here, so they hold
  // for the faults as well as for the complete calls.
  const auto appeler = [this](const Variante& v, const Appel& a, const std::string& ACorps) {
    const int fd = Connecter();
    Envoyer(fd, Post("Authorization: " + *FAutorisation + "\r\nSOAPAction: \"urn:" + std::string(v.Version) +
                         ":IZvSvcWAdmin#" + std::string(a.Operation) + "\"\r\n",
                     ACorps));
    const std::string r = Reponse(fd);
    EXPECT_TRUE(r.starts_with("HTTP/1.1 200 OK\r\nContent-Type: " + std::string(v.TypeContenu) + "; charset=UTF-8\r\n"))
        << r;
    return Corps(r);
  };
  // The code and the text of a fault, empty without one.
  const auto faute = [](const std::string& AReponse) {
    // Reads both SOAP forms at once: 1.2 has Value and Text, 1.1 has faultcode and faultstring.
    // pugixml gives an empty text for a node that is not found, so only the pair present
    // contributes, and an answer without a fault yields "|".
    pugi::xml_document d;
    EXPECT_TRUE(d.load_buffer(AReponse.data(), AReponse.size())) << AReponse;
    const auto texte = [&d](const char* AChemin) { return std::string(d.select_node(AChemin).node().child_value()); };
    return texte("//*[local-name()='Value']") + texte("//faultcode") + "|" + texte("//*[local-name()='Text']") +
           texte("//faultstring");
  };
  for (const Variante& v : variantes) {
    // SOAP 1.1 names the caller's fault Client, SOAP 1.2 names it Sender.
    const std::string code = v.Encodee ? "SOAP-ENV:Client|" : "SOAP-ENV:Sender|";
    for (const Appel& a : appels) {
      const std::string complet = appeler(v, a, corps(v, a, 0, Forme::Complete));
      EXPECT_EQ(faute(complet), "|") << v.Version << " " << a.Operation << "\n" << complet;
      EXPECT_NE(complet.find("<NS1:" + std::string(a.Operation) + "Response"), std::string::npos) << complet;
      for (size_t i = 0; i < a.Parties.size(); ++i) {
        const std::string nom(a.Parties[i].Nom), operation(a.Operation);
        EXPECT_EQ(faute(appeler(v, a, corps(v, a, i, Forme::Absente))),
                  code + "Paramètre " + nom + " absent de l'appel de " + operation)
            << v.Version;
        const std::string nulle = appeler(v, a, corps(v, a, i, Forme::Nulle));
        if (v.Encodee && a.Parties[i].Tableau) {
          // Compared with the answer to an explicit empty array, so the test does not depend on
          // what the operation returns for it.
          EXPECT_EQ(nulle, appeler(v, a, corps(v, a, i, Forme::Vide))) << v.Version << " " << operation;
        } else {
          EXPECT_EQ(faute(nulle), code + "Paramètre " + nom + " nul (xsi:nil) dans l'appel de " + operation)
              << v.Version;
        }
      }
    }
  }
}

// An envelope of an unknown namespace: the VersionMismatch fault of SOAP
// 1.1, as "text/xml", under every action; a SOAP 1.1 envelope under the
// native action is answered in the native form.
TEST_F(FicheSvcW, VersionMismatchEtEnveloppeSoap11SousLActionNative) {
  Demarrer();
  // The call inside is the service's own, in its right namespace: only the namespace of the
  // envelope is unknown, so nothing else can explain the fault.
  const std::string inconnue =
      "<env:Envelope xmlns:env=\"http://example.invalid/env\"><env:Body><zv:Version xmlns:zv=\"" +
      EspaceDeNomsSvcW() + "\"/></env:Body></env:Envelope>";
  // The last row is the contrast: with a known SOAP 1.1 envelope, the action decides the form of
  // the answer, while the mismatch fault keeps its 1.1 form under all three actions.
  struct Cas {
    std::string Action, Corps, TypeContenu, Contient;
  } cas[] = {
      {KActionVersion, inconnue, "text/xml", "<faultcode>SOAP-ENV:VersionMismatch</faultcode>"},
      {"urn:ZvSvcW2010_RpcEncoded:IZvSvcWAdmin#Version", inconnue, "text/xml",
       "<faultcode>SOAP-ENV:VersionMismatch</faultcode>"},
      {"urn:ZvSvcW2010_SansTypeSimple:IZvSvcWAdmin#Version", inconnue, "text/xml", "<upg:SupportedEnvelope"},
      {KActionVersion, TestSvcW::Enveloppe11("<NS1:Version/>"), "application/soap+xml",
       "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://www.w3.org/2003/05/soap-envelope\""},
  };
  for (const Cas& c : cas) {
    const int fd = Connecter();
    Envoyer(fd, Post("Authorization: " + *FAutorisation + "\r\nSOAPAction: \"" + c.Action + "\"\r\n", c.Corps));
    const std::string r = Reponse(fd);
    EXPECT_TRUE(r.starts_with("HTTP/1.1 200 OK\r\nContent-Type: " + c.TypeContenu + "; charset=UTF-8\r\n")) << r;
    EXPECT_NE(Corps(r).find(c.Contient), std::string::npos) << r;
  }
}

TEST_F(FicheSvcW, EnveloppeDeFauteFixe) {
  // The text is compared whole, with indentation and line ends. The sample has the three
  // characters that are escaped; replacing "&" after the others would turn "&lt;" into "&amp;lt;".
  EXPECT_EQ(EnveloppeFauteSvcW("a < b & c > d"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
            "<soapenv:Envelope xmlns:soapenv=\"http://www.w3.org/2003/05/soap-envelope\">\r\n"
            "  <soapenv:Body>\r\n    <soapenv:Fault>\r\n      <soapenv:Code>\r\n"
            "        <soapenv:Value>soapenv:Receiver</soapenv:Value>\r\n      </soapenv:Code>\r\n"
            "      <soapenv:Reason>\r\n"
            "        <soapenv:Text xml:lang=\"fr\">a &lt; b &amp; c &gt; d</soapenv:Text>\r\n"
            "      </soapenv:Reason>\r\n    </soapenv:Fault>\r\n  </soapenv:Body>\r\n</soapenv:Envelope>");
}

TEST_F(FicheSvcW, UneRequeteDiffereeParPassageLaPlusAncienneDAbord) {
  FEnEdition = false;  // only the idle passes process
  Demarrer();
  const int premier = Connecter();
  const int second = Connecter();
  Vider();
  // This connection sends its first bytes before the other, but its request becomes whole only
  // after it. The oldest request is therefore the first one completed, not the first one begun.
  Envoyer(second, PostVersion(*FAutorisation).substr(0, 20));
  Envoyer(premier, PostVersion(*FAutorisation));
  Vider();
  Envoyer(second, PostVersion(*FAutorisation).substr(20));
  Vider();
  // Both requests are whole by now, and still nothing is answered before an idle pass.
  EXPECT_EQ(Recu(premier) + Recu(second), "");
  EXPECT_TRUE(Fiche().MettreAJourMenu());
  EXPECT_TRUE(Reponse(premier).starts_with("HTTP/1.1 200 OK\r\n"));
  Vider();
  EXPECT_EQ(Recu(second), "");
  EXPECT_TRUE(Fiche().MettreAJourMenu());
  EXPECT_TRUE(Reponse(second).starts_with("HTTP/1.1 200 OK\r\n"));
  // The pass reports true when it served a request, and false here because none is left.
  EXPECT_FALSE(Fiche().MettreAJourMenu());
}

// FEnEdition keeps its default of true and MettreAJourMenu is never called: the loop turned by
// Reponse has to serve the three requests alone.
TEST_F(FicheSvcW, RequetesDiffereesServiesSansPassageDeRepos) {
  Demarrer();
  std::vector<int> fds;
  for (int i = 0; i < 3; ++i) fds.push_back(Connecter());
  for (const int fd : fds) Envoyer(fd, PostVersion(*FAutorisation));
  for (const int fd : fds) EXPECT_TRUE(Reponse(fd).starts_with("HTTP/1.1 200 OK\r\n"));
}

// A dialog waits for its answer on the program's loop: meanwhile a request
// over loopback goes through the deferred step and is answered.
TEST_F(FicheSvcW, UneRequeteEstServiePendantQuUneBoiteDeDialogueEstOuverte) {
  // The test is about the deferred path, so it stops if that is no longer the default.
  ASSERT_TRUE(Fiche().Parametres().DiffererTraitementSoap);
  Demarrer();
  // The desktop and the font engine must be in place before the dialog is built. Both are
  // process-wide and point to objects owned elsewhere, the desktop to one on this stack, hence the
  // reset to nullptr at the end.
  plat::HeadlessDesktop bureau(FLoop);
  ChoisirMoteurPolices(&plat::FixedMetricsFont::BlockGlyphs());
  ChoisirBureauToolkit(&bureau);
  TPossede<TMVSkinBoiteDeDialogue> d =
      CreerPossede<TMVSkinBoiteDeDialogue>(TMVBDBoutons{MVBOK}, u"Attente", nullptr, nullptr);
  const int fd = Connecter();
  std::string recu;
  // Starts at a value that the loop does not give, so the 0 expected at the end proves that the
  // client's handler did run.
  int profondeur = -1;
  // The client reads the answer as it comes; once whole, the dialog closes.
  const plat::EventLoop::WatchId lecture = FLoop.Watch(fd, plat::EventLoop::Readable, [&](unsigned) {
    recu += Recu(fd);
    profondeur = FLoop.NestingDepth();
    const size_t fin = recu.find("\r\n\r\n");
    const size_t cl = recu.find("Content-Length: ");
    if (fin != std::string::npos && cl < fin && recu.size() >= fin + 4 + std::stoul(recu.substr(cl + 16))) d->Close();
  });
  // Posted so that the request leaves from inside the loop that the dialog turns. Sent directly,
  // it would be on its way before the dialog opens.
  FLoop.Post([&] { Envoyer(fd, PostVersion(*FAutorisation)); });
  // Only a guard against a hung test.
  const auto garde = FLoop.AddTimer(10s, [&] { d->Close(); }, false);
  EXPECT_TRUE(d->Afficher(true));
  FLoop.CancelTimer(garde);
  // The handler captures local variables by reference, so it must be removed before they go out of
  // scope.
  FLoop.Unwatch(lecture);
  ChoisirBureauToolkit(nullptr);
  ChoisirMoteurPolices(nullptr);
  EXPECT_TRUE(recu.starts_with("HTTP/1.1 200 OK\r\n")) << recu;
  EXPECT_NE(recu.find("Version"), std::string::npos);
  EXPECT_EQ(profondeur, 0);
  // No button was used: the dialog ended because the handler closed it.
  EXPECT_EQ(d->DernierBoutonClique(), MVBAucun);
}

TEST_F(FicheSvcW, UnePompeImbriqueeNeLancePasUneSecondeInvocation) {
  FEnEdition = false;
  // enCours counts the invocations under way and maximum keeps its highest value. Two requests are
  // waiting, so a second invocation nested in the first would raise it to 2.
  int invocations = 0, enCours = 0, maximum = 0;
  Fiche().Liens().InvocateurSoap = [&](std::string_view a, std::string_view r, TOptionsConversionSoap o,
                                       std::string& reponse) {
    ++invocations;
    maximum = std::max(maximum, ++enCours);
    // Only the first invocation pumps; doing it in both would mix the nested pass with the
    // ordinary one of the second request.
    if (invocations == 1) {
      // The operation waits for the data server: the loop is pumped and an
      // idle pass comes meanwhile.
      FLoop.RunUntil([] { return false; }, 50ms);
      // The nested pass must refuse although a request is waiting; that request is served by the
      // next outer pass.
      EXPECT_FALSE(Fiche().MettreAJourMenu());
    }
    // The real invoker runs afterwards, so the client receives a genuine answer and not one made
    // up by the test.
    const bool ok = InvoquerSoap(InvRegistry(), a, r, o, EspaceDeNomsSvcW(), reponse);
    --enCours;
    return ok;
  };
  Demarrer();
  const int premier = Connecter();
  const int second = Connecter();
  Envoyer(premier, PostVersion(*FAutorisation));
  Envoyer(second, PostVersion(*FAutorisation));
  Vider();
  EXPECT_TRUE(Fiche().MettreAJourMenu());
  EXPECT_TRUE(Reponse(premier).starts_with("HTTP/1.1 200 OK\r\n"));
  EXPECT_EQ(invocations, 1);
  EXPECT_TRUE(Fiche().MettreAJourMenu());
  EXPECT_TRUE(Reponse(second).starts_with("HTTP/1.1 200 OK\r\n"));
  EXPECT_EQ(maximum, 1);
}

TEST_F(FicheSvcW, ConnexionFermeePendantUneInvocation) {
  FEnEdition = false;
  int fd = -1;
  Fiche().Liens().InvocateurSoap = [&](std::string_view a, std::string_view r, TOptionsConversionSoap o,
                                       std::string& reponse) {
    Fiche().ArreterServeurHttp();  // the connection goes, freed after the dispatch
    // Turns the loop once the server has stopped, so that any cleanup already posted runs while
    // the invocation still needs its connection.
    FLoop.RunUntil([] { return false; }, 20ms);
    // An answer is still produced after the stop; the module must cope with having nobody to send
    // it to.
    return InvoquerSoap(InvRegistry(), a, r, o, EspaceDeNomsSvcW(), reponse);
  };
  Demarrer();
  fd = Connecter();
  Envoyer(fd, PostVersion(*FAutorisation));
  Vider();
  EXPECT_TRUE(Fiche().MettreAJourMenu());
  Vider();
  EXPECT_FALSE(Fiche().ServeurDemarre());
  EXPECT_TRUE(Ferme(fd));
}

TEST_F(FicheSvcW, RouteDUnGet) {
  Demarrer();
  // `hote` is a complete header line with its line end, or empty for no Host header; the blank
  // line that ends the request is added here.
  auto get = [this](const std::string& chemin, const std::string& hote) {
    const int fd = Connecter();
    Envoyer(fd, "GET " + chemin + " HTTP/1.1\r\n" + hote + "\r\n");
    return Reponse(fd);
  };
  const std::string wsdl = get("/wsdl", "Host: srv:9000\r\n");
  EXPECT_TRUE(wsdl.starts_with("HTTP/1.1 200 OK\r\nContent-Type: text/xml; charset=UTF-8\r\n")) << wsdl;
  EXPECT_NE(wsdl.find("Connection: Close\r\n"), std::string::npos);
  // The address published in the document is built from the Host header, with its port, not from
  // the port the server listens on.
  EXPECT_NE(wsdl.find("\"http://srv:9000/Admin\""), std::string::npos);
  // The path is compared without regard to case.
  EXPECT_EQ(get("/WSDL", "Host: srv:9000\r\n"), wsdl);
  // One more slash makes it another path, and what is not recognised gets the home page.
  EXPECT_EQ(Corps(get("/wsdl/", "")), Fiche().Documents().PageDAccueil());
  // Without Host, the server's own address.
  EXPECT_NE(get("/wsdl", "").find("\"http://127.0.0.1:" + std::to_string(Fiche().PortEcoute()) + "/Admin\""),
            std::string::npos);
  // With the debugging page switched off, its path is treated like an unknown one.
  OptionsDebug.PageDebogageServiceWeb = false;
  EXPECT_EQ(Corps(get("/debug", "")), Fiche().Documents().PageDAccueil());
}

TEST_F(FicheSvcW, ParametresLusEtEcritsDansLOrdre) {
  // With nothing saved yet, these are the values the module gives itself.
  EXPECT_EQ(Fiche().Parametres().TailleLimite, 100);
  EXPECT_TRUE(Fiche().Parametres().DiffererTraitementSoap);
  EXPECT_TRUE(Fiche().Parametres().DiffererErreur401);
  EXPECT_FALSE(Fiche().Parametres().AppliquerTailleLimite);
  Fiche().Parametres().PortIp = 8080;
  Fiche().Parametres().TailleLimite = 7;
  Fiche().SauverParametres();
  // The file is read as text because the order of the entries cannot be seen through TRegistre.
  std::ifstream f(plat::ToUtf8(FichierRegistreUtilisateur()));
  std::stringstream texte;
  texte << f.rdbuf();
  const std::string t = texte.str();
  size_t precedent = 0;
  for (const char* nom : {"PortIp", "AppliquerTailleLimite", "TailleLimite", "DiffererTraitementSoap",
                          "DiffererErreur401"}) {
    // The quotes belong to the search: without them, "TailleLimite" would also be found inside
    // "AppliquerTailleLimite" and the order could not be checked.
    const size_t p = t.find(std::string("\"") + nom + "\"");
    ASSERT_NE(p, std::string::npos) << nom << "\n" << t;
    EXPECT_GT(p, precedent) << nom;
    precedent = p;
  }
  EXPECT_EQ(t.find("TailleMaximaleCorps"), std::string::npos);  // read only
  TRegistre r;
  r.SetRacine(u"Software\\Morvane\\Zentavio\\Service web");
  EXPECT_EQ(r.LireUserClefInt(u"PortIp", 0), 8080);
  EXPECT_EQ(r.LireUserClefInt(u"DiffererErreur401", 0), 1);
  // Written directly, since saving leaves this setting out; a module built afterwards must still
  // read it.
  r.EcrireUserClefInt(u"TailleMaximaleCorps", 3);
  TFicheSvcWPrincipal relue(FLoop);
  // The 7 comes from SauverParametres, the 3 from the direct write: a new module takes both from
  // the same key.
  EXPECT_EQ(relue.Parametres().TailleLimite, 7);
  EXPECT_EQ(relue.Parametres().TailleMaximaleCorps, 3);
  EXPECT_FALSE(relue.LoginAutomatique());
  EXPECT_TRUE(TFicheSvcWPrincipal(FLoop, {}, true).LoginAutomatique());  // as a service
}

TEST_F(FicheSvcW, DemarrageEtArretVusDeLEcranEtDuTerminal) {
  // Given before the start, which is when the lines are printed.
  Fiche().SetIdentifiantsDemo(LireIdentifiantsDemoSvcW());
  Demarrer();
  EXPECT_TRUE(Fiche().ServeurDemarre());
  EXPECT_EQ(Fiche().NomProfilACharger(), u"Lycée");
  // Recorded as "button|title": the button names what a click would do now, so it reads
  // "Désactiver" while the server runs.
  EXPECT_EQ(FEcran, "Désactiver|Service web ZENTAVIO - Base publiée par DUPONT");
  const std::string port = std::to_string(Fiche().PortEcoute());
  EXPECT_EQ(FTerminal, (std::vector<std::string>{"Service web : http://localhost:" + port + "/",
                                                 "WSDL : http://localhost:" + port + "/wsdl",
                                                 "Identifiants de démonstration : DEMO / DEMO"}));
  Fiche().ArreterServeurHttp();
  EXPECT_FALSE(Fiche().ServeurDemarre());
  EXPECT_EQ(FEcran, "Activer|Service web ZENTAVIO - Service arrêté");
}

TEST_F(FicheSvcW, LesIdentifiantsDeDemonstrationSontUneLigneSecrete) {
  std::vector<std::string> secretes;
  // Once this link is set, the demonstration credentials go through it and the ordinary terminal
  // lines keep only the two addresses. Of its three texts only the first holds the password; the
  // second says that it is shown on the terminal alone, and the third names the setting that holds
  // it.
  Fiche().Liens().TerminalSecret = [&](const Chaine& l, const Chaine& j, const Chaine& s) {
    secretes.push_back(plat::ToUtf8(l) + "|" + plat::ToUtf8(j) + "|" + plat::ToUtf8(s));
  };
  // No setting name is given here, so the third text must show the default name of the structure.
  // The other user gives its own.
  Fiche().SetIdentifiantsDemo(TypeIdentifiantsDemoSvcW{u"Traceur", u"Zq7Secret"});
  Fiche().SetAutreUtilisateurDemo(TypeIdentifiantsDemoSvcW{u"Chef", u"Pw9Chef", u"MotDePasseAdministrateurDemonstration"},
                                  true);
  Demarrer();
  const std::string port = std::to_string(Fiche().PortEcoute());
  EXPECT_EQ(FTerminal, (std::vector<std::string>{"Service web : http://localhost:" + port + "/",
                                                 "WSDL : http://localhost:" + port + "/wsdl"}));
  const std::string enVigueur = " (le mot de passe n'est affiché que sur le terminal)|";
  const std::string cle = " (Software\\Morvane\\Zentavio\\Service web)";
  EXPECT_EQ(secretes,
            (std::vector<std::string>{
                "Identifiants de démonstration : Traceur / Zq7Secret|Identifiants de démonstration en vigueur pour le "
                "login Traceur" + enVigueur + "Identifiants de démonstration : login Traceur, mot de passe du "
                "réglage « MotDePasseDemonstration »" + cle,
                "Identifiants de démonstration de l'administrateur du profil : Chef / Pw9Chef|Identifiants de "
                "démonstration en vigueur pour le login Chef" + enVigueur + "Identifiants de démonstration de "
                "l'administrateur du profil : login Chef, mot de passe du réglage « "
                "MotDePasseAdministrateurDemonstration »" + cle}));
}

// The demonstration users of the settings: the web service logs in as the
// administrator when its demonstration login names it (as the client keeps
// logins), otherwise as that login, who does not administer the profile.
TEST_F(FicheSvcW, LesDeuxUtilisateursDeDemonstrationEtCeluiDuService) {
  // A null Login writes nothing, which tests the defaults, and must be the first row because later
  // rows leave their login in the settings. The second row differs from the administrator's login
  // by case only and counts as the same; the service then takes the administrator's spelling and
  // password.
  struct TCas {
    const char16_t* Login;
    bool Administrateur;
    const char16_t* LoginService;
    const char16_t* MotDePasseService;
    const char16_t* LoginAutre;
  };
  const TCas cas[] = {{nullptr, false, u"DEMO", u"DEMO", u"ADMIN"},
                      {u"admin", true, u"ADMIN", u"ADMIN", u"DEMO"},
                      {u"Traceur", false, u"Traceur", u"DEMO", u"ADMIN"}};
  for (const TCas& c : cas) {
    // The defaults first, then each login written.
    TRegistre r;
    r.SetRacine(u"Software\\Morvane\\Zentavio\\Service web");
    if (c.Login) r.EcrireUserClefStr(u"LoginDemonstration", c.Login);
    const TypeUtilisateursDemoSvcW u = LireUtilisateursDemoSvcW();
    EXPECT_EQ(u.ServiceAdministrateur, c.Administrateur);
    EXPECT_EQ(u.Service().Login, c.LoginService);
    EXPECT_EQ(u.Service().MotDePasse, c.MotDePasseService);
    EXPECT_EQ(u.Autre().Login, c.LoginAutre);
    // The names of the password settings stay with their user, whichever of the two the service
    // uses.
    EXPECT_EQ(u.Administrateur.ReglageMotDePasse, u"MotDePasseAdministrateurDemonstration");
    EXPECT_EQ(u.Utilisateur.ReglageMotDePasse, u"MotDePasseDemonstration");
  }
}

TEST_F(FicheSvcW, SansLeDroitLeServeurNeDemarrePas) {
  std::vector<std::string> messages;
  ProcAfficherMessageSkinne = [&](bool, const Chaine& m, const Chaine&, uint8_t, uint8_t, TControl*, int32_t,
                                  int32_t, int32_t, bool) {
    messages.push_back(plat::ToUtf8(m));
    return TModalResult{1};
  };
  ASSERT_TRUE(ConnecterUtilisateurSvcW(u"sansdroit", u"x"));
  // The same login with a wrong password gives no value, which shows that the success just before
  // did depend on the password.
  EXPECT_FALSE(ConnecterUtilisateurSvcW(u"sansdroit", u"y"));
  // The refusal comes before anything listens: the server stays inactive and the message is the
  // only effect.
  EXPECT_FALSE(Fiche().DemarrerServeurHttp());
  EXPECT_FALSE(Fiche().ServeurHttp().Actif());
  EXPECT_EQ(messages,
            std::vector<std::string>{"Vos droits d'utilisateur ne vous permettent pas d'effectuer cette opération."});
}

// Listening before its start (the demonstration's launch): the documents
// are answered, a POST gets what it gets while no client is logged in, and
// nothing is printed; the start then serves on that same port and prints
// its lines; the stop closes it.
TEST_F(FicheSvcW, EcouteAvantDemarrageLesDocumentsPuisLeServiceSurLeMemePort) {
  // Set before the listening begins, so that the empty terminal checked below shows the lines
  // being held back, not missing.
  Fiche().SetIdentifiantsDemo(LireIdentifiantsDemoSvcW());
  ASSERT_TRUE(Fiche().EcouterAvantDemarrage());
  EXPECT_TRUE(Fiche().EcouteAvantDemarrage());
  EXPECT_FALSE(Fiche().ServeurDemarre());
  const uint16_t port = Fiche().PortEcoute();
  // The port asked for is 0; listening must already have given the real one, which the start then
  // has to keep.
  ASSERT_NE(port, 0);
  auto get = [this] {
    const int fd = Connecter();
    Envoyer(fd, "GET /wsdl HTTP/1.1\r\nHost: srv:9000\r\n\r\n");
    return Reponse(fd);
  };
  auto post = [this] {
    const int fd = Connecter();
    Envoyer(fd, PostVersion(*FAutorisation));
    return Reponse(fd);
  };
  const std::string wsdl = get();
  EXPECT_TRUE(wsdl.starts_with("HTTP/1.1 200 OK\r\nContent-Type: text/xml; charset=UTF-8\r\n")) << wsdl;
  // The header is the right one, and the same request succeeds after the start: the 500 is due
  // only to the service not being started.
  EXPECT_TRUE(post().starts_with("HTTP/1.1 500 Internal Server Error\r\n"));
  EXPECT_TRUE(FTerminal.empty());
  EXPECT_EQ(FEcran, "");
  Demarrer();
  EXPECT_FALSE(Fiche().EcouteAvantDemarrage());
  EXPECT_TRUE(Fiche().ServeurDemarre());
  EXPECT_EQ(Fiche().PortEcoute(), port);
  EXPECT_EQ(FTerminal, (std::vector<std::string>{"Service web : http://localhost:" + std::to_string(port) + "/",
                                                 "WSDL : http://localhost:" + std::to_string(port) + "/wsdl",
                                                 "Identifiants de démonstration : DEMO / DEMO"}));
  // The document depends on the Host header, which is the same, so the start must not change a
  // byte of it.
  EXPECT_EQ(get(), wsdl);
  const std::string r = post();
  EXPECT_TRUE(r.starts_with("HTTP/1.1 200 OK\r\n")) << r;
  EXPECT_NE(r.find("<return>"), std::string::npos) << r;
  Fiche().ArreterServeurHttp();
  EXPECT_FALSE(Fiche().ServeurHttp().Actif());
  EXPECT_EQ(FEcran, "Activer|Service web ZENTAVIO - Service arrêté");
}

// Listening before its start ends without a start: refused for the right,
// stopped (the client left before its base was loaded), or its port taken
// (silent; the start says why, as without it).
TEST_F(FicheSvcW, EcouteAvantDemarrageSansDemarrage) {
  ProcAfficherMessageSkinne = [](bool, const Chaine&, const Chaine&, uint8_t, uint8_t, TControl*, int32_t, int32_t,
                                 int32_t, bool) { return TModalResult{1}; };
  ASSERT_TRUE(Fiche().EcouterAvantDemarrage());
  Fiche().ArreterServeurHttp();
  EXPECT_FALSE(Fiche().ServeurHttp().Actif());
  EXPECT_FALSE(Fiche().EcouteAvantDemarrage());
  // Nothing had been shown as started, so this stop leaves the display alone, unlike the stop of a
  // running service.
  EXPECT_EQ(FEcran, "");

  ASSERT_TRUE(Fiche().EcouterAvantDemarrage());
  ASSERT_TRUE(ConnecterUtilisateurSvcW(u"sansdroit", u"x"));
  // A start refused for lack of the right also ends the listening that came before it; otherwise
  // the port would stay open with no service behind it.
  EXPECT_FALSE(Fiche().DemarrerServeurHttp());
  EXPECT_FALSE(Fiche().ServeurHttp().Actif());
  EXPECT_FALSE(Fiche().EcouteAvantDemarrage());
  EXPECT_TRUE(FTerminal.empty());

  // Logs the user who has the right back in and takes the matching header, so that the first
  // module can start and occupy its port.
  FAutorisation = ConnecterUtilisateurSvcW(u"dupont", u"secret");
  Demarrer();
  const uint16_t occupe = Fiche().PortEcoute();
  TPossede<TFicheSvcWPrincipal> autre = FicheSurLeMemePort();
  EXPECT_FALSE(autre->EcouterAvantDemarrage());
  EXPECT_FALSE(autre->EcouteAvantDemarrage());
  // The failed listening prints nothing, which is why the helper below can demand exactly one
  // line: it comes from the start alone.
  EXPECT_TRUE(FTerminal.empty());
  EXPECT_FALSE(autre->DemarrerServeurHttp());
  AttendreLigneDePortOccupe(occupe);
}

// Both modules share one loop and one terminal record. The helper empties the record after the
// first start, so the single line expected belongs to the second module.
TEST_F(FicheSvcW, PortOccupeUneLigneClaire) {
  Demarrer();
  const uint16_t occupe = Fiche().PortEcoute();
  TPossede<TFicheSvcWPrincipal> autre = FicheSurLeMemePort();
  EXPECT_FALSE(autre->DemarrerServeurHttp());
  AttendreLigneDePortOccupe(occupe);
}

// A large answer leaves through the connection's one output buffer, its
// body ended by the close, and is the answer written at once; the client
// reads it slowly, the connection never holds more than its buffer, and
// another client is answered meanwhile. A small one keeps its length.
TEST_F(FicheSvcW, UneGrandeReponsePasseParLeTamponDeLaConnexion) {
  Demarrer();
  // The registry is the process's: the test's port type leaves it as it was.
  struct TRestauration {
    // Copies the registry on entry and puts it back in the destructor, so an ASSERT that leaves
    // the test early restores it too.
    TRegistreInvocation Avant = InvRegistry();
    ~TRestauration() { InvRegistry() = Avant; }
  } restauration;
  const TPortTypePublie publie = PortTypeServi<IEssaiGrandeReponse, TEssaiGrandeReponse>(1, "TEssaiGrandeReponse");
  InvRegistry().EnregistrerInterface(*publie.PortType, EspaceDeNomsSvcW(), "UTF-8");
  // The default action has no version in it, while the client's header below names one: the server
  // has to reduce the second to the first before it calls the registry.
  InvRegistry().EnregistrerActionParDefaut("IEssaiGrandeReponse", "urn:IEssaiGrandeReponse#%operationName%");
  InvRegistry().EnregistrerClasse("IEssaiGrandeReponse", publie.NomClasse, publie.Fabrique);
  const size_t tampon = Fiche().ServeurHttp().Reglages().FTailleTamponReponse;
  // Gives the largest number of bytes held by a single connection, not the total, because the
  // limit applies to each one.
  const auto octetsRetenus = [&] {
    size_t n = 0;
    Fiche().ServeurHttp().PourChaqueClient([&](TMvHttpConnection& c) {
      n = std::max(n, c.OctetsSortie());
      return false;
    });
    return n;
  };
  // One count gives an answer larger than the buffer and the other a smaller one; a check below
  // confirms that they do fall on either side of it.
  for (const uint32_t nombre : {uint32_t{200000}, uint32_t{10}}) {
    SCOPED_TRACE(nombre);
    const std::string corps = Enveloppe12("<zv:ToutesLesCles><ANombre>" + std::to_string(nombre) +
                                          "</ANombre></zv:ToutesLesCles>");
    std::string attendu;
    // The reference comes from calling the invoker directly, with the options of the neutral
    // filter. The bytes that travel through the buffer must be the same.
    ASSERT_TRUE(InvoquerSoap(InvRegistry(), "urn:IEssaiGrandeReponse#ToutesLesCles", corps,
                             FiltreNeutreSvcW().OptionsConversion, EspaceDeNomsSvcW(), attendu));
    const bool grande = attendu.size() > tampon;
    EXPECT_EQ(grande, nombre > 10);
    // The small receive buffer makes the client's side fill quickly, so the rest of the answer has
    // to wait on the server's side.
    const int fd = Connecter(nullptr, 4096);
    Envoyer(fd, Post("Authorization: " + *FAutorisation +
                         "\r\nSOAPAction: \"urn:ZvSvcW2010:IEssaiGrandeReponse#ToutesLesCles\"\r\n",
                     corps));
    std::string recu;
    bool ferme = false, autreServi = false;
    size_t retenusMax = 0;
    // Pomper evaluates this condition once before each item of the loop, which sets the pace: one
    // small read, then one turn of the server.
    Pomper([&] {
      // 2 KiB at each turn of the loop; the answer (8 MB) is more than the
      // sockets hold, so that the connection holds some of it meanwhile.
      char morceau[2048];
      const ssize_t n = recv(fd, morceau, sizeof morceau, 0);
      if (n > 0) recu.append(morceau, static_cast<size_t>(n));
      ferme = n == 0;
      retenusMax = std::max(retenusMax, octetsRetenus());
      // Waits until a quarter has arrived, so that the other client comes in the middle of the
      // transfer. autreServi keeps this from happening more than once.
      if (grande && !autreServi && recu.size() > attendu.size() / 4) {
        const int autre = Connecter();
        Envoyer(autre, PostVersion(*FAutorisation));
        EXPECT_TRUE(Reponse(autre).starts_with("HTTP/1.1 200 OK\r\n"));
        EXPECT_LT(recu.size(), attendu.size());  // the first answer is still going
        autreServi = true;
      }
      return ferme;
    }, 120s);
    ASSERT_TRUE(ferme);
    EXPECT_EQ(autreServi, grande);
    EXPECT_LE(retenusMax, tampon);
    if (grande) {
      // The upper bound alone would also hold if nothing had ever been buffered; this lower bound
      // shows that the transfer did go through the buffer.
      EXPECT_GT(retenusMax, tampon / 4);  // the connection did hold a part of it
    }
    // The large answer has no Content-Length, because its headers leave before its size is known;
    // the close marks its end. The small one fits in the buffer and keeps its length.
    const std::string enTete =
        grande ? "HTTP/1.1 200 OK\r\nContent-Type: application/soap+xml; charset=UTF-8\r\nConnection: Close\r\n"
                 "Proxy-Connection: Close\r\n\r\n"
               : "HTTP/1.1 200 OK\r\nContent-Type: application/soap+xml; charset=UTF-8\r\nContent-Length: " +
                     std::to_string(attendu.size()) + "\r\nConnection: Close\r\nProxy-Connection: Close\r\n\r\n";
    ASSERT_TRUE(recu.starts_with(enTete)) << recu.substr(0, 300);
    // Compared inside EXPECT_TRUE so that a failure prints two sizes and not megabytes of text.
    EXPECT_TRUE(recu.substr(enTete.size()) == attendu) << recu.size() - enTete.size() << " bytes of " << attendu.size();
  }
}

}  // namespace
