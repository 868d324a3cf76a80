/*
 * Checks how a list of net bases grows, announces, frees and empties its entries, and how an
 * instanciator publishes the main base. The fixture wires a list to a test instanciator, which
 * builds bases without tables, and to a witness that records what the list reports. Each test
 * drives the list or the instanciator directly, then compares return values with the creation
 * count and the witness's records. Only the file name and stream tests put a base in its loaded
 * state, and neither opens a file on disk.
 */
#include "net/netbase/ListeNetBases.h"

#include <gtest/gtest.h>

#include "foundation/object/Possede.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/Streams.h"
#include "net/orders/Interlocuteur.h"

namespace {

// Formatter lists keep this object's address, and a test compares that address, so it has to
// outlive every base.
const TClasseNetFormatter KFormatListe{u"TFormatListe", 2120, PMV_ZV};

class TBaseXiVide : public TBaseXi {
 public:
  explicit TBaseXiVide(uint32_t ARang) : TBaseXi(ARang) {}
  void InstancierTables() override {}
};

// Creates empty pairs and counts them; publishes on the interlocutor.
class TInstanciateurEssai : public TCustomInstanciateurBase {
 public:
  // The pair is handed back through the two reference parameters. The formatter list passed is
  // empty and the instanciator passes itself as customiser, so the base gets its formats from
  // `DonnerListeNetFormatterClass`.
  void InstancierBase(int32_t ARangBase, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override {
    ++Creations;
    ABaseXi = Creer<TBaseXiVide>(static_cast<uint32_t>(ARangBase));
    ANetBase = Creer<TNetBaseMonoFichier>(static_cast<uint32_t>(ARangBase), ABaseXi, 0, TRef<TListeNetFormatterClass>(),
                                          TRef<IPersonnalisationNetBase>(this));
  }
  TRef<TListeNetFormatterClass> DonnerListeNetFormatterClass() override {
    return TRef<TListeNetFormatterClass>(
        Creer<TListeNetFormatterClass>(&KFormatListe, std::vector<const TClasseNetFormatter*>{&KFormatListe}));
  }
  TInterlocuteur* GetInterlocuteurServeur() override { return Interlocuteur; }
  // Stays null unless a test sets it; the stream test publishes its base without one.
  TInterlocuteur* Interlocuteur = nullptr;
  int Creations = 0;
};

// Records the events of the list and what the updater is told.
struct TTemoin : public TObjetInterfacable, public virtual IMajGlobalesTablesXi {
  ZV_INTERFACES(TObjetInterfacable, IMajGlobalesTablesXi)
  TTemoin() : TObjetInterfacable(false) {}
  // Keeps only whether a base was given: creating entry 5 records {5, true}, freeing entry 1
  // records {1, false}.
  void MettreAJourGlobales(uint32_t ARang, TBaseXi* ABase) override { Globales.push_back({ARang, ABase != nullptr}); }
  // Reads the number through the couple's net base, so a suppression has to be announced while
  // that base still exists. The kind of event is not recorded.
  void Evenement(TPublisher*, TypeResteChemin, void* AArgument) {
    Evenements.push_back(static_cast<TypeCoupleBaseXiNetBase*>(AArgument)->NetBase->GetRangBase());
  }
  std::vector<std::pair<uint32_t, bool>> Globales;
  std::vector<uint32_t> Evenements;
};

// The list is declared last and so destroyed first, while the witness and the instanciator it
// refers to still exist.
class ListeNetBases : public ::testing::Test {
 protected:
  void SetUp() override {
    liste.SetInstanciateurBase(TRef<IInstanciateurBase>(instanciateur));
    liste.SetMajGlobalesTablesXi(TRef<IMajGlobalesTablesXi>(&temoin));
  }
  // The witness is a plain member of the fixture, so the list lets go of it before the members are
  // destroyed.
  void TearDown() override { liste.SetMajGlobalesTablesXi(nullptr); }
  // Subscribes to a single event, so that the numbers in `Evenements` can have only one meaning
  // within a test.
  void Abonner(TypeEvenementListeBase AEvt) {
    liste.Publisher()->Abonner(TPublisherListeBases::EvenementListeBases(AEvt),
                               TypeCallbackNotification::De<&TTemoin::Evenement>(&temoin));
  }
  TInstanciateurEssai* instanciateur = Creer<TInstanciateurEssai>();
  // Holds a counted reference for the whole test; the raw pointer above gives access to the
  // concrete type's counter and interlocutor.
  TRef<IInstanciateurBase> garde{instanciateur};
  TTemoin temoin;
  TListeNetBases liste;
};

TEST_F(ListeNetBases, GetNetBase5OnAnEmptyListGrowsItToSixEntriesAndCreatesOnlyEntry5) {
  Abonner(ELB_AjoutCreation);
  TNetBase* b = liste.GetNetBase(5);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(liste.Nombre(), 6u);
  EXPECT_EQ(instanciateur->Creations, 1);
  for (uint32_t i = 0; i < 5; ++i) EXPECT_FALSE(liste.NetBaseAssignee(i)) << i;
  EXPECT_EQ(b->GetRangBase(), 5u);
  EXPECT_EQ(liste.GetBaseXi(5), b->BaseXi());
  EXPECT_EQ(liste.GetBaseXi(9), nullptr);
  EXPECT_EQ(liste.RangNetBase(b), 5);
  EXPECT_EQ(liste.RangNetBase(nullptr), -1);
  EXPECT_EQ(liste.GetNetBase(5), b);  // not created again
  EXPECT_EQ(instanciateur->Creations, 1);
  EXPECT_EQ(temoin.Evenements, std::vector<uint32_t>{5});
  EXPECT_EQ(temoin.Globales, (std::vector<std::pair<uint32_t, bool>>{{5, true}}));
  // The customiser's formatter classes are the base's.
  EXPECT_EQ(b->ListeNetFormatterClass()->GetNetFormatterEcriture(), &KFormatListe);
}

TEST_F(ListeNetBases, WithoutInstanciatorAMissingEntryIsNil) {
  EXPECT_EQ(liste.GetNetBase(2, nullptr), nullptr);
  // The array grows to hold number 2 (2 + 1 = 3 entries) even though nothing could be created.
  EXPECT_EQ(liste.Nombre(), 3u);
  EXPECT_EQ(liste.RangLibre(), 0u);
}

TEST_F(ListeNetBases, FreeingAnEntryAnnouncesItAndLeavesItFreeForTheNextNumber) {
  for (uint32_t i = 0; i < 3; ++i) liste.GetNetBase(i);
  // With entries 0 to 2 all assigned, the first free number is the array's length.
  EXPECT_EQ(liste.RangLibre(), 3u);
  Abonner(ELB_Suppression);
  liste.FreeNetBase(1);
  liste.FreeNetBase(1);  // nothing: already free
  EXPECT_EQ(liste.RangLibre(), 1u);
  EXPECT_EQ(temoin.Evenements, std::vector<uint32_t>{1});
  EXPECT_EQ(temoin.Globales.back(), (std::pair<uint32_t, bool>{1, false}));
  EXPECT_EQ(liste.Nombre(), 3u);
}

TEST_F(ListeNetBases, EmptyingFiresNoEventAndTellsTheUpdaterNothing) {
  for (uint32_t i = 0; i < 2; ++i) liste.GetNetBase(i);
  Abonner(ELB_Suppression);
  // The two creations have already been recorded, so emptying is judged by an unchanged count, not
  // by an empty record.
  const size_t globales = temoin.Globales.size();
  liste.Vider();
  EXPECT_EQ(liste.Nombre(), 0u);
  EXPECT_TRUE(temoin.Evenements.empty());
  EXPECT_EQ(temoin.Globales.size(), globales);
}

TEST_F(ListeNetBases, TheFileNameOfAnAssignedBaseIsEmptyUntilItIsLoaded) {
  TNetBase* b = liste.GetNetBase(0);
  b->SetNomBase(u"/tmp/zv-liste/base.ztv");
  EXPECT_TRUE(liste.NetBaseAssignee(0));
  EXPECT_FALSE(liste.NetBaseChargee(0));
  EXPECT_EQ(liste.NomFichierNetBase(0), u"");
  EXPECT_EQ(liste.RepertoireNetBase(0), u"");
  // Sets the state directly, without reading anything: the name and folder depend on this state,
  // not on a file being present.
  b->ActiverEtatBase(ebBaseChargee);
  EXPECT_EQ(liste.NomFichierNetBase(0), u"base.ztv");
  EXPECT_EQ(liste.RepertoireNetBase(0), u"/tmp/zv-liste/");
}

TEST_F(ListeNetBases, TheMainBaseIsPublishedOnceLoadedFromTheServersStream) {
  TNetBase* principale = liste.GetNetBase(0);
  TMemoryStream flux;
  {
    TPossede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false);
    TRef<IErreur> e;
    principale->EcrireBase(f.get(), e);
  }
  EXPECT_EQ(instanciateur->NetBasePubliee(), nullptr);
  // Writing left the position at the end; the reading has to start from the first file's block.
  flux.SetPosition(0);
  TPossede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false);
  TRef<IErreur> e;
  principale->LireBaseDepuisStream(f.get(), e);
  EXPECT_EQ(e, nullptr);
  EXPECT_EQ(instanciateur->NetBasePubliee(), principale);
  // Freed without being closed, it is unpublished all the same.
  liste.Vider();
  EXPECT_EQ(instanciateur->NetBasePubliee(), nullptr);
}

TEST(PublisherListeBases, EachEventIsThePathOfItsName) {
  EXPECT_EQ(TPublisherListeBases::EvenementListeBases(ELB_Suppression), TypeCheminEvenement{u"ELB_Suppression"});
  // Starts as `ELB_AjoutCreation`, the zero value, so finding `ELB_AjoutManuel` afterwards proves
  // that the call wrote it.
  TypeEvenementListeBase e{};
  EXPECT_TRUE(TPublisherListeBases::QuelEvenementListeBases(u"ELB_AjoutManuel", e));
  EXPECT_EQ(e, ELB_AjoutManuel);
  EXPECT_FALSE(TPublisherListeBases::QuelEvenementListeBases(u"ELB_Autre", e));
}

// --- The instanciator ---

TEST_F(ListeNetBases, WithoutAPublishedBaseTheInstanciatorRaises) {
  try {
    instanciateur->GetNetBasePubliee();
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Aucune base n'est publiée");
  }
  // The list's accessor raises, whereas the instanciator's accessor of the same name returns nil.
  EXPECT_THROW(liste.NetBasePubliee(), Exception);
  instanciateur->SetNetBasePubliee(nullptr);  // nothing published: nothing
  EXPECT_EQ(instanciateur->NetBasePubliee(), nullptr);
}

TEST_F(ListeNetBases, OnlyTheMainBaseIsPublishedAndItsInterlocutorFindsItsDataByName) {
  TInterlocuteur interlocuteur(&TComportementLocal::Classe);
  instanciateur->Interlocuteur = &interlocuteur;
  TNetBase* autre = liste.GetNetBase(1);
  // Entry 1 is passed over without an error; only entry 0 counts as the main base.
  instanciateur->PublierSiBasePrincipale(autre);
  EXPECT_EQ(instanciateur->NetBasePubliee(), nullptr);
  TNetBase* principale = liste.GetNetBase(0);
  instanciateur->PublierSiBasePrincipale(principale);
  instanciateur->PublierSiBasePrincipale(principale);  // already published: nothing
  EXPECT_EQ(liste.NetBasePubliee(), principale);
  TRef<IContexteSerialisation> contexte = Supports<IContexteSerialisation>(interlocuteur.ContexteSerialisation());
  ASSERT_NE(contexte, nullptr);
  EXPECT_EQ(contexte->ObjetConnu(u"PARAMBASE"), principale->NetDonneeDeNom(u"PARAMBASE"));
  try {
    // Unlike `PublierSiBasePrincipale`, this call does not pass over the other base: it raises
    // because entry 0 is already published.
    instanciateur->SetNetBasePubliee(autre);
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Impossible de publier deux bases");
  }
  // No base was read here, yet `FermerBase` invokes `evt_ChargementBaseChange` whether or not the
  // loaded state was set.
  principale->FermerBase();  // closing unpublishes
  EXPECT_EQ(instanciateur->NetBasePubliee(), nullptr);
  EXPECT_EQ(interlocuteur.ContexteSerialisation(), nullptr);
  // The interlocutor is local and goes before the fixture's list, so the bases are freed while it
  // still exists.
  liste.Vider();
}

}  // namespace
