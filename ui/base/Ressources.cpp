/*
 * Finds an embedded file by going through the whole list: the type gives a folder prefix, and the
 * rest of the path without its suffix is compared with the name. The first match wins.
 */
#include "ui/base/Ressources.h"

#include "platform/text/Text.h"

namespace {

std::string_view Dossier(TTypeRessource AType) {
  switch (AType) {
    case TTypeRessource::Bitmap: return "bitmap/";
    case TTypeRessource::Icone: return "icone/";
    case TTypeRessource::Png: return "png/";
    case TTypeRessource::Jpeg: return "jpeg/";
    case TTypeRessource::Curseur: return "curseur/";
    case TTypeRessource::Skin: return "skin/";
  }
  return {};
}

// Folds ASCII letters only ('A' 0x41 becomes 0x61); the bytes of accented UTF-8 letters must match
// exactly.
char Minuscule(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c | 0x20) : c; }

bool MemeNom(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Minuscule(a[i]) != Minuscule(b[i])) return false;
  return true;
}

}  // namespace

std::string_view TrouverRessource(TTypeRessource AType, std::u16string_view ANom) {
  const std::string_view dossier = Dossier(AType);
  const std::string nom = plat::ToUtf8(ANom);
  for (const TRessourceIntegree& r : RessourcesUi()) {
    if (!r.Nom.starts_with(dossier)) continue;
    std::string_view fichier = r.Nom.substr(dossier.size());
    // The last dot starts the suffix: "a.b.png" is found as "a.b", and a file without a dot by its
    // full name.
    const size_t point = fichier.rfind('.');
    if (point != std::string_view::npos) fichier = fichier.substr(0, point);
    if (MemeNom(fichier, nom)) return r.Donnees;
  }
  return {};
}
