/*
 * Checks the skin manager both through its registered interface and as a concrete class. The
 * fixture registers the product's manager before each of its tests and removes it afterwards, so
 * those tests start with nothing loaded and their first `GetSkinData` triggers the load. The last
 * test stands apart: it builds its own manager over a missing file and captures the journal to see
 * what was reported.
 */
#include "ui/habillage/GestionSkin.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/runtime/JournalEvenements.h"
#include "foundation/object/DictionnaireExtensions.h"

namespace {

// The registration and `ProcAfficherMessageSkinne` are process-wide, so both are reset around each
// test; otherwise a manager loaded by one test would show up in the load counts of the next.
class GestionSkinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProcAfficherMessageSkinne = nullptr;
    EnregistrerGestionSkinZV();
  }
  void TearDown() override {
    ProcAfficherMessageSkinne = nullptr;
    SupprimerGestionSkin();
  }
  // The cast is to a reference, so a registered manager of another class raises `std::bad_cast`
  // instead of giving null. Valid only between SetUp and TearDown.
  TGestionSkin& Gestion() { return dynamic_cast<TGestionSkin&>(*GetGestionSkin().get()); }
};

TEST_F(GestionSkinTest, EnregistrerNeLitRienLePremierGetSkinDataChargeUneFois) {
  ASSERT_TRUE(GetGestionSkin());
  EXPECT_EQ(Gestion().NombreChargements(), 0);
  EXPECT_EQ(Gestion().NombreSkinData(), 2);
  // A message box of a process without a screen asks nothing of the skin.
  EXPECT_EQ(AfficherMessageSkinne(true, u"Bonjour", u"Titre", 1), 6);
  EXPECT_EQ(Gestion().NombreChargements(), 0);
  TMVbsSkinData* s = GetGestionSkin()->GetSkinData(1);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Gestion().NombreChargements(), 1);
  // The interface and the concrete class must lead to the same object, and asking for it again
  // must not read the file a second time.
  EXPECT_EQ(GetGestionSkin()->GetSkinData(0), Gestion().GetSkinData(0));
  EXPECT_NE(GetGestionSkin()->GetSkinData(0), s);
  EXPECT_EQ(Gestion().NombreChargements(), 1);
  // Out of range: nil.
  EXPECT_EQ(GetGestionSkin()->GetSkinData(5), nullptr);
  EXPECT_EQ(GetGestionSkin()->GetSkinData(-1), nullptr);
}

TEST_F(GestionSkinTest, UneSkinDataInstalleeEstEnOliveAvecLesImagesDuProgramme) {
  TMVbsSkinData* s = GetGestionSkin()->GetSkinData(1);
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(s->Empty());
  EXPECT_GE(s->GetIndexObjet(u"panel"), 0);
  EXPECT_TRUE(s->SkinJeuxCouleurs().MemesCouleurs(JeuCouleursOlive()));
  EXPECT_EQ(s->SkinJeuxCouleurs().Nom, u"Olive");
  ASSERT_NE(s->GetImageSkinnee(u"PuceTitre"), nullptr);
  EXPECT_EQ(s->GetImageSkinnee(u"PuceTitre")->Image.Pixel(6, 1), JeuCouleursOlive().CouleurFoncee);
  // Both product sets are "Olive".
  EXPECT_EQ(Gestion().JeuCouleurs(0).Nom, u"Olive");
  EXPECT_EQ(Gestion().JeuCouleurs(1).Nom, u"Olive");
  // A set given after loading is applied at once.
  Gestion().SetJeuCouleurs(0, JeuCouleursMV(JCMV_AZUR));
  EXPECT_EQ(Gestion().GetSkinData(0)->SkinJeuxCouleurs().Nom, u"Azur");
  // The name alone would not prove a recolouring: the pixel that held Olive's (137, 140, 28) must
  // now hold Azur's (32, 115, 211).
  EXPECT_EQ(Gestion().GetSkinData(0)->GetImageSkinnee(u"PuceTitre")->Image.Pixel(6, 1),
            JeuCouleursMV(JCMV_AZUR).CouleurFoncee);
}

TEST_F(GestionSkinTest, LesJeuxDisponiblesSontTriesParNom) {
  const std::vector<TJeuxCouleurs>& jeux = Gestion().JeuxCouleursDisponibles();
  ASSERT_EQ(jeux.size(), 21u);
  EXPECT_EQ(jeux.front().Nom, u"Amande");
  EXPECT_EQ(jeux.back().Nom, u"Violette");
  // Strictly less, so a duplicated name fails as well as a wrong order.
  for (size_t i = 1; i < jeux.size(); ++i) EXPECT_LT(jeux[i - 1].Nom, jeux[i].Nom);
}

TEST(GestionSkin, UnFichierDeSkinIntrouvableEstJournaliseEtLaisseDesSkinDataVides) {
  // `mkdtemp` writes the final name over the X's, so this must be a writable array, copied into
  // `dossier` only after the call.
  char modele[] = "/tmp/zv_skin_XXXXXX";
  ASSERT_NE(mkdtemp(modele), nullptr);
  const std::string dossier = modele;
  std::vector<Chaine> journal;
  TSingletonJournalEvenements::Finaliser();
  DefinirRepertoiresUtilisateurJournal(plat::FromUtf8(dossier + "/donnees"), plat::FromUtf8(dossier + "/temp"));
  TEventLogger::DefinirSortie([&journal](const Chaine&, int, const Chaine& m) { journal.push_back(m); });
  TSingletonJournalEvenements::DefinirJournalHTML(u"Journal");
  TRef<TGestionSkin> g(Creer<TGestionSkin>(u"Absente.skn", 1, std::vector<Chaine>{}));
  TMVbsSkinData* s = g->GetSkinData(0);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->Empty());
  EXPECT_EQ(g->NombreChargements(), 1);
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_NE(journal[0].find(u"Absente.skn : skin file not found in the resources"), Chaine::npos);
  TSingletonJournalEvenements::Finaliser();
  // The sink holds a reference to the local `journal`, so it is replaced before that vector goes
  // out of scope.
  TEventLogger::DefinirSortie({});
  std::filesystem::remove_all(dossier);
}

}  // namespace
