// The families of older bases: the layout by version, the 36-byte block
// keeping idents and genres, the 15-byte block of bases below 6.0.99 with
// fresh idents and names made unique.
#include "nettables/NetTableZV_FamilleAnciennes.h"

#include <gtest/gtest.h>

#include "nettables/testing/AnciennesEssai.h"

namespace {
using namespace EssaiNetTablesZV;

// Fixture with a fresh older base for each test; essai.Table picks the table for a row and a
// version.
class NetFamillesAnciennes : public ::testing::Test {
 protected:
  // Copies the family out by its number, not its ident; a missing one fails the test and comes
  // back zeroed.
  TypeFamille Famille(uint32_t ANumero) {
    TypeFamille f{};
    EXPECT_TRUE(essai.base->XiFamille()->TryGet(ANumero, f));
    return f;
  }
  TBaseAncienneEssai essai;
};

TEST_F(NetFamillesAnciennes, TheVersionGivesTheLayout) {
  struct Cas {
    uint32_t V, S, R;
    const char16_t* Classe;
  };
  // The cases sit on both sides of each limit: 6.0.98 and 6.0.99, then 7.0.98 and 7.0.99, where
  // the current class takes over.
  const Cas cas[] = {{5, 0, 2, u"TNetFamilleAvant7_0_0"},  {6, 0, 5, u"TNetFamilleAvant7_0_0"},
                     {6, 0, 98, u"TNetFamilleAvant7_0_0"}, {6, 0, 99, u"TNetFamilleAvant8_0_0"},
                     {7, 0, 98, u"TNetFamilleAvant8_0_0"}, {7, 0, 99, u"TNetFamille"}};
  for (const Cas& c : cas) {
    TNetXi* t = essai.Table(13, c.V, c.S, c.R);
    ASSERT_NE(t, nullptr) << c.R;
    EXPECT_EQ(essai.classe, c.Classe) << c.V << "." << c.S << "." << c.R;
    EXPECT_EQ(t->ClassType()->ClassName(), Chaine(c.Classe));
    EXPECT_NE(t->GestionnaireArticlesInitiaux(), nullptr);
  }
}

// The set's byte 0b110 has bits 1 and 2, so it must read as GF_Professeurs and GF_Classes; 0b001
// is GF_Matieres alone. The name's byte E9 must become "é".
TEST_F(NetFamillesAnciennes, A705BaseKeepsIdentsAndGenres) {
  TNetXi* t = essai.Table(13, 7, 0, 5);
  const std::string articles = U32(12) + O8(0b0000'0110) + ChaineCourteAnsi("Sciences \xE9", 30) + U32(20) +
                               O8(0b0000'0001) + ChaineCourteAnsi("Langues", 30);
  // Two packed blocks of 36 bytes; another size would mean that the test's own bytes are wrong,
  // not the reading.
  ASSERT_EQ(articles.size(), 72u);
  EXPECT_TRUE(Lire(t, U32(20) + U32(2) + articles).empty());
  TXiFamille* familles = essai.base->XiFamille();
  ASSERT_EQ(familles->NombreArticles(), 2u);
  const TypeFamille sciences = Famille(familles->IdentEnNumero(12));
  EXPECT_EQ(sciences.Nom, u"Sciences é");
  EXPECT_EQ(sciences.Genres, (TypeGenresFamilles{GF_Professeurs, GF_Classes}));
  EXPECT_EQ(Famille(familles->IdentEnNumero(20)).Genres, TypeGenresFamilles{GF_Matieres});
}

// Uniqueness goes by name alone: the three "Maths" have different genres, yet the second and third
// are renamed.
TEST_F(NetFamillesAnciennes, A605BaseGivesFreshIdentsOneGenreAndUniqueNames) {
  TNetXi* t = essai.Table(13, 6, 0, 5);
  // Three families named "Maths" and one "Langues", 15 bytes each.
  std::string articles;
  for (auto [genre, nom] : {std::pair{GF_Matieres, "Maths"}, std::pair{GF_Salles, "Maths"},
                            std::pair{GF_Eleves, "Langues"}, std::pair{GF_Modules, "Maths"}})
    articles += O8(genre) + ChaineCourteAnsi(nom, 13);
  // Four blocks of 15 bytes: one for the genre, 14 for the short string of 13 with its length
  // byte.
  ASSERT_EQ(articles.size(), 60u);
  EXPECT_TRUE(Lire(t, U32(0) + U32(4) + articles).empty());
  TXiFamille* familles = essai.base->XiFamille();
  ASSERT_EQ(familles->NombreArticles(), 4u);
  const Chaine noms[] = {u"Maths", u"Maths (1)", u"Langues", u"Maths (2)"};
  const TypeGenreFamilles genres[] = {GF_Matieres, GF_Salles, GF_Eleves, GF_Modules};
  for (uint32_t i = 0; i < 4; ++i) {
    // Fresh idents are expected to run from 1 in reading order, hence i + 1.
    const TypeFamille f = Famille(familles->IdentEnNumero(i + 1));
    EXPECT_EQ(f.Nom, noms[i]) << i;
    EXPECT_EQ(f.Genres, TypeGenresFamilles{genres[i]}) << i;
  }
}

// Of three articles only the last is sound. The first has genre 7, outside the enumeration, and
// the second a length its string cannot hold; both are dropped and reading goes on at the next
// block.
TEST_F(NetFamillesAnciennes, AnOldGenreOutOfItsTypeOrANameTooLongDropsTheArticle) {
  TNetXi* t = essai.Table(13, 6, 0, 5);
  std::string nomLong = ChaineCourteAnsi("Maths", 13);
  // The first byte of a short string is its length: 14 is one more than the 13 characters there is
  // room for.
  nomLong[0] = 14;
  const std::vector<std::string> erreurs =
      Lire(t, U32(0) + U32(3) + O8(7) + ChaineCourteAnsi("Maths", 13) + O8(GF_Matieres) + nomLong + O8(GF_Cursus) +
                  ChaineCourteAnsi("Cursus", 13));
  EXPECT_FALSE(erreurs.empty());
  ASSERT_EQ(essai.base->XiFamille()->NombreArticles(), 1u);
  // Number 1 shows that the dropped articles took no number.
  EXPECT_EQ(essai.base->XiFamille()->NumeroArticleDeNom(u"Cursus"), 1u);
}

// Writing through the older table must throw, and the family read before must still be there
// afterwards.
TEST_F(NetFamillesAnciennes, AnOldLayoutIsNeverWritten) {
  TNetXi* t = essai.Table(13, 7, 0, 5);
  EXPECT_TRUE(Lire(t, U32(1) + U32(1) + U32(1) + O8(1) + ChaineCourteAnsi("Maths", 30)).empty());
  EXPECT_ANY_THROW(Ecrire(t));
  EXPECT_EQ(essai.base->XiFamille()->NombreArticles(), 1u);
}

TEST(NomCopieSuivant, TheNameFollowedByItsTryCutToTheLength) {
  struct Cas {
    const char16_t* Origine;
    int32_t Essai, TailleMaxi;
    const char16_t* Attendu;
  };
  // The name of 30 characters keeps 26 before " (1)" and 25 before " (10)". "Atelier" with four
  // blanks is cut to 8 characters, and its last blank stays because only the ends of the whole are
  // trimmed. "AB" in 4 characters loses everything but the counter, whose leading blank is then
  // trimmed.
  const Cas cas[] = {
      {u"Maths", 1, 30, u"Maths (1)"},
      {u"Maths", 12, 30, u"Maths (12)"},
      {u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", 1, 30, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ (1)"},
      {u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", 10, 30, u"ABCDEFGHIJKLMNOPQRSTUVWXY (10)"},
      {u"Atelier    ", 2, 12, u"Atelier  (2)"},
      {u"AB", 1, 4, u"(1)"},
      {u"AB", 100, 4, u"AB (100)"},
      {u"", 1, 30, u""},
      {u"Maths", 1, 3, u""},
  };
  for (const Cas& c : cas) EXPECT_EQ(NomCopieSuivant(c.Origine, c.Essai, c.TailleMaxi), c.Attendu) << c.Essai;
}

}  // namespace
