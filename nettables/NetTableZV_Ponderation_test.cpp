/*
 * Checks the initial weightings and the stored format against a weighting service whose calls are
 * recorded and can be made to fail. The tests fill the client table, run GererArticlesInitiaux on
 * the network table, then compare the values, the calls and the default number.
 */
#include "nettables/NetTableZV_Ponderation.h"

#include "nettables/testing/TablesReseauEssaiZV.h"

namespace {
using namespace essai_reseau_zv;

class NetPonderation : public TablesReseauEssaiZV {
 protected:
  TNetXi* Ponderations() { return Table(u"PONDERATION"); }
  std::vector<uint32_t> Valeurs() {
    std::vector<uint32_t> v;
    for (uint32_t n : Base->XiPonderation()->NumerosArticles()) {
      TypePonderation p{};
      Base->XiPonderation()->TryGet(n, p);
      v.push_back(p.Valeur);
    }
    return v;
  }
  uint32_t Ajouter(uint32_t AValeur) {
    TypePonderation p{Base->XiPonderation()->GetIdentValide(), AValeur};
    return Base->XiPonderation()->CreerArticle(p);
  }
  uint32_t Defaut() { return Base->XiPonderation()->FNumeroArticleDefaut; }
};

TEST_F(NetPonderation, AnEmptyTableEndsWithTheDefaultThenTheTwelveExamples) {
  Services();
  Ponderations()->GererArticlesInitiaux(false);
  // 36000 leads because the default is settled before the examples are added.
  const std::vector<uint32_t> attendues{36000, 0,     9000,  12000, 18000, 24000, 27000,
                                        45000, 48000, 54000, 60000, 63000, 72000};
  EXPECT_EQ(Valeurs(), attendues);
  EXPECT_EQ(Defaut(), Base->XiPonderation()->NumeroArticleDeValeur(36000));
  EXPECT_NE(Defaut(), 0u);
  EXPECT_FALSE(Base->XiPonderation()->EstSupprimable(Defaut()));
}

TEST_F(NetPonderation, ATableWithArticlesGetsOnlyTheDefaultAndSearchOnlyCreatesNone) {
  struct TCas {
    const char* nom;
    std::vector<uint32_t> avant;
    bool chercherSeulement;
    std::vector<uint32_t> apres;
    std::vector<std::string> appels;
    bool defautTrouve;
  };
  // The examples hook takes no search-only flag and would create, so the empty search-only row
  // shows that it is not run.
  const TCas cas[] = {
      {"articles, default missing", {18000}, false, {18000, 36000}, {"Creer 36000"}, true},
      {"articles, default present", {36000, 9000}, false, {36000, 9000}, {}, true},
      {"search only, empty", {}, true, {}, {}, false},
      {"search only, default present", {36000}, true, {36000}, {}, true},
  };
  for (const TCas& c : cas) {
    // The rows share one fixture, so articles and recorded calls are cleared between them.
    Base->XiPonderation()->Vider();
    Services()->Appels.clear();
    for (uint32_t v : c.avant) Ajouter(v);
    Ponderations()->GererArticlesInitiaux(c.chercherSeulement);
    EXPECT_EQ(Valeurs(), c.apres) << c.nom;
    EXPECT_EQ(Services()->Appels, c.appels) << c.nom;
    EXPECT_EQ(Defaut() != 0, c.defautTrouve) << c.nom;
  }
}

TEST_F(NetPonderation, AFailingServiceLeavesTheDefaultMissing) {
  Services()->EnEchec = true;
  EXPECT_NO_THROW(Ponderations()->GererArticlesInitiaux(false));
  EXPECT_EQ(Defaut(), 0u);
  // One call for the default plus twelve for the examples: a failure does not stop the ones after
  // it.
  EXPECT_EQ(Services()->Appels.size(), 13u);  // each weighting asked once
  EXPECT_TRUE(Valeurs().empty());
}

TEST_F(NetPonderation, AnArticleIsEightRawBytes) {
  const uint32_t n = Ajouter(45000);
  const uint32_t ident = Base->XiPonderation()->NumeroEnIdent(n);
  EXPECT_EQ(Ecrire(Ponderations()), U32(ident) + U32(1) + KArTi + U32(ident) + U32(45000));
  Base->XiPonderation()->Vider();
  EXPECT_TRUE(Lire(Ponderations(), 9, {U32(9) + U32(12000)}).empty());
  EXPECT_EQ(Valeurs(), std::vector<uint32_t>{12000});
  // Ident and value lead to the same article, so the stored ident 9 was kept.
  EXPECT_EQ(Base->XiPonderation()->IdentEnNumero(9), Base->XiPonderation()->NumeroArticleDeValeur(12000));
}

}  // namespace
