/*
 * Keeps received payloads in one list per order number and sends orders to a single client.
 */
#include "net/testing/ServeurTcpEssai.h"

std::vector<std::string>& TServeurTcpEssai::Ecouter(uint32_t AOrdre, const char16_t* ANom, uint32_t AMin,
                                                    uint32_t AMax) {
  // Adding other orders to a std::map does not move this list, so the handler and the caller can
  // keep the reference.
  std::vector<std::string>& recu = ParOrdre[AOrdre];
  DefinirOrdreReseau(AOrdre, ANom, AMin, AMax,
                     [&recu](const plat::SocketAddress&, const TypeInfosEchange&, uint32_t, const uint8_t* p,
                             uint32_t n) {
                       recu.emplace_back(reinterpret_cast<const char*>(p), n);
                       return true;
                     });
  return recu;
}

void TServeurTcpEssai::AuClient(uint32_t AOrdre, const void* AOctets, size_t ATaille, int32_t AIdent) {
  EnvoyerOrdre({AIdent, GE_Unique}, AOrdre, AOctets, ATaille);
}
