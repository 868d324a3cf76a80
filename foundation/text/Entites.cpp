/*
 * Translates between characters, named entities and numeric entities, using two maps filled by the
 * encoder's constructors. The numeric form is the common middle step: decoding first turns names
 * into codes, then codes into characters, and may finish by turning the codes it kept back into
 * names. Both scanners copy the untouched text in blocks and raise an error on a malformed entity.
 * Escaping of markup works without the maps, while the replacement of unencodable characters asks
 * the encoder for each entity.
 */
#include "foundation/text/Entites.h"

#include "platform/text/Format.h"
#include "platform/text/Numbers.h"

namespace {

constexpr uint32_t kCodeMaximal = 65535;

[[noreturn]] void ErreurNonTerminee(std::u16string_view s, size_t esperluette) {
  // Positions in messages are 1-based, hence the + 1: in "a & b" the ampersand has index 2 and is
  // reported at 3.
  throw EConvertError(plat::Format(u"Une entité n'est pas terminée dans la chaîne '%0:s' à la position %1:d",
                                   {s, static_cast<int>(esperluette) + 1}));
}

// The code of the numeric entity whose digits run from `debut` to `fin`
// (excluded); raises the invalid-entity error for anything but a decimal
// number up to 65535.
uint32_t CodeNumerique(std::u16string_view s, size_t esperluette, size_t debut, size_t fin) {
  const std::u16string_view chiffres = s.substr(debut, fin - debut);
  uint32_t code = 0;
  // Five digits are enough for 65535, and the limit keeps `code` at 99999 or less, so the uint32_t
  // cannot overflow before the range test.
  bool valide = !chiffres.empty() && chiffres.size() <= 5;
  for (char16_t c : chiffres) {
    if (!TMethodesChaine::EstUnChiffre(c)) {
      valide = false;
      break;
    }
    code = code * 10 + (c - u'0');
  }
  if (!valide || code > kCodeMaximal)
    throw EConvertError(plat::Format(u"L'entité '&#%0:s;' est invalide, chaîne '%1:s', position %2:d",
                                     {chiffres, s, static_cast<int>(esperluette) + 1}));
  return code;
}

Chaine EntiteNumerique(uint32_t code) { return u"&#" + plat::UIntToStr(code) + u";"; }

// Walks the numeric entities "&#...;" of s, handing each code to `f`, which
// answers the replacement text or false to keep the entity as written.
template <class F>
Chaine ParcourirEntitesNumeriques(std::u16string_view s, F f) {
  Chaine r;
  // `copie` marks the start of the source text not yet written to `r`. An entity that is kept does
  // not move it, so that entity goes out with the next block.
  size_t copie = 0;
  for (size_t p = s.find(u"&#"); p != std::u16string_view::npos; p = s.find(u"&#", p)) {
    const size_t fin = s.find(u';', p + 1);
    if (fin == std::u16string_view::npos) ErreurNonTerminee(s, p);
    const uint32_t code = CodeNumerique(s, p, p + 2, fin);
    Chaine remplacement;
    if (f(code, remplacement)) {
      r.append(s.substr(copie, p - copie));
      r.append(remplacement);
      copie = fin + 1;
    }
    // The search resumes after the entity in the source, so replacement text is not scanned again.
    p = fin + 1;
  }
  r.append(s.substr(copie));
  return r;
}

}  // namespace

TEntitesSgml::TEntitesSgml() {
  Ajouter(34, u"&quot;");
  Ajouter(38, u"&amp;");
  Ajouter(60, u"&lt;");
  Ajouter(62, u"&gt;");
}

TEntitesXml::TEntitesXml() { Ajouter(39, u"&apos;"); }

void TEntitesSgml::Ajouter(uint32_t ACode, std::u16string_view AEntite) {
  // When a code is added twice, the last entity wins for encoding. When an entity text is added
  // twice, emplace keeps the first code. Two names for one code can thus both be decoded, and the
  // later one is written.
  FParCode[ACode] = Chaine(AEntite);
  FParEntite.emplace(Chaine(AEntite), ACode);
}

int32_t TEntitesSgml::CodeDeLEntite(std::u16string_view AEntite) const {
  const auto i = FParEntite.find(AEntite);
  return i == FParEntite.end() ? -1 : static_cast<int32_t>(i->second);
}

Chaine TEntitesSgml::EntiteDuCaractere(char16_t ACaractere) const {
  const auto i = FParCode.find(ACaractere);
  return i == FParCode.end() ? EntiteNumerique(ACaractere) : i->second;
}

Chaine TEntitesSgml::RemplacerNomsEntitesParCodes(std::u16string_view AChaine) const {
  Chaine r;
  size_t copie = 0;
  for (size_t p = AChaine.find(u'&'); p != std::u16string_view::npos; p = AChaine.find(u'&', p)) {
    const size_t fin = AChaine.find(u';', p + 1);
    if (fin == std::u16string_view::npos) ErreurNonTerminee(AChaine, p);
    if (p + 1 < AChaine.size() && AChaine[p + 1] == u'#') {
      // Called only for its checks; the code is dropped and the entity stays as written.
      CodeNumerique(AChaine, p, p + 2, fin);
    } else {
      // The map keys include the "&" and the ";", so both are part of the lookup: in "a &amp; b",
      // p = 2 and fin = 6 give the five characters "&amp;".
      const std::u16string_view entite = AChaine.substr(p, fin - p + 1);
      const int32_t code = CodeDeLEntite(entite);
      if (code < 0) throw EConvertError(plat::Format(u"L'entité '%s' est inconnue", {entite}));
      r.append(AChaine.substr(copie, p - copie));
      r.append(EntiteNumerique(static_cast<uint32_t>(code)));
      copie = fin + 1;
    }
    p = fin + 1;
  }
  r.append(AChaine.substr(copie));
  return r;
}

Chaine TEntitesSgml::RemplacerCodesEntitesParNoms(std::u16string_view AChaine) const {
  return ParcourirEntitesNumeriques(AChaine, [this](uint32_t code, Chaine& nom) {
    const auto i = FParCode.find(code);
    if (i == FParCode.end()) return false;
    nom = i->second;
    return true;
  });
}

Chaine DecoderEntites(std::u16string_view AChaine, const TEntitesSgml& AEntites, bool AGarderAscii) {
  bool garde = false;
  // The first pass has rejected any "&" that does not start an entity, so those left all begin
  // numeric ones. Decoding goes down one level: "&amp;amp;" becomes "&#38;amp;", then "&amp;".
  const Chaine r = ParcourirEntitesNumeriques(
      AEntites.RemplacerNomsEntitesParCodes(AChaine), [&](uint32_t code, Chaine& caractere) {
        if (AGarderAscii && code < 128) {
          garde = true;
          return false;
        }
        caractere.assign(1, static_cast<char16_t>(code));
        return true;
      });
  // A kept code 38 is still "&#38;" here, so no decoded "&" can be mistaken for an entity start by
  // this last pass.
  return garde ? AEntites.RemplacerCodesEntitesParNoms(r) : r;
}

Chaine ProtegerCaracteresXml(std::u16string_view texte, bool AvecGuillemets) {
  Chaine r;
  r.reserve(texte.size());
  // One pass over the source means that the "&" of an inserted entity is not escaped again.
  for (char16_t c : texte) {
    switch (c) {
      case u'&':
        r += u"&amp;";
        break;
      case u'<':
        r += u"&lt;";
        break;
      case u'>':
        r += u"&gt;";
        break;
      case u'"':
        if (AvecGuillemets) {
          r += u"&quot;";
          break;
        }
        [[fallthrough]];
      default:
        r += c;
    }
  }
  return r;
}

Chaine RemplacerCaracteresNonEncodablesParEntites(std::u16string_view texte, TEncodage encodage,
                                                  const TEntitesSgml& AEntites) {
  Chaine t(texte);
  for (;;) {
    // What does not survive encoding and decoding again is what the encoding cannot hold.
    const Chaine aller_retour = ConvertirParEncodage(t, encodage);
    if (aller_retour == t) return t;
    size_t p = 0;
    while (p < t.size() && p < aller_retour.size() && t[p] == aller_retour[p]) ++p;
    if (p >= t.size()) return t;
    const char16_t c = t[p];
    const Chaine entite = AEntites.EntiteDuCaractere(c);
    Chaine r;
    // All occurrences of the character are replaced at once, so each round settles one distinct
    // character. For "é€☃é" in Ansi, the first difference is the snowman; the second round finds
    // equal texts and returns.
    for (char16_t x : t) {
      if (x == c)
        r += entite;
      else
        r += x;
    }
    t.swap(r);
  }
}
