#include "webservice/http/MvHttpSrv.h"

#include <sys/resource.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "platform/system/ProcessResources.h"

struct TMvHttpServer::TypeClient final : ITransportHttp {
  TMvHttpServer* FServeur = nullptr;
  std::uint64_t FId = 0;
  std::unique_ptr<TMvHttpConnection> FConnexion;
  std::unique_ptr<plat::StreamSocket> FSocket;
  plat::EventLoop::TimerId FTimer{};
  TypeMinuterie FMinuterie = TypeMinuterie::Aucune;
  bool FAbandonne = false;
  bool FLinger = false;         // the sending side is shut down
  bool FReprisePostee = false;
  bool FFinLue = false;         // the peer's end of stream has been read
  std::string FAdresse;         // the client's key, as counted in FParAdresse (empty: not counted)
  bool FHorsPartage = false;    // a listed proxy or loopback, not held to the share
  bool FRefuse = false;         // refused once its client was known: closed at once
  std::size_t FSortieComptee = 0;  // queued answer bytes counted in FOctetsSortie
  std::uint64_t FGeneration = 0;  // of the connection, when the timer was armed

  void EtatChange(TMvHttpConnection&) override { FServeur->Actualiser(*this); }
  bool AdmettreClient(TMvHttpConnection&) override { return FServeur->AdmettreClient(*this); }
};

TMvHttpServer::TMvHttpServer(plat::EventLoop& loop) : FLoop(loop) {}

TMvHttpServer::~TMvHttpServer() {
  *FVivant = false;
  FLoop.CancelTimer(FTimerLiberation);
  FLoop.CancelTimer(FTimerAbandonnes);
  for (auto& [id, client] : FClients) FLoop.CancelTimer(client->FTimer);
  FClients.clear();
  FEcoute.reset();
}

void TMvHttpServer::SetClasseClient(TypeFabriqueClient fabrique) { FFabrique = std::move(fabrique); }

void TMvHttpServer::Start() {
  if (FEcoute) return;
  std::uint16_t port = 0;
  const std::string& texte = FReglages.FPort;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), port);
  if (texte.empty() || erreur != std::errc() || fin != texte.data() + texte.size()) {
    throw std::invalid_argument("HTTP server: the port \"" + texte + "\" is no port number");
  }
  const std::optional<plat::SocketAddress> adresse = plat::SocketAddress::Parse(FReglages.FAdresse, port);
  if (!adresse) throw std::invalid_argument("HTTP server: the address \"" + FReglages.FAdresse + "\" is no numeric address");
  // Every client is a descriptor: the cap stays below the limit of open
  // files, with room for the data link, the journal and the settings files.
  constexpr rlim_t KDescripteursReserves = 64;
  if (rlimit limite{}; getrlimit(RLIMIT_NOFILE, &limite) == 0 && limite.rlim_cur != RLIM_INFINITY)
    FReglages.FMaxClients = std::min<std::size_t>(
        FReglages.FMaxClients, limite.rlim_cur > KDescripteursReserves ? limite.rlim_cur - KDescripteursReserves : 1);
  auto ecoute = std::make_unique<plat::ListeningSocket>(FLoop, plat::EventLoop::NotNestable);
  ecoute->SetAcceptHandler([this](std::unique_ptr<plat::StreamSocket> socket) { Accepter(std::move(socket)); });
  ecoute->SetPauseHandler([this] { DelesterInactif(); });
  if (FAcceptationPourTests) ecoute->SetAcceptFunctionForTesting(FAcceptationPourTests);
  plat::ListeningSocket::Options options;
  options.backlog = FReglages.FBacklog;
  // Answers leave at once; every connection inherits it from the listener.
  options.noDelay = true;
  // A client's request is most often there when it is accepted: it is read
  // at once, and a connection answered and closed there never enters the
  // loop's interest set.
  options.watchLater = true;
  ecoute->Listen(*adresse, options);
  FEcoute = std::move(ecoute);
  const plat::SocketAddress locale = FEcoute->LocalAddress();
  FPortTexte = std::to_string(locale.Port());
  // Bound to one address, every connection has it; bound to any, each has
  // its own, read when asked for.
  FAdresseEcoute = locale.IsSpecified() && !adresse->IsAny() ? locale.Host() : std::string();
  if (FSurServeurDemarre) FSurServeurDemarre();
}

void TMvHttpServer::Stop() {
  if (!FEcoute) return;
  FEcoute.reset();
  // The clients are closed now and freed at the outer level of the loop:
  // one of them may be in a handler that called this.
  for (auto& [id, client] : FClients) Abandonner(*client);
  if (FSurServeurArrete) FSurServeurArrete();
}

bool TMvHttpServer::Actif() const { return FEcoute != nullptr; }

std::uint16_t TMvHttpServer::PortEcoute() const { return FEcoute ? FEcoute->LocalAddress().Port() : 0; }

std::uint64_t TMvHttpServer::PausesAcceptation() const { return FEcoute ? FEcoute->AcceptPauses() : 0; }

void TMvHttpServer::PourChaqueClient(const std::function<bool(TMvHttpConnection&)>& action) {
  for (auto& [id, client] : FClients) {
    if (!client->FAbandonne && action(*client->FConnexion)) return;
  }
}

namespace {
bool EstBoucleLocale(const plat::SocketAddress& AAdresse) {
  const std::string hote = AAdresse.Host();
  return hote.starts_with("127.") || hote == "::1" || hote.starts_with("::ffff:127.");
}

// The key a client address is counted under: its bytes, as for a peer; a
// forwarded text that is no address, apart.
std::string ClefAdresseClient(const std::string& AAdresse) {
  const std::optional<plat::SocketAddress> a = plat::SocketAddress::Parse(AAdresse, 0);
  return a ? a->HostKey() : "?" + AAdresse;
}
}  // namespace

std::size_t TMvHttpServer::ConnexionsDe(const std::string& adresse) const {
  const auto it = FParAdresse.find(ClefAdresseClient(adresse));
  return it == FParAdresse.end() ? 0 : it->second;
}

bool TMvHttpServer::Partage(const std::string& AClef) const {
  const auto it = FParAdresse.find(AClef);
  return it != FParAdresse.end() && it->second >= FReglages.FMaxClientsParAdresse;
}

void TMvHttpServer::Decompter(TypeClient& client) {
  if (client.FAdresse.empty()) return;
  if (const auto it = FParAdresse.find(client.FAdresse); it != FParAdresse.end() && --it->second == 0)
    FParAdresse.erase(it);
  client.FAdresse.clear();
}

bool TMvHttpServer::AdmettreClient(TypeClient& client) {
  if (client.FHorsPartage) return true;
  std::string clef = ClefAdresseClient(client.FConnexion->AdresseClient());
  if (clef == client.FAdresse) return true;
  if (Partage(clef)) {
    ++FRefusees;
    client.FRefuse = true;
    return false;
  }
  Decompter(client);
  ++FParAdresse[clef];
  client.FAdresse = std::move(clef);
  return true;
}

void TMvHttpServer::Accepter(std::unique_ptr<plat::StreamSocket> socket) {
  // Counted by the address's bytes; its text is made only when asked for
  // (or when proxies are listed, to know whether the peer is one). A
  // listed proxy's connection is counted under its client once that is
  // known (`AdmettreClient`).
  const plat::SocketAddress pair = socket->PeerAddress();
  const std::vector<std::string>& proxies = FReglages.FProxiesDeConfiance;
  const bool deProxy = !proxies.empty() && std::find(proxies.begin(), proxies.end(), pair.Host()) != proxies.end();
  const bool horsPartage = FReglages.FPartageSansProxiesNiBoucle && (deProxy || EstBoucleLocale(pair));
  std::string adresse = deProxy || horsPartage ? std::string() : pair.HostKey();
  if (FClients.size() >= FReglages.FMaxClients || (!adresse.empty() && Partage(adresse))) {
    ++FRefusees;
    return;  // closed as the socket goes
  }
  if (!adresse.empty()) ++FParAdresse[adresse];
  auto client = std::make_unique<TypeClient>();
  TypeClient& c = *client;
  c.FServeur = this;
  c.FId = FProchainClient++;
  c.FConnexion = FFabrique ? FFabrique() : std::make_unique<TMvHttpConnection>();
  c.FConnexion->SetRep(FRep);
  c.FConnexion->SetSuiviConnexion(FSuiviConnexion);
  c.FConnexion->SetDeflate(FDeflate);
  c.FConnexion->SetPortServeur(FPortTexte);
  c.FConnexion->Attacher(FReglages, FEvenements, &c);
  c.FSocket = std::move(socket);
  c.FAdresse = std::move(adresse);
  c.FHorsPartage = horsPartage;
  c.FConnexion->SetDeProxy(deProxy);
  if (!FAdresseEcoute.empty())
    c.FConnexion->SetAdresseLocale([this] { return FAdresseEcoute; });
  else
    c.FConnexion->SetAdresseLocale([s = c.FSocket.get()] { return s->LocalAddress().Host(); });
  c.FConnexion->SetAdresseDistante([s = c.FSocket.get()] { return s->PeerAddress().Host(); });
  c.FSocket->SetReadHandler([this, &c] { Lire(c); });
  c.FSocket->SetWriteHandler([this, &c] { Actualiser(c); });
  FClients.emplace(c.FId, std::move(client));
  PlanifierLiberation();
  // What the client has sent already is read now, without waiting for the
  // loop to report it.
  Lire(c);
}

void TMvHttpServer::Lire(TypeClient& client) {
  TMvHttpConnection& connexion = *client.FConnexion;
  char tampon[16 * 1024];
  // A few reads per turn, so that one busy client does not hold the loop.
  for (int tour = 0; tour < 4 && !client.FAbandonne; ++tour) {
    const bool jeter = client.FLinger || connexion.Phase() == TMvHttpConnection::TypePhase::Fermeture;
    if (!jeter && !connexion.PeutRecevoir()) break;
    const plat::IoResult r = client.FSocket->Read(tampon, sizeof tampon);
    if (r.status == plat::IoResult::Ok) {
      FFluxEntrantTotal += static_cast<std::uint32_t>(r.bytes);
      connexion.TraiterOctetsRecus(std::string_view(tampon, r.bytes));
      // A short read took all there was: the loop reports the socket again
      // when more comes (and reading on would only answer "would block"),
      // unless the peer has closed, whose end must be read now.
      if (r.bytes < sizeof tampon && !client.FSocket->PeerClosed()) break;
      continue;
    }
    if (r.status == plat::IoResult::WouldBlock) break;
    if (r.status == plat::IoResult::Failed) {
      Abandonner(client);
      return;
    }
    // The peer has shut down its side (a client that half-closes right
    // after its request): the answers to its complete requests, a closing
    // one too, are still sent, then the connection closes (see `Actualiser`).
    client.FFinLue = true;
    break;
  }
  Actualiser(client);
}

void TMvHttpServer::Actualiser(TypeClient& client) {
  if (client.FAbandonne) return;
  if (client.FRefuse) {
    Abandonner(client);
    return;
  }
  TMvHttpConnection& connexion = *client.FConnexion;
  plat::StreamSocket& socket = *client.FSocket;
  // The bytes of a closing answer end the stream: the end leaves with
  // their last packet (the socket is closed or shut down below as soon as
  // they are written).
  const bool derniers = connexion.Phase() == TMvHttpConnection::TypePhase::Fermeture;
  for (std::string_view sortie = connexion.SortieAEnvoyer(); !sortie.empty(); sortie = connexion.SortieAEnvoyer()) {
    const plat::IoResult r = socket.Write(sortie.data(), sortie.size(), derniers);
    if (r.status == plat::IoResult::WouldBlock) break;
    if (r.status != plat::IoResult::Ok) {
      Abandonner(client);
      return;
    }
    FFluxSortantTotal += static_cast<std::uint32_t>(r.bytes);
    connexion.RetirerSortie(r.bytes);
  }
  CompterSortie(client, connexion.OctetsSortie());
  if (client.FAbandonne) return;
  const bool enAttente = !connexion.SortieAEnvoyer().empty();
  const TMvHttpConnection::TypePhase phase = connexion.Phase();
  if (client.FFinLue && !enAttente && !connexion.AnalyseEnSuspens() &&
      (phase == TMvHttpConnection::TypePhase::Attente || phase == TMvHttpConnection::TypePhase::Requete)) {
    // Nothing more can come, nothing is left to answer.
    Abandonner(client);
    return;
  }
  if (phase == TMvHttpConnection::TypePhase::Fermeture && !enAttente && !client.FLinger) {
    // Closed at once when nothing of the client can still come (it said so,
    // or it has closed) or there is no linger: the kernel sends what is
    // queued, then the end. Otherwise the sending side is shut down and the
    // client's bytes are read and dropped until it closes or the linger
    // ends, so that a close with bytes unread does not reset the answer.
    if (connexion.FinAnnoncee() || client.FFinLue || FReglages.FDelaiLinger.count() <= 0) {
      Abandonner(client);
      return;
    }
    client.FLinger = true;
    socket.ShutdownWrite();
  }
  if (client.FLinger && client.FFinLue) {
    // Both sides are shut down (the client half-closed after its request).
    Abandonner(client);
    return;
  }
  socket.WantWrite(enAttente);
  socket.WantRead(!client.FFinLue &&
                  (client.FLinger || phase == TMvHttpConnection::TypePhase::Fermeture || connexion.PeutRecevoir()));
  TypeMinuterie minuterie = TypeMinuterie::Aucune;
  if (client.FLinger) {
    minuterie = TypeMinuterie::Linger;
  } else if (enAttente) {
    minuterie = TypeMinuterie::Envoi;
  } else if (phase == TMvHttpConnection::TypePhase::Attente) {
    minuterie = TypeMinuterie::KeepAlive;
  } else if (phase == TMvHttpConnection::TypePhase::Requete) {
    minuterie = TypeMinuterie::Requete;
  }
  if (connexion.Generation() != client.FGeneration) {
    // A new request or a new answer: the deadline of the phase starts again.
    client.FGeneration = connexion.Generation();
    Armer(client, TypeMinuterie::Aucune);
  }
  Armer(client, minuterie);
  if (connexion.AnalyseEnSuspens()) PosterReprise(client);
}

void TMvHttpServer::Armer(TypeClient& client, TypeMinuterie minuterie) {
  // A deadline runs from when its phase began: it is not pushed back.
  if (minuterie == client.FMinuterie) return;
  FLoop.CancelTimer(client.FTimer);
  client.FTimer = {};
  client.FMinuterie = minuterie;
  std::chrono::milliseconds delai{0};
  switch (minuterie) {
    case TypeMinuterie::Aucune: return;
    case TypeMinuterie::KeepAlive: delai = FReglages.FDelaiKeepAlive; break;
    case TypeMinuterie::Requete: delai = FReglages.FDelaiRequete; break;
    case TypeMinuterie::Envoi: delai = FReglages.FDelaiEnvoi; break;
    case TypeMinuterie::Linger: delai = FReglages.FDelaiLinger; break;
  }
  // The destructor cancels every timer it armed: the callback needs no
  // guard, and with two words it is kept inside the callback object.
  client.FTimer = FLoop.AddTimer(delai, [this, id = client.FId] {
    const auto it = FClients.find(id);
    if (it == FClients.end()) return;
    it->second->FTimer = {};
    Abandonner(*it->second);
  }, false);
}

void TMvHttpServer::PlanifierLiberation() {
  // A crowd come or gone (an attack, a burst): the pages its buffers used
  // go back to the system instead of staying with the allocator, a second
  // later (once the burst is over).
  const std::size_t n = FClients.size();
  const std::size_t ecart = n > FNiveauLiberation ? n - FNiveauLiberation : FNiveauLiberation - n;
  if ((ecart < KEcartLiberation && !(n == 0 && FNiveauLiberation > 0)) ||
      FTimerLiberation != plat::EventLoop::TimerId{})
    return;
  FTimerLiberation = FLoop.AddTimer(std::chrono::seconds(1), [this] {
    FTimerLiberation = {};
    plat::ReleaseFreeMemory();
    FNiveauLiberation = FClients.size();
  }, false);
}

void TMvHttpServer::CompterSortie(TypeClient& client, std::size_t octets) {
  FOctetsSortie = FOctetsSortie - client.FSortieComptee + octets;
  client.FSortieComptee = octets;
  // The clients in order of acceptance: the oldest readers go first.
  for (auto it = FClients.begin(); FOctetsSortie > FReglages.FOctetsSortieMax && it != FClients.end(); ++it)
    if (it->second->FSortieComptee > 0) Abandonner(*it->second);
}

void TMvHttpServer::DelesterInactif() {
  for (auto& [id, client] : FClients) {
    if (client->FAbandonne || client->FSortieComptee > 0 ||
        client->FConnexion->Phase() != TMvHttpConnection::TypePhase::Attente)
      continue;
    Abandonner(*client);  // its freeing resumes accepting
    return;
  }
}

void TMvHttpServer::Abandonner(TypeClient& client) {
  if (client.FAbandonne) return;
  client.FAbandonne = true;
  FOctetsSortie -= client.FSortieComptee;
  client.FSortieComptee = 0;
  Decompter(client);
  FLoop.CancelTimer(client.FTimer);
  client.FTimer = {};
  client.FSocket->Close();
  // Freed at the outer level: the connection may be in one of its handlers.
  // The clients dropped meanwhile go together, on a timer due at once: it
  // runs on the loop's next turn of the timers, so that it neither waits
  // behind the items posted meanwhile nor lets them wait behind it.
  FAbandonnes.push_back(client.FId);
  if (FTimerAbandonnes == plat::EventLoop::TimerId{})
    FTimerAbandonnes = FLoop.AddTimer(std::chrono::milliseconds(0), [this] {
      FTimerAbandonnes = {};
      LibererAbandonnes();
    }, false);
}

void TMvHttpServer::LibererAbandonnes() {
  if (FLoop.NestingDepth() > 0) {
    // Timers run in nested pumps too: the freeing waits for the outer level.
    FLoop.Post([this, vivant = FVivant] {
      if (*vivant) LibererAbandonnes();
    }, plat::EventLoop::NotNestable);
    return;
  }
  if (FAbandonnes.empty()) return;
  for (const std::uint64_t id : FAbandonnes) FClients.erase(id);
  FAbandonnes.clear();
  if (FEcoute && FEcoute->AcceptPaused()) FEcoute->ResumeAccepting();
  PlanifierLiberation();
}

void TMvHttpServer::PosterReprise(TypeClient& client) {
  if (client.FReprisePostee) return;
  client.FReprisePostee = true;
  FLoop.Post([this, vivant = FVivant, id = client.FId] {
    if (!*vivant) return;
    const auto it = FClients.find(id);
    if (it == FClients.end()) return;
    TypeClient& c = *it->second;
    c.FReprisePostee = false;
    if (c.FAbandonne) return;
    c.FConnexion->ReprendreAnalyse();
    Actualiser(c);
  }, plat::EventLoop::NotNestable);
}
