// The reader of SOAP requests, over pugixml.
//
// It accepts either envelope version (SOAP 1.1 or 1.2, told by the
// envelope's namespace), rpc bodies whose parts are qualified or not, and
// literal or SOAP-encoded values: elements are matched by local name only;
// an array's items are its child elements whatever their name; a value may
// be a reference (href="#id") to an element of the message carrying that id
// (SOAP-encoded multi-references), and xsi:nil="true" gives the default
// value. Whether a part is present and not nil is asked apart
// (`PresencePartie`): the invoker refuses a call that leaves out a part or
// sends it nil.
//
// An envelope element in a namespace other than SOAP 1.1's or SOAP 1.2's
// raises `EVersionSoapIncompatible` (the invoker answers the VersionMismatch
// fault); a root element that is not an envelope is a plain refusal.
//
// Safety: a document type declaration is refused (nothing is expanded);
// nesting deeper than `KProfondeurMaxSoap` is refused; each reference is
// looked up once in an index of ids built at the first reference, a chain of
// references that comes back to a value being decoded is refused; the values
// decoded from the whole request, references followed, are capped by the
// request's size (a quarter of its bytes, plus a few), so multi-references
// cannot multiply the work; nothing is allocated from a declared array size
// (SOAP-ENC:arrayType), which must equal the number of items present.
// Every refusal raises `ERequeteSoapInvalide`, whose message the invoker
// sends as a fault of the client.
//
// Thread contract: one reader per request.
#pragma once

#include <memory>
#include <string_view>

#include "platform/exception/Exception.h"
#include "webservice/soap/TypesSoap.h"

inline constexpr int KProfondeurMaxSoap = 64;

class ERequeteSoapInvalide : public Exception {
 public:
  using Exception::Exception;
};

// An envelope of a SOAP version the reader does not know.
class EVersionSoapIncompatible : public ERequeteSoapInvalide {
 public:
  using ERequeteSoapInvalide::ERequeteSoapInvalide;
};

// Vide: present, not nil, with neither text nor child element (`<AValeur/>`).
enum class TypePresencePartie { Absente, Nulle, Presente, Vide };

class TLecteurSoap {
 public:
  // Parses the request and finds its body's first element (the wrapper of
  // an rpc call).
  explicit TLecteurSoap(std::string_view ARequete);
  ~TLecteurSoap();
  TLecteurSoap(const TLecteurSoap&) = delete;
  TLecteurSoap& operator=(const TLecteurSoap&) = delete;

  bool Soap12() const;
  // The wrapper's local name and namespace.
  std::string_view NomOperation() const;
  std::string_view EspaceOperation() const;
  // Decodes the part of that name (local name) into AValeur, which holds a
  // value of the described type; false when the request lacks the part.
  bool LirePartie(std::string_view ANom, const TDescripteurTypeSoap& AType, void* AValeur);
  // Whether the part of that name is there, and nil (xsi:nil="true" on it
  // or on the value its references lead to), or empty.
  TypePresencePartie PresencePartie(std::string_view ANom);

 private:
  struct TEtat;
  std::unique_ptr<TEtat> FEtat;
};
