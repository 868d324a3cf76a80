// The writer of SOAP answers: a streaming writer into one output buffer (no
// document tree), driven by the type descriptions of TypesSoap.h.
//
// Wire forms (the options come from the message filter of the action's
// version, never from the request):
// - envelope: SOAP 1.2 ("http://www.w3.org/2003/05/soap-envelope") with
//   `soSOAP12`, else SOAP 1.1 ("http://schemas.xmlsoap.org/soap/envelope/");
//   prefixes SOAP-ENV (envelope), xsd, xsi and NS1 (the service namespace),
//   all declared on the envelope; SOAP-ENC (the encoding of the envelope's
//   version) too in the encoded form. The XML declaration names UTF-8; no
//   byte-order mark is written.
// - rpc: the body holds one element "<operation>Response" in the service
//   namespace (NS1); its parts are unqualified, a function's result first in
//   the part "return", then the out parameters in their declared order.
// - literal (`soLiteralArray`): no xsi:type; an array's items are qualified
//   (NS1) and named like their item type ("NS1:TZvSvcWSemaine",
//   "NS1:string"); structure fields are qualified with
//   `soChampsStructAvecNS`, unqualified otherwise.
// - encoded (no `soLiteralArray`): the wrapper carries
//   SOAP-ENV:encodingStyle; every part, field and item carries its xsi:type
//   (NS1:<type> or xsd:<type>); an array is xsi:type="SOAP-ENC:Array" with
//   SOAP-ENC:arrayType="<item type>[<length>]" and items named "item";
//   structure fields are unqualified.
// - faults: SOAP 1.2 Code/Value (SOAP-ENV:Sender for a malformed request,
//   SOAP-ENV:Receiver otherwise) and Reason/Text; SOAP 1.1 faultcode
//   (SOAP-ENV:Client or SOAP-ENV:Server) and faultstring; the text carries
//   xml:lang="fr". An envelope of an unknown SOAP version is answered by
//   the VersionMismatch fault of SOAP 1.1 (which every client reads), with
//   the Upgrade header block of SOAP 1.2 listing the envelopes read, SOAP
//   1.2's first, whatever the options.
// - text: &, <, >, " escaped; CR written as "&#13;" so that it survives
//   the reader's line-end normalisation; characters that XML 1.0 forbids
//   (controls other than tab, LF and CR, U+FFFE, U+FFFF) and lone
//   surrogates become U+FFFD. Doubles in their shortest exact form, INF,
//   -INF and NaN; dateTime as "YYYY-MM-DDTHH:MM:SS.mmm" without zone; a nil
//   date as xsi:nil="true".
//
// Writing an array item allocates nothing beyond the growth of the output.
//
// Thread contract: one writer per answer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "webservice/soap/TypesSoap.h"

// The options of the SOAP converter that the message filters set.
enum TOptionConversionSoap : uint32_t {
  soTryAllSchema = 1u << 0,
  soUTF8InHeader = 1u << 1,
  soSOAP12 = 1u << 2,
  soLiteralArray = 1u << 3,
  soChampsStructAvecNS = 1u << 4,
};
using TOptionsConversionSoap = uint32_t;

class TEcrivainSoap {
 public:
  TEcrivainSoap(std::string& ASortie, TOptionsConversionSoap AOptions, std::string_view AEspaceService);
  TEcrivainSoap(const TEcrivainSoap&) = delete;
  TEcrivainSoap& operator=(const TEcrivainSoap&) = delete;

  // The XML declaration, the envelope and the opening of the body.
  void DebutEnveloppe();
  void DebutReponse(std::string_view AOperation);
  void Partie(std::string_view ANom, const TDescripteurTypeSoap& AType, const void* AValeur);
  void FinReponse(std::string_view AOperation);
  // The body and the envelope closed.
  void FinEnveloppe();
  // A fault in the body (between DebutEnveloppe and FinEnveloppe).
  void Faute(std::u16string_view AMessage, bool AFauteDuClient);
  // The whole answer to an envelope of an unknown version, in place of
  // what was written.
  void EnveloppeFauteVersion(std::u16string_view AMessage);

  // The size written so far, and a return to it (an answer abandoned for a fault).
  size_t Position() const { return FSortie.size(); }
  void Tronquer(size_t APosition) { FSortie.resize(APosition); }

  // UTF-16 text as escaped UTF-8 (see above).
  static void EcrireTexteEchappe(std::string& ASortie, std::u16string_view ATexte);

 private:
  void Valeur(std::string_view APrefixe, std::string_view ANom, const TDescripteurTypeSoap& AType, const void* AValeur);
  void Scalaire(const TDescripteurTypeSoap& AType, const void* AValeur);
  void TypeXsi(const TDescripteurTypeSoap& AType);
  void Balise(std::string_view APrefixe, std::string_view ANom);
  void FinBalise(std::string_view APrefixe, std::string_view ANom);

  std::string& FSortie;
  TOptionsConversionSoap FOptions;
  std::string_view FEspaceService;
  bool FLitteral;
};
