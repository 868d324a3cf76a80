// The long labels of resources and the access grants.
#include "model/tables/TableZV_Protections.h"

#include <gtest/gtest.h>

#include "model/tables/TableZV_LibellesRessource.h"
#include "model/testing/BaseProduitEssai.h"
#include "platform/text/Numbers.h"

namespace {

using Numeros = std::vector<uint32_t>;
using TestZV::NouvelArticle;

TEST(LibellesRessource, UnSeulParRessourceEtRessourceObligatoire) {
  TestZV::TBaseProduitEssai e;
  const uint32_t classe = e.Ressource(TypeGenreRessource::Classe, u"3A");
  const uint32_t autre = e.Ressource(TypeGenreRessource::Classe, u"3B");
  const uint32_t salle = e.Ressource(TypeGenreRessource::Salle, u"S1");
  TXiLibelleClasse* classes = e.B->XiLibelleClasse();
  TXiLibelleSalle* salles = e.B->XiLibelleSalle();
  // Each attempt below has its own ident, so a refusal comes from the resource it names, not from
  // a repeated ident.
  const uint32_t l = classes->CreerCS({1, classe, u"Troisième A"});
  EXPECT_EQ(classes->CreerCS({2, classe, u"Troisième A bis"}), 0u);  // one label per resource
  EXPECT_NE(classes->CreerCS({3, autre, u"Troisième A"}), 0u);       // a label may be shared
  // Two kinds of refusal: a second label for one class returns 0, a label without its resource
  // throws.
  EXPECT_THROW(classes->CreerCS({4, 0, u"Sans classe"}), EExceptionReferencementInvalide);
  EXPECT_THROW(salles->CreerCS({5, 0, u"Sans salle"}), EExceptionReferencementInvalide);
  const uint32_t ls = salles->CreerCS({6, salle, u"Salle de sciences"});
  EXPECT_EQ(classes->NumeroArticleDeClasseNumero(classe), l);
  EXPECT_EQ(classes->NumerosArticlesDeClasseNumero(classe), Numeros{l});
  // A room's number finds nothing among the class labels; the two label tables are searched
  // separately.
  EXPECT_EQ(classes->NumeroArticleDeClasseNumero(salle), 0u);
  EXPECT_EQ(salles->NumeroArticleDeSalleNumero(salle), ls);
  EXPECT_EQ(salles->NumerosArticlesDeSalleNumero(classe), Numeros{});
  // The room's label still refers to it, which blocks the deletion.
  EXPECT_THROW(e.B->XiRessource()->DetruireCS(salle), EExceptionReferencementArticleSurSuppression);
}

struct Protections : ::testing::Test {
  // Must come first: the members below are initialised from it in declaration order, and Modele
  // later reads c1.
  TestZV::TBaseProduitEssai e;
  TXiProtectionCours* cours = e.B->XiProtectionCours();
  TXiProtectionRessource* ressources = e.B->XiProtectionRessource();
  TXiProtectionModeleCours* modeles = e.B->XiProtectionModeleCours();
  // Takes its ident from the base's own counter, unlike the grants, which use the one below.
  uint32_t groupe = e.B->XiCopieGroupeUtilisateur()->CreerCS({++e.Ident, 3, u"Professeurs"});
  uint32_t c1 = e.Cours(), c2 = e.Cours();
  // Numbers the grants only; incremented before use, so the first has ident 101.
  uint32_t ident = 100;
  TypeAdministre Utilisateur(uint32_t ANumero) { return {TypeGenreAdministre::User, ANumero}; }
  TypeAdministre Groupe(uint32_t ANumero) { return {TypeGenreAdministre::Grp, ANumero}; }
  uint32_t Modele() {
    return NouvelArticle(*e.B->XiModeleCours(), e.Ident, [&](TypeModeleCours& m) {
      m.Nom = u"Modèle " + plat::UIntToStr(e.Ident);
      // Borrowed from course c1, so that the model refers to a weighting and a typology that
      // already exist.
      m.NumeroPonderation = e.B->XiCours()->GetArticle(c1)->FContenu.NumeroPonderation;
      m.NumeroTypologie = e.B->XiCours()->GetArticle(c1)->FContenu.NumeroTypologie;
    });
  }
};

TEST_F(Protections, UneAutorisationParObjetEtPersonne) {
  const uint32_t a = cours->CreerCS({++ident, c1, Utilisateur(e.Copie)});
  // Same course and same person under a new ident: the unique index on the pair refuses it with 0.
  EXPECT_EQ(cours->CreerCS({++ident, c1, Utilisateur(e.Copie)}), 0u);
  const uint32_t b = cours->CreerCS({++ident, c2, Utilisateur(e.Copie)});
  const uint32_t g = cours->CreerCS({++ident, c1, Groupe(groupe)});
  EXPECT_EQ(cours->NumeroArticleDeCoursGenreEtNomAdministre(c1, Utilisateur(e.Copie)), a);
  // Course c2 has a grant, but for the user; the group's only one is on c1.
  EXPECT_EQ(cours->NumeroArticleDeCoursGenreEtNomAdministre(c2, Groupe(groupe)), 0u);
  EXPECT_EQ(cours->NumerosArticlesDeCoursNumero(c1), (Numeros{a, g}));
  // One person's grants across two courses, whereas the list above holds one course's grants
  // across two persons.
  EXPECT_EQ(cours->NumerosArticlesDeAdministre(Utilisateur(e.Copie)), (Numeros{a, b}));
  // A group copy and a user copy of one number: the genre tells them apart.
  ASSERT_EQ(groupe, e.Copie);
  // The same number returned a and b under the user genre; under the group genre it returns only
  // g.
  EXPECT_EQ(cours->NumerosArticlesDeAdministre(Groupe(e.Copie)), Numeros{g});
}

// The number must designate a copy of the genre's table.
TEST_F(Protections, LaPersonneEstUneCopieDuBonGenre) {
  const uint32_t seulGroupe = e.B->XiCopieGroupeUtilisateur()->CreerCS({++e.Ident, 4, u"Direction"});
  // Guards the premise: if a user copy had this number too, the next creation would be valid and
  // prove nothing.
  ASSERT_EQ(e.B->XiCopieUtilisateur()->GetArticle(seulGroupe), nullptr);
  EXPECT_THROW(cours->CreerCS({++ident, c1, Utilisateur(seulGroupe)}), EExceptionReferencementInvalide);
  // The same number is accepted once the genre points to the table that holds it.
  EXPECT_NE(cours->CreerCS({++ident, c1, Groupe(seulGroupe)}), 0u);
  // Zero is refused on either side, here for the person and next for the course.
  EXPECT_THROW(cours->CreerCS({++ident, c1, Groupe(0)}), EExceptionReferencementInvalide);
  EXPECT_THROW(cours->CreerCS({++ident, 0, Groupe(seulGroupe)}), EExceptionReferencementInvalide);
}

TEST_F(Protections, LesAutorisationsDUnePersonneDansLOrdreDeCreation) {
  const uint32_t salle = e.Ressource(TypeGenreRessource::Salle, u"S1");
  const uint32_t prof = e.Ressource(TypeGenreRessource::Professeur, u"Durand");
  // The user's grants, r1 and r3, are interleaved with the group's, r2 and r4, so each list below
  // has to skip articles.
  const uint32_t r1 = ressources->CreerCS({++ident, TypeGenreRessource::Salle, salle, Utilisateur(e.Copie)});
  const uint32_t r2 = ressources->CreerCS({++ident, TypeGenreRessource::Professeur, prof, Groupe(groupe)});
  const uint32_t r3 = ressources->CreerCS({++ident, TypeGenreRessource::Professeur, prof, Utilisateur(e.Copie)});
  // Records the room genre for a teacher's number and is still accepted: only the number is
  // checked as a reference.
  const uint32_t r4 = ressources->CreerCS({++ident, TypeGenreRessource::Salle, prof, Groupe(groupe)});
  EXPECT_EQ(ressources->NumerosArticlesDAdministreAdministreNumeroEtGenre(e.Copie, TypeGenreAdministre::User),
            (Numeros{r1, r3}));
  EXPECT_EQ(ressources->NumerosArticlesDeRessourceNumero(prof), (Numeros{r2, r3, r4}));  // whatever the genre
  // Here the recorded genre is part of the key: with Professeur instead of Salle, the same call
  // would find r2.
  EXPECT_EQ(ressources->NumeroArticleDeRessourceGenreEtNomAdministre(TypeGenreRessource::Salle, prof, Groupe(groupe)),
            r4);
  EXPECT_EQ(ressources->NumerosArticlesDeAdministre(Groupe(groupe)), (Numeros{r2, r4}));
  const uint32_t m1 = Modele(), m2 = Modele();
  // The second model gets its grant first, so creation order and model order differ.
  const uint32_t p2 = modeles->CreerCS({++ident, m2, Groupe(groupe)});
  const uint32_t p1 = modeles->CreerCS({++ident, m1, Groupe(groupe)});
  // Creation order gives p2 before p1; sorting by model would reverse them.
  EXPECT_EQ(modeles->NumerosArticlesDAdministreAdministreNumeroEtGenre(groupe, TypeGenreAdministre::Grp),
            (Numeros{p2, p1}));
  EXPECT_EQ(modeles->NumerosArticlesDeModeleCoursNumero(m1), Numeros{p1});
  EXPECT_EQ(modeles->NumeroArticleDeModeleCoursGenreEtNomAdministre(m2, Groupe(groupe)), p2);
  EXPECT_TRUE(modeles->LeModeleALAdministreNumeroEtGenre(m1, groupe, TypeGenreAdministre::Grp));
  // The number matches the model's grant but the genre does not.
  EXPECT_FALSE(modeles->LeModeleALAdministreNumeroEtGenre(m1, groupe, TypeGenreAdministre::User));
  // A model just created has no grants, so there is nothing to match.
  EXPECT_FALSE(modeles->LeModeleALAdministreNumeroEtGenre(Modele(), groupe, TypeGenreAdministre::Grp));
}

TEST_F(Protections, UneCopieAutoriseeNeSeSupprimePasAvantLAutorisation) {
  // A new user copy, so that the grant below is the only thing shown referring to it.
  const uint32_t autre = e.B->XiCopieUtilisateur()->CreerCS({++e.Ident, 9, u"Martin", 0});
  const uint32_t a = cours->CreerCS({++ident, c1, Utilisateur(autre)});
  // A single grant holds both its ends: neither the person nor the course can be deleted while it
  // exists.
  EXPECT_THROW(e.B->XiCopieUtilisateur()->DetruireCS(autre), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(e.B->XiCours()->DetruireCS(c1), EExceptionReferencementArticleSurSuppression);
  // The grant has to go first; the deletion that follows would otherwise throw again and fail the
  // test.
  cours->DetruireCS(a);
  e.B->XiCopieUtilisateur()->DetruireCS(autre);
  EXPECT_EQ(e.B->XiCopieUtilisateur()->GetArticle(autre), nullptr);
}

}  // namespace
