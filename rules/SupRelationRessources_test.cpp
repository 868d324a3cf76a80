/*
 * Exercises the relation, part-link, course and walk functions against a small base that every
 * test builds for itself through the fixture. The base is passed explicitly to the calls. Walks
 * that start from the current resource need the resource cursor set first, which is why an
 * AccederParNumero comes before them. The routines handed to the walks record what the cursors
 * stand on and answer false to go on, so the recorded list gives both the visits and their order.
 * Many checks then read the cursor again to prove that it was put back.
 */
#include "rules/SupRelationRessources.h"

#include <gtest/gtest.h>

#include "rules/SupParcours.h"
#include "rules/testing/BaseReglesEssai.h"

namespace {

using G = TypeGenreRessource;
using TestRegles::NouvelArticle;

// e must stay the first member: b and ressources are initialised from it, in order of declaration.
// Both refer to the base inside e, so records made through e are seen by the calls under test.
struct Ressources : ::testing::Test {
  TestRegles::TBaseReglesEssai e;
  TBaseXiZV* b = &e.B;
  TXiRessource& ressources = *e.B.XiRessource();

  // A1 is stored as the first part and A2 as the second. The order matters to the tests, since the
  // list functions give the links where a part is first before those where it is second.
  uint32_t Lien(uint32_t A1, uint32_t A2) {
    return NouvelArticle(*e.B.XiLiensPartie(), e.E.Ident, [&](TypeLiensPartie& l) {
      l.NumeroRessource1 = A1;
      l.NumeroRessource2 = A2;
      l.Obligatoire = true;
    });
  }
  uint32_t Partie(G AGenre, uint32_t AClasse) { return e.Partie(AGenre, AClasse); }
  // A room related to itself first, then to the rooms given. NombreSalles is 2 whatever the length
  // of ASalles, so a test may build a group with a single room below it.
  uint32_t GroupeDeSalles(const std::vector<uint32_t>& ASalles) {
    const uint32_t groupe = e.Ressource(G::Salle, [&](TypeRessource& r) { r.NombreSalles = 2; });
    e.RelationRessources(groupe, groupe);
    for (uint32_t s : ASalles) e.RelationRessources(groupe, s);
    return groupe;
  }
  // Runs a walk and returns the resources in the order visited. The comma expression records the
  // current number and then answers false, so the walk goes to its end; its own answer is dropped.
  TCardinalDynArray Visites(const std::function<bool(const TRoutineParcours&)>& AParcours) {
    TCardinalDynArray vus;
    AParcours([&] { return vus.push_back(ressources.NumeroArticleCourant()), false; });
    return vus;
  }
};

TEST_F(Ressources, LiensEntreParties) {
  const uint32_t classe = e.Ressource(G::Classe), salle = e.Ressource(G::Salle);
  const uint32_t a = Partie(G::TD, classe), bb = Partie(G::Option, classe);
  // The option is the first part here, so the look-ups of (a, bb) further down succeed through the
  // reversed pair. The second link has a room at one end, which the genre check must refuse.
  const uint32_t lien = Lien(bb, a), versSalle = Lien(salle, a);
  ASSERT_TRUE(ressources.AccederParNumero(classe));
  EXPECT_FALSE(AccederLienEntreParties(salle, a, true, b));
  EXPECT_EQ(ressources.NumeroArticleCourant(), classe);
  EXPECT_TRUE(AccederLienEntreParties(salle, a, false, b));
  EXPECT_EQ(e.B.XiLiensPartie()->NumeroArticleCourant(), versSalle);
  bool obligatoire = false;
  EXPECT_TRUE(ExisteLienEntreParties(a, bb, obligatoire, b));
  EXPECT_TRUE(obligatoire);
  // The link found just before is the other one, yet the cursor still stands where the look-up
  // without genre check left it.
  EXPECT_EQ(e.B.XiLiensPartie()->NumeroArticleCourant(), versSalle);
  TypeLiensPartie lu{};
  EXPECT_EQ(LireLienEntreParties(a, bb, true, lu, b), lien);
  EXPECT_EQ(lu.NumeroRessource1, bb);
  EXPECT_TRUE(LienEntrePartiesDeMere(lien, classe, b));
  EXPECT_FALSE(LienEntrePartiesDeMeresDifferentes(lien, b));
  TCardinalDynArray liste;
  // Part a is the second end of both links. Their other ends are bb, of the same class, and the
  // room, which is its own mother; asking for the same mother therefore leaves bb alone.
  EXPECT_EQ(ListeLiensDeLaPartie(a, false, liste, b), 2u);
  EXPECT_EQ(ListePartiesLieesALaRessource(a, true, false, liste, b), 1u);
  EXPECT_EQ(liste, (TCardinalDynArray{bb}));
  // The two filters exclude each other: no part has both the mother of a and a different one.
  EXPECT_EQ(ListePartiesLieesALaRessource(a, true, true, liste, b), 0u);
  EXPECT_TRUE(ExisteLienEntreRessources(classe, a, b));  // a relation
  EXPECT_TRUE(ExisteLienEntreRessources(bb, a, b));      // a link
}

TEST_F(Ressources, ComposantesClassesEtMeres) {
  const uint32_t groupe = e.Ressource(G::Groupe), c1 = e.Ressource(G::Classe), c2 = e.Ressource(G::Classe);
  const uint32_t professeur = e.Ressource(G::Professeur);
  const uint32_t option = Partie(G::Option, c1), td = Partie(G::TD, c2);
  // The relations are made in the reverse of the expected order, so the list c1, c2, option below
  // cannot come from the order of creation.
  for (uint32_t r : {option, c2, c1}) e.RelationRessources(groupe, r);
  TCardinalDynArray liste;
  EXPECT_EQ(ListeComposantesDuGroupe(groupe, liste, b), 3u);
  EXPECT_EQ(liste, (TCardinalDynArray{c1, c2, option}));
  EXPECT_EQ(NumeroClasseDeRessource(professeur, b), 0u);
  EXPECT_EQ(NumeroClasseDeRessource(c1, b), c1);
  EXPECT_EQ(NumeroClasseDeRessource(td, b), c2);
  EXPECT_EQ(NumeroClasseDeRessource(999, b), 0u);
  // The option is below both the group and its class; the genre asked keeps the class and drops
  // the group.
  ListeRessourcesDeGenreAuDessus(option, G::Classe, liste, b);
  EXPECT_EQ(liste, (TCardinalDynArray{c1}));
  // The genre passed is that of the resource c2 itself, not that of the groups looked for.
  EXPECT_EQ(ListeGroupesDeLaRessource(G::Classe, c2, liste, b), 1u);
  ASSERT_TRUE(ressources.AccederParNumero(td));
  EXPECT_TRUE(AccederRessourceMereDeLaRessourceCourante(b));
  EXPECT_EQ(ressources.NumeroArticleCourant(), c2);
  // A missing resource leaves the cursor on c2, where the previous move had put it.
  EXPECT_FALSE(AccederRessourceMere(999, b));
  EXPECT_EQ(ressources.NumeroArticleCourant(), c2);
  ASSERT_TRUE(ressources.AccederParNumero(c1));
  EXPECT_TRUE(RessourceCouranteDansLeGroupe(groupe, b));
  EXPECT_EQ(Visites([&](const TRoutineParcours& R) { return ParcourirRessourcesDuGroupe(groupe, R, b); }),
            (TCardinalDynArray{c1, c2, option}));
  // A TD group linked to a TD group of another class: alone without the
  // other mothers.
  Lien(td, option);
  ASSERT_TRUE(ressources.AccederParNumero(td));
  EXPECT_EQ(Visites([&](const TRoutineParcours& R) { return ParcourirRessourcesLieesALaRessourceCourante(false, R, b); }),
            (TCardinalDynArray{td}));
  EXPECT_EQ(Visites([&](const TRoutineParcours& R) { return ParcourirRessourcesLieesALaRessourceCourante(true, R, b); }),
            (TCardinalDynArray{td, option}));
  EXPECT_EQ(ressources.NumeroArticleCourant(), td);
}

// Without an option a room is associated with itself alone. With GroupeDeSallesDeLaSalle the group
// comes first, then its rooms, and s1 is not repeated although it was the start.
TEST_F(Ressources, RessourcesAssocieesDUneSalleDeGroupe) {
  const uint32_t s1 = e.Ressource(G::Salle), s2 = e.Ressource(G::Salle);
  const uint32_t groupe = GroupeDeSalles({s1, s2});
  TypeOptionsRessourcesAssociees options;
  TCardinalDynArray liste;
  ListeRessourcesAssociees(s1, options, liste, b);
  EXPECT_EQ(liste, (TCardinalDynArray{s1}));
  options.GroupeDeSallesDeLaSalle = true;
  ListeRessourcesAssociees(s1, options, liste, b);
  EXPECT_EQ(liste, (TCardinalDynArray{groupe, s1, s2}));
  // The group has a relation with itself, but the list of its rooms leaves it out.
  ListeSallesDuGroupe(groupe, liste, b);
  EXPECT_EQ(liste, (TCardinalDynArray{s1, s2}));
}

// A walk started from inside a routine must neither hide resources from the outer walk nor receive
// its visited set. The class and the TD group appear in both lists, which a shared set would
// prevent.
TEST_F(Ressources, ParcoursAssociesImbriques) {
  const uint32_t classe = e.Ressource(G::Classe);
  const uint32_t td = Partie(G::TD, classe), option = Partie(G::Option, classe);
  ASSERT_TRUE(ressources.AccederParNumero(classe));
  TCardinalDynArray exterieur, interieur;
  EXPECT_FALSE(ParcourirRessourcesAssocieesALaRessourceCourante(
      true, false,
      [&] {
        exterieur.push_back(ressources.NumeroArticleCourant());
        // The second visit of the outer walk is the TD group, so the inner walk starts from there.
        if (exterieur.size() == 2) {
          // From the TD group: its class, then itself, in a set of its own.
          EXPECT_FALSE(ParcourirRessourcesAssocieesALaRessourceCourante(
              true, false, [&] { return interieur.push_back(ressources.NumeroArticleCourant()), false; }, b));
          // The inner walk has ended and given up its level; the outer one is still running.
          EXPECT_EQ(NombreNiveauxParcoursRessourcesAssociees(), 1u);
        }
        return false;
      },
      b));
  EXPECT_EQ(exterieur, (TCardinalDynArray{classe, td, option}));
  EXPECT_EQ(interieur, (TCardinalDynArray{classe, td}));
  EXPECT_EQ(ressources.NumeroArticleCourant(), classe);
  EXPECT_EQ(NombreNiveauxParcoursRessourcesAssociees(), 0u);

  // Thirteen walks inside each other all complete (from a teacher, who is
  // his own only associated resource).
  ASSERT_TRUE(ressources.AccederParNumero(e.Ressource(G::Professeur)));
  // profondeur counts the calls of descendre in progress. The walk launched at the end makes call
  // 1, which starts walk 2, and so on until call 13, made by walk 13, starts none. The deepest
  // level read is therefore 13, and the decrements bring the counter back to 0.
  uint32_t profondeur = 0, plusProfond = 0;
  // A std::function and not auto, because the lambda passes itself by name to the next walk.
  std::function<bool()> descendre = [&] {
    if (++profondeur < 13) ParcourirRessourcesAssocieesALaRessourceCourante(false, false, descendre, b);
    plusProfond = std::max(plusProfond, NombreNiveauxParcoursRessourcesAssociees());
    --profondeur;
    return false;
  };
  EXPECT_FALSE(ParcourirRessourcesAssocieesALaRessourceCourante(false, false, descendre, b));
  EXPECT_EQ(plusProfond, 13u);
  EXPECT_EQ(profondeur, 0u);
  EXPECT_EQ(NombreNiveauxParcoursRessourcesAssociees(), 0u);
}

// The course holds the group by two relations, weeks 1 to 10 and 11 to 20, and the room s1 by a
// third. The checks tell apart counting relations and counting courses.
TEST_F(Ressources, CoursDUnGroupeDeSallesEnDeuxPlages) {
  const uint32_t s1 = e.Ressource(G::Salle);
  const uint32_t groupe = GroupeDeSalles({s1});
  const uint32_t cours = e.Cours([](TypeCours& c) { c.DomaineCours = c.DomainePotentiel = DomaineComplet; });
  e.RelationCours(cours, groupe, TypeDomaine::Intervalle(1, 10));
  e.RelationCours(cours, groupe, TypeDomaine::Intervalle(11, 20));
  e.RelationCours(cours, s1, TypeDomaine::Intervalle(30, 31));
  TypeSelectionCoursDeRessource selection;
  selection.Domaine = DomaineComplet;
  TCardinalDynArray liste;
  ListeCoursDeRessource(groupe, selection, liste, false, b);
  EXPECT_EQ(liste, (TCardinalDynArray{cours}));
  // Without the merge the course is listed for both relations of the group, hence twice.
  selection.SansFusionGroupe = true;
  ListeCoursDeRessource(groupe, selection, liste, false, b);
  EXPECT_EQ(liste, (TCardinalDynArray{cours, cours}));
  // The reset also clears SansFusionGroupe, so the last list of this series holds the course once
  // again.
  selection = {};
  ListeCoursDeRessource(groupe, selection, liste, false, b);
  EXPECT_TRUE(liste.empty());  // no week asked
  selection.IgnorerDomaine = true;
  ListeCoursDeRessource(groupe, selection, liste, false, b);
  EXPECT_EQ(liste.size(), 1u);

  // The walk of the group's rooms, in the order of the index by genre, name
  // and code (the room, made first, then the group).
  selection = {};
  selection.Domaine = DomaineComplet;
  ASSERT_TRUE(ressources.AccederParNumero(groupe));
  TCardinalDynArray vus;
  // Room and course are packed into one number: room 3 with course 5 gives 3005. This stays
  // unambiguous while course numbers are below 1000.
  EXPECT_FALSE(ParcourirCoursDuGroupeDeSallesCourant(
      [&] { return vus.push_back(ressources.NumeroArticleCourant() * 1000 + e.B.XiCours()->NumeroArticleCourant()), false; },
      selection, b));
  EXPECT_EQ(vus, (TCardinalDynArray{s1 * 1000 + cours, groupe * 1000 + cours}));
  EXPECT_EQ(ressources.NumeroArticleCourant(), groupe);
  // The resources of the course: the group once on its last relation.
  ASSERT_TRUE(e.B.XiCours()->AccederParNumero(cours));
  EXPECT_EQ(Visites([&](const TRoutineParcours& R) {
              return ParcourirRessourcesDeGenreDuCoursCourant(G::Salle, R, DomaineComplet, false, b);
            }).size(),
            2u);
  // Three visits match the three relations of the course: two of the group and one of the room.
  EXPECT_EQ(Visites([&](const TRoutineParcours& R) {
              return ParcourirRessourcesDuCoursCourant(R, true, DomaineComplet, false, b);
            }).size(),
            3u);
}

// One course has weeks 1 and 2, the other a relation with no week at all. With no week asked,
// AvecRelationsSansSemaine brings the second alone; asking for week 2 adds the first; the last
// list, with true, keeps the placed course.
TEST_F(Ressources, CoursSansSemaineEtCoursPlaces) {
  const uint32_t professeur = e.Ressource(G::Professeur);
  const uint32_t place = e.CoursPlace(3, 2, {1, 2});
  const uint32_t sansSemaine = e.Cours([](TypeCours& c) { c.DomainePotentiel = {1}; });
  e.RelationCours(place, professeur, {1, 2});
  e.RelationCours(sansSemaine, professeur, {});
  TypeSelectionCoursDeRessource selection;
  selection.AvecRelationsSansSemaine = true;
  TCardinalDynArray liste;
  ListeCoursDeRessource(professeur, selection, liste, false, b);
  EXPECT_EQ(liste, (TCardinalDynArray{sansSemaine}));
  selection.Domaine = {2};
  ListeCoursDeRessource(professeur, selection, liste, false, b);
  EXPECT_EQ(liste, (TCardinalDynArray{place, sansSemaine}));
  ListeCoursDeRessource(professeur, selection, liste, true, b);
  EXPECT_EQ(liste, (TCardinalDynArray{place}));
  // The walk stops where the routine says, the tables put back.
  ASSERT_TRUE(ressources.AccederParNumero(professeur));
  ASSERT_TRUE(e.B.XiCours()->AccederParNumero(sansSemaine));
  uint32_t vus = 0;
  // The routine answers true on its first visit, so the walk stops there and answers true. The
  // course cursor is put back even after this early stop.
  EXPECT_TRUE(ParcourirCoursDeLaRessourceCourante([&] { return ++vus == 1; }, selection, b));
  EXPECT_EQ(vus, 1u);
  EXPECT_EQ(e.B.XiCours()->NumeroArticleCourant(), sansSemaine);
  TypeTableauIndices collectees;
  // The index table has to be initialised before the collecting routine fills it and released
  // afterwards. Week 1 is met by one of the two relations, so the teacher is collected once.
  InitialiserTableauIndices(collectees);
  EXPECT_FALSE(ParcourirCoursDesRessources({professeur}, {1}, AjouterRessourceCourante(collectees, b), b));
  EXPECT_EQ(collectees.NombreElements, 1u);
  LibererTableauIndices(collectees);
}

TEST_F(Ressources, DisponibilitesEtPartiesLiees) {
  const uint32_t professeur = e.Ressource(G::Professeur);
  auto disponibilite = [&](const TypeDomaine& ASemaines) {
    return NouvelArticle(*e.B.XiDisponibiliteRessource(), e.E.Ident, [&](TypeDisponibiliteRessource& d) {
      d.Genre = GRDisponibilite;
      d.NumeroArticle = professeur;
      d.DomaineDisponibilite = ASemaines;
    });
  };
  const uint32_t d1 = disponibilite({1, 2}), d2 = disponibilite({5});
  ASSERT_TRUE(ressources.AccederParNumero(professeur));
  auto entrees = [&](bool ATous) {
    TCardinalDynArray vues;
    ParcourirDisponibilitesDeLaRessourceCourante(
        [&] { return vues.push_back(e.B.XiDisponibiliteRessource()->NumeroArticleCourant()), false; },
        GRDisponibilite, {2}, ATous, b);
    return vues;
  };
  // Weeks {1, 2} meet week 2 and {5} does not; with ATous the weeks are not looked at.
  EXPECT_EQ(entrees(false), (TCardinalDynArray{d1}));
  EXPECT_EQ(entrees(true), (TCardinalDynArray{d1, d2}));
  EXPECT_EQ(ressources.NumeroArticleCourant(), professeur);

  const uint32_t classe = e.Ressource(G::Classe), autreClasse = e.Ressource(G::Classe);
  const uint32_t td = Partie(G::TD, classe), option = Partie(G::Option, classe), ailleurs = Partie(G::TD, autreClasse);
  // The TD group is the first end of one link and the second end of the other. The unfiltered walk
  // gives the option before the other class's part, following that order.
  Lien(td, option);
  Lien(ailleurs, td);
  ASSERT_TRUE(ressources.AccederParNumero(td));
  auto parties = [&](bool AMeme, bool AAutre) {
    return Visites([&](const TRoutineParcours& R) { return ParcourirPartiesLieesALaRessourceCourante(R, AMeme, AAutre, b); });
  };
  EXPECT_EQ(parties(false, false), (TCardinalDynArray{option, ailleurs}));
  EXPECT_EQ(parties(true, false), (TCardinalDynArray{option}));
  EXPECT_EQ(parties(false, true), (TCardinalDynArray{ailleurs}));
  EXPECT_TRUE(parties(true, true).empty());
  EnsembleCardinal horsMere;
  RessourcesLieesHorsMere(td, horsMere, b);
  // Both linked parts stay: the mother of each is a class, not the TD group itself.
  EXPECT_EQ(horsMere.Count(), 2);
}

TEST_F(Ressources, NombreDeRessourcesDuGenre) {
  e.Ressource(G::Groupe, u"G");
  const uint32_t vide = e.Ressource(G::Professeur, u"");
  e.Ressource(G::Salle, u"S");
  EXPECT_EQ(NombreRessourcesDuGenre(G::Professeur, 0, b), 0u);
  for (const char16_t* nom : {u"A", u"B", u"C"}) e.Ressource(G::Professeur, nom);
  // The expected counts are one below the number of records: one teacher gives 0, four give 3, and
  // the single room gives 0 although it has a name.
  EXPECT_EQ(NombreRessourcesDuGenre(G::Professeur, 0, b), 3u);
  EXPECT_EQ(NombreRessourcesDuGenre(G::Salle, 0, b), 0u);
  EXPECT_EQ(NombreRessourcesDuGenre(G::Professeur, 7, b), 0u);
  // The first teacher is the one with the empty name, and the search leaves the resource cursor on
  // it.
  EXPECT_EQ(ChercherPremiereRessourceDuGenre(G::Professeur, b), vide);
  EXPECT_EQ(ressources.NumeroArticleCourant(), vide);

  // Relations of classes above TD groups: visible ones, extracted or not.
  const uint32_t classe = e.Ressource(G::Classe);
  // Three visible relations, two of them extracted: the argument 1 below counts all three, the
  // argument 2 the extracted ones. The record is read, changed and written back whole.
  for (bool extrait : {true, false, true}) {
    const uint32_t td = e.Ressource(G::TD);
    const uint32_t relation = e.RelationRessources(classe, td);
    TypeRelationRessources r;
    e.B.XiRelationRessources()->Get(relation, r);
    r.EstExtrait = extrait;
    r.EstVisualisable = true;
    e.B.XiRelationRessources()->ModifierCS(relation, r);
  }
  EXPECT_EQ(NombreRessourcesDuGenre(G::TD, 1, b), 3u);
  EXPECT_EQ(NombreRessourcesDuGenre(G::TD, 2, b), 2u);
  EXPECT_EQ(NombreRessourcesDuGenre(G::Option, 1, b), 0u);
}

}  // namespace
