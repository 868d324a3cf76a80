// The client/server component and the client component, as far as their
// connection parameters go.
//
// `TMvClientServeur` is the component that carries orders, messages and
// block streams to a server. It owns the TCP link (and, when one is given,
// the UDP discovery link), binds their events and carries network orders
// (net/orders/OrdreReseau.h) over CM_ENVOYER_OrdreReseau, either
// synchronously or asynchronously:
// - a synchronous order is written in request mode, sent under its class
//   name, and the event loop runs until its answer (CM_REPONDRE_OrdreReseau)
//   comes, the link goes down, or the link's `DureeMaxAttente` passes (the
//   protocol itself sets no limit). Only one synchronous order waits at a
//   time: another one asked during the wait, or during a wait of the link's
//   own synchronous orders, is refused as re-entry ("EnvoyerOrdreReseau
//   Synchrone : réentrance", `SReentranceOrdreSynchrone`), with nothing
//   sent; the link refuses its own orders during this one's wait alike.
//   No answer gives the error "TMvClientServeur.
//   EnvoyerOrdreReseauSynchrone : BufferReponse = NIL".
// - an asynchronous order is sent and the call returns at once; when the
//   component keeps the orders waiting for their answer
//   (`GererOrdresEnAttente`), it is noted in the pending list, in sending
//   order.
//
// The component also executes the orders the server sends (CM_ENVOYER_
// OrdreReseau): each is read (only classes a peer may send), given its
// interlocutor from the special authorisations (1 the primary server, 2 the
// active server, else local), processed in place and, when the server
// expects it, answered (the exception order when processing raised). It
// runs the server's requests (CM_ENVOYER_REQUETE) through `ExecuterRequete`
// and takes the answer of its own synchronous request (CM_REPONDRE_REQUETE).
//
// Streams asked of the server (the base, the users' information) come in
// blocks: CM_STREAM_PRET gives the compressed size, each block is asked
// (CM_DEMANDER_STREAM_SUIVANT) at the position reached with the option
// "reseau.TaillePaquetsFlux" (kilobytes), and the whole stream, once
// acknowledged (CM_STREAM_BIEN_RECU), is inflated and handed on. The size
// the server announces and the inflated size are bounded (`TailleMaxFlux`);
// a block that does not fit its frame or the announced size ends the
// transfer. A stream the server asks for (CM_DEMANDER_STREAM) is prepared
// by `SurPreparerStream` when `StreamAutorise` lets it go (else
// CM_STREAM_REFUSE), deflated, announced (CM_STREAM_PRET) and sent block by
// block as the server asks; its acknowledgement closes it. While a stream
// is being sent the verification service of the data engine is off.
//
// The user database (a layer above) reaches the component through
// net/client/LiensBaseUtilisateurs.h: its changes come to the four
// `TraiterChangement...` handlers, passed on while a link is active.
//
// Thread contract: main thread, on the links' event loop.
#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "foundation/object/TObjetInterfacable.h"
#include "foundation/serial/Streams.h"
#include "net/orders/Interlocuteur.h"
#include "net/transport/CommunicationTcp.h"
#include "net/transport/Trame.h"

class TOrdreReseau;

enum TypeModeCommunication : uint8_t { MC_Donnees = 0, MC_Relais = 2 };
enum TypeEtatOrdre : uint8_t { EO_AucuneReponseEnAttente = 0, EO_EnAttenteReponseSynchrone = 1 };
enum TypeModeEnvoiOrdre : uint8_t { MEO_Synchrone = 0, MEO_Asynchrone = 1 };

enum TypeGenreStream : uint8_t { StreamBase = 0, StreamInfosUtilisateur = 1 };
// "Base", "InfosUtilisateurs", else "????".
Chaine NomGenreStream(uint8_t AGenre);

// CM_STREAM_PRET: the genre and the compressed size.
struct TypeInfosStream {
  uint8_t StreamDemande = 0;
  TypeReserve<3> Reserve{};
  int32_t TailleStream = 0;
};
ZV_ENREGISTREMENT(TypeInfosStream, (StreamDemande), (Reserve), (TailleStream))
// CM_STREAM_REFUSE: the genre.
struct TypeStreamRefuse {
  uint8_t StreamDemande = 0;
  TypeReserve<7> Reserve{};
};
ZV_ENREGISTREMENT(TypeStreamRefuse, (StreamDemande), (Reserve))
// CM_DEMANDER_STREAM_SUIVANT: the block asked.
struct TypeDemandeStreamSuivant {
  uint8_t StreamDemande = 0;
  TypeReserve<3> Reserve{};
  uint32_t PositionStream = 0;
  uint32_t Longueur = 0;
};
ZV_ENREGISTREMENT(TypeDemandeStreamSuivant, (StreamDemande), (Reserve), (PositionStream), (Longueur))
// CM_ENVOYER_STREAM: this header, the block's bytes, one reserved byte.
struct TypeEnteteEnvoiStream {
  uint8_t StreamDemande = 0;
  uint32_t Longueur = 0;
};
ZV_ENREGISTREMENT(TypeEnteteEnvoiStream, (StreamDemande), (Longueur))

enum TypeGenreMessage : uint8_t { GM_Libre = 0, GM_PerteCnxControleur = 1, GM_RetablissementCnxControleur = 2 };

// CM_ENVOYER_MESSAGE: a free-text message (424 bytes); the time is aligned
// on 8 bytes (offset 152).
struct TypeMessageStr {
  uint8_t Genre = GM_Libre;
  TypeReserve<3> Reserve3{};
  int32_t Emetteur = 0;
  int32_t Destinataire = 0;
  TypeLoginCrypte UtilisateurEmet{};
  TypeLoginCrypte UtilisateurDest{};
  TypeReserve<4> Reserve4{};
  double Heure = 0;
  TypeChaineCourteAnsi_<255> Msg{};
  uint32_t PrmCard1 = 0;
  TypeReserve<4> ReserveFin{};
};
ZV_ENREGISTREMENT(TypeMessageStr, (Genre), (Reserve3), (Emetteur), (Destinataire), (UtilisateurEmet), (UtilisateurDest),
                  (Reserve4), (Heure), (Msg), (PrmCard1), (ReserveFin))

// An order sent and waiting for its answer. The order of a synchronous
// sending is the caller's, alive during the wait; an asynchronous answer is
// read into a new object, so its entry keeps no order (nil), only the
// serialisation context of its interlocutor.
struct TInfosOrdreEnAttente {
  TypeModeEnvoiOrdre Mode;
  TOrdreReseau* Ordre;
  TRef<IInterface> Contexte;
};

class TMvClientServeur;

// An order received from a server that wants to know the component and the
// sender's address before it is processed.
struct IOrdreRecuAvecEmetteur : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{456E8CAD-84E5-468C-91D0-CB7BE6FAA85B}");
  virtual void DefinirEmetteur(TMvClientServeur& AComposant, const plat::SocketAddress& AAdresse) = 0;
};

// An exception raised while processing a received order passes on out of
// the component (after the server got its answer) only when it derives from
// this; any other stays in the component.
struct IExceptionAPropager {
  static constexpr TGUID IID = TGUID::Parse("{511D0675-E0BC-4961-9430-12E78C7B8C2E}");
  virtual ~IExceptionAPropager() = default;
};

// The stream events: (component, stream, genre, user genre, user ident).
// The stream is nil for a refusal; the result of a preparation says whether
// the stream goes.
using TOnStreamEvent = std::function<bool(TMvClientServeur&, TStream*, uint8_t, uint8_t, uint32_t)>;
// A change of the user database: (genre of change 0 creation, 1
// modification, 2 deletion; the persistent ident).
using TSurChangementBaseUtilisateurs = std::function<void(uint8_t, uint32_t)>;
using TSurActiviteLien = std::function<bool(TCommunicationIp&)>;

class TMvClientServeur : public TObjetInterfacable, public virtual ICommuniquantReseau {
  ZV_INTERFACES(TObjetInterfacable, ICommuniquantReseau)
 public:
  TMvClientServeur(Chaine APortUdpParDefaut, Chaine APortTcpParDefaut);
  ~TMvClientServeur() override;

  const Chaine& PortUdpParDefaut() const { return FPortUdpParDefaut; }
  const Chaine& PortTcpParDefaut() const { return FPortTcpParDefaut; }
  void SetPortUdpParDefaut(const Chaine& AValeur) { FPortUdpParDefaut = AValeur; }
  void SetPortTcpParDefaut(const Chaine& AValeur) { FPortTcpParDefaut = AValeur; }
  // The server's ports: kept here and, once the links exist, their remote
  // ports.
  const Chaine& PortUdpServeur() const { return FPortUdpServeur; }
  virtual void SetPortUdpServeur(const Chaine& AValeur);
  const Chaine& PortTcpServeur() const { return FPortTcpServeur; }
  virtual void SetPortTcpServeur(const Chaine& AValeur);
  // The four port texts of the links ("0" without a link).
  Chaine PortUdpLocal() const { return FSocketUdp ? FSocketUdp->PortLocal : Chaine(u"0"); }
  Chaine PortUdpDistant() const { return FSocketUdp ? FSocketUdp->PortDistant : Chaine(u"0"); }
  Chaine PortTcpLocal() const { return FSocketTcp ? FSocketTcp->PortLocal : Chaine(u"0"); }
  Chaine PortTcpDistant() const { return FSocketTcp ? FSocketTcp->PortDistant : Chaine(u"0"); }
  // The four port texts of the links := "0".
  virtual void InitialiserParametres();

  // The links: the component owns them from now on and binds their events
  // (a previous link is deactivated and freed).
  void SetSocketTcp(std::unique_ptr<TCommunicationTcpClient> ALien);
  void SetSocketUdp(std::unique_ptr<TCommunicationIp> ALien);
  TCommunicationTcpClient* SocketTcp() const { return FSocketTcp.get(); }
  TCommunicationIp* SocketUdp() const { return FSocketUdp.get(); }

  bool ActifUdp() const { return FSocketUdp && FSocketUdp->Actif(); }
  bool ActifTcp() const { return FSocketTcp && FSocketTcp->Actif(); }
  bool Actif() const { return ActifUdp() || ActifTcp(); }
  bool ModeExclusif() const { return FSocketTcp && FSocketTcp->ModeExclusif(); }
  bool ModeExclusifVerrouille() const { return FSocketTcp && FSocketTcp->ModeExclusifVerrouille(); }
  TypeModeConnexion ModeConnexion() const { return FSocketTcp ? FSocketTcp->ModeConnexion : MC_ClientServeur; }
  int CodeErreur() const { return FSocketTcp ? FSocketTcp->CodeErreur() : 0; }
  bool KeepSocketTcpAlive() const { return FSocketTcp && FSocketTcp->KeepAlive; }
  void SetKeepSocketTcpAlive(bool AValeur);

  // This process as the links present it; set on both links (the name cut
  // to 10 characters).
  TypeGenreProcess GenreApplication() const { return FGenreApplication; }
  void SetGenreApplication(TypeGenreProcess AValeur);
  const std::string& NomApplication() const { return FNomApplication; }
  void SetNomApplication(const std::string& AValeur);

  // The persistent ident of the server profile in use; setting it calls
  // `SurChangementIdentProfilServeur`.
  uint32_t IdentProfilServeur() const { return FIdentProfilServeur; }
  void SetIdentProfilServeur(uint32_t AValeur);
  // Its number in the user database's profile table (0 when unknown).
  uint32_t NumeroProfilServeur() const;

  // AProtos: 1 UDP, 2 TCP, 3 both. A TCP link that fails takes the UDP
  // link down again; an exception takes both down and passes on.
  bool Activer(uint8_t AProtos);
  // AProtos 0: both. TCP goes down only when UDP was not asked or is down.
  void Desactiver(TypeModeDeconnexionApplicatif AMotif, uint8_t AProtos, bool AForcer);
  // CM_DECONNEXION with that cause through the TCP link.
  void EnvoyerDeconnexion(const TypeInfosEchange& AInfos, TypeModeDeconnexionApplicatif AMode);

  // ICommuniquantReseau.
  void EnvoyerOrdreReseauSynchrone(const TypeInfosEchange& AInfos, TOrdreReseau* AOrdre, TRef<IResultat>& AResultat,
                                   int32_t AAutorisationsSpeciales) override;
  void EnvoyerOrdreReseauAsynchrone(const TypeInfosEchange& AInfos, TOrdreReseau* AOrdre, TRef<IResultat>& AResultat,
                                    int32_t AAutorisationsSpeciales) override;
  bool GetActifUdp() override { return ActifUdp(); }
  bool GetActifTcp() override { return ActifTcp(); }
  bool GetModeExclusif() override { return ModeExclusif(); }
  // Sends the answer of a received order to that connection: the order in
  // answer mode, or, when that cannot be written, the exception order.
  void EnvoyerReponseOrdreReseau(TOrdreReseau* AOrdre, int32_t AIdentConnexion);

  // A synchronous order (or request) is waiting for its answer, or the
  // link runs a wait of its own.
  bool DejaOrdreSynchroneEnAttente() const;
  TypeEtatOrdre EnAttenteDeReponse() const { return FEnAttenteDeReponse; }
  const std::vector<TInfosOrdreEnAttente>& OrdresEnAttente() const { return FOrdresEnAttente; }

  // Messages (CM_ENVOYER_MESSAGE): a whole record, or one made of a genre,
  // the current time, a text (cut to 255 characters) and a parameter.
  void EnvoyerMessage(const TypeInfosEchange& AInfos, const TypeMessageStr& AMessage);
  void EnvoyerMessage(const TypeInfosEchange& AInfos, TypeGenreMessage AGenre, const Chaine& AMsg, uint32_t APrmCard);

  // Asks the server for a stream (CM_DEMANDER_STREAM). The base stream
  // first locks the updates of the base; another stream asked while held
  // updates are being played goes out once they are played.
  void DemanderStream(const TypeInfosEchange& AInfos, uint8_t AGenreStream);
  // Plays (or drops) the updates held during a base transfer, then sends the
  // stream requests put off meanwhile.
  void DeverrouillerMaJBase(bool AJouerCommandes);
  // A stream being received.
  bool ReceptionStreamEnCours() const { return FReception.EnCours; }
  // Prepares the stream the server asked for and announces it
  // (CM_STREAM_PRET) when the preparation agrees.
  void EnvoyerStream(const TypeInfosEchange& AInfos, uint8_t AGenreStream);
  // Streams being sent (announced and not yet acknowledged).
  int32_t NbEnvoisEnCours() const { return FNbEnvoisEnCours; }
  // The largest stream taken or sent, compressed and inflated.
  uint32_t TailleMaxFlux = 256u << 20;
  TOnStreamEvent SurPreparerStream, SurLireStream, SurStreamRefuse;
  // (component, genre, size, bytes received).
  std::function<void(TMvClientServeur&, uint8_t, uint32_t, uint32_t)> SurProgressionStream;

  // A server message; true when handled, else its text is shown in a
  // message box titled "Message du serveur".
  std::function<bool(TypeMessageStr&)> OnReceptionMessage;
  // A request of the server: (component, sender, request, simple value,
  // buffer, size).
  std::function<void(TMvClientServeur&, int32_t, uint32_t, uint32_t, const uint8_t*, uint32_t)> ExecuterRequete;

  // The user database changed (see LiensBaseUtilisateurs.h): passed to the
  // matching event while a link is active; the event's result (true when it
  // ran), else whether a link is active.
  virtual bool TraiterChangementUtilisateurs(uint8_t AGenreModif, uint32_t AIdent);
  virtual bool TraiterChangementGroupesUtilisateurs(uint8_t AGenreModif, uint32_t AIdent);
  virtual bool TraiterChangementProfilsServeurs(uint8_t AGenreModif, uint32_t AIdent);
  virtual bool TraiterChangementAffectationsUtilisateurs(uint8_t AGenreModif, uint32_t AIdent);
  TSurChangementBaseUtilisateurs SurChangementUtilisateurs, SurChangementGroupesUtilisateurs,
      SurChangementProfilsServeurs, SurChangementAffectationsUtilisateurs;

  TypeModeCommunication ModeCommunication = MC_Donnees;

  // Events of the links, passed on. Approval events unassigned approve.
  TSurActiviteLien SurRequeteActivationUdp, SurRequeteDesactivationUdp, SurRequeteActivationTcp,
      SurRequeteDesactivationTcp;
  std::function<void(TMvClientServeur&)> SurActivationUdp, SurDesactivationUdp, SurActivationTcp;
  // Called when the TCP link is deactivated, after the wait was ended.
  std::function<void(TMvClientServeur&)> SurDesactivationTcp;
  std::function<void(TMvClientServeur&)> SurConnexionServeur, SurDeconnexionServeur;
  // The connection ident is known: (component, ident).
  std::function<void(TMvClientServeur&, int32_t)> SurCommunicationPrete;
  // (component, mode, process genre, ident, validated, action, requester).
  std::function<void(TMvClientServeur&, bool, TypeGenreProcess, int32_t, bool, TypeActionExclusive, int32_t)>
      SurChangementModeExclusif;
  std::function<void(TMvClientServeur&, bool, TypeGenreProcess, int32_t)> SurChangementVerrouModeExclusif;
  // The TCP link's socket errors, in place of its message box: (component,
  // error code, event); and its long-processing flag changes. Both are set
  // on the link (nil gives the link's own behaviour back).
  void SetSurErreurSocketTcp(std::function<void(TMvClientServeur&, int, TErrorEvent)> AEvenement);
  void SetSurChangementTraitementLongEnCours(
      std::function<void(TMvClientServeur&, bool, TypeGenreProcess, int32_t)> AEvenement);
  // CM_DECONNEXION from the server: (component, sender, cause, parameter).
  std::function<void(TMvClientServeur&, int32_t, TypeModeDeconnexionApplicatif, double)> DeconnexionApplicatif;

 protected:
  // Whether orders waiting for their answer are listed (the client
  // component lists them).
  virtual bool GererOrdresEnAttente() { return false; }
  virtual void FaireAvantEnvoiOrdreReseau() {}
  virtual void FaireAPresEnvoiOrdreReseau() {}
  // An answer to a network order: here, the answer of the synchronous
  // order waiting (its bytes are kept and the wait ends); others are left
  // to the client component.
  virtual void RecevoirReponseOrdreReseau(const TypeInfosEchange& AInfos, const Chaine& ANom, const uint8_t* ABuffer,
                                          uint32_t ATaille);
  // The TCP link went down: the wait ends, the pending entries go.
  virtual void DesactivationTcp();
  virtual void SurConnexionTcp();
  virtual void SurDeconnexionTcp();
  virtual void SurDeconnexionApplicatif(int32_t AIdent, TypeModeDeconnexionApplicatif ACause, double AParametre);
  virtual void SurCommunicationPreteTcp(int32_t AIdentLocal, int32_t AIdent);
  virtual void SurChangementIdentProfilServeur() {}

  virtual void TraiterEnvoiMessage(TypeMessageStr& AMessage);
  // A received stream, inflated, goes to `SurLireStream`.
  virtual bool TraiterLectureStream(TStream& AFlux, uint8_t AGenre);
  // Whether the server may have this stream (no stream here).
  virtual bool StreamAutorise(const TypeInfosEchange& AInfos, uint8_t AGenreStream) { return false; }
  // The stream sent was acknowledged.
  virtual void TraiterStreamBienRecu(const TypeInfosEchange& AInfos, uint8_t AGenreStream);

  // Requests of the server.
  virtual bool TraitementRequeteAutorise(int32_t AIdent, uint32_t ARequete) { return true; }
  // Runs it through `ExecuterRequete`, or answers a refused one with one
  // zero byte.
  virtual void TraiterRequete(int32_t AIdent, uint32_t ARequete, uint32_t AValeur, const uint8_t* ABuffer,
                              uint32_t ATaille);
  virtual void TraiterReceptionReponseRequete(int32_t AIdent, const uint8_t* ABuffer, uint32_t ATaille);
  // The answer of the synchronous request waiting: its first byte is the
  // result, the rest the answer bytes; an empty answer is a false result.
  virtual void TraiterReponseRequeteSynchrone(const uint8_t* ABuffer, uint32_t ATaille);

  // Orders of the server. `ExecuterOrdreReseauRecu` (the link's event)
  // processes it here; the client component chooses by addressee.
  virtual void ExecuterOrdreReseauRecu(const plat::SocketAddress& AAdresse, const TypeInfosEchange& AInfos,
                                       const Chaine& ANom, int32_t AAutorisations, const uint8_t* ABuffer,
                                       uint32_t ATaille);
  // True when the order was taken care of before being read (held, ...).
  virtual bool OrdreTraiteAilleurs(const plat::SocketAddress& AAdresse, const TypeInfosEchange& AInfos,
                                   const Chaine& ANom, int32_t AAutorisations, const uint8_t* ABuffer,
                                   uint32_t ATaille) {
    return false;
  }
  // Reads, processes and answers a received order (see the header).
  void RecevoirOrdreReseau(const plat::SocketAddress& AAdresse, const TypeInfosEchange& AInfos, const Chaine& ANom,
                           int32_t AAutorisations, const uint8_t* ABuffer, uint32_t ATaille,
                           bool AIntercepter = true);
  // Processes the order and answers it when an answer is expected.
  virtual void TraiterOrdreRecu(TOrdreReseau* AOrdre);
  virtual void AvantTraitementOrdreRecu(TOrdreReseau* AOrdre) {}
  virtual void ApresTraitementOrdreRecu(TOrdreReseau* AOrdre) {}

  // Ends the synchronous wait with these answer bytes.
  void TerminerAttente(const uint8_t* ABuffer, uint32_t ATaille);
  // A synchronous request: sends CM_ENVOYER_REQUETE and waits for its
  // answer. The request's result (0 when another synchronous answer is
  // awaited, nothing sent); AReponse gets the answer bytes.
  int32_t EnvoyerRequeteSynchrone(const TypeInfosEchange& AInfos, uint32_t ARequete, uint32_t AValeur,
                                  const void* ABuffer, size_t ATaille, std::vector<uint8_t>& AReponse);
  // Removes the oldest pending entry.
  void RetirerPremierOrdreEnAttente() {
    if (!FOrdresEnAttente.empty()) FOrdresEnAttente.erase(FOrdresEnAttente.begin());
  }
  // The link's ident (0 without a link).
  int32_t IdentLien() const { return FSocketTcp ? FSocketTcp->IdentClient() : 0; }

 private:
  // What the synchronous wait is for.
  enum class TAttente : uint8_t { Rien, Ordre, Requete };
  // The state of a synchronous wait for an answer, entered and left.
  void EntrerAttente(TAttente AAttente);
  void QuitterAttente();
  // Writes AOrdre in request mode (the interlocutor's context) and sends it.
  void Envoyer(const TypeInfosEchange& AInfos, TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales);
  void Attendre();
  // The result of the synchronous order from its answer bytes.
  TRef<IResultat> LireReponse(TOrdreReseau* AOrdre);
  void RetirerOrdreEnAttente(const TOrdreReseau* AOrdre);
  // The link's identity and its activation events, bound to this
  // component's events.
  void LierActivation(TCommunicationIp& ALien, const TSurActiviteLien& ARequeteActivation,
                      const TSurActiviteLien& ARequeteDesactivation,
                      const std::function<void(TMvClientServeur&)>& AActivation);
  void LierSocketTcp();
  void LierSocketUdp();
  void DefinirOrdresStream();
  void DefinirOrdreMessage();
  bool TraiterStreamPret(const TypeInfosEchange& AInfos, const uint8_t* AParametre, uint32_t ATaille);
  bool TraiterEnvoiStream(const TypeInfosEchange& AInfos, const uint8_t* AParametre, uint32_t ATaille);
  bool TraiterDemandeStream(const TypeInfosEchange& AInfos, const uint8_t* AParametre, uint32_t ATaille);
  bool TraiterDemandeStreamSuivant(const TypeInfosEchange& AInfos, const uint8_t* AParametre, uint32_t ATaille);
  bool TraiterAccuseStream(const TypeInfosEchange& AInfos, const uint8_t* AParametre, uint32_t ATaille);
  void DemanderBlocSuivant(const TypeInfosEchange& AInfos);
  void TerminerReception(const TypeInfosEchange& AInfos);
  void FermerReception();
  void FermerEmission();

  // The stream being received: its compressed bytes are inflated as they
  // come (the stream is read only once it is whole and sound).
  struct TReceptionStream {
    bool EnCours = false;
    uint8_t Genre = 0;
    uint32_t Taille = 0;
    uint32_t Recus = 0;
    std::unique_ptr<TDecompresseurBorne> Clair;
  };
  TReceptionStream FReception;
  // The stream being sent: its compressed bytes.
  struct TEmissionStream {
    bool EnCours = false;
    uint8_t Genre = 0;
    std::vector<uint8_t> Octets;
  };
  TEmissionStream FEmission;
  int32_t FNbEnvoisEnCours = 0;
  bool FReactiverVerificateur = false;
  std::vector<std::pair<TypeInfosEchange, uint8_t>> FDemandesStreamDifferees;

  Chaine FPortUdpParDefaut;
  Chaine FPortTcpParDefaut;
  Chaine FPortUdpServeur;
  Chaine FPortTcpServeur;
  TypeGenreProcess FGenreApplication = GP_Client;
  std::string FNomApplication;
  uint32_t FIdentProfilServeur = 0;
  std::unique_ptr<TCommunicationIp> FSocketUdp;
  std::unique_ptr<TCommunicationTcpClient> FSocketTcp;
  TypeEtatOrdre FEnAttenteDeReponse = EO_AucuneReponseEnAttente;
  TAttente FAttente = TAttente::Rien;
  bool FFinDeRequete = true;
  bool FAvecReponse = false;
  bool FResultatRequete = false;
  std::vector<uint8_t> FBufferReponse;
  std::vector<TInfosOrdreEnAttente> FOrdresEnAttente;
};

// The class of a network order a peer may name: registered under that name
// and admitted from peers; nil otherwise.
TClass ClasseOrdreConnue(const Chaine& ANom);

// The client component and the data client, declared apart, are reached
// through this header too (files written before they had their own).
#include "net/client/MvClient.h"
