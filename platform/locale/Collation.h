// Locale-aware text comparison and case mapping.
//
// `CompareLocale` orders texts as the user's default locale collates them
// (the locale named by the environment: LC_ALL, LC_COLLATE, LANG). Where the
// environment names no language (the "C" or "POSIX" locale), the root
// collation of the Unicode collation algorithm stands in, so that letters
// still order alphabetically and the case-insensitive form ignores case.
// Case-sensitive comparison distinguishes case as a tertiary difference
// ("a" < "A" < "b"); the case-insensitive form ignores case but not accents.
//
// `ToLowerInvariant` lower-cases a text with the root locale's rules (no
// language-specific mappings such as the Turkish dotless i).
//
// Thread contract: free functions, safe for concurrent use (the collators are
// created once and only read afterwards).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/text/Text.h"

namespace plat {

enum class CaseMode { Sensitive, Insensitive };

// -1, 0 or 1. Texts that differ first at printable ASCII characters (those
// of them the collator orders by one weight each) compare by the
// collator's order of those characters, without its collation elements.
int CompareLocale(std::u16string_view a, std::u16string_view b, CaseMode mode);
// CompareLocale's answer for two texts in UTF-8 where the ranks of ASCII
// decide it (identical texts too), 2 where it needs the collator: the
// caller then compares the texts in UTF-16.
int CompareLocaleAscii(std::string_view a, std::string_view b, CaseMode mode);
// The same answer, always from the collator's collation elements.
int CompareLocaleParLeCollateur(std::u16string_view a, std::u16string_view b, CaseMode mode);
// The collator's answer for two texts in UTF-8, as CompareLocaleParLeCollateur
// gives it for the same texts in UTF-16, without converting them; 2 where it
// needs the UTF-16 texts: no collator (texts then compare by code unit), or
// a lone surrogate encoded as its code point's three bytes in either.
int CompareLocaleUtf8ParLeCollateur(std::string_view a, std::string_view b, CaseMode mode);

// An image in 64 bits of the leading characters of a key's texts, which
// orders two keys without reading them again where the collator's ranks of
// ASCII decide (see CompareLocaleAscii): nine positions of 7 bits, the
// first in the high bits; a position holds a character's rank, 0 for the
// end of a text (which comes before any ranked character), or "unknown"
// from the first character without a rank on, after a case-sensitive
// text's end (case may decide there), after the last text and where no
// collator is at hand.
class ImageTextesAscii {
 public:
  // The next key field's text, in UTF-8, compared in that mode.
  void Ajouter(std::string_view AUtf8, CaseMode AMode);
  // The image, its positions not filled unknown.
  uint64_t Terminer();

 private:
  void Mettre(uint64_t AValeur);
  uint64_t FMot = 0;
  int FPositions = 0;
};
// -1 or 1 where the first position at which two images differ holds a
// known value in both (the keys' order), 2 otherwise (equal images
// included): the keys must then be compared.
int CompareImagesAscii(uint64_t a, uint64_t b);

Chaine ToLowerInvariant(std::u16string_view s);

}  // namespace plat
