#include "webservice/http/MvHttpChemin.h"


namespace {

int ValeurHexa(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool EstSeparateur(char c) { return c == '/' || c == '\\'; }

}  // namespace

std::optional<std::string> DecoderPourcentHttp(std::string_view chemin) {
  if (chemin.find('%') == std::string_view::npos) return std::string(chemin);
  std::string resultat;
  resultat.reserve(chemin.size());
  for (std::size_t i = 0; i < chemin.size(); ++i) {
    if (chemin[i] != '%') {
      resultat += chemin[i];
      continue;
    }
    if (i + 2 >= chemin.size()) return std::nullopt;
    const int fort = ValeurHexa(chemin[i + 1]);
    const int faible = ValeurHexa(chemin[i + 2]);
    if (fort < 0 || faible < 0) return std::nullopt;
    const char octet = static_cast<char>(fort * 16 + faible);
    if (octet == '\0') return std::nullopt;
    resultat += octet;
    i += 2;
  }
  return resultat;
}

std::string ResoudreSegmentsHttp(std::string_view chemin) {
  // Each kept segment is written as "/segment", so that a ".." takes away
  // what follows the last separator written.
  std::string resultat;
  resultat.reserve(chemin.size() + 1);
  std::size_t debut = chemin.empty() || chemin[0] != '/' ? 0 : 1;
  while (debut <= chemin.size()) {
    std::size_t fin = chemin.find('/', debut);
    if (fin == std::string_view::npos) fin = chemin.size();
    const std::string_view segment = chemin.substr(debut, fin - debut);
    if (segment == "..") {
      if (!resultat.empty()) resultat.resize(resultat.rfind('/'));
    } else if (segment != ".") {
      resultat += '/';
      resultat += segment;
    }
    debut = fin + 1;
  }
  // A path that ended with "/", "/." or "/.." names a folder: keep the
  // final separator that the default document is looked up by.
  const bool finDossier = !chemin.empty() && (chemin.back() == '/' || chemin.ends_with("/.") || chemin.ends_with("/.."));
  if (finDossier && (resultat.empty() || resultat.back() != '/')) resultat += '/';
  if (resultat.empty()) resultat = "/";
  return resultat;
}

std::string_view NormaliserDossierHttp(std::string_view dossier) {
  while (dossier.size() > 1 && dossier.back() == '/') dossier.remove_suffix(1);
  return dossier;
}

bool EstDansDossierHttp(std::string_view document, std::string_view dossier) {
  if (!document.starts_with(dossier)) return false;
  if (document.size() == dossier.size()) return true;
  return dossier == "/" || document[dossier.size()] == '/';
}

bool EstCheminRefuseHttp(std::string_view apresDossier) {
  if (apresDossier.find("..") != std::string_view::npos) return true;
  return apresDossier.size() >= 2 && EstSeparateur(apresDossier[0]) &&
         (apresDossier[1] == '.' || EstSeparateur(apresDossier[1]));
}

bool EstCheminRefuseEnPartiesHttp(std::initializer_list<std::string_view> parties) {
  // The first two characters of the whole, and a ".." within a part or
  // across the end of one and the start of the next.
  char debut[2] = {};
  std::size_t vus = 0;
  char precedent = 0;
  for (const std::string_view partie : parties) {
    if (partie.empty()) continue;
    if (partie.find("..") != std::string_view::npos || (precedent == '.' && partie.front() == '.')) return true;
    for (std::size_t i = 0; vus < 2 && i < partie.size(); ++i) debut[vus++] = partie[i];
    precedent = partie.back();
  }
  return vus == 2 && EstSeparateur(debut[0]) && (debut[1] == '.' || EstSeparateur(debut[1]));
}
