/*
 * Checks the service's handling of a course's resources at three levels: the relation primitives,
 * the addition or removal of a resource on weeks, and one change carried over several courses.
 * Each test prepares courses and resources in the working base, calls the service, then compares
 * the course's relations as text holding a resource number and its weeks. Several tests make
 * successive calls on the same course, each starting from the relations the previous one left, so
 * the order of their steps matters. Refusals are checked by the message or the kind of result
 * raised, since a null return stands for success.
 */
#include <gtest/gtest.h>

#include "rules/SupParenteCours.h"
#include "services/ImplServiceZV_Cours.h"
#include "services/testing/FichiersExternesEssai.h"
#include "services/testing/InvocateurPairEssai.h"
#include "services/testing/ServicesCoursEssai.h"

namespace {

using EssaiServicesZV::LeveResultat;
using EssaiServicesZV::ServiceDuPair;
using G = TypeGenreRessource;
using V = std::vector<std::string>;

struct RessourcesDuCours : ::testing::Test {
  // Must stay before the service pointer, which is initialised from it.
  EssaiServicesZV::TServicesCoursEssai E;
  TServiceCours* S = E.S.Service<TServiceCours>();
  // The expected texts begin with the resource's number, which is given by the base at creation
  // and so cannot be written in advance.
  static std::string N(uint32_t ANumero) { return std::to_string(ANumero); }
};

// --- Relation primitives ---

TEST_F(RessourcesDuCours, ARelationTakesTheAskedWeeksWithinTheCourseWeeksAndNoneIsMadeWithoutAny) {
  const uint32_t cours = E.Cours(TypeDomaine::Intervalle(1, 10));
  const uint32_t prof = E.Ressource(G::Professeur, u"Durand");
  // Any value but 0 would do: the first call must overwrite it even though it creates nothing.
  uint32_t n = 99;
  EXPECT_EQ(S->CreerRelationCours(cours, prof, TypeDomaine::Intervalle(20, 30), true, n), nullptr);
  EXPECT_EQ(n, 0u);  // disjoint from the course weeks: nothing made
  EXPECT_EQ(E.Relations(cours), V{});
  EXPECT_EQ(S->CreerRelationCours(cours, prof, TypeDomaine::Intervalle(8, 12), true, n), nullptr);
  EXPECT_NE(n, 0u);
  EXPECT_EQ(E.Relations(cours), V{N(prof) + ":[8..10]"});
}

TEST_F(RessourcesDuCours, OnlyARoomGroupIsLinkedTwiceToOneCourse) {
  const uint32_t cours = E.Cours(TypeDomaine::Intervalle(1, 4));
  const uint32_t groupe = E.Ressource(G::Salle, u"Labos", 2), prof = E.Ressource(G::Professeur, u"Martin");
  uint32_t n = 0;
  // Two identical calls: the second relation covers the same weeks as the first, which stands for
  // a second room.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(S->CreerRelationCours(cours, groupe, DomaineComplet, true, n), nullptr);
  EXPECT_EQ(S->CreerRelationCours(cours, prof, DomaineComplet, true, n), nullptr);
  EXPECT_EQ(E.Message([&] { S->CreerRelationCours(cours, prof, DomaineComplet, true, n); }),
            u"Contexte d'appel incorrect");
  // The teacher is listed first although linked last, so this text does not follow the order of
  // creation.
  EXPECT_EQ(E.Relations(cours), (V{N(prof) + ":[1..4]", N(groupe) + ":[1..4]", N(groupe) + ":[1..4]"}));
}

TEST_F(RessourcesDuCours, ARelationChangedOutsideTheCourseWeeksIsDeleted) {
  const uint32_t cours = E.Cours(TypeDomaine::Intervalle(1, 10));
  const uint32_t prof = E.Ressource(G::Professeur, u"Durand");
  const uint32_t r = E.Relation(cours, prof, TypeDomaine::Intervalle(1, 10));
  // The braces list single weeks, 3 and 40, not the span between them. Week 40 is outside the
  // course and is dropped.
  EXPECT_EQ(S->ModifierRelationCours(r, TypeDomaine{3, 40}), nullptr);
  EXPECT_EQ(E.Relations(cours), V{N(prof) + ":[3]"});
  EXPECT_EQ(S->ModifierRelationCours(r, TypeDomaine::Intervalle(20, 30)), nullptr);
  EXPECT_EQ(E.Relations(cours), V{});
  // The relation itself must be gone; the empty text above could not tell that from one the text
  // leaves out.
  EXPECT_FALSE(E.Base()->XiRelationCours()->Existe(r));
}

TEST_F(RessourcesDuCours, AParentsRelationGoesWithItsChildrensEquivalents) {
  TCardinalDynArray fils;
  const uint32_t pere = E.Famille({TypeDomaine::Intervalle(1, 5), TypeDomaine::Intervalle(6, 10)}, fils);
  const uint32_t groupe = E.Ressource(G::Salle, u"Labos", 2), prof = E.Ressource(G::Professeur, u"Martin");
  const uint32_t p1 = E.Relation(pere, groupe, TypeDomaine::Intervalle(1, 10));
  // A second identical relation on the parent, and two on each child, so that the test can tell
  // one room removed from the whole group removed.
  E.Relation(pere, groupe, TypeDomaine::Intervalle(1, 10));
  for (uint32_t f : fils) {
    E.Relation(f, groupe, E.LireCours(f).DomaineCours);
    E.Relation(f, groupe, E.LireCours(f).DomaineCours);
    E.Relation(f, prof, E.LireCours(f).DomaineCours);
  }
  // The first of the parent's two relations is the one deleted, and true asks for the children's
  // equivalents as well.
  EXPECT_EQ(S->SupprimerRelationCours(p1, true), nullptr);
  // The first room of each child went with the parent's first.
  EXPECT_EQ(E.Relations(pere), V{N(groupe) + ":[1..10]"});
  EXPECT_EQ(E.Relations(fils[0]), (V{N(prof) + ":[1..5]", N(groupe) + ":[1..5]"}));
  EXPECT_EQ(E.Relations(fils[1]), (V{N(prof) + ":[6..10]", N(groupe) + ":[6..10]"}));
}

TEST_F(RessourcesDuCours, ARelationWhoseCourseCannotBeReadIsDeletedAllTheSame) {
  const uint32_t prof = E.Ressource(G::Professeur, u"Durand");
  const uint32_t cours = E.Cours(TypeDomaine::Intervalle(1, 4));
  const uint32_t r = E.Relation(cours, prof, TypeDomaine::Intervalle(1, 4));
  // Goes straight to the table and not through the service, so that nothing cleans up the
  // relation.
  E.Base()->XiCours()->DetruireArticle(cours);  // the course is gone, the relation is left
  ASSERT_TRUE(E.Base()->XiRelationCours()->Existe(r));
  EXPECT_EQ(S->SupprimerRelationCours(r, true), nullptr);
  EXPECT_FALSE(E.Base()->XiRelationCours()->Existe(r));
  EXPECT_ANY_THROW(S->SupprimerRelationCours(r, true));  // no relation to read: the operation fails
}

TEST_F(RessourcesDuCours, EveryRelationOfTheCourseAndTheResourceIsDeleted) {
  const uint32_t cours = E.Cours(TypeDomaine::Intervalle(1, 4));
  const uint32_t groupe = E.Ressource(G::Salle, u"Labos", 2), prof = E.Ressource(G::Professeur, u"Martin");
  // The group is linked twice on different weeks, so a deletion that stopped at the first relation
  // would leave week 2.
  E.Relation(cours, groupe, TypeDomaine{1});
  E.Relation(cours, groupe, TypeDomaine{2});
  E.Relation(cours, prof, TypeDomaine{3});
  EXPECT_EQ(S->SupprimerRelationCoursCoursEtRessource(cours, groupe), nullptr);
  EXPECT_EQ(E.Relations(cours), V{N(prof) + ":[3]"});
}

// A peer cannot turn the protection test off; the service's own callers can.
TEST_F(RessourcesDuCours, APeerCannotLinkAProtectedRoomByTurningTheTestOff) {
  const uint32_t salle = E.Ressource(G::Salle, u"B12");
  TypeRessource r = E.Lire(salle);
  r.Protection = AccesProtege;
  r.Proprietaire = 0;
  E.Base()->XiRessource()->ModifierCS(salle, r);
  E.Utilisateurs.Connecte->SetValeurLogin(u"INV");  // an ordinary user, no right on the room
  // Confirms the setup: if the room were not protected for this user, the refusal below would
  // prove nothing.
  ASSERT_TRUE(RessourceProtegeePourUtilisateurConnecte(salle, E.Base()));
  const uint32_t cours = E.Cours(TypeDomaine::Intervalle(1, 4));
  uint32_t n = 0;
  TRef<IServiceCours> pair = ServiceDuPair<IServiceCours>(E.S.Liste.get(), E.S.Net.get());
  EXPECT_EQ(E.Message([&] { pair->CreerRelationCours(cours, salle, DomaineComplet, false, n); }),
            u"Droits insuffisants");
  EXPECT_EQ(E.Relations(cours), V{});
  // The same arguments as the peer's, false included, succeed when the service is called directly.
  EXPECT_EQ(S->CreerRelationCours(cours, salle, DomaineComplet, false, n), nullptr);
  EXPECT_EQ(E.Relations(cours), V{N(salle) + ":[1..4]"});
}

// --- Additions and removals ---

TEST_F(RessourcesDuCours, NoWeekToAddSucceedsUnchanged) {
  const uint32_t cours = E.Cours(TypeDomaine::Intervalle(1, 10));
  const uint32_t prof = E.Ressource(G::Professeur, u"Durand");
  EXPECT_EQ(S->AjouterRessourceNumero(cours, prof, DomaineVide, false), nullptr);
  // Only bits 0 and 53 are set, and neither gives the course a week, so the request must end like
  // the empty one before it.
  EXPECT_EQ(S->AjouterRessourceNumero(cours, prof, TypeDomaine::DepuisBits(1ull | (1ull << 53)), false), nullptr);
  EXPECT_EQ(E.Relations(cours), V{});
}

TEST_F(RessourcesDuCours, AResourceIsAddedOnTheAskedWeeksWithinThePotentialWeeks) {
  const uint32_t cours = E.Cours(TypeDomaine::Intervalle(1, 10));
  const uint32_t prof = E.Ressource(G::Professeur, u"Durand");
  // Weeks 11 to 15 are outside the course and are dropped without a failure. The next call asks
  // for 3 to 6, where only 3 and 4 are new, and must extend the same relation instead of making
  // another.
  EXPECT_EQ(S->AjouterRessourceNumero(cours, prof, TypeDomaine::Intervalle(5, 15), true), nullptr);
  EXPECT_EQ(E.Relations(cours), V{N(prof) + ":[5..10]"});
  EXPECT_EQ(S->AjouterRessourceNumero(cours, prof, TypeDomaine::Intervalle(3, 6), true), nullptr);
  EXPECT_EQ(E.Relations(cours), V{N(prof) + ":[3..10]"});
}

TEST_F(RessourcesDuCours, ATeacherAlreadyThereOnEveryWeekIsRefusedAGroupIsNot) {
  const uint32_t cours = E.Cours(TypeDomaine::Intervalle(1, 10));
  const uint32_t prof = E.Ressource(G::Professeur, u"Durand"), groupe = E.Ressource(G::Groupe, u"G1");
  E.Relation(cours, prof, TypeDomaine::Intervalle(1, 10));
  E.Relation(cours, groupe, TypeDomaine::Intervalle(1, 10));
  // Weeks 2 and 3 are already held by both resources; their kind alone decides between refusal and
  // success without change.
  EXPECT_TRUE(LeveResultat<TResultatBaseModificationElementImpossible>(
      [&] { S->AjouterRessourceNumero(cours, prof, TypeDomaine{2, 3}, false); }));
  EXPECT_EQ(S->AjouterRessourceNumero(cours, groupe, TypeDomaine{2, 3}, false), nullptr);
  EXPECT_EQ(E.Relations(cours), (V{N(prof) + ":[1..10]", N(groupe) + ":[1..10]"}));
}

TEST_F(RessourcesDuCours, AResourceIsTakenOffTheWeeksAskedWithinTheTreatedOnes) {
  const uint32_t cours = E.Cours(TypeDomaine::Intervalle(1, 10));
  const uint32_t prof = E.Ressource(G::Professeur, u"Durand"), salle = E.Ressource(G::Salle, u"B12");
  E.Relation(cours, prof, TypeDomaine::Intervalle(1, 10));
  E.Relation(cours, salle, TypeDomaine::Intervalle(1, 10));
  // The weeks to remove are 1 to 6, the treated ones 4 to 52: 4 to 6 go, and weeks 1 to 3 stay
  // although they were asked for.
  EXPECT_EQ(S->SoustraireRessourceNumero(cours, prof, TypeDomaine::Intervalle(1, 6), TypeDomaine::Intervalle(4, 52),
                                         0, false),
            nullptr);
  EXPECT_EQ(E.Relations(cours), (V{N(prof) + ":[1..3,7..10]", N(salle) + ":[1..10]"}));
}

TEST_F(RessourcesDuCours, ARoomGroupHeldOnTheAskedWeeksGivesOneMoreRoom) {
  const uint32_t cours = E.Cours(TypeDomaine::Intervalle(1, 10));
  const uint32_t groupe = E.Ressource(G::Salle, u"Labos", 3);
  EXPECT_EQ(S->AjouterGroupeDeSalles(cours, groupe, TypeDomaine::Intervalle(1, 4)), nullptr);
  EXPECT_EQ(E.Relations(cours), V{N(groupe) + ":[1..4]"});
  // The relation on 1 to 4 gains 5 and 6; it already had 3 and 4, so those make a second room.
  EXPECT_EQ(S->AjouterGroupeDeSalles(cours, groupe, TypeDomaine::Intervalle(3, 6)), nullptr);
  EXPECT_EQ(E.Relations(cours), (V{N(groupe) + ":[1..6]", N(groupe) + ":[3..4]"}));
  // The first relation already has week 2, so the week goes to the second, and no third relation
  // is made although the group has three rooms.
  EXPECT_EQ(S->AjouterGroupeDeSalles(cours, groupe, TypeDomaine{2}), nullptr);
  EXPECT_EQ(E.Relations(cours), (V{N(groupe) + ":[1..6]", N(groupe) + ":[2..4]"}));
}

// --- One resource over several courses ---

TEST_F(RessourcesDuCours, AParentAndOneOfItsChildrenTreatTheChildOnce) {
  TCardinalDynArray fils;
  const uint32_t pere = E.Famille({TypeDomaine::Intervalle(1, 5), TypeDomaine::Intervalle(6, 10)}, fils);
  // Children that differ, so that the compaction of the family keeps both.
  E.Base()->XiCours()->Get(fils[1], E.Tampon);
  E.Tampon.Duree = 3;
  E.Base()->XiCours()->ModifierCS(fils[1], E.Tampon);
  const uint32_t prof = E.Ressource(G::Professeur, u"Durand");
  uint32_t traites = 0;
  // The parent expands to its two children and the first of them is also named directly. The count
  // of 2 below shows that it was treated once and that the parent itself is not counted.
  EXPECT_EQ(S->ModifierDomaineRessourceNumeroTableau(prof, {fils[0], pere}, DomaineComplet, DomaineVide, true, true,
                                                     false, traites, OOT_ContinuerSiErreur),
            nullptr);
  EXPECT_EQ(traites, 2u);
  EXPECT_EQ(E.Relations(fils[0]), V{N(prof) + ":[1..5]"});
  EXPECT_EQ(E.Relations(fils[1]), V{N(prof) + ":[6..10]"});
  // The parent follows its children.
  EXPECT_EQ(E.Relations(pere), V{N(prof) + ":[1..10]"});
}

TEST_F(RessourcesDuCours, ACourseTheChangeDoesNotReachIsReportedUnderItsNumber) {
  const uint32_t a = E.Cours(TypeDomaine::Intervalle(1, 5)), b = E.Cours(TypeDomaine::Intervalle(6, 10));
  const uint32_t prof = E.Ressource(G::Professeur, u"Durand");
  // All of b's weeks are locked and none of a's, so the same call reaches one course and not the
  // other.
  E.Base()->ParametresTemps()->SetDomaineVerrouillage(TypeDomaine::Intervalle(6, 10));
  uint32_t traites = 0;
  TRef<IResultat> r = S->ModifierDomaineRessourceNumeroTableau(prof, {b, a}, DomaineComplet, DomaineVide, true, true,
                                                               false, traites, OOT_ContinuerSiErreur);
  const auto* tableau = dynamic_cast<const TResultatOperationTableau*>(r.get());
  // The cast gives null for any other kind of result, and for a null one; stopping here keeps the
  // lines below from using it.
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->NombreSucces(), 1);
  // Must stop the test if it fails, because the next line reads the first element.
  ASSERT_EQ(tableau->Echecs().Elements().size(), 1u);
  EXPECT_EQ(tableau->Echecs().Elements()[0], b);  // every week of b is locked
  EXPECT_EQ(traites, 1u);
  EXPECT_EQ(E.Relations(a), V{N(prof) + ":[1..5]"});
  EXPECT_EQ(E.Relations(b), V{});
}

TEST_F(RessourcesDuCours, AnEmptyArrayOfCoursesChangesNothing) {
  const uint32_t prof = E.Ressource(G::Professeur, u"Durand");
  // Starts at 7 to show that the count is reset even when there is no course to treat.
  uint32_t traites = 7;
  EXPECT_EQ(S->ModifierDomaineRessourceNumeroTableau(prof, {}, DomaineComplet, DomaineVide, true, true, false, traites,
                                                     OOT_ContinuerSiErreur),
            nullptr);
  EXPECT_EQ(traites, 0u);
  // The whole relation table is checked, as there is no course here whose relations could be read.
  EXPECT_EQ(E.Base()->XiRelationCours()->NombreArticles(), 0u);
}

}  // namespace
