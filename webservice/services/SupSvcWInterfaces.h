// The SOAP types shared by every port type of the web service, the service
// namespace and the registration of the types and port types.
//
// Keys are plain unsigned integers: the article number of a record in its
// table of the working copy (absences of students: their persistent ident).
// Durations are fractions of a day (one hour is 1/24); weeks run from 1 to
// 52; a colour holds red in its low byte, green in the second, blue in the
// third.
#pragma once


#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "foundation/object/Enregistrement.h"
#include "webservice/soap/PortTypeSoap.h"
#include "webservice/soap/PublicationWsdl.h"
#include "webservice/soap/TypesSoap.h"

// Every subject with a key: singular and plural, as the key and key-array
// types are named.
#define ZV_CLES_SVCW(X)                \
  X(Matiere, Matieres)                 \
  X(Module, Modules)                   \
  X(Cursus, Cursus)                    \
  X(Enseignant, Enseignants)           \
  X(Promotion, Promotions)             \
  X(Partition, Partitions)             \
  X(TDOption, TDOptions)               \
  X(Etudiant, Etudiants)               \
  X(Regroupement, Regroupements)       \
  X(Salle, Salles)                     \
  X(Cours, Cours)                      \
  X(Ponderation, Ponderations)         \
  X(Famille, Familles)                 \
  X(Rubrique, Rubriques)               \
  X(AbsenceEtudiant, AbsencesEtudiants)

#define ZV_DECLARER_CLE_SVCW(S, P)           \
  ZV_ALIAS_SOAP(TZvSvcWCle##S, uint32_t);    \
  ZV_TABLEAU_SOAP(TZvSvcWTableauCles##P, TZvSvcWCle##S);
ZV_CLES_SVCW(ZV_DECLARER_CLE_SVCW)
#undef ZV_DECLARER_CLE_SVCW

enum class TZvSvcWPlacementSeances : uint8_t {
  mcPlaceFixe,
  mcPlaceFixeSeancesMobiles,
  mcPlaceVariable,
  mcPlaceVariableSeancesMobiles,
  mcPlaceVariableSeancesCumulables,
};
const TDescripteurTypeSoap& DescripteurSoap(const TZvSvcWPlacementSeances*);
ZV_TABLEAU_SOAP(TZvSvcWTableauPlacementsSeances, TZvSvcWPlacementSeances);

ZV_ALIAS_SOAP(TZvSvcWDuree, double);
ZV_TABLEAU_SOAP(TZvSvcWTableauDurees, TZvSvcWDuree);
ZV_ALIAS_SOAP(TZvSvcWSemaine, uint16_t);
ZV_TABLEAU_SOAP(TZvSvcWTableauSemaines, TZvSvcWSemaine);
ZV_ALIAS_SOAP(TZvSvcWCouleur, int32_t);
ZV_TABLEAU_SOAP(TZvSvcWTableauCouleurs, TZvSvcWCouleur);
ZV_ALIAS_SOAP(TZvSvcWFormatTexteICAL, uint32_t);
ZV_TABLEAU_SOAP(TZvSvcWTableauChaines, Chaine);
ZV_TABLEAU_SOAP(TZvSvcWTableauBooleens, TBooleenSoap);
ZV_TABLEAU_SOAP(TZvSvcWTableauEntiersNS, uint32_t);
ZV_TABLEAU_SOAP(TZvSvcWTableauDates, TXSDate);
ZV_TABLEAU_SOAP(TZvSvcWTableauDatesHeures, TXSDateTime);

// A session to create (remotable class; fields in their published order).
struct TZvSvcWTypeSeance {
  TZvSvcWCleMatiere Matiere;
  TZvSvcWDuree Duree;
  TZvSvcWTableauClesEnseignants TableauEnseignant;
  TZvSvcWTableauClesRegroupements TableauRegroupement;
  TZvSvcWTableauClesPromotions TableauPromotion;
  TZvSvcWTableauClesTDOptions TableauTDOption;
  TZvSvcWTableauClesSalles TableauSalle;
  TZvSvcWClePonderation Ponderation;
  Chaine TypeCours;
  TXSDateTime JourEtHeureDebut;
};
ZV_ENREGISTREMENT(TZvSvcWTypeSeance, (Matiere), (Duree), (TableauEnseignant), (TableauRegroupement), (TableauPromotion),
                  (TableauTDOption), (TableauSalle), (Ponderation), (TypeCours), (JourEtHeureDebut))
const TDescripteurTypeSoap& DescripteurSoap(const TZvSvcWTypeSeance*);
ZV_TABLEAU_SOAP(TZvSvcWTableauTypesSeances, TZvSvcWTypeSeance);

// An absence of a student (remotable class; fields in their published order).
struct TZvSvcWTypeAbsence {
  TZvSvcWCleEtudiant Etudiant;
  TXSDateTime DateHeureDebut;
  TXSDateTime DateHeureFin;
  TZvSvcWDuree HeuresManqueesTousCours;
  TZvSvcWDuree HeuresManqueesCoursOblig;
  bool AbsenceJustifiee = false;
  TZvSvcWTableauClesCours CoursManques;
};
ZV_ENREGISTREMENT(TZvSvcWTypeAbsence, (Etudiant), (DateHeureDebut), (DateHeureFin), (HeuresManqueesTousCours),
                  (HeuresManqueesCoursOblig), (AbsenceJustifiee), (CoursManques))
const TDescripteurTypeSoap& DescripteurSoap(const TZvSvcWTypeAbsence*);
ZV_TABLEAU_SOAP(TZvSvcWTableauTypesAbsences, TZvSvcWTypeAbsence);

// The service namespace: "http://" + host + "/frahtm/ZvSvcW.html", the same
// in the WSDL documents. The host is the setting "Hote espace de noms" of the
// web service's key (the machine's value wins over the user's), read once. A
// value that is not a well-formed host[:port] is ignored, since it goes into
// every document and answer; without one the product's own host is used,
// which the clients generated from the product's documents already name.
inline constexpr std::string_view KHoteEspaceDeNomsSvcW = "www.zentavio.fr";
inline constexpr std::u16string_view KCleServiceWeb = u"Software\\Morvane\\Zentavio\\Service web";
inline constexpr std::u16string_view KReglageHoteEspaceDeNoms = u"Hote espace de noms";
const std::string& EspaceDeNomsSvcW();
// The host for a setting's value (empty when absent).
std::string HoteEspaceDeNomsSvcW(std::string_view AReglage);

// The invoke options of every port type: literal use, a default SOAP action,
// a namespace, SOAP 1.2 (rpc style).
inline constexpr uint32_t KOptionsInvocationSvcW = ioLiteral | ioHasDefaultSOAPAction | ioHasNamespace | ioSOAP12;

// Registers a port type under the service namespace with the encoding
// "UTF-8", its default action "urn:<port>#%operationName%" and the invoke
// options; the class is registered by the caller.
void EnregistrerPortTypeSvcW(TRegistreInvocation& ARegistre, const TPortTypeSoap& APortType);
// Registers a type under the service namespace with its own name.
void EnregistrerTypeSvcW(const TDescripteurTypeSoap& AType);

// The twelve port types in their order of registration and publication
// (the eleven data port types first, administration last), as the
// catalogue of port types holds them (CataloguePortsTypesSoap: each port
// type enters it from its declaration, ZV_PORT_TYPE_SOAP_SERVI).
const std::vector<const TPortTypeSoap*>& PortsTypesSvcW();
// Every shared type in the order of the WSDL documents: keys, key arrays,
// then the other types each followed by its array.
const std::vector<const TDescripteurTypeSoap*>& TypesSvcW();
// The WSDL services: data ("ZvSvcWDonnees") then administration ("ZvSvcWAdmin").
std::span<const TServiceWsdl> ServicesWsdlSvcW();

// The shared types, then the twelve port types in their order, each after
// the types it adds and with its class. Run at every
// start of the server: what is already registered is replaced.
void EnregistrerTypesEtServicesSvcW();
