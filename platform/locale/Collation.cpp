#include "platform/locale/Collation.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/ucol.h>
#include <unicode/uiter.h>
#include <unicode/ustring.h>

#include <memory>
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

const icu::Collator* Collateur(CaseMode mode) {
  static const std::unique_ptr<icu::Collator> sensible = CreerCollateur(icu::Collator::TERTIARY);
  static const std::unique_ptr<icu::Collator> insensible = CreerCollateur(icu::Collator::SECONDARY);
  return mode == CaseMode::Sensitive ? sensible.get() : insensible.get();
}

int Ordinal(std::u16string_view a, std::u16string_view b) {
  int r = a.compare(b);
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

}  // namespace

int CompareLocale(std::u16string_view a, std::u16string_view b, CaseMode mode) {
  const icu::Collator* c = Collateur(mode);
  if (c == nullptr) return Ordinal(a, b);
  UErrorCode err = U_ZERO_ERROR;
  UCollationResult r = c->compare(a.data(), static_cast<int32_t>(a.size()), b.data(),
                                  static_cast<int32_t>(b.size()), err);
  if (U_FAILURE(err)) return Ordinal(a, b);
  return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

uint64_t ImageLocale(std::u16string_view s, CaseMode mode) {
  const icu::Collator* c = Collateur(mode);
  if (c == nullptr) {
    // Code point order: the first four code units.
    uint64_t r = 0;
    for (size_t i = 0; i < 4; ++i) r = (r << 16) | (i < s.size() ? s[i] : 0);
    return r;
  }
  UCharIterator iter;
  uiter_setString(&iter, s.data(), static_cast<int32_t>(s.size()));
  uint32_t etat[2] = {0, 0};
  uint8_t octets[8] = {};
  UErrorCode err = U_ZERO_ERROR;
  // The collator is only read: the call keeps its state in etat.
  ucol_nextSortKeyPart(const_cast<icu::Collator*>(c)->toUCollator(), &iter, etat, octets, 8, &err);
  if (U_FAILURE(err)) return 0;
  uint64_t r = 0;
  for (uint8_t o : octets) r = (r << 8) | o;
  return r;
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
