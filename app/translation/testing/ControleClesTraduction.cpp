#include "app/translation/testing/ControleClesTraduction.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/text/Format.h"

namespace {

// --- Tokens of a source -----------------------------------------------------

enum class TypeJeton { Identifiant, Litteral, Nombre, Ponctuation };

struct TJeton {
  TypeJeton Genre;
  std::string Texte;  // the identifier, the literal's content, or one punctuation character
  int Ligne;
};

bool EstDebutIdentifiant(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool EstDansIdentifiant(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The tokens of a C++ source, comments and preprocessor lines left out. A
// literal's content is kept as written (escapes included): keys have none.
std::vector<TJeton> Jetons(std::string_view t) {
  std::vector<TJeton> r;
  int ligne = 1;
  bool debutDeLigne = true;
  size_t i = 0;
  auto avancer = [&](size_t jusque) {
    for (; i < jusque && i < t.size(); ++i)
      if (t[i] == '\n') ligne++;
  };
  while (i < t.size()) {
    const char c = t[i];
    bool apresPrefixe = false;
    if (c == '\n') {
      debutDeLigne = true;
      avancer(i + 1);
      continue;
    }
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    if (debutDeLigne && c == '#') {
      // A preprocessor line, with its continuations.
      size_t fin = i;
      while (fin < t.size() && (t[fin] != '\n' || (fin > 0 && t[fin - 1] == '\\'))) ++fin;
      avancer(fin);
      continue;
    }
    debutDeLigne = false;
    if (t.substr(i, 2) == "//") {
      const size_t fin = t.find('\n', i);
      avancer(fin == std::string_view::npos ? t.size() : fin);
      continue;
    }
    if (t.substr(i, 2) == "/*") {
      const size_t fin = t.find("*/", i + 2);
      avancer(fin == std::string_view::npos ? t.size() : fin + 2);
      continue;
    }
    if (EstDebutIdentifiant(c)) {
      size_t fin = i;
      while (fin < t.size() && EstDansIdentifiant(t[fin])) ++fin;
      const std::string_view mot = t.substr(i, fin - i);
      // An encoding prefix belongs to the literal that follows it.
      const bool prefixe = mot == "u" || mot == "u8" || mot == "U" || mot == "L";
      const bool brut = mot == "R" || mot == "uR" || mot == "u8R" || mot == "UR" || mot == "LR";
      const char suivant = fin < t.size() ? t[fin] : '\0';
      if ((prefixe && (suivant == '"' || suivant == '\'')) || (brut && suivant == '"')) {
        i = fin;
        apresPrefixe = true;
        if (brut) {
          const size_t parenthese = t.find('(', i + 1);
          std::string fermeture(1, ')');
          fermeture.append(t.substr(i + 1, parenthese - i - 1)).push_back('"');
          const size_t finBrut = t.find(fermeture, parenthese);
          const int l = ligne;
          const size_t debut = parenthese + 1;
          const size_t bout = finBrut == std::string_view::npos ? t.size() : finBrut;
          r.push_back({TypeJeton::Litteral, std::string(t.substr(debut, bout - debut)), l});
          avancer(bout == t.size() ? bout : bout + fermeture.size());
          continue;
        }
      } else {
        r.push_back({TypeJeton::Identifiant, std::string(mot), ligne});
        i = fin;
        continue;
      }
    }
    if (t[i] == '"' || (t[i] == '\'' && (apresPrefixe || i == 0 || !EstDansIdentifiant(t[i - 1])))) {
      const char guillemet = t[i];
      size_t fin = i + 1;
      while (fin < t.size() && t[fin] != guillemet && t[fin] != '\n') fin += t[fin] == '\\' ? 2 : 1;
      if (guillemet == '"') r.push_back({TypeJeton::Litteral, std::string(t.substr(i + 1, fin - i - 1)), ligne});
      avancer(std::min(fin + 1, t.size()));
      continue;
    }
    if (std::isdigit(static_cast<unsigned char>(t[i]))) {
      // A number, digit separators included.
      size_t fin = i;
      while (fin < t.size() && (EstDansIdentifiant(t[fin]) || t[fin] == '\'' || t[fin] == '.')) ++fin;
      r.push_back({TypeJeton::Nombre, std::string(t.substr(i, fin - i)), ligne});
      i = fin;
      continue;
    }
    r.push_back({TypeJeton::Ponctuation, std::string(1, t[i]), ligne});
    ++i;
  }
  return r;
}

bool Est(const std::vector<TJeton>& j, size_t i, std::string_view ATexte) {
  return i < j.size() && (j[i].Genre == TypeJeton::Identifiant || j[i].Genre == TypeJeton::Ponctuation) &&
         j[i].Texte == ATexte;
}

// The index of the bracket that closes the one at i (every kind of bracket
// counted), or the end.
size_t Fermante(const std::vector<TJeton>& j, size_t i) {
  int profondeur = 0;
  for (size_t k = i; k < j.size(); ++k) {
    if (j[k].Genre != TypeJeton::Ponctuation) continue;
    const char c = j[k].Texte[0];
    if (c == '(' || c == '{' || c == '[') profondeur++;
    if (c == ')' || c == '}' || c == ']') {
      if (--profondeur == 0) return k;
    }
  }
  return j.size();
}

// The elements of the braced list opened at i.
int ElementsDeLaListe(const std::vector<TJeton>& j, size_t i) {
  const size_t fin = Fermante(j, i);
  if (fin == i + 1) return 0;
  int n = 1;
  int profondeur = 0;
  for (size_t k = i + 1; k < fin; ++k) {
    if (j[k].Genre != TypeJeton::Ponctuation) continue;
    const char c = j[k].Texte[0];
    if (c == '(' || c == '{' || c == '[') profondeur++;
    if (c == ')' || c == '}' || c == ']') profondeur--;
    if (c == ',' && profondeur == 0) n++;
  }
  return n;
}

// The arguments given after the token at i: a braced list after a comma,
// none when the call ends there, unreadable otherwise.
std::optional<int> ArgumentsApres(const std::vector<TJeton>& j, size_t i) {
  if (Est(j, i, ")")) return 0;
  if (Est(j, i, ",") && Est(j, i + 1, "{")) return ElementsDeLaListe(j, i + 1);
  return std::nullopt;
}

// The letters of a key's suffix ("_DS": 2), 0 without one.
int ArgumentsDuSuffixe(std::string_view ACle) {
  const size_t p = ACle.rfind('_');
  if (p == std::string_view::npos || p + 1 == ACle.size()) return 0;
  const std::string_view suffixe = ACle.substr(p + 1);
  return std::all_of(suffixe.begin(), suffixe.end(), [](char c) { return c == 'D' || c == 'S'; })
             ? static_cast<int>(suffixe.size())
             : 0;
}

template <size_t N>
bool Parmi(const std::string_view (&ANoms)[N], std::string_view ANom) {
  return std::find(std::begin(ANoms), std::end(ANoms), ANom) != std::end(ANoms);
}

// The key constants of a source: "KCle..." [ "[" "]" ] "=" literal.
void ConstantesDuSource(const std::vector<TJeton>& j, std::map<std::string, std::string>& AConstantes) {
  for (size_t i = 0; i < j.size(); ++i) {
    if (j[i].Genre != TypeJeton::Identifiant || !j[i].Texte.starts_with("KCle")) continue;
    size_t k = i + 1;
    if (Est(j, k, "[") && Est(j, k + 1, "]")) k += 2;
    if (Est(j, k, "=") && k + 1 < j.size() && j[k + 1].Genre == TypeJeton::Litteral)
      AConstantes[j[i].Texte] = j[k + 1].Texte;
  }
}

void UsagesDuSource(const TypeSourceControle& ASource, const std::vector<TJeton>& j,
                    const std::map<std::string, std::string>& AConstantes, std::vector<TypeUsageCle>& AUsages) {
  auto ajouter = [&](const std::string& ACle, std::optional<int> ANb, int ALigne) {
    AUsages.push_back({plat::FromUtf8(ACle), ANb, ASource.Nom + ":" + std::to_string(ALigne)});
  };
  for (size_t i = 0; i < j.size(); ++i) {
    if (j[i].Genre != TypeJeton::Identifiant) continue;
    const bool membre = i > 0 && (Est(j, i - 1, ".") || (Est(j, i - 1, ">") && Est(j, i - 2, "-")));
    if (Parmi(KAppelsCles, j[i].Texte) && !membre && Est(j, i + 1, "(") && i + 2 < j.size()) {
      const TJeton& premier = j[i + 2];
      std::string cle;
      if (premier.Genre == TypeJeton::Litteral) {
        cle = premier.Texte;
      } else if (auto c = AConstantes.find(premier.Texte);
                 premier.Genre == TypeJeton::Identifiant && c != AConstantes.end()) {
        cle = c->second;
      } else {
        continue;
      }
      std::optional<int> nb;
      if (j[i].Texte != "Traduction") {
        // The error calls format the text with the arguments they give.
        nb = ArgumentsApres(j, i + 3);
      } else if (!Est(j, i + 3, ")")) {
        continue;
      } else {
        // The format of a Format call: "Format" "(" before the call.
        size_t debut = i;
        if (Est(j, debut - 1, ":") && Est(j, debut - 2, ":")) debut -= 2;
        if (debut >= 1 && Est(j, debut - 1, "(") && debut >= 2 && Est(j, debut - 2, "Format"))
          nb = ArgumentsApres(j, i + 4);
        else
          nb = 0;
      }
      ajouter(cle, nb, j[i].Ligne);
      continue;
    }
    if (Parmi(KTablesCles, j[i].Texte) && !(i > 0 && Est(j, i - 1, "struct"))) {
      size_t k = i + 1;
      if (k < j.size() && j[k].Genre == TypeJeton::Identifiant) ++k;
      if (Est(j, k, "[")) k = Fermante(j, k) + 1;
      if (Est(j, k, "=")) ++k;
      if (!Est(j, k, "{")) continue;
      const size_t fin = Fermante(j, k);
      for (size_t m = k + 1; m < fin; ++m)
        if (j[m].Genre == TypeJeton::Litteral) ajouter(j[m].Texte, ArgumentsDuSuffixe(j[m].Texte), j[m].Ligne);
      i = fin;
    }
  }
}

bool ALaisser(const std::filesystem::path& ARelatif) {
  for (const auto& partie : ARelatif) {
    const std::string p = partie.string();
    if (p.starts_with(".") || p == "build" || p == "testing" || p == "tests" || p == "bench") return true;
  }
  const std::string nom = ARelatif.filename().string();
  return nom.ends_with("_test.cpp") || nom.ends_with("_fuzz.cpp");
}

}  // namespace

std::vector<TypeSourceControle> SourcesDuProgramme(const std::filesystem::path& ARacine) {
  std::vector<TypeSourceControle> r;
  std::filesystem::recursive_directory_iterator it(ARacine), fin;
  for (; it != fin; ++it) {
    const std::filesystem::path relatif = std::filesystem::relative(it->path(), ARacine);
    if (it->is_directory()) {
      if (ALaisser(relatif)) it.disable_recursion_pending();
      continue;
    }
    const std::string extension = it->path().extension().string();
    if ((extension != ".cpp" && extension != ".h") || ALaisser(relatif)) continue;
    std::ifstream f(it->path(), std::ios::binary);
    std::ostringstream contenu;
    contenu << f.rdbuf();
    r.push_back({relatif.generic_string(), contenu.str()});
  }
  std::sort(r.begin(), r.end(), [](const auto& a, const auto& b) { return a.Nom < b.Nom; });
  return r;
}

std::vector<TypeUsageCle> UsagesDesCles(const std::vector<TypeSourceControle>& ASources) {
  std::vector<std::vector<TJeton>> jetons;
  std::map<std::string, std::string> constantes;
  for (const TypeSourceControle& s : ASources) {
    jetons.push_back(Jetons(s.Texte));
    ConstantesDuSource(jetons.back(), constantes);
  }
  std::vector<TypeUsageCle> r;
  for (size_t i = 0; i < ASources.size(); ++i) UsagesDuSource(ASources[i], jetons[i], constantes, r);
  return r;
}

std::optional<int> NbArgumentsFormat(std::u16string_view t) {
  int position = 0;
  int requis = 0;
  auto lire = [&] {
    requis = std::max(requis, position + 1);
    position++;
  };
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i] != u'%') continue;
    size_t k = i + 1;
    if (k < t.size() && t[k] == u'%') {
      i = k;
      continue;
    }
    auto chiffres = [&] {
      const size_t debut = k;
      while (k < t.size() && t[k] >= u'0' && t[k] <= u'9') ++k;
      return k > debut;
    };
    // index ":"
    const size_t avantIndex = k;
    if (chiffres() && k < t.size() && t[k] == u':') {
      position = std::stoi(plat::ToUtf8(Chaine(t.substr(avantIndex, k - avantIndex))));
      ++k;
    } else if (k < t.size() && t[k] == u'*' && k + 1 < t.size() && t[k + 1] == u':') {
      return std::nullopt;  // an index read from the arguments: not checkable
    } else {
      k = avantIndex;
    }
    if (k < t.size() && t[k] == u'-') ++k;
    if (k < t.size() && t[k] == u'*') {
      lire();
      ++k;
    } else {
      chiffres();
    }
    if (k < t.size() && t[k] == u'.') {
      ++k;
      if (k < t.size() && t[k] == u'*') {
        lire();
        ++k;
      } else {
        chiffres();
      }
    }
    if (k >= t.size() || Chaine(u"dDuUxXeEfFgGnNsSpP").find(t[k]) == Chaine::npos) return std::nullopt;
    lire();
    i = k;
  }
  return requis;
}

std::vector<std::string> DefautsDesCles(const std::vector<TypeUsageCle>& AUsages, const TTableTraductions& ATable) {
  std::vector<std::string> r;
  for (const TypeUsageCle& u : AUsages) {
    const std::string cle = plat::ToUtf8(u.Cle);
    if (!u.NbArguments) {
      r.push_back(u.Lieu + ": " + cle + ": the call's format arguments cannot be read");
      continue;
    }
    const TypeTraduction* t = ATable.ChercherTraduction(u.Cle);
    if (!t || t->Valeur.empty()) {
      r.push_back(u.Lieu + ": " + cle + " has no text");
      continue;
    }
    const std::optional<int> n = NbArgumentsFormat(t->Valeur);
    if (!n)
      r.push_back(u.Lieu + ": " + cle + ": its text has a malformed format specifier");
    else if (*n != *u.NbArguments)
      r.push_back(u.Lieu + ": " + cle + ": its text takes " + std::to_string(*n) + " arguments, the call gives " +
                  std::to_string(*u.NbArguments));
  }
  return r;
}
