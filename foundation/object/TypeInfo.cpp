/*
 * Builds run-time descriptions of types and uses them to print values and to move their plain
 * bytes to and from a fixed layout. A description is created by Nouveau, completed with its
 * fields, values or array shape, then closed by Terminer, which derives the flat value list, the
 * byte segments and the checks. EcrireDisposition and LireDisposition work from those derived
 * lists alone, while ValeurEnTexte walks the description recursively. The lock covers only the
 * insertion into the registry, so a description must be completed before other threads can see it;
 * the TypeInfo specialisations here do so inside the initialiser of a local static.
 */
#include "foundation/object/TypeInfo.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <limits>
#include <mutex>
#include <type_traits>

#include "foundation/object/RTTIComparateurs.h"
#include "foundation/text/ChaineCompacte.h"
#include "platform/text/Encodings.h"
#include "platform/text/Numbers.h"
#include "platform/time/DateTime.h"

namespace {

// Indexed by the numeric value of TTypeKind, so the order must follow that enumeration.
const char16_t* const KNomsKinds[] = {
    u"tkUnknown", u"tkInteger",   u"tkChar",    u"tkEnumeration", u"tkFloat",   u"tkString",
    u"tkSet",     u"tkClass",     u"tkMethod",  u"tkWChar",       u"tkLString", u"tkWString",
    u"tkVariant", u"tkArray",     u"tkRecord",  u"tkInterface",   u"tkInt64",   u"tkDynArray",
    u"tkUString", u"tkClassRef",  u"tkPointer", u"tkProcedure",
};

// Every description ever built; never freed, so addresses stay valid until
// the process ends.
std::mutex& VerrouRegistre() {
  // A local static exists from its first use, so descriptions can be built during the
  // initialisation of other globals.
  static std::mutex m;
  return m;
}
std::deque<TTypeInfo>& Registre() {
  // A deque does not move its elements when it grows at the end, so the pointers handed out remain
  // good; a vector would break them.
  static auto* r = new std::deque<TTypeInfo>();
  return *r;
}

PTypeInfo Basique(TTypeKind kind, size_t taille, const char16_t* nom, int64_t min, int64_t max, bool signe) {
  TTypeInfo* t = ConstructionTypeInfo::Nouveau(kind, taille, std::u16string_view(nom));
  t->MinValue = min;
  t->MaxValue = max;
  t->Signe = signe;
  ConstructionTypeInfo::Terminer(t);
  return t;
}

// Plain char takes the limits of unsigned char, giving 0..255 even where the compiler's char is
// signed.
template <class I>
PTypeInfo Entier(TTypeKind kind, const char16_t* nom) {
  using J = std::conditional_t<std::is_same_v<I, char>, unsigned char, I>;
  return Basique(kind, sizeof(I), nom, static_cast<int64_t>(std::numeric_limits<J>::min()),
                 static_cast<int64_t>(std::numeric_limits<J>::max()), std::numeric_limits<J>::is_signed);
}

}  // namespace

Chaine NomTypeKind(TTypeKind k) {
  size_t i = static_cast<size_t>(k);
  // A value beyond the table, or a negative one turned huge by the conversion, reads as tkUnknown.
  return i < std::size(KNomsKinds) ? Chaine(KNomsKinds[i]) : Chaine(KNomsKinds[0]);
}

namespace ConstructionTypeInfo {

TTypeInfo* Nouveau(TTypeKind kind, size_t taille, std::u16string_view nom) {
  std::lock_guard<std::mutex> l(VerrouRegistre());
  TTypeInfo& t = Registre().emplace_back();
  t.Kind = kind;
  t.Taille = static_cast<int32_t>(taille);
  t.Nom = Chaine(nom);
  return &t;
}

TTypeInfo* Nouveau(TTypeKind kind, size_t taille, std::string_view nomUtf8) {
  // The converted text is a temporary that lasts until the call returns; the other overload copies
  // it into Nom before that.
  return Nouveau(kind, taille, std::u16string_view(plat::FromUtf8(nomUtf8)));
}

void AjouterChamp(TTypeInfo* record, std::string_view nomUtf8, size_t offset, PTypeInfo type) {
  // The offset counts from the start of this record. Attributes start empty and are added by
  // DeclarerAttributsChamp.
  record->Champs.push_back(TChampTypeInfo{plat::FromUtf8(nomUtf8), static_cast<int32_t>(offset), type, TAttributsChamp{}});
}

void AjouterValeur(TTypeInfo* e, std::string_view nomUtf8, int64_t valeur) {
  if (e->Valeurs.empty()) {
    // The first value sets both bounds, so that the initial contents of MinValue and MaxValue do
    // not count. Values 3, 1, 7 end with the range 1..7.
    e->MinValue = e->MaxValue = valeur;
  } else {
    e->MinValue = std::min(e->MinValue, valeur);
    e->MaxValue = std::max(e->MaxValue, valeur);
  }
  e->NomsValeurs.push_back(plat::FromUtf8(nomUtf8));
  e->Valeurs.push_back(valeur);
}

// Describes a range held in four bytes whatever its bounds. Intervalle(1, 10) is named "1..10".
// Each call registers another description, so two equal ranges have different addresses.
PTypeInfo Intervalle(int64_t bas, int64_t haut) {
  Chaine nom = plat::IntToStr(bas) + u".." + plat::IntToStr(haut);
  TTypeInfo* t = Nouveau(tkInteger, sizeof(int32_t), std::u16string_view(nom));
  t->MinValue = bas;
  t->MaxValue = haut;
  t->Signe = true;
  return t;
}

// Call it before Terminer, which reads the element type and count to plan the bytes.
void DecrireTableau(TTypeInfo* t, PTypeInfo index, PTypeInfo element, size_t nbElements) {
  t->Dimensions = {index};
  t->TypeElement = element;
  t->NbElements = static_cast<int32_t>(nbElements);
  // An empty name, or one with C++ template or array marks, is replaced by one built from the
  // index and element, such as "array[1..10] of Integer". A plain declared name is kept.
  if (t->Nom.find(u'<') != Chaine::npos || t->Nom.find(u'[') != Chaine::npos || t->Nom.empty()) {
    t->Nom = u"array[" + (index ? index->Nom : Chaine(u"?")) + u"] of " + (element ? element->Nom : Chaine(u"?"));
  }
}

// Takes what follows "T = " up to the first ";" or "]": "[with T = TCours; U = int]" gives
// "TCours". Without "T = " the result is empty; without an end mark it runs to the end of the
// text.
std::string NomDepuisSignature(const char* signature) {
  // "... [with T = TypeCours]" (g++) or "...<TypeCours>(...)" (clang: "[T = TypeCours]").
  std::string_view s(signature);
  size_t debut = s.find("T = ");
  if (debut == std::string_view::npos) return std::string();
  // Skips the four characters of "T = ".
  debut += 4;
  size_t fin = s.find_first_of(";]", debut);
  if (fin == std::string_view::npos) fin = s.size();
  return std::string(s.substr(debut, fin - debut));
}

namespace {

// The value bytes and checked values of a value of type t at `base` within
// its top value; false when some byte of it is not plain data.
bool Planifier(PTypeInfo t, int32_t base, std::vector<TSegmentDisposition>& segments,
               std::vector<TControleDisposition>& controles) {
  // One field without a known type is enough to deny the whole enclosing value a fixed layout.
  if (t == nullptr) return false;
  switch (t->Kind) {
    case tkInteger:
    case tkChar:
    case tkWChar:
    case tkFloat:
    case tkInt64:
      // Any bit pattern is accepted for these kinds, so they get a segment and no check.
      segments.push_back({base, t->Taille});
      return true;
    case tkEnumeration:
    case tkSet:
      segments.push_back({base, t->Taille});
      // A set without an element type has no known bounds, so its bytes are copied without a
      // check.
      if (t->Kind == tkEnumeration || t->TypeElement) controles.push_back({base, t});
      return true;
    case tkRecord:
      if (t->FormeSimple == fsChaineCourte || t->FormeSimple == fsChaineCourteAnsi) {
        // The whole string is one segment, unused characters included; the check bears on its
        // length.
        segments.push_back({base, t->Taille});
        controles.push_back({base, t});
        return true;
      }
      // Fields marked EnMemoire get no segment: they are written as zeros and left as they are in
      // the target on reading. Being skipped, they may also be of a type that has no fixed layout.
      for (const TChampTypeInfo& c : t->Champs)
        if (!c.Attributs.EnMemoire && !Planifier(c.Type, base + c.Offset, segments, controles)) return false;
      return true;
    case tkArray:
      if (t->TypeElement == nullptr) return false;
      // Elements follow each other at the element's size: with base 16 and size 4, element 2 lies
      // at 24.
      for (int32_t i = 0; i < t->NbElements; ++i)
        if (!Planifier(t->TypeElement, base + i * t->TypeElement->Taille, segments, controles)) return false;
      return true;
    default:
      // Strings, dynamic arrays, classes and pointers end here, since their own bytes do not hold
      // their content. The lists may already be partly filled; Terminer discards them on false.
      return false;
  }
}

// Picks the category a formatter switches on; whatever has no direct treatment becomes nvAutre,
// null included.
TNatureValeur NatureValeur(PTypeInfo t) {
  if (!t) return nvAutre;
  switch (t->Kind) {
    case tkInteger:
      return t->Taille == 1 ? nvNombre1 : t->Taille == 2 ? nvNombre2 : t->Taille == 4 ? nvNombre4 : nvAutre;
    case tkFloat: return t->Taille == 4 ? nvNombre4 : t->Taille == 8 ? nvNombre8 : nvAutre;
    case tkInt64: return nvNombre8;
    case tkEnumeration: return nvEnumeration;
    case tkUString: return t->TexteCompact ? nvTexteCompact : nvTexte;
    case tkRecord:
      // A short string has a direct category only if it has a text form, which is why Terminer
      // sets FormeTexte first.
      if (!t->FormeTexte && (t->FormeSimple == fsChaineCourte || t->FormeSimple == fsChaineCourteAnsi)) return nvAutre;
      switch (t->FormeSimple) {
        case fsChaineCourte: return nvChaineCourte;
        case fsChaineCourteAnsi: return nvChaineCourteAnsi;
        // Reads a result of the nested type's own Terminer, so field types must be finished before
        // the record that contains them.
        case fsOctets: return t->DispositionFixe ? nvDisposition : nvAutre;
        default: return nvAutre;
      }
    default: return nvAutre;
  }
}

// Appends the values of a value of type t at offset base, as a formatter
// taking a record field by field meets them (see TTypeInfo::ValeursAPlat).
void APlatir(PTypeInfo t, int32_t base, std::vector<TValeurAPlat>& valeurs) {
  // Only ordinary records are opened up; one with a simple form stays a single value. Offsets are
  // added on the way down, so the list holds offsets from the outermost record.
  if (t && t->Kind == tkRecord && t->FormeSimple == fsAucune) {
    for (const TChampTypeInfo& c : t->Champs)
      if (!c.Attributs.EnMemoire) APlatir(c.Type, base + c.Offset, valeurs);
    return;
  }
  // A longer array is not expanded: it falls through and becomes one entry of nature nvAutre,
  // which bounds the size of the list.
  if (t && t->Kind == tkArray && t->TypeElement && t->NbElements <= TTypeInfo::KMaxElementsAPlat) {
    for (int32_t i = 0; i < t->NbElements; ++i) APlatir(t->TypeElement, base + i * t->TypeElement->Taille, valeurs);
    return;
  }
  valeurs.push_back({base, NatureValeur(t), t});
}

// A set's byte i may hold only the bits of the elements min..max.
uint8_t MasqueOctetEnsemble(PTypeInfo t, int32_t i) {
  // For elements 1..10, byte 0 allows bits 1 to 7 (0xFE) and byte 1 allows values 8, 9 and 10
  // (0x07). TypeElement must not be null, which Planifier ensures by adding a check for a set only
  // when it has one.
  const int64_t bas = t->TypeElement->MinValue, haut = t->TypeElement->MaxValue;
  uint8_t m = 0;
  for (int b = 0; b < 8; ++b) {
    const int64_t v = int64_t{i} * 8 + b;
    if (v >= bas && v <= haut) m = static_cast<uint8_t>(m | (1u << b));
  }
  return m;
}

bool ControleValide(const TControleDisposition& c, const uint8_t* o, const uint8_t* masques) {
  o += c.Offset;
  switch (c.Sorte) {
    case scOrdinal: {
      // The usual one-byte enumeration (and Boolean) without a call.
      const int64_t v = c.Type->Taille == 1 && !c.Type->Signe ? int64_t{o[0]} : c.Type->LireOrdinal(o);
      // The test is on the range between the lowest and highest declared values, not on the list
      // of names.
      return v >= c.Min && v <= c.Max;
    }
    case scEnsemble:
      for (int32_t i = 0; i < c.Type->Taille; ++i)
        if (o[i] & ~masques[c.Masque + i]) return false;
      return true;
    default: {
      // The length comes first, in one byte or two according to the character size. The copy by
      // memcpy allows any alignment.
      uint16_t n = o[0];
      if (c.Unite == 2) std::memcpy(&n, o, 2);
      return n <= c.Max;
    }
  }
}

// Fills in what the check of control c needs (see TControleDisposition).
void PreparerControle(TControleDisposition& c, std::vector<uint8_t>& masques) {
  PTypeInfo t = c.Type;
  switch (t->Kind) {
    case tkEnumeration:
      c.Sorte = scOrdinal;
      c.Min = t->MinValue;
      c.Max = t->MaxValue;
      break;
    case tkSet:
      c.Sorte = scEnsemble;
      // An index and not a pointer, because the shared mask vector may still be reallocated as
      // further sets are added.
      c.Masque = static_cast<int32_t>(masques.size());
      for (int32_t i = 0; i < t->Taille; ++i) masques.push_back(MasqueOctetEnsemble(t, i));
      break;
    default:
      c.Sorte = scChaineCourte;
      // Unite is both the size of a character and that of the length in front, in bytes.
      c.Unite = t->FormeSimple == fsChaineCourte ? 2 : t->FormeSimple == fsChaineCourteAnsi ? 1 : 0;
      c.Max = t->CapaciteChaineCourte();
      break;
  }
}

}  // namespace

// Run it once the fields, values and element type are in place. It clears what it derives, so it
// can be run again, and must be for attributes declared afterwards to change the flat values or
// the segments.
void Terminer(TTypeInfo* t) {
  if (const auto* r = t->GetAttribut<DefaultStringRepr>()) t->FormeTexte = r->StringRepr();
  // Done before the flat list and the plan because both read FormeSimple: a record marked as a
  // simple value is not expanded, yet its fields are still planned one by one.
  if (t->Kind == tkRecord && t->FormeSimple == fsAucune && t->GetAttribut<TValeurSimple>()) t->FormeSimple = fsOctets;
  t->ValeursAPlat.clear();
  t->ValeursAPlatConnues = t->Kind == tkRecord && t->FormeSimple == fsAucune;
  if (t->ValeursAPlatConnues) APlatir(t, 0, t->ValeursAPlat);
  std::vector<TSegmentDisposition> segments;
  std::vector<TControleDisposition> controles;
  t->DispositionFixe = Planifier(t, 0, segments, controles);
  t->Segments.clear();
  t->Controles.clear();
  t->MasquesEnsembles.clear();
  // Without a fixed layout the three lists stay empty, so callers must look at DispositionFixe
  // before relying on them.
  if (!t->DispositionFixe) return;
  // The merge below compares each segment with the last one kept, so it needs ascending offsets;
  // fields may be declared in another order.
  std::sort(segments.begin(), segments.end(),
            [](const TSegmentDisposition& a, const TSegmentDisposition& b) { return a.Offset < b.Offset; });
  for (const TSegmentDisposition& s : segments) {
    if (s.Taille <= 0) continue;
    // Joins touching or overlapping segments. {0,4}, {4,2}, {8,8} become {0,6}, {8,8}, and bytes 6
    // and 7 stay out as padding. The max keeps the longer extent when a segment lies inside the
    // previous one.
    if (!t->Segments.empty() && t->Segments.back().Offset + t->Segments.back().Taille >= s.Offset)
      t->Segments.back().Taille = std::max(t->Segments.back().Taille, s.Offset + s.Taille - t->Segments.back().Offset);
    else
      t->Segments.push_back(s);
  }
  for (TControleDisposition& c : controles) PreparerControle(c, t->MasquesEnsembles);
  t->Controles = std::move(controles);
}

bool DeclarerAttributsChamp(TTypeInfo* record, std::string_view nomUtf8, const TAttributsChamp& a) {
  const Chaine nom = plat::FromUtf8(nomUtf8);
  for (TChampTypeInfo& c : record->Champs)
    if (c.Nom == nom) {
      // Attributes accumulate over several declarations; none is removed. The caller learns of an
      // unknown field name through the false result.
      c.Attributs = c.Attributs | a;
      return true;
    }
  return false;
}

}  // namespace ConstructionTypeInfo

void TTypeInfo::EcrireDisposition(const void* AValeur, uint8_t* AOctets) const {
  const auto* v = static_cast<const uint8_t*>(AValeur);
  // Zeroing first gives padding and in-memory fields a fixed content, so the output depends only
  // on the value's own bytes. AOctets must have room for Taille bytes.
  std::memset(AOctets, 0, static_cast<size_t>(Taille));
  for (const TSegmentDisposition& s : Segments)
    std::memcpy(AOctets + s.Offset, v + s.Offset, static_cast<size_t>(s.Taille));
}


bool TTypeInfo::LireDisposition(const uint8_t* AOctets, void* AValeur) const {
  // All checks run on the incoming bytes before anything is copied, so a refused input leaves
  // AValeur unchanged.
  const uint8_t* masques = MasquesEnsembles.data();
  for (const TControleDisposition& c : Controles)
    if (!ConstructionTypeInfo::ControleValide(c, AOctets, masques)) return false;
  auto* v = static_cast<uint8_t*>(AValeur);
  for (const TSegmentDisposition& s : Segments)
    CopierOctetsCourts(v + s.Offset, AOctets + s.Offset, static_cast<size_t>(s.Taille));
  // A short string holds zeros after its length, so that equal texts have
  // equal bytes whatever the stream held there.
  for (const TControleDisposition& c : Controles) {
    const int32_t unite = c.Unite;
    // Zero marks a check that is not on a short string, with nothing to clear.
    if (unite == 0) continue;
    uint8_t* o = v + c.Offset;
    uint16_t n = o[0];
    if (unite == 2) std::memcpy(&n, o, 2);
    // With one-byte characters, a size of 11 and a length of 3, the 7 bytes from offset 4 are
    // cleared. With two-byte characters, a size of 22 and the same length, it is 14 bytes from
    // offset 8. The length was checked against the capacity above.
    EffacerOctetsCourts(o + unite + unite * n, static_cast<size_t>(c.Type->Taille - unite - unite * n));
  }
  return true;
}

Chaine TTypeInfo::NomValeur(int64_t valeur) const {
  // When several names share a value, the first one declared wins; an unnamed value gives an empty
  // text.
  for (size_t i = 0; i < Valeurs.size(); ++i)
    if (Valeurs[i] == valeur) return NomsValeurs[i];
  return Chaine();
}

int64_t TTypeInfo::LireOrdinal(const void* p) const {
  switch (Taille) {
    case 1: {
      uint8_t v;
      std::memcpy(&v, p, 1);
      // The byte 0xFF reads as -1 when signed and as 255 otherwise; the wider sizes follow the
      // same rule.
      return Signe ? static_cast<int8_t>(v) : v;
    }
    case 2: {
      uint16_t v;
      std::memcpy(&v, p, 2);
      return Signe ? static_cast<int16_t>(v) : v;
    }
    case 4: {
      uint32_t v;
      std::memcpy(&v, p, 4);
      return Signe ? static_cast<int32_t>(v) : int64_t{v};
    }
    case 8: {
      int64_t v;
      std::memcpy(&v, p, 8);
      // An unsigned value above the signed maximum comes out negative with its bits intact;
      // ValeurEnTexte converts it back before printing.
      return v;
    }
    default:
      return 0;
  }
}

bool TTypeInfo::EnsembleContient(const void* p, int64_t valeur) const {
  // Values outside the stored bytes are simply not members. The test precedes the read, which
  // would otherwise go past the set.
  if (Kind != tkSet || valeur < 0 || valeur / 8 >= Taille) return false;
  const uint8_t* o = static_cast<const uint8_t*>(p);
  // Value 10 is bit 2 of byte 1.
  return (o[valeur / 8] >> (valeur % 8)) & 1;
}

Chaine TTypeInfo::ValeurEnTexte(const void* p) const {
  // Nested values come back through this method, so a custom text form also applies to fields and
  // elements.
  if (FormeTexte) return FormeTexte->ToStringRepr(p);
  const char* octets = static_cast<const char*>(p);
  switch (Kind) {
    case tkInteger:
    case tkInt64: {
      int64_t v = LireOrdinal(p);
      // Only an unsigned value of eight bytes can exceed int64_t; smaller unsigned ones were
      // already widened without loss.
      return (Signe || Taille < 8) ? plat::IntToStr(v) : plat::UIntToStr(static_cast<uint64_t>(v));
    }
    case tkChar:
      return plat::FromAnsi(std::string_view(octets, 1));
    case tkWChar: {
      char16_t c;
      std::memcpy(&c, p, 2);
      return Chaine(1, c);
    }
    case tkEnumeration: {
      int64_t v = LireOrdinal(p);
      Chaine n = NomValeur(v);
      // A value without a name is shown as its number.
      return n.empty() ? plat::IntToStr(v) : n;
    }
    case tkFloat: {
      if (Taille == 4) {
        float f;
        std::memcpy(&f, p, 4);
        return plat::FloatToStr(f);
      }
      double d;
      std::memcpy(&d, p, 8);
      return plat::FloatToStr(d);
    }
    case tkUString:
      if (TexteCompact) return static_cast<const ChaineCompacte*>(p)->EnChaine();
      return *static_cast<const Chaine*>(p);
    case tkLString:
      return plat::FromAnsi(*static_cast<const std::string*>(p));
    case tkRecord: {
      // Gives "(A=1; B=2)", with fields in the order they were added; in-memory fields are shown
      // too.
      Chaine r = u"(";
      for (size_t i = 0; i < Champs.size(); ++i) {
        if (i) r += u"; ";
        r += Champs[i].Nom + u"=";
        r += Champs[i].Type ? Champs[i].Type->ValeurEnTexte(octets + Champs[i].Offset) : Chaine(u"?");
      }
      return r + u")";
    }
    case tkArray: {
      Chaine r = u"[";
      for (int32_t i = 0; i < NbElements; ++i) {
        if (i) r += u", ";
        // The index is widened before the multiplication, so a large array does not overflow 32
        // bits.
        r += TypeElement ? TypeElement->ValeurEnTexte(octets + static_cast<ptrdiff_t>(i) * TypeElement->Taille)
                         : Chaine(u"?");
      }
      return r + u"]";
    }
    case tkSet: {
      Chaine r = u"[";
      bool premier = true;
      if (TypeElement)
        for (size_t i = 0; i < TypeElement->Valeurs.size(); ++i)
          if (EnsembleContient(p, TypeElement->Valeurs[i])) {
            if (!premier) r += u",";
            r += TypeElement->NomsValeurs[i];
            premier = false;
          }
      return r + u"]";
    }
    case tkDynArray: {
      Chaine r = u"[";
      // The container's C++ type is unknown here, so length and first element come from the
      // accessors in TableauDynamique.
      if (TableauDynamique && TypeElement) {
        size_t n = TableauDynamique->Longueur(p);
        const char* e = static_cast<const char*>(TableauDynamique->Elements(p));
        for (size_t i = 0; i < n; ++i) {
          if (i) r += u", ";
          r += TypeElement->ValeurEnTexte(e + i * static_cast<size_t>(TypeElement->Taille));
        }
      }
      return r + u"]";
    }
    case tkClass:
    case tkInterface:
    case tkPointer: {
      // Shows the address itself and does not follow it, so a nil reference prints like any other.
      const void* q;
      std::memcpy(&q, p, sizeof q);
      return u"$" + plat::IntToHex(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(q)), 16);
    }
    default:
      return u"(" + NomTypeKind(Kind) + u")";
  }
}

template <>
PTypeInfo TypeInfo<bool>() {
  // The initialiser runs once, even with several threads, so each call returns the same address.
  // The two values give the range 0..1, and LireDisposition therefore refuses a Boolean byte of 2.
  static const PTypeInfo t = [] {
    TTypeInfo* b = ConstructionTypeInfo::Nouveau(tkEnumeration, sizeof(bool), std::u16string_view(u"Boolean"));
    ConstructionTypeInfo::AjouterValeur(b, "False", 0);
    ConstructionTypeInfo::AjouterValeur(b, "True", 1);
    ConstructionTypeInfo::Terminer(b);
    return b;
  }();
  return t;
}

// Each specialisation keeps its description in its own static, built on the first request.
#define ZV_TYPEINFO_ENTIER(C, KIND, NOM)             \
  template <>                                        \
  PTypeInfo TypeInfo<C>() {                          \
    static const PTypeInfo t = Entier<C>(KIND, NOM); \
    return t;                                        \
  }

// long and long long are distinct C++ types even at equal width, and each needs its own
// specialisation. There are thus two descriptions named Int64 and two named UInt64, so comparing
// addresses does not tell whether two types share a name.
ZV_TYPEINFO_ENTIER(char16_t, tkWChar, u"Char")
// A byte character is unsigned whatever the sign of the compiler's char.
ZV_TYPEINFO_ENTIER(char, tkChar, u"AnsiChar")
ZV_TYPEINFO_ENTIER(signed char, tkInteger, u"ShortInt")
ZV_TYPEINFO_ENTIER(unsigned char, tkInteger, u"Byte")
ZV_TYPEINFO_ENTIER(int16_t, tkInteger, u"SmallInt")
ZV_TYPEINFO_ENTIER(uint16_t, tkInteger, u"Word")
ZV_TYPEINFO_ENTIER(int32_t, tkInteger, u"Integer")
ZV_TYPEINFO_ENTIER(uint32_t, tkInteger, u"Cardinal")
ZV_TYPEINFO_ENTIER(long, tkInt64, u"Int64")
ZV_TYPEINFO_ENTIER(unsigned long, tkInt64, u"UInt64")
ZV_TYPEINFO_ENTIER(long long, tkInt64, u"Int64")
ZV_TYPEINFO_ENTIER(unsigned long long, tkInt64, u"UInt64")
#undef ZV_TYPEINFO_ENTIER

#define ZV_TYPEINFO_SIMPLE(C, KIND, NOM)                                                       \
  template <>                                                                                  \
  PTypeInfo TypeInfo<C>() {                                                                    \
    static const PTypeInfo t = [] {                                                            \
      TTypeInfo* i = ConstructionTypeInfo::Nouveau(KIND, sizeof(C), std::u16string_view(NOM)); \
      ConstructionTypeInfo::Terminer(i);                                                       \
      return i;                                                                                \
    }();                                                                                       \
    return t;                                                                                  \
  }

ZV_TYPEINFO_SIMPLE(float, tkFloat, u"Single")
ZV_TYPEINFO_SIMPLE(double, tkFloat, u"Double")
ZV_TYPEINFO_SIMPLE(TDateTime, tkFloat, u"TDateTime")
ZV_TYPEINFO_SIMPLE(Chaine, tkUString, u"string")
ZV_TYPEINFO_SIMPLE(std::string, tkLString, u"AnsiString")
ZV_TYPEINFO_SIMPLE(void*, tkPointer, u"Pointer")
#undef ZV_TYPEINFO_SIMPLE
