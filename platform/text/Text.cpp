#include "platform/text/Text.h"

#include <cstring>
#include <cwctype>
#include <locale.h>
#include <iterator>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat {

std::string ToUtf8(std::u16string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    uint32_t c = s[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

Chaine FromUtf8(std::string_view s) {
  Chaine out;
  FromUtf8(s, out);
  return out;
}

namespace {
// Decodes the n bytes b8 into o, which has room for n units (never more
// UTF-16 units than bytes); answers the units written.
// At the start of a cache line, as the base reader's loop: every text read
// goes through this loop, and its speed then does not hang on where the
// linker happens to put it.
__attribute__((aligned(64))) size_t DecoderUtf8(const uint8_t* b8, size_t n, char16_t* const debut) {
  char16_t* o = debut;
  size_t i = 0;
  auto cont = [&](size_t k) { return k < n && (b8[k] & 0xC0) == 0x80; };
  while (i < n) {
    // Runs of ASCII, the most of the system's texts: sixteen bytes at a time
    // (all sixteen are widened, the position moves past the ASCII ones: o
    // never runs ahead of i, so the room of n units holds the sixteen),
    // eight, then byte by byte up to the next other character.
#if defined(__SSE2__)
    while (i + 16 <= n) {
      const __m128i seize = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b8 + i));
      const __m128i zero = _mm_setzero_si128();
      _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_unpacklo_epi8(seize, zero));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 8), _mm_unpackhi_epi8(seize, zero));
      const unsigned autres = static_cast<unsigned>(_mm_movemask_epi8(seize));
      const unsigned ascii = autres ? static_cast<unsigned>(__builtin_ctz(autres)) : 16u;
      o += ascii;
      i += ascii;
      if (ascii < 16) break;
    }
    if (i + 8 <= n) {
      const __m128i huit = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b8 + i));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_unpacklo_epi8(huit, _mm_setzero_si128()));
      const unsigned autres = static_cast<unsigned>(_mm_movemask_epi8(huit)) & 0xFFu;
      const unsigned ascii = autres ? static_cast<unsigned>(__builtin_ctz(autres)) : 8u;
      o += ascii;
      i += ascii;
    }
#else
    while (i + 8 <= n) {
      uint64_t huit;
      std::memcpy(&huit, b8 + i, 8);
      if (huit & 0x8080808080808080u) break;
      for (int k = 0; k < 8; ++k) o[k] = b8[i + k];
      o += 8;
      i += 8;
    }
#endif
    if (i + 4 <= n) {
      uint32_t quatre;
      std::memcpy(&quatre, b8 + i, 4);
      if (!(quatre & 0x80808080u)) {
        for (int k = 0; k < 4; ++k) o[k] = b8[i + k];
        o += 4;
        i += 4;
      }
    }
    while (i < n && b8[i] < 0x80) *o++ = b8[i++];
    if (i >= n) break;
    const uint8_t b = b8[i];
    // The accented Latin letters, the most of the others: two bytes.
    if (b >= 0xC2 && b < 0xE0 && i + 1 < n && (b8[i + 1] & 0xC0) == 0x80) {
      *o++ = static_cast<char16_t>(((b & 0x1Fu) << 6) | (b8[i + 1] & 0x3Fu));
      i += 2;
      continue;
    }
    uint32_t c;
    size_t len;
    if ((b & 0xE0) == 0xC0 && cont(i + 1)) {
      c = ((b & 0x1Fu) << 6) | (b8[i + 1] & 0x3Fu);
      len = 2;
      if (c < 0x80) c = 0xFFFD;
    } else if ((b & 0xF0) == 0xE0 && cont(i + 1) && cont(i + 2)) {
      c = ((b & 0x0Fu) << 12) | ((b8[i + 1] & 0x3Fu) << 6) | (b8[i + 2] & 0x3Fu);
      len = 3;
      if (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    } else if ((b & 0xF8) == 0xF0 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
      c = ((b & 0x07u) << 18) | ((b8[i + 1] & 0x3Fu) << 12) | ((b8[i + 2] & 0x3Fu) << 6) | (b8[i + 3] & 0x3Fu);
      len = 4;
      if (c < 0x10000 || c > 0x10FFFF) c = 0xFFFD;
    } else {
      c = 0xFFFD;
      len = 1;
    }
    i += len;
    if (c >= 0x10000) {
      c -= 0x10000;
      *o++ = static_cast<char16_t>(0xD800 + (c >> 10));
      *o++ = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      *o++ = static_cast<char16_t>(c);
    }
  }
  return static_cast<size_t>(o - debut);
}
}  // namespace

size_t FromUtf8Dans(std::string_view s, char16_t* out) {
  return DecoderUtf8(reinterpret_cast<const uint8_t*>(s.data()), s.size(), out);
}

void FromUtf8(std::string_view s, Chaine& out) {
  const auto* b8 = reinterpret_cast<const uint8_t*>(s.data());
  const size_t n = s.size();
  // Short texts, the usual ones, are decoded on the stack and copied once;
  // longer ones in place, then cut to their length.
  char16_t tampon[256];
  if (n <= std::size(tampon)) {
    out.assign(tampon, DecoderUtf8(b8, n, tampon));
    return;
  }
  out.resize(n);
  out.resize(DecoderUtf8(b8, n, out.data()));
}

char16_t ToUpper(char16_t c) {
  if (c < 0x80) return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c;
  if (c >= 0xD800 && c <= 0xDFFF) return c;
  static locale_t loc = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  if (loc) {
    const wint_t u = towupper_l(static_cast<wint_t>(c), loc);
    return u <= 0xFFFF ? static_cast<char16_t>(u) : c;
  }
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return static_cast<char16_t>(c - 32);
  if (c == 0xFF) return 0x178;
  return c;
}

Chaine ToUpper(std::u16string_view s) {
  Chaine r(s);
  for (auto& c : r) c = ToUpper(c);
  return r;
}

}  // namespace plat
