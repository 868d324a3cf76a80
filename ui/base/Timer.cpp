/*
 * Fires a handler at a regular interval from the chosen timer source, or else from the thread's
 * event loop. Each setter that changes something ends in Armer, which cancels the running timer
 * and starts a new one if the conditions hold.
 */
#include "ui/base/Timer.h"

namespace {
plat::TimerSource* GSource = nullptr;
}  // namespace

void ChoisirSourceMinuteries(plat::TimerSource* ASource) { GSource = ASource; }
plat::TimerSource* SourceMinuteries() { return GSource; }

TTimer::~TTimer() {
  // The armed callback holds this object's address, so it must be cancelled here, with whichever
  // of the two issued the id.
  if (!FId) return;
  if (FSource) {
    FSource->CancelTimer(*FId);
  } else {
    FBoucle->CancelTimer(*FId);
  }
}

void TTimer::SetEnabled(bool AEnabled) {
  if (AEnabled == FEnabled) return;
  FEnabled = AEnabled;
  Armer();
}

void TTimer::SetInterval(uint32_t AInterval) {
  if (AInterval == FInterval) return;
  FInterval = AInterval;
  Armer();
}

void TTimer::SetOnTimer(TNotifyEvent AOnTimer) {
  FOnTimer = std::move(AOnTimer);
  Armer();
}

void TTimer::Timer() {
  if (FOnTimer) FOnTimer(this);
}

void TTimer::Armer() {
  if (FId) {
    if (FSource) {
      // Cancelled on the old source, before FSource is replaced below; emptying FId makes Arme()
      // false if nothing is armed again.
      FSource->CancelTimer(*std::exchange(FId, std::nullopt));
    } else {
      FBoucle->CancelTimer(*std::exchange(FId, std::nullopt));
    }
  }
  if (!FEnabled || FInterval == 0 || !FOnTimer) return;
  FSource = GSource;
  if (FSource) {
    FId = FSource->AddTimer(std::chrono::milliseconds(FInterval), [this] { Timer(); }, true);
    return;
  }
  FBoucle = plat::EventLoop::Current();
  if (FBoucle) FId = FBoucle->AddTimer(std::chrono::milliseconds(FInterval), [this] { Timer(); }, true);
}
