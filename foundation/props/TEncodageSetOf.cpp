#include "foundation/props/TEncodageSetOf.h"

#include <vector>

#include "platform/text/Numbers.h"

namespace {

bool EstMembre(const TypeSetOfByte& s, int n) { return (s[static_cast<size_t>(n / 8)] >> (n % 8)) & 1; }
void AjouterMembre(TypeSetOfByte& s, int n) { s[static_cast<size_t>(n / 8)] |= static_cast<uint8_t>(1u << (n % 8)); }

// Blanks and control characters off both ends.
std::u16string_view Rogner(std::u16string_view s) {
  while (!s.empty() && s.front() <= u' ') s.remove_prefix(1);
  while (!s.empty() && s.back() <= u' ') s.remove_suffix(1);
  return s;
}

// Cuts the text into pieces at each separator: the rest is trimmed, the text
// before the first separator is a piece, the text after it is cut the same
// way; an empty trimmed rest ends the cutting.
std::vector<std::u16string_view> Decouper(std::u16string_view s, std::u16string_view sep) {
  std::vector<std::u16string_view> pieces;
  for (;;) {
    s = Rogner(s);
    if (s.empty()) return pieces;
    const size_t p = s.find(sep);
    if (p == std::u16string_view::npos) {
      pieces.push_back(s);
      return pieces;
    }
    pieces.push_back(s.substr(0, p));
    s = s.substr(p + sep.size());
  }
}

// An optional sign and decimal digits, within the 32-bit range; its low byte.
bool LireOctet(std::u16string_view s, int& octet) {
  size_t i = 0;
  bool negatif = false;
  if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) negatif = s[i++] == u'-';
  if (i >= s.size()) return false;
  int64_t v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < u'0' || s[i] > u'9') return false;
    v = v * 10 + (s[i] - u'0');
    if (v > int64_t{1} << 31) return false;
  }
  if (negatif) v = -v;
  if (v > INT32_MAX || v < INT32_MIN) return false;
  octet = static_cast<int>(static_cast<uint32_t>(v) & 0xFF);
  return true;
}

}  // namespace

bool TEncodageSetOf::EncoderSetOfEnCHaine(Chaine& AChaine, const TypeSetOfByte& ASetOf) {
  AChaine = u"[";
  bool premier = true;
  for (int n = 0; n < 256;) {
    if (!EstMembre(ASetOf, n)) {
      ++n;
      continue;
    }
    int fin = n;
    while (fin + 1 < 256 && EstMembre(ASetOf, fin + 1)) ++fin;
    if (!premier) AChaine += u',';
    premier = false;
    AChaine += plat::IntToStr(n);
    if (fin > n) AChaine += u".." + plat::IntToStr(fin);
    n = fin + 1;
  }
  AChaine += u']';
  return true;
}

bool TEncodageSetOf::DecoderChaineEnSetOf(const Chaine& AChaine, TypeSetOfByte& ASetOf) {
  ASetOf = TypeSetOfByte{};
  const std::u16string_view texte = Rogner(AChaine);
  if (texte.size() < 2 || texte.front() != u'[' || texte.back() != u']') return false;
  for (std::u16string_view item : Decouper(texte.substr(1, texte.size() - 2), u",")) {
    const std::vector<std::u16string_view> bornes = Decouper(item, u"..");
    int bas = 0, haut = 0;
    if (bornes.size() == 1) {
      if (!LireOctet(bornes[0], bas)) return false;
      AjouterMembre(ASetOf, bas);
    } else if (bornes.size() == 2) {
      if (!LireOctet(bornes[0], bas) || !LireOctet(bornes[1], haut)) return false;
      for (int n = bas; n <= haut; ++n) AjouterMembre(ASetOf, n);
    } else {
      return false;
    }
  }
  return true;
}
