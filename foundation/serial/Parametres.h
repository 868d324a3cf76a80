// Typed parameters: small serialisable objects holding one named value of
// one basic type.
//
// Parameters carry the arguments of network orders and invocations, the
// named values of base-parameter modifications and the declared data of
// serialisable objects. `TCustomParametre` holds the name, the ownership
// flag of the value (`LibererValeur`: an object value is freed with the
// parameter) and a position index kept for the owner; one concrete class per
// value type (`TParametreInteger` ...) is generated from one template over
// the type's value methods.
//
// Each parameter class is linked in the class registry to the entry of its
// value type, both ways: the class's entry carries `IAvecMetaInfoTypeDonnee`
// (the type's entry), the type's entry carries `IAvecClasseParametre` (the
// parameter class's entry), so that the parameter class of a type can be
// found from the type and the type from the class.
//
// Complete form: the temporary flag, the name, `LibererValeur`,
// `IndiceParcours`, then the value. Elements form (`TFSElements`): the value
// alone.
//
// Thread contract: declarations take the registry's lock; a parameter
// belongs to one thread at a time.
#pragma once

#include "foundation/object/Serialisable.h"
#include "foundation/serial/Methodes.h"

class TCustomParametre;

struct IAvecMetaInfoTypeDonnee : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{562E19EB-E9DE-4043-8C4C-C79148289B61}");
  virtual TRef<IMetaInfo> GetMetaInfoTypeDonnee() = 0;
};

struct IAvecClasseParametre : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{C4474EA3-44F0-4A50-B99A-5DFF3744F4F9}");
  virtual TRef<IMetaInfoClasse> GetMetaInfoClasseParametre() = 0;
  virtual void SetMetaInfoClasseParametre(IMetaInfoClasse* AValeur) = 0;
};

struct IInstanciateurParametre : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{B69D7FFA-9184-4D80-A2AE-8C2B59264A76}");
  virtual TCustomParametre* InstancierParametre(const Chaine& ANom, bool ATemporaire) = 0;
};

// The class references of the parameter classes.
class TClasseParametre : public TClasseObjetSerialisable {
 public:
  using TClasseObjetSerialisable::TClasseObjetSerialisable;

  // A parameter of this class, owned by the caller, named, temporary when
  // asked (the collector then owns it).
  TCustomParametre* CreateParNom(const Chaine& ANom, bool ATemporaire) const;
  // The entry of the value type; nil for the abstract base.
  virtual TRef<IMetaInfo> DeclarerMetaInfoTypeDonnee() const { return nullptr; }
  void DeclarerInstanciateurs(const TRef<IMetaInfoClasse>& AMetaInfo) const override;
  // Also links the class and its value type on the first declaration.
  TRef<IMetaInfoClasse> DeclarerMetaInfoClasse() const override;
};

template <class T>
class TClasseParametreDe : public TClasseParametre {
 public:
  using TClasseParametre::TClasseParametre;
  TObjetSerialisable* Create(bool ADetacher) const override { return Creer<T>(ADetacher); }
  TRef<IMetaInfo> DeclarerMetaInfoTypeDonnee() const override { return T::TMethodesValeur::DeclarerMetaInfo(); }
};

// A parameter traces itself (`ITracable`, through its delegate) as the
// paragraph "classe" with its class name holding its value's trace.
class TCustomParametre : public TTracableParDelegue<TObjetSerialisable>, public virtual ISerialisableElements {
  ZV_INTERFACES(TTracableParDelegue<TObjetSerialisable>, ISerialisableElements)
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<TClasseParametre>)
 public:
  explicit TCustomParametre(bool ADetacher = false) : TTracableParDelegue(ADetacher) {}

  const Chaine& Nom() const { return FNom; }
  void SetNom(const Chaine& AValeur) { FNom = AValeur; }
  bool LibererValeur() const { return FLibererValeur; }
  void SetLibererValeur(bool AValeur) { FLibererValeur = AValeur; }
  int32_t IndiceParcours() const { return FIndiceParcours; }
  void SetIndiceParcours(int32_t AValeur) { FIndiceParcours = AValeur; }

  // The value alone.
  virtual void SerialiserValeur(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserValeur(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
  // Empties the value (an owned object is freed).
  virtual void ViderValeur() = 0;
  // Copies the name and `LibererValeur` (the concrete classes also copy the
  // value; a source of another class is an invalid cast).
  virtual void Assign(TCustomParametre* ASrc);

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserElements(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    SerialiserValeur(AFormatter, AFormat);
  }
  void DeserialiserElements(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    DeserialiserValeur(AFormatter, AFormat);
  }

 private:
  Chaine FNom;
  bool FLibererValeur = false;
  int32_t FIndiceParcours = 0;
};

// The parameter of one value type, over its value methods M. D is the
// concrete class.
template <class D, class M>
class TParametre_ : public TCustomParametre {
 public:
  using TMethodesValeur = M;
  using Type = typename M::Type;

  explicit TParametre_(bool ADetacher = false) : TCustomParametre(ADetacher) {}
  ~TParametre_() override;

  // A nameless, temporary parameter holding AValeur (the collector owns it).
  static D* Create(const Type& AValeur);

  const Type& GetValeur() const { return FValeur; }
  // Empties the old value first (an owned object is freed).
  void SetValeur(const Type& AValeur);
  void ViderValeur() override;

  void SerialiserValeur(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserValeur(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // Also copies the value. An object value is shared, never owned by the
  // copy; the object the copy owned before is released.
  void Assign(TCustomParametre* ASrc) override;
  // The value's trace, when the trace is active.
  Chaine TracerAttributs(TCustomTraceur* ATraceur) override;

 protected:
  Type FValeur{};
};

// The parameter classes, one per basic type (foundation/serial/Methodes.h).
#define ZV_DECLARER_PARAMETRE(Suffixe, T, Methodes, Nom) \
  class Nom : public TParametre_<Nom, Methodes> {        \
    ZV_CLASSE_SERIALISABLE(TClasseParametreDe<Nom>)      \
   public:                                               \
    using TParametre_<Nom, Methodes>::TParametre_;       \
  };
ZV_TYPES_DE_BASE(ZV_DECLARER_PARAMETRE)
#undef ZV_DECLARER_PARAMETRE

// A basic value type's value methods and parameter class.
template <class T>
struct TTypeDeBase;
#define ZV_TYPE_DE_BASE(Suffixe, T, M, P) \
  template <>                             \
  struct TTypeDeBase<T> {                 \
    using Methodes = M;                   \
    using Parametre = P;                  \
  };
ZV_TYPES_DE_BASE(ZV_TYPE_DE_BASE)
#undef ZV_TYPE_DE_BASE

// The registry links.
class TAvecMetaInfoTypeDonnee : public TObjetInterfacable, public virtual IAvecMetaInfoTypeDonnee {
  ZV_INTERFACES(TObjetInterfacable, IAvecMetaInfoTypeDonnee)
 public:
  // AProprietaire: the parameter class's entry this extension belongs to.
  TAvecMetaInfoTypeDonnee(TRef<IMetaInfo> AMetaInfoTypeDonnee, IMetaInfoClasse* AProprietaire)
      : TObjetInterfacable(true), FMetaInfoTypeDonnee(std::move(AMetaInfoTypeDonnee)), FProprietaire(AProprietaire) {}
  ~TAvecMetaInfoTypeDonnee() override;
  TRef<IMetaInfo> GetMetaInfoTypeDonnee() override { return FMetaInfoTypeDonnee; }

 private:
  TRef<IMetaInfo> FMetaInfoTypeDonnee;
  IMetaInfoClasse* FProprietaire;  // not counted
};

class TAvecClasseParametre : public TObjetInterfacable, public virtual IAvecClasseParametre {
  ZV_INTERFACES(TObjetInterfacable, IAvecClasseParametre)
 public:
  explicit TAvecClasseParametre(IMetaInfoClasse* AMetaInfoClasseParametre)
      : TObjetInterfacable(true), FMetaInfoClasseParametre(AMetaInfoClasseParametre) {}
  ~TAvecClasseParametre() override { FMetaInfoClasseParametre = nullptr; }
  TRef<IMetaInfoClasse> GetMetaInfoClasseParametre() override { return TRef<IMetaInfoClasse>(FMetaInfoClasseParametre); }
  void SetMetaInfoClasseParametre(IMetaInfoClasse* AValeur) override { FMetaInfoClasseParametre = AValeur; }

 private:
  IMetaInfoClasse* FMetaInfoClasseParametre;  // not counted
};

class TInstanciateurParametre : public TCustomInstanciateur, public virtual IInstanciateurParametre {
  ZV_INTERFACES(TCustomInstanciateur, IInstanciateurParametre)
 public:
  explicit TInstanciateurParametre(const TClasseParametre* AClasse) : TCustomInstanciateur(AClasse) {}
  // A nameless parameter, not temporary.
  TObject* Instancier() override { return InstancierParametre(Chaine(), false); }
  TCustomParametre* InstancierParametre(const Chaine& ANom, bool ATemporaire) override;
};

// Declares the classes of every parameter (so that a parameter named on a
// stream is found, and each value type knows its parameter class).
void DeclarerClassesParametres();
