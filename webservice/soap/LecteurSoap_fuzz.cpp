// libFuzzer target: any bytes as a SOAP request to the administration port.
#include <cstddef>
#include <cstdint>
#include <string>

#include "webservice/services/SupSvcWInterfaces.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  static const bool enregistre = [] {
    EnregistrerTypesEtServicesSvcW();
    return true;
  }();
  (void)enregistre;
  std::string reponse;
  InvoquerSoap(InvRegistry(), "", std::string_view(reinterpret_cast<const char*>(AOctets), ATaille),
               soSOAP12 | soLiteralArray, EspaceDeNomsSvcW(), reponse);
  return 0;
}
