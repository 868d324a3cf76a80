#include "net/client/CommunicationUdp.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "net/addresses/IPAddress.h"
#include "net/client/ExceptionsReseau.h"
#include "net/transport/NumerosOrdres.h"
#include "platform/system/ServicePorts.h"

namespace {

// A peer's bytes waiting for the end of a frame are capped: frames over UDP
// are small (presence, host descriptions), and a sender that never ends its
// frame must not make the link hold up to the frame limit for it.
constexpr size_t TailleMaxAttenteUdp = 1 << 20;
// The most servers listed at once: a flood of senders from many ports adds
// no more (each entry lives until 20 s after its last datagram).
constexpr size_t NombreMaxServeursPresents = 256;
// The most datagrams read per readiness, so that one busy socket does not
// hold the loop.
constexpr int DatagrammesParLecture = 64;

bool ADesOctetsAvant(const sockaddr_in& a, const sockaddr_in& b) { return std::memcmp(&a, &b, sizeof a) < 0; }

}  // namespace

std::optional<uint16_t> PortUdpDeTexte(const Chaine& APort) {
  const std::string texte = plat::ToUtf8(APort);
  if (texte.empty()) return std::nullopt;
  if (std::all_of(texte.begin(), texte.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    if (texte.size() > 5) return std::nullopt;
    const unsigned long n = std::strtoul(texte.c_str(), nullptr, 10);
    if (n > 65535) return std::nullopt;
    return static_cast<uint16_t>(n);
  }
  return plat::LookUpServicePort(texte, "udp");
}

plat::SocketAddress AdresseDeSockaddr(const sockaddr_in& AAdresse) {
  return plat::SocketAddress::FromRaw(reinterpret_cast<const sockaddr*>(&AAdresse), sizeof AAdresse);
}

sockaddr_in SockaddrDeAdresse(const plat::SocketAddress& AAdresse) {
  sockaddr_in r{};
  if (!AAdresse.IsV4()) return r;
  const auto* v4 = reinterpret_cast<const sockaddr_in*>(AAdresse.Raw());
  r.sin_family = AF_INET;
  r.sin_port = v4->sin_port;
  r.sin_addr = v4->sin_addr;
  return r;
}

// --- TCommunicationUdp -------------------------------------------------------

TCommunicationUdp::TCommunicationUdp(plat::EventLoop& ABoucle, plat::TimerSource* ATimers)
    : FBoucle(ABoucle), FTimers(ATimers) {
  Protocole = UDP;
  if (!FTimers) {
    FTimersBoucle = std::make_unique<plat::LoopTimerSource>(ABoucle);
    FTimers = FTimersBoucle.get();
  }
  FSocket = std::make_unique<plat::DatagramSocket>(FBoucle);
}

TCommunicationUdp::~TCommunicationUdp() = default;

void TCommunicationUdp::OublierEvenements() {
  SurDemandeCreationInfosDistant = nullptr;
  SurSuppressionInfosDistant = nullptr;
  TCommunicationIp::OublierEvenements();
}

plat::SocketAddress TCommunicationUdp::AdresseLiee() const {
  return FSocket->IsOpen() ? FSocket->LocalAddress() : plat::SocketAddress::AnyV4(0);
}

void TCommunicationUdp::SignalerErreurSocket(int AErreur, const Chaine& AAdresse) {
  FLastError = AErreur;
  if (AErreur == EAGAIN || AErreur == EWOULDBLOCK) return;
  if (AErreur == EADDRINUSE) throw EActivationImpossible(PortLocal);
  throw EErreurReseau(AErreur, AAdresse);
}

bool TCommunicationUdp::ActiverCommunication() {
  Tracer(u"TCommunicationUdp(%x).ActiverCommunication (port local = \"%s\", adresse locale = \"%s\") --->",
         {Id(), PortLocal, AdresseLocal});
  const std::optional<uint16_t> port = PortUdpDeTexte(PortLocal);
  const std::optional<TIPAddress> adresse = TIPAddress::Parse(AdresseLocal);
  if (!port || !adresse) throw EConversionPortImpossible(PortLocal);
  try {
    plat::DatagramSocket::Options options;
    options.broadcast = true;
    FSocket->Bind(TIPEndPoint(*adresse, *port).GetWin32SockAddr(), options);
  } catch (const std::system_error& e) {
    SignalerErreurSocket(e.code().value(), AdresseLocal);
    return false;
  }
  FSocket->SetReadHandler([this] { Lire(); });
  FAdressesLocales = plat::LocalIPv4Addresses();
  return TCommunicationIp::ActiverCommunication();
}

bool TCommunicationUdp::DesactiverCommunication(TypeModeDeconnexionApplicatif aMode) {
  const bool r = TCommunicationIp::DesactiverCommunication(aMode);
  FSocket->Close();
  return r;
}

void TCommunicationUdp::DemanderServeursPresents() {
  uint8_t p[TailleDemandePresence] = {};
  p[0] = GenreApplication;
  TypeChaineCourte10Ansi nom;
  nom.AffecterAnsiString(std::string_view(NomApplication).substr(0, 10));
  static_assert(sizeof nom == TailleDemandePresence - 1);
  std::memcpy(p + 1, &nom, sizeof nom);
  EnvoyerOrdre({0, GE_Diffusion}, CM_DEMANDER_PRESENCE, p, sizeof p);
}

void TCommunicationUdp::EnvoyerTrame(const TypeInfosEchange& aInfos, const std::vector<uint8_t>& aTrame) {
  const std::vector<uint8_t> cryptee =
      Emission.GenreTrame == GenreTrameCryptee ? CrypterTrame(aTrame, FCrypteur, Emission.Clef) : std::vector<uint8_t>();
  const std::vector<uint8_t>& trame = Emission.GenreTrame == GenreTrameCryptee ? cryptee : aTrame;
  switch (aInfos.Genre) {
    case GE_Diffusion: {
      const std::optional<uint16_t> port = PortUdpDeTexte(PortDistant);
      const std::optional<TIPAddress> adresse = TIPAddress::Parse(AdresseDiffusion);
      if (!port || !adresse) throw EConversionPortImpossible(PortDistant);
      EnvoyerDatagrammes(trame, TIPEndPoint(*adresse, *port).GetWin32SockAddr());
      break;
    }
    case GE_TousConnectes:
      for (const plat::SocketAddress& a : AdressesDistants()) EnvoyerDatagrammes(trame, a);
      break;
    case GE_Unique:
      if (const auto a = AdresseDuDistant(aInfos.IdentConnexion)) EnvoyerDatagrammes(trame, *a);
      break;
    default:
      break;
  }
}

void TCommunicationUdp::EnvoyerDatagrammes(const std::vector<uint8_t>& ATrame, const plat::SocketAddress& AVers) {
  if (!FSocket->IsOpen()) return;
  for (size_t envoye = 0; envoye < ATrame.size();) {
    const size_t n = std::min(TailleMaxDatagramme, ATrame.size() - envoye);
    const plat::IoResult r = FSocket->SendTo(ATrame.data() + envoye, n, AVers);
    if (r.status == plat::IoResult::Failed) SignalerErreurSocket(r.error, plat::FromUtf8(AVers.ToString()));
    // A datagram the kernel cannot queue now is lost, as any datagram may be.
    envoye += n;
  }
}

void TCommunicationUdp::Lire() {
  std::vector<uint8_t>& datagramme = FDatagramme;
  datagramme.resize(TailleMaxDatagramme);
  const uint16_t notrePort = FSocket->LocalAddress().Port();
  for (int i = 0; i < DatagrammesParLecture && FSocket->IsOpen(); ++i) {
    plat::SocketAddress de;
    const plat::IoResult r = FSocket->ReceiveFrom(datagramme.data(), datagramme.size(), de);
    if (r.status == plat::IoResult::WouldBlock) return;
    if (r.status == plat::IoResult::Failed) {
      // A refusal reported for an earlier datagram (ICMP) belongs to no
      // reception: it is noted and reading goes on.
      FLastError = r.error;
      Tracer(u"TCommunicationUdp(%x).Lire : erreur %d", {Id(), r.error});
      continue;
    }
    // Our own broadcast, heard back.
    if (de.Port() == notrePort &&
        std::any_of(FAdressesLocales.begin(), FAdressesLocales.end(),
                    [&](const plat::SocketAddress& a) { return a.Host() == de.Host(); }))
      continue;
    if (r.bytes == 0 || !ReceptionAutorisee() || !de.IsV4()) continue;
    int32_t ident = 0;
    // Held here: a handler may remove the peer while its frames are read.
    // A callback may also destroy the link: nothing of it is touched then.
    const std::weak_ptr<bool> vivant = FVivant;
    const std::shared_ptr<TBufferDynamique> buffer = AccederInfosDistant(SockaddrDeAdresse(de), ident);
    if (vivant.expired()) return;
    if (!buffer) continue;
    buffer->Put(datagramme.data(), r.bytes);
    RecevoirTrames(*buffer, {Reception.GenreTrame, Reception.Clef, false}, de,
                   [ident](TypeTrameRecue& t) { t.InfosEchange.IdentConnexion = ident; });
    if (vivant.expired()) return;
    if (buffer->Size() > TailleMaxAttenteUdp) buffer->Clear();
  }
}

// --- TCommunicationUdpClient -------------------------------------------------

TCommunicationUdpClient::TCommunicationUdpClient(plat::EventLoop& ABoucle, plat::TimerSource* ATimers)
    : TCommunicationUdp(ABoucle, ATimers) {
  DefinirOrdreReseau(CM_SIGNALER_PRESENCE, u"CM_SIGNALER_PRESENCE", 0, 0,
                     [this](const plat::SocketAddress& a, const TypeInfosEchange& i, uint32_t, const uint8_t*,
                            uint32_t) { return TraiterSignalementPresence(a, i); });
}

TCommunicationUdpClient::~TCommunicationUdpClient() {
  // The owner may be going away: the table is emptied without news.
  OublierEvenements();
  if (FActif) Desactiver(MDA_Aucun, true);
  Vider();
}

void TCommunicationUdpClient::OublierEvenements() {
  SurChangementServeursPresents = nullptr;
  TCommunicationUdp::OublierEvenements();
}

bool TCommunicationUdpClient::ActiverCommunication() {
  Tracer(u"TCommunicationUdpClient(%x).ActiverCommunication (port serveur = \"%s\", adresse serveur = \"%s\") --->",
         {Id(), PortDistant, AdresseDistant});
  if (!Vider() || !Changement()) return false;
  if (!TCommunicationUdp::ActiverCommunication()) return false;
  FTimerDemandeDePresence = Timers().AddTimer(DelaiDemandePresence, [this] { DemanderServeursPresents(); }, true);
  DemanderServeursPresents();
  return true;
}

bool TCommunicationUdpClient::DesactiverCommunication(TypeModeDeconnexionApplicatif aMode) {
  Timers().CancelTimer(FTimerDemandeDePresence);
  FTimerDemandeDePresence = {};
  const bool r = TCommunicationUdp::DesactiverCommunication(aMode);
  Vider();  // the last thing done: a callback may destroy the link
  return r;
}

TypeServeur* TCommunicationUdpClient::Trouver(const sockaddr_in& AAdresse) {
  for (auto& [ident, s] : FServeurs)
    if (std::memcmp(&s.Adresse, &AAdresse, sizeof AAdresse) == 0) return &s;
  return nullptr;
}

const TypeServeur* TCommunicationUdpClient::TrouverServeurPresent(const sockaddr_in& AAdresse) const {
  return const_cast<TCommunicationUdpClient*>(this)->Trouver(AAdresse);
}

const TypeServeur* TCommunicationUdpClient::TrouverServeurPresent(int32_t AIdentConnexion) const {
  const auto it = FServeurs.find(AIdentConnexion);
  return it == FServeurs.end() ? nullptr : &it->second;
}

std::vector<const TypeServeur*> TCommunicationUdpClient::ServeursPresents() const {
  std::vector<const TypeServeur*> r;
  for (const auto& [ident, s] : FServeurs) r.push_back(&s);
  std::stable_sort(r.begin(), r.end(), [](const TypeServeur* a, const TypeServeur* b) {
    if (a->Visible != b->Visible) return a->Visible;
    return ComparerChaineCourteAnsiN<50>(&a->Fichier, &b->Fichier) < 0;
  });
  return r;
}

std::vector<plat::SocketAddress> TCommunicationUdpClient::AdressesDistants() const {
  std::vector<const TypeServeur*> tries;
  for (const auto& [ident, s] : FServeurs) tries.push_back(&s);
  std::sort(tries.begin(), tries.end(),
            [](const TypeServeur* a, const TypeServeur* b) { return ADesOctetsAvant(a->Adresse, b->Adresse); });
  std::vector<plat::SocketAddress> r;
  for (const TypeServeur* s : tries) r.push_back(AdresseDeSockaddr(s->Adresse));
  return r;
}

std::optional<plat::SocketAddress> TCommunicationUdpClient::AdresseDuDistant(int32_t AIdent) const {
  if (const TypeServeur* s = TrouverServeurPresent(AIdent)) return AdresseDeSockaddr(s->Adresse);
  return std::nullopt;
}

std::shared_ptr<TBufferDynamique> TCommunicationUdpClient::AccederInfosDistant(const sockaddr_in& AAdresse,
                                                                                int32_t& AIdent) {
  if (TypeServeur* s = Trouver(AAdresse)) {
    Timers().RestartTimer(s->TimerInactivite, DelaiInactivite);
    AIdent = s->IdentConnexion;
    return s->BufferReception;
  }
  if (FServeurs.size() >= NombreMaxServeursPresents) return nullptr;
  if (SurDemandeCreationInfosDistant && !SurDemandeCreationInfosDistant(AAdresse)) return nullptr;
  const int32_t ident = FIdentConnexion++;
  TypeServeur& s = FServeurs[ident];
  s.Adresse = AAdresse;
  s.IdentConnexion = ident;
  InitialiserVersion(s.VersionBase);
  s.BufferReception = std::make_shared<TBufferDynamique>();
  s.TimerInactivite = Timers().AddTimer(DelaiInactivite, [this, ident] { Supprimer(ident); }, false);
  AIdent = ident;
  std::shared_ptr<TBufferDynamique> buffer = s.BufferReception;
  Changement();  // the caller checks that the link is still there
  return buffer;
}

bool TCommunicationUdpClient::Supprimer(int32_t AIdent) {
  const auto it = FServeurs.find(AIdent);
  if (it == FServeurs.end()) return true;
  if (!Signaler(SurSuppressionInfosDistant, AIdent, 0)) return false;
  // The event may have removed it already.
  const auto encore = FServeurs.find(AIdent);
  if (encore == FServeurs.end()) return true;
  Timers().CancelTimer(encore->second.TimerInactivite);
  FServeurs.erase(encore);
  return Changement();
}

bool TCommunicationUdpClient::Vider() {
  while (!FServeurs.empty())
    if (!Supprimer(FServeurs.begin()->first)) return false;
  return true;
}

bool TCommunicationUdpClient::Changement() { return Signaler(SurChangementServeursPresents, *this); }

bool TCommunicationUdpClient::TraiterSignalementPresence(const plat::SocketAddress&, const TypeInfosEchange& aInfos) {
  if (TrouverServeurPresent(aInfos.IdentConnexion)) DemanderHost({aInfos.IdentConnexion, GE_Unique});
  return true;
}

bool TCommunicationUdpClient::TraiterEnvoiHost(const plat::SocketAddress&, const TypeInfosEchange& aInfos,
                                               const uint8_t* aParametre, uint32_t aTaille) {
  const auto it = FServeurs.find(aInfos.IdentConnexion);
  if (it == FServeurs.end()) return true;
  const std::optional<TypeEnvoiHostServeur> host = LireHostServeur(aParametre, aTaille);
  if (!host) return true;
  TypeServeur& s = it->second;
  s.Fichier = host->NomFichier;
  s.Host.AffecterAnsiString(host->Host.EnAnsiString());
  s.PortTCPEcoute = host->PortTCP;
  s.VersionBase = host->VersionBase;
  s.Visible = true;
  const std::weak_ptr<bool> vivant = FVivant;
  const bool r = SignalerHostServeur(aInfos.IdentConnexion, *host);
  if (vivant.expired()) return false;
  return Changement() && r;
}

bool TCommunicationUdpClient::TraiterDemandeHost(const plat::SocketAddress&, const TypeInfosEchange& aInfos) {
  if (TrouverServeurPresent(aInfos.IdentConnexion)) EnvoyerHostClient({aInfos.IdentConnexion, GE_Unique});
  return true;
}

bool TCommunicationUdpClient::TraiterDeconnexion(const TypeInfosEchange& aInfos, const uint8_t* aParametre) {
  const std::weak_ptr<bool> vivant = FVivant;
  TCommunicationUdp::TraiterDeconnexion(aInfos, aParametre);
  if (!vivant.expired()) Supprimer(aInfos.IdentConnexion);
  return false;
}
