#include "app/system/RucheRegistre.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "app/system/Fichiers.h"
#include "app/system/FichiersSurs.h"
#include "foundation/object/Ressources.h"
#include "platform/text/Numbers.h"

namespace {

// One line of the file as it stands, with its own line end (the last line
// may have none): what is rewritten is only what changes.
using TLignes = std::vector<std::string>;

// A value as read: its line and what it holds.
struct TValeurLue {
  size_t Ligne;
  Chaine Nom;  // as written
  TValeurRegistre Valeur;
};

// A section of a key: its header line and its last line understood (the
// header or a value); the lines after it, up to the next section, are the
// comments and blanks that lead to what follows.
struct TSection {
  size_t Entete;
  size_t Fin;
};

struct TCle {
  Chaine Chemin;  // as first written
  std::map<Chaine, TValeurLue> Valeurs;  // by folded name; a later line wins
  std::vector<TSection> Sections;
};

// The lines of a hive and the keys they hold, by folded path.
struct TContenu {
  TLignes Lignes;
  std::map<Chaine, TCle> Cles;
};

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

std::string LigneValeur(const Chaine& ANom, const TValeurRegistre& AValeur) {
  std::string r = Citer(ANom) + "=";
  if (AValeur.Type == TValeurRegistre::Entier)
    return r + "dword:" + plat::ToUtf8(MinusculesSansCasse(plat::IntToHex(AValeur.ValeurEntiere, 8)));
  return r + Citer(AValeur.ValeurTexte);
}

// The line without its line end.
std::string SansFinDeLigne(const std::string& ALigne) {
  size_t n = ALigne.size();
  if (n > 0 && ALigne[n - 1] == '\n') --n;
  if (n > 0 && ALigne[n - 1] == '\r') --n;
  return ALigne.substr(0, n);
}

// O(n log n) in the number of lines: each value finds its name in its key's
// index.
TContenu Analyser(const std::string& AOctets) {
  TContenu r;
  size_t debut = 0;
  while (debut < AOctets.size()) {
    size_t fin = AOctets.find('\n', debut);
    fin = fin == std::string::npos ? AOctets.size() : fin + 1;
    r.Lignes.push_back(AOctets.substr(debut, fin - debut));
    debut = fin;
  }
  TCle* courante = nullptr;
  for (size_t i = 0; i < r.Lignes.size(); ++i) {
    const std::string ligne = SansFinDeLigne(r.Lignes[i]);
    if (ligne.empty() || ligne[0] == ';') continue;
    if (ligne[0] == '[' && ligne.back() == ']') {
      const Chaine chemin = Normaliser(plat::FromUtf8(ligne.substr(1, ligne.size() - 2)));
      TCle& cle = r.Cles[Plier(chemin)];
      if (cle.Chemin.empty()) cle.Chemin = chemin;
      cle.Sections.push_back({i, i});
      courante = &cle;
      continue;
    }
    TValeurLue lue{i, {}, {}};
    if (!courante || !LireValeurLigne(ligne, lue.Nom, lue.Valeur)) continue;
    courante->Sections.back().Fin = i;
    courante->Valeurs.insert_or_assign(Plier(lue.Nom), std::move(lue));
  }
  return r;
}

std::string Assembler(const TLignes& ALignes) {
  size_t n = 0;
  for (const std::string& l : ALignes) n += l.size();
  std::string r;
  r.reserve(n);
  for (const std::string& l : ALignes) r += l;
  return r;
}

// The line end the file uses (that of its first line), for the lines added.
std::string FinDeLigne(const TLignes& ALignes) {
  if (!ALignes.empty() && ALignes[0].size() >= 2 && ALignes[0].compare(ALignes[0].size() - 2, 2, "\r\n") == 0)
    return "\r\n";
  return "\n";
}

// Inserts a line after line `AApres` (at the start when npos).
void InsererLigne(TLignes& ALignes, size_t AApres, const std::string& ATexte) {
  const std::string fin = FinDeLigne(ALignes);
  const size_t position = AApres == std::string::npos ? 0 : AApres + 1;
  if (position > 0 && ALignes[position - 1].back() != '\n') ALignes[position - 1] += fin;
  ALignes.insert(ALignes.begin() + static_cast<std::ptrdiff_t>(position), ATexte + fin);
}

// A change of the lines; the caller parses the result again.
struct TChangement {
  TContenu& C;

  // The key's last section, added at the end of the file when it has none.
  const TSection* Section(const Chaine& AChemin) {
    TCle& cle = C.Cles[Plier(AChemin)];
    if (cle.Chemin.empty()) cle.Chemin = AChemin;
    if (cle.Sections.empty()) {
      if (C.Lignes.empty()) C.Lignes.push_back("; settings store" + FinDeLigne(C.Lignes));
      InsererLigne(C.Lignes, C.Lignes.size() - 1, "");
      InsererLigne(C.Lignes, C.Lignes.size() - 1, "[" + plat::ToUtf8(AChemin) + "]");
      cle.Sections.push_back({C.Lignes.size() - 1, C.Lignes.size() - 1});
    }
    return &cle.Sections.back();
  }

  // A key exists when it or a key below it has a section; the root always.
  void CreerCle(const Chaine& AChemin) {
    const Chaine plie = Plier(AChemin);
    if (plie.empty()) return;
    auto it = C.Cles.lower_bound(plie);
    if (it != C.Cles.end() && SousCleDe(it->first, plie) && !it->second.Sections.empty()) return;
    Section(AChemin);
  }

  // Only the value's line changes (or one line is added); nothing when the
  // value is already there.
  bool EcrireValeur(const Chaine& AChemin, const Chaine& ANom, const TValeurRegistre& AValeur) {
    const TCle* cle = nullptr;
    if (auto it = C.Cles.find(Plier(AChemin)); it != C.Cles.end() && !it->second.Sections.empty()) cle = &it->second;
    if (cle) {
      if (auto v = cle->Valeurs.find(Plier(ANom)); v != cle->Valeurs.end()) {
        const TValeurLue& lue = v->second;
        const std::string& ancienne = C.Lignes[lue.Ligne];
        const std::string texte = LigneValeur(lue.Nom, AValeur);
        if (SansFinDeLigne(ancienne) == texte) return false;
        C.Lignes[lue.Ligne] = texte + ancienne.substr(SansFinDeLigne(ancienne).size());
        return true;
      }
    }
    const TSection* section = Section(AChemin);
    InsererLigne(C.Lignes, section->Fin, LigneValeur(ANom, AValeur));
    return true;
  }

  // Removes the sections of the key and of the keys below it (each from its
  // header to its last value); the comments after them stay.
  bool Supprimer(const Chaine& APlie) {
    std::vector<bool> otee(C.Lignes.size(), false);
    bool trouve = false;
    for (auto& [plie, cle] : C.Cles) {
      if (!SousCleDe(plie, APlie)) continue;
      for (const TSection& s : cle.Sections) {
        for (size_t i = s.Entete; i <= s.Fin; ++i) otee[i] = true;
        trouve = true;
      }
    }
    TLignes restantes;
    for (size_t i = 0; i < C.Lignes.size(); ++i)
      if (!otee[i]) restantes.push_back(std::move(C.Lignes[i]));
    C.Lignes = std::move(restantes);
    return trouve;
  }
};

// A hive is text: a NUL byte or bytes that are not UTF-8 mean damage.
bool EstEndommage(const std::string& AOctets) {
  size_t i = 0;
  while (i < AOctets.size()) {
    const unsigned char c = static_cast<unsigned char>(AOctets[i]);
    if (c == 0) return true;
    int suite = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (suite < 0 || i + static_cast<size_t>(suite) >= AOctets.size()) return true;
    for (int k = 1; k <= suite; ++k)
      if ((static_cast<unsigned char>(AOctets[i + static_cast<size_t>(k)]) & 0xC0) != 0x80) return true;
    i += static_cast<size_t>(suite) + 1;
  }
  return false;
}

}  // namespace

TRucheRegistre::TRucheRegistre(Chaine AFichier, bool APrivee) : FFichier(std::move(AFichier)), FPrivee(APrivee) {}

namespace {

ZV_RESSOURCE(RS_RucheEndommagee, u"ce n'est pas le texte d'une ruche (octet nul ou UTF-8 invalide)");

// What the process knows of each hive file: the version read and its keys.
// A hive is read once, and again only when its file is another (changed by
// another process); each access checks that on the open file, at a cost
// that does not grow with the hive.
struct TCache {
  TypeIdentiteFichier Identite;
  std::shared_ptr<const TContenu> Contenu;
  Chaine DerniereRaison;  // what was last logged of it, so as to say it once
};
std::mutex GVerrouCaches;
std::map<Chaine, TCache> GCaches;

TypeReglesFichier Regles() { return TypeReglesFichier{}; }

// The hive's keys; nil (with the reason logged once) when it cannot be
// trusted or read now. A damaged hive is moved aside and reads as empty.
std::shared_ptr<const TContenu> Charger(const Chaine& AFichier) {
  if (AFichier.empty()) return nullptr;
  std::lock_guard<std::mutex> garde(GVerrouCaches);
  TCache& cache = GCaches[AFichier];
  const TypeLectureFichier identite = IdentiteFichierSure(AFichier, Regles());
  if (identite.Issue == ILF_Lu && cache.Contenu && identite.Identite == cache.Identite) return cache.Contenu;
  TypeLectureFichier lecture = identite.Issue == ILF_Lu ? LireFichierSur(AFichier, Regles()) : identite;
  if (lecture.Issue == ILF_Lu && EstEndommage(lecture.Octets)) {
    lecture.Issue = ILF_Illisible;
    lecture.Raison = LoadResString(RS_RucheEndommagee);
  }
  cache.Contenu.reset();
  if (lecture.Issue == ILF_Absent || lecture.Issue == ILF_Illisible) {
    if (lecture.Issue == ILF_Illisible && cache.DerniereRaison != lecture.Raison)
      SignalerLecture(AFichier, lecture.Issue, lecture.Raison);
    cache.Identite = {};
    cache.DerniereRaison = lecture.Issue == ILF_Illisible ? lecture.Raison : Chaine();
    // Nothing there (or no longer): a hive without keys, not kept.
    return std::make_shared<const TContenu>();
  }
  if (lecture.Issue != ILF_Lu) {
    if (cache.DerniereRaison != lecture.Raison) SignalerLecture(AFichier, lecture.Issue, lecture.Raison);
    cache.DerniereRaison = lecture.Raison;
    return nullptr;
  }
  cache.DerniereRaison.clear();
  cache.Identite = lecture.Identite;
  cache.Contenu = std::make_shared<const TContenu>(Analyser(lecture.Octets));
  return cache.Contenu;
}

// After a write of ours: the new version is known without reading it.
void Retenir(const Chaine& AFichier, const std::string& AOctets) {
  std::lock_guard<std::mutex> garde(GVerrouCaches);
  TCache& cache = GCaches[AFichier];
  const TypeLectureFichier identite = IdentiteFichierSure(AFichier, Regles());
  cache.Contenu.reset();
  if (identite.Issue != ILF_Lu) return;
  cache.Identite = identite.Identite;
  cache.Contenu = std::make_shared<const TContenu>(Analyser(AOctets));
}

// Runs a change under the hive's lock and replaces the file; false when any
// step fails (the file is then as it was). The folder and the lock are
// checked as the hive is: never through a link, owned by the user (or
// root), writable by nobody else.
bool Modifier(const Chaine& AFichier, bool APrivee, const std::function<bool(TChangement&)>& AChangement) {
  if (AFichier.empty()) return false;
  const Chaine dossier = ExtractFilePath(AFichier);
  Chaine raison;
  bool absent = false;
  if (!dossier.empty() && !DossierSur(dossier, Regles(), raison, &absent)) {
    if (!absent) {
      SignalerLecture(dossier, ILF_Refuse, raison);
      return false;
    }
    if (!(APrivee ? TDirectory::CreatePrivateDirectory(dossier) : TDirectory::CreateDirectory(dossier))) return false;
    ::chmod(plat::ToUtf8(dossier).c_str(), APrivee ? 0700 : 0755);
    if (!DossierSur(dossier, Regles(), raison)) {
      SignalerLecture(dossier, ILF_Refuse, raison);
      return false;
    }
  }
  const mode_t mode = APrivee ? 0600 : 0644;
  const Chaine nomVerrou = AFichier + u".lock";
  const int verrou = OuvrirVerrouSur(nomVerrou, mode, raison);
  if (verrou < 0) {
    SignalerLecture(nomVerrou, ILF_Refuse, raison);
    return false;
  }
  bool ok = ::flock(verrou, LOCK_EX) == 0;
  if (ok) {
    const std::shared_ptr<const TContenu> lu = Charger(AFichier);
    ok = lu != nullptr;
    if (ok) {
      TContenu contenu = *lu;
      TChangement changement{contenu};
      if (AChangement(changement)) {
        const std::string octets = Assembler(contenu.Lignes);
        ok = EcrireFichierEnEntier(AFichier, octets, mode);
        if (ok) Retenir(AFichier, octets);
      }
    }
  }
  ::close(verrou);
  return ok;
}

bool CleValide(const Chaine& ACle) { return ACle.find_first_of(u"\r\n[]") == Chaine::npos; }

bool CleExisteDans(const TContenu& AContenu, const Chaine& APlie) {
  if (APlie.empty()) return true;
  auto it = AContenu.Cles.lower_bound(APlie);
  return it != AContenu.Cles.end() && SousCleDe(it->first, APlie) && !it->second.Sections.empty();
}

}  // namespace

bool TRucheRegistre::CleExiste(const Chaine& ACle) const {
  const Chaine cle = Plier(Normaliser(ACle));
  if (cle.empty()) return true;
  const std::shared_ptr<const TContenu> contenu = Charger(FFichier);
  return contenu && CleExisteDans(*contenu, cle);
}

bool TRucheRegistre::CreerCle(const Chaine& ACle) const {
  if (CleExiste(ACle)) return true;
  if (!CleValide(ACle)) return false;
  const Chaine chemin = Normaliser(ACle);
  return Modifier(FFichier, FPrivee, [&](TChangement& c) {
    c.CreerCle(chemin);
    return true;
  });
}

std::optional<TValeurRegistre> TRucheRegistre::LireValeur(const Chaine& ACle, const Chaine& ANom) const {
  const std::shared_ptr<const TContenu> contenu = Charger(FFichier);
  if (!contenu) return std::nullopt;
  auto it = contenu->Cles.find(Plier(Normaliser(ACle)));
  if (it == contenu->Cles.end()) return std::nullopt;
  auto v = it->second.Valeurs.find(Plier(ANom));
  if (v == it->second.Valeurs.end()) return std::nullopt;
  return v->second.Valeur;
}

bool TRucheRegistre::EcrireValeur(const Chaine& ACle, const Chaine& ANom, const TValeurRegistre& AValeur) const {
  if (!CleValide(ACle)) return false;
  const Chaine chemin = Normaliser(ACle);
  return Modifier(FFichier, FPrivee, [&](TChangement& c) { return c.EcrireValeur(chemin, ANom, AValeur); });
}

bool TRucheRegistre::SupprimerCle(const Chaine& ACle, const Chaine& ANom) const {
  const Chaine cible = Plier(Normaliser(ACle + u'\\' + ANom));
  if (cible.empty() || !CleExiste(cible)) return !cible.empty();
  return Modifier(FFichier, FPrivee, [&](TChangement& c) {
    c.Supprimer(cible);
    // The key that held it stays.
    if (!Normaliser(ACle).empty()) {
      TContenu relu = Analyser(Assembler(c.C.Lignes));
      c.C = std::move(relu);
      c.CreerCle(Normaliser(ACle));
    }
    return true;
  });
}
