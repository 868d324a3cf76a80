#include "app/startup/FenetreSvcW.h"

#include "app/startup/EchecsServiceWeb.h"
#include "app/startup/FicheNetClient.h"
#include "app/startup/TerminalServiceWeb.h"
#include "foundation/object/Ressources.h"

namespace {
ZV_RESSOURCE(SDroitActivationServiceWebManquant,
             u"Le service web ne peut pas démarrer : l'utilisateur connecté n'a pas le droit d'activer le service web.");
ZV_RESSOURCE(SServiceWebArrete, u"Service web arrêté");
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
    : FFiche(std::make_unique<TFicheSvcWPrincipal>(ALoop, LiensSvcWDuProgramme(), AModeServiceNT)) {
  FFiche->Liens().Terminal = [this](const Chaine& l) { Ligne(l); };
  FicheSvcWPrincipal = FFiche.get();
}

TFenetreSvcW::~TFenetreSvcW() {
  if (FicheSvcWPrincipal == FFiche.get()) FicheSvcWPrincipal = nullptr;
}

void TFenetreSvcW::Ligne(const Chaine& ALigne) {
  if (FLignesDemarrage)
    FLignesDemarrage->push_back(ALigne);
  else
    EcrireTerminal(LT_Information, ALigne);
}

void TFenetreSvcW::DemarrerServeurHttp() {
  std::vector<Chaine> lignes;
  FLignesDemarrage = &lignes;
  bool demarre = false;
  try {
    demarre = FFiche->DemarrerServeurHttp();
  } catch (...) {
    FLignesDemarrage = nullptr;
    throw;
  }
  FLignesDemarrage = nullptr;
  if (demarre) {
    for (const Chaine& l : lignes) EcrireTerminal(LT_Information, l);
    SignalerServiceWebEnService();
    return;
  }
  // The only refusal without a line of the module's: the right; otherwise
  // the port cannot be listened on.
  if (lignes.empty()) return SignalerEchecServiceWeb(ESW_DroitServiceWeb, LoadResString(SDroitActivationServiceWebManquant));
  Chaine ligne;
  for (const Chaine& l : lignes) ligne += (ligne.empty() ? Chaine() : Chaine(u" ")) + l;
  SignalerEchecServiceWeb(ESW_PortPris, ligne + u" " + LoadResString(SChoisirAutrePort));
}

void TFenetreSvcW::ArreterServeurHttp() {
  const bool demarre = FFiche->ServeurDemarre();
  FFiche->ArreterServeurHttp();
  if (demarre && !FFiche->ServeurDemarre()) EcrireTerminal(LT_Information, LoadResString(SServiceWebArrete));
}

void TFenetreSvcW::MettreAJourMenu(bool& Done) {
  if (FFiche->MettreAJourMenu()) Done = false;
}
