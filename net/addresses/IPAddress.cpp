#include "net/addresses/IPAddress.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstring>

#include "foundation/object/Resultat.h"
#include "foundation/serial/Formatter.h"
#include "platform/text/Format.h"

constinit const TClasseDe<TIPEndPoint> TIPEndPoint::Classe{u"TIPEndPoint", &TObjetSerialisable::Classe};

TIPAddress::TIPAddress(const TypeAddressIPV4InBytes& AAdresse) {
  std::memcpy(&FAddress, AAdresse.data(), 4);
}

std::optional<TIPAddress> TIPAddress::Parse(const Chaine& AChaine) {
  Chaine sansBlancs;
  for (char16_t c : AChaine)
    if (c != u' ') sansBlancs += c;
  if (sansBlancs == u"255.255.255.255") return Broadcast();
  for (char16_t c : sansBlancs)
    if (c > 0x7F) return std::nullopt;
  in_addr a{};
  if (sansBlancs.empty() || inet_aton(plat::ToUtf8(sansBlancs).c_str(), &a) == 0) return std::nullopt;
  return TIPAddress(static_cast<uint32_t>(a.s_addr));
}

bool TIPAddress::Parse(const Chaine& AChaine, uint8_t& AIp_1, uint8_t& AIp_2, uint8_t& AIp_3, uint8_t& AIp_4) {
  const auto a = Parse(AChaine);
  const TypeAddressIPV4InBytes b = a ? a->GetAddressBytes() : TypeAddressIPV4InBytes{};
  AIp_1 = b[0];
  AIp_2 = b[1];
  AIp_3 = b[2];
  AIp_4 = b[3];
  return a.has_value();
}

TRef<IResultat> TIPAddress::TryParse(const Chaine& AChaine) {
  Chaine ignoree;
  return TryParse(AChaine, ignoree);
}

TRef<IResultat> TIPAddress::TryParse(const Chaine& AChaine, Chaine& AIPFormattee) {
  const auto a = Parse(AChaine);
  if (!a) return NouvelleErreur(plat::Format(u"la chaîne %s n'est pas une adresse valide", {AChaine}));
  AIPFormattee = a->ToString();
  return {};
}

Chaine TIPAddress::EnChaine(uint32_t AAdresse) {
  in_addr a{};
  a.s_addr = AAdresse;
  char texte[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &a, texte, sizeof texte);
  return plat::FromUtf8(texte);
}

bool TIPAddress::Equal(const TIPAddress* AAdresse1, const TIPAddress* AAdresse2) {
  return AAdresse1 && AAdresse2 && *AAdresse1 == *AAdresse2;
}

TypeAddressIPV4InBytes TIPAddress::GetAddressBytes() const {
  TypeAddressIPV4InBytes b;
  std::memcpy(b.data(), &FAddress, 4);
  return b;
}

uint16_t TIPAddress::HostToNetworkOrder(uint16_t v) { return htons(v); }
uint32_t TIPAddress::HostToNetworkOrder(uint32_t v) { return htonl(v); }
uint64_t TIPAddress::HostToNetworkOrder(uint64_t v) {
  return (uint64_t{htonl(static_cast<uint32_t>(v))} << 32) | htonl(static_cast<uint32_t>(v >> 32));
}

plat::SocketAddress TIPEndPoint::GetWin32SockAddr() const {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(FPort);
  a.sin_addr.s_addr = FAddress.Address();
  return plat::SocketAddress::FromRaw(reinterpret_cast<const sockaddr*>(&a), sizeof a);
}

bool TIPEndPoint::Equal(const TIPEndPoint* A1, const TIPEndPoint* A2) {
  return A1 && A2 && A1->FAddress == A2->FAddress && A1->FPort == A2->FPort;
}

Chaine TIPEndPoint::ToString() const { return FAddress.ToString() + u":" + plat::Format(u"%d", {unsigned{FPort}}); }

void TIPEndPoint::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
  AFormatter->Write(static_cast<int32_t>(FAddress.Address()));
  if (FAddress.AddressFamily() == TIPAddress::AF_INET_) AFormatter->Write(static_cast<uint16_t>(htons(FPort)));
}

void TIPEndPoint::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
  int32_t adresse = 0;
  AFormatter->Read(adresse);
  FAddress = TIPAddress(static_cast<uint32_t>(adresse));
  uint16_t port = 0;
  AFormatter->Read(port);
  FPort = ntohs(port);
}
