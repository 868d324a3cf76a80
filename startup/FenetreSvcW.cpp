/*
 * Joins the web-service module to the rest of the program. A table of links gives the module
 * functions that reach the client screen, the network form, the state machine and the service
 * commands, looked up at each call because they come and go. TFenetreSvcW owns the module's form
 * and gives it these links, its terminal output and its working copy. When the HTTP server starts,
 * the module's lines are held until the outcome is known, then written as they are or merged into
 * one failure for SignalerEchecServiceWeb.
 */
#include "startup/FenetreSvcW.h"

#include "foundation/object/Possede.h"
#include "screens/EcrClientNouveau.h"
#include "startup/ApplicationCommuneMorvane.h"
#include "startup/CommandesServiceNT.h"
#include "startup/EchecsServiceWeb.h"
#include "startup/FicheNetClient.h"
#include "startup/ServiceNTMorvane.h"
#include "startup/TerminalServiceWeb.h"
#include "foundation/object/Ressources.h"
#include "platform/text/Format.h"
#include "users/gestion/GestionBaseUtilisateurs.h"
#include "webservice/services/SupSvcWInterfaces.h"

namespace {
ZV_RESSOURCE(SDroitActivationServiceWebManquant,
             u"Le service web ne peut pas démarrer : l'utilisateur connecté n'a pas le droit d'activer le service web.");
ZV_RESSOURCE(SServiceWebArrete, u"Service web arrêté");
ZV_RESSOURCE(SDonnerLeDroit,
             u"Donnez ce droit à son groupe sur le serveur, ou connectez le service avec un autre login (option -L).");
ZV_RESSOURCE(SChoisirAutrePort, u"Choisissez un autre port (--port-http N, ou le réglage « PortIp »).");
}  // namespace

// Each link that uses the screen or the network form tests it first: without it, a question
// answers false or 0 and an action does nothing.
void LierCommandesSvcW(TypeLiensSvcW& ALiens) {
  ALiens.EcranClientExiste = [] { return EcranClientNouveau != nullptr; };
  ALiens.UtilisateurEcran = []() -> uint32_t {
    return EcranClientNouveau ? EcranClientNouveau->GetNumeroUtilisateurConnecte() : 0;
  };
  ALiens.SetUtilisateurEcran = [](uint32_t ANumero) {
    if (!EcranClientNouveau) return;
    TypeUtilisateur utilisateur;
    TXiUtilisateur* utilisateurs = GetXiUtilisateur();
    // A number that the user table does not know leaves the screen's user unchanged.
    if (utilisateurs && utilisateurs->TryGet(ANumero, utilisateur))
      EcranClientNouveau->DefinirUtilisateurConnecte(ANumero, utilisateur.LoginUtilisateur);
  };
  ALiens.ActifTcp = [] { return FicheNetClient && FicheNetClient->ClientDonnees().GetActifTcp(); };
  ALiens.IdentProfilServeurClient = []() -> uint32_t {
    return FicheNetClient ? FicheNetClient->ClientDonnees().GetIdentProfilServeur() : 0;
  };
  ALiens.DesactiverClient = [] {
    if (FicheNetClient) FicheNetClient->ClientDonnees().Desactiver(MDA_Aucun, 0, false);
  };
  ALiens.FermerBaseDansInterface = [] {
    if (FicheNetClient) FicheNetClient->Produit().FermerBaseDansInterface();
  };
  ALiens.EtapeMachineEtat = [] {
    TRef<IMachineEtatClient> m = GetMachineEtatClient();
    // Without a state machine the answer is true, the same as when its step succeeds.
    return !m || m->FaireSelonEtat();
  };
  ALiens.EstLanceCommeServiceNT = [] { return ServiceNTMorvane().EstLance(); };
  ALiens.EstInstalleCommeServiceNT = [] { return TServiceControlManager::ServiceNTEstInstalle(ServiceNTMorvane()); };
  ALiens.IlExisteUnServiceMorvane = [](const Chaine& ACritere) {
    return TServiceControlManager::IlExisteUnServiceMorvane(ACritere, Chaine());
  };
  // The link only answers whether it was done; the reason is dropped here, while the command line
  // shows it.
  ALiens.InstallerServiceNT = [] {
    Chaine raison;
    return InstallerServiceNTDuProgramme(raison);
  };
  ALiens.DesinstallerServiceNT = [] {
    Chaine raison;
    return DesinstallerServiceNTDuProgramme(raison);
  };
  ALiens.DesinstallerServicesMorvane = [](const std::function<void(const Chaine&, const Chaine&)>& AProc) {
    Chaine raison;
    return DesinstallerServicesNTMorvane(AProc, raison);
  };
  ALiens.NomCommercial = [] {
    return TInstanceApplicationMorvane::Existe() ? ApplicationCommuneMorvane().NomCommercial() : Chaine();
  };
}

TypeLiensSvcW LiensSvcWDuProgramme() {
  TypeLiensSvcW liens;
  liens.AutorisationHttp = []() -> std::optional<std::string> {
    // No value means that there is no network form to ask.
    if (!FicheNetClient) return std::nullopt;
    return FicheNetClient->AutorisationHttp();
  };
  liens.EnEdition = [] {
    TRef<IMachineEtatClient> m = GetMachineEtatClient();
    return m && m->GetEtatCourant() == EHC_EnEdition;
  };
  liens.MiseAJourMenu = [] {
    // Applies a change of exclusive mode only when one was put off.
    if (FicheNetClient && FicheNetClient->ChangementModeExclusifDiffere()) FicheNetClient->AppliquerChangementModeExclusif();
  };
  LierCommandesSvcW(liens);
  return liens;
}

TFenetreSvcW::TFenetreSvcW(plat::EventLoop& ALoop, bool AModeServiceNT)
    : FFiche(CreerPossede<TFicheSvcWPrincipal>(ALoop, LiensSvcWDuProgramme(), AModeServiceNT)) {
  // Both functions keep this window's address, so the window must stay in place as long as the
  // form can call them.
  FFiche->Liens().Terminal = [this](const Chaine& l) { Ligne({LT_Information, l}); };
  FFiche->Liens().TerminalSecret = [this](const Chaine& l, const Chaine& j, const Chaine& s) {
    // The full line goes out under the secret kind, and the journal gets its own text as a
    // separate line.
    if (SecretsAffichables()) {
      Ligne({LT_Secrete, l});
      Ligne({LT_Journal, j});
      return;
    }
    // Nobody watches this output (a file, a pipe, the system journal): it
    // names the login and where the password is set, never the password.
    Ligne({LT_Information, s});
  };
  // The form gets the address of a member of this window, not a copy.
  FFiche->SetCopieDeTravail(&FCopieDeTravail);
  FicheSvcWPrincipal = FFiche.get();
}

TFenetreSvcW::~TFenetreSvcW() {
  // Cleared only if it still points to this form: another window may have set it since.
  if (FicheSvcWPrincipal == FFiche.get()) FicheSvcWPrincipal = nullptr;
}

void TFenetreSvcW::Ligne(TLigne ALigne) {
  // During a start the lines are collected for DemarrerServeurHttp; at any other time they go
  // straight to the terminal.
  if (FLignesDemarrage)
    FLignesDemarrage->push_back(std::move(ALigne));
  else
    EcrireTerminal(ALigne.Genre, ALigne.Texte);
}

void TFenetreSvcW::DemarrerServeurHttp() {
  std::vector<TLigne> lignes;
  // Points to a local vector, so every way out must reset it, the exception included; otherwise
  // the next line would be added to a vector that no longer exists.
  FLignesDemarrage = &lignes;
  bool demarre = false;
  try {
    demarre = FFiche->DemarrerServeurHttp();
  } catch (...) {
    // The start-up lines are no longer collected; the error goes on.
    FLignesDemarrage = nullptr;
    throw;
  }
  FLignesDemarrage = nullptr;
  if (demarre) {
    // The module's lines come out in their order, before the service is declared ready and the
    // tries' delay is reset.
    for (const TLigne& l : lignes) EcrireTerminal(l.Genre, l.Texte);
    SignalerServiceWebEnService();
    return;
  }
  // The only refusal without a line of the module's: the right; otherwise
  // the port cannot be listened on.
  if (lignes.empty())
    return SignalerEchecServiceWeb(ESW_DroitServiceWeb, LoadResString(SDroitActivationServiceWebManquant) + u" " +
                                                            LoadResString(SDonnerLeDroit));
  Chaine ligne;
  // Secret and journal lines are left out of the failure's text. The others are joined by a space:
  // "A" and "B" give "A B", then "A B." before the advice on the port.
  for (const TLigne& l : lignes)
    if (l.Genre == LT_Information || l.Genre == LT_Erreur) ligne += (ligne.empty() ? Chaine() : Chaine(u" ")) + l.Texte;
  // The system's reason ends the module's sentence: the full stop is ours.
  if (!ligne.empty() && ligne.back() != u'.') ligne += u'.';
  SignalerEchecServiceWeb(ESW_PortPris, ligne + u" " + LoadResString(SChoisirAutrePort));
}

void TFenetreSvcW::ArreterServeurHttp() {
  // Noted before the suspension, which can change it: the stop is announced only when the server
  // really goes from started to stopped, so a second call stays silent.
  const bool demarre = FFiche->ServeurDemarre();
  // The port stays: clients keep reaching the documents, and a SOAP call
  // is told to come back later, until the base is loaded again.
  FFiche->SuspendreServeurHttp();
  if (demarre && !FFiche->ServeurDemarre()) EcrireTerminal(LT_Information, LoadResString(SServiceWebArrete));
}

void TFenetreSvcW::MettreAJourMenu(bool& Done) {
  // Done is only ever set to false here; otherwise it keeps the value the caller gave it.
  if (FFiche->MettreAJourMenu()) Done = false;
}
