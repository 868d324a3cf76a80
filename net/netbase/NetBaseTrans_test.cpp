/*
 * Drives a network base through nested transactions and checks where its changes end up. Table
 * writes, block setters and explicit commands join the innermost open transaction; a commit hands
 * them one level up, and the outermost commit passes them on to the notifier's queue or, if one is
 * set, to the diffusion callback. A rollback undoes tables and blocks and frees the commands. The
 * small classes at the top give the base one table, one block and a command that counts its live
 * instances, so ownership can be checked after each path, failures included.
 */
#include "net/netbase/NetBaseTrans.h"

#include <gtest/gtest.h>

#include <tuple>

#include "data/netbase/NetXi.h"
#include "net/commandes/CommandeModification.h"
#include "foundation/object/Enregistrement.h"
#include "foundation/object/TypeInfoDescribe.h"
#include "net/orders/NetNotifiantReseau.h"
#include "net/orders/OrdreReseau.h"
#include "net/services/ServiceInvocable.h"

namespace EssaiNetBaseTrans {
struct TypeCompte {
  uint32_t Ident;
  uint32_t Solde;
};
// The record is 8 bytes, Ident at offset 0 and Solde at 4. These numbers must follow the struct: a
// third uint32_t would need offset 8 and a size of 12.
ZV_ENREGISTREMENT_FIXE(TypeCompte, 8, (Ident, 0, EstIdent()), (Solde, 4))
class TXiCompte : public TXiClientServeur<TypeCompte> {};
}  // namespace EssaiNetBaseTrans
ZV_TYPEINFO(EssaiNetBaseTrans::TypeCompte);

namespace {

using namespace EssaiNetBaseTrans;

// Stays at namespace scope because the lists made by ListeEssai keep its address; it serves there
// both as the writing class and as the one reading class.
const TClasseNetFormatter KFormatTrans{u"TFormatTrans", 2120, PMV_ZV};

TRef<TListeNetFormatterClass> ListeEssai() {
  return TRef<TListeNetFormatterClass>(
      Creer<TListeNetFormatterClass>(&KFormatTrans, std::vector<const TClasseNetFormatter*>{&KFormatTrans}));
}

// A command of modification; it counts how many are alive.
class TCommandeTrans : public TCommandeReseau {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TCommandeTrans, TClasseOrdreReseau>)
 public:
  // Raised here and lowered in the destructor, so a count of 0 after a commit, rollback or
  // exception shows that the base freed the commands it was handed.
  TCommandeTrans() { ++Vivantes; }
  ~TCommandeTrans() override { --Vivantes; }
  void TraiterOrdre(TRef<IResultat>& AResultat) override { AResultat = nullptr; }
  // Shared by the tests of the process, hence the reset before each test that reads it.
  static inline int Vivantes = 0;
};
const TClasseDe<TCommandeTrans, TClasseOrdreReseau> TCommandeTrans::Classe{u"TCommandeTrans", &TCommandeReseau::Classe};

// A list of one new command.
TCommandesBase UneCommande() {
  // Built anew for each call, because CommitCommandes takes the command over and frees it even
  // when it throws.
  TCommandesBase r;
  r.push_back(CreerPossede<TCommandeTrans>());
  return r;
}

// A block of one value whose setter follows the blocks' pattern.
class TParametresTrans : public TParametresBase {
 public:
  TParametresTrans() : TParametresBase(u"TRANS") {}
  // Resets to 0 while a new block starts at 1, so a test that finds 1 again after a rollback has
  // seen a restored value and not a reset.
  void Initialiser() override { Valeur = 0; }
  void TraiterCommandeModification(int32_t, const TDictionnaireParametres&) override {}
  void SetValeur(int32_t AValeur) {
    // Setting the current value again is no change: it returns before the transaction is
    // consulted, and no command is emitted.
    if (AValeur == Valeur) return;
    // Must come before the assignment: the transaction has to keep the old value. Called after it,
    // a rollback from 7 would put back 7 instead of 1.
    VerifierTransaction();
    Valeur = AValeur;
    // Emits the setter as a method index and its argument, for example 3 with 7; this is what the
    // diffusion test reads back.
    if (!GestionLocale()) NetModifier(KIndiceSetValeur, {MakeInteger(AValeur)}, false);
  }
  static constexpr int32_t KIndiceSetValeur = 3;
  int32_t Valeur = 1;
};
class TNetParametresTrans : public TNetParametresBase {
 public:
  TNetParametresTrans(TObjetInterfacable* ANetBase, TParametresTrans* ABloc) : TNetParametresBase(ANetBase, ABloc), FBloc(ABloc) {}
  // Lire must read in this same order, the base class's part and then the value.
  void Ecrire(IFormatter* AFormatter) override {
    TNetParametresBase::Ecrire(AFormatter);
    AFormatter->Write(FBloc->Valeur);
  }
  void Lire(IFormatter* AFormatter) override {
    TNetParametresBase::Lire(AFormatter);
    AFormatter->Read(FBloc->Valeur);
  }
  // The same block as the base class was given, kept under its own type to reach Valeur. It is
  // borrowed: the net base frees it.
  TParametresTrans* FBloc;
};

class TBaseXiComptes : public TBaseXi {
 public:
  TBaseXiComptes() : TBaseXi(0) {}
  void InstancierTables() override {}
};

// A single-file base of accounts and one parameter block.
class TNetBaseComptes : public TNetBaseMonoFichier {
 public:
  explicit TNetBaseComptes(TBaseXi* ABaseXi = nullptr) : TNetBaseMonoFichier(0, ABaseXi, 0, ListeEssai()) {}
  ~TNetBaseComptes() override {
    // The net data were built on raw pointers to Comptes and Parametres, so they are dropped
    // before those objects are freed.
    OublierNetDonnees();
    Liberer(Comptes);
    Liberer(Parametres);
  }
  void CreerNetDonnees() override {
    // Wraps the block and the table that already exist as members; it creates neither, so their
    // contents do not depend on this call.
    AjouterNetParametresBase(::Creer<TNetParametresTrans>(this, Parametres));
    AjouterNetDonneeMF(::Creer<TNetXiEnregistrement>(this, u"Comptes", Comptes, nullptr, true));
  }
  // Returns the row number, which GetContenu_, Get and ModifierCS take. It is not the ident, which
  // NumeroEnIdent gives from it.
  uint32_t NouveauCompte(uint32_t ASolde) {
    TypeCompte c{0, ASolde};
    return Comptes->CreerCS(c);
  }
  TXiCompte* Comptes = ::Creer<TXiCompte>();
  TParametresTrans* Parametres = ::Creer<TParametresTrans>();
};

class NetBaseTrans : public ::testing::Test {
 protected:
  void SetUp() override {
    TCommandeTrans::Vivantes = 0;
    base = ::Creer<TNetBaseComptes>();
    // No command file is open in these tests, so a commit that tried to save would fail; the write
    // failure test turns saving back on.
    base->SetSauverModifications(false);
    notifiant.CommencerTraitementReseau();
    base->SetNotifiantReseau(&notifiant);
  }
  // The notifier frees what it still holds; nothing is sent.
  void TearDown() override { Liberer(base); }
  // A member of the fixture, so it is still there when TearDown frees the base that holds its
  // address.
  TNetNotifiantReseau notifiant{1000, 0, 1000};
  TNetBaseComptes* base = nullptr;
};

TEST_F(NetBaseTrans, ASubTransactionHandsItsCommandsToItsMotherAndOnlyTheOutermostCommitQueuesThem) {
  // The argument says whether the transaction is a simulation; false opens an ordinary one.
  TRef<ITransactionBase> mere = base->CreerTransaction(false);
  // The daughter becomes the current transaction, so the two commands below go to her although the
  // mother is still open.
  TRef<ITransactionBase> fille = mere->CreerSousTransaction();
  EXPECT_EQ(fille->GetTransactionMere().get(), mere.get());
  EXPECT_EQ(base->GetTransactionCourante().get(), fille.get());
  base->GestionCommande(::Creer<TCommandeTrans>(), false);
  base->GestionCommande(::Creer<TCommandeTrans>(), false);
  fille->Commit();
  EXPECT_EQ(base->GetTransactionCourante().get(), mere.get());
  // Both commands have moved up to the mother, and the queue is still empty because she has not
  // committed.
  EXPECT_EQ(dynamic_cast<TNetTransaction*>(mere.get())->NombreCommandes(), 2u);
  EXPECT_EQ(notifiant.EnAttente(), 0u);
  mere->Commit();
  EXPECT_EQ(base->GetTransactionCourante(), nullptr);
  EXPECT_EQ(notifiant.EnAttente(), 2u);
}

TEST_F(NetBaseTrans, ACommandOutsideATransactionIsQueuedAtOnce) {
  base->GestionCommande(::Creer<TCommandeTrans>(), false);
  EXPECT_EQ(notifiant.EnAttente(), 1u);
  // Forced writing while modifications are not saved: the command is
  // written (nowhere to write here: it fails) and never sent.
  EXPECT_THROW(base->GestionCommande(::Creer<TCommandeTrans>(), true), EExceptionArretServeurNecessaire);
  EXPECT_EQ(notifiant.EnAttente(), 1u);
  // Two commands were made and one is alive, the queued one: GestionCommande frees the command it
  // was given even when the write throws.
  EXPECT_EQ(TCommandeTrans::Vivantes, 1);
}

TEST_F(NetBaseTrans, AForgottenSubTransactionRollsBothBackAndRaises) {
  // Created before any transaction, so this account must survive the rollback with its balance of
  // 10.
  const uint32_t n = base->NouveauCompte(10);
  TRef<ITransactionBase> mere = base->CreerTransaction(false);
  // The row is changed through a copy and ModifierCS, not in place, so that the table can record
  // the old contents.
  TypeCompte c = *static_cast<const TypeCompte*>(base->Comptes->GetContenu_(n));
  c.Solde = 20;
  base->Comptes->ModifierCS(n, c);
  TRef<ITransactionBase> fille = mere->CreerSousTransaction();
  base->NouveauCompte(30);
  base->GestionCommande(::Creer<TCommandeTrans>(), false);
  try {
    // The daughter is still open, so the mother's commit is turned into a rollback of both levels.
    mere->Commit();
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"GestionOubliFinTransaction");
  }
  EXPECT_EQ(base->GetTransactionCourante(), nullptr);
  // The account of 30 is gone and the first one remains, back from 20 to 10.
  EXPECT_EQ(base->Comptes->NombreArticles(), 1u);
  EXPECT_EQ(static_cast<const TypeCompte*>(base->Comptes->GetContenu_(n))->Solde, 10u);
  EXPECT_EQ(TCommandeTrans::Vivantes, 0);
  EXPECT_EQ(notifiant.EnAttente(), 0u);
  // The reference held here keeps the daughter's object alive after the rollback, so that her
  // state can still be asked.
  EXPECT_TRUE(dynamic_cast<TNetTransaction*>(fille.get())->Terminee());
}

TEST_F(NetBaseTrans, EndingATransactionTwiceIsRefusedAndChangesNothing) {
  TRef<ITransactionBase> premiere = base->CreerTransaction(false);
  premiere->Commit();
  TRef<ITransactionBase> seconde = base->CreerTransaction(false);
  // Makes a wrongly applied ending visible: if the refused Rollback reached the current
  // transaction, the final count would be 0 instead of 1.
  base->NouveauCompte(5);
  for (auto fin : {&ITransactionBase::Commit, &ITransactionBase::Rollback}) {
    try {
      (premiere.get()->*fin)();
      FAIL() << "no exception";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"Fin d'une transaction déjà terminée");
    }
  }
  EXPECT_EQ(base->GetTransactionCourante().get(), seconde.get());
  seconde->Commit();
  EXPECT_EQ(base->Comptes->NombreArticles(), 1u);
}

TEST_F(NetBaseTrans, RollingBackFreesTheCommandsAndUndoesTheTablesAndTheParameters) {
  TRef<ITransactionBase> t = base->CreerTransaction(false);
  base->NouveauCompte(1);
  base->Parametres->SetValeur(7);
  base->GestionCommande(::Creer<TCommandeTrans>(), false);
  TRef<ITransactionBase> fille = t->CreerSousTransaction();
  base->Parametres->SetValeur(8);  // kept once per transaction: the mother keeps 1
  fille->Commit();
  t->Rollback();
  EXPECT_EQ(base->Comptes->NombreArticles(), 0u);
  // The value went 1, 7, 8. The daughter's commit settles nothing for the mother, whose rollback
  // returns to the value before her own first change, 1 and not 7.
  EXPECT_EQ(base->Parametres->Valeur, 1);
  EXPECT_EQ(TCommandeTrans::Vivantes, 0);
  EXPECT_EQ(notifiant.EnAttente(), 0u);
}

TEST_F(NetBaseTrans, ASimulationAndEverythingUnderItLockTheLocalServicesUntilTheyEnd) {
  TRef<ITransactionBase> normale = base->CreerTransaction(false);
  EXPECT_FALSE(base->EnSimulation());
  EXPECT_TRUE(base->NetModifierAutorise());
  TRef<ITransactionBase> simulation = base->CreerTransactionSimulation();
  TRef<ITransactionBase> fille = simulation->CreerSousTransaction();
  EXPECT_TRUE(fille->GetPourSimulation());
  EXPECT_TRUE(base->EnSimulation());
  EXPECT_FALSE(base->NetModifierAutorise());
  // One lock for the simulation and one for its daughter; the ordinary transaction below them
  // takes none.
  EXPECT_EQ(base->VerrousServicesLocaux(), 2u);
  fille->Commit();
  EXPECT_EQ(base->VerrousServicesLocaux(), 1u);
  EXPECT_TRUE(base->EnSimulation());
  // Ends the simulation and stops there: the ordinary transaction under it becomes current again
  // and can still commit.
  base->RollbackSiSimulation();
  EXPECT_EQ(base->VerrousServicesLocaux(), 0u);
  EXPECT_EQ(base->GetTransactionCourante().get(), normale.get());
  EXPECT_TRUE(base->NetModifierAutorise());
  normale->Commit();
}

TEST_F(NetBaseTrans, TheEndOfAServerProcessingRollsBackEveryOpenTransactionInnermostFirst) {
  TRef<ITransactionBase> a = base->CreerTransaction(false);
  base->NouveauCompte(1);
  TRef<ITransactionBase> b = a->CreerSousTransaction();
  base->NouveauCompte(2);
  TRef<ITransactionBase> c = b->CreerSousTransaction();
  base->NouveauCompte(3);
  base->CommencerTraitementServeur();
  // Three levels are open at this point; ending the processing closes them without any call on the
  // transactions themselves.
  base->TerminerTraitementServeur();
  EXPECT_EQ(base->GetTransactionCourante(), nullptr);
  EXPECT_EQ(base->Comptes->NombreArticles(), 0u);
  for (auto* t : {a.get(), b.get(), c.get()}) EXPECT_TRUE(dynamic_cast<TNetTransaction*>(t)->Terminee());
}

TEST_F(NetBaseTrans, AFailedCommandWriteIsRetriedOnceThenStopsTheServer) {
  base->SetSauverModifications(true);  // the command file is not open: writing fails
  // With the second argument false there is no retry, and the write error itself comes out.
  EXPECT_THROW(base->CommitCommandes(UneCommande(), false, false), EExceptionEcritureFichier);
  try {
    base->CommitCommandes(UneCommande(), true, false);
    FAIL() << "no exception";
  } catch (const EExceptionArretServeurNecessaire& e) {
    EXPECT_EQ(e.Message(), u"TentativeReconnexion en échec");
  }
  // Both calls threw, yet neither command is left alive: the lists were freed on the way out.
  EXPECT_EQ(TCommandeTrans::Vivantes, 0);
  EXPECT_EQ(notifiant.EnAttente(), 0u);
}

// A base of accounts over two files, with no command file.
class TNetBaseDeuxFichiers : public TNetBaseTrans {
 public:
  TNetBaseDeuxFichiers() : TNetBaseTrans(0, nullptr, 0, ListeEssai()) {}
  ~TNetBaseDeuxFichiers() override {
    // Same order as in the single-file base: the net data let go of the tables before these are
    // freed.
    OublierNetDonnees();
    Liberer(Comptes);
    Liberer(Autres);
  }
  void CreerNetDonnees() override {
    // A suffix of its own for each table puts them in separate files, which the test relies on
    // when it asks for at least three.
    AjouterNetDonnee(::Creer<TNetXiEnregistrement>(this, u"Comptes", Comptes, nullptr, true), u".cpt");
    AjouterNetDonnee(::Creer<TNetXiEnregistrement>(this, u"Autres", Autres, nullptr, true), u".aut");
  }
  TXiCompte* Comptes = ::Creer<TXiCompte>();
  TXiCompte* Autres = ::Creer<TXiCompte>();
};

// Saving on, no command file: the write fails on the first try and on the
// retry alike, and the retry stops the server. It runs in a child process,
// so that a crash is a failed test and not the end of the suite.
TEST(NetBaseTransSansFichierCommandes, ARetriedCommitStopsTheServerOnASeveralFileBase) {
  // In this style the child runs the test binary again from its start instead of going on from a
  // fork, which is sound when threads exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child's exit code tells the outcome: 0 as expected, 1 another message, 2 no exception, 3
  // another exception, 4 a base not of the expected shape, 5 a command not freed.
  EXPECT_EXIT(
      {
        TCommandeTrans::Vivantes = 0;
        auto* base = ::Creer<TNetBaseDeuxFichiers>();
        int code = 2;  // no exception
        if (base->NetFichierCommandes() || base->NbNetFichiers() < 3) code = 4;
        base->SetSauverModifications(true);
        try {
          // Skipped when the shape check has set 4, so that code reaches the parent unchanged.
          if (code == 2) base->CommitCommandes(UneCommande(), true, false);
        } catch (const EExceptionArretServeurNecessaire& e) {
          code = e.Message() == u"TentativeReconnexion en échec" ? 0 : 1;
        } catch (...) {
          code = 3;  // another exception
        }
        Liberer(base);
        if (code == 0 && TCommandeTrans::Vivantes != 0) code = 5;
        std::exit(code);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(NetBaseTrans, TheXiBaseGetsThisBaseAsItsTransactionsAndTheLocalProxiesWhileLocked) {
  auto* xi = ::Creer<TBaseXiComptes>();
  auto* b = ::Creer<TNetBaseComptes>(xi);
  // The cast gives the address of the interface within the object, which is what BaseTrans
  // returns.
  EXPECT_EQ(xi->BaseTrans().get(), static_cast<IBaseTrans*>(b));
  auto* locaux = ::Creer<TListeProxiesServicesInvocables>();
  auto* distants = ::Creer<TListeProxiesServicesInvocables>();
  b->SetProxiesServicesLocaux(locaux);
  // With no remote list set yet, the local one is used; once set, the remote one takes over except
  // while a simulation holds the lock.
  EXPECT_EQ(xi->ListeProxies(), locaux);
  b->SetProxiesServicesDistants(distants);
  EXPECT_EQ(xi->ListeProxies(), distants);
  EXPECT_EQ(b->ProxiesServicesPersistance(), distants);
  {
    // Asked of the table base, but opened by the net base, whose lock then switches the proxies.
    TRef<ITransactionBase> s = xi->CreerTransaction(true);
    EXPECT_EQ(xi->ListeProxies(), locaux);
    s->Rollback();
  }
  EXPECT_EQ(xi->ListeProxies(), distants);
  b->DeverrouillerServicesLocaux();  // never below 0
  EXPECT_EQ(b->VerrousServicesLocaux(), 0u);
  // Freed before the table base, which it must detach from itself: both links read null
  // afterwards.
  Liberer(b);
  EXPECT_EQ(xi->BaseTrans(), nullptr);
  EXPECT_EQ(xi->ListeProxies(), nullptr);
  Liberer(xi);
}

TEST(SupInfosTransactionClient, OpensALevelOnTheSixVisibilityTablesOnlyWhenTheFirstTwoExist) {
  auto& tables = TablesVisibiliteClient();
  // The array is shared by the whole process, so its former contents are copied and put back at
  // the end.
  const auto avant = tables;
  std::array<TXiCompte*, 6> t{};
  for (size_t i = 0; i < t.size(); ++i) tables[i] = t[i] = Creer<TXiCompte>();
  // Five tables are still set, but without the second no level is opened at all.
  tables[1] = nullptr;
  EXPECT_EQ(TSupInfosTransactionSupplementaireClient().NombreNiveaux(), 0u);
  tables[1] = t[1];
  {
    TSupInfosTransactionSupplementaireClient infos;
    EXPECT_EQ(infos.NombreNiveaux(), 6u);
    TypeCompte c{0, 1};
    // Uses the fourth table, to show that the levels reach beyond the two that decide whether they
    // open.
    t[3]->CreerArticle(c);
    infos.Rollback();
  }
  EXPECT_EQ(t[3]->NombreArticles(), 0u);
  // Restored before the tables are freed, so the shared array never points to freed ones.
  tables = avant;
  for (TXiCompte* x : t) Liberer(x);
}

TEST_F(NetBaseTrans, ARefusedSecondPersistenceOfABlockLeavesTheFirstReceivingItsChangesAndRollback) {
  TNetParametresBase* premiere = base->NetDonneeParametresBase()->NetParametresBase(u"TRANS");
  ASSERT_NE(premiere, nullptr);
  // The block's name, TRANS, is already taken, so the list refuses the second persistence.
  EXPECT_THROW(base->AjouterNetParametresBase(::Creer<TNetParametresTrans>(base, base->Parametres)), EListError);
  EXPECT_EQ(base->Parametres->PersistanceParametresBase().get(), static_cast<IPersistanceParametresBase*>(premiere));
  TRef<ITransactionBase> t = base->CreerTransaction(false);
  // Had the block stayed attached to the refused object, this change would not be undone and the
  // value would remain 7.
  base->Parametres->SetValeur(7);
  t->Rollback();
  EXPECT_EQ(base->Parametres->Valeur, 1);
}

}  // namespace

namespace {
// A served base (given a diffusion) emits one command per change of its
// tables into the current transaction: only what the outermost transaction
// commits reaches the diffusion, in order; nothing in a simulation, nothing
// without a diffusion (a working copy).
TEST_F(NetBaseTrans, AServedBaseEmitsItsTablesChangesAndOnlyWhatCommitsIsDiffused) {
  std::vector<std::pair<int, uint32_t>> diffusees;  // kind, ident
  int lots = 0;
  // The callback refers to locals of the test while the base lives until TearDown; it is removed
  // further down, before they go.
  base->SetDiffusionCommandes([&](const std::vector<TOrdreReseau*>& ACommandes) {
    ++lots;
    for (TOrdreReseau* o : ACommandes) {
      auto* m = dynamic_cast<TCommandeModificationArticle*>(o);
      ASSERT_NE(m, nullptr);
      diffusees.emplace_back(m->GetCommande(), m->GetIdent());
    }
  });
  TRef<ITransactionBase> t = base->CreerTransaction(false);
  const uint32_t a = base->NouveauCompte(10);
  const uint32_t ident = base->Comptes->NumeroEnIdent(a);
  TRef<ITransactionBase> sous = t->CreerSousTransaction();
  base->NouveauCompte(20);
  // Drops the creation of the account of 20 from what the mother will commit.
  sous->Rollback();
  EssaiNetBaseTrans::TypeCompte c{};
  base->Comptes->Get(a, c);
  c.Solde = 11;
  base->Comptes->ModifierCS(a, c);
  EXPECT_TRUE(diffusees.empty());
  t->Commit();
  EXPECT_EQ(lots, 1);
  // One batch holds both commands on the first account, in the order they were made, and nothing
  // about the account rolled back.
  EXPECT_EQ(diffusees, (std::vector<std::pair<int, uint32_t>>{{C, ident}, {M, ident}}));
  // A rollback sends nothing.
  t = base->CreerTransaction(false);
  base->NouveauCompte(30);
  t->Rollback();
  EXPECT_EQ(lots, 1);
  // Outside any transaction: at once, alone.
  base->NouveauCompte(40);
  EXPECT_EQ(lots, 2);
  // A simulation emits nothing.
  t = base->CreerTransaction(true);
  base->NouveauCompte(50);
  // Even a committed simulation sends nothing, so the count of batches stays at 2.
  t->Commit();
  EXPECT_EQ(lots, 2);
  // Without a diffusion nothing is emitted.
  base->SetDiffusionCommandes(nullptr);
  t = base->CreerTransaction(false);
  base->NouveauCompte(60);
  EXPECT_EQ(dynamic_cast<TNetTransaction*>(t.get())->NombreCommandes(), 0u);
  t->Commit();
  // What went to the diffusion was not queued in the notifier as well.
  EXPECT_EQ(notifiant.EnAttente(), 0u);
}
}  // namespace

namespace {
// A served base emits one parameter command per setter of its blocks, kept
// like its tables' commands: only what commits is diffused, nothing in a
// simulation; without a diffusion the setter emits nothing.
TEST_F(NetBaseTrans, AServedBaseEmitsItsBlocksSettersAndOnlyWhatCommitsIsDiffused) {
  std::vector<std::tuple<std::string, int32_t, int32_t>> diffusees;  // block, method, value
  base->SetDiffusionCommandes([&](const std::vector<TOrdreReseau*>& ACommandes) {
    for (TOrdreReseau* o : ACommandes) {
      auto* p = dynamic_cast<TCommandeModificationParametreBase*>(o);
      ASSERT_NE(p, nullptr);
      diffusees.emplace_back(plat::ToUtf8(p->GetNomParametresBase()), p->GetIdentifiantMethode(),
                             p->GetParametres().GetInteger(u""));
    }
  });
  using D = std::vector<std::tuple<std::string, int32_t, int32_t>>;
  TRef<ITransactionBase> t = base->CreerTransaction(false);
  // Each value set in this test differs from the current one; an equal value would return early
  // and prove nothing about emission.
  base->Parametres->SetValeur(7);
  EXPECT_TRUE(diffusees.empty());
  t->Commit();
  EXPECT_EQ(diffusees, (D{{"TRANS", TParametresTrans::KIndiceSetValeur, 7}}));
  // A rollback sends nothing and puts the value back.
  t = base->CreerTransaction(false);
  base->Parametres->SetValeur(8);
  t->Rollback();
  // Back to 7, the last committed value, not to the initial 1.
  EXPECT_EQ(base->Parametres->Valeur, 7);
  // A simulation emits nothing.
  t = base->CreerTransaction(true);
  base->Parametres->SetValeur(9);
  t->Rollback();
  EXPECT_EQ(diffusees.size(), 1u);
  // Outside any transaction: at once.
  base->Parametres->SetValeur(10);
  EXPECT_EQ(diffusees, (D{{"TRANS", 3, 7}, {"TRANS", 3, 10}}));
  // Without a diffusion nothing is emitted.
  base->SetDiffusionCommandes(nullptr);
  t = base->CreerTransaction(false);
  base->Parametres->SetValeur(11);
  EXPECT_EQ(dynamic_cast<TNetTransaction*>(t.get())->NombreCommandes(), 0u);
  t->Commit();
  EXPECT_EQ(diffusees.size(), 2u);
}
}  // namespace
