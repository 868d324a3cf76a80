#include "platform/locale/Collation.h"

#include <unicode/ucol.h>
#include <unicode/uloc.h>
#include <unicode/ustring.h>
#include <unicode/uvernum.h>

#include <cstdio>
#include <string_view>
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
#define ZV_ICU_FONCTIONS(X) X(uloc_getDefault) X(uloc_getLanguage) X(ucol_open) X(ucol_setStrength) X(ucol_strcoll) X(u_strToLower)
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

// The collators are made once and kept for the process's life.
const UCollator* Collateur(CaseMode mode) {
  static const UCollator* const sensible = CreerCollateur(UCOL_TERTIARY);
  static const UCollator* const insensible = CreerCollateur(UCOL_SECONDARY);
  return mode == CaseMode::Sensitive ? sensible : insensible;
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
  const UCollator* c = Collateur(mode);
  if (c == nullptr) return Ordinal(a, b);
  UCollationResult r = Icu().ucol_strcoll(c, a.data(), static_cast<int32_t>(a.size()), b.data(),
                                          static_cast<int32_t>(b.size()));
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
