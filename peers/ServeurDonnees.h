// Our own data server: the server side of the client/server protocol over
// the listening TCP link, for the product's clients.
//
// Each connection has its session (`TSessionServeur`), created when the
// client connects and dropped when it goes. What a client drives, in
// order, and what the server answers:
// - CM_DEMANDER_IDENT_CONNEXION: CM_ENVOYER_IDENT_CONNEXION with the
//   connection's ident, which is also in the frame's header;
// - the client's host description (CM_ENVOYER_HOST) and description text
//   (CM_ENVOYER_INFO_CLIENT) are kept; the server's 361-byte description
//   follows the client's (and answers CM_DEMANDER_HOST): base file name,
//   host, TCP port, the version of the base and the server profile;
// - CM_DEMANDER_INFOS_VERSION: the server's version (8.0.6.x);
// - identification: the user is the one whose login opens the envelope
//   (each user's key is tried); the answer (82 bytes then an envelope) is
//   status 0 with the user and a challenge sealed with the user's login
//   and password, or status 4, an unknown login, with an envelope nobody
//   can open, so that both are longer than 84 bytes;
// - authentication: the challenge must come back through the mask of the
//   identification; the answer (160 bytes then an envelope) is status 0
//   with the connection's data key inside the envelope, never in clear,
//   or status 3 with an envelope of random bytes (also for a built-in
//   account without a password, unless "autoriser_mdpDIZ_vide" allows
//   it); from status 0 on both
//   sides send and read encrypted frames with that key;
// - login (2 bytes): the status granted and the result, `LoginOk`,
//   `MotDePasseIncorrect` (not authenticated), `LoginInconnu` (not
//   identified) or `GroupeInconnu` (no group on the profile asked);
//   CM_ANNULER_LOGIN forgets the user and returns to plain frames;
// - network orders: the user-base fetch (the part shown before login at
//   any time, the whole base once logged in) and service invocations
//   (logged in only, but for the proxy management of
//   peers/GestionProxiesServeur.h) are executed; any other order is answered with the
//   exception order. Answers go back in arrival order.
// - an invocation runs, one at a time, in one net transaction of the served
//   base when it has one, with the session's user as `UtilisateurCourant`
//   and as the connected user every question about rights answers for (on
//   the session's profile, users/connexion/GestionUtilisateurConnecte.h);
//   out parameters, results and raised results go back in the answer, any
//   other exception as an error with its message, rolled back; a method
//   that returns an error result (but for an array operation's, whose items
//   stand alone) is rolled back too, its result still answered. The product
//   base served emits a modification command for each change of its tables
//   into that transaction (net/netbase/NetBaseTrans.h), kept only when it
//   commits: at the outermost commit they reach every logged client, in
//   commit order, as "TCommandeModificationArticle" orders (and
//   "TCommandeModificationParametreBase" for a setter of a parameter block;
//   special authorisation 1) between "CM_DEBUT_REQUETE" and "CM_FIN_REQUETE", before
//   the caller's answer; a rollback sends nothing. On a base without
//   transactions (the small base of rooms), the changes told
//   (`NoterModification`) are pushed all the same so that the clients stay
//   in step;
// - what a call may do is the server's own declaration of its method: a
//   session in consultation is refused every method not allowed in
//   consultation (special authorisation 4), and, while another session
//   holds the exclusive mode, every method not allowed in it (8), with
//   `TResultatBaseDroitsInsuffisants` and nothing changed;
// - an article or parameter command sent by a client is refused ("Ordre non
//   pris en charge par le serveur : %s"): it would skip every check;
// - streams: the base (the base's name, then one sized block per net file,
//   through zlib) and the user's information (one sized block, possibly
//   empty) to a logged client, in blocks of exactly min(asked, remaining)
//   bytes, never empty; the base's stream is compressed once per change
//   of the base, in pieces on worker threads (peers/FluxComprimeParMorceaux.h),
//   and kept for every client; CM_SAUVER_STREAM makes the server ask the client
//   for that stream, acknowledged by "CM_STREAM_BIEN_RECU" once received
//   (also after a refusal, so that the client's wait ends);
// - the exclusive mode (one holder at a time), the long processing
//   (accepted) and requests (refused with one zero byte) are answered; the
//   null order is tolerated; CM_DECONNEXION closes the connection.
//
// Every step is driven by the event loop: nothing waits. A malformed frame
// closes that connection alone, with a journal line; sizes read from a
// client are checked before anything is allocated. Keys and passwords are
// never written to the journal.
//
// Thread contract: main thread only, on the loop given.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/object/Possede.h"
#include "net/netbase/NetBase.h"
#include "net/transport/CommunicationTcp.h"
#include "peers/BaseDemonstration.h"
#include "peers/FluxComprimeParMorceaux.h"
#include "users/gestion/TGestionBaseUtilisateurs.h"

class TInterlocuteur;
class TNetBaseTrans;
class TOrdreInvocationService;
class TOrdreReseau;

struct TypeConfigurationServeur {
  Chaine AdresseLocal = u"127.0.0.1";
  Chaine PortTcp = u"0";  // 0: an ephemeral port
  TypeVersion Version = CreerVersion(u"ZV", 8, 0, 6, 7);
  Chaine Host = u"zvserveur";
  uint32_t IdentProfilServeur = KIdentProfilDemonstration;
  // The user database and the base served; not owned, they outlive the
  // server.
  TGestionBaseUtilisateurs* Utilisateurs = nullptr;
  TNetBase* Base = nullptr;
  // The largest stream taken from a client, compressed and inflated.
  uint32_t TailleMaxFluxRecu = 64u << 20;
  // How the streams sent are compressed (level, piece size, workers).
  TypeOptionsCompressionFlux CompressionFlux;
  // One line per event worth knowing (connections, refusals, errors).
  std::function<void(const Chaine&)> Journal;
};

// What the server knows of one connection.
struct TSessionServeur {
  int32_t Ident = 0;
  bool HostRecu = false;
  TypeEnvoiHostClient HostClient;
  Chaine InfoClient;
  // Identification and authentication.
  uint32_t NumeroUtilisateur = 0;  // 0 until identified
  TypeMasqueCryptage Masque{};
  TypeChallenge Challenge{};
  bool Authentifie = false;
  bool Logue = false;
  TypeStatutConnection Statut = NonAutorise;
  uint32_t IdentProfil = 0;
  bool ModeExclusif = false;
  // A stream being sent to the client, compressed (the base's stream is
  // shared by every session sending it, and outlives a change of the base
  // for a transfer under way).
  struct {
    bool EnCours = false;
    uint8_t Genre = 0;
    std::shared_ptr<const TFluxComprimeParMorceaux> Flux;
  } Emission;
  // A stream being received from the client (a save).
  struct {
    bool Demande = false;
    bool EnCours = false;
    uint8_t Genre = 0;
    uint32_t Taille = 0;
    std::vector<uint8_t> Octets;
  } Reception;
};

class TServeurDonnees {
 public:
  TServeurDonnees(plat::EventLoop& ABoucle, TypeConfigurationServeur AConfiguration);
  ~TServeurDonnees();
  TServeurDonnees(const TServeurDonnees&) = delete;
  TServeurDonnees& operator=(const TServeurDonnees&) = delete;

  // Listens; false when the port cannot be taken.
  bool Demarrer();
  // Tells every client (CM_DECONNEXION with the cause) and closes.
  void Arreter(TypeModeDeconnexionApplicatif ACause = MDA_ArretFonctionServeur);
  // The port listened on (0 when stopped).
  uint16_t Port() const;
  // The invocations of services received (the loading of proxies, from the
  // management list and the bases' lists, aside).
  uint32_t InvocationsServices() const { return FInvocationsServices; }
  // The modification commands of the served base pushed to the clients.
  uint32_t CommandesDiffusees() const { return FCommandesDiffusees; }
  // The server's description, as sent over TCP and UDP.
  TypeEnvoiHostServeur HostServeur() const;

  const TSessionServeur* Session(int32_t AIdent) const;
  // Whether a logged session is that user's (a number of the user table).
  // The process's connected-users extension ({4BB83311-...},
  // `IExtensionUtilisateursConnus`) answers from it while the server lives.
  bool UtilisateurConnecte(uint32_t ANumeroUtilisateur) const;
  size_t NombreSessions() const { return FSessions.size(); }
  // The ident of the user on whose behalf an invocation runs, 0 outside.
  uint32_t UtilisateurCourant() const { return FUtilisateurCourant; }
  // The per-user information saved by clients, by user ident.
  const std::map<uint32_t, std::vector<uint8_t>>& InfosUtilisateurs() const { return FInfosUtilisateurs; }
  // Told after the served base committed changes (they were pushed).
  std::function<void()> SurBaseModifiee;
  // A base saved by a client (inflated), with the client's ident.
  std::function<void(int32_t, const std::vector<uint8_t>&)> SurBaseSauvee;

  // Prepares the base stream (compressed) now, so that the first client
  // asking for it is answered at once; the stream is kept, and made again
  // on the next request after the base changed (an invocation, a change
  // told here, a base saved by a client). A base given (`DonnerBase`) is
  // prepared at once too.
  void PreparerFluxBase();
  // How many times the base stream was made.
  uint32_t FluxBaseFaits() const { return FFluxBaseFaits; }
  // The base served is being made elsewhere (on another thread), so the
  // server reads nothing of it until `DonnerBase`: meanwhile the host
  // description names ANomBase and AVersion, and a logged client's request
  // for the base stream and every invocation of a service (but the proxy
  // management's) wait; they are handled once the base is given, in their
  // order of arrival. The handshake, the logins and the user base are
  // answered at once.
  void AttendreBase(const Chaine& ANomBase, const TypeVersion& AVersion);
  // The base is there (nil: it could not be made; what waited is then
  // answered as without a base).
  void DonnerBase(TNetBase* ABase);
  bool BaseAttendue() const { return FBaseAttendue.has_value(); }

  // A change of the served base: wire a base's `SurModification` here.
  // Inside an invocation it is pushed with the invocation's other changes;
  // outside, at once in its own bracket.
  void NoterModification(TNetXi* ATable, T_NetCommande ACommande, uint32_t ANumero);

  TCommunicationTcpEcoute& Lien() { return FLien; }

 private:
  using TTraitement = bool (TServeurDonnees::*)(TSessionServeur&, const uint8_t*, uint32_t);
  void Definir(uint32_t AOrdre, const Chaine& ANom, uint32_t AMin, uint32_t AMax, TTraitement ATraitement);
  void Connexion(int32_t AIdent);
  void Recevoir(int32_t AIdent);
  void Journaliser(const Chaine& ATexte) const;
  void Envoyer(int32_t AIdent, uint32_t AOrdre, const std::vector<uint8_t>& AParametre);

  bool TraiterDemandeIdent(TSessionServeur& S, const uint8_t* P, uint32_t N);
  bool TraiterDemandeHost(TSessionServeur& S, const uint8_t* P, uint32_t N);
  bool TraiterInfoClient(TSessionServeur& S, const uint8_t* P, uint32_t N);
  bool TraiterDemandeVersion(TSessionServeur& S, const uint8_t* P, uint32_t N);
  bool TraiterIdentification(TSessionServeur& S, const uint8_t* P, uint32_t N);
  bool TraiterAuthentification(TSessionServeur& S, const uint8_t* P, uint32_t N);
  bool TraiterLogin(TSessionServeur& S, const uint8_t* P, uint32_t N);
  bool TraiterAnnulerLogin(TSessionServeur& S, const uint8_t* P, uint32_t N);
  bool TraiterDemandeStream(TSessionServeur& S, const uint8_t* P, uint32_t N);
  bool TraiterDemandeStreamSuivant(TSessionServeur& S, const uint8_t* P, uint32_t N);
  bool TraiterStreamBienRecu(TSessionServeur& S, const uint8_t* P, uint32_t N);
  bool TraiterSauverStream(TSessionServeur& S, const uint8_t* P, uint32_t N);
  bool TraiterStreamPret(TSessionServeur& S, const uint8_t* P, uint32_t N);
  bool TraiterEnvoiStream(TSessionServeur& S, const uint8_t* P, uint32_t N);
  bool TraiterStreamRefuse(TSessionServeur& S, const uint8_t* P, uint32_t N);
  bool TraiterDemandeModeExclusif(TSessionServeur& S, const uint8_t* P, uint32_t N);
  bool TraiterLibererModeExclusif(TSessionServeur& S, const uint8_t* P, uint32_t N);
  bool TraiterDemandeTraitementLong(TSessionServeur& S, const uint8_t* P, uint32_t N);

  void ExecuterOrdre(int32_t AIdent, const Chaine& ANom, const uint8_t* ABuffer, uint32_t ATaille);
  // What waits for the base (`AttendreBase`): a base stream asked for (no
  // order name) or a network order, with its bytes.
  struct TypeAttenteBase {
    int32_t Ident = 0;
    Chaine NomOrdre;
    std::vector<uint8_t> Octets;
  };
  // The answer bytes of an order read from a client.
  std::vector<uint8_t> Executer(TSessionServeur& S, const Chaine& ANom, TOrdreReseau* AOrdre, bool& AExceptionEnvoyee);
  // A service call of a logged session (or the loading of proxies).
  void ExecuterInvocation(TSessionServeur& S, TOrdreInvocationService& AInvocation);
  // Whether the result the called method returned refuses the call, so
  // that its transaction is rolled back.
  static bool ResultatRefuse(const TRef<IResultat>& AResultat);
  // The special authorisations the server declares for the method called
  // (0 for an unknown one).
  static int32_t AutorisationsMethode(const TOrdreInvocationService& AInvocation);
  // Raises the insufficient-rights result for a call the session may not
  // make now.
  void VerifierDroitsInvocation(const TSessionServeur& S, const TOrdreInvocationService& AInvocation);
  // The commands the served base committed, to every logged client.
  void DiffuserCommandes(const std::vector<TOrdreReseau*>& ACommandes);
  // The served base's commands come here (nil: none).
  void BrancherBase(TNetBase* ABase);
  // A command to push: its class name (the order's name) and its bytes.
  struct TCommandePoussee {
    Chaine Nom;
    std::vector<uint8_t> Octets;
  };
  void Pousser(std::vector<TCommandePoussee> ACommandes);
  void TerminerReception(TSessionServeur& S);
  void DemanderBlocSuivant(TSessionServeur& S);
  // The base stream and the user-information stream, written into AFlux
  // (before compression).
  void EcrireFluxBase(TStream& AFlux) const;
  void EcrireFluxInfosUtilisateur(const TSessionServeur& S, TStream& AFlux) const;
  // The compressed base stream, made again when the base changed since.
  std::shared_ptr<const TFluxComprimeParMorceaux> FluxBaseComprime();
  uint32_t IdentUtilisateur(const TSessionServeur& S) const;
  void DiffuserModeExclusif(const TSessionServeur& S, bool AActif, bool AValider, uint8_t AAction);

  plat::EventLoop& FBoucle;
  TypeConfigurationServeur FConfiguration;
  TCommunicationTcpEcoute FLien;
  TPossede<TInterlocuteur> FInterlocuteur;  // the orders read are addressed to it
  std::map<int32_t, TSessionServeur> FSessions;
  std::map<uint32_t, std::vector<uint8_t>> FInfosUtilisateurs;
  uint32_t FUtilisateurCourant = 0;
  bool FEnInvocation = false;
  uint32_t FInvocationsServices = 0;
  uint32_t FCommandesDiffusees = 0;
  std::vector<TCommandePoussee> FModifications;  // of the invocation running
  TNetBaseTrans* FBaseBranchee = nullptr;             // whose commands are diffused
  TRef<IInterface> FUtilisateursConnus;               // the extension registered
  TRef<IInterface> FMoteurPlacement;                  // the placement engine registered
  int32_t FDetenteurModeExclusif = 0;
  // The changes of the served base, and the count the kept stream was made
  // at (none kept: the largest count).
  uint64_t FChangementsBase = 0, FChangementsFluxBase = UINT64_MAX;
  std::shared_ptr<const TFluxComprimeParMorceaux> FFluxBaseComprime;
  uint32_t FFluxBaseFaits = 0;
  // While the base is made elsewhere: its name and version, and what waits.
  struct TypeBaseAttendue {
    Chaine Nom;
    TypeVersion Version;
  };
  std::optional<TypeBaseAttendue> FBaseAttendue;
  std::vector<TypeAttenteBase> FAttentesBase;
  std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
};
