/*
 * Exercises the two passes the web client service runs on the product base behind its current net
 * base: one repairs courses after loading, the other marks resources for recomputation. Each test
 * puts a zero-duration course and a room into test bases, chooses through the `NetBaseCourante`
 * callback which net base the product sees, runs the repair and then the marking, and reads back
 * the course and the marks.
 */
#include "startup/LiensClientServiceWeb.h"

#include <gtest/gtest.h>

#include "nettables/NetBaseZV.h"
#include "rules/SupMAJRessource.h"
#include "rules/testing/BaseReglesEssai.h"

namespace {

// The working copy, with its net base.
struct PassesApresInfosUtilisateur : ::testing::Test {
  // Declared before `net`, which is built on `&e.B`: members are destroyed in reverse order, so
  // the base outlives the net base that points to it.
  TestRegles::TBaseReglesGlobaleEssai e;
  TPossede<TNetBaseZV> net{Creer<TNetBaseZV>(0, &e.B, 0)};
  TProduitNetClientServiceWeb produit;
  PassesApresInfosUtilisateur() {
    produit.NetBaseCourante = [this]() -> TNetBase* { return net.get(); };
    // The marks live outside the fixture, so they are emptied here and again in the destructor;
    // otherwise a room marked by one test could satisfy or spoil the next.
    ViderRessourcesAMettreAJour();
  }
  ~PassesApresInfosUtilisateur() override { ViderRessourcesAMettreAJour(); }
  uint32_t CoursSansDuree() {
    return e.Cours([](TypeCours& k) {
      k.Duree = 0;
      k.Etat = APoser;
    });
  }
};

TEST_F(PassesApresInfosUtilisateur, TheProductPassesRunOnTheProductBaseOfTheCurrentNetBase) {
  const uint32_t cours = CoursSansDuree();
  const uint32_t salle = e.Ressource(TypeGenreRessource::Salle);
  produit.ReparerCoursApresChargement();
  const TypeCours c = e.B.XiCours()->GetArticle(cours)->FContenu;
  EXPECT_EQ(c.Duree, e.B.ParametresTemps()->PlacesParJour());
  EXPECT_EQ(c.Etat, EnEchec);
  EXPECT_TRUE(c.EstExtrait);
  produit.TraiterApresLectureInfosUtilisateur();
  EXPECT_TRUE(EstRessourceAMettreAJour(salle));
}

TEST_F(PassesApresInfosUtilisateur, WithoutAProductNetBaseNeitherRuns) {
  const uint32_t cours = CoursSansDuree();
  const uint32_t salle = e.Ressource(TypeGenreRessource::Salle);
  produit.NetBaseCourante = []() -> TNetBase* { return nullptr; };
  produit.ReparerCoursApresChargement();
  produit.TraiterApresLectureInfosUtilisateur();
  EXPECT_EQ(e.B.XiCours()->GetArticle(cours)->FContenu.Duree, 0u);
  EXPECT_FALSE(EstRessourceAMettreAJour(salle));
}

TEST_F(PassesApresInfosUtilisateur, TheRecomputationIsTheWorkingCopysOnly) {
  // Another product base in the process (our data server's, in
  // demonstration): repaired, its recomputation left to the working copy.
  TestRegles::TBaseReglesEssai autre;
  TPossede<TNetBaseZV> autreNet(Creer<TNetBaseZV>(0, &autre.B, 0));
  const uint32_t cours = autre.Cours([](TypeCours& k) { k.Duree = 0; });
  // The room is in the working copy `e`, not in `autre`, so a mark on it would show that the pass
  // had reached past the net base it was given.
  const uint32_t salle = e.Ressource(TypeGenreRessource::Salle);
  produit.NetBaseCourante = [&]() -> TNetBase* { return autreNet.get(); };
  produit.ReparerCoursApresChargement();
  produit.TraiterApresLectureInfosUtilisateur();
  EXPECT_EQ(autre.B.XiCours()->GetArticle(cours)->FContenu.Duree, autre.B.ParametresTemps()->PlacesParJour());
  EXPECT_FALSE(EstRessourceAMettreAJour(salle));
}

}  // namespace
