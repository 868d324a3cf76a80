/*
 * Runs saving and restoring against a fake window and a registry kept in a temporary folder. The
 * fake records its bounds and counts the placements it is given, which tells a restored window
 * from one moved by a position mode. The fixture opens the registry before each test and releases
 * it afterwards; the last test does without the fixture to see the behaviour with no registry.
 */
#include "app/system/PlacementFenetre.h"

#include <gtest/gtest.h>

#include "app/system/Registre.h"
#include "app/system/testing/DossierDEssai.h"

namespace {

// Flags decide whether the placement can be read, whether a new one is accepted, and whether a
// main window and an owner exist. The desktop is twice as wide as the screen, so centring on one
// or the other gives different results.
class TFenetreEssai : public TFenetrePlacable {
 public:
  Chaine NomClasse() const override { return u"TFicheEssai"; }
  bool LirePlacement(TypePlacementFenetre& APlacement) const override {
    APlacement = Placement;
    return PlacementLisible;
  }
  bool DefinirPlacement(const TypePlacementFenetre& APlacement) override {
    // Counted before the answer, so a refused placement counts too.
    ++Definitions;
    if (Accepte) Placement = APlacement;
    return Accepte;
  }
  TRectangle Rectangle() const override { return Bornes; }
  void Deplacer(int32_t ALeft, int32_t ATop) override {
    Bornes = {ALeft, ATop, ALeft + Bornes.Width(), ATop + Bornes.Height()};
  }
  TRectangle Ecran() const override { return {0, 0, 1920, 1080}; }
  TRectangle Bureau() const override { return {0, 0, 3840, 1080}; }
  bool RectangleFenetrePrincipale(TRectangle& r) const override {
    r = Principale;
    return AvecPrincipale;
  }
  bool RectangleProprietaire(TRectangle& r) const override {
    r = Proprietaire;
    return AvecProprietaire;
  }

  TypePlacementFenetre Placement{false, {10, 20, 410, 320}};
  TRectangle Bornes{10, 20, 410, 320};
  TRectangle Principale{100, 100, 501, 401}, Proprietaire{-1000, -1000, -900, -900};
  bool PlacementLisible = true, Accepte = true, AvecPrincipale = true, AvecProprietaire = false;
  int Definitions = 0;
};

class PlacementTest : public ::testing::Test {
 protected:
  PlacementTest() {
    // The folders are set before the registry is initialised, and put back only after it is
    // released.
    DefinirDossiersRegistre(FDossier.Chemin("machine"), FDossier.Chemin("user"));
    InitialiserRegistre(CreerVersion(u"ZENTAVIO", 8, 0, 6, 7), 10);
  }
  ~PlacementTest() override {
    LibererRegistre();
    DefinirDossiersRegistre({}, {});
  }
  void Enregistrer(const Chaine& AValeur) {
    // Spells out the full key instead of calling the save function, so that malformed values can
    // be stored.
    RegistreApplication()->EcrireUserClef(u"Software\\Morvane\\ZENTAVIO\\8.0\\Windows\\Ecrans", u"TFicheEssaiX",
                                          AValeur);
  }
  TDossierDEssai FDossier;
  const std::vector<Chaine> FSousChemin{u"Ecrans"};
};

}  // namespace

TEST_F(PlacementTest, SauverPuisRestaurer) {
  TFenetreEssai f;
  // The second window starts as not maximised, so finding it maximised shows that the value came
  // from the registry.
  f.Placement = {true, {10, 20, 410, 320}};
  SauverPlacementFenetre(f, FSousChemin, u"X");
  EXPECT_EQ(RegistreApplication()->LireUserClef(u"Software\\Morvane\\ZENTAVIO\\8.0\\Windows\\Ecrans", u"TFicheEssaiX"),
            u"1;20;10;320;410");
  TFenetreEssai g;
  EXPECT_TRUE(RestaurerPlacementFenetre(g, POS_CentreEcran, FSousChemin, u"X"));
  EXPECT_TRUE(g.Placement.Maximisee);
  EXPECT_EQ(g.Placement.Normale, (TRectangle{10, 20, 410, 320}));
}

TEST_F(PlacementTest, ValeursIgnoreesEtModeDePosition) {
  struct {
    const char16_t* Valeur;
    // The third value has a letter O in place of a zero. A top of -5 is outside the desktop, yet
    // the maximised entry with negative coordinates passes because the desktop check is skipped
    // for it. A right edge of 5000 exceeds 3840.
    bool Restaure;
  } cas[] = {
      {u"0;20;10;320;410", true},     {u"0;20;10;320", false},      {u"0;20;1O;320;410", false},
      {u"0;20;10;320;410;5", false},  {u"0;-5;10;320;410", false},  {u"1;-5;-10;320;410", true},
      {u"0;20;10;320;5000", false},   {u"", false},
  };
  for (auto& c : cas) {
    Enregistrer(c.Valeur);
    TFenetreEssai f;
    f.Bornes = {0, 0, 400, 300};
    EXPECT_EQ(RestaurerPlacementFenetre(f, POS_CentreEcran, FSousChemin, u"X"), c.Restaure) << plat::ToUtf8(c.Valeur);
    if (!c.Restaure) {
      EXPECT_EQ(f.Bornes, (TRectangle{760, 390, 1160, 690})) << plat::ToUtf8(c.Valeur);
    }
  }
}

TEST_F(PlacementTest, ModesDePosition) {
  struct {
    int Mode;
    bool AvecPrincipale, AvecProprietaire;
    // Centred on the desktop, left is (3840 - 400) / 2 = 1720. The main window is 401 wide, and
    // the odd pixel is lost in the division, leaving 100. For the owner, -1000 + (100 - 400) / 2 =
    // -1150 is raised to 0.
    TRectangle Attendu;
  } cas[] = {
      {POS_CentreBureau, true, false, {1720, 390, 2120, 690}},
      {POS_CentreFenetrePrincipale, true, false, {100, 100, 500, 400}},
      {POS_CentreFenetrePrincipale, false, false, {760, 390, 1160, 690}},
      // The owner lies above and left of the desktop: kept at its corner.
      {POS_CentreProprietaire, true, true, {0, 0, 400, 300}},
      {POS_CentreProprietaire, true, false, {100, 100, 500, 400}},
      {POS_ParDefaut, true, false, {0, 0, 400, 300}},
      {POS_Concue, true, false, {5, 5, 405, 305}},
  };
  for (auto& c : cas) {
    TFenetreEssai f;
    f.Bornes = {5, 5, 405, 305};
    f.AvecPrincipale = c.AvecPrincipale;
    f.AvecProprietaire = c.AvecProprietaire;
    EXPECT_FALSE(RestaurerPlacementFenetre(f, c.Mode, FSousChemin, u"Absent"));
    EXPECT_EQ(f.Bornes, c.Attendu) << c.Mode;
    EXPECT_EQ(f.Definitions, 0);
  }
}

TEST_F(PlacementTest, PlacementIllisibleOuRefuse) {
  Enregistrer(u"0;20;10;320;410");
  TFenetreEssai f;
  f.PlacementLisible = false;
  EXPECT_FALSE(RestaurerPlacementFenetre(f, POS_Concue, FSousChemin, u"X"));
  // An unreadable placement stops the restore before the window is asked to change; a refusal
  // comes after one request.
  EXPECT_EQ(f.Definitions, 0);
  f.PlacementLisible = true;
  f.Accepte = false;
  EXPECT_FALSE(RestaurerPlacementFenetre(f, POS_Concue, FSousChemin, u"X"));
  EXPECT_EQ(f.Definitions, 1);
  // The refused restore left the fake's initial placement in place, and that is what gets saved
  // here.
  SauverPlacementFenetre(f, {u"Autre"}, u"");
  f.PlacementLisible = false;
  SauverPlacementFenetre(f, {u"Rien"}, u"");
  EXPECT_EQ(RegistreApplication()->LireUserClef(u"Software\\Morvane\\ZENTAVIO\\8.0\\Windows\\Autre", u"TFicheEssai"),
            u"0;20;10;320;410");
  EXPECT_EQ(RegistreApplication()->LireUserClef(u"Software\\Morvane\\ZENTAVIO\\8.0\\Windows\\Rien", u"TFicheEssai"),
            u"");
}

// Without a registry the function returns before the position mode is applied, so the window stays
// put even with POS_CentreEcran.
TEST(Placement, RienAvantLeRegistre) {
  TFenetreEssai f;
  f.Bornes = {5, 5, 405, 305};
  EXPECT_FALSE(RestaurerPlacementFenetre(f, POS_CentreEcran, {}, u""));
  EXPECT_EQ(f.Bornes, (TRectangle{5, 5, 405, 305}));
}
