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

Chaine ToLowerInvariant(std::u16string_view s);

}  // namespace plat
