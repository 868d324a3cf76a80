// The UDP link and the client's discovery of the product's servers on the
// local network.
//
// `TCommunicationUdp` is a link (`TCommunicationIp`) over a non-blocking
// IPv4 datagram socket: it sends a frame to the broadcast address, to every
// known peer or to one, and cuts the frames out of what each peer sends (a
// frame may span several datagrams of the same sender). Its own datagrams,
// heard back through the broadcast, are ignored.
//
// The owner may destroy a link from inside any of its callbacks; a link
// being destroyed calls none of them (its table is emptied silently).
//
// `TCommunicationUdpClient` asks for presence at activation and then every
// 5 s; a server that signals itself is asked for its host description and
// is listed once it answers; a server silent for 20 s (or that sends
// CM_DECONNEXION) leaves the table, and so does every server when the link
// goes down. The table is kept by connection ident (given 1, 2, 3... in
// order of discovery) and can be listed by address or with the visible
// servers first, then by file name ignoring case.
//
// Timers come from a `plat::TimerSource` (the loop's by default), so that
// the timings can be shown without waiting for real time.
//
// Thread contract: main thread only, on the thread's event loop.
#pragma once

#include <netinet/in.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "net/transport/CommunicationTcp.h"
#include "platform/loop/TimerSource.h"
#include "platform/net/DatagramSocket.h"

// The largest datagram read; a longer frame is sent in pieces of this size.
inline constexpr size_t TailleMaxDatagramme = 20482;
// The CM_DEMANDER_PRESENCE payload: the process genre, then the application
// name as a short ANSI string of 10 characters.
inline constexpr size_t TailleDemandePresence = 12;

class TCommunicationUdp : public TCommunicationIp {
 public:
  // ATimers: nil for the loop's own timers.
  explicit TCommunicationUdp(plat::EventLoop& ABoucle, plat::TimerSource* ATimers = nullptr);
  ~TCommunicationUdp() override;

  // Emission and reception settings; both plain after creation.
  TypeInfosFlux Emission, Reception;
  int32_t LastError() const { return FLastError; }
  // Where a GE_Diffusion order goes: 255.255.255.255 unless set otherwise
  // (at `PortDistant`).
  Chaine AdresseDiffusion = u"255.255.255.255";
  // May refuse a new remote peer; unassigned: every peer is accepted.
  std::function<bool(const sockaddr_in&)> SurDemandeCreationInfosDistant;
  // A remote peer was removed: its ident and the server's (0).
  std::function<void(int32_t, int32_t)> SurSuppressionInfosDistant;

  // Broadcasts CM_DEMANDER_PRESENCE with this process's genre and name.
  void DemanderServeursPresents();
  // The bound address (port 0 when inactive).
  plat::SocketAddress AdresseLiee() const;

 protected:
  bool ActiverCommunication() override;
  bool DesactiverCommunication(TypeModeDeconnexionApplicatif aMode) override;
  void EnvoyerTrame(const TypeInfosEchange& aInfos, const std::vector<uint8_t>& aTrame) override;

  virtual bool ReceptionAutorisee() = 0;
  // The reception buffer of the sender and its ident, adding the sender as
  // a new peer when that is allowed; nil for a sender refused or unknown.
  virtual std::shared_ptr<TBufferDynamique> AccederInfosDistant(const sockaddr_in& AAdresse, int32_t& AIdent) {
    return nullptr;
  }
  // The addresses of the peers a GE_TousConnectes order goes to, in address
  // order, and of the peer with that ident.
  virtual std::vector<plat::SocketAddress> AdressesDistants() const { return {}; }
  virtual std::optional<plat::SocketAddress> AdresseDuDistant(int32_t AIdent) const { return std::nullopt; }
  virtual bool TraiterSignalementPresence(const plat::SocketAddress&, const TypeInfosEchange&) { return true; }
  virtual bool TraiterDemandePresence(const plat::SocketAddress&, const TypeInfosEchange&) { return true; }
  void OublierEvenements() override;

  // Raises the exception of a socket error (EAGAIN is no error).
  void SignalerErreurSocket(int AErreur, const Chaine& AAdresse);

  plat::TimerSource& Timers() { return *FTimers; }
  int32_t FIdentConnexion = 1;

 private:
  void Lire();
  void EnvoyerDatagrammes(const std::vector<uint8_t>& ATrame, const plat::SocketAddress& AVers);

  plat::EventLoop& FBoucle;
  std::unique_ptr<plat::LoopTimerSource> FTimersBoucle;
  plat::TimerSource* FTimers;
  std::unique_ptr<plat::DatagramSocket> FSocket;
  std::vector<plat::SocketAddress> FAdressesLocales;
  std::vector<uint8_t> FDatagramme;  // the datagram being read
  int32_t FLastError = 0;
};

// A server heard on the local network.
struct TypeServeur {
  sockaddr_in Adresse{};  // its UDP address and port, compared byte by byte
  int32_t IdentConnexion = 0;
  uint16_t PortTCPEcoute = 0;
  TypeChaineCourte30Ansi Host;
  TypeChaineCourte50Ansi Fichier;
  std::shared_ptr<TBufferDynamique> BufferReception;
  uint32_t ClientsConsult = 0, ClientsModifs = 0;
  TypeVersion VersionBase;
  plat::TimerSource::TimerId TimerInactivite{};
  bool Visible = false;  // it has sent its host description
};

class TCommunicationUdpClient : public TCommunicationUdp {
 public:
  explicit TCommunicationUdpClient(plat::EventLoop& ABoucle, plat::TimerSource* ATimers = nullptr);
  ~TCommunicationUdpClient() override;

  std::chrono::milliseconds DelaiDemandePresence{5000};
  std::chrono::milliseconds DelaiInactivite{20000};
  // The table changed (a server added, updated or removed).
  std::function<void(TCommunicationUdpClient&)> SurChangementServeursPresents;

  const TypeServeur* TrouverServeurPresent(const sockaddr_in& AAdresse) const;
  const TypeServeur* TrouverServeurPresent(int32_t AIdentConnexion) const;
  // The servers, visible ones first, then by file name ignoring case (the
  // user locale's collation), then by ident.
  std::vector<const TypeServeur*> ServeursPresents() const;
  size_t NombreServeursPresents() const { return FServeurs.size(); }

 protected:
  bool ActiverCommunication() override;
  bool DesactiverCommunication(TypeModeDeconnexionApplicatif aMode) override;
  bool ReceptionAutorisee() override { return true; }
  std::shared_ptr<TBufferDynamique> AccederInfosDistant(const sockaddr_in& AAdresse, int32_t& AIdent) override;
  std::vector<plat::SocketAddress> AdressesDistants() const override;
  std::optional<plat::SocketAddress> AdresseDuDistant(int32_t AIdent) const override;
  bool TraiterSignalementPresence(const plat::SocketAddress& aAdresse, const TypeInfosEchange& aInfos) override;
  bool TraiterEnvoiHost(const plat::SocketAddress& aAdresse, const TypeInfosEchange& aInfos, const uint8_t* aParametre,
                        uint32_t aTaille) override;
  bool TraiterDemandeHost(const plat::SocketAddress& aAdresse, const TypeInfosEchange& aInfos) override;
  bool TraiterDeconnexion(const TypeInfosEchange& aInfos, const uint8_t* aParametre) override;
  void OublierEvenements() override;

 private:
  TypeServeur* Trouver(const sockaddr_in& AAdresse);
  // Each is false when an owner's callback destroyed the link.
  bool Supprimer(int32_t AIdent);
  bool Vider();
  bool Changement();

  std::map<int32_t, TypeServeur> FServeurs;
  plat::TimerSource::TimerId FTimerDemandeDePresence{};
};

// A port text for UDP: a number (0 to 65535) or a service name.
std::optional<uint16_t> PortUdpDeTexte(const Chaine& APort);
// The IPv4 socket address of a sockaddr_in, and back.
plat::SocketAddress AdresseDeSockaddr(const sockaddr_in& AAdresse);
sockaddr_in SockaddrDeAdresse(const plat::SocketAddress& AAdresse);
