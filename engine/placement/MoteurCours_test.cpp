/*
 * Exercises the count of weeks a course still has to place, the best-place search, and the scoped
 * switch of the pose mode. The counting tests build courses directly in a small base; the search
 * tests share one place table and one diagnostics object per test, which a search fills and the
 * assertions then read. A later search in the same test works on those same two objects, so values
 * needed from an earlier one must be copied first. The last test needs no base, since the mode is
 * reached through a free function.
 */
#include "engine/placement/MoteurCours.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "app/runtime/ArticleInexistant.h"
#include "engine/placement/Diagnostics.h"
#include "engine/placement/ValPlaces.h"
#include "engine/testing/BaseCoursEssai.h"
#include "engine/testing/SalleEssai.h"

namespace {

struct SemainesRestantes : ::testing::Test {
  TestZV::TBaseCoursEssai e{1, 6};
  // The potential weeks stay 1 to 52 whatever the arguments, so the counts tested depend on the
  // state, the number of weeks and the course's own weeks, not on a potential domain too narrow
  // for them.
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
  // A course to place or in failure owes its full number of weeks, even when fewer are asked: 4
  // weeks against a request of 1 to 2 still gives 4. A placed or locked one counts the weeks it
  // shares with the request: 1 to 10 against 1 to 6 gives 6.
  const Cas cas[] = {
      {4, TypeDomaine::Intervalle(1, 4), APoser, DomaineComplet, 4},
      {4, TypeDomaine::Intervalle(1, 4), EnEchec, TypeDomaine::Intervalle(1, 2), 4},
      {10, TypeDomaine::Intervalle(1, 10), Pose, TypeDomaine::Intervalle(1, 6), 6},
      {10, TypeDomaine::Intervalle(1, 10), Impose, TypeDomaine::Intervalle(1, 6), 6},
  };
  for (const Cas& c : cas) {
    // The function takes the domain by reference and can narrow it, as the parent test shows, so
    // each case passes a copy. For a simple course the copy must come back unchanged.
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
  // The fixed child already holds weeks 1 to 4, so the parent owes 10 - 4 = 6 weeks, and those
  // four weeks leave the domain, which then starts at 5.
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
  // The earlier call narrowed the domain to 5 to 52; it is reset so that the next result does not
  // rest on that.
  d = TypeDomaine::Intervalle(1, 52);
  // With locked children counted as fixed, the two weeks of the second child go as well: 10 - 4 -
  // 2 = 4.
  EXPECT_EQ(NombreSemainesRestantAPlacer(e.B, pere, d, true), 4);
  EXPECT_EQ(d, TypeDomaine::Intervalle(5, 52));
  // The request stops at week 11 and so covers one of the locked child's two weeks. The 5 expected
  // lies between the 6 found before that child existed and the 4 found with it taken as fixed.
  d = TypeDomaine::Intervalle(1, 11);
  EXPECT_EQ(NombreSemainesRestantAPlacer(e.B, pere, d, false), 5);
}

TEST_F(SemainesRestantes, CoursAbsent) {
  // An unknown course number must raise, not count as zero weeks left.
  TypeDomaine d = DomaineComplet;
  EXPECT_THROW(NombreSemainesRestantAPlacer(e.B, 987654, d, false), EExceptionArticleInexistant);
}

struct Recherche : ::testing::Test, TestZV::TSalleEssai {
  // Both objects are sized to the six places of the week, 0 to 5, and live as long as the test.
  TPossede<TValPlaces> T{Creer<TValPlaces>(6u)};
  TPossede<TDiagnostics> D{Creer<TDiagnostics>(6u, e.B)};

  TypeResultatRecherchePlace Chercher(uint32_t ACours, const TypeDomaine& ADomaine = DomaineComplet,
                                      bool AChercherPlace = true, bool ASansJourFerie = false) {
    TypeResultatRecherchePlace r;
    // 77 is none of the six places, so a search that leaves the place untouched can be told from
    // one that answers a place.
    r.Place = 77;
    ChercherMeilleurePlaceCours(e.B, ACours, ADomaine, T.get(), D.get(), AChercherPlace, true, ASansJourFerie, {},
                                PonderationsCalculateurParDefaut, r);
    return r;
  }
  // The search with ADomaineRestriction on the whole year.
  TypeResultatRecherchePlace ChercherSur(uint32_t ACours, const TypeDomaine& ARestriction) {
    TypeResultatRecherchePlace r;
    ChercherMeilleurePlaceCoursAvecOptions(e.B, ACours, DomaineComplet, 0, T.get(), D.get(), true, true, false, {},
                                           ARestriction, PonderationsCalculateurParDefaut, r);
    return r;
  }
};

TEST_F(Recherche, LaMeilleurePlaceAvecSesValeursEtSesDiagnostics) {
  const TypeResultatRecherchePlace r = Chercher(X);
  EXPECT_EQ(r.NumeroCours, X);
  EXPECT_EQ(r.Place, 2u);
  EXPECT_EQ(r.MeilleurDomaine, Quatre);
  EXPECT_TRUE(r.Complet);
  EXPECT_TRUE(r.Trouve);
  EXPECT_TRUE(r.Deplace);
  EXPECT_FALSE(r.Reserve);
  for (uint32_t p = 0; p < 6; ++p) {
    // Places 2 to 4 are free on the four weeks of the course; at the others the same weeks are all
    // impossible, for causes checked below. The first free place, 2, is the one answered.
    const bool libre = p >= 2 && p <= 4;
    EXPECT_EQ(T->DomaineImpossible(p), libre ? DomaineVide : Quatre) << p;
    EXPECT_EQ(T->PlacePossible(p), libre) << p;
  }
  EXPECT_EQ(T->DiagnosticsALaPlace(5, Quatre), TypeDiagnostics{DHorsGrille});
  // Resource diagnostics are asked by the number of the relation article between course and
  // resource, here the first one listed for the course, not by the room's own number.
  const uint32_t relation = e.B.XiRelationCours()->NumerosArticlesDeCoursNumero(X)[0];
  for (uint32_t p : {0u, 1u})
    EXPECT_EQ(D->DiagnosticsRessourceParDomaine(p, Quatre, relation, Salle), TypeDiagnostics{DOccupe}) << p;
  EXPECT_EQ(D->DomaineBloquant(0, Salle, relation, DToutDomaine), Quatre);
  EXPECT_EQ(D->DomaineBloquantCours(5, DDomainePotentiel), Quatre);
  EXPECT_EQ(D->DiagnosticsCumulSurDomainePlaceParDomaine(0, Quatre), TypeDiagnostics{DOccupe});
}

TEST_F(Recherche, SansRechercheOuSansSemaines) {
  // Disjoint from the potential weeks, no residue: nothing evaluated.
  TypeResultatRecherchePlace r;
  // The flags start at true so that finding them false proves the search cleared them, rather than
  // that they were never set.
  r.Trouve = r.Complet = r.Deplace = r.Reserve = true;
  ChercherMeilleurePlaceCoursAvecOptions(e.B, X, {20, 21}, 0, T.get(), D.get(), true, false, false, {}, {},
                                         PonderationsCalculateurParDefaut, r);
  EXPECT_EQ(r.NumeroCours, X);
  // With places 0 to 5, the value 6 is one past the last and means no place.
  EXPECT_EQ(r.Place, 6u);
  EXPECT_TRUE(r.MeilleurDomaine.EstVide());
  EXPECT_FALSE(r.Trouve || r.Complet || r.Deplace || r.Reserve);
  // Without the search, the table is filled and the place left alone.
  const TypeResultatRecherchePlace s = Chercher(X, DomaineComplet, false);
  EXPECT_EQ(s.Place, 77u);
  EXPECT_EQ(T->DomaineImpossible(0), Quatre);
  EXPECT_TRUE(T->DomaineImpossible(3).EstVide());
  TypeResultatRecherchePlace absent;
  EXPECT_THROW(ChercherMeilleurePlaceCours(e.B, 987654, DomaineComplet, T.get(), D.get(), true, true, false, {},
                                           PonderationsCalculateurParDefaut, absent),
               EExceptionArticleInexistant);
}

TEST_F(Recherche, SansJourFerieSeulLeJourFerieDisparait) {
  const TDateTime lundi = plat::EncodeDate(2027, 1, 4);
  // The first date fixes which calendar day each week starts on; without it the holiday below
  // could not be tied to week 2.
  e.B.ParametresTemps()->SetPremiereDate(lundi);
  e.B.XiJourFerie()->CreerCS({++e.E.Ident, lundi + 7, lundi + 7});  // the Monday of week 2
  // Runs the search and copies the causes of the six places out of the shared table, because the
  // second run fills that table again and both results are compared.
  auto causes = [&](bool ASansJourFerie) {
    Chercher(X, DomaineComplet, true, ASansJourFerie);
    std::vector<TypeDiagnostics> r;
    for (uint32_t p = 0; p < 6; ++p) r.push_back(T->DiagnosticsALaPlace(p, Quatre));
    return r;
  };
  std::vector<TypeDiagnostics> avec = causes(false);
  EXPECT_EQ(D->DomaineFerieCours(3, DToutDomaine), TypeDomaine{2});
  const std::vector<TypeDiagnostics> sans = causes(true);
  EXPECT_TRUE(D->DomaineFerieCours(3, DToutDomaine).EstVide());
  for (uint32_t p = 0; p < 6; ++p) {
    // Out of the grid at 5, the place has no other cause.
    EXPECT_EQ(avec[p].Contient(DJourFerie), p < 5) << p;
    EXPECT_FALSE(sans[p].Contient(DJourFerie)) << p;
    // Once the holiday is taken out of the first run, both runs must agree place by place: the
    // option removes that cause and leaves the others, such as the occupied room at place 0.
    avec[p].Exclure(DJourFerie);
    EXPECT_EQ(avec[p], sans[p]) << p;
  }
  EXPECT_EQ(sans[0], TypeDiagnostics{DOccupe});
}

TEST_F(Recherche, UnPereNonPlacePrefereLesPlacesDeSesFilsPlaces) {
  const uint32_t pere = CoursDeSalle([](TypeCours& c) {
    c.ParenteCours = CoursPere;
    c.Etat = APoser;
    c.Place = 6;
  });
  auto fils = [&](TypeEtatCours AEtat, uint32_t APlace, const TypeDomaine& ADomaine) {
    const uint32_t f = CoursDeSalle([&](TypeCours& c) {
      c.ParenteCours = CoursFils;
      c.Etat = AEtat;
      c.Place = APlace;
      c.NombreSemaines = 2;
      c.DomaineCours = ADomaine;
    });
    e.Parente(pere, f);
    return f;
  };
  // Without a placed child the first free place wins, as for X.
  const uint32_t place = fils(APoser, 6, TypeDomaine::Intervalle(3, 4));
  EXPECT_EQ(Chercher(pere).Place, 2u);
  Changer(place, [](TypeCours& c) {
    c.Etat = Pose;
    c.Place = 4;
  });
  const TypeResultatRecherchePlace r = Chercher(pere);
  EXPECT_TRUE(r.Trouve);
  EXPECT_EQ(r.Place, 4u);
  // A placed child outside the weeks searched gives no priority.
  EXPECT_EQ(ChercherSur(pere, TypeDomaine::Intervalle(1, 2)).Place, 2u);
}

TEST(ModePoseParService, LeModeTemporaireRevientMemeSurException) {
  EXPECT_EQ(ModePoseParService(), 0);
  {
    TModePoseParServiceTemporaire mode(1);
    EXPECT_EQ(ModePoseParService(), 1);
    {
      // A nested guard must give back the value it found, 1, and not a fixed default of 0.
      TModePoseParServiceTemporaire zero(0);
      EXPECT_EQ(ModePoseParService(), 0);
    }
    EXPECT_EQ(ModePoseParService(), 1);
  }
  EXPECT_EQ(ModePoseParService(), 0);
  try {
    TModePoseParServiceTemporaire mode(1);
    // Unwinding destroys the guard before the handler is entered. A mode left at 1 would matter
    // outside this test, because PlacerCours consults it to decide whether locked courses may be
    // unplaced.
    throw std::runtime_error("placement refused");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(ModePoseParService(), 0);
}

}  // namespace
