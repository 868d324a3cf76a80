// The product net base over the product base: its data in their order, its
// versions, its parameter section, its formatters and its external files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "app/runtime/TraceSimple.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/Streams.h"
#include "model/base/BaseXiZV.h"
#include "model/services/Service_FichierExterne.h"
#include "model/structure/StructureTable.h"
#include "net/services/ServiceInvocable.h"
#include "nettables/NetBaseZV.h"
#include "nettables/NetTableCP_FichierExterne.h"
#include "nettables/SupParametresBaseZV.h"

namespace {

// A product base with the plain TNetBaseZV on top, without the client's decisions. The net base is
// built from the base's raw pointer, so base is declared first and TearDown releases netBase
// first.
class NetBaseProduitZV : public ::testing::Test {
 protected:
  void TearDown() override {
    netBase.Remplacer();
    base.Remplacer();
  }
  TPossede<TBaseXiZV> base{Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>())};
  TPossede<TNetBaseZV> netBase{Creer<TNetBaseZV>(0, base.get(), 0)};
};

TEST_F(NetBaseProduitZV, TheVersionOfWritingHasTheBlocksThenTheTablesInTheirOrder) {
  // Compared on all four levels, the last one included.
  EXPECT_TRUE(VersionsEgales(netBase->GetVersionBase(), CreerVersion(u"ZENTAVIO", 8, 0, 6, 7), 4));
  EXPECT_EQ(NomApplicationVersion(netBase->GetVersionEcriture()), u"ZENTAVIO");
  std::vector<Chaine> blocs;
  for (TNetParametresBase* p : netBase->NetParametresBase()) blocs.push_back(p->ParametresBase()->Nom());
  // The order is checked, not just the presence: it is the order in which the net base lists its
  // parameter blocks.
  EXPECT_EQ(blocs, (std::vector<Chaine>{u"DP", u"LIBH", u"PT", u"STPR", u"SIT", u"CFG", u"TPS", u"ETAB"}));
  EXPECT_EQ(netBase->NetDonneeParametresBase()->ClassName(), u"TNetDonneeParametresBaseZV");

  // 76 tables (rows 38 and 56 exist only for older bases), in the rows'
  // order, all in the single file.
  std::vector<Chaine> attendus;
  for (const TypeLigneNetBaseZV& l : LignesNetBaseZV())
    if (l.Numero != 38 && l.Numero != 56) attendus.push_back(Chaine(l.Nom));
  std::vector<Chaine> noms;
  for (TCustomNetTable* t : netBase->NetTables()) noms.push_back(t->NomDonnee());
  // A literal count beside the comparison: the expected names come from the rows themselves, so a
  // row lost there would shorten both lists and go unseen.
  EXPECT_EQ(noms.size(), 76u);
  EXPECT_EQ(noms, attendus);
  EXPECT_EQ(netBase->NbNetFichiers(), 1);
  EXPECT_EQ(netBase->NetTableDeLigne(38), nullptr);
  EXPECT_EQ(netBase->NetTableDeLigne(56), nullptr);
  // "SIT" and "SITE" are two different data, so a search by name has to match the whole name.
  for (const char16_t* nom : {u"CopieGroupeUtilisateur", u".ABE", u"RDJ", u"RelationRessourceEleve", u"SIT", u"SITE"})
    EXPECT_NE(netBase->NetDonneeDeNom(nom), nullptr) << plat::ToUtf8(nom);
  // Each table is attached to its table of the product base.
  EXPECT_EQ(netBase->NetTableDeLigne(32)->XiObj(), base->XiCours());
  EXPECT_EQ(netBase->NetTableDeLigne(1)->ClassName(), u"TNetTableFichiersExternes");
  EXPECT_EQ(netBase->NetTableDeLigne(32)->ClassName(), u"TNetCours");
}

// Every version a row's thresholds name, and the one just below it: the
// base makes each row's table in the class the row gives for that version,
// every older layout having its class.
TEST_F(NetBaseProduitZV, EveryOlderVersionMakesEachTableInTheClassItsRowGives) {
  // Starts with 5.0.0, the oldest multi-file base that the client's version check lets through,
  // whether or not a row names it.
  std::vector<TypeVersion> versions{CreerVersion(u"ZENTAVIO", 5, 0, 0, 0)};
  for (const TypeLigneNetBaseZV& l : LignesNetBaseZV())
    for (const TypeDispositionNetXi& d : l.Dispositions()) {
      versions.push_back(CreerVersion(u"ZENTAVIO", d.Version, d.SousVersion, d.Release, 0));
      // The neighbour below a threshold is where a comparison off by one shows: 8.0.5 adds 8.0.4.
      // With release 0 there is no lower release to take, so none is added.
      if (d.Release > 0)
        versions.push_back(CreerVersion(u"ZENTAVIO", d.Version, d.SousVersion, d.Release - 1, 0));
    }
  for (const TypeVersion& v : versions) {
    SCOPED_TRACE(plat::ToUtf8(VersionEnChaine(v, false, 3, Chaine())));
    // Stops the test on failure, as the checks that follow would look at tables of an unknown
    // version. The same net base goes through all the versions, so each change must also replace
    // the tables of the one before.
    ASSERT_NO_THROW(netBase->SetVersion(v, true));
    for (const TypeLigneNetBaseZV& l : LignesNetBaseZV()) {
      const std::u16string_view classe = ClasseNetXiPourVersion(l, v);
      TNetXi* table = netBase->NetTableDeLigne(l.Numero);
      // An empty class name means that the row has no table at that version, and the base must
      // then give a null pointer rather than an empty table.
      if (classe.empty()) {
        EXPECT_EQ(table, nullptr) << plat::ToUtf8(l.Nom);
      } else {
        ASSERT_NE(table, nullptr) << plat::ToUtf8(l.Nom);
        EXPECT_EQ(table->ClassName(), classe) << plat::ToUtf8(l.Nom);
      }
    }
  }
  // Back to the writing version after the older ones: the current class must return.
  netBase->SetVersion(netBase->GetVersionEcriture(), true);
  EXPECT_EQ(netBase->NetTableDeLigne(32)->ClassName(), u"TNetCours");
}

TEST_F(NetBaseProduitZV, TheRowsAreDeclaredAsTheProductsOtherProgramsWriteThem) {
  // Indexes start at 0 and row numbers at 1: l[61] is row 62.
  const auto& l = LignesNetBaseZV();
  EXPECT_EQ(l[20].Nom, u"SITE");
  EXPECT_EQ(l[65].Nom, u"SIT");
  // Two rows share one suffix, so a suffix alone does not identify a row; their names do.
  EXPECT_EQ(l[20].Suffixe, u".SIT");
  EXPECT_EQ(l[65].Suffixe, u".SIT");
  EXPECT_EQ(l[4].Suffixe, l[66].Suffixe);  // ".PON"
  EXPECT_EQ(l[75].Nom, u".ABE");
  EXPECT_TRUE(l[75].Suffixe.empty());  // single file
  // The thresholds come from the rows: row 62 reads its "Avant8_5_0" layout
  // below 8.0.5.
  EXPECT_EQ(ClasseNetXiPourVersion(l[61], CreerVersion(u"ZV", 8, 0, 4, 0)), u"TNetDemandeReservationAvant8_5_0");
  EXPECT_EQ(ClasseNetXiPourVersion(l[61], CreerVersion(u"ZV", 8, 0, 5, 0)), u"TNetDemandeReservation");
  // Here 5.0.2 itself still has the class named Avant5_0_2, and 5.0.3 is the first to have the
  // next one. The row's threshold decides, not the number in the class name.
  EXPECT_EQ(ClasseNetXiPourVersion(l[19], CreerVersion(u"ZV", 5, 0, 2, 0)), u"TNetStatutProfesseurAvant5_0_2");
  EXPECT_EQ(ClasseNetXiPourVersion(l[19], CreerVersion(u"ZV", 5, 0, 3, 0)), u"TNetStatutProfesseurAvant7_0_0");
  // Row 38, one of the two that exist only for older bases: by 7.0.99 it has no class any more.
  EXPECT_EQ(ClasseNetXiPourVersion(l[37], CreerVersion(u"ZV", 7, 0, 99, 0)), u"");
  EXPECT_EQ(l[2].VersionCreation.Version, 8u);
}

TEST_F(NetBaseProduitZV, ALaterBaseAndAnOlderLayoutNotYetReadAreRefused) {
  TRef<IErreur> e;
  // Later on the third level, 7 against 6, which is enough for a refusal.
  EXPECT_TRUE(netBase->VerifierVersionLisible(1, &TSupFormatterSMPMonoFichier, e, CreerVersion(u"ZV", 8, 0, 7, 0)));
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(), u"Lecture de base ultérieure impossible");
  e = nullptr;
  // Later on the fourth level only, 9 against 7: that level does not make a later base, so there
  // is no verdict and no error.
  EXPECT_FALSE(netBase->VerifierVersionLisible(1, &TSupFormatterSMPMonoFichier, e, CreerVersion(u"ZV", 8, 0, 6, 9)));
  // The product's older files are read.
  EXPECT_FALSE(netBase->VerifierVersionLisible(1, &TNetDataBaseFormatterZV7, e, CreerVersion(u"ZV", 7, 0, 3, 0)));
  EXPECT_FALSE(netBase->VerifierVersionLisible(1, &TSupFormatterSMPMultiFichier, e, CreerVersion(u"ZV", 6, 0, 3, 0)));
  EXPECT_FALSE(e);
  // A layout whose class has no factory is refused by its name (the first
  // row's, its factory taken away for the test).
  const TFabriqueNetXiZV fabrique = FabriqueNetXiZV(u"TNetTableFichiersExterneAvant8_0_0");
  ASSERT_NE(fabrique, nullptr);
  RecenserClasseNetXiZV(u"TNetTableFichiersExterneAvant8_0_0", nullptr);
  try {
    netBase->SetVersion(CreerVersion(u"ZV", 7, 0, 3, 0), true);
    // ADD_FAILURE rather than FAIL, which would return from the test before the factory is put
    // back.
    ADD_FAILURE() << "an older layout is read";
  } catch (const EExceptionNet& x) {
    EXPECT_EQ(x.Resultat()->GetMessage(),
              u"La disposition TNetTableFichiersExterneAvant8_0_0 de la table FICHIEREXTERNE n'est pas lue par ce "
              u"programme");
  }
  RecenserClasseNetXiZV(u"TNetTableFichiersExterneAvant8_0_0", fabrique);
}

TEST_F(NetBaseProduitZV, ATableStillInItsLeastFormRefusesItsArticlesByName) {
  // The least form of a row whose class has no factory: here over the
  // situations' table, as a row would make it.
  TPossede<TNetXiZVMinimale> minimale(
      Creer<TNetXiZVMinimale>(netBase.get(), u"SIT", base->XiSituation(), base.get(), u"TNetSituation"));
  // The empty datum: ident counter and count 0.
  TMemoryStream vide;
  TPossede<TBinaryFormatter> fv(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &vide, false));
  minimale->SerialiserTout(fv.get(), nullptr);
  // Eight zero bytes, two numbers of four bytes: even an empty table writes both, and the reading
  // below needs them.
  EXPECT_EQ(vide.Octets(), std::string(8, '\0'));
  vide.SetPosition(0);
  // Reading the empty datum must not raise: the least form refuses articles, not their absence.
  minimale->DeserialiserTout(fv.get(), nullptr);

  TypeSituation j{};
  // The identifier is asked of the table itself, so the article is one it accepts.
  j.Ident = base->XiSituation()->GetIdentValide();
  base->XiSituation()->CreerArticle(j);
  TMemoryStream flux;
  TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
  try {
    minimale->SerialiserTout(f.get(), nullptr);
    // FAIL leaves the test here, unlike ADD_FAILURE, and nothing has to be restored.
    FAIL() << "a least-form table wrote an article";
  } catch (const EResultat& x) {
    EXPECT_EQ(plat::ToUtf8(x.Resultat()->GetMessage()),
              "La table SIT n'est pas encore écrite par ce programme (1 articles)");
  }
  // A datum that announces articles is refused by the table's name.
  TMemoryStream plein;
  // The ident counter, then the count: one article announced, which is the number the message
  // repeats.
  const uint32_t entete[] = {1, 1};
  plein.WriteBuffer(entete, 8);
  plein.WriteBuffer("ArTi\x01\0\0\0", 8);
  plein.SetPosition(0);
  TPossede<TBinaryFormatter> fp(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &plein, false));
  try {
    minimale->DeserialiserTout(fp.get(), nullptr);
    FAIL() << "a least-form table read an article";
  } catch (const EResultat& x) {
    EXPECT_EQ(plat::ToUtf8(x.Resultat()->GetMessage()),
              "La table SIT n'est pas encore lue par ce programme (1 articles)");
  }
}

// A manager of initial articles that fails.
class TGestionnaireEnEchec : public TGestionnaireArticlesInitiaux {
 public:
  // Stands for a manager that cannot find what it needs. Its text has to reappear in the trace.
  void GererArticleVide(bool) override { throw Exception(u"table de référence absente"); }
};

TEST_F(NetBaseProduitZV, AManagersFailureIsSwallowedAndTraced) {
  const std::filesystem::path chemin = std::filesystem::temp_directory_path() / "zv_gestionnaire_trace.txt";
  // Takes away what an earlier run may have left, so that the text found below was written by this
  // one.
  std::filesystem::remove(chemin);
  TTraceSimple* trace = Creer<TTraceSimple>(u"Reseau", plat::FromUtf8(chemin.string()), false, 1, false, 0);
  // Holds a reference to the trace for the whole test, beside the raw pointer used to activate it.
  TRef<TTraceSimple> garde(trace);
  trace->Activer(1);
  TNetXi* civilites = netBase->NetTableDeLigne(2);
  civilites->SetGestionnaireArticlesInitiaux(TRef<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireEnEchec>()));
  EXPECT_NO_THROW(civilites->GererArticlesInitiaux(false));
  std::ifstream f(chemin);
  const std::string texte((std::istreambuf_iterator<char>(f)), {});
  // The line has to name the step and the table as well as the cause: since the exception goes no
  // further, the trace is what tells where it happened.
  EXPECT_NE(texte.find("GererArticlesInitiaux CIVILITE : table de référence absente"), std::string::npos) << texte;
  std::filesystem::remove(chemin);
}

// --- Parameter section ---

// The rules as a recorder of the tests' state.
class TReglesEssai : public IReglesReseauZV {
 public:
  // Returns the state with its first byte changed, so the bytes written show whether the section
  // takes the rules' answer or the state it was given.
  TypeEtatTests EcrireEtatTests(TBaseXi*, const TypeEtatTests& AEtatLu) override {
    TypeEtatTests e = AEtatLu;
    e[0] = 0x5A;
    return e;
  }
  // Keeps a copy of every state received, so a test can check both the number of calls and the
  // content.
  void LireEtatTests(TBaseXi*, const TypeEtatTests& AEtat) override { Lus.push_back(AEtat); }
  void RafraichirVisibilites() override { ++Rafraichissements; }
  std::vector<TypeEtatTests> Lus;
  int Rafraichissements = 0;
};

// Writes the parameter section alone into memory and returns its bytes, so that tests can compare,
// cut or change them before giving them to LireSection.
std::string EcrireSection(TNetBaseZV* ABase, const TypeEtatTests& AEtat) {
  TMemoryStream flux;
  TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
  EcrireParametresBaseZV(f.get(), ABase, AEtat);
  return flux.Octets();
}
// The stream is rewound after the bytes are put in; reading would otherwise start at their end.
// The blocks of ABase change, and the tests' state is returned.
TypeEtatTests LireSection(TNetBaseZV* ABase, const std::string& AOctets) {
  TMemoryStream flux;
  flux.WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  flux.SetPosition(0);
  TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
  return LireParametresBaseZV(f.get(), ABase);
}

TEST_F(NetBaseProduitZV, TheSectionHasItsHeaderItsBlocksAndItsEndRecord) {
  TypeEtatTests etat{};
  // Bytes counting up from 1, so that the state can be found again among the section's other
  // bytes.
  for (int i = 0; i < KTailleEtatTests; ++i) etat[static_cast<size_t>(i)] = static_cast<uint8_t>(i + 1);
  // The half-board block as its reading corrects it.
  base->DemiPension()->InitialiserAvecCorrection(true);
  const std::string octets = EcrireSection(netBase.get(), etat);
  // A header of 24 bytes. The first eight are four 16-bit numbers, low byte first: 8, 0, 6, 7, the
  // writing version. The other sixteen are zero.
  EXPECT_EQ(octets.substr(0, 24), std::string("\x08\0\0\0\x06\0\x07\0", 8) + std::string(16, '\0'));
  EXPECT_EQ(octets.substr(octets.size() - 8), std::string("\x04\0\0\0\x03" "FIN", 8));
  // With no rules the tests' state read is written back as it was.
  EXPECT_NE(octets.find(std::string(reinterpret_cast<const char*>(etat.data()), 20)), std::string::npos);
  EXPECT_EQ(LireSection(netBase.get(), octets), etat);
  // Once read, the blocks write back what they read.
  const std::string relu = EcrireSection(netBase.get(), LireSection(netBase.get(), octets));
  // Compared with the second writing, not the first: a reading may correct a value, but from then
  // on reading and writing must give the same bytes. A plain comparison inside EXPECT_TRUE keeps
  // the binary text out of a failure's output.
  EXPECT_TRUE(EcrireSection(netBase.get(), LireSection(netBase.get(), relu)) == relu);
  // Through the rules.
  TReglesEssai regles;
  // With the rules in place, the state read goes to them and the state written comes from them.
  IReglesReseauZV* avant = DefinirReglesReseauZV(&regles);
  LireSection(netBase.get(), octets);
  const std::string reecrit = EcrireSection(netBase.get(), etat);
  // Put back before the checks: an ASSERT that fails returns at once and would leave the global
  // pointer on a destroyed object.
  DefinirReglesReseauZV(avant);
  ASSERT_EQ(regles.Lus.size(), 1u);
  EXPECT_EQ(regles.Lus[0], etat);
  // One reading, one refresh; the writing that followed asks for none.
  EXPECT_EQ(regles.Rafraichissements, 1);
  TypeEtatTests change = etat;
  change[0] = 0x5A;
  // The state given was etat, whose first byte is 1; finding 0x5A there shows that the rules had
  // the last word.
  EXPECT_NE(reecrit.find(std::string(reinterpret_cast<const char*>(change.data()), 20)), std::string::npos);
}

TEST_F(NetBaseProduitZV, AShortHeaderAbandonsSilentlyAndEveryCutAbandonsWithAnError) {
  const std::string octets = EcrireSection(netBase.get(), TypeEtatTests{});
  // All three are shorter than the 24 bytes of the header: nothing, one byte, and one byte short
  // of it.
  for (size_t n : {size_t{0}, size_t{1}, size_t{23}}) {
    try {
      LireSection(netBase.get(), octets.substr(0, n));
      ADD_FAILURE() << n;
    } catch (const EExceptionAbandonLecture& x) {
      EXPECT_EQ(x.Cause(), TypeCauseAbandonLecture::ResterSilencieux) << n;
    }
  }
  // From a whole header with nothing after it to one byte short of the end. Each cut must be
  // noticed, wherever it falls in the blocks or in the end record.
  for (size_t n = 24; n < octets.size(); ++n) {
    try {
      LireSection(netBase.get(), octets.substr(0, n));
      ADD_FAILURE() << "cut at " << n << " not seen";
    } catch (const EExceptionAbandonLecture& x) {
      EXPECT_EQ(x.Cause(), TypeCauseAbandonLecture::ErreurInconnue) << n;
      // The result must be there before its message is read. The ASSERT keeps a null one from
      // being dereferenced.
      ASSERT_TRUE(x.Resultat()) << n;
      // rfind from position 0, compared with 0, tests that the message begins with these words;
      // what follows them is free.
      EXPECT_EQ(plat::ToUtf8(x.Resultat()->GetMessage()).rfind("Section des paramètres de base tronquée", 0), 0u) << n;
    }
  }
}

TEST_F(NetBaseProduitZV, ABaseReadBelow806IsConverted) {
  std::string octets = EcrireSection(netBase.get(), TypeEtatTests{});
  LireSection(netBase.get(), octets);
  // The same bytes before the change, as a control: at the writing version the state must not be
  // set.
  EXPECT_FALSE(AvecEtat(netBase->GetEtatsBase(), ebEnConversion));
  octets[4] = 5;
  octets[6] = 0;
  LireSection(netBase.get(), octets);
  EXPECT_TRUE(AvecEtat(netBase->GetEtatsBase(), ebEnConversion));
}

// --- Formatters ---

TEST(FormattersZV, TheSingleFileIsReadByItsClassThoughTheMultiFileClassIsAskedFirst) {
  // One list serves both ways: it has a single class for writing, and it picks the class for
  // reading from the first bytes of a stream.
  const TListeNetFormatterClass& liste = *ListeNetFormatterClassZV();
  EXPECT_EQ(liste.GetNetFormatterEcriture(), &TSupFormatterSMPMonoFichier);
  // Makes a stream from 16-bit words and rewinds it, so that the recognition starts from the first
  // word.
  auto flux = [](std::initializer_list<uint16_t> AMots) {
    auto* s = Creer<TMemoryStream>();
    for (uint16_t m : AMots) s->WriteBuffer(&m, 2);
    s->SetPosition(0);
    return TPossede<TMemoryStream>(s);
  };
  TPossede<TMemoryStream> mono = flux({2120, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(liste.FormatterLecturePour(mono.get()), &TSupFormatterSMPMonoFichier);
  TPossede<TMemoryStream> multi = flux({6, 0, 3, 8, 0, 10, 31, 9, 0, 2, 3, 0});
  EXPECT_EQ(liste.FormatterLecturePour(multi.get()), &TSupFormatterSMPMultiFichier);
  // The recognition must give the stream back at its start, because the formatter chosen then
  // reads it from the beginning.
  EXPECT_EQ(multi->GetPosition(), 0);
  TPossede<TMemoryStream> compteur = flux({43965, 2, 0, 0});
  EXPECT_EQ(liste.FormatterLecturePour(compteur.get()), &TSupXiFormatterCompteur);
  TPossede<TMemoryStream> v7 = flux({3342, 1});
  EXPECT_EQ(liste.FormatterLecturePour(v7.get()), &TNetDataBaseFormatterZV7);
  for (const TClasseNetFormatter* c :
       {&TSupFormatterSMPMultiFichier, &TSupXiFormatterCompteur, &TSupFormatterSMPMonoFichier, &TNetDataBaseFormatterZV7})
    EXPECT_EQ(c->GetProduitMorvane(), PMV_ZV);
  // The number itself is held, not only the name, so a change in the enumeration is noticed here.
  EXPECT_EQ(static_cast<int>(PMV_ZV), 4);
}

// --- External files ---

// A local proxy over an implementation.
class TProxyLocalEssai : public TProxyServiceInvocable {
 public:
  // Does nothing, as no call goes through it: the proxy is there to hold the implementation set by
  // SetServiceImpl.
  void InvoquerLocalement(int32_t, const TRef<IInterface>&, TMemoryStream*) override {}
};

// An implementation of the service that records calls. TOperationsNonDisponibles supplies the
// operations not written here, so only the three notifications that the test follows are
// overridden.
class TServiceFichierExterneEssai : public TObjetInterfacable, public TOperationsNonDisponibles<IServiceFichierExterne> {
  ZV_INTERFACES(TObjetInterfacable, IServiceFichierExterne)
 public:
  TServiceFichierExterneEssai() : TObjetInterfacable(true) {}
  TRef<IResultat> ApresChargementBase() override { return Noter(u"ApresChargementBase"); }
  TRef<IResultat> ApresEcritureTable() override { return Noter(u"ApresEcritureTable"); }
  TRef<IResultat> ApresLectureTable() override { return Noter(u"ApresLectureTable"); }
  // Returns an empty result, which means no error to report.
  TRef<IResultat> Noter(const Chaine& AAppel) {
    Appels.push_back(AAppel);
    return {};
  }
  std::vector<Chaine> Appels;
};

TEST_F(NetBaseProduitZV, TheExternalFilesCallTheirServiceExceptOnAStreamLoad) {
  TPossede<TListeProxiesServicesInvocables> proxies(Creer<TListeProxiesServicesInvocables>());
  TServiceFichierExterneEssai* service = Creer<TServiceFichierExterneEssai>();
  // A reference held by the test, so that service can still be read through its raw pointer below.
  TRef<TServiceFichierExterneEssai> garde(service);
  TRef<IProxyServiceInvocable> proxy(Creer<TProxyLocalEssai>());
  proxy->SetServiceImpl(TRef<IInterface>(service->AsIInterface()));
  proxies->DefinirProxy(IServiceFichierExterne::IID, proxy);
  // The list is attached by raw pointer, and the base outlives it: proxies is local to the test,
  // while base lives until TearDown. It is therefore detached at the end.
  TSetupBaseXi::SetListeProxies(base.get(), proxies.get());

  netBase->SetVersion(netBase->GetVersionEcriture(), true);
  auto* table = dynamic_cast<TNetTableFichiersExternes*>(netBase->NetTableDeLigne(1));
  // The cast gives null if row 1 had another class at this version, and the test then stops before
  // using it.
  ASSERT_NE(table, nullptr);
  TypeFichierExterne f{0, 1, u"DOCUMENTS\\cours.pdf", 1234, u"0123456789ABCDEF0123456789ABCDEF"};
  base->XiFichierExterne()->CreerCS(f);
  TMemoryStream flux;
  TPossede<TBinaryFormatter> fw(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
  table->SerialiserTout(fw.get(), nullptr);
  // The whole list again: writing tells the service once, and says nothing about a reading.
  EXPECT_EQ(service->Appels, std::vector<Chaine>{u"ApresEcritureTable"});

  // Empties the table and rewinds the same bytes, so that what is found afterwards can only come
  // from the reading.
  auto lire = [&] {
    base->XiFichierExterne()->Vider();
    flux.SetPosition(0);
    TPossede<TBinaryFormatter> fr(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    table->DeserialiserTout(fr.get(), nullptr);
  };
  service->Appels.clear();
  // The state is set just for this reading, to imitate a load from the server's stream. The
  // service must then hear nothing, although the articles are read as usual.
  netBase->ActiverEtatBase(ebEnChargementDepuisStream);
  lire();
  netBase->DesactiverEtatBase(ebEnChargementDepuisStream);
  EXPECT_TRUE(service->Appels.empty());
  // The article read back field by field.
  ASSERT_EQ(base->XiFichierExterne()->NombreArticles(), 1u);
  TypeFichierExterne lu{};
  ASSERT_TRUE(base->XiFichierExterne()->TryGet(base->XiFichierExterne()->NumerosArticles()[0], lu));
  EXPECT_EQ(lu.CheminRelatif, f.CheminRelatif);
  EXPECT_EQ(lu.Taille, 1234);
  EXPECT_EQ(lu.Checksum, f.Checksum);
  // From the base's files at the version of writing, the service is told.
  lire();
  // Same bytes, same table, without the state: this time the service is told, and once.
  EXPECT_EQ(service->Appels, std::vector<Chaine>{u"ApresLectureTable"});
  Chaine racine;
  // A genre without a root folder gives false and leaves the text empty.
  EXPECT_FALSE(table->CheminRacinePourGenre(4, racine));
  EXPECT_TRUE(racine.empty());
  // Detached while proxies still exists.
  TSetupBaseXi::SetListeProxies(base.get(), nullptr);
}

}  // namespace

namespace {

// The indexes of every table's SQL description, by SQL table name: "IX_NAME:
// COLUMN, COLUMN" in their order, " (not unique)" after an index that is not
// unique. Each table is described again once every table that may be a
// target of its foreign keys has been.
std::map<std::string, std::vector<std::string>> IndexDesTables(TNetBaseZV& ANetBase) {
  std::vector<std::unique_ptr<TStructureTable>> descriptions;
  TStructuresTable structures;
  // In the first pass a table may refer to one not yet described. In the second, structures
  // already holds a description for every table that gave one.
  for (int passe = 0; passe < 2; ++passe) {
    std::vector<std::unique_ptr<TStructureTable>> faites;
    for (TCustomNetTable* t : ANetBase.NetTables()) {
      // A table without this interface, or one that declines to describe itself, is passed over
      // and has no entry in the result.
      TRef<IStructureNetXi> s = Supports<IStructureNetXi>(t->AsIInterface());
      auto d = std::make_unique<TStructureTable>(FSSQL_Aucun);
      if (!s || !s->GetInfosStructure(structures, *d)) continue;
      // structures keeps plain pointers and owns nothing. The pointer stays good after the move
      // below, which hands over the object without displacing it.
      if (auto* x = dynamic_cast<TNetXi*>(t); x && x->XiObj()) structures[x->XiObj()->NomClasse()] = d.get();
      faites.push_back(std::move(d));
    }
    // The first pass's descriptions stay alive in descriptions while the second pass refers to
    // them, and are destroyed only once their replacements have all been made.
    descriptions.swap(faites);
  }
  std::map<std::string, std::vector<std::string>> r;
  for (const auto& d : descriptions)
    for (const auto& ix : d->Index()) {
      Chaine texte = ix.FNom + u":";
      // A space before the first column and a comma before the others: "IX_ZTV_APPEL: SEMAINE,
      // IDENTCOURS".
      for (size_t i = 0; i < ix.FChamps.size(); ++i) texte += (i ? u", " : u" ") + ix.FChamps[i]->Nom();
      if (!ix.FUnique) texte += u" (not unique)";
      r[plat::ToUtf8(d->NomTable)].push_back(plat::ToUtf8(texte));
    }
  return r;
}

// Every table's indexes, with their columns in the order the tables'
// descriptions give them.
TEST_F(NetBaseProduitZV, EveryTablesIndexesHaveTheirColumnsInOrder) {
  // Names are held letter for letter, as they go into the database: the key ZTV_ABSENCEETUDIANT
  // has an index spelt IX_ZTV_ABSENCETUDIANT, and some tables keep mixed case. The column order
  // counts as well, since an index on NOM, PRENOM does not serve the same searches as one on
  // PRENOM, NOM. Three of them are not unique.
  const std::map<std::string, std::vector<std::string>> attendus = {
      {"ZTV_ABSENCEETUDIANT", {"IX_ZTV_ABSENCETUDIANT: IDENTETUDIANT, SEMAINEFIN, PLACEFIN"}},
      {"ZTV_FORMATIMPRESSION", {"IX_ZTV_FORMATIMPRESSION: GENREFORMAT, NOMFORMAT"}},
      {"ZTV_APPEL", {"IX_ZTV_APPEL: SEMAINE, IDENTCOURS"}},
      {"ZTV_APPORTCURSUS", {"IX_ZTV_APPORTCURSUS: IDENTMATIERECURSUS, IDENTTYPE"}},
      {"ZTV_CALENDRIER", {"IX_ZTV_CALENDRIER: LIBELLE"}},
      {"ZTV_CIVILITE", {"IX_ZTV_CIVILITE: NOM"}},
      {"ZTV_COPIEUTILISATEUR", {"IX_ZTV_COPIEUTILISATEUR: NOM (not unique)"}},
      {"ZTV_CopieGroupeUtilisateur", {"IX_ZTV_CopieGroupeUtilisateur: NOM (not unique)"}},
      {"ZTV_CURSUS", {"IX_ZTV_CURSUS: LIBELLE, CODE"}},
      {"ZTV_DEMANDERESERVATIONFAMILLE", {"IX_ZTV_DEMRESFAMILLE: IDENTDEMANDERESERVATION, IDENTSOUSFAMILLE"}},
      {"ZTV_ETABLISSEMENT", {"IX_ZTV_NUMERORNE: NUMERORNE"}},
      {"ZTV_ETUDIANT", {"IX_ZTV_ETUDIANT: NOM, PRENOM, NAISSANCEDATE"}},
      {"ZTV_FAMILLE", {"IX_ZTV_FAMILLE: NOM"}},
      {"ZTV_FICHIEREXTERNE", {"IX_ZTV_FICHIEREXTERNE: GENRE, CHEMINRELATIF"}},
      {"ZTV_GENREETABLISSEMENT", {"IX_ZTV_LIBELLE: LIBELLE"}},
      {"ZTV_JOURFERIE", {"IX_ZTV_JOURFERIE_DATEDEBUT: DATEDEBUT"}},
      {"ZTV_LETTRETYPE", {"IX_ZTV_LETTRETYPE: LIBELLE, GENREDESTINATAIRE"}},
      {"ZTV_LIBELLECLASSE", {"IX_ZTV_LIBELLECLASSE: IDENTCLASSE"}},
      {"ZTV_LIBELLESALLE", {"IX_ZTV_LIBELLESALLE: IDENTSALLE"}},
      {"ZTV_LIENPARENTE", {"IX_ZTV_LIENPARENTE: LIBELLE"}},
      {"ZTV_LIENSPARTIE", {"IX_ZTV_LIENSPARTIE: IDENTRESSOURCE1, IDENTRESSOURCE2"}},
      {"ZTV_LIEU", {"IX_ZTV_LIEU: LIBELLE"}},
      {"ZTV_MATIERE", {"IX_ZTV_MATIERE: LIBELLE, CODEMATIERE"}},
      {"ZTV_MODALITEADMISSION", {"IX_ZTV_MODALITEADMISSION: LIBELLE"}},
      {"ZTV_MODULE", {"IX_ZTV_MODULE: LIBELLE, CODE"}},
      {"ZTV_MatiereCursus", {"IX_ZTV_MatiereCursus: GENREAPPORT, IDENTELEMENT, IDENTMATIERE"}},
      {"ZTV_PARTITION", {"IX_ZTV_PARTITION: NOM, IDENTCLASSE"}},
      {"ZTV_PAYS", {"IX_ZTV_PAYS_NOM: NOM", "IX_ZTV_PAYS_NATIONALITE: NATIONALITE"}},
      {"ZTV_PONDERATION", {"IX_ZTV_PONDERATION: VALEUR"}},
      {"ZTV_PROFESSION", {"IX_ZTV_PROFESSION: LIBELLE"}},
      {"ZTV_PROGRAMME", {"IX_ZTV_PROGRAMME: NOM, IDENTRESSOURCE"}},
      {"ZTV_PROGRAMMECONTENU", {"IX_ZTV_PROGRAMMECONTENU: NOM, IDENTPROGRAMME"}},
      {"ZTV_PROVINCE", {"IX_ZTV_PROVINCE: NOM"}},
      {"ZTV_PUBLICATIONSURINTERNET", {"IX_ZTV_PUBLICATIONSURINTERNET: NOM, IDENTPERE, INDICE"}},
      {"ZTV_PersonnalisationCursus", {"IX_ZTV_PERSONNALISATIONCURSUS: IDENTRESSOURCECURSUS, IDENTAPPORTCURSUS"}},
      {"ZTV_QUOTITESPROFESSEUR", {"IX_ZTV_QUOTITESPROFESSEUR: IDENTPROFESSEUR"}},
      {"ZTV_REGROUPEMENTCOURS", {"IX_ZTV_REGROUPEMENTCOURS: NOM"}},
      {"ZTV_RELATIONCOURSCURSUS", {"IX_ZTV_RELATIONCOURSCURSUS: IDENTCOURS, IDENTCURSUS"}},
      {"ZTV_RELATIONCURSUSMODULE", {"IX_ZTV_RELATIONCURSUSMODULE: IDENTCURSUS, IDENTMODULE"}},
      {"ZTV_RELATIONDOCUMENTJOINT", {"IX_ZTV_RELATIONDOCUMENTJOINT: IDENTPROGRAMMECONTENU, IDENTDOCUMENTJOINT"}},
      {"ZTV_RELATIONETUDIANTRESPONSABLE",
       {"IX_ZTV_RELETUDIANTRESP: IDENTETUDIANT, IDENTRESPONSABLE", "IX_ZTV_RELETUDIANTNIVEAU: IDENTETUDIANT, NIVEAU"}},
      {"ZTV_RELATIONFAMILLE", {"IX_ZTV_RELATIONFAMILLE: IDENTELEMENT, IDENTFAMILLE, GENREFAMILLE, IDENTSOUSFAMILLE"}},
      {"ZTV_RELATIONMATIERES", {"IX_ZTV_RELATIONMATIERES: IDENTMATIERE1, IDENTMATIERE2"}},
      {"ZTV_RELATIONPARENTECOURS", {"IX_ZTV_RELATIONPARENTECOURS: IDENTCOURSFILS"}},
      {"ZTV_RELATIONPROFESSEURDIPLOME", {"IX_ZTV_RELATIONPROFESSEURDIPL: IDENTNUMEROPROFESSEUR, IDENTNUMERODIPLOME"}},
      {"ZTV_RELATIONPROGRAMMERESSOURCE",
       {"IX_ZTV_RELPRGRRESSETMATIERE: IDENTPROGRAMME, IDENTMATIERE, IDENTRPR, IDENTRESSOURCE"}},
      {"ZTV_RELATIONRESSOURCEELEVE", {"IX_ZTV_RELATIONRESSOURCEELEVE: GENRERESSOURCE, IDENTRESSOURCE, IDENTELEVE"}},
      {"ZTV_RELATIONRESSOURCEMATIERE", {"IX_ZTV_RELATIONRESSMATIERE: GENRERESSOURCE, IDENTRESSOURCE, IDENTMATIERE"}},
      {"ZTV_RELATIONRESSOURCEPARTITION", {"IX_ZTV_RELATIONRESSPARTITION: IDENTRESSOURCE, IDENTPARTITION"}},
      {"ZTV_RELATIONRESSOURCES", {"IX_ZTV_RELATIONRESSOURCES: IDENTRESSOURCE1, IDENTRESSOURCE2"}},
      {"ZTV_RESPONSABLE", {"IX_ZTV_RESPONSABLE: NOM, PRENOMS, ADRESSE1, IDENTCIVILITE"}},
      {"ZTV_RESSOURCE", {"IX_ZTV_RESSOURCE: GENRE, NOM, PRENOM, CODE (not unique)"}},
      {"ZTV_RESSOURCECURSUS", {"IX_ZTV_RESSOURCECURSUS: IDENTRESSOURCE, IDENTCURSUS"}},
      {"ZTV_SITE", {"IX_ZTV_SITE: NOM"}},
      {"ZTV_SITUATION", {"IX_ZTV_SITUATION: LIBELLE"}},
      {"ZTV_SMSENVOYE", {"IX_ZTV_SMSENVOYE: PNSMID"}},
      {"ZTV_SMSTYPE", {"IX_ZTV_SMSTYPE: GENREDESTINATAIRE, LIBELLE, CATEGORIE"}},
      {"ZTV_SOUSFAMILLE", {"IX_ZTV_SOUSFAMILLE: NOM, IDENTFAMILLE"}},
      {"ZTV_STATUTPROFESSEUR", {"IX_ZTV_STATUTPROFESSEUR: NOM"}},
      {"ZTV_TRAJETSITE", {"IX_ZTV_TRAJETSITE: IDENTSITEA, IDENTSITEB"}},
      {"ZTV_TYPOLOGIECOURS", {"IX_ZTV_TYPOLOGIECOURS: NOM"}},
  };
  const auto lus = IndexDesTables(*netBase);
  // The two that came out in their columns' order first.
  for (const char* table : {"ZTV_ABSENCEETUDIANT", "ZTV_FORMATIMPRESSION"}) {
    // Checked before at(), which raises an exception for an absent key.
    ASSERT_TRUE(lus.count(table)) << table;
    EXPECT_EQ(lus.at(table), attendus.at(table)) << table;
  }
  for (const auto& [table, index] : attendus) {
    auto it = lus.find(table);
    ASSERT_NE(it, lus.end()) << table;
    EXPECT_EQ(it->second, index) << table;
  }
  // The other direction: an index on a table that is not expected would escape the loop above.
  for (const auto& [table, index] : lus) EXPECT_TRUE(attendus.count(table)) << table << " has an index";
}

// Row 1 describes itself: its columns, its key and its index.
TEST_F(NetBaseProduitZV, TheExternalFilesDescribeThemselves) {
  TRef<IStructureNetXi> s = Supports<IStructureNetXi>(netBase->NetTableDeLigne(1)->AsIInterface());
  ASSERT_TRUE(s);
  TStructureTable d(FSSQL_Aucun);
  // An empty set of structures is enough here, because this table has no foreign key to resolve,
  // as checked below.
  ASSERT_TRUE(s->GetInfosStructure({}, d));
  EXPECT_EQ(d.NomTable, u"ZTV_FICHIEREXTERNE");
  std::vector<std::string> colonnes;
  for (int i = 0; i < d.NombreChamps(); ++i)
    colonnes.push_back(plat::ToUtf8(d.Champ(i)->Nom() + u" " + d.Champ(i)->GetDeclaration()));
  // Name and declaration together, in the order of the columns. The values further down are
  // compared in that same order.
  EXPECT_EQ(colonnes, (std::vector<std::string>{"IDENT INTEGER NOT NULL", "GENRE INTEGER NOT NULL",
                                                "CHEMINRELATIF VARCHAR (255) NOT NULL", "TAILLE INTEGER",
                                                "CHECKSUM VARCHAR (65)"}));
  ASSERT_NE(d.ContraintePK(), nullptr);
  EXPECT_EQ(d.ContraintePK()->FNom, u"PK_ZTV_FICHIEREXTERNE");
  EXPECT_TRUE(d.ContraintesFK().empty());
  // Each column takes its field; a size beyond an Integer is held to its bounds.
  TypeNetFichierExterne f{7, 2, u"LETTRES\\modele.rtf", int64_t{5} << 32, u"0123ABCD"};
  s->GetValeursStructure(TDictionnaireStructureChamp(d), &f);
  std::vector<std::string> valeurs;
  for (int i = 0; i < d.NombreChamps(); ++i) valeurs.push_back(plat::ToUtf8(d.Champ(i)->GetValeur()));
  // Values come as SQL text: numbers as they are, strings between quotes.
  EXPECT_EQ(valeurs, (std::vector<std::string>{"7", "2", "'LETTRES\\modele.rtf'", "2147483647", "'0123ABCD'"}));
}

// A stream cut inside an article written field by field stops the table
// with the read error naming it and the article's rank, the stream's own
// error beneath; the article before is kept.
TEST_F(NetBaseProduitZV, AStreamCutInsideAnExternalFileNamesTheTableAndTheRank) {
  TXiFichierExterne* fichiers = base->XiFichierExterne();
  // Both articles have genre 2, so their paths differ: the table's index on GENRE and
  // CHEMINRELATIF is unique.
  for (const char16_t* chemin : {u"LETTRES\\modele.rtf", u"ENVOIS\\lettre000001.rtf"})
    fichiers->CreerCS(TypeFichierExterne{fichiers->GetIdentValide(), 2, chemin, 512, u"0123456789ABCDEF"});
  TMemoryStream ecrit;
  {
    TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &ecrit, false));
    netBase->NetTableDeLigne(1)->SerialiserTout(f.get(), nullptr);
  }
  const std::string octets = ecrit.Octets();
  // A second, empty base does the reading, so that the count at the end owes nothing to the two
  // articles created in the first.
  TPossede<TBaseXiZV> autreBase(Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>()));
  TPossede<TNetBaseZV> autre(Creer<TNetBaseZV>(0, autreBase.get(), 0));
  TMemoryStream flux;
  // Five bytes short falls inside the 16 characters of the second article's checksum: the first
  // article is whole, the second is not.
  flux.WriteBuffer(octets.data(), static_cast<int64_t>(octets.size() - 5));  // inside the last checksum
  flux.SetPosition(0);
  TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
  try {
    autre->NetTableDeLigne(1)->DeserialiserTout(f.get(), nullptr);
    FAIL();
  } catch (const EResultat& e) {
    // The outer message comes first, then those beneath it, so the comparison also holds the order
    // of cause under effect.
    std::vector<Chaine> messages{e.Message()};
    for (const auto& d : e.Resultat()->Descendants()) messages.push_back(d->GetMessage());
    EXPECT_EQ(messages, (std::vector<Chaine>{u"LireArticle FICHIEREXTERNE : Erreur de lecture de l'article de rang 2",
                                             u"Erreur de lecture du flux"}));
  }
  // Exactly one: the cut article must not be left half filled in the table.
  EXPECT_EQ(autreBase->XiFichierExterne()->NombreArticles(), 1u);
  // The net base before the base it was built on, as in the fixture's TearDown.
  autre.Remplacer();
  autreBase.Remplacer();
}

}  // namespace
