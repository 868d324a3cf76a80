// Per-type value methods: what a container needs to do with a value of one
// type.
//
// Each `TMethodes...` class is never instantiated: it offers, as class-level
// operations, the declaration of its type in the class registry (the
// type's entry, with its fixed GUID, name and aliases), the emptying of a
// value, the null test, the three-way comparison (AMode 1 inverts the
// sign), the trace of a value, and the writing and reading of a value
// through a formatter.
//
// The trace of a value is the paragraph "Donnee" named after the type
// ("CARDINAL", "STRING" ...) holding the attribute "Valeur". For an interface
// or an object the attribute is "$" and the reference in upper-case
// hexadecimal (at least 8 digits), asked of the tracer before the paragraph's
// opening (so it comes first on the tracer's stream, second in the returned
// text), followed by "NIL", the value's own trace through `ITracable`, or
// "Interface non traçable" / "Objet non traçable". The
// typed parameters and the typed arrays take their element behaviour from
// here.
//
// Thread contract: stateless; the declarations take the registry's lock.
#pragma once

#include "foundation/calendar/Domaine.h"
#include "foundation/object/Traceur.h"
#include "foundation/serial/Formatter.h"
#include "foundation/text/Duree.h"

using TypeResultatComparaison = int8_t;  // -2..2; these methods answer -1, 0 or 1

struct IComparable : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{1ED26CE5-2DC2-4CB2-BB76-45997728BDC6}");
  virtual TypeResultatComparaison ComparerAvec(TObject* AObjet, int AMode) = 0;
};

// Objects that compare themselves with others.
class TCustomComparable : public TObjetInterfacable, public virtual IComparable {
  ZV_INTERFACES(TObjetInterfacable, IComparable)
 public:
  using TObjetInterfacable::TObjetInterfacable;
  TypeResultatComparaison ComparerAvec(TObject* AObjet, int AMode) override = 0;

  static bool EstComparable(TObject* AInstance);
  // a's comparison with b when a is comparable, else the negation of b's
  // with a, else the unsigned order of the addresses; AMode 1 inverts.
  static TypeResultatComparaison ComparerInstances(TObject* AInstance1, TObject* AInstance2, int AMode);
};

// The basic types, once: the accessor suffix, the value type, its value
// methods and its parameter class (foundation/serial/Parametres.h). The value
// methods, the parameter classes and their declaration order, the value-type
// trait `TTypeDeBase`, the typed arrays' elements and the numbered accessors
// of serialisable objects (foundation/object/Serializable.h) all come from
// this list.
//
// The types a serialisable object may publish as properties come first, in
// the order their parameter classes are declared; the week sets and the
// class references are parameters and array elements only.
#define ZV_TYPES_PUBLIABLES(X)                                         \
  X(Cardinal, uint32_t, TMethodesCardinal, TParametreCardinal)         \
  X(Integer, int32_t, TMethodesInteger, TParametreInteger)             \
  X(Int64, int64_t, TMethodesInt64, TParametreInt64)                   \
  X(Booleen, bool, TMethodesBooleen, TParametreBooleen)                \
  X(Single, float, TMethodesSingle, TParametreSingle)                  \
  X(Real, double, TMethodesReal, TParametreReal)                       \
  X(Duree, TypeDuree, TMethodesDuree, TParametreDuree)                 \
  X(String, Chaine, TMethodesString, TParametreString)                 \
  X(DateTime, TDateTime, TMethodesDateTime, TParametreDateTime)        \
  X(Object, TObject*, TMethodesObject, TParametreObject)               \
  X(Interface, TRef<IInterface>, TMethodesInterface, TParametreInterface)
#define ZV_TYPES_DE_BASE(X)                                            \
  ZV_TYPES_PUBLIABLES(X)                                               \
  X(Domaine, TypeDomaine, TMethodesTypeDomaine, TParametreDomaine)     \
  X(Class, TClass, TMethodesClass, TParametreClass)

#define ZV_METHODES(Suffixe, T, Nom, Parametre)                                                        \
  struct Nom {                                                                                         \
    using Type = T;                                                                                    \
    static TRef<IMetaInfo> DeclarerMetaInfo();                                                         \
    static void Vider(Type& AValeur, bool ALiberer);                                                   \
    static bool EstValeurNulle(const Type& AValeur);                                                   \
    static TypeResultatComparaison Comparer(const Type& AValeur1, const Type& AValeur2, int AMode,     \
                                            TObject* AParam);                                          \
    /* The paragraph "Donnee"; the default tracer when ATraceur is nil. */                             \
    static Chaine Tracer(const Type& AValeur, bool AComplet, TCustomTraceur* ATraceur);                \
    static void Serialiser(const Type& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat); \
    static Type Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);           \
  };
ZV_TYPES_DE_BASE(ZV_METHODES)
#undef ZV_METHODES

// The tolerant comparison of floating values: equal within
// max(min(|a|, |b|) x F, F); otherwise 1 when a > b, else -1 (so a NaN gives
// -1); AMode 1 inverts.
TypeResultatComparaison ComparerTolerant(double AValeur1, double AValeur2, double AFacteur, int AMode);
