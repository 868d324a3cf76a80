/*
 * Orders pairs of values given by address and finds, for a type description, the comparer or the
 * text form to use. A request goes through a process-wide map; on a miss the type's declared
 * attribute is consulted first, and for comparers the kind and size decide next. A few basic types
 * are loaded into the comparer map when it is created and so bypass that choice. The maps are
 * created and freed with the unit, under a lock, and a request outside that period creates them
 * again.
 */
#include "foundation/object/RTTIComparateurs.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "foundation/object/NiveauUniteFondation.h"
#include "foundation/text/ChaineCompacte.h"
#include "platform/locale/Collation.h"
#include "platform/text/Encodings.h"
#include "platform/time/DateTime.h"

namespace {

template <class V>
V Lire(const void* p) {
  // Copies the bytes because a field's address carries no type and need not be aligned for V; V
  // must be trivially copyable.
  V v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

template <class V>
int32_t Trois(V a, V b) {
  // Compares rather than subtracts, since a difference can overflow: INT32_MIN minus 1 has no
  // int32_t value.
  return a < b ? -1 : (b < a ? 1 : 0);
}

int32_t ComparerAvecTolerance(double x, double y) {
  // The tolerance follows the smaller magnitude but never drops below 1e-12: around 1000 it is
  // 1e-9, so values 5e-10 apart are equal, and 0 equals 1e-13.
  double tolerance = std::max(std::min(std::fabs(x), std::fabs(y)) * 1e-12, 1e-12);
  if (std::fabs(x - y) <= tolerance) return 0;
  return x < y ? -1 : 1;
}

int32_t Mois(double jours) {
  int annee = 0, mois = 0, jour = 0;
  plat::DecodeDate(TDateTime(jours), annee, mois, jour);
  // Numbers months consecutively across years: December 2024 gives 24300 and January 2025 gives
  // 24301.
  return annee * 12 + mois;
}

Chaine ShortStringEnChaine(const void* p) {
  const unsigned char* o = static_cast<const unsigned char*>(p);
  return plat::FromAnsi(std::string_view(reinterpret_cast<const char*>(o + 1), o[0]));
}

// One process-wide map from a type description to a value computed once.
// Created by the unit's initialisation (or by the first request before it)
// and freed by its finalisation.
template <class V>
class TSingletonInfosGlobales {
 public:
  using Calcul = V (*)(PTypeInfo, int32_t);

  // The lock is held while calcul runs, so calcul must not ask this same map for another type: the
  // mutex is not recursive. A nullptr result is kept like any other. The size is not part of the
  // key: the first request for a type settles its answer, so callers must pass the type's own
  // size.
  V GetInfo(PTypeInfo t, int32_t taille, Calcul calcul) {
    std::lock_guard<std::mutex> l(FVerrou);
    if (!FInfos) Creer();
    auto it = FInfos->find(t);
    if (it != FInfos->end()) return it->second;
    V v = calcul(t, taille);
    FInfos->emplace(t, v);
    return v;
  }
  void Initialiser() {
    std::lock_guard<std::mutex> l(FVerrou);
    if (!FInfos) Creer();
  }
  void Finaliser() {
    std::lock_guard<std::mutex> l(FVerrou);
    FInfos.reset();
  }
  // Only records the entries, without the lock: it must run before the map is created and before
  // another thread can reach the object.
  void Preremplir(std::initializer_list<std::pair<PTypeInfo, V>> valeurs) { FPreremplies = valeurs; }

 private:
  void Creer() {
    FInfos = std::make_unique<std::unordered_map<PTypeInfo, V>>();
    for (const auto& [t, v] : FPreremplies) FInfos->emplace(t, v);
  }

  std::mutex FVerrou;
  std::unique_ptr<std::unordered_map<PTypeInfo, V>> FInfos;
  std::vector<std::pair<PTypeInfo, V>> FPreremplies;
};

TSingletonInfosGlobales<TComparateur_>& InfosComparateurs() {
  // Allocated once and not deleted, so it stays usable during static destruction; Finaliser frees
  // only the map inside.
  static TSingletonInfosGlobales<TComparateur_>* s = [] {
    auto* c = new TSingletonInfosGlobales<TComparateur_>();
    // By kind and size, a four-byte integer gets the signed ComparerInteger and an eight-byte one
    // gets none, so uint32_t and int64_t need their entries here.
    c->Preremplir({
        {TypeInfo<uint32_t>(), &TBaseComparer::ComparerCardinal},
        {TypeInfo<TDateTime>(), &TBaseComparer::ComparerDate},
        {TypeInfo<bool>(), &TBaseComparer::ComparerBoolean},
        {TypeInfo<int32_t>(), &TBaseComparer::ComparerInteger},
        {TypeInfo<double>(), &TBaseComparer::ComparerReal},
        {TypeInfo<uint16_t>(), &TBaseComparer::ComparerWord},
        {TypeInfo<char16_t>(), &TBaseComparer::ComparerChar},
        {TypeInfo<char>(), &TBaseComparer::ComparerAnsiChar},
        {TypeInfo<int64_t>(), &TBaseComparer::ComparerInt64},
    });
    return c;
  }();
  return *s;
}

TSingletonInfosGlobales<TClassStringReprDecl>& InfosStringRepr() {
  static auto* s = new TSingletonInfosGlobales<TClassStringReprDecl>();
  return *s;
}

void InitialiserRTTIComparateurs() {
  InfosComparateurs().Initialiser();
  InfosStringRepr().Initialiser();
}

void FinaliserRTTIComparateurs() {
  InfosStringRepr().Finaliser();
  InfosComparateurs().Finaliser();
}

ZV_UNITE(RTTIComparateurs, KNiveauUniteFondation, InitialiserRTTIComparateurs, FinaliserRTTIComparateurs);

}  // namespace

int32_t TBaseComparer::ComparerAnsiChar(const void* a, const void* b) { return Trois(Lire<uint8_t>(a), Lire<uint8_t>(b)); }
int32_t TBaseComparer::ComparerBoolean(const void* a, const void* b) { return Trois(Lire<uint8_t>(a), Lire<uint8_t>(b)); }
int32_t TBaseComparer::ComparerByte(const void* a, const void* b) { return Trois(Lire<uint8_t>(a), Lire<uint8_t>(b)); }
int32_t TBaseComparer::ComparerChar(const void* a, const void* b) { return Trois(Lire<uint16_t>(a), Lire<uint16_t>(b)); }
int32_t TBaseComparer::ComparerWord(const void* a, const void* b) { return Trois(Lire<uint16_t>(a), Lire<uint16_t>(b)); }
int32_t TBaseComparer::ComparerCardinal(const void* a, const void* b) { return Trois(Lire<uint32_t>(a), Lire<uint32_t>(b)); }
int32_t TBaseComparer::ComparerInteger(const void* a, const void* b) { return Trois(Lire<int32_t>(a), Lire<int32_t>(b)); }
int32_t TBaseComparer::ComparerLongInt(const void* a, const void* b) { return Trois(Lire<int32_t>(a), Lire<int32_t>(b)); }
int32_t TBaseComparer::ComparerShortInt(const void* a, const void* b) { return Trois(Lire<int8_t>(a), Lire<int8_t>(b)); }
int32_t TBaseComparer::ComparerSmallInt(const void* a, const void* b) { return Trois(Lire<int16_t>(a), Lire<int16_t>(b)); }
int32_t TBaseComparer::ComparerInt64(const void* a, const void* b) { return Trois(Lire<int64_t>(a), Lire<int64_t>(b)); }

int32_t TBaseComparer::ComparerDouble(const void* a, const void* b) {
  double x = Lire<double>(a), y = Lire<double>(b);
  if (!(x >= y)) return -1;
  return x > y ? 1 : 0;
}

// Dates compare exactly. A date near 45000 days would have a tolerance of 4.5e-8 day in
// ComparerReal, almost 4 ms, and distinct times that close would merge.
int32_t TBaseComparer::ComparerDate(const void* a, const void* b) { return ComparerDouble(a, b); }

int32_t TBaseComparer::ComparerReal(const void* a, const void* b) {
  // Identical bits end here, which also covers equal infinities: their difference is NaN, fails
  // the tolerance test and would give 1.
  if (std::memcmp(a, b, sizeof(double)) == 0) return 0;
  return ComparerAvecTolerance(Lire<double>(a), Lire<double>(b));
}

// Near 1, neighbouring floats are about 1e-7 apart, far beyond the tolerance, so it only merges
// values close to zero, such as 1e-13 and 2e-13.
int32_t TBaseComparer::ComparerSingle(const void* a, const void* b) {
  if (std::memcmp(a, b, sizeof(float)) == 0) return 0;
  return ComparerAvecTolerance(Lire<float>(a), Lire<float>(b));
}

int32_t TBaseComparer::ComparerMois(const void* a, const void* b) {
  return Trois(Mois(Lire<double>(a)), Mois(Lire<double>(b)));
}

int32_t TBaseComparer::ComparerShortString(const void* a, const void* b) {
  return plat::CompareLocale(ShortStringEnChaine(a), ShortStringEnChaine(b), plat::CaseMode::Sensitive);
}

int32_t TBaseComparer::ComparerShortTexte(const void* a, const void* b) {
  return plat::CompareLocale(ShortStringEnChaine(a), ShortStringEnChaine(b), plat::CaseMode::Insensitive);
}

int32_t TBaseComparer::ComparerString(const void* a, const void* b) {
  return plat::CompareLocale(*static_cast<const Chaine*>(a), *static_cast<const Chaine*>(b), plat::CaseMode::Sensitive);
}

int32_t TBaseComparer::ComparerTexte(const void* a, const void* b) {
  return plat::CompareLocale(*static_cast<const Chaine*>(a), *static_cast<const Chaine*>(b),
                             plat::CaseMode::Insensitive);
}

namespace {
// Identical texts (identical bytes) collate as equal: the lookup of a key
// present in an index ends on such a comparison without the collator. Texts
// that first differ at ASCII characters compare on their UTF-8 bytes by the
// ranks of ASCII; the others go to the collator in UTF-8 as they are (the
// ranks, which could not decide on the bytes, would not decide on the units
// either), and in UTF-16 only where it cannot take them so.
int32_t ComparerCompacts(const void* a, const void* b, plat::CaseMode AMode) {
  const auto& x = *static_cast<const ChaineCompacte*>(a);
  const auto& y = *static_cast<const ChaineCompacte*>(b);
  const std::string_view ox = x.Octets(), oy = y.Octets();
  // 2 means undecided, so 0 is a real answer and returns at once.
  if (const int r = plat::CompareLocaleAscii(ox, oy, AMode); r != 2) return r;
  if (const int r = plat::CompareLocaleUtf8ParLeCollateur(ox, oy, AMode); r != 2) return r;
  const TUnitesChaineCompacte ux(x), uy(y);
  return plat::CompareLocaleParLeCollateur(ux.Vue(), uy.Vue(), AMode);
}
}  // namespace

int32_t TBaseComparer::ComparerStringCompacte(const void* a, const void* b) {
  return ComparerCompacts(a, b, plat::CaseMode::Sensitive);
}

int32_t TBaseComparer::ComparerTexteCompact(const void* a, const void* b) {
  return ComparerCompacts(a, b, plat::CaseMode::Insensitive);
}

bool TStringReprDecl::FromStrinRepr(void*, const Chaine&) const { return false; }

TComparateur_ TInfosGlobalesComparateurs::GetInfo(PTypeInfo AType, int32_t ATaille) {
  return InfosComparateurs().GetInfo(AType, ATaille, &CalculerInfo);
}

TComparateur_ TInfosGlobalesComparateurs::CalculerInfo(PTypeInfo AType, int32_t ATaille) {
  if (AType == nullptr) return nullptr;
  // A comparer declared on the type wins over its kind, and is the only way for a record to have
  // one.
  if (const DefaultComparer* a = AType->GetAttribut<DefaultComparer>()) return a->Comparateur();
  switch (AType->Kind) {
    case tkInteger:
      if (ATaille == 1) return AType->Signe ? &TBaseComparer::ComparerShortInt : &TBaseComparer::ComparerByte;
      if (ATaille == 2) return AType->Signe ? &TBaseComparer::ComparerSmallInt : &TBaseComparer::ComparerWord;
      return ATaille == 4 ? &TBaseComparer::ComparerInteger : nullptr;
    case tkChar:
      return &TBaseComparer::ComparerAnsiChar;
    case tkEnumeration:
    case tkSet:
      // Compares the stored byte: enumerations order by ordinal and sets by their bit mask; wider
      // ones get no comparer.
      return ATaille == 1 ? &TBaseComparer::ComparerByte : nullptr;
    case tkFloat:
      if (ATaille == 4) return &TBaseComparer::ComparerSingle;
      return ATaille == 8 ? &TBaseComparer::ComparerReal : nullptr;
    case tkString:
      return &TBaseComparer::ComparerShortTexte;
    case tkUString:
      // The field's memory holds a ChaineCompacte or a Chaine; the wrong comparer would read one
      // object as the other. Both choices ignore case.
      return AType->TexteCompact ? &TBaseComparer::ComparerTexteCompact : &TBaseComparer::ComparerTexte;
    default:
      return nullptr;
  }
}

TClassStringReprDecl TInfosGlobalesStringRepr::GetInfo(PTypeInfo AType, int32_t ATaille) {
  return InfosStringRepr().GetInfo(AType, ATaille, &CalculerInfo);
}

// The size plays no part; a type without the attribute gives nullptr, and GetInfo keeps that
// answer.
TClassStringReprDecl TInfosGlobalesStringRepr::CalculerInfo(PTypeInfo AType, int32_t) {
  if (AType == nullptr) return nullptr;
  const DefaultStringRepr* a = AType->GetAttribut<DefaultStringRepr>();
  return a ? a->StringRepr() : nullptr;
}
