// Published properties and their descriptors.
//
// A class publishes properties by listing them on its class reference, in
// declaration order, each with its name, its index (a number given in the
// declaration, or `SansIndex`), whether it is stored, and its type: a
// described value type, a class, or an interface. A serialisable class
// declares them once with ZV_PROPRIETES_PUBLIEES
// (foundation/object/Serializable.h), which makes this list for it; the
// list may also be written by hand, for a plain class reference:
//
//     constinit const TInfoProprietePubliee ProprietesTCible[] = {
//         ProprieteValeur<uint32_t>(u"Numero", 0),
//         ProprieteObjet(u"Cible", &TCible::Classe, 1),
//     };
//     constinit const TClasse ClasseTCible{u"TCible", &ClasseTObject, ProprietesTCible};
//
// `TListeProprietesPubliees` builds the descriptors of a class (its
// ancestors' properties first), placing each property at the position its
// index gives: empty descriptors fill the gaps, and a property without index,
// or whose index is behind what is already placed, takes the next position.
//
// Thread contract: declarations are constants; a list belongs to its builder.
#pragma once

#include <climits>
#include <type_traits>

#include "foundation/object/MetaInfo.h"
#include "foundation/object/Traceur.h"
#include "foundation/object/TypeInfo.h"

inline constexpr int32_t SansIndex = INT32_MIN;

struct TInfoProprietePubliee {
  const char16_t* Nom;
  int32_t Index;
  bool Stockee;
  TTypeKind Kind;
  PTypeInfo (*Type)();  // a described value type
  TClass Classe;        // a class-typed property
  const char16_t* NomDuType;

  // The type's name as declared ("Cardinal", "TResultat", "IInterface").
  Chaine NomType() const;
  // The type's kind.
  TTypeKind TypeKind() const;
};

template <class T>
constexpr TInfoProprietePubliee ProprieteValeur(const char16_t* ANom, int32_t AIndex = SansIndex, bool AStockee = true) {
  return {ANom, AIndex, AStockee, tkUnknown, &TypeInfo<T>, nullptr, nullptr};
}
constexpr TInfoProprietePubliee ProprieteObjet(const char16_t* ANom, TClass AClasse, int32_t AIndex = SansIndex,
                                               bool AStockee = true) {
  return {ANom, AIndex, AStockee, tkClass, nullptr, AClasse, nullptr};
}
constexpr TInfoProprietePubliee ProprieteInterface(const char16_t* ANom, int32_t AIndex = SansIndex,
                                                   bool AStockee = true) {
  return {ANom, AIndex, AStockee, tkInterface, nullptr, nullptr, u"IInterface"};
}

// The descriptor of a property of type T: a pointer to a class with a class
// reference (`C::Classe`, or `TObject`) is class-typed, `TRef<IInterface>`
// interface-typed, any other type a described value type.
template <class T>
constexpr TInfoProprietePubliee ProprieteDe(const char16_t* ANom, int32_t AIndex, bool AStockee = true) {
  if constexpr (std::is_pointer_v<T>) {
    using C = std::remove_cv_t<std::remove_pointer_t<T>>;
    if constexpr (std::is_same_v<C, TObject>)
      return ProprieteObjet(ANom, &ClasseTObject, AIndex, AStockee);
    else
      return ProprieteObjet(ANom, &C::Classe, AIndex, AStockee);
  } else if constexpr (std::is_same_v<T, TRef<IInterface>>) {
    return ProprieteInterface(ANom, AIndex, AStockee);
  } else {
    return ProprieteValeur<T>(ANom, AIndex, AStockee);
  }
}

class TProprietePubliee;

// The class reference of the descriptor classes.
class TClasseProprietePubliee : public TClasse {
 public:
  using TClasse::TClasse;
  virtual TProprietePubliee* Creer(TClass AClasseParente, const TInfoProprietePubliee& AInfos) const;
};
using TypeClasseProprietePubliee = const TClasseProprietePubliee*;

// A descriptor traces itself (`ITracable`, through its delegate): the
// paragraph "classe" holding the attributes "Libelle", "NomDuType", "Type"
// (the kind's name) and, for a class-typed property, "Classe".
class TProprietePubliee : public TTracableParDelegue<TObjetInterfacable> {
 public:
  static const TClasseProprietePubliee Classe;

  // The type name is kept in upper case.
  TProprietePubliee(TClass AClasseParente, const Chaine& ALibelle, const Chaine& ANomDuType, TTypeKind AType,
                    TClass AClasse, bool AStockee);
  TProprietePubliee(TClass AClasseParente, const TInfoProprietePubliee& AInfos);

  TClass ClasseParente() const { return FClasseParente; }
  const Chaine& Libelle() const { return FLibelle; }
  const Chaine& NomDuType() const { return FNomDuType; }
  TTypeKind LeType() const { return FType; }
  // The class of a class-typed property, the root class otherwise.
  TClass GetClasse() const { return FClasse; }
  bool Stockee() const { return FStockee; }

  Chaine TracerAttributs(TCustomTraceur* ATraceur) override;

 private:
  TClass FClasseParente;
  Chaine FLibelle;
  Chaine FNomDuType;
  TTypeKind FType;
  TClass FClasse;
  bool FStockee;
};

class TListeProprietesPubliees : public TObjectList {
 public:
  // With a nil class the list is empty; nil descriptors' class means
  // `TProprietePubliee`.
  explicit TListeProprietesPubliees(TClass AClasseParente, TypeClasseProprietePubliee AClasseElements = nullptr);

  TClass ClasseParente() const { return FClasseParente; }
  TProprietePubliee* Propriete(int AIndice) const { return static_cast<TProprietePubliee*>(Items(AIndice)); }
  // Appends a descriptor without name, type or storage; answers its position.
  int AjouterProprieteVide();

 private:
  TClass FClasseParente;
  TypeClasseProprietePubliee FClasseElements;
};
