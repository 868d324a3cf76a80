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

#define ZV_METHODES(Nom, T)                                                                            \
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

ZV_METHODES(TMethodesBooleen, bool)
ZV_METHODES(TMethodesCardinal, uint32_t)
ZV_METHODES(TMethodesDuree, TypeDuree)
ZV_METHODES(TMethodesInt64, int64_t)
ZV_METHODES(TMethodesInteger, int32_t)
ZV_METHODES(TMethodesInterface, TRef<IInterface>)
ZV_METHODES(TMethodesObject, TObject*)
ZV_METHODES(TMethodesReal, double)
ZV_METHODES(TMethodesSingle, float)
ZV_METHODES(TMethodesString, Chaine)
ZV_METHODES(TMethodesDateTime, TDateTime)
ZV_METHODES(TMethodesTypeDomaine, TypeDomaine)  // the week sets
ZV_METHODES(TMethodesClass, TClass)
#undef ZV_METHODES

// The tolerant comparison of floating values: equal within
// max(min(|a|, |b|) x F, F); otherwise 1 when a > b, else -1 (so a NaN gives
// -1); AMode 1 inverts.
TypeResultatComparaison ComparerTolerant(double AValeur1, double AValeur2, double AFacteur, int AMode);
