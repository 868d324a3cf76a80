/*
 * Stores, reads, compares and describes short strings through a bare address and a capacity, so
 * that one set of routines serves every template instance. Writing in either form ends in one
 * routine that cuts and pads the text. Conversion to text checks the stored length against the
 * capacity and throws, while comparison limits the length instead and goes on. Type descriptions
 * are built on demand and kept in a locked table; the comparers and text forms attached to them
 * lead back to these same routines.
 */
#include "foundation/text/Type_ChaineCourte.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <mutex>

#include "foundation/object/Ressources.h"
#include "foundation/object/TypeInfoDescribe.h"
#include "platform/exception/Exception.h"
#include "platform/locale/Collation.h"
#include "platform/text/Encodings.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"

// The routines below reach the characters by fixed offsets, so the structures may hold no padding:
// 2 + 2 * 5 = 12 bytes here, 1 + 3 = 4 for the byte form.
static_assert(sizeof(TypeChaineCourte5) == 12 && alignof(TypeChaineCourte5) == 2);
static_assert(offsetof(TypeChaineCourte5, FCaracteres) == 2);
static_assert(sizeof(TypeChaineCourte200) == 402);
static_assert(sizeof(TypeChaineCourte3Ansi) == 4 && alignof(TypeChaineCourte3Ansi) == 1);
static_assert(sizeof(TypeChaineCourte255Ansi) == 256);
// Copying these values with memcpy is defined only while they stay trivially copyable.
static_assert(std::is_trivially_copyable_v<TypeChaineCourte30> && std::is_trivially_copyable_v<TypeChaineCourte30Ansi>);

namespace {

ZV_RESSOURCE(SChaineCourteInvalide,
             u"Une chaîne courte de taille %0:d ne peut être traitée en tant que TypeChaineCourte%1:d");
ZV_RESSOURCE(SChaineCourteAnsiInvalide,
             u"Une chaîne courte ANSI de taille %0:d ne peut être traitée en tant que TypeChaineCourte%1:dAnsi");

constexpr size_t KDebutLarge = 2;  // the wide characters follow the 16-bit length
constexpr size_t KDebutAnsi = 1;

// Copying the two bytes puts no alignment demand on p, unlike reading through a uint16_t pointer.
uint16_t LongueurLarge(const void* p) {
  uint16_t n;
  std::memcpy(&n, p, sizeof n);
  return n;
}

uint8_t LongueurAnsi(const void* p) { return *static_cast<const uint8_t*>(p); }

// The first n characters, the length being checked by the caller.
Chaine LireLarge(const void* p, size_t n) {
  Chaine s(n, u'\0');
  std::memcpy(s.data(), static_cast<const char*>(p) + KDebutLarge, n * sizeof(char16_t));
  return s;
}

// Both forms: a length field as wide as one character (1 or 2 bytes), then
// the characters cut to N, then zeros up to N.
void Stocker(void* p, const void* caracteres, size_t longueur, size_t unite, int N) {
  // With N = 5, "abcdefgh" is stored as length 5 and "abcde". The source must not overlap the
  // storage, because the length is written first and memcpy forbids overlap.
  size_t n = std::min(longueur, static_cast<size_t>(N));
  char* o = static_cast<char*>(p);
  if (unite == 1) {
    // One byte is enough, as the byte form's capacity is at most 255.
    o[0] = static_cast<char>(n);
  } else {
    uint16_t l = static_cast<uint16_t>(n);
    std::memcpy(o, &l, sizeof l);
  }
  if (n > 0) std::memcpy(o + unite, caracteres, n * unite);  // an empty view may have no storage
  // Clears what a longer earlier text left behind, which the member-by-member equality of the
  // instances relies on. For "abc" in a wide capacity of 5, (5 - 3) * 2 = 4 bytes are zeroed from
  // offset 8 to the end at 12.
  std::memset(o + unite + n * unite, 0, (static_cast<size_t>(N) - n) * unite);
}

std::string LireAnsi(const void* p, size_t n) { return std::string(static_cast<const char*>(p) + KDebutAnsi, n); }

// The order of the arguments matters: %0 in the message is the stored length and %1 the capacity.
template <class R>
[[noreturn]] void ErreurLongueur(const R& message, int longueur, int N) {
  throw Exception(plat::Format(LoadResString(message), {longueur, N}));
}

// Type descriptions and text forms, one per capacity and form; they live
// for the whole process.
struct TDescriptionsChainesCourtes {
  // Guards both maps, whose keys are capacities.
  std::mutex Verrou;
  std::map<int, PTypeInfo> Larges, Ansi;
};
TDescriptionsChainesCourtes& Descriptions() {
  // The first call creates the table, which the language makes thread-safe. It is not deleted, so
  // code that runs at process exit can still use it.
  static auto* d = new TDescriptionsChainesCourtes();
  return *d;
}

// Returns the one description of a capacity and form, building it at the first request. The
// comparer given then is the one kept; a different one passed later for the same capacity has no
// effect.
PTypeInfo Decrire(int N, bool ansi, TComparateur_ comparateur) {
  TDescriptionsChainesCourtes& d = Descriptions();
  // Held during the whole construction so that two threads cannot build the same entry. The mutex
  // is not recursive: nothing called below may come back here.
  std::lock_guard<std::mutex> l(d.Verrou);
  // A new key starts as a null pointer, which means not yet built. The reference stays valid
  // because std::map does not move its elements.
  PTypeInfo& info = (ansi ? d.Ansi : d.Larges)[N];
  if (info) return info;
  size_t unite = ansi ? 1 : 2;
  Chaine nom = u"TypeChaineCourte" + plat::IntToStr(N) + (ansi ? u"Ansi" : u"");
  // The length field is as wide as one character, so the size is N + 1 units: 62 bytes for wide
  // 30, 31 for its byte form.
  TTypeInfo* t = ConstructionTypeInfo::Nouveau(tkRecord, unite + unite * static_cast<size_t>(N), std::u16string_view(nom));
  if (ansi) {
    TComparerChaineCourteAnsi c(comparateur);
    t->Attributs.Ajouter<DefaultComparer>(&c);
    t->Attributs.Ajouter<DefaultStringRepr>(new TStringReprChaineCourteAnsi(N));
  } else {
    TComparerChaineCourte c(comparateur);
    t->Attributs.Ajouter<DefaultComparer>(&c);
    t->Attributs.Ajouter<DefaultStringRepr>(new TStringReprChaineCourte(N));
  }
  // The characters are described as an array without a name, indexed from 1 to N like the
  // positions that GetCaractere takes.
  TTypeInfo* caracteres = ConstructionTypeInfo::Nouveau(tkArray, unite * static_cast<size_t>(N), std::u16string_view());
  ConstructionTypeInfo::DecrireTableau(caracteres, ConstructionTypeInfo::Intervalle(1, N),
                                       ansi ? TypeInfo<char>() : TypeInfo<char16_t>(), static_cast<size_t>(N));
  ConstructionTypeInfo::AjouterChamp(t, "FLongueur", 0, ansi ? TypeInfo<uint8_t>() : TypeInfo<uint16_t>());
  // The offset equals the width of the length field and must match the real structure, since the
  // fields are reached through it.
  ConstructionTypeInfo::AjouterChamp(t, "FCaracteres", unite, caracteres);
  t->FormeSimple = ansi ? fsChaineCourteAnsi : fsChaineCourte;
  ConstructionTypeInfo::Terminer(t);
  // Set last: if a step above throws, the entry stays null and the next call builds it again.
  info = t;
  return info;
}

}  // namespace

Chaine ChaineCourteEnChaine(const void* p, int N) {
  uint16_t n = LongueurLarge(p);
  // Checked before any character is read, as a larger length would lead past the storage.
  if (n > N) ErreurLongueur(SChaineCourteInvalide, n, N);
  return LireLarge(p, n);
}

// N counts UTF-16 units, so a character outside the basic plane takes two positions.
void ChaineEnChaineCourte(void* p, std::u16string_view s, int N) { Stocker(p, s.data(), s.size(), sizeof(char16_t), N); }

std::string ChaineCourteAnsiEnAnsiString(const void* p, int N) {
  uint8_t n = LongueurAnsi(p);
  if (n > N) ErreurLongueur(SChaineCourteAnsiInvalide, n, N);
  return LireAnsi(p, n);
}

void AnsiStringEnChaineCourteAnsi(void* p, std::string_view s, int N) { Stocker(p, s.data(), s.size(), 1, N); }

// The length check comes first, on the bytes; only then is the text converted.
Chaine ChaineCourteAnsiEnChaine(const void* p, int N) { return plat::FromAnsi(ChaineCourteAnsiEnAnsiString(p, N)); }

void ChaineEnChaineCourteAnsi(void* p, std::u16string_view s, int N) {
  // Conversion comes before the cut, so N limits code page bytes. The temporary string lives until
  // the call ends, which keeps the view on it valid.
  AnsiStringEnChaineCourteAnsi(p, plat::ToAnsi(s), N);
}

int32_t ComparerChaineCourte(const void* a, const void* b) {
  // 65535 is the largest length the field can hold, so nothing is limited here: the caller must
  // make sure both stored lengths fit their storage.
  return ComparerChaineCourteTaille(a, b, std::numeric_limits<uint16_t>::max());
}

int32_t ComparerChaineCourteAnsi(const void* a, const void* b) {
  return ComparerChaineCourteAnsiTaille(a, b, std::numeric_limits<uint8_t>::max());
}

int32_t ComparerChaineCourteTaille(const void* a, const void* b, int N) {
  // Limits instead of throwing, so that a sort or search can go on: a stored length of 9 with N =
  // 5 compares 5 characters.
  size_t na = std::min<size_t>(LongueurLarge(a), static_cast<size_t>(N));
  size_t nb = std::min<size_t>(LongueurLarge(b), static_cast<size_t>(N));
  return plat::CompareLocale(LireLarge(a, na), LireLarge(b, nb), plat::CaseMode::Insensitive);
}

int32_t ComparerChaineCourteAnsiTaille(const void* a, const void* b, int N) {
  size_t na = std::min<size_t>(LongueurAnsi(a), static_cast<size_t>(N));
  size_t nb = std::min<size_t>(LongueurAnsi(b), static_cast<size_t>(N));
  // Both sides become wide text first, so the two forms are ordered by the same collation.
  return plat::CompareLocale(plat::FromAnsi(LireAnsi(a, na)), plat::FromAnsi(LireAnsi(b, nb)),
                             plat::CaseMode::Insensitive);
}

Chaine TAuxStringReprChaineCourte::ToStringRepr(const void* AContenu) const {
  // No capacity is known at this level, so the stored length serves as its own limit and the check
  // cannot fail. The derived class replaces this with its real capacity.
  return ChaineCourteEnChaine(AContenu, LongueurLarge(AContenu));
}

bool TAuxStringReprChaineCourte::FromStrinReprTaille(int N, void* AContenu, const Chaine& ARepr) const {
  ChaineEnChaineCourte(AContenu, ARepr, N);
  // Success is certain here, as a text that is too long is cut rather than refused.
  return true;
}

Chaine TAuxStringReprChaineCourteAnsi::ToStringRepr(const void* AContenu) const {
  return ChaineCourteAnsiEnChaine(AContenu, LongueurAnsi(AContenu));
}

bool TAuxStringReprChaineCourteAnsi::FromStrinReprTaille(int N, void* AContenu, const Chaine& ARepr) const {
  ChaineEnChaineCourteAnsi(AContenu, ARepr, N);
  return true;
}

bool TStringReprChaineCourte::FromStrinRepr(void* AContenu, const Chaine& ARepr) const {
  return FromStrinReprTaille(FCapacite, AContenu, ARepr);
}

bool TStringReprChaineCourteAnsi::FromStrinRepr(void* AContenu, const Chaine& ARepr) const {
  return FromStrinReprTaille(FCapacite, AContenu, ARepr);
}

Chaine TStringReprChaineCourte::ToStringRepr(const void* AContenu) const {
  // Passing the capacity instead of the stored length is what makes a damaged length throw.
  return ChaineCourteEnChaine(AContenu, FCapacite);
}

Chaine TStringReprChaineCourteAnsi::ToStringRepr(const void* AContenu) const {
  return ChaineCourteAnsiEnChaine(AContenu, FCapacite);
}

// The instances pass a comparer bound to their own N, so comparing through the description stays
// within the value.
PTypeInfo TypeInfoChaineCourte(int N, TComparateur_ AComparateur) { return Decrire(N, false, AComparateur); }
PTypeInfo TypeInfoChaineCourteAnsi(int N, TComparateur_ AComparateur) { return Decrire(N, true, AComparateur); }

// The descriptions of the instances in use, for files that include only
// TypeInfo.h; other capacities are described where a record holds them.
ZV_TYPEINFO(TypeChaineCourte5);
ZV_TYPEINFO(TypeChaineCourte6);
ZV_TYPEINFO(TypeChaineCourte8);
ZV_TYPEINFO(TypeChaineCourte25);
ZV_TYPEINFO(TypeChaineCourte30);
ZV_TYPEINFO(TypeChaineCourte50);
ZV_TYPEINFO(TypeChaineCourte60);
ZV_TYPEINFO(TypeChaineCourte128);
ZV_TYPEINFO(TypeChaineCourte200);
ZV_TYPEINFO(TypeChaineCourte3Ansi);
ZV_TYPEINFO(TypeChaineCourte5Ansi);
ZV_TYPEINFO(TypeChaineCourte8Ansi);
ZV_TYPEINFO(TypeChaineCourte10Ansi);
ZV_TYPEINFO(TypeChaineCourte12Ansi);
ZV_TYPEINFO(TypeChaineCourte13Ansi);
ZV_TYPEINFO(TypeChaineCourte15Ansi);
ZV_TYPEINFO(TypeChaineCourte16Ansi);
ZV_TYPEINFO(TypeChaineCourte20Ansi);
ZV_TYPEINFO(TypeChaineCourte21Ansi);
ZV_TYPEINFO(TypeChaineCourte25Ansi);
ZV_TYPEINFO(TypeChaineCourte30Ansi);
ZV_TYPEINFO(TypeChaineCourte31Ansi);
ZV_TYPEINFO(TypeChaineCourte32Ansi);
ZV_TYPEINFO(TypeChaineCourte40Ansi);
ZV_TYPEINFO(TypeChaineCourte50Ansi);
ZV_TYPEINFO(TypeChaineCourte60Ansi);
ZV_TYPEINFO(TypeChaineCourte65Ansi);
ZV_TYPEINFO(TypeChaineCourte73Ansi);
ZV_TYPEINFO(TypeChaineCourte80Ansi);
ZV_TYPEINFO(TypeChaineCourte100Ansi);
ZV_TYPEINFO(TypeChaineCourte160Ansi);
// The largest byte form: an 8-bit length cannot express more than 255.
ZV_TYPEINFO(TypeChaineCourte255Ansi);
