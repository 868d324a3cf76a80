// A text of eight bytes for the fields of the records a base holds by the
// hundred thousand (the product tables' records).
//
// `ChaineCompacte` holds the same texts as `Chaine` (any sequence of UTF-16
// units, lone surrogates included) in less memory:
// - the empty text is a null word, with nothing allocated;
// - a text of at most 7 bytes once encoded (7 ASCII characters, 3 accented
//   ones) lies in the word itself;
// - any other text is one pointer to a block on the heap: its byte count,
//   then the bytes. The count is one byte below 255 (nearly every text of
//   a record: a name, an address, a message); 255 announces a 32-bit count
//   in the next four bytes.
// The bytes are the text in UTF-8, a lone surrogate being encoded as the
// three bytes of its code point (as UTF-8 would encode it if it were a
// character): every UTF-16 text comes back unit for unit, and the texts a
// stream carries in UTF-8 take the same bytes here. Each text has exactly
// one encoding, so equal texts have equal bytes.
//
// Lengths, comparisons and orders are those of the UTF-16 text, as for a
// `Chaine`: `size()` counts UTF-16 units, `<` orders by UTF-16 units (not
// by the bytes, whose order differs between U+E000..U+FFFF and the
// characters beyond U+FFFF). A record's field reads as a `Chaine` (the
// implicit conversion makes one); a change is made on that `Chaine` and
// assigned back.
//
// The type-info layer knows the type as a text (`tkUString`, its
// description's `TexteCompact` set): the formatters write and read it as
// they do a `Chaine`, the field catalogue lists it as one, the key
// comparers order it as one (foundation/object/RTTIComparateurs.h).
//
// Value semantics: a copy owns its own block.
//
// Thread contract: a plain value type; const members are safe for
// concurrent use.
#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "foundation/object/TypeInfo.h"
#include "platform/text/Text.h"

class ChaineCompacte {
 public:
  ChaineCompacte() noexcept = default;
  ChaineCompacte(std::u16string_view ATexte) { Stocker(ATexte); }
  ChaineCompacte(const Chaine& ATexte) { Stocker(ATexte); }
  ChaineCompacte(const char16_t* ATexte) { Stocker(ATexte ? std::u16string_view(ATexte) : std::u16string_view()); }
  ChaineCompacte(const ChaineCompacte& AAutre);
  ChaineCompacte(ChaineCompacte&& AAutre) noexcept : FMot(AAutre.FMot) { AAutre.FMot = 0; }
  ~ChaineCompacte() { Liberer(); }

  ChaineCompacte& operator=(const ChaineCompacte& AAutre);
  ChaineCompacte& operator=(ChaineCompacte&& AAutre) noexcept {
    if (this != &AAutre) {
      Liberer();
      FMot = AAutre.FMot;
      AAutre.FMot = 0;
    }
    return *this;
  }
  ChaineCompacte& operator=(std::u16string_view ATexte);
  ChaineCompacte& operator=(const Chaine& ATexte) { return *this = std::u16string_view(ATexte); }
  ChaineCompacte& operator=(const char16_t* ATexte) {
    return *this = ATexte ? std::u16string_view(ATexte) : std::u16string_view();
  }

  // The text as UTF-16.
  operator Chaine() const { return EnChaine(); }
  Chaine EnChaine() const;
  // The text appended to AChaine (whose storage is reused).
  void AjouterA(Chaine& AChaine) const;

  bool empty() const noexcept { return FMot == 0; }
  // The length in UTF-16 units, as the `Chaine`'s.
  size_t size() const noexcept;
  size_t length() const noexcept { return size(); }
  void clear() noexcept {
    Liberer();
    FMot = 0;
  }
  void swap(ChaineCompacte& AAutre) noexcept {
    const uintptr_t m = FMot;
    FMot = AAutre.FMot;
    AAutre.FMot = m;
  }
  friend void swap(ChaineCompacte& a, ChaineCompacte& b) noexcept { a.swap(b); }

  // The stored bytes (see the top of this file); valid while the text is
  // neither changed nor destroyed.
  std::string_view Octets() const noexcept {
    if (FMot == 0) return {};
    if (FMot & 1u) return {reinterpret_cast<const char*>(&FMot) + 1, static_cast<size_t>((FMot >> 1) & 0x7u)};
    // A block: its byte count, then its bytes.
    const auto* bloc = reinterpret_cast<const char*>(FMot);
    const auto court = static_cast<unsigned char>(bloc[0]);
    if (court < KCompteLong) return {bloc + 1, court};
    uint32_t n;
    std::memcpy(&n, bloc + 1, sizeof n);
    return {bloc + 1 + sizeof n, n};
  }
  // Whether the text lies in the word itself (nothing on the heap).
  bool EstEnLigne() const noexcept { return (FMot & 1u) != 0; }
  // The text's UTF-16 units into AUnites, which has room for at least
  // Octets().size() of them (a text never has more units than bytes);
  // answers the number written.
  size_t VersUtf16(char16_t* AUnites) const noexcept;
  // The text whose stored bytes are AOctets, as Octets() gives them; the
  // bytes are taken as they are when they are plain ASCII or well-formed
  // UTF-8, and decoded as UTF-8 otherwise (each bad sequence giving U+FFFD,
  // as plat::FromUtf8 gives it).
  static ChaineCompacte DepuisUtf8(std::string_view AOctets);

  // By UTF-16 units, as `Chaine` compares.
  friend bool operator==(const ChaineCompacte& a, const ChaineCompacte& b) noexcept;
  friend bool operator==(const ChaineCompacte& a, std::u16string_view b) noexcept;
  friend bool operator==(const ChaineCompacte& a, const Chaine& b) noexcept { return a == std::u16string_view(b); }
  friend bool operator==(const ChaineCompacte& a, const char16_t* b) noexcept {
    return a == (b ? std::u16string_view(b) : std::u16string_view());
  }
  friend std::strong_ordering operator<=>(const ChaineCompacte& a, const ChaineCompacte& b) noexcept;
  friend std::strong_ordering operator<=>(const ChaineCompacte& a, std::u16string_view b) noexcept;
  friend std::strong_ordering operator<=>(const ChaineCompacte& a, const Chaine& b) noexcept {
    return a <=> std::u16string_view(b);
  }
  friend std::strong_ordering operator<=>(const ChaineCompacte& a, const char16_t* b) noexcept {
    return a <=> (b ? std::u16string_view(b) : std::u16string_view());
  }

  // Joined to another text: a `Chaine`.
  friend Chaine operator+(const ChaineCompacte& a, std::u16string_view b);
  friend Chaine operator+(std::u16string_view a, const ChaineCompacte& b);
  friend Chaine operator+(const ChaineCompacte& a, const Chaine& b) { return a + std::u16string_view(b); }
  friend Chaine operator+(const Chaine& a, const ChaineCompacte& b) { return std::u16string_view(a) + b; }
  friend Chaine operator+(const ChaineCompacte& a, const char16_t* b) { return a + std::u16string_view(b); }
  friend Chaine operator+(const char16_t* a, const ChaineCompacte& b) { return std::u16string_view(a) + b; }
  friend Chaine operator+(const ChaineCompacte& a, const ChaineCompacte& b);
  friend Chaine operator+(const ChaineCompacte& a, char16_t b);
  friend Chaine operator+(char16_t a, const ChaineCompacte& b);
  friend Chaine operator+(Chaine&& a, const ChaineCompacte& b) {
    b.AjouterA(a);
    return std::move(a);
  }
  friend Chaine& operator+=(Chaine& a, const ChaineCompacte& b) {
    b.AjouterA(a);
    return a;
  }

 private:
  // The first byte of a block whose count takes the next four bytes.
  static constexpr unsigned KCompteLong = 255;
  static constexpr size_t TailleEntete(size_t AOctets) noexcept { return AOctets < KCompteLong ? 1 : 5; }
  // A block for ATaille bytes, its count written.
  static char* NouveauBloc(size_t ATaille);
  // A block holding those bytes.
  static char* BlocDe(std::string_view AOctets);
  void Stocker(std::u16string_view ATexte);
  // Inline: every destruction and assignment of a record's text passes here.
  void Liberer() noexcept {
    if (FMot != 0 && !(FMot & 1u)) std::free(reinterpret_cast<void*>(FMot));
  }

  // 0: the empty text. Low bit 1: the text in the word, its byte count in
  // the low byte's bits 1..3 and its bytes in the following bytes. Low bit
  // 0: the address of the block.
  uintptr_t FMot = 0;
};

static_assert(sizeof(ChaineCompacte) == 8);

// The UTF-16 units of a compact text, in a buffer on the stack for the
// usual lengths: what a comparison or a call that takes a view works on.
class TUnitesChaineCompacte {
 public:
  explicit TUnitesChaineCompacte(const ChaineCompacte& ATexte);
  TUnitesChaineCompacte(const TUnitesChaineCompacte&) = delete;
  TUnitesChaineCompacte& operator=(const TUnitesChaineCompacte&) = delete;
  std::u16string_view Vue() const noexcept { return FVue; }

 private:
  static constexpr size_t KPile = 256;
  char16_t FPile[KPile];
  Chaine FTas;
  std::u16string_view FVue;
};

namespace plat {
// The text in UTF-8 as ToUtf8 gives it for the same Chaine (a lone
// surrogate as U+FFFD), for the code that writes a record's field out. A
// template for the compact text alone, so that a Chaine or a literal still
// goes to ToUtf8(std::u16string_view) without ambiguity.
template <class T>
  requires std::same_as<T, ChaineCompacte>
std::string ToUtf8(const T& s) {
  return ToUtf8(std::u16string_view(s.EnChaine()));
}
}  // namespace plat

// Described as a text string (tkUString) held compact.
template <>
PTypeInfo TypeInfo<ChaineCompacte>();
