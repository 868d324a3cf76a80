/*
 * Carries framed orders over TCP for both ends of a link: one connection for a client, a map of
 * them for a listener. Bytes read by TConnexionTcp::Lire go through SurReception to the link's
 * frame reader, which calls the handlers registered with DefinirOrdreReseau; answers come back
 * through EnvoyerTrame, which writes at once or queues what the socket refuses. Everything runs on
 * one event loop, and a synchronous order runs that loop nested until its answer arrives. Handlers
 * may therefore close or destroy the link under running code, so lifetime flags are tested after
 * callbacks, and closed connections are freed later by posted tasks.
 */
#include "net/transport/CommunicationTcp.h"

#include <bit>
#include <cstring>
#include <netdb.h>
#include <sys/ioctl.h>

#include "net/addresses/IPAddress.h"
#include "net/transport/NumerosOrdres.h"
#include "net/orders/ClassesRecevables.h"
#include "net/orders/OrdreReseau.h"
#include "foundation/object/Ressources.h"
#include "foundation/serial/FormatSerialisation.h"
#include "platform/crypto/Crypto.h"
#include "ui/I_GestionSkin.h"

namespace {

ZV_RESSOURCE(RS_CauseFermee, u"le serveur a fermé la connexion");
ZV_RESSOURCE(RS_CauseIllisible, u"le serveur a envoyé une trame illisible");
ZV_RESSOURCE(RS_CauseTropGrande_D, u"le serveur a annoncé une trame de plus de %d octets");
ZV_RESSOURCE(RS_CauseSilence_D, u"le serveur n'a rien envoyé en %d s");

// The cause of a frame reading that closes its link; empty when it does not.
Chaine CauseLecture(TypeLectureTrame ALecture, uint32_t ATailleMax) {
  if (ALecture == TypeLectureTrame::ErreurProtocole) return LoadResString(RS_CauseIllisible);
  if (ALecture == TypeLectureTrame::TropGrande)
    return plat::Format(LoadResString(RS_CauseTropGrande_D), {static_cast<long long>(ATailleMax)});
  // Results such as Rien, where the bytes held do not yet make a frame, end up here and leave the
  // link open.
  return Chaine();
}

// The socket side of the buffers over a platform socket.
struct TSocketPlateforme : ISocketOctets {
  explicit TSocketPlateforme(plat::StreamSocket& s) : FSocket(s) {}
  size_t OctetsEnAttente() override {
    int n = 0;
    // A failed ioctl, no data yet and the end of the stream all give 0 here; TConnexionTcp::Lire
    // tells them apart by trying to read one byte.
    return ioctl(FSocket.Descriptor(), FIONREAD, &n) == 0 && n > 0 ? static_cast<size_t>(n) : 0;
  }
  int64_t Recevoir(uint8_t* b, size_t n) override {
    const plat::IoResult r = FSocket.Read(b, n);
    // Here WouldBlock counts as -1 too, unlike in Envoyer, where a full socket gives 0 and -1 is
    // kept for real failures.
    return r.status == plat::IoResult::Ok ? static_cast<int64_t>(r.bytes) : -1;
  }
  int64_t Envoyer(const uint8_t* b, size_t n) override {
    const plat::IoResult r = FSocket.Write(b, n);
    if (r.status == plat::IoResult::Ok) return static_cast<int64_t>(r.bytes);
    return r.status == plat::IoResult::WouldBlock ? 0 : -1;
  }
  // Borrowed: the adapter is a local of Lire or Ecrire and must not outlive the connection's
  // socket.
  plat::StreamSocket& FSocket;
};

}  // namespace

// Accepts a decimal port or a TCP service name, with 0 meaning that no port was found. "8080"
// gives 8080, "70000" is a number out of range and gives 0, and "http" is looked up in the
// system's service table.
uint16_t PortDeTexte(const Chaine& APort) {
  const std::string texte = plat::ToUtf8(APort);
  if (texte.empty()) return 0;
  char* fin = nullptr;
  const unsigned long n = std::strtoul(texte.c_str(), &fin, 10);
  // Reaching the terminator means the whole text was a number. "80x" stops at the x and goes on to
  // the lookup by name.
  if (*fin == '\0') return n <= 65535 ? static_cast<uint16_t>(n) : 0;
  const servent* s = getservbyname(texte.c_str(), "tcp");
  // The service entry holds its port in network byte order.
  return s ? ntohs(static_cast<uint16_t>(s->s_port)) : 0;
}

// --- TConnexionTcp -----------------------------------------------------------

TConnexionTcp::TConnexionTcp(plat::EventLoop& ABoucle, std::unique_ptr<plat::StreamSocket> ASocket)
    : FBoucle(ABoucle), FSocket(std::move(ASocket)) {
  FAdresse = FSocket->PeerAddress();
  // Orders, answers and blocks of a stream are small frames, often two in a
  // row: each leaves at once instead of waiting for the acknowledgement of
  // the one before (which the peer may delay).
  FSocket->SetNoDelay(true);
  // The handlers capture this, which holds because the connection owns the socket that keeps them.
  FSocket->SetReadHandler([this] { Lire(); });
  FSocket->SetWriteHandler([this] { Ecrire(); });
}

// Lire may still be on the stack when a callback destroys the connection: it holds its own
// reference to the flag cleared here and stops on reading it. The timer is cancelled because its
// callback uses this object.
TConnexionTcp::~TConnexionTcp() {
  *FVivante = false;
  if (FTimerKeepAlive != plat::EventLoop::TimerId{}) FBoucle.CancelTimer(FTimerKeepAlive);
}

// May be called again to change the settings: the timer in place is cancelled first, so two never
// run together. With AActif false or an empty AEnvoyer no timer is started, and Activite then has
// nothing to push back.
void TConnexionTcp::DefinirKeepAlive(bool AActif, std::function<void()> AEnvoyer, std::chrono::milliseconds APeriode) {
  if (FTimerKeepAlive != plat::EventLoop::TimerId{}) FBoucle.CancelTimer(FTimerKeepAlive);
  FTimerKeepAlive = {};
  FEnvoyerKeepAlive = std::move(AEnvoyer);
  FPeriodeKeepAlive = APeriode;
  if (AActif && FEnvoyerKeepAlive)
    FTimerKeepAlive = FBoucle.AddTimer(APeriode, [this] { FEnvoyerKeepAlive(); }, true);
}

void TConnexionTcp::Activite() {
  // Every read, write and send pushes the next keep-alive back.
  if (FTimerKeepAlive != plat::EventLoop::TimerId{}) FBoucle.RestartTimer(FTimerKeepAlive, FPeriodeKeepAlive);
}

// Drains the socket into FReception, hands the bytes to SurReception, and only then deals with an
// end of stream, so frames that arrived just before the peer closed are still handled.
void TConnexionTcp::Lire() {
  // A copy of the pointer, not of the flag: it stays readable if SurReception or SurErreur
  // destroys this object.
  std::shared_ptr<bool> vivante = FVivante;
  TSocketPlateforme s(*FSocket);
  bool fini = false;
  int erreur = 0;
  // Past one whole frame of the largest size taken, nothing more is read
  // until the frames held are taken (the socket tells again).
  const size_t borne = static_cast<size_t>(TailleMaxTrameRecue) + TailleEnteteTrame;
  for (;;) {
    // Tested before each read, so the last read may carry the buffer past the limit. Leaving here
    // keeps fini false: the stream has not ended, it is just not read further for now.
    if (FReception.Size() > borne) break;
    if (FReception.LireSocket(s)) continue;
    // Nothing announced: either nothing yet, or the end of the stream.
    uint8_t octet;
    // A single byte settles it: Ok means data came in since the count was taken, WouldBlock means
    // nothing yet, and any other status is the end of the stream or a failure.
    const plat::IoResult r = FSocket->Read(&octet, 1);
    if (r.status == plat::IoResult::Ok) {
      FReception.Put(&octet, 1);
      continue;
    }
    fini = r.status != plat::IoResult::WouldBlock;
    if (r.status == plat::IoResult::Failed) erreur = r.error;
    break;
  }
  Activite();
  if (SurReception) SurReception(*this);
  if (!*vivante) return;
  if (fini) {
    if (erreur && SurErreur) SurErreur(*this, erreur, eeReceive);
    // SurErreur may have destroyed the connection, hence the second test. If it has merely closed
    // it, Terminer does not signal the closing again.
    if (*vivante) Terminer();
  }
}

void TConnexionTcp::Ecrire() {
  TSocketPlateforme s(*FSocket);
  FEmission.EcrireSocket(s);
  Activite();
  // Notices of a writable socket are wanted just while bytes wait; EnvoyerTrame asks for them
  // again when it queues some.
  if (FEmission.EstVide()) FSocket->WantWrite(false);
}

// Sends a frame, encrypted first if Emission asks for it, keeping the byte order of earlier
// frames. On a closed connection the frame is dropped without an error.
void TConnexionTcp::EnvoyerTrame(const std::vector<uint8_t>& ATrame, TClassCryptageClientServeur& ACrypteur) {
  if (!Ouverte()) return;
  const std::vector<uint8_t> cryptee =
      Emission.GenreTrame == GenreTrameCryptee ? CrypterTrame(ATrame, ACrypteur, Emission.Clef) : std::vector<uint8_t>();
  // A reference avoids copying a clear frame; cryptee must live as long as t.
  const std::vector<uint8_t>& t = Emission.GenreTrame == GenreTrameCryptee ? cryptee : ATrame;
  size_t envoye = 0;
  // A direct write is allowed just when nothing waits; otherwise this frame would overtake the
  // rest of an earlier one and break the framing for the peer.
  if (FEmission.EstVide() && FSocket->IsConnected()) {
    // Straight to the socket, the whole frame (header and parameters) in one
    // write; what the socket does not take waits in the emission buffer.
    const plat::IoResult r = FSocket->Write(t.data(), t.size());
    if (r.status == plat::IoResult::Failed) {
      // The frame is dropped; the read side sees the end.
      if (SurErreur) SurErreur(*this, r.error, eeSend);
      // Nothing of the object is touched after SurErreur, which may have closed the connection.
      return;
    }
    envoye = r.bytes;
  } else {
    // Older bytes get their chance first. envoye stays 0, so the whole new frame is queued behind
    // whatever remains.
    Ecrire();
  }
  if (envoye < t.size()) {
    // If the socket took 600 bytes of a 1000-byte frame, the 400 from offset 600 on are queued.
    FEmission.Put(t.data() + envoye, t.size() - envoye);
    // Must follow the Ecrire() above, which turns the notices off when it empties the buffer.
    FSocket->WantWrite(true);
    // A peer that stops reading would make the buffer grow without end: past TailleMaxTrame bytes
    // waiting, the connection is cut and those bytes are lost.
    if (FEmission.Size() > TailleMaxTrame) return Terminer();
  }
  Activite();
}

// Closes without telling the owner, for callers that already know. Bytes not yet sent or handled
// are discarded; Terminer is the variant that signals.
void TConnexionTcp::Fermer() {
  if (FSocket) FSocket->Close();
  FEmission.Clear();
  FReception.Clear();
}

void TConnexionTcp::Terminer() {
  Fermer();
  if (FTerminee) return;
  // Set before the callback, so a Terminer called from within SurFermeture, or after it, does not
  // signal twice.
  FTerminee = true;
  if (SurFermeture) SurFermeture(*this);
}

// --- Keys and masks of the identification ------------------------------------

namespace {

// Puts its length before each text so that different lists cannot give the same key: {"ab", "c"}
// gives "2:ab1:c" and {"a", "bc"} gives "1:a2:bc", where plain joining would give "abc" for both.
// An empty text still counts, as "0:".
Chaine CleDeTextes(std::initializer_list<Chaine> ATextes) {
  Chaine r;
  for (const Chaine& t : ATextes) r += plat::Format(u"%d:%s", {static_cast<int64_t>(t.size()), t});
  return r;
}

}  // namespace

// Key of the first step, made from the logins alone; the second step's key adds the passwords. The
// order of the texts is part of the key, so changing it here would break the exchange with a peer
// that keeps the old order.
Chaine CleIdentification(const Chaine& ALogin, const Chaine& ALoginEtendu) {
  return CleDeTextes({ALogin, ALoginEtendu});
}

Chaine CleAuthentification(const Chaine& ALogin, const Chaine& AMotDePasse, const Chaine& ALoginEtendu,
                           const Chaine& AMotDePasseEtendu) {
  return CleDeTextes({ALogin, AMotDePasse, ALoginEtendu, AMotDePasseEtendu});
}

// Draws a distinct position from 0 to 31 for each byte of the mask. The position sits in the low 5
// bits and the high 3 are random filler, which AppliquerMasque strips.
TypeMasqueCryptage CreerMasqueCryptage() {
  TypeMasqueCryptage masque{};
  // Bit n is set once position n is taken, so the count of set bits gives how many are gone from
  // the 32.
  uint32_t prises = 0;  // positions already chosen
  for (uint8_t& octet : masque) {
    // The i-th free position, uniformly among those left.
    uint32_t rang = plat::RandomBelow(32 - static_cast<uint32_t>(std::popcount(prises)));
    // Walks the positions and counts down rang on the free ones. With 0 and 2 taken and rang 1,
    // position 1 lowers rang to 0, 2 is skipped, and 3 is chosen. The loop ends because rang is
    // below the number of free positions.
    uint32_t position = 0;
    for (;; ++position)
      if (!(prises & (1u << position)) && rang-- == 0) break;
    prises |= 1u << position;
    // Position 3 with filler 5 gives 3 + 5 * 32 = 163, and 163 & 31 is 3 again.
    octet = static_cast<uint8_t>(position | (plat::RandomBelow(8) << 5));
  }
  return masque;
}

// Hides the challenge among random bytes: byte i goes to the position the mask gives for i, and
// the other bytes keep their random values. Whoever holds the mask can pick them out again.
TypeReponseChallenge AppliquerMasque(const TypeMasqueCryptage& AMasque, const TypeChallenge& AChallenge) {
  TypeReponseChallenge r;
  // Must come before the loop, or it would overwrite the challenge bytes.
  plat::RandomBytes(r.data(), r.size());
  // No byte lands on another, as the positions of a mask are distinct.
  for (size_t i = 0; i < AChallenge.size(); ++i) r[AMasque[i] & 31] = AChallenge[i];
  return r;
}

// --- TCommunicationTcp -------------------------------------------------------

TCommunicationTcp::TCommunicationTcp(plat::EventLoop& ABoucle) : FBoucle(ABoucle) {
  Protocole = TCP;
  // The smallest size accepted is that of the header, so a handler starts with enough bytes for
  // it; the length of the buffer that follows is checked by LireEnveloppe.
  DefinirOrdreReseau(CM_ENVOYER_REQUETE, u"CM_ENVOYER_REQUETE", TailleDe<TypeEnteteRequete>(), TailleMaxTrame,
                     [this](const plat::SocketAddress&, const TypeInfosEchange& i, uint32_t, const uint8_t* p,
                            uint32_t n) { return TraiterRequete(i, p, n); });
  DefinirOrdreReseau(CM_ENVOYER_OrdreReseau, u"CM_ENVOYER_OrdreReseau", TailleDe<TypeEnteteOrdreReseau>(),
                     TailleMaxTrame,
                     [this](const plat::SocketAddress& a, const TypeInfosEchange& i, uint32_t, const uint8_t* p,
                            uint32_t n) { return TraiterOrdreReseau(a, i, p, n); });
  // The answer to a request has no header of its own: the payload is passed on as it came and may
  // be empty, hence the minimum of 0.
  DefinirOrdreReseau(CM_REPONDRE_REQUETE, u"CM_REPONDRE_REQUETE", 0, TailleMaxTrame,
                     [this](const plat::SocketAddress&, const TypeInfosEchange& i, uint32_t, const uint8_t* p,
                            uint32_t n) {
                       if (OnReceptionReponseRequete) OnReceptionReponseRequete(i.IdentConnexion, p, n);
                       return true;
                     });
  DefinirOrdreReseau(CM_REPONDRE_OrdreReseau, u"CM_REPONDRE_OrdreReseau", TailleDe<TypeEnteteReponseOrdre>(),
                     TailleMaxTrame,
                     [this](const plat::SocketAddress&, const TypeInfosEchange& i, uint32_t, const uint8_t* p,
                            uint32_t n) { return TraiterReponseOrdreReseau(i, p, n); });
}

// Tasks posted by the derived classes hold weak pointers to this flag and test whether they have
// expired, which happens when the member itself is released, after the derived destructors have
// run.
TCommunicationTcp::~TCommunicationTcp() { *FVivant = false; }

// Unpacks the envelope, asks whether the sender may make this request, then passes it to
// ExecuterRequete, which is left to answer. The return value is true in every case, including a
// dropped or refused request.
bool TCommunicationTcp::TraiterRequete(const TypeInfosEchange& AInfos, const uint8_t* AParametre, uint32_t ATaille) {
  TypeEnteteRequete e;
  const uint8_t* buffer = nullptr;
  // A buffer announced past the payload is dropped.
  if (!LireEnveloppe(AParametre, ATaille, e, buffer)) return true;
  if (TraitementRequeteAutorise(AInfos.IdentConnexion, e.NumeroRequete)) {
    if (ExecuterRequete)
      ExecuterRequete(*this, AInfos.IdentConnexion, e.NumeroRequete, e.ParametreSimple, buffer, e.TailleBuffer);
  } else {
    // A refusal is an answer of one zero byte, so the requester is not left waiting.
    const uint8_t zero = 0;
    RepondreRequete(AInfos, &zero, 1);
  }
  return true;
}

// Same path as TraiterRequete, but the permission depends on the order's name and special
// authorisations, and a refusal has to be built as a serialised order.
bool TCommunicationTcp::TraiterOrdreReseau(const plat::SocketAddress& AAdresse, const TypeInfosEchange& AInfos,
                                           const uint8_t* AParametre, uint32_t ATaille) {
  TypeEnteteOrdreReseau e;
  const uint8_t* buffer = nullptr;
  if (!LireEnveloppe(AParametre, ATaille, e, buffer)) return true;
  const Chaine nom = e.NomOrdre.EnChaine();
  if (TraitementOrdreReseauAutorise(AInfos.IdentConnexion, nom, e.AutorisationsSpeciales)) {
    if (ExecuterOrdreReseau)
      ExecuterOrdreReseau(*this, AAdresse, AInfos, nom, e.AutorisationsSpeciales, buffer, e.TailleBuffer);
  } else {
    RefuserOrdreReseau(AInfos, buffer, e.TailleBuffer);
  }
  return true;
}

// Answers a refused order with a serialised exception, which tells the caller why nothing was
// done. An order that says it expects no answer gets none.
void TCommunicationTcp::RefuserOrdreReseau(const TypeInfosEchange& AInfos, const uint8_t* ABuffer, uint32_t ATaille) {
  // The order is read only to know whether it expects an answer.
  bool repondre = true;
  {
    auto* flux = Creer<TMemoryStream>();
    flux->Write(ABuffer, ATaille);
    flux->SetPosition(0);
    TBinaryFormatter* lecteur = CreerFormatterPair(flux, true);
    TObject* lu = nullptr;
    // A std::exception thrown while reading is absorbed, because the refusal must go out whatever
    // the buffer holds; lu is then still null.
    try {
      lu = lecteur->DeserialiserObjet(&TFSModeRequete::Classe);
      if (auto* ordre = dynamic_cast<TOrdreReseau*>(lu)) repondre = ordre->ReponseAttendue();
    } catch (const std::exception&) {
    }
    Liberer(lu);
    Liberer(lecteur);
  }
  if (!repondre) return;
  auto* flux = Creer<TMemoryStream>();
  TBinaryFormatter* ecrivain = CreerFormatterPair(flux, true);
  const Exception refus(u" Réponse forcée sur requete non autorisée");
  auto* reponse = Creer<TOrdreDeclencherException>(refus, nullptr);
  // Written in answer mode, whereas the order above was read in request mode.
  ecrivain->SerialiserObjet(reponse, &TFSModeReponse::Classe);
  // Copied out before the releases below, so that the sending depends on neither the stream nor
  // the formatter.
  const std::string octets = flux->Octets();
  Liberer(reponse);
  Liberer(ecrivain);
  // The name sent is that of the exception's class, not of the refused order: it tells the
  // receiver what the buffer contains.
  RepondreOrdreReseau(AInfos, NomClasseDe(typeid(TOrdreDeclencherException)), octets.data(), octets.size());
}

bool TCommunicationTcp::TraiterReponseOrdreReseau(const TypeInfosEchange& AInfos, const uint8_t* AParametre,
                                                  uint32_t ATaille) {
  TypeEnteteReponseOrdre e;
  const uint8_t* buffer = nullptr;
  if (!LireEnveloppe(AParametre, ATaille, e, buffer)) return true;
  if (OnReceptionReponseOrdre) OnReceptionReponseOrdre(AInfos, e.NomOrdre.EnChaine(), buffer, e.TailleBuffer);
  return true;
}

// Sends the bytes without an envelope, matching the minimum size of 0 under which
// CM_REPONDRE_REQUETE is registered.
void TCommunicationTcp::RepondreRequete(const TypeInfosEchange& AInfos, const void* ABuffer, size_t ATaille) {
  EnvoyerOrdre(AInfos, CM_REPONDRE_REQUETE, ABuffer, ATaille);
}

// Unlike RepondreRequete, puts a header with the order's name before the bytes;
// TraiterReponseOrdreReseau unpacks it at the other end.
void TCommunicationTcp::RepondreOrdreReseau(const TypeInfosEchange& AInfos, const Chaine& ANomOrdre,
                                            const void* ABuffer, size_t ATaille) {
  TypeEnteteReponseOrdre e;
  e.NomOrdre = ANomOrdre;
  const std::vector<uint8_t> p = EcrireEnveloppe(e, ABuffer, ATaille);
  EnvoyerOrdre(AInfos, CM_REPONDRE_OrdreReseau, p.data(), p.size());
}

// Taking the array by reference makes the compiler refuse a message of another size.
void TCommunicationTcp::EnvoyerMessage(const TypeInfosEchange& AInfos, const uint8_t (&AMessage)[TailleMessageStr]) {
  EnvoyerOrdre(AInfos, CM_ENVOYER_MESSAGE, AMessage, TailleMessageStr);
}

void TCommunicationTcp::RepondreOrdreUtilisateur(int32_t AIdent, bool AResultat, uint32_t AIdentOrdre) {
  TypeReponseOrdreUtil r;
  r.Resultat = AResultat;
  r.Ident = AIdentOrdre;
  const std::vector<uint8_t> p = EcrireEnregistrement(r);
  EnvoyerOrdre(DuClientOuAuClient(AIdent), CM_REPONDRE_ORDRE_UTIL, p.data(), p.size());
}

// Picks the flag of the side named by AGenre and works out who is concerned in AEchange. It
// returns false, and its callers then signal nothing, when the value is already the one asked for
// or the genre is neither server nor client; in the second case AEchange is left as it was.
bool TCommunicationTcp::ChangerDrapeau(bool& ADrapeauClient, bool& ADrapeauServeur, bool AValeur,
                                       TypeGenreProcess AGenre, int32_t AIdent, bool AToutLeMondeSansIdent,
                                       TypeInfosEchange& AEchange) {
  bool* drapeau = nullptr;
  if (AGenre == GP_Serveur) {
    drapeau = &ADrapeauServeur;
    AEchange = DuClientOuATousLesClientsLogues(AIdent);
  } else if (AGenre == GP_Client) {
    drapeau = &ADrapeauClient;
    // With AToutLeMondeSansIdent, ident 0 stands for everyone connected; without it, 0 is treated
    // like any other ident.
    AEchange = AToutLeMondeSansIdent && AIdent == 0 ? AToutLeMondeConnecte() : DuClientOuAuClient(AIdent);
  } else {
    return false;
  }
  if (*drapeau == AValeur) return false;
  *drapeau = AValeur;
  return true;
}

// Does not go through ChangerEtSignaler because its event carries more arguments. The flag is
// already changed when the event runs, so a handler that asks for the same value again gets false
// instead of looping.
bool TCommunicationTcp::SetModeExclusif(bool AValeur, TypeGenreProcess AGenre, int32_t AIdent) {
  TypeInfosEchange e;
  if (!ChangerDrapeau(FModeExclusif, FModeExclusifServeur, AValeur, AGenre, AIdent, false, e)) return false;
  if (OnChangementModeExclusif)
    OnChangementModeExclusif(*this, AValeur, AGenre, e.IdentConnexion, ChangementsModeExclusifValides,
                             ActionModeExclusif, IdentDemandeurModeExclusif);
  ApresChangementModeExclusif();
  return true;
}

// Shared path of the flags whose event has the plain form: change, event, then the AApres step,
// each reached only if the flag really changed.
bool TCommunicationTcp::ChangerEtSignaler(bool& ADrapeauClient, bool& ADrapeauServeur, bool AValeur,
                                          TypeGenreProcess AGenre, int32_t AIdent, const TSurChangementDrapeau& AEvenement,
                                          void (TCommunicationTcp::*AApres)()) {
  TypeInfosEchange e;
  if (!ChangerDrapeau(ADrapeauClient, ADrapeauServeur, AValeur, AGenre, AIdent, true, e)) return false;
  if (AEvenement) AEvenement(*this, AValeur, AGenre, e.IdentConnexion);
  (this->*AApres)();
  return true;
}

bool TCommunicationTcp::SetVerrouModeExclusif(bool AValeur, TypeGenreProcess AGenre, int32_t AIdent) {
  return ChangerEtSignaler(FModeExclusifVerrouille, FModeExclusifVerrouilleServeur, AValeur, AGenre, AIdent,
                           OnChangementVerrouModeExclusif, &TCommunicationTcp::ApresChangementVerrouModeExclusif);
}

bool TCommunicationTcp::SetTraitementLongEnCours(bool AValeur, TypeGenreProcess AGenre, int32_t AIdent) {
  return ChangerEtSignaler(FTraitementLongEnCours, FTraitementLongEnCoursServeur, AValeur, AGenre, AIdent,
                           OnChangementTraitementLongEnCours, &TCommunicationTcp::ApresChangementTraitementLongEnCours);
}

// Clears the client side's flags directly, so neither the events nor the steps after a change run.
void TCommunicationTcp::EffacerDrapeaux() { FModeExclusif = FModeExclusifVerrouille = FTraitementLongEnCours = false; }

void TCommunicationTcp::EffacerDrapeauxServeur() {
  FModeExclusifServeur = FModeExclusifVerrouilleServeur = FTraitementLongEnCoursServeur = false;
}

// Reports a socket error. A SurErreurSocket handler takes over completely: no closing and no
// message follow from here. Without one, the link is closed, except after a failed send, and the
// user is told.
void TCommunicationTcp::ErreurSocket(int ACode, TErrorEvent AEvenement) {
  // Kept in members so that the handler or FermerSurErreur can consult them while the error is
  // being handled.
  FCodeErreur = ACode;
  FErreurEvenement = AEvenement;
  if (SurErreurSocket) return SurErreurSocket(*this, ACode, AEvenement);
  // After a failed send the closing is left to the read side, which meets the end of the stream
  // itself.
  if (AEvenement != eeSend) FermerSurErreur();
  FCodeErreur = 0;
  // Indexed by TErrorEvent, so the order must follow that enumeration; a value past the table gets
  // the general text below.
  static constexpr const char16_t* Textes[] = {u"Erreur générale",
                                               u"Erreur d'envoi",
                                               u"Erreur de lecture",
                                               u"Connexion impossible",
                                               u"Erreur fermeture de connexion",
                                               u"Problème acceptation connexion cliente"};
  const Chaine texte = AEvenement < std::size(Textes) ? Textes[AEvenement] : u"Erreur inconnue";
  // Errors while disconnecting are not shown to the user.
  if (AEvenement == eeDisconnect) return;
  AfficherMessageSkinneAvecDelai(
      plat::Format(u"Une erreur réseau est survenue (\"%s\" sur le socket \"%s\").", {texte, AdresseDistant}) +
          u"\r\n" + u"Vérifier les paramètres de communication et l'état des applications.",
      {}, 5000);
}

// --- TCommunicationTcpClient -------------------------------------------------

TCommunicationTcpClient::TCommunicationTcpClient(plat::EventLoop& ABoucle) : TCommunicationTcp(ABoucle) {
  DefinirOrdresClient();
}

TCommunicationTcpClient::~TCommunicationTcpClient() {
  // Its owner may be going away: the link goes down without news.
  OublierEvenements();
  // Done here because, once the base destructor runs, virtual calls no longer reach this class's
  // DesactiverCommunication.
  if (FActif) Desactiver(MDA_Aucun, true);
  // Also cancels a timer left by a link that was not active.
  FinAttenteServeur();
}

// Stops watching for the server's silence; ArmerDelaiReponse then does nothing until
// ConnexionSocket starts the watch again.
void TCommunicationTcpClient::FinAttenteServeur() {
  FAttenteServeur = false;
  if (FTimerReponse != plat::EventLoop::TimerId{}) FBoucle.CancelTimer(FTimerReponse);
  FTimerReponse = {};
}

// Starts or pushes back the limit on the server's silence. It is called at connection and after
// each reading that gave at least one whole frame; a DelaiReponseServeur of zero or less turns the
// watch off.
void TCommunicationTcpClient::ArmerDelaiReponse() {
  if (!FAttenteServeur || DelaiReponseServeur.count() <= 0) return;
  if (FTimerReponse != plat::EventLoop::TimerId{}) {
    FBoucle.RestartTimer(FTimerReponse, DelaiReponseServeur);
    return;
  }
  FTimerReponse = FBoucle.AddTimer(DelaiReponseServeur, [this] {
    // The one-shot timer has fired, so its id is forgotten before Couper, whose closing reaches
    // FinAttenteServeur and would otherwise cancel it.
    FTimerReponse = {};
    FAttenteServeur = false;
    // Rounded up to whole seconds: 1500 ms is shown as (1500 + 999) / 1000 = 2 s.
    Couper(plat::Format(LoadResString(RS_CauseSilence_D),
                        {static_cast<long long>((DelaiReponseServeur.count() + 999) / 1000)}));
  }, false);
}

// The first cause recorded wins. It has to be set before Terminer, because SurFermeture runs
// within that call and fills in the general cause when it finds none.
void TCommunicationTcpClient::Couper(const Chaine& ACause) {
  if (FCauseDeconnexion.empty()) FCauseDeconnexion = ACause;
  if (FConnexion) FConnexion->Terminer();
}

// Registers the answers a client can receive. Each one's size is given as both minimum and
// maximum, so the handlers can read their payload without checking its length.
void TCommunicationTcpClient::DefinirOrdresClient() {
  // Each handler of the answers: its name, its size and what it does.
  struct TOrdreClient {
    uint32_t Id;
    const char16_t* Nom;
    uint32_t Taille;
    std::function<void(const TypeInfosEchange&, const uint8_t*)> Traiter;
  };
  const TOrdreClient ordres[] = {
      {CM_ENVOYER_INFOS_VERSION, u"CM_ENVOYER_INFOS_VERSION", 272,
       [this](const TypeInfosEchange&, const uint8_t* p) {
         TypeEnvoiVersion v;
         LireEnregistrement(p, 272, v);
         // Stored before the wait is released: DemanderVersionServeur reads it as soon as its
         // synchronous order succeeds.
         FVersionServeur = v.Version;
         ValiderOrdreSynchrone();
       }},
      {CM_ENVOYER_IDENT_CONNEXION, u"CM_ENVOYER_IDENT_CONNEXION", 8,
       [this](const TypeInfosEchange& i, const uint8_t* p) { TraiterIdentConnexion(i, p); }},
      {CM_DEBUT_REQUETE, u"CM_DEBUT_REQUETE", 0,
       [this](const TypeInfosEchange&, const uint8_t*) {
         if (OnReceptionDebutRequete) OnReceptionDebutRequete(*this);
       }},
      {CM_FIN_REQUETE, u"CM_FIN_REQUETE", 0,
       [this](const TypeInfosEchange&, const uint8_t*) {
         if (OnReceptionFinRequete) OnReceptionFinRequete(*this);
       }},
      {CM_REPONDRE_ORDRE_UTIL, u"CM_REPONDRE_ORDRE_UTIL", 5,
       [this](const TypeInfosEchange& i, const uint8_t* p) {
         TypeReponseOrdreUtil r;
         LireEnregistrement(p, 5, r);
         ValiderOrdreSynchrone();
         FResultatOrdreUtilisateur = r.Resultat;
         FIdentOrdreUtilisateur = r.Ident;
         if (SurReceptionReponseOrdreUtilisateur) SurReceptionReponseOrdreUtilisateur(i.IdentConnexion, r.Resultat, r.Ident);
       }},
      {CM_REPONDRE_TRAITEMENT_LONG, u"CM_REPONDRE_TRAITEMENT_LONG", 1,
       [this](const TypeInfosEchange&, const uint8_t* p) {
         // A refusal also completes the synchronous order. The result of
         // EnvoyerDemandeTraitementLong thus says that the server answered, and this field says
         // what it answered.
         FTraitementLongAccepte = p[0] != 0;
         ValiderOrdreSynchrone();
       }},
      {CM_TRAITEMENT_LONG_MODIFIE, u"CM_TRAITEMENT_LONG_MODIFIE", 403,
       [this](const TypeInfosEchange&, const uint8_t* p) {
         TypeEtatTraitementLong t;
         LireEnregistrement(p, 403, t);
         // Goes through the setter with GP_Serveur, so the server's flag changes and the event
         // fires just when the state differs.
         SetTraitementLongEnCours(t.Active, GP_Serveur, 0);
       }},
      {CM_REPONSE_HTTP_VIDE, u"CM_REPONSE_HTTP_VIDE", 0, [](const TypeInfosEchange&, const uint8_t*) {}},
  };
  // Each handler is copied into its lambda because the table is a local and is gone once this
  // method returns.
  for (const TOrdreClient& o : ordres)
    DefinirOrdreReseau(o.Id, o.Nom, o.Taille, o.Taille,
                       [traiter = o.Traiter](const plat::SocketAddress&, const TypeInfosEchange& i, uint32_t,
                                             const uint8_t* p, uint32_t) {
                         traiter(i, p);
                         return true;
                       });
}

// Receives an ident given by the server. IdentLocal 0 is the client's own, which is kept and
// followed by the sending of the host details; another value is just reported. If
// OnVerifierVersionServeur is set, the server's version is then fetched and checked.
bool TCommunicationTcpClient::TraiterIdentConnexion(const TypeInfosEchange& AInfos, const uint8_t* AParametre) {
  TypeEnvoiIdentConnexion m;
  LireEnregistrement(AParametre, 8, m);
  if (m.IdentLocal == 0 && m.Ident == FIdentClient) return true;  // already known
  if (m.IdentLocal == 0) FIdentClient = AInfos.IdentConnexion;
  if (SurAffectationIdentConnexion) SurAffectationIdentConnexion(m.IdentLocal, m.Ident);
  if (SurCommunicationPrete) SurCommunicationPrete(*this, m.IdentLocal, m.Ident);
  if (m.IdentLocal == 0) EnvoyerHostClient(DuClient());
  if (OnVerifierVersionServeur) {
    const Chaine attente = u"Récupération de la version du Serveur ...";
    if (SurFenetreAttente) SurFenetreAttente(true, attente);
    // The version request runs the event loop nested, and a handler called there may destroy this
    // link.
    std::weak_ptr<bool> vivant = FVivant;
    TypeVersion version;
    DemanderVersionServeur(version);
    // Nothing of the object may be used from here on, not even the callback that would close the
    // waiting window.
    if (vivant.expired()) return false;
    // If the version could not be obtained it is all zeros, and the check receives it like that;
    // the decision is the handler's.
    if (!OnVerifierVersionServeur(*this, version)) Desactiver(MDA_VersionsIncompatibles, false);
    if (SurFenetreAttente) SurFenetreAttente(false, attente);
  }
  return true;
}

// Returns the version already received, or asks for it and waits up to 180000 ms, three minutes.
// All zeros stands for unknown, so a server that really sent zeros would be asked again at the
// next call.
bool TCommunicationTcpClient::DemanderVersionServeur(TypeVersion& AVersion) {
  const TypeVersion zero;
  const auto estZero = [](const TypeVersion& v) {
    return v.NoVersion == 0 && v.NoSousVersion == 0 && v.NoRelease == 0 && v.NoSousRelease == 0;
  };
  if (estZero(FVersionServeur) && !EnvoyerOrdreSynchrone(DuClient(), CM_DEMANDER_INFOS_VERSION, 180000)) {
    FVersionServeur = zero;
    AVersion = zero;
    return false;
  }
  AVersion = FVersionServeur;
  return true;
}

bool TCommunicationTcpClient::TraiterDemandeHost(const plat::SocketAddress&, const TypeInfosEchange&) {
  EnvoyerHostClient(DuClient());
  return true;
}

bool TCommunicationTcpClient::TraiterEnvoiHost(const plat::SocketAddress&, const TypeInfosEchange& AInfos,
                                               const uint8_t* AParametre, uint32_t ATaille) {
  const std::optional<TypeEnvoiHostServeur> host = LireHostServeur(AParametre, ATaille);
  // Host details that cannot be read are ignored and count as handled; otherwise the result is
  // that of SignalerHostServeur.
  return !host || SignalerHostServeur(AInfos.IdentConnexion, *host);
}

// Sends the four bytes of the ident as they lie in memory, in the byte order of the machine.
void TCommunicationTcpClient::DemanderIdentConnexion(int32_t AIdentLocal) {
  EnvoyerOrdre(DuClient(), CM_DEMANDER_IDENT_CONNEXION, &AIdentLocal, sizeof AIdentLocal);
}

void TCommunicationTcpClient::SetInfoClient(int32_t AIdent, const Chaine& ATexte) {
  TypeInfoClient i;
  i.Texte = ATexte;
  const std::vector<uint8_t> p = EcrireEnregistrement(i);
  EnvoyerOrdre(DuClient(AIdent), CM_ENVOYER_INFO_CLIENT, p.data(), p.size());
}

void TCommunicationTcpClient::DemanderLogin(uint32_t AIdentProfilServeur, int32_t AIdent,
                                            TypeStatutConnection AStatut) {
  TypeDemandeLogin d;
  d.IdentProfilServeur = AIdentProfilServeur;
  d.Statut = AStatut;
  const std::vector<uint8_t> p = EcrireEnregistrement(d);
  EnvoyerOrdre(DuClient(AIdent), CM_DEMANDER_LOGIN, p.data(), p.size());
}

// Logging out ends exclusive mode and its lock on both sides, without events. The long-processing
// flags are left alone.
void TCommunicationTcpClient::AnnulerLogin(int32_t AIdent) {
  EnvoyerOrdre(DuClient(AIdent), CM_ANNULER_LOGIN);
  FModeExclusif = FModeExclusifVerrouille = false;
  FModeExclusifServeur = FModeExclusifVerrouilleServeur = false;
}

// First of two steps: draws a new mask, keeps it and sends it encrypted under a key made from the
// logins. DemanderAuthentification uses the kept mask, so it must follow this call, and calling
// this again replaces the mask.
void TCommunicationTcpClient::DemanderIdentification(int32_t AIdent, const TypeLoginCrypte& ALogin,
                                                     const TypeLoginCrypte& ALoginEtendu) {
  FMasqueCryptage = CreerMasqueCryptage();
  const Chaine cle = CleIdentification(ConvertirLoginCrypteEnChaine(ALogin), ConvertirLoginCrypteEnChaine(ALoginEtendu));
  const std::vector<uint8_t> e = FCrypteur.Crypter(cle, FMasqueCryptage.data(), FMasqueCryptage.size());
  EnvoyerOrdre(DuClient(AIdent), CM_DEMANDER_IDENTIFICATION, e.data(), e.size());
}

// Second step: sends back the received challenge, scattered by the mask of the first step,
// together with a fresh challenge of the client's own, under a key that also includes the
// passwords.
void TCommunicationTcpClient::DemanderAuthentification(int32_t AIdentConnexion, const TypeChallenge& AReponseChallenge,
                                                       const TypeLoginCrypte& ALogin,
                                                       const TypeMotDePasseCrypte& AMotDePasse,
                                                       const TypeLoginCrypte& ALoginEtendu,
                                                       const TypeMotDePasseCrypte& AMotDePasseEtendu) {
  // Kept in the member, so that it outlives this call.
  plat::RandomBytes(FChallenge.data(), FChallenge.size());
  std::array<uint8_t, 48> bloc;
  const TypeReponseChallenge reponse = AppliquerMasque(FMasqueCryptage, AReponseChallenge);
  std::copy(reponse.begin(), reponse.end(), bloc.begin());
  // The block is the 32 masked bytes, then the client's challenge from offset 32 to the end at 48.
  std::copy(FChallenge.begin(), FChallenge.end(), bloc.begin() + 32);
  const Chaine cle = CleAuthentification(
      ConvertirLoginCrypteEnChaine(ALogin), ConvertirMotDePasseCrypteEnChaine(AMotDePasse),
      ConvertirLoginCrypteEnChaine(ALoginEtendu), ConvertirMotDePasseCrypteEnChaine(AMotDePasseEtendu));
  const std::vector<uint8_t> e = FCrypteur.Crypter(cle, bloc.data(), bloc.size());
  EnvoyerOrdre(DuClient(AIdentConnexion), CM_DEMANDER_AUTHENTIFICATION, e.data(), e.size());
}

void TCommunicationTcpClient::DemanderModeExclusif(const TypeInfosEchange& AInfos, TypeActionExclusive AAction) {
  // One byte is read at the address of the parameter, which relies on TypeActionExclusive being
  // one byte wide.
  EnvoyerOrdre(AInfos, CM_DEMANDER_MODE_EXCLUSIF, &AAction, 1);
}

// With ASynchrone, true means that the order was confirmed; without it, true just means that the
// order was handed over for sending.
bool TCommunicationTcpClient::LibererModeExclusif(const TypeInfosEchange& AInfos, bool AValider,
                                                  TypeActionExclusive AAction, bool ASynchrone) {
  const uint8_t p[2] = {static_cast<uint8_t>(AValider), AAction};
  // A limit of 0 selects DureeMaxAttente, as in the other synchronous calls that pass it.
  if (ASynchrone) return EnvoyerOrdreSynchrone(AInfos, CM_LIBERER_MODE_EXCLUSIF, p, sizeof p, 0);
  EnvoyerOrdre(AInfos, CM_LIBERER_MODE_EXCLUSIF, p, sizeof p);
  return true;
}

bool TCommunicationTcpClient::EnvoyerDemandeTraitementLong(const TypeInfosEchange& AInfos, bool AActiver,
                                                           const Chaine& AInfosDemandeur) {
  TypeEtatTraitementLong t;
  t.Active = AActiver;
  t.InfosDemandeur = AInfosDemandeur;
  const std::vector<uint8_t> p = EcrireEnregistrement(t);
  return EnvoyerOrdreSynchrone(AInfos, CM_DEMANDER_TRAITEMENT_LONG, p.data(), p.size(), 0);
}

bool TCommunicationTcpClient::SauverStream(const TypeInfosEchange& AInfos, uint8_t AGenreStream) {
  return EnvoyerOrdreSynchrone(AInfos, CM_SAUVER_STREAM, &AGenreStream, 1, 0);
}

bool TCommunicationTcpClient::EnvoyerOrdreSynchrone(const TypeInfosEchange& AInfos, uint32_t AOrdreID,
                                                    uint32_t ATempsMax, uint8_t AVersion) {
  return EnvoyerOrdreSynchrone(AInfos, AOrdreID, nullptr, 0, ATempsMax, AVersion);
}

// Reads the frames held by the connection and runs their handlers. It is called when the socket
// brings data and also from a wait that begins with bytes still in the buffer.
void TCommunicationTcpClient::Recevoir(TConnexionTcp& AConnexion) {
  // Copied at each reading, since the link's settings may have changed since the last one.
  AConnexion.Emission = InfosFluxEmission;
  AConnexion.Reception = InfosFluxReception;
  const std::weak_ptr<bool> vivant = FVivant;
  TypeLectureTrame fin = TypeLectureTrame::Rien;
  const size_t lues =
      RecevoirTrames(AConnexion.BufferReception(), AConnexion.ReglageReception(), AConnexion.AdresseDistant(), {}, &fin);
  // A handler may have destroyed the link, or replaced its connection.
  if (vivant.expired() || FConnexion.get() != &AConnexion) return;
  // An unreadable or oversized frame cuts the link even if good frames came before it in the same
  // reading.
  if (const Chaine cause = CauseLecture(fin, AConnexion.TailleMaxTrameRecue); !cause.empty()) return Couper(cause);
  if (lues > 0) ArmerDelaiReponse();
}

bool TCommunicationTcpClient::Attendre(std::chrono::milliseconds ALimite) {
  return AttendreQue([this] { return FOrdreSynchroneTermine; }, ALimite);
}

// Runs the event loop nested until AFin is true or the limit passes. False means that time ran out
// or that the link was destroyed meanwhile, and the caller must tell the two apart before using
// the object.
bool TCommunicationTcpClient::AttendreQue(const std::function<bool()>& AFin, std::chrono::milliseconds ALimite) {
  std::weak_ptr<bool> vivant = FVivant;
  // A wait started by a handler: the frames already received after the
  // one being handled (the answer may be among them) are read in the wait,
  // since the socket will not tell of them again.
  if (FConnexion && !FConnexion->BufferReception().EstVide())
    FBoucle.Post([this, vivant] {
      if (!vivant.expired() && FConnexion) Recevoir(*FConnexion);
    });
  // Takes the wait off the count on every way out, exceptions included, unless the link is gone
  // and its counter with it.
  struct TCompte {
    TCommunicationTcpClient& L;
    std::weak_ptr<bool> Vivant;
    ~TCompte() {
      if (!Vivant.expired()) --L.FAttentesEnCours;
    }
  } compte{*this, vivant};
  ++FAttentesEnCours;
  // The lifetime is tested before AFin, whose function may use the link.
  return FBoucle.RunUntil([&AFin, vivant] { return vivant.expired() || AFin(); }, ALimite) &&
         !vivant.expired();
}

// Sends an order and waits for a handler to call ValiderOrdreSynchrone. It returns false if the
// link is down, if another wait is running, on timeout, or when the link is deactivated or
// destroyed meanwhile.
bool TCommunicationTcpClient::EnvoyerOrdreSynchrone(const TypeInfosEchange& AInfos, uint32_t AOrdreID,
                                                    const void* ABuffer, size_t ATaille, uint32_t ATempsMax,
                                                    uint8_t AVersion) {
  // Nothing can answer a link that is down.
  if (!FActif || !FConnexion) return false;
  // One wait at a time: waiting here for the one running would hold it
  // until this one ends, past its own limit.
  if (AttenteEnCours() || !FOrdreSynchroneTermine) {
    Tracer(u"TCommunicationTcpClient(%x).EnvoyerOrdreSynchrone (Ordre : %s) : %s",
           {Id(), StrOrdreReseau(AOrdreID), Chaine(SReentranceOrdreSynchrone)});
    return false;
  }
  std::weak_ptr<bool> vivant = FVivant;
  // Restored at the end, so the call leaves the flag as it found it and gives its own result by
  // the return value alone.
  const bool precedent = FOrdreSynchroneOK;
  // Both flags are reset before the sending, so a value left by an earlier order cannot pass for
  // this one's answer.
  FOrdreSynchroneTermine = false;
  FOrdreSynchroneOK = false;
  EnvoyerOrdre(AInfos, AOrdreID, ABuffer, ATaille, AVersion);
  const std::chrono::milliseconds limite = ATempsMax ? std::chrono::milliseconds(ATempsMax) : DureeMaxAttente;
  if (!Attendre(limite)) {
    if (vivant.expired()) return false;
    // Marks the order as finished after a timeout; otherwise the test above would refuse each
    // later synchronous order.
    AbandonnerOrdreSynchrone();
  }
  const bool ok = FOrdreSynchroneOK;
  FOrdreSynchroneOK = precedent;
  return ok;
}

// Called by the handlers of awaited answers. It just sets the flags: the waiting call goes on when
// the nested loop next tests its condition.
void TCommunicationTcpClient::ValiderOrdreSynchrone() {
  FOrdreSynchroneOK = true;
  FOrdreSynchroneTermine = true;
}

// Ends the wait as a failure, after a timeout or when the link goes down.
void TCommunicationTcpClient::AbandonnerOrdreSynchrone() {
  FOrdreSynchroneOK = false;
  FOrdreSynchroneTermine = true;
}

void TCommunicationTcpClient::VerrouillerMaJBase() {
  FVerrouillageMaJBase = true;
  if (OnMaJBaseVerrouillee) OnMaJBaseVerrouillee(*this);
}

void TCommunicationTcpClient::DeverrouillerMaJBase(bool AJouerCommandes) {
  // The flags are lowered by a destructor so that they are cleared even if the handler throws;
  // until then FVerrouillageMaJBase stays set while the handler runs.
  struct TFin {
    TCommunicationTcpClient& L;
    ~TFin() { L.FVerrouillageMaJBase = L.FEnMAJBase = false; }
  } fin{*this};
  FEnMAJBase = true;
  if (OnDeverrouillageMaJBase) OnDeverrouillageMaJBase(AJouerCommandes);
}

// In client-server mode connects to the remote address, otherwise listens for a single peer. For
// an outgoing connection, success means that the attempt has started: ConnexionSocket or an error
// follows later from the event loop.
bool TCommunicationTcpClient::ActiverCommunication() {
  Tracer(u"TCommunicationTcpClient(%x).ActiverCommunication (port serveur = \"%s\", adresse serveur = \"%s\") --->",
         {Id(), PortDistant, AdresseDistant});
  FIdentClient = 0;
  FCauseDeconnexion.clear();
  bool ok = false;
  if (ModeConnexion == MC_ClientServeur) {
    const uint16_t port = PortDeTexte(PortDistant);
    std::vector<plat::SocketAddress> adresses;
    // A literal address is used as it is; a name is resolved, and the first address found is the
    // one tried.
    if (const auto ip = TIPAddress::Parse(AdresseDistant)) {
      adresses.push_back(TIPEndPoint(*ip, port).GetWin32SockAddr());
    } else {
      std::string erreur;
      adresses = plat::ResolveHost(plat::ToUtf8(AdresseDistant), port, erreur);
    }
    if (port != 0 && !adresses.empty()) {
      auto socket = std::make_unique<plat::StreamSocket>(FBoucle);
      std::error_code e;
      if (socket->Connect(adresses.front(), e)) {
        Adopter(std::move(socket), false);
        ok = TCommunicationIp::ActiverCommunication();
      }
    }
  } else {
    try {
      FEcoute = std::make_unique<plat::ListeningSocket>(FBoucle);
      // A local address that cannot be parsed means listening on every interface.
      auto at = TIPAddress::Parse(AdresseLocal);
      FEcoute->Listen(TIPEndPoint(at ? *at : TIPAddress::Any(), PortDeTexte(PortLocal)).GetWin32SockAddr());
      FEcoute->SetAcceptHandler([this](std::unique_ptr<plat::StreamSocket> s) {
        // The first connection becomes the link's; later ones are refused.
        if (!FConnexion) Adopter(std::move(s), true);
      });
      ok = TCommunicationIp::ActiverCommunication();
    } catch (const std::system_error&) {
      // A listener that could not start is dropped, so that a failed activation leaves none
      // behind.
      FEcoute.reset();
    }
  }
  Tracer(u"TCommunicationTcpClient(%x).ActiverCommunication () <---", {Id()});
  return ok;
}

// Wraps the socket in a connection and ties its callbacks to the link. An accepted socket is
// announced at once, an outgoing one when its connect handler runs.
void TCommunicationTcpClient::Adopter(std::unique_ptr<plat::StreamSocket> ASocket, bool ADejaConnectee) {
  // Taken before the move; it stays valid because FConnexion now owns the socket.
  plat::StreamSocket* s = ASocket.get();
  FConnexion = std::make_unique<TConnexionTcp>(FBoucle, std::move(ASocket));
  FConnexion->Emission = InfosFluxEmission;
  FConnexion->Reception = InfosFluxReception;
  FConnexion->SurReception = [this](TConnexionTcp& c) { Recevoir(c); };
  FConnexion->SurErreur = [this](TConnexionTcp&, int code, TErrorEvent evenement) {
    // Keeps the system's text for the first error, so the closing that follows does not replace it
    // with the general cause.
    if (FCauseDeconnexion.empty() && code > 0) FCauseDeconnexion = plat::FromUtf8(std::strerror(code));
    ErreurSocket(code, evenement);
  };
  // Handled once the connection's own callback has returned.
  FConnexion->SurFermeture = [this](TConnexionTcp&) {
    if (FCauseDeconnexion.empty()) FCauseDeconnexion = LoadResString(RS_CauseFermee);
    FinAttenteServeur();
    FBoucle.Post([this, vivant = std::weak_ptr<bool>(FVivant)] {
      if (!vivant.expired()) DeconnexionSocket();
    });
  };
  if (ADejaConnectee) {
    ConnexionSocket();
    return;
  }
  s->SetConnectHandler([this](std::error_code e) {
    if (!e) return ConnexionSocket();
    ErreurSocket(e.value(), eeConnect);
    // ErreurSocket may already have closed or released the connection; a second Terminer signals
    // nothing more.
    if (FConnexion) FConnexion->Terminer();
  });
}

void TCommunicationTcpClient::FermerSurErreur() {
  if (FConnexion) FConnexion->Terminer();
}

void TCommunicationTcpClient::ConnexionSocket() {
  Tracer(u"TCommunicationTcpClient.ConnexionSocket() --->", {});
  FCodeErreur = 0;
  FAttenteServeur = true;
  ArmerDelaiReponse();
  if (SurConnexion) SurConnexion(*this, FIdentClient, 0);
  // SurConnexion may have deactivated the link. The keep-alive is set up after it, so that handler
  // can still change KeepAlive and PeriodeKeepAlive.
  if (FConnexion)
    FConnexion->DefinirKeepAlive(KeepAlive, [this] { EnvoyerOrdre(DuClient(), CM_ORDRE_NUL); }, PeriodeKeepAlive);
  Tracer(u"TCommunicationTcpClient.ConnexionSocket() <---", {});
}

// Reached when the connection ends by itself or is cut. A deactivation by the owner closes the
// connection through Abandonner, which does not raise SurFermeture.
void TCommunicationTcpClient::DeconnexionSocket() {
  Tracer(u"TCommunicationTcpClient.DeconnexionSocket() --->", {});
  if (FActif) Desactiver(MDA_Aucun, true);
  if (SurDeconnexion) SurDeconnexion(*this, FIdentClient, 0);
  Tracer(u"TCommunicationTcpClient.DeconnexionSocket() <---", {});
}

void TCommunicationTcpClient::Abandonner(std::unique_ptr<TConnexionTcp> AConnexion) {
  // The connection may be the one whose callback is running (a handler
  // deactivated the link): it is closed now and freed later.
  if (!AConnexion) return;
  AConnexion->Fermer();
  // Ownership moves to a list that a posted task empties once no nested loop is running, so a
  // callback still on the stack finds its object alive.
  FAbandonnees.push_back(std::move(AConnexion));
  // Not while nested: a callback of the connection may be on the stack.
  FBoucle.Post(
      [this, vivant = std::weak_ptr<bool>(FVivant)] {
        if (!vivant.expired()) FAbandonnees.clear();
      },
      plat::EventLoop::NotNestable);
}

bool TCommunicationTcpClient::DesactiverCommunication(TypeModeDeconnexionApplicatif aMode) {
  Tracer(u"TCommunicationTcpClient(%x).DesactiverCommunication () --->", {Id()});
  // Runs while FConnexion is still there, since EnvoyerTrame drops whatever is sent after it has
  // gone.
  TCommunicationIp::DesactiverCommunication(aMode);
  EffacerDrapeaux();
  FinAttenteServeur();
  Abandonner(std::move(FConnexion));
  FEcoute.reset();
  // The next connection starts with default flow settings and not with the kind and key agreed on
  // this one.
  InfosFluxEmission = InfosFluxReception = {};
  // Releases a synchronous order still waiting: it returns false now instead of running to its
  // limit.
  AbandonnerOrdreSynchrone();
  EffacerDrapeauxServeur();
  Tracer(u"TCommunicationTcpClient(%x).DesactiverCommunication () <---", {Id()});
  return true;
}

// A client has one peer, so frames addressed to groups are dropped, as is any frame sent without a
// connection.
void TCommunicationTcpClient::EnvoyerTrame(const TypeInfosEchange& aInfos, const std::vector<uint8_t>& aTrame) {
  if (aInfos.Genre != GE_Unique || !FConnexion) return;
  FConnexion->Emission = InfosFluxEmission;
  FConnexion->EnvoyerTrame(aTrame, FCrypteur);
}

// --- TCommunicationTcpEcoute -------------------------------------------------

TCommunicationTcpEcoute::TCommunicationTcpEcoute(plat::EventLoop& ABoucle) : TCommunicationTcp(ABoucle) {
  GenreApplication = GP_Serveur;
}

TCommunicationTcpEcoute::~TCommunicationTcpEcoute() {
  // Its owner may be going away: no more news of each client.
  OublierEvenements();
  if (FActif) Desactiver(MDA_Aucun, true);
}

// Clears this class's own events, then those of the base, so the deactivation in the destructor
// calls none of them.
void TCommunicationTcpEcoute::OublierEvenements() {
  SurConnexionClient = SurDeconnexionClient = nullptr;
  TCommunicationTcp::OublierEvenements();
}

// Listens on the local address, or on every interface if that address cannot be parsed. A failure
// leaves no listener and returns false.
bool TCommunicationTcpEcoute::ActiverCommunication() {
  try {
    FEcoute = std::make_unique<plat::ListeningSocket>(FBoucle);
    auto at = TIPAddress::Parse(AdresseLocal);
    FEcoute->Listen(TIPEndPoint(at ? *at : TIPAddress::Any(), PortDeTexte(PortLocal)).GetWin32SockAddr());
    FEcoute->SetAcceptHandler([this](std::unique_ptr<plat::StreamSocket> s) { Accepter(std::move(s)); });
  } catch (const std::system_error&) {
    FEcoute.reset();
    return false;
  }
  return TCommunicationIp::ActiverCommunication();
}

// Gives a new connection its ident, its settings and its callbacks. The callbacks that run later
// hold the ident rather than a pointer, so one that comes after the client has gone finds nothing
// in FClients.
void TCommunicationTcpEcoute::Accepter(std::unique_ptr<plat::StreamSocket> ASocket) {
  const int32_t ident = FProchainIdent++;
  auto c = std::make_unique<TConnexionTcp>(FBoucle, std::move(ASocket));
  c->Ident = ident;
  // Each connection has its own settings, as encryption may be agreed with one client and not with
  // another.
  c->Emission = c->Reception = InfosFluxParDefaut;
  c->SurReception = [this](TConnexionTcp& cx) {
    const int32_t id = cx.Ident;
    const std::weak_ptr<bool> vivant = FVivant;
    TypeLectureTrame fin = TypeLectureTrame::Rien;
    // The frame's ident is overwritten with that of the connection, so handlers see who really
    // sent it whatever the peer wrote.
    RecevoirTrames(cx.BufferReception(), cx.ReglageReception(), cx.AdresseDistant(),
                   [id](TypeTrameRecue& t) { t.InfosEchange.IdentConnexion = id; }, &fin);
    // Client(id) no longer gives cx when a handler has closed this client; its connection is then
    // merely waiting to be freed.
    if (!vivant.expired() && !CauseLecture(fin, cx.TailleMaxTrameRecue).empty() && Client(id) == &cx) cx.Terminer();
  };
  c->SurErreur = [this](TConnexionTcp& cx, int code, TErrorEvent evenement) {
    // FermerSurErreur takes no argument and learns from this member which client to cut.
    FIdentEnErreur = cx.Ident;
    ErreurSocket(code, evenement);
    FIdentEnErreur = 0;
  };
  c->SurFermeture = [this](TConnexionTcp& cx) {
    const int32_t id = cx.Ident;
    // Removed once its own callback has returned.
    FBoucle.Post([this, id, vivant = std::weak_ptr<bool>(FVivant)] {
      if (!vivant.expired()) FermerClient(id);
    });
  };
  c->DefinirKeepAlive(KeepAlive, [this, ident] { EnvoyerOrdre({ident, GE_Unique}, CM_ORDRE_NUL); });
  // Stored before the event, so a handler can already send to the new client: EnvoyerTrame goes
  // through this map.
  FClients.emplace(ident, std::move(c));
  if (SurConnexionClient) SurConnexionClient(*this, ident);
}

void TCommunicationTcpEcoute::FermerSurErreur() {
  if (TConnexionTcp* c = Client(FIdentEnErreur)) c->Terminer();
}

TConnexionTcp* TCommunicationTcpEcoute::Client(int32_t AIdent) {
  auto it = FClients.find(AIdent);
  return it == FClients.end() ? nullptr : it->second.get();
}

// Closes and removes a client, then tells the owner. An unknown ident is ignored, so a removal
// posted for a client already gone does nothing.
void TCommunicationTcpEcoute::FermerClient(int32_t AIdent) {
  auto it = FClients.find(AIdent);
  if (it == FClients.end()) return;
  // Closed now, freed later: its own callback may be running.
  it->second->Fermer();
  FAbandonnees.push_back(std::move(it->second));
  FClients.erase(it);
  // Not while nested: a callback of the connection may be on the stack.
  FBoucle.Post(
      [this, vivant = std::weak_ptr<bool>(FVivant)] {
        if (!vivant.expired()) FAbandonnees.clear();
      },
      plat::EventLoop::NotNestable);
  // Comes last: the handler finds the client already out of the map and may close others.
  if (SurDeconnexionClient) SurDeconnexionClient(*this, AIdent);
}

bool TCommunicationTcpEcoute::DesactiverCommunication(TypeModeDeconnexionApplicatif aMode) {
  TCommunicationIp::DesactiverCommunication(aMode);
  // Starts again from the beginning at each turn, because FermerClient erases the entry and its
  // event may change the map; an iterator kept across the call could be invalid.
  while (!FClients.empty()) {
    const int32_t ident = FClients.begin()->first;
    FermerClient(ident);
  }
  FEcoute.reset();
  return true;
}

bool TCommunicationTcpEcoute::TraiterEnvoiHost(const plat::SocketAddress&, const TypeInfosEchange& AInfos,
                                               const uint8_t* AParametre, uint32_t ATaille) {
  // Host details that cannot be read are ignored without an answer.
  const std::optional<TypeEnvoiHostClient> host = LireHostClient(AParametre, ATaille);
  if (host && OnReceptionHostClient) OnReceptionHostClient(*this, AInfos.IdentConnexion, *host);
  return true;
}

// Sends the frame to the clients concerned, each under its own emission settings. Terminer merely
// posts the removal, so a client cut here for a full buffer stays in the map while the loop runs.
void TCommunicationTcpEcoute::EnvoyerTrame(const TypeInfosEchange& aInfos, const std::vector<uint8_t>& aTrame) {
  for (auto& [ident, c] : FClients) {
    // With clients 1, 2 and 3, {2, GE_Unique} reaches 2 and {2, GE_TousConnectesSauf} reaches 1
    // and 3. Any other genre reaches everyone: login is not looked at here.
    const bool pourLui = aInfos.Genre == GE_Unique                                              ? ident == aInfos.IdentConnexion
                         : aInfos.Genre == GE_TousConnectesSauf || aInfos.Genre == GE_TousLoguesSauf ? ident != aInfos.IdentConnexion
                                                                                                     : true;
    if (pourLui) c->EnvoyerTrame(aTrame, FCrypteur);
  }
}
