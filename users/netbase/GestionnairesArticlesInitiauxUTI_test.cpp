#include "users/netbase/GestionnairesArticlesInitiauxUTI.h"

#include <gtest/gtest.h>

#include "users/netbase/NetBaseUtilisateurs.h"
#include "users/testing/BaseUtilisateursTest.h"
#include "users/testing/ServicesUtilisateursTest.h"

using namespace TestUtilisateurs;

namespace {

Chaine Hexa(const std::vector<uint8_t>& AOctets) { return ConvertirBufferEnHexa(AOctets.data(), AOctets.size()); }

// An empty user base of rank 0 with the product's managers and the test
// services.
struct TBaseVide {
  TBaseVide() : Test(false), Net(Creer<TNetBaseUtilisateurs>(0, Test.Base)), Proxies(Test.Base) {
    TNetBaseUtilisateurs::TGestionnairesArticlesInitiaux g = Net->GestionnairesArticlesInitiaux();
    g.GroupesUtilisateurs =
        TRef<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireGroupesUtilisateursInitiauxZV>(Test.Base));
    Net->SetGestionnairesArticlesInitiaux(g);
  }
  ~TBaseVide() { Liberer(Net); }
  TBaseUtilisateursTest Test;
  TNetBaseUtilisateurs* Net;
  TProxiesUtilisateursTest Proxies;
};

}  // namespace

TEST(GestionnairesArticlesInitiauxUTI, MissingBuiltInArticlesAndExampleGroupsAreCreatedThroughTheServices) {
  TBaseVide b;
  b.Net->GererArticlesInitiaux(false);
  const Chaine tous = u"FE" + Chaine(62, u'F');
  EXPECT_EQ(b.Proxies.Services->Appels,
            (std::vector<Chaine>{
                u"CreerUtilisateur Superviseur DIZ 0", u"CreerUtilisateur Invité INV 1", u"CreerGroupe 0 Administration " + tous,
                u"CreerGroupe 1 Modification " + Hexa(TGestionnaireGroupesUtilisateursInitiaux::DroitsPourAutorisation(GA_Modif)),
                u"CreerGroupe 3 Consultation " +
                    Hexa(TGestionnaireGroupesUtilisateursInitiaux::DroitsPourAutorisation(GA_Consult))}));
  TXiUtilisateur* u = b.Test.Utilisateurs;
  TXiGroupeUtilisateurs* g = b.Test.Groupes;
  ASSERT_NE(u->NumeroSuperviseur, 0u);
  ASSERT_NE(u->NumeroInvite, 0u);
  ASSERT_NE(g->NumeroGroupeAdministration, 0u);
  EXPECT_EQ(u->GetArticle(u->NumeroSuperviseur)->FContenu.GenreUtilisateur, GU_SuperUtilisateur);
  EXPECT_FALSE(u->EstSupprimable(u->NumeroInvite));
  EXPECT_FALSE(g->EstModifiable(g->NumeroGroupeAdministration));
  EXPECT_TRUE(g->EstModifiable(g->NumeroDeNom(u"Modification")));

  // A second pass finds everything: nothing more is asked.
  b.Proxies.Services->Appels.clear();
  b.Net->GererArticlesInitiaux(false);
  EXPECT_TRUE(b.Proxies.Services->Appels.empty());
}

TEST(GestionnairesArticlesInitiauxUTI, SearchOnlyFindsWithoutCreating) {
  TBaseVide b;
  b.Net->GererArticlesInitiaux(true);
  EXPECT_TRUE(b.Proxies.Services->Appels.empty());
  EXPECT_EQ(b.Test.Utilisateurs->NumeroSuperviseur, 0u);

  // The administration group is found by its authorisation before its name.
  const uint32_t admin = b.Test.AjouterGroupe(u"Direction", GA_Admin);
  b.Test.AjouterGroupe(u"Administration", GA_Modif);
  const uint32_t sup = b.Test.AjouterUtilisateur(u"DIZ", Chaine(), GU_SuperUtilisateur);
  b.Net->GererArticlesInitiaux(true);
  EXPECT_EQ(b.Test.Groupes->NumeroGroupeAdministration, admin);
  EXPECT_EQ(b.Test.Utilisateurs->NumeroSuperviseur, sup);
  EXPECT_EQ(b.Test.Utilisateurs->NumeroInvite, 0u);
  EXPECT_TRUE(b.Proxies.Services->Appels.empty());
}

TEST(GestionnairesArticlesInitiauxUTI, RefusedOrMissingServicesLeaveTheArticlesAbsent) {
  TBaseVide b;
  b.Proxies.Services->Echouer = true;
  b.Net->GererArticlesInitiaux(false);
  EXPECT_EQ(b.Proxies.Services->Appels.size(), 5u);
  EXPECT_EQ(b.Test.Utilisateurs->NombreArticles(), 0u);

  // Without any proxy list nothing is asked and nothing raises.
  b.Test.Base->DefinirListeProxies(nullptr);
  EXPECT_NO_THROW(b.Net->GererArticlesInitiaux(false));
  EXPECT_EQ(b.Test.Groupes->NumeroGroupeAdministration, 0u);
}
