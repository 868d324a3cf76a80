// Request envelopes around a body, in the two envelope versions, for the tests.
#pragma once

#include <string>

#include "webservice/services/SupSvcWImplementations.h"

namespace TestSvcW {

// SOAP 1.2, the service namespace under the prefix "zv".
inline std::string Enveloppe12(const std::string& ACorps) {
  return "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\" xmlns:zv=\"" +
         EspaceDeNomsSvcW() + "\"><soap:Body>" + ACorps + "</soap:Body></soap:Envelope>";
}

// SOAP 1.1 with the SOAP encoding, the service namespace under "NS1".
inline std::string Enveloppe11(const std::string& ACorps) {
  return "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
         "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" "
         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
         "xmlns:NS1=\"" +
         EspaceDeNomsSvcW() +
         "\" SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><SOAP-ENV:Body>" + ACorps +
         "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

}  // namespace TestSvcW
