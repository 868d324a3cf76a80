// Countries, provinces and towns on the network: their stored forms and the
// town's optional country.
#include "nettables/NetTableZV_Lieux.h"

#include <gtest/gtest.h>

#include "nettables/testing/LectureEcritureNetXiEssai.h"

namespace {
using namespace essai_net;

// Builds the bytes of a whole table: the ident counter, the number of articles, then each article
// behind the KArTi marker. In these tests the counter equals the highest ident used, for instance
// 5 for countries 3 and 5.
std::string Table(const std::vector<std::string>& AArticles, uint32_t ACompteur) {
  std::string o = U32(ACompteur) + U32(static_cast<uint32_t>(AArticles.size()));
  for (const std::string& a : AArticles) o += KArTi + a;
  return o;
}

class NetLieux : public BaseNetEssai {};

// The country idents 3 and 5 leave gaps, and one code is empty, so the round trip shows that
// idents are kept as they are and that an empty string survives.
TEST_F(NetLieux, CountriesProvincesAndTownsAreReadAndWrittenBackByteForByte) {
  const struct {
    const char16_t* donnee;
    std::string octets;
  } cas[] = {
      {u"PAYS", Table({U32(3) + Texte(u"FR") + Texte(u"France") + Texte(u"française"),
                       U32(5) + Texte(u"") + Texte(u"Belgique") + Texte(u"belge")},
                      5)},
      {u"PROVINCE", Table({U32(2) + Texte(u"Québec")}, 2)},
      // A town of country 3, one of no country.
      {u"LIEU", Table({U32(1) + U32(3) + Texte(u"Rennes"), U32(2) + U32(0) + Texte(u"Nulle part")}, 2)},
  };
  // The array order matters: countries are read before towns, so that country 3 exists when Rennes
  // refers to it. An empty message list also proves that a town with country 0 raises no error.
  for (const auto& c : cas) EXPECT_TRUE(Lire(c.donnee, c.octets).empty()) << plat::ToUtf8(c.donnee);
  TypePays p{};
  ASSERT_TRUE(base->XiPays()->TryGet(base->XiPays()->IdentEnNumero(3), p));
  EXPECT_EQ(p.Nationalite, u"française");
  TypeLieu l{};
  ASSERT_TRUE(base->XiLieu()->TryGet(base->XiLieu()->IdentEnNumero(1), l));
  // The model holds the country's number, not its ident, so the expected value goes through
  // `IdentEnNumero`.
  EXPECT_EQ(l.NumeroPays, base->XiPays()->IdentEnNumero(3));
  ASSERT_TRUE(base->XiLieu()->TryGet(base->XiLieu()->IdentEnNumero(2), l));
  EXPECT_EQ(l.NumeroPays, 0u);
  // Writing starts after all three tables are read, since a town's country number must be turned
  // back into ident 3.
  for (const auto& c : cas) EXPECT_EQ(Ecrire(c.donnee), c.octets) << plat::ToUtf8(c.donnee);
}

TEST_F(NetLieux, ATownOfAnUnknownCountryLoadsWithNoneAndAnError) {
  // No country has been read, so ident 42 cannot be resolved; the article must still load, with
  // its label intact.
  const std::vector<std::string> m = Lire(u"LIEU", Table({U32(1) + U32(42) + Texte(u"Atlantis")}, 1));
  EXPECT_TRUE(Contient(m, "Article inexistant TXiPays - IDENT = 42"));
  TypeLieu l{};
  ASSERT_TRUE(base->XiLieu()->TryGet(base->XiLieu()->IdentEnNumero(1), l));
  EXPECT_EQ(l.Libelle, u"Atlantis");
  EXPECT_EQ(l.NumeroPays, 0u);
}

TEST_F(NetLieux, ATownWhoseCountryIsGoneIsWrittenWithIdentZeroAndAnError) {
  ASSERT_TRUE(Lire(u"LIEU", Table({U32(1) + U32(0) + Texte(u"Rennes")}, 1)).empty());
  // `ModifierArticle` takes the article's number, so the stored ident 1 is translated first.
  const uint32_t numero = base->XiLieu()->IdentEnNumero(1);
  // Puts in country number 66, which names no article, a state that reading cannot produce because
  // unknown idents load as 0.
  base->XiLieu()->ModifierArticle(numero, TypeLieu{1, 66, u"Rennes"});
  std::vector<std::string> m;
  // The output equals the bytes first read, so the lost country costs the town its reference but
  // not its place in the table.
  EXPECT_EQ(Ecrire(u"LIEU", &m), Table({U32(1) + U32(0) + Texte(u"Rennes")}, 1));
  EXPECT_TRUE(Contient(m, "Article inexistant TXiPays - Numero = 66"));
}

// Compares the SQL description of the three tables, then the values written for one town.
TEST_F(NetLieux, PlacesAreDescribedForSQLTheProvincesWithoutKey) {
  // In the order of the rows: countries, provinces, towns.
  TStructuresTable structures;
  TStructureTable pays(FSSQL_Aucun), provinces(FSSQL_Aucun), lieux(FSSQL_Aucun);
  ASSERT_TRUE(NetTable(u"PAYS")->GetInfosStructure(structures, pays));
  // The town's foreign key finds its target table through this map, keyed by the model class name,
  // so the countries must be entered before the towns are described.
  structures[u"TXiPays"] = &pays;
  ASSERT_TRUE(NetTable(u"PROVINCE")->GetInfosStructure(structures, provinces));
  ASSERT_TRUE(NetTable(u"LIEU")->GetInfosStructure(structures, lieux));
  EXPECT_EQ(pays.NomTable, u"ZTV_PAYS");
  EXPECT_EQ(Colonnes(pays), (std::vector<std::string>{"IDENT INTEGER NOT NULL", "CODE VARCHAR (3) NOT NULL",
                                                       "NOM VARCHAR (30) NOT NULL", "NATIONALITE VARCHAR (30) NOT NULL"}));
  ASSERT_TRUE(pays.ContraintePK());
  EXPECT_EQ(pays.ContraintePK()->FNom, u"PK_ZTV_PAYS");
  EXPECT_EQ(IndexUniques(pays),
            (std::vector<std::string>{"IX_ZTV_PAYS_NOM: NOM", "IX_ZTV_PAYS_NATIONALITE: NATIONALITE"}));
  EXPECT_TRUE(ClesEtrangeres(pays).empty());

  EXPECT_EQ(provinces.NomTable, u"ZTV_PROVINCE");
  // IDENT may be null here, unlike in the other two tables, because the column is declared with
  // `SansCle`.
  EXPECT_EQ(Colonnes(provinces), (std::vector<std::string>{"IDENT INTEGER", "NOM VARCHAR (80)"}));
  EXPECT_FALSE(provinces.ContraintePK());
  EXPECT_EQ(IndexUniques(provinces), (std::vector<std::string>{"IX_ZTV_PROVINCE: NOM"}));

  EXPECT_EQ(lieux.NomTable, u"ZTV_LIEU");
  EXPECT_EQ(Colonnes(lieux), (std::vector<std::string>{"IDENT INTEGER NOT NULL", "LIBELLE VARCHAR (30) NOT NULL",
                                                        "IDENTPAYS INTEGER"}));
  ASSERT_TRUE(lieux.ContraintePK());
  EXPECT_EQ(lieux.ContraintePK()->FNom, u"PK_ZTV_LIEU");
  EXPECT_EQ(ClesEtrangeres(lieux), (std::vector<std::string>{"FK_LIEUPAYS IDENTPAYS -> ZTV_PAYS"}));
  EXPECT_EQ(IndexUniques(lieux), (std::vector<std::string>{"IX_ZTV_LIEU: LIBELLE"}));
  const TypeNetLieu l{4, 9, u"Saint-Malo"};
  // Values follow the columns, not the fields: the record {4, 9, Saint-Malo} gives 4, the label,
  // then country 9.
  EXPECT_EQ(Valeurs(NetTable(u"LIEU"), lieux, &l), (std::vector<std::string>{"4", "'Saint-Malo'", "9"}));
}

}  // namespace
