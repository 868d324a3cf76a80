// The web service's HTTP/1.x server: a listening socket on the event loop
// and one `TMvHttpConnection` per accepted client.
//
// The server moves bytes between each client's socket and its connection,
// and keeps the client's deadlines on the loop: the idle time of a kept-alive
// connection, the time a request may take from its first byte, the time a
// client may take to read an answer, and the linger after a closing answer
// (the sending side is shut down, then the socket closed when the peer has
// closed or the linger has passed: a delayed close on the loop, never a
// lingering close that would block it; a client that announced its end and
// sent nothing more is closed at once, see `TMvHttpConnection::FinAnnoncee`).
// Per request it makes only the system calls the exchange needs: one accept
// (non-blocking and close-on-exec at once, TCP_NODELAY inherited from the
// listener, the peer's address with it, for its share of the cap; from a
// listed proxy the share is the forwarded client's, see
// `TypeReglagesHttp::FProxiesDeConfiance`), the
// reads until a short one (the first at once after the accept: the request
// is most often there already), the writes, and the close; a connection
// answered before the loop polls again never enters the loop's interest set
// (see `ListeningSocket::Options::watchLater`). Past `FMaxClients` connections, or
// past `FMaxClientsParAdresse` of one client address, new ones are refused
// (closed at once) while the others are served; `Start` lowers
// `FMaxClients` below the limit of open files, with room for the data link
// and files. Past `FOctetsSortieMax` answer bytes queued in all, the
// client with the oldest queued answer is dropped. When accepting fails for
// lack of descriptors, the oldest idle connection (no request under way,
// nothing to send) is shed so that a new client gets through, and
// accepting pauses for a while instead of spinning, and resumes as soon as
// a client is gone. Once 64 clients more or fewer than when it was last
// done, or none left, the free memory the allocator keeps is given back to
// the system a second later.
//
// Every socket of the server is watched `NotNestable`, and every item it
// posts is not nestable: no request is parsed, and no client is destroyed,
// inside a nested pump (a handler that waits for the data server).
//
// Thread contract: the owner thread of the loop given at construction.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/EventLoop.h"
#include "platform/net/Socket.h"
#include "webservice/http/MvHttpConnection.h"

class TMvHttpServer {
 public:
  using TypeFabriqueClient = std::function<std::unique_ptr<TMvHttpConnection>()>;

  explicit TMvHttpServer(plat::EventLoop& loop);
  // Stops the server (its stopped event is not raised).
  ~TMvHttpServer();
  TMvHttpServer(const TMvHttpServer&) = delete;
  TMvHttpServer& operator=(const TMvHttpServer&) = delete;

  // The settings: change them before `Start`.
  TypeReglagesHttp& Reglages() { return FReglages; }
  // The document events, raised by the connections.
  TypeEvenementsHttp& Evenements() { return FEvenements; }
  std::function<void()> FSurServeurDemarre;
  std::function<void()> FSurServeurArrete;
  // Creates the object of each new client (`TMvHttpConnection` by default).
  void SetClasseClient(TypeFabriqueClient fabrique);

  // Listens on the address and port of the settings (port "0": an ephemeral
  // one, see `PortEcoute`), then raises the started event. Throws
  // std::system_error when the kernel refuses, std::invalid_argument for an
  // address or port that is no number.
  void Start();
  // Closes the listening socket and every client, then raises the stopped
  // event. Does nothing when not started.
  void Stop();
  bool Actif() const;
  std::uint16_t PortEcoute() const;

  // The clients in order of acceptance; `action` answers true to stop.
  void PourChaqueClient(const std::function<bool(TMvHttpConnection&)>& action);
  std::size_t NombreClients() const { return FClients.size(); }
  std::uint64_t ConnexionsRefusees() const { return FRefusees; }
  // The connections counted under that client address ("10.0.0.7").
  std::size_t ConnexionsDe(const std::string& adresse) const;
  // The answer bytes queued for every client (see `FOctetsSortieMax`).
  std::size_t OctetsSortieEnAttente() const { return FOctetsSortie; }
  // Replaces accept4 on the listening socket of the next `Start` (tests).
  void SetFonctionAcceptationPourTests(plat::ListeningSocket::AcceptFunction fonction) {
    FAcceptationPourTests = std::move(fonction);
  }
  std::uint64_t PausesAcceptation() const;

  // --- Published properties ------------------------------------------

  bool deflate() const { return FDeflate; }
  void Setdeflate(bool valeur) { FDeflate = valeur; }
  std::uint32_t FluxSortantTotal() const { return FFluxSortantTotal; }
  std::uint32_t FluxEntrantTotal() const { return FFluxEntrantTotal; }
  bool Rep() const { return FRep; }
  void SetRep(bool valeur) { FRep = valeur; }
  const std::string& SuiviConnexion() const { return FSuiviConnexion; }
  void SetSuiviConnexion(std::string valeur) { FSuiviConnexion = std::move(valeur); }

 private:
  struct TypeClient;
  enum class TypeMinuterie { Aucune, KeepAlive, Requete, Envoi, Linger };

  void Accepter(std::unique_ptr<plat::StreamSocket> socket);
  // Whether that client key holds its whole share of connections.
  bool Partage(const std::string& clef) const;
  // A listed proxy's client is known: counted under it, or refused.
  bool AdmettreClient(TypeClient& client);
  void Decompter(TypeClient& client);
  void Lire(TypeClient& client);
  void Actualiser(TypeClient& client);
  void Armer(TypeClient& client, TypeMinuterie minuterie);
  void Abandonner(TypeClient& client);
  void PosterReprise(TypeClient& client);
  // Counts the client's queued answer bytes; drops the oldest readers while
  // the total is past its bound.
  void CompterSortie(TypeClient& client, std::size_t octets);
  void DelesterInactif();
  void PlanifierLiberation();
  // Frees the clients dropped since last time (at the outer level only).
  void LibererAbandonnes();

  plat::EventLoop& FLoop;
  TypeReglagesHttp FReglages;
  TypeEvenementsHttp FEvenements;
  TypeFabriqueClient FFabrique;
  std::unique_ptr<plat::ListeningSocket> FEcoute;
  std::map<std::uint64_t, std::unique_ptr<TypeClient>> FClients;
  std::uint64_t FProchainClient = 1;
  std::uint64_t FRefusees = 0;
  std::map<std::string, std::size_t> FParAdresse;
  std::size_t FOctetsSortie = 0;
  // The clients when the free memory was last given back; this many more
  // or fewer (or none left), and it is given back again.
  std::size_t FNiveauLiberation = 0;
  static constexpr std::size_t KEcartLiberation = 64;
  plat::EventLoop::TimerId FTimerLiberation{};
  // The clients dropped and not yet freed, and the timer that frees them.
  std::vector<std::uint64_t> FAbandonnes;
  plat::EventLoop::TimerId FTimerAbandonnes{};
  plat::ListeningSocket::AcceptFunction FAcceptationPourTests;
  std::string FPortTexte;
  std::string FAdresseEcoute;  // the address listened on, empty for any
  bool FDeflate = true;
  std::uint32_t FFluxSortantTotal = 0;
  std::uint32_t FFluxEntrantTotal = 0;
  bool FRep = true;
  std::string FSuiviConnexion;
  // Cleared on destruction: items posted to the loop find the server gone.
  std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
};
