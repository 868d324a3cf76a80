/*
 * Answers discovery requests and keeps the table of peers heard. A peer gets an ident and a
 * reception buffer at its first datagram, and replies are addressed by connection ident.
 */
#include "peers/ControleurUdp.h"

#include <cstring>

TCommunicationUdpServeur::TCommunicationUdpServeur(plat::EventLoop& ABoucle) : TCommunicationUdp(ABoucle) {
  GenreApplication = GP_Controleur;
  NomApplication = "ZVSERVEUR";
  DefinirOrdreReseau(CM_DEMANDER_PRESENCE, u"CM_DEMANDER_PRESENCE", TailleDemandePresence, TailleDemandePresence,
                     [this](const plat::SocketAddress&, const TypeInfosEchange& AInfos, uint32_t, const uint8_t*,
                            uint32_t) {
                       ++FPresences;
                       EnvoyerOrdre({AInfos.IdentConnexion, GE_Unique}, CM_SIGNALER_PRESENCE);
                       return true;
                     });
}

TCommunicationUdpServeur::~TCommunicationUdpServeur() {
  // Done here because, once this destructor ends, virtual calls no longer reach this class's
  // overrides and FDistants is gone.
  if (Actif()) Desactiver(MDA_Aucun, true);
}

std::shared_ptr<TBufferDynamique> TCommunicationUdpServeur::AccederInfosDistant(const sockaddr_in& AAdresse,
                                                                                int32_t& AIdent) {
  for (auto& [ident, d] : FDistants) {
    // The whole structure is compared, port included: two clients on one machine are two peers.
    if (std::memcmp(&d.Adresse, &AAdresse, sizeof AAdresse) == 0) {
      AIdent = ident;
      return d.Buffer;
    }
  }
  // Idents grow, so the map's first entry is the peer first heard, even if it spoke recently. An
  // evicted peer that returns gets a new ident and an empty buffer. With a limit of 0, the newest
  // peer is still kept.
  if (FDistants.size() >= NombreMaxDistants && !FDistants.empty()) FDistants.erase(FDistants.begin());
  AIdent = FIdentConnexion++;
  TDistant& d = FDistants[AIdent];
  d.Adresse = AAdresse;
  d.Buffer = std::make_shared<TBufferDynamique>();
  return d.Buffer;
}

std::vector<plat::SocketAddress> TCommunicationUdpServeur::AdressesDistants() const {
  std::vector<plat::SocketAddress> r;
  for (const auto& [ident, d] : FDistants) r.push_back(AdresseDeSockaddr(d.Adresse));
  return r;
}

std::optional<plat::SocketAddress> TCommunicationUdpServeur::AdresseDuDistant(int32_t AIdent) const {
  auto it = FDistants.find(AIdent);
  if (it == FDistants.end()) return std::nullopt;
  return AdresseDeSockaddr(it->second.Adresse);
}

bool TCommunicationUdpServeur::TraiterDemandeHost(const plat::SocketAddress&, const TypeInfosEchange& aInfos) {
  // Without a HostServeur callback no description is sent, yet the request still counts as
  // handled.
  if (HostServeur) EnvoyerHostServeur({aInfos.IdentConnexion, GE_Unique}, HostServeur());
  return true;
}

bool TCommunicationUdpServeur::TraiterDeconnexion(const TypeInfosEchange& aInfos, const uint8_t*) {
  FDistants.erase(aInfos.IdentConnexion);
  return false;
}
