// Domain text and its conversions at the edges.
//
// Every text of the system is a `Chaine` of UTF-16 code units. Lengths,
// positions, short-string capacities and sorted orders are all counted in
// UTF-16 units, because the product's other programs and its files count
// them so: a text cut or sorted here is cut or sorted the same way there.
// UTF-8 and the single-byte code page exist only at the edges: wire, files,
// XML, HTTP.
//
// Thread contract: free functions, safe for concurrent use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using Chaine = std::u16string;

namespace plat {

// UTF-8 <-> UTF-16. Invalid UTF-8 sequences decode to U+FFFD; unpaired
// surrogates encode as U+FFFD.
std::string ToUtf8(std::u16string_view s);
Chaine FromUtf8(std::string_view s);
// The same into out, whose storage is kept when it is large enough.
void FromUtf8(std::string_view s, Chaine& out);
// The same into the room at out, which holds at least s.size() units (a
// text never decodes to more units than it has bytes); answers the number
// of units written.
size_t FromUtf8Dans(std::string_view s, char16_t* out);

// Upper case with the whole of Unicode's simple case mapping (the rules of
// the languages the product serves); surrogates pass unchanged.
char16_t ToUpper(char16_t c);
Chaine ToUpper(std::u16string_view s);

// Plain ASCII/Latin-1 literal helper for tests and constants written in
// source as UTF-8: same as FromUtf8.
inline Chaine U(std::string_view s) { return FromUtf8(s); }

}  // namespace plat
