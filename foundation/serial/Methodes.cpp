/*
 * Implements the same small set of operations (meta-information, emptying, null test, ordering,
 * serialising, tracing) for plain numbers, floating values, texts, domains, classes and
 * references. Most orderings reduce to a negative, zero or positive answer that Signe turns into
 * the result, with AMode 1 reversing it. Writing goes straight to the formatter and reading comes
 * back through Lire or the formatter's object and interface calls, so Serialiser and Deserialiser
 * of a type form a pair that must change together. Traces are built as one "Donnee" paragraph by
 * two shared helpers. The methods keep no state here; the meta-information is obtained from
 * TSingletonMetaInfo.
 */
#include "foundation/serial/Methodes.h"

#include <algorithm>
#include <cmath>

#include "platform/locale/Collation.h"
#include "platform/text/Numbers.h"
#include "platform/time/DateTimeText.h"

namespace {
// Reduces r to -1, 0 or 1 before the mode is applied, so callers may pass an answer of any
// magnitude. Only AMode 1 reverses; every other value keeps ascending order. For example r = 12
// gives 1 in mode 0 and -1 in mode 1.
TypeResultatComparaison Signe(int r, int AMode) {
  const int s = r < 0 ? -1 : r > 0 ? 1 : 0;
  return static_cast<TypeResultatComparaison>(AMode == 1 ? -s : s);
}
template <class T>
TypeResultatComparaison ComparerNombres(const T& a, const T& b, int AMode) {
  // Compares with < alone instead of subtracting: INT32_MIN minus 1 would overflow, and an
  // unsigned 2 minus 3 would wrap to a large positive number.
  return Signe(a < b ? -1 : b < a ? 1 : 0, AMode);
}
template <class T>
T Lire(IFormatter* f) {
  // Value-initialised, so that a Read which fails without raising and leaves v alone gives back an
  // empty value, not an indeterminate one. The byte count answered by Read is dropped.
  T v{};
  f->Read(v);
  return v;
}
}  // namespace

// Treats two values as equal when they differ by no more than a margin that grows with the smaller
// magnitude but never falls below F. With F = 1e-4, 1000 and 1000.05 are equal: the margin is 1000
// * 1e-4 = 0.1. Near zero the product vanishes and the floor takes over: 0 and 0.00005 are equal
// because the margin stays 1e-4.
TypeResultatComparaison ComparerTolerant(double a, double b, double F, int AMode) {
  const double e = std::max(std::min(std::fabs(a), std::fabs(b)) * F, F);
  if (std::fabs(a - b) <= e) return 0;
  return Signe(a > b ? 1 : -1, AMode);  // a NaN orders first
}

bool TCustomComparable::EstComparable(TObject* AInstance) {
  // A null instance answers false; otherwise only the presence of IComparable counts, and the
  // instance is not asked to compare anything.
  return AInstance && dynamic_cast<IComparable*>(AInstance) != nullptr;
}

// Asks a first, then b, and falls back to addresses when neither implements IComparable. Either
// instance may be null, and the one that is asked may receive a null operand.
TypeResultatComparaison TCustomComparable::ComparerInstances(TObject* a, TObject* b, int AMode) {
  // AMode is handed over and the answer returned untouched, so applying the mode is up to
  // ComparerAvec.
  if (auto* ca = a ? dynamic_cast<IComparable*>(a) : nullptr) return ca->ComparerAvec(b, AMode);
  if (auto* cb = b ? dynamic_cast<IComparable*>(b) : nullptr)
    return static_cast<TypeResultatComparaison>(-cb->ComparerAvec(a, AMode));
  // Without IComparable, 0 means the very same instance or two nulls. In ascending mode null,
  // converted to address 0, comes first. The order of two distinct instances says nothing about
  // their contents.
  return ComparerNombres(reinterpret_cast<uintptr_t>(a), reinterpret_cast<uintptr_t>(b), AMode);
}

// ---------------------------------------------------------------------------
// The types whose value is a plain number: zero is their empty value, none
// is null, numeric order, their own formatter operations.

#define ZV_METHODES_NOMBRE(Nom, T, Guid, NomType, ...)                                                     \
  TRef<IMetaInfo> Nom::DeclarerMetaInfo() {                                                               \
    return TSingletonMetaInfo::GetMetaInfo(TGUID::Parse(Guid), NomType, {__VA_ARGS__});                    \
  }                                                                                                       \
  void Nom::Vider(T& AValeur, bool) { AValeur = T{}; }                                                    \
  bool Nom::EstValeurNulle(const T&) { return false; }                                                    \
  TypeResultatComparaison Nom::Comparer(const T& a, const T& b, int AMode, TObject*) {                    \
    return ComparerNombres(a, b, AMode);                                                                  \
  }                                                                                                       \
  void Nom::Serialiser(const T& AValeur, IFormatter* f, TypeClasseFormatSerialisation) { f->Write(AValeur); } \
  T Nom::Deserialiser(IFormatter* f, TypeClasseFormatSerialisation) { return Lire<T>(f); }

// The C++ type given here selects the formatter's Write and Read overloads as well as the
// comparison, so changing it also changes what is written to the stream. Names after the main one
// go to GetMetaInfo as a list, which is empty for BOOLEAN and INT64. Booleans order false before
// true.
ZV_METHODES_NOMBRE(TMethodesBooleen, bool, "{D5381AE6-CC50-4DE4-A078-91796D74706F}", u"BOOLEAN")
ZV_METHODES_NOMBRE(TMethodesCardinal, uint32_t, "{D4B4E294-DF27-413D-9616-D75D69765B60}", u"CARDINAL", u"LONGWORD",
                   u"LONGCARD", u"UINT32")
ZV_METHODES_NOMBRE(TMethodesInt64, int64_t, "{D15B85B0-D6DE-4430-BC7C-300B6B69116C}", u"INT64")
ZV_METHODES_NOMBRE(TMethodesInteger, int32_t, "{E1964C5D-A1DE-4C43-B074-B4E5071FCDA2}", u"INTEGER", u"LONGINT")
#undef ZV_METHODES_NOMBRE

// ---------------------------------------------------------------------------
// Floating values: zero empty, NaN null, tolerant order.

TRef<IMetaInfo> TMethodesReal::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::Parse("{D7216D02-09B3-4B38-9C83-F7435A77B025}"), u"REAL", {u"DOUBLE"});
}
void TMethodesReal::Vider(double& AValeur, bool) { AValeur = 0; }
// Empty and null differ for floating values: Vider leaves 0, which this test does not count as
// null.
bool TMethodesReal::EstValeurNulle(const double& AValeur) { return std::isnan(AValeur); }
TypeResultatComparaison TMethodesReal::Comparer(const double& a, const double& b, int AMode, TObject*) {
  // The margin is 1e-12 up to magnitude 1 and proportional beyond: around 1,000,000 it is 1e-6.
  return ComparerTolerant(a, b, 1e-12, AMode);
}
void TMethodesReal::Serialiser(const double& AValeur, IFormatter* f, TypeClasseFormatSerialisation) { f->Write(AValeur); }
double TMethodesReal::Deserialiser(IFormatter* f, TypeClasseFormatSerialisation) { return Lire<double>(f); }

TRef<IMetaInfo> TMethodesSingle::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::Parse("{0201C41D-0A02-4722-A7D9-EC276EA5E949}"), u"SINGLE");
}
void TMethodesSingle::Vider(float& AValeur, bool) { AValeur = 0; }
bool TMethodesSingle::EstValeurNulle(const float& AValeur) { return std::isnan(AValeur); }
TypeResultatComparaison TMethodesSingle::Comparer(const float& a, const float& b, int AMode, TObject*) {
  // A much wider margin than for REAL, as a float holds only about seven significant digits.
  return ComparerTolerant(a, b, 1e-4, AMode);
}
// A Single travels widened to a double.
void TMethodesSingle::Serialiser(const float& AValeur, IFormatter* f, TypeClasseFormatSerialisation) {
  f->Write(static_cast<double>(AValeur));
}
float TMethodesSingle::Deserialiser(IFormatter* f, TypeClasseFormatSerialisation) {
  // Must read a double, the form Serialiser writes. Every float is exactly representable as a
  // double, so narrowing gives back the value that was written.
  return static_cast<float>(Lire<double>(f));
}

TRef<IMetaInfo> TMethodesDateTime::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::Parse("{C975B4F3-007D-4FC7-BC86-0EF14028FD5D}"), u"TDateTime");
}
void TMethodesDateTime::Vider(TDateTime& AValeur, bool) { AValeur = TDateTime(0); }
bool TMethodesDateTime::EstValeurNulle(const TDateTime& AValeur) { return std::isnan(AValeur.Value); }
TypeResultatComparaison TMethodesDateTime::Comparer(const TDateTime& a, const TDateTime& b, int AMode, TObject*) {
  // The margin follows the size of Value: at 45000 it is 4.5e-8.
  return ComparerTolerant(a.Value, b.Value, 1e-12, AMode);
}
void TMethodesDateTime::Serialiser(const TDateTime& AValeur, IFormatter* f, TypeClasseFormatSerialisation) {
  f->Write(AValeur);
}
TDateTime TMethodesDateTime::Deserialiser(IFormatter* f, TypeClasseFormatSerialisation) { return Lire<TDateTime>(f); }

TRef<IMetaInfo> TMethodesDuree::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::Parse("{A826BDB1-A2DC-4F9F-8691-1B72E32AE392}"), u"TypeDuree");
}
void TMethodesDuree::Vider(TypeDuree& AValeur, bool) { AValeur = TypeDuree{}; }
bool TMethodesDuree::EstValeurNulle(const TypeDuree& AValeur) { return AValeur.EstNan(); }
// The durations' own tolerant comparison; the mode is not used.
TypeResultatComparaison TMethodesDuree::Comparer(const TypeDuree& a, const TypeDuree& b, int, TObject*) {
  return static_cast<TypeResultatComparaison>(a.Comparer(b));
}
void TMethodesDuree::Serialiser(const TypeDuree& AValeur, IFormatter* f, TypeClasseFormatSerialisation) {
  // Only the bare FValeur is written; Deserialiser rebuilds the duration from a real through
  // DepuisReel.
  f->Write(AValeur.FValeur);
}
TypeDuree TMethodesDuree::Deserialiser(IFormatter* f, TypeClasseFormatSerialisation) {
  return TypeDuree::DepuisReel(Lire<double>(f));
}

// ---------------------------------------------------------------------------

TRef<IMetaInfo> TMethodesString::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::Parse("{D1A6AC12-502B-45F7-ACB9-66CBE41680B7}"), u"STRING");
}
void TMethodesString::Vider(Chaine& AValeur, bool) { AValeur.clear(); }
// Unlike the numbers, a text emptied by Vider is also null.
bool TMethodesString::EstValeurNulle(const Chaine& AValeur) { return AValeur.empty(); }
TypeResultatComparaison TMethodesString::Comparer(const Chaine& a, const Chaine& b, int AMode, TObject*) {
  // Case is ignored, so 0 does not mean identical texts: "Salle" and "SALLE" compare equal.
  return Signe(plat::CompareLocale(a, b, plat::CaseMode::Insensitive), AMode);
}
void TMethodesString::Serialiser(const Chaine& AValeur, IFormatter* f, TypeClasseFormatSerialisation) {
  f->Write(AValeur);
}
Chaine TMethodesString::Deserialiser(IFormatter* f, TypeClasseFormatSerialisation) { return Lire<Chaine>(f); }

TRef<IMetaInfo> TMethodesTypeDomaine::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::Parse("{B4FD8BFA-4CC8-44D2-94F4-409DEE7B6160}"), u"TypeDomaine");
}
void TMethodesTypeDomaine::Vider(TypeDomaine& AValeur, bool) { AValeur = DomaineVide; }
bool TMethodesTypeDomaine::EstValeurNulle(const TypeDomaine& AValeur) {
  // Bits outside MasqueSemainesAnnee are ignored, so a domain holding nothing but such bits is
  // null too. This relies on DomaineVide having no bit outside the mask, since its side is
  // compared unmasked.
  return (AValeur.FBits & MasqueSemainesAnnee.FBits) == DomaineVide.FBits;
}
// The 64-bit forms in signed order, negated.
TypeResultatComparaison TMethodesTypeDomaine::Comparer(const TypeDomaine& a, const TypeDomaine& b, int AMode, TObject*) {
  // In mode 0 the larger signed value comes first: bits 1 against 2 give -1, negated to 1, so 2
  // precedes 1. A domain with its top bit set is negative once signed and therefore comes last.
  // Mode 1 reverses both.
  return static_cast<TypeResultatComparaison>(
      -ComparerNombres(static_cast<int64_t>(a.FBits), static_cast<int64_t>(b.FBits), AMode));
}
void TMethodesTypeDomaine::Serialiser(const TypeDomaine& AValeur, IFormatter* f, TypeClasseFormatSerialisation) {
  f->Write(static_cast<int64_t>(AValeur.FBits));
}
TypeDomaine TMethodesTypeDomaine::Deserialiser(IFormatter* f, TypeClasseFormatSerialisation) {
  // The signed form serves only for the stream; converting back to unsigned restores the same 64
  // bits, top bit included.
  return TypeDomaine::DepuisBits(static_cast<uint64_t>(Lire<int64_t>(f)));
}

// ---------------------------------------------------------------------------
// References.

TRef<IMetaInfo> TMethodesInterface::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(IInterface::IID, u"IINTERFACE");
}
void TMethodesInterface::Vider(TRef<IInterface>& AValeur, bool) { AValeur = nullptr; }
bool TMethodesInterface::EstValeurNulle(const TRef<IInterface>& AValeur) { return !AValeur; }
TypeResultatComparaison TMethodesInterface::Comparer(const TRef<IInterface>& a, const TRef<IInterface>& b, int AMode,
                                                     TObject*) {
  // Orders by the address of the interface pointer and, unlike TMethodesObject, never looks for
  // IComparable. Two references are equal only when they hold the same pointer.
  return ComparerNombres(reinterpret_cast<uintptr_t>(a.get()), reinterpret_cast<uintptr_t>(b.get()), AMode);
}
void TMethodesInterface::Serialiser(const TRef<IInterface>& AValeur, IFormatter* f, TypeClasseFormatSerialisation s) {
  f->SerialiserInterface(AValeur.get(), s);
}
TRef<IInterface> TMethodesInterface::Deserialiser(IFormatter* f, TypeClasseFormatSerialisation s) {
  return f->DeserialiserInterface(s);
}

TRef<IMetaInfo> TMethodesObject::DeclarerMetaInfo() {
  return TRef<IMetaInfo>(TSingletonMetaInfo::GetMetaInfoClasse(&ClasseTObject));
}
// AValeur is a raw pointer with no reference counting, so ALiberer decides ownership: true
// destroys the object, false merely forgets it and leaves it to another owner. The pointer is null
// afterwards in both cases, which keeps it from dangling.
void TMethodesObject::Vider(TObject*& AValeur, bool ALiberer) {
  if (ALiberer) Liberer(AValeur);
  AValeur = nullptr;
}
bool TMethodesObject::EstValeurNulle(TObject* const& AValeur) { return !AValeur; }
TypeResultatComparaison TMethodesObject::Comparer(TObject* const& a, TObject* const& b, int AMode, TObject*) {
  return TCustomComparable::ComparerInstances(a, b, AMode);
}
void TMethodesObject::Serialiser(TObject* const& AValeur, IFormatter* f, TypeClasseFormatSerialisation s) {
  f->SerialiserObjet(AValeur, s);
}
TObject* TMethodesObject::Deserialiser(IFormatter* f, TypeClasseFormatSerialisation s) {
  // The result is a raw pointer that nothing here releases; the receiver takes charge of it, for
  // instance through Vider with ALiberer true.
  return f->DeserialiserObjet(s);
}

TRef<IMetaInfo> TMethodesClass::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::Parse("{D4EC16E9-4D1B-450B-901E-77AB44827CED}"), u"TCLASS");
}
void TMethodesClass::Vider(TClass& AValeur, bool) { AValeur = nullptr; }
bool TMethodesClass::EstValeurNulle(const TClass& AValeur) { return !AValeur; }
// By class name; a nil class has the empty name and comes first.
TypeResultatComparaison TMethodesClass::Comparer(const TClass& a, const TClass& b, int AMode, TObject*) {
  // Names are compared without case, so two classes whose names differ only by case would give 0.
  return Signe(plat::CompareLocale(a ? a->ClassName() : u"", b ? b->ClassName() : u"", plat::CaseMode::Insensitive),
               AMode);
}
void TMethodesClass::Serialiser(const TClass& AValeur, IFormatter* f, TypeClasseFormatSerialisation) {
  f->Write(AValeur);
}
TClass TMethodesClass::Deserialiser(IFormatter* f, TypeClasseFormatSerialisation) { return Lire<TClass>(f); }

// ---------------------------------------------------------------------------
// Traces

namespace {
// Wraps an already formatted value in one paragraph. The tracer is resolved once, so the opening,
// the attribute and the closing all come from the same one even when ATraceur is null.
Chaine TracerDonnee(TCustomTraceur* ATraceur, const char16_t* AType, const Chaine& AValeur) {
  TCustomTraceur* t = TraceurOuDefaut(ATraceur);
  Chaine r = t->TracerDebutParagraphe(u"Donnee", AType);
  r += t->TracerAttribut(u"Valeur", AValeur);
  r += t->TracerFinParagraphe(u"Donnee");
  return r;
}

// A reference: its address, then its own trace when it has one.
Chaine TracerReference(TCustomTraceur* ATraceur, const char16_t* AType, const void* AAdresse, ITracable* ATracable,
                       const char16_t* ANonTracable, bool AComplet) {
  TCustomTraceur* t = TraceurOuDefaut(ATraceur);
  // The attribute is written before the opening, as the texts are put
  // together in that order.
  const Chaine valeur = t->TracerAttribut(u"Valeur", u"$" + plat::IntToHex(reinterpret_cast<uintptr_t>(AAdresse), 8));
  Chaine r = t->TracerDebutParagraphe(u"Donnee", AType);
  r += valeur;
  // The address is tested before ATracable, so a null reference traces as NIL. Otherwise the
  // instance writes its own trace inside this paragraph, with the same tracer, and ANonTracable
  // stands in only when it has none.
  if (!AAdresse) {
    r += t->TracerChaine(u"NIL");
  } else if (ATracable) {
    r += ATracable->Tracer(AComplet, t);
  } else {
    r += t->TracerChaine(ANonTracable);
  }
  r += t->TracerFinParagraphe(u"Donnee");
  return r;
}
}  // namespace

// Texte is pasted into the body, where it must refer to the value as v; a comma outside
// parentheses would split it into two arguments. The bool is ignored, since these values have no
// fuller form to show.
#define ZV_TRACER(Nom, Libelle, Texte)                                    \
  Chaine Nom::Tracer(const Type& v, bool, TCustomTraceur* ATraceur) {     \
    return TracerDonnee(ATraceur, Libelle, Texte);                        \
  }
ZV_TRACER(TMethodesBooleen, u"BOOLEAN", v ? u"TRUE" : u"FALSE")
ZV_TRACER(TMethodesCardinal, u"CARDINAL", plat::UIntToStr(v))
ZV_TRACER(TMethodesInteger, u"INTEGER", plat::IntToStr(v))
ZV_TRACER(TMethodesInt64, u"INT64", plat::IntToStr(v))
ZV_TRACER(TMethodesDuree, u"TypeDuree", TFormateurDureePourDebogage().DureeEnChaine(v))
ZV_TRACER(TMethodesReal, u"REAL", plat::FloatToStrF(v, plat::FloatFormat::General, 15, 0))
ZV_TRACER(TMethodesSingle, u"SINGLE", plat::FloatToStrF(v, plat::FloatFormat::General, 15, 0))
ZV_TRACER(TMethodesString, u"STRING", v)
ZV_TRACER(TMethodesDateTime, u"TDateTime", plat::DateTimeToStr(v))
ZV_TRACER(TMethodesTypeDomaine, u"TypeDomaine", v.ToStringCourte())
// A nil class has the empty name.
ZV_TRACER(TMethodesClass, u"TClass", v ? Chaine(v->ClassName()) : Chaine())
#undef ZV_TRACER

Chaine TMethodesInterface::Tracer(const TRef<IInterface>& AValeur, bool AComplet, TCustomTraceur* ATraceur) {
  // This reference is held in a local until the trace is built, because TracerReference receives
  // only the raw pointer.
  const TRef<ITracable> t = Supports<ITracable>(AValeur);
  return TracerReference(ATraceur, u"IINTERFACE", AValeur.get(), t.get(), u"Interface non traçable", AComplet);
}

Chaine TMethodesObject::Tracer(TObject* const& AValeur, bool AComplet, TCustomTraceur* ATraceur) {
  // A TObject need not be an IInterface, hence the cast before Supports. A null object or one
  // without interfaces yields an empty t: the first is traced as NIL, the second as "Objet non
  // traçable".
  auto* i = dynamic_cast<IInterface*>(AValeur);
  const TRef<ITracable> t = i ? Supports<ITracable>(i) : TRef<ITracable>();
  // The address shown is that of the object itself, not of the interface found by the cast, which
  // may differ.
  return TracerReference(ATraceur, u"TOBJECT", AValeur, t.get(), u"Objet non traçable", AComplet);
}
