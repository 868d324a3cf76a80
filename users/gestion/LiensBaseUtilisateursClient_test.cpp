/*
 * Checks that installing the links joins client components, the registered manager and the proxy
 * loader, and that removing them still lets living components unsubscribe. The links, the loader
 * and the manager's registration are process-wide, so the fixture installs before each of its
 * tests and clears them afterwards. TComposantNotant records the changes delivered to it, while
 * Abonnes counts the subscriptions per list. A last test, outside the fixture, checks the bytes of
 * a login request.
 */
#include "users/gestion/LiensBaseUtilisateursClient.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "foundation/object/DictionnaireExtensions.h"
#include "net/client/LiensBaseUtilisateurs.h"
#include "net/client/MvClientServeur.h"
#include "net/transport/EnregistrementsTcp.h"
#include "users/connexion/TypesConnexion.h"
#include "users/gestion/InstanciateurBaseUTI.h"
#include "users/gestion/TGestionBaseUtilisateurs.h"
#include "users/ordres/NotificationsBaseUtilisateurs.h"

namespace {

// A component that notes the changes its four handlers receive: (table,
// genre, ident), the table numbered in the order of the lists.
class TComposantNotant : public TMvClientServeur {
 public:
  TComposantNotant() : TMvClientServeur(u"0", u"0") {}
  bool TraiterChangementUtilisateurs(uint8_t AGenre, uint32_t AIdent) override { return Noter(0, AGenre, AIdent); }
  bool TraiterChangementGroupesUtilisateurs(uint8_t AGenre, uint32_t AIdent) override {
    return Noter(1, AGenre, AIdent);
  }
  bool TraiterChangementProfilsServeurs(uint8_t AGenre, uint32_t AIdent) override { return Noter(2, AGenre, AIdent); }
  bool TraiterChangementAffectationsUtilisateurs(uint8_t AGenre, uint32_t AIdent) override {
    return Noter(3, AGenre, AIdent);
  }
  std::vector<std::tuple<int, int, uint32_t>> Recus;

 private:
  bool Noter(int ATable, uint8_t AGenre, uint32_t AIdent) {
    Recus.emplace_back(ATable, AGenre, AIdent);
    return true;
  }
};

std::vector<int> Abonnes() {
  // The null pointers carry nothing but a type, which selects the list. The order is that of the
  // table numbers given to Noter: users 0, groups 1, profiles 2, assignments 3.
  return {NombreNotifierChangement(static_cast<TXiUtilisateur*>(nullptr)),
          NombreNotifierChangement(static_cast<TXiGroupeUtilisateurs*>(nullptr)),
          NombreNotifierChangement(static_cast<TXiProfilServeur*>(nullptr)),
          NombreNotifierChangement(static_cast<TXiAffectationUtilisateur*>(nullptr))};
}

class LiensBaseUtilisateursClient : public ::testing::Test {
 protected:
  void SetUp() override { InstallerLiensBaseUtilisateurs(); }
  void TearDown() override {
    DesinstallerLiensBaseUtilisateurs();
    // A manager left registered would be found by the next test, and the profile lookup expected
    // to give 0 before registration could then answer from it.
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  }
};

TEST_F(LiensBaseUtilisateursClient, AComponentHearsEachListWhileItLives) {
  // Later counts are compared with this one, so the test does not depend on the lists being empty
  // at the start.
  const std::vector<int> avant = Abonnes();
  {
    TComposantNotant c;
    // One more in each list: the component subscribed while being constructed.
    EXPECT_EQ(Abonnes(), (std::vector<int>{avant[0] + 1, avant[1] + 1, avant[2] + 1, avant[3] + 1}));
    NotifierChangementUtilisateurs(GM_Creation, 11, nullptr);
    NotifierChangementGroupesUtilisateurs(GM_Modification, 12, nullptr);
    NotifierChangementProfilsServeurs(GM_Suppression, 13, nullptr);
    NotifierChangementAffectationsUtilisateurs(GM_Modification, 14, nullptr);
    // Each tuple is table, genre, ident: {1, 1, 12} is the group list, GM_Modification and ident
    // 12. One entry per notification also shows that no list reaches a handler of another table.
    EXPECT_EQ(c.Recus, (std::vector<std::tuple<int, int, uint32_t>>{{0, 0, 11}, {1, 1, 12}, {2, 2, 13}, {3, 1, 14}}));
    // Taken out while the component lives: it still unsubscribes.
    DesinstallerLiensBaseUtilisateurs();
  }
  // Uninstalling keeps the Desabonner link, so the destruction of c brought all four counts back.
  EXPECT_EQ(Abonnes(), avant);
  // Created with no Abonner link installed, so it must not appear in any list.
  TComposantNotant apres;
  EXPECT_EQ(Abonnes(), avant);
}

TEST_F(LiensBaseUtilisateursClient, TheProfileNumberComesFromTheRegisteredUserBase) {
  TRef<TGestionBaseUtilisateurs> g(Creer<TGestionBaseUtilisateurs>(modeCli));
  g->CreerBase();
  TXiProfilServeur* profils = g->BaseXi()->FXiProfilServeur;
  uint32_t numeros[2] = {};
  for (uint32_t i : {0u, 1u}) {
    TypeProfilServeur p;
    profils->InitialiserArticle(p);
    p.Nom = i ? u"Collège" : u"Lycée";
    p.PortTcpEcoute = i ? u"50001" : u"50000";
    numeros[i] = profils->CreerCS(p);
  }
  const uint32_t idents[2] = {profils->NumeroEnIdent(numeros[0]), profils->NumeroEnIdent(numeros[1])};
  // Ident 0 stands for no profile, and the cases below would prove nothing with it.
  ASSERT_NE(idents[0], 0u);
  TComposantNotant c;
  c.SetIdentProfilServeur(idents[1]);
  EXPECT_EQ(c.NumeroProfilServeur(), 0u);  // no user base registered yet
  // The component existed before the registration: the link looks the manager up at each call, so
  // nothing has to be recreated.
  EnregistrerGestionBaseUtilisateurs(g.get());
  // Two known idents, one unknown and zero. The sum plus 100 matches neither profile: idents 1 and
  // 2 would give 103. Ident 0 is answered with 0 without consulting the table.
  const struct {
    uint32_t Ident, Numero;
  } cas[] = {{idents[0], numeros[0]}, {idents[1], numeros[1]}, {idents[0] + idents[1] + 100, 0}, {0, 0}};
  for (const auto& k : cas) {
    c.SetIdentProfilServeur(k.Ident);
    EXPECT_EQ(c.NumeroProfilServeur(), k.Numero) << k.Ident;
  }
  // With equal numbers, the first two cases could not tell the profiles apart.
  EXPECT_NE(numeros[0], numeros[1]);
}

TEST_F(LiensBaseUtilisateursClient, WithoutAConnectedServerTheFetchesAnswerFalse) {
  TRef<TGestionBaseUtilisateurs> g(Creer<TGestionBaseUtilisateurs>(modeCli));
  g->CreerBase();
  EnregistrerGestionBaseUtilisateurs(g.get());
  const uint32_t avant = g->BaseXi()->FXiUtilisateur->NombreArticles();
  // The active server interlocutor is the local one here.
  EXPECT_FALSE(LiensBaseUtilisateurs().DemanderInfosProfilsServeurs());
  // The local interlocutor is not a TInterlocuteurReseau, so both fetches give up before any order
  // is created.
  EXPECT_FALSE(LiensBaseUtilisateurs().DemanderInfosUtilisateurs());
  EXPECT_EQ(g->BaseXi()->FXiUtilisateur->NombreArticles(), avant);
}

TEST_F(LiensBaseUtilisateursClient, InstallingGivesTheInstanciatorsTheRemoteProxyLoader) {
  // The loader can only be read by replacing it: the call hands back the installed one and leaves
  // an empty function.
  TChargeurProxiesDistants installe = TInstanciateurBaseUTIClient::DefinirChargeurProxiesDistants({});
  EXPECT_TRUE(installe);
  DesinstallerLiensBaseUtilisateurs();
  EXPECT_FALSE(TInstanciateurBaseUTIClient::DefinirChargeurProxiesDistants({}));
}

// The connection statuses are the transport's: the users' login outcomes
// and the login request's record build in one unit, with the same bytes.
TEST(TypesConnexion, TheLoginRequestCarriesTheSharedStatus) {
  TypeDemandeLogin d;
  d.IdentProfilServeur = 0x01020304;
  d.Statut = DemandeConsult;
  // Lowest byte first: 0x01020304 becomes 4, 3, 2, 1, and the status follows as 5, 0, 0, 0.
  EXPECT_EQ(EcrireEnregistrement(d), (std::vector<uint8_t>{4, 3, 2, 1, 5, 0, 0, 0}));
  // GroupeInconnu is 5, the value just written for DemandeConsult: the number alone does not say
  // which status is meant, its type does.
  const TypeResultatReponseLogin r = GroupeInconnu;
  EXPECT_EQ(r, 5);
  EXPECT_EQ(DemandeAutomatique, 9);
}

}  // namespace
