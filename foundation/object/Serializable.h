// Serialisable objects whose data are numbered typed parameters built from
// their published properties.
//
// A `TSerializable` class declares its data as published properties with an
// index (0, 1, 2 ...) on its class reference (foundation/object/Proprietes.h).
// On the first construction of an object of the class, the class's
// parameter factory is filled from those properties: property N becomes
// parameter N, of the parameter class of the property's type (found through
// the type's registry entry). Every object then holds one parameter per
// property for its whole life, read and written with the numbered accessors
// and serialised in number order after the temporary flag.
//
// A property whose type has no parameter class, or a gap in the indexes,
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

#include <vector>

#include "foundation/object/Proprietes.h"
#include "foundation/object/Traceur.h"
#include "foundation/serial/Parametres.h"

using TCustomParametres = std::vector<TCustomParametre*>;

struct IInstanciateurParametres : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{AD956616-1388-44EB-856F-2999D8559100}");
  // One new parameter per registered name, in registration order, owned by
  // the caller.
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

// The numbered accessors: name suffix, parameter class, value type.
#define ZV_ACCESSEURS_PARAMETRES(X)                \
  X(Cardinal, TParametreCardinal, uint32_t)        \
  X(Integer, TParametreInteger, int32_t)           \
  X(Int64, TParametreInt64, int64_t)               \
  X(Booleen, TParametreBooleen, bool)              \
  X(Single, TParametreSingle, float)               \
  X(Real, TParametreReal, double)                  \
  X(Duree, TParametreDuree, TypeDuree)             \
  X(String, TParametreString, Chaine)              \
  X(DateTime, TParametreDateTime, TDateTime)       \
  X(Object, TParametreObject, TObject*)            \
  X(Interface, TParametreInterface, TRef<IInterface>)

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
  TCustomParametre* Parametre(int ANumeroParametre) const { return FParametres[static_cast<size_t>(ANumeroParametre)]; }

  // The temporary flag, then every parameter's content in number order.
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

  // Every parameter's own trace, in number order, when the trace is active.
  Chaine TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;

  // Numbered accessors: the parameter at that number must be of the
  // accessor's class (otherwise the invalid cast error).
#define ZV_DECLARER_ACCESSEURS(Suffixe, P, T)                  \
  T GetValeurParametre##Suffixe(int32_t ANumeroParametre) const; \
  void SetValeurParametre##Suffixe(int32_t ANumeroParametre, T const& AValeur);
  ZV_ACCESSEURS_PARAMETRES(ZV_DECLARER_ACCESSEURS)
#undef ZV_DECLARER_ACCESSEURS

 private:
  TCustomParametres FParametres;
};
