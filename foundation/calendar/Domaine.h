// Week sets of the school year.
//
// A `TypeDomaine` is 8 bytes: a 56-bit set whose bit n is week n (weeks 1 to
// 52; bit 0 and bits 53..55 are never weeks) and one filler byte, 0 in every
// value built here. Its 64-bit form is those 8 bytes read as a little-endian
// signed integer, filler in bits 56..63: this is the stored, transmitted and
// compared form.
//
// Every equality, union, difference, intersection and toggle is taken under
// the mask of weeks 1..52 (`MasqueSemainesAnnee`, bytes FE FF FF FF FF FF 1F
// 00): the result keeps only weeks 1..52 and a filler of 0. `Inclure` and the
// construction from a list of weeks do not mask, and counting covers bits
// 1..55. All of it is plain 64-bit arithmetic: no operation allocates except
// the text forms.
//
// Three external forms: the 64-bit form (`DomaineEnInt64`), the short text
// "[1..3,5]" (`ToStringCourte` / `FromStringCourte`) and the 52 characters
// "0"/"1" (`ToStringWithoutBracket` / `CreerDepuisString`).
//
// Thread contract: plain values and stateless functions, safe for concurrent
// use.
#pragma once

#include <boost/describe/class.hpp>

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "foundation/object/RTTIComparateurs.h"
#include "platform/text/Text.h"

struct TypeDomaine {
  // Weeks in bits 1..52 (FSemaines, bytes 0..6), the filler FEmpty in byte 7.
  uint64_t FBits = 0;

  static constexpr uint64_t KMasque = 0x001FFFFFFFFFFFFEull;

  constexpr TypeDomaine() = default;
  // The weeks listed, each at most 55, unmasked: {1, 2, 5}.
  constexpr TypeDomaine(std::initializer_list<uint32_t> ASemaines) {
    for (uint32_t s : ASemaines) Inclure(s);
  }
  static constexpr TypeDomaine DepuisBits(uint64_t ABits) {
    TypeDomaine d;
    d.FBits = ABits;
    return d;
  }
  // The weeks ADebut..AFin under the mask; empty when AFin < ADebut.
  static constexpr TypeDomaine Intervalle(uint32_t ADebut, uint32_t AFin) {
    TypeDomaine d;
    d.AjouterSemaines(ADebut, AFin);
    return d;
  }

  uint8_t FEmpty() const { return static_cast<uint8_t>(FBits >> 56); }
  // The weeks 1..52 alone.
  constexpr uint64_t BitsSemaines() const { return FBits & KMasque; }
  constexpr bool EstVide() const { return BitsSemaines() == 0; }
  constexpr bool Contient(uint32_t ASemaine) const { return ASemaine < 64 && ((BitsSemaines() >> ASemaine) & 1); }

  friend constexpr bool operator==(const TypeDomaine& a, const TypeDomaine& b) {
    return ((a.FBits ^ b.FBits) & KMasque) == 0;
  }
  friend constexpr TypeDomaine operator+(const TypeDomaine& a, const TypeDomaine& b) {
    return DepuisBits((a.FBits | b.FBits) & KMasque);
  }
  friend constexpr TypeDomaine operator-(const TypeDomaine& a, const TypeDomaine& b) {
    return DepuisBits(a.FBits & ~b.FBits & KMasque);
  }
  friend constexpr TypeDomaine operator*(const TypeDomaine& a, const TypeDomaine& b) {
    return DepuisBits(a.FBits & b.FBits & KMasque);
  }
  constexpr TypeDomaine& operator+=(const TypeDomaine& b) { return *this = *this + b; }
  constexpr TypeDomaine& operator-=(const TypeDomaine& b) { return *this = *this - b; }
  constexpr TypeDomaine& operator*=(const TypeDomaine& b) { return *this = *this * b; }

  // Sets bit ASemaine when it is at most 55; no masking.
  constexpr void Inclure(uint32_t ASemaine) {
    if (ASemaine <= 55) FBits |= uint64_t{1} << ASemaine;
  }
  constexpr void AjouterSemaines(uint32_t ADebut, uint32_t AFin) {
    if (AFin < ADebut || ADebut > 63) return;
    uint64_t haut = AFin >= 63 ? ~uint64_t{0} : (uint64_t{2} << AFin) - 1;
    uint64_t bas = (uint64_t{1} << ADebut) - 1;
    FBits = (FBits | (haut & ~bas)) & KMasque;
  }
  // Bits 1..55.
  constexpr uint32_t CompterSemaines() const {
    return static_cast<uint32_t>(std::popcount(FBits & 0x00FFFFFFFFFFFFFEull));
  }
  // 0 when the set holds no week of 1..52.
  constexpr uint32_t ChercherLaPremiereSemaine() const {
    uint64_t b = BitsSemaines();
    return b ? static_cast<uint32_t>(std::countr_zero(b)) : 0;
  }
  constexpr uint32_t ChercherLaDerniereSemaine() const {
    uint64_t b = BitsSemaines();
    return b ? static_cast<uint32_t>(63 - std::countl_zero(b)) : 0;
  }

  // The weeks 1..52 present, ascending: for (uint32_t s : d.SemainesPresentes()).
  class TSemainesPresentes {
   public:
    class iterator {
     public:
      constexpr explicit iterator(uint64_t ABits) : FBits(ABits) {}
      constexpr uint32_t operator*() const { return static_cast<uint32_t>(std::countr_zero(FBits)); }
      constexpr iterator& operator++() {
        FBits &= FBits - 1;
        return *this;
      }
      constexpr bool operator!=(const iterator& o) const { return FBits != o.FBits; }
      constexpr bool operator==(const iterator& o) const { return FBits == o.FBits; }

     private:
      uint64_t FBits;
    };
    constexpr explicit TSemainesPresentes(uint64_t ABits) : FBits(ABits) {}
    constexpr iterator begin() const { return iterator(FBits); }
    constexpr iterator end() const { return iterator(0); }

   private:
    uint64_t FBits;
  };
  constexpr TSemainesPresentes SemainesPresentes() const { return TSemainesPresentes(BitsSemaines()); }

  // "[1..3,5]"; "[]" for the empty set.
  Chaine ToStringCourte() const;
  // Empties the set, then reads the short text. False for a text without its
  // brackets or at the first item that is not a week (1..52) or a range of
  // weeks; the weeks read before it stay.
  bool FromStringCourte(const Chaine& ATexte);
  // True when the text is an integer in 1..52.
  static bool EstNumeroSemaine(const Chaine& ATexte, uint32_t& ASemaine);
};
static_assert(sizeof(TypeDomaine) == 8);
BOOST_DESCRIBE_STRUCT(TypeDomaine, (), (FBits))

inline constexpr TypeDomaine MasqueSemainesAnnee = TypeDomaine::DepuisBits(TypeDomaine::KMasque);
inline constexpr TypeDomaine DomaineVide{};
inline constexpr TypeDomaine DomaineComplet = TypeDomaine::DepuisBits(TypeDomaine::KMasque);

using TDomaineDynArray = std::vector<TypeDomaine>;

// A set of months 1..13 of the school year: bit m is month m.
struct TypeDomaineMensuel {
  uint16_t FMois = 0;
};

// One value per week, indexed by week 1..52.
struct TypeIntegerParSemaine {
  int32_t FValeurs[52] = {};
  int32_t& operator[](uint32_t ASemaine) { return FValeurs[ASemaine - 1]; }
  int32_t operator[](uint32_t ASemaine) const { return FValeurs[ASemaine - 1]; }
};

// The comparer of week sets, named on the type: `ComparerDomaines`.
class TComparerDomaine : public TComparerDecl {
 public:
  // Numeric order of the masked 64-bit forms: the set holding the highest
  // differing week is the greater. -1, 0 or 1.
  static int ComparerDomaines(const TypeDomaine& a, const TypeDomaine& b);
  // Chronological order: the set holding the earliest differing week comes
  // first. -1, 0 or 1.
  static int ComparerDomainesCompat(const TypeDomaine& a, const TypeDomaine& b);
  TComparateur_ GetComparateur() const override;
};

// The text form of week sets named on the type: the week numbers present,
// "[1,2,3,5]". Reading it back converts nothing.
class TStringReprDomaine : public TStringReprDecl {
 public:
  Chaine ToStringRepr(const void* AContenu) const override;
};

// The type's run-time description: a record of 8 bytes with the comparer
// and text form above.
void DeclarerAttributs(const TypeDomaine*, TListeAttributs& AAttributs);

namespace TMethodesDomaine {

// True when the weeks form one unbroken run; false for the empty set.
bool EstContinu(const TypeDomaine& ADomaine);
// The run from the first to the last week.
void RendreContinu(TypeDomaine& ADomaine);
void SupprimerLesSemaines(uint32_t ADebut, uint32_t AFin, TypeDomaine& ADomaine);
// Toggles the weeks of AMasque.
void InverserLesSemaines(TypeDomaine& ADomaine, const TypeDomaine& AMasque);
inline uint32_t ChercherLaPremiereSemaine(const TypeDomaine& ADomaine) { return ADomaine.ChercherLaPremiereSemaine(); }
inline uint32_t ChercherLaDerniereSemaine(const TypeDomaine& ADomaine) { return ADomaine.ChercherLaDerniereSemaine(); }
// The AIeme week present, counting from 1; 0 when there are fewer.
uint32_t ChercherLaIemeSemaine(const TypeDomaine& ADomaine, uint32_t AIeme);
inline uint32_t CompterSemaines(const TypeDomaine& ADomaine) { return ADomaine.CompterSemaines(); }
// The rank of ASemaine among the weeks 1..ASemaine that share its
// membership of the set; 0 for week 0.
uint32_t RangSemaine(uint32_t ASemaine, const TypeDomaine& ADomaine);
// The signed comparison of the full 64-bit forms.
bool PlusTardQue(const TypeDomaine& ADomaine1, const TypeDomaine& ADomaine2);
TypeDomaine PremieresSemaines(const TypeDomaine& ADomaine, uint32_t ANombreSemaines);
// The first run ADebut..AFin (0, 0 for the empty set); AEstComplet when it
// is the whole set.
void Decomposer(const TypeDomaine& ADomaine, uint32_t& ADebut, uint32_t& AFin, bool& AEstComplet);
void Decomposer(const TypeDomaine& ADomaine, uint32_t& ADebut, uint32_t& AFin);
// Widens every run by ANombreSemainesAvant weeks before and
// ANombreSemainesApres after, within 1..52; true when that changed the set.
bool Etendre(uint32_t ANombreSemainesAvant, uint32_t ANombreSemainesApres, const TypeDomaine& ADomaine,
             TypeDomaine& ADomaineEtendu);
// The first fortnightly series (w, w+2, w+4 ..., each week alone), or the
// first run when the set does not start with one.
void EstEnQuinzaine(const TypeDomaine& ADomaine, uint32_t& ADebut, uint32_t& AFin, bool& AEstEnQuinzaine);
// Fills the gaps of every fortnightly series: {1, 3, 5, 8, 9, 11} becomes
// {1..5, 8, 9, 11}.
void RemplirLesSemainesEnQuinzaine(TypeDomaine& ADomaine);
// Over the weeks from the first to the last week of the set, a cycle of ASur
// positions: the first ANombre positions of each cycle (AAuDebut) or its last
// ANombre are switched on (AOnAllume) or off. Nothing when ASur is 0.
void Alterner(bool AOnAllume, bool AAuDebut, uint32_t ANombre, uint32_t ASur, TypeDomaine& ADomaine);
inline int64_t DomaineEnInt64(const TypeDomaine& ADomaine) { return static_cast<int64_t>(ADomaine.FBits); }
inline TypeDomaine Int64EnDomaine(int64_t AValeur) { return TypeDomaine::DepuisBits(static_cast<uint64_t>(AValeur)); }
// 52 characters, "1" for a week present, "0" for one absent.
Chaine ToStringWithoutBracket(const TypeDomaine& AValeur);
// Empty for a text of fewer than 52 characters; week i is present when
// character i is not "0".
TypeDomaine CreerDepuisString(const Chaine& AValeur);
// The bracket text of elements 1..ANombre of a set of up to 256 elements
// (element j is bit j of the bytes at ABits).
Chaine TraceDebug(const void* ABits, int ANombre);

uint32_t ChercherLePremierMois(const TypeDomaineMensuel& ADomaine);
uint32_t ChercherLeDernierMois(const TypeDomaineMensuel& ADomaine);
uint32_t CompterMois(const TypeDomaineMensuel& ADomaine);
// Month m gives bit m-1.
uint32_t TypeDomaineMensuelToCardinal(const TypeDomaineMensuel& ADomaine);
TypeDomaineMensuel CardinalToTypeDomaineMensuel(uint32_t AValeur);

}  // namespace TMethodesDomaine

namespace TMethodesIntegerParSemaine {
// The weeks of ADomaine whose value is strictly greater than ASeuil.
TypeDomaine DomaineDepassantSeuil(const TypeIntegerParSemaine& AValeurs, int32_t ASeuil, const TypeDomaine& ADomaine);
}  // namespace TMethodesIntegerParSemaine
