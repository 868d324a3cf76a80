/*
 * Chooses, for each failure on the way to serving, between a later try and the end of the program.
 * SignalerEchecServiceWeb plans a timer; when it fires, Essayer sends the client state machine
 * back to its disconnected state, and a new failure returns through the same function with a
 * longer delay. The planned timer, the last delay and the count of tries are shared by these
 * functions. Serving again resets the delay and the count, and cancelling drops the timer as well.
 */
#include "startup/EchecsServiceWeb.h"

#include <algorithm>
#include <optional>

#include "startup/ApplicationMorvane.h"
#include "startup/FicheNetClient.h"
#include "startup/ServiceNTMorvane.h"
#include "startup/TerminalServiceWeb.h"
#include "app/system/Registre.h"
#include "foundation/object/Ressources.h"
#include "platform/app/Application.h"
#include "platform/text/Format.h"

std::function<void(int32_t)> ProcTerminerSurEchec;

namespace {
ZV_RESSOURCE(SNouvelEssaiDans_D, u"Nouvel essai dans %d s.");
ZV_RESSOURCE(SEssai_D, u"Nouvel essai de connexion au serveur de données (essai %d)");
ZV_RESSOURCE(SAttenteServeur_D, u"Attente du serveur de données (nouvel essai dans %d s)");
ZV_RESSOURCE(SServiceRetabli_D, u"Service web rétabli après %d essai(s)");
ZV_RESSOURCE(SArretSurEchec, u"Arrêt du programme (statut 1).");

bool GRepriseSansService = false;
std::optional<plat::EventLoop::TimerId> GEssaiPrevu;
std::optional<std::chrono::milliseconds> GDernierDelai;
int32_t GEssais = 0;

plat::Application* Application() { return plat::Application::Instance(); }

bool EnService() { return TInstanceApplicationMorvane::Existe() && ApplicationMorvane().EstLanceCommeServiceNT(); }

void Essayer() {
  // Forgotten first, since the timer has fired: left set, it would make SignalerEchecServiceWeb
  // ignore the failure of this very try and no other would follow.
  GEssaiPrevu.reset();
  if (plat::Application* app = Application(); !app || app->Terminated()) return;
  ++GEssais;
  EcrireTerminal(LT_Journal, plat::Format(LoadResString(SEssai_D), {GEssais}));
  if (FicheNetClient) FicheNetClient->ReinitialiserErreurs();
  TRef<IMachineEtatClient> m = GetMachineEtatClient();
  if (!m) return;
  m->DemanderChangementEtat(EHC_DeconnecteDuControleur);
  // Already there with nothing queued: its action runs again.
  if (m->GetEtatCourant() == EHC_DeconnecteDuControleur) m->ForcerChangementEtatClient();
}
}  // namespace

// A kind of failure not listed here ends the program, so a new one that a try can mend has to be
// added.
bool EchecReparable(TypeEchecServiceWeb AEchec) {
  switch (AEchec) {
    case ESW_ServeurInjoignable:
    case ESW_ServeurPerdu:
    case ESW_ControleurIntrouvable:
    case ESW_BaseIllisible:
    case ESW_ProfilIntrouvable:
      return true;
    default:
      return false;
  }
}

std::chrono::milliseconds TypeDelaisReprise::Suivant(std::chrono::milliseconds ADelai) const {
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
  // not allow. With 1000 and 60000, 32000 doubles to 64000 and gives 60000; with 500 and 100, the
  // answer stays 500.
  return std::clamp(ADelai * 2, Minimal, std::max(Minimal, Maximal));
}

TypeDelaisReprise LireDelaisReprise() {
  TRegistre registre;
  registre.SetRacine(RacineRegistre() + u"Service web");
  TypeDelaisReprise d;
  // The structure's own value serves as the default, and a setting of zero or less becomes 1 ms.
  d.Minimal = std::chrono::milliseconds(
      std::max(1, registre.LireClefsInt(u"DelaiRepriseMinimal", static_cast<int32_t>(d.Minimal.count()), OLC_MachineUser)));
  d.Maximal = std::chrono::milliseconds(std::max(
      1, registre.LireClefsInt(u"DelaiRepriseMaximal", static_cast<int32_t>(d.Maximal.count()), OLC_MachineUser)));
  return d;
}

void DefinirRepriseSansService(bool AReprise) { GRepriseSansService = AReprise; }

bool RepriseActive() { return GRepriseSansService || EnService(); }

void SignalerEchecServiceWeb(TypeEchecServiceWeb AEchec, const Chaine& ALigne) {
  plat::Application* app = Application();
  // A stop under way ends every link: nothing more to say.
  if (app && app->Terminated()) return;
  // Without an application there is no loop to carry the timer, so even a failure that could be
  // mended takes this way.
  if (!EchecReparable(AEchec) || !RepriseActive() || !app) {
    EcrireTerminal(LT_Erreur, ALigne + u" " + LoadResString(SArretSurEchec));
    // Drops a try already planned, so that none starts while the program ends.
    AnnulerRepriseServiceWeb();
    if (ProcTerminerSurEchec)
      ProcTerminerSurEchec(1);
    else if (app)
      app->Terminate(1);
    return;
  }
  if (GEssaiPrevu) return;  // one try at a time; this failure is its outcome
  const TypeDelaisReprise delais = LireDelaisReprise();
  // The first failure waits the minimum, the next ones twice the delay last used. The settings are
  // read at each failure, so a change counts from the next one.
  const std::chrono::milliseconds delai = GDernierDelai ? delais.Suivant(*GDernierDelai) : delais.Minimal;
  GDernierDelai = delai;
  // Rounded up, so that a short delay is not announced as 0 s: 300 ms gives 1, 1000 gives 1 and
  // 1001 gives 2.
  const auto secondes = static_cast<int32_t>((delai.count() + 999) / 1000);
  EcrireTerminal(LT_Avertissement, ALigne + u" " + plat::Format(LoadResString(SNouvelEssaiDans_D), {secondes}));
  SignalerAttenteServiceWeb(plat::Format(LoadResString(SAttenteServeur_D), {secondes}));
  GEssaiPrevu = app->Loop().AddTimer(delai, &Essayer, false);
}

void SignalerAttenteServiceWeb(const Chaine& AStatut) {
  if (EnService()) ServiceNTMorvane().SignalerStatut(AStatut);
}

void SignalerServiceWebEnService() {
  // Written before the count is reset, as it names it; a start that needed no try says nothing.
  if (GEssais > 0) EcrireTerminal(LT_Information, plat::Format(LoadResString(SServiceRetabli_D), {GEssais}));
  GEssais = 0;
  GDernierDelai.reset();
  if (EnService()) ServiceNTMorvane().SignalerPret();
}

void AnnulerRepriseServiceWeb() {
  // The loop is asked only if the application still exists; the state is reset either way.
  if (GEssaiPrevu)
    if (plat::Application* app = Application()) app->Loop().CancelTimer(*GEssaiPrevu);
  GEssaiPrevu.reset();
  GDernierDelai.reset();
  GEssais = 0;
}
