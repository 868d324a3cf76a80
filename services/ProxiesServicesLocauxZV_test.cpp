#include "services/ProxiesServicesLocauxZV.h"

#include <gtest/gtest.h>

#include "services/ImplServiceCP_FichierParametreUtilisateur.h"
#include "services/ImplServiceZV_Classe.h"
#include "services/ImplServiceZV_DocumentJoint.h"
#include "services/ImplServiceZV_FormatImpression.h"
#include "services/ImplServiceZV_TypologieCours.h"
#include "services/testing/ServicesEssai.h"

namespace {

TEST(ProxiesServicesLocauxZV, TheRowsAreTheSixtyFourServicesInTheirOrder) {
  const auto lignes = LignesServicesLocauxZV();
  ASSERT_EQ(lignes.size(), 64u);
  for (size_t i = 0; i < lignes.size(); ++i) EXPECT_EQ(lignes[i].Rang, i + 1);
  EXPECT_EQ(Chaine(lignes[0].Classe), u"TServiceDemiPension");
  EXPECT_EQ(Chaine(lignes[45].Classe), u"TServiceTypologieCours");
  EXPECT_EQ(Chaine(lignes[59].Classe), u"TServiceAbsenceEleve");
  EXPECT_EQ(Chaine(lignes[61].Classe), u"TServiceFichierParametreUtilisateur");
  EXPECT_EQ(Chaine(lignes[63].Classe), u"TServicePointNet");
  EXPECT_NE(lignes[45].Creation, nullptr);
  EXPECT_NE(lignes[59].Creation, nullptr);
  EXPECT_NE(lignes[61].Creation, nullptr);
  EXPECT_EQ(Chaine(lignes[15].Classe), u"TServiceDocumentJoint");
  EXPECT_NE(lignes[15].Creation, nullptr);
  EXPECT_EQ(Chaine(lignes[60].Classe), u"TServiceFormatImpression");
  EXPECT_NE(lignes[60].Creation, nullptr);
  EXPECT_EQ(Chaine(lignes[49].Classe), u"TServiceLettreEnvoyeeZV");
  EXPECT_NE(lignes[49].Creation, nullptr);
  for (size_t i = 7; i < 12; ++i) EXPECT_NE(lignes[i].Creation, nullptr) << i;
  EXPECT_EQ(Chaine(lignes[8].Classe), u"TServiceCalendrier");
}

// Each service built registers its own proxy bound to itself; a second
// registration under one GUID replaces the first.
TEST(ProxiesServicesLocauxZV, TheListMakesTheServicesBuiltAndALaterRegistrationReplacesAnEarlierOne) {
  EssaiServicesZV::TServicesEssai s;
  TPossede<TProxiesServicesLocauxZV> liste(Creer<TProxiesServicesLocauxZV>(s.Base(), s.Net.get()));
  EXPECT_EQ(liste->NombreProxies(), 16);
  auto* typologies = dynamic_cast<TServiceTypologieCours*>(liste->GetService(IServiceTypologieCours::IID).get());
  ASSERT_NE(typologies, nullptr);
  EXPECT_EQ(typologies->BaseXiZV(), s.Base());
  EXPECT_EQ(typologies->ListeProxies(), liste.get());
  EXPECT_EQ(liste->ProxyDeService(IServiceTypologieCours::IID)->GetVisibilite(), KVisibiliteServicesZV);
  EXPECT_NE(dynamic_cast<TServiceFichierParametreUtilisateur*>(
                liste->GetService(IServiceFichierParametreUtilisateur::IID).get()),
            nullptr);
  auto* documents = dynamic_cast<TServiceDocumentJoint*>(liste->GetService(IServiceDocumentJoint::IID).get());
  ASSERT_NE(documents, nullptr);
  EXPECT_EQ(AccederServiceDocumentJoint(liste.get()).get(), static_cast<IServiceDocumentJoint*>(documents));
  EXPECT_EQ(AccederServiceDocumentJointServeur(liste.get()).get(), static_cast<IServiceDocumentJointServeur*>(documents));
  EXPECT_NE(dynamic_cast<TServiceFormatImpression*>(AccederServiceFormatImpression(liste.get()).get()), nullptr);
  auto* classes = dynamic_cast<TServiceClasse*>(AccederServiceClasse(liste.get()).get());
  ASSERT_NE(classes, nullptr);
  auto* ressources = dynamic_cast<TServiceRessource*>(AccederServiceRessource(liste.get()).get());
  EXPECT_NE(ressources, nullptr);
  EXPECT_NE(ressources, static_cast<TServiceRessource*>(classes));
  auto* autre = Creer<TServiceTypologieCours>(liste.get(), s.Base(), s.Net.get());
  EXPECT_EQ(dynamic_cast<TServiceTypologieCours*>(liste->GetService(IServiceTypologieCours::IID).get()), autre);
  EXPECT_EQ(liste->NombreProxies(), 16);
  liste->Vider();
}

}  // namespace
