/*
 * Drives the course-model service on a test base, then reads the model and protection tables
 * directly, so the checks bear on what was stored and not just on the answers. A null answer is
 * plain success here. A failure shows either as an exception, whose text E.Message hands back, or,
 * for the array deletion, as a result object listing the numbers that failed. The last test makes
 * its calls through a peer's service instead of S and reads the same local tables afterwards.
 */
#include "services/ImplServiceZV_ModeleCours.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/runtime/ArticleInexistant.h"
#include "services/testing/InvocateurPairEssai.h"
#include "services/testing/PersistanceEssai.h"
#include "services/testing/ServicesCoursEssai.h"

namespace {

using EssaiServicesZV::TServicesCoursEssai;
using A = TypeAdministre;
using G = TypeGenreAdministre;

// A fresh instance is built for each test, so numbers, lists and limits never carry over from one
// test to the next.
class ServiceModeleCours : public ::testing::Test {
 protected:
  // Must stay the first member: members are initialised in declaration order, and the initialisers
  // below all call into E.
  TServicesCoursEssai E;
  // The defaults a new model or course refers to.
  const bool defauts = E.DefautsDeBaseChargee();
  TServiceModeleCours* S = E.S.Service<TServiceModeleCours>();
  TXiModeleCours* modeles = E.Base()->XiModeleCours();
  TXiProtectionModeleCours* protections = E.Base()->XiProtectionModeleCours();
  const uint32_t groupe = E.CopieGroupe();
  const uint32_t autre = E.AutreCopieUtilisateur();

  // Uses EXPECT because the fatal ASSERT macros cannot be used in a function that returns a value.
  // A failed creation is therefore reported, but the test goes on with whatever number n holds.
  uint32_t Modele(const Chaine& ANom) {
    uint32_t n = 0;
    EXPECT_EQ(S->Creer(ANom, n), nullptr);
    return n;
  }
  // Returns a copy of the content. A value kept from before a change does not follow it, so the
  // tests call this again after each operation.
  TypeModeleCours Lu(uint32_t ANumero) const { return modeles->GetArticleEx(ANumero)->FContenu; }
  // A user copy of the group.
  uint32_t Membre(const Chaine& ANom) { return E.Base()->XiCopieUtilisateur()->CreerCS({0, 7, ANom, groupe}); }
  // The model's list, in the order of its lookup.
  std::vector<A> Liste(uint32_t AModele) const {
    // Goes from the protection numbers found for the model to the person held in each article. The
    // vectors are compared with their order, so expected lists must follow the lookup and not the
    // order of the additions.
    std::vector<A> l;
    for (uint32_t p : protections->NumerosArticlesDeModeleCoursNumero(AModele))
      l.push_back(protections->GetArticleEx(p)->FContenu.Administre);
    return l;
  }
};

TEST_F(ServiceModeleCours, AProtectedModelIsLimitedToItsListAndFreeAccessLeavesTheLimitAsItWas) {
  const uint32_t m = Modele(u"TP");
  EXPECT_FALSE(Lu(m).AccesLimiteUtilProfil);
  EXPECT_EQ(S->ModifierProtectionCours(m, AccesProtege), nullptr);
  EXPECT_EQ(Lu(m).ProtectionCours, AccesProtege);
  EXPECT_TRUE(Lu(m).AccesLimiteUtilProfil);
  // Protection and limit are two separate fields. Protecting the model raised both, while going
  // back to free access resets the first alone.
  EXPECT_EQ(S->ModifierProtectionCours(m, AccesLibre), nullptr);
  EXPECT_EQ(Lu(m).ProtectionCours, AccesLibre);
  EXPECT_TRUE(Lu(m).AccesLimiteUtilProfil);
  // The limit is lifted by hand so that the next call is telling: the protection is already
  // AccesLibre, and a repeat that still touched the limit would show in the last check.
  EXPECT_EQ(S->ModifierAccesLimiteUtilProfil(m, false), nullptr);
  EXPECT_EQ(S->ModifierProtectionCours(m, AccesLibre), nullptr);  // unchanged: nothing written
  EXPECT_FALSE(Lu(m).AccesLimiteUtilProfil);
}

TEST_F(ServiceModeleCours, LimitingTheModelEmptiesItsListAndLiftingTheLimitKeepsIt) {
  // The second model lists the same person, so an emptying that went by person, or over the whole
  // table, would be caught on it.
  const uint32_t m = Modele(u"TP"), voisin = Modele(u"TD");
  ASSERT_EQ(S->AjouterAdministre(m, G::User, autre), nullptr);
  ASSERT_EQ(S->AjouterAdministre(voisin, G::User, autre), nullptr);
  EXPECT_EQ(S->ModifierAccesLimiteUtilProfil(m, true), nullptr);
  EXPECT_TRUE(Lu(m).AccesLimiteUtilProfil);
  EXPECT_EQ(Liste(m), std::vector<A>{});
  EXPECT_EQ(Liste(voisin), (std::vector<A>{{G::User, autre}}));
  // Added once the limit is on, since setting the limit emptied the list. Without this entry,
  // lifting the limit would have nothing to keep.
  ASSERT_EQ(S->AjouterAdministre(m, G::Grp, groupe), nullptr);
  EXPECT_EQ(S->ModifierAccesLimiteUtilProfil(m, false), nullptr);
  EXPECT_EQ(Liste(m), (std::vector<A>{{G::Grp, groupe}}));
}

TEST_F(ServiceModeleCours, APersonAlreadyListedAnswersSuccessAndChangesNothing) {
  const uint32_t m = Modele(u"TP");
  ASSERT_EQ(S->AjouterAdministre(m, G::User, autre), nullptr);
  // Compares the numbers of the protection articles, not just the persons; a second entry for the
  // same person would lengthen this array.
  const TCardinalDynArray avant = protections->NumerosArticlesDeModeleCoursNumero(m);
  EXPECT_EQ(S->AjouterAdministre(m, G::User, autre), nullptr);
  EXPECT_EQ(protections->NumerosArticlesDeModeleCoursNumero(m), avant);
}

TEST_F(ServiceModeleCours, AGroupReplacesTheEntriesOfItsOwnUsers) {
  const uint32_t m = Modele(u"TP");
  const uint32_t un = Membre(u"Un"), deux = Membre(u"Deux");
  // The outsider, autre, goes in between the two members of the group, so the replacement has to
  // pick entries by their group and cannot take a contiguous run.
  for (uint32_t u : {un, autre, deux}) ASSERT_EQ(S->AjouterAdministre(m, G::User, u), nullptr);
  EXPECT_EQ(S->AjouterAdministre(m, G::Grp, groupe), nullptr);
  // Three entries become two: un and deux give way to the group and autre stays. The group stands
  // first although it was added last, so the list does not follow the order of addition.
  EXPECT_EQ(Liste(m), (std::vector<A>{{G::Grp, groupe}, {G::User, autre}}));
}

TEST_F(ServiceModeleCours, AMissingModelIsAlreadyDeleted) {
  EXPECT_EQ(S->Supprimer(999), nullptr);
  // The array form may answer null or a result object, and both count as success as long as the
  // object is not an error.
  TRef<IResultat> r = S->SupprimerTableau({999}, OOT_ContinuerSiErreur);
  EXPECT_TRUE(!r || !r->GetEstUneErreur());
}

TEST_F(ServiceModeleCours, DeletingAModelTakesItsListWithIt) {
  const uint32_t m = Modele(u"TP");
  ASSERT_EQ(S->AjouterAdministre(m, G::Grp, groupe), nullptr);
  EXPECT_EQ(S->SupprimerTableau({m}, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(modeles->GetArticle(m), nullptr);
  // Counts the articles of the whole table, which works because this model is the only one given a
  // list in this test.
  EXPECT_EQ(protections->NombreArticles(), 0u);
}

// Adding a user copy that does not exist, or a deletion the base refuses,
// is answered as the failure it is, and nothing of it is kept.
TEST_F(ServiceModeleCours, AFailedAdditionOrDeletionIsAnsweredAndKeepsNothing) {
  const uint32_t m = Modele(u"TP");
  // A valid entry is placed first, so that "nothing kept" can be told apart from "list lost":
  // after each failure below, exactly this entry must remain.
  const uint32_t un = Membre(u"Un");
  ASSERT_EQ(S->AjouterAdministre(m, G::User, un), nullptr);
  EXPECT_NE(E.Message([&] { S->AjouterAdministre(m, G::User, 999); }), u"");
  EXPECT_EQ(Liste(m), (std::vector<A>{{G::User, un}}));

  // The second callback throws when the model table is asked to delete. The object lives to the
  // end of the test, so both the single and the array deletion below run into it.
  EssaiServicesZV::TEspionPersistance refus(
      modeles, [](uint32_t) {}, [](uint32_t) { throw Exception(u"Suppression refusée"); });
  EXPECT_EQ(E.Message([&] { S->Supprimer(m); }), u"Suppression refusée");
  EXPECT_NE(modeles->GetArticle(m), nullptr);
  // The list must survive along with the model: a deletion that fails on the model may not leave
  // its protections removed.
  EXPECT_EQ(Liste(m), (std::vector<A>{{G::User, un}}));
  // The same refusal, with the option to continue, is no longer an exception for the caller: it
  // becomes an entry of Echecs, with a success count of 0.
  TRef<IResultat> r = S->SupprimerTableau({m}, OOT_ContinuerSiErreur);
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->NombreSucces(), 0);
  EXPECT_EQ(tableau->Echecs().GetItems(), TCardinalDynArray{m});
  EXPECT_EQ(Liste(m), (std::vector<A>{{G::User, un}}));
}

TEST_F(ServiceModeleCours, RemovingAPersonNotListedRaisesTheMissingArticle) {
  const uint32_t m = Modele(u"TP");
  ASSERT_EQ(S->AjouterAdministre(m, G::User, autre), nullptr);
  // Removal is stricter than addition: adding a listed person is a silent success, but removing
  // one who is not listed throws.
  EXPECT_THROW(S->EnleverAdministre(m, G::Grp, groupe), EExceptionArticleInexistant);
  EXPECT_EQ(S->EnleverAdministre(m, G::User, autre), nullptr);
  EXPECT_EQ(Liste(m), std::vector<A>{});
}

TEST_F(ServiceModeleCours, TheFieldsChangeOneByOne) {
  const uint32_t m = Modele(u"TP");
  const uint32_t site = TestZV::NouvelArticle(*E.Base()->XiSite(), E.S.P.Ident, [](TypeSite& s) { s.Nom = u"Nord"; });
  EXPECT_EQ(S->ModifierNom(m, u"TP long"), nullptr);
  EXPECT_EQ(S->ModifierEffectif(m, 24), nullptr);
  EXPECT_EQ(S->ModifierMemoCours(m, u"Salle équipée"), nullptr);
  EXPECT_EQ(S->ModifierSiteCours(m, site), nullptr);
  EXPECT_EQ(S->ModifierPlacement(m, true, Superposable), nullptr);
  EXPECT_EQ(S->ModifierProprietaireModeleTableau({m}, autre, OOT_AnnulerSiErreur), nullptr);
  // Read once after all the changes, so a setter that overwrote a field written by an earlier one
  // would be seen.
  const TypeModeleCours x = Lu(m);
  EXPECT_EQ(x.Nom.EnChaine(), u"TP long");
  EXPECT_EQ(x.Effectif, 24u);
  EXPECT_EQ(x.Memo.EnChaine(), u"Salle équipée");
  EXPECT_EQ(x.NumeroSite, site);
  EXPECT_TRUE(x.CoursMobile);
  EXPECT_EQ(x.Fractionnement, Superposable);
  EXPECT_EQ(x.ProprietaireModele, autre);
  // A field change on a missing model is a failure, unlike its deletion, which answers success.
  EXPECT_NE(E.Message([&] { S->ModifierEffectif(999, 1); }), u"");
}

// A peer names the person by genre: the number crosses as the ident of the
// genre's copy table.
TEST_F(ServiceModeleCours, APeerAddsAPersonOfEitherGenre) {
  const uint32_t m = Modele(u"TP");
  // Both genres are sent through the same ANumeroAdministre parameter. Adding just one of them
  // would not show that the table used to carry the number follows the genre.
  TRef<IServiceModeleCours> pair = EssaiServicesZV::ServiceDuPair<IServiceModeleCours>(E.S.Liste.get(), E.S.Net.get());
  EXPECT_EQ(pair->AjouterAdministre(m, G::User, autre), nullptr);
  EXPECT_EQ(pair->AjouterAdministre(m, G::Grp, groupe), nullptr);
  EXPECT_EQ(Liste(m), (std::vector<A>{{G::User, autre}, {G::Grp, groupe}}));
}

}  // namespace
