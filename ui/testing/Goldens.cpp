/*
 * Checks drawn bitmaps against stored PNG pictures, and the font file and FreeType version in use
 * against a stored text record. With ZV_ECRIRE_GOLDENS=1 both checks first overwrite their
 * reference, then carry on as usual, so they read back what was just written. Failures are
 * reported through gtest.
 */
#include "ui/testing/Goldens.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/image/Image.h"
#include "ui/testing/Sha256.h"

const std::filesystem::path& DossierGoldens() {
  // A layer above the toolkit keeps its own goldens (ZV_DOSSIER_GOLDENS,
  // relative to the sources).
#ifdef ZV_DOSSIER_GOLDENS
  static const std::filesystem::path d = std::filesystem::path(ZV_SOURCE_DIR) / ZV_DOSSIER_GOLDENS;
#else
  static const std::filesystem::path d = std::filesystem::path(ZV_SOURCE_DIR) / "ui/testdata/golden";
#endif
  return d;
}

bool EcrireGoldens() {
  const char* e = std::getenv("ZV_ECRIRE_GOLDENS");
  return e && std::string(e) == "1";
}

// A file that cannot be opened gives an empty string, which the callers then see as a failed
// comparison or an unreadable PNG.
std::string LireFichier(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The temporary stream is closed at the end of the statement, so a read that follows finds all the
// bytes.
void PoserFichier(const std::filesystem::path& p, const std::string& octets) { std::ofstream(p, std::ios::binary) << octets; }

// Compares with the golden: the number of pixels that differ and the
// largest difference of a channel; writes actual and diff pictures when
// they differ beyond what is allowed.
void ComparerGolden(const std::string& nom, const plat::Bitmap& actuel, int32_t ecartMax, double partMax) {
  const std::filesystem::path p = DossierGoldens() / (nom + ".png");
  if (EcrireGoldens()) PoserFichier(p, plat::WritePng({actuel, {}}));
  plat::Image golden;
  std::string erreur;
  ASSERT_TRUE(plat::ReadPng(LireFichier(p), golden, 1 << 22, &erreur)) << p << ": " << erreur;
  // The loop below reads both pictures at the same coordinates, so the sizes must agree first. A
  // failed ASSERT leaves this function only; the calling test goes on.
  ASSERT_EQ(golden.Pixels.Width(), actuel.Width());
  ASSERT_EQ(golden.Pixels.Height(), actuel.Height());
  plat::Bitmap diff(actuel.Width(), actuel.Height(), 0xFFFFFF);
  int64_t differents = 0;
  int32_t ecart = 0;
  for (int32_t y = 0; y < actuel.Height(); ++y)
    for (int32_t x = 0; x < actuel.Width(); ++x) {
      const plat::Color a = actuel.Pixel(x, y), g = golden.Pixels.Pixel(x, y);
      if (a == g) continue;
      ++differents;
      // Each channel is compared alone and the largest gap is kept: 0x102030 against 0x102835
      // gives 5, 8 and 0, so 8. The pixel still counts once in `differents`.
      for (int s : {0, 8, 16}) ecart = std::max(ecart, std::abs(static_cast<int32_t>((a >> s) & 0xFF) - static_cast<int32_t>((g >> s) & 0xFF)));
      diff.SetPixel(x, y, 0x0000FF);
    }
  // Rounded down: a share of 0.01 of 30 x 15 pixels is 4.5, so 4 may differ.
  const int64_t permis = static_cast<int64_t>(partMax * actuel.Width() * actuel.Height());
  // Either limit is enough to fail: a single pixel beyond `ecartMax` does, however many pixels are
  // permitted.
  if (differents > permis || ecart > ecartMax) {
    // These names are relative, so the pictures land in the working directory, not beside the
    // golden.
    PoserFichier(nom + ".actual.png", plat::WritePng({actuel, {}}));
    PoserFichier(nom + ".diff.png", plat::WritePng({diff, {}}));
    ADD_FAILURE() << nom << ": " << differents << " pixels differ (at most " << permis << " allowed), by up to " << ecart
                  << " levels (at most " << ecartMax << "); see " << std::filesystem::absolute(nom + ".actual.png")
                  << " and " << nom << ".diff.png";
  }
}


void VerifierEmpreinteFreeType() {
  plat::FreeTypeFont& f = plat::FreeTypeFont::Shared();
  const std::string fichier = f.FontFile(plat::Font{});
  ASSERT_FALSE(fichier.empty()) << "no font file for Arial (fonts-liberation2)";
  const std::string empreinte = "police " + Sha256Hex(LireFichier(fichier)) + "\nfreetype " + f.Version() + "\n";
  const std::filesystem::path sidecar = DossierGoldens() / "freetype.txt";
  if (EcrireGoldens()) PoserFichier(sidecar, empreinte);
  const std::string attendue = LireFichier(sidecar);
  // Cuts out the line that starts at the key, up to its line break. A missing key gives an empty
  // string, so an absent record fails both comparisons below.
  auto ligne = [](const std::string& s, const std::string& cle) {
    const size_t p = s.find(cle + " ");
    return p == std::string::npos ? std::string() : s.substr(p, s.find('\n', p) - p);
  };
  EXPECT_EQ(ligne(empreinte, "police"), ligne(attendue, "police")) << "the font file " << fichier << " changed";
  EXPECT_EQ(ligne(empreinte, "freetype"), ligne(attendue, "freetype")) << "FreeType's version changed";
}
