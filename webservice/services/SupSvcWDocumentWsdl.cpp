/*
 * Cuts a WSDL text into named fragments and puts together, from those fragments, a smaller
 * document for one port type. SetWsdlComplet has to succeed first: it stores the text, fills one
 * map of fragments shared by all kinds and one list of names per kind, and the lookups and
 * WsdlRestreint only read them. The cutting is plain text search on exact indentation and line
 * ends, not XML parsing, so a change in the layout of the generated text must be matched here. The
 * restricted document is found by following the names recorded in each fragment, from port type to
 * messages to types. The free functions rewrite such texts in place and produce the native
 * document.
 */
#include "webservice/services/SupSvcWDocumentWsdl.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "webservice/services/SupSvcWInterfaces.h"
#include "webservice/soap/PublicationWsdl.h"

// Empties the text, the map and the seven lists together, so that no list can name a fragment the
// map no longer holds.
void TDocumentWsdl::Vider() {
  FWsdlComplet.clear();
  FAvantTypes.clear();
  FFragments.clear();
  for (auto* l : {&FTypesSimples, &FTypesComplexes, &FMessages, &FInterfaces, &FBindings, &FServices, &FPorts})
    l->clear();
}

void TDocumentWsdl::SetWsdlComplet(std::string ATexte) {
  // Clearing first is needed even for a good text: names left from the previous document would be
  // taken for duplicates and raise.
  Vider();
  const size_t marqueur = ATexte.find(KMarqueurTypesWsdl);
  if (marqueur == std::string::npos) throw std::runtime_error("WSDL: marqueur des types absent");
  FWsdlComplet = std::move(ATexte);
  try {
    // Everything before the marker is kept as the head of each restricted document; the marker
    // line itself is not part of it.
    FAvantTypes = FWsdlComplet.substr(0, marqueur);
    // p moves forward from one kind to the next, so these calls must follow the order of the
    // sections in the text: a section lying before p would not be found. A kind with no fragment
    // leaves p where it was.
    size_t p = 0;
    p = DecouperFragments("      <xsd:simpleType name=\"", "      </xsd:simpleType>\r\n", p, FTypesSimples);
    p = DecouperFragments("      <xsd:complexType name=\"", "      </xsd:complexType>\r\n", p, FTypesComplexes);
    p = DecouperFragments("  <wsdl:message name=\"", "  </wsdl:message>\r\n", p, FMessages);
    p = DecouperFragments("  <wsdl:portType name=\"", "  </wsdl:portType>\r\n", p, FInterfaces);
    p = DecouperFragments("  <wsdl:binding name=\"", "  </wsdl:binding>\r\n", p, FBindings);
    constexpr std::string_view service = "  <wsdl:service name=\"";
    // Ports lie inside services, so the text from the first service on is read twice, once for
    // each. The start is noted before the services are cut, and becomes the end of the text when
    // there is none.
    const size_t debutServices = std::min(FWsdlComplet.find(service, p), FWsdlComplet.size());
    DecouperFragments(service, "  </wsdl:service>\r\n", p, FServices);
    DecouperFragments("    <wsdl:port name=\"", "    </wsdl:port>\r\n", debutServices, FPorts);
  } catch (...) {
    // No half-split document is kept; the error goes on.
    Vider();
    throw;
  }
}

// Cuts out the fragments of one kind from ADebut on, appends their names to ANoms in text order
// and returns the position after the last one. Text between two fragments is skipped. A fragment
// ends at the first closing line after its name, so fragments of one kind cannot be nested.
size_t TDocumentWsdl::DecouperFragments(std::string_view AOuverture, std::string_view AFermeture, size_t ADebut,
                                        std::vector<std::string>& ANoms) {
  const std::string& s = FWsdlComplet;
  size_t p = ADebut;
  for (size_t debut = s.find(AOuverture, p); debut != std::string::npos; debut = s.find(AOuverture, p)) {
    const size_t debutNom = debut + AOuverture.size();
    const size_t finNom = s.find('"', debutNom);
    if (finNom == std::string::npos) throw std::runtime_error("WSDL: nom de fragment non terminé");
    TypeFragmentWsdl f;
    f.Nom = s.substr(debutNom, finNom - debutNom);
    // Short form, closed on its own line: the five characters after the quote end it, hence finNom
    // + 6, and it has no dependencies.
    if (s.compare(finNom + 1, 5, " />\r\n") == 0) {
      p = finNom + 6;
    } else {
      const size_t fermeture = s.find(AFermeture, finNom);
      if (fermeture == std::string::npos) throw std::runtime_error("WSDL: fragment non fermé : " + f.Nom);
      p = fermeture + AFermeture.size();
      std::set<std::string> dependances;
      // A reference runs from "zv:" to the next quote, and the search stops at the end of the
      // fragment so that the next one's names are not taken.
      for (size_t z = s.find("zv:", finNom); z != std::string::npos && z < p; z = s.find("zv:", z + 3)) {
        const size_t fin = s.find('"', z + 3);
        if (fin == std::string::npos || fin > p) break;
        std::string nom = s.substr(z + 3, fin - z - 3);
        // An array of a type needs the type itself: "TCle[]" is recorded as "TCle".
        if (nom.ends_with("[]")) nom.resize(nom.size() - 2);
        dependances.insert(std::move(nom));
      }
      // The set gives the sorted, distinct order that the binary search in Contient depends on.
      f.Dependances.assign(dependances.begin(), dependances.end());
    }
    f.Valeur = s.substr(debut, p - debut);
    ANoms.push_back(f.Nom);
    // The name is copied because f is moved into the map, and the error text below still needs it.
    const std::string nom = f.Nom;
    // All kinds share one map, so a message and a type with the same name are refused too.
    if (!FFragments.emplace(nom, std::move(f)).second)
      throw std::runtime_error("WSDL: deux fragments nommés " + nom);
  }
  return p;
}

// The pointer leads into the map and is valid only until the next SetWsdlComplet.
const TypeFragmentWsdl* TDocumentWsdl::Fragment(std::string_view ANom) const {
  const auto i = FFragments.find(ANom);
  return i == FFragments.end() ? nullptr : &i->second;
}

// Copies the fragment out; AFragment is left untouched when the name is unknown.
bool TDocumentWsdl::FragmentWsdl(std::string_view ANom, TypeFragmentWsdl& AFragment) const {
  const TypeFragmentWsdl* f = Fragment(ANom);
  if (f) AFragment = *f;
  return f != nullptr;
}

namespace {

// AListe must be sorted, as Dependances is; the lists of names per kind are in text order and must
// not be passed here.
bool Contient(const std::vector<std::string>& AListe, std::string_view ANom) {
  return std::binary_search(AListe.begin(), AListe.end(), ANom, std::less<>());
}

}  // namespace

std::string TDocumentWsdl::WsdlRestreint(std::string_view AInterface) const {
  const TypeFragmentWsdl* port = Fragment(AInterface);
  // The name must be that of a port type: a type or a message is a known fragment as well, but
  // gives an empty result.
  if (!port || std::find(FInterfaces.begin(), FInterfaces.end(), AInterface) == FInterfaces.end()) return {};
  std::string messages;
  std::set<std::string, std::less<>> types;
  for (const std::string& m : port->Dependances)
    if (const TypeFragmentWsdl* f = Fragment(m)) {
      messages += f->Valeur;
      types.insert(f->Dependances.begin(), f->Dependances.end());
    }
  // Adds the types needed by the types already found until a pass adds nothing. From {TTableau},
  // the first pass gives TCle, TTableau and TVide, and the second leaves the size at 3 and ends
  // the loop. Types that refer to each other do no harm, since a name enters the set once.
  for (size_t avant = 0; avant != types.size();) {
    avant = types.size();
    // The pass runs over a copy, so names inserted meanwhile wait for the next pass.
    for (const std::string& t : std::vector<std::string>(types.begin(), types.end()))
      if (const TypeFragmentWsdl* f = Fragment(t)) types.insert(f->Dependances.begin(), f->Dependances.end());
  }
  const TypeFragmentWsdl* binding = nullptr;
  for (const std::string& b : FBindings)
    if (const TypeFragmentWsdl* f = Fragment(b); f && !f->Dependances.empty() && f->Dependances[0] == AInterface) {
      binding = f;
      break;
    }
  const TypeFragmentWsdl* service = nullptr;
  const TypeFragmentWsdl* portWsdl = nullptr;
  if (binding) {
    for (const std::string& v : FServices)
      if (const TypeFragmentWsdl* f = Fragment(v); f && Contient(f->Dependances, binding->Nom)) {
        service = f;
        break;
      }
    for (const std::string& p : FPorts)
      if (const TypeFragmentWsdl* f = Fragment(p); f && Contient(f->Dependances, binding->Nom)) {
        portWsdl = f;
        break;
      }
  }

  std::string r = FAvantTypes;
  // Types come out in alphabetical order, simple and complex mixed; a name with no fragment is
  // skipped.
  for (const std::string& t : types)
    if (const TypeFragmentWsdl* f = Fragment(t)) r += f->Valeur;
  // Closes the schema and types elements that the head, cut at the marker, left open.
  r += "    </xsd:schema>\r\n  </wsdl:types>\r\n";
  r += messages;
  r += port->Valeur;
  if (binding) r += binding->Valeur;
  // The service is rebuilt around the one port instead of copied, which leaves out its other ports
  // and its documentation.
  if (service && portWsdl) r += "  <wsdl:service name=\"" + service->Nom + "\">\r\n" + portWsdl->Valeur + "  </wsdl:service>\r\n";
  r += "</wsdl:definitions>\r\n";
  return r;
}

void RemplacerPremierTexte(std::string& ATexte, std::string_view ADe, std::string_view AVers) {
  const size_t p = ATexte.find(ADe);
  if (p != std::string::npos) ATexte.replace(p, ADe.size(), AVers);
}

void RemplacerTousTexte(std::string& ATexte, std::string_view ADe, std::string_view AVers) {
  // An empty text is found at every position without moving forward, so the loop below would never
  // end.
  if (ADe.empty()) return;
  size_t p = ATexte.find(ADe);
  if (p == std::string::npos) return;
  // One copy of the text, not one shift of its tail per occurrence.
  std::string r;
  // Room for 64 longer replacements is only a first guess; the string still grows when there are
  // more.
  r.reserve(ATexte.size() + (AVers.size() > ADe.size() ? 64 * (AVers.size() - ADe.size()) : 0));
  size_t debut = 0;
  // The search goes on in the source text, never in r, so a replacement that contains ADe is not
  // replaced again.
  for (; p != std::string::npos; p = ATexte.find(ADe, debut)) {
    r.append(ATexte, debut, p - debut);
    r.append(AVers);
    debut = p + ADe.size();
  }
  r.append(ATexte, debut);
  ATexte = std::move(r);
}

// Only describes the document and hands it to GenererWsdl; types, ports and services come from the
// declarations, so a new port type is added there and not here.
std::string WsdlNatifSvcW() {
  TParametresWsdl p;
  p.Nom = "ZvSvcWFR";
  p.EspaceDeNoms = EspaceDeNomsSvcW();
  p.DeclarationXml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  p.MarqueOrdreOctets = true;
  p.Commentaire = "ZENTAVIO Service web : description WSDL des services{DateCopyright}";
  p.Types = TypesSvcW();
  p.Ports = PortsTypesSvcW();
  p.Services = ServicesWsdlSvcW();
  return GenererWsdl(p);
}
