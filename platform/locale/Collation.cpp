#include "platform/locale/Collation.h"

#include <unicode/ucol.h>
#include <unicode/uloc.h>
#include <unicode/uset.h>
#include <unicode/ustring.h>
#include <unicode/uvernum.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/system/LazyLibrary.h"

namespace plat {
namespace {

// ICU is opened on the first comparison (or the first lower-casing of a text
// that is not plain ASCII): the program's start needs neither. libicui18n
// brings libicuuc with it, and the functions of both are found through it.
// Where ICU cannot be opened, texts compare by code unit, as where no
// collator can be made, and only ASCII letters lower-case.
struct Fonctions {
#define ZV_ICU_FONCTIONS(X)                                                                                         \
  X(uloc_getDefault) X(uloc_getLanguage) X(ucol_open) X(ucol_setStrength) X(ucol_strcoll) X(u_strToLower)          \
  X(ucol_getAttribute) X(ucol_getTailoredSet) X(uset_getItemCount) X(uset_getItem) X(uset_close) X(ucol_strcollUTF8)
#define ZV_CHAMP(f) decltype(&::f) f = nullptr;
  ZV_ICU_FONCTIONS(ZV_CHAMP)
#undef ZV_CHAMP
  bool Ouvert = false;
};

const Fonctions& Icu() {
  static const Fonctions f = [] {
    static LazyLibrary bibliotheque("libicui18n.so." U_ICU_VERSION_SHORT);
    Fonctions r;
    try {
#define ZV_RESOUDRE(f) r.f = bibliotheque.Function<decltype(&::f)>(ZV_NOM_SYMBOLE(f));
      ZV_ICU_FONCTIONS(ZV_RESOUDRE)
#undef ZV_RESOUDRE
      r.Ouvert = true;
    } catch (const LibraryError& e) {
      // Said once, on the standard error: orders then differ from the locale's.
      std::fprintf(stderr, "%s: texts compare by code unit\n", e.what());
      r = Fonctions{};
    }
    return r;
  }();
  return f;
}

// The user's locale. ICU maps the C/POSIX locale to en_US_POSIX, whose
// collation orders by code point; the root collation is the sound stand-in
// for "no locale".
const char* LocaleUtilisateur(const Fonctions& icu) {
  const char* nom = icu.uloc_getDefault();
  char langue[16] = {};
  UErrorCode err = U_ZERO_ERROR;
  icu.uloc_getLanguage(nom, langue, sizeof langue, &err);
  if (nom == nullptr || U_FAILURE(err) || langue[0] == 0 || std::string_view(nom) == "en_US_POSIX") return "";
  return nom;
}

UCollator* CreerCollateur(UCollationStrength force) {
  const Fonctions& icu = Icu();
  if (!icu.Ouvert) return nullptr;
  UErrorCode err = U_ZERO_ERROR;
  UCollator* c = icu.ucol_open(LocaleUtilisateur(icu), &err);
  if (U_FAILURE(err) || !c) {
    err = U_ZERO_ERROR;
    c = icu.ucol_open("", &err);
    if (U_FAILURE(err)) c = nullptr;
  }
  if (c) icu.ucol_setStrength(c, force);
  return c;
}

char16_t Minuscule(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c | 0x20) : c; }

// The printable characters of ASCII by the collator's order, case aside:
// rank 1 for the first, 0 for any character outside them. Where each of
// them carries one primary weight and no contraction (checked by Calculer),
// two texts compare by these ranks alone where they first differ.
struct TypeRangsAscii {
  uint8_t Rangs[128] = {};

  // -1, 0 or 1 as the collator answers, 2 when a pair of different
  // characters without ranks takes part before the texts differ. The same
  // characters weigh the same at every level (whatever they are), so the
  // first pair of ranks that differs decides, a text that is another's
  // beginning followed by a ranked character comes first, and between equal
  // ranks the first difference of case decides at the third level (lower
  // case first).
  // The same over the texts in UTF-8, byte by byte: a multibyte character
  // is of bytes beyond ASCII, which have no rank, and the bytes before the
  // first difference are whole characters of both texts.
  template <class C>
  int Comparer(std::basic_string_view<C> a, std::basic_string_view<C> b, CaseMode mode) const {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0;; ++i) {
      i = PremiereDifference(a, b, i, n);
      if (i == n) break;
      const uint8_t x = Rang(a[i]), y = Rang(b[i]);
      if (x == 0 || y == 0) return 2;
      if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() != b.size()) {
      if (Rang(a.size() > n ? a[n] : b[n]) == 0) return 2;
      return a.size() < b.size() ? -1 : 1;
    }
    if (mode == CaseMode::Insensitive) return 0;
    for (size_t i = 0; i < n; ++i)
      if (a[i] != b[i]) return Unite(a[i]) == Minuscule(Unite(a[i])) ? -1 : 1;
    return 0;
  }
  uint8_t Rang(char16_t c) const { return c < 128 ? Rangs[c] : 0; }
  uint8_t Rang(char c) const { return Rang(Unite(c)); }
  static char16_t Unite(char16_t c) { return c; }
  static char16_t Unite(char c) { return static_cast<unsigned char>(c); }
  // The first position from ADebut where the texts differ, AFin when none
  // before: eight bytes at a time.
  template <class C>
  static size_t PremiereDifference(std::basic_string_view<C> a, std::basic_string_view<C> b, size_t ADebut,
                                   size_t AFin) {
    constexpr size_t parMot = sizeof(uint64_t) / sizeof(C);
    size_t i = ADebut;
    for (; i + parMot <= AFin; i += parMot) {
      uint64_t x, y;
      std::memcpy(&x, a.data() + i, sizeof x);
      std::memcpy(&y, b.data() + i, sizeof y);
      if (x != y) {
        if constexpr (std::endian::native == std::endian::little)
          return i + static_cast<size_t>(std::countr_zero(x ^ y)) / (8 * sizeof(C));
        break;
      }
    }
    while (i < AFin && a[i] == b[i]) ++i;
    return i;
  }

  // Ranks from the collator, kept only when it answers as Comparer does:
  // no ASCII character tailored by the locale (nor a contraction starting
  // with one), punctuation not ignorable, no numeric ordering, no case
  // level, lower case first, and every pair of the characters, alone and
  // in two-character texts, compared alike. A character that any pair finds
  // answered otherwise gets no rank.
  void Calculer(const Fonctions& icu, const UCollator* c, CaseMode mode) {
    if (!Permis(icu, c)) return;
    auto comparer = [&](std::u16string_view g, std::u16string_view d) {
      return static_cast<int>(icu.ucol_strcoll(c, g.data(), static_cast<int32_t>(g.size()), d.data(),
                                               static_cast<int32_t>(d.size())));
    };
    std::u16string minuscules;
    for (char16_t x = 0x20; x < 0x7F; ++x)
      if (x == Minuscule(x)) minuscules.push_back(x);
    std::stable_sort(minuscules.begin(), minuscules.end(), [&](char16_t x, char16_t y) {
      return comparer(std::u16string(1, x), std::u16string(1, y)) < 0;
    });
    uint8_t rang = 0;
    for (size_t i = 0; i < minuscules.size(); ++i) {
      if (i == 0 || comparer(std::u16string(1, minuscules[i - 1]), std::u16string(1, minuscules[i])) != 0) ++rang;
      Rangs[minuscules[i]] = rang;
    }
    for (char16_t x = u'A'; x <= u'Z'; ++x) Rangs[x] = Rangs[Minuscule(x)];
    for (bool ecart = true; ecart;) {
      ecart = false;
      for (char16_t x = 0x20; x < 0x7F; ++x)
        for (char16_t y = x; y < 0x7F; ++y) {
          if (Rangs[x] == 0 || Rangs[y] == 0) continue;
          const std::u16string g{x, y}, d{y, x};
          for (const auto& [l, r] : {std::pair<size_t, size_t>{1, 1}, {2, 2}, {2, 1}, {1, 2}}) {
            const std::u16string_view gv(g.data(), l), dv(d.data(), r);
            if (comparer(gv, dv) == Comparer(gv, dv, mode)) continue;
            for (char16_t z : {x, y}) {
              Rangs[z] = 0;
              Rangs[z >= u'a' && z <= u'z' ? z - 0x20 : (z >= u'A' && z <= u'Z' ? z + 0x20 : z)] = 0;
            }
            ecart = true;
            break;
          }
        }
    }
  }

 private:
  static bool Permis(const Fonctions& icu, const UCollator* c) {
    UErrorCode err = U_ZERO_ERROR;
    if (icu.ucol_getAttribute(c, UCOL_NUMERIC_COLLATION, &err) != UCOL_OFF ||
        icu.ucol_getAttribute(c, UCOL_CASE_LEVEL, &err) != UCOL_OFF ||
        icu.ucol_getAttribute(c, UCOL_ALTERNATE_HANDLING, &err) != UCOL_NON_IGNORABLE)
      return false;
    const UColAttributeValue premiere = icu.ucol_getAttribute(c, UCOL_CASE_FIRST, &err);
    if (U_FAILURE(err) || (premiere != UCOL_OFF && premiere != UCOL_LOWER_FIRST)) return false;
    USet* adaptes = icu.ucol_getTailoredSet(c, &err);
    if (U_FAILURE(err) || !adaptes) return false;
    bool permis = true;
    const int32_t n = icu.uset_getItemCount(adaptes);
    for (int32_t i = 0; i < n && permis; ++i) {
      UChar32 debut = 0, fin = 0;
      UChar texte[64];
      UErrorCode e = U_ZERO_ERROR;
      const int32_t longueur = icu.uset_getItem(adaptes, i, &debut, &fin, texte, 64, &e);
      // A range of characters, or a string (its first character).
      permis = U_SUCCESS(e) && (longueur == 0 ? debut >= 0x80 : texte[0] >= 0x80);
    }
    icu.uset_close(adaptes);
    return permis;
  }
};

// A collator and the ranks that let texts of printable ASCII skip it; made
// once and kept for the process's life.
struct TypeCollateur {
  const UCollator* Collateur;
  TypeRangsAscii Ascii;
  TypeCollateur(UCollationStrength AForce, CaseMode AMode) : Collateur(CreerCollateur(AForce)) {
    if (Collateur) Ascii.Calculer(Icu(), Collateur, AMode);
  }
};

const TypeCollateur& CreerCollateurs(CaseMode mode) {
  static const TypeCollateur sensible(UCOL_TERTIARY, CaseMode::Sensitive);
  static const TypeCollateur insensible(UCOL_SECONDARY, CaseMode::Insensitive);
  return mode == CaseMode::Sensitive ? sensible : insensible;
}

// Each mode's collator once made: every comparison asks for it, and a
// plain load of the pointer costs less than the guard of a local static.
std::atomic<const TypeCollateur*> CollateursFaits[2] = {};

[[gnu::noinline]] const TypeCollateur& FaireCollateur(CaseMode mode, std::atomic<const TypeCollateur*>& AFait) {
  const TypeCollateur& t = CreerCollateurs(mode);
  AFait.store(&t, std::memory_order_release);
  return t;
}

// Inline: every comparison of texts asks for it.
inline const TypeCollateur& Collateur(CaseMode mode) {
  std::atomic<const TypeCollateur*>& fait = CollateursFaits[mode == CaseMode::Sensitive ? 0 : 1];
  if (const TypeCollateur* t = fait.load(std::memory_order_acquire)) [[likely]] return *t;
  return FaireCollateur(mode, fait);
}

int Ordinal(std::u16string_view a, std::u16string_view b) {
  int r = a.compare(b);
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// ASCII's lower case, which is every locale's but the Turkic ones' (and so
// the root locale's): the names of fields, tables and keys lower-case so,
// without calling on ICU.
bool MinusculesAscii(std::u16string_view s, Chaine& out) {
  for (char16_t c : s)
    if (c >= 0x80) return false;
  out.assign(s);
  for (char16_t& c : out)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + (u'a' - u'A'));
  return true;
}

}  // namespace

int CompareLocale(std::u16string_view a, std::u16string_view b, CaseMode mode) {
  const TypeCollateur& t = Collateur(mode);
  const UCollator* c = t.Collateur;
  if (c == nullptr) return Ordinal(a, b);
  // Names and codes in ASCII, most of the keys compared, need no collation
  // elements.
  if (const int r = t.Ascii.Comparer(a, b, mode); r != 2) return r;
  return CompareLocaleParLeCollateur(a, b, mode);
}

int CompareLocaleAscii(std::string_view a, std::string_view b, CaseMode mode) {
  const TypeCollateur& t = Collateur(mode);
  // Identical texts are equal for the ranks too (no difference is found).
  if (t.Collateur) return t.Ascii.Comparer(a, b, mode);
  return a == b ? 0 : 2;
}

namespace {
constexpr int KPositionsImage = 9;
constexpr uint64_t KInconnu = 127;
// The bits of position p, from the high bits (bit 63 stays 0).
constexpr int DecalagePosition(int p) { return 56 - 7 * p; }
}  // namespace

void ImageTextesAscii::Mettre(uint64_t AValeur) {
  FMot |= AValeur << DecalagePosition(FPositions++);
}

void ImageTextesAscii::Ajouter(std::string_view AUtf8, CaseMode AMode) {
  const TypeCollateur& t = Collateur(AMode);
  if (!t.Collateur) {
    Terminer();
    return;
  }
  for (const char c : AUtf8) {
    if (FPositions == KPositionsImage) return;
    const uint8_t rang = t.Ascii.Rang(c);
    if (rang == 0 || rang >= KInconnu) {
      Terminer();
      return;
    }
    Mettre(rang);
  }
  if (FPositions < KPositionsImage) Mettre(0);
  if (AMode == CaseMode::Sensitive) Terminer();
}

uint64_t ImageTextesAscii::Terminer() {
  while (FPositions < KPositionsImage) Mettre(KInconnu);
  return FMot;
}

int CompareImagesAscii(uint64_t a, uint64_t b) {
  const uint64_t x = a ^ b;
  if (x == 0) return 2;
  const int p = (std::countl_zero(x) - 1) / 7;
  const int d = DecalagePosition(p);
  if (((a >> d) & KInconnu) == KInconnu || ((b >> d) & KInconnu) == KInconnu) return 2;
  return a < b ? -1 : 1;
}

int CompareLocaleParLeCollateur(std::u16string_view a, std::u16string_view b, CaseMode mode) {
  const UCollator* c = Collateur(mode).Collateur;
  if (c == nullptr) return Ordinal(a, b);
  UCollationResult r = Icu().ucol_strcoll(c, a.data(), static_cast<int32_t>(a.size()), b.data(),
                                          static_cast<int32_t>(b.size()));
  return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

int CompareLocaleUtf8ParLeCollateur(std::string_view a, std::string_view b, CaseMode mode) {
  const UCollator* c = Collateur(mode).Collateur;
  if (c == nullptr) return 2;
  // A lone surrogate's three bytes (ED A0..BF) are no UTF-8: the collator
  // would take them for U+FFFD, where the UTF-16 text holds the unit itself.
  auto surrogat = [](std::string_view s) {
    for (size_t i = s.find('\xED'); i != std::string_view::npos && i + 1 < s.size(); i = s.find('\xED', i + 1))
      if (static_cast<unsigned char>(s[i + 1]) >= 0xA0) return true;
    return false;
  };
  if (surrogat(a) || surrogat(b)) return 2;
  UErrorCode err = U_ZERO_ERROR;
  const UCollationResult r = Icu().ucol_strcollUTF8(c, a.data(), static_cast<int32_t>(a.size()), b.data(),
                                                    static_cast<int32_t>(b.size()), &err);
  if (U_FAILURE(err)) return 2;
  return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

Chaine ToLowerInvariant(std::u16string_view s) {
  Chaine ascii;
  if (MinusculesAscii(s, ascii)) return ascii;
  const Fonctions& icu = Icu();
  if (!icu.Ouvert) return Chaine(s);
  std::vector<UChar> out(s.size() + 8);
  for (int essai = 0; essai < 2; ++essai) {
    UErrorCode err = U_ZERO_ERROR;
    int32_t n = icu.u_strToLower(out.data(), static_cast<int32_t>(out.size()), s.data(),
                                 static_cast<int32_t>(s.size()), "", &err);
    if (err == U_BUFFER_OVERFLOW_ERROR) {
      out.resize(static_cast<size_t>(n));
      continue;
    }
    if (U_FAILURE(err)) break;
    return Chaine(out.data(), static_cast<size_t>(n));
  }
  return Chaine(s);
}

}  // namespace plat
