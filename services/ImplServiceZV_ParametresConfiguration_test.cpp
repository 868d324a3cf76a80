#include "services/ImplServiceZV_ParametresConfiguration.h"

#include <gtest/gtest.h>

#include "data/xi/IPersistanceXi.h"
#include "model/services/ServiceZV_Groupe.h"
#include "model/services/ServiceZV_Ressource.h"
#include "platform/text/Format.h"
#include "rules/ReglesZV.h"
#include "services/testing/EnregistreurBlocEssai.h"
#include "services/testing/NoteurService.h"
#include "services/testing/ServicesEssai.h"

namespace {

using V = std::vector<int32_t>;
using J = std::vector<Chaine>;
using G = TypeGenreRessource;
using EssaiServicesZV::TNoteurService;

Chaine Texte(uint32_t ANombre) { return plat::FromUtf8(std::to_string(ANombre)); }

// Stands in for the group service: it notes the request and computes nothing, so no head count
// changes in these tests.
class TGroupes : public TNoteurService<IServiceGroupe> {
 public:
  using TNoteurService::TNoteurService;
  TRef<IResultat> MettreAJourEffectifCalculeTousLesGroupes(TypeOptionOperationTableau AOption) override {
    // The option is written as its number; the 1 in the expected texts is OOT_ContinuerSiErreur.
    Noter(u"Groupe.MettreAJourEffectifCalculeTousLesGroupes " + Texte(static_cast<uint32_t>(AOption)));
    return nullptr;
  }
};

// Stands in for the resource service. It removes nothing, so the links stay in the table and only
// the requests can be checked.
class TRessources : public TNoteurService<IServiceRessource> {
 public:
  using TNoteurService::TNoteurService;
  TRef<IResultat> SupprimerLien(uint32_t ARessource1, uint32_t ARessource2, bool AMemeObligatoire) override {
    Noter(u"Ressource.SupprimerLien " + Texte(ARessource1) + u" " + Texte(ARessource2) +
          (AMemeObligatoire ? u" meme obligatoire" : u""));
    return nullptr;
  }
};

// A table's persistence that notes the creations of built-in articles it
// is asked for, then hands them on.
class TArticlesInitiauxNotes : public TObjetInterfacable, public virtual IPersistanceXi {
  // Everything but the note is forwarded to the wrapped persistence, so a table behaves as before
  // while it is watched.
  ZV_INTERFACES(TObjetInterfacable, IPersistanceXi)
 public:
  TArticlesInitiauxNotes(TRef<IPersistanceXi> AOriginale, J& AJournal, Chaine ANom)
      : TObjetInterfacable(true), FOriginale(std::move(AOriginale)), FJournal(AJournal), FNom(std::move(ANom)) {}
  uint32_t PersisterCreation(const void* ARecord) override { return FOriginale->PersisterCreation(ARecord); }
  void PersisterModification(uint32_t ANumero, const void* ARecord) override {
    FOriginale->PersisterModification(ANumero, ARecord);
  }
  void PersisterSuppression(uint32_t ANumero) override { FOriginale->PersisterSuppression(ANumero); }
  void GererArticlesInitiaux(bool AChercherSeulement) override {
    // Noted before the forwarding, so the journal keeps the order of the requests even if the
    // wrapped call makes others or throws.
    FJournal.push_back(FNom + (AChercherSeulement ? u" chercher" : u" creer"));
    FOriginale->GererArticlesInitiaux(AChercherSeulement);
  }
  Chaine GetNomDonnee() override { return FOriginale->GetNomDonnee(); }

 private:
  TRef<IPersistanceXi> FOriginale;
  // A reference to the fixture's journal, which must outlive each use of this object.
  J& FJournal;
  Chaine FNom;
};

// Members are built in the order written: the service and the block come from S, and the recorder
// needs Config, so moving one above its source would read an unset member.
struct ServiceParametresConfiguration : ::testing::Test {
  TEnregistrementReglesZV Regles;  // before the base, which asks for its queries
  EssaiServicesZV::TServicesEssai S;
  TServiceParametresConfiguration* Service = S.Service<TServiceParametresConfiguration>();
  TParametresConfiguration* Config = S.Base()->ParametresConfiguration();
  EssaiServicesZV::TEnregistreurBloc Bloc{Config};
  J Journal;

  // Puts the saved persistences back while the journal still exists. S is destroyed after Journal,
  // so without this its tables would still hold wrappers that refer to a dead journal.
  ~ServiceParametresConfiguration() override {
    for (auto& [table, originale] : FPersistances) table->SetPersistance(originale);
  }
  // The table's creations of built-in articles noted under ANom.
  void NoterArticlesInitiaux(TXiClientServeur_* ATable, const Chaine& ANom) {
    // Saved before the replacement, or the wrapper itself would be restored at the end. Wrap a
    // table once per test: restoring follows the order of saving, so a second wrap would leave the
    // first wrapper in place.
    FPersistances.emplace_back(ATable, ATable->GetPersistance());
    ATable->SetPersistance(
        TRef<IPersistanceXi>(Creer<TArticlesInitiauxNotes>(ATable->GetPersistance(), Journal, ANom)));
  }
  uint32_t Lien(uint32_t AR1, uint32_t AR2) {
    return TestZV::NouvelArticle(*S.Base()->XiLiensPartie(), S.P.Ident, [&](TypeLiensPartie& l) {
      l.NumeroRessource1 = AR1;
      l.NumeroRessource2 = AR2;
    });
  }
  // A TD group in the default partition of the class.
  uint32_t TD(uint32_t AClasse) {
    // A partition that names the class, a TD resource and a relation joining the two: this chain
    // is what makes the class the group's mother.
    const uint32_t partition = TestZV::NouvelArticle(*S.Base()->XiPartition(), S.P.Ident,
                                                     [&](TypePartition& p) { p.NumeroClasse = AClasse; });
    const uint32_t td = S.P.Ressource(G::TD, u"TD");
    TestZV::NouvelArticle(*S.Base()->XiRelationRessourcePartition(), S.P.Ident,
                          [&](TypeRelationRessourcePartition& r) {
                            r.NumeroRessource = td;
                            r.NumeroPartition = partition;
                          });
    return td;
  }

 private:
  std::vector<std::pair<TXiClientServeur_*, TRef<IPersistanceXi>>> FPersistances;
};

// The first calls repeat the values the block already holds, the later ones change them.
TEST_F(ServiceParametresConfiguration, AnUnchangedValueSendsNothing) {
  Service->ModifierLienSelonAutresClasses(false);
  Service->ModifierActivationModuleEtCursus(false);
  Service->ModifierSuiviModificationPageHTML(false);
  Service->ModifierConserverTrace(false);
  Service->ModifierJoursConservationJournal(Config->JoursConservationJournaux());
  Service->ModifierFichierRacineHTML(Config->FichierRacineHTML());
  Service->ModifierIndicatifSMSDefaut(u"33");
  Service->SupprimerLesJournauxInutiles();
  EXPECT_TRUE(Bloc.Methodes().empty());
  Service->ModifierLienSelonAutresClasses(true);
  Service->ModifierActivationModuleEtCursus(true);
  Service->ModifierSuiviModificationPageHTML(true);
  Service->ModifierFichierRacineHTML(u"/pub/index.htm");
  Service->ModifierConserverTrace(true);
  Service->ModifierJoursConservationJournal(30);
  // One number per changed setting, in call order; the first round and the empty journal removal
  // added nothing.
  EXPECT_EQ(Bloc.Methodes(), (V{0, 1, 2, 5, 8, 9}));
  EXPECT_TRUE(Config->LienSelonAutresClasses());
  EXPECT_TRUE(Config->ModulesEtCursusActives());
  EXPECT_TRUE(Config->SuiviModificationPageHTML());
  EXPECT_EQ(Config->FichierRacineHTML(), u"/pub/index.htm");
  EXPECT_TRUE(Config->ConserverTrace());
  EXPECT_EQ(Config->JoursConservationJournaux(), 30u);
}

TEST_F(ServiceParametresConfiguration, TheDiallingCodeIsStoredWithoutItsPlus) {
  Service->ModifierIndicatifSMSDefaut(u"+32");
  EXPECT_EQ(Config->IndicatifSMSDefaut(), u"32");
  Service->ModifierIndicatifSMSDefaut(u"33");
  EXPECT_EQ(Config->IndicatifSMSDefaut(), u"33");
  Service->ModifierIndicatifSMSDefaut(u"+33");
  EXPECT_EQ(Config->IndicatifSMSDefaut(), u"33");
  // The third call is sent although the stored code stays 33: given with its plus, the value still
  // counts as a change.
  EXPECT_EQ(Bloc.Methodes(), (V{10, 10, 10}));
}

// Off, the apprenticeship mode is still sent twice, and no built-in family
// is asked for; on, the families then the sub-families are asked for
// between the two.
TEST_F(ServiceParametresConfiguration, TheApprenticeshipModeIsSentTwiceAndOnlyOnMakesTheBuiltInFamilies) {
  NoterArticlesInitiaux(S.Base()->XiFamille(), u"Famille");
  NoterArticlesInitiaux(S.Base()->XiSousFamille(), u"SousFamille");
  // Counted before the first call, to show that switching off adds no family.
  const uint32_t familles = S.Base()->XiFamille()->NombreArticles();
  Service->ModifierActivationCFA(false);
  EXPECT_EQ(Bloc.Methodes(), (V{3, 3}));
  EXPECT_TRUE(Journal.empty());
  EXPECT_EQ(S.Base()->XiFamille()->NombreArticles(), familles);
  Service->ModifierActivationCFA(true);
  EXPECT_TRUE(Config->CFAActive());
  // The two sends of the first call are still listed, so the second call added two more.
  EXPECT_EQ(Bloc.Methodes(), (V{3, 3, 3, 3}));
  EXPECT_EQ(Journal, (J{u"Famille creer", u"SousFamille creer"}));
}

TEST_F(ServiceParametresConfiguration, ManagingByStudentsRecomputesTheHeadCountsAndOffRemovesTheLinksBetweenMothers) {
  ::Creer<TGroupes>(S.Liste.get(), Journal);
  ::Creer<TRessources>(S.Liste.get(), Journal);
  // Two classes, with the TD group under c1. Of the three links, c1 to td stays within one mother,
  // while c1 to c2 and c2 to td join different ones.
  const uint32_t c1 = S.P.Ressource(G::Classe, u"6A"), c2 = S.P.Ressource(G::Classe, u"6B");
  const uint32_t td = TD(c1);
  Lien(c1, td);  // one mother
  Lien(c1, c2);
  Lien(c2, td);
  Service->ModifierGestionParEleves(true);
  EXPECT_EQ(Journal, (J{u"Groupe.MettreAJourEffectifCalculeTousLesGroupes 1"}));
  // The block already manages by students, so nothing is sent, yet the head counts were recomputed
  // all the same.
  EXPECT_TRUE(Bloc.Methodes().empty());
  Journal.clear();
  Service->ModifierGestionParEleves(false);
  EXPECT_FALSE(Config->GestionParEleves());
  EXPECT_EQ(Bloc.Methodes(), (V{6}));
  // The recompute comes first, then the two links between mothers in their order of creation; the
  // link from c1 to td is not asked for.
  EXPECT_EQ(Journal, (J{u"Groupe.MettreAJourEffectifCalculeTousLesGroupes 1",
                        u"Ressource.SupprimerLien " + Texte(c1) + u" " + Texte(c2) + u" meme obligatoire",
                        u"Ressource.SupprimerLien " + Texte(c2) + u" " + Texte(td) + u" meme obligatoire"}));
}

TEST_F(ServiceParametresConfiguration, ManagingHeadCountsRecomputesThem) {
  ::Creer<TGroupes>(S.Liste.get(), Journal);
  Service->ModifierGestionEffectif(false);
  EXPECT_FALSE(Config->GestionEffectif());
  // The value really changed here, hence one send, and the recompute follows it once.
  EXPECT_EQ(Bloc.Methodes(), (V{7}));
  EXPECT_EQ(Journal, (J{u"Groupe.MettreAJourEffectifCalculeTousLesGroupes 1"}));
}

}  // namespace
