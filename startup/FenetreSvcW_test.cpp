// The screen commands of the web-service module with this program's links:
// the system-service commands write and remove units under a test root.
#include "startup/FenetreSvcW.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "startup/ServiceNTMorvane.h"
#include "startup/testing/RacineServicesEssai.h"
#include "ui/I_GestionSkin.h"
#include "webservice/testing/UtilisateursSvcW.h"

namespace {

class CommandesServiceNTSvcW : public ::testing::Test {
 protected:
  CommandesServiceNTSvcW() {
    ServiceNTMorvane().SetIdentifiant(u"SVCWEBZV80");
    ServiceNTMorvane().SetTitre(u"Service Web ZV80");
    TypeLiensSvcW liens;
    LierCommandesSvcW(liens);
    // No network data module here: the link is said active.
    liens.ActifTcp = [] { return true; };
    liens.NomCommercial = [] { return Chaine(u"ZENTAVIO Service web"); };
    FModule = CreerPossede<TFicheSvcWPrincipal>(FBoucle, std::move(liens));
    ProcAfficherMessageSkinne = [this](bool, const Chaine& m, const Chaine& t, uint8_t, uint8_t, TControl*, int32_t,
                                       int32_t, int32_t, bool) {
      FMessages.push_back(plat::ToUtf8(m) + "|" + plat::ToUtf8(t));
      return TModalResult{1};
    };
  }
  ~CommandesServiceNTSvcW() override {
    FModule.Remplacer();
    ServiceNTMorvane().SetIdentifiant({});
    ServiceNTMorvane().SetTitre({});
  }
  bool Unite(const std::string& ANom) { return std::filesystem::exists(FRacine.Octets("unites/" + ANom)); }

  TUtilisateursSvcWEssai FUtilisateurs;
  // A manager that accepts everything and knows no state; this test runs
  // from a build tree.
  TRacineServicesEssai FRacine{[](const TDossierDEssai&) { return "exit 0\n"; },
                               {u"/opt/zv/zvservicesweb", u"--arbre-construction"}};
  plat::EventLoop FBoucle;
  TPossede<TFicheSvcWPrincipal> FModule;
  std::vector<std::string> FMessages;
};

TEST_F(CommandesServiceNTSvcW, EnregistrerEcritLUnitePuisLaSuppressionLEnleve) {
  FModule->CmdEnregistrerServiceNTClick();
  EXPECT_EQ(FMessages, std::vector<std::string>{"Au prochain démarrage de l'ordinateur ZENTAVIO Service web sera "
                                                "exécuté comme un service systemd.|Création du service systemd "
                                                "terminée"});
  EXPECT_TRUE(Unite("SVCWEBZV80.service"));
  EXPECT_NE(FRacine.Lire("unites/SVCWEBZV80.service").find("Description=Morvane - Service Web ZV80\n"),
            std::string::npos);
  // A second one is refused: the web service's unit is there.
  FMessages.clear();
  FModule->CmdEnregistrerServiceNTClick();
  ASSERT_EQ(FMessages.size(), 1u);
  EXPECT_TRUE(FMessages[0].ends_with("|Création du service systemd impossible")) << FMessages[0];
  FMessages.clear();
  FModule->CmdDesenregistrerServiceNTClick();
  EXPECT_EQ(FMessages, std::vector<std::string>{"Au prochain démarrage de l'ordinateur ZENTAVIO Service web ne sera "
                                                "plus exécuté comme un service systemd.|Suppression de services "
                                                "systemd terminée"});
  EXPECT_FALSE(Unite("SVCWEBZV80.service"));
}

TEST_F(CommandesServiceNTSvcW, ToutSupprimerNEnleveQueLesUnitesDuFabricant) {
  FRacine.Ecrire("unites/SVCWEBZV80Service12.service", "[Unit]\nDescription=Morvane - Service Web ZV80 Paris\n");
  FRacine.Ecrire("unites/ZVSauvegarde.service", "[Unit]\nDescription=Sauvegarde de la machine\n");
  FModule->CmdDesenregistrerServicesNTZVClick();
  EXPECT_FALSE(Unite("SVCWEBZV80Service12.service"));
  // A unit of another maker whose name begins with "ZV" stays.
  EXPECT_TRUE(Unite("ZVSauvegarde.service"));
  ASSERT_EQ(FMessages.size(), 1u);
  EXPECT_NE(FMessages[0].find("Morvane - Service Web ZV80 Paris"), std::string::npos) << FMessages[0];
}

}  // namespace
