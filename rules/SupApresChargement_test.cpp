#include "rules/SupApresChargement.h"

#include <gtest/gtest.h>

#include "nettables/GrilleHoraireLueZV.h"
#include "nettables/NetBaseZV.h"
#include "nettables/NetTableZV_Cours.h"
#include "rules/SupMAJRessource.h"
#include "rules/SupVisibilite.h"
#include "rules/parametres/ParametresUtilisateur.h"
#include "rules/testing/BaseReglesEssai.h"

namespace {

using G = TypeGenreRessource;

// A grid of 20 places a day, Monday to Friday: 100 places a week, the
// not-placed value.
struct ApresChargement : ::testing::Test {
  TestRegles::TBaseReglesEssai e;
  ApresChargement() {
    e.Grille20PlacesLundiAVendredi();
    e.B.ParametresTemps()->SetHeuresParJour(10);
  }
  uint32_t NONPLACE() const { return e.B.ParametresTemps()->NONPLACE(); }
  TypeCours Lu(uint32_t ACours) const { return e.B.XiCours()->GetArticle(ACours)->FContenu; }
  // A course that is not placed, with a relation to each resource on every
  // week.
  uint32_t CoursNonPlace(std::initializer_list<uint32_t> ARessources, uint32_t ADuree = 2) {
    const uint32_t c = e.Cours([&](TypeCours& k) {
      k.Etat = APoser;
      k.Place = NONPLACE();
      k.Duree = ADuree;
      k.DomaineCours = k.DomainePotentiel = DomaineComplet;
      k.EstExtrait = false;
    });
    for (uint32_t r : ARessources) e.RelationCours(c, r);
    return c;
  }
  // A course placed at APlace for ADuree places on ASemaines, with a
  // relation to ARessource on every week.
  uint32_t CoursPlaceSur(uint32_t ARessource, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines) {
    const uint32_t c = e.CoursPlace(APlace, ADuree, ASemaines, [](TypeCours& k) { k.EstExtrait = false; });
    e.RelationCours(c, ARessource);
    return c;
  }
  bool Libre(uint32_t ACours, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines) {
    EXPECT_TRUE(e.B.XiCours()->AccederParNumero(ACours));
    return PlaceLibrePourCoursCourant(APlace, ADuree, ASemaines, &e.B);
  }
};

TEST_F(ApresChargement, OutsideAConversionOnlyCoursesWithoutDurationChange) {
  const uint32_t sansDuree = e.Cours([](TypeCours& c) {
    c.Etat = Pose;
    c.Place = 10;
    c.Duree = 0;
    c.EstExtrait = false;
  });
  const uint32_t place = e.CoursPlace(10, 2, TypeDomaine{1, 2});
  const uint32_t aPoser = CoursNonPlace({}, 3);
  const TypeCours avantPlace = Lu(place), avantAPoser = Lu(aPoser);
  ASSERT_TRUE(e.B.XiCours()->AccederParNumero(aPoser));

  ReparerCoursApresChargement(&e.B);

  const TypeCours c = Lu(sansDuree);
  EXPECT_EQ(c.Duree, 20u);
  EXPECT_EQ(c.Etat, EnEchec);
  EXPECT_TRUE(c.EstExtrait);
  EXPECT_EQ(c.Place, 10u);
  for (const auto& [numero, avant] : {std::pair{place, avantPlace}, std::pair{aPoser, avantAPoser}}) {
    const TypeCours apres = Lu(numero);
    EXPECT_EQ(apres.Place, avant.Place) << numero;
    EXPECT_EQ(apres.Duree, avant.Duree) << numero;
    EXPECT_EQ(apres.Etat, avant.Etat) << numero;
    EXPECT_EQ(apres.EstExtrait, avant.EstExtrait) << numero;
    EXPECT_EQ(apres.DomaineCours, avant.DomaineCours) << numero;
  }
  EXPECT_EQ(e.B.XiCours()->NumeroArticleCourant(), aPoser);
}

TEST_F(ApresChargement, ARoomGroupOfThreeRoomsIsFreeWithThreeInUseNotWithFour) {
  const uint32_t groupe = e.Ressource(G::Salle, [](TypeRessource& r) { r.NombreSalles = 3; });
  const uint32_t cours = CoursNonPlace({groupe});
  for (int i = 0; i < 3; ++i) CoursPlaceSur(groupe, 10, 2, DomaineComplet);
  EXPECT_TRUE(Libre(cours, 10, 2, TypeDomaine{1}));
  CoursPlaceSur(groupe, 11, 1, TypeDomaine{1});
  EXPECT_FALSE(Libre(cours, 10, 2, TypeDomaine{1}));
  // Not on another week, nor on the place before.
  EXPECT_TRUE(Libre(cours, 10, 2, TypeDomaine{2}));
  EXPECT_TRUE(Libre(cours, 10, 1, TypeDomaine{1}));
  EXPECT_EQ(e.B.XiCours()->NumeroArticleCourant(), cours);
}

TEST_F(ApresChargement, WeeksBeyondFiftyTwoReadNoRowOfTheGridBeyondIt) {
  const uint32_t groupe = e.Ressource(G::Salle, [](TypeRessource& r) { r.NombreSalles = 3; });
  const uint32_t cours = CoursNonPlace({groupe});
  for (int i = 0; i < 3; ++i) CoursPlaceSur(groupe, 10, 2, TypeDomaine{52});
  // Weeks 52 to 55 as a base may hold them: the grid's last row is week 52.
  const TypeDomaine au_dela{52, 53, 54, 55};
  EXPECT_TRUE(Libre(cours, 10, 2, au_dela));
  CoursPlaceSur(groupe, 10, 1, TypeDomaine{52});
  EXPECT_FALSE(Libre(cours, 10, 2, au_dela));
}

TEST_F(ApresChargement, ACourseOfAResourceConflictsOnlyWhereItsPlacesAndWeeksOverlap) {
  const uint32_t prof = e.Ressource(G::Professeur), salle = e.Ressource(G::Salle);
  const uint32_t cours = CoursNonPlace({prof});
  CoursPlaceSur(prof, 10, 2, TypeDomaine::Intervalle(1, 10));
  // A course of another resource, and one not placed, never conflict.
  CoursPlaceSur(salle, 20, 2, DomaineComplet);
  const uint32_t nonPlace = CoursNonPlace({prof});
  (void)nonPlace;
  const struct {
    uint32_t Place, Duree;
    TypeDomaine Semaines;
    bool Libre;
  } cas[] = {
      {12, 2, TypeDomaine{1}, true},   // starts where the other ends
      {8, 2, TypeDomaine{1}, true},    // ends where the other starts
      {11, 1, TypeDomaine{1}, false},  // inside
      {9, 2, TypeDomaine{1}, false},   // overlaps its first place
      {10, 2, TypeDomaine{11}, true},  // another week
      {20, 2, TypeDomaine{1}, true},   // the room's course
      {99, 1, TypeDomaine{1}, true},   // the last place of the week
  };
  for (const auto& c : cas) EXPECT_EQ(Libre(cours, c.Place, c.Duree, c.Semaines), c.Libre) << c.Place << " " << c.Duree;
}

TEST_F(ApresChargement, AClassConflictsThroughItsPartsAndAGroupNever) {
  const uint32_t classe = e.Ressource(G::Classe), td = e.Partie(G::TD, classe);
  const uint32_t groupe = e.Ressource(G::Groupe);
  const uint32_t cours = CoursNonPlace({classe});
  CoursPlaceSur(td, 10, 2, DomaineComplet);
  EXPECT_FALSE(Libre(cours, 10, 2, TypeDomaine{1}));
  const uint32_t duGroupe = CoursNonPlace({groupe});
  CoursPlaceSur(groupe, 30, 2, DomaineComplet);
  EXPECT_TRUE(Libre(duGroupe, 30, 2, TypeDomaine{1}));
}

// The same base read onto another time grid: its net base in the state of
// conversion, the grid read the same as the base's (each place is taken
// back as it was).
struct ApresChargementEnConversion : ApresChargement {
  TPossede<TNetBaseZV> Net{Creer<TNetBaseZV>(0, &e.B, 0)};
  uint32_t FPlacesJour = PlacesParJourGrilleLue(), FPlacesHeure = PlacesParHeureGrilleLue();
  TJoursOuvres FJours = JoursOuvresGrilleLue();

  ApresChargementEnConversion() {
    AffecterPlacesParJourGrilleLue(20);
    AffecterPlacesParHeureGrilleLue(2);
    JoursOuvresGrilleLue().SetValeur(0b111110);
    Net->ActiverEtatBase(ebEnConversionGrilleHoraire);
  }
  ~ApresChargementEnConversion() override {
    Net->DesactiverEtatBase(ebEnConversionGrilleHoraire);
    AffecterPlacesParJourGrilleLue(FPlacesJour);
    AffecterPlacesParHeureGrilleLue(FPlacesHeure);
    JoursOuvresGrilleLue() = FJours;
  }
  // A course as the reading leaves it: not placed, its state kept, its
  // place and weeks read remembered as its replacement information.
  uint32_t LuEnConversion(TypeEtatCours AEtat, uint32_t APlaceLue, uint32_t ADuree, const TypeDomaine& ASemainesLues,
                          std::initializer_list<uint32_t> ARessources = {}, TypeParenteCours AParente = CoursSimple) {
    const uint32_t c = CoursNonPlace(ARessources, ADuree);
    TypeCours k = Lu(c);
    k.Etat = AEtat;
    k.ParenteCours = AParente;
    e.B.XiCours()->ModifierArticle(c, k);
    k.Place = APlaceLue;
    k.DomaineCours = ASemainesLues;
    EXPECT_TRUE(ConversionGrilleCoursZV::TraduireCours(k, *e.B.ParametresTemps()));
    TypeInfosPositionCours infos;
    EXPECT_TRUE(ConversionGrilleCoursZV::GetInfosDeReplacement(k.Ident, infos));
    EXPECT_EQ(infos.Place, APlaceLue);
    return c;
  }
};

TEST_F(ApresChargementEnConversion, EachCourseTakesBackItsPlaceWhenFreeOrFails) {
  const uint32_t p1 = e.Ressource(G::Professeur), p2 = e.Ressource(G::Professeur), p3 = e.Ressource(G::Professeur);
  const TypeDomaine semaines{5, 6};
  // Placed, without replacement information: left as it is.
  const uint32_t sansInfos = CoursPlaceSur(p1, 10, 2, DomaineComplet);
  const TypeCours avantSansInfos = Lu(sansInfos);
  const uint32_t pere = LuEnConversion(Pose, 30, 2, semaines, {p2}, CoursPere);
  const uint32_t libre = LuEnConversion(Impose, 42, 2, semaines, {p2});
  const uint32_t nonPlace = LuEnConversion(Pose, NONPLACE(), 2, semaines, {p2});
  // Its teacher already teaches at 10 and 11 on every week.
  const uint32_t occupe = LuEnConversion(Pose, 11, 2, semaines, {p1});
  const uint32_t sansDuree = LuEnConversion(Impose, 50, 0, semaines, {p3});
  // Not imposed nor placed: only its missing duration is repaired.
  const uint32_t aPoser = LuEnConversion(APoser, 60, 0, semaines, {p3});

  ReparerCoursApresChargement(&e.B);

  const struct {
    const char* Nom;
    uint32_t Cours;
    uint32_t Place, Duree;
    TypeEtatCours Etat;
    TypeDomaine Semaines;
    bool Extrait;
  } attendus[] = {
      {"without replacement", sansInfos, 10, 2, avantSansInfos.Etat, DomaineComplet, false},
      {"parent", pere, NONPLACE(), 2, Pose, semaines, false},
      {"free", libre, 42, 2, Impose, semaines, false},
      {"replacement not placed", nonPlace, NONPLACE(), 2, EnEchec, semaines, false},
      {"taken", occupe, NONPLACE(), 2, EnEchec, semaines, false},
      {"without duration", sansDuree, NONPLACE(), 20, EnEchec, DomaineComplet, false},
      {"to place without duration", aPoser, NONPLACE(), 20, EnEchec, DomaineComplet, true},
  };
  for (const auto& a : attendus) {
    const TypeCours c = Lu(a.Cours);
    EXPECT_EQ(c.Place, a.Place) << a.Nom;
    EXPECT_EQ(c.Duree, a.Duree) << a.Nom;
    EXPECT_EQ(c.Etat, a.Etat) << a.Nom;
    EXPECT_EQ(c.DomaineCours, a.Semaines) << a.Nom;
    EXPECT_EQ(c.EstExtrait, a.Extrait) << a.Nom;
  }
}

TEST_F(ApresChargementEnConversion, ACoursePutBackTakesItsPlaceForTheCoursesAfterIt) {
  const uint32_t prof = e.Ressource(G::Professeur);
  const uint32_t premier = LuEnConversion(Pose, 10, 2, TypeDomaine{1}, {prof});
  const uint32_t second = LuEnConversion(Pose, 11, 2, TypeDomaine{1}, {prof});
  ReparerCoursApresChargement(&e.B);
  EXPECT_EQ(Lu(premier).Place, 10u);
  EXPECT_EQ(Lu(premier).Etat, Pose);
  EXPECT_EQ(Lu(second).Place, NONPLACE());
  EXPECT_EQ(Lu(second).Etat, EnEchec);
}

TEST_F(ApresChargementEnConversion, ReplacementWeeksBeyondFiftyTwoAreKeptAndReadNoFurther) {
  const uint32_t groupe = e.Ressource(G::Salle, [](TypeRessource& r) { r.NombreSalles = 3; });
  for (int i = 0; i < 3; ++i) CoursPlaceSur(groupe, 10, 2, TypeDomaine{52});
  const TypeDomaine lues{52, 53, 54, 55};
  const uint32_t cours = LuEnConversion(Pose, 10, 2, lues, {groupe});
  ReparerCoursApresChargement(&e.B);
  EXPECT_EQ(Lu(cours).Place, 10u);
  EXPECT_EQ(Lu(cours).Etat, Pose);
  EXPECT_EQ(Lu(cours).DomaineCours.FBits, lues.FBits);
}

// The recomputation over the working copy, the user's settings filtering
// the data.
struct ApresLecture : ::testing::Test {
  TestRegles::TBaseReglesGlobaleEssai e;
  TParametresUtilisateur P{&e.B, e.B.ParametresTemps()};
  ApresLecture() {
    P.SetFiltrageDonneesActif(true);
    CreerTablesVisibilite();
    ViderRessourcesAMettreAJour();
  }
  ~ApresLecture() override {
    LibererTablesVisibilite();
    ViderRessourcesAMettreAJour();
  }
  bool Visualisable(uint32_t ACours) const { return e.B.XiCours()->GetArticle(ACours)->FContenu.EstVisualisable; }
};

TEST_F(ApresLecture, TheFillsComeFirstThenTheFlagsThePartitionsAndTheRefresh) {
  const uint32_t cachee = e.E.Matiere(u"Cachée"), nouvelle = e.E.Matiere(u"Nouvelle");
  const uint32_t salle = e.Ressource(G::Salle), classe = e.Ressource(G::Classe), td = e.Partie(G::TD, classe);
  // Hidden by the user's settings: the subject and the room.
  ASSERT_TRUE(CreerVisibiliteMatiere(cachee, false));
  ASSERT_TRUE(CreerVisibiliteRessource(salle, false));
  auto cours = [&](uint32_t AMatiere, bool AVisualisable) {
    const uint32_t c = e.Cours([&](TypeCours& k) {
      k.NumeroMatiere = AMatiere;
      k.EstVisualisable = AVisualisable;
      k.DomaineCours = k.DomainePotentiel = DomaineComplet;
    });
    e.RelationCours(c, salle);
    return c;
  };
  const uint32_t masque = cours(cachee, true);
  // A subject without a visibility yet: the fill gives it its default
  // (visible: no owner) before the flags are computed.
  const uint32_t visible = cours(nouvelle, false);
  // The partition as its class is not shown.
  const bool deployee = e.RequetesVisuRessources().LaRessourceNumeroEstDeployee(classe, false);
  TypePartition partition = e.B.XiPartition()->GetArticle(e.B.XiPartition()->NumerosArticles().at(0))->FContenu;
  partition.EstExtrait = partition.EstDeployee = !deployee;
  e.B.XiPartition()->ModifierArticle(e.B.XiPartition()->NumerosArticles().at(0), partition);
  ASSERT_TRUE(e.B.XiCours()->AccederParNumero(visible));

  TraiterApresLectureInfosUtilisateur();

  EXPECT_FALSE(Visualisable(masque));
  EXPECT_TRUE(Visualisable(visible));
  EXPECT_TRUE(EstMatiereVisible(nouvelle));
  EXPECT_EQ(e.B.XiCours()->NumeroArticleCourant(), visible);
  // The partition follows its class.
  partition = e.B.XiPartition()->GetArticle(e.B.XiPartition()->NumerosArticles().at(0))->FContenu;
  EXPECT_EQ(partition.EstExtrait, deployee);
  EXPECT_EQ(partition.EstDeployee, deployee);
  for (uint32_t r : e.B.XiRessource()->NumerosArticles()) EXPECT_TRUE(EstRessourceAMettreAJour(r)) << r;
  EXPECT_TRUE(EstRessourceAMettreAJour(td));
}

TEST(ApresLectureSansCopie, NothingWithoutAWorkingCopy) {
  ASSERT_EQ(BaseXiZV(), nullptr);
  ViderRessourcesAMettreAJour();
  TraiterApresLectureInfosUtilisateur();
  EXPECT_TRUE(RessourcesAMettreAJour().Ressources.empty());
}

}  // namespace
