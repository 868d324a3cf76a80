/*
 * Connects a client's UDP discovery and TCP link to the login handshake, requests, orders and the
 * exclusive mode. The constructor creates the links and registers the orders; the answers then
 * drive the handshake, each one sending the next step: identification, challenge, authentication,
 * data key, login. The credentials stored before the first step serve all of them. The data client
 * adds a queue that holds modifications while the base is locked and plays or drops them on
 * unlocking. A client built without an event loop has no links, which is why so many methods test
 * SocketTcp() first.
 */
#include "net/client/MvClient.h"

#include <unistd.h>

#include <cstring>

#include "app/system/InformationApplication.h"
#include "foundation/object/Possede.h"
#include "foundation/serial/FormatSerialisation.h"
#include "net/client/LiensBaseUtilisateurs.h"
#include "net/commandes/CommandeModification.h"
#include "data/netbase/NetDonnee.h"
#include "net/orders/ClassesRecevables.h"
#include "net/orders/OrdreReseau.h"
#include "net/transport/TracesReseau.h"

namespace {

// The size of the data key's block: a short string of 60 UTF-16 units.
constexpr size_t TailleCleDonnees = 122;

Chaine NomPosteLocal() {
  char nom[256] = {};
  // One byte less than the buffer is offered, so the zero at its end survives even when the system
  // cuts a long name without terminating it. A failure gives an empty name.
  if (gethostname(nom, sizeof nom - 1) != 0) return {};
  return plat::FromUtf8(nom);
}

// Returns a reference to the one pointer of the process, so that the same function serves to read
// and to set it.
TMvClientDonnees*& ClientDonnees() {
  static TMvClientDonnees* client = nullptr;
  return client;
}

}  // namespace

TMvClientDonnees* ClientDonneesApplication() { return ClientDonnees(); }
// Only the address is kept: the caller still owns the client, and the destructor clears the
// pointer when that client goes.
void DefinirClientDonneesApplication(TMvClientDonnees* AClient) { ClientDonnees() = AClient; }

TMvClient::TMvClient(Chaine APortUdpParDefaut, Chaine APortTcpParDefaut, plat::EventLoop* ABoucle)
    : TMvClientServeur(std::move(APortUdpParDefaut), std::move(APortTcpParDefaut)) {
  // Without a loop there is nothing to attach sockets to: the links are not created and no order
  // is registered.
  if (ABoucle) {
    SetSocketUdp(std::make_unique<TCommunicationUdpClient>(*ABoucle));
    SetSocketTcp(std::make_unique<TCommunicationTcpClient>(*ABoucle));
    TCommunicationUdpClient& udp = *SocketUdpClient();
    udp.SurChangementServeursPresents = [this](TCommunicationUdpClient&) {
      // The owner's handler is looked up at each call, so it may be assigned or replaced after
      // construction.
      if (SurChangementServeursPresents) SurChangementServeursPresents(*this);
    };
    TCommunicationTcpClient& tcp = *SocketTcp();
    // Both links share these two handlers; the link passed as argument tells
    // TraiterReceptionHostServeur which one the record came from.
    for (TCommunicationIp* lien : {static_cast<TCommunicationIp*>(&udp), static_cast<TCommunicationIp*>(&tcp)}) {
      lien->OnRemplirInfosHostClient = [this](TCommunicationIp&, int32_t AIdent, TypeEnvoiHostClient& AHost) {
        RemplirInfosHostClient(AIdent, AHost);
      };
      lien->OnReceptionHostServeur = [this](TCommunicationIp& ALien, int32_t AIdent, const TypeEnvoiHostServeur& AHost) {
        return TraiterReceptionHostServeur(ALien, AIdent, AHost);
      };
    }
    tcp.OnReceptionDebutRequete = [this](TCommunicationTcpClient&) {
      if (TraiterDebutRequete) TraiterDebutRequete(*this);
    };
    tcp.OnReceptionFinRequete = [this](TCommunicationTcpClient&) {
      if (TraiterFinRequete) TraiterFinRequete(*this);
    };
    // These two bracket a lock of the base: the first empties the queues of held modifications,
    // the second plays or drops what they gathered.
    tcp.OnMaJBaseVerrouillee = [this](TCommunicationTcpClient&) { MaJBaseVerrouillee(); };
    tcp.OnDeverrouillageMaJBase = [this](bool AJouer) { DeverrouillageMaJBase(AJouer); };
    // Must follow SetSocketTcp, because it uses SocketTcp() without testing it.
    DefinirOrdresClient();
  }
  // Called from a constructor, this runs TMvClient's own version, whatever a derived class
  // defines. It comes after the links so that the connection mode reaches the TCP one.
  InitialiserParametres();
}

TMvClient::~TMvClient() {
  // Another client may have been registered since, so the pointer is cleared only if it designates
  // this one.
  if (ClientDonnees() == this) ClientDonnees() = nullptr;
}

// Turns the current ports into the defaults, so that a later InitialiserParametres restores these
// and not the ones given to the constructor.
void TMvClient::Loaded() {
  SetPortUdpParDefaut(PortUdpServeur());
  SetPortTcpParDefaut(PortTcpServeur());
}

void TMvClient::InitialiserParametres() {
  TMvClientServeur::InitialiserParametres();
  SetPortUdpServeur(PortUdpParDefaut());
  SetPortTcpServeur(PortTcpParDefaut());
  if (SocketTcp()) SocketTcp()->ModeConnexion = MC_ClientServeur;
}

// The address is kept here even without a link. With one, it must be set before Activer, as
// DemarrerConnexionAuServeur does.
void TMvClient::SetAdresseIpServeur(const Chaine& AValeur) {
  FAdresseIpServeur = AValeur;
  if (SocketTcp()) SocketTcp()->AdresseDistant = AValeur;
}

uint8_t TMvClient::ModeFonctionnement() const {
  // The conditional operator binds last: the result is 0 when the auxiliary base handler says yes
  // or the exclusive mode is on, and 1 otherwise.
  return (SurTraitementPourBaseAuxiliaire && SurTraitementPourBaseAuxiliaire()) || ModeExclusif() ? 0 : 1;
}

void TMvClient::SetInfoClient(const Chaine& ATexte) {
  if (SocketTcp()) SocketTcp()->SetInfoClient(IdentClient(), ATexte);
}

void TMvClient::DefinirOrdresClient() {
  using TTraitement = void (TMvClient::*)(const TypeInfosEchange&, const uint8_t*, uint32_t);
  struct TOrdre {
    uint32_t Id;
    const char16_t* Nom;
    uint32_t Min, Max;
    TTraitement Traitement;
  };
  // Each order is registered with the smallest and largest size of its parameter. The handlers of
  // the one-byte answers read that byte without testing the size, so their minimum must not drop
  // to 0.
  const TOrdre ordres[] = {
      {CM_REPONDRE_IDENTIFICATION, u"CM_REPONDRE_IDENTIFICATION", 82, 582, &TMvClient::TraiterReponseIdentification},
      {CM_REPONDRE_AUTHENTIFICATION, u"CM_REPONDRE_AUTHENTIFICATION", 162, 662,
       &TMvClient::TraiterReponseAuthentification},
      {CM_REPONDRE_LOGIN, u"CM_REPONDRE_LOGIN", 2, 2, &TMvClient::TraiterReponseLogin},
      {CM_REPONDRE_DEM_MODE_EXCLUSIF, u"CM_REPONDRE_DEM_MODE_EXCLUSIF", 1, 1,
       &TMvClient::TraiterReponseDemandeModeExclusif},
      {CM_REPONDRE_LIB_MODE_EXCLUSIF, u"CM_REPONDRE_LIB_MODE_EXCLUSIF", 1, 1,
       &TMvClient::TraiterReponseLiberationModeExclusif},
      {CM_MODE_EXCLUSIF_MODIFIE, u"CM_MODE_EXCLUSIF_MODIFIE", 8, 8, &TMvClient::TraiterChangementModeExclusif},
      {CM_VERROU_MODE_EXCLUSIF_MODIFIE, u"CM_VERROU_MODE_EXCLUSIF_MODIFIE", 2, 2,
       &TMvClient::TraiterChangementVerrouModeExclusif},
  };
  TCommunicationTcpClient& tcp = *SocketTcp();
  // The method pointer is copied into the closure: o refers to a local table that is gone when the
  // order arrives.
  for (const TOrdre& o : ordres)
    tcp.DefinirOrdreReseau(o.Id, o.Nom, o.Min, o.Max,
                           [this, t = o.Traitement](const plat::SocketAddress&, const TypeInfosEchange& AInfos,
                                                    uint32_t, const uint8_t* AParametre, uint32_t ATaille) {
                             (this->*t)(AInfos, AParametre, ATaille);
                             return true;
                           });
  using TTraitementModif = void (TMvClient::*)(const uint8_t*, uint32_t);
  // These accept from 0 bytes to a whole frame, so the sizes are checked further on, when the
  // orders are split and decoded.
  const std::pair<uint32_t, std::pair<const char16_t*, TTraitementModif>> modifs[] = {
      {CM_ENVOYER_ORDRE_MODIF, {u"CM_ENVOYER_ORDRE_MODIF", &TMvClient::TraiterOrdreModification}},
      {CM_ENVOYER_ORDRES_MODIFS, {u"CM_ENVOYER_ORDRES_MODIFS", &TMvClient::TraiterOrdresModifications}},
  };
  for (const auto& [id, o] : modifs)
    tcp.DefinirOrdreReseau(id, o.first, 0, TailleMaxTrame,
                           [this, t = o.second](const plat::SocketAddress&, const TypeInfosEchange&, uint32_t,
                                                const uint8_t* AParametre, uint32_t ATaille) {
                             (this->*t)(AParametre, ATaille);
                             return true;
                           });
  tcp.DefinirOrdreReseau(CM_RECONNEXION, u"CM_RECONNEXION", 0, 0,
                         [this](const plat::SocketAddress&, const TypeInfosEchange&, uint32_t, const uint8_t*,
                                uint32_t) {
                           // The handshake starts again with the logins stored by the last
                           // PreparerDemandeIdentification, without asking the user.
                           SocketTcp()->DemanderIdentification(IdentClient(), FLogin, FLoginEtendu);
                           return true;
                         });
}

// --- Connection and handshake --------------------------------------------------

void TMvClient::DemarrerConnexionAuServeur(const Chaine& AAdresse, const Chaine& APort) {
  if (!SocketTcp()) return;
  // Discovery stops before the TCP connection begins. The address and port are then set before
  // Activer, which needs them.
  if (SocketUdp()) SocketUdp()->Desactiver(MDA_Silencieux, false);
  SetAdresseIpServeur(AAdresse);
  SetPortTcpServeur(APort);
  SocketTcp()->Activer();
}

void TMvClient::DemanderIdentConnexion(int32_t AIdentLocal) {
  if (SocketTcp()) SocketTcp()->DemanderIdentConnexion(AIdentLocal);
}

void TMvClient::PreparerDemandeIdentification(int32_t AIdent, const TypeLoginCrypte& ALogin,
                                              const TypeMotDePasseCrypte& AMotDePasseEtendu,
                                              const TypeLoginCrypte& ALoginEtendu,
                                              const TypeMotDePasseCrypte& AMotDePasse) {
  // A request for another ident changes nothing, so the stored credentials remain those of this
  // client.
  if (AIdent != IdentClient()) return;
  // Kept beyond the request: the passwords are needed later, to derive the key of the server's
  // envelopes and to answer its challenge.
  FLogin = ALogin;
  FMotDePasseEtendu = AMotDePasseEtendu;
  FLoginEtendu = ALoginEtendu;
  FMotDePasse = AMotDePasse;
}

void TMvClient::DemanderIdentification(int32_t AIdent, const TypeLoginCrypte& ALogin,
                                       const TypeMotDePasseCrypte& AMotDePasseEtendu,
                                       const TypeLoginCrypte& ALoginEtendu, const TypeMotDePasseCrypte& AMotDePasse) {
  PreparerDemandeIdentification(AIdent, ALogin, AMotDePasseEtendu, ALoginEtendu, AMotDePasse);
  // Only the logins travel at this step; neither password is passed to the link.
  if (SocketTcp()) SocketTcp()->DemanderIdentification(AIdent, ALogin, ALoginEtendu);
}

void TMvClient::DemanderLogin(int32_t AIdent, TypeStatutConnection AStatut) {
  if (SocketTcp()) SocketTcp()->DemanderLogin(IdentProfilServeur(), AIdent, AStatut);
}

void TMvClient::AnnulerLogin(int32_t AIdent) {
  // 0 stands for this client's own ident.
  if (SocketTcp()) SocketTcp()->AnnulerLogin(AIdent ? AIdent : IdentClient());
}

bool TMvClient::DemanderInfosProfilsServeurs() {
  const TLiensBaseUtilisateurs& l = LiensBaseUtilisateurs();
  // Testing the function first matters: calling an empty std::function throws, whereas an
  // unassigned part must count as false.
  return l.DemanderInfosProfilsServeurs && l.DemanderInfosProfilsServeurs();
}

bool TMvClient::DemanderInfosUtilisateurs() {
  const TLiensBaseUtilisateurs& l = LiensBaseUtilisateurs();
  const bool ok = l.DemanderInfosUtilisateurs && l.DemanderInfosUtilisateurs();
  if (!ok) TracerReseau(u"TMvClient.DemanderInfosUtilisateurs : base utilisateurs non reçue", {});
  // The result of the latest fetch replaces the previous one, so a failure makes
  // CompleterInfosUtilisateurs try again.
  FInfosUtilisateursRecues = ok;
  if (l.SetIdentUtilisateurConnecteSiNecessaire) l.SetIdentUtilisateurConnecteSiNecessaire();
  return ok;
}

// Fetches only when the user base has not come on this connection; DesactivationTcp resets the
// flag.
bool TMvClient::CompleterInfosUtilisateurs() { return FInfosUtilisateursRecues || DemanderInfosUtilisateurs(); }

bool TMvClient::SauverStream(uint8_t AGenreStream) {
  return SocketTcp() && SocketTcp()->SauverStream(SocketTcp()->DuClient(), AGenreStream);
}

bool TMvClient::VersionServeurCompatible(const TypeVersion& AVersion) {
  // The version is stored before the decision, even if it is refused. An assigned handler decides
  // alone; without one and without application information the answer is no.
  FVersionServeur = AVersion;
  if (OnVerifierVersionServeur) return OnVerifierVersionServeur(FVersionServeur);
  const TRef<IInformationApplication> info = InformationApplication();
  return info && VersionsEgales(info->GetVersion(), AVersion, 3);
}

// The order here is login, password, extended login, extended password, unlike the parameters of
// PreparerDemandeIdentification. All are strings once converted, so the compiler does not notice a
// swap, and the envelopes would then stay shut.
Chaine TMvClient::CleEnveloppes() const {
  return CleAuthentification(ConvertirLoginCrypteEnChaine(FLogin), ConvertirMotDePasseCrypteEnChaine(FMotDePasse),
                             ConvertirLoginCrypteEnChaine(FLoginEtendu),
                             ConvertirMotDePasseCrypteEnChaine(FMotDePasseEtendu));
}

void TMvClient::SignalerMotDePasseIncorrect(const TypeInfosEchange& AInfos) {
  // No user is known at this point, so the genre and idents are reported as 0.
  if (SurReponseLogin) SurReponseLogin(AInfos.IdentConnexion, 0, 0, 0, NonAutorise, MotDePasseIncorrect);
}

// Succeeds only if the envelope opens and its content has exactly the expected size. Content of
// another size ends the step silently; a well-formed envelope that stays shut is reported as a
// wrong password.
bool TMvClient::OuvrirEnveloppeServeur(const TypeInfosEchange& AInfos, const uint8_t* AEnveloppe, size_t ATaille,
                                       size_t ATailleAttendue, std::vector<uint8_t>& AClair) {
  if (SocketTcp()->Crypteur().Decrypter(CleEnveloppes(), AEnveloppe, ATaille, AClair))
    return AClair.size() == ATailleAttendue;
  // The server seals its envelopes with the key of the user's own
  // credentials: a whole envelope that does not open means other ones were
  // given. Without this the login would wait for ever.
  if (TClassCryptageClientServeur::EnveloppeBienFormee(AEnveloppe, ATaille)) SignalerMotDePasseIncorrect(AInfos);
  return false;
}

void TMvClient::TraiterReponseIdentification(const TypeInfosEchange& AInfos, const uint8_t* AParametre,
                                             uint32_t ATaille) {
  TypeReponseIdentification r;
  if (ATaille <= 84 || !PourCeClient(AInfos) || !LireEnregistrement(AParametre, ATaille, r)) return;
  // Only an unknown login is reported to the owner; the other non-zero statuses end the step
  // without a call.
  if (r.Statut == 4) {
    if (SurReponseLogin) SurReponseLogin(AInfos.IdentConnexion, 0, 0, 0, NonAutorise, LoginInconnu);
    return;
  }
  if (r.Statut != 0) return;
  // The envelope starts right after the fixed part of the record and takes all the rest.
  const size_t entete = TailleDe<TypeReponseIdentification>();
  std::vector<uint8_t> challenge;
  TypeChallenge c;
  // Only a challenge of its exact size that opens whole goes on; the user
  // is kept only then.
  if (!OuvrirEnveloppeServeur(AInfos, AParametre + entete, ATaille - entete, c.size(), challenge)) return;
  // Kept until the login answer, which does not carry the user and takes it from these fields.
  FGenreUtilisateur = r.GenreUtilisateur;
  FIdentUtilisateur = r.IdentUtilisateur;
  FIdentEtendu = r.IdentEtendu;
  // The copy fits because OuvrirEnveloppeServeur has already required c.size() bytes.
  std::copy(challenge.begin(), challenge.end(), c.begin());
  SocketTcp()->DemanderAuthentification(IdentClient(), c, FLogin, FMotDePasse, FLoginEtendu, FMotDePasseEtendu);
}

void TMvClient::TraiterReponseAuthentification(const TypeInfosEchange& AInfos, const uint8_t* AParametre,
                                               uint32_t ATaille) {
  TypeReponseAuthentification r;
  if (!PourCeClient(AInfos) || !LireEnregistrement(AParametre, ATaille, r)) return;
  if (r.Statut == 3) {
    SignalerMotDePasseIncorrect(AInfos);
    return;
  }
  const size_t entete = TailleDe<TypeReponseAuthentification>();
  // The announced size is checked against what really arrived: with 100 bytes after the header, an
  // announced 101 ends the handshake. The subtraction is unsigned and relies on the header having
  // been read just before.
  if (r.Statut != 0 || r.TailleEnveloppe > ATaille - entete) return;
  std::vector<uint8_t> bloc;
  TypeCleDonnees cle;
  if (!OuvrirEnveloppeServeur(AInfos, AParametre + entete, r.TailleEnveloppe, TailleCleDonnees, bloc)) return;
  try {
    LireEnregistrement(bloc.data(), bloc.size(), cle);
  } catch (const std::exception&) {
    return;  // a key whose length does not fit: the handshake ends
  }
  TCommunicationTcpClient& tcp = *SocketTcp();
  // The same key serves both directions. It is set before DemanderLogin so that the login request
  // already leaves encrypted.
  tcp.InfosFluxEmission = tcp.InfosFluxReception = {GenreTrameCryptee, cle.Cle.EnChaine()};
  std::fill(bloc.begin(), bloc.end(), 0);
  DemanderLogin(IdentClient(), StatutDemande);
}

void TMvClient::TraiterReponseLogin(const TypeInfosEchange& AInfos, const uint8_t* AParametre, uint32_t ATaille) {
  TypeReponseLogin r;
  if (!PourCeClient(AInfos) || !LireEnregistrement(AParametre, ATaille, r)) return;
  // The user base is fetched synchronously before the owner is told, so SurReponseLogin finds it
  // in place. If the fetch fails, the login result is still reported as the server gave it.
  if (r.Resultat == LoginOk) DemanderInfosUtilisateurs();
  if (SurReponseLogin)
    SurReponseLogin(AInfos.IdentConnexion, FGenreUtilisateur, FIdentUtilisateur, FIdentEtendu,
                    static_cast<TypeStatutConnection>(r.Statut), r.Resultat);
}

void TMvClient::DesactivationTcp() {
  TMvClientServeur::DesactivationTcp();
  // The version and the user base belonged to the closed connection; the next one has to obtain
  // them again.
  FVersionServeur = {};
  FInfosUtilisateursRecues = false;
}

bool TMvClient::StreamAutorise(const TypeInfosEchange&, uint8_t AGenreStream) {
  // User information may be streamed at any time, every other genre only while the server's
  // exclusive mode is on.
  return AGenreStream == StreamInfosUtilisateur || (SocketTcp() && SocketTcp()->ModeExclusifServeur());
}

// --- Host records ----------------------------------------------------------------

void TMvClient::RemplirInfosHostClient(int32_t, TypeEnvoiHostClient& AHost) {
  AHost.Genre = GenreApplication();
  // Cut to 31 units; a shorter name is kept whole, and a name the system could not give stays
  // empty.
  AHost.Host.AffecterChaine(NomPosteLocal().substr(0, 31));
}

bool TMvClient::TraiterReceptionHostServeur(TCommunicationIp& ALien, int32_t AIdent, const TypeEnvoiHostServeur& AHost) {
  TCommunicationUdpClient* udp = SocketUdpClient();
  // The automatic connection needs its option, a record that came by UDP and a TCP link. Otherwise
  // the owner's handler decides, and the answer is true if there is none. With no UDP link udp is
  // null, which differs from the address of ALien, so it is not dereferenced below.
  if (!FConnexionTcpAutomatique || &ALien != static_cast<TCommunicationIp*>(udp) || !SocketTcp())
    return !SurReceptionHostServeur || SurReceptionHostServeur(*this, AIdent, AHost);
  const TypeServeur* serveur = udp->TrouverServeurPresent(AIdent);
  if (!serveur) return true;
  // The port comes from the record, but the address is the one the server's datagrams came from.
  SetPortTcpServeur(plat::FromUtf8(std::to_string(AHost.PortTCP)));
  SetAdresseIpServeur(TIPAddress(serveur->Adresse.sin_addr.s_addr).ToString());
  SocketTcp()->Activer();
  // The entry found above belongs to the UDP link's table, so its address is read before that link
  // is deactivated.
  udp->Desactiver(MDA_Aucun, false);
  return false;
}

// --- Requests, messages, exclusive mode ------------------------------------------

int32_t TMvClient::EnvoyerRequeteAuServeur(uint32_t ARequete, uint32_t AValeur, std::vector<uint8_t>* AReponse,
                                           const void* ABuffer, size_t ATaille) {
  // Without a link the result is 0 and AReponse keeps its old content.
  if (!SocketTcp()) return 0;
  std::vector<uint8_t> reponse;
  const int32_t r = EnvoyerRequeteSynchrone(SocketTcp()->DuClient(), ARequete, AValeur, ABuffer, ATaille, reponse);
  // The swap hands over the answer without copying it and discards what AReponse held. A null
  // AReponse means that the caller wants only the code.
  if (AReponse) AReponse->swap(reponse);
  return r;
}

void TMvClient::TransmettreRequeteAuServeur(uint32_t ARequete, uint32_t AValeur, const void* ABuffer, size_t ATaille) {
  // Unlike EnvoyerRequeteAuServeur, this sends the request without collecting an answer.
  if (SocketTcp()) SocketTcp()->EnvoyerRequete(SocketTcp()->DuClient(), ARequete, AValeur, ABuffer, ATaille);
}

void TMvClient::TransmettreOrdreAuServeur(uint32_t AOrdre, const void* ABuffer, size_t ATaille) {
  if (SocketTcp()) SocketTcp()->EnvoyerOrdre(SocketTcp()->DuClient(), AOrdre, ABuffer, ATaille);
}

void TMvClient::EnvoyerMessage(int32_t ADestinataire, TypeGenreMessage AGenre, uint32_t APrmCard,
                               const Chaine& ATexte) {
  if (SocketTcp()) EnvoyerMessage(SocketTcp()->DuClient(ADestinataire), AGenre, ATexte, APrmCard);
}

void TMvClient::EnvoyerMessage(int32_t ADestinataire, const Chaine& ATexte) {
  EnvoyerMessage(ADestinataire, GM_Libre, 0, ATexte);
}

void TMvClient::EnvoyerMessage(const TypeLoginCrypte& ADestinataire, const Chaine& ATexte) {
  if (!SocketTcp()) return;
  TypeMessageStr m;
  m.UtilisateurDest = ADestinataire;
  m.Heure = plat::Now().Value;
  // The text is cut to 255 units; what exceeds them is lost without a trace.
  m.Msg.AffecterChaine(ATexte.substr(0, 255));
  EnvoyerMessage(SocketTcp()->DuClient(), m);
}

void TMvClient::DemanderModeExclusif(TypeActionExclusive AAction) {
  if (SocketTcp()) SocketTcp()->DemanderModeExclusif(SocketTcp()->DuClient(), AAction);
}

bool TMvClient::LibererModeExclusif(bool AValider, TypeActionExclusive AAction, bool ASynchrone) {
  return SocketTcp() && SocketTcp()->LibererModeExclusif(SocketTcp()->DuClient(), AValider, AAction, ASynchrone);
}

bool TMvClient::ActiverTraitementLong(const Chaine& AInfosDemandeur) {
  if (!SocketTcp()) return false;
  SocketTcp()->EnvoyerDemandeTraitementLong(SocketTcp()->DuClient(), true, AInfosDemandeur);
  // The acceptance is read from the link immediately after the request, so the two calls must stay
  // in this order.
  return SocketTcp()->TraitementLongAccepte();
}

bool TMvClient::DesactiverTraitementLong() {
  if (!SocketTcp()) return false;
  SocketTcp()->EnvoyerDemandeTraitementLong(SocketTcp()->DuClient(), false, {});
  return SocketTcp()->TraitementLongAccepte();
}

void TMvClient::VerrouillerMAJ() {
  if (SocketTcp()) SocketTcp()->VerrouillerMaJBase();
}

// True asks for the modifications held during the lock to be played; Retenir passes false to have
// them dropped.
void TMvClient::DeverrouillerMAJ() { DeverrouillerMaJBase(true); }

// --- Orders ----------------------------------------------------------------------

void TMvClient::RecevoirReponseOrdreReseau(const TypeInfosEchange&, const Chaine& ANom, const uint8_t* ABuffer,
                                           uint32_t ATaille) {
  // Answers are matched to orders by position alone: the first one waiting takes the answer. An
  // answer with nothing waiting is traced and ignored.
  if (OrdresEnAttente().empty()) {
    TracerReseau(u"TMvClient.RecevoirReponseOrdreReseau : réponse %s sans ordre en attente", {ANom});
    return;
  }
  // A copy, since the entry is removed from the queue on the next line while its mode and context
  // are still needed.
  const TInfosOrdreEnAttente entree = OrdresEnAttente().front();
  RetirerPremierOrdreEnAttente();
  // A synchronous caller is waiting for the raw bytes and decodes them itself; only an
  // asynchronous answer is deserialised here.
  if (entree.Mode == MEO_Synchrone) {
    TerminerAttente(ABuffer, ATaille);
    return;
  }
  // Declared outside the try block so that the object is still freed at the end when its treatment
  // throws.
  TObject* lu = nullptr;
  try {
    auto* flux = Creer<TMemoryStream>();
    flux->Write(ABuffer, ATaille);
    flux->SetPosition(0);
    {
      TPossede<TBinaryFormatter> f(CreerFormatterPair(flux, true));
      f->SetContexte(entree.Contexte);
      lu = f->DeserialiserObjet(&TFSModeReponse::Classe);
    }
    // An object that is not an order is freed without being treated.
    if (auto* ordre = dynamic_cast<TOrdreReseau*>(lu)) {
      TRef<IResultat> r;
      ordre->TraiterReponseAsynchrone(r);
    }
  } catch (const std::exception& e) {
    TracerReseau(u"TMvClient.RecevoirReponseOrdreReseau (%s) : %s", {ANom, plat::FromUtf8(e.what())});
  }
  Liberer(lu);
}

void TMvClient::ExecuterOrdreReseauRecu(const plat::SocketAddress& AAdresse, const TypeInfosEchange& AInfos,
                                        const Chaine& ANom, int32_t AAutorisations, const uint8_t* ABuffer,
                                        uint32_t ATaille) {
  bool pourMoi = false;
  // Decides from the addressing whether the order concerns this client. With ident 5, GE_Unique
  // keeps only client 5, whereas the two "Sauf" genres keep everyone but client 5; any other genre
  // is ignored.
  switch (AInfos.Genre) {
    case GE_TousConnectes:
    case GE_TousLogues:
      pourMoi = true;
      break;
    case GE_Unique:
      pourMoi = AInfos.IdentConnexion == IdentClient();
      break;
    case GE_TousConnectesSauf:
    case GE_TousLoguesSauf:
      pourMoi = AInfos.IdentConnexion != IdentClient();
      break;
    default:
      break;
  }
  if (!pourMoi) return;
  // The name comes from the network, so it must designate a known class before the content is
  // handed on.
  if (!ClasseOrdreConnue(ANom)) {
    TracerReseau(u"TMvClient.ExecuterOrdreReseauRecu : classe inconnue %s", {ANom});
    return;
  }
  RecevoirOrdreReseau(AAdresse, AInfos, ANom, AAutorisations, ABuffer, ATaille);
}

void TMvClient::TraiterOrdreModification(const uint8_t* AParametre, uint32_t ATaille) {
  if (TraiterOrdreModif) TraiterOrdreModif(*this, AParametre, ATaille);
}

void TMvClient::TraiterOrdresModifications(const uint8_t* AParametre, uint32_t ATaille) {
  size_t position = 0;
  // The parameter is a series of orders, each preceded by its length in 4 bytes. position stays at
  // or below ATaille, so the subtraction cannot wrap. In 10 bytes, a length of 6 takes them all
  // and the loop ends; fewer than 4 bytes left over are ignored.
  while (ATaille - position >= 4) {
    uint32_t longueur;
    std::memcpy(&longueur, AParametre + position, 4);
    position += 4;
    // A length that exceeds the remaining bytes stops the reading, but the orders before it have
    // already been handled.
    if (longueur > ATaille - position) break;
    TraiterOrdreModification(AParametre + position, longueur);
    position += longueur;
  }
}

// --- The data client ---------------------------------------------------------------

void TMvClientDonnees::PreparerDemandeIdentification(int32_t, const TypeLoginCrypte& ALogin,
                                                     const TypeMotDePasseCrypte& AMotDePasseEtendu,
                                                     const TypeLoginCrypte& ALoginEtendu,
                                                     const TypeMotDePasseCrypte& AMotDePasse) {
  // The ident received is replaced by the client's own, so the base class's test on it holds and
  // the credentials are stored.
  TMvClient::PreparerDemandeIdentification(IdentClient(), ALogin, AMotDePasseEtendu, ALoginEtendu, AMotDePasse);
}

void TMvClientDonnees::AnnulerLogin(int32_t AIdent) {
  TMvClient::AnnulerLogin(AIdent);
  // Removes the key from both directions, only after the cancellation has been passed to the link
  // with the key still set.
  if (SocketTcp()) SocketTcp()->InfosFluxEmission = SocketTcp()->InfosFluxReception = {};
}

void TMvClientDonnees::SurDeconnexionApplicatif(int32_t AIdent, TypeModeDeconnexionApplicatif ACause,
                                                double AParametre) {
  // The TCP link goes down before the base class handles the disconnection with its original
  // cause.
  if (SocketTcp()) SocketTcp()->Desactiver(MDA_Aucun, true);
  TMvClient::SurDeconnexionApplicatif(AIdent, ACause, AParametre);
}

bool TMvClientDonnees::TraiterReceptionHostServeur(TCommunicationIp& ALien, int32_t AIdent,
                                                   const TypeEnvoiHostServeur& AHost) {
  // Only a record received by TCP is checked: one that came by UDP describes a server not yet
  // connected to. An incompatible version closes the connection and leaves the profile ident as it
  // was.
  if (&ALien == static_cast<TCommunicationIp*>(SocketTcp()) && !VersionServeurCompatible(AHost.VersionBase)) {
    Desactiver(MDA_VersionsIncompatibles, 0, false);
    return true;
  }
  // Set before the base class runs, since that may start the TCP connection, and DemanderLogin
  // later sends this ident.
  SetIdentProfilServeur(AHost.IdentProfilServeur);
  return TMvClient::TraiterReceptionHostServeur(ALien, AIdent, AHost);
}

void TMvClientDonnees::RemplirInfosHostClient(int32_t AIdent, TypeEnvoiHostClient& AHost) {
  // The owner fills the record first; the base class then writes the genre and the host name over
  // whatever was put there.
  if (RemplirHost) RemplirHost(*this, AIdent, AHost);
  TMvClient::RemplirInfosHostClient(AIdent, AHost);
}

void TMvClientDonnees::TraiterReponseDemandeModeExclusif(const TypeInfosEchange&, const uint8_t* AParametre,
                                                         uint32_t) {
  if (SurReponseDemandeModeExclusif) SurReponseDemandeModeExclusif(*this, AParametre[0] != 0);
}

void TMvClientDonnees::TraiterReponseLiberationModeExclusif(const TypeInfosEchange&, const uint8_t* AParametre,
                                                            uint32_t) {
  if (SurReponseLiberationModeExclusif) SurReponseLiberationModeExclusif(*this, AParametre[0] != 0);
  if (!SocketTcp()) return;
  // Either answer closes the synchronous order of the release: a non-zero byte validates it, zero
  // abandons it.
  if (AParametre[0])
    SocketTcp()->ValiderOrdreSynchrone();
  else
    SocketTcp()->AbandonnerOrdreSynchrone();
}

void TMvClientDonnees::TraiterChangementModeExclusif(const TypeInfosEchange& AInfos, const uint8_t* AParametre,
                                                     uint32_t ATaille) {
  TypeModeExclusifModifie m;
  if (!SocketTcp() || !LireEnregistrement(AParametre, ATaille, m)) return;
  TCommunicationTcpClient& tcp = *SocketTcp();
  // These fields describe the change and are filled first, so that they are up to date when
  // SetModeExclusif runs.
  tcp.ChangementsModeExclusifValides = m.Valider;
  tcp.ActionModeExclusif = static_cast<TypeActionExclusive>(m.Action);
  tcp.IdentDemandeurModeExclusif = m.IdentDemandeur;
  tcp.SetModeExclusif(m.ModeExclusif, static_cast<TypeGenreProcess>(m.GenreProcess), AInfos.IdentConnexion);
}

void TMvClientDonnees::TraiterChangementVerrouModeExclusif(const TypeInfosEchange& AInfos, const uint8_t* AParametre,
                                                           uint32_t ATaille) {
  TypeVerrouModeExclusifModifie v;
  if (!SocketTcp() || !LireEnregistrement(AParametre, ATaille, v)) return;
  SocketTcp()->SetVerrouModeExclusif(v.Verrou, static_cast<TypeGenreProcess>(v.GenreProcess), AInfos.IdentConnexion);
}

bool TMvClientDonnees::Retenir(size_t ATaille) {
  // FLongueurRetenue covers both queues. The min keeps the unsigned subtraction from wrapping once
  // the limit is reached. If the limit were 100 with 70 held, 30 more bytes would pass and 31
  // would not.
  if (ATaille > TailleMaxQueue - std::min(FLongueurRetenue, TailleMaxQueue)) {
    // The working copy would miss changes: the connection goes, and the
    // next one reloads the base.
    TracerReseau(u"TMvClientDonnees : trop de modifications retenues (%d octets), déconnexion",
                 {static_cast<int64_t>(FLongueurRetenue + ATaille)});
    DeverrouillerMaJBase(false);
    if (SocketTcp()) SocketTcp()->Desactiver(MDA_Aucun, true);
    return false;
  }
  FLongueurRetenue += ATaille;
  return true;
}

void TMvClientDonnees::TraiterOrdreModification(const uint8_t* AParametre, uint32_t ATaille) {
  if (!SocketTcp() || !SocketTcp()->GetMaJBaseVerrouillee()) return TMvClient::TraiterOrdreModification(AParametre, ATaille);
  // On refusal the queues have been given up along with the connection, so nothing may be added to
  // them.
  if (!Retenir(ATaille)) return;
  // The orders are stored end to end in one buffer; FOrdres keeps their sizes, without which they
  // could not be separated again.
  FQueue.insert(FQueue.end(), AParametre, AParametre + ATaille);
  FOrdres.push_back(ATaille);
}

bool TMvClientDonnees::OrdreTraiteAilleurs(const plat::SocketAddress& AAdresse, const TypeInfosEchange& AInfos,
                                           const Chaine& ANom, int32_t AAutorisations, const uint8_t* ABuffer,
                                           uint32_t ATaille) {
  // False lets the caller execute the order at once, which is the normal path while the base is
  // not locked.
  if (!SocketTcp() || !SocketTcp()->GetMaJBaseVerrouillee()) return false;
  const TClass classe = ClasseOrdreConnue(ANom);
  // Only orders derived from TCommandeModification are held; the others run even during the lock.
  if (!classe || !classe->InheritsFrom(&TCommandeModification::Classe)) return false;
  // Still true when there is no room: the order must not run alone once the modifications before
  // it have been dropped.
  if (!Retenir(ATaille)) return true;
  // The bytes are copied because they are needed at the unlocking, long after this call has
  // returned.
  FCommandes.push_back({AAdresse, AInfos, ANom, AAutorisations, std::vector<uint8_t>(ABuffer, ABuffer + ATaille)});
  return true;
}

void TMvClientDonnees::MaJBaseVerrouillee() {
  FOrdres.clear();
  FOrdres.reserve(5);
  FQueue.clear();
  FCommandes.clear();
  FLongueurRetenue = 0;
}

void TMvClientDonnees::DeverrouillageMaJBase(bool AJouerCommandes) {
  std::vector<uint32_t> ordres;
  std::vector<uint8_t> queue;
  std::vector<TBufferCommandeModification> commandes;
  // The queues are moved into locals before anything is played, so an order that locks the base
  // again or adds to the queues does not disturb the loops below.
  ordres.swap(FOrdres);
  queue.swap(FQueue);
  commandes.swap(FCommandes);
  FLongueurRetenue = 0;
  // When nothing is to be played, the held modifications disappear with the locals.
  if (!AJouerCommandes) return;
  size_t position = 0;
  for (const uint32_t taille : ordres) {
    // The qualified call bypasses the override of this class, which could hold the order again.
    // With sizes 12 and 20, the orders start at 0 and 12.
    TMvClient::TraiterOrdreModification(queue.data() + position, taille);
    position += taille;
  }
  for (const TBufferCommandeModification& c : commandes) {
    // Caught for each command, so one that fails is traced and the following ones still run.
    try {
      RecevoirOrdreReseau(c.AdresseEmetteur, c.InfosEchange, c.NomOrdre, c.AutorisationsSpeciales, c.Parametre.data(),
                          static_cast<uint32_t>(c.Parametre.size()), false);
    } catch (const std::exception& e) {
      TracerReseau(u"TMvClientDonnees.DeverrouillageMaJBase (%s) : %s", {c.NomOrdre, plat::FromUtf8(e.what())});
    }
  }
}

// --- Applying a modification order ---------------------------------------------------

bool LireCommandeModification(const uint8_t* AParametre, uint32_t ATaille, T_Commande& ACommande) {
  // Reset first, so the part of ZoneDonnees that the order does not fill is zero, and a refused
  // order leaves an empty command.
  ACommande = T_Commande{};
  constexpr size_t entete = 9;
  // The size is tested first, which makes the subtraction and the reading of byte 0 valid even for
  // an empty order. The first byte is checked before the cast to T_NetCommande. A 29-byte order
  // leaves 29 - 9 = 20 bytes for ZoneDonnees.
  if (ATaille < entete || ATaille - entete > sizeof ACommande.ZoneDonnees || AParametre[0] > S) return false;
  ACommande.PourQuoi = static_cast<T_NetCommande>(AParametre[0]);
  // Copied byte by byte because the numbers start at offsets 1 and 5, which are not aligned for a
  // 32-bit read.
  std::memcpy(&ACommande.NumeroNetXi, AParametre + 1, 4);
  std::memcpy(&ACommande.IdentArticle, AParametre + 5, 4);
  std::memcpy(ACommande.ZoneDonnees, AParametre + entete, ATaille - entete);
  return true;
}

// Decodes the order, finds its table and lets the table apply it. An unreadable order or an absent
// table comes back as an error object, not as an exception.
TRef<IErreur> TraiterOrdreModificationRecu(const std::function<TCustomNetTable*(uint32_t)>& ATableDeNumero,
                                           const uint8_t* AParametre, uint32_t ATaille) {
  T_Commande commande;
  if (!LireCommandeModification(AParametre, ATaille, commande))
    return Supports<IErreur>(NouvelleErreur(plat::Format(u"Ordre de modification illisible (%d octets)",
                                                         {static_cast<int64_t>(ATaille)})));
  // An empty function counts as a table that is absent.
  TCustomNetTable* table = ATableDeNumero ? ATableDeNumero(commande.NumeroNetXi) : nullptr;
  if (!table)
    return Supports<IErreur>(NouvelleErreur(
        plat::Format(u"Ordre de modification pour la table %d absente", {static_cast<int64_t>(commande.NumeroNetXi)})));
  // Stays empty unless TraiterCommande fills it, so an empty result means that no error was
  // reported.
  TRef<IErreur> erreur;
  table->TraiterCommande(commande, erreur);
  return erreur;
}
