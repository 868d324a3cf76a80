// Serialisable objects: the root of everything the formatters write and
// read as a whole.
//
// A serialisable class has a class reference derived from
// `TClasseObjetSerialisable`, declared beside it with its wire name, which
// carries the class-level operations: the virtual constructor `Create`, the
// declaration of the class's instanciators and of its registry entry. An
// object's serialised form starts with its temporary flag; subclasses append
// their content.
//
// A class declares itself with `ZV_CLASSE_SERIALISABLE(Meta)` in its body and
// is registered by one line in its source file (ZV_CLASSE_RECENSEE, below),
// which defines `Classe` and declares the class at start-up:
//   ZV_CLASSE_RECENSEE(TFoo, TObjetSerialisable, KNiveauUniteFondation);
// (a class that is not registered defines `Classe` itself:
//   const TClasseDe<TFoo> TFoo::Classe{u"TFoo", &TObjetSerialisable::Classe};)
//
// Thread contract: the declarations run inside the registry's critical
// section, so objects may be created on any thread; an object belongs to
// one thread at a time.
#pragma once

#include <concepts>
#include <type_traits>

#include "foundation/object/ObjetTemporaire.h"
#include "foundation/serial/FormatSerialisation.h"
#include "platform/init/Unites.h"

class TObjetSerialisable;

class TClasseObjetSerialisable : public TClasse {
 public:
  using TClasse::TClasse;

  // The virtual constructor; nil for an abstract class.
  virtual TObjetSerialisable* Create(bool ADetacher) const = 0;
  // Attaches the class's instanciators to its entry.
  virtual void DeclarerInstanciateurs(const TRef<IMetaInfoClasse>& AMetaInfo) const;
  // The class's entry, its instanciators declared on first use.
  virtual TRef<IMetaInfoClasse> DeclarerMetaInfoClasse() const;
};

// True when T lists published properties of its own
// (ZV_PROPRIETES_PUBLIEES, foundation/object/Serializable.h), not only
// inherited ones.
template <class T>
concept PublieSesProprietes = requires { typename T::ClasseDesProprietesPubliees; } &&
                              std::is_same_v<typename T::ClasseDesProprietesPubliees, T>;

// The class reference of a concrete class T, over the metaclass M of its
// family. A class that lists its published properties hands them to its
// class reference here.
template <class T, class M = TClasseObjetSerialisable>
class TClasseDe : public M {
 public:
  using M::M;
  constexpr TClasseDe(const char16_t* ANom, const TClasse* AMere)
    requires(!PublieSesProprietes<T>)
      : M(ANom, AMere) {}
  constexpr TClasseDe(const char16_t* ANom, const TClasse* AMere)
    requires PublieSesProprietes<T>
      : M(ANom, AMere, T::ProprietesPubliees) {}
  // A class whose constructor takes no detach flag (a network order takes
  // its addressee instead) is created with its default arguments.
  TObjetSerialisable* Create(bool ADetacher) const override {
    if constexpr (std::is_constructible_v<T, bool>) {
      return Creer<T>(ADetacher);
    } else {
      return Creer<T>();
    }
  }
};

// The class reference of an abstract class of the family M.
template <class M = TClasseObjetSerialisable>
class TClasseAbstraite : public M {
 public:
  using M::M;
  TObjetSerialisable* Create(bool) const override { return nullptr; }
};

// In the body of a class beside its `Classe`: names the class that declares
// that descriptor (never called), for the checks of ZV_CLASSE_RECENSEE. The
// body macros of the families (ZV_CLASSE_SERIALISABLE, ZV_ARRAY_CLASSE ...)
// hold it.
#define ZV_DESCRIPTEUR_DECLARE auto ClasseDeclarante_() const -> decltype(this);

#define ZV_CLASSE_SERIALISABLE(...)                                              \
 public:                                                                         \
  static const __VA_ARGS__ Classe;                                               \
  const TClasseObjetSerialisable* ClassType() const override { return &Classe; } \
  ZV_DESCRIPTEUR_DECLARE

// True when C declares a class descriptor of its own (ZV_CLASSE_SERIALISABLE
// in its body), not only the one it inherits.
template <class C>
concept DeclareSonDescripteur = requires(const C& c) {
  { c.ClasseDeclarante_() } -> std::same_as<const C*>;
};

// The one declaration of a registered class, at namespace scope in its
// source file, beside ZV_CLASSE_SERIALISABLE in its body:
//   ZV_CLASSE_RECENSEE(TCommande, TObjetSerialisable, KNiveauUniteServices);
// defines its class descriptor, whose name (the wire name, in upper case)
// is the class's own and whose parent is the descriptor of MERE, and the
// unit (at NIVEAU) that declares the class in the registry at start-up, with
// its instanciators. MERE must be a C++ base of T that declares its own
// descriptor: otherwise the build stops. A class that streams never name
// (an intermediate class of a family) has its descriptor alone:
//   ZV_CLASSE_DECRITE(TResultatBaseOperationTable, TResultatBase);
#define ZV_CLASSE_DECRITE(T, MERE)                                                                      \
  static_assert(std::is_base_of_v<MERE, T> && !std::is_same_v<MERE, T>,                                 \
                "the parent class named for " #T " must be its C++ base");                              \
  static_assert(DeclareSonDescripteur<MERE>, "the parent class named for " #T " declares no descriptor"); \
  constinit const std::remove_cvref_t<decltype(T::Classe)> T::Classe{u"" #T, &MERE::Classe}
#define ZV_CLASSE_RECENSEE(T, MERE, NIVEAU)                            \
  ZV_CLASSE_DECRITE(T, MERE);                                          \
  namespace {                                                          \
  void DeclarerClasse##T() { T::Classe.DeclarerMetaInfoClasse(); }     \
  }                                                                    \
  ZV_UNITE(Classe##T, NIVEAU, &DeclarerClasse##T, nullptr)

class TObjetSerialisable : public TObjetTemporaire,
                           public virtual ISerialisableComplet,
                           public virtual IAvecMetaInfoClasse {
  ZV_INTERFACES(TObjetTemporaire, ISerialisableComplet, IAvecMetaInfoClasse)
 public:
  static const TClasseDe<TObjetSerialisable> Classe;
  ZV_DESCRIPTEUR_DECLARE

  explicit TObjetSerialisable(bool ADetacher = false) : TObjetTemporaire(ADetacher) {}

  virtual const TClasseObjetSerialisable* ClassType() const { return &Classe; }
  std::u16string_view ClassName() const { return ClassType()->ClassName(); }

  // The temporary flag (a Boolean); subclasses append their content.
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // Declares the class on the way.
  TRef<IMetaInfoClasse> GetMetaInfoClasse() override { return ClassType()->DeclarerMetaInfoClasse(); }
};

// Creates objects of its class through the virtual constructor, not
// self-freeing (`Instancier`) or as asked (`InstancierAvecDetacher`).
class TInstanciateurObjetSerialisable : public TCustomInstanciateur, public virtual IInstanciateurAvecDetacher {
  ZV_INTERFACES(TCustomInstanciateur, IInstanciateurAvecDetacher)
 public:
  explicit TInstanciateurObjetSerialisable(const TClasseObjetSerialisable* AClasse) : TCustomInstanciateur(AClasse) {}
  TObject* Instancier() override;
  TObject* InstancierAvecDetacher(bool ADetacher) override;
};
