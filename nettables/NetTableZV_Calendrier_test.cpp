// The calendar table on the network: its article field by field, the
// default calendar asked of the service after loading and the user's current
// calendar after a deletion.
#include "nettables/NetTableZV_Calendrier.h"

#include <gtest/gtest.h>

#include "app/translation/Traduction.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/Streams.h"
#include "model/base/BaseXiZV.h"
#include "net/services/ServiceInvocable.h"
#include "nettables/NetBaseZV.h"
#include "nettables/ServicesProduitZV.h"

namespace {

// Gives the value's bytes as they lie in memory, low byte first on a little-endian machine.
std::string U32(uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }
std::string U64(uint64_t v) { return std::string(reinterpret_cast<const char*>(&v), 8); }
// The prefix counts UTF-8 bytes, not characters: "Année" is written as 6 followed by 6 bytes.
std::string Texte(const std::string& AUtf8) { return U32(static_cast<uint32_t>(AUtf8.size())) + AUtf8; }

class TProxyLocalEssai : public TProxyServiceInvocable {
 public:
  // Nothing is dispatched here: SetUp gives the proxy the service object itself through
  // SetServiceImpl.
  void InvoquerLocalement(int32_t, const TRef<IInterface>&, TMemoryStream*) override {}
};

// The calendar service as a recorder; it may fail.
class TServiceCalendrierEssai : public TObjetInterfacable, public TOperationsNonDisponibles<IServiceCalendrier> {
  ZV_INTERFACES(TObjetInterfacable, IServiceCalendrier)
 public:
  TServiceCalendrierEssai() : TObjetInterfacable(true) {}
  TRef<IResultat> Creer(const Chaine& ALibelle, uint32_t ANumeroModele, bool AEstParDefaut,
                        uint32_t& ANumeroCree) override {
    // The call is recorded before the failure is raised, so a test can also count the requests
    // that failed.
    Appels.push_back(plat::ToUtf8(ALibelle) + " / " + std::to_string(ANumeroModele) + " / " +
                     (AEstParDefaut ? "défaut" : "autre"));
    if (Echoue) throw Exception(u"serveur injoignable");
    // Reports a number without creating any calendar. The base therefore still lacks a default one
    // after a call, and a second pass has to ask again.
    ANumeroCree = 7;
    return {};
  }
  bool Echoue = false;
  std::vector<std::string> Appels;
};

// The rules as the holder of the user's current calendar.
class TReglesCalendrier : public IReglesReseauZV {
 public:
  bool NumeroCalendrierCourant(uint32_t& ANumero) override {
    // The number is written even when the result is false, so a caller has to look at the result
    // before using it.
    ANumero = Courant;
    return AvecParametres;
  }
  void SetNumeroCalendrierCourant(uint32_t ANumero) override {
    Courant = ANumero;
    // Counts each write, even of the same number, which lets a test tell "not touched" from "set
    // again to the same value".
    ++Changements;
  }
  bool AvecParametres = true;
  uint32_t Courant = 0;
  int Changements = 0;
};

// A network base built over a real product base, with the recording service and rules in place of
// the real ones. The tests drive the network table and then look at the base, the recorder or the
// rules.
class NetCalendrier : public ::testing::Test {
 protected:
  void SetUp() override {
    // Row 6 of the network base is the calendar table; the cast checks that the class is the
    // expected one.
    table = dynamic_cast<TNetCalendrier*>(netBase->NetTableDeLigne(6));
    ASSERT_NE(table, nullptr);
    TRef<IProxyServiceInvocable> proxy(Creer<TProxyLocalEssai>());
    proxy->SetServiceImpl(TRef<IInterface>(service->AsIInterface()));
    // The service is registered under its interface's IID and the list of proxies is then attached
    // to the base, which is how the table under test reaches the recorder.
    proxies->DefinirProxy(IServiceCalendrier::IID, proxy);
    TSetupBaseXi::SetListeProxies(base.get(), proxies.get());
    // Installing the rules returns the ones in place before, kept so that TearDown can put them
    // back.
    avant = DefinirReglesReseauZV(&regles);
  }
  void TearDown() override {
    // The installed rules are a member of this fixture, so the earlier ones must return before it
    // is destroyed or a dangling pointer would remain.
    DefinirReglesReseauZV(avant);
    TSetupBaseXi::SetListeProxies(base.get(), nullptr);
    // The network base was built on a plain pointer to the base, so it is released first.
    netBase.Remplacer();
    base.Remplacer();
  }
  // Writes straight into the base, past the network table and the service. The result is the
  // article's number, not its ident: the commands below need it converted with NumeroEnIdent.
  uint32_t CreerCalendrier(const Chaine& ALibelle, bool ADefaut) {
    TypeCalendrier c{};
    base->XiCalendrier()->InitialiserArticle(c);
    c.Libelle = ALibelle;
    c.EstParDefaut = ADefaut;
    return base->XiCalendrier()->CreerCS(c);
  }

  TPossede<TBaseXiZV> base{Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>())};
  TPossede<TNetBaseZV> netBase{Creer<TNetBaseZV>(0, base.get(), 0)};
  TNetCalendrier* table = nullptr;
  TPossede<TListeProxiesServicesInvocables> proxies{Creer<TListeProxiesServicesInvocables>()};
  TServiceCalendrierEssai* service = Creer<TServiceCalendrierEssai>();
  // Holds a reference for the whole test, so that the plain pointer above stays valid. Members are
  // initialised in the order of declaration, so it must stay after that pointer.
  TRef<TServiceCalendrierEssai> gardeService{service};
  TReglesCalendrier regles;
  IReglesReseauZV* avant = nullptr;
};

TEST_F(NetCalendrier, TheArticleIsItsFieldsWeekSetsBeforeLabels) {
  TypeCalendrier c{};
  base->XiCalendrier()->InitialiserArticle(c);
  c.Libelle = u"Année";
  const char* libelles[] = {"Année", "T1", "T2", "T3", "Été"};
  // The week sets are left as InitialiserArticle filled them; only the labels are given here.
  for (int i = 0; i < 5; ++i) c.LibPeriodes[static_cast<TypeGenreCalendrier>(i)] = plat::FromUtf8(libelles[i]);
  c.EstParDefaut = true;
  base->XiCalendrier()->CreerCS(c);

  TMemoryStream flux;
  TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
  table->SerialiserTout(f.get(), nullptr);
  std::string article = U32(1) + Texte("Année");
  // The year, then its four quarters of 13 weeks (bit n for week n).
  const uint64_t semaines[] = {0x001FFFFFFFFFFFFEull, 0x3FFEull, 0x7FFC000ull, 0xFFF8000000ull, 0x001FFF0000000000ull};
  // The five week sets come first as 8 bytes each, then the five labels; swapping the two loops
  // would describe another layout.
  for (uint64_t s : semaines) article += U64(s);
  for (const char* l : libelles) article += Texte(l);
  article += std::string("\x01", 1);
  // Ahead of the article stand two words, the second being the number of articles, and then the
  // check value "ArTi".
  EXPECT_EQ(flux.Octets(), U32(1) + U32(1) + "ArTi" + article);

  // Empties the table so that what is found below can only come from the stream, which is then
  // rewound and read by a new formatter.
  base->XiCalendrier()->Vider();
  flux.SetPosition(0);
  TPossede<TBinaryFormatter> r(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
  table->DeserialiserTout(r.get(), nullptr);
  TypeCalendrier lu{};
  ASSERT_TRUE(base->XiCalendrier()->TryGet(base->XiCalendrier()->IdentEnNumero(1), lu));
  EXPECT_EQ(lu.Libelle, c.Libelle);
  EXPECT_EQ(lu.Calendrier, c.Calendrier);
  EXPECT_EQ(lu.LibPeriodes[TypeGenreCalendrier::P5], u"Été");
  EXPECT_TRUE(lu.EstParDefaut);
}

TEST_F(NetCalendrier, ABaseWithoutDefaultCalendarAsksTheServiceForOneInBothModes) {
  ASSERT_FALSE(Traduction(u"SupConstDéfaut2").empty());
  const std::string demande = plat::ToUtf8(Traduction(u"SupConstDéfaut2")) + " / 0 / défaut";
  // The table is not empty, which shows that the request depends on the absence of a default
  // calendar and not on the number of articles.
  CreerCalendrier(u"Semestres", false);
  // Searching only does not hold the request back: the service is asked once in each mode, with
  // the translated label, model 0 and the default flag.
  for (bool chercher : {true, false}) {
    service->Appels.clear();
    table->GererArticlesInitiaux(chercher);
    EXPECT_EQ(service->Appels, std::vector<std::string>{demande}) << chercher;
  }
  // A failing service leaves the base as it was.
  service->Echoue = true;
  service->Appels.clear();
  // The service's exception must stop inside the table's method, and the single recorded call
  // shows that no second attempt is made.
  EXPECT_NO_THROW(table->GererArticlesInitiaux(true));
  EXPECT_EQ(service->Appels.size(), 1u);
  // With a default calendar nothing is asked.
  service->Echoue = false;
  service->Appels.clear();
  CreerCalendrier(u"Année", true);
  table->GererArticlesInitiaux(true);
  table->GererArticlesInitiaux(false);
  EXPECT_TRUE(service->Appels.empty());
  // Both calendars were created by this test; the recorder added none.
  EXPECT_EQ(base->XiCalendrier()->NombreArticles(), 2u);
}

TEST_F(NetCalendrier, DeletingTheCurrentCalendarResetsItAndOnlyThen) {
  const uint32_t annee = CreerCalendrier(u"Année", true);
  const uint32_t semestres = CreerCalendrier(u"Semestres", false);
  const uint32_t trimestres = CreerCalendrier(u"Trimestres", false);
  // The rules hold a number, while the deletion commands below are given idents. The comparison
  // with the current calendar thus has to be made on the number that the ident stood for.
  regles.Courant = semestres;
  TRef<IErreur> e;
  // Another calendar deleted: the current one stays.
  table->TraiterCommandeArticle(S, base->XiCalendrier()->NumeroEnIdent(trimestres), {}, e);
  EXPECT_FALSE(e);
  EXPECT_EQ(regles.Courant, semestres);
  EXPECT_EQ(regles.Changements, 0);
  // The current one deleted: reset to 0.
  table->TraiterCommandeArticle(S, base->XiCalendrier()->NumeroEnIdent(semestres), {}, e);
  EXPECT_FALSE(e);
  EXPECT_EQ(regles.Courant, 0u);
  EXPECT_EQ(regles.Changements, 1);
  // Without user settings nothing is touched.
  regles.AvecParametres = false;
  regles.Courant = 99;
  // Called directly, without going through a command: this step takes the article's number rather
  // than its ident.
  table->FaireApresTraitementCommande(S, annee);
  EXPECT_EQ(regles.Courant, 99u);
  EXPECT_EQ(regles.Changements, 1);
}

}  // namespace

namespace {

TEST_F(NetCalendrier, TheSqlTableAlternatesTheTenPeriodColumns) {
  TStructureTable t(FSSQL_Aucun);
  ASSERT_TRUE(table->GetInfosStructure({}, t));
  EXPECT_EQ(t.NomTable, u"ZTV_CALENDRIER");
  std::vector<Chaine> noms;
  for (int32_t i = 0; i < t.NombreChamps(); ++i) noms.push_back(t.Champ(i)->Nom());
  // The columns pair each period's label with its weeks, unlike the stream, where all the week
  // sets precede the labels. The digit counts from 0, so P1 is in LIBPERIODES0 and P4 in
  // LIBPERIODES3.
  EXPECT_EQ(noms, (std::vector<Chaine>{u"IDENT", u"LIBELLE", u"LIBPERIODES0", u"CALENDRIER0", u"LIBPERIODES1",
                                       u"CALENDRIER1", u"LIBPERIODES2", u"CALENDRIER2", u"LIBPERIODES3", u"CALENDRIER3",
                                       u"LIBPERIODES4", u"CALENDRIER4", u"PARDEFAUT"}));
  EXPECT_EQ(t.GetChamp(u"LIBELLE")->GetDeclaration(), u"VARCHAR (30)");
  EXPECT_EQ(t.GetChamp(u"LIBPERIODES3")->GetDeclaration(), u"VARCHAR (12)");
  // A whole year written like the list '01,02' below takes 52 x 2 digits and 51 commas, 155
  // characters, which fits.
  EXPECT_EQ(t.GetChamp(u"CALENDRIER3")->GetDeclaration(), u"VARCHAR (160)");
  EXPECT_EQ(t.ContraintePK()->FNom, u"PK_ZTV_CALENDRIER");
  EXPECT_TRUE(t.ContraintesFK().empty());
  // Stops the test here on a wrong count, since the next lines read element 0.
  ASSERT_EQ(t.Index().size(), 1u);
  EXPECT_EQ(t.Index()[0].FNom, u"IX_ZTV_CALENDRIER");
  // The index refers to the table's own field objects, so the comparison is between pointers and
  // not names.
  EXPECT_EQ(t.Index()[0].FChamps, std::vector<TStructureChamp*>{t.GetChamp(u"LIBELLE")});

  // Starts from an empty record, so the periods not set below show how empty values are written.
  TypeNetCalendrier n{};
  n.Ident = 4;
  n.Libelle = u"Année";
  n.LibPeriodes[TypeGenreCalendrier::P1] = u"Année";
  n.LibPeriodes[TypeGenreCalendrier::P4] = u"T3";
  n.Calendrier[TypeGenreCalendrier::P4] = TypeDomaine::Intervalle(1, 2);
  n.EstParDefaut = true;
  // Looks up the fields of the structure by name; GetValeursStructure then fills them from the
  // record.
  const TDictionnaireStructureChamp valeurs(t);
  table->GetValeursStructure(valeurs, &n);
  EXPECT_EQ(valeurs.GetChamp(u"LIBPERIODES0")->GetValeur(), u"'Année'");
  EXPECT_EQ(valeurs.GetChamp(u"LIBPERIODES3")->GetValeur(), u"'T3'");
  // Weeks are written as two-digit numbers separated by commas, here for the interval 1 to 2. The
  // set of P1, left empty, gives an empty quoted text and not a null.
  EXPECT_EQ(valeurs.GetChamp(u"CALENDRIER3")->GetValeur(), u"'01,02'");
  EXPECT_EQ(valeurs.GetChamp(u"CALENDRIER0")->GetValeur(), u"''");
  EXPECT_EQ(valeurs.GetChamp(u"PARDEFAUT")->GetValeur(), u"'oui'");
}

}  // namespace
