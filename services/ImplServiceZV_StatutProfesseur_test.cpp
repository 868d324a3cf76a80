#include "services/ImplServiceZV_StatutProfesseur.h"

#include <gtest/gtest.h>

#include "model/services/ClientZV_StatutsProfesseur.h"
#include "services/ImplServiceZV_Professeur.h"
#include "services/testing/ServicesRessourceEssai.h"

namespace {

using EssaiServicesZV::Texte;

// The status service, noting each change of a default flag it is asked.
struct TStatutsNotes : TServiceStatutProfesseur {
  using TServiceStatutProfesseur::TServiceStatutProfesseur;
  TRef<IResultat> ModifierDefaut(uint32_t ANumero, bool ADefaut) override {
    Journal.push_back(Texte(ANumero) + (ADefaut ? u" oui" : u" non"));
    return TServiceStatutProfesseur::ModifierDefaut(ANumero, ADefaut);
  }
  std::vector<Chaine> Journal;
};

// The working copy with its super-user, the real teacher and status
// services, the base's own list being the one they are made in (as on our
// data server).
struct StatutsProfesseur : ::testing::Test {
  StatutsProfesseur() {
    Profs = E.S.Service<TServiceProfesseur>();
    Statuts = E.S.Service<TStatutsNotes>();
    TSetupBaseXi::SetListeProxies(Base(), E.S.Liste.get());
  }
  ~StatutsProfesseur() override { TSetupBaseXi::SetListeProxies(Base(), nullptr); }
  TBaseXiZV* Base() const { return E.Base(); }
  TXiStatutProfesseur* Table() const { return Base()->XiStatutProfesseur(); }
  // A status whose coefficient times 10000 is AValeur (T1 10000).
  uint32_t Statut(int32_t AValeur, const Chaine& ANom = u"") {
    uint32_t n = 0;
    EXPECT_EQ(Statuts->Creer(ANom.empty() ? u"S" + Texte(++FRang) : ANom, 10000 + AValeur, 10000, 0, n), nullptr);
    return n;
  }
  TypeStatutProfesseur Lu(uint32_t ANumero) const {
    TypeStatutProfesseur s{};
    Table()->Get(ANumero, s);
    return s;
  }
  uint32_t Professeur(uint32_t AStatut, int32_t AQuotiteT1) {
    uint32_t n = 0;
    Profs->Creer(u"", u"Durand" + Texte(++FRang), u"", 0, n);
    TypeRessource r = E.Lire(n);
    r.NumeroStatut = AStatut;
    r.QuotiteT1 = AQuotiteT1;
    Base()->XiRessource()->ModifierCS(n, r);
    return n;
  }
  void DefinirDefaut(uint32_t AStatut) {
    EXPECT_EQ(Statuts->ModifierDefaut(AStatut, true), nullptr);
    Statuts->Journal.clear();
  }

  EssaiServicesZV::TServicesRessourceEssai E;
  TServiceProfesseur* Profs = nullptr;
  TStatutsNotes* Statuts = nullptr;
  uint32_t FRang = 0;
};

// --- The routines ---

TEST_F(StatutsProfesseur, TheNearestStatusIsTheFirstCreatedAmongTheNearestAndNoneForZero) {
  struct TCas {
    std::vector<int32_t> Valeurs;  // the statuses, in creation order
    double Cherche;
    int Attendu;  // rank of the status found, -1 none
  };
  const TCas cas[] = {
      {{5000, 4774}, 4887, 0},          // both 113 away: the first created
      {{4774, 5000}, 4887, 0},
      {{6000, 4887, 4887}, 4887, 1},    // the exact match ends the walk
      {{5000, 4887}, 0, -1},            // nothing is nearer 0 than 0 itself
      {{0, 10000}, 4887, -1},           // 4887 and 5113 away: none strictly nearer
      {{}, 4887, -1},
  };
  std::vector<uint32_t> statuts;
  for (const TCas& c : cas) {
    for (uint32_t n : statuts) Table()->DetruireCS(n);
    statuts.clear();
    for (int32_t v : c.Valeurs) statuts.push_back(Statut(v));
    EXPECT_EQ(ChercherStatutProfesseurParCoefficient(c.Cherche, Base()), c.Attendu < 0 ? 0u : statuts[c.Attendu])
        << c.Cherche << " " << c.Valeurs.size();
  }
}

TEST_F(StatutsProfesseur, TheWalkFollowsTheCreationOrderWhateverTheRoutineDoesAndStopsOnTrue) {
  const uint32_t a = Statut(100, u"Zeta"), b = Statut(200, u"Alpha"), c = Statut(300, u"Mu");
  std::vector<uint32_t> vus;
  EXPECT_FALSE(ParcourirStatutsProfesseur(
      [&](void*) {
        vus.push_back(Table()->NumeroArticleCourant());
        Table()->AccederAuPremier(Table()->FIndexParNom);  // the routine moves the cursor elsewhere
        return false;
      },
      nullptr, Base()));
  EXPECT_EQ(vus, (std::vector<uint32_t>{a, b, c}));
  vus.clear();
  EXPECT_TRUE(ParcourirStatutsProfesseur(
      [&](void*) {
        vus.push_back(Table()->NumeroArticleCourant());
        return Table()->NumeroArticleCourant() == b;
      },
      nullptr, Base()));
  EXPECT_EQ(vus, (std::vector<uint32_t>{a, b}));
}

TEST_F(StatutsProfesseur, TheRoutinesLeaveTheCurrentStatusWhereItWas) {
  const uint32_t a = Statut(5000);
  const uint32_t b = Statut(4887);
  DefinirDefaut(a);
  Table()->AccederParNumero(b);
  ParcourirStatutsProfesseur([](void*) { return false; }, nullptr, Base());
  EXPECT_EQ(Table()->NumeroArticleCourant(), b);
  EXPECT_EQ(ChercherStatutProfesseurParCoefficient(5000, Base()), a);
  EXPECT_EQ(Table()->NumeroArticleCourant(), b);
  EXPECT_TRUE(DefinirStatutProfesseurDefaut(b, Base()));
  EXPECT_EQ(Table()->NumeroArticleCourant(), b);
  // The search of the default leaves it current.
  Table()->AccederParNumero(a);
  EXPECT_TRUE(ChercherStatutProfesseurDefaut(Base()));
  EXPECT_EQ(Table()->NumeroArticleCourant(), b);
}

TEST_F(StatutsProfesseur, DefiningTheDefaultClearsTheFormerOneThenSetsTheNewOne) {
  const uint32_t a = Statut(5000);
  const uint32_t b = Statut(4887);
  EXPECT_FALSE(DefinirStatutProfesseurDefaut(0, Base()));
  EXPECT_TRUE(Statuts->Journal.empty());
  EXPECT_FALSE(Lu(a).Defaut || Lu(b).Defaut);
  // Without a default, the status is only set.
  EXPECT_TRUE(DefinirStatutProfesseurDefaut(a, Base()));
  EXPECT_EQ(Statuts->Journal, (std::vector<Chaine>{Texte(a) + u" oui"}));
  Statuts->Journal.clear();
  // The default itself is cleared and set again.
  EXPECT_TRUE(DefinirStatutProfesseurDefaut(a, Base()));
  EXPECT_EQ(Statuts->Journal, (std::vector<Chaine>{Texte(a) + u" non", Texte(a) + u" oui"}));
  EXPECT_TRUE(Lu(a).Defaut);
  Statuts->Journal.clear();
  EXPECT_TRUE(DefinirStatutProfesseurDefautParCoefficient(KCoefficientStatutProfesseurParDefaut, Base()));
  EXPECT_EQ(Statuts->Journal, (std::vector<Chaine>{Texte(a) + u" non", Texte(b) + u" oui"}));
  EXPECT_FALSE(Lu(a).Defaut);
  EXPECT_TRUE(Lu(b).Defaut);
  // A status the service does not know: the change fails.
  EXPECT_FALSE(DefinirStatutProfesseurDefaut(9999, Base()));
}

TEST_F(StatutsProfesseur, TheRoutinesFailWithoutAListOrAStatusTable) {
  const uint32_t a = Statut(4887);
  TSetupBaseXi::SetListeProxies(Base(), nullptr);
  EXPECT_FALSE(DefinirStatutProfesseurDefaut(a, Base()));
  Table()->AccederParNumero(a);
  EXPECT_FALSE(ModifierDefautStatutProfesseurCourant(true, Base()));
  EXPECT_FALSE(Lu(a).Defaut);
  TSetupBaseXi::SetListeProxies(Base(), E.S.Liste.get());
  EXPECT_TRUE(ModifierDefautStatutProfesseurCourant(true, Base()));
  EXPECT_TRUE(Lu(a).Defaut);
}

// --- The service ---

TEST_F(StatutsProfesseur, ANameIsKeptToItsFirstThirtyCharacters) {
  const Chaine nom = u"Professeur certifié hors classe à temps plein";
  ASSERT_GT(nom.size(), 40u);
  const uint32_t s = Statut(0, nom.substr(0, 40));
  EXPECT_EQ(Chaine(Lu(s).Nom), nom.substr(0, 30));
  EXPECT_EQ(Statuts->ModifierNom(s, nom), nullptr);
  EXPECT_EQ(Chaine(Lu(s).Nom), nom.substr(0, 30));
}

TEST_F(StatutsProfesseur, ADomainWithoutAWeekOfTheYearChangesNothing) {
  const uint32_t s = Statut(0);
  const TypeDomaine avant = Lu(s).DomaineApplication;
  EXPECT_EQ(Statuts->ModifierDomaineApplication(s, DomaineVide), nullptr);
  EXPECT_EQ(Lu(s).DomaineApplication, avant);
  EXPECT_EQ(Statuts->ModifierDomaineApplication(s, TypeDomaine::Intervalle(53, 53)), nullptr);
  EXPECT_EQ(Lu(s).DomaineApplication, avant);
  // Add then remove: removing every week leaves the domain; otherwise the
  // weeks added stay within 1 to 52.
  EXPECT_EQ(Statuts->ModifierDomaineApplicationTableau(DomaineVide, MasqueSemainesAnnee, {s}, OOT_ContinuerSiErreur),
            nullptr);
  EXPECT_EQ(Lu(s).DomaineApplication, avant);
  EXPECT_EQ(Statuts->ModifierDomaineApplicationTableau(TypeDomaine::Intervalle(40, 53), TypeDomaine::Intervalle(1, 1),
                                                       {s}, OOT_ContinuerSiErreur),
            nullptr);
  EXPECT_EQ(Lu(s).DomaineApplication, TypeDomaine::Intervalle(2, 52));
}

TEST_F(StatutsProfesseur, DeletingTheDefaultMovesItsTeachersAndElectsTheNearestStatus) {
  const uint32_t loin = Statut(9000);
  const uint32_t defaut = Statut(5000);
  const uint32_t proche = Statut(4800);
  DefinirDefaut(defaut);
  const uint32_t t1 = Professeur(defaut, 123), t2 = Professeur(defaut, 456), autre = Professeur(loin, 789);
  EXPECT_EQ(Statuts->Supprimer(defaut), nullptr);
  EXPECT_FALSE(Table()->Existe(defaut));
  for (uint32_t t : {t1, t2}) {
    EXPECT_EQ(E.Lire(t).NumeroStatut, proche);
    EXPECT_EQ(E.Lire(t).QuotiteT1, 10000);  // the loads of the new status
  }
  EXPECT_EQ(E.Lire(autre).NumeroStatut, loin);
  EXPECT_EQ(Statuts->Journal, (std::vector<Chaine>{Texte(proche) + u" oui"}));
  EXPECT_TRUE(Lu(proche).Defaut);
  // A status neither default nor used is only destroyed.
  Statuts->Journal.clear();
  const uint32_t seul = Statut(100);
  EXPECT_EQ(Statuts->Supprimer(seul), nullptr);
  EXPECT_FALSE(Table()->Existe(seul));
  EXPECT_TRUE(Statuts->Journal.empty());
}

TEST_F(StatutsProfesseur, DeletingTheNearestStatusWhileItHasTeachersIsRefusedAndMovesNobody) {
  const uint32_t proche = Statut(4887);
  Statut(9000);
  const uint32_t t = Professeur(proche, 123);
  const TypeRessource avant = E.Lire(t);
  EXPECT_ANY_THROW(Statuts->Supprimer(proche));
  EXPECT_TRUE(Table()->Existe(proche));
  EXPECT_EQ(E.Lire(t).NumeroStatut, proche);
  EXPECT_EQ(E.Lire(t).QuotiteT1, avant.QuotiteT1);  // the loads were not taken again
  // In an array, the item is counted as failed.
  TRef<IResultat> r = Statuts->SupprimerTableau({proche}, OOT_ContinuerSiErreur);
  EXPECT_TRUE(EstUneErreur(r));
  EXPECT_EQ(E.Lire(t).QuotiteT1, avant.QuotiteT1);
}

}  // namespace
