// Test fixtures of the system layer (named apart from those of the runtime,
// which share the test program): a fresh temporary folder, deleted with
// its content afterwards, and a scoped environment variable.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/text/Text.h"

// Sets (or, with nullptr, removes) an environment variable for the scope.
class TVariableDEssai {
 public:
  TVariableDEssai(const char* ANom, const char* AValeur) : FNom(ANom) {
    if (const char* v = ::getenv(ANom)) FAncienne = v, FAvait = true;
    if (AValeur) ::setenv(ANom, AValeur, 1); else ::unsetenv(ANom);
  }
  ~TVariableDEssai() {
    if (FAvait) ::setenv(FNom.c_str(), FAncienne.c_str(), 1); else ::unsetenv(FNom.c_str());
  }
  TVariableDEssai(const TVariableDEssai&) = delete;
  TVariableDEssai& operator=(const TVariableDEssai&) = delete;

 private:
  std::string FNom, FAncienne;
  bool FAvait = false;
};

class TDossierDEssai {
 public:
  TDossierDEssai() {
    std::string modele = (std::filesystem::temp_directory_path() / "zvtestXXXXXX").string();
    FChemin = ::mkdtemp(modele.data()) ? modele : std::string();
  }
  ~TDossierDEssai() {
    std::error_code ec;
    std::filesystem::permissions(FChemin, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(FChemin, ec);
  }
  TDossierDEssai(const TDossierDEssai&) = delete;
  TDossierDEssai& operator=(const TDossierDEssai&) = delete;

  // The folder, without trailing delimiter, and a path inside it.
  Chaine Chemin() const { return plat::FromUtf8(FChemin); }
  Chaine Chemin(const std::string& ARelatif) const { return plat::FromUtf8(FChemin + "/" + ARelatif); }
  std::string Octets(const std::string& ARelatif) const { return FChemin + "/" + ARelatif; }

  // Writes a file (creating its folders).
  void Ecrire(const std::string& ARelatif, const std::string& AContenu) const {
    std::filesystem::create_directories(std::filesystem::path(Octets(ARelatif)).parent_path());
    std::ofstream(Octets(ARelatif), std::ios::binary) << AContenu;
  }
  std::string Lire(const std::string& ARelatif) const {
    std::ifstream f(Octets(ARelatif), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }

 private:
  std::string FChemin;
};
