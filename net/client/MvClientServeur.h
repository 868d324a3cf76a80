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
//   time: another one asked during the wait is refused as re-entry, with
//   nothing sent. No answer gives the error "TMvClientServeur.
//   EnvoyerOrdreReseauSynchrone : BufferReponse = NIL".
// - an asynchronous order is sent and the call returns at once; when the
//   component keeps the orders waiting for their answer
//   (`GererOrdresEnAttente`), it is noted in the pending list, in sending
//   order.
//
// `TMvClient` adds the client's handshake; what the connection parameters
// push into the component is declared here: the default and current ports
// (texts: a number or a service name), the server's address and the
// automatic TCP connection once the server is found.
//
// Streams asked of the server (the base, the users' information) come in
// blocks: CM_STREAM_PRET gives the compressed size, each block is asked
// (CM_DEMANDER_STREAM_SUIVANT) at the position reached with the option
// "reseau.TaillePaquetsFlux" (kilobytes), and the whole stream, once
// acknowledged (CM_STREAM_BIEN_RECU), is inflated and handed on. The size
// the server announces and the inflated size are bounded (`TailleMaxFlux`);
// a block that does not fit its frame or the announced size ends the
// transfer.
//
// Thread contract: main thread, on the links' event loop.
#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "foundation/object/TObjetInterfacable.h"
#include "net/orders/Interlocuteur.h"
#include "net/transport/CommunicationTcp.h"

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
  int32_t TailleStream = 0;
  template <class F>
  void Champs(F& f) {
    TypeReserve<3> r;
    f(StreamDemande), f(r), f(TailleStream);
  }
};
// CM_STREAM_REFUSE: the genre.
struct TypeStreamRefuse {
  uint8_t StreamDemande = 0;
  template <class F>
  void Champs(F& f) {
    TypeReserve<7> r;
    f(StreamDemande), f(r);
  }
};
// CM_DEMANDER_STREAM_SUIVANT: the block asked.
struct TypeDemandeStreamSuivant {
  uint8_t StreamDemande = 0;
  uint32_t PositionStream = 0;
  uint32_t Longueur = 0;
  template <class F>
  void Champs(F& f) {
    TypeReserve<3> r;
    f(StreamDemande), f(r), f(PositionStream), f(Longueur);
  }
};
// CM_ENVOYER_STREAM: this header, the block's bytes, one reserved byte.
struct TypeEnteteEnvoiStream {
  uint8_t StreamDemande = 0;
  uint32_t Longueur = 0;
  template <class F>
  void Champs(F& f) {
    f(StreamDemande), f(Longueur);
  }
};

enum TypeGenreMessage : uint8_t { GM_Libre = 0, GM_PerteCnxControleur = 1, GM_RetablissementCnxControleur = 2 };

// CM_ENVOYER_MESSAGE: a free-text message (424 bytes).
struct TypeMessageStr {
  uint8_t Genre = GM_Libre;
  int32_t Emetteur = 0;
  int32_t Destinataire = 0;
  TypeLoginCrypte UtilisateurEmet{};
  TypeLoginCrypte UtilisateurDest{};
  double Heure = 0;
  TypeChaineCourteAnsi_<255> Msg{};
  uint32_t PrmCard1 = 0;
  template <class F>
  void Champs(F& f) {
    TypeReserve<3> r3;
    TypeReserve<4> r4;
    // The time is aligned on 8 bytes (offset 152).
    f(Genre), f(r3), f(Emetteur), f(Destinataire), f(UtilisateurEmet), f(UtilisateurDest), f(r4), f(Heure), f(Msg),
        f(PrmCard1), f(r4);
  }
};

// An order sent and waiting for its answer (the order is not owned).
struct TInfosOrdreEnAttente {
  TypeModeEnvoiOrdre Mode;
  TOrdreReseau* Ordre;
};

class TMvClientServeur : public TObjetInterfacable, public virtual ICommuniquantReseau {
  ZV_INTERFACES(TObjetInterfacable, ICommuniquantReseau)
 public:
  TMvClientServeur(Chaine APortUdpParDefaut, Chaine APortTcpParDefaut);
  ~TMvClientServeur() override;

  const Chaine& PortUdpParDefaut() const { return FPortUdpParDefaut; }
  const Chaine& PortTcpParDefaut() const { return FPortTcpParDefaut; }
  const Chaine& PortUdpServeur() const { return FPortUdpServeur; }
  void SetPortUdpServeur(const Chaine& AValeur) { FPortUdpServeur = AValeur; }
  const Chaine& PortTcpServeur() const { return FPortTcpServeur; }
  void SetPortTcpServeur(const Chaine& AValeur) { FPortTcpServeur = AValeur; }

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

  // AProtos: 1 UDP, 2 TCP, 3 both. A TCP link that fails takes the UDP
  // link down again; an exception takes both down and passes on.
  bool Activer(uint8_t AProtos);
  // AProtos 0: both. TCP goes down only when UDP was not asked or is down.
  void Desactiver(TypeModeDeconnexionApplicatif AMotif, uint8_t AProtos, bool AForcer);

  // ICommuniquantReseau.
  void EnvoyerOrdreReseauSynchrone(const TypeInfosEchange& AInfos, TOrdreReseau* AOrdre, TRef<IResultat>& AResultat,
                                   int32_t AAutorisationsSpeciales) override;
  void EnvoyerOrdreReseauAsynchrone(const TypeInfosEchange& AInfos, TOrdreReseau* AOrdre, TRef<IResultat>& AResultat,
                                    int32_t AAutorisationsSpeciales) override;
  bool GetActifUdp() override { return ActifUdp(); }
  bool GetActifTcp() override { return ActifTcp(); }
  bool GetModeExclusif() override { return ModeExclusif(); }

  // A synchronous order (or request) is waiting for its answer.
  bool DejaOrdreSynchroneEnAttente() const;
  TypeEtatOrdre EnAttenteDeReponse() const { return FEnAttenteDeReponse; }
  const std::vector<TInfosOrdreEnAttente>& OrdresEnAttente() const { return FOrdresEnAttente; }

  // Asks the server for a stream (CM_DEMANDER_STREAM).
  void DemanderStream(const TypeInfosEchange& AInfos, uint8_t AGenreStream);
  // A stream being received: its genre.
  bool ReceptionStreamEnCours() const { return FReception.EnCours; }
  // The largest stream taken, compressed and inflated.
  uint32_t TailleMaxFlux = 256u << 20;
  // A received stream, inflated: (component, bytes, genre); true when used.
  std::function<bool(TMvClientServeur&, const std::vector<uint8_t>&, uint8_t)> SurLireStream;
  std::function<void(TMvClientServeur&, uint8_t)> SurStreamRefuse;
  // (component, genre, size, bytes received).
  std::function<void(TMvClientServeur&, uint8_t, uint32_t, uint32_t)> SurProgressionStream;

  // A server message; true when handled, else its text is shown in a
  // message box titled "Message du serveur".
  std::function<bool(TypeMessageStr&)> OnReceptionMessage;

  TypeModeCommunication ModeCommunication = MC_Donnees;
  // Called when the TCP link is deactivated, after the wait was ended.
  std::function<void(TMvClientServeur&)> SurDesactivationTcp;
  std::function<void(TMvClientServeur&)> SurDeconnexionServeur;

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
  virtual void SurDeconnexionTcp();

  virtual void TraiterEnvoiMessage(TypeMessageStr& AMessage);
  // A received stream, inflated, goes to `SurLireStream`.
  virtual bool TraiterLectureStream(const std::vector<uint8_t>& AFlux, uint8_t AGenre);

  // Ends the synchronous wait with these answer bytes.
  void TerminerAttente(const uint8_t* ABuffer, uint32_t ATaille);

 private:
  // Writes AOrdre in request mode (the interlocutor's context) and sends it.
  void Envoyer(const TypeInfosEchange& AInfos, TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales);
  void Attendre();
  // The result of the synchronous order from its answer bytes.
  TRef<IResultat> LireReponse(TOrdreReseau* AOrdre);
  void RetirerOrdreEnAttente(const TOrdreReseau* AOrdre);
  void DefinirOrdresStream();
  void DefinirOrdreMessage();
  bool TraiterStreamPret(const TypeInfosEchange& AInfos, const uint8_t* AParametre, uint32_t ATaille);
  bool TraiterEnvoiStream(const TypeInfosEchange& AInfos, const uint8_t* AParametre, uint32_t ATaille);
  void DemanderBlocSuivant(const TypeInfosEchange& AInfos);
  void TerminerReception(const TypeInfosEchange& AInfos);
  void FermerReception();

  // The stream being received.
  struct TReceptionStream {
    bool EnCours = false;
    uint8_t Genre = 0;
    uint32_t Taille = 0;
    std::vector<uint8_t> Octets;
  };
  TReceptionStream FReception;

  Chaine FPortUdpParDefaut;
  Chaine FPortTcpParDefaut;
  Chaine FPortUdpServeur;
  Chaine FPortTcpServeur;
  std::unique_ptr<TCommunicationIp> FSocketUdp;
  std::unique_ptr<TCommunicationTcpClient> FSocketTcp;
  TypeEtatOrdre FEnAttenteDeReponse = EO_AucuneReponseEnAttente;
  bool FFinDeRequete = true;
  bool FAvecReponse = false;
  std::vector<uint8_t> FBufferReponse;
  std::vector<TInfosOrdreEnAttente> FOrdresEnAttente;
};

class TMvClient : public TMvClientServeur {
 public:
  using TMvClientServeur::TMvClientServeur;

  const Chaine& AdresseIpServeur() const { return FAdresseIpServeur; }
  void SetAdresseIpServeur(const Chaine& AValeur) { FAdresseIpServeur = AValeur; }
  // Connect by TCP as soon as the UDP discovery finds a server.
  bool ConnexionTcpAutomatique() const { return FConnexionTcpAutomatique; }
  void SetConnexionTcpAutomatique(bool AValeur) { FConnexionTcpAutomatique = AValeur; }

 private:
  Chaine FAdresseIpServeur;
  bool FConnexionTcpAutomatique = true;
};
