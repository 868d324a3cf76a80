#include "platform/locale/Collation.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/uniset.h>
#include <unicode/usetiter.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace plat {
namespace {

icu::Locale LocaleUtilisateur() {
  icu::Locale l = icu::Locale::getDefault();
  const char* langue = l.getLanguage();
  // ICU maps the C/POSIX locale to en_US_POSIX, whose collation orders by
  // code point; the root collation is the sound stand-in for "no locale".
  if (langue == nullptr || *langue == 0 || std::string_view(l.getName()) == "en_US_POSIX")
    return icu::Locale::getRoot();
  return l;
}

std::unique_ptr<icu::Collator> CreerCollateur(icu::Collator::ECollationStrength force) {
  UErrorCode err = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(LocaleUtilisateur(), err));
  if (U_FAILURE(err) || !c) {
    err = U_ZERO_ERROR;
    c.reset(icu::Collator::createInstance(icu::Locale::getRoot(), err));
  }
  if (c) c->setStrength(force);
  return c;
}

char16_t Minuscule(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c | 0x20) : c; }

// The printable characters of ASCII by the collator's order, case aside:
// rank 1 for the first, 0 for any character outside them. Where each of
// them carries one primary weight and no contraction (checked by
// RangsValables), two texts of them compare by these ranks alone.
struct TypeRangsAscii {
  uint8_t Rangs[128] = {};

  // -1, 0 or 1 as the collator answers, 2 when a pair of different
  // characters without ranks takes part before the texts differ. The same
  // characters weigh the same at every level (whatever they are), so the
  // first pair of ranks that differs decides, a text that is another's
  // beginning followed by a ranked character comes first, and between equal
  // ranks the first difference of case decides at the third level (lower
  // case first).
  int Comparer(std::u16string_view a, std::u16string_view b, CaseMode mode) const {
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
      if (a[i] != b[i]) return a[i] == Minuscule(a[i]) ? -1 : 1;
    return 0;
  }
  uint8_t Rang(char16_t c) const { return c < 128 ? Rangs[c] : 0; }
  // The first position from ADebut where the texts differ, AFin when none
  // before: four characters at a time.
  static size_t PremiereDifference(std::u16string_view a, std::u16string_view b, size_t ADebut, size_t AFin) {
    size_t i = ADebut;
    for (; i + 4 <= AFin; i += 4) {
      uint64_t x, y;
      std::memcpy(&x, a.data() + i, sizeof x);
      std::memcpy(&y, b.data() + i, sizeof y);
      if (x != y) {
        if constexpr (std::endian::native == std::endian::little) return i + static_cast<size_t>(std::countr_zero(x ^ y)) / 16;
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
  void Calculer(const icu::Collator& c, CaseMode mode) {
    if (!Permis(c)) return;
    std::u16string minuscules;
    for (char16_t x = 0x20; x < 0x7F; ++x)
      if (x == Minuscule(x)) minuscules.push_back(x);
    UErrorCode err = U_ZERO_ERROR;
    auto comparer = [&](std::u16string_view g, std::u16string_view d) {
      return static_cast<int>(
          c.compare(g.data(), static_cast<int32_t>(g.size()), d.data(), static_cast<int32_t>(d.size()), err));
    };
    std::stable_sort(minuscules.begin(), minuscules.end(), [&](char16_t x, char16_t y) {
      return comparer(std::u16string_view(&x, 1), std::u16string_view(&y, 1)) < 0;
    });
    uint8_t rang = 0;
    for (size_t i = 0; i < minuscules.size(); ++i) {
      if (i == 0 || comparer(std::u16string_view(&minuscules[i - 1], 1), std::u16string_view(&minuscules[i], 1)) != 0)
        ++rang;
      Rangs[minuscules[i]] = rang;
    }
    for (char16_t x = u'A'; x <= u'Z'; ++x) Rangs[x] = Rangs[Minuscule(x)];
    // A character that any pair finds answered otherwise loses its rank
    // (with its other case), until every pair left agrees.
    for (bool ecart = true; ecart;) {
      ecart = false;
      for (char16_t x = 0x20; x < 0x7F; ++x)
        for (char16_t y = x; y < 0x7F; ++y) {
          if (Rangs[x] == 0 || Rangs[y] == 0) continue;
          const std::u16string g{x, y}, d{y, x};
          for (const auto& [l, r] : {std::pair<size_t, size_t>{1, 1}, {2, 2}, {2, 1}, {1, 2}}) {
            const std::u16string_view gv(g.data(), l), dv(d.data(), r);
            if (comparer(gv, dv) == Comparer(gv, dv, mode) && U_SUCCESS(err)) continue;
            if (U_FAILURE(err)) {
              std::fill(std::begin(Rangs), std::end(Rangs), uint8_t{0});
              return;
            }
            for (char16_t z : {x, y}) Rangs[z] = Rangs[Minuscule(z)] = Rangs[z >= u'a' && z <= u'z' ? z - 0x20 : z] = 0;
            ecart = true;
            break;
          }
        }
    }
  }

 private:
  static bool Permis(const icu::Collator& c) {
    UErrorCode err = U_ZERO_ERROR;
    if (c.getAttribute(UCOL_NUMERIC_COLLATION, err) != UCOL_OFF || c.getAttribute(UCOL_CASE_LEVEL, err) != UCOL_OFF ||
        c.getAttribute(UCOL_ALTERNATE_HANDLING, err) != UCOL_NON_IGNORABLE)
      return false;
    const UColAttributeValue premiere = c.getAttribute(UCOL_CASE_FIRST, err);
    if (premiere != UCOL_OFF && premiere != UCOL_LOWER_FIRST) return false;
    std::unique_ptr<icu::UnicodeSet> adaptes(c.getTailoredSet(err));
    if (U_FAILURE(err) || !adaptes) return false;
    for (icu::UnicodeSetIterator it(*adaptes); it.next();) {
      const icu::UnicodeString& s = it.getString();
      if (!s.isEmpty() && s.char32At(0) < 0x80) return false;
    }
    return true;
  }
};

// A collator and the ranks that let texts of printable ASCII skip it.
struct TypeCollateur {
  std::unique_ptr<icu::Collator> Collateur;
  TypeRangsAscii Ascii;
  TypeCollateur(icu::Collator::ECollationStrength AForce, CaseMode AMode) : Collateur(CreerCollateur(AForce)) {
    if (Collateur) Ascii.Calculer(*Collateur, AMode);
  }
};

const TypeCollateur& Collateur(CaseMode mode) {
  static const TypeCollateur sensible(icu::Collator::TERTIARY, CaseMode::Sensitive);
  static const TypeCollateur insensible(icu::Collator::SECONDARY, CaseMode::Insensitive);
  return mode == CaseMode::Sensitive ? sensible : insensible;
}

int Ordinal(std::u16string_view a, std::u16string_view b) {
  int r = a.compare(b);
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

}  // namespace

int CompareLocale(std::u16string_view a, std::u16string_view b, CaseMode mode) {
  const TypeCollateur& t = Collateur(mode);
  const icu::Collator* c = t.Collateur.get();
  if (c == nullptr) return Ordinal(a, b);
  // Names and codes in ASCII, most of the keys compared, need no collation
  // elements.
  if (const int r = t.Ascii.Comparer(a, b, mode); r != 2) return r;
  UErrorCode err = U_ZERO_ERROR;
  UCollationResult r = c->compare(a.data(), static_cast<int32_t>(a.size()), b.data(),
                                  static_cast<int32_t>(b.size()), err);
  if (U_FAILURE(err)) return Ordinal(a, b);
  return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

Chaine ToLowerInvariant(std::u16string_view s) {
  if (s.empty()) return Chaine();
  std::vector<UChar> out(s.size() + 8);
  for (int essai = 0; essai < 2; ++essai) {
    UErrorCode err = U_ZERO_ERROR;
    int32_t n = u_strToLower(out.data(), static_cast<int32_t>(out.size()), s.data(),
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
