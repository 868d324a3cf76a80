// The web-publication settings and the external files of older bases: the
// layouts by version and their fixed blocks.
#include <gtest/gtest.h>

#include "nettables/NetTableZV_FichierExterneAnciennes.h"
#include "nettables/NetTableZV_PublicationSurInternetAnciennes.h"
#include "nettables/testing/AnciennesEssai.h"

namespace {
using namespace EssaiNetTablesZV;

TEST(NetPublicationAncienne, BothOlderLayoutsRead560ByteBlocks) {
  TBaseAncienneEssai essai;
  struct Cas {
    uint32_t V, S, R;
    const char16_t* Classe;
  };
  // The three numbers begin the base's version. 7.0.98 still takes the older class and 7.0.99 the
  // current one, which puts the limit exactly at 99.
  const Cas cas[] = {{6, 0, 5, u"TNetPublicationSurInternetAvant7_0_0"},
                     {7, 0, 98, u"TNetPublicationSurInternetAvant8_0_0"},
                     {7, 0, 99, u"TNetPublicationSurInternet"}};
  // A short string takes a length byte plus its full capacity, so the sum is 4 + 4 + 32 + 4 + 256
  // + 256 + 4 = 560, the last byte being padding.
  const std::string article = U32(7) + U32(3) + ChaineCourteAnsi("Couleur", 31) + U32(2) +
                              ChaineCourteAnsi("#FF0000", 255) + ChaineCourteAnsi("#00FF00", 255) +
                              O8(TypeHttpColor) + O8(1) + O8(1) + O(1);
  ASSERT_EQ(article.size(), 560u);
  for (const Cas& c : cas) {
    TNetXi* t = essai.Table(53, c.V, c.S, c.R);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(essai.classe, c.Classe);
    EXPECT_EQ(t->ClassType()->ClassName(), Chaine(c.Classe));
    EXPECT_NE(t->GestionnaireArticlesInitiaux(), nullptr);
    // The current layout is not this fixed block, so only the choice of its class is checked.
    if (c.R == 99) continue;
    EXPECT_EQ(t->InfosArticle().TailleNetArticle, 560);
    essai.base->XiPublicationSurInternet()->Vider();
    // A kind beyond the last one drops its article.
    std::string horsBornes = article;
    // The second article gets its own ident, 8, so that it cannot be confused with the first;
    // offset 556 is the kind's byte, and 16 is one above the last kind.
    horsBornes.replace(0, 4, U32(8));
    horsBornes[556] = 16;
    // A message is expected, yet the valid article before the bad one must stay.
    EXPECT_FALSE(Lire(t, U32(8) + U32(2) + article + horsBornes).empty());
    TXiPublicationSurInternet* table = essai.base->XiPublicationSurInternet();
    ASSERT_EQ(table->NombreArticles(), 1u);
    TypePublicationSurInternet p{};
    ASSERT_TRUE(table->TryGet(table->IdentEnNumero(7), p));
    EXPECT_EQ(p.IdentPere, 3u);
    EXPECT_EQ(p.Nom, u"Couleur");
    EXPECT_EQ(p.Indice, 2u);
    EXPECT_EQ(p.Valeur, u"#FF0000");
    EXPECT_EQ(p.ValeurParDefaut, u"#00FF00");
    EXPECT_EQ(p.TypeVariable, TypeHttpColor);
    EXPECT_TRUE(p.Publie);
    EXPECT_TRUE(p.Modifie);
  }
}

TEST(NetFichiersExternesAnciens, A703BaseReads338ByteBlocksWithoutCheckValue) {
  TBaseAncienneEssai essai;
  TNetXi* t = essai.Table(1, 7, 0, 3);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(essai.classe, u"TNetTableFichiersExterneAvant8_0_0");
  EXPECT_EQ(t->InfosArticle().TailleNetArticle, 338);
  EXPECT_FALSE(t->InfosArticle().GestionCanaryArticle);
  // A path of 255 characters is read whole.
  const std::string chemin = "Documents/" + std::string(240, 'a') + ".rtf\xE9";
  // 10 + 240 + 5 = 255: the accented letter is the single ANSI byte E9, although it is compared
  // below as a Unicode character.
  ASSERT_EQ(chemin.size(), 255u);
  // 4 + 4 + 256 + 8 + 66 = 338. The size is a little-endian 64-bit value, 0x1000 + 0x100000000, so
  // a read cut to 32 bits would show. Its literal needs the explicit length 8 because it contains
  // zero bytes.
  const std::string article = U32(5) + U32(2) + ChaineCourteAnsi(chemin, 255) +
                              std::string("\x00\x10\x00\x00\x01\x00\x00\x00", 8) +
                              ChaineCourteAnsi("d41d8cd98f00b204e9800998ecf8427e", 65);
  ASSERT_EQ(article.size(), 338u);
  EXPECT_TRUE(Lire(t, U32(5) + U32(1) + article).empty());
  TXiFichierExterne* fichiers = essai.base->XiFichierExterne();
  TypeFichierExterne f{};
  ASSERT_TRUE(fichiers->TryGet(fichiers->IdentEnNumero(5), f));
  EXPECT_EQ(f.Genre, 2u);
  EXPECT_EQ(f.CheminRelatif, u"Documents/" + Chaine(240, u'a') + u".rtfé");
  EXPECT_EQ(f.Taille, 0x100001000ll);
  EXPECT_EQ(f.Checksum, u"d41d8cd98f00b204e9800998ecf8427e");
  // From 7.0.99 the current layout.
  essai.Table(1, 7, 0, 99);
  EXPECT_EQ(essai.classe, u"TNetTableFichiersExternes");
}

}  // namespace
