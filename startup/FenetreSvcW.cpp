#include "startup/FenetreSvcW.h"

#include "foundation/object/Possede.h"
#include "startup/EchecsServiceWeb.h"
#include "startup/FicheNetClient.h"
#include "startup/TerminalServiceWeb.h"
#include "foundation/object/Ressources.h"
#include "platform/text/Format.h"
#include "webservice/services/SupSvcWInterfaces.h"

namespace {
ZV_RESSOURCE(SDroitActivationServiceWebManquant,
             u"Le service web ne peut pas démarrer : l'utilisateur connecté n'a pas le droit d'activer le service web.");
ZV_RESSOURCE(SServiceWebArrete, u"Service web arrêté");
ZV_RESSOURCE(SDonnerLeDroit,
             u"Donnez ce droit à son groupe sur le serveur, ou connectez le service avec un autre login (option -L).");
ZV_RESSOURCE(SChoisirAutrePort, u"Choisissez un autre port (--port-http N, ou le réglage « PortIp »).");
}  // namespace

TypeLiensSvcW LiensSvcWDuProgramme() {
  TypeLiensSvcW liens;
  liens.AutorisationHttp = []() -> std::optional<std::string> {
    if (!FicheNetClient) return std::nullopt;
    return FicheNetClient->AutorisationHttp();
  };
  liens.EnEdition = [] {
    TRef<IMachineEtatClient> m = GetMachineEtatClient();
    return m && m->GetEtatCourant() == EHC_EnEdition;
  };
  liens.MiseAJourMenu = [] {
    if (FicheNetClient && FicheNetClient->ChangementModeExclusifDiffere()) FicheNetClient->AppliquerChangementModeExclusif();
  };
  return liens;
}

TFenetreSvcW::TFenetreSvcW(plat::EventLoop& ALoop, bool AModeServiceNT)
    : FFiche(CreerPossede<TFicheSvcWPrincipal>(ALoop, LiensSvcWDuProgramme(), AModeServiceNT)) {
  FFiche->Liens().Terminal = [this](const Chaine& l) { Ligne({LT_Information, l}); };
  FFiche->Liens().TerminalSecret = [this](const Chaine& l, const Chaine& j, const Chaine& s) {
    if (SecretsAffichables()) {
      Ligne({LT_Secrete, l});
      Ligne({LT_Journal, j});
      return;
    }
    // Nobody watches this output (a file, a pipe, the system journal): it
    // names the login and where the password is set, never the password.
    Ligne({LT_Information, s});
  };
  FFiche->SetCopieDeTravail(&FCopieDeTravail);
  FicheSvcWPrincipal = FFiche.get();
}

TFenetreSvcW::~TFenetreSvcW() {
  if (FicheSvcWPrincipal == FFiche.get()) FicheSvcWPrincipal = nullptr;
}

void TFenetreSvcW::Ligne(TLigne ALigne) {
  if (FLignesDemarrage)
    FLignesDemarrage->push_back(std::move(ALigne));
  else
    EcrireTerminal(ALigne.Genre, ALigne.Texte);
}

void TFenetreSvcW::DemarrerServeurHttp() {
  std::vector<TLigne> lignes;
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
  for (const TLigne& l : lignes)
    if (l.Genre == LT_Information || l.Genre == LT_Erreur) ligne += (ligne.empty() ? Chaine() : Chaine(u" ")) + l.Texte;
  // The system's reason ends the module's sentence: the full stop is ours.
  if (!ligne.empty() && ligne.back() != u'.') ligne += u'.';
  SignalerEchecServiceWeb(ESW_PortPris, ligne + u" " + LoadResString(SChoisirAutrePort));
}

void TFenetreSvcW::ArreterServeurHttp() {
  const bool demarre = FFiche->ServeurDemarre();
  // The port stays: clients keep reaching the documents, and a SOAP call
  // is told to come back later, until the base is loaded again.
  FFiche->SuspendreServeurHttp();
  if (demarre && !FFiche->ServeurDemarre()) EcrireTerminal(LT_Information, LoadResString(SServiceWebArrete));
}

void TFenetreSvcW::MettreAJourMenu(bool& Done) {
  if (FFiche->MettreAJourMenu()) Done = false;
}
