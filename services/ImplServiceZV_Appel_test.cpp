/*
 * Runs one roll call through each service operation and reads the table directly after each step
 * to see its effect.
 */
#include "services/ImplServiceZV_Appel.h"

#include <gtest/gtest.h>

#include "services/testing/ServicesEssai.h"

namespace {

using namespace EssaiServicesZV;

TEST(Appel, ARollCallIsCreatedFromItsCourseAndWeekOrAsGivenAndDeleted) {
  TServicesEssai e;
  IServiceAppel* s = e.Service<TServiceAppel>();
  TXiAppel* table = e.Base()->XiAppel();
  const uint32_t cours = e.P.Cours();
  uint32_t a = 0, b = 0;
  EXPECT_EQ(s->Creer(cours, 12, a).get(), nullptr);
  EXPECT_EQ(table->GetArticleEx(a)->FContenu.NumeroCours, cours);
  EXPECT_EQ(table->GetArticleEx(a)->FContenu.Semaine, 12u);
  // The fields are ident, course and week; the ident is left at 0, and the number to use comes
  // back in b.
  TypeAppel modele{0, cours, 13};
  EXPECT_EQ(s->CreerSurModele(modele, b).get(), nullptr);
  EXPECT_EQ(table->GetArticleEx(b)->FContenu.Semaine, 13u);
  EXPECT_EQ(s->Supprimer(a).get(), nullptr);
  EXPECT_EQ(table->GetArticle(a), nullptr);
  // 999 names no roll call, so it is the one number reported as failed, in a returned result and
  // not a raised one, while b is still deleted.
  TRef<IResultat> r = s->SupprimerTableau({b, 999}, OOT_ContinuerSiErreur);
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->Echecs().GetItems(), (std::vector<uint32_t>{999}));
  EXPECT_EQ(table->GetArticle(b), nullptr);
}

}  // namespace
