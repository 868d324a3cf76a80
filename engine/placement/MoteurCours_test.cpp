#include "engine/placement/MoteurCours.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/runtime/ArticleInexistant.h"
#include "engine/testing/BaseCoursEssai.h"

namespace {

struct SemainesRestantes : ::testing::Test {
  TestZV::TBaseCoursEssai e{1, 6};
  uint32_t CoursSur(uint32_t ANombreSemaines, const TypeDomaine& ADomaine, TypeEtatCours AEtat,
                    TypeParenteCours AParente = CoursSimple) {
    return e.Cours([&](TypeCours& c) {
      c.Duree = 2;
      c.NombreSemaines = ANombreSemaines;
      c.DomaineCours = ADomaine;
      c.DomainePotentiel = TypeDomaine::Intervalle(1, 52);
      c.Etat = AEtat;
      c.ParenteCours = AParente;
    });
  }
};

TEST_F(SemainesRestantes, CoursSimple) {
  struct Cas {
    uint32_t NombreSemaines;
    TypeDomaine DomaineCours;
    TypeEtatCours Etat;
    TypeDomaine Demande;
    int32_t Attendu;
  };
  const Cas cas[] = {
      {4, TypeDomaine::Intervalle(1, 4), APoser, DomaineComplet, 4},
      {4, TypeDomaine::Intervalle(1, 4), EnEchec, TypeDomaine::Intervalle(1, 2), 4},
      {10, TypeDomaine::Intervalle(1, 10), Pose, TypeDomaine::Intervalle(1, 6), 6},
      {10, TypeDomaine::Intervalle(1, 10), Impose, TypeDomaine::Intervalle(1, 6), 6},
  };
  for (const Cas& c : cas) {
    TypeDomaine d = c.Demande;
    EXPECT_EQ(NombreSemainesRestantAPlacer(e.B, CoursSur(c.NombreSemaines, c.DomaineCours, c.Etat), d, false),
              c.Attendu);
    EXPECT_EQ(d, c.Demande);
  }
}

TEST_F(SemainesRestantes, UnPereSansSesFilsFixes) {
  const uint32_t pere = CoursSur(10, TypeDomaine::Intervalle(1, 10), APoser, CoursPere);
  const uint32_t fixe = e.Cours([](TypeCours& c) {
    c.NombreSemaines = 4;
    c.DomaineCours = TypeDomaine::Intervalle(1, 4);
    c.Compactabilite = {NonEvaluable};
    c.Fractionnement = SansSuperposition;
    c.Etat = Pose;
    c.ParenteCours = CoursFils;
  });
  e.Parente(pere, fixe);
  TypeDomaine d = TypeDomaine::Intervalle(1, 52);
  EXPECT_EQ(NombreSemainesRestantAPlacer(e.B, pere, d, false), 6);
  EXPECT_EQ(d, TypeDomaine::Intervalle(5, 52));
  // A locked mobile child counts only with AFilsImposesFixes; superposable,
  // it leaves the domain whole.
  const uint32_t impose = e.Cours([](TypeCours& c) {
    c.NombreSemaines = 2;
    c.DomaineCours = TypeDomaine::Intervalle(11, 12);
    c.Fractionnement = Superposable;
    c.Etat = Impose;
    c.ParenteCours = CoursFils;
  });
  e.Parente(pere, impose);
  d = TypeDomaine::Intervalle(1, 52);
  EXPECT_EQ(NombreSemainesRestantAPlacer(e.B, pere, d, true), 4);
  EXPECT_EQ(d, TypeDomaine::Intervalle(5, 52));
  d = TypeDomaine::Intervalle(1, 11);
  EXPECT_EQ(NombreSemainesRestantAPlacer(e.B, pere, d, false), 5);
}

TEST_F(SemainesRestantes, CoursAbsent) {
  TypeDomaine d = DomaineComplet;
  EXPECT_THROW(NombreSemainesRestantAPlacer(e.B, 987654, d, false), EExceptionArticleInexistant);
}

TEST(ModePoseParService, LeModeTemporaireRevientMemeSurException) {
  EXPECT_EQ(ModePoseParService(), 0);
  {
    TModePoseParServiceTemporaire mode(1);
    EXPECT_EQ(ModePoseParService(), 1);
    {
      TModePoseParServiceTemporaire zero(0);
      EXPECT_EQ(ModePoseParService(), 0);
    }
    EXPECT_EQ(ModePoseParService(), 1);
  }
  EXPECT_EQ(ModePoseParService(), 0);
  try {
    TModePoseParServiceTemporaire mode(1);
    throw std::runtime_error("placement refused");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(ModePoseParService(), 0);
}

}  // namespace
