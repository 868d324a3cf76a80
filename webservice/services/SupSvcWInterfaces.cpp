#include "webservice/services/SupSvcWInterfaces.h"

#include <deque>

#include "app/system/Registre.h"
#include "webservice/services/DocumentsSvcW.h"
#include "webservice/services/SupSvcWAdmin.h"
#include "webservice/soap/TypesSoapDefinition.h"

#define ZV_DEFINIR_CLE_SVCW(S, P)         \
  ZV_DEFINIR_ALIAS_SOAP(TZvSvcWCle##S)    \
  ZV_DEFINIR_TABLEAU_SOAP(TZvSvcWTableauCles##P)
ZV_CLES_SVCW(ZV_DEFINIR_CLE_SVCW)
#undef ZV_DEFINIR_CLE_SVCW

const TDescripteurTypeSoap& DescripteurSoap(const TZvSvcWPlacementSeances*) {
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
  return !AReglage.empty() && EstHoteHttpValide(AReglage) ? std::string(AReglage) : std::string(KHoteEspaceDeNomsSvcW);
}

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
  ARegistre.EnregistrerActionParDefaut(nom, "urn:" + nom + "#%operationName%");
  ARegistre.EnregistrerOptions(nom, KOptionsInvocationSvcW);
}

namespace {

// The port types whose operations are not served yet: their publication and
// the types their registration adds.
struct TypePortEnAttente {
  std::string_view Interface;
  TPublicationPortSoap Publication;
  std::vector<const TDescripteurTypeSoap*> Types;
};

template <class... T>
std::vector<const TDescripteurTypeSoap*> Types() {
  return {&DescripteurSoapDe<T>()...};
}

constexpr std::string_view KServiceDonnees = "ZvSvcWDonnees";

const std::vector<TypePortEnAttente>& PortsEnAttente() {
  static const std::vector<TypePortEnAttente> ports = {
      {"IZvSvcWMatieres", {"Matieres", KServiceDonnees, "Matières"}, Types<TZvSvcWCleMatiere, TZvSvcWTableauClesMatieres>()},
      {"IZvSvcWModulesCursus", {"ModulesCursus", KServiceDonnees, "Modules et cursus"},
       Types<TZvSvcWCleModule, TZvSvcWTableauClesModules, TZvSvcWCleCursus, TZvSvcWTableauClesCursus>()},
      {"IZvSvcWEnseignants", {"Enseignants", KServiceDonnees, "Enseignants"},
       Types<TZvSvcWCleEnseignant, TZvSvcWTableauClesEnseignants>()},
      {"IZvSvcWPromotions", {"Promotions", KServiceDonnees, "Promotions"},
       Types<TZvSvcWClePromotion, TZvSvcWTableauClesPromotions>()},
      {"IZvSvcWTDOptions", {"TDOptions", KServiceDonnees, "TD et options"},
       Types<TZvSvcWClePartition, TZvSvcWTableauClesPartitions, TZvSvcWCleTDOption, TZvSvcWTableauClesTDOptions>()},
      {"IZvSvcWEtudiants", {"Etudiants", KServiceDonnees, "Étudiants"},
       Types<TZvSvcWCleEtudiant, TZvSvcWTableauClesEtudiants>()},
      {"IZvSvcWRegroupements", {"Regroupements", KServiceDonnees, "Regroupements"},
       Types<TZvSvcWCleRegroupement, TZvSvcWTableauClesRegroupements>()},
      {"IZvSvcWSalles", {"Salles", KServiceDonnees, "Salles"}, Types<TZvSvcWCleSalle, TZvSvcWTableauClesSalles>()},
      {"IZvSvcWCours", {"Cours", KServiceDonnees, "Cours"},
       Types<TZvSvcWCleCours, TZvSvcWTableauClesCours, TZvSvcWClePonderation, TZvSvcWTableauClesPonderations,
             TZvSvcWPlacementSeances, TZvSvcWTableauPlacementsSeances, TZvSvcWTypeSeance,
             TZvSvcWTableauTypesSeances>()},
      {"IZvSvcWFamilles", {"Familles", KServiceDonnees, "Familles"},
       Types<TZvSvcWCleFamille, TZvSvcWTableauClesFamilles, TZvSvcWCleRubrique, TZvSvcWTableauClesRubriques>()},
      {"IZvSvcWAbsences", {"Absences", KServiceDonnees, "Absences"},
       Types<TZvSvcWCleAbsenceEtudiant, TZvSvcWTableauClesAbsencesEtudiants, TZvSvcWTypeAbsence,
             TZvSvcWTableauTypesAbsences>()},
  };
  return ports;
}

}  // namespace

const std::vector<const TPortTypeSoap*>& PortsTypesSvcW() {
  static const std::vector<const TPortTypeSoap*> ports = [] {
    // Kept to the end of the process, as the registry is.
    static std::deque<TPortTypeSoap> enAttente;
    std::vector<const TPortTypeSoap*> v;
    for (const TypePortEnAttente& p : PortsEnAttente())
      v.push_back(&enAttente.emplace_back(p.Interface, p.Publication, std::vector<TOperationSoap>{}));
    v.push_back(&PortTypeIZvSvcWAdmin());
    return v;
  }();
  return ports;
}

const std::vector<const TDescripteurTypeSoap*>& TypesSvcW() {
  static const std::vector<const TDescripteurTypeSoap*> types = [] {
#define ZV_CLE_SVCW(S, P) &DescripteurSoapDe<TZvSvcWCle##S>(),
#define ZV_TABLEAU_CLES_SVCW(S, P) &DescripteurSoapDe<TZvSvcWTableauCles##P>(),
    std::vector<const TDescripteurTypeSoap*> v = {ZV_CLES_SVCW(ZV_CLE_SVCW) ZV_CLES_SVCW(ZV_TABLEAU_CLES_SVCW)};
#undef ZV_CLE_SVCW
#undef ZV_TABLEAU_CLES_SVCW
    for (const TDescripteurTypeSoap* t :
         Types<TZvSvcWPlacementSeances, TZvSvcWTableauPlacementsSeances, TZvSvcWDuree, TZvSvcWTableauDurees,
               TZvSvcWSemaine, TZvSvcWTableauSemaines, TZvSvcWCouleur, TZvSvcWTableauCouleurs, TZvSvcWFormatTexteICAL,
               TZvSvcWTableauChaines, TZvSvcWTableauBooleens, TZvSvcWTableauEntiersNS, TZvSvcWTableauDates,
               TZvSvcWTableauDatesHeures, TZvSvcWTypeSeance, TZvSvcWTableauTypesSeances, TZvSvcWTypeAbsence,
               TZvSvcWTableauTypesAbsences>())
      v.push_back(t);
    return v;
  }();
  return types;
}

std::span<const TServiceWsdl> ServicesWsdlSvcW() {
  static constexpr TServiceWsdl services[] = {{KServiceDonnees, "Service d'accès aux données"},
                                              {"ZvSvcWAdmin", "Service d'administration"}};
  return services;
}

void EnregistrerTypesEtServicesSvcW() {
  TRegistreTypesRemotables& types = RemTypeRegistry();
  // Durations under their own name, plain doubles staying xs:double.
  types.Retirer("double");
  EnregistrerTypeSvcW(DescripteurSoapDe<TZvSvcWDuree>());
  types.Enregistrer(DescripteurSoapDe<double>(), KEspaceXsd, "double");
  for (const TDescripteurTypeSoap* t :
       Types<TZvSvcWTableauDurees, TZvSvcWSemaine, TZvSvcWTableauSemaines, TZvSvcWCouleur, TZvSvcWTableauCouleurs,
             TZvSvcWFormatTexteICAL, TZvSvcWTableauChaines, TZvSvcWTableauEntiersNS, TZvSvcWTableauDatesHeures,
             TZvSvcWTableauDates, TZvSvcWTableauBooleens>())
    EnregistrerTypeSvcW(*t);
  // The port types not served yet, with their types, without class.
  const std::vector<const TPortTypeSoap*>& ports = PortsTypesSvcW();
  for (size_t i = 0; i < PortsEnAttente().size(); ++i) {
    for (const TDescripteurTypeSoap* t : PortsEnAttente()[i].Types) EnregistrerTypeSvcW(*t);
    EnregistrerPortTypeSvcW(InvRegistry(), *ports[i]);
  }
  EnregistrerSvcWAdmin();
}
