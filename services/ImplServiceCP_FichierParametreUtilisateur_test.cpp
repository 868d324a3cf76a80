#include "services/ImplServiceCP_FichierParametreUtilisateur.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/system/testing/DossierDEssai.h"
#include "foundation/object/DictionnaireExtensions.h"
#include "model/testing/UtilisateurConnecteEssai.h"
#include "net/netbase/FichiersBase.h"
#include "services/testing/ServicesEssai.h"
#include "users/testing/BaseUtilisateursTest.h"

namespace {

namespace fs = std::filesystem;

// The connected user of the process, of a chosen ident.
class TConnecteIdent : public TestZV::TUtilisateurConnecteNumero {
 public:
  explicit TConnecteIdent(uint32_t AIdent) : TUtilisateurConnecteNumero(0), FIdent(AIdent) {}
  uint32_t GetIdent() override { return FIdent; }
  uint32_t FIdent;
};

class FichierParametreUtilisateur : public ::testing::Test {
 protected:
  void SetUp() override {
    S.Net->SetNomBase(dossier.Chemin("Lycee.ztv"));
    EnregistrerExtension<IGestionBaseUtilisateurs>(Creer<TestUtilisateurs::TGestionBaseUtilisateursTest>(U.Base));
    Service = Creer<TServiceFichierParametreUtilisateur>(S.Liste.get(), S.Base(), S.Net.get(), U.Utilisateurs,
                                                          S.Base()->XiFichierExterne());
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  }
  void ConnecterIdent(uint32_t AIdent) {
    EnregistrerExtension<IGestionUtilisateurConnecte>(Creer<TConnecteIdent>(AIdent));
  }
  // The super-user, who may manage the users.
  uint32_t ConnecterAdministrateur() {
    const uint32_t ident = U.Utilisateurs->NumeroEnIdent(U.Utilisateurs->NumeroSuperviseur);
    ConnecterIdent(ident);
    return ident;
  }
  fs::path Reglages(uint32_t AIdent) const {
    return plat::ToUtf8(TFichiersBase::GetNomFichierInfosUtilisateur(S.Net->NomBase(), 0, AIdent));
  }
  fs::path Impression(uint32_t AIdent) const {
    return plat::ToUtf8(TFichiersBase::GetNomFichierImpressionUtilisateur(S.Net->NomBase(), 0, AIdent));
  }
  static void Ecrire(const fs::path& AChemin) {
    fs::create_directories(AChemin.parent_path());
    std::ofstream(AChemin) << "reglages";
  }

  TDossierDEssai dossier;
  EssaiServicesZV::TServicesEssai S;
  TestUtilisateurs::TBaseUtilisateursTest U;
  TServiceFichierParametreUtilisateur* Service = nullptr;
};

TEST_F(FichierParametreUtilisateur, TheConnectedUsersFileIsKept) {
  const uint32_t moi = ConnecterAdministrateur();
  Ecrire(Reglages(moi));
  bool connecte = false, inexistant = true;
  EXPECT_EQ(Service->SupprimerFichierParametreUtilisateur(moi, connecte, inexistant), nullptr);
  EXPECT_TRUE(connecte);
  EXPECT_FALSE(inexistant);
  EXPECT_TRUE(fs::exists(Reglages(moi)));
}

TEST_F(FichierParametreUtilisateur, AnotherUserWithoutFileIsNotConnectedAndHasNoFile) {
  ConnecterAdministrateur();
  bool connecte = true, inexistant = false;
  EXPECT_EQ(Service->SupprimerFichierParametreImpression(77, connecte, inexistant), nullptr);
  EXPECT_FALSE(connecte);
  EXPECT_TRUE(inexistant);
}

TEST_F(FichierParametreUtilisateur, TheTwoFilesOfAUserAreDeletedIndependently) {
  ConnecterAdministrateur();
  Ecrire(Reglages(78));
  Ecrire(Impression(78));
  // Named from numbers only, beside the base.
  EXPECT_EQ(Reglages(78).filename().string(), "00_0000004E.util");
  bool connecte = true, inexistant = true;
  Service->SupprimerFichierParametreUtilisateur(78, connecte, inexistant);
  EXPECT_FALSE(connecte);
  EXPECT_FALSE(inexistant);
  EXPECT_FALSE(fs::exists(Reglages(78)));
  EXPECT_TRUE(fs::exists(Impression(78)));
  Service->SupprimerFichierParametreImpression(78, connecte, inexistant);
  EXPECT_FALSE(inexistant);
  EXPECT_FALSE(fs::exists(Impression(78)));
}

// Only whoever may manage the users deletes another user's files.
TEST_F(FichierParametreUtilisateur, AUserWhoMayNotManageTheUsersIsRefusedAnotherUsersFiles) {
  const uint32_t numero = U.AjouterUtilisateur(u"MARIE", u"m");
  ConnecterIdent(U.Utilisateurs->NumeroEnIdent(numero));
  Ecrire(Reglages(78));
  Ecrire(Impression(78));
  bool connecte = false, inexistant = false;
  for (int k = 0; k < 2; ++k) {
    bool refuse = false;
    try {
      if (k == 0)
        Service->SupprimerFichierParametreUtilisateur(78, connecte, inexistant);
      else
        Service->SupprimerFichierParametreImpression(78, connecte, inexistant);
    } catch (const EResultat& x) {
      refuse = dynamic_cast<TResultatBaseDroitsInsuffisants*>(x.Resultat().get()) != nullptr;
    }
    EXPECT_TRUE(refuse) << k;
  }
  EXPECT_TRUE(fs::exists(Reglages(78)));
  EXPECT_TRUE(fs::exists(Impression(78)));
}

// The proxy: allowed in consultation and in exclusive mode, visible to
// every client kind, the user number unchanged.
TEST_F(FichierParametreUtilisateur, ItsProxyIsAllowedInConsultationAndExclusiveModeForEveryClient) {
  TRef<IProxyServiceInvocable> p = S.Liste->ProxyDeService(IServiceFichierParametreUtilisateur::IID);
  EXPECT_EQ(p->GetVisibilite(), KVisibiliteTous);
  auto* g = dynamic_cast<TProxyGeneriqueServiceInvocable*>(p.get());
  ASSERT_NE(g, nullptr);
  for (const char16_t* m : {u"SupprimerFichierParametreUtilisateur", u"SupprimerFichierParametreImpression"})
    EXPECT_EQ(g->ChercherInfoMethode(m)->AutorisationsSpeciales, 12);
}

}  // namespace
