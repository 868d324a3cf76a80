// IPv4 addresses and end points as the networking code carries them.
//
// `TIPAddress` holds an IPv4 address in network byte order (first octet in
// the lowest byte); `TIPEndPoint` adds a port (host order) and travels
// through the formatters: the 32-bit address as stored, then, for the IPv4
// family, the port in network byte order.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "foundation/object/IResultat.h"
#include "foundation/object/Serialisable.h"
#include "platform/net/Socket.h"

using TypeAddressIPV4InBytes = std::array<uint8_t, 4>;

class TIPAddress {
 public:
  static constexpr int32_t AF_INET_ = 2;

  TIPAddress() = default;
  explicit TIPAddress(const TypeAddressIPV4InBytes& AAdresse);
  // The address in network order, as stored.
  explicit TIPAddress(uint32_t AAdresse) : FAddress(AAdresse) {}

  static TIPAddress Any() { return TIPAddress(0u); }
  static TIPAddress Loopback() { return *Parse(u"127.0.0.1"); }
  static TIPAddress Broadcast() { return TIPAddress(0xFFFFFFFFu); }

  // Every blank removed, then the system's dotted-address conversion
  // ("192.168.1.20", and its shorter forms such as "10.1"); nothing for a
  // text it refuses (a machine name, "300.1.1.1").
  static std::optional<TIPAddress> Parse(const Chaine& AChaine);
  // The four octets in reading order; false and all four 0 on failure.
  static bool Parse(const Chaine& AChaine, uint8_t& AIp_1, uint8_t& AIp_2, uint8_t& AIp_3, uint8_t& AIp_4);
  // Nil when the text is an address; else an error "la chaîne <text> n'est
  // pas une adresse valide". The second form also gives the address
  // reprinted in dotted form.
  static TRef<IResultat> TryParse(const Chaine& AChaine);
  static TRef<IResultat> TryParse(const Chaine& AChaine, Chaine& AIPFormattee);

  Chaine ToString() const { return EnChaine(FAddress); }
  static Chaine EnChaine(uint32_t AAdresse);
  static bool Equal(const TIPAddress* AAdresse1, const TIPAddress* AAdresse2);
  TypeAddressIPV4InBytes GetAddressBytes() const;
  bool IsLoopback() const { return (FAddress & 0xFF) == 127; }
  uint32_t Address() const { return FAddress; }
  int32_t AddressFamily() const { return FAddressFamily; }
  friend bool operator==(const TIPAddress& a, const TIPAddress& b) { return a.FAddress == b.FAddress; }

  static uint16_t HostToNetworkOrder(uint16_t v);
  static uint32_t HostToNetworkOrder(uint32_t v);
  static uint64_t HostToNetworkOrder(uint64_t v);
  static uint16_t NetworkToHostOrder(uint16_t v) { return HostToNetworkOrder(v); }
  static uint32_t NetworkToHostOrder(uint32_t v) { return HostToNetworkOrder(v); }
  static uint64_t NetworkToHostOrder(uint64_t v) { return HostToNetworkOrder(v); }

 private:
  uint32_t FAddress = 0;
  int32_t FAddressFamily = AF_INET_;
};

class TIPEndPoint : public TObjetSerialisable {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TIPEndPoint>)
 public:
  explicit TIPEndPoint(bool ADetacher = false) : TObjetSerialisable(ADetacher) {}
  TIPEndPoint(const TIPAddress& AAdresse, uint16_t APort) : FAddress(AAdresse), FPort(APort) {}
  TIPEndPoint(uint32_t AAdresse, uint16_t APort) : FAddress(AAdresse), FPort(APort) {}

  const TIPAddress& Address() const { return FAddress; }
  void SetAddress(const TIPAddress& AValue) {
    if (!(AValue == FAddress)) FAddress = AValue;
  }
  uint16_t Port() const { return FPort; }
  void SetPort(uint16_t AValue) { FPort = AValue; }
  int32_t AddressFamily() const { return FAddress.AddressFamily(); }

  // The operating system's socket address of the end point.
  plat::SocketAddress GetWin32SockAddr() const;
  static bool Equal(const TIPEndPoint* A1, const TIPEndPoint* A2);
  // "10.0.0.1:8080".
  Chaine ToString() const;

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 private:
  TIPAddress FAddress;
  uint16_t FPort = 0;
};
