/*
 * Runs the course protection operations against a test database and checks both the returned
 * result, null on success, and the articles left behind. Two things are followed separately: the
 * flag and owner held in the course article, and the protection articles that point to a course by
 * its number. Tests set up courses through the fixture, act through the service interface, then
 * read the tables directly, so a check does not depend on another service call.
 */
#include "services/ImplServiceZV_Cours.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/runtime/ArticleInexistant.h"
#include "services/testing/NoteurService.h"
#include "services/testing/OperationsVuesEssai.h"
#include "services/testing/ServicesCoursEssai.h"

namespace {

using EssaiServicesZV::MessageDuRefus;
using EssaiServicesZV::TOperationsVues;
using EssaiServicesZV::TServicesCoursEssai;
using TestZV::NouvelArticle;

class ProtectionsCours : public ::testing::Test {
 protected:
  // Must stay the first member: the initialisers below read it, and members are initialised in
  // declaration order.
  TServicesCoursEssai E;
  IServiceCours* s = E.S.Service<TServiceCours>();
  TXiCours* cours = E.Base()->XiCours();
  TXiProtectionCours* protections = E.Base()->XiProtectionCours();
  const uint32_t moi = E.S.P.Copie;
  const uint32_t autre = E.AutreCopieUtilisateur();
  const uint32_t groupe = E.CopieGroupe();

  uint32_t Simple() { return E.Cours({1, 2}); }
  // A parent and its children, the parent first.
  TCardinalDynArray Famille(size_t ANombreFils) {
    TCardinalDynArray fils;
    const uint32_t pere = E.Famille(std::vector<TypeDomaine>(ANombreFils, TypeDomaine{1, 2}), fils);
    // Putting the parent in front fixes the indexes the tests rely on: Famille(2) gives the parent
    // at 0 and its children at 1 and 2.
    fils.insert(fils.begin(), pere);
    return fils;
  }
  const TypeCours& Lu(uint32_t ANumero) const { return cours->GetArticleEx(ANumero)->FContenu; }
  // Protection flag and owner of the course.
  std::pair<TypeProtectionAcces, uint32_t> Acces(uint32_t ANumero) const {
    // The pair holds copies, so a value taken before an operation still shows the old state
    // afterwards.
    return {Lu(ANumero).Protection, Lu(ANumero).Proprietaire};
  }
  // Writes the article straight into the table and returns its number, so none of the checks in
  // CreerProtection apply.
  uint32_t Protection(uint32_t ACours, TypeGenreAdministre AGenre, uint32_t AAdministre) {
    return NouvelArticle(*protections, E.S.P.Ident, [&](TypeProtectionCours& p) {
      p.NumeroCours = ACours;
      p.Administre = {AGenre, AAdministre};
    });
  }
};

TEST_F(ProtectionsCours, OnAParentTheFamilyChangesOnAChildTheChildAlone) {
  const TCardinalDynArray f = Famille(2);
  const uint32_t pere = f[0], f1 = f[1], f2 = f[2], simple = Simple();
  const auto avant = Acces(simple);
  EXPECT_EQ(s->ModifierProtection(pere, AccesProtege, autre), nullptr);
  for (uint32_t n : {pere, f1, f2}) EXPECT_EQ(Acces(n), std::pair(AccesProtege, autre)) << n;
  EXPECT_EQ(Acces(simple), avant);
  // A child is not CoursPere, so the loop over the children is not entered and neither the parent
  // nor the other child is touched.
  EXPECT_EQ(s->ModifierProtection(f2, AccesLibre, moi), nullptr);
  EXPECT_EQ(Acces(f2), std::pair(AccesLibre, moi));
  for (uint32_t n : {pere, f1}) EXPECT_EQ(Acces(n), std::pair(AccesProtege, autre)) << n;
}

TEST_F(ProtectionsCours, FreeAccessKeepsTheProtectionArticles) {
  const uint32_t simple = Simple();
  EXPECT_EQ(s->ModifierProtection(simple, AccesProtege, autre), nullptr);
  const uint32_t p = Protection(simple, TypeGenreAdministre::User, moi);
  // ModifierProtection writes course articles only, so the article created while access was
  // protected must still be listed.
  EXPECT_EQ(s->ModifierProtection(simple, AccesLibre, autre), nullptr);
  EXPECT_EQ(Acces(simple), std::pair(AccesLibre, autre));
  EXPECT_EQ(protections->NumerosArticlesDeCoursNumero(simple), TCardinalDynArray{p});
}

TEST_F(ProtectionsCours, OnlyTheFlagAndOwnerNeedTheRight) {
  const TCardinalDynArray f = Famille(1);
  const uint32_t pere = f[0], fils = f[1];
  const auto avant = Acces(pere);
  E.Utilisateurs.Connecte->SetValeurLogin(u"");  // nobody: no right
  EXPECT_EQ(MessageDuRefus([&] { return s->ModifierProtection(pere, AccesProtege, autre); }), "Droits insuffisants");
  // The right is demanded before the first write, so the refusal leaves the whole family alone.
  // The child is compared with the parent's earlier value, which relies on both starting out
  // alike.
  for (uint32_t n : {pere, fils}) EXPECT_EQ(Acces(n), avant) << n;
  // The protection articles need none.
  EXPECT_EQ(s->CreerProtection(pere, TypeGenreAdministre::User, autre), nullptr);
  EXPECT_EQ(s->SupprimerProtections(pere), nullptr);
  EXPECT_TRUE(protections->NumerosArticlesDeCoursNumero(pere).empty());
}

TEST_F(ProtectionsCours, AParentGetsTheArticleItsChildIsRefused) {
  const TCardinalDynArray f = Famille(1);
  const uint32_t pere = f[0], fils = f[1];
  EXPECT_EQ(s->CreerProtection(pere, TypeGenreAdministre::Grp, groupe), nullptr);
  EXPECT_EQ(s->CreerProtection(pere, TypeGenreAdministre::User, autre), nullptr);
  // The checks by index below expect the numbers in order of creation, the group first and then
  // the user.
  const TCardinalDynArray duPere = protections->NumerosArticlesDeCoursNumero(pere);
  ASSERT_EQ(duPere.size(), 2u);
  EXPECT_EQ(protections->GetArticleEx(duPere[0])->FContenu.Administre, (TypeAdministre{TypeGenreAdministre::Grp, groupe}));
  EXPECT_EQ(protections->GetArticleEx(duPere[1])->FContenu.Administre, (TypeAdministre{TypeGenreAdministre::User, autre}));
  EXPECT_EQ(MessageDuRefus([&] { return s->CreerProtection(fils, TypeGenreAdministre::User, autre); }),
            "Contexte d'appel incorrect");
  EXPECT_TRUE(protections->NumerosArticlesDeCoursNumero(fils).empty());
  // The course is read before the article is created, so an unknown number raises and the count
  // below stays at the parent's two.
  EXPECT_THROW(s->CreerProtection(fils + 100, TypeGenreAdministre::User, autre), EExceptionArticleInexistant);
  EXPECT_EQ(protections->NombreArticles(), 2u);
}

TEST_F(ProtectionsCours, RemovalsTakeTheCoursesArticlesOrOneByNumber) {
  const uint32_t a = Simple(), b = Simple(), sans = Simple();
  Protection(a, TypeGenreAdministre::User, autre);
  Protection(a, TypeGenreAdministre::Grp, groupe);
  const uint32_t deB = Protection(b, TypeGenreAdministre::User, autre);
  const uint32_t autreDeB = Protection(b, TypeGenreAdministre::Grp, groupe);
  // With no article to remove the loop does nothing, and the call still succeeds.
  EXPECT_EQ(s->SupprimerProtections(sans), nullptr);
  EXPECT_EQ(protections->NombreArticles(), 4u);
  EXPECT_EQ(s->SupprimerProtections(a), nullptr);
  EXPECT_TRUE(protections->NumerosArticlesDeCoursNumero(a).empty());
  EXPECT_EQ(s->SupprimerProtectionNumero(deB), nullptr);
  EXPECT_EQ(protections->NumerosArticlesDeCoursNumero(b), TCardinalDynArray{autreDeB});
  // The number was removed just above, so GetArticleEx raises before anything is destroyed. The
  // count goes from 4 to 2 with the articles of a, then to 1 with deB.
  EXPECT_ANY_THROW(s->SupprimerProtectionNumero(deB));
  EXPECT_EQ(protections->NombreArticles(), 1u);
}

TEST_F(ProtectionsCours, EveryOperationHoldsTheUserOperationOfAccessRights) {
  const uint32_t pere = Famille(1)[0];
  std::vector<TypeOperationUtilisateur> vues;
  // Both hooks fill the same vector, and they are added after the family exists so that its
  // creation is not recorded.
  cours->AjouterHook(Creer<TOperationsVues>(cours, vues));
  protections->AjouterHook(Creer<TOperationsVues>(cours, vues));
  EXPECT_EQ(s->ModifierProtection(pere, AccesProtege, autre), nullptr);
  EXPECT_EQ(s->CreerProtection(pere, TypeGenreAdministre::User, autre), nullptr);
  const uint32_t p = protections->NumerosArticlesDeCoursNumero(pere).at(0);
  EXPECT_EQ(s->CreerProtection(pere, TypeGenreAdministre::Grp, groupe), nullptr);
  EXPECT_EQ(s->SupprimerProtectionNumero(p), nullptr);
  EXPECT_EQ(s->SupprimerProtections(pere), nullptr);
  // Six entries: two for the flag on parent and child, two for the created articles, one for the
  // removal by number and one for the article that SupprimerProtections still finds.
  EXPECT_EQ(vues, std::vector<TypeOperationUtilisateur>(6, TO_CoursDroitsAcces));
  // The operation is held by a local of each service method, so none may remain once the calls
  // have returned.
  EXPECT_EQ(cours->OperationUtilisateur(), TO_OperationNulle);
}

}  // namespace
