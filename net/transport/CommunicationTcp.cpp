#include "net/transport/CommunicationTcp.h"

#include <netdb.h>
#include <sys/ioctl.h>

#include "net/addresses/IPAddress.h"
#include "net/transport/NumerosOrdres.h"

namespace {

// The socket side of the buffers over a platform socket.
struct TSocketPlateforme : ISocketOctets {
  explicit TSocketPlateforme(plat::StreamSocket& s) : FSocket(s) {}
  size_t OctetsEnAttente() override {
    int n = 0;
    return ioctl(FSocket.Descriptor(), FIONREAD, &n) == 0 && n > 0 ? static_cast<size_t>(n) : 0;
  }
  int64_t Recevoir(uint8_t* b, size_t n) override {
    const plat::IoResult r = FSocket.Read(b, n);
    return r.status == plat::IoResult::Ok ? static_cast<int64_t>(r.bytes) : -1;
  }
  int64_t Envoyer(const uint8_t* b, size_t n) override {
    const plat::IoResult r = FSocket.Write(b, n);
    if (r.status == plat::IoResult::Ok) return static_cast<int64_t>(r.bytes);
    return r.status == plat::IoResult::WouldBlock ? 0 : -1;
  }
  plat::StreamSocket& FSocket;
};

}  // namespace

uint16_t PortDeTexte(const Chaine& APort) {
  const std::string texte = plat::ToUtf8(APort);
  if (texte.empty()) return 0;
  char* fin = nullptr;
  const unsigned long n = std::strtoul(texte.c_str(), &fin, 10);
  if (*fin == '\0') return n <= 65535 ? static_cast<uint16_t>(n) : 0;
  const servent* s = getservbyname(texte.c_str(), "tcp");
  return s ? ntohs(static_cast<uint16_t>(s->s_port)) : 0;
}

// --- TConnexionTcp -----------------------------------------------------------

TConnexionTcp::TConnexionTcp(plat::EventLoop& ABoucle, std::unique_ptr<plat::StreamSocket> ASocket)
    : FBoucle(ABoucle), FSocket(std::move(ASocket)) {
  FAdresse = FSocket->PeerAddress();
  FSocket->SetReadHandler([this] { Lire(); });
  FSocket->SetWriteHandler([this] { Ecrire(); });
}

TConnexionTcp::~TConnexionTcp() {
  *FVivante = false;
  if (FTimerKeepAlive != plat::EventLoop::TimerId{}) FBoucle.CancelTimer(FTimerKeepAlive);
}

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

void TConnexionTcp::Lire() {
  std::shared_ptr<bool> vivante = FVivante;
  TSocketPlateforme s(*FSocket);
  bool fini = false;
  for (;;) {
    if (FReception.LireSocket(s)) continue;
    // Nothing announced: either nothing yet, or the end of the stream.
    uint8_t octet;
    const plat::IoResult r = FSocket->Read(&octet, 1);
    if (r.status == plat::IoResult::Ok) {
      FReception.Put(&octet, 1);
      continue;
    }
    fini = r.status != plat::IoResult::WouldBlock;
    break;
  }
  Activite();
  if (SurReception) SurReception(*this);
  if (!*vivante) return;
  if (fini) Terminer();
}

void TConnexionTcp::Ecrire() {
  TSocketPlateforme s(*FSocket);
  FEmission.EcrireSocket(s);
  Activite();
  if (FEmission.EstVide()) FSocket->WantWrite(false);
}

void TConnexionTcp::EnvoyerTrame(const std::vector<uint8_t>& ATrame, TClassCryptageClientServeur& ACrypteur) {
  if (!Ouverte()) return;
  const std::vector<uint8_t> cryptee =
      Emission.GenreTrame == GenreTrameCryptee ? CrypterTrame(ATrame, ACrypteur, Emission.Clef) : std::vector<uint8_t>();
  const std::vector<uint8_t>& t = Emission.GenreTrame == GenreTrameCryptee ? cryptee : ATrame;
  size_t envoye = 0;
  if (FEmission.EstVide() && FSocket->IsConnected()) {
    // Straight to the socket, block by block, while it takes blocks whole.
    while (envoye < t.size()) {
      const size_t n = std::min(TBufferDynamique::TailleBlocEmission, t.size() - envoye);
      const plat::IoResult r = FSocket->Write(t.data() + envoye, n);
      if (r.status == plat::IoResult::Failed) return Terminer();
      envoye += r.bytes;
      if (r.bytes != n) break;
    }
  } else {
    Ecrire();
  }
  if (envoye < t.size()) {
    FEmission.Put(t.data() + envoye, t.size() - envoye);
    FSocket->WantWrite(true);
    if (FEmission.Size() > TailleMaxTrame) return Terminer();
  }
  Activite();
}

void TConnexionTcp::Fermer() {
  if (FSocket) FSocket->Close();
  FEmission.Clear();
  FReception.Clear();
}

void TConnexionTcp::Terminer() {
  Fermer();
  if (SurFermeture) SurFermeture(*this);
}

// --- TCommunicationTcpClient -------------------------------------------------

TCommunicationTcpClient::TCommunicationTcpClient(plat::EventLoop& ABoucle) : FBoucle(ABoucle) { Protocole = TCP; }

TCommunicationTcpClient::~TCommunicationTcpClient() {
  if (FActif) Desactiver(MDA_Aucun, true);
}

bool TCommunicationTcpClient::ActiverCommunication() {
  Tracer(u"TCommunicationTcpClient(%x).ActiverCommunication (port serveur = \"%s\", adresse serveur = \"%s\") --->",
         {Id(), PortDistant, AdresseDistant});
  FIdentClient = 0;
  bool ok = false;
  if (ModeConnexion == MC_ClientServeur) {
    const uint16_t port = PortDeTexte(PortDistant);
    std::vector<plat::SocketAddress> adresses;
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
      auto at = TIPAddress::Parse(AdresseLocal);
      FEcoute->Listen(TIPEndPoint(at ? *at : TIPAddress::Any(), PortDeTexte(PortLocal)).GetWin32SockAddr());
      FEcoute->SetAcceptHandler([this](std::unique_ptr<plat::StreamSocket> s) {
        // The first connection becomes the link's; later ones are refused.
        if (!FConnexion) Adopter(std::move(s), true);
      });
      ok = TCommunicationIp::ActiverCommunication();
    } catch (const std::system_error&) {
      FEcoute.reset();
    }
  }
  Tracer(u"TCommunicationTcpClient(%x).ActiverCommunication () <---", {Id()});
  return ok;
}

void TCommunicationTcpClient::Adopter(std::unique_ptr<plat::StreamSocket> ASocket, bool ADejaConnectee) {
  plat::StreamSocket* s = ASocket.get();
  FConnexion = std::make_unique<TConnexionTcp>(FBoucle, std::move(ASocket));
  FConnexion->Emission = InfosFluxEmission;
  FConnexion->Reception = InfosFluxReception;
  FConnexion->SurReception = [this](TConnexionTcp& c) {
    c.Emission = InfosFluxEmission;
    c.Reception = InfosFluxReception;
    RecevoirTrames(c.BufferReception(), c.ReglageReception(), c.AdresseDistant());
  };
  // Handled once the connection's own callback has returned.
  FConnexion->SurFermeture = [this](TConnexionTcp&) {
    FBoucle.Post([this, vivant = std::weak_ptr<bool>(FVivant)] {
      if (!vivant.expired()) DeconnexionSocket();
    });
  };
  if (ADejaConnectee) {
    ConnexionSocket();
    return;
  }
  s->SetConnectHandler([this](std::error_code e) {
    if (e) return DeconnexionSocket();
    ConnexionSocket();
  });
}

void TCommunicationTcpClient::ConnexionSocket() {
  Tracer(u"TCommunicationTcpClient.ConnexionSocket() --->", {});
  if (SurConnexion) SurConnexion(*this, FIdentClient, 0);
  if (FConnexion)
    FConnexion->DefinirKeepAlive(KeepAlive, [this] { EnvoyerOrdre(DuClient(), CM_ORDRE_NUL); }, PeriodeKeepAlive);
  Tracer(u"TCommunicationTcpClient.ConnexionSocket() <---", {});
}

void TCommunicationTcpClient::DeconnexionSocket() {
  Tracer(u"TCommunicationTcpClient.DeconnexionSocket() --->", {});
  if (FActif) Desactiver(MDA_Aucun, true);
  if (SurDeconnexion) SurDeconnexion(*this, FIdentClient, 0);
  Tracer(u"TCommunicationTcpClient.DeconnexionSocket() <---", {});
}

bool TCommunicationTcpClient::DesactiverCommunication(TypeModeDeconnexionApplicatif aMode) {
  TCommunicationIp::DesactiverCommunication(aMode);
  FConnexion.reset();
  FEcoute.reset();
  InfosFluxEmission = InfosFluxReception = {};
  return true;
}

void TCommunicationTcpClient::EnvoyerTrame(const TypeInfosEchange& aInfos, const std::vector<uint8_t>& aTrame) {
  if (aInfos.Genre != GE_Unique || !FConnexion) return;
  FConnexion->Emission = InfosFluxEmission;
  FConnexion->EnvoyerTrame(aTrame, FCrypteur);
}

// --- TCommunicationTcpEcoute -------------------------------------------------

TCommunicationTcpEcoute::TCommunicationTcpEcoute(plat::EventLoop& ABoucle) : FBoucle(ABoucle) {
  Protocole = TCP;
  GenreApplication = GP_Serveur;
}

TCommunicationTcpEcoute::~TCommunicationTcpEcoute() {
  if (FActif) Desactiver(MDA_Aucun, true);
}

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

void TCommunicationTcpEcoute::Accepter(std::unique_ptr<plat::StreamSocket> ASocket) {
  const int32_t ident = FProchainIdent++;
  auto c = std::make_unique<TConnexionTcp>(FBoucle, std::move(ASocket));
  c->Ident = ident;
  c->Emission = c->Reception = InfosFluxParDefaut;
  c->SurReception = [this](TConnexionTcp& cx) {
    const int32_t id = cx.Ident;
    RecevoirTrames(cx.BufferReception(), cx.ReglageReception(), cx.AdresseDistant(),
                   [id](TypeTrameRecue& t) { t.InfosEchange.IdentConnexion = id; });
  };
  c->SurFermeture = [this](TConnexionTcp& cx) {
    const int32_t id = cx.Ident;
    // Removed once its own callback has returned.
    FBoucle.Post([this, id, vivant = std::weak_ptr<bool>(FVivant)] {
      if (!vivant.expired()) FermerClient(id);
    });
  };
  c->DefinirKeepAlive(KeepAlive, [this, ident] { EnvoyerOrdre({ident, GE_Unique}, CM_ORDRE_NUL); });
  FClients.emplace(ident, std::move(c));
  if (SurConnexionClient) SurConnexionClient(*this, ident);
}

TConnexionTcp* TCommunicationTcpEcoute::Client(int32_t AIdent) {
  auto it = FClients.find(AIdent);
  return it == FClients.end() ? nullptr : it->second.get();
}

void TCommunicationTcpEcoute::FermerClient(int32_t AIdent) {
  auto it = FClients.find(AIdent);
  if (it == FClients.end()) return;
  FClients.erase(it);
  if (SurDeconnexionClient) SurDeconnexionClient(*this, AIdent);
}

bool TCommunicationTcpEcoute::DesactiverCommunication(TypeModeDeconnexionApplicatif aMode) {
  TCommunicationIp::DesactiverCommunication(aMode);
  FClients.clear();
  FEcoute.reset();
  return true;
}

void TCommunicationTcpEcoute::EnvoyerTrame(const TypeInfosEchange& aInfos, const std::vector<uint8_t>& aTrame) {
  for (auto& [ident, c] : FClients) {
    const bool pourLui = aInfos.Genre == GE_Unique                                              ? ident == aInfos.IdentConnexion
                         : aInfos.Genre == GE_TousConnectesSauf || aInfos.Genre == GE_TousLoguesSauf ? ident != aInfos.IdentConnexion
                                                                                                     : true;
    if (pourLui) c->EnvoyerTrame(aTrame, FCrypteur);
  }
}
