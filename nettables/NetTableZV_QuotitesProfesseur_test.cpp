/*
 * Checks the quota and course-grouping tables against byte strings built by hand. Articles are
 * loaded with Lire, modified with Recevoir and written back with Ecrire, then compared with the
 * records or bytes expected. The fixture creates a teacher of ident 60 beforehand, because a quota
 * refers to its teacher by ident. The last test looks at the SQL columns instead of the stream.
 */
#include "nettables/NetTableZV_QuotitesProfesseur.h"

#include "nettables/NetTableZV_RegroupementCours.h"
#include "nettables/testing/TablesReseauEssaiZV.h"

namespace {
using namespace essai_reseau_zv;

class NetQuotitesProfesseur : public TablesReseauEssaiZV {
 protected:
  void SetUp() override {
    TablesReseauEssaiZV::SetUp();
    TypeRessource r{};
    Base->XiRessource()->InitialiserRessource(r, TypeGenreRessource::Professeur);
    r.Ident = 60;
    r.Nom = u"Durand";
    professeur = Base->XiRessource()->CreerArticle(r);
  }
  // Builds 4 + 4 + 52 x 4 = 216 bytes in which week s holds 10 x s, so a value read from the wrong
  // week shows up.
  static std::string Quotites(uint32_t AIdent, uint32_t AIdentProfesseur) {
    std::string q = U32(AIdent) + U32(AIdentProfesseur);
    for (int32_t s = 1; s <= 52; ++s) q += I32(s * 10);
    return q;
  }
  TypeQuotitesProfesseur Lue(uint32_t AIdent) {
    TypeQuotitesProfesseur q{};
    // EXPECT rather than ASSERT, whose bare return does not compile in a function returning a
    // value; a missing article is reported and the test goes on.
    EXPECT_TRUE(Base->XiQuotitesProfesseur()->TryGet(Base->XiQuotitesProfesseur()->IdentEnNumero(AIdent), q));
    return q;
  }
  // The number CreerArticle returned for the teacher. NumeroProfesseur is compared with this, not
  // with the ident 60 held in the stored bytes.
  uint32_t professeur = 0;
};

TEST_F(NetQuotitesProfesseur, AQuotaIs216BytesOverTheWeeklyValues) {
  TNetXi* quotites = Table(u"QUOTITEPROF");
  EXPECT_EQ(quotites->TailleNetArticle(), 216);
  const std::string q = Quotites(3, 60);
  EXPECT_TRUE(Lire(quotites, 3, {q}).empty());
  EXPECT_EQ(Lue(3).NumeroProfesseur, professeur);
  EXPECT_EQ(Lue(3).Quotites.GetValeur(1), 10);
  EXPECT_EQ(Lue(3).Quotites.GetValeur(52), 520);
  EXPECT_EQ(Ecrire(quotites), U32(3) + U32(1) + KArTi + q);
  // A modification from the server takes its values.
  std::string q2 = Quotites(3, 60);
  // Offset 8 comes after the two 4-byte idents, so week 1 alone changes, from 10 to -5.
  q2.replace(8, 4, I32(-5));
  EXPECT_FALSE(Recevoir(quotites, M, 3, q2));
  EXPECT_EQ(Lue(3).Quotites.GetValeur(1), -5);
}

TEST_F(NetQuotitesProfesseur, AQuotaNamingNoTeacherLoadsWithTeacherZeroAndIsWrittenWithZeros) {
  TNetXi* quotites = Table(u"QUOTITEPROF");
  const std::vector<std::string> m = Lire(quotites, 3, {Quotites(3, 77)});
  EXPECT_TRUE(Contient(m, "Article inexistant TXiRessource - IDENT = 77")) << ::testing::PrintToString(m);
  EXPECT_EQ(Lue(3).NumeroProfesseur, 0u);
  EXPECT_EQ(Lue(3).Quotites, TypeValeursHebdomadaires{});  // the values go with a teacher found
  std::vector<std::string> erreurs;
  const std::string octets = Ecrire(quotites, &erreurs);
  // The article goes out as ident 3, teacher 0 and 52 x 4 = 208 zero bytes, since the values
  // dropped on reading are no longer held.
  EXPECT_EQ(octets, U32(3) + U32(1) + KArTi + U32(3) + U32(0) + std::string(208, '\0'));
  // Writing reports an error of its own: it looks for the teacher by number, here 0, where reading
  // looked for ident 77.
  EXPECT_TRUE(Contient(erreurs, "Article inexistant TXiRessource - Numero = 0")) << ::testing::PrintToString(erreurs);
  // A modification naming no teacher keeps the article's values.
  EXPECT_FALSE(Recevoir(quotites, M, 3, Quotites(3, 60)));
  EXPECT_EQ(Lue(3).Quotites.GetValeur(2), 20);
  EXPECT_TRUE(Recevoir(quotites, M, 3, Quotites(3, 78)));
  EXPECT_EQ(Lue(3).NumeroProfesseur, 0u);
  EXPECT_EQ(Lue(3).Quotites.GetValeur(2), 20);
}

TEST_F(NetQuotitesProfesseur, AGroupingIs22PackedBytes) {
  TNetXi* regroupements = Table(u"REGROUPEMENTCOURS");
  EXPECT_EQ(regroupements->TailleNetArticle(), 22);
  // The length 5 takes two bytes, low byte first, and the explicit 2 keeps the zero byte in the
  // string. Five characters and three zero units fill the capacity of 8: 4 + 2 + 10 + 6 = 22.
  std::string r = U32(9) + std::string("\x05\0", 2);
  for (char16_t c : std::u16string(u"LV2-A")) r += std::string(reinterpret_cast<const char*>(&c), 2);
  r += std::string(6, '\0');
  ASSERT_EQ(r.size(), 22u);
  EXPECT_TRUE(Lire(regroupements, 9, {r}).empty());
  TypeRegroupementCours g{};
  ASSERT_TRUE(Base->XiRegroupementCours()->TryGet(Base->XiRegroupementCours()->IdentEnNumero(9), g));
  EXPECT_EQ(g.Nom, TypeChaineCourte8(u"LV2-A"));
  EXPECT_EQ(Ecrire(regroupements), U32(9) + U32(1) + KArTi + r);
  // A name longer than its capacity drops the article.
  Base->XiRegroupementCours()->Vider();
  std::string trop = r;
  // Byte 4 is the low byte of the name's length. Setting it to 9 exceeds the capacity of 8 while
  // the article keeps its 22 bytes.
  trop[4] = 9;
  EXPECT_TRUE(Contient(Lire(regroupements, 9, {trop}), "Erreur de convertion"));
  EXPECT_EQ(Base->XiRegroupementCours()->NombreArticles(), 0u);
}

}  // namespace

namespace {
using namespace essai_reseau_zv;

TEST_F(NetQuotitesProfesseur, TheSQLDescriptionHasOneColumnPerWeek) {
  TStructureTable t(FSSQL_Aucun);
  ASSERT_TRUE(dynamic_cast<TNetXiZV*>(Table(u"QUOTITEPROF"))->GetInfosStructure({}, t));
  EXPECT_EQ(t.NomTable, u"ZTV_QUOTITESPROFESSEUR");
  // IDENT, IDENTPROFESSEUR and 52 weeks. Counting from 0, week s is at s + 1, so week 10 is column
  // 11 and week 52 column 53.
  ASSERT_EQ(t.NombreChamps(), 54);
  EXPECT_EQ(t.Champ(1)->GetDeclaration(), u"INTEGER NOT NULL");
  EXPECT_EQ(t.Champ(2)->Nom(), u"QUOTITES1");
  EXPECT_EQ(t.Champ(11)->Nom(), u"QUOTITES10");
  EXPECT_EQ(t.Champ(53)->Nom(), u"QUOTITES52");
  ASSERT_EQ(t.Index().size(), 1u);
  EXPECT_EQ(t.Index()[0].FNom, u"IX_ZTV_QUOTITESPROFESSEUR");
  const TDictionnaireStructureChamp colonnes(t);
  // The columns are filled from this stored record directly, without loading an article; week 2 is
  // left at 0 to be checked beside the weeks that are set.
  TypeNetQuotitesProfesseur n{3, 60, {}};
  n.Quotites.SetValeur(1, 7);
  n.Quotites.SetValeur(52, -2);
  dynamic_cast<TNetXiZV*>(Table(u"QUOTITEPROF"))->GetValeursStructure(colonnes, &n);
  EXPECT_EQ(colonnes.GetChamp(u"QUOTITES1")->GetValeur(), u"7");
  EXPECT_EQ(colonnes.GetChamp(u"QUOTITES2")->GetValeur(), u"0");
  EXPECT_EQ(colonnes.GetChamp(u"QUOTITES52")->GetValeur(), u"-2");
  EXPECT_EQ(colonnes.GetChamp(u"IDENTPROFESSEUR")->GetValeur(), u"60");
}

}  // namespace
