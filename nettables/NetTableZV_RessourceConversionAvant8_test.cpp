// What the resources of bases before 7.0.99 kept in their record and the
// base converts once loaded whole: the partitions of TD groups and options,
// then the old contributions.
#include "nettables/NetTableZV_RessourceConversionAvant8.h"

#include "model/tables/TableZV_ApportMatiere.h"
#include "model/tables/TableZV_MatiereCursus.h"
#include "model/tables/TableZV_RessourceCursus.h"
#include "nettables/NetBaseClientServeurZV.h"
#include "nettables/NetBaseZV_ConversionAvant8.h"
#include "nettables/NetTableZV_Ressource.h"
#include "nettables/ServicesProduitZV.h"
#include "nettables/testing/NetTablesAnciennesEssai.h"

namespace {

using namespace essai_anciennes;

// Keeps each call with its arguments, so that the tests can count the calls, and can be told to
// fail.
class TServiceRessourceConversion : public TObjetInterfacable, public TOperationsNonDisponibles<IServiceRessource> {
  ZV_INTERFACES(TObjetInterfacable, IServiceRessource)
 public:
  TServiceRessourceConversion() : TObjetInterfacable(true) {}
  TRef<IResultat> CreerRessource(TypeGenreRessource, const Chaine&, const Chaine&, const Chaine&, uint32_t, bool,
                                 uint32_t, bool, int32_t, uint32_t&) override {
    return {};
  }
  TRef<IResultat> AjouterPartitionsAuxRessources(const std::vector<uint32_t>& ARessources,
                                                 const std::vector<uint32_t>& APartitions,
                                                 TypeOptionOperationTableau AOption) override {
    Appels.push_back({ARessources, APartitions, AOption});
    // Thrown after the call is recorded, to show that the conversion lets no service exception
    // through.
    if (Echouer) throw Exception(u"refusé");
    return {};
  }
  struct TAppel {
    std::vector<uint32_t> Ressources, Partitions;
    TypeOptionOperationTableau Option;
  };
  std::vector<TAppel> Appels;
  bool Echouer = false;
};

class TProxyLocalConversion : public TProxyServiceInvocable {
 public:
  // Does nothing: the calls reach the service through the implementation given to the proxy, not
  // through this invocation.
  void InvoquerLocalement(int32_t, const TRef<IInterface>&, TMemoryStream*) override {}
};

class ConversionAvant8 : public NetTablesAnciennes {
 protected:
  // Puts the service within the base's reach: the proxy gets its implementation, goes into the
  // list under the interface's IID, and the list is attached to the base last.
  void SetUp() override {
    service = TRef<TServiceRessourceConversion>(Creer<TServiceRessourceConversion>());
    TRef<IProxyServiceInvocable> proxy(Creer<TProxyLocalConversion>());
    proxy->SetServiceImpl(TRef<IInterface>(service->AsIInterface()));
    proxies->DefinirProxy(IServiceRessource::IID, proxy);
    TSetupBaseXi::SetListeProxies(base.get(), proxies.get());
  }
  // The proxies member belongs to this class and is destroyed before the members of the parent
  // fixture, the base among them. Without this call the base would go on holding a pointer to a
  // freed list.
  void TearDown() override { TSetupBaseXi::SetListeProxies(base.get(), nullptr); }
  uint32_t Ressource(TypeGenreRessource AGenre, const Chaine& ANom) {
    return Ajouter<TypeRessource>(base->XiRessource(), [&](TypeRessource& r) {
      r.Genre = AGenre;
      r.Nom = ANom;
    });
  }

  TPossede<TListeProxiesServicesInvocables> proxies{Creer<TListeProxiesServicesInvocables>()};
  TRef<TServiceRessourceConversion> service;
};

TEST_F(ConversionAvant8, OnlyTheResourceTableOfABaseBefore7099KeepsTheConversion) {
  for (const auto& [release, attendue] : {std::pair{98u, true}, std::pair{99u, false}}) {
    // The version has to be set before the table is asked for its conversion data: 7.0.98 has
    // them, 7.0.99 does not.
    Version(7, 0, release);
    EXPECT_EQ(Table<TNetRessource>(base->XiRessource(), u"RESSOURCE")->InfosConversionAvant8() != nullptr, attendue);
  }
}

// Follows a link from its recording to the service call. The option is recorded first and the TD
// group twice, to show that the order of recording has no bearing on the lists and that only the
// TD group's last partition counts.
TEST_F(ConversionAvant8, ATdWithAPartitionGetsItsRelationOnlyAfterTheWholeLoad) {
  Version(7, 0, 50);
  const uint32_t classe = Ressource(TypeGenreRessource::Classe, u"1A");
  const uint32_t td = Ressource(TypeGenreRessource::TD, u"TD1");
  const uint32_t option = Ressource(TypeGenreRessource::Option, u"Latin");
  const uint32_t partition = Ajouter<TypePartition>(base->XiPartition(), [&](TypePartition& p) {
    p.Nom = u"Groupes";
    p.NumeroClasse = classe;
  });
  auto* ressources = Table<TNetRessource>(base->XiRessource(), u"RESSOURCE");
  TInfosConversionAvant8* infos = ressources->InfosConversionAvant8();
  ASSERT_NE(infos, nullptr);
  // Recorded while the resources are read (a later link for the same
  // resource replaces the first; an unknown partition becomes 0).
  infos->AjouterLien(Ident(base->XiRessource(), option), 999);
  infos->AjouterLien(Ident(base->XiRessource(), td), 999);
  infos->AjouterLien(Ident(base->XiRessource(), td), Ident(base->XiPartition(), partition));
  // Recording alone asks nothing of the service.
  EXPECT_TRUE(service->Appels.empty());

  ConvertirApresChargementAvant8(base.get());
  ASSERT_EQ(service->Appels.size(), 1u);
  const auto& appel = service->Appels[0];
  // By ascending resource ident: the TD group was created before the option.
  EXPECT_EQ(appel.Ressources, (std::vector<uint32_t>{td, option}));
  // The option's ident 999 translates to 0 but its pair is still passed, so both lists keep two
  // entries and the service is left to judge it.
  EXPECT_EQ(appel.Partitions, (std::vector<uint32_t>{partition, 0}));
  EXPECT_EQ(appel.Option, OOT_ContinuerSiErreur);

  // The service's failure is swallowed.
  service->Echouer = true;
  // The links are still there after the first conversion, so this one calls the service again and
  // meets its exception.
  EXPECT_NO_THROW(ConvertirApresChargementAvant8(base.get()));
}

TEST_F(ConversionAvant8, NothingIsAskedWithoutLinksAndACurriculumOfAnOldResourceBecomesItsLink) {
  Version(7, 0, 50);
  const uint32_t classe = Ressource(TypeGenreRessource::Classe, u"1A");
  auto* ressources = Table<TNetRessource>(base->XiRessource(), u"RESSOURCE");
  // No link was recorded, so the conversion returns before it looks for a service.
  ConvertirApresChargementAvant8(base.get());
  EXPECT_TRUE(service->Appels.empty());

  const uint32_t cursus = Ajouter<TypeCursus>(base->XiCursus(), [](TypeCursus& c) { c.Libelle = u"BTS"; });
  ressources->InfosConversionAvant8()->ConvertirPourCursusAvant8(0, classe, 0);  // no curriculum: nothing
  ressources->InfosConversionAvant8()->ConvertirPourCursusAvant8(cursus, classe, 0);
  const auto liens = Articles<TypeRessourceCursus>(base->XiRessourceCursus());
  ASSERT_EQ(liens.size(), 1u);
  EXPECT_NE(liens[0].Ident, 0u);
  EXPECT_EQ(liens[0].NumeroRessource, classe);
  EXPECT_EQ(liens[0].NumeroCursus, cursus);
  EXPECT_EQ(liens[0].PeriodeCalendrier, 0u);
}

}  // namespace

namespace {

// The client/server base, its version read given by the test.
class TNetBaseVersionLueEssai : public TNetBaseClientServeurZV {
 public:
  using TNetBaseClientServeurZV::TNetBaseClientServeurZV;
  using TNetBaseClientServeurZV::FaireApresChargementBase;
  // The conversion after loading depends on the version of the file, and no file is read here, so
  // the test supplies it through VersionLue.
  TypeVersion GetVersionFichier() override { return VersionLue; }
  TypeVersion VersionLue = CreerVersion(u"ZENTAVIO", 7, 0, 50, 0);
};

TEST(ConversionApresChargement, ABaseReadBefore7099ConvertsItsOldContributionsOnceLoadedWhole) {
  for (const auto& [release, convertie] : {std::pair{98u, true}, std::pair{99u, false}}) {
    TPossede<TBaseXiZV> base(Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>()));
    TPossede<TNetBaseVersionLueEssai> net(Creer<TNetBaseVersionLueEssai>(0, base.get(), 0));
    net->VersionLue = CreerVersion(u"ZENTAVIO", 7, 0, release, 0);
    // The table of old contributions is built by hand on the current tables and added to the base,
    // ready to hold the article to convert.
    auto* apports = Creer<TXiApportMatiere>(base->XiMatiereCursus(), base->XiApportCursus(), base->XiTypologieCours(),
                                            base->XiRessourceCursus(), base->XiPersonnalisationCursus(),
                                            base->XiRelationCursusModule(), base->XiRessource());
    base->AjouterTable(apports);
    TypeMatiere m{};
    base->XiMatiere()->InitialiserArticle(m);
    m.Libelle = u"Anglais";
    const uint32_t matiere = base->XiMatiere()->CreerCS(m);
    TypeCursus c{0, u"BTS", u"B", 0};
    const uint32_t cursus = base->XiCursus()->CreerCS(c);
    TypeTypologieCours t{};
    base->XiTypologieCours()->InitialiserArticle(t);
    t.Nom = u"Cours";
    const uint32_t type = base->XiTypologieCours()->CreerCS(t);
    // Ties the subject to the curriculum for one course type, by the numbers the creations above
    // returned.
    TypeApportMatiereAvant8_0_0 a{apports->GetIdentValide(), 150, matiere, TypeGenreApportAvant8_0_0::ApportCursus,
                                  cursus, type};
    apports->CreerArticle(a);
    TRef<IErreur> e;
    net->FaireApresChargementBase(e);
    EXPECT_FALSE(e);
    // One old contribution gives one subject-curriculum article and one curriculum contribution.
    // For 7.0.99 the same article is in the old table but nothing is converted.
    EXPECT_EQ(base->XiMatiereCursus()->NombreArticles(), convertie ? 1u : 0u) << release;
    EXPECT_EQ(base->XiApportCursus()->NombreArticles(), convertie ? 1u : 0u) << release;
    // The net base was built on base.get(), so it is released first.
    net.Remplacer();
    base.Remplacer();
  }
}

}  // namespace
