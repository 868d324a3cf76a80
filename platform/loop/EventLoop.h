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
// any thread (the loop must outlive those calls). A thread that may outlive
// the loop posts through a `Poster` (see `GetPoster`): once the loop is gone
// its posts are dropped. Everything else REQUIRES: the owner thread. Not
// copyable, not movable: callbacks and other threads hold its address.
//
// Dispatch order. Items posted to the loop run in posting order (but see
// "Nested pumps" for the items marked `NotNestable`). Between the three
// sources (posted items, due timers, ready descriptors) the loop takes turns,
// so that none starves the others; no other order between sources is
// promised. Each dispatch runs exactly one callback. The descriptors that one
// poll of the kernel reports ready are all dispatched, one per turn, before
// the kernel is polled again; while posted items or timers keep the loop
// busy it looks for newly ready descriptors only every few turns (and after
// a watch is added or changed), and always before it concludes that nothing
// is waiting.
//
// Wake-ups. Posting from the owner thread costs no system call: the loop
// looks at its queue before it sleeps. Until another thread first posts,
// the owner thread's posts take no lock either. From another thread, the first post
// (or quit, or `Wakeup`) after the loop last woke writes to the loop's
// wake-up descriptor once; the following ones, until the loop has woken,
// write nothing.
//
// Exceptions thrown by a callback (or by the idle handler) go to the
// exception handler when one is set, and the loop goes on; otherwise they
// leave `HandleMessage`, `Run`, `RunUntil` or `ProcessPending` unchanged.
//
// Nested pumps. An item may pump the loop itself while it waits for something
// (the reply to a synchronous network order): `RunUntil` and `ProcessPending`.
// While nested, everything may run: posted items, timers and descriptor
// callbacks, including a second request of the same kind as the one that is
// waiting, EXCEPT the posted items and the watches marked `NotNestable`: they
// wait for the outer level (`NestingDepth()` back to 0). Timers always run. A not-nestable watch
// that is ready while nested is taken out of the kernel's interest set until
// the outer level resumes, so that a socket nobody reads (or a hung-up one)
// does not keep the pump awake; being level-triggered, it is reported again
// then if it is still ready. A not-nestable posted item runs at the outer
// level before the items posted after it, but the nestable items posted after
// it may already have run inside the pump. The idle handler never runs while
// nested. `NestingDepth()` counts the nested pumps active on the stack (0 when
// dispatching from `Run` or a bare `HandleMessage`); code that must refuse
// re-entry (the web server serves one request at a time) marks its sources
// not nestable or checks the depth itself. A quit posted while nested ends
// the nested pump (it returns false) and stays pending, so every enclosing
// pump and the outer `Run` end too. A `RunUntil` nested in another never
// outlasts it: it returns false by the enclosing one's deadline when that
// comes before its own, so that every wait ends by its own deadline whatever
// runs inside it.
//
// Modal pumps. A dialog waits for its answer with `RunModal`. Entered at the
// outer level (no `RunUntil` or `ProcessPending` on the stack and no
// not-nestable callback running), it pumps as `Run` does: not-nestable items
// and watches run too, the idle handler is called when nothing waits, and
// `NestingDepth()` stays 0, so that the work the outer level defers (the web
// service's requests among them) goes on while the dialog is open. Entered
// inside a nested pump (an order waits for its reply) or inside a
// not-nestable callback (a request being served), it is a nested pump like
// `RunUntil` without a time-out: it counts in `NestingDepth()`, not-nestable
// sources wait, the idle handler does not run, and the enclosing
// `RunUntil`'s deadline ends it. Either way `ModalDepth()` counts it, windows
// are painted as in any pump (painting is posted work), and a posted quit
// ends it (false; the quit stays pending).
//
// The idle handler is never re-entered: a pump turned from inside it (a
// dialog opened from the idle handler, or `HandleMessage` called there) does
// not call it again. Nestable callbacks may re-enter, as in any nested pump.
//
// WARNING: whatever an item held before it pumps (iterators, references into
// containers, "I am the only one running" assumptions) may be invalidated by
// the items that run inside the nested pump.
#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <optional>

namespace plat {

class EventLoop {
  struct Inbox;
  struct Impl;

 public:
  // Identifies a timer or a watched descriptor for as long as the loop lives;
  // never reused. The value-initialised id ({}) identifies nothing.
  enum class TimerId : std::uint64_t {};
  enum class WatchId : std::uint64_t {};

  // Interest and readiness bits of a watched descriptor. `Error` and
  // `HangUp` are always reported, whether asked for or not. `PeerClosed`,
  // when asked for, reports that the peer of a stream socket has shut down
  // its sending side (what it sent before can still be read), or closed.
  static constexpr unsigned Readable = 1;
  static constexpr unsigned Writable = 2;
  static constexpr unsigned Error = 4;
  static constexpr unsigned HangUp = 8;
  static constexpr unsigned PeerClosed = 16;

  // Whether a posted item or a watch may run inside a nested pump.
  enum Nesting { Nestable, NotNestable };

  // What the loop has done so far, for tests that show how much it works
  // and sleeps.
  struct Counters {
    std::uint64_t polls = 0;          // calls to the kernel's readiness wait
    std::uint64_t blockingPolls = 0;  // those that could sleep
    std::uint64_t wakeWrites = 0;     // writes to the wake-up descriptor
  };

  // A copyable handle through which any thread posts to the loop, and may
  // keep after the loop is gone: then every post is dropped (the item is
  // destroyed without running, in the posting thread) and answers false.
  // A default-constructed poster drops every post.
  class Poster {
   public:
    Poster() noexcept = default;
    Poster(const Poster& o) noexcept;
    Poster(Poster&& o) noexcept;
    Poster& operator=(Poster o) noexcept;
    ~Poster();

    // As `EventLoop::Post`, `PostQuit` and `Wakeup`; true when the loop
    // still exists and took the call.
    bool Post(std::function<void()> item, Nesting nesting = Nestable) const;
    bool PostQuit(int exitCode = 0) const;
    bool Wakeup() const;

   private:
    friend class EventLoop;
    explicit Poster(Inbox* inbox) noexcept;
    Inbox* inbox_ = nullptr;
  };

  // Creates the loop of the calling thread, which becomes its owner.
  // Throws std::logic_error if the thread already has a loop, and
  // std::system_error if the kernel refuses its descriptors.
  EventLoop();
  // Items still posted are destroyed without running; later posts through a
  // `Poster` are dropped. Signals blocked by `QuitOnSignals` are unblocked
  // again (their pending occurrences dropped).
  ~EventLoop();
  EventLoop(const EventLoop&) = delete;
  EventLoop& operator=(const EventLoop&) = delete;

  // The loop of the calling thread, or nullptr when it has none.
  static EventLoop* Current();
  bool IsOwnerThread() const;

  // --- Safe from any thread -------------------------------------------

  // Queues `item` to run on the owner thread after the items posted before
  // it; a `NotNestable` item waits for the outer level (see "Nested pumps").
  // An empty function is refused (std::invalid_argument).
  void Post(std::function<void()> item, Nesting nesting = Nestable);
  // Asks `Run` to return `exitCode` once the current item has finished.
  // `Terminated()` is true from this call on and stays true; the first
  // exit code posted wins.
  void PostQuit(int exitCode = 0);
  bool Terminated() const;
  // Makes a blocked wait (in `HandleMessage` or a nested pump) return; if the
  // loop is not waiting, the next wait returns at once.
  void Wakeup();
  // A handle that posts to this loop and that may outlive it.
  Poster GetPoster() const;

  // --- Owner thread only ----------------------------------------------

  // Calls `fn` on the owner thread once `delay` has passed, then every
  // `delay` when `repeat` (a repeating timer that falls behind skips the
  // turns it missed rather than firing in a burst). A delay of zero or less
  // is due at once; a repeating timer of zero delay is due on every turn.
  // Delays beyond a century are cut to a century.
  // A due timer counts as something waiting. A repeating timer's callback is
  // never re-entered: a turn that falls due in a pump nested in it (a wait
  // longer than the period) is skipped. A callback that throws keeps its
  // timer.
  TimerId AddTimer(std::chrono::milliseconds delay, std::function<void()> fn, bool repeat);
  // The timer will not fire again. Unknown or already cancelled ids are
  // ignored; safe from inside the timer's own callback.
  void CancelTimer(TimerId id);
  // Makes the timer due `delay` from now instead of when it was due (a
  // time-out pushed back on every exchange); `delay` also becomes the period
  // of a repeating timer. Delays are taken as by `AddTimer`. False, and
  // nothing done, for an unknown or cancelled id and for a one-shot timer
  // that has already fired (even from inside its own callback).
  bool RestartTimer(TimerId id, std::chrono::milliseconds delay);

  // Watches descriptor `fd` (socket, pipe, eventfd... anything epoll takes;
  // not a regular file) for the `events` bits, calling `fn(readyEvents)` on
  // the owner thread while it is ready (level-triggered: a readable socket
  // that is not read is reported again). A `NotNestable` watch is not
  // reported while nested (see "Nested pumps"). One watch per descriptor at
  // a time. The descriptor stays the caller's: unwatch it before closing it.
  // Throws std::system_error when the kernel refuses the descriptor.
  WatchId Watch(int fd, unsigned events, std::function<void(unsigned readyEvents)> fn,
                Nesting nesting = Nestable);
  // As `Watch`, but the kernel is told only at the loop's next poll of the
  // descriptors (and a not-nestable watch at the outer level's): a
  // descriptor unwatched before then (a connection answered and closed at
  // once) costs the loop no system call. When the kernel then refuses the
  // descriptor, `fn` is called once with `Error | HangUp` and the watch is
  // not in the interest set.
  WatchId WatchLater(int fd, unsigned events, std::function<void(unsigned readyEvents)> fn,
                     Nesting nesting = Nestable);
  // Replaces the interest bits. A readiness already collected but not yet
  // dispatched is narrowed to the new bits. Unknown ids are ignored.
  void ModifyWatch(WatchId id, unsigned events);
  // Stops the watch. Its callback never runs again, even when the current
  // batch of readiness had already reported the descriptor. Unknown ids are
  // ignored; safe from inside any callback, its own included.
  void Unwatch(WatchId id);
  // As `Unwatch`, for a descriptor the caller closes right after, before the
  // loop polls again: the kernel is not told, closing the descriptor takes
  // it out of the interest set. REQUIRES: no other descriptor (a dup, or a
  // child's copy that outlives an exec) refers to the same open file, else
  // the kernel would go on reporting it (reports of unknown watches are
  // ignored).
  void UnwatchClosing(WatchId id);

  // True when a posted item, a due timer or a ready descriptor is waiting
  // that may run at the current nesting depth. Polls the descriptors without
  // blocking; what it finds is kept for the next dispatch. A pending quit
  // alone is not "something waiting".
  bool HasPending();

  // Called by `HandleMessage` (and by a modal pump at the outer level) when
  // nothing is waiting, never while it is itself running, with `done` preset
  // to true. Leaving `done` true lets the loop sleep until something arrives;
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

  // Nested pump: dispatches whatever is waiting and may run while nested,
  // sleeping in between, until `predicate()` holds (returns true), or
  // `timeout` has passed since the call (returns false), or a quit is posted
  // (returns false; the quit stays pending). The predicate is checked on
  // entry and after every dispatch. Without a time-out, only the predicate
  // or a quit ends it. Nested in another `RunUntil`, it also returns false
  // once the enclosing one's deadline has passed. Never calls the idle
  // handler. Counts in `NestingDepth()` while it runs.
  bool RunUntil(std::function<bool()> predicate, std::optional<std::chrono::milliseconds> timeout);
  // Nested pump: dispatches everything that is waiting and may run while
  // nested (including what the dispatched items add) without sleeping, and
  // returns when nothing is left or a quit is posted. Never calls the idle
  // handler. Counts in `NestingDepth()` while it runs.
  void ProcessPending();
  // Number of `RunUntil` / `ProcessPending` calls active on the owner
  // thread's stack, and of `RunModal` calls entered nested (see "Modal
  // pumps").
  int NestingDepth() const;

  // Modal pump (see "Modal pumps"): dispatches until `predicate()` holds
  // (returns true) or a quit is posted (returns false; the quit stays
  // pending); nested, also returns false once the enclosing `RunUntil`'s
  // deadline has passed. The predicate is checked on entry, after every
  // dispatch and after every call of the idle handler. An empty predicate
  // is refused (std::invalid_argument).
  bool RunModal(std::function<bool()> predicate);
  // Number of `RunModal` calls active on the owner thread's stack.
  int ModalDepth() const;

  // Turns each of `signals` (typically SIGTERM and SIGINT) into PostQuit(0).
  // The signals are blocked in the owner thread and read through a signalfd;
  // a signal sent to the process reaches the loop only if every other thread
  // blocks it too, so call this before starting other threads (they inherit
  // the mask) or block the signals in them. May be called again to add
  // signals. Throws std::system_error if the kernel refuses.
  void QuitOnSignals(std::initializer_list<int> signals);

  Counters CountersForTesting() const;

 private:
  Impl* impl_;  // owned; the loop is neither copyable nor movable
};

}  // namespace plat
