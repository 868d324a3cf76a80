/*
 * Converts a language choice to its text and locale identifier, and back. The reverse conversions
 * run each entry of KLangues through the forward function and compare, so a new language needs an
 * entry there as well as its own cases. Whatever matches no entry becomes French.
 */
#include "model/colonnes/Type_ChoixLangue.h"

#include <charconv>

#include "app/translation/Traduction.h"
#include "foundation/object/Ressources.h"

namespace {
ZV_RESSOURCE(SCL_LangueFrancais, u"Français");
ZV_RESSOURCE(SCL_LangueItalien, u"Italien");
ZV_RESSOURCE(SCL_LangueAnglais, u"Anglais");
constexpr TypeChoixLangue KLangues[] = {CL_LangueFrancais, CL_LangueItalien, CL_LangueAnglais};
}  // namespace

Chaine TChoixLangue::TypeChoixLangueToStr(TypeChoixLangue ATypeChoixLangue) {
  switch (ATypeChoixLangue) {
    case CL_LangueFrancais:
      return LoadResString(SCL_LangueFrancais);
    case CL_LangueItalien:
      return LoadResString(SCL_LangueItalien);
    case CL_LangueAnglais:
      return LoadResString(SCL_LangueAnglais);
  }
  return u"???";
}

TypeChoixLangue TChoixLangue::StrToTypeChoixLangue(const Chaine& AString) {
  // The texts compared are the translated ones, so a text produced under another translation may
  // match none.
  for (TypeChoixLangue l : KLangues)
    if (TypeChoixLangueToStr(l) == AString) return l;
  return CL_LangueFrancais;
}

uint32_t TChoixLangue::TypeChoixLangueToLCID(TypeChoixLangue ATypeChoixLangue) {
  switch (ATypeChoixLangue) {
    case CL_LangueItalien:
      return 1040;
    case CL_LangueAnglais:
      return 2057;
    default:
      return 1036;
  }
}

TypeChoixLangue TChoixLangue::TypeChoixLangueEnCours() {
  const std::string texte = plat::ToUtf8(Traduction(u"1036"));
  uint32_t lcid = 0;
  // Without leading digits lcid stays 0, which matches no language; "2057" gives CL_LangueAnglais.
  std::from_chars(texte.data(), texte.data() + texte.size(), lcid);
  for (TypeChoixLangue l : KLangues)
    if (TypeChoixLangueToLCID(l) == lcid) return l;
  return CL_LangueFrancais;
}
