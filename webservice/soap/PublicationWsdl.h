// The WSDL publisher: the WSDL text of port types, written from their
// declarations (PortTypeSoap.h) and the descriptions of their types, so that
// the documents can never disagree with the dispatch.
//
// The layout is fixed line by line, since the variants of the documents are
// derived from it by text rewriting: every line ends with CR LF, fragments
// open and close on lines of their own with fixed indentation, references to
// the target namespace are written "zv:<name>" inside double quotes, the use
// of a SOAP body stands alone on the line `                    use="literal" />`
// and the namespace of the SOAP binding alone on its `xmlns:wsoap` line.
// Addresses are "http://{RequestHost}/<subject>": the server puts the host
// of each request in place of the placeholder.
//
// Thread contract: pure functions.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "webservice/soap/PortTypeSoap.h"

struct TServiceWsdl {
  std::string_view Nom;            // "ZvSvcWAdmin"
  std::string_view Documentation;  // "Service d'administration"
};

struct TParametresWsdl {
  std::string_view Nom;                // name of the definitions: "ZvSvcWFR"
  std::string_view EspaceDeNoms;       // target namespace, bound to zv
  std::string_view DeclarationXml;     // "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
  bool MarqueOrdreOctets = false;      // the text begins with the UTF-8 byte-order mark
  std::string_view Commentaire;        // text of the comment line after the declaration; none when empty
  // Types written even when no operation uses them, in this order; the
  // types the operations use follow. Simple types come first, then
  // complex types, each in that order; XML Schema types are not written.
  std::span<const TDescripteurTypeSoap* const> Types;
  // Port types in document order; those without operation are left out.
  std::span<const TPortTypeSoap* const> Ports;
  // Services in document order; a port goes to the service its publication
  // names, and a service without port is left out. A port whose service is
  // not listed gets a service named like its port type.
  std::span<const TServiceWsdl> Services;
};

// The marker line that opens the types, after the schema's opening line.
inline constexpr std::string_view KMarqueurTypesWsdl = "      <!-- Clés pour désigner des objets Zentavio -->\r\n";

// The WSDL document. Raises std::logic_error when two operations would give
// the same message name.
std::string GenererWsdl(const TParametresWsdl& AParametres);

// The subject of a port type: its publication's, else its name.
std::string_view SujetPortSoap(const TPortTypeSoap& APort);
