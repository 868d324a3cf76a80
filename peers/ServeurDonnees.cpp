/*
 * Serves a base and its user database to clients over TCP, as a set of handlers around one link
 * and a table of sessions keyed by connection ident. Recevoir takes frames out of a connection and
 * dispatches them: the small CM_ orders go through Definir to a handler with the session, the
 * serialised network orders go to ExecuterOrdre. A session climbs by steps, identification,
 * authentication, then login, and most handlers test how far it has come before they act.
 * FChangementsBase counts the possible changes of the base and decides when the compressed stream
 * kept for clients is made again. While a base is awaited (AttendreBase), requests that need it
 * are queued, and DonnerBase replays them. Changes made by service calls are gathered or
 * serialised once, then pushed to the logged sessions.
 */
#include "peers/ServeurDonnees.h"

#include <zlib.h>

#include <algorithm>
#include <chrono>

#include "app/runtime/OptionsWrappers.h"
#include "engine/placement/MoteurPlacement.h"
#include "foundation/object/DictionnaireExtensions.h"
#include "foundation/object/Possede.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/FormatSerialisation.h"
#include "net/addresses/IPAddress.h"
#include "net/client/MvClientServeur.h"
#include "net/commandes/CommandeModification.h"
#include "net/netbase/InstanciateurBase.h"
#include "net/netbase/NetBaseTrans.h"
#include "net/orders/ClassesRecevables.h"
#include "net/orders/Interlocuteur.h"
#include "net/orders/ObjetReseau.h"
#include "app/runtime/ResultatTableau.h"
#include "net/services/OrdreInvocationService.h"
#include "net/services/ProxiesBaseCliente.h"
#include "net/services/ProxyGenerique.h"
#include "net/services/ServiceInvocable.h"
#include "platform/crypto/Crypto.h"
#include "platform/exception/Exception.h"
#include "users/connexion/GestionUtilisateurConnecte.h"
#include "users/ordres/OrdresBaseUtilisateurs.h"

namespace {

// The identification and authentication answers, the data key and
// CM_MODE_EXCLUSIF_MODIFIE are the records the client reads
// (net/client/MvClient.h).

// What one block of a stream received may ask for.
constexpr uint32_t TailleBlocDemande = 65536;

// A client connecting loads its proxies: from the management list, then
// from a base's list. Those calls are the way to the product's services,
// not calls of them.
// The management list's services, then each list's own proxies.
bool EstChargementProxies(const TOrdreInvocationService& AInvocation) {
  return AInvocation.IdentifiantCible() == KIdentifiantGestionProxies ||
         AInvocation.Service() == IServiceGestionProxies::IID;
}

// A call that needs the base served: not the loading of proxies, which a
// client does while it connects.
bool AppelSurLaBase(const TOrdreInvocationService& AInvocation) { return !EstChargementProxies(AInvocation); }

std::vector<uint8_t> Aleatoire(size_t ATaille) {
  std::vector<uint8_t> r(ATaille);
  plat::RandomBytes(r.data(), r.size());
  return r;
}

// An envelope that no key the client holds opens: random bytes under a
// random key.
std::vector<uint8_t> EnveloppeOpaque(TClassCryptageClientServeur& ACrypteur, size_t ATaille) {
  // The key is made inside the call below and kept nowhere, so the server cannot reopen the
  // envelope either. ATaille is the size of the clear bytes, not of the result.
  const std::vector<uint8_t> clair = Aleatoire(ATaille);
  return ACrypteur.Crypter(TCustomCodage::GetRandomString(60, false, true, true), clair.data(), clair.size());
}

// ATete is taken by value: a temporary record is extended in place, and a caller's own vector
// would stay as it was.
std::vector<uint8_t> Concatener(std::vector<uint8_t> ATete, const std::vector<uint8_t>& ASuite) {
  ATete.insert(ATete.end(), ASuite.begin(), ASuite.end());
  return ATete;
}

// The bytes of an object written by the formatter of peers.
template <class F>
std::vector<uint8_t> EcrirePair(F AEcrire) {
  auto* flux = Creer<TMemoryStream>();
  TPossede<TBinaryFormatter> f(CreerFormatterPair(flux, true));
  AEcrire(f.get());
  // The bytes are copied into the returned vector while the formatter and its stream are still
  // alive; the result depends on neither.
  const std::string& o = flux->Octets();
  return {o.begin(), o.end()};
}

// The key of a user's envelopes after the identification: the login and the
// password (no extended forms).
Chaine CleUtilisateur(const TypeUtilisateur& AUtilisateur) {
  // Three envelopes rest on this one key: the challenge sent by TraiterIdentification, the
  // client's answer to it, and the data key sent back by TraiterAuthentification. The client
  // derives the same key by itself, so a change here must be made on both sides.
  return CleAuthentification(ConvertirLoginCrypteEnChaine(AUtilisateur.LoginUtilisateur),
                             ConvertirMotDePasseCrypteEnChaine(AUtilisateur.MotDePasse), Chaine(), Chaine());
}

// Run first by the constructor. The handlers below dereference Utilisateurs and its BaseXi without
// a test, and this check is what allows them to.
TGestionBaseUtilisateurs* Verifier(TGestionBaseUtilisateurs* AUtilisateurs) {
  if (!AUtilisateurs || !AUtilisateurs->BaseXi()) throw Exception(u"Le serveur n'a pas de base utilisateurs");
  return AUtilisateurs;
}

// The connected-users extension of the process: a user is connected while
// one of the server's sessions is logged in as that user.
class TUtilisateursConnusServeur : public TObjetInterfacable, public virtual IExtensionUtilisateursConnus {
  ZV_INTERFACES(TObjetInterfacable, IExtensionUtilisateursConnus)
 public:
  explicit TUtilisateursConnusServeur(const TServeurDonnees* AServeur) : TObjetInterfacable(true), Serveur(AServeur) {}
  bool UtilisateurConnu(uint32_t ANumeroUtilisateur) override {
    // The extension is registered for the whole process and may still be referenced after the
    // server is destroyed. The destructor sets Serveur to nil, and from then on the answer is that
    // nobody is connected.
    return Serveur && Serveur->UtilisateurConnecte(ANumeroUtilisateur);
  }
  const TServeurDonnees* Serveur;  // nil once the server is gone
};

}  // namespace

// Builds and wires the server without opening a port; listening starts with Demarrer. The user
// base is checked before the extension and the placement engine are registered, so a configuration
// without one throws with nothing left in the process-wide registries.
TServeurDonnees::TServeurDonnees(plat::EventLoop& ABoucle, TypeConfigurationServeur AConfiguration)
    : FBoucle(ABoucle),
      FConfiguration(std::move(AConfiguration)),
      FLien(ABoucle),
      FInterlocuteur(Creer<TInterlocuteurLocal>()) {
  Verifier(FConfiguration.Utilisateurs);
  BrancherBase(FConfiguration.Base);
  // The reference kept in FUtilisateursConnus is what lets the destructor recognise its own
  // registration later.
  auto* connus = Creer<TUtilisateursConnusServeur>(this);
  FUtilisateursConnus = TRef<IInterface>(static_cast<IExtensionUtilisateursConnus*>(connus));
  EnregistrerExtension<IExtensionUtilisateursConnus>(connus);
  // The placement engine, where the course services run.
  FMoteurPlacement = EnregistrerMoteurPlacement();
  FLien.GenreApplication = GP_Serveur;
  FLien.NomApplication = "ZVSERVEUR";
  FLien.AdresseLocal = FConfiguration.AdresseLocal;
  FLien.PortLocal = FConfiguration.PortTcp;
  // No message box on a server: the link's own errors go to the journal
  // (each client's are handled with its connection, below).
  FLien.SurErreurSocket = [this](TCommunicationTcp&, int ACode, TErrorEvent) {
    Journaliser(plat::Format(u"Erreur de socket %d", {ACode}));
  };
  FLien.SurConnexionClient = [this](TCommunicationTcpEcoute&, int32_t AIdent) { Connexion(AIdent); };
  // The exclusive mode is freed when its holder leaves, otherwise no other session could obtain it
  // again. The comparison matters because the client leaving is usually not the holder. Erasing
  // the session also invalidates references to it, which is why callers look sessions up again by
  // ident.
  FLien.SurDeconnexionClient = [this](TCommunicationTcpEcoute&, int32_t AIdent) {
    if (FDetenteurModeExclusif == AIdent) FDetenteurModeExclusif = 0;
    FSessions.erase(AIdent);
    Journaliser(plat::Format(u"Client %d déconnecté", {AIdent}));
  };
  // The client's description is stored first, then answered with the server's own. A description
  // for a connection that has no session is ignored.
  FLien.OnReceptionHostClient = [this](TCommunicationIp&, int32_t AIdent, const TypeEnvoiHostClient& AHost) {
    auto it = FSessions.find(AIdent);
    if (it == FSessions.end()) return;
    it->second.HostClient = AHost;
    it->second.HostRecu = true;
    FLien.EnvoyerHostServeur({AIdent, GE_Unique}, HostServeur());
  };
  // Closes the connection without touching FSessions: the removal of the session belongs to
  // SurDeconnexionClient.
  FLien.OnDeconnexionApplicatif = [this](TCommunicationIp&, int32_t AIdent, TypeModeDeconnexionApplicatif, double) {
    FLien.FermerClient(AIdent);
  };
  // The link lets network orders through whatever the session's state. The login is tested in
  // Executer, once the order has been read and a refusal can travel back as an exception answer.
  FLien.SurTraitementOrdreReseauAutorise = [](int32_t, const Chaine&, int32_t) { return true; };
  FLien.ExecuterOrdreReseau = [this](TCommunicationTcp&, const plat::SocketAddress&, const TypeInfosEchange& AInfos,
                                     const Chaine& ANom, int32_t, const uint8_t* ABuffer, uint32_t ATaille) {
    ExecuterOrdre(AInfos.IdentConnexion, ANom, ABuffer, ATaille);
  };

  // The two numbers are the smallest and largest parameter sizes in bytes. Handlers read P[0], or
  // the first four bytes, without testing N and count on these bounds: CM_LIBERER_MODE_EXCLUSIF,
  // declared 2 and 2, reads P[0] and P[1]. Change a handler's reads and its bounds together.
  Definir(CM_DEMANDER_IDENT_CONNEXION, u"CM_DEMANDER_IDENT_CONNEXION", 4, 4, &TServeurDonnees::TraiterDemandeIdent);
  Definir(CM_DEMANDER_HOST, u"CM_DEMANDER_HOST", 0, 0, &TServeurDonnees::TraiterDemandeHost);
  Definir(CM_ENVOYER_INFO_CLIENT, u"CM_ENVOYER_INFO_CLIENT", 101, 101, &TServeurDonnees::TraiterInfoClient);
  Definir(CM_DEMANDER_INFOS_VERSION, u"CM_DEMANDER_INFOS_VERSION", 0, 0, &TServeurDonnees::TraiterDemandeVersion);
  Definir(CM_DEMANDER_IDENTIFICATION, u"CM_DEMANDER_IDENTIFICATION", 40, 4096,
          &TServeurDonnees::TraiterIdentification);
  Definir(CM_DEMANDER_AUTHENTIFICATION, u"CM_DEMANDER_AUTHENTIFICATION", 40, 4096,
          &TServeurDonnees::TraiterAuthentification);
  Definir(CM_DEMANDER_LOGIN, u"CM_DEMANDER_LOGIN", 8, 8, &TServeurDonnees::TraiterLogin);
  Definir(CM_ANNULER_LOGIN, u"CM_ANNULER_LOGIN", 0, 0, &TServeurDonnees::TraiterAnnulerLogin);
  Definir(CM_DEMANDER_STREAM, u"CM_DEMANDER_STREAM", 1, 1, &TServeurDonnees::TraiterDemandeStream);
  Definir(CM_DEMANDER_STREAM_SUIVANT, u"CM_DEMANDER_STREAM_SUIVANT", 12, 12,
          &TServeurDonnees::TraiterDemandeStreamSuivant);
  Definir(CM_STREAM_BIEN_RECU, u"CM_STREAM_BIEN_RECU", 1, 1, &TServeurDonnees::TraiterStreamBienRecu);
  Definir(CM_SAUVER_STREAM, u"CM_SAUVER_STREAM", 1, 1, &TServeurDonnees::TraiterSauverStream);
  Definir(CM_STREAM_PRET, u"CM_STREAM_PRET", 8, 8, &TServeurDonnees::TraiterStreamPret);
  // The minimum of 7 is a header of 5 bytes, one byte of data and one closing byte.
  // TraiterEnvoiStream computes N - 6 in unsigned arithmetic and relies on it not wrapping.
  Definir(CM_ENVOYER_STREAM, u"CM_ENVOYER_STREAM", 7, TailleMaxTrame, &TServeurDonnees::TraiterEnvoiStream);
  Definir(CM_STREAM_REFUSE, u"CM_STREAM_REFUSE", 8, 8, &TServeurDonnees::TraiterStreamRefuse);
  Definir(CM_DEMANDER_MODE_EXCLUSIF, u"CM_DEMANDER_MODE_EXCLUSIF", 1, 1, &TServeurDonnees::TraiterDemandeModeExclusif);
  Definir(CM_LIBERER_MODE_EXCLUSIF, u"CM_LIBERER_MODE_EXCLUSIF", 2, 2, &TServeurDonnees::TraiterLibererModeExclusif);
  Definir(CM_DEMANDER_TRAITEMENT_LONG, u"CM_DEMANDER_TRAITEMENT_LONG", 403, 403,
          &TServeurDonnees::TraiterDemandeTraitementLong);
}

// Undone in an order that matters: the base stops calling this object, the shared extension loses
// its back pointer, the engine is withdrawn, and then the link goes down while the sessions and
// the configuration still exist.
TServeurDonnees::~TServeurDonnees() {
  *FVivant = false;
  // Removes the diffusion callback, which captures this, from a base that may outlive the server.
  // It also clears the reading context, so it has to run while FInterlocuteur is still there.
  BrancherBase(nullptr);
  if (auto* connus = dynamic_cast<TUtilisateursConnusServeur*>(FUtilisateursConnus.get())) {
    // Done even when the dictionary now holds another server's extension. The removal that follows
    // is conditional for that reason: a server registered later keeps its own.
    connus->Serveur = nullptr;
    if (TSingletonDictionnaireExtensions::GetExtension(IExtensionUtilisateursConnus::IID).get() == FUtilisateursConnus.get())
      TSingletonDictionnaireExtensions::SupprimerExtension(IExtensionUtilisateursConnus::IID);
  }
  RetirerMoteurPlacement(FMoteurPlacement);
  FLien.Desactiver(MDA_Aucun, true);
  FInterlocuteur.Remplacer();  // once the link is down, before the other members
}

void TServeurDonnees::Definir(uint32_t AOrdre, const Chaine& ANom, uint32_t AMin, uint32_t AMax,
                              TTraitement ATraitement) {
  // The session is looked up at the moment the order arrives, since a reference captured here
  // would not survive a disconnection. An order from a connection without a session is dropped,
  // with the same true as a handled one.
  FLien.DefinirOrdreReseau(AOrdre, ANom, AMin, AMax,
                           [this, ATraitement](const plat::SocketAddress&, const TypeInfosEchange& AInfos, uint32_t,
                                               const uint8_t* AParametre, uint32_t ATaille) {
                             auto it = FSessions.find(AInfos.IdentConnexion);
                             if (it == FSessions.end()) return true;
                             return (this->*ATraitement)(it->second, AParametre, ATaille);
                           });
}

bool TServeurDonnees::Demarrer() {
  if (!FLien.Activer()) {
    Journaliser(plat::Format(u"Écoute impossible sur %s:%s", {FLien.AdresseLocal, FLien.PortLocal}));
    return false;
  }
  // Port() is read back from the socket, so that with a configured port of 0 the journal shows the
  // port really obtained.
  Journaliser(plat::Format(u"Serveur de données à l'écoute sur le port %d", {static_cast<int>(Port())}));
  return true;
}

void TServeurDonnees::Arreter(TypeModeDeconnexionApplicatif ACause) {
  // A second call finds the link inactive and does nothing.
  if (FLien.Actif()) FLien.Desactiver(ACause, false);
}

uint16_t TServeurDonnees::Port() const {
  // The port of the listening socket, not the configured text; 0 as long as nothing listens.
  return FLien.Actif() && FLien.Ecoute() ? FLien.Ecoute()->LocalAddress().Port() : 0;
}

namespace {
// The base's file name as the host description carries it.
Chaine NomFichierHost(Chaine ANomBase) {
  // Both separators are accepted whatever the platform: "C:\Bases\Lycee.ztv" and
  // "/srv/zv/Lycee.ztv" both give "Lycee.ztv", and a name without a separator is kept whole. The
  // result is then cut to 50 characters.
  const size_t barre = ANomBase.find_last_of(u"/\\");
  if (barre != Chaine::npos) ANomBase = ANomBase.substr(barre + 1);
  return ANomBase.substr(0, 50);
}
}  // namespace

TypeEnvoiHostServeur TServeurDonnees::HostServeur() const {
  TypeEnvoiHostServeur h;
  // An awaited base comes before a served one. A client connecting while the base is still being
  // made is thus told the name and version it will have, and the same name heads the stream
  // written by EcrireFluxBase.
  h.NomFichier = NomFichierHost(FBaseAttendue       ? FBaseAttendue->Nom
                                : FConfiguration.Base ? FConfiguration.Base->NomBase()
                                                      : Chaine());
  h.Host = FConfiguration.Host.substr(0, 31);
  h.PortTCP = Port();
  h.VersionBase = FBaseAttendue         ? FBaseAttendue->Version
                  : FConfiguration.Base ? FConfiguration.Base->GetVersionBase()
                                        : FConfiguration.Version;
  h.IdentProfilServeur = FConfiguration.IdentProfilServeur;
  return h;
}

// A session counts from its accepted login; one merely identified or authenticated does not.
// Number 0 stands for no user and is refused at once, since sessions that are not identified carry
// it too.
bool TServeurDonnees::UtilisateurConnecte(uint32_t ANumeroUtilisateur) const {
  if (!ANumeroUtilisateur) return false;
  for (const auto& [ident, s] : FSessions)
    if (s.Logue && s.NumeroUtilisateur == ANumeroUtilisateur) return true;
  return false;
}

// Nil for an unknown ident. The pointer is good until that client disconnects, when its record is
// erased.
const TSessionServeur* TServeurDonnees::Session(int32_t AIdent) const {
  auto it = FSessions.find(AIdent);
  return it == FSessions.end() ? nullptr : &it->second;
}

void TServeurDonnees::Journaliser(const Chaine& ATexte) const {
  if (FConfiguration.Journal) FConfiguration.Journal(ATexte);
}

void TServeurDonnees::Envoyer(int32_t AIdent, uint32_t AOrdre, const std::vector<uint8_t>& AParametre) {
  FLien.EnvoyerOrdre({AIdent, GE_Unique}, AOrdre, AParametre.data(), AParametre.size());
}

namespace {

// A client that has not logged in sends small orders only: its frames are
// refused past 64 KiB, and no more than that is held for it.
constexpr uint32_t KTailleMaxTrameAvantLogin = 64 * 1024;

// Before the login a frame announced at 70000 bytes exceeds the 65536 allowed and closes the
// connection in Recevoir; after it the limit is TailleMaxTrame.
uint32_t TailleTramesAdmises(const TSessionServeur& S) { return S.Logue ? TailleMaxTrame : KTailleMaxTrameAvantLogin; }

}  // namespace

// Each connection is read here rather than by the link's own loop, so that
// a frame that cannot be read closes that connection.
void TServeurDonnees::Connexion(int32_t AIdent) {
  // The indexing creates the session record. It exists before the reception callback is set, so
  // the first order read already finds it.
  TSessionServeur& s = FSessions[AIdent];
  s.Ident = AIdent;
  if (TConnexionTcp* c = FLien.Client(AIdent)) {
    c->TailleMaxTrameRecue = TailleTramesAdmises(s);
    c->SurReception = [this, AIdent](TConnexionTcp&) { Recevoir(AIdent); };
    // A socket error ends that connection alone (a frame cut by a refused
    // write leaves the stream unreadable for the client anyway).
    c->SurErreur = [this, AIdent](TConnexionTcp&, int ACode, TErrorEvent AEvenement) {
      Journaliser(plat::Format(u"Client %d : erreur de socket %d (%d), connexion fermée",
                               {AIdent, ACode, static_cast<int>(AEvenement)}));
      FLien.FermerClient(AIdent);
    };
    Journaliser(plat::Format(u"Client %d connecté depuis %s", {AIdent, plat::FromUtf8(c->AdresseDistant().ToString())}));
  }
}

// Handles the frames already received one after another. Client, session and size limit are looked
// up afresh on each turn because the order just handled may have closed the connection, changed
// the login state, or destroyed the server itself; the weak pointer detects the last case without
// touching a member.
void TServeurDonnees::Recevoir(int32_t AIdent) {
  const std::weak_ptr<bool> vivant = FVivant;
  while (!vivant.expired()) {
    TConnexionTcp* c = FLien.Client(AIdent);
    if (!c) return;
    const auto session = FSessions.find(AIdent);
    // A login or its cancellation changes the limit for the very next frame, even when both
    // arrived in the same reception.
    if (session != FSessions.end()) c->TailleMaxTrameRecue = TailleTramesAdmises(session->second);
    TypeTrameRecue trame;
    const TypeLectureTrame lu = LireTrame(c->BufferReception(), c->ReglageReception(), FLien.Crypteur(), trame);
    // The reading uses the connection's current Reception setting. After an authentication the
    // next frame is therefore read with the new data key. Rien means no complete frame yet: what
    // was received stays for the next call.
    if (lu == TypeLectureTrame::Rien) return;
    if (lu == TypeLectureTrame::ErreurProtocole || lu == TypeLectureTrame::TropGrande) {
      Journaliser(lu == TypeLectureTrame::TropGrande
                      ? plat::Format(u"Client %d : trame de plus de %d octets annoncée, connexion fermée",
                                     {AIdent, static_cast<long long>(c->TailleMaxTrameRecue)})
                      : plat::Format(u"Client %d : trame illisible, connexion fermée", {AIdent}));
      // Returns straight after the closing, since c may no longer be valid.
      FLien.FermerClient(AIdent);
      return;
    }
    // The ident is set from the connection that was read, whatever the frame carried. Handlers
    // find the session by it, so a client cannot act in the name of another connection.
    trame.InfosEchange.IdentConnexion = AIdent;
    bool continuer = true;
    DistribuerOrdre(FLien.Registre(), c->AdresseDistant(), trame, continuer);
    if (!continuer) return;
  }
}

// --- Handshake ---

bool TServeurDonnees::TraiterDemandeIdent(TSessionServeur& S, const uint8_t* P, uint32_t N) {
  TypeEnvoiIdentConnexion m;
  // Copied byte by byte because P has no guaranteed alignment. The client's own number goes back
  // beside the ident given by the server, which lets the client match the answer to its request.
  std::memcpy(&m.IdentLocal, P, 4);
  m.Ident = S.Ident;
  Envoyer(S.Ident, CM_ENVOYER_IDENT_CONNEXION, EcrireEnregistrement(m));
  (void)N;
  return true;
}

bool TServeurDonnees::TraiterDemandeHost(TSessionServeur& S, const uint8_t*, uint32_t) {
  FLien.EnvoyerHostServeur({S.Ident, GE_Unique}, HostServeur());
  return true;
}

bool TServeurDonnees::TraiterInfoClient(TSessionServeur& S, const uint8_t* P, uint32_t N) {
  TypeInfoClient info;
  // The description is informative: one that cannot be read is noted in the journal and the
  // connection goes on.
  try {
    if (LireEnregistrement(P, N, info)) S.InfoClient = info.Texte.EnChaine();
  } catch (const std::exception&) {
    Journaliser(plat::Format(u"Client %d : description illisible", {S.Ident}));
  }
  return true;
}

bool TServeurDonnees::TraiterDemandeVersion(TSessionServeur& S, const uint8_t*, uint32_t) {
  TypeEnvoiVersion v;
  v.Version = FConfiguration.Version;
  Envoyer(S.Ident, CM_ENVOYER_INFOS_VERSION, EcrireEnregistrement(v));
  return true;
}

// The client does not name its login. It sends a mask encrypted under a key derived from it, and
// the server tries the key of one user after another until one opens the envelope. The answer
// returns a random challenge under the user's full key, which takes the password to open.
bool TServeurDonnees::TraiterIdentification(TSessionServeur& S, const uint8_t* P, uint32_t N) {
  // A new identification cancels what the session had reached. If it fails, number 0 remains, and
  // an authentication sent afterwards is refused.
  S.NumeroUtilisateur = 0;
  S.Authentifie = S.Logue = false;
  TXiUtilisateur* utilisateurs = FConfiguration.Utilisateurs->BaseXi()->FXiUtilisateur;
  TClassCryptageClientServeur& crypteur = FLien.Crypteur();
  TypeUtilisateur u{};
  std::vector<uint8_t> masque;
  // Numbers run from 1 and may have gaps, which TryGet skips. The loop ends as soon as a user is
  // found, before u is overwritten, so u still holds that user's record when the answer is built
  // below.
  for (uint32_t n = 1; n <= utilisateurs->NumeroMaximal() && !S.NumeroUtilisateur; ++n) {
    if (!utilisateurs->TryGet(n, u)) continue;
    const Chaine cle = CleIdentification(ConvertirLoginCrypteEnChaine(u.LoginUtilisateur), Chaine());
    // The size is compared before the copy because S.Masque has a fixed size.
    if (crypteur.Decrypter(cle, P, N, masque) && masque.size() == S.Masque.size()) {
      std::copy(masque.begin(), masque.end(), S.Masque.begin());
      S.NumeroUtilisateur = n;
    }
  }
  TypeReponseIdentification r;
  std::vector<uint8_t> enveloppe;
  if (S.NumeroUtilisateur) {
    r.GenreUtilisateur = u.GenreUtilisateur;
    r.IdentUtilisateur = u.Ident;
    r.Login = u.LoginUtilisateur;
    r.Statut = 0;
    // Drawn anew for each successful identification and kept in the session, where
    // TraiterAuthentification compares it with the client's answer.
    plat::RandomBytes(S.Challenge.data(), S.Challenge.size());
    enveloppe = crypteur.Crypter(CleUtilisateur(u), S.Challenge.data(), S.Challenge.size());
    Journaliser(plat::Format(u"Client %d : utilisateur %u identifié", {S.Ident, u.Ident}));
  } else {
    r.Statut = 4;
    // The failure carries an envelope too, made from as many clear bytes as a real challenge, so
    // the message keeps the same layout.
    enveloppe = EnveloppeOpaque(crypteur, S.Challenge.size());
    Journaliser(plat::Format(u"Client %d : login inconnu", {S.Ident}));
  }
  Envoyer(S.Ident, CM_REPONDRE_IDENTIFICATION, Concatener(EcrireEnregistrement(r), enveloppe));
  return true;
}

// Checks that the client could open the challenge, which proves it knows the password. The answer
// must open with the user's key and hold the challenge bytes at the places given by the mask sent
// during identification. On success a fresh data key is returned under the user's key and the
// connection switches to it.
bool TServeurDonnees::TraiterAuthentification(TSessionServeur& S, const uint8_t* P, uint32_t N) {
  TClassCryptageClientServeur& crypteur = FLien.Crypteur();
  TypeUtilisateur u{};
  bool accepte = false;
  Chaine cle;
  // The user is read again by number: the record may have changed or gone since the
  // identification.
  if (S.NumeroUtilisateur && FConfiguration.Utilisateurs->BaseXi()->FXiUtilisateur->TryGet(S.NumeroUtilisateur, u)) {
    cle = CleUtilisateur(u);
    std::vector<uint8_t> bloc;
    // The built-in accounts do not open with an empty password unless the
    // installation allows it.
    const bool integreSansMotDePasse = (u.GenreUtilisateur == GU_SuperUtilisateur || u.GenreUtilisateur == GU_Invite) &&
                                       ConvertirMotDePasseCrypteEnChaine(u.MotDePasse).empty() &&
                                       !OptionsCommunProduits.AutoriserMdpDIZVide;
    // The size of 48 is tested before the block is indexed: the mask below yields positions 0 to
    // 31, which all fall inside it.
    if (!integreSansMotDePasse && crypteur.Decrypter(cle, P, N, bloc) && bloc.size() == 48) {
      accepte = true;
      // Byte i of the challenge is looked for at the position given by the low five bits of mask
      // byte i. A mask byte of 37 gives 37 & 31 = 5, so bloc[5] must equal S.Challenge[i]. One
      // difference is enough to refuse.
      for (size_t i = 0; i < S.Challenge.size(); ++i)
        if (bloc[S.Masque[i] & 31] != S.Challenge[i]) accepte = false;
    }
  }
  TypeReponseAuthentification r;
  std::vector<uint8_t> enveloppe;
  Chaine cleDonnees;
  if (accepte) {
    cleDonnees = TCustomCodage::GetRandomString(60, false, true, true);
    TypeCleDonnees c;
    c.Cle = cleDonnees;
    const std::vector<uint8_t> clair = EcrireEnregistrement(c);
    enveloppe = crypteur.Crypter(cle, clair.data(), clair.size());
    r.Statut = 0;
  } else {
    enveloppe = EnveloppeOpaque(crypteur, 122);
    r.Statut = 3;
    // A refused client has to identify itself again, and so gets a new challenge, before another
    // attempt.
    S.NumeroUtilisateur = 0;
  }
  r.TailleEnveloppe = static_cast<uint32_t>(enveloppe.size());
  // Sent before the connection's settings change below: the client finds the data key in this very
  // message and could not read it if it were already encrypted with that key.
  Envoyer(S.Ident, CM_REPONDRE_AUTHENTIFICATION, Concatener(EcrireEnregistrement(r), enveloppe));
  S.Authentifie = accepte;
  if (accepte) {
    // From now on this connection's frames are encrypted both ways.
    if (TConnexionTcp* c = FLien.Client(S.Ident)) c->Emission = c->Reception = {GenreTrameCryptee, cleDonnees};
    Journaliser(plat::Format(u"Client %d : authentifié", {S.Ident}));
  } else {
    Journaliser(plat::Format(u"Client %d : authentification refusée", {S.Ident}));
  }
  return true;
}

// Opens the session on a server profile. The tests go from the user to the password to the group,
// and the first that fails sets the result code. The profile is the one named in the request,
// looked up by ident.
bool TServeurDonnees::TraiterLogin(TSessionServeur& S, const uint8_t* P, uint32_t N) {
  TypeDemandeLogin d;
  LireEnregistrement(P, N, d);
  TBaseXiUtilisateurs* b = FConfiguration.Utilisateurs->BaseXi();
  uint8_t resultat = LoginOk;
  TypeStatutConnection statut = NonAutorise;
  TypeUtilisateur u{};
  if (!S.NumeroUtilisateur || !b->FXiUtilisateur->TryGet(S.NumeroUtilisateur, u)) {
    resultat = LoginInconnu;
  } else if (!S.Authentifie) {
    resultat = MotDePasseIncorrect;
  } else {
    // An ident not known to the user base gives number 0. Both branches below then leave groupe
    // false, and the login ends as GroupeInconnu, for a super user as well.
    const uint32_t profil = b->FXiProfilServeur->IdentEnNumero(d.IdentProfilServeur);
    TypeGenreAutorisation autorisations = GA_Consult;
    bool groupe = false;
    if (TXiUtilisateur::EstSuperUtilisateur(u)) {
      autorisations = GA_Admin;
      groupe = profil != 0;
    } else if (profil) {
      TypeGroupeUtilisateurs g;
      const uint32_t ng = b->FXiAffectationUtilisateur->NumeroGroupeDeLUtilisateurPourLeProfil(S.NumeroUtilisateur,
                                                                                            profil);
      // Without a group for this profile, or with a group number that no longer has a record,
      // groupe stays false.
      if (ng && b->FXiGroupeUtilisateurs->TryGet(ng, g)) {
        autorisations = g.Autorisations;
        groupe = true;
      }
    }
    if (!groupe) {
      resultat = GroupeInconnu;
    } else {
      // What the group allows, never more than what was asked.
      const TypeStatutConnection permis = autorisations <= GA_Modif           ? AutoriseModif
                                          : autorisations == GA_ModifRestreinte ? AutoriseModifRestreinte
                                                                                : AutoriseConsult;
      const TypeStatutConnection demande = d.Statut == DemandeConsult           ? AutoriseConsult
                                           : d.Statut == DemandeModifRestreinte ? AutoriseModifRestreinte
                                                                                : AutoriseModif;
      statut = std::max(permis, demande);
      // From here the session receives pushed commands, may ask for streams and services, and is
      // allowed large frames. Statut and IdentProfil are reused for the rights and the identity of
      // its service calls.
      S.Logue = true;
      S.Statut = statut;
      S.IdentProfil = d.IdentProfilServeur;
    }
  }
  // Two bytes: the status granted, then the result code. On a refusal the status is still its
  // initial NonAutorise.
  Envoyer(S.Ident, CM_REPONDRE_LOGIN, {static_cast<uint8_t>(statut), resultat});
  Journaliser(plat::Format(u"Client %d : login %s", {S.Ident, resultat == LoginOk ? u"accepté" : u"refusé"}));
  return true;
}

bool TServeurDonnees::TraiterAnnulerLogin(TSessionServeur& S, const uint8_t*, uint32_t) {
  // Logue is cleared before the exclusive mode is released below, so the broadcast goes to the
  // other logged sessions and not to this one.
  S.Logue = S.Authentifie = false;
  S.NumeroUtilisateur = 0;
  S.Statut = NonAutorise;
  if (S.ModeExclusif) {
    S.ModeExclusif = false;
    FDetenteurModeExclusif = 0;
    DiffuserModeExclusif(S, false, false, 0);
  }
  // Both directions return to the default frame settings, and the next identification is exchanged
  // as on a new connection.
  if (TConnexionTcp* c = FLien.Client(S.Ident)) c->Emission = c->Reception = TypeInfosFlux{};
  Journaliser(plat::Format(u"Client %d : login annulé", {S.Ident}));
  return true;
}

// --- Streams sent to the client ---

uint32_t TServeurDonnees::IdentUtilisateur(const TSessionServeur& S) const {
  // A session holds the user's number in the table; FInfosUtilisateurs is keyed by the ident
  // obtained here.
  return FConfiguration.Utilisateurs->BaseXi()->FXiUtilisateur->NumeroEnIdent(S.NumeroUtilisateur);
}

// Needs a base: both paths leading here test FConfiguration.Base first. The file name is written
// ahead of the base, in the order the client reads them. An error reported by the base becomes an
// exception, so that a half-written stream is not kept.
void TServeurDonnees::EcrireFluxBase(TStream& AFlux) const {
  TPossede<TBinaryFormatterWithSize> f(Creer<TBinaryFormatterWithSize>(TEncoding::Utf8, true, &AFlux, false));
  Chaine nom = HostServeur().NomFichier.EnChaine();
  f->Write(nom);
  TRef<IErreur> e;
  FConfiguration.Base->EcrireBase(f.get(), e);
  if (e) throw EExceptionEcritureFichier(TRef<IResultat>(e));
}

// Returns the compressed stream shared by the sessions, made again when the base may have changed.
// If it was made at count 7, requests at 7 share it; after a change the count is 8, and the next
// request rebuilds it and records 8. A session still sending the old stream keeps it alive through
// its own pointer.
std::shared_ptr<const TFluxComprimeParMorceaux> TServeurDonnees::FluxBaseComprime() {
  if (FChangementsFluxBase != FChangementsBase) {
    // The stream kept before is dropped first: two are never held at once
    // but by the sessions still sending the old one.
    FFluxBaseComprime.reset();
    FFluxBaseComprime = TFluxComprimeParMorceaux::Construire([this](TStream& AFlux) { EcrireFluxBase(AFlux); },
                                                             FConfiguration.CompressionFlux);
    // Recorded after the construction: if that throws, the counts still differ and the next
    // request tries again.
    FChangementsFluxBase = FChangementsBase;
    ++FFluxBaseFaits;
  }
  return FFluxBaseComprime;
}

// Declares a base that will come later. Clients can already connect, log in and read this name and
// version, while requests for the base stream and service calls go to FAttentesBase until
// DonnerBase.
void TServeurDonnees::AttendreBase(const Chaine& ANomBase, const TypeVersion& AVersion) {
  FBaseAttendue = TypeBaseAttendue{ANomBase, AVersion};
  FConfiguration.Base = nullptr;
  BrancherBase(nullptr);
}

void TServeurDonnees::DonnerBase(TNetBase* ABase) {
  // Cleared first: the requests replayed below run through the same handlers, which would queue
  // them again if a base were still awaited.
  FBaseAttendue.reset();
  FConfiguration.Base = ABase;
  BrancherBase(ABase);
  ++FChangementsBase;
  // Made now, so that the first client asking is answered at once.
  PreparerFluxBase();
  // What waited, in its order; a client gone meanwhile is skipped.
  std::vector<TypeAttenteBase> attentes;
  // Taken out of the member before the replay, so that a request queued by one of the replayed
  // orders cannot alter the list being walked.
  attentes.swap(FAttentesBase);
  const std::weak_ptr<bool> vivant = FVivant;
  for (const TypeAttenteBase& a : attentes) {
    // A replayed order may lead to the destruction of the server; nothing of this object is
    // touched after that.
    if (vivant.expired()) return;
    const auto it = FSessions.find(a.Ident);
    if (it == FSessions.end() || !FLien.Client(a.Ident)) continue;
    // An empty order name marks a request for the base stream, whose single byte is the kind of
    // stream. Any other entry is a network order kept as raw bytes under its name.
    if (a.NomOrdre.empty())
      TraiterDemandeStream(it->second, a.Octets.data(), static_cast<uint32_t>(a.Octets.size()));
    else
      ExecuterOrdre(a.Ident, a.NomOrdre, a.Octets.data(), static_cast<uint32_t>(a.Octets.size()));
  }
}

void TServeurDonnees::PreparerFluxBase() {
  if (!FConfiguration.Base) return;
  try {
    FluxBaseComprime();
  } catch (const std::exception& x) {
    // Made again, and its failure told, when a client asks for it.
    FChangementsFluxBase = UINT64_MAX;
    Journaliser(u"Flux de la base impossible à préparer : " + plat::FromUtf8(x.what()));
  }
}

void TServeurDonnees::EcrireFluxInfosUtilisateur(const TSessionServeur& S, TStream& AFlux) const {
  TMemoryStream bloc;
  auto it = FInfosUtilisateurs.find(IdentUtilisateur(S));
  // A user who has saved nothing gets an empty block rather than a refusal.
  if (it != FInfosUtilisateurs.end()) bloc.Write(it->second.data(), static_cast<int64_t>(it->second.size()));
  // The formatter reads the block from its current position, which after the write is its end.
  bloc.SetPosition(0);
  TPossede<TBinaryFormatterWithSize> f(Creer<TBinaryFormatterWithSize>(TEncoding::Utf8, true, &AFlux, false));
  f->Write(&bloc);
}

bool TServeurDonnees::TraiterDemandeStream(TSessionServeur& S, const uint8_t* P, uint32_t) {
  const uint8_t genre = P[0];
  // A logged client gets no answer yet: its request waits for DonnerBase. One that is not logged
  // in falls through to the refusal below.
  if (FBaseAttendue && S.Logue && genre == StreamBase) {
    FAttentesBase.push_back({S.Ident, Chaine(), {genre}});
    return true;
  }
  bool pret = false;
  const auto debut = std::chrono::steady_clock::now();
  // Released before a new stream is made, so the session does not hold the previous one meanwhile.
  S.Emission.Flux.reset();
  if (S.Logue && (genre == StreamBase || genre == StreamInfosUtilisateur)) {
    try {
      if (genre == StreamBase && FConfiguration.Base) {
        S.Emission.Flux = FluxBaseComprime();
      } else if (genre == StreamInfosUtilisateur) {
        S.Emission.Flux = TFluxComprimeParMorceaux::Construire(
            [this, &S](TStream& AFlux) { EcrireFluxInfosUtilisateur(S, AFlux); }, FConfiguration.CompressionFlux);
      }
      // The size is announced as a signed 32-bit number, so a stream above 2147483647 bytes is
      // refused instead of being announced with a wrong size.
      pret = S.Emission.Flux && S.Emission.Flux->Taille() <= static_cast<uint64_t>(INT32_MAX);
    } catch (const std::exception& x) {
      Journaliser(plat::Format(u"Client %d : flux %s impossible (%s)",
                               {S.Ident, NomGenreStream(genre), plat::FromUtf8(x.what())}));
    }
  }
  if (!pret) {
    // A refusal also ends an emission begun earlier: later block requests from this session get
    // nothing until a stream is announced again.
    S.Emission = {};
    TypeStreamRefuse r;
    r.StreamDemande = genre;
    Envoyer(S.Ident, CM_STREAM_REFUSE, EcrireEnregistrement(r));
    return true;
  }
  S.Emission.EnCours = true;
  S.Emission.Genre = genre;
  TypeInfosStream i;
  i.StreamDemande = genre;
  i.TailleStream = static_cast<int32_t>(S.Emission.Flux->Taille());
  Envoyer(S.Ident, CM_STREAM_PRET, EcrireEnregistrement(i));
  // How long the client waited for the answer: the kept stream of the
  // base answers at once, one made again after a change does not.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - debut);
  Journaliser(plat::Format(u"Client %d : flux %s annoncé en %d ms (%d octets, %d morceaux)",
                           {S.Ident, NomGenreStream(genre), static_cast<int64_t>(ms.count()),
                            static_cast<int64_t>(i.TailleStream),
                            static_cast<int64_t>(S.Emission.Flux->NombreMorceaux())}));
  return true;
}

bool TServeurDonnees::TraiterDemandeStreamSuivant(TSessionServeur& S, const uint8_t* P, uint32_t N) {
  TypeDemandeStreamSuivant d;
  LireEnregistrement(P, N, d);
  // Any position within the stream is answered, in the order asked; one
  // past its end, or of another stream, is not.
  if (!S.Emission.EnCours || d.StreamDemande != S.Emission.Genre || d.PositionStream >= S.Emission.Flux->Taille())
    return true;
  // The last block is cut to what remains. With 150000 bytes in the stream and 65536 asked at
  // position 131072, n is 18928. The subtraction cannot wrap, because the position was tested
  // against the size just above.
  const uint32_t n =
      static_cast<uint32_t>(std::min<uint64_t>(d.Longueur, S.Emission.Flux->Taille() - d.PositionStream));
  if (n == 0) return true;
  TypeEnteteEnvoiStream e;
  e.StreamDemande = d.StreamDemande;
  e.Longueur = n;
  std::vector<uint8_t> p = EcrireEnregistrement(e);
  S.Emission.Flux->Copier(d.PositionStream, n, p);
  // One closing byte follows the data and is not counted in Longueur. TraiterEnvoiStream expects
  // the same layout in the other direction.
  p.push_back(0);
  // The block is compressed already: its frame stores it.
  FLien.EnvoyerOrdre({S.Ident, GE_Unique}, CM_ENVOYER_STREAM, p.data(), p.size(), 0, TypeCompressionTrame::Stockee);
  return true;
}

bool TServeurDonnees::TraiterStreamBienRecu(TSessionServeur& S, const uint8_t* P, uint32_t) {
  // Gives up the session's hold on the stream. A repeated acknowledgement, or one for another
  // kind, changes nothing.
  if (S.Emission.EnCours && P[0] == S.Emission.Genre) S.Emission = {};
  return true;
}

// --- Streams saved by the client ---

bool TServeurDonnees::TraiterSauverStream(TSessionServeur& S, const uint8_t* P, uint32_t) {
  // Saving reverses the roles: the server asks for the stream, the client announces its size in
  // CM_STREAM_PRET, then the server fetches it block by block. A new request is ignored once
  // blocks are being received, but replaces one whose size has not been announced.
  if (!S.Logue || S.Reception.EnCours) return true;
  S.Reception = {};
  S.Reception.Demande = true;
  S.Reception.Genre = P[0];
  Envoyer(S.Ident, CM_DEMANDER_STREAM, {P[0]});
  return true;
}

bool TServeurDonnees::TraiterStreamPret(TSessionServeur& S, const uint8_t* P, uint32_t N) {
  TypeInfosStream i;
  LireEnregistrement(P, N, i);
  // An announcement the server did not ask for, or of another kind, is ignored.
  if (!S.Reception.Demande || i.StreamDemande != S.Reception.Genre) return true;
  // The sign is tested before the conversion, since a negative size would become a huge unsigned
  // one. The upper limit also bounds the memory reserved below.
  if (i.TailleStream <= 0 || static_cast<uint32_t>(i.TailleStream) > FConfiguration.TailleMaxFluxRecu) {
    Journaliser(plat::Format(u"Client %d : flux annoncé de taille %d refusé", {S.Ident, i.TailleStream}));
    TerminerReception(S);
    return true;
  }
  S.Reception.EnCours = true;
  S.Reception.Taille = static_cast<uint32_t>(i.TailleStream);
  S.Reception.Octets.reserve(S.Reception.Taille);
  DemanderBlocSuivant(S);
  return true;
}

void TServeurDonnees::DemanderBlocSuivant(TSessionServeur& S) {
  TypeDemandeStreamSuivant d;
  d.StreamDemande = S.Reception.Genre;
  // The position is the number of bytes already held. One block is requested at a time, the next
  // after the previous has been stored, so the bytes arrive in order and no reordering is needed.
  d.PositionStream = static_cast<uint32_t>(S.Reception.Octets.size());
  d.Longueur = TailleBlocDemande;
  Envoyer(S.Ident, CM_DEMANDER_STREAM_SUIVANT, EcrireEnregistrement(d));
}

bool TServeurDonnees::TraiterEnvoiStream(TSessionServeur& S, const uint8_t* P, uint32_t N) {
  TypeEnteteEnvoiStream e;
  LireEnregistrement(P, N, e);
  if (!S.Reception.EnCours || e.StreamDemande != S.Reception.Genre) return true;
  // Does not wrap: a block longer than what remains is refused below, so the bytes held never
  // exceed the announced size.
  const size_t reste = S.Reception.Taille - S.Reception.Octets.size();
  // Six bytes of the parameter are not data: the 5 of the header and the closing one. A full block
  // of 65536 therefore comes with N = 65542. An empty block is refused as well, since it would
  // make the server ask for the same position without end.
  if (e.Longueur == 0 || e.Longueur > N - 6 || e.Longueur > reste) {
    Journaliser(plat::Format(u"Client %d : bloc de flux invalide, réception abandonnée", {S.Ident}));
    TerminerReception(S);
    return true;
  }
  S.Reception.Octets.insert(S.Reception.Octets.end(), P + 5, P + 5 + e.Longueur);
  if (S.Reception.Octets.size() < S.Reception.Taille) {
    DemanderBlocSuivant(S);
    return true;
  }
  std::vector<uint8_t> clair;
  // The limit applies a second time, to the inflated size: a small compressed stream can expand
  // far beyond the size that was announced.
  if (!DecompresserBorne(S.Reception.Octets.data(), S.Reception.Octets.size(), FConfiguration.TailleMaxFluxRecu,
                         clair)) {
    Journaliser(plat::Format(u"Client %d : flux reçu illisible", {S.Ident}));
  } else if (S.Reception.Genre == StreamInfosUtilisateur) {
    TMemoryStream flux, bloc;
    flux.Write(clair.data(), static_cast<int64_t>(clair.size()));
    flux.SetPosition(0);
    TPossede<TBinaryFormatterWithSize> f(Creer<TBinaryFormatterWithSize>(TEncoding::Utf8, false, &flux, false));
    // A negative result leaves the information saved earlier for this user in place.
    if (f->Read(&bloc) >= 0) {
      const std::string& o = bloc.Octets();
      FInfosUtilisateurs[IdentUtilisateur(S)] = {o.begin(), o.end()};
    }
  } else if (S.Reception.Genre == StreamBase && SurBaseSauvee) {
    // Makes the kept base stream out of date, so the next client asking gets one made after the
    // save.
    ++FChangementsBase;
    SurBaseSauvee(S.Ident, clair);
  }
  TerminerReception(S);
  return true;
}

bool TServeurDonnees::TraiterStreamRefuse(TSessionServeur& S, const uint8_t* P, uint32_t) {
  if (S.Reception.Demande && P[0] == S.Reception.Genre) TerminerReception(S);
  return true;
}

// The acknowledgement closes the client's emission and ends its wait,
// whatever became of the stream.
void TServeurDonnees::TerminerReception(TSessionServeur& S) {
  // Copied first, because the reset on the next line erases it and the acknowledgement must name
  // it.
  const uint8_t genre = S.Reception.Genre;
  S.Reception = {};
  Envoyer(S.Ident, CM_STREAM_BIEN_RECU, {genre});
}

// --- Exclusive mode, long processing ---

void TServeurDonnees::DiffuserModeExclusif(const TSessionServeur& S, bool AActif, bool AValider, uint8_t AAction) {
  TypeModeExclusifModifie m;
  m.GenreProcess = GP_Serveur;
  m.ModeExclusif = AActif;
  m.Valider = AValider;
  m.Action = AAction;
  m.IdentDemandeur = S.Ident;
  // Serialised once for all recipients. The requester is among them if it is logged in, and
  // recognises itself by IdentDemandeur.
  const std::vector<uint8_t> p = EcrireEnregistrement(m);
  for (const auto& [ident, s] : FSessions)
    if (s.Logue) Envoyer(ident, CM_MODE_EXCLUSIF_MODIFIE, p);
}

bool TServeurDonnees::TraiterDemandeModeExclusif(TSessionServeur& S, const uint8_t* P, uint32_t) {
  // The session already holding the mode is granted it again, but the test below then skips the
  // broadcast, as nothing changed for the others.
  const bool accorde = S.Logue && (FDetenteurModeExclusif == 0 || FDetenteurModeExclusif == S.Ident);
  Envoyer(S.Ident, CM_REPONDRE_DEM_MODE_EXCLUSIF, {static_cast<uint8_t>(accorde)});
  if (accorde && !S.ModeExclusif) {
    S.ModeExclusif = true;
    FDetenteurModeExclusif = S.Ident;
    DiffuserModeExclusif(S, true, false, P[0]);
  }
  return true;
}

bool TServeurDonnees::TraiterLibererModeExclusif(TSessionServeur& S, const uint8_t* P, uint32_t) {
  // A session that does not hold the mode gets 0, and nobody is told anything.
  const bool libere = S.ModeExclusif;
  Envoyer(S.Ident, CM_REPONDRE_LIB_MODE_EXCLUSIF, {static_cast<uint8_t>(libere)});
  if (libere) {
    S.ModeExclusif = false;
    FDetenteurModeExclusif = 0;
    DiffuserModeExclusif(S, false, P[0] != 0, P[1]);
  }
  return true;
}

bool TServeurDonnees::TraiterDemandeTraitementLong(TSessionServeur& S, const uint8_t* P, uint32_t N) {
  Envoyer(S.Ident, CM_REPONDRE_TRAITEMENT_LONG, {static_cast<uint8_t>(S.Logue)});
  if (!S.Logue) return true;
  // The other clients learn that a long processing starts or ends.
  const std::vector<uint8_t> etat(P, P + N);
  for (const auto& [ident, s] : FSessions)
    if (s.Logue && ident != S.Ident) Envoyer(ident, CM_TRAITEMENT_LONG_MODIFIE, etat);
  return true;
}

// --- Network orders ---

void TServeurDonnees::ExecuterOrdre(int32_t AIdent, const Chaine& ANom, const uint8_t* ABuffer, uint32_t ATaille) {
  // Reads a serialised order, runs it and sends the answer when one is expected. The object read
  // must be freed on each path: here when it is queued or is not a network order, in Executer
  // otherwise.
  auto it = FSessions.find(AIdent);
  if (it == FSessions.end()) return;
  TSessionServeur& s = it->second;
  auto* flux = Creer<TMemoryStream>();
  flux->Write(ABuffer, ATaille);
  flux->SetPosition(0);
  TPossede<TBinaryFormatter> lecteur(CreerFormatterPair(flux, true));
  // Set before the reading, because references in the order are resolved in the context of the
  // served base installed by BrancherBase.
  lecteur->SetContexte(FInterlocuteur->ContexteSerialisation());
  TObject* lu = nullptr;
  std::vector<uint8_t> reponse;
  Chaine nom = ANom;
  try {
    lu = lecteur->DeserialiserObjet(&TFSModeRequete::Classe);
  } catch (const std::exception& x) {
    Journaliser(plat::Format(u"Client %d : ordre %s illisible (%s)", {AIdent, ANom, plat::FromUtf8(x.what())}));
    Liberer(lu);
    lu = nullptr;
    // An order that cannot be read cannot say whether it expects an answer, so the client is sent
    // an exception in every such case and is not left waiting.
    const Exception erreur(u"Ordre illisible par le serveur");
    reponse = EcrirePair([&](TBinaryFormatter* f) {
      TPossede<TOrdreDeclencherException> o(Creer<TOrdreDeclencherException>(erreur, FInterlocuteur.get()));
      f->SerialiserObjet(o.get(), &TFSModeReponse::Classe);
    });
    nom = u"TOrdreDeclencherException";
  }
  // A call on the base waits for it.
  if (const auto* invocation = dynamic_cast<TOrdreInvocationService*>(lu);
      invocation && FBaseAttendue && AppelSurLaBase(*invocation)) {
    // The object is thrown away and the raw bytes are queued: it was read without the context of
    // the base to come. DonnerBase passes the bytes here again, and they are then read in that
    // context.
    Liberer(lu);
    FAttentesBase.push_back({AIdent, ANom, std::vector<uint8_t>(ABuffer, ABuffer + ATaille)});
    return;
  }
  if (auto* ordre = dynamic_cast<TOrdreReseau*>(lu)) {
    ordre->SetInterlocuteur(FInterlocuteur.get());
    ordre->SetIdentConnexion(static_cast<uint32_t>(AIdent));
    bool exception = false;
    // Asked before the execution, since Executer takes ownership and the order no longer exists
    // when it returns.
    const bool repondre = ordre->ReponseAttendue();
    std::vector<uint8_t> r = Executer(s, ANom, ordre, exception);
    if (repondre) {
      reponse = std::move(r);
      if (exception) nom = u"TOrdreDeclencherException";
    }
    lu = nullptr;
  } else if (lu) {
    Liberer(lu);
  }
  // The client may have gone while the order was running.
  if (!reponse.empty() && FLien.Client(AIdent))
    FLien.RepondreOrdreReseau({AIdent, GE_Unique}, nom, reponse.data(), reponse.size());
}

std::vector<uint8_t> TServeurDonnees::Executer(TSessionServeur& S, const Chaine& ANom, TOrdreReseau* AOrdre,
                                               bool& AExceptionEnvoyee) {
  // Takes ownership, so the order is freed on return whatever happens. The answer is written from
  // it before that, in the normal case as in the error case.
  TPossede<TOrdreReseau> ordre(AOrdre);
  std::vector<uint8_t> reponse;
  try {
    if (auto* fetch = dynamic_cast<TCommandeRecupererBaseUtilisateurs*>(AOrdre)) {
      // The whole base only to a logged user; the profiles to anyone.
      if (!fetch->Partielle() && !S.Logue) throw Exception(u"Base utilisateurs réservée aux utilisateurs connectés");
      if (!fetch->Flux()) throw Exception(u"Demande de base utilisateurs sans flux");
      // The stream that came with the order also carries the answer back; it is emptied so that
      // nothing the client sent is left in it.
      fetch->Flux()->Clear();
      // The partial form carries the server profiles alone: what anybody
      // may read before logging in.
      FConfiguration.Utilisateurs->EcrireDansStream(fetch->Flux(), fetch->Partielle());
    } else if (auto* invocation = dynamic_cast<TOrdreInvocationService*>(AOrdre)) {
      // The proxies are loaded while connecting; every other call needs
      // a login.
      if (!S.Logue && invocation->IdentifiantCible() != KIdentifiantGestionProxies)
        throw Exception(u"Invocation réservée aux utilisateurs connectés");
      ExecuterInvocation(S, *invocation);
    } else {
      throw Exception(plat::Format(u"Ordre non pris en charge par le serveur : %s", {ANom}));
    }
    // Written inside the try: a failure while writing the answer also reaches the client as an
    // exception.
    reponse = EcrirePair([&](TBinaryFormatter* f) { EcrireReponseOrdre(f, AOrdre); });
  } catch (const std::exception& x) {
    AExceptionEnvoyee = true;
    Journaliser(plat::Format(u"Client %d : ordre en erreur (%s)", {S.Ident, plat::FromUtf8(x.what())}));
    reponse = EcrirePair([&](TBinaryFormatter* f) { EcrireReponseOrdre(f, AOrdre, &x); });
  }
  return reponse;
}

void TServeurDonnees::ExecuterInvocation(TSessionServeur& S, TOrdreInvocationService& AInvocation) {
  // Loading the proxies reads the user lists, never the base: the base
  // stream kept stays good (every client loads them while connecting, just
  // before it asks for the base).
  if (EstChargementProxies(AInvocation)) {
    TRef<IResultat> r;
    AInvocation.TraiterLocalement(r);
    return;
  }
  ++FInvocationsServices;
  // Tested before the change is counted and the transaction opened. A refused call raises here,
  // leaves the kept base stream valid, and Executer turns the exception into the answer.
  VerifierDroitsInvocation(S, AInvocation);
  // Counted in advance and whatever the method does: a call that merely reads also causes the
  // stream to be made again at the next request.
  ++FChangementsBase;
  // One net transaction of the served base around the call: what the call
  // changed is kept, and its commands reach the clients, only when it
  // commits; a raised result or error undoes it all.
  TRef<ITransactionBase> transaction;
  if (FConfiguration.Base && FConfiguration.Base->BaseXi())
    transaction = FConfiguration.Base->BaseXi()->CreerTransaction(false);
  FUtilisateurCourant = IdentUtilisateur(S);
  // While this is set, NoterModification gathers its commands in FModifications instead of pushing
  // them, so they can still be dropped if the call is refused.
  FEnInvocation = true;
  FModifications.clear();
  // The invocation state is reset and the changes told meanwhile pushed,
  // whether the call ended or raised.
  const auto terminer = [this] {
    FEnInvocation = false;
    FUtilisateurCourant = 0;
    Pousser(std::move(FModifications));
    FModifications.clear();
  };
  try {
    // Every question about the connected user answers for the session's
    // user, on the session's profile, while the call runs.
    const TPorteeIdentiteAppel identite(IdentiteAppelUtilisateur(
        TRef<IGestionBaseUtilisateurs>(static_cast<IGestionBaseUtilisateurs*>(FConfiguration.Utilisateurs)),
        S.NumeroUtilisateur, S.IdentProfil, S.Statut));
    // Must exist before the call in order to observe its result. It and the identity above end
    // with the try block, so neither is in force any more when terminer pushes the changes.
    TSuiviResultatMethode suivi;
    TRef<IResultat> r;
    AInvocation.TraiterLocalement(r);
    if (transaction && ResultatRefuse(suivi.Resultat())) {
      // The method returned an error without raising: the base is restored and the gathered
      // commands are dropped, otherwise clients would apply changes the server no longer has.
      transaction->Rollback();
      FModifications.clear();
    } else if (transaction) {
      transaction->Commit();
    }
  } catch (...) {
    // Rolled back, nothing changed; without a transaction, what was done
    // stays done and the clients must follow it. The error goes on.
    if (transaction) {
      transaction->Rollback();
      FModifications.clear();
    }
    terminer();
    throw;
  }
  terminer();
}

bool TServeurDonnees::ResultatRefuse(const TRef<IResultat>& AResultat) {
  // A method that returns an error instead of raising it has refused the
  // call: nothing of it is kept. An array operation's result is the
  // exception: each item ran alone, the failed ones already undone, and the
  // items done stand.
  return EstUneErreur(AResultat) && !dynamic_cast<TResultatOperationTableau*>(AResultat.get());
}

int32_t TServeurDonnees::AutorisationsMethode(const TOrdreInvocationService& AInvocation) {
  // Finds the method's declaration in the server's own list of proxies. An unknown target, a
  // service not in the list or an index out of range gives 0, no special permission, so the
  // doubtful cases end up on the strict side in VerifierDroitsInvocation.
  auto* liste = dynamic_cast<TListeProxiesServicesInvocables*>(
      TGestionnaireIdentificationReseau::AccederObjetReseau(AInvocation.IdentifiantCible()));
  if (!liste || !liste->ProxyRecense(AInvocation.Service())) return 0;
  auto* proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(liste->ProxyDeService(AInvocation.Service()).get());
  const int32_t indice = AInvocation.IndiceMethode();
  // The index comes from the client's order. With 5 methods, 0 to 4 are accepted; -1 and 5 give 0.
  if (!proxy || indice < 0 || indice >= proxy->NombreMethodes()) return 0;
  return proxy->InfoMethode(indice).AutorisationsSpeciales;
}

void TServeurDonnees::VerifierDroitsInvocation(const TSessionServeur& S, const TOrdreInvocationService& AInvocation) {
  // What the method allows is the server's own declaration, never what the
  // client's order says. Many operations test no right of their own: a
  // session in consultation is refused every method not allowed in
  // consultation (4), and while another session holds the exclusive mode
  // every method not allowed in it (8).
  const int32_t autorisations = AutorisationsMethode(AInvocation);
  const bool consultation = S.Statut == AutoriseConsult && !TServiceInvocable::AutoriseeEnConsultTemporaire(autorisations);
  // The holder itself is not restricted by its own exclusive mode, and with no holder (0) this
  // test does not apply to anyone.
  const bool exclusif = FDetenteurModeExclusif != 0 && FDetenteurModeExclusif != S.Ident &&
                        !TServiceInvocable::AutoriseeEnModeExclusif(autorisations);
  if (!consultation && !exclusif) return;
  TRef<IResultat> r(static_cast<IResultat*>(Creer<TResultatBaseDroitsInsuffisants>()));
  r->DeclencherException();
}

void TServeurDonnees::DiffuserCommandes(const std::vector<TOrdreReseau*>& ACommandes) {
  // Counted before the commands are sent, so a client that asks for the base in response gets a
  // stream containing these changes.
  ++FChangementsBase;
  FCommandesDiffusees += static_cast<uint32_t>(ACommandes.size());
  std::vector<TCommandePoussee> commandes;
  commandes.reserve(ACommandes.size());
  // Each command is turned into bytes once, and the same bytes go to each session. The orders
  // themselves are not freed here.
  for (TOrdreReseau* c : ACommandes)
    commandes.push_back({Chaine(c->ClassName()),
                         EcrirePair([&](TBinaryFormatter* f) { f->SerialiserObjet(c, &TFSModeRequete::Classe); })});
  Pousser(std::move(commandes));
  // Told last, once the clients have been sent the commands.
  if (SurBaseModifiee) SurBaseModifiee();
}

void TServeurDonnees::BrancherBase(TNetBase* ABase) {
  // What the clients send is read in the served base's context, so that a
  // datum named in an order is the base's own.
  if (FInterlocuteur)
    FInterlocuteur->SetContexteSerialisation(
        ABase ? TRef<IInterface>(static_cast<IContexteSerialisation*>(Creer<TContexteSerialisationNetBase>(ABase)))
              : TRef<IInterface>());
  // Only a TNetBaseTrans can report its commands. Another kind of base, or nil, gives nil here and
  // simply gets no diffusion.
  auto* trans = dynamic_cast<TNetBaseTrans*>(ABase);
  // The same base given again keeps its callback; only the reading context above has been renewed.
  if (trans == FBaseBranchee) return;
  // The former base is released first, otherwise its later changes would still be sent to clients
  // that now follow another base.
  if (FBaseBranchee) FBaseBranchee->SetDiffusionCommandes(nullptr);
  FBaseBranchee = trans;
  if (trans)
    trans->SetDiffusionCommandes([this](const std::vector<TOrdreReseau*>& ACommandes) { DiffuserCommandes(ACommandes); });
}

// Tells the clients of a change to one record of a table. The command is serialised at once, so
// its bytes show the record as it is now, even when they wait for the end of a call. Outside a
// call there is nothing to wait for and they leave immediately.
void TServeurDonnees::NoterModification(TNetXi* ATable, T_NetCommande ACommande, uint32_t ANumero) {
  ++FChangementsBase;
  TPossede<TCommandeModificationArticle> commande(Creer<TCommandeModificationArticle>(ATable, ANumero, ACommande));
  TCommandePoussee poussee{Chaine(commande->ClassName()), EcrirePair([&](TBinaryFormatter* f) {
                              f->SerialiserObjet(commande.get(), &TFSModeRequete::Classe);
                            })};
  if (FEnInvocation)
    FModifications.push_back(std::move(poussee));
  else
    Pousser({std::move(poussee)});
}

void TServeurDonnees::Pousser(std::vector<TCommandePoussee> ACommandes) {
  // Without this, an empty list would still send each client an opening and a closing order with
  // nothing between them.
  if (ACommandes.empty()) return;
  for (const auto& [ident, s] : FSessions) {
    if (!s.Logue) continue;
    const TypeInfosEchange a{ident, GE_Unique};
    // The commands of one push are framed by CM_DEBUT_REQUETE and CM_FIN_REQUETE, so the client
    // can tell where the group begins and ends. The session whose call caused the changes receives
    // them like the others.
    FLien.EnvoyerOrdre(a, CM_DEBUT_REQUETE);
    for (const auto& c : ACommandes)
      FLien.EnvoyerOrdreReseau(a, c.Nom, KAutorisationServeurPrincipal, c.Octets.data(), c.Octets.size());
    FLien.EnvoyerOrdre(a, CM_FIN_REQUETE);
  }
}
