#include "ui/base/Ressources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ui/testing/DessinsRessources.h"

namespace {

TEST(Ressources, LesImagesSontCellesQuiSontDessinees) {
  const std::filesystem::path racine = std::filesystem::path(ZV_SOURCE_DIR) / "resources/ui";
  const char* ecrire = std::getenv("ZV_ECRIRE_RESSOURCES");
  for (const auto& [nom, octets] : DessinsRessourcesUi()) {
    ASSERT_FALSE(octets.empty()) << nom;
    const std::filesystem::path p = racine / nom;
    if (ecrire && std::string(ecrire) == "1") {
      std::filesystem::create_directories(p.parent_path());
      std::ofstream(p, std::ios::binary) << octets;
    }
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    EXPECT_EQ(s.str(), octets) << nom << " differs from its drawing (ZV_ECRIRE_RESSOURCES=1 writes it)";
  }
}

TEST(Ressources, TrouveesParTypeEtNom) {
  EXPECT_FALSE(TrouverRessource(TTypeRessource::Png, u"VerrouRouge").empty());
  EXPECT_EQ(TrouverRessource(TTypeRessource::Png, u"verrourouge"), TrouverRessource(TTypeRessource::Png, u"VerrouRouge"));
  EXPECT_TRUE(TrouverRessource(TTypeRessource::Bitmap, u"VerrouRouge").empty());  // another type
  EXPECT_TRUE(TrouverRessource(TTypeRessource::Png, u"Verrou").empty());
  EXPECT_FALSE(TrouverRessource(TTypeRessource::Curseur, u"CurseurClicDroit").empty());
  EXPECT_FALSE(TrouverRessource(TTypeRessource::Bitmap, u"Coche").empty());
}

}  // namespace
