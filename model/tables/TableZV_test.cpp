/*
 * Pins down how a product table orders, searches and refuses articles, using a small table made
 * for the purpose. Its record mixes field types, including two that cannot be indexed. Each test
 * declares its own indexes before creating articles, then reads them back by walking an index or
 * through the key searches. Searches go through an index, fully or at its first level, or follow
 * the order of creation.
 */
#include "model/tables/TableZV.h"

#include <gtest/gtest.h>

#include <array>

#include "foundation/object/Enregistrement.h"
#include "foundation/object/TypeInfoDescribe.h"

namespace TestTableZV {

// Grand and Valeurs are there to be refused as index fields; the others each test one comparison
// rule.
struct TypeEssai {
  uint32_t Ident;
  uint32_t Cle;
  bool Drapeau;
  Chaine Nom;
  int64_t Grand;
  std::array<uint32_t, 2> Valeurs;
  char16_t Caractere;
  double Reel;
};
ZV_ENREGISTREMENT(TypeEssai, (Ident, EstIdent()), (Cle), (Drapeau), (Nom), (Grand), (Valeurs), (Caractere), (Reel))

class TXiEssai : public TXiTableZV<TypeEssai> {
 public:
  // The identifier advances even when a unique index refuses the article, so a refusal cannot come
  // from a repeated identifier in a later call.
  uint32_t Creer(uint32_t ACle, bool ADrapeau, const Chaine& ANom) {
    return CreerArticle({++FDernierIdent, ACle, ADrapeau, ANom, 0, {}, 0, 0});
  }
  uint32_t FDernierIdent = 0;
  // Lists article numbers as the index sorts them, which makes an ordering rule visible as a plain
  // list.
  std::vector<uint32_t> Ordre(TIndex* AIndex) {
    std::vector<uint32_t> r;
    for (TypeIter<TypeEssai> it = AIndex->FromStart(); it.Suivant();) r.push_back(it.Numero());
    return r;
  }
  using TXiTableZV<TypeEssai>::NumeroDe;
  using TXiTableZV<TypeEssai>::NumerosDe;
  using TXiTableZV<TypeEssai>::ValeursDe;
};

}  // namespace TestTableZV

ZV_TYPEINFO(TestTableZV::TypeEssai);

namespace {

using namespace TestTableZV;
using Numeros = std::vector<uint32_t>;

TEST(TableZV, IndexRefuseLesChampsInconnusEtSansComparateur) {
  struct Cas {
    Chaine Champ, Message;
  } cas[] = {
      {u"Zzz", u"Erreur lors de la création de l'index : Champ \"Zzz\" inexistant ou infos RTTI non renseignées ! : "},
      {u"Valeurs", u"Erreur lors de la création de l'index : par de comparateur pour le champ \"Valeurs\""},
      // A 64-bit integer has no comparer in a product table.
      {u"Grand", u"Erreur lors de la création de l'index : par de comparateur pour le champ \"Grand\""},
  };
  for (const Cas& c : cas) {
    TXiEssai t;
    try {
      // The first field is valid, so the error must come from the second and name it.
      t.CreerIndex(false, {u"Cle", c.Champ}, 2);
      ADD_FAILURE() << "no error for " << plat::ToUtf8(c.Champ);
    } catch (const EExceptionErreurCreationIndex& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
  }
}

TEST(TableZV, UnCardinalAuDelaDe2147483647PrecedeLesPetits) {
  TXiEssai t;
  auto* index = t.CreerIndex(false, {u"Cle"}, 2);
  uint32_t petit = t.Creer(5, false, u"a"), grand = t.Creer(2147483648u, false, u"b"), zero = t.Creer(0, false, u"c");
  // Cardinals are compared as signed 32-bit values: 2147483648 reads as -2147483648 and so
  // precedes 0 and 5.
  EXPECT_EQ(t.Ordre(index), (Numeros{grand, zero, petit}));
}

TEST(TableZV, UnBooleenDescendantMetVraiDAbord) {
  TXiEssai t;
  // The "!" reverses the order of its own field; names still ascend among equal flags, giving c,
  // then a and b.
  auto* index = t.CreerIndex(false, {u"!Drapeau", u"Nom"}, 2);
  uint32_t b = t.Creer(0, false, u"b"), a = t.Creer(0, false, u"a"), c = t.Creer(0, true, u"c");
  EXPECT_EQ(t.Ordre(index), (Numeros{c, a, b}));
}

TEST(TableZV, UnCaractereSansSigneEtUnReelParSaValeur) {
  TXiEssai t;
  auto* parCaractere = t.CreerIndex(false, {u"Caractere"}, 2);
  auto* parReel = t.CreerIndex(true, {u"Reel"}, 3);
  // 65535 unsigned sorts after 'a' (97); read as signed it would be -1 and come first.
  uint32_t haut = t.CreerArticle({1, 0, false, u"", 0, {}, u'\xFFFF', 0.0});
  // Within 1e-12 of the other, yet another value: no tolerance.
  uint32_t bas = t.CreerArticle({2, 0, false, u"", 0, {}, u'a', 1e-13});
  ASSERT_NE(bas, 0u);
  EXPECT_EQ(t.Ordre(parCaractere), (Numeros{bas, haut}));
  EXPECT_EQ(t.Ordre(parReel), (Numeros{haut, bas}));
  // Exactly the same real as the second article, so the unique index refuses it.
  EXPECT_EQ(t.CreerArticle({3, 0, false, u"", 0, {}, u'b', 1e-13}), 0u);
}

TEST(TableZV, LesTextesSeComparentSansCasse) {
  TXiEssai t;
  auto* index = t.CreerIndex(true, {u"Nom"}, 2);
  t.Creer(0, false, u"Mme");
  EXPECT_EQ(t.Creer(0, false, u"MME"), 0u);  // refused by the unique index
  EXPECT_EQ(t.NumeroDe(ParIndex(index), Cle(&TypeEssai::Nom, Chaine(u"mme"))), 1u);
}

TEST(TableZV, UneRechercheAuNiveau1DonneLesArticlesDuPremierChampDansLOrdreDuSecond) {
  TXiEssai t;
  auto* index = t.CreerIndex(false, {u"Cle", u"Nom"}, 2);
  uint32_t c = t.Creer(7, false, u"c"), autre = t.Creer(8, false, u"a"), a = t.Creer(7, false, u"a"),
           b = t.Creer(7, true, u"b");
  // Level 1 compares the first field alone; the articles with key 7 then come out by name, not in
  // creation order c, a, b.
  EXPECT_EQ(t.NumerosDe(ParIndex(index, 1), Cle(&TypeEssai::Cle, 7u)), (Numeros{a, b, c}));
  EXPECT_EQ(t.NumerosDe(ParIndex(index, 1), Cle(&TypeEssai::Cle, 9u)), Numeros{});
  EXPECT_EQ(t.ValeursDe(&TypeEssai::Nom, ParIndex(index, 1), Cle(&TypeEssai::Cle, 7u)),
            (std::vector<Chaine>{u"a", u"b", u"c"}));
  EXPECT_EQ(t.NumeroDe(ParIndex(index), Cle(&TypeEssai::Cle, 8u), Cle(&TypeEssai::Nom, Chaine(u"a"))), autre);
  // The walk keeps creation order.
  EXPECT_EQ(t.NumerosDe(ParParcoursCreation(), Cle(&TypeEssai::Cle, 7u)), (Numeros{c, a, b}));
  // A walk can test fields that no index holds, such as Drapeau here, at the cost of reading the
  // articles one by one.
  EXPECT_EQ(t.NumeroDe(ParParcoursCreation(), Cle(&TypeEssai::Cle, 7u), Cle(&TypeEssai::Drapeau, true)), b);
  EXPECT_EQ(t.NumeroDe(ParParcoursCreation(), Cle(&TypeEssai::Cle, 9u)), 0u);
}

TEST(TableZV, LIndexParIdentEstLeNumero1) {
  TXiEssai t;
  // Number 1 exists before any index is added, which is why the tests number their own from 2.
  EXPECT_EQ(t.IndexComparaison(1), t.IndexParIdent_());
  EXPECT_NE(t.IndexParIdent_(), nullptr);
}

}  // namespace
