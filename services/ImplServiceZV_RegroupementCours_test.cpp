/*
 * Tests course groupings, professions and provinces together, mostly on what a deletion does when
 * other articles refer to the deleted one. A grouping or a province in use refuses deletion until
 * the referring article is gone. A profession is deleted at once, and the guardians that named it
 * fall back to 0.
 */
#include "services/ImplServiceZV_RegroupementCours.h"

#include <gtest/gtest.h>

#include "rules/ReglesZV.h"
#include "services/ImplServiceZV_Profession.h"
#include "services/ImplServiceZV_Province.h"
#include "services/ImplServiceZV_Responsable.h"
#include "services/testing/FichiersExternesEssai.h"
#include "services/testing/ServicesEssai.h"

namespace {

using EssaiServicesZV::LeveResultat;

// The rules registered before the base, which asks them for its queries.
struct ReferencesSimples : ::testing::Test {
  TEnregistrementReglesZV Regles;
  EssaiServicesZV::TServicesEssai S;
};

TEST_F(ReferencesSimples, AGroupingKeepsTheFirstEightCharactersOfItsName) {
  TServiceRegroupementCours* s = S.Service<TServiceRegroupementCours>();
  // U+1F393 takes two UTF-16 units. After the seven letters of "Termina" it would fill units 8 and
  // 9, so it is dropped whole and seven units remain; after the six of "Termin" it fills units 7
  // and 8 and is kept.
  struct Cas {
    Chaine Nom, Stocke;
  } cas[] = {{u"Seconde A1", u"Seconde "},
             {u"1re", u"1re"},
             {u"Termina\U0001F393le", u"Termina"},
             {u"Termin\U0001F393le", u"Termin\U0001F393"}};
  for (const Cas& c : cas) {
    uint32_t n = 0;
    ASSERT_EQ(s->Creer(c.Nom, n), nullptr);
    EXPECT_EQ(Chaine(S.Base()->XiRegroupementCours()->GetArticleEx(n)->FContenu.Nom), c.Stocke);
  }
}

TEST_F(ReferencesSimples, AGroupingACourseUsesCannotBeDeleted) {
  TServiceRegroupementCours* s = S.Service<TServiceRegroupementCours>();
  uint32_t g = 0;
  s->Creer(u"G1", g);
  const uint32_t cours = S.P.Cours([&](TypeCours& c) { c.NumeroRegroupement = g; });
  EXPECT_TRUE(LeveResultat<TResultatBaseElementAffecteAAutreElement>([&] { s->Supprimer(g); }));
  // The refusal must leave the grouping in place. Once the course is destroyed directly in its
  // table, the same call succeeds.
  EXPECT_TRUE(S.Base()->XiRegroupementCours()->Existe(g));
  S.Base()->XiCours()->DetruireCS(cours);
  EXPECT_EQ(s->Supprimer(g), nullptr);
  EXPECT_FALSE(S.Base()->XiRegroupementCours()->Existe(g));
  // For a deletion 0 does not mean "none": it throws like any number without an article.
  EXPECT_THROW(s->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(ReferencesSimples, DeletingAProfessionLeavesItsGuardiansWithoutOne) {
  TServiceProfession* s = S.Service<TServiceProfession>();
  S.Service<TServiceResponsable>();
  uint32_t p = 0, autre = 0;
  s->Creer(u"Médecin", p);
  s->Creer(u"Avocat", autre);
  uint32_t r[3] = {};
  for (int i = 0; i < 3; ++i)
    r[i] = TestZV::NouvelArticle(*S.Base()->XiResponsable(), S.P.Ident, [&](TypeResponsable& x) {
      x.Nom = plat::FromUtf8("R" + std::to_string(i));
      // Guardians 0 and 1 take the profession to be deleted and guardian 2 the other one, so the
      // final loop sees both the reset to 0 and an unrelated reference left alone.
      x.NumeroProfession = i < 2 ? p : autre;
    });
  EXPECT_EQ(s->Supprimer(p), nullptr);
  EXPECT_FALSE(S.Base()->XiProfession()->Existe(p));
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(S.Base()->XiResponsable()->GetArticleEx(r[i])->FContenu.NumeroProfession, i < 2 ? 0u : autre) << i;
  EXPECT_THROW(s->Supprimer(p), EExceptionArticleInexistant);
}

TEST_F(ReferencesSimples, AProvinceAnAddressUsesCannotBeDeleted) {
  TServiceProvince* s = S.Service<TServiceProvince>();
  uint32_t p = 0;
  s->Creer(u"Québec", p);
  // The province number sits in the address nested in the guardian, so this shows that the query
  // behind the refusal looks inside addresses.
  const uint32_t parent = TestZV::NouvelArticle(*S.Base()->XiResponsable(), S.P.Ident,
                                                [&](TypeResponsable& x) { x.Adresse.NumeroProvince = p; });
  EXPECT_TRUE(LeveResultat<TResultatBaseSuppressionElementImpossible>([&] { s->Supprimer(p); }));
  EXPECT_TRUE(S.Base()->XiProvince()->Existe(p));
  S.Base()->XiResponsable()->DetruireCS(parent);
  EXPECT_EQ(s->Modifier(p, u"Ontario"), nullptr);
  EXPECT_EQ(s->Supprimer(p), nullptr);
  EXPECT_FALSE(S.Base()->XiProvince()->Existe(p));
}

}  // namespace
