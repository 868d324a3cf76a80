/*
 * Exercises the teacher-status table's arithmetic, defaults and protection rule on a real table.
 * The fixture gives each test its own empty table; Nouveau initialises a record, fills it and
 * returns the article number that the later calls take. Expected values are worked out by hand
 * from the quota and its T1, T2 and T3 parts.
 */
#include "model/tables/TableZV_StatutProfesseur.h"

#include <gtest/gtest.h>

#include "foundation/object/Resultat.h"

namespace {

struct Statuts : ::testing::Test {
  TXiStatutProfesseur* t = ::Creer<TXiStatutProfesseur>();
  ~Statuts() override { Liberer(t); }
  uint32_t Nouveau(const Chaine& ANom, int32_t AQuotite, int32_t AT1, int32_t AT3, int32_t AT2Forfait,
                   bool ADefaut = false) {
    TypeStatutProfesseur s{};
    // Must come before the assignments: it clears the record, so the fields set earlier would be
    // lost.
    t->InitialiserArticle(s);
    s.Ident = ++ident;
    s.Nom = ANom;
    s.Quotite = AQuotite;
    s.T1 = AT1;
    s.T3 = AT3;
    s.T2Forfait = AT2Forfait;
    s.Defaut = ADefaut;
    return t->CreerCS(s);
  }
  uint32_t ident = 0;
};

TEST_F(Statuts, CoefficientEtT2) {
  const uint32_t s = Nouveau(u"Certifié", 100, 40, 20, 10);
  // (100 - 40 - 20 - 10) / 40 = 30 / 40.
  EXPECT_DOUBLE_EQ(t->ValeurCoefficient(s), 0.75);
  EXPECT_EQ(t->ValeurT2(s), 30);
  struct Cas {
    int32_t T1, T2;
  };
  // 1.5 and 4.5 go to the even neighbour.
  for (const Cas& c : {Cas{40, 30}, Cas{2, 2}, Cas{6, 4}, Cas{0, 0}}) EXPECT_EQ(t->ValeurT2Theorique(s, c.T1), c.T2) << c.T1;
}

TEST_F(Statuts, SansT1NiStatut) {
  const uint32_t zero = Nouveau(u"Zéro", 100, 0, 0, 0), negatif = Nouveau(u"Négatif", 100, -5, 0, 0);
  EXPECT_EQ(t->ValeurCoefficient(zero), 0);
  // Here the remainder is 105, but a T1 of -5 gives 0 instead of a negative ratio.
  EXPECT_EQ(t->ValeurCoefficient(negatif), 0);
  EXPECT_EQ(t->ValeurT2Theorique(zero, 50), 0);
  EXPECT_EQ(t->ValeurCoefficient(0), 0);
  EXPECT_EQ(t->NumeroDefaut(), 0u);
  EXPECT_THROW(t->ValeurCoefficient(99), EExceptionArticleInexistant);
  // A missing status gives 0 here, while the coefficient raises for the same number.
  EXPECT_EQ(t->ValeurT2(99), 0);
}

TEST_F(Statuts, LesValeursExtremesSeCalculentSur64Bits) {
  const uint32_t s = Nouveau(u"Extrême", INT32_MAX, -2, INT32_MIN, 0);  // Quotite - T1 - T3 overflows 32 bits
  TypeStatutProfesseur x{};
  t->Get(s, x);
  // 2147483647 + 2 + 2147483648 = 4294967297.
  EXPECT_EQ(TXiStatutProfesseur::ValeurT2(x), int64_t{INT32_MAX} + 2 - int64_t{INT32_MIN});
  const uint32_t petit = Nouveau(u"Petit T1", 648000, 1, 0, 0);
  // A recognisable value, to show that a failed call leaves the output alone.
  int32_t v = 7;
  EXPECT_FALSE(t->ValeurT2TheoriqueSur32Bits(petit, 50000, v));  // 647999 x 50000
  EXPECT_EQ(v, 7);
  EXPECT_EQ(t->ValeurT2Theorique(petit, 50000), 0);
  EXPECT_TRUE(t->ValeurT2TheoriqueSur32Bits(petit, 2, v));
  EXPECT_EQ(v, 1295998);
}

TEST_F(Statuts, NouveauStatutEtDefaut) {
  TypeStatutProfesseur s{};
  s.Quotite = 7;
  s.Defaut = true;
  t->InitialiserArticle(s);
  EXPECT_EQ(s.QuotiteHebdomadaire, 3500);
  EXPECT_EQ(s.Quotite, 0);
  EXPECT_FALSE(s.Defaut);
  EXPECT_EQ(s.DomaineApplication, TypeDomaine::Intervalle(1, 41));
  Nouveau(u"A", 1, 1, 0, 0);
  const uint32_t b = Nouveau(u"B", 1, 1, 0, 0, true);
  Nouveau(u"C", 1, 1, 0, 0, true);
  // B and C are both marked; index 3 allows that and the first one in its order wins.
  EXPECT_EQ(t->NumeroDefaut(), b);
  EXPECT_EQ(t->NumeroArticleDeNom(u"c"), b + 1);
}

TEST_F(Statuts, PreExistantFigeJusquAVider) {
  const uint32_t a = Nouveau(u"A", 1, 1, 0, 0), b = Nouveau(u"B", 1, 1, 0, 0);
  t->AjouterPreExistants(a);
  EXPECT_FALSE(t->EstModifiable(a));
  EXPECT_FALSE(t->EstSupprimable(a));
  EXPECT_TRUE(t->EstModifiable(b));
  t->Vider();
  // The article is gone, yet the answer is true: the rule looks at the set of numbers, not at the
  // table.
  EXPECT_TRUE(t->EstModifiable(a));
  EXPECT_TRUE(t->EstSupprimable(a));
}

}  // namespace
