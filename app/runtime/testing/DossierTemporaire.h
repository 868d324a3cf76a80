// A fresh folder under the system's temporary folder, removed with its
// content when the object goes; for tests that write files.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/text/Text.h"

class TDossierTemporaire {
 public:
  TDossierTemporaire() {
    std::string modele = (std::filesystem::temp_directory_path() / "zvtestXXXXXX").string();
    if (char* d = mkdtemp(modele.data())) FChemin = d;
  }
  ~TDossierTemporaire() {
    std::error_code ec;
    std::filesystem::remove_all(FChemin, ec);
  }
  TDossierTemporaire(const TDossierTemporaire&) = delete;
  TDossierTemporaire& operator=(const TDossierTemporaire&) = delete;

  const std::filesystem::path& Chemin() const { return FChemin; }
  // The folder as domain text, ending with "/".
  Chaine Texte() const { return plat::FromUtf8(FChemin.string() + "/"); }

  void Ecrire(std::string_view nom, std::string_view octets) const {
    std::ofstream(FChemin / nom, std::ios::binary | std::ios::trunc).write(octets.data(), octets.size());
  }
  std::string Lire(std::string_view nom) const {
    std::ifstream in(FChemin / nom, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  std::filesystem::path FChemin;
};
