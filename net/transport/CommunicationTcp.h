// TCP links over the platform's non-blocking sockets.
//
// `TConnexionTcp` is one connection: its socket, its emission queue and
// reception buffer (`TBufferDynamique`), its emission and reception
// settings (frame kind and key), and its keep-alive, which sends the null
// order after every idle period (60000 ms unless set otherwise) while it is
// wanted. Sending goes straight to the socket in pieces of 1024 bytes while
// nothing is queued; what the socket does not take waits in the queue, sent
// on the next write notification before anything newer. A queue above
// 200 MiB closes the connection.
//
// `TCommunicationTcpClient` connects to `AdresseDistant`:`PortDistant`
// (`MC_ClientServeur`), or listens on `PortLocal` and takes the first
// connection that comes (`MC_ServeurClient`, the reverse mode).
// `TCommunicationTcpEcoute` is the listening side for our own peers: it
// serves many clients, each with its own buffers, settings and connection
// ident (given from 1 on), over the same frame code; the ident a frame
// claims is replaced by the ident of the connection it came through, so a
// client cannot speak for another.
//
// Thread contract: main thread only, on the thread's event loop.
#pragma once

#include <chrono>
#include <map>
#include <memory>

#include "net/transport/CommunicationIp.h"
#include "platform/loop/EventLoop.h"
#include "platform/net/Socket.h"

enum TypeModeConnexion : uint8_t { MC_ClientServeur = 0, MC_ServeurClient = 1 };

// A link's emission or reception setting.
struct TypeInfosFlux {
  uint8_t GenreTrame = GenreTrameClaire;
  Chaine Clef;
};

class TConnexionTcp {
 public:
  using TSurFermeture = std::function<void(TConnexionTcp&)>;
  using TSurReception = std::function<void(TConnexionTcp&)>;

  TConnexionTcp(plat::EventLoop& ABoucle, std::unique_ptr<plat::StreamSocket> ASocket);
  ~TConnexionTcp();
  TConnexionTcp(const TConnexionTcp&) = delete;
  TConnexionTcp& operator=(const TConnexionTcp&) = delete;

  int32_t Ident = 0;
  TypeInfosFlux Emission, Reception;
  bool RefuserTramesEnClair = false;
  TSurReception SurReception;  // bytes arrived in `BufferReception()`
  TSurFermeture SurFermeture;  // the peer closed, the connection failed or its queue overflowed

  // Sends a plain frame, encrypted first when the emission setting says so.
  void EnvoyerTrame(const std::vector<uint8_t>& ATrame, TClassCryptageClientServeur& ACrypteur);
  void Fermer();
  bool Ouverte() const { return FSocket && FSocket->IsOpen(); }

  // Keep-alive: `AEnvoyer` runs after every idle `APeriode` while on.
  void DefinirKeepAlive(bool AActif, std::function<void()> AEnvoyer,
                        std::chrono::milliseconds APeriode = std::chrono::milliseconds(60000));

  TBufferDynamique& BufferReception() { return FReception; }
  TBufferDynamique& BufferEmission() { return FEmission; }
  TypeReglageReception ReglageReception() const { return {Reception.GenreTrame, Reception.Clef, RefuserTramesEnClair}; }
  plat::SocketAddress AdresseDistant() const { return FAdresse; }
  plat::StreamSocket& Socket() { return *FSocket; }

 private:
  void Lire();
  void Ecrire();
  void Activite();
  void Terminer();

  plat::EventLoop& FBoucle;
  std::unique_ptr<plat::StreamSocket> FSocket;
  plat::SocketAddress FAdresse;
  TBufferDynamique FEmission, FReception;
  plat::EventLoop::TimerId FTimerKeepAlive{};
  std::chrono::milliseconds FPeriodeKeepAlive{60000};
  std::function<void()> FEnvoyerKeepAlive;
  std::shared_ptr<bool> FVivante = std::make_shared<bool>(true);
};

class TCommunicationTcpClient : public TCommunicationIp {
 public:
  explicit TCommunicationTcpClient(plat::EventLoop& ABoucle);
  ~TCommunicationTcpClient() override;

  TypeModeConnexion ModeConnexion = MC_ClientServeur;
  bool KeepAlive = false;
  std::chrono::milliseconds PeriodeKeepAlive{60000};
  TypeInfosFlux InfosFluxEmission, InfosFluxReception;
  int32_t IdentClient() const { return FIdentClient; }
  void SetIdentClient(int32_t AIdent) { FIdentClient = AIdent; }

  std::function<void(TCommunicationTcpClient&, int32_t, int32_t)> SurConnexion, SurDeconnexion;

  bool Connecte() const { return FConnexion && FConnexion->Ouverte() && !FConnexion->Socket().IsConnecting(); }
  // A client always talks to its server: (GE_Unique, its ident).
  TypeInfosEchange AToutLeMondeConnecte() const override { return {FIdentClient, GE_Unique}; }
  TypeInfosEchange DuClient() const { return {FIdentClient, GE_Unique}; }
  // The listening socket of the reverse mode (to read its port).
  const plat::ListeningSocket* Ecoute() const { return FEcoute.get(); }

 protected:
  bool ActiverCommunication() override;
  bool DesactiverCommunication(TypeModeDeconnexionApplicatif aMode) override;
  void EnvoyerTrame(const TypeInfosEchange& aInfos, const std::vector<uint8_t>& aTrame) override;

 private:
  void Adopter(std::unique_ptr<plat::StreamSocket> ASocket, bool ADejaConnectee);
  void ConnexionSocket();
  void DeconnexionSocket();

  plat::EventLoop& FBoucle;
  std::unique_ptr<TConnexionTcp> FConnexion;
  std::unique_ptr<plat::ListeningSocket> FEcoute;
  int32_t FIdentClient = 0;
  std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
};

class TCommunicationTcpEcoute : public TCommunicationIp {
 public:
  explicit TCommunicationTcpEcoute(plat::EventLoop& ABoucle);
  ~TCommunicationTcpEcoute() override;

  TypeInfosFlux InfosFluxParDefaut;  // the settings a new client starts with
  bool KeepAlive = false;

  std::function<void(TCommunicationTcpEcoute&, int32_t)> SurConnexionClient, SurDeconnexionClient;

  const plat::ListeningSocket* Ecoute() const { return FEcoute.get(); }
  size_t NombreClients() const { return FClients.size(); }
  TConnexionTcp* Client(int32_t AIdent);
  void FermerClient(int32_t AIdent);

 protected:
  bool ActiverCommunication() override;
  bool DesactiverCommunication(TypeModeDeconnexionApplicatif aMode) override;
  // GE_Unique: the client of that ident; GE_TousConnectes (and the other
  // "all" kinds): every client; GE_TousConnectesSauf / GE_TousLoguesSauf:
  // every client but that ident.
  void EnvoyerTrame(const TypeInfosEchange& aInfos, const std::vector<uint8_t>& aTrame) override;

 private:
  void Accepter(std::unique_ptr<plat::StreamSocket> ASocket);

  plat::EventLoop& FBoucle;
  std::unique_ptr<plat::ListeningSocket> FEcoute;
  std::map<int32_t, std::unique_ptr<TConnexionTcp>> FClients;
  int32_t FProchainIdent = 1;
  std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
};

// The port of a text: a number, or a service name resolved for "tcp"; 0
// when neither.
uint16_t PortDeTexte(const Chaine& APort);
