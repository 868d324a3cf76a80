// The listening side of a test's own server, with what tests script on it:
// the bytes a client sends under an order, kept per order, and orders sent
// to one client.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "net/transport/CommunicationTcp.h"

class TServeurTcpEssai : public TCommunicationTcpEcoute {
 public:
  using TCommunicationTcpEcoute::TCommunicationTcpEcoute;
  // From now on the payloads of that order are kept (returned list).
  std::vector<std::string>& Ecouter(uint32_t AOrdre, const char16_t* ANom, uint32_t AMin, uint32_t AMax);
  // Sends an order to the client of that ident.
  void AuClient(uint32_t AOrdre, const void* AOctets = nullptr, size_t ATaille = 0, int32_t AIdent = 1);
  void AuClient(uint32_t AOrdre, const std::vector<uint8_t>& AOctets, int32_t AIdent = 1) {
    AuClient(AOrdre, AOctets.data(), AOctets.size(), AIdent);
  }
  std::map<uint32_t, std::vector<std::string>> ParOrdre;
};
