#include "foundation/text/ChaineCompacte.h"

#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/text/Text.h"

static_assert(std::endian::native == std::endian::little, "the word's first byte is its low byte");
static_assert(sizeof(uintptr_t) == 8);

namespace {

constexpr size_t KEnLigneMax = 7;  // bytes in the word

bool EstHaut(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool EstBas(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The number of bytes the text takes.
size_t TailleEncodee(std::u16string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const char16_t c = s[i];
    if (c < 0x80) {
      n += 1;
    } else if (c < 0x800) {
      n += 2;
    } else if (EstHaut(c) && i + 1 < s.size() && EstBas(s[i + 1])) {
      n += 4;
      ++i;
    } else {
      n += 3;  // the BMP, and a lone surrogate as its own code point
    }
  }
  return n;
}

void Encoder(std::u16string_view s, char* o) {
  for (size_t i = 0; i < s.size(); ++i) {
    uint32_t c = s[i];
    if (c < 0x80) {
      *o++ = static_cast<char>(c);
    } else if (c < 0x800) {
      *o++ = static_cast<char>(0xC0 | (c >> 6));
      *o++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (EstHaut(static_cast<char16_t>(c)) && i + 1 < s.size() && EstBas(s[i + 1])) {
      c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<uint32_t>(s[i + 1]) - 0xDC00);
      ++i;
      *o++ = static_cast<char>(0xF0 | (c >> 18));
      *o++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      *o++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *o++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
      *o++ = static_cast<char>(0xE0 | (c >> 12));
      *o++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *o++ = static_cast<char>(0x80 | (c & 0x3F));
    }
  }
}

// The stored bytes back to UTF-16 (they are always those Encoder wrote).
// A comparison of two texts decodes both: runs of ASCII go 16 bytes at a
// time, each byte widened to its unit.
size_t Decoder(std::string_view b, char16_t* u) {
  const auto* o = reinterpret_cast<const uint8_t*>(b.data());
  const size_t n = b.size();
  size_t i = 0, k = 0;
  while (i < n) {
#if defined(__SSE2__)
    if (i + 16 <= n) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(o + i));
      if (_mm_movemask_epi8(v) == 0) {
        const __m128i zero = _mm_setzero_si128();
        _mm_storeu_si128(reinterpret_cast<__m128i*>(u + k), _mm_unpacklo_epi8(v, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(u + k + 8), _mm_unpackhi_epi8(v, zero));
        i += 16;
        k += 16;
        continue;
      }
    }
#endif
    const uint32_t c = o[i];
    if (c < 0x80) {
      u[k++] = static_cast<char16_t>(c);
      ++i;
    } else if (c < 0xE0) {
      u[k++] = static_cast<char16_t>(((c & 0x1F) << 6) | (o[i + 1] & 0x3F));
      i += 2;
    } else if (c < 0xF0) {
      u[k++] = static_cast<char16_t>(((c & 0x0F) << 12) | ((o[i + 1] & 0x3F) << 6) | (o[i + 2] & 0x3F));
      i += 3;
    } else {
      const uint32_t p = (((c & 0x07) << 18) | ((o[i + 1] & 0x3F) << 12) | ((o[i + 2] & 0x3F) << 6) | (o[i + 3] & 0x3F)) -
                         0x10000;
      u[k++] = static_cast<char16_t>(0xD800 + (p >> 10));
      u[k++] = static_cast<char16_t>(0xDC00 + (p & 0x3FF));
      i += 4;
    }
  }
  return k;
}

// The UTF-16 units of the stored bytes: a lead byte of four counts two,
// every other byte that is not a continuation one.
size_t Unites(std::string_view b) {
  size_t k = 0;
  for (const char ch : b) {
    const auto c = static_cast<uint8_t>(ch);
    k += (c & 0xC0) != 0x80;
    k += c >= 0xF0;
  }
  return k;
}

// The N (at most 8) bytes at P as the low bytes of a word, read with at
// most two loads that overlap and never past the N bytes.
uint64_t MotCourt(const uint8_t* P, size_t N) {
  auto lire = [](const uint8_t* q, auto AType) {
    decltype(AType) v;
    std::memcpy(&v, q, sizeof v);
    return static_cast<uint64_t>(v);
  };
  if (N >= 4) return lire(P, uint32_t{}) | (lire(P + N - 4, uint32_t{}) << (8 * (N - 4)));
  if (N >= 2) return lire(P, uint16_t{}) | (lire(P + N - 2, uint16_t{}) << (8 * (N - 2)));
  return N ? P[0] : 0;
}

// Whether the bytes are well-formed UTF-8 (no overlong form, no surrogate,
// nothing beyond U+10FFFF): then they are the stored form of their text.
bool Utf8BienForme(std::string_view b) {
  const auto* o = reinterpret_cast<const uint8_t*>(b.data());
  const size_t n = b.size();
  constexpr uint64_t KHauts = 0x8080808080808080ull;
  size_t i = 0;
  while (i < n) {
    // Plain ASCII goes eight bytes at a time.
    while (n - i >= 8) {
      uint64_t huit;
      std::memcpy(&huit, o + i, 8);
      if (huit & KHauts) break;
      i += 8;
    }
    // Fewer than eight left (i is at a character's start): plain ASCII
    // ends the text at once, read as one word (the last eight bytes of the
    // text, or the few there are).
    if (n - i < 8) {
      uint64_t fin;
      if (n >= 8)
        std::memcpy(&fin, o + n - 8, 8);
      else
        fin = MotCourt(o + i, n - i);
      if (!(fin & KHauts)) return true;
    }
    if (i >= n) break;
    const uint8_t c = o[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    size_t suite;
    uint8_t bas = 0x80, haut = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
      suite = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      suite = 2;
      if (c == 0xE0) bas = 0xA0;
      if (c == 0xED) haut = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      suite = 3;
      if (c == 0xF0) bas = 0x90;
      if (c == 0xF4) haut = 0x8F;
    } else {
      return false;
    }
    if (n - i <= suite) return false;
    if (o[i + 1] < bas || o[i + 1] > haut) return false;
    for (size_t j = 2; j <= suite; ++j)
      if ((o[i + j] & 0xC0) != 0x80) return false;
    i += suite + 1;
  }
  return true;
}

int Trois(std::u16string_view a, std::u16string_view b) {
  const int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

std::strong_ordering Ordre(int c) {
  return c < 0 ? std::strong_ordering::less : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
}

}  // namespace

// --- Storage ---------------------------------------------------------------

char* ChaineCompacte::NouveauBloc(size_t ATaille) {
  if (ATaille > UINT32_MAX) throw std::bad_alloc();
  auto* bloc = static_cast<char*>(std::malloc(TailleEntete(ATaille) + ATaille));
  if (!bloc) throw std::bad_alloc();
  if (ATaille < KCompteLong) {
    bloc[0] = static_cast<char>(ATaille);
  } else {
    bloc[0] = static_cast<char>(KCompteLong);
    const auto n32 = static_cast<uint32_t>(ATaille);
    std::memcpy(bloc + 1, &n32, sizeof n32);
  }
  return bloc;
}

char* ChaineCompacte::BlocDe(std::string_view AOctets) {
  char* bloc = NouveauBloc(AOctets.size());
  std::memcpy(bloc + TailleEntete(AOctets.size()), AOctets.data(), AOctets.size());
  return bloc;
}

void ChaineCompacte::Stocker(std::u16string_view ATexte) {
  FMot = 0;
  if (ATexte.empty()) return;
  const size_t n = TailleEncodee(ATexte);
  if (n <= KEnLigneMax) {
    uintptr_t mot = (n << 1) | 1u;
    Encoder(ATexte, reinterpret_cast<char*>(&mot) + 1);
    FMot = mot;
    return;
  }
  char* bloc = NouveauBloc(n);
  Encoder(ATexte, bloc + TailleEntete(n));
  FMot = reinterpret_cast<uintptr_t>(bloc);
}

ChaineCompacte::ChaineCompacte(const ChaineCompacte& AAutre) {
  if (AAutre.FMot == 0 || (AAutre.FMot & 1u)) {
    FMot = AAutre.FMot;
    return;
  }
  FMot = reinterpret_cast<uintptr_t>(BlocDe(AAutre.Octets()));
}

ChaineCompacte& ChaineCompacte::operator=(const ChaineCompacte& AAutre) {
  if (this != &AAutre) {
    ChaineCompacte copie(AAutre);
    swap(copie);
  }
  return *this;
}

ChaineCompacte& ChaineCompacte::operator=(std::u16string_view ATexte) {
  // The new text first: a failed allocation leaves the old one.
  ChaineCompacte nouveau(ATexte);
  swap(nouveau);
  return *this;
}

ChaineCompacte ChaineCompacte::DepuisUtf8(std::string_view AOctets) {
  ChaineCompacte r;
  if (AOctets.empty()) return r;
  if (!Utf8BienForme(AOctets)) {
    r = plat::FromUtf8(AOctets);
    return r;
  }
  const size_t n = AOctets.size();
  if (n <= KEnLigneMax) {
    // The bytes after the count, in memory order.
    r.FMot = (n << 1) | 1u | static_cast<uintptr_t>(MotCourt(reinterpret_cast<const uint8_t*>(AOctets.data()), n) << 8);
    return r;
  }
  r.FMot = reinterpret_cast<uintptr_t>(BlocDe(AOctets));
  return r;
}

// --- Reading ---------------------------------------------------------------

size_t ChaineCompacte::size() const noexcept { return Unites(Octets()); }

size_t ChaineCompacte::VersUtf16(char16_t* AUnites) const noexcept { return Decoder(Octets(), AUnites); }

Chaine ChaineCompacte::EnChaine() const {
  Chaine r;
  AjouterA(r);
  return r;
}

void ChaineCompacte::AjouterA(Chaine& AChaine) const {
  const std::string_view o = Octets();
  if (o.empty()) return;
  const size_t debut = AChaine.size();
  AChaine.resize(debut + o.size());
  AChaine.resize(debut + Decoder(o, AChaine.data() + debut));
}

TUnitesChaineCompacte::TUnitesChaineCompacte(const ChaineCompacte& ATexte) {
  const size_t n = ATexte.Octets().size();
  if (n <= KPile) {
    FVue = std::u16string_view(FPile, ATexte.VersUtf16(FPile));
  } else {
    FTas = ATexte.EnChaine();
    FVue = FTas;
  }
}

// --- Comparisons -----------------------------------------------------------

bool operator==(const ChaineCompacte& a, const ChaineCompacte& b) noexcept {
  // One encoding per text: equal texts, equal bytes.
  return a.FMot == b.FMot || a.Octets() == b.Octets();
}

bool operator==(const ChaineCompacte& a, std::u16string_view b) noexcept {
  const std::string_view o = a.Octets();
  if (o.size() < b.size() || o.size() > b.size() * 4) return false;
  const TUnitesChaineCompacte u(a);
  return u.Vue() == b;
}

std::strong_ordering operator<=>(const ChaineCompacte& a, const ChaineCompacte& b) noexcept {
  if (a.FMot == b.FMot) return std::strong_ordering::equal;
  const TUnitesChaineCompacte x(a), y(b);
  return Ordre(Trois(x.Vue(), y.Vue()));
}

std::strong_ordering operator<=>(const ChaineCompacte& a, std::u16string_view b) noexcept {
  const TUnitesChaineCompacte x(a);
  return Ordre(Trois(x.Vue(), b));
}

// --- Joining ---------------------------------------------------------------

Chaine operator+(const ChaineCompacte& a, std::u16string_view b) {
  Chaine r = a.EnChaine();
  r += b;
  return r;
}

Chaine operator+(std::u16string_view a, const ChaineCompacte& b) {
  Chaine r(a);
  b.AjouterA(r);
  return r;
}

Chaine operator+(const ChaineCompacte& a, const ChaineCompacte& b) {
  Chaine r = a.EnChaine();
  b.AjouterA(r);
  return r;
}

Chaine operator+(const ChaineCompacte& a, char16_t b) {
  Chaine r = a.EnChaine();
  r += b;
  return r;
}

Chaine operator+(char16_t a, const ChaineCompacte& b) {
  Chaine r(1, a);
  b.AjouterA(r);
  return r;
}

// --- Description -----------------------------------------------------------

template <>
PTypeInfo TypeInfo<ChaineCompacte>() {
  static const PTypeInfo t = [] {
    TTypeInfo* i = ConstructionTypeInfo::Nouveau(tkUString, sizeof(ChaineCompacte), std::u16string_view(u"string"));
    i->TexteCompact = true;
    ConstructionTypeInfo::Terminer(i);
    return i;
  }();
  return t;
}
