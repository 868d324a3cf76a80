#include "webservice/services/SupSvcWInterfaces.h"

#include <deque>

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
ZV_DEFINIR_ALIAS_SOAP(TZvSvcWSemaine)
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

const std::string& EspaceDeNomsSvcW() {
  static const std::string espace = "http://" + std::string(KHoteEspaceDeNomsSvcW) + "/frahtm/ZvSvcW.html";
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

// The port types whose operations are not served yet: registered with their
// types, without class, so that a call answers that no class implements them.
struct TypePortEnAttente {
  std::string_view Interface;
  std::vector<const TDescripteurTypeSoap*> Types;
};

void EnregistrerPortEnAttente(const TypePortEnAttente& APort) {
  static std::deque<TPortTypeSoap> ports;  // kept to the end of the process, as the registry is
  const TPortTypeSoap* port = nullptr;
  for (const TPortTypeSoap& p : ports)
    if (p.Nom() == APort.Interface) port = &p;
  if (!port) port = &ports.emplace_back(APort.Interface, std::vector<TOperationSoap>{});
  for (const TDescripteurTypeSoap* t : APort.Types) EnregistrerTypeSvcW(*t);
  EnregistrerPortTypeSvcW(InvRegistry(), *port);
}

template <class... T>
std::vector<const TDescripteurTypeSoap*> Types() {
  return {&DescripteurSoapDe<T>()...};
}

}  // namespace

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
  const TypePortEnAttente enAttente[] = {
      {"IZvSvcWMatieres", Types<TZvSvcWCleMatiere, TZvSvcWTableauClesMatieres>()},
      {"IZvSvcWModulesCursus",
       Types<TZvSvcWCleModule, TZvSvcWTableauClesModules, TZvSvcWCleCursus, TZvSvcWTableauClesCursus>()},
      {"IZvSvcWEnseignants", Types<TZvSvcWCleEnseignant, TZvSvcWTableauClesEnseignants>()},
      {"IZvSvcWPromotions", Types<TZvSvcWClePromotion, TZvSvcWTableauClesPromotions>()},
      {"IZvSvcWTDOptions",
       Types<TZvSvcWClePartition, TZvSvcWTableauClesPartitions, TZvSvcWCleTDOption, TZvSvcWTableauClesTDOptions>()},
      {"IZvSvcWEtudiants", Types<TZvSvcWCleEtudiant, TZvSvcWTableauClesEtudiants>()},
      {"IZvSvcWRegroupements", Types<TZvSvcWCleRegroupement, TZvSvcWTableauClesRegroupements>()},
      {"IZvSvcWSalles", Types<TZvSvcWCleSalle, TZvSvcWTableauClesSalles>()},
      {"IZvSvcWCours",
       Types<TZvSvcWCleCours, TZvSvcWTableauClesCours, TZvSvcWClePonderation, TZvSvcWTableauClesPonderations,
             TZvSvcWPlacementSeances, TZvSvcWTableauPlacementsSeances, TZvSvcWTypeSeance,
             TZvSvcWTableauTypesSeances>()},
      {"IZvSvcWFamilles",
       Types<TZvSvcWCleFamille, TZvSvcWTableauClesFamilles, TZvSvcWCleRubrique, TZvSvcWTableauClesRubriques>()},
      {"IZvSvcWAbsences", Types<TZvSvcWCleAbsenceEtudiant, TZvSvcWTableauClesAbsencesEtudiants, TZvSvcWTypeAbsence,
                                TZvSvcWTableauTypesAbsences>()},
  };
  for (const TypePortEnAttente& p : enAttente) EnregistrerPortEnAttente(p);
  EnregistrerSvcWAdmin();
}
