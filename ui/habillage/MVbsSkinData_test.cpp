/*
 * Checks the recolouring of a skin's active pictures and registered bitmaps on bitmaps one row
 * high, so that a picture reads as a list of pixels. Several cases start from a fixture that loads
 * a small skin, applies Olive and registers one bitmap; they then apply other sets and compare
 * exact pixels with the set's own colours. The set applied first matters, since it only names the
 * colours already present and recolours nothing. The later cases call the recolouring directly,
 * then register and reload bitmaps.
 */
#include "ui/habillage/MVbsSkinData.h"

#include <gtest/gtest.h>

namespace {

TJeuxCouleurs Jeu(int32_t i) { return JeuCouleursMV(i); }

// Lays the colours out from left to right in a single row: three colours give a 3 by 1 picture.
TPossede<TBitmap> Bitmap(std::initializer_list<plat::Color> APixels) {
  TPossede<TBitmap> b = CreerPossede<TBitmap>();
  b->Image = plat::Bitmap(static_cast<int32_t>(APixels.size()), 1);
  int32_t x = 0;
  for (plat::Color c : APixels) b->Image.SetPixel(x++, 0, c);
  return b;
}

// Reads row 0 only, which is the whole picture for the bitmaps built here.
std::vector<plat::Color> Pixels(const TBitmap& b) {
  std::vector<plat::Color> p;
  for (int32_t x = 0; x < b.Image.Width(); ++x) p.push_back(b.Image.Pixel(x, 0));
  return p;
}

// A skin data with two active pictures in "Olive" ("Fond" and "Mask1",
// "ci_fond") and one registered bitmap.
struct SkinOlive {
  TMVbsSkinData S;
  TJeuxCouleurs Olive = Jeu(JCMV_OLIVE);
  explicit SkinOlive(EnumModesImageChangementCouleur AModes = {MICC_REFERENCE}) {
    TbsFichierSkin f;
    const plat::Color o1 = Olive.CouleurFoncee, o2 = Olive.CouleurClaire;
    // Each picture starts as three pixels of Olive's CouleurFoncee. Only the first, Fond, then
    // gets two other colours; the other two stay uniform, so pixel 0 is enough to tell whether
    // they were recoloured.
    for (const char16_t* nom : {u"Fond", u"Mask1", u"ci_fond"}) f.Images.push_back({nom, plat::Bitmap(3, 1, o1)});
    f.Images[0].Image.SetPixel(1, 0, o2);
    f.Images[0].Image.SetPixel(2, 0, 0x808080);  // a grey
    S.ChargerSkin(EcrireFichierSkin(f));
    // The mode must be set before the first colour set, because it decides which copies that first
    // call keeps.
    S.ModeGestionImage = AModes;
    S.SetSkinJeuxCouleurs(Olive);
    S.AddImageASkinnee(Bitmap({o1, o2, 0x808080}), u"Puce", false, nullptr);
  }
  std::vector<plat::Color> Fond() { return Pixels(*S.ActivePictures()[0]); }
  std::vector<plat::Color> Puce() { return Pixels(*S.GetImageSkinnee(u"Puce")); }
};

TEST(JeuxCouleurs, VingtEtUnJeuxDansLOrdreEtLaCleDOlive) {
  const char16_t* noms[] = {u"Souris", u"Ardoise", u"Tomette", u"Olive", u"Caramel", u"Iris", u"Menthe",
                            u"Givré", u"Violette", u"Chocolat", u"Noisette", u"Amande", u"Bonbon", u"Mauve",
                            u"Bleuet", u"Mandarine", u"Prairie", u"Fraise", u"Chamois", u"Banquise", u"Azur"};
  for (int32_t i = 0; i < KNombreJeuxCouleurs; ++i) EXPECT_EQ(Jeu(i).Nom, noms[i]) << i;
  // The key joins the colours in hexadecimal without padding them to a fixed width, which is why
  // two different sets can share one.
  EXPECT_EQ(CleJeuxCouleurs(Jeu(JCMV_OLIVE)), u"A66631C8C893EB3AF66CCC98DD9D6C2F2F1E5FFFE");
  EXPECT_EQ(Jeu(JCMV_SOURIS).CouleurMoyen1, 0xB3B3B3u);
  // Blue is in the high byte and red in the low one: 0xD4 is 212, 0x63 is 99 and 0x00 is 0, the
  // reverse of the red, green, blue order beside it.
  EXPECT_EQ(Jeu(JCMV_AZUR).CouleurSombre, 0xD46300u);  // 0, 99, 212
  // Sets are numbered from 0 to 20, so 21 is the first position past the end and gives an empty
  // set.
  EXPECT_TRUE(Jeu(21).EstVide());
}

TEST(MVbsSkinData, FontsParRoleDansLOrdre) {
  TMVbsSkinData s;
  EXPECT_EQ(s.NombreFonts(), KNombreModelesFont);
  EXPECT_EQ(s.GetFont(MF_PANELTITRE), (plat::Font{u"Arial", 8, plat::kBold, 0xFFFFFF}));
  EXPECT_EQ(s.GetFont(MF_PANELTITRESECONDAIRE), (plat::Font{u"Arial", 8, plat::kBold, 0x000000}));
  EXPECT_EQ(s.GetFont(MF_RADIO), (plat::Font{u"Arial", 8, 0, 0x000000}));
  // A role beyond the list fills it without gaps.
  TFont& f = s.GetFont(static_cast<EnumModeleFont>(9));
  // Role 9 needs positions 0 to 9, hence ten fonts: the seven made at construction and three more.
  EXPECT_EQ(s.NombreFonts(), 10);
  f.Size = 12;
  // Grows the list by eleven fonts while f is still held. The fonts live in a deque, where adding
  // at the end leaves references to existing elements valid; a vector could move them.
  s.GetFont(static_cast<EnumModeleFont>(20));
  EXPECT_EQ(s.GetFont(static_cast<EnumModeleFont>(9)).Size, 12);  // still the same font
}

TEST(MVbsSkinData, LePremierJeuNeRecoloreRienEtDevientLaReference) {
  SkinOlive k;
  const std::vector<plat::Color> olive = {k.Olive.CouleurFoncee, k.Olive.CouleurClaire, 0x808080};
  EXPECT_EQ(k.Fond(), olive);
  EXPECT_EQ(k.Puce(), olive);
  EXPECT_EQ(k.S.SkinJeuxCouleurs().Nom, u"Olive");
  // Back to the reference: the pictures as loaded.
  k.S.SetSkinJeuxCouleurs(Jeu(JCMV_IRIS));
  EXPECT_EQ(k.Fond()[0], Jeu(JCMV_IRIS).CouleurFoncee);
  EXPECT_EQ(k.Puce()[1], Jeu(JCMV_IRIS).CouleurClaire);
  k.S.SetSkinJeuxCouleurs(k.Olive);
  // The whole row is compared, grey included, so the return to Olive must be exact for each pixel
  // and not only for the colours of the set.
  EXPECT_EQ(k.Fond(), olive);
  EXPECT_EQ(k.Puce(), olive);
}

TEST(MVbsSkinData, ReferenceSeuleABADonneLesPixelsDeAUneFois) {
  SkinOlive une, trois;
  une.S.SetSkinJeuxCouleurs(Jeu(JCMV_CARAMEL));
  trois.S.SetSkinJeuxCouleurs(Jeu(JCMV_CARAMEL));
  trois.S.SetSkinJeuxCouleurs(Jeu(JCMV_MENTHE));
  // One skin reaches Caramel directly, the other passes through Menthe and comes back. Equal
  // pixels show that the result depends on the set asked for and not on the path, so no rounding
  // builds up from change to change.
  trois.S.SetSkinJeuxCouleurs(Jeu(JCMV_CARAMEL));
  EXPECT_EQ(trois.Fond(), une.Fond());
  EXPECT_EQ(trois.Puce(), une.Puce());
  EXPECT_EQ(une.Fond()[1], Jeu(JCMV_CARAMEL).CouleurClaire);
}

TEST(MVbsSkinData, UnJeuStockeRevientExactementEtSeulesLesImagesDuProgrammeSontRecolorees) {
  // Without MICC_REFERENCE there are no reference copies to fall back on, so Fond can only come
  // back exactly from the store.
  SkinOlive k({MICC_STORE});
  const std::vector<plat::Color> fondOlive = k.Fond();
  k.S.SetSkinJeuxCouleurs(Jeu(JCMV_FRAISE));
  // Guards the comparison made after the return to Olive: if Fraise had changed nothing, that one
  // would pass without any restoring.
  EXPECT_NE(k.Fond(), fondOlive);
  const std::vector<plat::Color> puceFraise = k.Puce();
  // Olive is stored: its active pictures come back as they were; the
  // registered bitmap is recoloured from Fraise to Olive.
  k.S.SetSkinJeuxCouleurs(k.Olive);
  EXPECT_EQ(k.Fond(), fondOlive);
  EXPECT_EQ(k.Puce()[0], k.Olive.CouleurFoncee);
  EXPECT_EQ(k.Puce()[1], k.Olive.CouleurClaire);
  (void)puceFraise;
}

TEST(MVbsSkinData, DeuxJeuxDUneMemeCleNeSeConfondentPas) {
  // "1" then "23" and "12" then "3" write the same key.
  TJeuxCouleurs a = Jeu(JCMV_OLIVE), b = Jeu(JCMV_OLIVE);
  a.CouleurSombre = 0x1;
  a.CouleurFoncee = 0x23;
  b.CouleurSombre = 0x12;
  b.CouleurFoncee = 0x3;
  // The case proves nothing unless the keys really collide, so it stops here if they do not.
  ASSERT_EQ(CleJeuxCouleurs(a), CleJeuxCouleurs(b));
  TMVbsSkinData s;
  s.ModeGestionImage = {MICC_STORE};
  TbsFichierSkin f;
  // The only pixel is a's CouleurFoncee, so the picture is in a's colours when a is applied first.
  f.Images.push_back({u"Fond", plat::Bitmap(1, 1, 0x23)});
  s.ChargerSkin(EcrireFichierSkin(f));
  s.SetSkinJeuxCouleurs(a);  // stored under the key, in a's colours
  s.SetSkinJeuxCouleurs(b);  // same key, other colours: recoloured, not restored
  // 0x23 becomes b's CouleurFoncee, 0x3. A store that trusted the key alone would have brought
  // back a's copy, and the pixel would still be 0x23.
  EXPECT_EQ(s.ActivePictures()[0]->Image.Pixel(0, 0), 0x3u);
}

TEST(MVbsSkinData, MasquesEtGrisGardentLeursCouleurs) {
  SkinOlive violette, souris;
  violette.S.SetSkinJeuxCouleurs(Jeu(JCMV_VIOLETTE));
  souris.S.SetSkinJeuxCouleurs(Jeu(JCMV_SOURIS));
  // Pictures 1 and 2 are Mask1 and ci_fond, written in mixed and lower case to show that the test
  // on names ignores case. They keep Olive's colour whether the destination is coloured or grey.
  for (SkinOlive* k : {&violette, &souris})
    for (size_t i : {size_t{1}, size_t{2}})
      EXPECT_EQ(k->S.ActivePictures()[i]->Image.Pixel(0, 0), k->Olive.CouleurFoncee) << plat::ToUtf8(k->S.ActivePicturesNames()[i]);
  EXPECT_EQ(violette.Fond()[2], 0x808080u);  // kept towards a coloured set
  EXPECT_NE(souris.Fond()[2], 0x808080u);    // recoloured towards a grey one
  EXPECT_EQ(souris.Fond()[0], Jeu(JCMV_SOURIS).CouleurFoncee);
}

TEST(MVbsSkinData, RecolorationDesCibles) {
  TMVbsSkinData s;
  const TJeuxCouleurs olive = Jeu(JCMV_OLIVE), iris = Jeu(JCMV_IRIS);
  TListeBitmaps liste;
  liste.push_back(Bitmap({olive.CouleurSombre}));
  TListeBitmapsNommes nommes;
  nommes.push_back({u"a", Bitmap({olive.CouleurLight})});
  // The targets hold pointers to the two lists, so both must outlive the call, and the recoloured
  // pixels are read back from the lists themselves.
  std::vector<TCibleCouleur> conteneurs{liste, nommes};
  // The destination is passed explicitly because no colour set has been applied to this skin data.
  EXPECT_TRUE(s.ChangeCouleurBitmap(conteneurs, olive, &iris, false));
  EXPECT_EQ(liste[0]->Image.Pixel(0, 0), iris.CouleurSombre);
  EXPECT_EQ(nommes[0].Bitmap->Image.Pixel(0, 0), iris.CouleurLight);
  EXPECT_FALSE(s.ChangeCouleurBitmap(TCibleCouleur{}, olive, &iris, false));
  // An empty picture fails and the rest is left as it is.
  TListeBitmaps avecVide;
  // This bitmap is never given an image. It comes first so that the failure happens before the
  // valid one is reached.
  avecVide.push_back(CreerPossede<TBitmap>());
  avecVide.push_back(Bitmap({olive.CouleurSombre}));
  EXPECT_FALSE(s.ChangeCouleurBitmap(avecVide, olive, &iris, false));
  EXPECT_EQ(avecVide[1]->Image.Pixel(0, 0), olive.CouleurSombre);
  // One pair.
  TListeBitmaps vide;
  // A list with nothing in it succeeds, unlike a target made of nothing or a picture without
  // pixels.
  EXPECT_TRUE(s.ChangeCouleurBitmap(vide, 0x010203u, 0x040506u, true));
  TPossede<TBitmap> b = Bitmap({0x010203, 0x0A0B0C});
  // Only the pixel equal to the source colour changes; 0x0A0B0C is not in the pair and stays.
  EXPECT_TRUE(s.ChangeCouleurBitmap(*b, 0x010203u, 0x040506u, true));
  EXPECT_EQ(Pixels(*b), (std::vector<plat::Color>{0x040506, 0x0A0B0C}));
}

TEST(MVbsSkinData, ImagesASkinner) {
  SkinOlive k;
  EXPECT_EQ(k.S.GetImageSkinnee(u"Inconnue"), nullptr);
  EXPECT_TRUE(k.S.GetImageSkinnee(u"Puce")->Transparent);
  EXPECT_EQ(k.S.GetImageSkinnee(u"Puce")->TransparentColor, 0xFF00FFu);
  // Added recoloured from Olive to the current set (Iris).
  k.S.SetSkinJeuxCouleurs(Jeu(JCMV_IRIS));
  k.S.AddImageASkinnee(Bitmap({k.Olive.CouleurSombre}), u"Deux", true, nullptr);
  EXPECT_EQ(Pixels(*k.S.GetImageSkinnee(u"Deux")), (std::vector<plat::Color>{Jeu(JCMV_IRIS).CouleurSombre}));
  // A name added twice is there twice.
  k.S.AddImageASkinnee(Bitmap({0}), u"Deux", false, nullptr);
  // Puce from the fixture and Deux twice make three.
  EXPECT_EQ(k.S.ImagesSkinnees().size(), 3u);
}

TEST(MVbsSkinData, RechargerReprendLesImagesDesRessources) {
  TMVbsSkinData s;
  const TJeuxCouleurs iris = Jeu(JCMV_IRIS);
  s.SetSkinJeuxCouleurs(JeuCouleursOlive());
  // A single black pixel stands under the name of a resource, so the reload has something visibly
  // different to put in its place.
  s.AddImageASkinnee(Bitmap({0}), u"PuceTitre", false, nullptr);
  s.SetSkinJeuxCouleurs(iris);
  s.RechargerImagesASkinnees();
  // Looked up after the reload, so that the pointer is to the bitmap registered now.
  const TBitmap* b = s.GetImageSkinnee(u"PuceTitre");
  // The registered bitmap was one pixel wide, so a width of 12 shows that the resource was read.
  // The check must stop the case on failure, as pixel 6 is read below.
  ASSERT_EQ(b->Image.Width(), 12);
  EXPECT_EQ(b->Image.Pixel(0, 0), 0xFF00FFu);                 // magenta kept
  EXPECT_EQ(b->Image.Pixel(6, 1), iris.CouleurFoncee);       // the ring
}

}  // namespace
