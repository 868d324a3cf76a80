#include "net/testing/ServeurUdpEssai.h"

#include <stdexcept>

#include "net/client/CommunicationUdp.h"

TServeurUdpEssai::TServeurUdpEssai(plat::EventLoop& ABoucle) : FSocket(ABoucle) {
  FSocket.Bind(plat::SocketAddress::LoopbackV4(0));
  FSocket.SetReadHandler([this] { Lire(); });
}

void TServeurUdpEssai::Lire() {
  std::vector<uint8_t> b(TailleMaxDatagramme);
  plat::SocketAddress de;
  while (true) {
    const plat::IoResult r = FSocket.ReceiveFrom(b.data(), b.size(), de);
    if (r.status != plat::IoResult::Ok) return;
    FBuffer.Put(b.data(), r.bytes);
    TypeTrameRecue t;
    while (LireTrame(FBuffer, Reglage, FCrypteur, t) == TypeLectureTrame::Trame) {
      Recues.push_back(t);
      Client = de;
    }
  }
}

void TServeurUdpEssai::Envoyer(uint32_t AOrdre, const std::vector<uint8_t>& AParametre) {
  std::vector<uint8_t> t;
  if (!ConstruireTrame({0, GE_Unique}, AOrdre, AParametre.data(), AParametre.size(), 0, t))
    throw std::runtime_error("trame impossible");
  EnvoyerOctets(t);
}

void TServeurUdpEssai::EnvoyerOctets(const std::vector<uint8_t>& AOctets) {
  if (FSocket.SendTo(AOctets.data(), AOctets.size(), Client).status != plat::IoResult::Ok)
    throw std::runtime_error("datagramme refusé");
}

size_t TServeurUdpEssai::Nombre(uint32_t AOrdre) const {
  size_t n = 0;
  for (const TypeTrameRecue& t : Recues) n += t.OrdreID == AOrdre;
  return n;
}
