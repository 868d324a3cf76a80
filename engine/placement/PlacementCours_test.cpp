/*
 * Runs course placement against a small test room and a recording course service, then checks the
 * returned numbers and the courses as stored afterwards. The service refuses to split unless a
 * test sets another reply before placing. The placement finds it through the registered list, and
 * the service changes the same room that the test reads back. The cases go from a whole placement
 * to displaced, locked, father and split courses, and end with a course number that does not
 * exist.
 */
#include "engine/placement/PlacementCours.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "app/runtime/ArticleInexistant.h"
#include "engine/testing/SalleEssai.h"
#include "foundation/object/Resultat.h"
#include "model/services/ServiceZV_Cours.h"
#include "rules/testing/ServicesBaseEssai.h"

namespace {

struct TypeFractionnement {
  uint32_t Cours;
  TypeDomaine Domaine;
  uint32_t NombreSemaines;
  bool operator==(const TypeFractionnement&) const = default;
};

// The course service of the placement tests: records every split asked.
// It refuses, raises, or splits: the weeks asked go to a new course of the
// same room, which it answers inside the fraction, the course itself
// outside.
class TServiceCoursFractions : public TObjetInterfacable, public TOperationsNonDisponibles<IServiceCours> {
  ZV_INTERFACES(TObjetInterfacable, IServiceCours)
 public:
  enum class TypeReponse { Refus, Exception, Fraction };
  explicit TServiceCoursFractions(TestZV::TSalleEssai& ASalle) : TObjetInterfacable(true), FSalle(ASalle) {}
  TRef<IResultat> Fractionner(uint32_t ANumeroCours, const TypeDomaine& ADomaineScission, uint32_t ANbSemaines,
                              uint32_t& ADans, uint32_t& AHors) override {
    // Recorded before the reply is chosen, so a refusal or an exception also leaves its entry; the
    // failure test counts on finding 1 there.
    Appels.push_back({ANumeroCours, ADomaineScission, ANbSemaines});
    ADans = AHors = 0;
    if (Reponse == TypeReponse::Refus) return TRef<IResultat>(::Creer<TErreur>(u"refusé"));
    if (Reponse == TypeReponse::Exception) throw std::runtime_error("service");
    // The copy is taken before the original loses the weeks: read afterwards, its potential weeks
    // would no longer meet ADomaineScission and the new course would get none.
    const TypeCours origine = FSalle.Lire(ANumeroCours);
    ADans = FSalle.CoursDeSalle([&](TypeCours& c) {
      c.Etat = origine.Etat;
      c.Place = origine.Place;
      c.AnciennePlace = origine.AnciennePlace;
      c.DomainePotentiel = origine.DomainePotentiel * ADomaineScission;
      c.NombreSemaines = ANbSemaines;
    });
    // The original keeps the rest: 4 weeks split on weeks 1 to 2 with a count of 2 leave it 2. The
    // count is unsigned, so ANbSemaines must not exceed what the course has.
    FSalle.Changer(ANumeroCours, [&](TypeCours& c) {
      c.DomainePotentiel -= ADomaineScission;
      c.NombreSemaines -= ANbSemaines;
    });
    AHors = ANumeroCours;
    return nullptr;
  }

  TypeReponse Reponse = TypeReponse::Refus;
  std::vector<TypeFractionnement> Appels;

 private:
  TestZV::TSalleEssai& FSalle;
};

// The course placed at APlace on ADomaine, marked as moved.
void AttendrePose(const TypeCours& ACours, uint32_t APlace, const TypeDomaine& ADomaine) {
  EXPECT_EQ(ACours.Etat, Pose);
  EXPECT_EQ(ACours.Place, APlace);
  EXPECT_EQ(ACours.DomaineCours, ADomaine);
  EXPECT_EQ(ACours.RaisonEchec, Indetermine);
  EXPECT_TRUE(ACours.Familles & (1u << 5));
}

// The members depend on their order: Services is built by ListeAvecService, which reads Service,
// so Service must be declared first. The room is a base class and is therefore ready before both.
struct Placement : ::testing::Test, TestZV::TSalleEssai {
  TRef<TServiceCoursFractions> Service{::Creer<TServiceCoursFractions>(*this)};
  std::unique_ptr<TestRegles::TListeServicesEssai> Services = ListeAvecService();

  // The service can be reached while the returned list lives; dropping the list is how a test
  // places without a course service.
  std::unique_ptr<TestRegles::TListeServicesEssai> ListeAvecService() {
    auto liste = std::make_unique<TestRegles::TListeServicesEssai>(e.B);
    liste->Declarer(IServiceCours::IID, Service->AsIInterface());
    return liste;
  }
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
  AttendrePose(Lire(X), 2, Quatre);
  // The course service was asked to split it on the weeks placed, and
  // refused: the course was placed whole.
  EXPECT_EQ(Service->Appels, (std::vector<TypeFractionnement>{{X, Quatre, 4}}));
  // Placed again where it was before: not moved.
  Changer(X, [](TypeCours& c) { c.AnciennePlace = 2; });
  Placer(X, 2, Quatre);
  EXPECT_FALSE(Lire(X).Familles & (1u << 5));
}

TEST_F(Placement, LesCoursGenantsSeulementEnForcant) {
  Placer(X, 1, Quatre);
  EXPECT_EQ(Lire(X).Etat, APoser);
  EXPECT_EQ(Lire(Y).Place, 0u);
  // The forced call takes the place: the course in the way goes back to APoser at place 6, the
  // same place the other tests give a course still to be placed.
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
    // The temporary mode ends with the braces, and the last check relies on that to find 0 again.
    // Inside, a state listed in AVerrouilles still holds its course; with the list empty the same
    // call displaces it.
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
  // The sons want 2 + 2 + 1 + 1 = 6 weeks and the father is placed on 5, so they receive 1 to 2, 3
  // to 4 and 5 in turn, and the fourth stays APoser.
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
  // The father's own state does not change although NumCoursPose names it; the sons carry the
  // placement.
  EXPECT_EQ(Lire(pere).Etat, APoser);
}

TEST_F(Placement, UnFractionnementReussiPlaceLeCoursDeLaFraction) {
  Service->Reponse = TServiceCoursFractions::TypeReponse::Fraction;
  const TypeDomaine deux = TypeDomaine::Intervalle(1, 2);
  const TypeResultatPose r = Placer(X, 2, deux);
  ASSERT_EQ(Service->Appels, (std::vector<TypeFractionnement>{{X, deux, 2}}));
  const uint32_t fraction = r.NumCoursDansFraction;
  ASSERT_NE(fraction, 0u);
  EXPECT_NE(fraction, X);
  EXPECT_EQ(r.NumCoursHorsFraction, X);
  EXPECT_EQ(r.NumCours, fraction);
  EXPECT_EQ(r.NumCoursPose, fraction);
  AttendrePose(Lire(fraction), 2, deux);
  const TypeCours x = Lire(X);
  EXPECT_EQ(x.Etat, APoser);
  EXPECT_EQ(x.Place, 6u);
  EXPECT_EQ(x.NombreSemaines, 2u);
}

TEST_F(Placement, UnFractionnementManqueLaisseLeCoursEntier) {
  const TypeDomaine deux = TypeDomaine::Intervalle(1, 2);
  struct Cas {
    const char* Nom;
    TServiceCoursFractions::TypeReponse Reponse;
    bool AvecService;
  };
  // The case without a service must come last, since the list is dropped and not rebuilt. Its
  // reply is Fraction, so a service reached by mistake would show as a split.
  for (const Cas& cas : {Cas{"refus", TServiceCoursFractions::TypeReponse::Refus, true},
                         Cas{"exception", TServiceCoursFractions::TypeReponse::Exception, true},
                         Cas{"sans service", TServiceCoursFractions::TypeReponse::Fraction, false}}) {
    SCOPED_TRACE(cas.Nom);
    Changer(X, [](TypeCours& c) {
      c.Etat = APoser;
      c.Place = 6;
      c.DomaineCours = DomaineVide;
    });
    Service->Reponse = cas.Reponse;
    Service->Appels.clear();
    if (!cas.AvecService) Services.reset();
    // Counting the courses before and after shows that a failed split leaves no extra one behind.
    const uint32_t cours = e.B.XiCours()->NombreArticles();
    const TypeResultatPose r = Placer(X, 2, deux);
    EXPECT_EQ(Service->Appels.size(), cas.AvecService ? 1u : 0u);
    EXPECT_EQ(e.B.XiCours()->NombreArticles(), cours);
    EXPECT_EQ(r.NumCoursDansFraction, 0u);
    EXPECT_EQ(r.NumCoursHorsFraction, 0u);
    EXPECT_EQ(r.NumCoursPose, X);
    AttendrePose(Lire(X), 2, deux);
    EXPECT_EQ(Lire(X).NombreSemaines, 4u);
  }
}

TEST_F(Placement, CoursAbsent) {
  // The free function raises for an unknown number, while the class method below reports it by
  // returning zeros.
  EXPECT_THROW(Placer(987654, 2, Quatre), EExceptionArticleInexistant);
  TPlacementCours p(e.B, false, DomaineComplet);
  const TypeResultatPose r = p.PoserCoursSimpleOuFils(987654, Pose, 2, Quatre, {}, false);
  EXPECT_EQ(r.NumCours, 0u);
  EXPECT_EQ(r.NumCoursPose, 0u);
}

}  // namespace
