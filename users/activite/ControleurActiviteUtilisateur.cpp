/*
 * Keeps one inactivity timer that activity cancels and sets again. The static hook and the free
 * function find the controller through GControleur and act only while it is active; Relancer then
 * replaces the timer and the announced instant together.
 */
#include "users/activite/ControleurActiviteUtilisateur.h"

#include <chrono>

#include "foundation/object/DictionnaireExtensions.h"

namespace {
TControleurActiviteUtilisateur* GControleur = nullptr;
}  // namespace

TRef<IControleurActiviteUtilisateur> GetControleurActiviteUtilisateur() {
  try {
    return GetExtension<IControleurActiviteUtilisateur>();
  } catch (const std::exception&) {
    return nullptr;
  }
}

TControleurActiviteUtilisateur::TControleurActiviteUtilisateur(uint32_t ADelaiInactiviteParDefaut, bool ADetacher)
    : TObjetInterfacable(ADetacher),
      FDelaiInactiviteParDefaut(ADelaiInactiviteParDefaut ? ADelaiInactiviteParDefaut : KDelaiParDefaut),
      FInstantInactivite(plat::Now()),
      FBoucle(plat::EventLoop::Current()) {
  GControleur = this;
}

TControleurActiviteUtilisateur::~TControleurActiviteUtilisateur() {
  Desactiver();
  // A controller created later has taken the pointer over and must keep it.
  if (GControleur == this) GControleur = nullptr;
}

void TControleurActiviteUtilisateur::Desactiver() {
  // The timer's callback holds a bare this, so the destructor relies on this cancellation.
  if (FBoucle && FMinuterie != plat::EventLoop::TimerId{}) FBoucle->CancelTimer(FMinuterie);
  FMinuterie = {};
  FActif = false;
}

void TControleurActiviteUtilisateur::Activer() {
  if (!DelaiInactivite()) {
    Desactiver();
    return;
  }
  // A delay already running is left as it is; only Relancer starts it afresh.
  if (!FActif) Relancer();
}

void TControleurActiviteUtilisateur::Relancer() {
  Desactiver();
  const uint32_t delai = DelaiInactivite();
  // The 64-bit product matters: in 32 bits, 4,294,968 seconds times 1000 would wrap.
  if (FBoucle && FBoucle->IsOwnerThread())
    FMinuterie = FBoucle->AddTimer(std::chrono::milliseconds(int64_t{delai} * 1000), [this] { SurMinuterie(); }, false);
  FActif = true;
  // TDateTime counts in days, so 60 seconds add 60 / 86400.
  FInstantInactivite = TDateTime(Maintenant().Value + delai / 86400.0);
}

void TControleurActiviteUtilisateur::SurMinuterie() {
  // The fired timer is forgotten first, so Desactiver has nothing stale to cancel. A restart made
  // by the action itself is undone by that same Desactiver.
  FMinuterie = {};
  ActionInactivite();
  Desactiver();
}

bool TControleurActiviteUtilisateur::EstActivite(uint32_t AMessage, uint32_t ALParam, bool AApplicationActive) {
  if (AMessage == WM_MOUSEMOVE) {
    // A move while inactive does not store its position, so the same position counts once the
    // application is active. The first move counts too, the optional being empty.
    if (!AApplicationActive || FDernierePosition == ALParam) return false;
    FDernierePosition = ALParam;
    return true;
  }
  return (AMessage >= 256 && AMessage <= 265) || (AMessage >= 512 && AMessage <= 526);
}

void TControleurActiviteUtilisateur::TraiterMessage(int32_t ACode, uint32_t AMessage, uint32_t ALParam,
                                                    bool AApplicationActive) {
  if (ACode != HC_ACTION || !GControleur || !GControleur->FActif) return;
  if (GControleur->EstActivite(AMessage, ALParam, AApplicationActive)) GControleur->Relancer();
}

void SignalerActiviteUtilisateur() {
  if (GControleur && GControleur->EstActif()) GControleur->Relancer();
}
