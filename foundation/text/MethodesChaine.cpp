/*
 * Provides the text primitives for UTF-16 strings: lower-casing, search and in-place editing,
 * encoding, line breaking, comparison, and the names of enumeration and set values.
 * Case-insensitive operations all go through one character function, which tries fixed ranges
 * before the C library. The encoding and decoding functions mirror each other, and their round
 * trip serves to find or drop what an encoding cannot hold. Positions answered as int are 1-based,
 * with 0 for not found.
 */
#include "foundation/text/MethodesChaine.h"

#include "foundation/object/TypeInfo.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>

namespace {

constexpr char16_t kBlanc = u' ';
constexpr std::u16string_view kBlancsEtTabulations = u" \t";

// The lower case of the letters of the scripts the system's texts use, fixed
// here so that it never depends on the environment.
bool MinusculeConnue(char16_t c, char16_t& m) {
  // A true result means that the ranges below settled the character and that `m` is set; on false,
  // `m` is left unset.
  if (c < 0x80) {
    m = (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
    return true;
  }
  // In these blocks the lower case lies 32 further on, for example 0xC9 to 0xE9. 0xD7 is the
  // multiplication sign and 0x3A2 is unassigned, so neither has a lower case.
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB && c != 0x3A2) ||
      (c >= 0x410 && c <= 0x42F)) {
    m = static_cast<char16_t>(c + 32);
    return true;
  }
  // These Cyrillic capitals lie 80 before their small letters: 0x401 becomes 0x451.
  if (c >= 0x400 && c <= 0x40F) {
    m = static_cast<char16_t>(c + 80);
    return true;
  }
  // Capitals are even here and the small letter follows, so setting the low bit maps 0x152 to
  // 0x153 and leaves 0x153 as it is.
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) {
    m = static_cast<char16_t>(c | 1);
    return true;
  }
  // The parity is reversed in these two runs: the capital is odd, so 0x141 becomes 0x142 while
  // 0x142 stays.
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) {
    m = (c & 1) ? static_cast<char16_t>(c + 1) : c;
    return true;
  }
  // This capital has its small letter back in the Latin-1 block, outside the pairs above.
  if (c == 0x178) {
    m = 0xFF;
    return true;
  }
  // What remains below 0x180 is already small or has no case, and stays the same.
  if (c < 0x180) {
    m = c;
    return true;
  }
  return false;
}

// The C library's Unicode case table for everything else.
locale_t LocaleUnicode() {
  // Created once, on first use, and kept for the life of the process. If the locale cannot be
  // created the handle is null and the caller leaves the character unchanged.
  static const locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  return l;
}

bool EstBlancOuTabulation(char16_t c) { return kBlancsEtTabulations.find(c) != std::u16string_view::npos; }

}  // namespace

char16_t MinusculeCaractere(char16_t c) {
  char16_t m;
  if (MinusculeConnue(c, m)) return m;
  // Half of a surrogate pair is not a character by itself, so it is returned as it is.
  if (c >= 0xD800 && c <= 0xDFFF) return c;
  if (locale_t l = LocaleUnicode()) {
    const wint_t r = towlower_l(static_cast<wint_t>(c), l);
    // A result above 0xFFFF would not fit in one unit; the original character is then kept.
    if (r <= 0xFFFF) return static_cast<char16_t>(r);
  }
  return c;
}

Chaine ChaineEnMinuscules(std::u16string_view s) {
  Chaine r(s);
  for (char16_t& c : r) c = MinusculeCaractere(c);
  return r;
}

namespace TMethodesChaine {

void RemplacerTout(Chaine& s, std::u16string_view de, std::u16string_view par) {
  // An empty pattern would match at each position without advancing.
  if (de.empty()) return;
  Chaine r;
  size_t debut = 0;
  for (size_t p = s.find(de); p != Chaine::npos; p = s.find(de, debut)) {
    r.append(s, debut, p - debut);
    r.append(par);
    // The search continues after the match in the source, so inserted text is not examined. That
    // is what lets "\n" be replaced by "\r\n" without looping.
    debut = p + de.size();
  }
  // A match moves `debut` by at least one, so 0 means that nothing was found and the string stays
  // untouched.
  if (debut == 0) return;
  r.append(s, debut);
  s.swap(r);
}

int PositionDernierCaractere(char16_t AChar, std::u16string_view AChaine) {
  const size_t p = AChaine.rfind(AChar);
  return p == std::u16string_view::npos ? 0 : static_cast<int>(p) + 1;
}

int PositionDerniereChaine(std::u16string_view ASousChaine, std::u16string_view AChaine) {
  if (ASousChaine.empty()) return 0;
  int derniere = 0;
  for (size_t p = AChaine.find(ASousChaine); p != std::u16string_view::npos;
       p = AChaine.find(ASousChaine, p + ASousChaine.size()))
    derniere = static_cast<int>(p) + 1;
  return derniere;
}

int PositionDernierBlanc(std::u16string_view AChaine) { return PositionDernierCaractere(kBlanc, AChaine); }

bool CaracteresIdentiques(char16_t AChar1, char16_t AChar2) {
  return MinusculeCaractere(AChar1) == MinusculeCaractere(AChar2);
}

void CopierEtBourrerDeBlancs(std::u16string_view ASource, Chaine& ADestination, int ATailleMax) {
  ADestination.assign(ASource);
  // ATailleMax is the length to fill up to, not a limit: "ab" with 4 gets two blanks, while a
  // longer source is kept whole.
  if (ATailleMax > 0 && ADestination.size() < static_cast<size_t>(ATailleMax))
    ADestination.append(static_cast<size_t>(ATailleMax) - ADestination.size(), kBlanc);
}

void CopierEtBourrerDeBlancs(std::u16string_view ASource, char16_t* ADestination, size_t N) {
  if (N == 0) return;
  // Unlike the string overload, this one cuts at N. The buffer is filled completely and gets no
  // terminating zero.
  const size_t n = std::min(N, ASource.size());
  std::copy_n(ASource.data(), n, ADestination);
  std::fill(ADestination + n, ADestination + N, kBlanc);
}

void EnleverCaracteres(Chaine& AChaine, std::u16string_view AIndesires) {
  std::erase_if(AChaine, [&](char16_t c) { return AIndesires.find(c) != std::u16string_view::npos; });
}

void RemplacerCaracteres(Chaine& AChaine, std::u16string_view AIndesires, std::u16string_view ANouvelleChaine) {
  for (char16_t c : AIndesires) RemplacerTout(AChaine, std::u16string_view(&c, 1), ANouvelleChaine);
}

void EnleverCaracteresNonNumerique(Chaine& AChaine) {
  std::erase_if(AChaine, [](char16_t c) { return !EstUnChiffre(c); });
}

Chaine RemplacerEnPosition(std::u16string_view AChaine, std::u16string_view APos, std::u16string_view AAjout) {
  // When APos is empty or absent, the whole text is kept and the addition goes at the end.
  // Otherwise the text from APos onward is dropped: "abcXde" with "X" and "Y" gives "abcY".
  const size_t p = APos.empty() ? std::u16string_view::npos : AChaine.find(APos);
  Chaine r(AChaine.substr(0, p));
  r.append(AAjout);
  return r;
}

Chaine CouperA(std::u16string_view AChaine, size_t ATailleMax) {
  if (AChaine.size() <= ATailleMax) return Chaine(AChaine);
  size_t n = ATailleMax;
  const auto haute = [](char16_t c) { return c >= 0xD800 && c <= 0xDBFF; };
  const auto basse = [](char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; };
  // A cut between the two halves of a surrogate pair moves back by one, so the result may be one
  // unit shorter than the limit. AChaine[n] exists because the text is longer than ATailleMax.
  if (n > 0 && haute(AChaine[n - 1]) && basse(AChaine[n])) --n;
  return Chaine(AChaine.substr(0, n));
}

int CompterEtEnleverLesBlancsAuDebut(Chaine& AChaine) {
  size_t n = 0;
  while (n < AChaine.size() && EstBlancOuTabulation(AChaine[n])) ++n;
  AChaine.erase(0, n);
  return static_cast<int>(n);
}

int CompterEtEnleverLesBlancsALaFin(Chaine& AChaine) {
  size_t n = 0;
  while (n < AChaine.size() && EstBlancOuTabulation(AChaine[AChaine.size() - 1 - n])) ++n;
  AChaine.resize(AChaine.size() - n);
  return static_cast<int>(n);
}

int CompterEtEnleverLesBlancsAuDebutEtALaFin(Chaine& AChaine) {
  // The start is stripped first, so a string made only of blanks is empty by the second call and
  // its blanks are counted once.
  const int debut = CompterEtEnleverLesBlancsAuDebut(AChaine);
  return debut + CompterEtEnleverLesBlancsALaFin(AChaine);
}

void Masquer(Chaine& AChaine, char16_t AMasque) { std::fill(AChaine.begin(), AChaine.end(), AMasque); }

Chaine ExtraireChaineDelim(Chaine& AListe, char16_t ADelim) {
  return ExtraireChaineDelim(AListe, std::u16string_view(&ADelim, 1));
}

Chaine ExtraireChaineDelim(Chaine& AListe, std::u16string_view ADelim) {
  const size_t p = ADelim.empty() ? Chaine::npos : AListe.find(ADelim);
  Chaine r;
  // Without a delimiter the whole list is the last piece and AListe is left empty. Repeated calls
  // on "a;;b" with ";" give "a", an empty piece, then "b".
  if (p == Chaine::npos) {
    r.swap(AListe);
  } else {
    r.assign(AListe, 0, p);
    AListe.erase(0, p + ADelim.size());
  }
  return r;
}

bool EstUnChiffre(char16_t ACar) { return ACar >= u'0' && ACar <= u'9'; }

bool FiltrerCaractere(char16_t ACar, std::u16string_view AFiltre) {
  return AFiltre.find(ACar) != std::u16string_view::npos;
}

void AjouterNouvelleLigne(Chaine& AChaine, std::u16string_view ANouvelleLigne) {
  // No break is written before the first line, so adding an empty line to an empty string leaves
  // it empty.
  if (!AChaine.empty()) AChaine.append(u"\r\n");
  AChaine.append(ANouvelleLigne);
}

}  // namespace TMethodesChaine

// ---- Encodings and file names ----

std::string EncoderTexte(std::u16string_view texte, TEncodage encodage) {
  switch (encodage) {
    case TEncodage::Ascii: {
      std::string r = plat::ToAnsi(texte);
      for (char& c : r)
        if (static_cast<unsigned char>(c) > 127) c = '?';
      return r;
    }
    case TEncodage::Ansi:
      return plat::ToAnsi(texte);
    case TEncodage::Utf8:
      return plat::ToUtf8(texte);
    case TEncodage::Utf16LE:
      return plat::ToUtf16LE(texte);
    case TEncodage::Utf16BE:
      return plat::ToUtf16BE(texte);
  }
  // Reached only for a value outside the enumeration, since the cases above all return.
  return {};
}

Chaine DecoderTexte(std::string_view octets, TEncodage encodage) {
  switch (encodage) {
    case TEncodage::Ascii: {
      Chaine r;
      r.reserve(octets.size());
      for (char c : octets) r.push_back(static_cast<unsigned char>(c) > 127 ? u'?' : static_cast<char16_t>(c));
      return r;
    }
    case TEncodage::Ansi:
      return plat::FromAnsi(octets);
    case TEncodage::Utf8:
      return plat::FromUtf8(octets);
    case TEncodage::Utf16LE:
      return plat::FromUtf16LE(octets);
    case TEncodage::Utf16BE:
      return plat::FromUtf16BE(octets);
  }
  return {};
}

int DetecterEncodage(std::string_view ABuffer, TEncodage& AEncodage, TEncodage ADefaut) {
  size_t longueur = 0;
  switch (plat::DetectBom(ABuffer, &longueur)) {
    case plat::TextEncoding::Utf8:
      AEncodage = TEncodage::Utf8;
      break;
    case plat::TextEncoding::Utf16LE:
      AEncodage = TEncodage::Utf16LE;
      break;
    case plat::TextEncoding::Utf16BE:
      AEncodage = TEncodage::Utf16BE;
      break;
    case plat::TextEncoding::Ansi:
      // No byte order mark was recognised: the caller's default applies and there is nothing to
      // skip.
      AEncodage = ADefaut;
      longueur = 0;
      break;
  }
  // The number of leading bytes to skip before decoding the rest.
  return static_cast<int>(longueur);
}

Chaine ConvertirParEncodage(std::u16string_view texte, TEncodage encodage) {
  return DecoderTexte(EncoderTexte(texte, encodage), encodage);
}

bool ContientCaracteresNonAscii(std::u16string_view texte) {
  return std::any_of(texte.begin(), texte.end(), [](char16_t c) { return c > 127; });
}

Chaine ChaineEnNomDeFichier(std::u16string_view texte) {
  // The conversion comes first because it turns characters outside ASCII into "?", which the
  // removal below then deletes: "été 1" becomes "?t? 1", then "?t?_1", then "t_1". The result can
  // be empty.
  Chaine r = ConvertirParEncodage(texte, TEncodage::Ascii);
  std::replace(r.begin(), r.end(), kBlanc, u'_');
  TMethodesChaine::EnleverCaracteres(r, u"?*,\"~/\\<>:|");
  return r;
}

// ---- Line breaks and wrapping ----

Chaine SeparateurDeLigne(int style) {
  switch (style) {
    case 1:
      return u"\n";
    case 2:
      return u"\r";
    default:
      return u"\r\n";
  }
}

Chaine NormaliserFinsDeLigne(std::u16string_view texte, int style) {
  Chaine r(texte);
  if (style == 2) {
    TMethodesChaine::RemplacerTout(r, u"\r\n", u"\r");
    TMethodesChaine::RemplacerTout(r, u"\n", u"\r");
    return r;
  }
  // Pairs are reduced before single "\r" characters; in the other order one "\r\n" would become
  // two line breaks.
  TMethodesChaine::RemplacerTout(r, u"\r\n", u"\n");
  TMethodesChaine::RemplacerTout(r, u"\r", u"\n");
  // The breaks are all "\n" by now, so expanding them cannot double an existing "\r".
  if (style == 0) TMethodesChaine::RemplacerTout(r, u"\n", u"\r\n");
  return r;
}

Chaine DecouperTexte(std::u16string_view texte, std::u16string_view separateur, int largeur) {
  // A width of at least 1 guarantees that each cut removes something from the text, so the loop
  // ends.
  const size_t l = static_cast<size_t>(std::max(largeur, 1));
  Chaine r;
  // Each pass settles one piece; what is left is wrapped by the next pass.
  while (texte.size() > l) {
    const size_t s = separateur.empty() ? std::u16string_view::npos : texte.find(separateur);
    if (s != std::u16string_view::npos) {
      // The part before the first separator contains none itself, so the recursion goes only one
      // level deep. Existing breaks are kept and the width counts afresh after them.
      r += DecouperTexte(texte.substr(0, s), separateur, largeur);
      r += separateur;
      texte.remove_prefix(s + separateur.size());
      continue;
    }
    const int blanc = TMethodesChaine::PositionDernierBlanc(texte.substr(0, l));
    // The 1-based position of the blank is also the length up to and including it, so the blank
    // stays at the end of its line. With width 5, "aaa bbb ccc" is cut into "aaa ", "bbb " and
    // "ccc". A word without a blank in reach is cut at the width.
    const size_t coupure = blanc > 0 ? static_cast<size_t>(blanc) : l;
    r += texte.substr(0, coupure);
    r += separateur;
    texte.remove_prefix(coupure);
  }
  r += texte;
  return r;
}

Chaine DecouperTexteEnLignes(std::u16string_view texte, int largeur, int style) {
  return DecouperTexte(texte, SeparateurDeLigne(style), largeur);
}

// ---- Comparison ----

bool ComparerTextes(std::u16string_view s1, std::u16string_view s2, int& ordre) {
  // The function answers true when the texts differ, and `ordre` tells which comes first. Letters
  // are compared by the code of their lower case: "abc" against "ABD" gives -1.
  ordre = 0;
  const size_t n = std::min(s1.size(), s2.size());
  for (size_t i = 0; i < n && ordre == 0; ++i) {
    const char16_t a = MinusculeCaractere(s1[i]);
    const char16_t b = MinusculeCaractere(s2[i]);
    if (a != b) ordre = a < b ? -1 : 1;
  }
  // When one text is the beginning of the other, the shorter one comes first.
  if (ordre == 0 && s1.size() != s2.size()) ordre = s1.size() < s2.size() ? -1 : 1;
  return ordre != 0;
}

// ---- Values of enumerations and sets ----

namespace {

// Calls f(ordinal) for each member of a set of an enumeration.
template <class F>
void ParcourirMembres(const void* AValeur, const TTypeInfo& AEnsemble, F f) {
  // Callers must have checked that the element type exists. Ordinals are tested from 0 to
  // MaxValue, each one as bit i % 8 of byte i / 8: ordinal 10 is bit 2 of byte 1.
  const int64_t nombre = std::max<int64_t>(AEnsemble.TypeElement->MaxValue + 1, 0);
  const auto* octets = static_cast<const uint8_t*>(AValeur);
  for (int64_t i = 0; i < nombre; ++i)
    if (octets[i / 8] & (1u << (i % 8))) f(i);
}

bool EstEnsembleDEnumeration(const TTypeInfo* t) {
  // Sets of other ordinal types are refused because their members are looked up by enumeration
  // name.
  return t->Kind == tkSet && t->TypeElement && t->TypeElement->Kind == tkEnumeration;
}

}  // namespace

Chaine ValeurEnumOuEnsembleEnChaine(const void* AValeur, const TTypeInfo* ATypeInfo) {
  if (!ATypeInfo) return {};
  if (ATypeInfo->Kind == tkEnumeration) return ATypeInfo->NomValeur(*static_cast<const uint8_t*>(AValeur));
  if (!EstEnsembleDEnumeration(ATypeInfo)) return u"Unknown type";
  Chaine r = u"[";
  ParcourirMembres(AValeur, *ATypeInfo, [&](int64_t o) {
    // Anything beyond the opening bracket means that a member was written before. An empty set
    // gives "[]".
    if (r.size() > 1) r += u", ";
    r += ATypeInfo->TypeElement->NomValeur(o);
  });
  return r + u"]";
}

bool ValeurEnumOuEnsembleValide(const void* AValeur, const TTypeInfo* ATypeInfo) {
  // A missing type description, or a type that is neither an enumeration nor a set of one, offers
  // nothing to check and counts as valid.
  if (!ATypeInfo) return true;
  if (ATypeInfo->Kind == tkEnumeration) return !ATypeInfo->NomValeur(ATypeInfo->LireOrdinal(AValeur)).empty();
  if (!EstEnsembleDEnumeration(ATypeInfo)) return true;
  // Every bit of the set's bytes, also those beyond the enumeration's range:
  // a value read from outside must not carry members without a name.
  const auto* octets = static_cast<const uint8_t*>(AValeur);
  // The bound comes from the size in bytes. With names for ordinals 0 to 2 in a one-byte set, the
  // value 0x09 has bits 0 and 3 and is refused because of bit 3.
  for (int64_t bit = 0; bit < int64_t{ATypeInfo->Taille} * 8; ++bit)
    if (((octets[bit / 8] >> (bit % 8)) & 1) && ATypeInfo->TypeElement->NomValeur(bit).empty()) return false;
  return true;
}

void TracerFinalisationModule(std::u16string_view) {}

void ReferencerRoutine(const void*) {}
