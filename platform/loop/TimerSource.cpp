/*
 * Forwards timer calls to an event loop, or keeps timers in a map against a clock that only
 * Advance moves. In the manual source, AddTimer and RestartTimer stamp an entry with a due time
 * and a rising order number, NextDue picks the earliest entry by that pair, and Advance runs the
 * callbacks one at a time until none is due.
 */
#include "platform/loop/TimerSource.h"

#include <algorithm>

namespace plat {

TimerSource::TimerId LoopTimerSource::AddTimer(std::chrono::milliseconds delay, std::function<void()> fn,
                                               bool repeat) {
  return loop_.AddTimer(delay, std::move(fn), repeat);
}

void LoopTimerSource::CancelTimer(TimerId id) { loop_.CancelTimer(id); }

bool LoopTimerSource::RestartTimer(TimerId id, std::chrono::milliseconds delay) {
  return loop_.RestartTimer(id, delay);
}

TimerSource::TimerId ManualTimerSource::AddTimer(std::chrono::milliseconds delay, std::function<void()> fn,
                                                 bool repeat) {
  delay = std::max(delay, std::chrono::milliseconds(0));
  const uint64_t id = nextId_++;
  timers_[id] = Timer{now_ + delay, delay, repeat, nextOrder_++, std::move(fn)};
  return TimerId{id};
}

void ManualTimerSource::CancelTimer(TimerId id) { timers_.erase(static_cast<uint64_t>(id)); }

bool ManualTimerSource::RestartTimer(TimerId id, std::chrono::milliseconds delay) {
  auto it = timers_.find(static_cast<uint64_t>(id));
  if (it == timers_.end()) return false;
  delay = std::max(delay, std::chrono::milliseconds(0));
  it->second.due = now_ + delay;
  // The delay also becomes the period, so a repeating timer keeps the new pace after the restart
  // and not just one shifted firing.
  it->second.period = delay;
  it->second.order = nextOrder_++;
  return true;
}

std::map<uint64_t, ManualTimerSource::Timer>::iterator ManualTimerSource::NextDue(std::chrono::milliseconds limit) {
  auto best = timers_.end();
  for (auto it = timers_.begin(); it != timers_.end(); ++it) {
    if (it->second.due > limit) continue;
    if (best == timers_.end() || it->second.due < best->second.due ||
        (it->second.due == best->second.due && it->second.order < best->second.order))
      best = it;
  }
  return best;
}

void ManualTimerSource::Advance(std::chrono::milliseconds by) {
  const std::chrono::milliseconds limit = now_ + std::max(by, std::chrono::milliseconds(0));
  // The search starts afresh after each callback, since the callback may have added, restarted or
  // cancelled entries and left an old iterator stale.
  for (auto it = NextDue(limit); it != timers_.end(); it = NextDue(limit)) {
    now_ = std::max(now_, it->second.due);
    // The callback runs from a copy, after its entry is rescheduled or erased, so it can cancel
    // its own timer without destroying the function being run.
    std::function<void()> fn = it->second.fn;
    if (it->second.repeat) {
      // A repeating timer of zero period would fire for ever at one instant:
      // it fires once per call instead.
      it->second.due = it->second.period.count() > 0 ? now_ + it->second.period : limit + std::chrono::milliseconds(1);
      it->second.order = nextOrder_++;
    } else {
      timers_.erase(it);
    }
    fn();
  }
  now_ = limit;
}

}  // namespace plat
