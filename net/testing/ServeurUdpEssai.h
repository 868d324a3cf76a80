// A server of the local network as the tests play it: a datagram socket on
// loopback that reads the client's frames (kept in `Recues`, with the
// client's address) and answers by hand. A frame or datagram that cannot go
// raises std::runtime_error.
#pragma once

#include <vector>

#include "net/transport/Trame.h"
#include "platform/net/DatagramSocket.h"

class TServeurUdpEssai {
 public:
  explicit TServeurUdpEssai(plat::EventLoop& ABoucle);
  uint16_t Port() const { return FSocket.LocalAddress().Port(); }
  void Envoyer(uint32_t AOrdre, const std::vector<uint8_t>& AParametre = {});
  void EnvoyerOctets(const std::vector<uint8_t>& AOctets);
  // The frames of that order received so far.
  size_t Nombre(uint32_t AOrdre) const;

  std::vector<TypeTrameRecue> Recues;
  plat::SocketAddress Client;
  TypeReglageReception Reglage;

 private:
  void Lire();

  plat::DatagramSocket FSocket;
  TBufferDynamique FBuffer;
  TClassCryptageClientServeur FCrypteur;
};
