/*
 * Checks resource loading, colour-blind variants, text writing and flattening against pictures
 * decoded directly from the same resources. The `Png` helper goes round the loader under test, so
 * the comparisons have an independent source. The colour-blind mode and the font engine are
 * process-wide, so the tests that change them put them back.
 */
#include "ui/habillage/GraphiquesRessources.h"

#include <gtest/gtest.h>

#include "ui/base/Ressources.h"

namespace {

// The picture of a PNG resource, read directly.
plat::Image Png(std::u16string_view nom) {
  plat::Image i;
  // A failed read is reported with the resource's name but does not stop the test, which goes on
  // with whatever `i` holds.
  EXPECT_TRUE(plat::ReadPng(TrouverRessource(TTypeRessource::Png, nom), i, 1 << 20)) << plat::ToUtf8(nom);
  return i;
}

// The result refers into the graphic. Passing a temporary works inside a single `EXPECT_EQ`,
// because it lives until the end of that full expression; the reference must not be kept longer.
const plat::Image& ImageDe(const TPossede<TGraphic>& g) { return dynamic_cast<const TAlphaGraphic&>(*g).Image; }

TEST(GraphiquesRessources, UneRessourceManquanteDonneUneImageDeDeuxSurDeux) {
  const TPossede<TGraphic> png = ChargerGraphiqueDepuisRessource(&TMVPngImage::Classe, u"Inexistante");
  ASSERT_TRUE(png);
  EXPECT_EQ(png->ClassName(), u"TMVPngImage");
  EXPECT_EQ(ImageDe(png).Pixels, plat::Bitmap(2, 2, plat::kWhite));  // blank
  EXPECT_TRUE(ImageDe(png).Alpha.empty());
  const TPossede<TGraphic> bmp = ChargerGraphiqueDepuisRessource(&TBitmap::Classe, u"Inexistante");
  EXPECT_EQ(bmp->Width(), 2);
  EXPECT_EQ(bmp->Height(), 2);
  // By the exact class: a plain PNG image is not loaded.
  EXPECT_TRUE(ChargerGraphiqueDepuisRessource(&TPngImage::Classe, u"VerrouRouge")->Empty());
  // These widths differ from 2, so each one shows that the real resource was loaded and not the
  // substitute.
  EXPECT_EQ(ChargerGraphiqueDepuisRessource(&TBitmap::Classe, u"Coche")->Width(), 16);
  EXPECT_EQ(ChargerGraphiqueDepuisRessource(&TIcon::Classe, u"Application")->Width(), 32);
  EXPECT_EQ(ChargerGraphiqueDepuisRessource(&TJPEGImage::Classe, u"Photo")->Width(), 24);
}

// Declarations stay in the process-wide list after this test, but they have no effect while the
// mode is off.
TEST(GraphiquesRessources, VariantesDaltoniennes) {
  DeclarerRessourceDaltonien(&TMVPngImage::Classe, u"VerrouRouge");
  DeclarerRessourceDaltonien(&TBitmap::Classe, u"VerrouVert");  // another class: does not count
  EXPECT_TRUE(RessourceDaltonienDeclaree(&TMVPngImage::Classe, u"VerrouRouge"));
  EXPECT_FALSE(RessourceDaltonienDeclaree(&TMVPngImage::Classe, u"VerrouVert"));
  EXPECT_FALSE(RessourceDaltonienDeclaree(&TBitmap::Classe, u"VerrouRouge"));
  // Declared, but the mode is still off: the ordinary picture is loaded.
  EXPECT_EQ(ImageDe(ChargerGraphiqueDepuisRessource(&TMVPngImage::Classe, u"VerrouRouge")), Png(u"VerrouRouge"));
  AffecterModeDaltonien(true);
  EXPECT_EQ(ImageDe(ChargerGraphiqueDepuisRessource(&TMVPngImage::Classe, u"VerrouRouge")),
            Png(u"DaltonienVerrouRouge"));
  // Only the TBitmap of this name was declared, so the PNG keeps its ordinary picture even in
  // colour-blind mode.
  EXPECT_EQ(ImageDe(ChargerGraphiqueDepuisRessource(&TMVPngImage::Classe, u"VerrouVert")), Png(u"VerrouVert"));
  AffecterModeDaltonien(false);
  // If the two pictures were identical, the checks above would pass without proving that the name
  // was switched.
  EXPECT_NE(Png(u"VerrouRouge"), Png(u"DaltonienVerrouRouge"));
}

TEST(GraphiquesRessources, UnTexteEcritSurUnPngGardeLeMagentaTransparent) {
  // A font engine with block glyphs of fixed size makes the text's pixels predictable; it is
  // needed only while `Traitement` draws.
  ChoisirMoteurPolices(&plat::FixedMetricsFont::BlockGlyphs());
  TTraitementImageEcriture t(&TMVPngImage::Classe, u"VerrouRouge", u"A", u"Arial", 6, 0x00FF00, 0);
  const TPossede<TGraphic> g = t.Traitement();
  ChoisirMoteurPolices(nullptr);
  const auto& png = dynamic_cast<const TMVPngImage&>(*g);
  ASSERT_TRUE(png.TransparentColor.has_value());
  EXPECT_EQ(*png.TransparentColor, 0xFF00FFu);
  const plat::Image source = Png(u"VerrouRouge");
  // Confirms that the corner is transparent in the source, without which the magenta expected next
  // would prove nothing.
  EXPECT_EQ(source.Alpha[0], 0);
  EXPECT_EQ(png.Image.Pixels.Pixel(0, 0), 0xFF00FFu);  // where the picture was transparent
  // The text centred: 8-pixel font, 4 wide: x = 8 - 2, y = 8 - 5; its box from (6, 4) to (8, 10).
  EXPECT_EQ(png.Image.Pixels.Pixel(6, 4), 0x00FF00u);
  EXPECT_EQ(png.Image.Pixels.Pixel(8, 10), 0x00FF00u);
  // One column past the right edge of the box, so the text is no wider than expected.
  EXPECT_NE(png.Image.Pixels.Pixel(9, 10), 0x00FF00u);
  // Drawn, magenta lets the background through.
  plat::Bitmap fond(16, 16, 0x123456);
  plat::Canvas c(fond);
  png.Draw(c, {0, 0, 16, 16});
  EXPECT_EQ(fond.Pixel(0, 0), 0x123456u);
  EXPECT_EQ(fond.Pixel(6, 4), 0x00FF00u);
}

TEST(GraphiquesRessources, InitTransparentBitmap) {
  const TPossede<TGraphic> g = ChargerGraphiqueDepuisRessource(&TMVPngImage::Classe, u"VerrouVert");
  TPossede<TBitmap> b = CreerPossede<TBitmap>();
  // A recognisable colour, to see at the end that the canvas got its brush back.
  b->Canvas().BrushColor = 0x010203;
  dynamic_cast<const TMVPngImage&>(*g).InitTransparentBitmap(*b, 0xFF00FF);
  EXPECT_EQ(b->Width(), 16);
  EXPECT_TRUE(b->Transparent);
  EXPECT_EQ(b->TransparentColor, 0xFF00FFu);
  EXPECT_EQ(b->Image.Pixel(0, 0), 0xFF00FFu);  // alpha 0: the colour
  const plat::Image& i = ImageDe(g);
  EXPECT_EQ(b->Image.Pixel(8, 12), i.Pixels.Pixel(8, 12));  // opaque: the picture
  EXPECT_EQ(b->Canvas().BrushColor, 0x010203u);
}

}  // namespace
