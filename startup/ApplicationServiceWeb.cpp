#include "startup/ApplicationServiceWeb.h"

#include <chrono>
#include <optional>
#include <set>

#include "app/system/LigneDeCommande.h"
#include "engine/placement/MoteurPlacement.h"
#include "foundation/object/DictionnaireExtensions.h"
#include "foundation/object/Possede.h"
#include "foundation/object/Ressources.h"
#include "print/DefinitionImpressionZV.h"
#include "screens/EcrClientNouveau.h"
#include "platform/text/Numbers.h"
#include "net/netbase/ListeNetBases.h"
#include "net/netbase/NetBase.h"
#include "net/netbase/ObservationLecture.h"
#include "startup/ActionsMachineEtatServiceWeb.h"
#include "startup/CommandesServiceNT.h"
#include "startup/ControleurActiviteServiceWeb.h"
#include "startup/FenetreSvcW.h"
#include "startup/FicheNetClient.h"
#include "startup/ImplMachineEtatClient.h"
#include "startup/InstanciateurBaseServiceWeb.h"
#include "startup/ServiceNTMorvane.h"
#include "startup/ServiceWebNT.h"
#include "startup/TerminalServiceWeb.h"
#include "platform/text/Format.h"
#include "ui/I_GestionSkin.h"
#include "ui/habillage/GestionSkin.h"
#include "ui/InstanceDejaLancee.h"
#include "rules/ReglesZV.h"
#include "startup/UtilisateurConnecteClient.h"
#include "users/gestion/LiensBaseUtilisateursClient.h"
#include "users/gestion/TGestionBaseUtilisateurs.h"

std::function<void()> ProcFenetresServiceWebCreees;

namespace {
ZV_RESSOURCE(SNomCommercialServiceWeb, u"Service Web ZENTAVIO");
ZV_RESSOURCE(SApplicationDejaLancee, u"Application déjà lancée");
ZV_RESSOURCE(SServiceWeb, u"Service Web");
ZV_RESSOURCE(SChargementBase_DD, u"Chargement de la base : %d / %d octets reçus");
ZV_RESSOURCE(SLectureBase_DD, u"Lecture de la base : %d / %d tables");
ZV_RESSOURCE(SBaseChargee_DD, u"Base chargée : %d tables, %d octets lus");
ZV_RESSOURCE(SSansComposantClient,
             u"Le service web ne peut pas se connecter au serveur de données : aucun composant client n'est installé.");

// The web service's main window over its module, while the program holds it.
std::unique_ptr<TFenetreSvcW> GFenetreSvcW;

// The main window of the program while the web service's own is not
// installed: it holds the two settings and runs the deferred exclusive-mode
// change on each menu turn.
std::unique_ptr<TFicheSvcWPrincipalSansFenetre> GFicheSansFenetre;

// The network data module the program made (FicheNetClient points to it).
TPossede<TFicheNetClient> GFicheNetClient;

// The idle handler of the main window: the web-service module's (the
// leave of forms and entries, then one turn of the client state machine);
// without the module, that turn alone.
void IdleServiceWeb(TObject*, bool& Done) {
  if (!EcranClientNouveau) return;
  if (GFenetreSvcW) return GFenetreSvcW->Fiche().Idle(Done);
  if (TRef<IMachineEtatClient> m = GetMachineEtatClient()) Done = m->FaireSelonEtat();
}

// How the users layer showed its messages before the program made them
// message boxes; restored at the end.
TAfficheurMessageUTI GAncienAfficheurUTI;
// The placement engine this program registered (nil when one was there).
TRef<IInterface> GMoteurPlacement;

// The tables of the current base, when the program's own product operations
// read it.
int64_t NombreTablesBaseCourante() {
  TNetBase* base = NetBaseCouranteDuModule();
  return base ? static_cast<int64_t>(base->NetTables().size()) : 0;
}

// The base whose reading is followed, and how far.
TNetBase* GBaseLue = nullptr;
TSuiviLectureTables GLectureTables;

// Each table read from the stream: the progress on the terminal, at most
// every 0.5 s, while the base of the module is read.
void SuivreLectureTable(TNetBase* ABase, const Chaine& ANom) {
  if (!ABase || ABase != NetBaseCouranteDuModule() || !AvecEtat(ABase->GetEtatsBase(), ebEnChargementDepuisStream))
    return;
  if (GBaseLue != ABase) {
    GBaseLue = ABase;
    std::set<Chaine> tables;
    for (const TCustomNetTable* t : ABase->NetTables()) tables.insert(t->NomDonnee());
    GLectureTables.Commencer(std::move(tables));
  }
  if (const std::optional<Chaine> ligne = GLectureTables.TableLue(ANom, std::chrono::steady_clock::now()))
    EcrireTerminal(LT_Progression, *ligne);
}

// The loading of the base, told on the terminal.
void SuivreChargementBase(TFicheNetClient& AModule) {
  AModule.SurProgressionBase = [](int32_t APosition, int32_t ATaille) {
    EcrireTerminal(LT_Progression, plat::Format(LoadResString(SChargementBase_DD), {APosition, ATaille}));
  };
  AModule.SurBaseLue = [](size_t AOctets) {
    GBaseLue = nullptr;
    EcrireTerminal(LT_Information, plat::Format(LoadResString(SBaseChargee_DD),
                                                {NombreTablesBaseCourante(), static_cast<int64_t>(AOctets)}));
  };
  DefinirObservateurLectureNetDonnee(&SuivreLectureTable);
}
}

uint32_t NumeroProfilDuLienDonnees() {
  TXiProfilServeur* profils = GetXiProfilServeur();
  const uint32_t ident = FicheNetClient ? FicheNetClient->ClientDonnees().GetIdentProfilServeur() : 0;
  return profils && ident ? profils->IdentEnNumero(ident) : 0;
}

void TSuiviLectureTables::Commencer(std::set<Chaine> ATables) {
  FTables = std::move(ATables);
  FLues.clear();
  FDernierAffichage.reset();
}

std::optional<Chaine> TSuiviLectureTables::TableLue(const Chaine& ANom,
                                                    std::chrono::steady_clock::time_point AMaintenant) {
  if (!FTables.contains(ANom)) return std::nullopt;
  FLues.insert(ANom);
  if (FDernierAffichage && AMaintenant - *FDernierAffichage < std::chrono::milliseconds(500)) return std::nullopt;
  FDernierAffichage = AMaintenant;
  return plat::Format(LoadResString(SLectureBase_DD),
                      {static_cast<int64_t>(FLues.size()), static_cast<int64_t>(FTables.size())});
}

TRef<IInformationApplicationZV> TApplicationServiceWeb::CreerInformationApplicationZV() {
  return TRef<IInformationApplicationZV>(Creer<TInformationApplicationZV>(
      u"ZENTAVIO", u"SERVICEWEB", u"zvw", LoadResString(SServiceWeb) + u" ZENTAVIO", AR_ServiceWeb));
}

void TApplicationServiceWeb::LireLoginDuServiceNT() {
  if (!EcranClientNouveau) return;
  Chaine valeur, login, motDePasse;
  // Without a login on the command line, the one the main screen holds
  // stays (the demonstration's). A login file that is refused (said by
  // `LireLoginService`) leaves no login at all: nothing is sent in its place.
  if (!LireLoginService(valeur)) {
    if (TCmdLine::ValeurParam(u"LF", valeur)) {
      ConvertirChaineEnLoginCrypte(EcranClientNouveau->Login, Chaine());
      ConvertirChaineEnMotDePasseCrypte(EcranClientNouveau->MotDePasse, Chaine());
    }
    return;
  }
  AnalyserLoginServiceNT(DechiffrerLoginService(valeur), login, motDePasse);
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

int32_t TApplicationServiceWeb::TraiterLigneDeCommande() {
  const std::optional<TypeCommandeServiceNT> commande = CommandeServiceNTDemandee();
  if (!commande) return TApplicationZVBase::TraiterLigneDeCommande();
  const int32_t statut = ExecuterCommandeServiceNT(*commande);
  if (plat::Application* app = ApplicationPlateforme()) app->Terminate(statut);
  return 1;
}

void TApplicationServiceWeb::Initialize() {
  TApplicationZVBase::Initialize();
  if (CompteurInitialisations() != 1) return;  // a nested Initialize only counts
  // The message boxes: the toolkit's dialogs only in window mode (a window
  // host in use, never as a service), the journal otherwise (the demo, the
  // systemd unit); a procedure a test or a tool put there first is kept.
  InstallerProceduresMessages(ModeFenetre() && !EstLanceCommeServiceNT());
  // The skin manager first, with its two colour sets; it reads nothing
  // until a window first asks for a skin.
  EnregistrerGestionSkinZV();
  // The user-base manager over the product's client instanciator, without a
  // file (the base comes from the controller), then its empty user
  // database; the connected user over it. The current server profile of
  // the rights is the data link's.
  auto* gestion = Creer<TGestionBaseUtilisateurs>(
      TRef<TInstanciateurBaseUTI>(Creer<TInstanciateurBaseUTIZVClient>(modeCli)), Chaine());
  EnregistrerGestionBaseUtilisateurs(gestion);
  GetGestionBaseUtilisateurs()->CreerBase();
  // Before any client component exists: each subscribes to the user
  // database's notification lists when it is created.
  InstallerLiensBaseUtilisateurs();
  GAncienAfficheurUTI = DefinirAfficheurMessageUTI(
      [](const Chaine& AMessage, const Chaine& ATitre) { AfficherMessageSkinne(true, AMessage, ATitre); });
  DefinirContexteUtilisateurs({&NumeroProfilDuLienDonnees, nullptr});
  EnregistrerUtilisateurConnecte();
  // The product's rules: the query factory of every product base made from
  // now on, and the rules its network tables call.
  EnregistrerReglesZV();
  // The placement engine the rules and the course service call.
  GMoteurPlacement = EnregistrerMoteurPlacement();
  // The web service's base instanciator on the list of net bases. The
  // inactivity controller with 180 seconds.
  ListeNetBases().SetInstanciateurBase(TRef<IInstanciateurBase>(Creer<TInstanciateurBaseServiceWeb>()));
  EnregistrerExtension<IControleurActiviteUtilisateur>(
      Creer<TControleurActiviteUtilisateurServiceWeb>(TControleurActiviteUtilisateur::KDelaiParDefaut));
  // The print definitions, which end the per-user settings data.
  EnregistrerDefinitionImpressionZV();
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
  PrendreLoginDeLaLigneDeCommande();
  SetOnIdleProc(&IdleServiceWeb);
}

void TApplicationServiceWeb::PrendreLoginDeLaLigneDeCommande() {
  // The login of the command line means the same in a terminal and under
  // the service manager, so that a unit's command line can be tried by hand.
  LireLoginDuServiceNT();
  if (EstLanceCommeServiceNT() && FicheNetClient) FicheNetClient->ClientDonnees().SetStatutDemande(DemandeModif);
  // Nobody types a login here: a login the program holds is sent as soon as
  // the data server is ready, and without one nothing is sent.
  if (FenetrePrincipaleSvcW && EcranClientNouveau)
    FenetrePrincipaleSvcW->SetLoginAutomatique(!ConvertirLoginCrypteEnChaine(EcranClientNouveau->Login).empty());
}

void TApplicationServiceWeb::Finalize() {
  // A nested Finalize only counts down.
  if (CompteurInitialisations() != 1) return TApplicationZVBase::Finalize();
  LibererFenetresServiceWeb();
  SupprimerGestionSkin();
  DesinstallerLiensBaseUtilisateurs();
  if (TRef<IGestionBaseUtilisateurs> g = GetGestionBaseUtilisateurs()) g->LibererBase();
  SupprimerDefinitionImpressionZV();
  TSingletonDictionnaireExtensions::SupprimerExtension(IControleurActiviteUtilisateur::IID);
  // The list of net bases emptied, its instanciator removed.
  ListeNetBases().Vider();
  ListeNetBases().SetInstanciateurBase(nullptr);
  RetirerMoteurPlacement(GMoteurPlacement);
  GMoteurPlacement = TRef<IInterface>();
  SupprimerReglesZV();
  SupprimerUtilisateurConnecte();
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  DefinirContexteUtilisateurs({});
  DefinirAfficheurMessageUTI(std::move(GAncienAfficheurUTI));
  TSingletonDictionnaireExtensions::SupprimerExtension(IMachineEtatClient::IID);
  TApplicationZVBase::Finalize();
}

void TApplicationServiceWeb::CreerFenetresServiceWeb() {
  // In this order: the web service's main window (its module, on the
  // program's loop), (as its subsystem comes) the global form, the network
  // data module, the main screen; then (as its subsystem comes) the login
  // dialog.
  if (!FenetrePrincipaleSvcW && ApplicationPlateforme()) {
    GFenetreSvcW = std::make_unique<TFenetreSvcW>(ApplicationPlateforme()->Loop(), EstLanceCommeServiceNT());
    FenetrePrincipaleSvcW = GFenetreSvcW.get();
  }
  // Without a loop there is no HTTP server: a stand-in without a window.
  if (!FenetrePrincipaleSvcW) {
    GFicheSansFenetre = std::make_unique<TFicheSvcWPrincipalSansFenetre>();
    GFicheSansFenetre->FAppelDiffere = [] {
      if (FicheNetClient && FicheNetClient->ChangementModeExclusifDiffere())
        FicheNetClient->AppliquerChangementModeExclusif();
    };
    FenetrePrincipaleSvcW = GFicheSansFenetre.get();
  }
  if (!FicheNetClient) {
    GFicheNetClient.Remplacer(CreerFicheNetClient(FenetrePrincipaleSvcW));
    FicheNetClient = GFicheNetClient.get();
    if (FicheNetClient)
      SuivreChargementBase(*FicheNetClient);
    else
      EcrireTerminal(LT_Erreur, LoadResString(SSansComposantClient));
  }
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
  if (GFicheNetClient) DefinirObservateurLectureNetDonnee(nullptr);
  GBaseLue = nullptr;
  FicheNetClient = nullptr;
  GFicheNetClient.Remplacer();
  if (GFicheSansFenetre && FenetrePrincipaleSvcW == GFicheSansFenetre.get()) FenetrePrincipaleSvcW = nullptr;
  GFicheSansFenetre.reset();
  if (GFenetreSvcW && FenetrePrincipaleSvcW == GFenetreSvcW.get()) FenetrePrincipaleSvcW = nullptr;
  GFenetreSvcW.reset();
}

void TApplicationServiceWeb::TypeUtilisateursInfosDynamiques(TypeEnsCibleInfosDyn& ATypeUsers,
                                                             TypeLoginCrypte& ALogin) {
  TApplicationZVBase::TypeUtilisateursInfosDynamiques(ATypeUsers, ALogin);
  if (ATypeUsers == 0 && EcranClientNouveau && EcranClientNouveau->GetNumeroUtilisateurConnecte() != 0) {
    ATypeUsers = EnsCible(CID_Tous);
    EcranClientNouveau->GetLoginUtilisateurConnecte(ALogin);
  }
}
