#include "ui/base/Timer.h"

TTimer::~TTimer() {
  if (FId) FBoucle->CancelTimer(*FId);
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
  if (FId) FBoucle->CancelTimer(*std::exchange(FId, std::nullopt));
  if (!FEnabled || FInterval == 0 || !FOnTimer) return;
  FBoucle = plat::EventLoop::Current();
  if (FBoucle) FId = FBoucle->AddTimer(std::chrono::milliseconds(FInterval), [this] { Timer(); }, true);
}
