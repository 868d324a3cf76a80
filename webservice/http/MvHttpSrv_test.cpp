#include "webservice/http/MvHttpSrv.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The server on a loop of its own thread, listening on an ephemeral loopback
// port; the test's clients are plain blocking sockets. GET answers "ok", a
// POST's body is echoed back once complete; both close.
class ServeurDeTest {
 public:
  explicit ServeurDeTest(const std::function<void(TypeReglagesHttp&)>& regler = {},
                         const std::function<void(TMvHttpServer&, plat::EventLoop&)>& preparer = {}) {
    std::promise<std::uint16_t> port;
    FThread = std::thread([&] {
      plat::EventLoop loop;
      TMvHttpServer serveur(loop);
      serveur.Reglages().FPort = "0";
      serveur.Reglages().FAdresse = "127.0.0.1";
      serveur.Reglages().FDossierDocuments = "/nonexistent/www";
      if (regler) regler(serveur.Reglages());
      serveur.Evenements().FSurGetDocument = [](TMvHttpConnection& c, TypeFlagHttp& flag) {
        flag = hgWillSendMySelf;
        c.FluxDocument() = c.Requete().FVersion + " 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
        c.SetKeepAlive(false);
        c.SendStream();
      };
      serveur.Evenements().FSurPostDocument = [](TMvHttpConnection&, TypeFlagHttp& flag) { flag = hgAcceptData; };
      serveur.Evenements().FSurDonneesPostees = [](TMvHttpConnection& c) {
        c.FluxDocument() += c.RecevoirChaine();
        if (c.EtatAnalyse() != 0) return;
        const std::string corps = "posted:" + c.FluxDocument();
        c.FluxDocument() = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(corps.size()) +
                           "\r\nConnection: close\r\n\r\n" + corps;
        c.SetKeepAlive(false);
        c.SendStream();
      };
      if (preparer) preparer(serveur, loop);
      serveur.Start();
      FPoster = loop.GetPoster();
      FServeur = &serveur;
      port.set_value(serveur.PortEcoute());
      loop.Run();
    });
    FPort = port.get_future().get();
  }
  ~ServeurDeTest() {
    FPoster.PostQuit();
    FThread.join();
  }
  std::uint16_t Port() const { return FPort; }
  // Runs `f` on the server's thread and waits for it.
  template <class F>
  auto Sur(F f) {
    std::packaged_task<decltype(f(*FServeur))()> tache([&] { return f(*FServeur); });
    auto futur = tache.get_future();
    FPoster.Post([&] { tache(); });
    return futur.get();
  }

 private:
  std::thread FThread;
  plat::EventLoop::Poster FPoster;
  TMvHttpServer* FServeur = nullptr;
  std::uint16_t FPort = 0;
};

// A client from that loopback address (any of 127.0.0.0/8; default: the
// system's choice, 127.0.0.1), with that receive buffer when given.
int Connecter(std::uint16_t port, const char* source = nullptr, int tamponReception = 0) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (tamponReception > 0) setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &tamponReception, sizeof tamponReception);
  if (source) {
    sockaddr_in s{};
    s.sin_family = AF_INET;
    inet_pton(AF_INET, source, &s.sin_addr);
    EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&s), sizeof s), 0);
  }
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(port);
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  EXPECT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  return fd;
}

void Envoyer(int fd, std::string_view octets) {
  while (!octets.empty()) {
    const ssize_t n = send(fd, octets.data(), octets.size(), MSG_NOSIGNAL);
    if (n <= 0) return;  // the server may have closed already
    octets.remove_prefix(static_cast<std::size_t>(n));
  }
}

// Reads until the server closes (or `taille` bytes when given); gives up
// after 10 s without a byte, which no test expects to happen.
std::string Lire(int fd, std::size_t taille = std::string::npos) {
  std::string recu;
  char tampon[4096];
  while (recu.size() < taille) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 10000) <= 0) {
      ADD_FAILURE() << "no answer";
      break;
    }
    const ssize_t n = recv(fd, tampon, std::min(sizeof tampon, taille - recu.size()), 0);
    if (n <= 0) break;
    recu.append(tampon, static_cast<std::size_t>(n));
  }
  return recu;
}

const std::string KOk = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";

std::string Refus(int statut, const std::string& raison) {
  const std::string corps = std::to_string(statut) + " " + raison;
  return "HTTP/1.1 " + corps + "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(corps.size()) +
         "\r\nConnection: close\r\n\r\n" + corps;
}

void ServirNormalement(std::uint16_t port) {
  const int fd = Connecter(port);
  Envoyer(fd, "GET / HTTP/1.1\r\nHost: h\r\n\r\n");
  EXPECT_EQ(Lire(fd), KOk);
  close(fd);
}

TEST(MvHttpServer, HostileClientsAreAnsweredWhileAnotherIsServed) {
  rlimit limite{};
  getrlimit(RLIMIT_NOFILE, &limite);
  if (limite.rlim_cur < 4096 && limite.rlim_max >= 4096) {
    limite.rlim_cur = 4096;
    setrlimit(RLIMIT_NOFILE, &limite);
  }
  ServeurDeTest serveur([](TypeReglagesHttp& r) {
    r.FDelaiKeepAlive = 500ms;
    r.FDelaiRequete = 2s;
    r.FMaxClientsParAdresse = 2000;  // every client here is 127.0.0.1
  });
  const std::string entete70k = "GET / HTTP/1.1\r\nX: " + std::string(70 * 1000, 'a') + "\r\n\r\n";
  const struct {
    const char* cas;
    int connexions;
    std::string envoi;      // sent at once
    std::string interim;    // then read exactly
    std::string suite;      // then sent
    std::string reponse;    // then read until the close
  } cas[] = {
      {"70 KB header section", 1, entete70k, "", "", Refus(431, "Request Header Fields Too Large")},
      {"silent connections", 1000, "", "", "", ""},
      {"request cut in the middle", 1, "GET / HTTP/1.1\r\nHost: h", "", "", ""},
      {"Content-Length -1", 1, "POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", "", "", Refus(400, "Bad Request")},
      {"Content-Length abc", 1, "POST / HTTP/1.1\r\nContent-Length: abc\r\n\r\n", "", "", Refus(400, "Bad Request")},
      {"two Content-Length", 1, "POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 1\r\n\r\nx", "", "",
       Refus(400, "Bad Request")},
      {"POST with Content-Length 0", 1, "POST / HTTP/1.1\r\nContent-Length: 0\r\n\r\n", "", "",
       "HTTP/1.1 200 OK\r\nContent-Length: 7\r\nConnection: close\r\n\r\nposted:"},
      {"Expect: 100-continue", 1, "POST / HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 4\r\n\r\n",
       "HTTP/1.1 100 Continue\r\n\r\n", "body", "HTTP/1.1 200 OK\r\nContent-Length: 11\r\nConnection: close\r\n\r\nposted:body"},
      {"invalid percent escape", 1, "GET /a%2 HTTP/1.1\r\n\r\n", "", "", Refus(400, "Bad Request")},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    std::vector<int> clients;
    for (int i = 0; i < c.connexions; ++i) clients.push_back(Connecter(serveur.Port()));
    for (const int fd : clients) Envoyer(fd, c.envoi);
    ServirNormalement(serveur.Port());
    for (const int fd : clients) {
      if (!c.interim.empty()) {
        EXPECT_EQ(Lire(fd, c.interim.size()), c.interim);
      }
      Envoyer(fd, c.suite);
      EXPECT_EQ(Lire(fd), c.reponse);
      close(fd);
    }
  }
  EXPECT_EQ(serveur.Sur([](TMvHttpServer& s) { return s.ConnexionsRefusees(); }), 0u);
}

TEST(MvHttpServer, ConnectionsPastTheCapAreRefusedOthersServed) {
  ServeurDeTest serveur([](TypeReglagesHttp& r) { r.FMaxClients = 2; });
  const int a = Connecter(serveur.Port());
  const int b = Connecter(serveur.Port());
  // Both are accepted before the third arrives.
  Envoyer(a, "\r\n");
  Envoyer(b, "\r\n");
  while (serveur.Sur([](TMvHttpServer& s) { return s.NombreClients(); }) < 2) std::this_thread::yield();
  const int refuse = Connecter(serveur.Port());
  EXPECT_EQ(Lire(refuse), "");
  Envoyer(a, "GET / HTTP/1.1\r\n\r\n");
  EXPECT_EQ(Lire(a), KOk);
  Envoyer(b, "GET / HTTP/1.1\r\n\r\n");
  EXPECT_EQ(Lire(b), KOk);
  for (const int fd : {a, b, refuse}) close(fd);
  EXPECT_EQ(serveur.Sur([](TMvHttpServer& s) { return s.ConnexionsRefusees(); }), 1u);
}

TEST(MvHttpServer, PipelinedRequestsKeepAliveAndByteCounters) {
  ServeurDeTest serveur;
  const int fd = Connecter(serveur.Port());
  const std::string requetes = "HEAD / HTTP/1.1\r\n\r\nHEAD / HTTP/1.1\r\nConnection: close\r\n\r\nGET / HTTP/1.1\r\n\r\n";
  Envoyer(fd, requetes);
  const std::string r501 = "HTTP/1.1 501 Unimplemented\r\nContent-Type: text/plain\r\nContent-Length: 17\r\n\r\n";
  EXPECT_EQ(Lire(fd), r501 + r501);
  close(fd);
  const auto [entree, sortie] =
      serveur.Sur([](TMvHttpServer& s) { return std::pair(s.FluxEntrantTotal(), s.FluxSortantTotal()); });
  EXPECT_EQ(entree, requetes.size());
  EXPECT_EQ(sortie, 2 * r501.size());
}

// Waits (10 s at most) until the server holds `n` clients.
void AttendreClients(ServeurDeTest& serveur, std::size_t n) {
  const auto limite = std::chrono::steady_clock::now() + 10s;
  while (serveur.Sur([](TMvHttpServer& s) { return s.NombreClients(); }) != n) {
    ASSERT_LT(std::chrono::steady_clock::now(), limite) << "still not " << n << " clients";
    std::this_thread::sleep_for(5ms);
  }
}

// GET answers 16 MiB, kept alive: more than the socket takes at once.
void Repondre16Mio(TMvHttpServer& s, plat::EventLoop&) {
  s.Evenements().FSurGetDocument = [](TMvHttpConnection& c, TypeFlagHttp& flag) {
    flag = hgWillSendMySelf;
    c.FluxDocument() = "HTTP/1.1 200 OK\r\nContent-Length: 16777216\r\n\r\n" + std::string(16 << 20, 'x');
    c.SendStream();
  };
}

TEST(MvHttpServer, OneAddressHoldsItsShareOfTheCapAndTheOthersAreServed) {
  ServeurDeTest serveur([](TypeReglagesHttp& r) {
    r.FMaxClients = 50;
    r.FMaxClientsParAdresse = 20;
  });
  // 30 idle clients of one address: 20 held, 10 refused at once.
  std::vector<int> inactifs;
  for (int i = 0; i < 30; ++i) inactifs.push_back(Connecter(serveur.Port(), "127.0.0.2"));
  const auto limite = std::chrono::steady_clock::now() + 10s;
  while (serveur.Sur([](TMvHttpServer& s) { return s.ConnexionsRefusees(); }) < 10)
    ASSERT_LT(std::chrono::steady_clock::now(), limite);
  EXPECT_EQ(serveur.Sur([](TMvHttpServer& s) { return s.NombreClients(); }), 20u);
  // Another address is served meanwhile; the refused ones were closed.
  ServirNormalement(serveur.Port());
  int fermes = 0;
  for (const int fd : inactifs) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 0) == 1) fermes += recv(fd, nullptr, 0, MSG_DONTWAIT) == 0;
  }
  EXPECT_EQ(fermes, 10);
  // A place given back is taken again by that address.
  for (int i = 0; i < 30; ++i) close(inactifs[i]);
  AttendreClients(serveur, 0);
  const int fd = Connecter(serveur.Port(), "127.0.0.2");
  Envoyer(fd, "GET / HTTP/1.1\r\n\r\n");
  EXPECT_EQ(Lire(fd), KOk);
  close(fd);
}

// Whether the server closed the connection without a byte (waits for it).
bool FermeSansReponse(int fd) { return Lire(fd).empty(); }

// A POST whose body is awaited: its connection stays, counted.
std::string PostEnAttente(std::string_view AEnTetes = "") {
  return "POST / HTTP/1.1\r\n" + std::string(AEnTetes) + "Content-Length: 10\r\n\r\n";
}

TEST(MvHttpServer, TheShareOfOneAddressIsASetting) {
  ServeurDeTest serveur([](TypeReglagesHttp& r) { r.FMaxClientsParAdresse = 4; });
  std::vector<int> tenus;
  for (int i = 0; i < 4; ++i) {
    tenus.push_back(Connecter(serveur.Port(), "127.0.0.2"));
    Envoyer(tenus.back(), PostEnAttente());
  }
  AttendreClients(serveur, 4);
  EXPECT_EQ(serveur.Sur([](TMvHttpServer& s) { return s.ConnexionsDe("127.0.0.2"); }), 4u);
  // The fifth of that address is closed at once; another address is served.
  const int cinquieme = Connecter(serveur.Port(), "127.0.0.2");
  EXPECT_TRUE(FermeSansReponse(cinquieme));
  close(cinquieme);
  ServirNormalement(serveur.Port());
  for (const int fd : tenus) close(fd);
}

TEST(MvHttpServer, LoopbackAndListedProxiesAreOutOfTheShareOnlyWhenSaid) {
  ServeurDeTest serveur([](TypeReglagesHttp& r) {
    r.FMaxClientsParAdresse = 2;
    r.FPartageSansProxiesNiBoucle = true;
  });
  std::vector<int> tenus;
  for (int i = 0; i < 5; ++i) {
    tenus.push_back(Connecter(serveur.Port(), "127.0.0.2"));
    Envoyer(tenus.back(), PostEnAttente());
  }
  AttendreClients(serveur, 5);
  EXPECT_EQ(serveur.Sur([](TMvHttpServer& s) { return s.ConnexionsRefusees(); }), 0u);
  for (const int fd : tenus) close(fd);
}

// From a listed proxy, the share is the forwarded client's: counted once
// its request's headers are read; a client past its share is closed at
// once, unanswered, while the proxy's other clients are served.
TEST(MvHttpServer, FromAListedProxyTheShareCountsTheForwardedAddress) {
  ServeurDeTest serveur([](TypeReglagesHttp& r) {
    r.FMaxClientsParAdresse = 4;
    r.FProxiesDeConfiance = {"127.0.0.3"};
  });
  std::vector<int> tenus;
  for (int i = 0; i < 4; ++i) {
    tenus.push_back(Connecter(serveur.Port(), "127.0.0.3"));
    // The last address that is no listed proxy is the client's.
    Envoyer(tenus.back(), PostEnAttente(i % 2 ? "X-Forwarded-For: 10.0.0.7\r\n"
                                              : "X-Forwarded-For: 192.0.2.1, 10.0.0.7, 127.0.0.3\r\n"));
  }
  const auto limite = std::chrono::steady_clock::now() + 10s;
  while (serveur.Sur([](TMvHttpServer& s) { return s.ConnexionsDe("10.0.0.7"); }) != 4)
    ASSERT_LT(std::chrono::steady_clock::now(), limite);
  EXPECT_EQ(serveur.Sur([](TMvHttpServer& s) { return s.ConnexionsDe("127.0.0.3"); }), 0u);
  const int cinquieme = Connecter(serveur.Port(), "127.0.0.3");
  Envoyer(cinquieme, "GET / HTTP/1.1\r\nX-Forwarded-For: 10.0.0.7\r\n\r\n");
  EXPECT_TRUE(FermeSansReponse(cinquieme));
  close(cinquieme);
  // Another client of the proxy, and the proxy itself (no header), are served.
  for (const char* enTete : {"X-Forwarded-For: 10.0.0.8\r\n", ""}) {
    const int fd = Connecter(serveur.Port(), "127.0.0.3");
    Envoyer(fd, "GET / HTTP/1.1\r\n" + std::string(enTete) + "\r\n");
    EXPECT_EQ(Lire(fd), KOk) << enTete;
    close(fd);
  }
  // From a peer that is not listed the header is ignored: that peer's own
  // share holds.
  std::vector<int> directs;
  for (int i = 0; i < 4; ++i) {
    directs.push_back(Connecter(serveur.Port(), "127.0.0.4"));
    Envoyer(directs.back(), PostEnAttente("X-Forwarded-For: 10.0.0." + std::to_string(20 + i) + "\r\n"));
  }
  AttendreClients(serveur, 8);
  const int refuse = Connecter(serveur.Port(), "127.0.0.4");
  EXPECT_TRUE(FermeSansReponse(refuse));
  close(refuse);
  for (const int fd : tenus) close(fd);
  for (const int fd : directs) close(fd);
}

TEST(MvHttpServer, QueuedAnswersAreBoundedInAllTheOldestReaderGoesFirst) {
  ServeurDeTest serveur([](TypeReglagesHttp& r) { r.FOctetsSortieMax = 24 << 20; },
                        Repondre16Mio);
  const int ancien = Connecter(serveur.Port());
  Envoyer(ancien, "GET / HTTP/1.1\r\n\r\n");
  const auto limite = std::chrono::steady_clock::now() + 10s;
  while (serveur.Sur([](TMvHttpServer& s) { return s.OctetsSortieEnAttente(); }) == 0)
    ASSERT_LT(std::chrono::steady_clock::now(), limite);
  // A second reader that does not read yet: past 24 MiB the first one goes.
  const int recent = Connecter(serveur.Port());
  Envoyer(recent, "GET / HTTP/1.1\r\n\r\n");
  AttendreClients(serveur, 1);
  EXPECT_LE(serveur.Sur([](TMvHttpServer& s) { return s.OctetsSortieEnAttente(); }), std::size_t{24 << 20});
  // The recent one gets its whole answer (kept alive: read by its size).
  const std::size_t taille = std::string("HTTP/1.1 200 OK\r\nContent-Length: 16777216\r\n\r\n").size() + (16 << 20);
  EXPECT_EQ(Lire(recent, taille).size(), taille);
  EXPECT_LT(Lire(ancien).size(), taille);
  close(ancien);
  close(recent);
  AttendreClients(serveur, 0);
  EXPECT_EQ(serveur.Sur([](TMvHttpServer& s) { return s.OctetsSortieEnAttente(); }), 0u);
}

TEST(MvHttpServer, OutOfDescriptorsTheOldestIdleConnectionIsShedForTheNewClient) {
  auto manque = std::make_shared<std::atomic<int>>(0);
  ServeurDeTest serveur({}, [manque](TMvHttpServer& s, plat::EventLoop&) {
    s.SetFonctionAcceptationPourTests([manque](int fd, sockaddr* a, socklen_t* l, int flags) {
      if (manque->exchange(0) > 0) {
        errno = EMFILE;
        return -1;
      }
      return accept4(fd, a, l, flags);
    });
  });
  const int inactif = Connecter(serveur.Port());
  const int occupe = Connecter(serveur.Port());
  Envoyer(occupe, "GET / HTTP/1.1\r\nHost: h");  // a request under way: kept
  AttendreClients(serveur, 2);
  *manque = 1;
  ServirNormalement(serveur.Port());
  EXPECT_EQ(Lire(inactif), "");  // shed
  Envoyer(occupe, "\r\n\r\n");
  EXPECT_EQ(Lire(occupe), KOk);
  close(inactif);
  close(occupe);
  EXPECT_EQ(serveur.Sur([](TMvHttpServer& s) { return s.PausesAcceptation(); }), 1u);
}

TEST(MvHttpServer, TheCapStaysBelowTheLimitOfOpenFiles) {
  rlimit avant{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &avant), 0);
  rlimit basse = avant;
  basse.rlim_cur = 1024;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &basse), 0);
  std::size_t plafond = 0;
  {
    ServeurDeTest serveur;
    plafond = serveur.Sur([](TMvHttpServer& s) { return s.Reglages().FMaxClients; });
  }
  setrlimit(RLIMIT_NOFILE, &avant);
  EXPECT_EQ(plafond, 1024u - 64u);
}

TEST(MvHttpServer, DeferredAnswerThenThePipelinedRequest) {
  ServeurDeTest serveur({}, [](TMvHttpServer& s, plat::EventLoop& loop) {
    s.Evenements().FSurGetDocument = [&loop](TMvHttpConnection& c, TypeFlagHttp& flag) {
      flag = hgWillSendMySelf;
      const std::string chemin = c.Requete().FChemin + " " + c.AdresseLocale() + ":" + c.PortServeur();
      auto repondre = [&c, chemin] {
        c.FluxDocument() = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(chemin.size()) + "\r\n\r\n" + chemin;
        c.SendStream();
      };
      // The first answer comes from a later turn of the loop.
      if (c.Requete().FChemin == "/lent") {
        loop.AddTimer(20ms, repondre, false);
      } else {
        repondre();
      }
    };
  });
  const int fd = Connecter(serveur.Port());
  Envoyer(fd, "GET /lent HTTP/1.1\r\n\r\nGET /vite HTTP/1.1\r\nConnection: close\r\n\r\n");
  const std::string local = " 127.0.0.1:" + std::to_string(serveur.Port());
  const std::string longueur = std::to_string(5 + local.size());
  EXPECT_EQ(Lire(fd), "HTTP/1.1 200 OK\r\nContent-Length: " + longueur + "\r\n\r\n/lent" + local +
                          "HTTP/1.1 200 OK\r\nContent-Length: " + longueur + "\r\n\r\n/vite" + local);
  close(fd);
}

// A client class of its own, as the web service's connection is: it
// answers 501 with what the server copied into it.
class TConnexionDeTest : public TMvHttpConnection {
 protected:
  void Repondre501() override {
    const std::string corps = SuiviConnexion() + (Rep() ? " rep" : " -") + (Deflate() ? " deflate" : " -");
    FluxDocument() = "HTTP/1.1 501 Unimplemented\r\nContent-Length: " + std::to_string(corps.size()) + "\r\n\r\n" + corps;
    SendStream();
  }
};

TEST(MvHttpServer, ClientClassGetsTheServersProperties) {
  ServeurDeTest serveur({}, [](TMvHttpServer& s, plat::EventLoop&) {
    s.SetClasseClient([] { return std::make_unique<TConnexionDeTest>(); });
    s.SetSuiviConnexion("suivi");
    s.SetRep(false);
  });
  const int fd = Connecter(serveur.Port());
  Envoyer(fd, "PUT / HTTP/1.1\r\nConnection: close\r\n\r\n");
  EXPECT_EQ(Lire(fd), "HTTP/1.1 501 Unimplemented\r\nContent-Length: 15\r\n\r\nsuivi - deflate");
  close(fd);
}

TEST(MvHttpServer, EachAnswerStartsTheKeepAliveTimeAgain) {
  ServeurDeTest serveur([](TypeReglagesHttp& r) { r.FDelaiKeepAlive = 1s; }, [](TMvHttpServer& s, plat::EventLoop&) {
    s.Evenements().FSurGetDocument = [](TMvHttpConnection& c, TypeFlagHttp& flag) {
      flag = hgWillSendMySelf;
      c.FluxDocument() = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";
      c.SendStream();
    };
  });
  const int fd = Connecter(serveur.Port());
  const std::string reponse = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";
  // Six requests 300 ms apart: longer than the keep-alive time in all, never
  // idle for that long.
  for (int i = 0; i < 6; ++i) {
    Envoyer(fd, "GET / HTTP/1.1\r\n\r\n");
    EXPECT_EQ(Lire(fd, reponse.size()), reponse) << i;
    std::this_thread::sleep_for(300ms);
  }
  close(fd);
}

TEST(MvHttpServer, ClosingAnswerLingersUntilThePeerCloses) {
  ServeurDeTest serveur;
  const int fd = Connecter(serveur.Port());
  Envoyer(fd, "GET / HTTP/1.1\r\n\r\n");
  EXPECT_EQ(Lire(fd), KOk);  // the server has shut down its side
  EXPECT_EQ(serveur.Sur([](TMvHttpServer& s) { return s.NombreClients(); }), 1u);
  close(fd);
  AttendreClients(serveur, 0);
}

TEST(MvHttpServer, ACompleteRequestFollowedByAHalfCloseIsAnsweredThenClosed) {
  ServeurDeTest serveur;
  struct Cas {
    const char* requete;
    std::string reponse;
  };
  const Cas cas[] = {
      {"GET /wsdl HTTP/1.1\r\nHost: h\r\n\r\n", KOk},
      {"POST / HTTP/1.1\r\nContent-Length: abc\r\n\r\n", Refus(400, "Bad Request")},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.requete);
    // Many at once, each shut down for sending as soon as its request is
    // written (what `nc -N` does): every one gets its whole answer.
    std::vector<int> clients;
    for (int i = 0; i < 300; ++i) {
      clients.push_back(Connecter(serveur.Port()));
      Envoyer(clients.back(), c.requete);
      shutdown(clients.back(), SHUT_WR);
    }
    int repondus = 0;
    for (const int fd : clients) {
      repondus += Lire(fd) == c.reponse;
      close(fd);
    }
    EXPECT_EQ(repondus, 300);
    AttendreClients(serveur, 0);
  }
}

// A client that said it sends nothing more, and did not, is closed as soon
// as its answer is sent; one that sent more after such a request, or that
// keeps the connection, gets the linger.
TEST(MvHttpServer, AnnouncedEndClosesAtOnceOtherwiseTheAnswerLingers) {
  ServeurDeTest serveur;
  const struct {
    const char* cas;
    std::string envoi;
    bool attendLeClient;
  } cas[] = {
      {"HTTP/1.1 Connection: close", "GET / HTTP/1.1\r\nConnection: close\r\n\r\n", false},
      {"HTTP/1.0 without keep-alive", "GET / HTTP/1.0\r\n\r\n", false},
      {"kept alive by the client", "GET / HTTP/1.1\r\n\r\n", true},
      {"bytes after the announced end", "GET / HTTP/1.1\r\nConnection: close\r\n\r\nGET / HTTP/1.1\r\n\r\n", true},
      {"body not read whole", "POST /.x HTTP/1.1\r\nConnection: close\r\nContent-Length: 9\r\n\r\nabc", true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    const int fd = Connecter(serveur.Port());
    Envoyer(fd, c.envoi);
    const std::string recu = Lire(fd);
    EXPECT_NE(recu.find("\r\n\r\n"), std::string::npos) << recu;
    if (c.attendLeClient) {
      EXPECT_EQ(serveur.Sur([](TMvHttpServer& s) { return s.NombreClients(); }), 1u);
    } else {
      AttendreClients(serveur, 0);
    }
    close(fd);
    AttendreClients(serveur, 0);
  }
}

TEST(MvHttpServer, SlowReaderIsDropped) {
  ServeurDeTest serveur([](TypeReglagesHttp& r) { r.FDelaiEnvoi = 200ms; },
                        Repondre16Mio);
  const int lent = Connecter(serveur.Port());
  Envoyer(lent, "GET / HTTP/1.1\r\n\r\n");
  AttendreClients(serveur, 1);
  AttendreClients(serveur, 0);  // never read: dropped at the deadline
  close(lent);
}

// GET /grand answers `taille` bytes of a pattern written as the client
// takes them, its body ended by the close; every other GET answers "ok".
// The source notes the most the buffer held and its own end.
struct SuiviSource {
  std::atomic<std::size_t> FRetenusMax{0};
  std::atomic<bool> FDetruite{false};
};
char OctetDuMotif(std::size_t i) { return static_cast<char>('a' + (i * 7 + i / 26) % 26); }
const std::string KEnTeteGrand = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";

class TSourceMotif final : public ISourceReponseHttp {
 public:
  TSourceMotif(std::size_t taille, SuiviSource& suivi) : FTaille(taille), FSuivi(suivi) {}
  ~TSourceMotif() override { FSuivi.FDetruite = true; }
  bool Produire(std::string& sortie, std::size_t limite) override {
    while (sortie.size() < limite && FPosition < FTaille) sortie.push_back(OctetDuMotif(FPosition++));
    if (sortie.size() > FSuivi.FRetenusMax) FSuivi.FRetenusMax = sortie.size();
    return FPosition == FTaille;
  }

 private:
  std::size_t FTaille, FPosition = 0;
  SuiviSource& FSuivi;
};

std::function<void(TMvHttpServer&, plat::EventLoop&)> RepondreGrand(std::size_t taille, SuiviSource& suivi) {
  return [taille, &suivi](TMvHttpServer& s, plat::EventLoop&) {
    auto parDefaut = s.Evenements().FSurGetDocument;
    s.Evenements().FSurGetDocument = [=, &suivi](TMvHttpConnection& c, TypeFlagHttp& flag) {
      if (c.Requete().FChemin != "/grand") return parDefaut(c, flag);
      flag = hgWillSendMySelf;
      c.EnvoyerSource(KEnTeteGrand, std::make_unique<TSourceMotif>(taille, suivi));
    };
  };
}

// A client reading 1 KiB at a time gets the whole answer; the connection
// never holds more than its buffer (nor the server, counting every
// client), and other clients are answered meanwhile.
TEST(MvHttpServer, ALargeAnswerGoesThroughOneBufferWhileOthersAreServed) {
  SuiviSource suivi;
  const std::size_t taille = 8 << 20;
  ServeurDeTest serveur({}, RepondreGrand(taille, suivi));
  const std::size_t tampon = TypeReglagesHttp{}.FTailleTamponReponse;
  const int lent = Connecter(serveur.Port(), nullptr, 4096);
  Envoyer(lent, "GET /grand HTTP/1.0\r\n\r\n");
  std::string recu;
  std::size_t servis = 0, retenusMax = 0;
  for (char morceau[1024];;) {
    pollfd p{lent, POLLIN, 0};
    ASSERT_GT(poll(&p, 1, 10000), 0) << "no more bytes after " << recu.size();
    const ssize_t n = recv(lent, morceau, sizeof morceau, 0);
    if (n <= 0) break;
    recu.append(morceau, static_cast<std::size_t>(n));
    if (recu.size() % (256 * 1024) < 1024) {
      retenusMax = std::max(retenusMax, serveur.Sur([](TMvHttpServer& s) { return s.OctetsSortieEnAttente(); }));
      if (recu.size() < taille / 2) {
        ServirNormalement(serveur.Port());
        ++servis;
      }
    }
  }
  close(lent);
  EXPECT_GT(servis, 0u);
  EXPECT_LE(retenusMax, tampon);
  EXPECT_LE(suivi.FRetenusMax.load(), tampon);
  EXPECT_GT(suivi.FRetenusMax.load(), tampon / 2);  // the buffer was filled
  ASSERT_EQ(recu.size(), KEnTeteGrand.size() + taille);
  EXPECT_EQ(recu.substr(0, KEnTeteGrand.size()), KEnTeteGrand);
  std::size_t faux = 0;
  for (std::size_t i = 0; i < taille; ++i) faux += recu[KEnTeteGrand.size() + i] != OctetDuMotif(i);
  EXPECT_EQ(faux, 0u);
  AttendreClients(serveur, 0);
  EXPECT_TRUE(suivi.FDetruite);
}

// A client that stops reading a large answer is closed at the send
// deadline, its buffer and source released; the others are still served.
TEST(MvHttpServer, AReaderThatStopsIsClosedAtTheSendDeadline) {
  SuiviSource suivi;
  ServeurDeTest serveur([](TypeReglagesHttp& r) { r.FDelaiEnvoi = 200ms; },
                        RepondreGrand(std::size_t{1} << 36, suivi));
  const int arrete = Connecter(serveur.Port(), nullptr, 4096);
  Envoyer(arrete, "GET /grand HTTP/1.1\r\nHost: h\r\n\r\n");
  EXPECT_EQ(Lire(arrete, 4096).size(), 4096u);  // it has begun, then reads no more
  AttendreClients(serveur, 0);
  EXPECT_TRUE(suivi.FDetruite);
  EXPECT_EQ(serveur.Sur([](TMvHttpServer& s) { return s.OctetsSortieEnAttente(); }), 0u);
  ServirNormalement(serveur.Port());
  close(arrete);
}

TEST(MvHttpServer, NoRequestIsTakenInsideANestedPump) {
  plat::EventLoop loop;
  TMvHttpServer serveur(loop);
  serveur.Reglages().FPort = "0";
  serveur.Reglages().FAdresse = "127.0.0.1";
  int vus = 0;
  serveur.Evenements().FSurGetDocument = [&vus](TMvHttpConnection& c, TypeFlagHttp& flag) {
    ++vus;
    flag = hgWillSendMySelf;
    c.FluxDocument() = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";
    c.SendStream();
  };
  serveur.Start();
  const int fd = Connecter(serveur.PortEcoute());
  Envoyer(fd, "GET / HTTP/1.1\r\n\r\n");
  // Nested (a handler waiting for the data server): neither the accept nor
  // the request is handled.
  EXPECT_FALSE(loop.RunUntil([&] { return vus > 0 || serveur.NombreClients() > 0; }, 100ms));
  EXPECT_EQ(serveur.NombreClients(), 0u);
  // At the outer level both are.
  while (vus == 0) loop.HandleMessage();
  EXPECT_EQ(Lire(fd, 38), "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
  close(fd);
}

TEST(MvHttpServer, StartedAndStoppedEventsAndSettings) {
  plat::EventLoop loop;
  TMvHttpServer serveur(loop);
  EXPECT_EQ(serveur.Reglages().FPort, "8080");
  EXPECT_EQ(serveur.Reglages().FAdresse, "0.0.0.0");
  EXPECT_EQ(serveur.Reglages().FDocumentParDefaut, "index.html");
  EXPECT_EQ(serveur.Reglages().FRoyaume, "ics");
  EXPECT_EQ(serveur.Reglages().FDelaiKeepAlive, 10s);
  EXPECT_EQ(serveur.Reglages().FDelaiLinger, 10s);
  EXPECT_EQ(serveur.Reglages().FMaxRequetes, 100);
  EXPECT_EQ(serveur.Reglages().FMaxClients, 10000u);
  EXPECT_EQ(serveur.Reglages().FBacklog, SOMAXCONN);
  EXPECT_TRUE(serveur.deflate());
  EXPECT_TRUE(serveur.Rep());
  std::vector<std::string> evenements;
  serveur.FSurServeurDemarre = [&] { evenements.push_back("started"); };
  serveur.FSurServeurArrete = [&] { evenements.push_back("stopped"); };
  serveur.Reglages().FPort = "x";
  EXPECT_THROW(serveur.Start(), std::invalid_argument);
  serveur.Reglages().FPort = "0";
  serveur.Reglages().FAdresse = "127.0.0.1";
  serveur.Start();
  EXPECT_TRUE(serveur.Actif());
  EXPECT_NE(serveur.PortEcoute(), 0);
  serveur.Stop();
  serveur.Stop();
  EXPECT_FALSE(serveur.Actif());
  EXPECT_EQ(evenements, (std::vector<std::string>{"started", "stopped"}));
}

}  // namespace
