// Port types: the one declaration of a SOAP port type, and the registries
// and invoker that serve it.
//
// A port type is declared once, at namespace scope, with its publication
// and, in port order, its operations (Result, Operation, (Type, Name)...)
// and the separators that close each family of operations:
//
//   ZV_PORT_TYPE_SOAP(IZvSvcWAdmin, ("Admin", "ZvSvcWAdmin", "Autres"),
//       (Chaine, Version),
//       ZV_SEPARATEUR_SOAP,
//       (TZvSvcWDuree, HeureMinuteEnZvSvcWDuree, (uint8_t, AHeure), (uint8_t, AMinute)),
//       (void, ZvSvcWDureeEnHeureMinute, (TZvSvcWDuree, ADuree), (uint8_t&, AHeure), (uint8_t&, AMinute)))
//
// and served by one line in the source file of its class:
//
//   ZV_PORT_TYPE_SOAP_SERVI(IZvSvcWAdmin, TSvcWAdmin, 12);
//
// The declaration gives the interface (deriving from `IInvokable`, one pure
// virtual member function per operation) and its operation table
// (`IZvSvcWAdmin::PortType()`: names, parameters with their directions and
// SOAP types, results, families, and the executor of each operation), which
// the dispatch, the WSDL documents and the simplified form read. The
// publication says where the port type appears in the WSDL documents and
// pages: its subject names the binding ("BindingAdmin"), the port
// ("PortAdmin") and the address path ("/Admin"); the WSDL service holds the
// port; the label heads it in the simplified form (which draws a line
// between families). A parameter by value or const reference is in, a
// non-const reference is out. A type with a comma is given through an
// alias. Case matters in names: "Aseparateur" and "ASeparateur" are
// different parameters.
//
// What is checked when it is compiled: every parameter and result type has
// a SOAP type (TypesSoap.h; "the parameter X of Op has no SOAP type"), and
// the serving class derives from the port type and implements each of its
// operations ("the class does not implement the operation Op of I"). The
// serving line publishes the port type at its rank (the order of
// registration and publication) in the catalogue of port types through a
// unit; the web service registers the catalogue in that order at every start
// of its server. A second port type of a name already published or
// registered is refused with the name.
//
// The invocation registry holds the registered port types (namespace,
// encoding, default SOAP action "urn:<port>#%operationName%", invoke
// options) and, apart, the class that implements each; a port type without
// class answers "Aucune classe recensée pour l'interface invocable %s". The
// remotable type registry lists the SOAP types by namespace, type name and
// XML name. Registering again what is registered replaces it, so the
// registration may run at every start of the server (another port type of
// the same name is refused).
//
// Thread contract: registries are filled and read on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/preprocessor.hpp>

#include "platform/init/Unites.h"
#include "webservice/NiveauUniteServiceWeb.h"
#include "webservice/soap/EcrivainSoap.h"
#include "webservice/soap/LecteurSoap.h"
#include "webservice/soap/TypesSoap.h"

// The root of port-type interfaces; an instance serves one call.
class IInvokable {
 public:
  virtual ~IInvokable() = default;
};

// The base of the classes that implement a port type.
class TInvokableClass : public virtual IInvokable {};

struct TOperationSoap;
// Runs an operation on the object serving its port type, given as the
// port type's interface (the `Interface` of the `TInvocation` its class's
// factory made).
using TExecuteurSoap = void (*)(void* AInterface, TLecteurSoap& ALecteur, TEcrivainSoap& AEcrivain,
                                const TOperationSoap& AOperation);

struct TParametreSoap {
  std::string_view Nom;
  const TDescripteurTypeSoap* Type;
  bool Sortie;
};

struct TOperationSoap {
  std::string_view Nom;
  std::vector<TParametreSoap> Parametres;  // in declared order, in and out
  const TDescripteurTypeSoap* Resultat;   // nil for a procedure
  TExecuteurSoap Executer;
  uint16_t Famille = 0;                   // 0 for the first family of the port type
};

// Where a port type is published.
struct TPublicationPortSoap {
  // Built from the declaration's (Subject, Service, Label), parenthesised
  // as it is written there.
  TPublicationPortSoap() = default;
  constexpr TPublicationPortSoap(std::string_view ASujet, std::string_view AService, std::string_view ALibelle)
      : Sujet(ASujet), Service(AService), Libelle(ALibelle) {}
  std::string_view Sujet;    // "Admin": "BindingAdmin", "PortAdmin", "/Admin"
  std::string_view Service;  // the WSDL service holding the port: "ZvSvcWAdmin"
  std::string_view Libelle;  // heading of the simplified form: "Autres"
};

class TPortTypeSoap {
 public:
  // A port type not published (yet): no binding, no port.
  TPortTypeSoap(std::string_view ANom, std::vector<TOperationSoap> AOperations);
  // The entries without a name (the separators of the declaration,
  // ZV_SEPARATEUR_SOAP) are removed; each one starts a new family.
  TPortTypeSoap(std::string_view ANom, TPublicationPortSoap APublication, std::vector<TOperationSoap> AOperations);
  std::string_view Nom() const { return FNom; }
  const TPublicationPortSoap& Publication() const { return FPublication; }
  const std::vector<TOperationSoap>& Operations() const { return FOperations; }
  // The operation of that name (case kept), or nil.
  const TOperationSoap* Operation(std::string_view ANom) const;

 private:
  std::string FNom;
  TPublicationPortSoap FPublication;
  std::vector<TOperationSoap> FOperations;
  std::unordered_map<std::string_view, size_t> FParNom;
};

namespace detail_soap {

template <class A>
inline constexpr bool EstSortie = std::is_lvalue_reference_v<A> && !std::is_const_v<std::remove_reference_t<A>>;

template <class A>
using Valeur = std::remove_cvref_t<A>;

template <class M>
struct Signature;
template <class I, class R, class... A>
struct Signature<R (I::*)(A...)> {
  using Interface = I;
  using Resultat = R;
  using Arguments = std::tuple<A...>;
  static constexpr size_t N = sizeof...(A);
};

// The result is kept alive by the writer when it leaves its array for later.
void EcrireResultat(TEcrivainSoap& AEcrivain, const TDescripteurTypeSoap& AType, std::shared_ptr<const void> AValeur);

template <auto M, class I, class R, class... A, size_t... i>
void Executer(void* AInterface, TLecteurSoap& ALecteur, TEcrivainSoap& AEcrivain, const TOperationSoap& AOp,
              std::index_sequence<i...>) {
  std::tuple<Valeur<A>...> args;
  ((EstSortie<A> ? void() : void(ALecteur.LirePartie(AOp.Parametres[i].Nom, *AOp.Parametres[i].Type, &std::get<i>(args)))),
   ...);
  I& objet = *static_cast<I*>(AInterface);
  if constexpr (std::is_void_v<R>) {
    (objet.*M)(std::get<i>(args)...);
    AEcrivain.DebutReponse(AOp.Nom);
  } else {
    auto r = std::make_shared<const Valeur<R>>((objet.*M)(std::get<i>(args)...));
    AEcrivain.DebutReponse(AOp.Nom);
    EcrireResultat(AEcrivain, *AOp.Resultat, std::move(r));
  }
  ((EstSortie<A> ? AEcrivain.Partie(AOp.Parametres[i].Nom, *AOp.Parametres[i].Type, &std::get<i>(args)) : void()), ...);
  AEcrivain.FinReponse(AOp.Nom);
}

// True when T has a SOAP type (a description found by DescripteurSoap).
template <class T>
concept TypeSoap = requires { DescripteurSoap(static_cast<const T*>(nullptr)); };

template <auto M, class I, class R, class... A>
TOperationSoap Operation(std::string_view ANom, std::initializer_list<std::string_view> ANoms, R (I::*)(A...)) {
  TOperationSoap op{ANom, {}, nullptr, nullptr};
  const std::string_view* nom = ANoms.begin();
  ((op.Parametres.push_back({*nom++, &DescripteurSoapDe<Valeur<A>>(), EstSortie<A>})), ...);
  if constexpr (!std::is_void_v<R>) op.Resultat = &DescripteurSoapDe<Valeur<R>>();
  op.Executer = [](void* o, TLecteurSoap& l, TEcrivainSoap& e, const TOperationSoap& p) {
    Executer<M, I, R, A...>(o, l, e, p, std::index_sequence_for<A...>{});
  };
  return op;
}

// An operation whose types were refused (the declaration's static_assert
// names them) is left empty, so that no second error follows.
template <auto M, class I, class R, class... A>
TOperationSoap OperationDeclaree(std::string_view ANom, std::initializer_list<std::string_view> ANoms,
                                 R (I::*AMethode)(A...)) {
  if constexpr ((std::is_void_v<R> || TypeSoap<Valeur<R>>) && (TypeSoap<Valeur<A>> && ...)) {
    return Operation<M>(ANom, ANoms, AMethode);
  } else {
    return {};
  }
}

}  // namespace detail_soap

// --- The declaration macro ---

// One element of a port type's list: (Result, Operation, (Type, Name)...),
// or ZV_SEPARATEUR_SOAP, a tuple of one element.
#define ZV_SEPARATEUR_SOAP (~)
#define ZV_SOAP_EST_OPERATION_(M) BOOST_PP_GREATER(BOOST_PP_TUPLE_SIZE(M), 1)
#define ZV_SOAP_RIEN_(...)
#define ZV_SOAP_RESULTAT_(M) BOOST_PP_TUPLE_ELEM(0, M)
#define ZV_SOAP_NOM_(M) BOOST_PP_TUPLE_ELEM(1, M)
// Runs MACRO(i, (type, name), operation) over the parameters of an operation.
#define ZV_SOAP_POUR_PARAMS_(MACRO, M) \
  BOOST_PP_REPEAT(BOOST_PP_SUB(BOOST_PP_TUPLE_SIZE(M), 2), ZV_SOAP_REP_, (MACRO, M))
#define ZV_SOAP_REP_(z, i, D)                                                                  \
  BOOST_PP_TUPLE_ELEM(0, D)(i, BOOST_PP_TUPLE_ELEM(BOOST_PP_ADD(i, 2), BOOST_PP_TUPLE_ELEM(1, D)), \
                            ZV_SOAP_NOM_(BOOST_PP_TUPLE_ELEM(1, D)))
#define ZV_SOAP_DECL_PARAM_(i, P, O) BOOST_PP_COMMA_IF(i) BOOST_PP_TUPLE_ELEM(0, P) BOOST_PP_TUPLE_ELEM(1, P)
#define ZV_SOAP_NOM_PARAM_(i, P, O) BOOST_PP_COMMA_IF(i) BOOST_PP_STRINGIZE(BOOST_PP_TUPLE_ELEM(1, P))
#define ZV_SOAP_TYPE_PARAM_(i, P, O)                                                                   \
  static_assert(detail_soap::TypeSoap<detail_soap::Valeur<BOOST_PP_TUPLE_ELEM(0, P)>>,                 \
                "the parameter " BOOST_PP_STRINGIZE(BOOST_PP_TUPLE_ELEM(1, P)) " of " BOOST_PP_STRINGIZE(O) \
                " has no SOAP type");

#define ZV_SOAP_VIRTUELLE_(M) \
  virtual ZV_SOAP_RESULTAT_(M) ZV_SOAP_NOM_(M)(ZV_SOAP_POUR_PARAMS_(ZV_SOAP_DECL_PARAM_, M)) = 0;
#define ZV_SOAP_POUR_VIRTUELLE_(r, d, M) BOOST_PP_IF(ZV_SOAP_EST_OPERATION_(M), ZV_SOAP_VIRTUELLE_, ZV_SOAP_RIEN_)(M)
#define ZV_SOAP_VERIFIER_(I, M)                                                                            \
  static_assert(!std::is_same_v<decltype(&C::ZV_SOAP_NOM_(M)), decltype(&I::ZV_SOAP_NOM_(M))>,             \
                "the class does not implement the operation " BOOST_PP_STRINGIZE(ZV_SOAP_NOM_(M)) " of " #I);
#define ZV_SOAP_POUR_VERIFIER_(r, I, M) BOOST_PP_IF(ZV_SOAP_EST_OPERATION_(M), ZV_SOAP_VERIFIER_, ZV_SOAP_RIEN_)(I, M)
#define ZV_SOAP_TYPES_(M)                                                                                \
  static_assert(std::is_void_v<ZV_SOAP_RESULTAT_(M)> || detail_soap::TypeSoap<detail_soap::Valeur<ZV_SOAP_RESULTAT_(M)>>, \
                "the result of " BOOST_PP_STRINGIZE(ZV_SOAP_NOM_(M)) " has no SOAP type");               \
  ZV_SOAP_POUR_PARAMS_(ZV_SOAP_TYPE_PARAM_, M)
#define ZV_SOAP_POUR_TYPES_(r, d, M) BOOST_PP_IF(ZV_SOAP_EST_OPERATION_(M), ZV_SOAP_TYPES_, ZV_SOAP_RIEN_)(M)
#define ZV_SOAP_ENTREE_OPERATION_(I, M)                                                                     \
  detail_soap::OperationDeclaree<&I::ZV_SOAP_NOM_(M)>(BOOST_PP_STRINGIZE(ZV_SOAP_NOM_(M)),                   \
                                                      {ZV_SOAP_POUR_PARAMS_(ZV_SOAP_NOM_PARAM_, M)}, &I::ZV_SOAP_NOM_(M)),
#define ZV_SOAP_ENTREE_SEPARATEUR_(I, M) TOperationSoap{},
#define ZV_SOAP_POUR_ENTREE_(r, I, M) \
  BOOST_PP_IF(ZV_SOAP_EST_OPERATION_(M), ZV_SOAP_ENTREE_OPERATION_, ZV_SOAP_ENTREE_SEPARATEUR_)(I, M)

// The one declaration of a port type, at namespace scope (see the top of
// this file).
#define ZV_PORT_TYPE_SOAP(I, PUBLICATION, ...) \
  ZV_PORT_TYPE_SOAP_(I, PUBLICATION, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))
#define ZV_PORT_TYPE_SOAP_(I, PUBLICATION, SEQ)                                                \
  class I : public virtual IInvokable {                                                        \
   public:                                                                                     \
    BOOST_PP_SEQ_FOR_EACH(ZV_SOAP_POUR_VIRTUELLE_, ~, SEQ)                                     \
    /* The operation table, the WSDL's and the simplified form's source. */                    \
    static const TPortTypeSoap& PortType();                                                    \
    /* Stops the build when C leaves an operation out. */                                      \
    template <class C>                                                                         \
    static constexpr void VerifierImplementation() {                                           \
      BOOST_PP_SEQ_FOR_EACH(ZV_SOAP_POUR_VERIFIER_, I, SEQ)                                    \
    }                                                                                          \
  };                                                                                           \
  BOOST_PP_SEQ_FOR_EACH(ZV_SOAP_POUR_TYPES_, ~, SEQ)                                           \
  inline const TPortTypeSoap& I::PortType() {                                                  \
    static const TPortTypeSoap p(#I, TPublicationPortSoap PUBLICATION,                         \
                                 {BOOST_PP_SEQ_FOR_EACH(ZV_SOAP_POUR_ENTREE_, I, SEQ)});       \
    return p;                                                                                  \
  }

// A list of more than 64 entries (operations and separators) is given as
// a sequence, built from groups of at most 64 entries each with
// `ZV_OPERATIONS_SOAP` (the groups follow each other), to
// `ZV_PORT_TYPE_SOAP_SEQ`; the same sequence declares the class's
// overrides with `ZV_OPERATIONS_SOAP_SERVIES`, so that a port type's
// operations are written once:
//
//   #define ZV_OPERATIONS_ESSAI ZV_OPERATIONS_SOAP((uint32_t, Nombre), ZV_SEPARATEUR_SOAP)
//                               ZV_OPERATIONS_SOAP((Chaine, Nom, (uint32_t, ACle)))
//   (on one line, or continued with backslashes)
//   ZV_PORT_TYPE_SOAP_SEQ(IEssai, ("Essai", "ZvSvcWEssai", "Essai"), ZV_OPERATIONS_ESSAI)
//   class TEssai : public TInvokableClass, public IEssai {
//    public:
//     ZV_OPERATIONS_SOAP_SERVIES(ZV_OPERATIONS_ESSAI)
//   };
#define ZV_OPERATIONS_SOAP(...) BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__)
#define ZV_PORT_TYPE_SOAP_SEQ(I, PUBLICATION, SEQ) ZV_PORT_TYPE_SOAP_(I, PUBLICATION, SEQ)
#define ZV_SOAP_DECLARATION_(M) \
  ZV_SOAP_RESULTAT_(M) ZV_SOAP_NOM_(M)(ZV_SOAP_POUR_PARAMS_(ZV_SOAP_DECL_PARAM_, M)) override;
#define ZV_SOAP_POUR_DECLARATION_(r, d, M) \
  BOOST_PP_IF(ZV_SOAP_EST_OPERATION_(M), ZV_SOAP_DECLARATION_, ZV_SOAP_RIEN_)(M)
#define ZV_OPERATIONS_SOAP_SERVIES(SEQ) BOOST_PP_SEQ_FOR_EACH(ZV_SOAP_POUR_DECLARATION_, ~, SEQ)

// --- Registries ---

struct TTypeRecense {
  std::string EspaceDeNoms;
  std::string NomType;
  std::string NomXml;
  const TDescripteurTypeSoap* Type;
};

class TRegistreTypesRemotables {
 public:
  // Registers the type under its namespace and XML name; a type already
  // registered under that type name is replaced in place.
  void Enregistrer(const TDescripteurTypeSoap& AType, std::string_view AEspace, std::string_view ANomXml,
                   std::string_view ANomType = {});
  void Retirer(std::string_view ANomType);
  const std::vector<TTypeRecense>& Types() const { return FTypes; }
  const TTypeRecense* Chercher(std::string_view ANomType) const;

 private:
  std::vector<TTypeRecense> FTypes;
};

// An object made to serve one call, with its port type's interface: the
// factory knows the class, so the operations reach the interface without a
// cast at run time.
struct TInvocation {
  std::unique_ptr<IInvokable> Objet;
  void* Interface = nullptr;
};
using TFabriqueInvocable = TInvocation (*)();

struct TInterfaceRecensee {
  const TPortTypeSoap* PortType;
  std::string EspaceDeNoms;
  std::string Encodage;
  std::string ActionParDefaut;  // "urn:IZvSvcWAdmin#%operationName%"
  uint32_t OptionsInvocation = 0;
  std::string NomClasse;        // empty without class
  TFabriqueInvocable Fabrique = nullptr;
  // Where "%operationName%" is in the default action (npos: nowhere); kept
  // by `EnregistrerActionParDefaut`.
  size_t PositionMarque = std::string::npos;
};

// The invoke options of a port type.
enum TOptionInvocation : uint32_t {
  ioDocument = 1u << 0,
  ioLiteral = 1u << 1,
  ioHasDefaultSOAPAction = 1u << 2,
  ioHasNamespace = 1u << 3,
  ioSOAP12 = 1u << 4,
};

class TRegistreInvocation {
 public:
  void EnregistrerInterface(const TPortTypeSoap& APortType, std::string_view AEspace, std::string_view AEncodage);
  void EnregistrerActionParDefaut(std::string_view AInterface, std::string_view AAction);
  void EnregistrerOptions(std::string_view AInterface, uint32_t AOptions);
  void EnregistrerClasse(std::string_view AInterface, std::string_view ANomClasse, TFabriqueInvocable AFabrique);
  const std::vector<TInterfaceRecensee>& Interfaces() const { return FInterfaces; }
  const TInterfaceRecensee* Chercher(std::string_view AInterface) const;
  // The interface whose default action the action matches, with the
  // operation's name that the action carries (empty when it carries none).
  const TInterfaceRecensee* ParAction(std::string_view AAction, std::string_view& AOperation) const;
  void Vider() { FInterfaces.clear(); }

 private:
  TInterfaceRecensee& Entree(std::string_view AInterface);
  std::vector<TInterfaceRecensee> FInterfaces;
};

// --- The port types the program publishes ---

// The SOAP types of T..., in that order.
template <class... T>
std::vector<const TDescripteurTypeSoap*> TypesSoapDe() {
  return {&DescripteurSoapDe<T>()...};
}

// A published port type: its rank in the order of registration and
// publication, the types its registration adds before it, and the class
// that serves it (none for a port type whose operations are not served yet).
struct TPortTypePublie {
  uint16_t Rang;
  const TPortTypeSoap* PortType;
  std::vector<const TDescripteurTypeSoap*> Types;
  std::string_view NomClasse;
  TFabriqueInvocable Fabrique = nullptr;
};

class TCataloguePortsTypesSoap {
 public:
  // Adds a port type at its rank. A second port type of a name or a rank
  // already held is refused ("Deux port types portent le nom %s" / "le rang
  // %d"): the program would serve only one of them.
  void Ajouter(TPortTypePublie APortType);
  // By rank.
  const std::vector<TPortTypePublie>& PortsTypes() const { return FPortsTypes; }

 private:
  std::vector<TPortTypePublie> FPortsTypes;
};

// The port types of the process, filled by the units of their classes
// (ZV_PORT_TYPE_SOAP_SERVI) at start-up.
TCataloguePortsTypesSoap& CataloguePortsTypesSoap();

// The publication of the port type I served by the class C. C must derive
// from I and implement every operation of I: the build stops at the first
// one missing, naming it.
template <class I, class C>
TPortTypePublie PortTypeServi(uint16_t ARang, std::string_view ANomClasse,
                              std::vector<const TDescripteurTypeSoap*> ATypes = {}) {
  static_assert(std::is_base_of_v<I, C> && std::is_base_of_v<TInvokableClass, C>,
                "the class of a port type derives from TInvokableClass and the port type");
  I::template VerifierImplementation<C>();
  TPortTypePublie p{ARang, &I::PortType(), std::move(ATypes), ANomClasse, {}};
  if constexpr (!std::is_abstract_v<C>)
    p.Fabrique = [] {
      C* objet = new C();
      return TInvocation{std::unique_ptr<IInvokable>(objet), static_cast<I*>(objet)};
    };
  return p;
}

// Publishes the port type I served by the class C at rank RANG, with the
// SOAP types listed after it registered before it; at namespace scope in
// C's source file. The port type enters the catalogue through a unit, so
// that a declared port type is served without being listed anywhere else.
#define ZV_PORT_TYPE_SOAP_SERVI(I, C, RANG, ...)                                                          \
  namespace {                                                                                             \
  void RecenserPortTypeSoap##I() {                                                                        \
    CataloguePortsTypesSoap().Ajouter(PortTypeServi<I, C>(RANG, #C, TypesSoapDe<__VA_ARGS__>()));          \
  }                                                                                                       \
  }                                                                                                       \
  ZV_UNITE(PortTypeSoap##I, KNiveauUniteServiceWeb, &RecenserPortTypeSoap##I, nullptr)

// The registries of the process.
TRegistreTypesRemotables& RemTypeRegistry();
TRegistreInvocation& InvRegistry();

// --- Invoker ---

// Answers one SOAP request: the action with its version segment removed,
// the request's bytes, the converter options of the version's filter and
// the service namespace. The answer (or the fault) is written into
// AReponse; the result is false for a fault. An exception of the operation
// becomes a fault whose text is its message.
//
// Before the call, the request is held against the operation: a body whose
// element names another operation of the port type than the action's, an
// in part left out, or sent nil (but a nil array in the encoded forms, the
// empty array), give a fault of the client naming them; out parts are
// never read. AOptionsReponse, when given, receives the options the answer
// was written with: AOptions, but for the VersionMismatch fault, which is
// SOAP 1.1.
bool InvoquerSoap(const TRegistreInvocation& ARegistre, std::string_view AAction, std::string_view ARequete,
                  TOptionsConversionSoap AOptions, std::string_view AEspaceService, std::string& AReponse,
                  TOptionsConversionSoap* AOptionsReponse = nullptr);
// The same, the answer's one large array (the result's, when it is one)
// left out of ASuite's text for ASuite to write it later, item by item.
bool InvoquerSoap(const TRegistreInvocation& ARegistre, std::string_view AAction, std::string_view ARequete,
                  TOptionsConversionSoap AOptions, std::string_view AEspaceService, TSuiteReponseSoap& ASuite,
                  TOptionsConversionSoap* AOptionsReponse = nullptr);
