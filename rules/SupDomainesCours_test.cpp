/*
 * Checks the verdicts and bounds of week changes, the sharing of potential weeks in a mobile
 * family, and the intersection of a course's weeks with its children's. The functions under test
 * act on the current course, so each test creates its courses in a trial base and moves the cursor
 * before calling. In the DomainesCours fixture, Essai runs every trial and also verifies that the
 * stored article, the window and the cursor come back unchanged. TAutorisationEssai sets the
 * editing mode on which the modifiable weeks depend.
 */
#include "rules/SupDomainesCours.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "rules/SupParenteCours.h"
#include "rules/testing/BaseReglesEssai.h"
#include "users/droits/AutorisationEdition.h"

namespace {

// The editing authorisation for the scope, the former mode put back after.
struct TAutorisationEssai {
  // The former mode is read in the initialiser, before the body changes it. The authorisation is
  // derived from the mode, so it has to be updated after each change, here and in the destructor.
  explicit TAutorisationEssai(bool AModification) : FAvant(ModeModification()) {
    SetModeModification(AModification);
    MettreAJourAutorisation();
  }
  ~TAutorisationEssai() {
    SetModeModification(FAvant);
    MettreAJourAutorisation();
  }
  bool FAvant;
};

// Both ends are included: Semaines(1, 10) is ten weeks.
TypeDomaine Semaines(uint32_t ADe, uint32_t AA) { return TypeDomaine::Intervalle(ADe, AA); }

struct DomainesCours : ::testing::Test {
  TestRegles::TBaseReglesEssai e;
  TBaseXiZV* b = &e.B;
  // Bound to the table inside e, so e must stay declared before it.
  TXiCours& cours = *e.B.XiCours();

  // Weeks 20 and 21 are locked in every test of this fixture, which is why they are missing from
  // the expected sets below.
  void SetUp() override { e.B.ParametresTemps()->SetDomaineVerrouillage({20, 21}); }

  // A simple, non-mobile course of the base with ten weeks, current.
  uint32_t CoursCourant(const std::function<void(TypeCours&)>& AChanger = {}) {
    const uint32_t n = e.Cours([&](TypeCours& c) {
      c.Etat = APoser;
      c.DomaineCours = c.DomainePotentiel = Semaines(1, 10);
      c.NombreSemaines = 10;
      // Runs after the defaults, so a test can override any of them.
      if (AChanger) AChanger(c);
    });
    EXPECT_TRUE(cours.AccederParNumero(n));
    return n;
  }
  // The verdict; the course's stored bytes and the cursor are checked
  // unchanged.
  uint8_t Essai(TypeModificationDomainesCours AModification) {
    const uint32_t n = cours.NumeroArticleCourant();
    TypeCours avant;
    // Taken from the stored article and not from the window, so that a trial which restored only
    // one of the two would be caught by the comparisons below.
    std::memcpy(&avant, &cours.GetArticle(n)->FContenu, sizeof avant);
    const uint8_t verdict = VerifierModificationDomainesCoursCourant(AModification, b);
    EXPECT_EQ(std::memcmp(&avant, &cours.GetArticle(n)->FContenu, sizeof avant), 0) << "the course changed";
    EXPECT_EQ(cours.NumeroArticleCourant(), n);
    EXPECT_EQ(std::memcmp(&avant, &cours.ArticleCourant, sizeof avant), 0) << "the window changed";
    // The request comes in by value, so the caller's stays whole and can be tried again; the
    // reduced one is kept here for the tests that look at it.
    Effectif = AModification;
    return verdict;
  }
  TypeModificationDomainesCours Effectif;
};

TypeModificationDomainesCours AjoutCours(const TypeDomaine& ASemaines) {
  TypeModificationDomainesCours m;
  m.DCAAjouter = ASemaines;
  return m;
}

TEST_F(DomainesCours, EnConsultationRienNeChange) {
  TAutorisationEssai consultation(false);
  CoursCourant();
  // Week 11 is new and the modifiable set is empty in consultation, hence the refusal. Week 3 is
  // already held, so that request is reduced to nothing before the set is consulted.
  EXPECT_EQ(Essai(AjoutCours({11})), KDomainesRefuses);
  EXPECT_EQ(Essai(AjoutCours({3})), KDomainesInchanges);
  TypeBornesDomainesCours bornes;
  CalculerBornesDomainesCoursCourant(bornes, b);
  EXPECT_TRUE(bornes.SemainesModifiablesCours.EstVide());
  EXPECT_TRUE(bornes.SemainesModifiablesPotentiel.EstVide());
}

TEST_F(DomainesCours, UnCoursSimpleEnModification) {
  TAutorisationEssai modification(true);
  CoursCourant();
  TypeModificationDomainesCours potentiel;
  potentiel.DPAAjouter = {11};
  EXPECT_EQ(Essai(potentiel), KDomainesRefuses);  // not mobile
  EXPECT_EQ(Essai(AjoutCours({11, 3})), KDomainesAcceptes);
  EXPECT_EQ(Effectif.DCAAjouter, (TypeDomaine{11}));  // reduced to the effective change
  EXPECT_EQ(Essai(AjoutCours({20})), KDomainesRefuses);  // a locked week
}

TEST_F(DomainesCours, NombreDeSemainesDUnCoursNonSuperposable) {
  TAutorisationEssai modification(true);
  struct Cas {
    const char* Nom;
    TypeEtatCours Etat;
    int32_t Seances;
    uint8_t Verdict;
  } cas[] = {
      {"8, placé: sous le minimum", Pose, 8, KDomainesRefuses},
      {"8, non placé: moins que ses semaines", APoser, 8, KDomainesSeancesTropPeu},
      {"12: trop peu de semaines potentielles", APoser, 12, KDomainesPotentielTropPetit},
      {"10: inchangé", APoser, 10, KDomainesInchanges},
  };
  // Each case gets a new course of ten weeks, so that no case depends on the one before. Placed,
  // its minimum is 10 and 8 meetings are out of bounds; not placed, the minimum is 1 and 8 fails
  // only against its fixed weeks. Asking for 12 exceeds its 10 potential weeks.
  for (const Cas& c : cas) {
    CoursCourant([&](TypeCours& x) {
      x.Etat = c.Etat;
      // The comparison of potential weeks with meetings is skipped for a Superposable course, so
      // the case of 12 needs another value here.
      x.Fractionnement = SansSuperposition;
    });
    TypeModificationDomainesCours m;
    m.NouvNbSeances = c.Seances;
    EXPECT_EQ(Essai(m), c.Verdict) << c.Nom;
  }
}

TEST_F(DomainesCours, RetraitDeSemainesDeCours) {
  TAutorisationEssai modification(true);
  CoursCourant();
  TypeModificationDomainesCours tout;
  tout.DCAEnlever = Semaines(1, 10);
  EXPECT_EQ(Essai(tout), KDomainesVides);
  TypeModificationDomainesCours saufUne;
  // Reaches past the course on purpose: the request is cut to weeks 2 to 10 and week 1 remains, so
  // the course is not emptied.
  saufUne.DCAEnlever = Semaines(2, 30);
  EXPECT_EQ(Essai(saufUne), KDomainesAcceptes);
  EXPECT_EQ(Effectif.DCAEnlever, Semaines(2, 10));

  // The removal leaves one weekly meeting: removing potential weeks of a
  // mobile course of 12 meetings down to 10 then fits, and does not without
  // the removal.
  CoursCourant([](TypeCours& c) {
    c.CoursMobile = true;
    c.Fractionnement = SansSuperposition;
    c.DomainePotentiel = Semaines(1, 30) - TypeDomaine{20, 21};
    c.NombreSemaines = 12;
  });
  TypeModificationDomainesCours mobile;
  mobile.DCAEnlever = Semaines(2, 10);
  // Covers the locked weeks 20 and 21, but the course does not have them as potential weeks, so
  // the request is cut to weeks it holds before the bounds are applied.
  mobile.DPAEnlever = Semaines(11, 30);
  EXPECT_EQ(Essai(mobile), KDomainesAcceptes);
  // The count now stays at 12 while only weeks 1 to 10 remain potential.
  mobile.DCAEnlever = {};
  EXPECT_EQ(Essai(mobile), KDomainesPotentielTropPetit);
}

TEST_F(DomainesCours, UnCoursImposeVerrouilleEstRefuse) {
  TAutorisationEssai modification(true);
  CoursCourant([](TypeCours& c) { c.Etat = Impose; });
  TypeModificationDomainesCours m = AjoutCours({11});
  m.EtatsOuLeVerrouillageEstActifEnMono.Inclure(Impose);
  EXPECT_EQ(Essai(m), KDomainesRefuses);
  EXPECT_TRUE(ControlerParametresModificationDomaines(m, 0, b));
  // The same request passes once no state counts as locked: being Impose does not block a change
  // by itself.
  m.EtatsOuLeVerrouillageEstActifEnMono = {};
  EXPECT_EQ(Essai(m), KDomainesAcceptes);
  EXPECT_FALSE(ControlerParametresModificationDomaines(m, 0, b));
}

TEST_F(DomainesCours, UnCoursProtegeEstRefuse) {
  TAutorisationEssai modification(true);
  CoursCourant([](TypeCours& c) { c.Protection = AccesProtege; });
  EXPECT_EQ(Essai(AjoutCours({11})), KDomainesRefuses);
}

TEST_F(DomainesCours, BornesDUneFamilleEtAjustementDesFilsMobiles) {
  TAutorisationEssai modification(true);
  auto membre = [&](TypeParenteCours AParente, TypeEtatCours AEtat, const TypeDomaine& ACours, uint32_t ASeances) {
    return e.Cours([&](TypeCours& c) {
      c.ParenteCours = AParente;
      c.Etat = AEtat;
      c.CoursMobile = true;
      c.DomaineCours = ACours;
      c.DomainePotentiel = Semaines(1, 12);
      c.NombreSemaines = ASeances;
    });
  };
  const uint32_t pere = membre(CoursPere, Pose, Semaines(1, 4), 4);
  // The second child has no course weeks and is not placed, so it counts among the children but
  // not among the placed ones.
  const uint32_t place = membre(CoursFils, Pose, Semaines(1, 2), 2), libre = membre(CoursFils, APoser, {}, 2);
  e.Parente(pere, place);
  e.Parente(pere, libre);
  ASSERT_TRUE(cours.AccederParNumero(place));
  TypeBornesDomainesCours bornes;
  CalculerBornesDomainesCoursCourant(bornes, b);
  EXPECT_EQ(bornes.NombreCoursPotentielModifiable, 1);
  EXPECT_EQ(bornes.NombreSemainesMini, 2);
  // The 999 allowed, less the 2 meetings of the sibling.
  EXPECT_EQ(bornes.NombreSemainesMaxi, 997);
  // A child loses the course weeks of its father, 1 to 4, and not merely its own 1 to 2.
  EXPECT_EQ(bornes.SemainesModifiablesPotentiel, (DomaineComplet - Semaines(1, 4) - TypeDomaine{20, 21}));
  ASSERT_TRUE(cours.AccederParNumero(pere));
  CalculerBornesDomainesCoursCourant(bornes, b);
  EXPECT_EQ(bornes.NombreCoursPotentielModifiable, 2);
  EXPECT_EQ(bornes.NombreCoursDomaineModifiable, 1);  // one placed child
  EXPECT_EQ(bornes.NombreSemainesMini, 4);

  // Called with a child while the father is current: the family is found from either, and the
  // cursor must still be on the father afterwards.
  AjusterDomainesFilsCoursMobile(libre, b);
  EXPECT_EQ(cours.NumeroArticleCourant(), pere);
  // Weeks 1 to 12 of the father less the placed child's 1 to 2. The placed child gets its own two
  // back and so keeps 1 to 12.
  EXPECT_EQ(cours.GetArticle(libre)->FContenu.DomainePotentiel, Semaines(3, 12));
  EXPECT_EQ(cours.GetArticle(place)->FContenu.DomainePotentiel, Semaines(1, 12));
}

// --- The weeks a course shares with its children ---

struct DomainesCommuns : ::testing::Test {
  TestRegles::TBaseReglesEssai e;
  TBaseXiZV* b = &e.B;
  TXiCours& cours = *e.B.XiCours();

  uint32_t CoursDe(TypeParenteCours AParente, const TypeDomaine& ASemaines, const TypeDomaine& APotentiel = {}) {
    return e.Cours([&](TypeCours& c) {
      c.ParenteCours = AParente;
      c.DomaineCours = ASemaines;
      c.DomainePotentiel = APotentiel;
    });
  }
};

TEST_F(DomainesCommuns, TheWeeksSharedWithEveryChildAndTheCourseTableComesBack) {
  const uint32_t pere = CoursDe(CoursPere, TypeDomaine::Intervalle(1, 10));
  e.Parente(pere, CoursDe(CoursFils, TypeDomaine::Intervalle(3, 12)));
  e.Parente(pere, CoursDe(CoursFils, TypeDomaine::Intervalle(5, 20)));
  ASSERT_TRUE(cours.AccederParNumero(pere));
  TypeDomaine d{};
  DomaineCommunCoursEtFils(1, d, b);
  // Weeks 1 to 10 meet 3 to 12 in 3 to 10, which meets 5 to 20 in 5 to 10.
  EXPECT_EQ(d, TypeDomaine::Intervalle(5, 10));
  EXPECT_EQ(cours.NumeroArticleCourant(), pere);
}

TEST_F(DomainesCommuns, AChildSharingNoWeekGivesTheEmptySet) {
  const uint32_t pere = CoursDe(CoursPere, TypeDomaine::Intervalle(1, 10));
  e.Parente(pere, CoursDe(CoursFils, TypeDomaine::Intervalle(20, 30)));
  e.Parente(pere, CoursDe(CoursFils, TypeDomaine::Intervalle(1, 10)));
  ASSERT_TRUE(cours.AccederParNumero(pere));
  // Starts full, so that an empty result can only come from the call.
  TypeDomaine d = TypeDomaine::Intervalle(1, 52);
  DomaineCommunCoursEtFils(1, d, b);
  EXPECT_TRUE(d.EstVide());
  EXPECT_EQ(cours.NumeroArticleCourant(), pere);
}

// Without children the set comes as stored, bits outside the year's weeks
// and the filler included; a genre other than 1 and 2 leaves the set as it
// was.
TEST_F(DomainesCommuns, WithoutChildrenTheStoredSetAndOtherGenresChangeNothing) {
  const TypeDomaine stocke = TypeDomaine::DepuisBits(0xAB00000000000F01ull);
  const uint32_t simple = CoursDe(CoursSimple, {}, stocke);
  ASSERT_TRUE(cours.AccederParNumero(simple));
  TypeDomaine d{};
  DomaineCommunCoursEtFils(2, d, b);
  EXPECT_EQ(d.FBits, stocke.FBits);
  for (int32_t genre : {0, 3, -1}) {
    TypeDomaine inchange = TypeDomaine::DepuisBits(0x1234);
    DomaineCommunCoursEtFils(genre, inchange, b);
    EXPECT_EQ(inchange.FBits, 0x1234u) << genre;
  }
}

TEST(InfosDomainesCours, InitialisedToZerosAndEmptySetsFillerBytesIncluded) {
  // Fixes the layout the next checks rely on: 28 bytes of values, 4 of filler, then 56 of week
  // sets.
  static_assert(sizeof(TypeInfosDomainesCours) == 7 * 4 + 4 + 7 * 8);
  TypeInfosDomainesCours infos;
  // Every byte starts non-zero, so one that the call misses shows up in the loop.
  std::memset(static_cast<void*>(&infos), 0xFF, sizeof infos);
  InitialiserInfosDomainesCours(infos);
  const auto* octets = reinterpret_cast<const unsigned char*>(&infos);
  for (size_t i = 0; i < sizeof infos; ++i) EXPECT_EQ(octets[i], 0) << i;
  for (const TypeDomaine& d : infos.Domaines) EXPECT_EQ(d.FEmpty(), 0);
}

}  // namespace
