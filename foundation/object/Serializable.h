// Serialisable objects whose data are numbered typed parameters built from
// their published properties.
//
// A `TSerializable` class declares its data as published properties, once,
// in one list in its body (ZV_PROPRIETES_PUBLIEES, at the end of this file):
// name, type and index (0, 1, 2 ...), the indexes checked at compile time,
// typed accessors derived from it. On the first construction of an object of
// the class, the class's parameter factory is filled from those properties:
// property N becomes parameter N, of the parameter class of the property's
// type (found through the type's registry entry). Every object then holds
// one parameter per property for its whole life, read and written with the
// typed or the numbered accessors and serialised in number order after the
// temporary flag.
//
// With descriptors written by hand (foundation/object/Proprietes.h), a
// property whose type has no parameter class, or a gap in the indexes,
// makes every construction raise "Les méta-informations de nom "%s" sont
// incomplètes ou manquantes." with the type's upper-case name (empty for a
// gap).
//
// Objects must be created with `Creer<T>` (the parameters are built by the
// construction hook, once the object's class is known).
//
// Thread contract: the declaration and the creation of the parameters run
// inside the registry's critical section; an object belongs to one thread at
// a time.
#pragma once

#include <boost/preprocessor/cat.hpp>
#include <boost/preprocessor/punctuation/comma_if.hpp>
#include <boost/preprocessor/seq/for_each_i.hpp>
#include <boost/preprocessor/stringize.hpp>
#include <boost/preprocessor/tuple/elem.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>

#include <iterator>
#include <type_traits>
#include <vector>

#include "foundation/object/Possede.h"
#include "foundation/object/Proprietes.h"
#include "foundation/object/Traceur.h"
#include "foundation/serial/Parametres.h"

// The parameters of one object, owned, in number order.
using TCustomParametres = std::vector<TPossede<TCustomParametre>>;

struct IInstanciateurParametres : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{AD956616-1388-44EB-856F-2999D8559100}");
  // One new parameter per registered name, in registration order.
  virtual TCustomParametres InstancierParametres() = 0;
  virtual void AjouterParametre(const Chaine& ANom, const TRef<IInstanciateurParametre>& AInstanciateur) = 0;
};

class TInstanciateurParametres : public TObjetInterfacable, public virtual IInstanciateurParametres {
  ZV_INTERFACES(TObjetInterfacable, IInstanciateurParametres)
 public:
  TInstanciateurParametres() : TObjetInterfacable(true) {}
  TCustomParametres InstancierParametres() override;
  void AjouterParametre(const Chaine& ANom, const TRef<IInstanciateurParametre>& AInstanciateur) override;
  int NombreParametres() const { return static_cast<int>(FNoms.size()); }
  // A declaration that failed: every later `InstancierParametres` raises
  // the same error rather than build objects missing parameters.
  void SetErreurDeclaration(const Chaine& AMessage) { FErreurDeclaration = AMessage; }

 private:
  Chaine FErreurDeclaration;
  std::vector<Chaine> FNoms;
  std::vector<TRef<IInstanciateurParametre>> FInstanciateurs;
};

class TClasseSerializable : public TClasseObjetSerialisable {
 public:
  using TClasseObjetSerialisable::TClasseObjetSerialisable;
  // The entry, its instanciators and its parameter factory, declared once.
  TRef<IMetaInfoClasse> DeclarerMetaInfoClasse() const override;
  // Declares the parameter classes of the basic types.
  virtual void DeclarerClassesParametres() const;
  // Registers one parameter per published property, in index order.
  virtual void DeclarerParametres(const TRef<IInstanciateurParametres>& AInstanciateurParametres) const;
};

// Traces itself (`ITracable`, through its delegate) as the paragraph
// "classe" with its class name holding every parameter's trace in number
// order.
class TSerializable : public TTracableParDelegue<TObjetSerialisable> {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TSerializable, TClasseSerializable>)
 public:
  explicit TSerializable(bool ADetacher = false) : TTracableParDelegue(ADetacher) {}
  ~TSerializable() override;
  // Builds the parameters of the object's class.
  void AfterConstruction() override;

  int NombreParametres() const { return static_cast<int>(FParametres.size()); }
  TCustomParametre* Parametre(int ANumeroParametre) const { return FParametres[static_cast<size_t>(ANumeroParametre)].get(); }

  // The temporary flag, then every parameter's content in number order.
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

  // Every parameter's own trace, in number order, when the trace is active.
  Chaine TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;

  // Numbered accessors: the parameter at that number must be of the
  // accessor's class (otherwise the invalid cast error).
  // One pair per publishable basic type (foundation/serial/Methodes.h).
#define ZV_DECLARER_ACCESSEURS(Suffixe, T, M, P)                   \
  T GetValeurParametre##Suffixe(int32_t ANumeroParametre) const; \
  void SetValeurParametre##Suffixe(int32_t ANumeroParametre, T const& AValeur);
  ZV_TYPES_PUBLIABLES(ZV_DECLARER_ACCESSEURS)
#undef ZV_DECLARER_ACCESSEURS

  // No published property of its own: a subclass's first index is 0.
  static constexpr int32_t NombreProprietesPubliees = 0;

 private:
  TCustomParametres FParametres;
};

// ---------------------------------------------------------------------------
// Published properties declared once.
//
// A class lists its published properties in its body, once, each with its
// name, its type and its index (ZV_PROPRIETES_PUBLIEES below): from that one
// list come its descriptors on the class reference (`TClasseDe` picks them
// up), hence its parameters and their wire order, and its typed accessors
// `GetNom()` / `SetNom(v)`, which read and write the parameter of that index.
// At compile time the indexes must continue the base class's without a gap
// (the first is the base's count) and each type must have a parameter
// class: a publishable basic type, `TRef<IInterface>`, or a pointer to a
// class (its parameter is an object parameter; reading it as the declared
// class answers the invalid cast error when the object is of another class).

// How a published property of type T reads and writes its parameter.
template <class T>
struct TTypePublie {
  static constexpr bool Publiable = false;
  static T Lire(const TSerializable* AObjet, int32_t ANumero);
  static void Ecrire(TSerializable* AObjet, int32_t ANumero, T const& AValeur);
};
#define ZV_TYPE_PUBLIE(Suffixe, T, M, P)                                                                       \
  template <>                                                                                                   \
  struct TTypePublie<T> {                                                                                       \
    static constexpr bool Publiable = true;                                                                     \
    static T Lire(const TSerializable* o, int32_t n) { return o->GetValeurParametre##Suffixe(n); }              \
    static void Ecrire(TSerializable* o, int32_t n, T const& v) { o->SetValeurParametre##Suffixe(n, v); }       \
  };
ZV_TYPES_PUBLIABLES(ZV_TYPE_PUBLIE)
#undef ZV_TYPE_PUBLIE

// The invalid cast error of an object parameter read as another class.
[[noreturn]] void ErreurTranstypageParametre();

template <class C>
struct TTypePublie<C*> {
  static constexpr bool Publiable = std::is_base_of_v<TObject, C>;
  static C* Lire(const TSerializable* o, int32_t n) {
    TObject* v = o->GetValeurParametreObject(n);
    if (!v) return nullptr;
    auto* c = dynamic_cast<C*>(v);
    if (!c) ErreurTranstypageParametre();
    return c;
  }
  static void Ecrire(TSerializable* o, int32_t n, C* const& v) { o->SetValeurParametreObject(n, v); }
};

// In the body of a `TSerializable` class C of base B:
//   ZV_PROPRIETES_PUBLIEES(C, B, (Numero, uint32_t, 0), (Libelle, Chaine, 1))
// leaves the class body in its public part.
#define ZV_PROPRIETES_PUBLIEES(Classe_, Base_, ...)                                                           \
 public:                                                                                                      \
  using ClasseDesProprietesPubliees = Classe_;                                                                \
  static constexpr int32_t PremierIndexPublie = Base_::NombreProprietesPubliees;                              \
  static constexpr TInfoProprietePubliee ProprietesPubliees[] = {                                             \
      BOOST_PP_SEQ_FOR_EACH_I(ZV_PROPRIETE_PUBLIEE_INFO_, ~, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))};         \
  [[maybe_unused]] static constexpr int32_t NombreProprietesPubliees =                                        \
      PremierIndexPublie + static_cast<int32_t>(std::size(ProprietesPubliees));                               \
  BOOST_PP_SEQ_FOR_EACH_I(ZV_PROPRIETE_PUBLIEE_ACCES_, ~, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))              \
  static void VerifierBaseProprietesPubliees_() {                                                             \
    static_assert(std::is_base_of_v<Base_, Classe_>, "the base named beside the published properties must be the class's base"); \
  }

#define ZV_PROPRIETE_PUBLIEE_INFO_(r, data, i, P)                                                             \
  BOOST_PP_COMMA_IF(i) ProprieteDe<BOOST_PP_TUPLE_ELEM(3, 1, P)>(                                             \
      BOOST_PP_CAT(u, BOOST_PP_STRINGIZE(BOOST_PP_TUPLE_ELEM(3, 0, P))), BOOST_PP_TUPLE_ELEM(3, 2, P))

#define ZV_PROPRIETE_PUBLIEE_ACCES_(r, data, i, P)                                                            \
  ZV_PROPRIETE_PUBLIEE_ACCES_2_(i, BOOST_PP_TUPLE_ELEM(3, 0, P), BOOST_PP_TUPLE_ELEM(3, 1, P),               \
                                BOOST_PP_TUPLE_ELEM(3, 2, P))
#define ZV_PROPRIETE_PUBLIEE_ACCES_2_(i, Nom, T, Index) ZV_PROPRIETE_PUBLIEE_ACCES_3_(i, Nom, T, Index)
#define ZV_PROPRIETE_PUBLIEE_ACCES_3_(i, Nom, T, Index)                                                       \
  static_assert((Index) == PremierIndexPublie + (i),                                                          \
                "published property " #Nom ": its index must follow the previous one (no gap, base's count first)"); \
  static_assert(TTypePublie<T>::Publiable, "published property " #Nom ": its type has no parameter class");   \
  T Get##Nom() const { return TTypePublie<T>::Lire(this, (Index)); }                                          \
  void Set##Nom(T const& AValeur) { TTypePublie<T>::Ecrire(this, (Index), AValeur); }
