/*
 * Describes the web service's common types to the SOAP layer and registers them with the port
 * types and their classes. The macros and DescripteurSoap give the descriptors, the catalogue
 * supplies the port types, and EnregistrerTypesEtServicesSvcW feeds both to the type and
 * invocation registries. Registrations of the service's own types and interfaces share the
 * namespace of EspaceDeNomsSvcW, which is worked out once. PortsTypesSvcW, TypesSvcW and
 * ServicesWsdlSvcW give the same material as lists.
 */
#include "webservice/services/SupSvcWInterfaces.h"

#include "app/system/Registre.h"
#include "webservice/services/DocumentsSvcW.h"
#include "webservice/soap/TypesSoapDefinition.h"

// Applied to each pair of ZV_CLES_SVCW: S completes the name of the key type, P that of its table
// type, so a key added to that list gets both definitions here.
#define ZV_DEFINIR_CLE_SVCW(S, P)         \
  ZV_DEFINIR_ALIAS_SOAP(TZvSvcWCle##S)    \
  ZV_DEFINIR_TABLEAU_SOAP(TZvSvcWTableauCles##P)
ZV_CLES_SVCW(ZV_DEFINIR_CLE_SVCW)
#undef ZV_DEFINIR_CLE_SVCW

const TDescripteurTypeSoap& DescripteurSoap(const TZvSvcWPlacementSeances*) {
  // Static like the descriptor below, which is returned by reference and must stay valid after the
  // call.
  static constexpr std::string_view valeurs[] = {"mcPlaceFixe", "mcPlaceFixeSeancesMobiles", "mcPlaceVariable",
                                                 "mcPlaceVariableSeancesMobiles", "mcPlaceVariableSeancesCumulables"};
  static const TDescripteurTypeSoap d{"TZvSvcWPlacementSeances", true, TypeNatureSoap::Scalaire,
                                      TypeScalaireSoap::Enumeration, "string", nullptr, nullptr, {}, valeurs};
  return d;
}
ZV_DEFINIR_TABLEAU_SOAP(TZvSvcWTableauPlacementsSeances)
ZV_DEFINIR_ALIAS_SOAP(TZvSvcWDuree)
ZV_DEFINIR_TABLEAU_SOAP(TZvSvcWTableauDurees)
ZV_DEFINIR_ALIAS_BORNE_SOAP(TZvSvcWSemaine, "1", "52")
ZV_DEFINIR_TABLEAU_SOAP(TZvSvcWTableauSemaines)
ZV_DEFINIR_ALIAS_SOAP(TZvSvcWCouleur)
ZV_DEFINIR_TABLEAU_SOAP(TZvSvcWTableauCouleurs)
ZV_DEFINIR_ALIAS_SOAP(TZvSvcWFormatTexteICAL)
ZV_DEFINIR_TABLEAU_SOAP(TZvSvcWTableauChaines)
ZV_DEFINIR_TABLEAU_SOAP(TZvSvcWTableauBooleens)
ZV_DEFINIR_TABLEAU_SOAP(TZvSvcWTableauEntiersNS)
ZV_DEFINIR_TABLEAU_SOAP(TZvSvcWTableauDates)
ZV_DEFINIR_TABLEAU_SOAP(TZvSvcWTableauDatesHeures)
ZV_DEFINIR_STRUCTURE_SOAP(TZvSvcWTypeSeance)
ZV_DEFINIR_TABLEAU_SOAP(TZvSvcWTableauTypesSeances)
ZV_DEFINIR_STRUCTURE_SOAP(TZvSvcWTypeAbsence)
ZV_DEFINIR_TABLEAU_SOAP(TZvSvcWTableauTypesAbsences)

std::string HoteEspaceDeNomsSvcW(std::string_view AReglage) {
  // An empty or invalid setting falls back to the built-in host, so the namespace never carries a
  // malformed one.
  return !AReglage.empty() && EstHoteHttpValide(AReglage) ? std::string(AReglage) : std::string(KHoteEspaceDeNomsSvcW);
}

// The setting is read at the first call only and the result kept for the life of the process; a
// later change in the registry has no effect until a restart. This keeps the namespace identical
// across all registrations.
const std::string& EspaceDeNomsSvcW() {
  static const std::string espace = [] {
    TRegistre registre;
    registre.SetRacine(Chaine(KCleServiceWeb));
    const Chaine reglage = registre.LireClefsStr(Chaine(KReglageHoteEspaceDeNoms), Chaine(), OLC_UserMachine);
    return "http://" + HoteEspaceDeNomsSvcW(plat::ToUtf8(reglage)) + "/frahtm/ZvSvcW.html";
  }();
  return espace;
}

void EnregistrerTypeSvcW(const TDescripteurTypeSoap& AType) {
  RemTypeRegistry().Enregistrer(AType, EspaceDeNomsSvcW(), AType.NomXml);
}

void EnregistrerPortTypeSvcW(TRegistreInvocation& ARegistre, const TPortTypeSoap& APortType) {
  const std::string nom(APortType.Nom());
  ARegistre.EnregistrerInterface(APortType, EspaceDeNomsSvcW(), "UTF-8");
  // The operation placeholder is stored as it stands, so one default action text serves the whole
  // port type.
  ARegistre.EnregistrerActionParDefaut(nom, "urn:" + nom + "#%operationName%");
  ARegistre.EnregistrerOptions(nom, KOptionsInvocationSvcW);
}

namespace {

constexpr std::string_view KServiceDonnees = "ZvSvcWDonnees";

}  // namespace

// Copies the pointers out of the catalogue at the first call, in catalogue order; a port type
// published after that would not appear.
const std::vector<const TPortTypeSoap*>& PortsTypesSvcW() {
  static const std::vector<const TPortTypeSoap*> ports = [] {
    std::vector<const TPortTypeSoap*> v;
    for (const TPortTypePublie& p : CataloguePortsTypesSoap().PortsTypes()) v.push_back(p.PortType);
    return v;
  }();
  return ports;
}

const std::vector<const TDescripteurTypeSoap*>& TypesSvcW() {
  static const std::vector<const TDescripteurTypeSoap*> types = [] {
// Each macro ends with a comma, so the two passes over ZV_CLES_SVCW expand into one initializer
// list: first all the keys, then all their tables.
#define ZV_CLE_SVCW(S, P) &DescripteurSoapDe<TZvSvcWCle##S>(),
#define ZV_TABLEAU_CLES_SVCW(S, P) &DescripteurSoapDe<TZvSvcWTableauCles##P>(),
    std::vector<const TDescripteurTypeSoap*> v = {ZV_CLES_SVCW(ZV_CLE_SVCW) ZV_CLES_SVCW(ZV_TABLEAU_CLES_SVCW)};
#undef ZV_CLE_SVCW
#undef ZV_TABLEAU_CLES_SVCW
    // The remaining common types are listed by hand, so a new one must be added here to appear in
    // the answer.
    for (const TDescripteurTypeSoap* t :
         TypesSoapDe<TZvSvcWPlacementSeances, TZvSvcWTableauPlacementsSeances, TZvSvcWDuree, TZvSvcWTableauDurees,
                     TZvSvcWSemaine, TZvSvcWTableauSemaines, TZvSvcWCouleur, TZvSvcWTableauCouleurs,
                     TZvSvcWFormatTexteICAL, TZvSvcWTableauChaines, TZvSvcWTableauBooleens, TZvSvcWTableauEntiersNS,
                     TZvSvcWTableauDates, TZvSvcWTableauDatesHeures, TZvSvcWTypeSeance, TZvSvcWTableauTypesSeances,
                     TZvSvcWTypeAbsence, TZvSvcWTableauTypesAbsences>())
      v.push_back(t);
    return v;
  }();
  return types;
}

// The span refers to a static array, so callers may keep it.
std::span<const TServiceWsdl> ServicesWsdlSvcW() {
  static constexpr TServiceWsdl services[] = {{KServiceDonnees, "Service d'accès aux données"},
                                              {"ZvSvcWAdmin", "Service d'administration"}};
  return services;
}

// The order matters: the "double" entry is withdrawn before the duration type is registered, then
// double is put back under the XSD namespace. The common types follow, and the port types come
// last.
void EnregistrerTypesEtServicesSvcW() {
  TRegistreTypesRemotables& types = RemTypeRegistry();
  // Durations under their own name, plain doubles staying xs:double.
  types.Retirer("double");
  EnregistrerTypeSvcW(DescripteurSoapDe<TZvSvcWDuree>());
  types.Enregistrer(DescripteurSoapDe<double>(), KEspaceXsd, "double");
  for (const TDescripteurTypeSoap* t :
       TypesSoapDe<TZvSvcWTableauDurees, TZvSvcWSemaine, TZvSvcWTableauSemaines, TZvSvcWCouleur,
                   TZvSvcWTableauCouleurs, TZvSvcWFormatTexteICAL, TZvSvcWTableauChaines, TZvSvcWTableauEntiersNS,
                   TZvSvcWTableauDatesHeures, TZvSvcWTableauDates, TZvSvcWTableauBooleens>())
    EnregistrerTypeSvcW(*t);
  // The port types in their order, each after its own types, with its
  // class.
  for (const TPortTypePublie& p : CataloguePortsTypesSoap().PortsTypes()) {
    // A port type's own types go in before the interface that uses them.
    for (const TDescripteurTypeSoap* t : p.Types) EnregistrerTypeSvcW(*t);
    EnregistrerPortTypeSvcW(InvRegistry(), *p.PortType);
    // A port type without a factory is registered as an interface only, with no class to serve it.
    if (p.Fabrique) InvRegistry().EnregistrerClasse(p.PortType->Nom(), p.NomClasse, p.Fabrique);
  }
}
