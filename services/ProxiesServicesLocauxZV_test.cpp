/*
 * Checks the table of local services by rank and name, then builds real lists and looks the
 * services up in them. The building tests follow one path: a trial environment supplies the
 * working copy and the net base, `Creer` makes the list and with it the services, accessors or
 * `GetService` look for them, and `Vider` lets them go. One test also registers a second service
 * under a GUID already taken, and checks that it takes the place of the first without adding a
 * proxy.
 */
#include "services/ProxiesServicesLocauxZV.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/services/ServiceZV_DemiPension.h"
#include "model/services/ServiceZV_JourFerie.h"
#include "model/services/ServiceZV_ParametresConfiguration.h"
#include "model/services/ServiceZV_ParametresEtablissementEntete.h"
#include "model/services/ServiceZV_ParametresStatutProfesseur.h"
#include "model/services/ServiceZV_ParametresTaches.h"
#include "model/services/ServiceZV_ParametresTemps.h"
#include "services/ImplServiceCP_FichierParametreUtilisateur.h"
#include "services/ImplServiceZV_Classe.h"
#include "services/ImplServiceZV_DemandeReservation.h"
#include "services/ImplServiceZV_DocumentJoint.h"
#include "services/ImplServiceZV_Famille.h"
#include "services/ImplServiceZV_FormatImpression.h"
#include "services/ImplServiceZV_Groupe.h"
#include "services/ImplServiceZV_IncompatibiliteMatieres.h"
#include "services/ImplServiceZV_LettreType.h"
#include "services/ImplServiceZV_ModeleCours.h"
#include "services/ImplServiceZV_Option.h"
#include "services/ImplServiceZV_Partition.h"
#include "services/ImplServiceZV_Professeur.h"
#include "services/ImplServiceZV_Programme.h"
#include "services/ImplServiceZV_ProgrammeContenu.h"
#include "services/ImplServiceZV_PublicationSurInternet.h"
#include "services/ImplServiceZV_RelationRessources.h"
#include "services/ImplServiceZV_RessourceCursus.h"
#include "services/ImplServiceZV_Responsable.h"
#include "services/ImplServiceZV_SMSEnvoye.h"
#include "services/ImplServiceZV_TD.h"
#include "services/ImplServiceZV_TypologieCours.h"
#include "services/testing/ServicesEssai.h"

namespace {

TEST(ProxiesServicesLocauxZV, TheRowsAreTheSixtyFourServicesInTheirOrder) {
  const auto lignes = LignesServicesLocauxZV();
  // This assertion ends the test when it fails, since the lines below index up to 63 and would
  // read past the end of a shorter span.
  ASSERT_EQ(lignes.size(), 64u);
  // Ranks start at 1 and indexes at 0: index 0 holds rank 1, index 63 holds rank 64.
  for (size_t i = 0; i < lignes.size(); ++i) EXPECT_EQ(lignes[i].Rang, i + 1);
  // `Classe` is a bare pointer, so comparing it with a literal directly would compare addresses;
  // `Chaine` makes the comparison one of text.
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
  EXPECT_EQ(Chaine(lignes[16].Classe), u"TServiceEleve");
  EXPECT_NE(lignes[16].Creation, nullptr);
  EXPECT_EQ(Chaine(lignes[60].Classe), u"TServiceFormatImpression");
  EXPECT_NE(lignes[60].Creation, nullptr);
  EXPECT_EQ(Chaine(lignes[49].Classe), u"TServiceLettreEnvoyeeZV");
  EXPECT_NE(lignes[49].Creation, nullptr);
  // Indexes 7 to 11 are ranks 8 to 12, from `TServiceAppel` to `TServiceCopieGroupeUtilisateur`.
  for (size_t i = 7; i < 12; ++i) EXPECT_NE(lignes[i].Creation, nullptr) << i;
  EXPECT_EQ(Chaine(lignes[8].Classe), u"TServiceCalendrier");
  // Ranks 19, 20 and 44: `TServiceGroupe`, `TServiceIncompatibiliteMatieres` and `TServiceTD`.
  for (size_t i : {18, 19, 43}) EXPECT_NE(lignes[i].Creation, nullptr) << i;
  EXPECT_EQ(Chaine(lignes[43].Classe), u"TServiceTD");
}

// The programme, content, resource-relation, curriculum-assignment and
// letter-template services are built, and their accessors reach them.
TEST(ProxiesServicesLocauxZV, TheProgrammeRelationAssignmentAndTemplateServicesAreBuilt) {
  const auto lignes = LignesServicesLocauxZV();
  // The numbers here are ranks, so 1 is taken off to index: 33 reads index 32,
  // `TServiceProgramme`. A failure prints the class name.
  for (uint32_t rang : {33u, 34u, 38u, 47u, 49u})
    EXPECT_NE(lignes[rang - 1].Creation, nullptr) << plat::ToUtf8(lignes[rang - 1].Classe);
  // Declared before the list, so destroyed after it: the services hold raw pointers to this base
  // and net base.
  EssaiServicesZV::TServicesEssai s;
  TPossede<TProxiesServicesLocauxZV> liste(Creer<TProxiesServicesLocauxZV>(s.Base(), s.Net.get()));
  EXPECT_NE(AccederServiceProgramme(liste.get()), nullptr);
  EXPECT_NE(AccederServiceProgrammeContenu(liste.get()), nullptr);
  EXPECT_NE(AccederServiceRelationRessources(liste.get()), nullptr);
  EXPECT_NE(AccederServiceRessourceCursus(liste.get()), nullptr);
  // Row 49 answers both this accessor and the next: its service also publishes a proxy for the
  // server's interface.
  EXPECT_NE(AccederServiceLettreTypeZV(liste.get()), nullptr);
  EXPECT_NE(AccederServiceLettreTypeServeur(liste.get()), nullptr);
  // Frees the services while the working copy they point to still exists.
  liste->Vider();
}

// Each service built registers its own proxy bound to itself; a second
// registration under one GUID replaces the first.
TEST(ProxiesServicesLocauxZV, TheListMakesTheServicesBuiltAndALaterRegistrationReplacesAnEarlierOne) {
  EssaiServicesZV::TServicesEssai s;
  TPossede<TProxiesServicesLocauxZV> liste(Creer<TProxiesServicesLocauxZV>(s.Base(), s.Net.get()));
  // One proxy per service built, and the servers' proxies of the attached
  // documents, of the letters sent and of the letter templates.
  const auto lignes = LignesServicesLocauxZV();
  // 64 rows have a creation function, so 64 + 3 = 67 proxies are expected. A service whose GUID
  // was already taken would replace a proxy instead of adding one, and the count would fall short.
  const auto proxies = std::count_if(lignes.begin(), lignes.end(), [](const auto& l) { return l.Creation; }) + 3;
  EXPECT_EQ(liste->NombreProxies(), proxies);
  // The reference returned by `GetService` ends with the statement; the raw pointer stays good
  // because the list still holds the service. That lasts until the replacement below, after which
  // `typologies` must not be read.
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
  // One object stands behind two GUIDs. The casts to each interface matter: with several base
  // classes, the interface pointers of one object can have different addresses.
  EXPECT_EQ(AccederServiceDocumentJoint(liste.get()).get(), static_cast<IServiceDocumentJoint*>(documents));
  EXPECT_EQ(AccederServiceDocumentJointServeur(liste.get()).get(), static_cast<IServiceDocumentJointServeur*>(documents));
  EXPECT_NE(dynamic_cast<TServiceFormatImpression*>(AccederServiceFormatImpression(liste.get()).get()), nullptr);
  auto* classes = dynamic_cast<TServiceClasse*>(AccederServiceClasse(liste.get()).get());
  ASSERT_NE(classes, nullptr);
  auto* ressources = dynamic_cast<TServiceRessource*>(AccederServiceRessource(liste.get()).get());
  EXPECT_NE(ressources, nullptr);
  // `TServiceClasse` converts to `TServiceRessource`, so the cast above could succeed even if the
  // class service answered for the resources. Differing addresses show that a separate object
  // does.
  EXPECT_NE(ressources, static_cast<TServiceRessource*>(classes));
  EXPECT_NE(dynamic_cast<TServiceGroupe*>(AccederServiceGroupe(liste.get()).get()), nullptr);
  EXPECT_NE(dynamic_cast<TServiceTD*>(AccederServiceTD(liste.get()).get()), nullptr);
  EXPECT_NE(dynamic_cast<TServiceIncompatibiliteMatieres*>(AccederServiceIncompatibiliteMatieres(liste.get()).get()),
            nullptr);
  EXPECT_NE(dynamic_cast<TServiceProfesseur*>(AccederServiceProfesseur(liste.get()).get()), nullptr);
  EXPECT_NE(dynamic_cast<TServicePartition*>(AccederServicePartition(liste.get()).get()), nullptr);
  EXPECT_NE(dynamic_cast<TServiceOption*>(AccederServiceOption(liste.get()).get()), nullptr);
  // Constructing the service is enough to register it in the list, just as a row does. `autre` is
  // kept alive by the list, not by this test.
  auto* autre = Creer<TServiceTypologieCours>(liste.get(), s.Base(), s.Net.get());
  EXPECT_EQ(dynamic_cast<TServiceTypologieCours*>(liste->GetService(IServiceTypologieCours::IID).get()), autre);
  // Still 67: the proxy under that GUID was exchanged, not added.
  EXPECT_EQ(liste->NombreProxies(), proxies);
  liste->Vider();
}

// The message, guardian, family, establishment and small reference
// services each have their row and are built.
TEST(ProxiesServicesLocauxZV, TheReferenceAndMessageServicesAreBuilt) {
  const auto lignes = LignesServicesLocauxZV();
  // Twelve ranks have their creation function checked, while four services are looked up after the
  // build: ranks 18, 57, 52 and 36.
  for (uint32_t rang : {18u, 35u, 36u, 37u, 42u, 51u, 52u, 53u, 54u, 56u, 57u, 59u})
    EXPECT_NE(lignes[rang - 1].Creation, nullptr) << plat::ToUtf8(lignes[rang - 1].Classe);
  EssaiServicesZV::TServicesEssai s;
  TPossede<TProxiesServicesLocauxZV> liste(Creer<TProxiesServicesLocauxZV>(s.Base(), s.Net.get()));
  EXPECT_NE(AccederServiceFamille(liste.get()), nullptr);
  EXPECT_NE(AccederServiceResponsable(liste.get()), nullptr);
  EXPECT_NE(AccederServiceSMSEnvoyeZV(liste.get()), nullptr);
  EXPECT_NE(AccederServicePublicationSurInternet(liste.get()), nullptr);
  liste->Vider();
}

// The half-board, base-parameter and holiday services are built, and their
// accessors reach them.
TEST(ProxiesServicesLocauxZV, TheParameterAndHolidayServicesAreBuilt) {
  const auto lignes = LignesServicesLocauxZV();
  // Each of these seven ranks is also looked up by its accessor below, from rank 1
  // (`TServiceDemiPension`) to rank 21 (`TServiceJourFerie`).
  for (uint32_t rang : {1u, 3u, 4u, 5u, 6u, 7u, 21u})
    EXPECT_NE(lignes[rang - 1].Creation, nullptr) << plat::ToUtf8(lignes[rang - 1].Classe);
  EssaiServicesZV::TServicesEssai s;
  TPossede<TProxiesServicesLocauxZV> liste(Creer<TProxiesServicesLocauxZV>(s.Base(), s.Net.get()));
  EXPECT_NE(AccederServiceDemiPension(liste.get()), nullptr);
  EXPECT_NE(AccederServiceParametresTaches(liste.get()), nullptr);
  EXPECT_NE(AccederServiceParametresStatutProfesseur(liste.get()), nullptr);
  EXPECT_NE(AccederServiceParametresConfiguration(liste.get()), nullptr);
  EXPECT_NE(AccederServiceParametresTemps(liste.get()), nullptr);
  EXPECT_NE(AccederServiceParametresEtablissementEntete(liste.get()), nullptr);
  EXPECT_NE(AccederServiceJourFerie(liste.get()), nullptr);
  liste->Vider();
}

// The course-model and room reservation request services are built.
TEST(ProxiesServicesLocauxZV, TheCourseModelAndRequestServicesAreBuilt) {
  const auto lignes = LignesServicesLocauxZV();
  // Indexes 25 and 47 are ranks 26 and 48.
  EXPECT_EQ(Chaine(lignes[25].Classe), u"TServiceModeleCours");
  EXPECT_EQ(Chaine(lignes[47].Classe), u"TServiceDemandeReservation");
  EssaiServicesZV::TServicesEssai s;
  TPossede<TProxiesServicesLocauxZV> liste(Creer<TProxiesServicesLocauxZV>(s.Base(), s.Net.get()));
  // The cast asks for the implementing class, where a mere test for nil would accept any object
  // behind the interface.
  EXPECT_NE(dynamic_cast<TServiceModeleCours*>(AccederServiceModeleCours(liste.get()).get()), nullptr);
  EXPECT_NE(dynamic_cast<TServiceDemandeReservation*>(AccederServiceDemandeReservation(liste.get()).get()), nullptr);
  liste->Vider();
}

}  // namespace
