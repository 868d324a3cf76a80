/*
 * Checks partitions and part links through the fixture's network calls: raw records are built as
 * strings, read or received, then compared with the articles in Base and with the bytes written
 * back. SetUp creates the class and the two groups that the records refer to by idents 20, 21 and
 * 22.
 */
#include "nettables/NetTableZV_Partition.h"

#include "nettables/NetTableZV_LiensPartie.h"
#include "nettables/testing/TablesReseauEssaiZV.h"

namespace {
using namespace essai_reseau_zv;

class NetPartition : public TablesReseauEssaiZV {
 protected:
  void SetUp() override {
    TablesReseauEssaiZV::SetUp();
    classe = Ressource(TypeGenreRessource::Classe, 20, u"2A");
    td1 = Ressource(TypeGenreRessource::TD, 21, u"2A G1");
    td2 = Ressource(TypeGenreRessource::TD, 22, u"2A G2");
  }
  // Returns the article number, which the tests compare with converted references; the stored
  // records carry AIdent instead.
  uint32_t Ressource(TypeGenreRessource AGenre, uint32_t AIdent, const Chaine& ANom) {
    TypeRessource r{};
    Base->XiRessource()->InitialiserRessource(r, AGenre);
    r.Ident = AIdent;
    r.Nom = ANom;
    return Base->XiRessource()->CreerArticle(r);
  }
  TNetXi* Partitions() { return Table(u"PARTITION"); }
  // Bytes of one stored record in field order; the colour is fixed, so a test can compare it after
  // loading.
  static std::string Partition(uint32_t AIdent, const Chaine& ANom, uint32_t AClasse) {
    return U32(AIdent) + Texte(ANom) + U32(AClasse) + U32(0x00FF8000);
  }
  TypePartition Lue(uint32_t AIdent) {
    TypePartition p{};
    EXPECT_TRUE(Base->XiPartition()->TryGet(Base->XiPartition()->IdentEnNumero(AIdent), p));
    return p;
  }
  // The client's display flags set on a partition.
  void Drapeaux(uint32_t AIdent, bool AValeur) {
    const uint32_t n = Base->XiPartition()->IdentEnNumero(AIdent);
    TypePartition p = Lue(AIdent);
    p.EstExtrait = p.EstDeployee = AValeur;
    ASSERT_TRUE(Base->XiPartition()->ModifierArticle(n, p));
  }
  uint32_t classe = 0, td1 = 0, td2 = 0;
};

TEST_F(NetPartition, APartitionReadOrCreatedIsExtractedAndDeployedAndAModificationKeepsTheFlags) {
  EXPECT_TRUE(Lire(Partitions(), 5, {Partition(5, u"Langues", 20)}).empty());
  EXPECT_TRUE(Lue(5).EstExtrait);
  EXPECT_TRUE(Lue(5).EstDeployee);
  EXPECT_EQ(Lue(5).NumeroClasse, classe);
  EXPECT_EQ(Lue(5).CouleurParties, 0x00FF8000u);
  EXPECT_FALSE(Recevoir(Partitions(), C, 6, Partition(6, u"Sport", 20)));
  EXPECT_TRUE(Lue(6).EstExtrait);
  EXPECT_TRUE(Lue(6).EstDeployee);
  // Reading has left both flags true, so they are cleared first; a modification that set them
  // again would then show.
  Drapeaux(5, false);
  EXPECT_FALSE(Recevoir(Partitions(), M, 5, Partition(5, u"Langues vivantes", 20)));
  EXPECT_EQ(Lue(5).Nom, u"Langues vivantes");
  EXPECT_FALSE(Lue(5).EstExtrait);
  EXPECT_FALSE(Lue(5).EstDeployee);
  // The flags are never stored.
  const std::string octets = Ecrire(Partitions());
  // Ident 6 is the highest and 2 the number of articles; each record follows its own KArTi, with
  // no bytes for the flags.
  EXPECT_EQ(octets, U32(6) + U32(2) + KArTi + Partition(5, u"Langues vivantes", 20) + KArTi +
                        Partition(6, u"Sport", 20));
}

TEST_F(NetPartition, AClassNotFoundLoadsWithClassZeroAndAnError) {
  const std::vector<std::string> m = Lire(Partitions(), 5, {Partition(5, u"Langues", 77)});
  EXPECT_TRUE(Contient(m, "Article inexistant TXiRessource - IDENT = 77")) << ::testing::PrintToString(m);
  EXPECT_EQ(Lue(5).NumeroClasse, 0u);
}

TEST_F(NetPartition, APartLinkIsThirteenPackedBytes) {
  TNetXi* liens = Table(u"LIENSPARTIE");
  EXPECT_EQ(liens->TailleNetArticle(), 13);
  // 4 + 4 + 4 + 1 = 13 bytes: the ident, both resource idents, then one byte for Obligatoire.
  const std::string lien = U32(4) + U32(21) + U32(22) + Octet(1);
  EXPECT_TRUE(Lire(liens, 4, {lien}).empty());
  TypeLiensPartie l{};
  ASSERT_TRUE(Base->XiLiensPartie()->TryGet(Base->XiLiensPartie()->IdentEnNumero(4), l));
  EXPECT_EQ(l.NumeroRessource1, td1);
  EXPECT_EQ(l.NumeroRessource2, td2);
  EXPECT_TRUE(l.Obligatoire);
  EXPECT_EQ(Ecrire(liens), U32(4) + U32(1) + KArTi + lien);
  // Both parts are required.
  Base->XiLiensPartie()->Vider();
  // Ident 22 exists, so the error for ident 0 can come from the first part alone.
  const std::vector<std::string> m = Lire(liens, 4, {U32(4) + U32(0) + U32(22) + Octet(0)});
  EXPECT_TRUE(Contient(m, "Article inexistant TXiRessource - IDENT = 0")) << ::testing::PrintToString(m);
}

}  // namespace
