// The civility net table: its 16-byte layout and its initial articles (the
// empty civility, the three examples), in full and in search-only mode.
#include "nettables/NetTableZV_Civilite.h"

#include <gtest/gtest.h>

#include "app/translation/Traduction.h"
#include "nettables/ServicesProduitZV.h"
#include "nettables/testing/EssaiNetTablesZV.h"

using namespace EssaiNetTablesZV;

namespace {

// Creates each civility asked for in the table (its name cut to the stored
// capacity) and records the whole name it was given.
class TServiceCiviliteEssai : public TObjetInterfacable, public TOperationsNonDisponibles<IServiceCivilite> {
  ZV_INTERFACES(TObjetInterfacable, IServiceCivilite)
 public:
  explicit TServiceCiviliteEssai(TXiCivilite* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  TRef<IResultat> Creer(const Chaine& ANom, uint32_t& ANumeroCree) override {
    Noms.push_back(ANom);
    if (Refus) {
      // Gives a number along with the error, to check that the caller does not take it for a
      // created civility.
      ANumeroCree = 12;
      return TRef<IResultat>(NouvelleErreurNet(u"Création refusée"));
    }
    if (Echec) throw Exception(u"service injoignable");
    // The constructor cuts the name to 5 characters, while Noms keeps the whole one: "Maître
    // Bâtonnier" is stored as "Maîtr".
    TypeCivilite c{FTable->GetIdentValide(), TypeChaineCourte5(ANom)};
    ANumeroCree = FTable->CreerCS(c);
    return {};
  }
  std::vector<Chaine> Noms;
  bool Refus = false, Echec = false;

 private:
  TXiCivilite* FTable;
};

class NetTableCivilite : public ::testing::Test {
 protected:
  void SetUp() override {
    table = dynamic_cast<TNetCivilite*>(base.Table(2));
    ASSERT_NE(table, nullptr);
    // The service writes into the fixture's own civility table, so a creation requested by the
    // code under test is visible to its next search.
    service = Creer<TServiceCiviliteEssai>(Civilites());
    garde = TRef<TServiceCiviliteEssai>(service);
    base.DefinirService<IServiceCivilite>(service);
  }
  TXiCivilite* Civilites() const { return base.base->XiCivilite(); }
  // The cast gives access to ChercherOuCreerCivilite, which the tests call directly. It gives null
  // if the table has another kind of manager.
  TGestionnaireArticlesInitiauxCivilite* Gestionnaire() const {
    return dynamic_cast<TGestionnaireArticlesInitiauxCivilite*>(table->GestionnaireArticlesInitiaux().get());
  }
  // Bypasses the service, so Noms records only what the code under test asked for. Returns the
  // number, not the ident.
  uint32_t Nouvelle(const Chaine& ANom) {
    TypeCivilite c{Civilites()->GetIdentValide(), TypeChaineCourte5(ANom)};
    return Civilites()->CreerCS(c);
  }

  TBaseEssai base;
  TNetCivilite* table = nullptr;
  TServiceCiviliteEssai* service = nullptr;
  TRef<TServiceCiviliteEssai> garde;
};

TEST_F(NetTableCivilite, TheArticleIsTheIdentThenTheShortStringIn16Bytes) {
  const uint32_t n = Nouvelle(u"Mme");
  const uint32_t ident = Civilites()->NumeroEnIdent(n);
  const std::string octets = Ecrire(table);
  // After the header and the check value come 4 bytes of ident, then the short string: a 2-byte
  // length and 5 units of 2 bytes, 12 in all, hence 16.
  EXPECT_EQ(octets, U32(ident) + U32(1) + KArTi + U32(ident) + ChaineCourte(u"Mme", 5));
  // Emptied first, so that the civility found below is the one read back.
  Civilites()->Vider();
  EXPECT_TRUE(Lire(table, octets).empty());
  TypeCivilite lu{};
  ASSERT_TRUE(Civilites()->TryGet(Civilites()->IdentEnNumero(ident), lu));
  EXPECT_EQ(lu.Nom.EnChaine(), u"Mme");
}

TEST_F(NetTableCivilite, ALongNameIsSearchedOnItsFirstFiveCharactersAndTheServiceGetsItWhole) {
  const uint32_t docteur = Nouvelle(u"Docteur");  // stored as "Docte"
  // "Docteure" is cut to "Docte" for the search and matches the stored "Docteur", so the service
  // is not called.
  EXPECT_EQ(Gestionnaire()->ChercherOuCreerCivilite(false, u"Docteure"), docteur);
  EXPECT_TRUE(service->Noms.empty());
  const uint32_t maitre = Gestionnaire()->ChercherOuCreerCivilite(false, u"Maître Bâtonnier");
  EXPECT_NE(maitre, 0u);
  EXPECT_EQ(service->Noms, std::vector<Chaine>{u"Maître Bâtonnier"});
  // "Maîtresse" is also cut to "Maîtr" and finds the civility created just above, even in
  // search-only mode.
  EXPECT_EQ(Gestionnaire()->ChercherOuCreerCivilite(true, u"Maîtresse"), maitre);
  // An unknown name in search-only mode gives 0, and the unchanged count below shows that nothing
  // was requested.
  EXPECT_EQ(Gestionnaire()->ChercherOuCreerCivilite(true, u"Sire"), 0u);
  EXPECT_EQ(service->Noms.size(), 1u);
}

TEST_F(NetTableCivilite, ARefusedOrFailedCreationGivesNoCivilityAndRaisesNothing) {
  service->Refus = true;
  EXPECT_EQ(Gestionnaire()->ChercherOuCreerCivilite(false, u"Dr"), 0u);
  service->Refus = false;
  service->Echec = true;
  EXPECT_EQ(Gestionnaire()->ChercherOuCreerCivilite(false, u"Pr"), 0u);
  // With the service still failing, the empty civility and the three examples are all attempted;
  // the table stays empty and the empty civility's number is 0.
  table->GererArticlesInitiaux(false);
  EXPECT_EQ(Civilites()->FNumeroArticleVide, 0u);
  EXPECT_EQ(Civilites()->NombreArticles(), 0u);
}

TEST_F(NetTableCivilite, AnEmptyTableGetsTheEmptyCivilityAndTheExamplesInFullModeOnly) {
  ASSERT_FALSE(Traduction(u"SupCivilite/DefautMlle").empty());
  struct TCas {
    bool rechercheSeule;
    bool avecArticle;
    std::vector<Chaine> creees;
  };
  // In the first case the empty civility is created before the examples, yet they still follow:
  // the count that decides on them is the one from before that creation.
  const TCas cas[] = {
      {false, false,
       {u"", Traduction(u"SupCivilite/DefautM"), Traduction(u"SupCivilite/DefautMlle"),
        Traduction(u"SupCivilite/DefautMme")}},
      // A table that held articles gets no example, even without them.
      {false, true, {u""}},
      {true, false, {}},
      {true, true, {}},
  };
  for (const TCas& c : cas) {
    Civilites()->Vider();
    service->Noms.clear();
    if (c.avecArticle) Nouvelle(u"Dr");
    table->GererArticlesInitiaux(c.rechercheSeule);
    // Compares the order too: the empty name first, then the examples in the order of their keys.
    EXPECT_EQ(service->Noms, c.creees) << c.rechercheSeule << c.avecArticle;
    const uint32_t vide = Civilites()->FNumeroArticleVide;
    if (c.rechercheSeule) {
      // The table object is shared by the cases, so 0 here also shows that the number set by an
      // earlier full pass was overwritten.
      EXPECT_EQ(vide, 0u);
    } else {
      TypeCivilite lu{};
      ASSERT_TRUE(Civilites()->TryGet(vide, lu));
      EXPECT_TRUE(lu.Nom.EnChaine().empty());
    }
  }
  // Searching only finds the empty civility a base holds.
  Civilites()->Vider();
  // Created without the service, as if the base had been loaded with it.
  const uint32_t vide = Nouvelle(u"");
  service->Noms.clear();
  table->GererArticlesInitiaux(true);
  EXPECT_EQ(Civilites()->FNumeroArticleVide, vide);
  EXPECT_TRUE(service->Noms.empty());
}

}  // namespace
