#include "app/startup/ApplicationServiceWeb.h"

#include "foundation/object/DictionnaireExtensions.h"
#include "foundation/object/Ressources.h"
#include "print/DefinitionImpressionZV.h"
#include "screens/EcrClientNouveau.h"
#include "platform/text/Numbers.h"
#include "app/startup/ActionsMachineEtatServiceWeb.h"
#include "app/startup/FicheNetClient.h"
#include "app/startup/ImplMachineEtatClient.h"
#include "app/startup/ServiceNTMorvane.h"
#include "app/startup/ServiceWebNT.h"
#include "ui/InstanceDejaLancee.h"

std::function<void()> ProcFenetresServiceWebCreees;

namespace {
ZV_RESSOURCE(SNomCommercialServiceWeb, u"Service Web ZENTAVIO");
ZV_RESSOURCE(SApplicationDejaLancee, u"Application déjà lancée");
ZV_RESSOURCE(SServiceWeb, u"Service Web");

// The main window of the program while the web service's own is not
// installed: it holds the two settings and runs the deferred exclusive-mode
// change on each menu turn.
std::unique_ptr<TFicheSvcWPrincipalSansFenetre> GFicheSansFenetre;

// The idle handler of the main window: one turn of the client state machine.
void IdleServiceWeb(TObject*, bool& Done) {
  if (!EcranClientNouveau) return;
  if (TRef<IMachineEtatClient> m = GetMachineEtatClient()) Done = m->FaireSelonEtat();
}
}

TRef<IInformationApplicationZV> TApplicationServiceWeb::CreerInformationApplicationZV() {
  return TRef<IInformationApplicationZV>(Creer<TInformationApplicationZV>(
      u"ZENTAVIO", u"SERVICEWEB", u"zvw", LoadResString(SServiceWeb) + u" ZENTAVIO", AR_ServiceWeb));
}

void TApplicationServiceWeb::LireLoginDuServiceNT() {
  Chaine valeur, login, motDePasse;
  if (LireLoginService(valeur)) AnalyserLoginServiceNT(DechiffrerLoginService(valeur), login, motDePasse);
  ConvertirChaineEnLoginCrypte(EcranClientNouveau->Login, login);
  ConvertirChaineEnMotDePasseCrypte(EcranClientNouveau->MotDePasse, motDePasse);
}

void TApplicationServiceWeb::AnalyserLoginServiceNT(const Chaine& AClair, Chaine& ALogin, Chaine& AMotDePasse) {
  // The first blank (1-based P; the last position when there is none); N is
  // the number before it, 0 when it is not a number.
  size_t blanc = AClair.find(u' ');
  const size_t p = blanc == Chaine::npos ? AClair.size() : blanc + 1;
  int32_t n = 0;
  if (!plat::TryStrToInt(std::u16string_view(AClair).substr(0, p > 0 ? p - 1 : 0), n) || n < 0) n = 0;
  ALogin = p < AClair.size() ? AClair.substr(p, static_cast<size_t>(n)) : Chaine();
  const size_t debut = p + static_cast<size_t>(n);
  AMotDePasse = debut < AClair.size() ? AClair.substr(debut, 255) : Chaine();
}

Chaine TApplicationServiceWeb::GetNomCommercial() { return LoadResString(SNomCommercialServiceWeb); }

void TApplicationServiceWeb::InitialiserParametresServiceNT() {
  // No server profile is known yet: the names without a profile number.
  const TypeNomsServiceNT noms = NomsServiceNTServiceWeb();
  SetIdentifiantServiceNT(noms.Identifiant);
  SetTitreServiceNT(noms.Titre);
  SetDescriptionServiceNT(noms.Description);
  SetParametresLigneDeCommandeServiceNT(noms.ParametresLigneDeCommande);
}

void TApplicationServiceWeb::Initialize() {
  TApplicationZVBase::Initialize();
  if (CompteurInitialisations() != 1) return;  // a nested Initialize only counts
  // Registered here, in this order, as their subsystems come: the skin
  // manager with its two colour sets (IGestionSkin); the user-base manager
  // (IGestionBaseUtilisateurs), then the user database; the connected user
  // (IGestionUtilisateurConnecte); the web service's base instanciator on
  // the list of net bases; the inactivity controller with 180 seconds
  // (IControleurActiviteUtilisateur).
  EnregistrerExtension<IDefinitionImpression, IDefinitionImpressionZV>(Creer<TDefinitionImpressionZV>());
  EnregistrerExtension<IMachineEtatClient>(
      Creer<TImplMachineEtatServiceWeb>(std::make_unique<TActionsMachineEtatServiceWeb>()));
}

void TApplicationServiceWeb::LancerApplication() {
  TApplicationZVBase::LancerApplication();
  plat::Application* app = ApplicationPlateforme();
  if (app) {
    TRef<IInformationApplicationZV> info = InformationApplicationZV();
    app->SetTitle(info ? info->StrVersionZV(0, true, true, AR_ServiceWeb) : GetNomCommercial());
  }
  // The instance's name comes from the title just set.
  if (InstanceDejaLancee(Chaine())) throw Exception(LoadResString(SApplicationDejaLancee));
  if (TRef<IGestionInfosDynamiques> g = GetGestionInfosDynamiques()) {
    TypeDemandeInfosDynamiques demande;
    InitDemandeInfosDynamiques(demande);
    g->EnvoyerDemande(demande);
  }
  CreerFenetresServiceWeb();
  if (ProcFenetresServiceWebCreees) ProcFenetresServiceWebCreees();
  if (EstLanceCommeServiceNT()) {
    LireLoginDuServiceNT();
    if (FicheNetClient) FicheNetClient->ClientDonnees().SetStatutDemande(DemandeModif);
  }
  // Nobody types a login here: a login the program holds is sent as soon as
  // the data server is ready.
  if (FenetrePrincipaleSvcW && EcranClientNouveau && !ConvertirLoginCrypteEnChaine(EcranClientNouveau->Login).empty())
    FenetrePrincipaleSvcW->SetLoginAutomatique(true);
  SetOnIdleProc(&IdleServiceWeb);
}

void TApplicationServiceWeb::Finalize() {
  // A nested Finalize only counts down.
  if (CompteurInitialisations() != 1) return TApplicationZVBase::Finalize();
  LibererFenetresServiceWeb();
  // Here, in this order, as their subsystems come: IGestionSkin removed; the user database closed; the list of net bases
  // emptied.
  TSingletonDictionnaireExtensions::SupprimerExtension(IDefinitionImpression::IID);
  // Here, as their subsystems come: IControleurActiviteUtilisateur,
  // IGestionUtilisateurConnecte and IGestionBaseUtilisateurs removed.
  TSingletonDictionnaireExtensions::SupprimerExtension(IMachineEtatClient::IID);
  TApplicationZVBase::Finalize();
}

void TApplicationServiceWeb::CreerFenetresServiceWeb() {
  // In this order: the web service's main window, (as its subsystem comes)
  // the global form, the network data module, the main screen; then (as its
  // subsystem comes) the login dialog.
  if (!FenetrePrincipaleSvcW) {
    GFicheSansFenetre = std::make_unique<TFicheSvcWPrincipalSansFenetre>();
    GFicheSansFenetre->FAppelDiffere = [] {
      if (FicheNetClient && FicheNetClient->ChangementModeExclusifDiffere())
        FicheNetClient->AppliquerChangementModeExclusif();
    };
    FenetrePrincipaleSvcW = GFicheSansFenetre.get();
  }
  if (!FicheNetClient) FicheNetClient = CreerFicheNetClient(FenetrePrincipaleSvcW);
  if (!EcranClientNouveau) {
    EcranClientNouveau = Creer<TEcranClientNouveau>();
    // The main screen's creation starts the search for the controller or
    // the connection to the data server.
    if (TRef<IMachineEtatClient> m = GetMachineEtatClient()) m->DemanderChangementEtat(EHC_DeconnecteDuControleur);
  }
}

void TApplicationServiceWeb::LibererFenetresServiceWeb() {
  // The login dialog first (as its subsystem comes), then the main screen,
  // the network data module, (as its subsystem comes) the global form and
  // the main window.
  LibererEtVider(EcranClientNouveau);
  LibererEtVider(FicheNetClient);
  if (GFicheSansFenetre && FenetrePrincipaleSvcW == GFicheSansFenetre.get()) FenetrePrincipaleSvcW = nullptr;
  GFicheSansFenetre.reset();
}

void TApplicationServiceWeb::TypeUtilisateursInfosDynamiques(TypeEnsCibleInfosDyn& ATypeUsers,
                                                             TypeLoginCrypte& ALogin) {
  TApplicationZVBase::TypeUtilisateursInfosDynamiques(ATypeUsers, ALogin);
  if (ATypeUsers == 0 && EcranClientNouveau && EcranClientNouveau->GetNumeroUtilisateurConnecte() != 0) {
    ATypeUsers = EnsCible(CID_Tous);
    EcranClientNouveau->GetLoginUtilisateurConnecte(ALogin);
  }
}
