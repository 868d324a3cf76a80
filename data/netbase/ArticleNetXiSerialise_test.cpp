/*
 * Writes an article of a small town table to bytes and reads it back, checking the exact layout,
 * the refusal of unsuitable sizes and the case of a table that has left the base. The fixture
 * registers the net table and creates one article, which the tests pack.
 */
#include "data/netbase/ArticleNetXiSerialise.h"

#include <gtest/gtest.h>

#include "data/testing/NetBaseEssai.h"
#include "data/testing/NetTablesTest.h"
#include "foundation/serial/FormatSerialisation.h"
#include "foundation/testing/Octets.h"

namespace {

using namespace TestXi;

struct ArticleNetXiSerialise : ::testing::Test {
  ArticleNetXiSerialise() {
    base.Enregistrer(net);
    TypeVille v{0, u"Lyon", 500000, TypeGenreCible::Lieu};
    numero = xi->CreerCS(v);
  }
  ~ArticleNetXiSerialise() override {
    // The net table was built on xi, so it goes first.
    Liberer(net);
    Liberer(xi);
  }
  static std::string Ecrire(TArticleNetXiSerialise* AArticle) {
    Formateur<> w(true);
    TFSComplet::Classe.SerialiserObjet(AArticle, w.f);
    return w.flux->Octets();
  }
  static void Lire(TArticleNetXiSerialise* AArticle, const std::string& AOctets) {
    Formateur<> r(true, AOctets);
    TFSComplet::Classe.DeserialiserObjet(AArticle, r.f);
  }
  TNetBaseEssai base;
  TXiVille* xi = Creer<TXiVille>();
  // Must stay declared after base and xi, since members are initialised in declaration order and
  // this one uses both.
  TNetVille* net = Creer<TNetVille>(&base, xi);
  uint32_t numero = 0;
};

TEST_F(ArticleNetXiSerialise, IdentTailleEtArticleStockeFontLAllerRetour) {
  auto* a = Creer<TArticleNetXiSerialise>(net, numero);
  EXPECT_EQ(a->Ident(), 1u);
  const std::string o = Ecrire(a);
  // Temporary flag, ident, size, then the 76 bytes of the fixed layout.
  ASSERT_EQ(o.size(), 1u + 4 + 4 + 76);
  // Numbers are little-endian: ident 1, then 0x4c, which is 76.
  EXPECT_EQ(o.substr(0, 9), std::string("\0\1\0\0\0\x4c\0\0\0", 9));
  EXPECT_EQ(o.substr(9, 4), std::string("\1\0\0\0", 4));  // the record's ident
  EXPECT_EQ(o.substr(13, 4), std::string("\4\0L\0", 4));
  auto* b = Creer<TArticleNetXiSerialise>(net, 0u);
  Lire(b, o);
  EXPECT_EQ(b->Ident(), 1u);
  EXPECT_EQ(b->NetArticle(), a->NetArticle());
  Liberer(a);
  Liberer(b);
}

TEST_F(ArticleNetXiSerialise, UneTailleQuiNeConvientPasEstRefusee) {
  auto* a = Creer<TArticleNetXiSerialise>(net, numero);
  const std::string o = Ecrire(a);
  struct TCas {
    std::string octets;
  };
  std::string autreTaille = o;
  // The flag takes byte 0 and the ident bytes 1 to 4, so byte 5 is the low byte of the size, which
  // becomes 75.
  autreTaille[5] = 0x4b;
  // Cut at 40 bytes, the stream leaves 31 after the 9-byte header, fewer than 76; cut at 7, it
  // ends inside the size.
  const TCas cas[] = {{autreTaille}, {o.substr(0, 40)}, {o.substr(0, 7)}};
  for (const TCas& c : cas) {
    auto* b = Creer<TArticleNetXiSerialise>(net, 0u);
    EXPECT_THROW(Lire(b, c.octets), EExceptionLectureFichier);
    Liberer(b);
  }
  Liberer(a);
}

TEST_F(ArticleNetXiSerialise, SansLaTableRienNEstEcritApresLaTaille) {
  auto* a = Creer<TArticleNetXiSerialise>(net, numero);
  // The table object still exists, but the article searches the base by name and no longer finds
  // it.
  base.Oublier(u"Villes");
  EXPECT_EQ(a->NetXi(), nullptr);
  EXPECT_EQ(Ecrire(a), std::string("\0\1\0\0\0\x4c\0\0\0", 9));
  Liberer(a);
}

}  // namespace
