/*
 * Checks the subject table and three small course tables: memos, weightings and groupings. The
 * subject tests share a fixture that joins the table to the user copies, since a subject may be
 * owned by one; the other tests create a table alone and free it at the end. What recurs is how a
 * new record is initialised, which keys are unique, and how an article number noted in a table
 * protects that article until the table is emptied.
 */
#include "model/tables/TableZV_Matiere.h"

#include <gtest/gtest.h>

#include "model/tables/TableZV_MemoCours.h"
#include "model/tables/TableZV_Ponderation.h"
#include "model/tables/TableZV_RegroupementCours.h"
#include "model/testing/ArticleEssai.h"
#include "model/testing/UtilisateurConnecteEssai.h"

namespace {

using Numeros = std::vector<uint32_t>;

// The connected user is user number 5 of the user database; no copy yet.
struct Matieres : ::testing::Test {
  TestZV::TCopiesUtilisateurEssai essai{5, false};
  // Belongs to essai, which is declared first for that reason; the destructor frees the subject
  // table alone.
  TXiCopieUtilisateur* copies = essai.Table;
  TXiMatiere* t = Creer<TXiMatiere>(essai.Connecte, copies);
  // Declares the references between the two tables, so that an owner number is looked up among the
  // copies.
  Matieres() { DeclarerReferencesDesTables({copies, t}); }
  ~Matieres() override { Liberer(t); }
  uint32_t Nouvelle(const Chaine& ALibelle, const Chaine& ACode, uint32_t AProprietaire = 0) {
    return TestZV::NouvelArticle(*t, ident, [&](TypeMatiere& m) {
      m.Libelle = ALibelle;
      m.CodeMatiere = ACode;
      m.Proprietaire = AProprietaire;
    });
  }
  uint32_t ident = 0;
};

TEST_F(Matieres, NouvelleMatiere) {
  // The copy is made for user 5, the connected one, which is how InitialiserArticle finds it as
  // owner.
  const uint32_t cinq = copies->CreerCS({1, 5, u"Cinq", 0});
  TypeMatiere m{};
  // Leftover values, to show that initialising clears the record instead of just filling in the
  // defaults.
  m.Libelle = u"reste";
  m.CoeffCCCA = 3;
  t->InitialiserArticle(m);
  EXPECT_EQ(m.CouleurMatiere, 8421504u);
  EXPECT_TRUE(m.EstPublie);
  EXPECT_EQ(m.Proprietaire, cinq);
  EXPECT_EQ(m.Libelle, u"");
  EXPECT_EQ(m.CoeffCCCA, 0u);
  EXPECT_FALSE(m.NonImprimable);
}

TEST_F(Matieres, LibelleEtCodeUniquesEnsemble) {
  const uint32_t mathsA = Nouvelle(u"Maths", u"A");
  const uint32_t mathsB = Nouvelle(u"Maths", u"B");
  EXPECT_NE(mathsB, 0u);
  // Case is ignored in both parts of the key, so this pair equals "Maths" with "A".
  EXPECT_EQ(Nouvelle(u"maths", u"a"), 0u);
  EXPECT_EQ(t->NumeroArticleDeLibelleEtCodeMatiere(u"Maths", u"B"), mathsB);
  EXPECT_EQ(t->NumeroArticleDeLibelleEtCodeMatiere(u"Maths", u"A"), mathsA);
  // An empty code is a value like another, not a wildcard: no "Maths" row has it.
  EXPECT_EQ(t->NumeroArticleDeLibelleEtCodeMatiere(u"Maths", u""), 0u);
}

TEST_F(Matieres, MatieresDUnProprietaireParLibelleEtCode) {
  const uint32_t a = copies->CreerCS({1, 5, u"A", 0}), b = copies->CreerCS({2, 6, u"B", 0});
  // Created as Zoologie, Arts B, Arts A, and expected back as Arts A, Arts B, Zoologie: by label,
  // then by code where the labels are equal.
  const uint32_t zoo = Nouvelle(u"Zoologie", u"Z", a), artsB = Nouvelle(u"Arts", u"B", a);
  Nouvelle(u"Chimie", u"C", b);
  const uint32_t artsA = Nouvelle(u"Arts", u"A", a);
  EXPECT_EQ(t->NumerosArticlesDeProprietaireNumero(a), (Numeros{artsA, artsB, zoo}));
  EXPECT_EQ(t->NumerosArticlesDeProprietaireNumero(9), Numeros{});
  EXPECT_THROW(Nouvelle(u"Orpheline", u"O", 9), EExceptionReferencementInvalide);  // no such copy
}

TEST_F(Matieres, LaMatiereVideProtegeeJusquAVider) {
  const uint32_t vide = Nouvelle(u"", u""), autre = Nouvelle(u"Histoire", u"H");
  EXPECT_TRUE(t->EstModifiable(vide));  // nothing is protected while the number is 0
  EXPECT_TRUE(t->EstSupprimable(vide));
  // From now on this one article is locked; the others stay free.
  t->FNumeroArticleVide = vide;
  EXPECT_FALSE(t->EstModifiable(vide));
  EXPECT_FALSE(t->EstSupprimable(vide));
  EXPECT_TRUE(t->EstModifiable(autre));
  // Emptying must also forget the number, or it would go on protecting whichever article later
  // received it.
  t->Vider();
  EXPECT_EQ(t->FNumeroArticleVide, 0u);
}

TEST(MemosCours, TexteNonUnique) {
  TXiMemoCours* t = Creer<TXiMemoCours>();
  TypeMemoCours m{};
  m.Texte = u"x";
  t->InitialiserArticle(m);
  EXPECT_EQ(m.Texte, u"");
  const uint32_t a = t->CreerCS({1, u"Apporter la blouse"});
  const uint32_t b = t->CreerCS({2, u"Apporter la blouse"});
  EXPECT_NE(b, 0u);
  EXPECT_NE(a, b);
  EXPECT_TRUE(t->EstModifiable(a));
  EXPECT_TRUE(t->EstSupprimable(a));
  Liberer(t);
}

TEST(Ponderations, NouvelleEtDefaut) {
  TXiPonderation* t = Creer<TXiPonderation>();
  TypePonderation p{};
  t->InitialiserArticle(p);
  EXPECT_EQ(p.Valeur, 36000u);
  p.Ident = 1;
  const uint32_t un = t->CreerCS(p);
  p.Ident = 2;
  // Only Ident has changed since the first creation, so the value is still 36000 and meets the
  // unique index.
  EXPECT_EQ(t->CreerCS(p), 0u);  // a second weighting of that value is refused
  p.Valeur = 72000;
  const uint32_t deux = t->CreerCS(p);
  EXPECT_EQ(t->NumeroArticleDeValeur(36000), un);
  EXPECT_EQ(t->NumeroArticleDeValeur(72000), deux);
  EXPECT_EQ(t->NumeroArticleDeValeur(18000), 0u);
  EXPECT_TRUE(t->EstSupprimable(un));
  // The default weighting can be neither changed nor deleted while its number is noted here.
  t->FNumeroArticleDefaut = un;
  EXPECT_FALSE(t->EstModifiable(un));
  EXPECT_FALSE(t->EstSupprimable(un));
  EXPECT_TRUE(t->EstModifiable(deux));
  t->Vider();
  EXPECT_EQ(t->FNumeroArticleDefaut, 0u);
  Liberer(t);
}

TEST(RegroupementsCours, NomDeHuitCaracteres) {
  TXiRegroupementCours* t = Creer<TXiRegroupementCours>();
  const uint32_t g = t->CreerCS({1, u"Groupe12"});
  EXPECT_EQ(t->CreerCS({2, u"groupe12"}), 0u);  // names compare without regard to case
  // This lookup cuts the name to eight characters first: "Groupe12AB" becomes "Groupe12" and is
  // found. It is not a search by prefix, as the seven characters of "Groupe1" on the next line
  // find nothing.
  EXPECT_EQ(t->NumeroRegroupementCoursDeNom(u"Groupe12AB"), g);
  EXPECT_EQ(t->NumeroRegroupementCoursDeNom(u"Groupe1"), 0u);
  EXPECT_EQ(t->NumeroArticleDeNom(u"Groupe12"), g);
  Liberer(t);
}

}  // namespace
