// Where timers come from: the event loop, or a clock the caller advances.
//
// Components that run on timers (presence requests every few seconds, the
// expiry of a silent peer) take a `TimerSource` instead of the loop itself,
// so that what they do at each instant can be shown without waiting for
// real time: `ManualTimerSource` fires its timers only when `Advance` moves
// its clock past them.
//
// Thread contract: as the loop's timers, owner thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>

#include "platform/loop/EventLoop.h"

namespace plat {

class TimerSource {
 public:
  using TimerId = EventLoop::TimerId;
  virtual ~TimerSource() = default;
  // As `EventLoop::AddTimer`, `CancelTimer` and `RestartTimer`.
  virtual TimerId AddTimer(std::chrono::milliseconds delay, std::function<void()> fn, bool repeat) = 0;
  virtual void CancelTimer(TimerId id) = 0;
  virtual bool RestartTimer(TimerId id, std::chrono::milliseconds delay) = 0;
};

// The timers of an event loop.
class LoopTimerSource final : public TimerSource {
 public:
  explicit LoopTimerSource(EventLoop& loop) : loop_(loop) {}
  TimerId AddTimer(std::chrono::milliseconds delay, std::function<void()> fn, bool repeat) override;
  void CancelTimer(TimerId id) override;
  bool RestartTimer(TimerId id, std::chrono::milliseconds delay) override;

 private:
  EventLoop& loop_;
};

// A clock that starts at 0 and moves only through `Advance`. Timers due at
// the same instant fire in the order they were added (or restarted).
class ManualTimerSource final : public TimerSource {
 public:
  TimerId AddTimer(std::chrono::milliseconds delay, std::function<void()> fn, bool repeat) override;
  void CancelTimer(TimerId id) override;
  bool RestartTimer(TimerId id, std::chrono::milliseconds delay) override;

  // Moves the clock forward by `by`, firing every timer that falls due on
  // the way at its own instant (`Now` reads that instant inside the
  // callback); a repeating timer fires once per period passed. Callbacks
  // may add, restart and cancel timers.
  void Advance(std::chrono::milliseconds by);
  std::chrono::milliseconds Now() const { return now_; }
  // Timers still to fire.
  size_t Pending() const { return timers_.size(); }

 private:
  struct Timer {
    std::chrono::milliseconds due{0};
    std::chrono::milliseconds period{0};
    bool repeat = false;
    uint64_t order = 0;
    std::function<void()> fn;
  };
  // The next timer due at or before `limit`; timers_.end() when none.
  std::map<uint64_t, Timer>::iterator NextDue(std::chrono::milliseconds limit);

  std::chrono::milliseconds now_{0};
  uint64_t nextId_ = 1;
  uint64_t nextOrder_ = 0;
  std::map<uint64_t, Timer> timers_;
};

}  // namespace plat
