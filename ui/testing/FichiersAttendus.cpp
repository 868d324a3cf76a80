/*
 * Returns the bytes of a file of the source tree, first replacing it with the given bytes when the
 * environment asks. A file that cannot be opened gives an empty string.
 */
#include "ui/testing/FichiersAttendus.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

std::string FichierAttendu(const std::string& ACheminRelatif, const std::string& AOctets) {
  const std::filesystem::path p = std::filesystem::path(ZV_SOURCE_DIR) / ACheminRelatif;
  const char* ecrire = std::getenv("ZV_ECRIRE_RESSOURCES");
  if (ecrire && std::string(ecrire) == "1") {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << AOctets;
  }
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}
