// Port types: the one declaration of a SOAP port type, and the registries
// and invoker that serve it.
//
// A port type is a C++ interface deriving from `IInvokable` whose operations
// are virtual member functions, and one declaration listing, in port order,
// each operation with the names of its parameters:
//
//   const TPortTypeSoap& PortTypeIZvSvcWAdmin() {
//     static const TPortTypeSoap p("IZvSvcWAdmin", {"Admin", "ZvSvcWAdmin", "Autres"}, {
//         ZV_OPERATION_SOAP(IZvSvcWAdmin, Version),
//         ZV_SEPARATEUR_SOAP,
//         ZV_OPERATION_SOAP(IZvSvcWAdmin, ZvSvcWDureeEnHeureMinute, "ADuree", "AHeure", "AMinute"),
//         ...});
//     return p;
//   }
//
// The publication says where the port type appears in the WSDL documents
// and pages: its subject names the binding ("BindingAdmin"), the port
// ("PortAdmin") and the address path ("/Admin"); the WSDL service holds the
// port; the label heads it in the simplified form. A separator closes a
// family of operations (the simplified form draws a line between families).
//
// Everything else derives from it: the type of each parameter and of the
// result comes from the member function's signature (a non-const reference
// is an out parameter; anything else is in), the SOAP type from its
// description (TypesSoap.h); dispatch by SOAP action and by the body's
// wrapper element, the decoding of the arguments and the encoding of the
// answer in each wire form are done by `Executer`, generated per operation;
// the WSDL messages and the simplified form read the same table. Case
// matters in names: "Aseparateur" and "ASeparateur" are different
// parameters.
//
// The invocation registry holds the registered port types (namespace,
// encoding, default SOAP action "urn:<port>#%operationName%", invoke
// options) and, apart, the class that implements each; a port type without
// class answers "Aucune classe recensée pour l'interface invocable %s". The
// remotable type registry lists the SOAP types by namespace, type name and
// XML name. Registering again what is registered replaces it, so the
// registration may run at every start of the server.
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
using TExecuteurSoap = void (*)(IInvokable& AObjet, TLecteurSoap& ALecteur, TEcrivainSoap& AEcrivain,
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
  std::string_view Sujet;    // "Admin": "BindingAdmin", "PortAdmin", "/Admin"
  std::string_view Service;  // the WSDL service holding the port: "ZvSvcWAdmin"
  std::string_view Libelle;  // heading of the simplified form: "Autres"
};

class TPortTypeSoap {
 public:
  // A port type not published (yet): no binding, no port.
  TPortTypeSoap(std::string_view ANom, std::vector<TOperationSoap> AOperations);
  // The separators of the list (ZV_SEPARATEUR_SOAP) are removed; each one
  // starts a new family.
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

void EcrireResultat(TEcrivainSoap& AEcrivain, const TDescripteurTypeSoap& AType, const void* AValeur);

template <auto M, class I, class R, class... A, size_t... i>
void Executer(IInvokable& AObjet, TLecteurSoap& ALecteur, TEcrivainSoap& AEcrivain, const TOperationSoap& AOp,
              std::index_sequence<i...>) {
  std::tuple<Valeur<A>...> args;
  ((EstSortie<A> ? void() : void(ALecteur.LirePartie(AOp.Parametres[i].Nom, *AOp.Parametres[i].Type, &std::get<i>(args)))),
   ...);
  I& objet = dynamic_cast<I&>(AObjet);
  if constexpr (std::is_void_v<R>) {
    (objet.*M)(std::get<i>(args)...);
    AEcrivain.DebutReponse(AOp.Nom);
  } else {
    const Valeur<R> r = (objet.*M)(std::get<i>(args)...);
    AEcrivain.DebutReponse(AOp.Nom);
    EcrireResultat(AEcrivain, *AOp.Resultat, &r);
  }
  ((EstSortie<A> ? AEcrivain.Partie(AOp.Parametres[i].Nom, *AOp.Parametres[i].Type, &std::get<i>(args)) : void()), ...);
  AEcrivain.FinReponse(AOp.Nom);
}

template <auto M, class I, class R, class... A>
TOperationSoap Operation(std::string_view ANom, std::initializer_list<std::string_view> ANoms,
                         R (I::*)(A...)) {
  TOperationSoap op{ANom, {}, nullptr, nullptr};
  const std::string_view* nom = ANoms.begin();
  ((op.Parametres.push_back({*nom++, &DescripteurSoapDe<Valeur<A>>(), EstSortie<A>})), ...);
  if constexpr (!std::is_void_v<R>) op.Resultat = &DescripteurSoapDe<Valeur<R>>();
  op.Executer = [](IInvokable& o, TLecteurSoap& l, TEcrivainSoap& e, const TOperationSoap& p) {
    Executer<M, I, R, A...>(o, l, e, p, std::index_sequence_for<A...>{});
  };
  return op;
}

}  // namespace detail_soap

// One operation of a port type: the interface, the member function (its
// name is the operation's) and the names of its parameters in order.
#define ZV_OPERATION_SOAP(INTERFACE, OPERATION, ...)                                                      \
  [] {                                                                                                    \
    static_assert(std::initializer_list<std::string_view>{__VA_ARGS__}.size() ==                         \
                      detail_soap::Signature<decltype(&INTERFACE::OPERATION)>::N,                         \
                  "one name per parameter of " #OPERATION);                                               \
    return detail_soap::Operation<&INTERFACE::OPERATION>(#OPERATION, {__VA_ARGS__}, &INTERFACE::OPERATION); \
  }()

// The end of a family of operations in a port type's list.
#define ZV_SEPARATEUR_SOAP (TOperationSoap{{}, {}, nullptr, nullptr})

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

using TFabriqueInvocable = std::function<std::unique_ptr<IInvokable>()>;

struct TInterfaceRecensee {
  const TPortTypeSoap* PortType;
  std::string EspaceDeNoms;
  std::string Encodage;
  std::string ActionParDefaut;  // "urn:IZvSvcWAdmin#%operationName%"
  uint32_t OptionsInvocation = 0;
  std::string NomClasse;        // empty without class
  TFabriqueInvocable Fabrique;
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

// Registers C as the implementation of the port type I.
template <class I, class C>
void EnregistrerClasseInvocable(TRegistreInvocation& ARegistre, std::string_view AInterface, std::string_view ANomClasse) {
  static_assert(std::is_base_of_v<I, C> && std::is_base_of_v<TInvokableClass, C>);
  ARegistre.EnregistrerClasse(AInterface, ANomClasse, [] { return std::unique_ptr<IInvokable>(new C()); });
}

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
