#include "app/system/RucheRegistre.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <map>
#include <vector>

#include "app/system/Fichiers.h"
#include "platform/text/Numbers.h"

namespace {

constexpr off_t KTailleMaximale = 16 * 1024 * 1024;

struct TCle {
  Chaine Chemin;  // as first written
  std::vector<std::pair<Chaine, TValeurRegistre>> Valeurs;
};

// The keys of a hive by their folded path.
using TContenu = std::map<Chaine, TCle>;

// The key path without empty parts ("\a\\b\" is "a\b").
Chaine Normaliser(const Chaine& ACle) {
  Chaine r, partie;
  for (char16_t c : ACle + u'\\') {
    if (c != u'\\') {
      partie += c;
      continue;
    }
    if (partie.empty()) continue;
    if (!r.empty()) r += u'\\';
    r += partie;
    partie.clear();
  }
  return r;
}

Chaine Plier(const Chaine& s) { return MinusculesSansCasse(s); }

bool SousCleDe(const Chaine& APlie, const Chaine& AParentPlie) {
  if (AParentPlie.empty()) return true;
  return APlie == AParentPlie ||
         (APlie.size() > AParentPlie.size() && APlie.compare(0, AParentPlie.size(), AParentPlie) == 0 &&
          APlie[AParentPlie.size()] == u'\\');
}

// Quoted texts.

std::string Citer(const Chaine& s) {
  std::string r = "\"";
  for (char c : plat::ToUtf8(s)) {
    switch (c) {
      case '\\': r += "\\\\"; break;
      case '"': r += "\\\""; break;
      case '\n': r += "\\n"; break;
      case '\r': r += "\\r"; break;
      default: r += c;
    }
  }
  return r + "\"";
}

// Reads a quoted text at `i`; moves `i` past it.
bool LireCitation(const std::string& ALigne, size_t& i, Chaine& ATexte) {
  if (i >= ALigne.size() || ALigne[i] != '"') return false;
  std::string r;
  for (++i; i < ALigne.size(); ++i) {
    char c = ALigne[i];
    if (c == '"') {
      ++i;
      ATexte = plat::FromUtf8(r);
      return true;
    }
    if (c == '\\') {
      if (++i >= ALigne.size()) return false;
      switch (ALigne[i]) {
        case 'n': c = '\n'; break;
        case 'r': c = '\r'; break;
        default: c = ALigne[i];
      }
    }
    r += c;
  }
  return false;
}

bool LireValeurLigne(const std::string& ALigne, Chaine& ANom, TValeurRegistre& AValeur) {
  size_t i = 0;
  if (!LireCitation(ALigne, i, ANom) || i >= ALigne.size() || ALigne[i] != '=') return false;
  ++i;
  if (ALigne.compare(i, 6, "dword:") == 0) {
    const std::string chiffres = ALigne.substr(i + 6);
    if (chiffres.empty() || chiffres.size() > 8 || chiffres.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
      return false;
    AValeur.Type = TValeurRegistre::Entier;
    AValeur.ValeurEntiere = static_cast<int32_t>(std::stoul(chiffres, nullptr, 16));
    return true;
  }
  AValeur.Type = TValeurRegistre::Texte;
  return LireCitation(ALigne, i, AValeur.ValeurTexte) && i == ALigne.size();
}

TContenu Analyser(const std::string& AOctets) {
  TContenu r;
  TCle* courante = nullptr;
  size_t debut = 0;
  while (debut < AOctets.size()) {
    size_t fin = AOctets.find('\n', debut);
    if (fin == std::string::npos) fin = AOctets.size();
    std::string ligne = AOctets.substr(debut, fin - debut);
    debut = fin + 1;
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (ligne.empty() || ligne[0] == ';') continue;
    if (ligne[0] == '[' && ligne.back() == ']') {
      const Chaine chemin = Normaliser(plat::FromUtf8(ligne.substr(1, ligne.size() - 2)));
      TCle& cle = r[Plier(chemin)];
      if (cle.Chemin.empty()) cle.Chemin = chemin;
      courante = &cle;
      continue;
    }
    Chaine nom;
    TValeurRegistre valeur;
    if (!courante || !LireValeurLigne(ligne, nom, valeur)) continue;
    bool remplacee = false;
    for (auto& [n, v] : courante->Valeurs)
      if (MemeTexteSansCasse(n, nom)) {
        v = valeur;
        remplacee = true;
      }
    if (!remplacee) courante->Valeurs.emplace_back(nom, valeur);
  }
  return r;
}

std::string Ecrire(const TContenu& AContenu) {
  std::string r = "; settings store\n";
  for (auto& [plie, cle] : AContenu) {
    if (plie.empty() && cle.Valeurs.empty()) continue;
    r += "\n[" + plat::ToUtf8(cle.Chemin) + "]\n";
    for (auto& [nom, v] : cle.Valeurs) {
      r += Citer(nom) + "=";
      if (v.Type == TValeurRegistre::Entier)
        r += "dword:" + plat::ToUtf8(MinusculesSansCasse(plat::IntToHex(v.ValeurEntiere, 8)));
      else
        r += Citer(v.ValeurTexte);
      r += "\n";
    }
  }
  return r;
}

// The file's bytes; false when it exists but cannot be read whole.
bool LireFichier(const std::string& AFichier, std::string& AOctets) {
  AOctets.clear();
  const int fd = ::open(AFichier.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= KTailleMaximale;
  if (ok) {
    AOctets.resize(static_cast<size_t>(st.st_size));
    size_t lus = 0;
    while (ok && lus < AOctets.size()) {
      const ssize_t n = ::read(fd, AOctets.data() + lus, AOctets.size() - lus);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) ok = false; else lus += static_cast<size_t>(n);
    }
  }
  ::close(fd);
  return ok;
}

}  // namespace

TRucheRegistre::TRucheRegistre(Chaine AFichier, bool APrivee) : FFichier(std::move(AFichier)), FPrivee(APrivee) {}

namespace {

bool Charger(const Chaine& AFichier, TContenu& AContenu) {
  std::string octets;
  if (AFichier.empty() || !LireFichier(plat::ToUtf8(AFichier), octets)) return false;
  AContenu = Analyser(octets);
  return true;
}

// Runs a change under the hive's lock and replaces the file; false when any
// step fails (the file is then as it was).
bool Modifier(const Chaine& AFichier, bool APrivee, const std::function<bool(TContenu&)>& AChangement) {
  if (AFichier.empty()) return false;
  const Chaine dossier = ExtractFilePath(AFichier);
  if (!dossier.empty() && !TDirectory::Exists(dossier)) {
    if (!TDirectory::CreateDirectory(dossier)) return false;
    ::chmod(plat::ToUtf8(dossier).c_str(), APrivee ? 0700 : 0755);
  }
  const std::string fichier = plat::ToUtf8(AFichier);
  const mode_t mode = APrivee ? 0600 : 0644;
  const int verrou = ::open((fichier + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, mode);
  if (verrou < 0) return false;
  bool ok = ::flock(verrou, LOCK_EX) == 0;
  TContenu contenu;
  ok = ok && Charger(AFichier, contenu) && AChangement(contenu);
  ok = ok && EcrireFichierEnEntier(AFichier, Ecrire(contenu), mode);
  ::close(verrou);
  return ok;
}

TCle& Cle(TContenu& AContenu, const Chaine& AChemin) {
  TCle& c = AContenu[Plier(AChemin)];
  if (c.Chemin.empty()) c.Chemin = AChemin;
  return c;
}

bool CleValide(const Chaine& ACle) { return ACle.find_first_of(u"\r\n[]") == Chaine::npos; }

}  // namespace

bool TRucheRegistre::CleExiste(const Chaine& ACle) const {
  const Chaine cle = Plier(Normaliser(ACle));
  if (cle.empty()) return true;
  TContenu contenu;
  if (!Charger(FFichier, contenu)) return false;
  auto it = contenu.lower_bound(cle);
  return it != contenu.end() && SousCleDe(it->first, cle);
}

bool TRucheRegistre::CreerCle(const Chaine& ACle) const {
  if (CleExiste(ACle)) return true;
  if (!CleValide(ACle)) return false;
  const Chaine chemin = Normaliser(ACle);
  return Modifier(FFichier, FPrivee, [&](TContenu& c) {
    Cle(c, chemin);
    return true;
  });
}

std::optional<TValeurRegistre> TRucheRegistre::LireValeur(const Chaine& ACle, const Chaine& ANom) const {
  TContenu contenu;
  if (!Charger(FFichier, contenu)) return std::nullopt;
  auto it = contenu.find(Plier(Normaliser(ACle)));
  if (it == contenu.end()) return std::nullopt;
  for (auto& [nom, v] : it->second.Valeurs)
    if (MemeTexteSansCasse(nom, ANom)) return v;
  return std::nullopt;
}

bool TRucheRegistre::EcrireValeur(const Chaine& ACle, const Chaine& ANom, const TValeurRegistre& AValeur) const {
  if (!CleValide(ACle)) return false;
  const Chaine chemin = Normaliser(ACle);
  return Modifier(FFichier, FPrivee, [&](TContenu& c) {
    TCle& cle = Cle(c, chemin);
    for (auto& [nom, v] : cle.Valeurs)
      if (MemeTexteSansCasse(nom, ANom)) {
        v = AValeur;
        return true;
      }
    cle.Valeurs.emplace_back(ANom, AValeur);
    return true;
  });
}

bool TRucheRegistre::SupprimerCle(const Chaine& ACle, const Chaine& ANom) const {
  const Chaine cible = Plier(Normaliser(ACle + u'\\' + ANom));
  if (cible.empty() || !CleExiste(cible)) return !cible.empty();
  return Modifier(FFichier, FPrivee, [&](TContenu& c) {
    for (auto it = c.begin(); it != c.end();) it = SousCleDe(it->first, cible) ? c.erase(it) : std::next(it);
    // The key that held it stays.
    if (!Normaliser(ACle).empty()) Cle(c, Normaliser(ACle));
    return true;
  });
}
