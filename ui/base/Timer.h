// The toolkit's timer: `OnTimer` every `Interval` milliseconds while it is
// enabled, on the event loop of the thread (plat::EventLoop::Current()).
//
// It runs only while `Enabled` is True, `Interval` is not 0, `OnTimer` is
// set and the thread has a loop: until then no timer of the loop exists.
// Each change of the three re-arms it from the start of a period.
//
// Timers are armed on the thread's event loop, or on the timer source a
// test chose (`ChoisirSourceMinuteries`, a clock it advances by hand); a
// timer armed on a source stays on it until it is re-armed.
//
// Thread contract: the thread of its event loop only.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/loop/EventLoop.h"
#include "platform/loop/TimerSource.h"
#include "ui/base/Controls.h"

// The source the toolkit's timers are armed on from now; nil: the loop's.
void ChoisirSourceMinuteries(plat::TimerSource* ASource);
plat::TimerSource* SourceMinuteries();

class TTimer : public TObject {
 public:
  ~TTimer() override;
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool AEnabled);
  uint32_t Interval() const { return FInterval; }
  void SetInterval(uint32_t AInterval);
  const TNotifyEvent& OnTimer() const { return FOnTimer; }
  void SetOnTimer(TNotifyEvent AOnTimer);
  // Whether a timer of the loop runs for it now.
  bool Arme() const { return FId.has_value(); }
  // One period's end: fires OnTimer.
  void Timer();

 private:
  void Armer();
  bool FEnabled = true;
  uint32_t FInterval = 1000;
  TNotifyEvent FOnTimer;
  plat::EventLoop* FBoucle = nullptr;
  plat::TimerSource* FSource = nullptr;  // when armed on a chosen source
  std::optional<plat::EventLoop::TimerId> FId;
};
