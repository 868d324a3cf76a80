/*
 * Checks the student and subject relations of resources on a trial database. The fixture's helpers
 * add rows through the tables, copying the resource's genre into each row unless the test gives
 * another one, and the tests then compare what the queries return with the row numbers they kept.
 * Resources, students and relations are made in deliberate orders, so that a result in index order
 * differs from one in creation order. The refusals are covered too: a duplicate yields 0, a bad
 * reference raises.
 */
#include "model/tables/TableZV_RelationRessourceEleve.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/tables/TableZV_RelationRessourceMatiere.h"
#include "model/testing/BaseProduitEssai.h"

namespace {

using Numeros = std::vector<uint32_t>;
using G = TypeGenreRessource;

// Students and subjects of the resources.
struct RelationsRessourceEleve : ::testing::Test {
  // Must stay declared before the two table pointers: members are initialised in declaration
  // order, and both pointers are read from `e.B`.
  TestZV::TBaseProduitEssai e;
  TXiRelationRessourceEleve* t = e.B->XiRelationRessourceEleve();
  TXiRelationRessourceMatiere* matieres = e.B->XiRelationRessourceMatiere();
  // The student in the resource, under the resource's genre unless AGenre
  // says otherwise.
  uint32_t Dans(uint32_t AEleve, uint32_t ARessource, const G* AGenre = nullptr) {
    return TestZV::NouvelArticle(*t, e.Ident, [&](TypeRelationRessourceEleve& r) {
      r.NumeroEleve = AEleve;
      r.NumeroRessource = ARessource;
      // The genre is a stored copy, so it has to be set here for the searches by genre to find the
      // row. A missing resource reads as Salle, which lets the bad number reach the reference
      // check instead of stopping in the helper.
      r.GenreRessource = AGenre ? *AGenre : e.B->XiRessource()->GenreRessourceNumero(ARessource);
    });
  }
  uint32_t Enseigne(uint32_t ARessource, uint32_t AMatiere, uint32_t APerso = 0) {
    return TestZV::NouvelArticle(*matieres, e.Ident, [&](TypeRelationRessourceMatiere& r) {
      r.NumeroRessource = ARessource;
      r.GenreRessource = e.B->XiRessource()->GenreRessourceNumero(ARessource);
      r.NumeroMatiere = AMatiere;
      // 0 means no personal subject and is accepted; another number must be that of an existing
      // subject.
      r.NumeroMatierePerso = APerso;
    });
  }
};

TEST_F(RelationsRessourceEleve, LesGenresParDefaut) {
  TypeRelationRessourceEleve re{};
  // Starts from a genre that neither table uses as its default, so the test fails if
  // InitialiserArticle leaves the field alone.
  re.GenreRessource = G::Salle;
  t->InitialiserArticle(re);
  EXPECT_EQ(re.GenreRessource, G::Classe);
  TypeRelationRessourceMatiere rm{};
  rm.GenreRessource = G::Salle;
  matieres->InitialiserArticle(rm);
  EXPECT_EQ(rm.GenreRessource, G::Professeur);
}

TEST_F(RelationsRessourceEleve, DeuxClassesUnTDUneOptionEtUnGroupe) {
  const uint32_t eleve = e.Eleve(u"Martin");
  // c2 is made before c1 and so has the lower number, while the loop below relates the student to
  // c1 first. The expected {c2, c1} therefore proves resource order, not the order in which the
  // relations were created.
  const uint32_t option = e.Ressource(G::Option, u"Latin"), c2 = e.Ressource(G::Classe, u"6B"),
                 groupe = e.Ressource(G::Groupe, u"Chorale"), td = e.Ressource(G::TD, u"TD1"),
                 c1 = e.Ressource(G::Classe, u"6A");
  for (uint32_t r : {c1, option, groupe, td, c2}) ASSERT_NE(Dans(eleve, r), 0u);
  EXPECT_EQ(Dans(eleve, c1), 0u);  // once in a resource
  EXPECT_EQ(t->NombreClassesDeLEleve(eleve), 2);
  EXPECT_EQ(t->NombreTDsDeLEleve(eleve), 1);
  EXPECT_EQ(t->NombreOptionsDeLEleve(eleve), 1);
  // The 99 put in beforehand must be gone after the call, which shows that the list is emptied
  // before it is filled.
  EnsembleCardinal l{99};
  t->ListeTDDeLEleve(eleve, l);
  EXPECT_EQ(l.VersTableau(), (Numeros{td}));
  t->ListeClassesDeLEleve(eleve, l);
  EXPECT_EQ(l.VersTableau(), (Numeros{c2, c1}));
  // In the order of index 3: by genre (Groupe, Classe, TD, Option), then
  // resource; the group left out of the first.
  EXPECT_EQ(t->NumerosArticlesClassesTdsEtOptionsDEleveNumero(eleve), (Numeros{c2, c1, td, option}));
  // Same index walk with no genre filter: the group now appears, and comes first because its genre
  // sorts before Classe.
  EXPECT_EQ(t->NumerosRessourcesDEleveNumero(eleve), (Numeros{groupe, c2, c1, td, option}));
  EXPECT_EQ(t->NombreClassesDeLEleve(e.Eleve(u"Durand")), 0);
}

TEST_F(RelationsRessourceEleve, LesElevesDUneRessourceSelonSonGenre) {
  const uint32_t classe = e.Ressource(G::Classe, u"6A");
  const uint32_t zoe = e.Eleve(u"Zoé"), anne = e.Eleve(u"Anne"), mal = e.Eleve(u"Mal rangé");
  const G td = G::TD;
  // Stored under TD although the resource is a Classe. The search by the resource's own genre uses
  // the key (Classe, classe) and so misses this row, which is why `mal` is absent from the
  // students expected below.
  const uint32_t rMal = Dans(mal, classe, &td);
  const uint32_t rZoe = Dans(zoe, classe), rAnne = Dans(anne, classe);
  EXPECT_EQ(t->NumerosElevesDeRessourceNumero(classe), (Numeros{zoe, anne}));
  // The relation stored under another genre is found by the walk, which
  // keeps the order of creation.
  EXPECT_EQ(t->NumerosArticlesDeRessourceNumero(classe), (Numeros{rMal, rZoe, rAnne}));
  // Caught by hand rather than with EXPECT_THROW because the message is checked as well as the
  // type.
  try {
    t->NumerosElevesDeRessourceNumero(999);
    ADD_FAILURE() << "a missing resource";
  } catch (const EExceptionArticleInexistant& x) {
    EXPECT_NE(x.Message().find(u"Article inexistant"), Chaine::npos);
  }
  EXPECT_THROW(Dans(zoe, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Dans(999, classe), EExceptionReferencementInvalide);
}

TEST_F(RelationsRessourceEleve, UneMatiereUneFoisParProfesseur) {
  const uint32_t p1 = e.Ressource(G::Professeur, u"P1"), p2 = e.Ressource(G::Professeur, u"P2"),
                 salle = e.Ressource(G::Salle, u"S1");
  const uint32_t maths = e.Matiere(u"Maths"), latin = e.Matiere(u"Latin"), perso = e.Matiere(u"Maths de P1");
  // Latin is taught before maths but has the higher subject number, and the room gets maths before
  // P1 does; both choices separate creation order from index order in the checks below.
  const uint32_t rLatin = Enseigne(p1, latin), rSalle = Enseigne(salle, maths), rMaths = Enseigne(p1, maths, perso);
  ASSERT_NE(rLatin, 0u);
  // Refused although the personal subject differs (none here, `perso` in rMaths): the unique key
  // is genre, resource and subject only.
  EXPECT_EQ(Enseigne(p1, maths), 0u);
  EXPECT_EQ(matieres->NombreArticles(), 3u);
  const uint32_t rP2 = Enseigne(p2, maths);
  EXPECT_NE(rP2, 0u);
  EXPECT_EQ(matieres->NumerosMatieresDeRessourceNumero(p1), (Numeros{latin, maths}));
  // Sorted by genre, then resource: both teachers come before the room, though rSalle was created
  // first.
  EXPECT_EQ(matieres->NumerosArticlesDeMatiereNumero(maths), (Numeros{rMaths, rP2, rSalle}));
  EXPECT_EQ(matieres->NumerosArticlesDeMatierePersoNumero(perso), (Numeros{rMaths}));
  EXPECT_EQ(matieres->NumeroArticleDeGenreRessourceEtMatiere(G::Professeur, p1, maths), rMaths);
  EXPECT_EQ(matieres->NumeroArticleDeGenreRessourceEtMatiere(G::Salle, p1, maths), 0u);
  EXPECT_THROW(Enseigne(p1, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Enseigne(p1, e.Matiere(u"Physique"), 999), EExceptionReferencementInvalide);
  // A subject still held by a resource cannot go.
  EXPECT_THROW(e.B->XiMatiere()->DetruireCS(perso), EExceptionReferencementArticleSurSuppression);
}

}  // namespace
