// Byte encodings of text at the edges: the single-byte code page, UTF-16 in
// either byte order, and byte-order-mark detection for files.
//
// The single-byte code page stands for the system's ANSI code page. This
// system always uses Windows-1252 for it, for writing and for reading alike:
// bytes 0x00-0x7F and 0xA0-0xFF are the same code points, 0x80-0x9F hold the
// typographic characters of that code page, and the five bytes it leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the code point of the
// same value so that every byte string decodes and encodes back unchanged.
//
// Thread contract: free functions, safe for concurrent use.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/text/Text.h"

namespace plat {

// Text -> code page bytes, one byte per character; a character the code page
// lacks (including a surrogate pair, which counts as one character) becomes '?'.
std::string ToAnsi(std::u16string_view s);
// Code page bytes -> text; every byte decodes to one UTF-16 unit.
Chaine FromAnsi(std::string_view s);

// UTF-16 code units as bytes, little- or big-endian. Decoding an odd number of
// bytes turns the lone final byte into U+FFFD.
std::string ToUtf16LE(std::u16string_view s);
std::string ToUtf16BE(std::u16string_view s);
Chaine FromUtf16LE(std::string_view bytes);
Chaine FromUtf16BE(std::string_view bytes);

enum class TextEncoding { Ansi, Utf8, Utf16LE, Utf16BE };

// Looks for a byte-order mark at the start of `bytes`: EF BB BF (UTF-8),
// FF FE (UTF-16LE), FE FF (UTF-16BE). Returns the encoding it names and sets
// *bomLength to the mark's size; without a mark returns Ansi and sets
// *bomLength to 0. `bomLength` may be null.
TextEncoding DetectBom(std::string_view bytes, size_t* bomLength);

// Decodes a file's bytes: the encoding named by its byte-order mark (the mark
// is not part of the result), else `fallback`. *detected, when given, receives
// the encoding actually used.
Chaine DecodeText(std::string_view bytes, TextEncoding fallback = TextEncoding::Utf8,
                  TextEncoding* detected = nullptr);

// Encodes text; with `withBom` the matching byte-order mark comes first
// (the code page has none, so `withBom` is ignored for Ansi).
std::string EncodeText(std::u16string_view s, TextEncoding encoding, bool withBom);

}  // namespace plat
