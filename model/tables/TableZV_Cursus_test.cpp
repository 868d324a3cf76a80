/*
 * Runs the same cases on the curriculum and module tables: the unique label and code pair, the
 * default owner and the lookup by owner. The typed fixture builds one table over a set of test
 * user copies and declares the references between them, so that creations and deletions are
 * checked. A last plain test builds both tables without user copies.
 */
#include "model/tables/TableZV_Cursus.h"

#include <gtest/gtest.h>

#include "model/testing/UtilisateurConnecteEssai.h"

namespace {

using Numeros = std::vector<uint32_t>;

// The same cases run on both tables.
template <class X>
struct CursusEtModules : ::testing::Test {
  using Type = std::remove_reference_t<decltype(std::declval<X&>().ArticleCourant)>;
  // Declared before t, which is built from its Table. It also outlives t, since the destructor
  // body frees t before the members are destroyed.
  TestZV::TCopiesUtilisateurEssai copies;
  X* t = Creer<X>(copies.Table);
  CursusEtModules() { DeclarerReferencesDesTables({copies.Table, t}); }
  ~CursusEtModules() override { Liberer(t); }
  uint32_t Nouveau(const Chaine& ALibelle, const Chaine& ACode, uint32_t AProprietaire = 0) {
    return t->CreerCS(Type{++ident, ALibelle, ACode, AProprietaire});
  }
  uint32_t ident = 0;
};
using LesDeux = ::testing::Types<TXiCursus, TXiModule>;
TYPED_TEST_SUITE(CursusEtModules, LesDeux);

TYPED_TEST(CursusEtModules, LibelleEtCodeUniques) {
  const uint32_t a = this->Nouveau(u"Licence", u"L1");
  EXPECT_NE(this->Nouveau(u"Licence", u"L2"), 0u);
  EXPECT_EQ(this->Nouveau(u"licence", u"l1"), 0u);  // compared without regard to case
  EXPECT_EQ(this->t->NumeroArticleDeLibelleEtCode(u"Licence", u"L1"), a);
  EXPECT_EQ(this->t->NumeroArticleDeLibelleEtCode(u"Licence", u"L3"), 0u);
}

TYPED_TEST(CursusEtModules, UnNouvelArticleAppartientALaCopieDuConnecte) {
  // Filled with other values first, so the checks show that every field was replaced.
  typename TestFixture::Type r{7, u"x", u"y", 99};
  this->t->InitialiserArticle(r);
  EXPECT_EQ(r.Ident, 0u);
  EXPECT_TRUE(r.Libelle.empty());
  EXPECT_EQ(r.Proprietaire, this->copies.Copie);
  // Without a copy of the connected user the owner is 0, which the reference accepts.
  TestZV::TCopiesUtilisateurEssai sansCopie(6, false);
  TypeParam* autre = Creer<TypeParam>(sansCopie.Table);
  DeclarerReferencesDesTables({sansCopie.Table, autre});
  autre->InitialiserArticle(r);
  EXPECT_EQ(r.Proprietaire, 0u);
  r.Ident = 1;
  EXPECT_NE(autre->CreerCS(r), 0u);
  Liberer(autre);
}

TYPED_TEST(CursusEtModules, ParProprietaireDansLOrdreDeLIndex) {
  const uint32_t autre = this->copies.Table->CreerCS({50, 8, u"Autre", 0});
  // The declarators run left to right, so a is created between b and c, and the lookup has to skip
  // it.
  const uint32_t b = this->Nouveau(u"B", u"1", autre), a = this->Nouveau(u"A", u"1", this->copies.Copie);
  const uint32_t c = this->Nouveau(u"C", u"1", autre);
  EXPECT_EQ(this->t->NumerosArticlesDeProprietaireNumero(autre), (Numeros{b, c}));
  EXPECT_EQ(this->t->NumerosArticlesDeProprietaireNumero(this->copies.Copie), (Numeros{a}));
  EXPECT_EQ(this->t->NumerosArticlesDeProprietaireNumero(77), Numeros{});
  EXPECT_THROW(this->Nouveau(u"D", u"1", 77), EExceptionReferencementInvalide);
  // Requests b and c still name this copy as their owner, so it cannot be deleted.
  EXPECT_THROW(this->copies.Table->DetruireCS(autre), EExceptionReferencementArticleSurSuppression);
}

TEST(CursusEtModule, DeuxTablesIndependantes) {
  TXiCursus* cursus = Creer<TXiCursus>(nullptr);
  TXiModule* modules = Creer<TXiModule>(nullptr);
  EXPECT_NE(cursus->CreerCS({1, u"Droit", u"D", 0}), 0u);
  EXPECT_NE(modules->CreerCS({1, u"Droit", u"D", 0}), 0u);
  TypeModule m{};
  modules->InitialiserArticle(m);  // no user-copy table: no owner
  EXPECT_EQ(m.Proprietaire, 0u);
  Liberer(modules);
  Liberer(cursus);
}

}  // namespace
