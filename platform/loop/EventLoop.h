// The event loop of a thread: posted items, timers and descriptor readiness.
//
// An `EventLoop` belongs to the thread that creates it (its owner thread) and
// is that thread's message pump: it dispatches, one at a time and always on
// the owner thread, the items posted to it, the callbacks of its due timers
// and the readiness callbacks of the descriptors it watches. When nothing is
// waiting it calls an idle handler, then sleeps until something arrives. The
// program's main thread owns one loop and, through it, everything that is not
// thread-safe (the working copy, the sockets, the HTTP server); other threads
// never touch those, they only post work to the main thread.
//
// Thread contract: `Post`, `PostQuit`, `Wakeup` and `Terminated` are safe from
// any thread (the loop must outlive those calls). Everything else REQUIRES:
// the owner thread. Not copyable, not movable: callbacks and other threads
// hold its address.
//
// Dispatch order. Items posted to the loop run in posting order. Between the
// three sources (posted items, due timers, ready descriptors) the loop takes
// turns, so that none starves the others; no other order between sources is
// promised. Each dispatch runs exactly one callback.
//
// Exceptions thrown by a callback (or by the idle handler) go to the
// exception handler when one is set, and the loop goes on; otherwise they
// leave `HandleMessage`, `Run`, `RunUntil` or `ProcessPending` unchanged.
//
// Nested pumps. An item may pump the loop itself while it waits for something
// (the reply to a synchronous network order): `RunUntil` and `ProcessPending`.
// While nested, EVERYTHING may run: posted items, timers and descriptor
// callbacks, including a second request of the same kind as the one that is
// waiting. The idle handler never runs while nested. `NestingDepth()` counts
// the nested pumps active on the stack (0 when dispatching from `Run` or a
// bare `HandleMessage`); code that must refuse re-entry (the web server serves
// one request at a time) checks it itself, the loop refuses nothing. A quit
// posted while nested ends the nested pump (it returns false) and stays
// pending, so every enclosing pump and the outer `Run` end too.
//
// WARNING: whatever an item held before it pumps (iterators, references into
// containers, "I am the only one running" assumptions) may be invalidated by
// the items that run inside the nested pump.
#pragma once

#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

namespace plat {

class EventLoop {
 public:
  // Identifies a timer or a watched descriptor for as long as the loop lives;
  // never reused. The value-initialised id ({}) identifies nothing.
  enum class TimerId : std::uint64_t {};
  enum class WatchId : std::uint64_t {};

  // Interest and readiness bits of a watched descriptor. `Error` and
  // `HangUp` are always reported, whether asked for or not.
  static constexpr unsigned Readable = 1;
  static constexpr unsigned Writable = 2;
  static constexpr unsigned Error = 4;
  static constexpr unsigned HangUp = 8;

  // Creates the loop of the calling thread, which becomes its owner.
  // Throws std::logic_error if the thread already has a loop, and
  // std::system_error if the kernel refuses its descriptors.
  EventLoop();
  // Items still posted are destroyed without running. Signals blocked by
  // `QuitOnSignals` are unblocked again (their pending occurrences dropped).
  ~EventLoop();
  EventLoop(const EventLoop&) = delete;
  EventLoop& operator=(const EventLoop&) = delete;

  // The loop of the calling thread, or nullptr when it has none.
  static EventLoop* Current();
  bool IsOwnerThread() const { return std::this_thread::get_id() == owner_; }

  // --- Safe from any thread -------------------------------------------

  // Queues `item` to run on the owner thread after the items posted before
  // it. An empty function is refused (std::invalid_argument).
  void Post(std::function<void()> item);
  // Asks `Run` to return `exitCode` once the current item has finished.
  // `Terminated()` is true from this call on and stays true; the first
  // exit code posted wins.
  void PostQuit(int exitCode = 0);
  bool Terminated() const { return quit_.load(std::memory_order_acquire); }
  // Makes a blocked wait (in `HandleMessage` or a nested pump) return; if the
  // loop is not waiting, the next wait returns at once.
  void Wakeup();

  // --- Owner thread only ----------------------------------------------

  // Calls `fn` on the owner thread once `delay` has passed, then every
  // `delay` when `repeat` (a repeating timer that falls behind skips the
  // turns it missed rather than firing in a burst). A delay of zero or less
  // is due at once; a repeating timer of zero delay is due on every turn.
  // Delays beyond a century are cut to a century.
  // A due timer counts as something waiting.
  TimerId AddTimer(std::chrono::milliseconds delay, std::function<void()> fn, bool repeat);
  // The timer will not fire again. Unknown or already cancelled ids are
  // ignored; safe from inside the timer's own callback.
  void CancelTimer(TimerId id);

  // Watches descriptor `fd` (socket, pipe, eventfd... anything epoll takes;
  // not a regular file) for the `events` bits, calling `fn(readyEvents)` on
  // the owner thread while it is ready (level-triggered: a readable socket
  // that is not read is reported again). One watch per descriptor at a time.
  // The descriptor stays the caller's: unwatch it before closing it.
  // Throws std::system_error when the kernel refuses the descriptor.
  WatchId Watch(int fd, unsigned events, std::function<void(unsigned readyEvents)> fn);
  // Replaces the interest bits. A readiness already collected but not yet
  // dispatched is narrowed to the new bits. Unknown ids are ignored.
  void ModifyWatch(WatchId id, unsigned events);
  // Stops the watch. Its callback never runs again, even when the current
  // batch of readiness had already reported the descriptor. Unknown ids are
  // ignored; safe from inside any callback, its own included.
  void Unwatch(WatchId id);

  // True when a posted item, a due timer or a ready descriptor is waiting.
  // Polls the descriptors without blocking; what it finds is kept for the
  // next dispatch. A pending quit alone is not "something waiting".
  bool HasPending();

  // Called by `HandleMessage` when nothing is waiting, with `done` preset to
  // true. Leaving `done` true lets the loop sleep until something arrives;
  // setting it to false makes `HandleMessage` return at once, so that the
  // handler is called again on the next turn (background work in slices).
  void SetIdleHandler(std::function<void(bool& done)> idle);
  // Receives the exceptions thrown by callbacks and by the idle handler.
  // Without one, they propagate out of the pump that dispatched them.
  void SetExceptionHandler(std::function<void(std::exception_ptr)> handler);

  // One turn of the pump: if something is waiting, dispatches exactly one
  // item (a posted item, a timer callback or one descriptor callback) and
  // returns. Otherwise calls the idle handler and, if it answered done,
  // sleeps until something is waiting (or `Wakeup`, or a quit), without
  // dispatching it, and returns. Once `Terminated()`, it never sleeps: loops
  // that pump by hand check `Terminated()`.
  void HandleMessage();
  // Pumps until a quit is posted; returns its exit code. Returns at once
  // when a quit was already posted.
  int Run();
  int ExitCode() const;

  // Nested pump: dispatches whatever is waiting, sleeping in between, until
  // `predicate()` holds (returns true), or `timeout` has passed since the call
  // (returns false), or a quit is posted (returns false; the quit stays
  // pending). The predicate is checked on entry and after every dispatch.
  // Without a time-out, only the predicate or a quit ends it. Never calls
  // the idle handler. Counts in `NestingDepth()` while it runs.
  bool RunUntil(std::function<bool()> predicate, std::optional<std::chrono::milliseconds> timeout);
  // Nested pump: dispatches everything that is waiting (including what the
  // dispatched items add) without sleeping, and returns when nothing is left
  // or a quit is posted. Never calls the idle handler. Counts in
  // `NestingDepth()` while it runs.
  void ProcessPending();
  // Number of `RunUntil` / `ProcessPending` calls active on the owner
  // thread's stack.
  int NestingDepth() const { return nesting_; }

  // Turns each of `signals` (typically SIGTERM and SIGINT) into PostQuit(0).
  // The signals are blocked in the owner thread and read through a signalfd;
  // a signal sent to the process reaches the loop only if every other thread
  // blocks it too, so call this before starting other threads (they inherit
  // the mask) or block the signals in them. May be called again to add
  // signals. Throws std::system_error if the kernel refuses.
  void QuitOnSignals(std::initializer_list<int> signals);

 private:
  using Clock = std::chrono::steady_clock;

  struct Timer {
    std::shared_ptr<std::function<void()>> fn;
    std::chrono::milliseconds period;
    bool repeat;
    std::uint64_t sequence;  // of its live entry in the schedule
  };
  struct Scheduled {
    Clock::time_point due;
    std::uint64_t sequence;
    TimerId id;
    // Orders the heap so that its top is the earliest (then oldest) entry.
    bool operator<(const Scheduled& o) const {
      return due != o.due ? due > o.due : sequence > o.sequence;
    }
  };
  struct WatchEntry {
    int fd;
    unsigned events;
    std::shared_ptr<std::function<void(unsigned)>> fn;
  };
  struct Ready {
    WatchId id;
    unsigned events;
  };
  enum class Source { Posted, Timer, Descriptor };

  // Dispatches one waiting item; false when nothing was waiting.
  bool DispatchOne();
  bool PostedWaiting();
  // Drops cancelled entries from the top of the schedule; the earliest live
  // entry, or nullptr.
  const Scheduled* NextTimer();
  bool TimerDue();
  void DispatchTimer();
  void DispatchDescriptor();
  void PollDescriptors(int timeoutMs);
  // Sleeps until something is waiting, a wake-up, a quit or `deadline`.
  void Wait(std::optional<Clock::time_point> deadline);
  void Signal();
  void DrainWakeups();
  void DrainSignals();
  void Schedule(TimerId id, Timer& t, Clock::time_point due);

  const std::thread::id owner_;
  int epoll_ = -1;
  int wakeFd_ = -1;
  int signalFd_ = -1;
  sigset_t signalSet_;       // the signals `QuitOnSignals` asked for
  sigset_t blockedByLoop_;   // those it blocked itself (to unblock again)

  mutable std::mutex mutex_;  // guards posted_ and exitCode_
  std::deque<std::function<void()>> posted_;
  int exitCode_ = 0;
  std::atomic<bool> quit_{false};
  std::atomic<bool> wakeRequested_{false};

  std::unordered_map<std::uint64_t, Timer> timers_;
  std::vector<Scheduled> schedule_;  // a min-heap on (due, sequence)
  std::size_t staleEntries_ = 0;     // entries of cancelled timers still in it
  std::uint64_t nextTimer_ = 1;
  std::uint64_t nextSequence_ = 1;

  std::unordered_map<std::uint64_t, WatchEntry> watches_;
  std::deque<Ready> ready_;
  std::uint64_t nextWatch_ = 1;

  // Shared so that a handler may replace itself while it runs.
  std::shared_ptr<std::function<void(bool&)>> idle_;
  std::shared_ptr<std::function<void(std::exception_ptr)>> onException_;
  int nesting_ = 0;
  int turn_ = 0;  // the source whose turn it is to be dispatched first
};

}  // namespace plat
