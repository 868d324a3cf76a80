// TCP links over the platform's non-blocking sockets.
//
// `TConnexionTcp` is one connection: its socket, its emission queue and
// reception buffer (`TBufferDynamique`), its emission and reception
// settings (frame kind and key), and its keep-alive, which sends the null
// order after every idle period (60000 ms unless set otherwise) while it is
// wanted. Sending goes straight to the socket in pieces of 1024 bytes while
// nothing is queued; what the socket does not take waits in the queue, sent
// on the next write notification before anything newer. A queue above
// 200 MiB closes the connection. Reading takes frames up to
// `TailleMaxTrameRecue` long (200 MiB unless lowered) and holds no more
// unread bytes than one such frame and one read of the socket: past that it
// pauses until the frames held are taken.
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
// `TCommunicationTcp`, the base of both, carries what every TCP link does:
// the request and network-order envelopes (CM_ENVOYER_REQUETE,
// CM_ENVOYER_OrdreReseau and their answers), the exclusive-mode and
// long-processing flags of this side and of the server, the null order and
// the report of socket errors (a message box that closes by itself after
// 5000 ms, unless `SurErreurSocket` takes the error).
//
// A frame that cannot be read (a bad header or body, or one announced
// longer than the reading takes) closes the connection it came through: a
// stream that lost its frame boundaries cannot be read on.
//
// The client link also runs the handshake: the connection ident, the
// server's version, the identification and authentication envelopes, the
// login, the exclusive mode and the long processing; and it offers
// synchronous orders. A synchronous order pumps the event loop until its
// answer validates it, its limit passes, the link goes down or the loop is
// told to quit; only one wait of the link runs at a time: a synchronous
// order (of the link or of the client/server component over it) started
// while one waits is refused at once with the re-entry error
// (`SReentranceOrdreSynchrone`), so that no wait is held past its own
// limit by another nested in it. Where the protocol waits without limit
// (long processing, saving a stream, releasing the exclusive mode), the
// wait is bounded by `DureeMaxAttente` (10
// minutes unless set otherwise), so that a server that never answers
// cannot hold the client forever. The link's sockets and posted items run
// inside such a pump (the answer comes through them); only the freeing of
// closed connections waits for the outer level (`NotNestable`), since a
// callback of the connection may be on the stack below the pump. From its
// connection until `FinAttenteServeur` (the handshake and the load of the
// base), the client link also gives its server `DelaiReponseServeur` for
// each whole frame, and closes the connection when it passes; the cause of
// the end of each connection is kept (`CauseDeconnexion`).
//
// Thread contract: main thread only, on the thread's event loop.
#pragma once

#include <array>
#include <chrono>
#include <map>
#include <memory>

#include "app/crypto/Brouillage.h"
#include "net/transport/ActionExclusive.h"
#include "net/transport/CommunicationIp.h"
#include "net/transport/EnregistrementsTcp.h"
#include "net/transport/NumerosOrdres.h"
#include "platform/loop/EventLoop.h"
#include "platform/net/Socket.h"

enum TypeModeConnexion : uint8_t { MC_ClientServeur = 0, MC_ServeurClient = 1 };
// The event of a socket error.
enum TErrorEvent : uint8_t { eeGeneral, eeSend, eeReceive, eeConnect, eeDisconnect, eeAccept, eeLookup };

using TypeMasqueCryptage = std::array<uint8_t, 16>;
using TypeChallenge = std::array<uint8_t, 16>;
using TypeReponseChallenge = std::array<uint8_t, 32>;
inline constexpr size_t TailleMessageStr = 424;
// The refusal of a synchronous order sent while another wait of the same
// link runs; the same text for the link and the client/server component.
inline constexpr char16_t SReentranceOrdreSynchrone[] = u"EnvoyerOrdreReseauSynchrone : réentrance";

// The key texts of the identification and authentication envelopes (the
// server builds the same): each text as its length, ':' and itself.
Chaine CleIdentification(const Chaine& ALogin, const Chaine& ALoginEtendu);
Chaine CleAuthentification(const Chaine& ALogin, const Chaine& AMotDePasse, const Chaine& ALoginEtendu,
                           const Chaine& AMotDePasseEtendu);
// The 16-byte mask of an identification: 16 distinct positions 0 to 31,
// each in the low 5 bits of its byte, with 3 random high bits.
TypeMasqueCryptage CreerMasqueCryptage();
// 32 random bytes, challenge byte i at position (mask byte i AND 31).
TypeReponseChallenge AppliquerMasque(const TypeMasqueCryptage& AMasque, const TypeChallenge& AChallenge);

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
  // The longest frame body taken from the peer now (see the header).
  uint32_t TailleMaxTrameRecue = TailleMaxTrame;
  TSurReception SurReception;  // bytes arrived in `BufferReception()`
  TSurFermeture SurFermeture;  // the peer closed, the connection failed or its queue overflowed

  // A socket error: its errno and its event.
  std::function<void(TConnexionTcp&, int, TErrorEvent)> SurErreur;

  // Sends a plain frame, encrypted first when the emission setting says so.
  // A refused write drops the rest of the frame and is reported (eeSend).
  void EnvoyerTrame(const std::vector<uint8_t>& ATrame, TClassCryptageClientServeur& ACrypteur);
  void Fermer();
  // Closes and tells `SurFermeture`, once.
  void Terminer();
  bool Ouverte() const { return FSocket && FSocket->IsOpen(); }

  // Keep-alive: `AEnvoyer` runs after every idle `APeriode` while on.
  void DefinirKeepAlive(bool AActif, std::function<void()> AEnvoyer,
                        std::chrono::milliseconds APeriode = std::chrono::milliseconds(60000));

  TBufferDynamique& BufferReception() { return FReception; }
  TBufferDynamique& BufferEmission() { return FEmission; }
  TypeReglageReception ReglageReception() const {
    return {Reception.GenreTrame, Reception.Clef, RefuserTramesEnClair, TailleMaxTrameRecue};
  }
  plat::SocketAddress AdresseDistant() const { return FAdresse; }
  plat::StreamSocket& Socket() { return *FSocket; }

 private:
  void Lire();
  void Ecrire();
  void Activite();

  plat::EventLoop& FBoucle;
  std::unique_ptr<plat::StreamSocket> FSocket;
  plat::SocketAddress FAdresse;
  TBufferDynamique FEmission, FReception;
  plat::EventLoop::TimerId FTimerKeepAlive{};
  std::chrono::milliseconds FPeriodeKeepAlive{60000};
  std::function<void()> FEnvoyerKeepAlive;
  bool FTerminee = false;
  std::shared_ptr<bool> FVivante = std::make_shared<bool>(true);
};

class TCommunicationTcp : public TCommunicationIp {
 public:
  explicit TCommunicationTcp(plat::EventLoop& ABoucle);
  ~TCommunicationTcp() override;

  // A received request: the sender's ident, the request number, the simple
  // parameter and the buffer.
  std::function<void(TCommunicationTcp&, int32_t, uint32_t, uint32_t, const uint8_t*, uint32_t)> ExecuterRequete;
  // A received network order: sender, exchange, class name, special
  // authorisations and the serialised order.
  std::function<void(TCommunicationTcp&, const plat::SocketAddress&, const TypeInfosEchange&, const Chaine&, int32_t,
                     const uint8_t*, uint32_t)>
      ExecuterOrdreReseau;
  std::function<void(int32_t, const uint8_t*, uint32_t)> OnReceptionReponseRequete;
  std::function<void(const TypeInfosEchange&, const Chaine&, const uint8_t*, uint32_t)> OnReceptionReponseOrdre;
  // (link, mode, process genre, ident, validate, action, requester).
  std::function<void(TCommunicationTcp&, bool, TypeGenreProcess, int32_t, bool, TypeActionExclusive, int32_t)>
      OnChangementModeExclusif;
  using TSurChangementDrapeau = std::function<void(TCommunicationTcp&, bool, TypeGenreProcess, int32_t)>;
  TSurChangementDrapeau OnChangementVerrouModeExclusif, OnChangementTraitementLongEnCours;
  // Takes a socket error in place of the message box.
  std::function<void(TCommunicationTcp&, int, TErrorEvent)> SurErreurSocket;

  int CodeErreur() const { return FCodeErreur; }
  TErrorEvent ErreurEvenement() const { return FErreurEvenement; }
  // Stores the error; without `SurErreurSocket`: unless the event is
  // eeSend, closes the connection; unless it is eeDisconnect, shows the
  // error in a message box that closes by itself after 5000 ms.
  void ErreurSocket(int ACode, TErrorEvent AEvenement);

  void EnvoyerOrdreNul(int32_t AIdent) { EnvoyerOrdre(DuClientOuAuClient(AIdent), CM_ORDRE_NUL); }
  void RepondreRequete(const TypeInfosEchange& AInfos, const void* ABuffer, size_t ATaille);
  void RepondreOrdreReseau(const TypeInfosEchange& AInfos, const Chaine& ANomOrdre, const void* ABuffer,
                           size_t ATaille);
  // The 424-byte message record.
  void EnvoyerMessage(const TypeInfosEchange& AInfos, const uint8_t (&AMessage)[TailleMessageStr]);
  void RepondreOrdreUtilisateur(int32_t AIdent, bool AResultat, uint32_t AIdentOrdre);

  // Genre GP_Serveur: the server's flag; GP_Client: this side's flag. True
  // when it changed (then the matching event is raised); other genres
  // change nothing.
  bool SetModeExclusif(bool AValeur, TypeGenreProcess AGenre, int32_t AIdent);
  bool SetVerrouModeExclusif(bool AValeur, TypeGenreProcess AGenre, int32_t AIdent);
  bool SetTraitementLongEnCours(bool AValeur, TypeGenreProcess AGenre, int32_t AIdent);
  bool ModeExclusif() const { return FModeExclusif; }
  bool ModeExclusifVerrouille() const { return FModeExclusifVerrouille; }
  bool TraitementLongEnCours() const { return FTraitementLongEnCours; }
  bool ModeExclusifServeur() const { return FModeExclusifServeur; }
  bool ModeExclusifVerrouilleServeur() const { return FModeExclusifVerrouilleServeur; }
  bool TraitementLongEnCoursServeur() const { return FTraitementLongEnCoursServeur; }
  TypeActionExclusive ActionModeExclusif = AE_ChangementManuelMode;
  int32_t IdentDemandeurModeExclusif = 0;
  bool ChangementsModeExclusifValides = false;

  virtual TypeInfosEchange DuClientOuAuClient(int32_t AIdent) const = 0;
  virtual TypeInfosEchange DuClientOuATousLesClientsLogues(int32_t AIdent) const = 0;
  virtual TypeInfosEchange DuClientOuATousLesClientsConnectes(int32_t AIdent) const = 0;

 protected:
  // Both refuse in the base; a refused request is answered with one zero
  // byte, a refused network order with an exception order when it expects
  // an answer.
  virtual bool TraitementRequeteAutorise(int32_t, uint32_t) { return false; }
  virtual bool TraitementOrdreReseauAutorise(int32_t, const Chaine&, int32_t) { return false; }
  // Closes the connection a socket error came from.
  virtual void FermerSurErreur() = 0;
  // Hooks after each flag change.
  virtual void ApresChangementModeExclusif() {}
  virtual void ApresChangementVerrouModeExclusif() {}
  virtual void ApresChangementTraitementLongEnCours() {}
  // Clears this side's and the server's flags (no event).
  void EffacerDrapeaux();
  void EffacerDrapeauxServeur();

  plat::EventLoop& FBoucle;
  bool FModeExclusif = false, FModeExclusifVerrouille = false, FTraitementLongEnCours = false;
  bool FModeExclusifServeur = false, FModeExclusifVerrouilleServeur = false, FTraitementLongEnCoursServeur = false;
  int FCodeErreur = 0;
  TErrorEvent FErreurEvenement = eeGeneral;

 private:
  bool TraiterRequete(const TypeInfosEchange& AInfos, const uint8_t* AParametre, uint32_t ATaille);
  bool TraiterOrdreReseau(const plat::SocketAddress& AAdresse, const TypeInfosEchange& AInfos,
                          const uint8_t* AParametre, uint32_t ATaille);
  bool TraiterReponseOrdreReseau(const TypeInfosEchange& AInfos, const uint8_t* AParametre, uint32_t ATaille);
  void RefuserOrdreReseau(const TypeInfosEchange& AInfos, const uint8_t* ABuffer, uint32_t ATaille);
  bool ChangerEtSignaler(bool& ADrapeauClient, bool& ADrapeauServeur, bool AValeur, TypeGenreProcess AGenre,
                         int32_t AIdent, const TSurChangementDrapeau& AEvenement, void (TCommunicationTcp::*AApres)());
  bool ChangerDrapeau(bool& ADrapeauClient, bool& ADrapeauServeur, bool AValeur, TypeGenreProcess AGenre,
                      int32_t AIdent, bool AToutLeMondeSansIdent, TypeInfosEchange& AEchange);
};

class TCommunicationTcpClient : public TCommunicationTcp {
 public:
  explicit TCommunicationTcpClient(plat::EventLoop& ABoucle);
  ~TCommunicationTcpClient() override;

  TypeModeConnexion ModeConnexion = MC_ClientServeur;
  bool KeepAlive = false;
  std::chrono::milliseconds PeriodeKeepAlive{60000};
  // The limit of the waits the protocol leaves without one.
  std::chrono::milliseconds DureeMaxAttente{600000};
  // From the connection until `FinAttenteServeur`, the longest time the
  // server may take for each whole frame (the first counted from the
  // connection); 0: no limit.
  std::chrono::milliseconds DelaiReponseServeur{0};
  // The handshake and the load are over: the server's silence is no fault
  // any more (until the next connection).
  void FinAttenteServeur();
  // Why the last connection ended, as a phrase to follow "lost: " (the
  // server closed it, the system's reason, a frame that cannot be read, the
  // server's silence); empty while none ended since the activation.
  const Chaine& CauseDeconnexion() const { return FCauseDeconnexion; }
  TypeInfosFlux InfosFluxEmission, InfosFluxReception;
  int32_t IdentClient() const { return FIdentClient; }
  void SetIdentClient(int32_t AIdent) { FIdentClient = AIdent; }

  std::function<void(TCommunicationTcpClient&, int32_t, int32_t)> SurConnexion, SurDeconnexion;
  // The connection ident is known: (link, local ident, ident).
  std::function<void(TCommunicationTcpClient&, int32_t, int32_t)> SurCommunicationPrete;
  std::function<void(int32_t, int32_t)> SurAffectationIdentConnexion;
  // Approves the server's version; a refusal deactivates the link
  // (MDA_VersionsIncompatibles).
  std::function<bool(TCommunicationTcpClient&, TypeVersion&)> OnVerifierVersionServeur;
  // The waiting window around the version request: shown with its text,
  // then hidden.
  std::function<void(bool AAfficher, const Chaine& ATexte)> SurFenetreAttente;
  std::function<void(int32_t, bool, uint32_t)> SurReceptionReponseOrdreUtilisateur;
  std::function<void(TCommunicationTcpClient&)> OnReceptionDebutRequete, OnReceptionFinRequete, OnMaJBaseVerrouillee;
  std::function<void(bool AJouerCommandes)> OnDeverrouillageMaJBase;

  bool Connecte() const { return FConnexion && FConnexion->Ouverte() && !FConnexion->Socket().IsConnecting(); }
  // A client always talks to its server: (GE_Unique, the ident when not 0,
  // else its own).
  TypeInfosEchange AToutLeMondeConnecte() const override { return DuClient(0); }
  TypeInfosEchange DuClient(int32_t AIdent = 0) const { return {AIdent ? AIdent : FIdentClient, GE_Unique}; }
  TypeInfosEchange DuClientOuAuClient(int32_t AIdent) const override { return DuClient(AIdent); }
  TypeInfosEchange DuClientOuATousLesClientsLogues(int32_t AIdent) const override { return DuClient(AIdent); }
  TypeInfosEchange DuClientOuATousLesClientsConnectes(int32_t AIdent) const override { return DuClient(AIdent); }
  // The listening socket of the reverse mode (to read its port).
  const plat::ListeningSocket* Ecoute() const { return FEcoute.get(); }
  // The link's connection, nullptr when none.
  TConnexionTcp* Connexion() const { return FConnexion.get(); }

  // Handshake orders; they return at once.
  void DemanderIdentConnexion(int32_t AIdentLocal);
  void SetInfoClient(int32_t AIdent, const Chaine& ATexte);
  void DemanderLogin(uint32_t AIdentProfilServeur, int32_t AIdent, TypeStatutConnection AStatut);
  // Also clears this side's and the server's exclusive flags.
  void AnnulerLogin(int32_t AIdent);
  // Sends a new mask (kept in `MasqueCryptage`) in an envelope keyed by the
  // logins in plain text.
  void DemanderIdentification(int32_t AIdent, const TypeLoginCrypte& ALogin, const TypeLoginCrypte& ALoginEtendu);
  // Answers the server's challenge through the mask and sends a new
  // challenge (kept in `Challenge`), keyed by the logins and passwords.
  void DemanderAuthentification(int32_t AIdentConnexion, const TypeChallenge& AReponseChallenge,
                                const TypeLoginCrypte& ALogin, const TypeMotDePasseCrypte& AMotDePasse,
                                const TypeLoginCrypte& ALoginEtendu, const TypeMotDePasseCrypte& AMotDePasseEtendu);
  const TypeMasqueCryptage& MasqueCryptage() const { return FMasqueCryptage; }
  const TypeChallenge& Challenge() const { return FChallenge; }
  void DemanderModeExclusif(const TypeInfosEchange& AInfos, TypeActionExclusive AAction);
  // Waits (bounded by `DureeMaxAttente`) when ASynchrone is set.
  bool LibererModeExclusif(const TypeInfosEchange& AInfos, bool AValider, TypeActionExclusive AAction,
                           bool ASynchrone);
  // Both wait, bounded by `DureeMaxAttente`: the long processing for its
  // answer (then `TraitementLongAccepte` holds it), the saving for the
  // acknowledgement of the stream.
  bool EnvoyerDemandeTraitementLong(const TypeInfosEchange& AInfos, bool AActiver, const Chaine& AInfosDemandeur);
  bool SauverStream(const TypeInfosEchange& AInfos, uint8_t AGenreStream);
  bool TraitementLongAccepte() const { return FTraitementLongAccepte; }

  // Sends and waits; ATempsMax in ms, 0 for none (then `DureeMaxAttente`).
  // True when the answer validated the order. While another wait of the
  // link runs (`AttenteEnCours`), refused at once: nothing is sent, the
  // re-entry error goes to the network trace and the result is false.
  bool EnvoyerOrdreSynchrone(const TypeInfosEchange& AInfos, uint32_t AOrdreID, uint32_t ATempsMax,
                             uint8_t AVersion = 0);
  bool EnvoyerOrdreSynchrone(const TypeInfosEchange& AInfos, uint32_t AOrdreID, const void* ABuffer, size_t ATaille,
                             uint32_t ATempsMax, uint8_t AVersion = 0);
  void ValiderOrdreSynchrone();
  void AbandonnerOrdreSynchrone();
  bool OrdreSynchroneTermine() const { return FOrdreSynchroneTermine; }
  // The last answer to a user order.
  bool ResultatOrdreUtilisateur() const { return FResultatOrdreUtilisateur; }
  uint32_t IdentOrdreUtilisateur() const { return FIdentOrdreUtilisateur; }

  // Asks once (180000 ms at most) and keeps it; false, and an all-zero
  // version, when it does not come.
  bool DemanderVersionServeur(TypeVersion& AVersion);

  // Updates of the base held during a base transfer.
  void VerrouillerMaJBase();
  // Plays (or drops) the held updates; the flags are cleared even when
  // that raises.
  void DeverrouillerMaJBase(bool AJouerCommandes);
  bool GetMaJBaseVerrouillee() const { return FVerrouillageMaJBase; }
  bool EnMaJBase() const { return FEnMAJBase; }
  // Closes the emission bookkeeping of a stream: the acknowledgement ends a
  // `SauverStream` wait.
  void FermerInfosStreamEmission() { ValiderOrdreSynchrone(); }
  // Pumps the event loop until AFin holds, the limit passes, the link is
  // destroyed or a quit is posted; true when AFin ended it. Started inside
  // a handler, it first reads the frames already received.
  bool AttendreQue(const std::function<bool()>& AFin, std::chrono::milliseconds ALimite);
  // A wait of the link (`AttendreQue`) is running.
  bool AttenteEnCours() const { return FAttentesEnCours > 0; }

 protected:
  bool ActiverCommunication() override;
  bool DesactiverCommunication(TypeModeDeconnexionApplicatif aMode) override;
  void EnvoyerTrame(const TypeInfosEchange& aInfos, const std::vector<uint8_t>& aTrame) override;
  // CM_DEMANDER_HOST: this client's description goes to the server.
  bool TraiterDemandeHost(const plat::SocketAddress&, const TypeInfosEchange& AInfos) override;
  // CM_ENVOYER_HOST: the server's description, brought to the current form,
  // goes to `OnReceptionHostServeur` (a size no form has is ignored).
  bool TraiterEnvoiHost(const plat::SocketAddress&, const TypeInfosEchange& AInfos, const uint8_t* AParametre,
                        uint32_t ATaille) override;
  bool TraitementRequeteAutorise(int32_t, uint32_t) override { return true; }
  bool TraitementOrdreReseauAutorise(int32_t, const Chaine&, int32_t) override { return true; }
  void FermerSurErreur() override;

 private:
  void DefinirOrdresClient();
  void Adopter(std::unique_ptr<plat::StreamSocket> ASocket, bool ADejaConnectee);
  void ConnexionSocket();
  void DeconnexionSocket();
  void Abandonner(std::unique_ptr<TConnexionTcp> AConnexion);
  bool TraiterIdentConnexion(const TypeInfosEchange& AInfos, const uint8_t* AParametre);
  bool Attendre(std::chrono::milliseconds ALimite);
  void Recevoir(TConnexionTcp& AConnexion);
  // (Re)starts the wait of the server's next frame, when one is due.
  void ArmerDelaiReponse();
  // Closes the connection for that cause (kept unless one is already).
  void Couper(const Chaine& ACause);

  std::unique_ptr<TConnexionTcp> FConnexion;
  std::vector<std::unique_ptr<TConnexionTcp>> FAbandonnees;
  std::unique_ptr<plat::ListeningSocket> FEcoute;
  int32_t FIdentClient = 0;
  TypeMasqueCryptage FMasqueCryptage{};
  TypeChallenge FChallenge{};
  bool FOrdreSynchroneTermine = true, FOrdreSynchroneOK = false;
  int FAttentesEnCours = 0;
  uint32_t FIdentOrdreUtilisateur = 0;
  bool FResultatOrdreUtilisateur = false;
  bool FTraitementLongAccepte = false;
  TypeVersion FVersionServeur;
  bool FVerrouillageMaJBase = false, FEnMAJBase = false;
  bool FAttenteServeur = false;
  plat::EventLoop::TimerId FTimerReponse{};
  Chaine FCauseDeconnexion;
};

class TCommunicationTcpEcoute : public TCommunicationTcp {
 public:
  explicit TCommunicationTcpEcoute(plat::EventLoop& ABoucle);
  ~TCommunicationTcpEcoute() override;

  TypeInfosFlux InfosFluxParDefaut;  // the settings a new client starts with
  bool KeepAlive = false;

  std::function<void(TCommunicationTcpEcoute&, int32_t)> SurConnexionClient, SurDeconnexionClient;
  // Whether a client may have its request or network order run; unassigned
  // refuses.
  std::function<bool(int32_t, uint32_t)> SurTraitementRequeteAutorise;
  std::function<bool(int32_t, const Chaine&, int32_t)> SurTraitementOrdreReseauAutorise;

  TypeInfosEchange DuClientOuAuClient(int32_t AIdent) const override { return {AIdent, GE_Unique}; }
  TypeInfosEchange DuClientOuATousLesClientsLogues(int32_t AIdent) const override {
    return AIdent ? TypeInfosEchange{AIdent, GE_Unique} : TypeInfosEchange{0, GE_TousLogues};
  }
  TypeInfosEchange DuClientOuATousLesClientsConnectes(int32_t AIdent) const override {
    return AIdent ? TypeInfosEchange{AIdent, GE_Unique} : TypeInfosEchange{0, GE_TousConnectes};
  }

  const plat::ListeningSocket* Ecoute() const { return FEcoute.get(); }
  size_t NombreClients() const { return FClients.size(); }
  TConnexionTcp* Client(int32_t AIdent);
  void FermerClient(int32_t AIdent);

 protected:
  bool ActiverCommunication() override;
  bool DesactiverCommunication(TypeModeDeconnexionApplicatif aMode) override;
  void OublierEvenements() override;
  // GE_Unique: the client of that ident; GE_TousConnectes (and the other
  // "all" kinds): every client; GE_TousConnectesSauf / GE_TousLoguesSauf:
  // every client but that ident.
  void EnvoyerTrame(const TypeInfosEchange& aInfos, const std::vector<uint8_t>& aTrame) override;
  // CM_ENVOYER_HOST: a client's 305-byte description goes to
  // `OnReceptionHostClient` with the client's ident (another size is
  // ignored).
  bool TraiterEnvoiHost(const plat::SocketAddress&, const TypeInfosEchange& AInfos, const uint8_t* AParametre,
                        uint32_t ATaille) override;
  bool TraitementRequeteAutorise(int32_t AIdent, uint32_t ARequete) override {
    return SurTraitementRequeteAutorise && SurTraitementRequeteAutorise(AIdent, ARequete);
  }
  bool TraitementOrdreReseauAutorise(int32_t AIdent, const Chaine& ANom, int32_t AAutorisations) override {
    return SurTraitementOrdreReseauAutorise && SurTraitementOrdreReseauAutorise(AIdent, ANom, AAutorisations);
  }
  // The client whose error it was is closed when the error is handled.
  void FermerSurErreur() override;

 private:
  void Accepter(std::unique_ptr<plat::StreamSocket> ASocket);

  std::unique_ptr<plat::ListeningSocket> FEcoute;
  std::map<int32_t, std::unique_ptr<TConnexionTcp>> FClients;
  std::vector<std::unique_ptr<TConnexionTcp>> FAbandonnees;
  int32_t FProchainIdent = 1;
  int32_t FIdentEnErreur = 0;
};

// The port of a text: a number, or a service name resolved for "tcp"; 0
// when neither.
uint16_t PortDeTexte(const Chaine& APort);
