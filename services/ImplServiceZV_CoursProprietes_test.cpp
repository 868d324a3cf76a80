#include <gtest/gtest.h>

#include "services/ImplServiceZV_Cours.h"
#include "services/testing/ServicesCoursEssai.h"

namespace {

struct ProprietesCours : ::testing::Test {
  EssaiServicesZV::TServicesCoursEssai E;
  TServiceCours* S = E.S.Service<TServiceCours>();
  TXiMemoCours* Memos = E.Base()->XiMemoCOurs();

  // The memo text of the course, "-" when it has none.
  Chaine Memo(uint32_t ACours) {
    const uint32_t m = E.LireCours(ACours).NumeroMemo;
    if (!m) return u"-";
    TypeMemoCours x{};
    Memos->Get(m, x);
    return x.Texte;
  }
};

// --- Memos ---

TEST_F(ProprietesCours, AMemoIsCreatedChangedAndDeletedByItsText) {
  const uint32_t c = E.Cours(TypeDomaine::Intervalle(1, 4));
  S->AffecterMemoCours(c, u"");
  EXPECT_EQ(Memo(c), u"-");
  EXPECT_EQ(Memos->NombreArticles(), 0u);
  S->AffecterMemoCours(c, u"Salle à préparer");
  const uint32_t m = E.LireCours(c).NumeroMemo;
  EXPECT_EQ(Memo(c), u"Salle à préparer");
  S->AffecterMemoCours(c, u"Apporter les cartes");
  EXPECT_EQ(E.LireCours(c).NumeroMemo, m);  // the same article, its text changed
  EXPECT_EQ(Memo(c), u"Apporter les cartes");
  S->AffecterMemoCours(c, u"");
  EXPECT_EQ(E.LireCours(c).NumeroMemo, 0u);
  EXPECT_FALSE(Memos->Existe(m));
  EXPECT_EQ(Memos->NombreArticles(), 0u);
}

TEST_F(ProprietesCours, ACourseWithAMemoGetsNoSecondOne) {
  const uint32_t c = E.Cours(TypeDomaine::Intervalle(1, 4));
  S->CreerMemoCours(c, u"Premier");
  EXPECT_EQ(E.Message([&] { S->CreerMemoCours(c, u"Second"); }), u"Contexte d'appel incorrect");
  EXPECT_EQ(Memo(c), u"Premier");
  EXPECT_EQ(Memos->NombreArticles(), 1u);
}

TEST_F(ProprietesCours, AMemoAlreadyGoneLeavesTheCourseWithout) {
  const uint32_t c = E.Cours(TypeDomaine::Intervalle(1, 4));
  S->CreerMemoCours(c, u"Texte");
  Memos->DetruireArticle(E.LireCours(c).NumeroMemo);
  S->SupprimerMemoCours(c);
  EXPECT_EQ(E.LireCours(c).NumeroMemo, 0u);
}

TEST_F(ProprietesCours, EveryMemoChangeNeedsTheRight) {
  const uint32_t avec = E.Cours(TypeDomaine::Intervalle(1, 4)), sans = E.Cours(TypeDomaine::Intervalle(1, 4));
  S->CreerMemoCours(avec, u"Texte");
  E.Utilisateurs.Connecte->SetValeurLogin(u"");  // nobody: no right
  for (const auto& appel : std::vector<std::function<void()>>{
           [&] { S->CreerMemoCours(sans, u"Autre"); }, [&] { S->ModifierTexteMemoCours(avec, u"Autre"); },
           [&] { S->SupprimerMemoCours(avec); }, [&] { S->AffecterMemoCours(avec, u""); }})
    EXPECT_EQ(E.Message(appel), u"Droits insuffisants");
  EXPECT_EQ(Memo(avec), u"Texte");
  EXPECT_EQ(Memo(sans), u"-");
}

}  // namespace
