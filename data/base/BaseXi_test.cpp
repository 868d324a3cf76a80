/*
 * Checks how a base is built, how it finds its tables, how it opens transactions on them and when
 * its publisher speaks. The fixtures derive from a small shared test base and add a witness table,
 * recorded construction steps, records with impossible references and a switchable simulation
 * state. Each test creates its base with Creer, which runs the whole instantiation, and ends by
 * freeing it with Liberer.
 */
#include "data/base/BaseXi.h"

#include <gtest/gtest.h>

#include "data/testing/BaseTest.h"
#include "foundation/object/TypeInfoDescribe.h"

namespace {

using namespace TestXi;

// A table that notes, when it declares its references, what the base holds.
class TXiTemoin : public TXiPays {
 public:
  // Only keeps the pointer: the base is still creating its tables at this point, so its contents
  // are read later, in DeclarerReferences.
  explicit TXiTemoin(TBaseXi* ABase) : FBase(ABase) {}
  // The values are copied at the moment of the call, because reading the finished base afterwards
  // could not show whether the tables and genres came before the declarations.
  void DeclarerReferences() override {
    FNombreTablesVues = FBase->NombreTables();
    FGenreLieuVu = FBase->InfoParGenre()->TableDuGenre(TypeInfo<TypeGenreCible>(), 1);
    FInfoParGenreRecue = FInfoParGenre;
    TXiPays::DeclarerReferences();
  }
  TBaseXi* FBase;
  int32_t FNombreTablesVues = 0;
  TXiClientServeur_* FGenreLieuVu = nullptr;
  TAssocParGenreValeurEtTable* FInfoParGenreRecue = nullptr;
};

// Wraps the shared test base: each override notes its step, and three of them then let the parent
// create its usual contents.
class TBaseTemoin : public TBaseXiTest {
 public:
  TXiTemoin* Temoin = nullptr;
  TXiPays* AutrePays = nullptr;
  std::vector<Chaine> FEtapes;

 protected:
  void InstancierParametresBase() override {
    FEtapes.push_back(u"parametres");
    TBaseXiTest::InstancierParametresBase();
  }
  void InstancierTables() override {
    FEtapes.push_back(u"tables");
    // Added first, so that it would see a single table if references were declared as each table
    // is added, instead of 5 once all are there.
    AjouterTable(Temoin = Creer<TXiTemoin>(this));
    TBaseXiTest::InstancierTables();
    // Same class as the parent's Pays and added after it, which lets the lookups by class show
    // which of the two wins.
    AjouterTable(AutrePays = Creer<TXiPays>());
  }
  void InstancierInfoParGenre() override {
    FEtapes.push_back(u"genres");
    TBaseXiTest::InstancierInfoParGenre();
  }
  void InstancierRequetes() override {
    FEtapes.push_back(u"requetes");
    AjouterRequete(Creer<TRequetesXi>());
  }
  void InstancierRequetesVisu() override {
    FEtapes.push_back(u"visu");
    AjouterRequete(Creer<TRequetesVisu>());
  }
};

// A transactional side whose simulation state the test sets.
class TBaseTransTest : public TObjetInterfacable, public virtual IBaseTrans {
  ZV_INTERFACES(TObjetInterfacable, IBaseTrans)
 public:
  TBaseTransTest() : TObjetInterfacable(true) {}
  TRef<ITransactionBase> CreerTransaction(bool) override { return nullptr; }
  bool EnSimulation() override { return FSimulation; }
  // Changed directly by the test; the base reads it through EnSimulation at each notification.
  bool FSimulation = false;
};

TEST(BaseXi, ConstructionDansLOrdre) {
  auto* b = Creer<TBaseTemoin>();
  EXPECT_EQ(b->FEtapes, (std::vector<Chaine>{u"parametres", u"tables", u"genres", u"requetes", u"visu"}));
  // The three tables of the shared test base, plus the witness before them and the second country
  // table after them.
  EXPECT_EQ(b->NombreTables(), 5);
  EXPECT_EQ(b->NombreParametresBase(), 1);
  // References are declared once every table and genre exists.
  EXPECT_EQ(b->Temoin->FNombreTablesVues, 5);
  EXPECT_EQ(b->Temoin->FGenreLieuVu, b->Lieux);
  EXPECT_EQ(b->Temoin->FInfoParGenreRecue, b->InfoParGenre());
  EXPECT_EQ(b->Lieux->Referencements().size(), 2u);
  EXPECT_EQ(b->ParametresBaseDeNom(u"TST"), b->Parametres);
  EXPECT_EQ(b->ParametresBaseDeNom(u"XYZ"), nullptr);
  Liberer(b);
}

// Records whose reference attributes cannot be honoured: a table that the
// base does not hold, a field that is not a Cardinal.
struct TypeRenvoiEgare {
  // No TXiRegion table is ever added to the base, so this reference has no target.
  uint32_t Ident;
  uint32_t NumeroRegion;
};
ZV_ENREGISTREMENT(TypeRenvoiEgare, (Ident), (NumeroRegion, Reference(u"TXiRegion")))
struct TypeRenvoiLarge {
  uint32_t Ident;
  // The target table exists here; only the 16-bit width of the field makes the reference
  // unacceptable.
  uint16_t NumeroPays;
};
ZV_ENREGISTREMENT(TypeRenvoiLarge, (Ident), (NumeroPays, ReferenceParIdent(u"TXiPays")))
class TXiRenvoiEgare : public TXiClientServeur<TypeRenvoiEgare> {};
class TXiRenvoiLarge : public TXiClientServeur<TypeRenvoiLarge> {};

// The faulty table comes after the usual ones, so the refusal comes from its own record and not
// from tables still to be added.
template <class TTable>
class TBaseAvecRenvoi : public TBaseXiTest {
 protected:
  void InstancierTables() override {
    TBaseXiTest::InstancierTables();
    AjouterTable(Creer<TTable>());
  }
};

TEST(BaseXi, UneReferenceDeclareeQuiNeMeneNullePartEstRefuseeALaConstruction) {
  struct Cas {
    // A plain function pointer, so that each base is built only when called, inside the try block.
    TBaseXi* (*Creation)();
    const char16_t* Message;
  };
  const Cas cas[] = {
      {[]() -> TBaseXi* { return Creer<TBaseAvecRenvoi<TXiRenvoiEgare>>(); },
       u"Référence déclarée vers une table inconnue : TXiRenvoiEgare.NumeroRegion -> TXiRegion"},
      {[]() -> TBaseXi* { return Creer<TBaseAvecRenvoi<TXiRenvoiLarge>>(); },
       u"Référence déclarée sur un champ qui n'est pas un Cardinal : TXiRenvoiLarge.NumeroPays -> TXiPays"},
  };
  for (const Cas& c : cas) {
    try {
      Liberer(c.Creation());
      // Reached only if the construction did not throw. It records the failure without leaving the
      // loop, so the other case still runs.
      ADD_FAILURE() << "built";
    } catch (const EExceptionReferenceDeclaree& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
  }
  // The references of the places come from their record's attributes alone.
  auto* b = Creer<TBaseXiTest>();
  // An ASSERT, not an EXPECT: the next lines index both elements and must not run on a shorter
  // list.
  ASSERT_EQ(b->Lieux->Referencements().size(), 2u);
  EXPECT_EQ(b->Lieux->Referencements()[0]->ToString(), u"TXiLieu : (null_ok) NumeroPays -> TXiPays");
  EXPECT_EQ(b->Lieux->Referencements()[1]->ToString(), u"TXiLieu : (null_ok) NumeroVoisin -> TXiLieu");
  Liberer(b);
}

TEST(BaseXi, TablesParClasse) {
  auto* b = Creer<TBaseTemoin>();
  EXPECT_EQ(b->TableDuRang(0), b->Temoin);
  EXPECT_EQ(b->TableDeClasse<TXiLieu>(), b->Lieux);
  // The lookup uses the exact dynamic type, so the witness is found under its own class although
  // it derives from TXiPays.
  EXPECT_EQ(b->TableDeClasse<TXiTemoin>(), b->Temoin);
  // A second table of one class replaces the first in the association.
  EXPECT_EQ(b->TableDeClasse<TXiPays>(), b->AutrePays);
  EXPECT_EQ(b->TableDeClasse<TXiSansIdent>(), nullptr);
  // The last table whose class derives from the class asked.
  EXPECT_EQ(b->TableDeriveeDe<TXiPays>(), b->AutrePays);
  // The walk goes from the end of the list and passes over the plain country tables, which are not
  // of the derived class, before it reaches the witness at position 0.
  EXPECT_EQ(b->TableDeriveeDe<TXiTemoin>(), b->Temoin);
  EXPECT_EQ(b->TableDeriveeDe<TXiSansIdent>(), nullptr);
  b->RegisterObject<TXiLieu>(b->Lieux);
  EXPECT_EQ(b->GetObject<TXiLieu>(), b->Lieux);
  // An object is found only under the type it was registered with; another type gives nullptr.
  EXPECT_EQ(b->GetObject<TXiNote>(), nullptr);
  b->CreerPays(u"France");
  b->Vider();
  EXPECT_EQ(b->Pays->NombreArticles(), 0u);
  Liberer(b);
}

TEST(BaseXi, ChaqueTableRecoitUnNiveauDeTransaction) {
  auto* b = Creer<TBaseXiTest>();
  TypeTransactionBaseXi t = TSetupBaseXi::InitTransaction(b);
  ASSERT_EQ(t.FTransactions.size(), 3u);
  // The levels follow the table order: TXiLieu is the second table, so it has index 1.
  EXPECT_EQ(t.FTransactions[1].FXi, b->Lieux);
  for (auto& x : t.FTransactions) EXPECT_EQ(x.FXi->NBDemandesTransaction(), 1u);
  b->CreerPays(u"France");
  // Rolling back each requested level removes the country created since and leaves the table out
  // of transaction.
  for (auto& x : t.FTransactions) x.Rollback();
  EXPECT_EQ(b->Pays->NombreArticles(), 0u);
  EXPECT_FALSE(b->Pays->EnTransaction());
  Liberer(b);
}

struct Ecouteur {
  std::vector<std::vector<Chaine>> FRecus;
  // Copies the pieces of the path, so they can be compared after the notification has returned.
  void Recevoir(TPublisher*, TypeResteChemin AReste, void*) { FRecus.emplace_back(AReste.begin(), AReste.end()); }
};

TEST(BaseXi, PublisherCompteLesAbonnementsEtSeTaitEnSimulation) {
  auto* b = Creer<TBaseXiTest>();
  TPublisherBaseXi* pub = b->Publisher();
  EXPECT_FALSE(b->EnSimulation());
  EXPECT_EQ(TPublisherBaseXi::EvenementXiCS(b->Lieux, cNotifApresModification, 12),
            (TypeCheminEvenement{u"XICS", u"TXiLieu", u"ApresModification", u"12"}));
  EXPECT_EQ(TPublisherBaseXi::EvenementXiCS(nullptr, cNotifGenerique, 0), (TypeCheminEvenement{u"XICS"}));
  Ecouteur racine, pays;
  pub->AbonnerATout(TypeCallbackNotification::De<&Ecouteur::Recevoir>(&racine));
  // No table subscription counted: the root subscriber hears nothing.
  pub->NotifierXiCS(b->Lieux, cNotifApresCreation, nullptr, 1);
  EXPECT_TRUE(racine.FRecus.empty());
  auto cp = TypeCallbackNotification::De<&Ecouteur::Recevoir>(&pays);
  EXPECT_TRUE(pub->AbonnerXiCS(b->Pays, cNotifGenerique, 0, cp));
  // The same callback on the same event is refused and not counted again, which is why a single
  // unsubscription later brings the count to 0.
  EXPECT_FALSE(pub->AbonnerXiCS(b->Pays, cNotifGenerique, 0, cp));
  EXPECT_EQ(pub->NbAbonnements(b->Pays), 1);
  pub->NotifierXiCS(b->Lieux, cNotifApresCreation, nullptr, 1);  // not counted for this table
  EXPECT_TRUE(racine.FRecus.empty());
  pub->NotifierXiCS(b->Pays, cNotifApresCreation, nullptr, 3);
  // A subscriber receives what follows its own path: XICS and TXiPays are removed here, while the
  // root subscriber gets all four pieces.
  EXPECT_EQ(pays.FRecus, (std::vector<std::vector<Chaine>>{{u"ApresCreation", u"3"}}));
  EXPECT_EQ(racine.FRecus, (std::vector<std::vector<Chaine>>{{u"XICS", u"TXiPays", u"ApresCreation", u"3"}}));
  // In simulation nothing is heard.
  auto* trans = Creer<TBaseTransTest>();
  TSetupBaseXi::SetBaseTrans(b, TRef<IBaseTrans>(trans));
  trans->FSimulation = true;
  EXPECT_TRUE(b->EnSimulation());
  pub->NotifierXiCS(b->Pays, cNotifApresCreation, nullptr, 4);
  // Still the one notification from before the simulation; article 4 was not delivered.
  EXPECT_EQ(pays.FRecus.size(), 1u);
  TSetupBaseXi::SetBaseTrans(b, nullptr);
  // FSimulation is still true, but a base without transactional side is never in simulation.
  EXPECT_FALSE(b->EnSimulation());
  // A subscription without table counts for every table.
  EXPECT_TRUE(pub->DesabonnerXiCS(b->Pays, cNotifGenerique, 0, cp));
  EXPECT_EQ(pub->NbAbonnements(b->Pays), 0);
  Ecouteur tout;
  // Counted under the nullptr key, which NotifierXiCS checks beside the table's own count; the
  // event on Lieux passes although Lieux itself has no subscription.
  EXPECT_TRUE(pub->AbonnerXiCS(nullptr, cNotifGenerique, 0, TypeCallbackNotification::De<&Ecouteur::Recevoir>(&tout)));
  pub->NotifierXiCS(b->Lieux, cNotifApresSuppression, nullptr, 2);
  EXPECT_EQ(tout.FRecus, (std::vector<std::vector<Chaine>>{{u"TXiLieu", u"ApresSuppression", u"2"}}));
  Liberer(b);
}

}  // namespace
