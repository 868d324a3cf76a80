/*
 * Checks the relation rules on a shared test base: students and their resources, personal subjects
 * of a resource, and incompatible subjects. Most calls pass no base, so they act on the working
 * copy that the fixture provides. Data is often entered against the number order, so that an
 * expected list tells an order by number from an order of creation. Failed positionings are
 * followed by a look at the cursor, which has to stay on the article found before.
 */
#include "rules/SupRelationRessourceEleve.h"

#include <gtest/gtest.h>

#include "foundation/containers/TableInd.h"
#include "rules/SupRelationMatieres.h"
#include "rules/SupRelationRessourceMatiere.h"
#include "rules/testing/BaseReglesEssai.h"

namespace {

using G = TypeGenreRessource;
using TestRegles::NouvelArticle;

// Built on the global test base so that rules called without a base see its articles. Perso adds a
// relation giving a resource its own subject in place of AMatiere; the genre is read from the
// resource so that lookups by genre and number agree with it.
struct TRelationsEssai : TestRegles::TBaseReglesGlobaleEssai {
  uint32_t Perso(uint32_t ARessource, uint32_t AMatiere, uint32_t APerso) {
    return NouvelArticle(*B.XiRelationRessourceMatiere(), E.Ident, [&](TypeRelationRessourceMatiere& r) {
      r.GenreRessource = B.XiRessource()->GenreRessourceNumero(ARessource);
      r.NumeroRessource = ARessource;
      r.NumeroMatiere = AMatiere;
      r.NumeroMatierePerso = APerso;
    });
  }
};

TEST(SupRelationRessourceEleve, LesMarchesDesElevesEtDesRessources) {
  TRelationsEssai e;
  const uint32_t eleve = e.Eleve(u"Martin"), autre = e.Eleve(u"Durand");
  const uint32_t c1 = e.Ressource(G::Classe), c2 = e.Ressource(G::Classe), td = e.Ressource(G::TD),
                 opt = e.Ressource(G::Option), salle = e.Ressource(G::Salle), prof = e.Ressource(G::Professeur);
  // Martin is linked to opt, td, c2, then c1, the reverse of the number order. The walks through
  // the index are expected by genre and number, and the gathered walk in this order of creation.
  const uint32_t rOpt = e.EleveDe(eleve, opt), rTd = e.EleveDe(eleve, td), rC2 = e.EleveDe(eleve, c2);
  e.EleveDe(eleve, c1);
  e.EleveDe(autre, c1);
  TCardinalDynArray vus;
  auto noter = [&](bool AArreter) {
    return [&vus, AArreter](uint32_t ANumero) {
      vus.push_back(ANumero);
      return AArreter;
    };
  };
  EXPECT_FALSE(ParcourirClassesEtPartiesDeLEleve(eleve, noter(false)));
  // c1 comes before c2 although it was linked last: the resource number decides within a genre.
  EXPECT_EQ(vus, (TCardinalDynArray{c1, c2, td, opt}));
  vus.clear();
  EXPECT_TRUE(ParcourirClassesEtPartiesDeLEleve(eleve, noter(true)));
  EXPECT_EQ(vus, (TCardinalDynArray{c1}));  // no TD visited
  for (G genre : {G::Professeur, G::Salle}) {
    vus.clear();
    // The routine would answer true if called, so a false answer with an empty list shows that the
    // genre was refused before any call.
    EXPECT_FALSE(ParcourirElevesDeLaRessource(genre, genre == G::Salle ? salle : prof, noter(true)));
    EXPECT_TRUE(vus.empty());
  }
  vus.clear();
  EXPECT_FALSE(ParcourirElevesDeLaClasse(c1, noter(false)));
  EXPECT_EQ(vus, (TCardinalDynArray{eleve, autre}));
  // The routine deletes each relation it is given: the walk still visits
  // every resource once.
  vus.clear();
  TXiRelationRessourceEleve& relations = *e.B.XiRelationRessourceEleve();
  EXPECT_FALSE(ParcourirRessourcesDeLEleve(eleve, [&](uint32_t ARessource) {
    vus.push_back(ARessource);
    // Deletes the relation being visited, found again from the genre, resource and student. A walk
    // reading the index directly would be changing what it reads.
    relations.DetruireArticle(relations.NumeroArticleDeGenreRessourceEtEleve(
        e.B.XiRessource()->GenreRessourceNumero(ARessource), ARessource, eleve));
    return false;
  }));
  // The list follows the relation numbers, and no resource is missed or repeated despite the
  // deletions.
  EXPECT_EQ(vus, (TCardinalDynArray{opt, td, c2, c1}));
  // Martin's relations are all gone while Durand's link to the same class c1 remains, so just his
  // own were deleted.
  EXPECT_EQ(EleveAppartientALaRessource(c1, eleve), 0u);
  EXPECT_FALSE(EleveAUneClasse(eleve));
  EXPECT_TRUE(EleveAUneClasse(autre));
  (void)rOpt, (void)rTd, (void)rC2;
}

TEST(SupRelationRessourceEleve, TestsEtPositionnement) {
  TRelationsEssai e;
  const uint32_t eleve = e.Eleve(u"Martin");
  const uint32_t classe = e.Ressource(G::Classe), td = e.Ressource(G::TD), opt = e.Ressource(G::Option);
  const uint32_t rTd = e.EleveDe(eleve, td), rClasse = e.EleveDe(eleve, classe);
  e.EleveDe(eleve, opt);
  EXPECT_EQ(EleveAppartientALaRessource(td, eleve), rTd);
  EXPECT_TRUE(EleveAppartientALaClasse(eleve, classe));
  // The relation to td exists, but under the TD genre, so the class question does not find it.
  EXPECT_FALSE(EleveAppartientALaClasse(eleve, td));
  EXPECT_TRUE(EleveAppartientALaPartie(eleve, td));
  EXPECT_TRUE(EleveAppartientALaPartie(eleve, opt));
  // td was linked first, yet classe is expected: the smallest resource number counts, not the
  // oldest relation.
  EXPECT_EQ(PremiereRessourceDeLEleve(eleve), classe);
  EXPECT_EQ(PremiereRessourceDeLEleve(999), 0u);
  TXiRelationRessourceEleve& relations = *e.B.XiRelationRessourceEleve();
  ASSERT_TRUE(AccederRelationRessourceEleve(G::Classe, classe, eleve));
  EXPECT_EQ(relations.NumeroArticleCourant(), rClasse);
  // No class relation bears td's number, so the search fails and the cursor stays on rClasse from
  // the call before.
  EXPECT_FALSE(AccederRelationEleveGenreRessource(eleve, G::Classe, td));
  EXPECT_EQ(relations.NumeroArticleCourant(), rClasse);  // left where it was
  // The resource is not named; the genre and student are enough to reach rTd.
  ASSERT_TRUE(AccederRelationDeGenreDeLEleve(G::TD, eleve));
  EXPECT_EQ(relations.NumeroArticleCourant(), rTd);
}

// The parts of the student whose mother is the class: the array emptied
// first, other classes' parts and the parts of other students left out.
TEST(SupRelationRessourceEleve, LesTDsEtOptionsDeLEleveDansLaClasse) {
  TRelationsEssai e;
  const uint32_t eleve = e.Eleve(u"Martin"), autre = e.Eleve(u"Durand");
  const uint32_t classe = e.Ressource(G::Classe), voisine = e.Ressource(G::Classe);
  // tdAutre belongs to the class but goes to the other student alone, and sansClasse is a TD group
  // given no class. Neither may appear in Martin's lists.
  const uint32_t td1 = e.Partie(G::TD, classe), td2 = e.Partie(G::TD, classe), tdVoisin = e.Partie(G::TD, voisine),
                 tdAutre = e.Partie(G::TD, classe), opt = e.Partie(G::Option, classe),
                 optVoisine = e.Partie(G::Option, voisine), sansClasse = e.Ressource(G::TD);
  // td2 is linked before td1, so the expected {td1, td2} shows the order by resource number.
  for (uint32_t r : {classe, td2, tdVoisin, td1, opt, optVoisine, sansClasse}) e.EleveDe(eleve, r);
  e.EleveDe(autre, tdAutre);
  struct Cas {
    const char* Nom;
    // A function pointer carries no default arguments, so the base is part of the type and the
    // loop passes nullptr for the working copy.
    uint32_t (*Liste)(uint32_t, uint32_t, TCardinalDynArray&, TBaseXiZV*);
    uint32_t Classe, Eleve;
    TCardinalDynArray Attendu;
  } cas[] = {{"TDs", ListeTDsDeLEleveDansLaClasse, classe, eleve, {td1, td2}},
             {"options", ListeOptionsDeLEleveDansLaClasse, classe, eleve, {opt}},
             {"TDs, autre classe", ListeTDsDeLEleveDansLaClasse, voisine, eleve, {tdVoisin}},
             {"options, autre élève", ListeOptionsDeLEleveDansLaClasse, classe, autre, {}},
             {"TDs, autre élève", ListeTDsDeLEleveDansLaClasse, classe, autre, {tdAutre}},
             {"TDs d'une partie", ListeTDsDeLEleveDansLaClasse, td1, eleve, {}}};
  for (const Cas& c : cas) {
    // The 777 is a leftover that must vanish, also in the cases that expect an empty list.
    TCardinalDynArray numeros{777};
    EXPECT_EQ(c.Liste(c.Classe, c.Eleve, numeros, nullptr), c.Attendu.size()) << c.Nom;
    EXPECT_EQ(numeros, c.Attendu) << c.Nom;
  }
}

// The students of two resources, added to what the arrays already hold,
// and whether they share one.
TEST(SupRelationRessourceEleve, RessourcesAvecElevesCommuns) {
  TRelationsEssai e;
  const uint32_t a = e.Eleve(u"Martin"), b = e.Eleve(u"Durand"), c = e.Eleve(u"Petit");
  const uint32_t classe = e.Ressource(G::Classe), td = e.Ressource(G::TD), vide = e.Ressource(G::Option),
                 autreVide = e.Ressource(G::Option);
  e.EleveDe(c, classe);
  e.EleveDe(a, classe);
  e.EleveDe(b, td);
  const auto elements = [](const TypeTableauIndices& T) {
    TCardinalDynArray v;
    TableauIndicesEnTableauCardinaux(T, v);
    return v;
  };
  TypeTableauIndices e1, e2;
  // Two options without students: nothing is added and two empty arrays share nothing.
  EXPECT_FALSE(RessourcesAvecElevesCommuns(vide, autreVide, e1, e2));
  EXPECT_TRUE(elements(e1).empty());
  // Sorted, and what was there kept: c in E2 before the walk meets it in
  // the class's E1.
  AjouterUnIndiceTableauIndices(c, e2);
  // The class gives e1 the students a and c; td adds b to an e2 that already holds c. The answer
  // is true through c, though c is not in td.
  EXPECT_TRUE(RessourcesAvecElevesCommuns(classe, td, e1, e2));
  // The smaller number is placed first by min and max, so the check tests sorting without relying
  // on the order in which students were created.
  EXPECT_EQ(elements(e1), (TCardinalDynArray{std::min(a, c), std::max(a, c)}));
  EXPECT_EQ(elements(e2), (TCardinalDynArray{std::min(b, c), std::max(b, c)}));
  // Without the student put there first, the class and the TD group share
  // none; a resource with a student shares it with itself.
  TypeTableauIndices f1, f2;
  EXPECT_FALSE(RessourcesAvecElevesCommuns(classe, td, f1, f2));
  TypeTableauIndices g1, g2;
  // Both arrays receive b, the one student of td, so the intersection is not empty.
  EXPECT_TRUE(RessourcesAvecElevesCommuns(td, td, g1, g2));
  // The arrays belong to the caller, which releases each one, those filled by a call that answered
  // false included.
  LibererTableauIndices(g1);
  LibererTableauIndices(g2);
  LibererTableauIndices(e1);
  LibererTableauIndices(e2);
  LibererTableauIndices(f1);
  LibererTableauIndices(f2);
}

TEST(SupRelationRessourceMatiere, LaMatierePersonnelle) {
  TRelationsEssai e;
  const uint32_t maths = e.E.Matiere(u"Maths"), mathsA = e.E.Matiere(u"Maths A"), mathsB = e.E.Matiere(u"Maths B");
  const uint32_t sans = e.Ressource(G::Classe);
  // A resource without a personal subject: the last argument chooses between falling back on the
  // subject itself and answering 0.
  EXPECT_EQ(TRelationRessourceMatiere::NumeroMatierePersoDeRessourceEtMatiere(sans, maths, true), maths);
  EXPECT_EQ(TRelationRessourceMatiere::NumeroMatierePersoDeRessourceEtMatiere(sans, maths, false), 0u);

  const uint32_t eleve = e.Eleve(u"Martin");
  const uint32_t td1 = e.Ressource(G::TD), td2 = e.Ressource(G::TD), prof = e.Ressource(G::Professeur);
  // td2 comes first in the personal subjects, in the student's relations and in the course, so an
  // answer of mathsA can come from td1's lower number alone.
  e.Perso(td2, maths, mathsB);
  e.Perso(td1, maths, mathsA);
  e.EleveDe(eleve, td2);
  e.EleveDe(eleve, td1);
  const uint32_t cours = e.Cours([&](TypeCours& c) { c.NumeroMatiere = maths; });
  e.RelationCours(cours, td2);
  e.RelationCours(cours, td1);
  e.RelationCours(cours, prof);
  EXPECT_TRUE(ExisteMatierePersoPourRessource(mathsA, td1));
  EXPECT_FALSE(ExisteMatierePersoPourRessource(mathsA, td2));
  // Two TDs, two personal subjects: the lowest-numbered resource decides.
  EXPECT_EQ(TRelationRessourceMatiere::NumeroMatiereOuMatierePerso(true, eleve, cours, DomaineComplet), mathsA);
  // With false as first argument the number is that of a resource, not a student, so td2 gives its
  // own mathsB.
  EXPECT_EQ(TRelationRessourceMatiere::NumeroMatiereOuMatierePerso(false, td2, cours, DomaineComplet), mathsB);
  // The teacher is in the course but has no personal subject, so the course's subject comes back.
  EXPECT_EQ(TRelationRessourceMatiere::NumeroMatiereOuMatierePerso(false, prof, cours, DomaineComplet), maths);
  // An unknown course gives 0, as does, just below, a student linked to no resource of the course.
  EXPECT_EQ(TRelationRessourceMatiere::NumeroMatiereOuMatierePerso(true, eleve, 999, DomaineComplet), 0u);
  EXPECT_EQ(TRelationRessourceMatiere::NumeroMatiereOuMatierePerso(true, e.Eleve(u"Seul"), cours, DomaineComplet),
            0u);
}

TEST(SupRelationRessourceMatiere, PositionnementEtMatieresRemplacees) {
  TRelationsEssai e;
  const uint32_t maths = e.E.Matiere(u"Maths"), mathsA = e.E.Matiere(u"Maths A"), sport = e.E.Matiere(u"Sport"),
                 dessin = e.E.Matiere(u"Dessin");
  const uint32_t classe = e.Ressource(G::Classe), autre = e.Ressource(G::Classe);
  const uint32_t vers = e.Perso(classe, maths, mathsA);
  e.Perso(classe, sport, sport);  // its own subject: not replaced
  e.Perso(classe, dessin, 0);
  // The other class does replace dessin; that must not leak into the list made for classe, where
  // dessin has 0.
  e.Perso(autre, dessin, mathsA);
  TXiRelationRessourceMatiere& relations = *e.B.XiRelationRessourceMatiere();
  ASSERT_TRUE(AccederRelationRessourceMatierePerso(mathsA, G::Classe, classe));
  EXPECT_EQ(relations.NumeroArticleCourant(), vers);
  // The resource number is right but the genre is not, so there is no match.
  EXPECT_FALSE(AccederRelationRessourceMatierePerso(mathsA, G::TD, classe));
  // maths is the subject being replaced, not the personal one, and the search is by the personal
  // one.
  EXPECT_FALSE(AccederRelationRessourceMatierePerso(maths, G::Classe, classe));
  EXPECT_EQ(relations.NumeroArticleCourant(), vers);  // left where it was

  // Over every subject, the resource table on the class.
  ASSERT_TRUE(e.B.XiRessource()->AccederParNumero(classe));
  TypeTableauIndices liste;
  InitialiserTableauIndices(liste);
  // The routine takes no argument: it works from the current resource and subject, so the class is
  // set once above and the subject before each call below.
  const TRoutineParcours ajouter = AjouterMatierePersonnaliseeCourante(liste);
  for (uint32_t m : {maths, mathsA, sport, dessin}) {
    ASSERT_TRUE(e.B.XiMatiere()->AccederParNumero(m));
    // The false answer lets a walk over the subjects continue after each one, whether it was added
    // or not.
    EXPECT_FALSE(ajouter());
  }
  // Just maths qualifies: mathsA has no relation as a replaced subject, sport is replaced by
  // itself and dessin by 0.
  EXPECT_EQ(TCardinalDynArray(liste.Table, liste.Table + liste.NombreElements), (TCardinalDynArray{maths}));
  LibererTableauIndices(liste);
}

TEST(SupRelationMatieres, UneMatiereIncompatibleAvecElleMeme) {
  TRelationsEssai e;
  // The 2 gives bornee a daily maximum, which sets it apart from libre when each is paired with
  // itself.
  const uint32_t libre = e.E.Matiere(u"Sport"), bornee = e.E.Matiere(u"Chant", 2), autre = e.E.Matiere(u"Dessin");
  auto paire = [&](uint32_t A, uint32_t B) {
    return NouvelArticle(*e.B.XiRelationMatieres(), e.E.Ident, [&](TypeRelationMatieres& r) {
      r.NumeroMatiere1 = A;
      r.NumeroMatiere2 = B;
    });
  };
  paire(libre, libre);
  paire(bornee, bornee);
  const uint32_t p = paire(libre, autre);
  EXPECT_TRUE(MatieresIncompatibles(libre, libre));
  EXPECT_FALSE(MatieresIncompatibles(bornee, bornee));
  EXPECT_TRUE(MatieresIncompatibles(libre, autre));
  // The pair was entered as (libre, autre), and the reverse order is not looked for.
  EXPECT_FALSE(MatieresIncompatibles(autre, libre));
  uint32_t n = 0;
  EXPECT_TRUE(NumeroRelationMatieres(libre, autre, n));
  EXPECT_EQ(n, p);
  // The whole article is read, one field changed and the article written back, so its other fields
  // keep their values.
  TypeMatiere m;
  e.B.XiMatiere()->Get(bornee, m);
  m.MaxHeuresJour = 0;
  e.B.XiMatiere()->ModifierCS(bornee, m);
  // The pair itself has not changed; the maximum going from 2 to 0 is what turns the answer to
  // true.
  EXPECT_TRUE(MatieresIncompatibles(bornee, bornee));
}

}  // namespace
