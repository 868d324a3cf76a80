/*
 * Builds a WSDL document as one string, appended in the order of its sections: types, messages,
 * port types, bindings, services. GenererWsdl first settles two lists, the ports that have
 * operations and the types reachable from them or given by the caller, and the later loops all
 * work from these. The sections refer to each other only by names put together in separate places,
 * such as "Requete" plus the operation or "Binding" plus the subject, so a prefix must be changed
 * wherever it is written or the references break.
 */
#include "webservice/soap/PublicationWsdl.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

// "zv:TZvSvcWSemaine" for a type of the target namespace, "xsd:int" for an
// XML Schema type.
std::string Reference(const TDescripteurTypeSoap& AType) {
  return std::string(AType.DuService ? "zv:" : "xsd:") + std::string(AType.NomXml);
}

// Appends AType and the types it reaches to ATypes, in the order they are first met. The caller
// passes the same AVus to every call, so a type shared by several operations is listed once.
void AjouterType(const TDescripteurTypeSoap* AType, std::vector<const TDescripteurTypeSoap*>& ATypes,
                 std::set<const TDescripteurTypeSoap*>& AVus) {
  // Walks items and fields without recursion: a type is visited once.
  std::vector<const TDescripteurTypeSoap*> pile{AType};
  while (!pile.empty()) {
    const TDescripteurTypeSoap* t = pile.back();
    pile.pop_back();
    // XML Schema types are dropped before they reach the set, as they need no definition. The
    // failed insert also ends the walk on a type that contains itself through a field or an item.
    if (!t->DuService || !AVus.insert(t).second) continue;
    ATypes.push_back(t);
    if (t->Item) pile.push_back(t->Item);
    // Pushed backwards because the stack gives back the last one first: fields A, B are pushed as
    // B, A and visited as A, B.
    for (auto c = t->Champs.rbegin(); c != t->Champs.rend(); ++c) pile.push_back(c->Type);
  }
}

void EcrireType(std::string& s, const TDescripteurTypeSoap& t) {
  const std::string nom(t.NomXml);
  if (t.Nature == TypeNatureSoap::Scalaire) {
    s += "      <xsd:simpleType name=\"" + nom + "\">\r\n";
    const std::string base = "        <xsd:restriction base=\"xsd:" + std::string(t.BaseXsd) + "\"";
    // With no enumeration and no bound the restriction has no content and closes itself. Otherwise
    // each facet is written only if present, an empty bound meaning that there is none.
    if (t.Valeurs.empty() && t.MinInclusif.empty() && t.MaxInclusif.empty()) {
      s += base + " />\r\n";
    } else {
      s += base + ">\r\n";
      for (std::string_view v : t.Valeurs) s += "          <xsd:enumeration value=\"" + std::string(v) + "\" />\r\n";
      if (!t.MinInclusif.empty()) s += "          <xsd:minInclusive value=\"" + std::string(t.MinInclusif) + "\" />\r\n";
      if (!t.MaxInclusif.empty()) s += "          <xsd:maxInclusive value=\"" + std::string(t.MaxInclusif) + "\" />\r\n";
      s += "        </xsd:restriction>\r\n";
    }
    s += "      </xsd:simpleType>\r\n";
    return;
  }
  // Arrays and structures share this sequence: an array writes one repeatable element named after
  // its item type, a structure one element per field. An array must have a non-null Item, which is
  // dereferenced below.
  s += "      <xsd:complexType name=\"" + nom + "\">\r\n        <xsd:sequence>\r\n";
  if (t.Nature == TypeNatureSoap::Tableau)
    s += "          <xsd:element name=\"" + std::string(t.Item->NomXml) + "\" type=\"" + Reference(*t.Item) +
         "\" minOccurs=\"0\" maxOccurs=\"unbounded\" />\r\n";
  for (const TChampSoap& c : t.Champs)
    s += "          <xsd:element name=\"" + std::string(c.Nom) + "\" type=\"" + Reference(*c.Type) + "\" />\r\n";
  s += "        </xsd:sequence>\r\n      </xsd:complexType>\r\n";
}

// The types in AParties are already prefixed references. An empty list is normal: a procedure
// without out parameters has such an answer.
void EcrireMessage(std::string& s, const std::string& ANom, const std::vector<std::pair<std::string_view, std::string>>& AParties) {
  if (AParties.empty()) {
    s += "  <wsdl:message name=\"" + ANom + "\" />\r\n";
    return;
  }
  s += "  <wsdl:message name=\"" + ANom + "\">\r\n";
  for (const auto& [nom, type] : AParties)
    s += "    <wsdl:part name=\"" + std::string(nom) + "\" type=\"" + type + "\" />\r\n";
  s += "  </wsdl:message>\r\n";
}

void EcrireCorps(std::string& s, std::string_view ASens, std::string_view AEspace) {
  s += "      <wsdl:" + std::string(ASens) + ">\r\n        <wsoap:body namespace=\"" + std::string(AEspace) +
       "\"\r\n                    use=\"literal\" />\r\n      </wsdl:" + std::string(ASens) + ">\r\n";
}

}  // namespace

// The binding, the port and its address all take their name from here, which keeps the port's
// reference to its binding valid when no subject is declared.
std::string_view SujetPortSoap(const TPortTypeSoap& APort) {
  return APort.Publication().Sujet.empty() ? APort.Nom() : APort.Publication().Sujet;
}

std::string GenererWsdl(const TParametresWsdl& P) {
  // A port type without operations is left out here once, and so appears in no later section and
  // creates no service.
  std::vector<const TPortTypeSoap*> ports;
  for (const TPortTypeSoap* p : P.Ports)
    if (!p->Operations().empty()) ports.push_back(p);

  std::vector<const TDescripteurTypeSoap*> types;
  std::set<const TDescripteurTypeSoap*> vus;
  for (const TDescripteurTypeSoap* t : P.Types) AjouterType(t, types, vus);
  for (const TPortTypeSoap* p : ports)
    for (const TOperationSoap& op : p->Operations()) {
      for (const TParametreSoap& a : op.Parametres) AjouterType(a.Type, types, vus);
      if (op.Resultat) AjouterType(op.Resultat, types, vus);
    }
  // Simple types go first, and each group keeps its order of discovery: structure A, enumeration
  // B, structure C, enumeration D become B, D, A, C.
  std::stable_partition(types.begin(), types.end(),
                        [](const TDescripteurTypeSoap* t) { return t->Nature == TypeNatureSoap::Scalaire; });

  const std::string espace(P.EspaceDeNoms);
  std::string s;
  // The byte order mark has to be the very first bytes, ahead of the XML declaration.
  if (P.MarqueOrdreOctets) s += "\xEF\xBB\xBF";
  s += std::string(P.DeclarationXml) + "\r\n";
  if (!P.Commentaire.empty()) s += "<!-- " + std::string(P.Commentaire) + " -->\r\n";
  s += "<wsdl:definitions name=\"" + std::string(P.Nom) + "\"\r\n";
  s += "                  targetNamespace=\"" + espace + "\"\r\n";
  s += "                  xmlns:zv=\"" + espace + "\"\r\n";
  s += "                  xmlns:wsdl=\"http://schemas.xmlsoap.org/wsdl/\"\r\n";
  s += "                  xmlns:wsoap=\"http://schemas.xmlsoap.org/wsdl/soap12/\"\r\n";
  s += "                  xmlns:http=\"http://schemas.xmlsoap.org/wsdl/http/\"\r\n";
  s += "                  xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\r\n";
  s += "  <wsdl:types>\r\n    <xsd:schema elementFormDefault=\"qualified\" targetNamespace=\"" + espace + "\">\r\n";
  s += KMarqueurTypesWsdl;
  for (const TDescripteurTypeSoap* t : types) EcrireType(s, *t);
  s += "    </xsd:schema>\r\n  </wsdl:types>\r\n";

  // Shared by all the ports, because a message is named after its operation alone: the same
  // operation name in two port types would define one message twice. That case throws, and no
  // document is returned.
  std::set<std::string> messages;
  for (const TPortTypeSoap* p : ports)
    for (const TOperationSoap& op : p->Operations()) {
      const std::string nom(op.Nom);
      if (!messages.insert(nom).second)
        throw std::logic_error("WSDL: two operations named " + nom);
      std::vector<std::pair<std::string_view, std::string>> entrees, sorties;
      // The result comes before the out parameters, whatever their number. A function returning an
      // array with an out parameter ATotal gives the parts return, ATotal; a procedure starts
      // directly with its out parameters.
      if (op.Resultat) sorties.emplace_back("return", Reference(*op.Resultat));
      for (const TParametreSoap& a : op.Parametres) (a.Sortie ? sorties : entrees).emplace_back(a.Nom, Reference(*a.Type));
      EcrireMessage(s, "Requete" + nom, entrees);
      EcrireMessage(s, "Reponse" + nom, sorties);
    }

  for (const TPortTypeSoap* p : ports) {
    s += "  <wsdl:portType name=\"" + std::string(p->Nom()) + "\">\r\n";
    for (const TOperationSoap& op : p->Operations()) {
      const std::string nom(op.Nom);
      s += "    <wsdl:operation name=\"" + nom + "\">\r\n      <wsdl:input message=\"zv:Requete" + nom +
           "\" />\r\n      <wsdl:output message=\"zv:Reponse" + nom + "\" />\r\n    </wsdl:operation>\r\n";
    }
    s += "  </wsdl:portType>\r\n";
  }

  for (const TPortTypeSoap* p : ports) {
    s += "  <wsdl:binding name=\"Binding" + std::string(SujetPortSoap(*p)) + "\" type=\"zv:" + std::string(p->Nom()) +
         "\">\r\n    <wsoap:binding style=\"rpc\" transport=\"http://schemas.xmlsoap.org/soap/http\" />\r\n";
    for (const TOperationSoap& op : p->Operations()) {
      const std::string nom(op.Nom);
      // The action joins port type and operation, for example urn:ZvSvcW2010:IEssaiBalance#Peser
      // for an operation Peser of IEssaiBalance.
      s += "    <wsdl:operation name=\"" + nom + "\">\r\n      <wsoap:operation soapAction=\"urn:ZvSvcW2010:" +
           std::string(p->Nom()) + "#" + nom + "\" />\r\n";
      EcrireCorps(s, "input", espace);
      EcrireCorps(s, "output", espace);
      s += "    </wsdl:operation>\r\n";
    }
    s += "  </wsdl:binding>\r\n";
  }

  // Services in the given order, then one per port whose service is not given.
  std::vector<TServiceWsdl> services(P.Services.begin(), P.Services.end());
  // The search also sees the services added by earlier turns, so two ports naming the same missing
  // service add it once. A port that names none gets a service under its own name, by the same
  // rule as in the loop below.
  for (const TPortTypeSoap* p : ports) {
    const std::string_view service = p->Publication().Service.empty() ? p->Nom() : p->Publication().Service;
    if (std::none_of(services.begin(), services.end(), [&](const TServiceWsdl& v) { return v.Nom == service; }))
      services.push_back({service, {}});
  }
  for (const TServiceWsdl& v : services) {
    // The ports are gathered before the service element is opened, so that a given service which
    // no port names can be skipped whole.
    std::string corps;
    for (const TPortTypeSoap* p : ports) {
      const std::string_view service = p->Publication().Service.empty() ? p->Nom() : p->Publication().Service;
      if (service != v.Nom) continue;
      const std::string sujet(SujetPortSoap(*p));
      // {RequestHost} goes into the text as it stands; nothing here replaces it with a host.
      corps += "    <wsdl:port name=\"Port" + sujet + "\" binding=\"zv:Binding" + sujet +
               "\">\r\n      <wsoap:address location=\"http://{RequestHost}/" + sujet + "\" />\r\n    </wsdl:port>\r\n";
    }
    if (corps.empty()) continue;
    s += "  <wsdl:service name=\"" + std::string(v.Nom) + "\">\r\n";
    if (!v.Documentation.empty())
      s += "    <wsdl:documentation>" + std::string(v.Documentation) + "</wsdl:documentation>\r\n";
    s += corps + "  </wsdl:service>\r\n";
  }
  s += "</wsdl:definitions>\r\n";
  return s;
}
