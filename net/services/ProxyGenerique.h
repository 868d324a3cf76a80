// Service interfaces declared once, and the proxies built from their
// method descriptions.
//
// A service interface is declared with one macro, at namespace scope:
//
//   ZV_INTERFACE_SERVICE(IServiceSalles, "{...GUID...}",
//       (TRef<IResultat>, Renommer, (uint32_t, ASalle), (const Chaine&, ANom)),
//       (uint32_t, Compter, (const std::vector<uint32_t>&, ASalles)))
//
// Each method is (result type, name, (type, name)...). The declaration gives
// the interface itself (pure virtual methods, in the order listed; the first
// has index 3, after the three of IInterface), its description
// (`DescriptionService()`: method names, parameter names, modes and default
// serialisers, taken from the C++ types) and its entry points: a class that
// implements the interface by sending every call through a generic proxy,
// and, per method, the typed call that the executing side makes into the
// implementation. A type with a comma is given through an alias.
//
// Modes come from the C++ parameter type: by value or const reference is
// in (const reference larger than 4 bytes: by address), a non-const
// reference is in, out and by address. A result that is an interface, a
// text, an array or a value larger than 4 bytes comes back through a hidden
// address ("Result", out by address, before the interface pointer);
// another result comes back in the result register (offset 0).
//
// From the descriptions the proxy computes the 32-bit argument layout the
// wire description records (offsets, stack size; interface pointer after a
// hidden result address). The call's stream holds the inputs in
// description order; the answer the outputs from the last description to
// the first. Each value is in its serialiser's form (SerialisateurParametre.h).
//
// Thread contract: descriptions are read-only once built; each call has
// its own formatter and containers.
#pragma once

#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <boost/preprocessor.hpp>

#include "foundation/object/Possede.h"
#include "net/services/SerialisateurParametre.h"
#include "net/services/ServiceInvocable.h"

// --- The description a declaration gives (C++ side) ---

using TVersConteneur = void (*)(const void* AValeur, TConteneurParametre& AConteneur);
using TDepuisConteneur = void (*)(const TConteneurParametre& AConteneur, void* AValeur);

struct TParametreDecrit {
  Chaine Nom;
  TypeModesParametre Modes;  // for the result: out (by address unless in the register)
  TRef<ISerialisateurParametre> (*Serialisateur)();
  TVersConteneur Vers;
  TDepuisConteneur Depuis;
};

class TAppelLocal;
using TExecuteurMethode = void (*)(IInterface* AImpl, TAppelLocal& AAppel);

struct TMethodeDecrite {
  Chaine Nom;
  bool AvecResultat = false;
  bool ResultatDansEax = false;
  std::vector<TParametreDecrit> Parametres;  // the result first when there is one
  TExecuteurMethode Executer = nullptr;
};

class TProxyGeneriqueServiceInvocable;
struct TDescriptionService {
  TGUID Guid;
  Chaine Nom;
  std::vector<TMethodeDecrite> Methodes;  // from index 3: those of the interfaces it extends first
  // The entry points of a proxy: an object aggregated into it that
  // implements the interface; its interface pointer for the GUID.
  TObjetInterfacable* (*CreerConcentrateur)(TProxyGeneriqueServiceInvocable* AProxy, void** AInterface);
  // The interface pointer of the entry points (AInterface above) for iid:
  // the interface's own GUID or one of the interfaces it extends (not
  // counted); false for any other.
  bool (*InterfaceDesEntrees)(void* AInterface, const TGUID& iid, void** obj);
  // The interfaces it extends, the nearest first (none for most).
  std::vector<TGUID> Ascendants;
};

// The described interfaces of the process by GUID (filled by the
// declarations); nil when unknown. A second description with a GUID
// already held is refused ("Le service ISecond a le GUID {...} du service
// IPremier déjà recensé"); the same description again is accepted.
bool RecenserService(const TDescriptionService& ADescription);
const TDescriptionService* DescriptionDeService(const TGUID& AGuid);

// --- The descriptions of the proxies (wire side) ---

// One method. Written whole: the temporary flag (False), the name, the
// stack size (Word), the result-in-register flag (a byte), the special
// authorisations (Integer), then the parameter list (EcrireInfoParametres).
// The interface pointer's offset is not written: it is recomputed.
struct TInfoMethodeServiceInvocable {
  Chaine Nom;
  uint16_t TaillePile = 0;
  bool ResultatDansEax = false;
  int32_t AutorisationsSpeciales = 0;
  int32_t OffsetInterface = 0;
  std::vector<TInfoParametreServiceInvocable> InfoParametres;
  // The inputs whose value a call from a peer cannot choose (an argument
  // that turns a check off or names the caller): the value put in place of
  // the one that arrived, by index in InfoParametres. The executing side's
  // own declaration: never written.
  struct TImposition {
    size_t Indice;
    std::function<void(TConteneurParametre&)> Valeur;
  };
  std::vector<TImposition> Impositions;
  void NoterParametreInterface() {
    OffsetInterface = TaillePile + 8;
    TaillePile = static_cast<uint16_t>(TaillePile + 4);
  }
  // The description of the dotted path ("ANumeros.Elements",
  // "ASalle.Ident"), case ignored; nil when none.
  TInfoParametreServiceInvocable* InfoParametreDeNom(const Chaine& AChemin) {
    return ::InfoParametreDeNom(InfoParametres, AChemin);
  }
  void Ecrire(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) const;
  void Lire(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
};

// The typed values of one call on the executing side, by description.
class TAppelLocal {
 public:
  TAppelLocal(const TMethodeDecrite& AMethode, const TInfoMethodeServiceInvocable& AInfo, IFormatter* AEntree,
              IFormatter* ASortie)
      : FMethode(AMethode), FInfo(AInfo), FEntree(AEntree), FSortie(ASortie) {}
  // Reads the inputs into the values (APile[k]: the value of description k).
  void LireEntrees(void* const* APile);
  // Writes the outputs, from the last description to the first.
  void EcrireSorties(void* const* APile);

 private:
  const TMethodeDecrite& FMethode;
  const TInfoMethodeServiceInvocable& FInfo;
  IFormatter* FEntree;
  IFormatter* FSortie;
};

// Written whole, a proxy is its service GUID (the inherited part), the
// service's name, the method count (Integer, entries 0 to 2 included), then
// each method description. Read back, its entry points are those of the
// interface declared in this process under that GUID: a service this
// process does not declare, or whose methods and parameters differ in
// number from the declaration, is refused ("Description du service
// incompatible").
class TProxyGeneriqueServiceInvocable : public TProxyServiceInvocable {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  // An empty proxy (to be read).
  TProxyGeneriqueServiceInvocable() = default;
  // A proxy of a described interface, its descriptions loaded.
  explicit TProxyGeneriqueServiceInvocable(const TDescriptionService& ADescription);
  ~TProxyGeneriqueServiceInvocable() override;

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

  const Chaine& NomService() const { return FNomService; }
  int NombreMethodes() const { return static_cast<int>(FInfoMethodes.size()); }
  TInfoMethodeServiceInvocable& InfoMethode(int AIndice) { return FInfoMethodes.at(static_cast<size_t>(AIndice)); }
  // Case ignored; nil when none.
  TInfoMethodeServiceInvocable* ChercherInfoMethode(const Chaine& ANom);
  // Sets the serialiser of a parameter (dotted path: "ANumeros.Elements"
  // is the element of an array, "ASalle.Ident" a field of a record).
  // Raises when the method is unknown, the path names no parameter or
  // field, or the serialiser is nil, naming the method and the path.
  void DefinirSerialisateurParametre(const Chaine& AMethode, const Chaine& AChemin,
                                     const TRef<ISerialisateurParametre>& ASerialisateur);
  void DefinirAutorisationsSpeciales(const Chaine& AMethode, int32_t AAutorisations);
  // Every call arriving from a peer gets the value AValeur fills in for the
  // input parameter AParametre (one of the method's own, by name), whatever
  // it sent; the calls made on the implementation itself keep theirs. A
  // fixed value or one read at each call (the session's user during an
  // invocation), in the parameter's container form. Raises when the method
  // is unknown, the name is no parameter, or the parameter is also an
  // output.
  void ImposerParametre(const Chaine& AMethode, const Chaine& AParametre,
                        std::function<void(TConteneurParametre&)> AValeur);

  // The executing side.
  void InvoquerLocalement(int32_t AIndiceMethode, const TRef<IInterface>& AContexte, TMemoryStream* ADonnees) override;
  // The calling side: APile[k] is the value of description k.
  void InvoquerDepuisPile(int32_t AIndiceMethode, void* const* APile);

 protected:
  // The service interface answers the entry points.
  bool ChercherInterface(const TGUID& iid, void** obj) override;

 private:
  void CreerConcentrateur();
  const TDescriptionService& Description() const {
    if (!FDescription) throw Exception(u"Proxy sans description : " + FNomService);
    return *FDescription;
  }
  const TDescriptionService* FDescription = nullptr;
  Chaine FNomService;
  std::vector<TInfoMethodeServiceInvocable> FInfoMethodes;
  TPossede<TObjetInterfacable> FConcentrateur;  // aggregated
  void* FDelegueService = nullptr;                // its interface pointer, not counted
};

// What the methods executed here returned, for whoever runs a call from a
// peer (the data server undoes a call whose method returned an error): while
// a watch lives, each method run by a proxy's executing side notes its
// result (nil for a method without one). Calls nested in a method end
// before it, so what is left once the call returns is the outermost
// method's. Watches nest; main thread only.
class TSuiviResultatMethode {
 public:
  TSuiviResultatMethode();
  ~TSuiviResultatMethode();
  TSuiviResultatMethode(const TSuiviResultatMethode&) = delete;
  TSuiviResultatMethode& operator=(const TSuiviResultatMethode&) = delete;
  // The result of the last method that ended, nil when none had one.
  const TRef<IResultat>& Resultat() const { return FResultat; }
  // Tells the innermost watch, if any.
  static void Noter(const TRef<IResultat>& AResultat);

 private:
  TRef<IResultat> FResultat;
  TSuiviResultatMethode* FPrecedent;
};

// The proxy class that travels: what servers hand to their clients.
class TProxyAutoServiceInvocable : public TProxyGeneriqueServiceInvocable {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TProxyAutoServiceInvocable>)
 public:
  using TProxyGeneriqueServiceInvocable::TProxyGeneriqueServiceInvocable;
};

// Declares the proxy class as one a peer may send (the unit does it).
void DeclarerClassesProxies();

// A proxy of the interface I.
template <class I>
TRef<TProxyGeneriqueServiceInvocable> CreerProxyService() {
  return TRef<TProxyGeneriqueServiceInvocable>(Creer<TProxyAutoServiceInvocable>(I::DescriptionService()));
}

// --- What the declaration macro generates per method ---

// The entry points of an interface: aggregated into the proxy.
class TConcentrateurServiceInvocable : public TObjetInterfacable {
 public:
  explicit TConcentrateurServiceInvocable(TProxyGeneriqueServiceInvocable* AProxy)
      : TObjetInterfacable(static_cast<IInterface*>(AProxy), false), FProxy(AProxy) {}

 protected:
  template <class R, class... A>
  R Appeler(int32_t AIndice, A&... AArguments) {
    if constexpr (std::is_void_v<R>) {
      void* pile[] = {const_cast<void*>(static_cast<const void*>(&AArguments))..., nullptr};
      FProxy->InvoquerDepuisPile(AIndice, pile);
    } else {
      R r{};
      void* pile[] = {&r, const_cast<void*>(static_cast<const void*>(&AArguments))...};
      FProxy->InvoquerDepuisPile(AIndice, pile);
      return r;
    }
  }

 private:
  TProxyGeneriqueServiceInvocable* FProxy;
};

namespace detail_service {

template <class A>
using Valeur = std::remove_cvref_t<A>;

template <class T>
inline constexpr bool DansRegistre = std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                                     (std::is_trivially_copyable_v<T> && sizeof(T) <= 4 && !std::is_class_v<T>);

template <class T>
TParametreDecrit Decrire(const Chaine& ANom, TypeModesParametre AModes) {
  return {ANom, AModes, &TTypeService<T>::Serialisateur,
          [](const void* v, TConteneurParametre& c) { TTypeService<T>::Vers(*static_cast<const T*>(v), c); },
          [](const TConteneurParametre& c, void* v) { TTypeService<T>::Depuis(c, *static_cast<T*>(v)); }};
}

template <class A>
TParametreDecrit DecrireParametre(const Chaine& ANom) {
  using T = Valeur<A>;
  if constexpr (std::is_lvalue_reference_v<A> && !std::is_const_v<std::remove_reference_t<A>>) {
    return Decrire<T>(ANom, Modes({mpEntrant, mpSortant, mpParReference}));
  } else if constexpr (std::is_reference_v<A>) {
    return Decrire<T>(ANom, TTypeService<T>::Serialisateur()->TailleMemoire() > 4 ? Modes({mpEntrant, mpParReference})
                                                                                  : Modes({mpEntrant}));
  } else {
    return Decrire<T>(ANom, Modes({mpEntrant}));
  }
}

template <auto M, class I, class R, class... A, size_t... i>
void Executer(IInterface* AImpl, TAppelLocal& AAppel, std::index_sequence<i...>) {
  TRef<I> impl = As<I>(AImpl);
  std::tuple<Valeur<A>...> args;
  if constexpr (std::is_void_v<R>) {
    void* pile[] = {&std::get<i>(args)..., nullptr};
    AAppel.LireEntrees(pile);
    (impl.get()->*M)(std::get<i>(args)...);
    TSuiviResultatMethode::Noter(nullptr);
    AAppel.EcrireSorties(pile);
  } else {
    Valeur<R> r{};
    void* pile[] = {&r, &std::get<i>(args)...};
    AAppel.LireEntrees(pile);
    r = (impl.get()->*M)(std::get<i>(args)...);
    if constexpr (std::is_same_v<Valeur<R>, TRef<IResultat>>)
      TSuiviResultatMethode::Noter(r);
    else
      TSuiviResultatMethode::Noter(nullptr);
    AAppel.EcrireSorties(pile);
  }
}

template <auto M, class I, class R, class... A>
TMethodeDecrite Methode(const char16_t* ANom, std::initializer_list<const char16_t*> ANoms, R (I::*)(A...)) {
  TMethodeDecrite m;
  m.Nom = ANom;
  if constexpr (!std::is_void_v<R>) {
    m.AvecResultat = true;
    m.ResultatDansEax = DansRegistre<Valeur<R>>;
    m.Parametres.push_back(
        Decrire<Valeur<R>>(u"Result", m.ResultatDansEax ? Modes({mpSortant}) : Modes({mpSortant, mpParReference})));
  }
  const char16_t* const* nom = ANoms.begin();
  (m.Parametres.push_back(DecrireParametre<A>(*nom++)), ...);
  m.Executer = [](IInterface* o, TAppelLocal& a) { Executer<M, I, R, A...>(o, a, std::index_sequence_for<A...>{}); };
  return m;
}

}  // namespace detail_service

// --- The declaration macro ---

// The base of every proxy's entry points for the interface I.
template <class I>
class TBaseConcentrateurService : public TConcentrateurServiceInvocable, public I {
  ZV_INTERFACES(TConcentrateurServiceInvocable, I)
  using TConcentrateurServiceInvocable::TConcentrateurServiceInvocable;

 protected:
  using TConcentrateurServiceInvocable::Appeler;
};

// An implementation of I whose every operation raises "Opération non
// disponible : I.Methode": the base of a partial implementation (a test's
// fake) that overrides only the operations it serves. Each declaration
// gives its own (`I::TOperationsNonDisponibles_`).
template <class I>
using TOperationsNonDisponibles = typename I::TOperationsNonDisponibles_;
[[noreturn]] void DeclencherOperationNonDisponible(const char16_t* AInterface, const char16_t* AMethode);

// A method tuple: (result type, name, (type, name) per parameter).
#define ZV_SRV_TYPE_(M) ZV_SRV_TYPE_I_ M
#define ZV_SRV_TYPE_I_(T, ...) T
#define ZV_SRV_NOM_(M) ZV_SRV_NOM_I_ M
#define ZV_SRV_NOM_I_(T, N, ...) N
// A pass over the parameters of a method tuple: ", <what PASSE makes of
// (type, name)>" per parameter, in one scan (see ZV_SRV_POUR_METHODES_).
#define ZV_SRV_POUR_PARAMS_(PASSE, M) ZV_SRV_POUR_PARAMS_I_(PASSE, ZV_SRV_PARAMS_I_ M)
#define ZV_SRV_PARAMS_I_(T, N, ...) __VA_OPT__(BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))
// (The method passes' own macros are busy while a method is made.)
#define ZV_SRV_POUR_PARAMS_I_(PASSE, SEQ) ZV_SRV_PFIN_(ZV_SRV_##PASSE##_A SEQ)
#define ZV_SRV_PFIN_(...) ZV_SRV_PFIN_I_(__VA_ARGS__)
#define ZV_SRV_PFIN_I_(...) __VA_ARGS__##_FIN
// The same list without its first comma.
#define ZV_SRV_LISTE_PARAMS_(PASSE, M) ZV_SRV_SANS_TETE_(ZV_SRV_POUR_PARAMS_(PASSE, M))
#define ZV_SRV_SANS_TETE_(...) ZV_SRV_SANS_TETE_I_(__VA_ARGS__)
#define ZV_SRV_SANS_TETE_I_(x, ...) __VA_ARGS__
#define ZV_SRV_DECL_PARAM_(P) , ZV_SRV_DECL_PARAM_I_ P
#define ZV_SRV_DECL_PARAM_I_(T, N) T N
#define ZV_SRV_TYPE_PARAM_(P) , ZV_SRV_TYPE_PARAM_I_ P
#define ZV_SRV_TYPE_PARAM_I_(T, N) T
#define ZV_SRV_ARG_(P) , ZV_SRV_ARG_I_ P
#define ZV_SRV_ARG_I_(T, N) N
#define ZV_SRV_NOM_PARAM_(P) , ZV_SRV_NOM_PARAM_I_ P
#define ZV_SRV_NOM_PARAM_I_(T, N) ZV_SRV_TEXTE_(N)
#define ZV_SRV_TEXTE_(X) BOOST_PP_CAT(u, BOOST_PP_STRINGIZE(X))

// Each pass over the methods of a declaration runs MACRO(method tuple) on
// every method in one scan of the list (two macros taking turns), where a
// counted loop would hand the rest of the list on at every step.
#define ZV_SRV_POUR_METHODES_(PASSE, SEQ) ZV_SRV_FIN_(ZV_SRV_##PASSE##_A SEQ)
// The passes' output holds commas: the end marker is pasted onto the last
// token of the expanded list, taken whole.
#define ZV_SRV_FIN_(...) ZV_SRV_FIN_I_(__VA_ARGS__)
#define ZV_SRV_FIN_I_(...) __VA_ARGS__##_FIN
#define ZV_SRV_VIRTUELLE_A(M) ZV_SRV_VIRTUELLE_(M) ZV_SRV_VIRTUELLE_B
#define ZV_SRV_VIRTUELLE_B(M) ZV_SRV_VIRTUELLE_(M) ZV_SRV_VIRTUELLE_A
#define ZV_SRV_VIRTUELLE_A_FIN
#define ZV_SRV_VIRTUELLE_B_FIN
#define ZV_SRV_RANG_A(M) ZV_SRV_RANG_(M) ZV_SRV_RANG_B
#define ZV_SRV_RANG_B(M) ZV_SRV_RANG_(M) ZV_SRV_RANG_A
#define ZV_SRV_RANG_A_FIN
#define ZV_SRV_RANG_B_FIN
#define ZV_SRV_ENTREE_A(M) ZV_SRV_ENTREE_(M) ZV_SRV_ENTREE_B
#define ZV_SRV_ENTREE_B(M) ZV_SRV_ENTREE_(M) ZV_SRV_ENTREE_A
#define ZV_SRV_ENTREE_A_FIN
#define ZV_SRV_ENTREE_B_FIN
#define ZV_SRV_REFUS_A(M) ZV_SRV_REFUS_(M) ZV_SRV_REFUS_B
#define ZV_SRV_REFUS_B(M) ZV_SRV_REFUS_(M) ZV_SRV_REFUS_A
#define ZV_SRV_REFUS_A_FIN
#define ZV_SRV_REFUS_B_FIN
#define ZV_SRV_DESCRIPTION_A(M) ZV_SRV_DESCRIPTION_(M) ZV_SRV_DESCRIPTION_B
#define ZV_SRV_DESCRIPTION_B(M) ZV_SRV_DESCRIPTION_(M) ZV_SRV_DESCRIPTION_A
#define ZV_SRV_DESCRIPTION_A_FIN
#define ZV_SRV_DESCRIPTION_B_FIN

#define ZV_SRV_DECL_PARAM_A(P) ZV_SRV_DECL_PARAM_(P) ZV_SRV_DECL_PARAM_B
#define ZV_SRV_DECL_PARAM_B(P) ZV_SRV_DECL_PARAM_(P) ZV_SRV_DECL_PARAM_A
#define ZV_SRV_DECL_PARAM_A_FIN
#define ZV_SRV_DECL_PARAM_B_FIN
#define ZV_SRV_TYPE_PARAM_A(P) ZV_SRV_TYPE_PARAM_(P) ZV_SRV_TYPE_PARAM_B
#define ZV_SRV_TYPE_PARAM_B(P) ZV_SRV_TYPE_PARAM_(P) ZV_SRV_TYPE_PARAM_A
#define ZV_SRV_TYPE_PARAM_A_FIN
#define ZV_SRV_TYPE_PARAM_B_FIN
#define ZV_SRV_ARG_A(P) ZV_SRV_ARG_(P) ZV_SRV_ARG_B
#define ZV_SRV_ARG_B(P) ZV_SRV_ARG_(P) ZV_SRV_ARG_A
#define ZV_SRV_ARG_A_FIN
#define ZV_SRV_ARG_B_FIN
#define ZV_SRV_NOM_PARAM_A(P) ZV_SRV_NOM_PARAM_(P) ZV_SRV_NOM_PARAM_B
#define ZV_SRV_NOM_PARAM_B(P) ZV_SRV_NOM_PARAM_(P) ZV_SRV_NOM_PARAM_A
#define ZV_SRV_NOM_PARAM_A_FIN
#define ZV_SRV_NOM_PARAM_B_FIN

// The pure virtual method.
#define ZV_SRV_VIRTUELLE_(M) \
  virtual ZV_SRV_TYPE_(M) ZV_SRV_NOM_(M)(ZV_SRV_LISTE_PARAMS_(DECL_PARAM, M)) = 0;
// Its rank among the interface's own methods (an enumerator counts them).
#define ZV_SRV_RANG_(M) BOOST_PP_CAT(KRang_, ZV_SRV_NOM_(M)),
// The proxy's entry point (in TEntrees<I>, whose TInterfaceDesEntrees is I).
#define ZV_SRV_ENTREE_(M)                                                                            \
  ZV_SRV_TYPE_(M) ZV_SRV_NOM_(M)(ZV_SRV_LISTE_PARAMS_(DECL_PARAM, M)) override {             \
    return this->template Appeler<ZV_SRV_TYPE_(M)>(TInterfaceDesEntrees::KPremiereMethodePropre +    \
                                                   TInterfaceDesEntrees::BOOST_PP_CAT(KRang_, ZV_SRV_NOM_(M)) \
                                                       ZV_SRV_POUR_PARAMS_(ARG, M));         \
  }
// The refusal (in I::TOperationsNonDisponibles_, whose KNomInterface is I's).
#define ZV_SRV_REFUS_(M)                                                                             \
  ZV_SRV_TYPE_(M) ZV_SRV_NOM_(M)(ZV_SRV_LISTE_PARAMS_(TYPE_PARAM, M)) override {             \
    DeclencherOperationNonDisponible(KNomInterface, ZV_SRV_TEXTE_(ZV_SRV_NOM_(M)));                  \
  }
// The method's description (in the description template, whose parameter is ZvJ).
#define ZV_SRV_DESCRIPTION_(M)                                                                       \
  m.push_back(detail_service::Methode<&ZvJ::ZV_SRV_NOM_(M)>(ZV_SRV_TEXTE_(ZV_SRV_NOM_(M)),           \
                                                            {ZV_SRV_LISTE_PARAMS_(NOM_PARAM, M)}, &ZvJ::ZV_SRV_NOM_(M)));

// A service interface of its own (its methods from index 3).
#define ZV_INTERFACE_SERVICE(I, GUID, ...) ZV_SRV_INTERFACE_(I, GUID, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__), IInterface, 0)

// A service interface that extends the service interface P: P's methods
// first (their indexes unchanged), its own numbered after them. Its proxies
// and its implementations answer both GUIDs.
#define ZV_INTERFACE_SERVICE_DERIVEE(I, P, GUID, ...) \
  ZV_SRV_INTERFACE_(I, GUID, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__), P, 1)

// What differs between an interface of its own (0) and a derived one (1).
#define ZV_SRV_PARENT_0_(P)
#define ZV_SRV_PARENT_1_(P) using Parent = P;
#define ZV_SRV_NPARENT_0_(P) 0
#define ZV_SRV_NPARENT_1_(P) P::KNombreMethodes
#define ZV_SRV_BASE_ENTREES_0_(I, P) B
#define ZV_SRV_BASE_ENTREES_1_(I, P) BOOST_PP_CAT(TEntrees, P)<B>
#define ZV_SRV_BASES_REFUS_0_(I, P) public virtual I
#define ZV_SRV_BASES_REFUS_1_(I, P) public P::TOperationsNonDisponibles_, public virtual I
#define ZV_SRV_METHODES_0_(P) std::vector<TMethodeDecrite> m;
#define ZV_SRV_METHODES_1_(P) std::vector<TMethodeDecrite> m = P::DescriptionService().Methodes;
#define ZV_SRV_ASCENDANTS_0_(P) std::vector<TGUID>()
#define ZV_SRV_ASCENDANTS_1_(P)                                 \
  [] {                                                          \
    std::vector<TGUID> a{P::IID};                               \
    const std::vector<TGUID>& pa = P::DescriptionService().Ascendants; \
    a.insert(a.end(), pa.begin(), pa.end());                    \
    return a;                                                   \
  }()
#define ZV_SRV_SELON_(NOM, D) BOOST_PP_CAT(BOOST_PP_CAT(ZV_SRV_, NOM), BOOST_PP_CAT(_, BOOST_PP_CAT(D, _)))

#define ZV_SRV_INTERFACE_(I, GUID, SEQ, P, D)                                                        \
  struct I : virtual P {                                                                             \
    ZV_SRV_SELON_(PARENT, D)(P)                                                                      \
    static constexpr TGUID IID = TGUID::Parse(GUID);                                                 \
    /* The index of its first own method; every method, its parents' included. */                   \
    static constexpr int KPremiereMethodePropre = 3 + ZV_SRV_SELON_(NPARENT, D)(P);                  \
    static constexpr int KNombreMethodes = ZV_SRV_SELON_(NPARENT, D)(P) + BOOST_PP_SEQ_SIZE(SEQ);    \
    static const TDescriptionService& DescriptionService();                                          \
    class TOperationsNonDisponibles_;                                                                \
    ZV_SRV_POUR_METHODES_(VIRTUELLE, SEQ)                                                            \
    enum : int { ZV_SRV_POUR_METHODES_(RANG, SEQ) };                                                 \
  };                                                                                                 \
  template <class B>                                                                                 \
  class BOOST_PP_CAT(TEntrees, I) : public ZV_SRV_SELON_(BASE_ENTREES, D)(I, P) {                    \
    using TBaseEntrees = ZV_SRV_SELON_(BASE_ENTREES, D)(I, P);                                       \
                                                                                                     \
    using TInterfaceDesEntrees = I;                                                                  \
                                                                                                     \
   public:                                                                                           \
    using TBaseEntrees::TBaseEntrees;                                                                \
    ZV_SRV_POUR_METHODES_(ENTREE, SEQ)                                                               \
  };                                                                                                 \
  class I::TOperationsNonDisponibles_ : ZV_SRV_SELON_(BASES_REFUS, D)(I, P) {                       \
    static constexpr const char16_t* KNomInterface = ZV_SRV_TEXTE_(I);                               \
                                                                                                     \
   public:                                                                                           \
    ZV_SRV_POUR_METHODES_(REFUS, SEQ)                                                                \
  };                                                                                                 \
  /* The description and the proxies' entry points: a template, made only */ \
  /* where ZV_DEFINIR_SERVICE(I) defines the interface. */                    \
  template <class ZvJ>                                                                               \
  const TDescriptionService& BOOST_PP_CAT(ZvDecrireService, I)() {                                   \
    static const TDescriptionService d{                                                              \
        ZvJ::IID, ZV_SRV_TEXTE_(I),                                                                    \
        [] {                                                                                         \
          ZV_SRV_SELON_(METHODES, D)(P)                                                              \
          ZV_SRV_POUR_METHODES_(DESCRIPTION, SEQ)                                         \
          return m;                                                                                  \
        }(),                                                                                         \
        [](TProxyGeneriqueServiceInvocable* p, void** i) -> TObjetInterfacable* {                    \
          /* a method may be named Creer */                                                          \
          auto* c = ::Creer<BOOST_PP_CAT(TEntrees, I)<TBaseConcentrateurService<ZvJ>>>(p);             \
          *i = static_cast<ZvJ*>(c);                                                                   \
          return c;                                                                                  \
        },                                                                                           \
        [](void* e, const TGUID& iid, void** obj) {                                                  \
          return ::zv_detail::CorrespondA<ZvJ>(static_cast<ZvJ*>(e), iid, obj);                          \
        },                                                                                           \
        ZV_SRV_SELON_(ASCENDANTS, D)(P)};                                                            \
    return d;                                                                                        \
  }

// Defines the interface I in one source file of its layer, after its
// declaration: its description (I::DescriptionService()), the entry points
// of its proxies, the typed calls into its implementations, and its
// registration by GUID when the program starts. Made once, so that the
// units that only use the interface do not compile them.
#define ZV_DEFINIR_SERVICE(I)                                                                        \
  const TDescriptionService& I::DescriptionService() { return BOOST_PP_CAT(ZvDecrireService, I)<I>(); } \
  [[maybe_unused]] static const bool BOOST_PP_CAT(ZvServiceRecense, I) = RecenserService(I::DescriptionService());
