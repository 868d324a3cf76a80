// Nothing of the toolkit starts before a font or a window is first used:
// no font library mapped, no thread. Checked in a process of its own (the
// test executable started again on this test alone), since the other tests
// of this executable use fonts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ui/dessin/OutilsDessin.h"
#include "ui/habillage/BitmapChangeColor.h"

namespace {

std::string Cartes() {
  std::ifstream f("/proc/self/maps");
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

size_t Fils() {
  return static_cast<size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                                           std::filesystem::directory_iterator()));
}

TEST(Demarrage, RienNeDemarreAvantLaPremiereUtilisation) {
  if (!std::getenv("ZV_DEMARRAGE_SEUL")) {
    const std::string commande = "ZV_DEMARRAGE_SEUL=1 " + std::filesystem::read_symlink("/proc/self/exe").string() +
                                 " --gtest_filter=Demarrage.RienNeDemarreAvantLaPremiereUtilisation --gtest_brief=1";
    EXPECT_EQ(std::system(commande.c_str()), 0);
    return;
  }
  const size_t fils = Fils();
  // Controls, pictures and recolouring without a text.
  TPossede<TButton> b = CreerPossede<TButton>();
  b->SetBounds(0, 0, 20, 10);
  TPossede<TBitmap> image = CreerPossede<TBitmap>();
  image->SetSize(4, 4);
  TBitmapChangeColor c;
  c.ChangeImage(image->Image);
  const plat::Region r = CreerRegionControle(*b, 1);
  EXPECT_EQ(r.Area(), 182);
  EXPECT_EQ(Cartes().find("libfreetype"), std::string::npos);
  EXPECT_EQ(Cartes().find("libfontconfig"), std::string::npos);
  EXPECT_EQ(Fils(), fils);
  // The first text measured opens them.
  EXPECT_GT(TMVRetaillageObjet::LargeurTexteSelonPolice(b->Font, u"Texte"), 0);
  EXPECT_NE(Cartes().find("libfreetype"), std::string::npos);
  EXPECT_EQ(Fils(), fils);
}

}  // namespace
