#include "net/orders/NetNotifiantReseau.h"

#include <gtest/gtest.h>

#include <vector>

#include "net/orders/Interlocuteur.h"
#include "net/orders/OrdreReseau.h"

namespace {

class TCommandeModifEssai : public TCommandeReseau {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TCommandeModifEssai, TClasseOrdreReseau>)
 public:
  using TCommandeReseau::TCommandeReseau;
  void TraiterOrdre(TRef<IResultat>& AResultat) override { AResultat = nullptr; }
  ~TCommandeModifEssai() override { ++Liberees; }
  static inline int Liberees = 0;
};
const TClasseDe<TCommandeModifEssai, TClasseOrdreReseau> TCommandeModifEssai::Classe{u"TCommandeModifEssai",
                                                                                    &TCommandeReseau::Classe};

// What each asynchronous sending carried: 0 for a lone command, the number
// of commands for a batch; and the authorisations.
class TComposantEssai : public TObjetInterfacable, public virtual ICommuniquantReseau {
  ZV_INTERFACES(TObjetInterfacable, ICommuniquantReseau)
 public:
  TComposantEssai() : TObjetInterfacable(false) {}
  void EnvoyerOrdreReseauSynchrone(const TypeInfosEchange&, TOrdreReseau*, TRef<IResultat>&, int32_t) override {
    ADD_FAILURE() << "a notifier never waits";
  }
  void EnvoyerOrdreReseauAsynchrone(const TypeInfosEchange&, TOrdreReseau* AOrdre, TRef<IResultat>& AResultat,
                                    int32_t AAutorisations) override {
    const auto* lot = dynamic_cast<TNotificationsReseau*>(AOrdre);
    Envois.push_back(lot ? static_cast<int>(lot->SousCommandes().size()) : 0);
    Autorisations.push_back(AAutorisations);
    AResultat = NouvelleErreur(u"ignoré");
  }
  bool GetActifUdp() override { return false; }
  bool GetActifTcp() override { return true; }
  bool GetModeExclusif() override { return false; }
  std::vector<int> Envois;
  std::vector<int32_t> Autorisations;
};

class Notifiant : public ::testing::Test {
 protected:
  void SetUp() override {
    composant = Creer<TComposantEssai>();
    // The batches go to the clients' interlocutor, the lone commands to
    // their own.
    TGestionnaireInterlocuteurs::DefinirInterlocuteurClients(
        Creer<TInterlocuteurServeur>(TRef<ICommuniquantReseau>(composant), 0));
    clients = Creer<TInterlocuteurServeur>(TRef<ICommuniquantReseau>(composant), 0);
    TCommandeModifEssai::Liberees = 0;
  }
  void TearDown() override {
    TGestionnaireInterlocuteurs::DefinirInterlocuteurClients(nullptr);
    Liberer(clients);
    Liberer(composant);
  }
  void Ajouter(TNetNotifiantReseau& n, int ANombre) {
    for (int i = 0; i < ANombre; ++i) n.AjouterCommandeModif(Creer<TCommandeModifEssai>(clients));
  }

  TComposantEssai* composant = nullptr;
  TInterlocuteurServeur* clients = nullptr;
};

TEST_F(Notifiant, DuringAProcessingTheThresholdSendsABatchOfBatchSizePlusOne) {
  TNetNotifiantReseau n(5, 8, 2);
  n.CommencerTraitementReseau();
  Ajouter(n, 4);
  EXPECT_TRUE(composant->Envois.empty());
  Ajouter(n, 1);
  EXPECT_EQ(composant->Envois, std::vector<int>{3});
  EXPECT_EQ(n.EnAttente(), 2u);
  n.TerminerTraitementReseau();
  EXPECT_EQ(composant->Envois, (std::vector<int>{3, 2}));
  EXPECT_EQ(composant->Autorisations, (std::vector<int32_t>{8, 8}));
  EXPECT_FALSE(n.TraitementReseauEnCours());
  EXPECT_EQ(TCommandeModifEssai::Liberees, 5);
  // Nothing left: the end of another processing sends nothing.
  n.CommencerTraitementReseau();
  n.TerminerTraitementReseau();
  EXPECT_EQ(composant->Envois.size(), 2u);
}

TEST_F(Notifiant, OutsideAProcessingEveryCommandGoesAlone) {
  TNetNotifiantReseau n(2, 0, 1);
  Ajouter(n, 3);
  EXPECT_EQ(composant->Envois, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(TCommandeModifEssai::Liberees, 3);
}

TEST_F(Notifiant, TheSettersKeepTheBatchSizeWithinTheThreshold) {
  struct Cas {
    int32_t seuil, nb;  // given to the constructor
    int32_t nbInitial;  // the batch size it keeps
    int32_t nouveauSeuil, nouveauNb;
    int32_t seuilAttendu, nbAttendu;
  };
  for (const Cas& c : {Cas{5, 2, 2, 1, 0, 1, 1},      // lowering the threshold lowers the batch size
                       Cas{5, 2, 2, 0, 6, 5, 2},      // threshold 0 and batch size above it ignored
                       Cas{5, 2, 2, -1, -3, 5, 2},    // negative values ignored
                       Cas{3, 4, 0, 10, 10, 10, 10},  // a batch size above the threshold stays 0 at first
                       Cas{0, 1, 0, 4, 3, 4, 3}}) {   // so does any batch size without a threshold
    TNetNotifiantReseau n(c.seuil, 0, c.nb);
    EXPECT_EQ(n.NbNotifications(), c.nbInitial);
    n.SetSeuil(c.nouveauSeuil);
    n.SetNbNotifications(c.nouveauNb);
    EXPECT_EQ(n.Seuil(), c.seuilAttendu);
    EXPECT_EQ(n.NbNotifications(), c.nbAttendu);
  }
}

TEST_F(Notifiant, CommandsStillQueuedAreFreedWithTheNotifier) {
  {
    TNetNotifiantReseau n(10, 0, 2);
    n.CommencerTraitementReseau();
    Ajouter(n, 3);
  }
  EXPECT_TRUE(composant->Envois.empty());
  EXPECT_EQ(TCommandeModifEssai::Liberees, 3);
}

}  // namespace
