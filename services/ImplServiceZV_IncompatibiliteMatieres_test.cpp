/*
 * Exercises the incompatibility service through its interface and then reads the relation table
 * directly, so that a case is judged by the pairs really stored. The fixture supplies two subjects
 * and the helper that lists the pairs. The cases cover creation and removal, refusals that must
 * leave the table as it was, deletion through arrays under both error options, and the declared
 * kinds of numbers.
 */
#include "services/ImplServiceZV_IncompatibiliteMatieres.h"

#include <gtest/gtest.h>

#include "services/testing/FichiersExternesEssai.h"
#include "services/testing/DeclarationsEssai.h"
#include "services/testing/ServicesEssai.h"

namespace {

using namespace EssaiServicesZV;

// E is declared first because the initialisers of the other fields use it, and members are
// initialised in declaration order. The test framework builds a new fixture for each test, so no
// pair carries over from one to another.
struct IncompatibiliteMatieres : ::testing::Test {
  TServicesEssai E;
  IServiceIncompatibiliteMatieres* S = E.Service<TServiceIncompatibiliteMatieres>();
  TXiRelationMatieres* T = E.Base()->XiRelationMatieres();
  uint32_t M1 = E.P.Matiere(u"Français"), M2 = E.P.Matiere(u"Latin");
  // The pairs stored, "first-second" in creation order.
  std::vector<std::pair<uint32_t, uint32_t>> Paires() const {
    std::vector<std::pair<uint32_t, uint32_t>> p;
    for (uint32_t n : T->NumerosArticles()) {
      TypeRelationMatieres r{};
      T->Get(n, r);
      p.emplace_back(r.NumeroMatiere1, r.NumeroMatiere2);
    }
    return p;
  }
};

TEST_F(IncompatibiliteMatieres, ASubjectWithItselfIsOneArticleThatMakingCompatibleRemoves) {
  uint32_t n = 0;
  EXPECT_EQ(S->Creer(M1, M1, n), nullptr);
  EXPECT_EQ(Paires(), (std::vector<std::pair<uint32_t, uint32_t>>{{M1, M1}}));
  EXPECT_EQ(T->NumeroArticleDeMatiere1EtMatiere2(M1, M1), n);
  EXPECT_EQ(S->RendreCompatible(M1, M1), nullptr);
  EXPECT_TRUE(Paires().empty());
}

TEST_F(IncompatibiliteMatieres, TwoSubjectsAreStoredInBothOrdersAndMadeCompatibleFromEither) {
  uint32_t n = 0;
  EXPECT_EQ(S->Creer(M1, M2, n), nullptr);
  EXPECT_EQ(Paires(), (std::vector<std::pair<uint32_t, uint32_t>>{{M1, M2}, {M2, M1}}));
  // The number returned is that of the order given, not that of the mirror.
  EXPECT_EQ(T->NumeroArticleDeMatiere1EtMatiere2(M1, M2), n);
  // Called in reverse, (M2, M1) plays the direct article and (M1, M2) the inverse one, and both
  // still go.
  EXPECT_EQ(S->RendreCompatible(M2, M1), nullptr);
  EXPECT_TRUE(Paires().empty());
}

TEST_F(IncompatibiliteMatieres, MakingCompatibleTwoSubjectsThatAreNotIncompatibleIsRefusedAndChangesNothing) {
  const uint32_t m3 = E.P.Matiere(u"Grec");
  uint32_t n = 0;
  S->Creer(M1, M2, n);
  // The third subject exists, so the subject check passes and the refusal comes from the missing
  // pair.
  EXPECT_TRUE(LeveResultat<TResultatBaseSuppressionImpossible>([&] { S->RendreCompatible(M1, m3); }));
  // Equal subjects take the branch with a single lookup, which must refuse too.
  EXPECT_TRUE(LeveResultat<TResultatBaseSuppressionImpossible>([&] { S->RendreCompatible(m3, m3); }));
  // One order alone (as a damaged base may hold it) is not undone halfway.
  T->DetruireCS(T->NumeroArticleDeMatiere1EtMatiere2(M2, M1));
  // Here the direct article is found and the inverse lookup raises, before anything is destroyed.
  EXPECT_TRUE(LeveResultat<TResultatBaseSuppressionImpossible>([&] { S->RendreCompatible(M1, M2); }));
  EXPECT_EQ(Paires(), (std::vector<std::pair<uint32_t, uint32_t>>{{M1, M2}}));
}

TEST_F(IncompatibiliteMatieres, NoSubjectOrAMissingOneIsRefusedWithNothingCreated) {
  uint32_t n = 0;
  // Number 0 stands for no subject and 999 for one that does not exist; each is tried in both
  // positions because the two parameters are checked separately.
  for (uint32_t m : {0u, 999u}) {
    EXPECT_ANY_THROW(S->Creer(M1, m, n)) << m;
    EXPECT_ANY_THROW(S->Creer(m, M1, n)) << m;
  }
  EXPECT_TRUE(Paires().empty());
}

TEST_F(IncompatibiliteMatieres, DeletingAnArticleRemovesItsMirrorSoAnArrayNamingBothFailsOnTheSecond) {
  uint32_t n = 0;
  S->Creer(M1, M2, n);
  // Read before the deletion, after which the lookup could no longer find the mirror.
  const uint32_t miroir = T->NumeroArticleDeMatiere1EtMatiere2(M2, M1);
  // The first number removes both articles, so the second finds nothing: one success, and the
  // mirror's number listed as the failure.
  TRef<IResultat> r = S->SupprimerTableau({n, miroir}, OOT_ContinuerSiErreur);
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->NombreSucces(), 1);
  EXPECT_EQ(tableau->Echecs().GetItems(), (std::vector<uint32_t>{miroir}));
  EXPECT_TRUE(Paires().empty());

  // Under OOT_AnnulerSiErreur the failing item ends the operation; the
  // pair deleted before it stays deleted, the later one stays.
  uint32_t autre = 0;
  S->Creer(M1, M2, n);
  S->Creer(M2, M2, autre);
  // The first number removes (M1, M2) and (M2, M1), 999 raises, and the self-pair after it is
  // never reached.
  EXPECT_TRUE(LeveResultat<TResultatBaseSuppressionTableauPartielle>(
      [&] { S->SupprimerTableau({n, 999, autre}, OOT_AnnulerSiErreur); }));
  EXPECT_EQ(Paires(), (std::vector<std::pair<uint32_t, uint32_t>>{{M2, M2}}));
  EXPECT_EQ(S->Supprimer(autre), nullptr);
  EXPECT_TRUE(Paires().empty());
}

TEST_F(IncompatibiliteMatieres, ItsNumbersCrossAsSubjectOrPairNumbers) {
  const Chaine matieres = DescriptionNumeros(E.Base()->XiMatiere()), paires = DescriptionNumeros(T);
  // Were the two descriptions equal, the check below could not tell a subject number from a pair
  // number.
  ASSERT_NE(matieres, paires);
  VerifierDeclarations(E.Liste.get(), IServiceIncompatibiliteMatieres::IID,
                       {
                           {u"Creer", u"ANumeroMatiere1", matieres},
                           {u"Creer", u"ANumeroMatiere2", matieres},
                           {u"Creer", u"ANumeroCree", paires},
                           {u"RendreCompatible", u"ANumeroMatiere1", matieres},
                           {u"RendreCompatible", u"ANumeroMatiere2", matieres},
                           {u"Supprimer", u"ANumeroIncompatibiliteMatieres", paires},
                           {u"SupprimerTableau", u"ATableauIncompatibiliteMatieres.Elements", paires},
                       });
}

}  // namespace
