// The WSDL documents of the web service: the native document, written from
// the declarations of the port types, and its split into named fragments
// from which a document restricted to one port type is assembled.
//
// The native document is SOAP 1.2, rpc/literal, UTF-8 with byte-order mark,
// lines ended by CR LF (layout: webservice/soap/PublicationWsdl.h). Its
// fragments are recognised by their exact opening and closing lines; each
// records the sorted, distinct names it references with the prefix "zv:",
// so that a port type leads to its messages, a message to its types, a
// type to the types it holds, and a binding, a service and a port to what
// they bind. The variants of the document (rpc/encoded, without simple
// types) are derived from it by `TCompatibiliteSvcWZv::CreerWsdlPersonnalise`.
//
// Thread contract: built at start-up, then read only.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/object/TObject.h"

struct TypeFragmentWsdl {
  std::string Nom;                        // the name attribute
  std::string Valeur;                     // from its opening line to the end of its closing line
  std::vector<std::string> Dependances;   // sorted, distinct
};

class TDocumentWsdl : public TObject {
 public:
  const std::string& WsdlComplet() const { return FWsdlComplet; }
  // Stores the text and splits it. A text without the marker line of the
  // types, or with a fragment that is not closed, raises std::runtime_error
  // and leaves the document empty.
  void SetWsdlComplet(std::string ATexte);

  size_t NombreFragments() const { return FFragments.size(); }
  const std::vector<std::string>& TypesSimples() const { return FTypesSimples; }
  const std::vector<std::string>& TypesComplexes() const { return FTypesComplexes; }
  const std::vector<std::string>& Messages() const { return FMessages; }
  const std::vector<std::string>& Interfaces() const { return FInterfaces; }
  const std::vector<std::string>& Bindings() const { return FBindings; }
  const std::vector<std::string>& Services() const { return FServices; }
  const std::vector<std::string>& Ports() const { return FPorts; }

  // The fragment of that name; false when there is none.
  bool FragmentWsdl(std::string_view ANom, TypeFragmentWsdl& AFragment) const;
  const TypeFragmentWsdl* Fragment(std::string_view ANom) const;

  // The document restricted to one port type: the types its messages need,
  // its messages, the port type, its binding and its service holding only
  // its port. Empty for an unknown port type.
  std::string WsdlRestreint(std::string_view AInterface) const;

 private:
  size_t DecouperFragments(std::string_view AOuverture, std::string_view AFermeture, size_t ADebut,
                           std::vector<std::string>& ANoms);
  void Vider();

  std::string FWsdlComplet;
  std::string FAvantTypes;
  std::map<std::string, TypeFragmentWsdl, std::less<>> FFragments;
  std::vector<std::string> FTypesSimples, FTypesComplexes, FMessages, FInterfaces, FBindings, FServices, FPorts;
};

enum TypeOptionGenerationWsdl : unsigned {
  gwSoap11 = 1u << 0,
  gwEncoded = 1u << 1,
  gwSansTypeSimple = 1u << 2,
};
using TOptionsGenerationWsdl = unsigned;

// Text rewriting of the documents: the first occurrence, every occurrence
// (the replacement is not searched again).
void RemplacerPremierTexte(std::string& ATexte, std::string_view ADe, std::string_view AVers);
void RemplacerTousTexte(std::string& ATexte, std::string_view ADe, std::string_view AVers);

// The native WSDL document of the declared port types (PortsTypesSvcW),
// with the "{DateCopyright}" placeholder in its comment line.
std::string WsdlNatifSvcW();
