/*
 * Checks that the skin writer and reader undo each other, that damaged bytes are refused with an
 * exact reason, and that a skin loaded from the resources answers lookups by name. The file tests
 * build on one tiny skin, whose bytes are written, altered at computed offsets and read again. The
 * last test goes through the loaded-skin class instead, from name to index to object to state.
 */
#include "ui/pack/SkinData.h"

#include <gtest/gtest.h>


#include "ui/testing/DessinsRessources.h"
#include "ui/testing/FichiersAttendus.h"

namespace {

// A skin of one picture and one object with one state, a font and a colour.
TbsFichierSkin PetiteSkin() {
  TbsFichierSkin f;
  f.Images.push_back({u"Bouton", plat::Bitmap(4, 2, 0x123456)});
  f.Objets.push_back({u"button", TbsModeRedimension::Repeter, {1, 1, 3, 1}, {{u"normal", 0, {0, 0, 4, 2}}},
                      {{u"texte", {u"Arial", 9, plat::kBold, 0xFFFFFF}}}, {{u"fond", 0x00FF00}}});
  return f;
}

TEST(SkinFile, CeQuiEstEcritSeRelitALIdentique) {
  // The empty skin takes part too, so zero counts must survive the round trip.
  for (const TbsFichierSkin& f : {PetiteSkin(), SkinZVDessinee(), TbsFichierSkin{}}) {
    TbsFichierSkin lu;
    std::string erreur;
    ASSERT_TRUE(LireFichierSkin(EcrireFichierSkin(f), lu, &erreur)) << erreur;
    EXPECT_EQ(lu, f);
  }
}

TEST(SkinFile, LesOctetsAbimesSontRefusesSansToucherLaSkin) {
  const std::string bon = EcrireFichierSkin(PetiteSkin());
  // The state: its name's length and name, its picture (2 bytes), its
  // rectangle (left, top, right, bottom, 4 bytes each).
  const size_t debutEtat = bon.find("\x06normal");
  // The length byte 6 in front of the name makes the match land on the start of the state. The
  // escape ends at "n", which is no hexadecimal digit.
  ASSERT_NE(debutEtat, std::string::npos);
  struct Cas {
    const char* Nom;
    std::string Octets;
    const char* Raison;
  };
  std::string etatHors = bon;
  // Skips the length byte, six letters, two picture bytes, then Left and Top (8 bytes), which
  // lands on the first byte of Right.
  etatHors[debutEtat + 1 + 6 + 2 + 8] = 9;  // Right 9 in a picture 4 wide
  std::string imageInconnue = bon;
  imageInconnue[debutEtat + 1 + 6] = 1;  // picture 1 of 1
  std::string version = bon;
  // Byte 6 comes straight after the six letters of the magic.
  version[6] = 2;
  // Each row names the exact message, so a case fails if another check refuses the bytes first.
  const Cas cas[] = {
      {"vide", "", "not a skin file"},
      {"autre magie", "ZVSKIM" + bon.substr(6), "not a skin file"},
      {"version", version, "unknown skin file version"},
      {"tronque", bon.substr(0, bon.size() - 1), "truncated skin colour"},
      {"octets en trop", bon + "x", "bytes after the end of the skin file"},
      {"etat hors de l'image", etatHors, "skin state outside its picture"},
      {"image inconnue", imageInconnue, "skin state without its picture"},
      {"image tronquee", bon.substr(0, 40), "truncated skin picture"},
  };
  for (const Cas& c : cas) {
    // The target starts as a full skin, so a reader that wrote to it before failing would show in
    // the last comparison.
    TbsFichierSkin f = PetiteSkin();
    std::string erreur;
    EXPECT_FALSE(LireFichierSkin(c.Octets, f, &erreur)) << c.Nom;
    EXPECT_EQ(erreur, c.Raison) << c.Nom;
    EXPECT_EQ(f, PetiteSkin()) << c.Nom;
  }
}

TEST(SkinFile, LaGraineDuFuzzEstEcriteParNotreEcrivain) {
  const std::string octets = EcrireFichierSkin(PetiteSkin());
  EXPECT_EQ(FichierAttendu("ui/testdata/fuzz/SkinFile_fuzz/petite", octets), octets);
}

TEST(bsSkinData, LaSkinDuProgrammeNommeSesObjets) {
  TbsSkinData s;
  EXPECT_TRUE(s.Empty());
  std::string erreur;
  ASSERT_TRUE(s.ChargerSkinDepuisRessource(u"ZVSkin2010.skn", &erreur)) << erreur;
  for (const char16_t* nom : {u"button", u"vscrollbar", u"MVCalendar", u"Calendar", u"edit", u"combobox", u"gauge",
                              u"panel"})
    EXPECT_GE(s.GetIndexObjet(nom), 0) << plat::ToUtf8(nom);
  // Names are compared without regard to case.
  EXPECT_EQ(s.GetIndexObjet(u"BUTTON"), s.GetIndexObjet(u"button"));
  EXPECT_EQ(s.GetIndexObjet(u"checkbox"), -1);
  // `Objet` accepts the -1 of a failed lookup and gives null, so the two calls can be chained as
  // on the next line.
  EXPECT_EQ(s.Objet(-1), nullptr);
  const TbsObjetSkin* bouton = s.Objet(s.GetIndexObjet(u"button"));
  ASSERT_NE(bouton, nullptr);
  ASSERT_NE(bouton->Etat(u"enfonce"), nullptr);
  EXPECT_EQ(bouton->Etat(u"enfonce")->Rect, (plat::Rect{48, 0, 72, 22}));
  // Pictures and their names are parallel lists and must keep the same length.
  EXPECT_EQ(s.ActivePictures().size(), s.ActivePicturesNames().size());
  ASSERT_NE(s.ActivePicture(u"bouton"), nullptr);
  EXPECT_TRUE(s.ActivePicture(u"Bouton")->Transparent);
  EXPECT_FALSE(s.ChargerSkinDepuisRessource(u"Autre.skn", &erreur));
  EXPECT_EQ(erreur, "skin file not found in the resources");
  EXPECT_GE(s.GetIndexObjet(u"button"), 0);  // unchanged
}

}  // namespace
