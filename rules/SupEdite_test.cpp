/*
 * Checks the edit rights, the free weeks, the sorting of courses for an assignment and the removal
 * rule against small sets of courses, rooms and teachers that each test builds for itself. The
 * free-weeks tests go through one helper that makes the course and the resource current, runs the
 * computation and checks that both cursors came back. Expected weeks follow from spans: a course
 * at place P lasting N places holds P to P+N-1, so obstacles are put on its edge places or just
 * beyond them. The exclusion list outlives a call, so some tests also look at what is left in it
 * afterwards.
 */
#include "rules/SupEdite.h"

#include <gtest/gtest.h>

#include <optional>

#include "rules/testing/EditionEssai.h"
#include "users/droits/DroitsFonctionnels.h"
#include "users/testing/BaseUtilisateursTest.h"

namespace {

using G = TypeGenreRessource;

// Both bounds belong to the set: Semaines(1, 4) is weeks 1, 2, 3 and 4.
constexpr auto Semaines = TestRegles::SemainesDe;

// A sorted table of indices freed at the end of the test.
struct TTable {
  // Handed to the analysis as a bare structure, so it has to be initialised before the first call.
  // Freeing it in the destructor also covers a test that an ASSERT ends early.
  TypeTableauIndices T;
  TTable() { InitialiserTableauIndices(T); }
  ~TTable() { LibererTableauIndices(T); }
  // Copies the first NombreElements entries into a vector, so that a failed comparison prints the
  // numbers. The order is the table's own, and the expected lists must follow it.
  std::vector<uint32_t> Elements() const { return {T.Table, T.Table + T.NombreElements}; }
};

struct Edition : ::testing::Test, TestRegles::TBaseEditionEssai {
  // Returns void because the ASSERT macros of GoogleTest compile only in such functions. Helpers
  // that return a value use EXPECT instead.
  void Courants(uint32_t ACours, uint32_t ARessource) {
    ASSERT_TRUE(e.B.XiCours()->AccederParNumero(ACours));
    ASSERT_TRUE(e.B.XiRessource()->AccederParNumero(ARessource));
  }
  // With ASalles at 0 the resource itself is the one being edited; a room-group test passes the
  // number of rooms it asks for. AExclue at 0 excludes no relation.
  TypeDomaine Libres(uint32_t ACours, uint32_t ARessource, const TypeDomaine& ADomaine, bool AIndisponibilites = true,
                     uint32_t ASalles = 0, uint32_t AExclue = 0) {
    Courants(ACours, ARessource);
    // Starts with a week that no caller asks for, so a computation that added to the set instead
    // of replacing it would fail the comparisons.
    TypeDomaine libres{52};
    DomaineCoursCourantSurRessources(AIndisponibilites, ADomaine, ASalles, AExclue, libres, b);
    EXPECT_EQ(e.B.XiCours()->NumeroArticleCourant(), ACours);
    EXPECT_EQ(e.B.XiRessource()->NumeroArticleCourant(), ARessource);
    return libres;
  }
  // ADebut and AFin are both included: 10 to 10 covers place 10 alone.
  uint32_t Indisponibilite(uint32_t ARessource, uint32_t ADebut, uint32_t AFin, const TypeDomaine& ASemaines) {
    return Disponibilite(ARessource, GRDisponibilite, ADebut, AFin, ASemaines);
  }
};

// Runs each pair of resource and course through the current-record functions, the by-number ones
// and the inverted inline names, first without and then with the right to the rooms of protected
// courses.
TEST_F(Edition, DroitsDeModificationEtDeRetrait) {
  const uint32_t autre = e.B.XiCopieUtilisateur()->CreerCS({++e.E.Ident, 6, u"Autre", 0});
  const uint32_t protege = e.Cours([&](TypeCours& c) {
    c.Protection = AccesProtege;
    c.Proprietaire = autre;
  });
  const uint32_t libre = e.Cours();
  const uint32_t professeur = e.Ressource(G::Professeur);
  const uint32_t salleProtegee = e.Ressource(G::Salle, [&](TypeRessource& r) {
    r.Protection = AccesProtege;
    r.Proprietaire = autre;
  });
  const uint32_t salle = e.Ressource(G::Salle);
  ASSERT_FALSE(DroitAccesSallesDesCoursProteges());  // nobody connected
  struct Cas {
    uint32_t Ressource, Cours;
    bool Modifiable, Detachable;
  };
  // The protected room in the free course separates the two answers: its own protection forbids
  // changing it, while the unprotected course is enough to allow detaching it.
  const Cas cas[] = {
      {professeur, protege, false, false}, {professeur, libre, true, true},  {salleProtegee, libre, false, true},
      {salleProtegee, protege, false, false}, {salle, protege, false, false}, {salle, libre, true, true},
  };
  for (const Cas& c : cas) {
    Courants(c.Cours, c.Ressource);
    EXPECT_EQ(RessourceCouranteModifiableDansCoursCourant(b), c.Modifiable) << c.Ressource << " " << c.Cours;
    EXPECT_EQ(RessourceCouranteDetachableDuCoursCourant(b), c.Detachable) << c.Ressource << " " << c.Cours;
    EXPECT_EQ(RessourceModifiableDansCoursCourant(c.Ressource, b), c.Modifiable);
    EXPECT_EQ(RessourceDetachableDuCoursCourant(c.Ressource, b), c.Detachable);
    EXPECT_EQ(RessourceNonRetirableDuCours(c.Ressource, b), !c.Detachable);
    // Makes the other course current, so the next calls must find c.Cours by its number. Left on
    // c.Cours, a function that wrongly read the current course would still pass.
    ASSERT_TRUE(e.B.XiCours()->AccederParNumero(libre == c.Cours ? protege : libre));
    EXPECT_EQ(RessourceModifiableDansCours(c.Ressource, c.Cours, b), c.Modifiable);
    EXPECT_EQ(RessourceNonAjoutableAuCours(c.Ressource, c.Cours, b), !c.Modifiable);
    EXPECT_NE(e.B.XiCours()->NumeroArticleCourant(), c.Cours);  // the cursor came back
  }
  // With the right to the rooms of protected courses, a free room of a
  // protected course may be changed; a protected room still may not.
  TestUtilisateurs::TUtilisateursEnregistres utilisateurs;
  utilisateurs.Connecte->SetValeurLogin(u"DIZ");
  ASSERT_TRUE(DroitAccesSallesDesCoursProteges());
  // Only the free room in the protected course changes, from refused to allowed on both counts.
  // The teacher still depends on the course alone, and the protected room gains nothing from the
  // right.
  const Cas avecDroit[] = {
      {professeur, protege, false, false},    {salle, protege, true, true},
      {salleProtegee, protege, false, false}, {salleProtegee, libre, false, true},
  };
  for (const Cas& c : avecDroit) {
    EXPECT_EQ(RessourceModifiableDansCours(c.Ressource, c.Cours, b), c.Modifiable) << c.Ressource << " " << c.Cours;
    Courants(c.Cours, c.Ressource);
    EXPECT_EQ(RessourceCouranteDetachableDuCoursCourant(b), c.Detachable) << c.Ressource << " " << c.Cours;
  }
  // Missing articles.
  EXPECT_FALSE(RessourceModifiableDansCours(999, libre, b));
  EXPECT_FALSE(RessourceModifiableDansCours(professeur, 999, b));
  EXPECT_FALSE(RessourceModifiableDansCours(professeur, 0, b));
  // The current course is still the unprotected one from the last case above, so the refusal comes
  // from the missing resource.
  EXPECT_FALSE(RessourceDetachableDuCoursCourant(999, b));
}

// Gives every relation of one course its own weeks, so each week in a result tells which relation
// it came from.
TEST_F(Edition, SemainesDUneRessourceDansUnCours) {
  std::vector<uint32_t> salles;
  const uint32_t groupe = GroupeDeSalles(2, salles);
  const uint32_t classe = e.Ressource(G::Classe), td = e.Partie(G::TD, classe);
  const uint32_t professeur = e.Ressource(G::Professeur);
  const uint32_t cours = e.Cours();
  e.RelationCours(cours, groupe, Semaines(1, 4));
  e.RelationCours(cours, salles[0], {5, 6});
  e.RelationCours(cours, td, {7});
  const uint32_t relationClasse = e.RelationCours(cours, classe, {8});
  e.RelationCours(cours, professeur, {9});
  struct Cas {
    uint32_t Ressource;
    TypeDomaine Attendu;
  };
  const Cas cas[] = {
      {groupe, {}},           // a room group of two rooms adds nothing
      {salles[0], {5, 6}},    // a room alone
      {classe, {7, 8}},       // a class with its parts
      {td, {7, 8}},           // a part with the class above it
      {professeur, {9}},      // a teacher alone
      {999, {}},              // missing
  };
  for (const Cas& c : cas) {
    // Week 40 is in no relation: it must be gone afterwards, even for the room group and the
    // missing resource, whose result is empty.
    TypeDomaine d{40};
    DomaineRessourceDansCours(c.Ressource, cours, d, b);
    EXPECT_EQ(d, c.Attendu) << c.Ressource;
  }
  // A relation in the exclusion list adds nothing.
  ExclureRelationDeLEdition(relationClasse);
  TypeDomaine d;
  DomaineRessourceDansCours(td, cours, d, b);
  // The same call gave weeks 7 and 8 in the table above; week 8 came from the class relation, now
  // excluded.
  EXPECT_EQ(d, TypeDomaine{7});
}

TEST_F(Edition, LesCoursQuiBloquentUneSemaine) {
  const uint32_t professeur = e.Ressource(G::Professeur);
  // Holds places 10 and 11, so a one-place course at 11 still overlaps it and one at 12 does not.
  const uint32_t edite = e.CoursPlace(10, 2, Semaines(1, 10));
  struct Cas {
    const char* Nom;
    uint32_t Place;
    TypeEtatCours Etat;
    TypePersistance Persistance;
    TypeDomaine Bloquees;
  };
  const Cas cas[] = {
      {"placed at the same place", 11, Pose, epBase, {3, 4}},
      {"local", 10, Pose, epLocale, {}},
      {"elsewhere in the week", 12, Pose, epBase, {}},
      {"not placed", 10, APoser, epBase, {}},
  };
  for (const Cas& c : cas) {
    const uint32_t autre = e.CoursPlace(c.Place, 1, Semaines(1, 10), [&](TypeCours& x) {
      x.Etat = c.Etat;
      x.Persistance = c.Persistance;
    });
    // Week 20 lies outside both the edited course's weeks and the requested ones, so it must not
    // affect the result.
    const uint32_t relation = e.RelationCours(autre, professeur, {3, 4, 20});
    // Weeks 11 and 12 are requested but are not weeks of the edited course; they stay free in each
    // case.
    EXPECT_EQ(Libres(edite, professeur, Semaines(1, 12)), Semaines(1, 12) - c.Bloquees) << c.Nom;
    // The teacher is shared by the cases. Without this removal, the first case would go on
    // blocking weeks 3 and 4 in the three that expect nothing blocked.
    e.B.XiRelationCours()->DetruireCS(relation);
  }
}

TEST_F(Edition, IndisponibilitesEtRelationExclue) {
  const uint32_t professeur = e.Ressource(G::Professeur);
  // Holds places 9 and 10. The unavailability at place 10 touches its last place, and the other
  // course, on 8 and 9, touches its first.
  const uint32_t edite = e.CoursPlace(9, 2, Semaines(1, 10));
  Indisponibilite(professeur, 10, 10, {4});
  Indisponibilite(professeur, 11, 15, {5});  // after the course
  const uint32_t autre = e.CoursPlace(8, 2, Semaines(1, 10));
  const uint32_t relation = e.RelationCours(autre, professeur, {7});
  EXPECT_EQ(Libres(edite, professeur, Semaines(1, 10)), (Semaines(1, 10) - TypeDomaine{4, 7}));
  EXPECT_EQ(Libres(edite, professeur, Semaines(1, 10), false), Semaines(1, 10) - TypeDomaine{7});
  // The excluded relation is no conflict; the exclusion list comes back as it was.
  ExclureRelationDeLEdition(12345);
  // Week 7 becomes free again because its relation is excluded for this call, while the
  // unavailability on week 4 still counts.
  EXPECT_EQ(Libres(edite, professeur, Semaines(1, 10), true, 0, relation), Semaines(1, 10) - TypeDomaine{4});
  EXPECT_TRUE(RelationExclueDeLEdition(12345));
  EXPECT_FALSE(RelationExclueDeLEdition(relation));
}

TEST_F(Edition, UnCoursNonPlacePerdSeulementLesSemainesOuLaRessourceEstDeja) {
  const uint32_t professeur = e.Ressource(G::Professeur);
  const uint32_t edite = e.Cours([](TypeCours& c) {
    c.Etat = APoser;
    c.DomainePotentiel = Semaines(1, 10);
  });
  e.RelationCours(edite, professeur, {2, 3});
  // This unavailability and the placed course below would block the teacher widely if the edited
  // course had a place. It has none, so neither may remove a week.
  Indisponibilite(professeur, 0, 99, Semaines(1, 10));
  e.RelationCours(e.CoursPlace(0, 20, Semaines(1, 10)), professeur);
  // Asked for rooms: nobody edited, the teacher's weeks in the course are lost.
  EXPECT_EQ(Libres(edite, professeur, Semaines(1, 10), true, 1), (Semaines(1, 10) - TypeDomaine{2, 3}));
  // The teacher himself edited: his own relation is no conflict.
  EXPECT_EQ(Libres(edite, professeur, Semaines(1, 10)), Semaines(1, 10));
}

TEST_F(Edition, UnPereRassembleLesSemainesDeSesFils) {
  const uint32_t professeur = e.Ressource(G::Professeur);
  const uint32_t pere = e.Cours([](TypeCours& c) { c.ParenteCours = CoursPere; });
  const auto fils = [](TypeCours& c) { c.ParenteCours = CoursFils; };
  e.Parente(pere, e.CoursPlace(10, 2, Semaines(1, 5), fils));
  e.Parente(pere, e.CoursPlace(30, 2, Semaines(6, 10), fils));
  e.RelationCours(e.CoursPlace(10, 1, Semaines(1, 10)), professeur);
  // The teacher is busy at place 10, so the first child loses weeks 1 to 5. The second, at place
  // 30, keeps 6 to 10, and weeks 11 and 12 belong to neither child and stay free.
  EXPECT_EQ(Libres(pere, professeur, Semaines(1, 12)), Semaines(6, 12));
}

TEST_F(Edition, CapaciteDUnGroupeDeSalles) {
  std::vector<uint32_t> salles;
  const uint32_t groupe = GroupeDeSalles(2, salles);
  const uint32_t edite = e.CoursPlace(10, 1, Semaines(1, 4));
  e.RelationCours(e.CoursPlace(10, 1, Semaines(1, 4)), salles[0], {1, 2});
  // Places 9 and 10, so it overlaps the edited course although it starts earlier. On week 1 both
  // rooms are then taken; on week 2 only the first is.
  e.RelationCours(e.CoursPlace(9, 2, Semaines(1, 4)), salles[1], {1});
  e.RelationCours(e.CoursPlace(10, 1, Semaines(1, 4), [](TypeCours& c) { c.Persistance = epLocale; }), salles[1],
                  Semaines(1, 4));
  struct Cas {
    uint32_t Demandees;
    TypeDomaine Libres;
  };
  // Rooms left on weeks 1 to 4 are 0, 1, 2 and 2, the local course not being counted. Asking for
  // one room therefore loses week 1, asking for two also loses week 2, and three exceed the group
  // on every week.
  const Cas cas[] = {{1, {2, 3, 4}}, {2, {3, 4}}, {3, {}}};
  for (const Cas& c : cas) EXPECT_EQ(Libres(edite, groupe, Semaines(1, 4), true, c.Demandees), c.Libres) << c.Demandees;
  // An unavailability of the group at the course's place.
  Indisponibilite(groupe, 10, 10, {4});
  EXPECT_EQ(Libres(edite, groupe, Semaines(1, 4), true, 1), (TypeDomaine{2, 3}));
  EXPECT_EQ(Libres(edite, groupe, Semaines(1, 4), false, 1), (TypeDomaine{2, 3, 4}));
  // A room of the group goes through its group first.
  EXPECT_EQ(Libres(edite, salles[1], Semaines(1, 4), false, 1), (TypeDomaine{2, 3, 4}));
}

TEST_F(Edition, CapaciteDUnGroupeDeSallesSurLesPlacesDuCours) {
  std::vector<uint32_t> salles;
  const uint32_t groupe = GroupeDeSalles(2, salles);
  // Holds places 10 to 12; each week below tests one way of meeting or missing that span.
  const uint32_t edite = e.CoursPlace(10, 3, Semaines(1, 5));
  // Week 1: one room at place 10 and one at place 12, never two at once.
  e.RelationCours(e.CoursPlace(8, 3, {1}), salles[0], {1});
  // The first room is busy at place 10 and the second at 12, so neither is free throughout, yet
  // one is left at each place. Week 1 stays free: the capacity is counted place by place, not by
  // looking for one room for the whole course.
  e.RelationCours(e.CoursPlace(12, 2, {1}), salles[1], {1});
  // Week 2: both rooms at place 11.
  e.RelationCours(e.CoursPlace(11, 1, {2}), salles[0], {2});
  e.RelationCours(e.CoursPlace(11, 1, {2}), salles[1], {2});
  // Week 3: both rooms just after the course.
  e.RelationCours(e.CoursPlace(13, 2, {3}), salles[0], {3});
  e.RelationCours(e.CoursPlace(13, 2, {3}), salles[1], {3});
  // Week 4: a wish of the group from the course's last place on.
  Disponibilite(groupe, GRVoeu, 12, 30, {4});
  // Week 5: an unavailability that ends before the course.
  Indisponibilite(groupe, 0, 9, {5});
  // Week 2 fails at place 11, where no room is left. Week 4 is lost to the wish, which counts here
  // like an unavailability and so comes back in the next call, made without them.
  EXPECT_EQ(Libres(edite, groupe, Semaines(1, 5), true, 1), (TypeDomaine{1, 3, 5}));
  EXPECT_EQ(Libres(edite, groupe, Semaines(1, 5), false, 1), (TypeDomaine{1, 3, 4, 5}));
}

// Sets up one course for each outcome: free, partly busy, busy throughout, already held on all the
// weeks, already held on some, a parent, and a missing number in the list.
TEST_F(Edition, AnalyseDUneAffectation) {
  const uint32_t professeur = e.Ressource(G::Professeur);
  const uint32_t libre = e.CoursPlace(10, 1, Semaines(1, 4));
  const uint32_t partiel = e.CoursPlace(20, 1, Semaines(1, 4));
  e.RelationCours(e.CoursPlace(20, 1, Semaines(1, 4)), professeur, {1, 2});
  const uint32_t occupe = e.CoursPlace(30, 1, Semaines(1, 4));
  e.RelationCours(e.CoursPlace(30, 1, Semaines(1, 4)), professeur);
  const uint32_t dejaPartout = e.CoursPlace(40, 1, Semaines(1, 4));
  e.RelationCours(dejaPartout, professeur, Semaines(1, 4));
  const uint32_t dejaEnPartie = e.CoursPlace(50, 1, Semaines(1, 4));
  e.RelationCours(dejaEnPartie, professeur, {1, 2});
  const uint32_t pere = e.Cours([](TypeCours& c) { c.ParenteCours = CoursPere; });
  const uint32_t fils = e.CoursPlace(60, 1, Semaines(1, 4), [](TypeCours& c) { c.ParenteCours = CoursFils; });
  e.Parente(pere, fils);
  ASSERT_TRUE(e.B.XiRessource()->AccederParNumero(professeur));
  const TCardinalDynArray liste{libre, partiel, occupe, 999, dejaPartout, dejaEnPartie, pere};
  // The same answers with the placed courses read from the base or kept.
  for (const bool figee : {false, true}) {
    SCOPED_TRACE(figee);
    // One object serves both analyses below, so the second reads the teacher's courses as already
    // gathered. That holds only because no relation or course changes between them.
    std::optional<TOccupationFigee> occupation;
    if (figee) occupation.emplace(e.B);
    TOccupationFigee* lue = occupation ? &*occupation : nullptr;
    TTable traites, complets, partiels;
    AjouterUnIndiceTableauIndices(7777, complets.T);  // kept: only insertions
    TypeDomaine commun;
    AnalyserAffectationRessourceAuxCours(liste, 0, Semaines(1, 4), false, true, false, traites.T, complets.T,
                                         partiels.T, commun, b, lue);
    // The parent stays in this table under its own number, while its child is the one listed as
    // complete below. Only 999 is taken out.
    EXPECT_EQ(traites.Elements(), (std::vector<uint32_t>{libre, partiel, occupe, dejaPartout, dejaEnPartie, pere}));
    EXPECT_EQ(complets.Elements(), (std::vector<uint32_t>{libre, fils, 7777}));
    // Both courses have only weeks 3 and 4 left: in one the teacher is busy elsewhere on 1 and 2,
    // in the other he already sits there.
    EXPECT_EQ(partiels.Elements(), (std::vector<uint32_t>{partiel, dejaEnPartie}));
    EXPECT_EQ(commun, Semaines(1, 4));
    TTable traites2, complets2, partiels2;
    AnalyserAffectationRessourceAuxCours({libre, partiel}, 0, Semaines(1, 4), true, true, false, traites2.T,
                                         complets2.T, partiels2.T, commun, b, lue);
    // Weeks 1 to 4 for the first course and 3 to 4 for the second meet in 3 and 4; a union would
    // have given 1 to 4. The set still held the previous result, so it must be replaced.
    EXPECT_EQ(commun, (TypeDomaine{3, 4}));
    EXPECT_FALSE(RelationExclueDeLEdition(0));
  }
}

TEST_F(Edition, AnalyseDUnRemplacement) {
  const uint32_t professeur = e.Ressource(G::Professeur), remplace = e.Ressource(G::Professeur);
  const uint32_t avec = e.CoursPlace(10, 1, Semaines(1, 4));
  const uint32_t relation = e.RelationCours(avec, remplace, {1, 2});
  const uint32_t sans = e.CoursPlace(20, 1, Semaines(1, 4));
  // The teacher is busy at the place on week 3, outside the replaced weeks.
  e.RelationCours(e.CoursPlace(10, 1, Semaines(1, 4)), professeur, {3});
  // The incoming teacher must be the current resource; the one being replaced is passed by number.
  ASSERT_TRUE(e.B.XiRessource()->AccederParNumero(professeur));
  for (const bool figee : {false, true}) {
    SCOPED_TRACE(figee);
    std::optional<TOccupationFigee> occupation;
    if (figee) occupation.emplace(e.B);
    TTable traites, complets, partiels;
    TypeDomaine commun;
    // Weeks 1 to 4 are requested, but the replaced teacher holds only 1 and 2, so only those are
    // concerned. The conflict on week 3 falls outside them, and the course counts as complete
    // rather than partial.
    AnalyserAffectationRessourceAuxCours({avec, sans}, remplace, Semaines(1, 4), false, true, false, traites.T,
                                         complets.T, partiels.T, commun, b, occupation ? &*occupation : nullptr);
    EXPECT_EQ(traites.Elements(), (std::vector<uint32_t>{avec}));
    EXPECT_EQ(complets.Elements(), (std::vector<uint32_t>{avec}));
    EXPECT_TRUE(partiels.Elements().empty());
    EXPECT_EQ(commun, (TypeDomaine{1, 2}));
    EXPECT_FALSE(RelationExclueDeLEdition(relation));
  }
}

TEST_F(Edition, UnRetraitLaisseDesRessources) {
  const uint32_t professeur = e.Ressource(G::Professeur), salle = e.Ressource(G::Salle);
  const uint32_t groupe = e.Ressource(G::Groupe), classe = e.Ressource(G::Classe);
  // Makes the class a member of the group, which decides whether it counts as a remaining resource
  // when the group is removed.
  e.RelationRessources(groupe, classe);
  auto cours = [&] { return e.CoursPlace(0, 1, Semaines(1, 4)); };
  const uint32_t seul = cours(), aDeux = cours(), avecGroupe = cours(), groupeEtClasse = cours();
  e.RelationCours(seul, professeur);
  e.RelationCours(aDeux, professeur);
  e.RelationCours(aDeux, salle);
  e.RelationCours(avecGroupe, professeur);
  e.RelationCours(avecGroupe, groupe);
  e.RelationCours(groupeEtClasse, groupe);
  e.RelationCours(groupeEtClasse, classe, Semaines(1, 4));
  struct Cas {
    uint32_t Ressource, Cours;
    TypeDomaine Domaine;
    bool Attendu;
  };
  // For the group and its class, the removed weeks decide: taking out 1 to 4 leaves the class
  // nothing, while taking out 1 and 2 leaves it weeks 3 and 4.
  const Cas cas[] = {
      {professeur, seul, DomaineComplet, false},
      {professeur, aDeux, DomaineComplet, true},
      {professeur, avecGroupe, DomaineComplet, false},  // a group is no effective resource
      {salle, seul, DomaineComplet, true},              // not in the course
      {groupe, avecGroupe, DomaineComplet, true},       // a resource outside the group
      {groupe, groupeEtClasse, Semaines(1, 4), false},  // its member on the removed weeks only
      {groupe, groupeEtClasse, Semaines(1, 2), true},   // its member beyond them
      {professeur, 999, DomaineComplet, true},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(RetraitRessourceLaisseDesRessources(c.Ressource, c.Cours, c.Domaine, b), c.Attendu)
        << c.Ressource << " " << c.Cours;
    EXPECT_EQ(RetraitRessourcePossibleSurDomaine(c.Ressource, c.Cours, c.Domaine, b), c.Attendu);
  }
}

}  // namespace
