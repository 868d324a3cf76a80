/*
 * Connects the web service's HTTP server form to the rest of the program and to the terminal. The
 * links let the form ask for the HTTP authorisation, the editing state and the deferred
 * exclusive-mode change without knowing where they come from. Messages from the form pass through
 * Ligne, which writes them at once, or holds them during a start until its outcome is known.
 */
#include "app/startup/FenetreSvcW.h"

#include "app/startup/FicheNetClient.h"
#include "app/startup/TerminalServiceWeb.h"
#include "foundation/object/Ressources.h"

namespace {
ZV_RESSOURCE(SDroitActivationServiceWebManquant,
             u"Le service web ne peut pas démarrer : l'utilisateur connecté n'a pas le droit d'activer le service web.");
ZV_RESSOURCE(SServiceWebArrete, u"Service web arrêté");
}  // namespace

TypeLiensSvcW LiensSvcWDuProgramme() {
  TypeLiensSvcW liens;
  liens.AutorisationHttp = []() -> std::optional<std::string> {
    // FicheNetClient is looked up at each call, not captured, because it may be created after
    // these links or freed before them. No value means there is no client to ask.
    if (!FicheNetClient) return std::nullopt;
    return FicheNetClient->AutorisationHttp();
  };
  liens.EnEdition = [] {
    TRef<IMachineEtatClient> m = GetMachineEtatClient();
    // Without a state machine the answer is false.
    return m && m->GetEtatCourant() == EHC_EnEdition;
  };
  liens.MiseAJourMenu = [] {
    if (FicheNetClient && FicheNetClient->ChangementModeExclusifDiffere()) FicheNetClient->AppliquerChangementModeExclusif();
  };
  return liens;
}

TFenetreSvcW::TFenetreSvcW(plat::EventLoop& ALoop, bool AModeServiceNT)
    : FFiche(std::make_unique<TFicheSvcWPrincipal>(ALoop, LiensSvcWDuProgramme(), AModeServiceNT)) {
  // These links capture this, so the form must not outlive the window; FFiche owns it.
  FFiche->Liens().Terminal = [this](const Chaine& l) { Ligne({LT_Information, l}); };
  FFiche->Liens().TerminalSecret = [this](const Chaine& l, const Chaine& j) {
    Ligne({LT_Secrete, l});
    Ligne({LT_Journal, j});
  };
  FicheSvcWPrincipal = FFiche.get();
}

TFenetreSvcW::~TFenetreSvcW() {
  // Cleared only if it still designates this window's form, so that another one published since is
  // left alone.
  if (FicheSvcWPrincipal == FFiche.get()) FicheSvcWPrincipal = nullptr;
}

void TFenetreSvcW::Ligne(TLigne ALigne) {
  // FLignesDemarrage is set only while DemarrerServeurHttp is waiting for the form's answer.
  if (FLignesDemarrage)
    FLignesDemarrage->push_back(std::move(ALigne));
  else
    EcrireTerminal(ALigne.Genre, ALigne.Texte);
}

// Holds back the form's lines, because their kind depends on whether the start succeeds.
void TFenetreSvcW::DemarrerServeurHttp() {
  std::vector<TLigne> lignes;
  FLignesDemarrage = &lignes;
  bool demarre = false;
  try {
    demarre = FFiche->DemarrerServeurHttp();
  } catch (...) {
    // The pointer designates a local vector, so it must be reset before the exception leaves. The
    // lines held so far are dropped.
    FLignesDemarrage = nullptr;
    throw;
  }
  FLignesDemarrage = nullptr;
  // The only refusal without a line of the module's: the right.
  if (!demarre && lignes.empty()) lignes.push_back({LT_Erreur, LoadResString(SDroitActivationServiceWebManquant)});
  // After a failed start, information lines are shown as errors; the other kinds stay as they are.
  for (const TLigne& l : lignes) EcrireTerminal(!demarre && l.Genre == LT_Information ? LT_Erreur : l.Genre, l.Texte);
}

void TFenetreSvcW::ArreterServeurHttp() {
  // Read before the stop, so that the message appears only when a running server has really
  // stopped.
  const bool demarre = FFiche->ServeurDemarre();
  FFiche->ArreterServeurHttp();
  if (demarre && !FFiche->ServeurDemarre()) EcrireTerminal(LT_Information, LoadResString(SServiceWebArrete));
}

void TFenetreSvcW::MettreAJourMenu(bool& Done) {
  // Only ever lowers Done, to ask for another idle turn; otherwise the value set by others stays.
  if (FFiche->MettreAJourMenu()) Done = false;
}
