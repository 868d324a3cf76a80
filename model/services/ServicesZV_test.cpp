// The product service interfaces as the wire sees them: the index of each
// operation (3 + its place, a derived interface's own after its parent's),
// the count of each interface, and the GUID each is registered under.
#include <gtest/gtest.h>

#include "foundation/serial/Streams.h"
#include "model/services/ServiceCP_FichierParametreUtilisateur.h"
#include "model/services/ServiceCP_LettreEnvoyee.h"
#include "model/services/ServiceCP_LettreType.h"
#include "model/services/ServiceCP_LettreTypeServeur.h"
#include "model/services/ServiceCP_SMSEnvoye.h"
#include "model/services/ServiceCP_SMSType.h"
#include "model/services/ServiceZV_AbsenceEleve.h"
#include "model/services/ServiceZV_AdministreUtilisateur.h"
#include "model/services/ServiceZV_Appel.h"
#include "model/services/ServiceZV_Calendrier.h"
#include "model/services/ServiceZV_Civilite.h"
#include "model/services/ServiceZV_Classe.h"
#include "model/services/ServiceZV_CopieGroupeUtilisateur.h"
#include "model/services/ServiceZV_CopieUtilisateur.h"
#include "model/services/ServiceZV_Cours.h"
#include "model/services/ServiceZV_Cursus.h"
#include "model/services/ServiceZV_DemandeReservation.h"
#include "model/services/ServiceZV_DemiPension.h"
#include "model/services/ServiceZV_DocumentJoint.h"
#include "model/services/ServiceZV_Eleve.h"
#include "model/services/ServiceZV_Etablissement.h"
#include "model/services/ServiceZV_Famille.h"
#include "model/services/ServiceZV_FormatImpression.h"
#include "model/services/ServiceZV_GenreEtablissement.h"
#include "model/services/ServiceZV_Groupe.h"
#include "model/services/ServiceZV_IncompatibiliteMatieres.h"
#include "model/services/ServiceZV_JourFerie.h"
#include "model/services/ServiceZV_LettreEnvoyee.h"
#include "model/services/ServiceZV_LettreType.h"
#include "model/services/ServiceZV_LibelleHeure.h"
#include "model/services/ServiceZV_LienParente.h"
#include "model/services/ServiceZV_Lieu.h"
#include "model/services/ServiceZV_Matiere.h"
#include "model/services/ServiceZV_MatiereCursus.h"
#include "model/services/ServiceZV_ModaliteAdmission.h"
#include "model/services/ServiceZV_ModeleCours.h"
#include "model/services/ServiceZV_Module.h"
#include "model/services/ServiceZV_Option.h"
#include "model/services/ServiceZV_ParametresConfiguration.h"
#include "model/services/ServiceZV_ParametresEtablissementEntete.h"
#include "model/services/ServiceZV_ParametresStatutProfesseur.h"
#include "model/services/ServiceZV_ParametresTaches.h"
#include "model/services/ServiceZV_ParametresTemps.h"
#include "model/services/ServiceZV_Partition.h"
#include "model/services/ServiceZV_Pays.h"
#include "model/services/ServiceZV_PointNet.h"
#include "model/services/ServiceZV_Ponderation.h"
#include "model/services/ServiceZV_Professeur.h"
#include "model/services/ServiceZV_Profession.h"
#include "model/services/ServiceZV_Programme.h"
#include "model/services/ServiceZV_ProgrammeContenu.h"
#include "model/services/ServiceZV_Province.h"
#include "model/services/ServiceZV_RegroupementCours.h"
#include "model/services/ServiceZV_RelationEleveResponsable.h"
#include "model/services/ServiceZV_RelationRessources.h"
#include "model/services/ServiceZV_Responsable.h"
#include "model/services/ServiceZV_Ressource.h"
#include "model/services/ServiceZV_RessourceCursus.h"
#include "model/services/ServiceZV_SMSEnvoye.h"
#include "model/services/ServiceZV_SMSType.h"
#include "model/services/ServiceZV_Salle.h"
#include "model/services/ServiceZV_Site.h"
#include "model/services/ServiceZV_Situation.h"
#include "model/services/ServiceZV_SousFamille.h"
#include "model/services/ServiceZV_StatutProfesseur.h"
#include "model/services/ServiceZV_TD.h"
#include "model/services/ServiceZV_Tests.h"
#include "model/services/ServiceZV_TypologieCours.h"
#include "model/services/Service_FichierExterne.h"

namespace {

// One row of the table below: an interface, the size it must have and some of its operations to
// look up. The pairs are samples, chosen mostly at the ends of an interface and where a parent's
// operations stop.
struct Interface {
  // Kept as a reference because the test compares its address with the one the registry gives for
  // the GUID; a copy would have another address.
  const TDescriptionService& description;
  // For IServiceClasse this is 67: the 62 of IServiceRessource and 5 of its own, at 65 to 69.
  size_t methodes;  // the parents' included
  // Wire indexes, not places in Methodes: 65 stands for place 62. The names are literals, so the
  // plain pointers stay valid.
  std::vector<std::pair<int, const char16_t*>> indices;
};

// The name of the operation at a wire index.
Chaine NomA(const TDescriptionService& d, int AIndice) { return d.Methodes.at(static_cast<size_t>(AIndice - 3)).Nom; }

// Runs the same checks on each interface of the table. An operation added or removed changes the
// count, and one inserted before a sampled operation moves that sample, so a change to an
// interface must be matched here and on the side that answers the calls.
TEST(ServicesZV, EachOperationSitsAtItsIndexOnTheWire) {
  // The last index of an interface is its count plus 2: 7 operations end at 9 and 74 end at 76.
  // The sum 62 + 48 for IServiceProfesseur keeps the parent's share visible; its 110 operations
  // end at 112.
  const Interface cas[] = {
      {IServiceTypologieCours::DescriptionService(), 7,
       {{3, u"Creer"}, {4, u"ModifierNom"}, {5, u"ModifierDuree"}, {6, u"ModifierCouleur"},
        {7, u"ModifierAppelObligatoire"}, {8, u"Supprimer"}, {9, u"SupprimerTableau"}}},
      {IServiceRessource::DescriptionService(), 62,
       {{3, u"CreerRessource"}, {16, u"AjouterPartitionsAuxRessources"}, {17, u"Modifier"}, {44, u"Supprimer"},
        {64, u"SupprimerProtectionNumero"}}},
      {IServiceClasse::DescriptionService(), 67,
       {{3, u"CreerRessource"}, {64, u"SupprimerProtectionNumero"}, {65, u"Creer"}, {69, u"SupprimerDiplomePreferentiel"}}},
      {IServiceSalle::DescriptionService(), 74,
       {{65, u"Creer"}, {74, u"GenererSallesDuGroupe"}, {76, u"ModifierAccessibleALaReservationTableau"}}},
      {IServiceProfesseur::DescriptionService(), 62 + 48,
       {{65, u"Creer"}, {66, u"AjouterQuotites"}, {112, u"ModifierReceptionSMSTableau"}}},
      {IServiceGroupe::DescriptionService(), 66, {{65, u"Creer"}, {68, u"MettreAJourEffectifCalculeTousLesGroupes"}}},
      {IServiceTD::DescriptionService(), 66, {{65, u"Creer"}, {68, u"ModifierHorsEnseignementTableau"}}},
      {IServiceOption::DescriptionService(), 64, {{65, u"Creer"}, {66, u"CreerPourTableauPartition"}}},
      {IServiceLettreTypeZV::DescriptionService(), 13,
       {{3, u"ModifierNomFichier"}, {13, u"SupprimerTableau"}, {14, u"Creer"}, {15, u"ModifierCategorie"}}},
      {IServiceSMSTypeZV::DescriptionService(), 9, {{3, u"ModifierLibelle"}, {8, u"Creer"}, {11, u"ModifierCategorie"}}},
      {IServiceSMSEnvoyeZV::DescriptionService(), 8, {{9, u"Creer"}, {10, u"GererSuppressionCibleOuDestinataire"}}},
      {IServiceFichierExterne::DescriptionService(), 13,
       {{3, u"AjouterFichier"}, {4, u"RenommerFichier"}, {5, u"ModifierContenuFichier"}, {7, u"SupprimerFichier"},
        {9, u"ApresChargementBase"}, {13, u"ApresEcritureTable"}, {14, u"ApresLectureTable"}}},
      {IServiceCalendrier::DescriptionService(), 6, {{3, u"Creer"}, {6, u"ModifierCalendrierParDefaut"}}},
      {IServiceCivilite::DescriptionService(), 4, {{3, u"Creer"}, {6, u"SupprimerTableau"}}},
      {IServiceAppel::DescriptionService(), 4, {{3, u"CreerSurModele"}, {4, u"Creer"}}},
      {IServiceCopieUtilisateur::DescriptionService(), 3, {{5, u"Supprimer"}}},
      {IServiceCopieGroupeUtilisateur::DescriptionService(), 3, {{5, u"Supprimer"}}},
      {IServiceStatutProfesseur::DescriptionService(), 14, {{3, u"Creer"}, {9, u"ModifierDefaut"}, {16, u"SupprimerTableau"}}},
      {IServiceFamille::DescriptionService(), 13, {{3, u"Creer"}, {8, u"AjouterGenre"}, {15, u"EnleverGenre"}}},
      {IServiceEtablissement::DescriptionService(), 12, {{3, u"Creer"}, {14, u"ModifierCheminExportSolvarin"}}},
      {IServiceGenreEtablissement::DescriptionService(), 4, {{3, u"CreerSurModele"}, {4, u"Creer"}}},
      {IServiceProfession::DescriptionService(), 5, {{3, u"CreerSurModele"}, {7, u"SupprimerTableau"}}},
      {IServiceProvince::DescriptionService(), 3, {{4, u"Modifier"}}},
      {IServiceRegroupementCours::DescriptionService(), 2, {{4, u"Supprimer"}}},
      {IServiceSousFamille::DescriptionService(), 4, {{3, u"Creer"}, {6, u"SupprimerTableau"}}},
      {IServiceLienParente::DescriptionService(), 6, {{3, u"CreerLienPareneteSurModele"}, {5, u"Modifier"}}},
      {IServiceLieu::DescriptionService(), 5, {{3, u"Creer"}, {7, u"ModifierPaysTableau"}}},
      {IServicePays::DescriptionService(), 5, {{3, u"Creer"}, {7, u"Supprimer"}}},
      {IServiceModaliteAdmission::DescriptionService(), 3, {{5, u"Supprimer"}}},
      {IServicePonderation::DescriptionService(), 4, {{3, u"Creer"}, {4, u"ModifierValeur"}}},
      {IServicePartition::DescriptionService(), 7, {{3, u"Creer"}, {9, u"SupprimerTableau"}}},
      {IServiceIncompatibiliteMatieres::DescriptionService(), 4, {{4, u"RendreCompatible"}}},
      {IServiceSite::DescriptionService(), 10, {{3, u"Creer"}, {7, u"Supprimer"}, {12, u"ModifierMaxChangementsEleves"}}},
      {IServiceJourFerie::DescriptionService(), 4, {{3, u"Ajouter"}, {6, u"SupprimerHorsDates"}}},
      {IServiceRessourceCursus::DescriptionService(), 11,
       {{3, u"AffecterUnCursusALaRessource"}, {11, u"EnleverTousLesCursusDeLaRessource"},
        {13, u"EnleverToutesLesPersonnalisationsDApportCursus"}}},
      {IServiceRelationRessources::DescriptionService(), 3, {{3, u"Creer"}, {5, u"SupprimerTableau"}}},
      {IServiceDocumentJoint::DescriptionService(), 6, {{3, u"Creer"}, {8, u"EnleverAuProgrammeContenu"}}},
      {IServiceDocumentJointServeur::DescriptionService(), 1, {{3, u"RecupererDocumentJointClient"}}},
      {IServiceFormatImpression::DescriptionService(), 6, {{3, u"Creer"}, {8, u"VerifierStreamFichier"}}},
      {IServiceResponsable::DescriptionService(), 14, {{3, u"CreerSurModele"}, {15, u"Supprimer"}}},
      {IServiceRelationEleveResponsable::DescriptionService(), 10,
       {{3, u"CreerSurModele"}, {8, u"Supprimer"}, {11, u"ModifierLienParenteTableau"}}},
      {IServiceLettreTypeServeur::DescriptionService(), 1, {{3, u"RecupererStreamFichier"}}},
      {IServiceProgramme::DescriptionService(), 7, {{3, u"Creer"}, {9, u"EnleverLeServiceAssocieI"}}},
      {IServiceProgrammeContenu::DescriptionService(), 7, {{4, u"CreerXNouveaux"}, {9, u"SupprimerTableau"}}},
      {IServiceAbsenceEleve::DescriptionService(), 16, {{3, u"AjouterPeriodeAbsence"}, {18, u"SupprimerTableau"}}},
      {IServiceMatiere::DescriptionService(), 21, {{3, u"Creer"}, {22, u"Supprimer"}, {23, u"SupprimerTableau"}}},
      {IServiceEleve::DescriptionService(), 53,
       {{3, u"Creer"}, {4, u"InsererDansLaRessource"}, {39, u"ModifierReceptionSMSTableau"},
        {47, u"Supprimer"}, {55, u"ModifierDestinataireEnvoiInfo"}}},
      {IServiceCursus::DescriptionService(), 15, {{3, u"Creer"}, {8, u"DupliquerTableau"}, {17, u"Enlever"}}},
      {IServiceModule::DescriptionService(), 10, {{3, u"Creer"}, {4, u"CreerAvecCode"}, {12, u"SupprimerTableau"}}},
      {IServiceMatiereCursus::DescriptionService(), 20,
       {{3, u"CreerLibelleMatiereCursus"}, {15, u"Supprimer"}, {22, u"EnleverTableauApportsCursus"}}},
      {IServiceDemandeReservation::DescriptionService(), 13,
       {{3, u"Creer"}, {9, u"SupprimerLienDuCours"}, {15, u"ModifierDomaine"}}},
      {IServiceDemiPension::DescriptionService(), 11,
       {{3, u"ModifierActivation"}, {7, u"ModifierGenresRessources"}, {13, u"ModifierPausePlace"}}},
      {IServiceLettreEnvoyee::DescriptionService(), 6, {{3, u"ModifierLettreType"}, {8, u"SupprimerToutes"}}},
      {IServiceLettreEnvoyeeServeur::DescriptionService(), 1, {{3, u"RecupererStreamFichier"}}},
      {IServiceLettreEnvoyeeZV::DescriptionService(), 8,
       {{8, u"SupprimerToutes"}, {9, u"Creer"}, {10, u"GererSuppressionCibleOuDestinataire"}}},
      {IServiceParametresConfiguration::DescriptionService(), 11,
       {{3, u"ModifierLienSelonAutresClasses"}, {12, u"SupprimerLesJournauxInutiles"},
        {13, u"ModifierIndicatifSMSDefaut"}}},
      {IServiceParametresEtablissementEntete::DescriptionService(), 16,
       {{3, u"ModifierAffichageDuLogo"}, {10, u"ModifierTexte"}, {17, u"ModifierBitmapLogo"},
        {18, u"ModifierInfosLogo"}}},
      {IServiceParametresStatutProfesseur::DescriptionService(), 7,
       {{3, u"ModifierNbMoisParDefaut"}, {9, u"ModifierMaxHSA"}}},
      {IServiceParametresTaches::DescriptionService(), 7,
       {{3, u"ModifierParametresExportAutoSQL"}, {5, u"ModifierParametresExportICAL"},
        {9, u"ModifierParametresArchivageServeur"}}},
      {IServiceParametresTemps::DescriptionService(), 4,
       {{3, u"ModifierPremiereDate"}, {4, u"ModifierDomaineVerrouillage"}, {6, u"CloturerLesSemainesEcoulees"}}},
      {IServiceModeleCours::DescriptionService(), 16,
       {{3, u"Creer"}, {13, u"AjouterAdministre"}, {16, u"ModifierPlacement"}, {18, u"SupprimerTableau"}}},
      {IServiceLibelleHeure::DescriptionService(), 6,
       {{3, u"ModifierHoraire"}, {6, u"ModifierTableauHoraire"}, {8, u"ModifierTableauVisibleImpression"}}},
      {IServicePointNet::DescriptionService(), 1, {{3, u"TraiterSaisiesNet"}}},
      {IServiceSituation::DescriptionService(), 5, {{3, u"CreerSurModele"}, {7, u"SupprimerTableau"}}},
      {IServiceTests::DescriptionService(), 2, {{3, u"VerifierBase"}, {4, u"EcrireInfosVerificationsBase"}}},
      {IServiceFichierParametreUtilisateur::DescriptionService(), 2,
       {{3, u"SupprimerFichierParametreUtilisateur"}, {4, u"SupprimerFichierParametreImpression"}}},
      {IServiceAdministreUtilisateur::DescriptionService(), 1, {{3, u"Synchroniser"}}},
      {IServiceCours::DescriptionService(), 54,
       {{3, u"Creer"}, {13, u"ModifierProtection"}, {21, u"ModifierPlaceSurDomaine"}, {34, u"AjouterUneDisponibilite"},
        {41, u"SupprimerTableau"}, {48, u"ModifierDomainesTableau"}, {50, u"CreerRelationCours"},
        {56, u"ModifierAppelObligTableau"}}},
  };
  // The checks inside are EXPECT, so a row that fails does not keep the following rows from being
  // checked.
  for (const Interface& c : cas) {
    // Rows share the same source lines, so the service's name is attached to each failure to tell
    // which row it comes from.
    SCOPED_TRACE(plat::ToUtf8(c.description.Nom));
    EXPECT_EQ(c.description.Methodes.size(), c.methodes);
    // NomA subtracts 3 and reads with at(): index 14 reads place 11. An index outside the
    // interface, below 3 included, throws instead of reading past the vector, and that ends the
    // whole test.
    for (const auto& [indice, nom] : c.indices) EXPECT_EQ(NomA(c.description, indice), nom) << indice;
    // An address comparison: the registry must give back this very description. Two interfaces
    // under one GUID could not both pass, since a lookup yields a single pointer.
    EXPECT_EQ(DescriptionDeService(c.description.Guid), &c.description);
  }
  // The loop compares the registry with the descriptions themselves, so a GUID mistyped in a
  // header would agree with itself there. These two lines compare with written text, one for a
  // plain interface and one for a derived one.
  EXPECT_EQ(plat::GuidToString(IServiceTypologieCours::IID), u"{BDC05169-87FA-41E2-A393-8EBDA4D5FF31}");
  EXPECT_EQ(plat::GuidToString(IServiceClasse::IID), u"{00FD83B8-2466-4365-9788-9B0026804D9A}");
}

// A class service that serves only the class creation.
class TServiceClassePartiel : public TObjetInterfacable, public TOperationsNonDisponibles<IServiceClasse> {
  // Only IServiceClasse is named, yet the test below also obtains IServiceRessource from the
  // object: the parent's GUID is answered through the derived interface.
  ZV_INTERFACES(TObjetInterfacable, IServiceClasse)
 public:
  TServiceClassePartiel() : TObjetInterfacable(true) {}
  // The one operation overridden; the others come from TOperationsNonDisponibles and raise when
  // called. The result is null, so a caller here must look at ANumeroCree and not at the returned
  // reference.
  TRef<IResultat> Creer(const Chaine&, const Chaine&, uint32_t, uint32_t& ANumeroCree) override {
    ANumeroCree = 12;
    return nullptr;
  }
};

// Asks one object for the derived interface and for its parent, then calls an operation through
// each: one that is served and one that is not.
TEST(ServicesZV, ADerivedServiceAnswersItsGuidAndItsParentsAndReachesItsParentsOperationsByThem) {
  // Creer with a type argument is the object factory, unrelated to the service operation of the
  // same name called further down.
  TRef<TServiceClassePartiel> s(Creer<TServiceClassePartiel>());
  TRef<IServiceClasse> classe = Supports<IServiceClasse>(s);
  TRef<IServiceRessource> ressource = Supports<IServiceRessource>(s);
  // ASSERT and not EXPECT, because both references are used through their pointers below.
  ASSERT_TRUE(classe);
  ASSERT_TRUE(ressource);
  IServiceRessource& parent = *classe;  // through the virtual base
  // The upcast and the GUID request must reach the same subobject. Two copies of IServiceRessource
  // in the object would give two addresses.
  EXPECT_EQ(&parent, ressource.get());
  // Starts at 0 so that the 12 read afterwards can only have been written through the reference
  // parameter.
  uint32_t n = 0;
  classe->Creer(u"C", u"Classe", 20, n);
  EXPECT_EQ(n, 12u);
  // Supprimer belongs to the parent and is not overridden, so the call through the parent
  // interface must land on the raising version.
  EXPECT_THROW(ressource->Supprimer(1), Exception);
}

// Notes the method index of each call and answers nothing.
// Given a list, runs each call on the list's proxy of the service, over
// the call's bytes, as the executing side does.
class TInvocateurNoteur : public TObjetInterfacable, public virtual IInvocateurService {
  ZV_INTERFACES(TObjetInterfacable, IInvocateurService)
 public:
  // The list is optional: without it the object only records calls. It is a plain pointer, so the
  // list must outlive each call made through this object.
  explicit TInvocateurNoteur(TListeProxiesServicesInvocables* AListe = nullptr)
      : TObjetInterfacable(true), FListe(AListe) {}
  // ADonnees serves both ways: it arrives with the written arguments and holds the answer on
  // return. With a list, the service's own proxy reads and rewrites it; without one it is emptied,
  // and the caller finds nothing to read back.
  void Invoquer(const TGUID& AService, int32_t AIndice, int32_t, TMemoryStream* ADonnees) override {
    // Recorded before the dispatch, so a call that raises on the service's side still leaves its
    // GUID and index behind.
    Services.push_back(AService);
    Indices.push_back(AIndice);
    // The proxy is looked up by GUID at each call, so the service must already have declared its
    // proxy in the list under that GUID.
    if (FListe)
      FListe->ProxyDeService(AService)->InvoquerLocalement(AIndice, nullptr, ADonnees);
    else
      ADonnees->SetSize(0);
  }
  // The rest of the interface answers constants; SetAutorisationsDeBase drops its argument, and
  // the getter stays at 0 after it.
  uint32_t GetTypeDeClient() override { return 4; }
  int32_t GetAutorisationsDeBase() override { return 0; }
  void SetAutorisationsDeBase(int32_t) override {}
  TRef<IInterface> GetContexteSerialisation() override { return nullptr; }
  // Filled in step with Indices: entry i of both belongs to the same call.
  std::vector<TGUID> Services;
  std::vector<int32_t> Indices;

 private:
  // Not owned; null when calls are only recorded.
  TListeProxiesServicesInvocables* FListe;
};

// Calls one operation on each of two proxies that share a recording invoker, then reads the
// indexes that were sent. No service runs behind them.
TEST(ServicesZV, ARemoteCallCarriesTheOperationsIndexInTheWholeInterface) {
  TRef<TInvocateurNoteur> invocateur(Creer<TInvocateurNoteur>());
  TRef<TProxyGeneriqueServiceInvocable> proxy = CreerProxyService<IServiceRessource>();
  proxy->SetService(IServiceRessource::IID);
  // Wrapped from the raw pointer to obtain a reference of the interface type, while invocateur
  // keeps the concrete type needed to read Indices at the end.
  proxy->SetInvocateur(TRef<IInvocateurService>(invocateur.get()));
  TRef<IServiceRessource> ressources = As<IServiceRessource>(proxy);
  try {
    // Place 13 of IServiceRessource counted from 0, hence index 3 + 13 = 16. The arrays can be
    // empty, as their content plays no part in the index.
    ressources->AjouterPartitionsAuxRessources({}, {}, OOT_ContinuerSiErreur);
  } catch (const Exception&) {
    // the empty answer may not read back: only the index sent matters here
  }
  // Given the same invoker as the first proxy, so both calls are added to one list, in the order
  // they are made.
  TRef<TProxyGeneriqueServiceInvocable> fichiers = CreerProxyService<IServiceFichierExterne>();
  fichiers->SetService(IServiceFichierExterne::IID);
  fichiers->SetInvocateur(TRef<IInvocateurService>(invocateur.get()));
  try {
    // Place 11 counted from 0, hence index 14. Without arguments, the call shows that an operation
    // with nothing to send is still numbered by its place.
    As<IServiceFichierExterne>(fichiers)->ApresLectureTable();
  } catch (const Exception&) {
  }
  // Order counts as well as values: the resource call comes first, then the file call.
  EXPECT_EQ(invocateur->Indices, (std::vector<int32_t>{16, 14}));
  ressources = nullptr;
}

// Serves the hour labels' visibility arrays and the whole letter head,
// keeping what arrives.
class TServiceLibelleHeureEssai : public TServiceInvocable, public TOperationsNonDisponibles<IServiceLibelleHeure> {
  ZV_INTERFACES(TServiceInvocable, IServiceLibelleHeure)
 public:
  using TServiceInvocable::TServiceInvocable;
  // The arrays come by value, so they are moved into the fields without a second copy. Each call
  // replaces what the previous one left.
  void ModifierTableauVisibleEcran(TCardinalDynArray APlaces, TBooleanDynArray ADebut, TBooleanDynArray AFin) override {
    Places = std::move(APlaces);
    Debut = std::move(ADebut);
    Fin = std::move(AFin);
  }
  // Public so that the test can compare what reached the service with what was sent.
  TCardinalDynArray Places;
  TBooleanDynArray Debut, Fin;

 protected:
  // Puts a proxy for the interface in the list under its GUID, which is where TInvocateurNoteur
  // looks for it when a call comes back from the bytes.
  void DefinirProxies() override {
    DeclarerProxy(IServiceLibelleHeure::IID, TRef<IProxyServiceInvocable>(CreerProxyService<IServiceLibelleHeure>().get()),
                  KVisibiliteTous);
  }
};
class TServiceEnteteEssai : public TServiceInvocable,
                            public TOperationsNonDisponibles<IServiceParametresEtablissementEntete> {
  ZV_INTERFACES(TServiceInvocable, IServiceParametresEtablissementEntete)
 public:
  using TServiceInvocable::TServiceInvocable;
  // Copies the whole record, since the argument is a reference that need not outlive the call.
  void ModifierInfosLogo(const TypeInfosLogo& AInfosLogo) override { Recu = AInfosLogo; }
  TypeInfosLogo Recu;

 protected:
  // The same registration as for the hour labels, here under the GUID of the letter head's
  // interface.
  void DefinirProxies() override {
    DeclarerProxy(IServiceParametresEtablissementEntete::IID,
                  TRef<IProxyServiceInvocable>(CreerProxyService<IServiceParametresEtablissementEntete>().get()),
                  KVisibiliteTous);
  }
};

// A proxy of I whose calls run, over bytes, on the list's service.
template <class I>
TRef<TProxyGeneriqueServiceInvocable> ProxyDistant(TListeProxiesServicesInvocables* AListe) {
  // This proxy is not put in the list. The list holds the service's own proxy under the same GUID,
  // so a call goes from this one to bytes, from the bytes to the list's proxy, and from there to
  // the service.
  TRef<TProxyGeneriqueServiceInvocable> p = CreerProxyService<I>();
  p->SetService(I::IID);
  // A new invoker for each proxy, given the list so that calls are executed and not merely
  // recorded. It keeps a plain pointer to AListe, which must still exist whenever the proxy is
  // called.
  p->SetInvocateur(TRef<IInvocateurService>(Creer<TInvocateurNoteur>(AListe)));
  return p;
}

// Checks the form of the boolean arrays first, then sends filled and empty arrays through a
// distant proxy and compares them with what the service kept.
TEST(ServicesZV, BooleanArraysCrossTheWireOneByteAnElementAndReadBackAsSent) {
  TPossede<TListeProxiesServicesInvocables> liste(Creer<TListeProxiesServicesInvocables>());
  // A plain pointer that holds no reference to the service, so it is read only before the list is
  // emptied.
  auto* service = Creer<TServiceLibelleHeureEssai>(liste.get());
  TRef<TProxyGeneriqueServiceInvocable> p = ProxyDistant<IServiceLibelleHeure>(liste.get());
  const TInfoMethodeServiceInvocable* m = p->ChercherInfoMethode(u"ModifierTableauVisibleEcran");
  // The two ASSERT lines protect what follows: the pointer is dereferenced next, and parameter 1
  // is read after the count of 3 is confirmed.
  ASSERT_TRUE(m);
  ASSERT_EQ(m->InfoParametres.size(), 3u);
  // Compared with a dynamic array of raw one-byte elements. The round trip below could not show a
  // different element size, because writer and reader would share it.
  EXPECT_EQ(m->InfoParametres[1].Serialisateur->Decrire(), SerialisateurTableauDynamique(SerialisateurRaw(1))->Decrire());
  // The two boolean arrays differ in their first element, so exchanging Debut and Fin anywhere on
  // the way would be noticed.
  As<IServiceLibelleHeure>(p)->ModifierTableauVisibleEcran({3, 4, 5}, {true, false, true}, {false, false, true});
  EXPECT_EQ(service->Places, (TCardinalDynArray{3, 4, 5}));
  EXPECT_EQ(service->Debut, (TBooleanDynArray{true, false, true}));
  EXPECT_EQ(service->Fin, (TBooleanDynArray{false, false, true}));
  // Sent after filled arrays, so an empty array that failed to arrive would leave the earlier
  // values in the service and fail the next check.
  As<IServiceLibelleHeure>(p)->ModifierTableauVisibleEcran({}, {}, {});
  EXPECT_TRUE(service->Places.empty() && service->Debut.empty() && service->Fin.empty());
  // The proxy goes before the list is emptied, since its invoker points to that list.
  p = nullptr;
  liste->Vider();
}

// Checks the layout of the TypeInfosLogo serialiser, then sends a filled record to the service and
// compares the two.
TEST(ServicesZV, ARecordOfSettingsHoldingTextsCrossesTheWireFieldByField) {
  TPossede<TListeProxiesServicesInvocables> liste(Creer<TListeProxiesServicesInvocables>());
  auto* service = Creer<TServiceEnteteEssai>(liste.get());
  TRef<TProxyGeneriqueServiceInvocable> p = ProxyDistant<IServiceParametresEtablissementEntete>(liste.get());
  // 7 settings of 1 or 4 bytes, five lines of texts, flags, heights,
  // styles and colours, two fonts, the alignment: 4-byte references for
  // the texts.
  const TRef<ISerialisateurParametre> s =
      p->ChercherInfoMethode(u"ModifierInfosLogo")->InfoParametres.at(0).Serialisateur;
  // Fields are counted with no padding: 13 bytes of settings, 20 for the texts, 5 + 10 + 10 + 20
  // for the per-line arrays, 8 for the fonts and 1 for the alignment, 87 in all. This is the size
  // of the described record, not the sizeof of the C++ structure.
  EXPECT_EQ(s->TailleMemoire(), 1 + 4 + 4 + 1 + 1 + 1 + 1 + 5 * 4 + 5 * 1 + 5 * 2 + 5 * 2 + 5 * 4 + 2 * 4 + 1);
  // Confirms that the field is found by name before the next line dereferences the answer.
  ASSERT_TRUE(s->GetInfoSousParametreDeNom(u"Police"));
  // The fonts start at 78, after the settings, the texts and the per-line arrays. That leaves 87 -
  // 78 = 9 bytes: two font references of 4 bytes and the one-byte alignment.
  EXPECT_EQ(s->GetInfoSousParametreDeNom(u"Police")->Offset, 1 + 4 + 4 + 4 + 20 + 5 + 10 + 10 + 20);

  TypeInfosLogo envoye;
  envoye.AfficherLeLogo = true;
  envoye.TailleR = 120;
  envoye.TailleB = 40;
  // Empty lines stand between filled ones, so a text skipped in writing or reading would shift the
  // later ones. The accents test characters outside ASCII.
  envoye.Texte = {u"Lycée du Parc", u"", u"1 rue des Écoles", u"", u"69006 Lyon"};
  envoye.AutorisationTexte = {true, false, true, true, false};
  envoye.Height = {12, 9, 9, 9, 10};
  // Includes a negative value, which must come back with its sign.
  envoye.Couleur = {0, 0xFF, 0, 0x00FF00, -1};
  envoye.Police = {u"Arial", u"Times New Roman"};
  envoye.AlignementTexte = at_Droit;
  As<IServiceParametresEtablissementEntete>(p)->ModifierInfosLogo(envoye);
  // Compares the whole record, fields left at their defaults included. The two checks after it
  // name the last line of text and the last font, where a shift in either array would show.
  EXPECT_TRUE(service->Recu == envoye);
  EXPECT_EQ(service->Recu.Texte[4], u"69006 Lyon");
  EXPECT_EQ(service->Recu.Police[1], u"Times New Roman");
  // Same order as in the previous test: the proxy and its invoker first, then the list they use.
  p = nullptr;
  liste->Vider();
}

}  // namespace

namespace {

// A document service that serves nothing but registers its proxy, as a
// local service does: the proxy is bound to the object.
class TServiceDocumentJointLocal : public TServiceInvocable, public TOperationsNonDisponibles<IServiceDocumentJoint> {
  ZV_INTERFACES(TServiceInvocable, IServiceDocumentJoint)
 public:
  using TServiceInvocable::TServiceInvocable;

 protected:
  // Declares the proxy under the interface's GUID, which lets the accessor find this service from
  // the list alone.
  void DefinirProxies() override {
    TRef<TProxyGeneriqueServiceInvocable> p = CreerProxyService<IServiceDocumentJoint>();
    DeclarerProxy(IServiceDocumentJoint::IID, TRef<IProxyServiceInvocable>(p.get()), 4);
  }
};

// The accessor must give the service itself, so that local calls skip the proxy and its
// serialisation.
TEST(AccesseursServicesZV, ALocalListYieldsTheBoundServiceObject) {
  TPossede<TListeProxiesServicesInvocables> liste(Creer<TListeProxiesServicesInvocables>());
  TRef<TServiceDocumentJointLocal> service(Creer<TServiceDocumentJointLocal>(liste.get()));
  TRef<IServiceDocumentJoint> trouve = AccederServiceDocumentJoint(liste.get());
  // The cast selects the IServiceDocumentJoint part of the object, whose address can differ from
  // that of the object. The accessor returns a pointer to that part.
  EXPECT_EQ(trouve.get(), static_cast<IServiceDocumentJoint*>(service.get()));
  liste->Vider();
}

// Here the registered proxy has been given no service object, so the accessor has only the proxy
// to return; the proxy itself answers the interface.
TEST(AccesseursServicesZV, ARemoteListYieldsTheProxy) {
  TPossede<TListeProxiesServicesInvocables> liste(Creer<TListeProxiesServicesInvocables>());
  TRef<TProxyGeneriqueServiceInvocable> proxy = CreerProxyService<IServiceDocumentJoint>();
  liste->DefinirProxy(IServiceDocumentJoint::IID, TRef<IProxyServiceInvocable>(proxy.get()));
  TRef<IServiceDocumentJoint> trouve = AccederServiceDocumentJoint(liste.get());
  ASSERT_TRUE(trouve);
  // Both sides are interface pointers asked of the same proxy; comparing with the proxy's own
  // address would mix two types of pointer.
  EXPECT_EQ(trouve.get(), Supports<IServiceDocumentJoint>(proxy).get());
  liste->Vider();
}

// Looks up a service in a list where nothing has been registered and checks the full message, GUID
// included.
TEST(AccesseursServicesZV, AGuidNotRegisteredRaisesWithTheGuid) {
  TPossede<TListeProxiesServicesInvocables> liste(Creer<TListeProxiesServicesInvocables>());
  try {
    AccederServiceFichierExterne(liste.get());
    // FAIL records a failure and leaves the test; it does not throw under the default settings, so
    // the handler below does not take it for the expected exception.
    FAIL() << "no exception";
  } catch (const Exception& e) {
    // The GUID in the text is the one declared for IServiceFichierExterne, in braces and upper
    // case; changing either the wording or the GUID breaks this check.
    EXPECT_EQ(e.Message(), u"Service non recensé {44463C4F-FEC3-44CD-BB37-4CEAABCFACB1}");
  }
}

// Registers a proxy under one interface's GUID while its object serves another. The lookup by GUID
// succeeds, so the failure must come later, when the object is asked for IServiceLieu.
TEST(AccesseursServicesZV, AnObjectWithoutTheInterfaceRaisesTheCastError) {
  TPossede<TListeProxiesServicesInvocables> liste(Creer<TListeProxiesServicesInvocables>());
  TRef<TServiceDocumentJointLocal> service(Creer<TServiceDocumentJointLocal>(liste.get()));
  TRef<TProxyGeneriqueServiceInvocable> proxy = CreerProxyService<IServiceDocumentJoint>();
  // Binds the object explicitly, so the accessor goes to it and not to the proxy, as in the local
  // case.
  proxy->SetServiceImpl(TRef<IInterface>(static_cast<IServiceDocumentJoint*>(service.get())));
  // The mismatch is deliberate: the GUID is that of IServiceLieu, while the proxy and its object
  // are made for IServiceDocumentJoint.
  liste->DefinirProxy(IServiceLieu::IID, TRef<IProxyServiceInvocable>(proxy.get()));
  try {
    AccederServiceLieu(liste.get());
    FAIL() << "no exception";
  } catch (const EInvalidCast& e) {
    EXPECT_EQ(e.Message(), MessageInterfaceNonSupportee());
  }
  // Empties the list while the local references to the service and the proxy still exist, before
  // the locals are destroyed.
  liste->Vider();
}

}  // namespace
