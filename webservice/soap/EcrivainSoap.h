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
#include <memory>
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

class TEcrivainSoap;

// An answer written later, piece by piece: the text of the answer with the
// items of its one large array left out, the result value that holds them,
// and where the writing has come to. It is what a connection pulls into
// its output buffer as the client takes the bytes, so that the XML of a
// large answer is never whole in memory (only the operation's result is).
// The pieces put end to end are the answer `TEcrivainSoap` writes at once.
class TSuiteReponseSoap {
 public:
  TSuiteReponseSoap(TOptionsConversionSoap AOptions, std::string_view AEspaceService);
  // The answer's text, left-out items excepted (given once it is written).
  std::string& Texte() { return FTexte; }
  // Appends the next bytes of the answer to ASortie until it holds ALimite
  // bytes or the answer is complete (never more than ALimite); true when
  // the answer is complete. The result value is released as soon as its
  // last item is written.
  bool Produire(std::string& ASortie, size_t ALimite);
  bool Terminee() const;
  // Whether some items are left out of the text (none: the text is the
  // whole answer).
  bool Differee() const { return FValeur != nullptr || FIndex > 0; }

 private:
  friend class TEcrivainSoap;
  TOptionsConversionSoap FOptions;
  std::string FEspace;
  std::string FTexte;
  size_t FPosition = 0;  // of the text, next byte to write
  size_t FCoupure = 0;   // where the left-out items go
  std::shared_ptr<const void> FValeur;
  const TDescripteurTypeSoap* FType = nullptr;
  size_t FLongueur = 0;
  size_t FIndex = 0;  // next item
  // The item being written, and how much of it is out.
  std::string FReste;
  size_t FDebutReste = 0;
};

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
  // A part whose value, when it is an array, may be left out of the
  // text and written later by the suite (the first such array only; the
  // writer leaves none out without a suite).
  void PartieDifferable(std::string_view ANom, const TDescripteurTypeSoap& AType, std::shared_ptr<const void> AValeur);
  void DifferePar(TSuiteReponseSoap* ASuite) { FSuite = ASuite; }
  // The opening of an array's element after its name, and some of its items.
  void OuvrirTableau(const TDescripteurTypeSoap& AType, size_t ALongueur);
  void Items(const TDescripteurTypeSoap& AType, const void* AValeur, size_t ADebut, size_t AFin);
  // The body and the envelope closed.
  void FinEnveloppe();
  // A fault in the body (between DebutEnveloppe and FinEnveloppe).
  void Faute(std::u16string_view AMessage, bool AFauteDuClient);
  // The whole answer to an envelope of an unknown version, in place of
  // what was written.
  void EnveloppeFauteVersion(std::u16string_view AMessage);

  // The size written so far, and a return to it (an answer abandoned for a fault).
  size_t Position() const { return FSortie.size(); }
  void Tronquer(size_t APosition);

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
  TSuiteReponseSoap* FSuite = nullptr;
};
