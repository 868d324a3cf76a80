#include "engine/placement/PlacementCours.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/runtime/ArticleInexistant.h"
#include "engine/testing/SalleEssai.h"

namespace {

struct Placement : ::testing::Test, TestZV::TSalleEssai {
  TypeResultatPose Placer(uint32_t ACours, uint32_t APlace, const TypeDomaine& ADomaine, bool AForcer = false,
                          const TypeEnsembleEtatCours& AVerrouilles = {}) {
    return PlacerCours(e.B, ACours, Pose, APlace, ADomaine, {cExtraireCours}, AVerrouilles, DomaineComplet, AForcer);
  }
};

TEST_F(Placement, UnCoursPoseSurUnePlaceLibre) {
  const TypeResultatPose r = Placer(X, 2, Quatre);
  EXPECT_EQ(r.NumCoursDansFraction, 0u);
  EXPECT_EQ(r.NumCoursHorsFraction, 0u);
  EXPECT_EQ(r.NumCours, X);
  EXPECT_EQ(r.NumCoursPose, X);
  const TypeCours x = Lire(X);
  EXPECT_EQ(x.Etat, Pose);
  EXPECT_EQ(x.Place, 2u);
  EXPECT_EQ(x.DomaineCours, Quatre);
  EXPECT_EQ(x.RaisonEchec, Indetermine);
  EXPECT_TRUE(x.Familles & (1u << 5));
  // Placed again where it was before: not moved.
  Changer(X, [](TypeCours& c) { c.AnciennePlace = 2; });
  Placer(X, 2, Quatre);
  EXPECT_FALSE(Lire(X).Familles & (1u << 5));
}

TEST_F(Placement, LesCoursGenantsSeulementEnForcant) {
  Placer(X, 1, Quatre);
  EXPECT_EQ(Lire(X).Etat, APoser);
  EXPECT_EQ(Lire(Y).Place, 0u);
  const TypeResultatPose r = Placer(X, 1, Quatre, true);
  EXPECT_EQ(r.NumCoursPose, X);
  EXPECT_EQ(Lire(X).Etat, Pose);
  EXPECT_EQ(Lire(X).Place, 1u);
  EXPECT_EQ(Lire(Y).Etat, APoser);
  EXPECT_EQ(Lire(Y).Place, 6u);
}

TEST_F(Placement, UnCoursVerrouilleSeulementSousLeModeDuService) {
  Changer(Y, [](TypeCours& c) { c.Etat = Impose; });
  ASSERT_EQ(ModePoseParService(), 0);
  Placer(X, 1, Quatre, true);
  EXPECT_EQ(Lire(X).Etat, APoser);
  {
    TModePoseParServiceTemporaire mode(1);
    Placer(X, 1, Quatre, true, {Impose});
    EXPECT_EQ(Lire(X).Etat, APoser);
    EXPECT_EQ(Lire(Y).Etat, Impose);
    Placer(X, 1, Quatre, true);
    EXPECT_EQ(Lire(X).Place, 1u);
    EXPECT_EQ(Lire(Y).Etat, APoser);
  }
  EXPECT_EQ(ModePoseParService(), 0);
}

TEST_F(Placement, SeulementSesSemainesEtLesFilsMobilesParBlocs) {
  Changer(X, [](TypeCours& c) {
    c.NombreSemaines = 2;
    c.DomainePotentiel = TypeDomaine::Intervalle(1, 10);
  });
  Placer(X, 2, TypeDomaine::Intervalle(1, 4));
  EXPECT_EQ(Lire(X).DomaineCours, TypeDomaine::Intervalle(1, 2));

  const uint32_t pere = e.Cours([](TypeCours& c) {
    c.ParenteCours = CoursPere;
    c.Duree = 2;
    c.NombreSemaines = 5;
    c.Etat = APoser;
    c.DomainePotentiel = TypeDomaine::Intervalle(1, 10);
  });
  std::vector<uint32_t> fils;
  for (uint32_t n : {2u, 2u, 1u, 1u}) {
    const uint32_t f = e.Cours([&](TypeCours& c) {
      c.ParenteCours = CoursFils;
      c.Duree = 2;
      c.NombreSemaines = n;
      c.CoursMobile = true;
      c.Fractionnement = Superposable;
      c.Etat = APoser;
      c.Place = 6;
      c.DomainePotentiel = TypeDomaine::Intervalle(1, 10);
    });
    e.Parente(pere, f);
    fils.push_back(f);
  }
  const TypeResultatPose r = PlacerCours(e.B, pere, Pose, 4, TypeDomaine::Intervalle(1, 5), {cExtraireCours}, {},
                                         DomaineComplet, false);
  EXPECT_EQ(r.NumCoursPose, pere);
  EXPECT_EQ(Lire(fils[0]).DomaineCours, TypeDomaine::Intervalle(1, 2));
  EXPECT_EQ(Lire(fils[1]).DomaineCours, TypeDomaine::Intervalle(3, 4));
  EXPECT_EQ(Lire(fils[2]).DomaineCours, TypeDomaine{5});
  EXPECT_EQ(Lire(fils[3]).Etat, APoser);
  EXPECT_EQ(Lire(fils[0]).Etat, Pose);
  EXPECT_EQ(Lire(pere).Etat, APoser);
}

TEST_F(Placement, CoursAbsent) {
  EXPECT_THROW(Placer(987654, 2, Quatre), EExceptionArticleInexistant);
  TPlacementCours p(e.B, false, DomaineComplet);
  const TypeResultatPose r = p.PoserCoursSimpleOuFils(987654, Pose, 2, Quatre, {}, false);
  EXPECT_EQ(r.NumCours, 0u);
  EXPECT_EQ(r.NumCoursPose, 0u);
}

}  // namespace
