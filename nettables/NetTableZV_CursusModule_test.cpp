// The curriculum-shaped net tables, on the modules: the stored article
// field by field, the owner's translation both ways and the visibility
// hooks.
#include "nettables/NetTableZV_CursusModule.h"

#include <gtest/gtest.h>

#include "nettables/testing/EssaiNetTablesZV.h"

using namespace EssaiNetTablesZV;

namespace {

// Each test starts from a base holding one user copy, Durand, kept both as its number (`copie`,
// used in memory) and as its ident (`identCopie`, used in stored articles).
class NetTableModule : public ::testing::Test {
 protected:
  void SetUp() override {
    TypeCopieUtilisateur c{base.base->XiCopieUtilisateur()->GetIdentValide(), 0, u"Durand", 0};
    copie = base.base->XiCopieUtilisateur()->CreerCS(c);
    identCopie = base.base->XiCopieUtilisateur()->NumeroEnIdent(copie);
    // The cast gives null if row 19 holds another class; the fatal check then ends SetUp and the
    // test body is not run.
    table = dynamic_cast<TNetModule*>(base.Table(19));
    ASSERT_NE(table, nullptr);
  }
  TXiModule* Modules() const { return base.base->XiModule(); }
  static std::string Article(uint32_t AIdent, const std::string& ALibelle, const std::string& ACode,
                             uint32_t AIdentProprietaire) {
    return KArTi + U32(AIdent) + Texte(ALibelle) + Texte(ACode) + U32(AIdentProprietaire);
  }

  TBaseEssai base;
  TNetModule* table = nullptr;
  uint32_t copie = 0, identCopie = 0;
};

TEST_F(NetTableModule, TheArticleIsWrittenFieldByFieldWithItsOwnersIdentAndReadBack) {
  EXPECT_EQ(table->ClassName(), u"TNetModule");
  TypeModule m{0, u"Anglais", u"ANG", copie};
  const uint32_t n = Modules()->CreerCS(m);
  const uint32_t ident = Modules()->NumeroEnIdent(n);
  const std::string octets = Ecrire(table);
  // Two numbers come before the articles: here the article's ident and a count of 1. The next test
  // passes 2 and 2 for the idents 1 and 2.
  EXPECT_EQ(octets, U32(ident) + U32(1) + Article(ident, "Anglais", "ANG", identCopie));
  // Emptying the table first proves that the article found below comes from the bytes and not from
  // the creation.
  Modules()->Vider();
  EXPECT_TRUE(Lire(table, octets).empty());
  TypeModule lu{};
  ASSERT_TRUE(Modules()->TryGet(Modules()->IdentEnNumero(ident), lu));
  EXPECT_EQ(lu.Libelle, u"Anglais");
  EXPECT_EQ(lu.Code, u"ANG");
  // The bytes carried `identCopie`; reading has turned it back into the copy's number.
  EXPECT_EQ(lu.Proprietaire, copie);
}

TEST_F(NetTableModule, AnOwnerNamingNoCopyLoadsWithNoOwnerSilently) {
  // Ident 0, and an ident that names no user copy.
  const std::vector<std::string> m =
      Lire(table, U32(2) + U32(2) + Article(1, "Maths", "", 0) + Article(2, "Physique", "PH", 999));
  // The message is evaluated only when the check fails, so `front()` is not reached on an empty
  // list.
  EXPECT_TRUE(m.empty()) << m.front();
  ASSERT_EQ(Modules()->NombreArticles(), 2u);
  for (uint32_t ident : {1u, 2u}) {
    TypeModule lu{};
    ASSERT_TRUE(Modules()->TryGet(Modules()->IdentEnNumero(ident), lu));
    EXPECT_EQ(lu.Proprietaire, 0u);
  }
}

TEST_F(NetTableModule, WritingAnOwnerThatNamesNoCopyIsAnError) {
  struct TCas {
    uint32_t proprietaire;
    bool erreur;
  };
  for (const TCas& c : {TCas{0, false}, TCas{copie, false}, TCas{copie + 40, true}}) {
    TypeModule m{7, u"Anglais", u"ANG", c.proprietaire};
    TypeNetModule net{};
    TRef<IErreur> e;
    table->SerialiserArticle(m, net, e, 1);
    EXPECT_EQ(static_cast<bool>(e), c.erreur) << c.proprietaire;
    // Number 0 and an unknown number both give ident 0; only the error tells them apart.
    EXPECT_EQ(net.IdentProprietaire, c.proprietaire == copie ? identCopie : 0u);
    if (c.erreur) {
      EXPECT_TRUE(Contient(Messages(e), "Numero = " + std::to_string(c.proprietaire)));
    }
  }
}

TEST_F(NetTableModule, ADeletionRemovesTheVisibilityFirstAndACreationInALoadedBaseRecordsIt) {
  TReglesEnregistreuses regles;
  TypeModule m{0, u"Anglais", u"ANG", copie};
  const uint32_t n = Modules()->CreerCS(m);
  // While the base loads, and for a modification, nothing is recorded.
  table->FaireApresNetModificationArticle(C, n);
  table->FaireApresNetModificationArticle(M, n);
  EXPECT_TRUE(regles.Appels.empty());
  // The creation hook reads this state at each call, so the same call that recorded nothing above
  // now records.
  base.net->ActiverEtatBase(ebBaseChargee);
  table->FaireApresNetModificationArticle(C, n);
  table->FaireApresNetModificationArticle(M, n);
  // Comparing the whole list also proves that the modification just before added no call.
  EXPECT_EQ(regles.Appels, std::vector<std::string>{"CreerVisibiliteModule " + std::to_string(n)});
  regles.Appels.clear();
  // A deletion ordered by the server: the visibility goes before the article.
  TRef<IErreur> e;
  // The order names the article by its ident, while the hook is given its number.
  table->TraiterCommandeArticle(S, Modules()->NumeroEnIdent(n), {}, e);
  EXPECT_FALSE(e);
  EXPECT_EQ(regles.Appels, std::vector<std::string>{"SupprimerVisibiliteModule " + std::to_string(n)});
  EXPECT_FALSE(Modules()->Existe(n));
}

}  // namespace
