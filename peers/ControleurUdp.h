// The controller's side of the UDP discovery: every presence request
// (CM_DEMANDER_PRESENCE) is answered with CM_SIGNALER_PRESENCE, and every
// CM_DEMANDER_HOST with the server's 361-byte description, whose TCP port
// is where the client then connects and whose profile ident is the server
// profile the client logs in on (the profile choice of this controller:
// it serves one profile, that of its data server).
//
// The peers heard are kept by address, with their own reception buffer (a
// frame may span datagrams); a peer that sends CM_DECONNEXION is
// forgotten, and beyond `NombreMaxDistants` the oldest peer makes room.
//
// Thread contract: main thread only, on the loop given.
#pragma once

#include <functional>
#include <map>

#include "net/client/CommunicationUdp.h"

class TCommunicationUdpServeur : public TCommunicationUdp {
 public:
  explicit TCommunicationUdpServeur(plat::EventLoop& ABoucle);
  ~TCommunicationUdpServeur() override;

  // The description sent to a client that asks for it.
  std::function<TypeEnvoiHostServeur()> HostServeur;
  size_t NombreMaxDistants = 1024;
  size_t NombreDistants() const { return FDistants.size(); }
  // Presence requests answered so far.
  uint32_t PresencesSignalees() const { return FPresences; }

 protected:
  bool ReceptionAutorisee() override { return true; }
  std::shared_ptr<TBufferDynamique> AccederInfosDistant(const sockaddr_in& AAdresse, int32_t& AIdent) override;
  std::vector<plat::SocketAddress> AdressesDistants() const override;
  std::optional<plat::SocketAddress> AdresseDuDistant(int32_t AIdent) const override;
  bool TraiterDemandeHost(const plat::SocketAddress& aAdresse, const TypeInfosEchange& aInfos) override;
  bool TraiterEnvoiHost(const plat::SocketAddress&, const TypeInfosEchange&, const uint8_t*, uint32_t) override {
    return true;
  }
  bool TraiterDeconnexion(const TypeInfosEchange& aInfos, const uint8_t* aParametre) override;

 private:
  struct TDistant {
    sockaddr_in Adresse{};
    std::shared_ptr<TBufferDynamique> Buffer;
  };
  std::map<int32_t, TDistant> FDistants;
  uint32_t FPresences = 0;
};
