/*
 * Keeps a process-wide register of language files loaded as data and of the modules they are
 * attached to, and serves the embedded files as the executable's resources. A file is loaded under
 * a new handle, attached to a code module, then found through ModuleDeRessources and read with
 * TrouverRessourceDonnees. One lock guards both maps and the handle counter; the embedded data are
 * read without it.
 */
#include "app/translation/ModulesRessources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "app/translation/RessourcesIntegrees.h"

namespace {

struct TModuleDonnees {
  Chaine Fichier;
  std::string Contenu;
};

struct TRegistreModules {
  std::mutex Verrou;
  std::map<THandleModule, TModuleDonnees> Donnees;
  std::map<THandleModule, THandleModule> Attaches;
  // Handles of data modules start at 2: 0 means a failed load and 1 is the executable.
  THandleModule Suivant = HInstanceExecutable + 1;
};

TRegistreModules& Registre() {
  static TRegistreModules* r = new TRegistreModules;  // kept to the end of the process
  return *r;
}

// The embedded files of resources/translations/ with that extension, joined.
std::string RessourcesExecutable(std::string_view extension) {
  std::string r;
  bool trouve = false;
  for (const TRessourceIntegree& e : RessourcesIntegrees()) {
    if (e.Nom.starts_with("translations/") && e.Nom.ends_with(extension)) {
      // Files are joined in path order and the table keeps the first entry of a key, so the
      // earlier file wins when two hold the same key.
      r.append(e.Donnees);
      trouve = true;
    }
  }
  return trouve ? r : std::string();
}

bool LireFichierBorne(const Chaine& fichier, size_t tailleMax, std::string& contenu) {
  std::error_code ec;
  const std::filesystem::path chemin(plat::ToUtf8(fichier));
  if (!std::filesystem::is_regular_file(chemin, ec)) return false;
  const auto taille = std::filesystem::file_size(chemin, ec);
  if (ec || taille > tailleMax) return false;
  std::ifstream f(chemin, std::ios::binary);
  if (!f) return false;
  contenu.assign(static_cast<size_t>(taille), '\0');
  f.read(contenu.data(), static_cast<std::streamsize>(taille));
  // A file that shrank after its size was taken gives fewer bytes and is refused rather than kept
  // in part.
  if (static_cast<size_t>(f.gcount()) != taille) return false;
  return true;
}

}  // namespace

std::string_view RessourceIntegree(std::string_view nom) {
  for (const TRessourceIntegree& e : RessourcesIntegrees())
    if (e.Nom == nom) return e.Donnees;
  return {};
}

std::vector<THandleModule> ListeModulesProcessus() { return {HInstanceExecutable}; }

THandleModule ChargerModuleCommeDonnees(const Chaine& AFichier) {
  TModuleDonnees m{AFichier, {}};
  // Read before the lock is taken, so a slow disk does not hold up other threads.
  if (!LireFichierBorne(AFichier, TailleMaxModuleDeLangue, m.Contenu)) return 0;
  TRegistreModules& r = Registre();
  std::lock_guard l(r.Verrou);
  const THandleModule h = r.Suivant++;
  r.Donnees.emplace(h, std::move(m));
  return h;
}

void LibererModule(THandleModule AModule) {
  TRegistreModules& r = Registre();
  std::lock_guard l(r.Verrou);
  r.Donnees.erase(AModule);
}

std::optional<std::string> TrouverRessourceDonnees(THandleModule AModule, std::string_view ANom) {
  if (AModule == HInstanceExecutable) {
    std::string r;
    if (ANom == "CHAINES") r = RessourcesExecutable(".xml");
    if (ANom == "DRC") r = RessourcesExecutable(".drc");
    if (r.empty()) return std::nullopt;
    return r;
  }
  if (ANom != "CHAINES") return std::nullopt;
  TRegistreModules& r = Registre();
  std::lock_guard l(r.Verrou);
  const auto i = r.Donnees.find(AModule);
  if (i == r.Donnees.end()) return std::nullopt;
  // A copy, because the module may be released as soon as the lock is gone.
  return i->second.Contenu;
}

THandleModule ModuleDeRessources(THandleModule AModule) {
  TRegistreModules& r = Registre();
  std::lock_guard l(r.Verrou);
  const auto i = r.Attaches.find(AModule);
  return i == r.Attaches.end() ? AModule : i->second;
}

void AttacherModuleDeRessources(THandleModule AModule, THandleModule ARessources) {
  TRegistreModules& r = Registre();
  std::lock_guard l(r.Verrou);
  const auto i = r.Attaches.find(AModule);
  if (i != r.Attaches.end()) {
    if (i->second != AModule) r.Donnees.erase(i->second);
    r.Attaches.erase(i);
  }
  if (ARessources != 0) r.Attaches[AModule] = ARessources;
}
