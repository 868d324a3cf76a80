// One client connection of the web service's HTTP/1.x server: the request
// parser and the connection's state machine.
//
// The connection knows no socket. Its transport (the server's socket side,
// or a test) hands it the bytes received (`TraiterOctetsRecus`), takes the
// bytes to send (`SortieAEnvoyer`, `RetirerSortie`) and looks at its phase
// (`Phase`) to set its deadlines; the connection tells the transport when
// any of that changed outside a call of the transport (`ITransportHttp`).
//
// Requests are parsed line by line in three states (0: waiting for a request
// line, 1: reading headers, 2: receiving posted data). A request is handed
// to the server's events (get document, post document, posted data) or
// answered by the connection itself (404, 501, and the refusals of
// malformed or oversized requests: 400, 411, 431). Pipelined requests are
// answered in order: the next request is not parsed until the current
// answer is complete, and the bytes held meanwhile are bounded (the
// transport stops reading, see `PeutRecevoir`). After an answer that closes
// the connection every byte received is dropped.
//
// Thread contract: the loop's owner thread only, like the server.
#pragma once

#include <sys/socket.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TMvHttpConnection;

// The canonical form of a numeric address ("10.0.0.7", "::1"), also when a
// port follows it ("10.0.0.7:80", "[::1]:80"); nothing for any other text.
std::optional<std::string> AdresseNumeriqueHttp(std::string_view texte);
// The numeric addresses of a list separated by commas or blanks, in
// canonical form; the texts that are none are left out.
std::vector<std::string> ListeAdressesHttp(std::string_view texte);

// What a document handler leaves in its flag: what the connection does next.
enum TypeFlagHttp {
  hgSendDoc,         // send the document file (never done: answered 404)
  hgSendStream,      // send the document stream (`FluxDocument`) as the answer
  hgWillSendMySelf,  // the handler answers itself, now or later
  hg404,             // answer 404
  hg403,
  hg401,
  hgAcceptData,      // accept the body of a POST (posted-data event)
  hgSendDirList,
};

// The server's settings; its connections read them.
struct TypeReglagesHttp {
  std::string FPort = "8080";
  std::string FAdresse = "0.0.0.0";
  // Pending connections the kernel keeps; by default the system's maximum.
  int FBacklog = SOMAXCONN;
  // Connections served at once; past it new ones are refused. The server
  // keeps it below the process's limit of open files (see `Start`).
  std::size_t FMaxClients = 10000;
  // Connections of one client address at once (loopback counted like any
  // address); past it that address's new ones are refused. The client's
  // address is the peer's, or, from a listed proxy, the one its
  // X-Forwarded-For names (see `FProxiesDeConfiance`): a proxy's
  // connection is counted under it once its request's headers are read.
  std::size_t FMaxClientsParAdresse = 256;
  // Listed proxies and loopback are not held to that share (the cap of
  // all connections still holds).
  bool FPartageSansProxiesNiBoucle = false;
  // The numeric addresses (as `plat::SocketAddress::Host` writes them) of
  // the reverse proxies whose X-Forwarded-For is believed; from any other
  // peer that header is ignored. None by default.
  std::vector<std::string> FProxiesDeConfiance;
  // Answer bytes queued for all the clients together; past it the client
  // that has been reading for the longest time is dropped first.
  std::size_t FOctetsSortieMax = 64 * 1024 * 1024;
  std::string FDossierDocuments = "/var/www";
  std::string FDocumentParDefaut = "index.html";
  std::string FRoyaume = "ics";
  // Idle time of a kept-alive connection between two requests.
  std::chrono::milliseconds FDelaiKeepAlive{10000};
  // After a closing answer is sent, how long the peer may take to close.
  std::chrono::milliseconds FDelaiLinger{10000};
  int FMaxRequetes = 100;
  // A request must be complete (headers and body) this long after its first
  // byte.
  std::chrono::milliseconds FDelaiRequete{30000};
  // An answer must be taken by the client this long after it was queued.
  std::chrono::milliseconds FDelaiEnvoi{30000};
  // The request line, and the header section, are at most this long.
  std::size_t FTailleMaxEnTete = 64 * 1024;
  // Bytes received and held while an answer is awaited, and answer bytes
  // queued, past which reading (and parsing) waits.
  std::size_t FTailleMaxRetenue = 64 * 1024;
  // The output buffer of an answer written as the client takes it
  // (`EnvoyerSource`): the connection never holds more of it. It is
  // refilled once half of it is taken; the send deadline starts again at
  // each refill, so a client that stops taking is closed at `FDelaiEnvoi`.
  std::size_t FTailleTamponReponse = 64 * 1024;
};

// An answer written as the client takes it (a large SOAP answer).
class ISourceReponseHttp {
 public:
  virtual ~ISourceReponseHttp() = default;
  // Appends the next bytes to ASortie, never past ALimite bytes in all;
  // true when the answer is complete.
  virtual bool Produire(std::string& ASortie, std::size_t ALimite) = 0;
};

// The server's events, which its connections raise.
struct TypeEvenementsHttp {
  std::function<void(TMvHttpConnection& client, TypeFlagHttp& flag)> FSurGetDocument;
  std::function<void(TMvHttpConnection& client, TypeFlagHttp& flag)> FSurPostDocument;
  // Called as body data is available (once with none for an empty body);
  // the handler takes it with `Recevoir` or `RecevoirChaine`.
  std::function<void(TMvHttpConnection& client)> FSurDonneesPostees;
};

// What the connection asks of its transport.
class ITransportHttp {
 public:
  // Something changed outside a call of the transport: answer bytes were
  // queued, the phase changed, or held requests may now be parsed
  // (`AnalyseEnSuspens`). The transport must not destroy the connection from
  // here, nor call `ReprendreAnalyse` (it posts it).
  virtual void EtatChange(TMvHttpConnection& connexion) = 0;
  // The headers of a request from a listed proxy are complete: its client
  // (`AdresseClient`) is known. False: the connection is closed at once,
  // unanswered (that client holds its share of connections already).
  virtual bool AdmettreClient(TMvHttpConnection&) { return true; }

 protected:
  ~ITransportHttp() = default;
};

// A requested byte range; a missing bound is open.
struct TypePlageOctets {
  std::optional<std::int64_t> FDebut;
  std::optional<std::int64_t> FFin;
  friend bool operator==(const TypePlageOctets&, const TypePlageOctets&) = default;
};

// The fields of one request, all reset by its request line.
struct TypeRequeteHttp {
  std::string FMethode, FChemin, FParametres, FVersion;
  std::string FTypeContenu;
  std::int64_t FLongueurContenu = 0;
  bool FLongueurContenuVue = false;
  std::string FAccept, FReferer, FAcceptLanguage, FAcceptEncoding, FUserAgent, FAuthorization, FCookie;
  std::string FXForwardedFor;
  std::string FHost, FNomHote, FPortHote;
  std::string FConnection;
  std::vector<std::string> FListeEnTetes;  // every header line, "name: value"
  std::vector<TypePlageOctets> FPlages;
  // The path of the document below the folder; the default document is
  // appended only when its name would decide the answer (no file is served).
  std::string FDocument;
  bool FHorsDossier = false;
  std::string FAuthUtilisateur, FAuthMotDePasse, FAuthRoyaume, FAuthNonce;
  std::uint64_t FOctetsEnvoyes = 0;
};

// A text read from its source at the first call only (the addresses of a
// connection, formatted only when something prints them).
class TTexteDiffereHttp {
 public:
  void Fixer(std::function<std::string()> source) {
    FSource = std::move(source);
    FTexte.reset();
  }
  const std::string& Lire() const {
    if (!FTexte) FTexte = FSource ? FSource() : std::string();
    return *FTexte;
  }

 private:
  std::function<std::string()> FSource;
  mutable std::optional<std::string> FTexte;
};

class TMvHttpConnection {
 public:
  enum class TypePhase {
    Attente,     // no byte of a request yet (kept alive, or just accepted)
    Requete,     // a request is being received (headers or body)
    Traitement,  // the request is complete; its answer is awaited
    Fermeture,   // the connection closes once the queued bytes are sent
  };

  TMvHttpConnection();
  virtual ~TMvHttpConnection();
  TMvHttpConnection(const TMvHttpConnection&) = delete;
  TMvHttpConnection& operator=(const TMvHttpConnection&) = delete;

  // Set by the server before the first byte; the three outlive the
  // connection. `transport` may be null (nothing is told).
  void Attacher(const TypeReglagesHttp& reglages, const TypeEvenementsHttp& evenements, ITransportHttp* transport);

  // --- The transport's side ------------------------------------------

  void TraiterOctetsRecus(std::string_view octets);
  // The next bytes to send (the first piece of what is queued: the
  // transport takes them, then asks again).
  std::string_view SortieAEnvoyer() const;
  // Every byte queued.
  std::size_t OctetsSortie() const;
  void RetirerSortie(std::size_t octets);
  TypePhase Phase() const;
  // Whether the transport should read more now.
  bool PeutRecevoir() const;
  // Held requests can be parsed now: the transport posts `ReprendreAnalyse`.
  bool AnalyseEnSuspens() const;
  void ReprendreAnalyse();

  // --- Published properties ------------------------------------------

  int Statut() const { return FStatut; }
  // For the answers a handler writes itself.
  void FixerStatut(int AStatut) { FStatut = AStatut; }
  bool Rep() const { return FRep; }
  void SetRep(bool valeur) { FRep = valeur; }
  const std::string& SuiviConnexion() const { return FSuiviConnexion; }
  void SetSuiviConnexion(std::string valeur) { FSuiviConnexion = std::move(valeur); }
  const std::string& XForwardedFor() const { return FRequete.FXForwardedFor; }
  std::uint32_t LenTotalHeaderRecept() const { return FLenTotalHeaderRecept; }
  bool Deflate() const { return FDeflate; }
  void SetDeflate(bool valeur) { FDeflate = valeur; }

  // --- The current request -------------------------------------------

  const TypeRequeteHttp& Requete() const { return FRequete; }
  // The value of the first header of that name (any case), trimmed.
  std::optional<std::string> ValeurEnTete(std::string_view nom) const;
  // The same, as a view into the header list (valid until the list changes).
  std::optional<std::string_view> VueEnTete(std::string_view nom) const;
  // Whether a header of that name holds the token in its comma-separated
  // list (any case, blanks around it allowed), in any of its lines.
  bool ListeEnTeteContient(std::string_view nom, std::string_view jeton) const;
  int EtatAnalyse() const { return FEtat; }
  bool KeepAlive() const { return FKeepAlive; }
  void SetKeepAlive(bool valeur) { FKeepAlive = valeur; }
  int NombreRequetes() const { return FNombreRequetes; }
  // Grows at each request line, at each complete answer and at each refill
  // of an answer written as the client takes it (`EnvoyerSource`): the
  // transport restarts its deadline when it changes, even if the phase
  // looks the same.
  std::uint64_t Generation() const { return FGeneration; }
  // The local port, for a Host without one; set by the server.
  void SetPortServeur(std::string port) { FPortServeur = std::move(port); }
  const std::string& PortServeur() const { return FPortServeur; }
  // The numeric local address of the connection ("127.0.0.1"), for a
  // request without Host. The server gives where to read it; it is read and
  // formatted at the first call only.
  void SetAdresseLocale(std::function<std::string()> source) { FAdresseLocale.Fixer(std::move(source)); }
  const std::string& AdresseLocale() const { return FAdresseLocale.Lire(); }
  // The connection closes after an answer to a request received whole
  // whose client said it would send nothing more ("Connection: close", or
  // HTTP/1.0 without keep-alive), and nothing else came: no byte of the
  // client can still be on its way, the transport need not linger.
  bool FinAnnoncee() const { return FFermeture && FFinAnnoncee; }
  // The numeric address of the peer ("127.0.0.2"). The server gives where
  // to read it; it is formatted at the first call only.
  void SetAdresseDistante(std::function<std::string()> source) { FAdresseDistante.Fixer(std::move(source)); }
  const std::string& AdresseDistante() const { return FAdresseDistante.Lire(); }
  // The peer is a listed proxy (set by the server at acceptance).
  void SetDeProxy(bool valeur) { FDeProxy = valeur; }
  bool DeProxy() const { return FDeProxy; }
  // The client's address for the brakes and the shares: the peer's; from a
  // listed proxy, once the request's headers are read, the last address of
  // its X-Forwarded-For lines that is no listed proxy (the peer's when
  // every one is, or there is none).
  const std::string& AdresseClient() const { return FAdresseClient.empty() ? AdresseDistante() : FAdresseClient; }

  // --- What handlers use to answer -----------------------------------

  void EnvoyerEnTete(std::string_view texte);
  void EnvoyerChaine(std::string_view texte);
  // Ends an answer written with `EnvoyerEnTete` and `EnvoyerChaine`.
  void TerminerReponse();
  // The whole answer (status line and headers included) for `SendStream`.
  std::string& FluxDocument() { return FFluxDocument; }
  // Queues the document stream from its start, byte for byte; it is the
  // whole answer.
  virtual void SendStream();
  // Queues a whole answer kept elsewhere (status line and headers
  // included), sent from where it is, without a copy (copied once when
  // other bytes are still queued before it), then ends the answer.
  void EnvoyerReponsePartagee(std::shared_ptr<const std::string> reponse);
  // Queues the head of an answer (status line, headers and the start of
  // the body), then the rest as the source writes it, into one output
  // buffer of `FTailleTamponReponse` bytes refilled as the client takes
  // them. The answer ends when the source is complete; the connection
  // closes after it.
  void EnvoyerSource(std::string_view ADebut, std::unique_ptr<ISourceReponseHttp> ASource);
  // Switches off line mode before a body is accepted. The body of an
  // accepted POST is always handed over raw, so this only documents the
  // handler's intent.
  void QuitterModeLigne() {}
  // Body data: takes at most `taille` bytes of what has arrived of the
  // current request's body.
  std::size_t Recevoir(char* tampon, std::size_t taille);
  std::string RecevoirChaine();
  // The body has been taken whole (informative: the connection counts the
  // body bytes itself).
  void SignalerFinDonneesPostees();
  // Closes once the bytes queued are sent.
  void FermerApresEnvoi();

 protected:
  // The overridable steps, in the order the connection runs them.
  virtual void TraiterLigneRecue(std::string_view ligne);
  virtual void ApresLigneRequete();
  virtual void TraiterRequete();
  virtual void TraiterGet();
  virtual void Repondre404();
  virtual void Repondre501();
  // Runs before the dispatch by method; does nothing here.
  virtual void AvantTraitement() {}

  // The document with the default document of its folder when the folder
  // holds one (looked for in the file system).
  std::string AvecDocumentParDefaut(const std::string& ADocument) const;

  // An answer of the connection itself: status line (the request's version),
  // a text body and, when `fermer`, "Connection: close"; the connection
  // closes after it when `fermer`.
  void RepondreTexte(int statut, std::string_view raison, bool fermer);

  TypeRequeteHttp FRequete;
  const TypeReglagesHttp* FReglages = nullptr;
  const TypeEvenementsHttp* FEvenements = nullptr;

 private:
  void Analyser();
  bool AnalyserUnPas();
  void NouvelleRequete(std::string_view ligne);
  void TraiterEnTete(std::string_view ligne);
  void FinEnTetes();
  void TraiterPost();
  // What the connection does with the flag a document handler left.
  void SuivreFlag(TypeFlagHttp flag, std::uint64_t octetsAvant);
  bool RecevoirCorps();
  void Refuser(int statut, std::string_view raison);
  // Drops what is held of the client's bytes once the connection closes,
  // noting first whether the client announced the end.
  void OublierEntree();
  void Mettre(std::string_view octets);
  void Signaler();
  // Pulls the source's next bytes once half of the buffer is taken; true
  // when some came.
  bool Remplir();

  // The client's address named by a listed proxy, for the current request.
  std::string AdresseTransmise() const;
  // Stops at once, unanswered (a client refused after its headers).
  void FermerSansReponse();

  ITransportHttp* FTransport = nullptr;
  bool FDeProxy = false;
  std::string FAdresseClient;
  std::string FEntree;
  std::size_t FDebutEntree = 0;
  std::string FSortie;
  std::size_t FDebutSortie = 0;
  // A shared answer queued before the bytes of `FSortie`.
  std::shared_ptr<const std::string> FSortiePartagee;
  // The source of the answer being written (see `EnvoyerSource`).
  std::unique_ptr<ISourceReponseHttp> FSource;
  std::size_t FDebutPartagee = 0;
  std::string FFluxDocument;
  std::string FPortServeur;
  TTexteDiffereHttp FAdresseLocale;
  TTexteDiffereHttp FAdresseDistante;
  int FEtat = 0;
  bool FKeepAlive = false;
  bool FConnexionClose = false;  // a Connection line of the request said "close"
  bool FAttenteReponse = false;
  bool FFermeture = false;
  bool FClientGarde = true;   // the current request's client keeps the connection
  bool FFinAnnoncee = false;  // see `FinAnnoncee`
  bool FCorpsAccepte = false;
  bool FDansAnalyse = false;
  bool FSuspendue = false;           // parsing waits for the current answer
  std::size_t FOctetsAvantRequete = 0;  // blank lines and the start of a request line
  std::int64_t FCorpsRestant = 0;
  int FNombreRequetes = 0;
  std::uint64_t FGeneration = 0;
  int FStatut = 0;
  bool FRep = true;
  bool FDeflate = true;
  std::string FSuiviConnexion;
  std::uint32_t FLenTotalHeaderRecept = 0;
  // The first letters (lowered, five bits each) of the first
  // `FLignesInitiales` lines of the header list: a name whose letter is
  // not among them is not looked for.
  std::uint32_t FInitialesEnTetes = 0;
  std::size_t FLignesInitiales = 0;
};
