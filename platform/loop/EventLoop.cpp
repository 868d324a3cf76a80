#include "platform/loop/EventLoop.h"

#include <errno.h>
#include <pthread.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cassert>
#include <climits>
#include <deque>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace plat {

namespace {

using Clock = std::chrono::steady_clock;

thread_local EventLoop* tCurrent = nullptr;

// epoll tags of the loop's own descriptors; watches are numbered from 1.
constexpr std::uint64_t kWakeTag = 0;
constexpr std::uint64_t kSignalTag = UINT64_MAX;

constexpr int kSources = 3;
constexpr std::size_t kBatch = 64;
// While other sources keep the loop busy, the descriptors are polled (without
// blocking) once every this many turns.
constexpr unsigned kPollInterval = 16;
// Below this many cancelled entries the schedule is not worth compacting.
constexpr std::size_t kCompactFloor = 64;

// Longer delays are cut to this one (a century), so that no deadline
// overflows the clock.
constexpr std::chrono::milliseconds kLongestDelay = std::chrono::hours(24 * 365 * 100);

std::chrono::milliseconds BoundedDelay(std::chrono::milliseconds delay) {
  return std::clamp(delay, delay.zero(), kLongestDelay);
}

void RequireItem(const std::function<void()>& item) {
  if (!item) throw std::invalid_argument("EventLoop::Post: empty item");
}

[[noreturn]] void ThrowErrno(const char* what) { throw std::system_error(errno, std::system_category(), what); }

// Registers one of the loop's own descriptors for reading; on failure closes
// it and throws.
void AddOwnDescriptor(int epoll, int fd, std::uint64_t tag) {
  epoll_event ev{};
  ev.events = EPOLLIN;
  ev.data.u64 = tag;
  if (epoll_ctl(epoll, EPOLL_CTL_ADD, fd, &ev) < 0) {
    int e = errno;
    close(fd);
    throw std::system_error(e, std::system_category(), "epoll_ctl");
  }
}

// The readiness bits and their epoll flags.
struct EventBit {
  unsigned bit;
  std::uint32_t epoll;
};
constexpr EventBit kEventBits[] = {
    {EventLoop::Readable, EPOLLIN},     {EventLoop::Writable, EPOLLOUT}, {EventLoop::Error, EPOLLERR},
    {EventLoop::HangUp, EPOLLHUP},      {EventLoop::PeerClosed, EPOLLRDHUP},
};
// The bits a watch asks for; the others are reported unasked.
constexpr unsigned kInterestBits = EventLoop::Readable | EventLoop::Writable | EventLoop::PeerClosed;

std::uint32_t ToEpoll(unsigned events) {
  std::uint32_t e = 0;
  for (const EventBit& b : kEventBits)
    if (events & kInterestBits & b.bit) e |= b.epoll;
  return e;
}

unsigned FromEpoll(std::uint32_t e) {
  unsigned r = 0;
  for (const EventBit& b : kEventBits)
    if (e & b.epoll) r |= b.bit;
  return r;
}

// What a watch with interest `events` may be told about.
unsigned Reportable(unsigned events) { return (events & kInterestBits) | EventLoop::Error | EventLoop::HangUp; }

// Milliseconds from now until `t`, rounded up so that a sleep never ends
// before `t`; 0 when `t` has passed.
int MillisecondsUntil(Clock::time_point t) {
  auto left = t - Clock::now();
  if (left <= left.zero()) return 0;
  auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
  return ms > INT_MAX ? INT_MAX : static_cast<int>(ms);
}

// Runs `f`, handing what it throws to `handler` when there is one.
template <class F>
void Guarded(const std::shared_ptr<std::function<void(std::exception_ptr)>>& handler, F&& f) {
  try {
    f();
  } catch (...) {
    // Whatever the callback threw goes to the loop's handler when there is one.
    if (!handler) throw;
    auto keep = handler;
    (*keep)(std::current_exception());
  }
}

}  // namespace

// --- Inbox -----------------------------------------------------------------

// What other threads reach: the posted items, the quit and the wake-up
// descriptor. Reference-counted by the loop and by its posters, so that a
// poster may outlive the loop; once the loop is gone (`open` false) every
// call through it is dropped.
struct EventLoop::Inbox {
  struct Item {
    std::function<void()> fn;
    bool nestable;
  };

  explicit Inbox(int fd) : wakeFd(fd), owner(std::this_thread::get_id()) {}
  ~Inbox() { close(wakeFd); }
  Inbox(const Inbox&) = delete;
  Inbox& operator=(const Inbox&) = delete;

  void Acquire() { refs.fetch_add(1, std::memory_order_relaxed); }
  void Release() {
    if (refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }

  // Makes `change` (to what the loop looks at) under the lock and wakes the
  // loop if needed; false, with nothing done, once the loop is gone.
  template <class Change>
  bool Deliver(Change&& change) {
    bool wake;
    {
      std::lock_guard lock(mutex);
      if (!open) return false;
      change();
      wake = WakeNeededLocked();
    }
    if (wake) WriteWake();
    return true;
  }

  // False, leaving `item` with the caller, once the loop is gone. While
  // only the owner thread has posted, its items go to `local`, without the
  // lock; the first post of another thread (under the lock) turns `shared`
  // on for good, and from then on every item goes to `posted`.
  bool Post(std::function<void()>& item, Nesting nesting) {
    if (!shared.load(std::memory_order_acquire) && std::this_thread::get_id() == owner) {
      if (!open) return false;
      local.push_back(Item{std::move(item), nesting == Nestable});
      return true;
    }
    return Deliver([&] {
      shared.store(true, std::memory_order_release);
      posted.push_back(Item{std::move(item), nesting == Nestable});
    });
  }

  bool PostQuit(int code) {
    return Deliver([&] {
      if (!quit.load(std::memory_order_relaxed)) exitCode = code;
      quit.store(true, std::memory_order_release);
    });
  }

  bool Wakeup() {
    return Deliver([&] { wakeRequested.store(true, std::memory_order_release); });
  }

  // Whether the call being made (under `mutex`, after it changed what the
  // loop looks at) must write to the wake-up descriptor. The owner thread
  // looks at the inbox before it sleeps: it never needs one. Another thread
  // writes only if no write is outstanding since the loop last drained it.
  bool WakeNeededLocked() {
    if (wakePending || std::this_thread::get_id() == owner) return false;
    wakePending = true;
    return true;
  }

  void WriteWake() {
    wakeWrites.fetch_add(1, std::memory_order_relaxed);
    std::uint64_t one = 1;
    // EAGAIN means the counter is already far from zero: the loop is awake.
    if (write(wakeFd, &one, sizeof one) < 0) {
    }
  }

  // Owner thread, once the poll reported the wake-up descriptor. The loop
  // looks at the inbox after this and before it sleeps, so what was posted
  // without a write of its own is seen.
  void Drain() {
    std::uint64_t count;
    if (read(wakeFd, &count, sizeof count) < 0) {
    }
    std::lock_guard lock(mutex);
    wakePending = false;
  }

  // Owner thread, at the loop's end: what is still posted, now to be
  // destroyed by the caller outside the lock (an item's destructor may post).
  std::deque<Item> Close() {
    std::lock_guard lock(mutex);
    open = false;
    std::deque<Item> left = std::exchange(local, {});
    for (Item& i : posted) left.push_back(std::move(i));
    posted.clear();
    return left;
  }

  std::atomic<long> refs{1};
  const int wakeFd;
  const std::thread::id owner;

  // The owner thread's items posted before any other thread posted: only
  // the owner thread touches them, and they come before `posted`.
  std::deque<Item> local;
  std::atomic<bool> shared{false};

  std::mutex mutex;  // guards what follows, up to `quit`
  std::deque<Item> posted;
  int exitCode = 0;
  bool open = true;
  bool wakePending = false;  // written to the descriptor and not yet drained

  std::atomic<bool> quit{false};
  std::atomic<bool> wakeRequested{false};
  std::atomic<std::uint64_t> wakeWrites{0};
};

// --- The loop's state ------------------------------------------------------

struct EventLoop::Impl {
  struct Timer {
    std::function<void()> fn;  // empty while it runs (held by its dispatch)
    std::chrono::milliseconds period;
    bool repeat;
    bool running = false;
    std::uint64_t sequence;  // of its live entry in the schedule
  };
  struct Scheduled {
    Clock::time_point due;
    std::uint64_t sequence;
    TimerId id;
    // Orders the heap so that its top is the earliest (then oldest) entry.
    bool operator<(const Scheduled& o) const { return due != o.due ? due > o.due : sequence > o.sequence; }
  };
  struct WatchEntry {
    int fd;
    unsigned events;
    bool nestable;
    bool parked;   // out of the interest set until the outer level resumes
    bool pending;  // not yet in the interest set (see `WatchLater`)
    std::shared_ptr<std::function<void(unsigned)>> fn;
  };
  struct Ready {
    WatchId id;
    unsigned events;
  };
  enum class Source { Posted, Timer, Descriptor };

  Impl();
  ~Impl();
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  bool Terminated() const { return inbox->quit.load(std::memory_order_acquire); }

  TimerId AddTimer(std::chrono::milliseconds delay, std::function<void()> fn, bool repeat);
  void CancelTimer(TimerId id);
  bool RestartTimer(TimerId id, std::chrono::milliseconds delay);
  WatchId Watch(int fd, unsigned events, std::function<void(unsigned)> fn, Nesting nesting, bool later);
  void ModifyWatch(WatchId id, unsigned events);
  void Unwatch(WatchId id, bool closing);
  void QuitOnSignals(std::initializer_list<int> signals);
  bool HasPending();
  void HandleMessage();
  bool RunUntil(const std::function<bool()>& predicate, std::optional<std::chrono::milliseconds> timeout);
  void ProcessPending();
  bool RunModal(const std::function<bool()>& predicate);
  // Calls the idle handler unless it is already running (it is never
  // re-entered); leaves `done` as it is when it does not call it.
  void Idle(bool& done);

  // Dispatches one waiting item; false when nothing was waiting.
  bool DispatchOne();
  // Notes that `source` is being dispatched: the next turn starts after it.
  void Took(int source) {
    turn = (source + 1) % kSources;
    ++turnsSincePoll;
    emptyPollFresh = false;
  }
  // The interest set changed: the next turn of the descriptors polls.
  void PollSoon() {
    turnsSincePoll = kPollInterval;
    emptyPollFresh = false;
  }
  // Sleeps until something is waiting, a wake-up, a quit or `deadline`.
  void Wait(std::optional<Clock::time_point> deadline);

  // Posted items.
  bool PostedWaiting();
  // The next posted item that may run, and whether it is nestable; an empty
  // function when none.
  Inbox::Item TakePosted();
  // Moves the not-nestable items at the front of `queue` (`local`, or
  // `posted` under the lock) to `deferred`.
  void DeferNotNestable(std::deque<Inbox::Item>& queue);
  static Inbox::Item TakeFront(std::deque<Inbox::Item>& queue);

  // Timers.
  void Schedule(TimerId id, Timer& t, Clock::time_point due);
  // Counts one more entry of the schedule that no longer fires, and drops
  // them all once they outnumber the live ones.
  void NoteStaleEntry();
  // Drops stale entries from the top of the schedule; the earliest live
  // entry, or nullptr.
  const Scheduled* NextTimer();
  bool TimerDue();
  void DispatchTimer();

  // Descriptors.
  void PollDescriptors(int timeoutMs);
  void DispatchDescriptor();
  void Park(std::uint64_t tag, WatchEntry& w);
  // Before a poll: the watches added later go into the interest set (the
  // not-nestable ones only at the outer level).
  void AddPending();
  // On entering a nested pump: the not-nestable readiness already collected
  // waits for the outer level.
  void ParkCollected();
  // At the outer level: the parked watches go back into the interest set.
  void ResumeOuterLevel();
  void DrainSignals();

  // Counts a nested pump for as long as it runs.
  // Counts one more of `counter` for as long as it lives.
  class CountScope {
   public:
    explicit CountScope(int& counter) : counter_(counter) { ++counter_; }
    ~CountScope() { --counter_; }
    CountScope(const CountScope&) = delete;
    CountScope& operator=(const CountScope&) = delete;

   private:
    int& counter_;
  };

  // Runs a dispatched callback, counting it in `notNestableRunning` when it
  // may not run nested.
  template <class F>
  void RunCallback(bool nestable, F&& f) {
    if (nestable) {
      Guarded(onException, f);
      return;
    }
    CountScope running(notNestableRunning);
    Guarded(onException, f);
  }

  class NestingScope {
   public:
    explicit NestingScope(Impl& loop) : loop_(loop) {
      ++loop_.nesting;
      loop_.ParkCollected();
    }
    ~NestingScope() { --loop_.nesting; }
    NestingScope(const NestingScope&) = delete;
    NestingScope& operator=(const NestingScope&) = delete;

   private:
    Impl& loop_;
  };

  Inbox* inbox = nullptr;  // one reference
  int epoll = -1;
  int signalFd = -1;
  sigset_t signalSet;      // the signals `QuitOnSignals` asked for
  sigset_t blockedByLoop;  // those it blocked itself (to unblock again)

  // Not-nestable posted items taken from the inbox while nested, in their
  // posting order; they run first once back at the outer level.
  std::deque<std::function<void()>> deferred;

  std::unordered_map<std::uint64_t, Timer> timers;
  std::vector<Scheduled> schedule;  // a min-heap on (due, sequence)
  std::size_t staleEntries = 0;     // entries that no longer fire still in it
  std::uint64_t nextTimer = 1;
  std::uint64_t nextSequence = 1;

  std::unordered_map<std::uint64_t, WatchEntry> watches;
  std::deque<Ready> ready;            // collected by the last poll, not yet dispatched
  std::vector<std::uint64_t> parked;  // may name watches removed since
  // The watches of `WatchLater` not yet in the interest set; may name
  // watches removed since.
  std::vector<std::uint64_t> pending;
  std::uint64_t nextWatch = 1;

  // Shared so that a handler may replace itself while it runs.
  std::shared_ptr<std::function<void(bool&)>> idle;
  std::shared_ptr<std::function<void(std::exception_ptr)>> onException;
  int nesting = 0;
  int modal = 0;               // `RunModal` calls on the stack
  int notNestableRunning = 0;  // not-nestable callbacks on the stack
  bool idleRunning = false;
  // The deadline of the innermost `RunUntil` running, which bounds every
  // pump nested in it; empty when none has one.
  std::optional<Clock::time_point> enclosingDeadline;
  int turn = 0;                           // the source whose turn it is to be dispatched first
  unsigned turnsSincePoll = kPollInterval;  // the first turn of the descriptors polls
  // `HasPending` has just looked at the descriptors to no avail, and nothing
  // was dispatched, polled nor watched since: the next dispatch does not look
  // again at once before saying nothing waits (what comes in meanwhile wakes
  // the wait that follows). Used once.
  bool emptyPollFresh = false;
  std::uint64_t polls = 0;
  std::uint64_t blockingPolls = 0;
};

EventLoop::Impl::Impl() {
  sigemptyset(&signalSet);
  sigemptyset(&blockedByLoop);
  epoll = epoll_create1(EPOLL_CLOEXEC);
  if (epoll < 0) ThrowErrno("epoll_create1");
  int wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (wakeFd < 0) {
    int e = errno;
    close(epoll);
    throw std::system_error(e, std::system_category(), "eventfd");
  }
  try {
    AddOwnDescriptor(epoll, wakeFd, kWakeTag);  // closes it on failure
  } catch (...) {
    // The epoll descriptor is closed; the error goes on.
    close(epoll);
    throw;
  }
  inbox = new Inbox(wakeFd);
}

EventLoop::Impl::~Impl() {
  // Destroyed here, on the owner thread, without running; posts made from
  // now on (by their destructors too) are dropped.
  { auto left = inbox->Close(); }
  deferred.clear();
  if (signalFd >= 0) {
    close(signalFd);
    // Occurrences still pending would strike with their default action as
    // soon as they are unblocked: the loop that meant to handle them is gone.
    timespec zero{};
    while (sigtimedwait(&blockedByLoop, nullptr, &zero) > 0) {
    }
    pthread_sigmask(SIG_UNBLOCK, &blockedByLoop, nullptr);
  }
  close(epoll);
  inbox->Release();  // closes the wake-up descriptor once no poster holds it
}

// --- Posted items ----------------------------------------------------------

void EventLoop::Impl::DeferNotNestable(std::deque<Inbox::Item>& queue) {
  while (!queue.empty() && !queue.front().nestable) {
    deferred.push_back(std::move(queue.front().fn));
    queue.pop_front();
  }
}

EventLoop::Inbox::Item EventLoop::Impl::TakeFront(std::deque<Inbox::Item>& queue) {
  Inbox::Item item = std::move(queue.front());
  queue.pop_front();
  return item;
}

bool EventLoop::Impl::PostedWaiting() {
  if (nesting == 0 && !deferred.empty()) return true;
  if (nesting > 0) DeferNotNestable(inbox->local);
  if (!inbox->local.empty()) return true;
  if (!inbox->shared.load(std::memory_order_acquire)) return false;
  std::lock_guard lock(inbox->mutex);
  if (nesting > 0) DeferNotNestable(inbox->posted);
  return !inbox->posted.empty();
}

EventLoop::Inbox::Item EventLoop::Impl::TakePosted() {
  if (nesting == 0 && !deferred.empty()) {
    Inbox::Item item{std::move(deferred.front()), false};
    deferred.pop_front();
    return item;
  }
  if (nesting > 0) DeferNotNestable(inbox->local);
  if (!inbox->local.empty()) return TakeFront(inbox->local);
  if (!inbox->shared.load(std::memory_order_acquire)) return {{}, true};
  std::lock_guard lock(inbox->mutex);
  if (nesting > 0) DeferNotNestable(inbox->posted);
  if (inbox->posted.empty()) return {{}, true};
  return TakeFront(inbox->posted);
}

// --- Timers ----------------------------------------------------------------

EventLoop::TimerId EventLoop::Impl::AddTimer(std::chrono::milliseconds delay, std::function<void()> fn, bool repeat) {
  if (!fn) throw std::invalid_argument("EventLoop::AddTimer: empty callback");
  delay = BoundedDelay(delay);
  TimerId id{nextTimer++};
  Timer& t = timers[static_cast<std::uint64_t>(id)];
  t.fn = std::move(fn);
  t.period = delay;
  t.repeat = repeat;
  Schedule(id, t, Clock::now() + delay);
  return id;
}

void EventLoop::Impl::Schedule(TimerId id, Timer& t, Clock::time_point due) {
  t.sequence = nextSequence++;
  schedule.push_back(Scheduled{due, t.sequence, id});
  std::push_heap(schedule.begin(), schedule.end());
}

// A timer that is known has exactly one live entry in the schedule (a
// repeating timer that is firing has already been scheduled again; a one-shot
// timer that is firing is no longer known): cancelling or restarting it
// leaves that entry stale. Stale entries stay until they come up or the
// schedule is compacted, so that a time-out re-armed on every read does not
// make it grow.
void EventLoop::Impl::NoteStaleEntry() {
  ++staleEntries;
  if (staleEntries <= kCompactFloor || staleEntries <= timers.size()) return;
  std::erase_if(schedule, [this](const Scheduled& s) {
    auto it = timers.find(static_cast<std::uint64_t>(s.id));
    return it == timers.end() || it->second.sequence != s.sequence;
  });
  std::make_heap(schedule.begin(), schedule.end());
  staleEntries = 0;
}

void EventLoop::Impl::CancelTimer(TimerId id) {
  if (timers.erase(static_cast<std::uint64_t>(id)) == 0) return;
  NoteStaleEntry();
}

bool EventLoop::Impl::RestartTimer(TimerId id, std::chrono::milliseconds delay) {
  auto it = timers.find(static_cast<std::uint64_t>(id));
  if (it == timers.end()) return false;
  it->second.period = BoundedDelay(delay);
  Schedule(id, it->second, Clock::now() + it->second.period);
  NoteStaleEntry();
  return true;
}

const EventLoop::Impl::Scheduled* EventLoop::Impl::NextTimer() {
  while (!schedule.empty()) {
    const Scheduled& top = schedule.front();
    auto it = timers.find(static_cast<std::uint64_t>(top.id));
    if (it != timers.end() && it->second.sequence == top.sequence) return &top;
    std::pop_heap(schedule.begin(), schedule.end());
    schedule.pop_back();
    if (staleEntries > 0) --staleEntries;
  }
  return nullptr;
}

bool EventLoop::Impl::TimerDue() {
  const Scheduled* next = NextTimer();
  return next && next->due <= Clock::now();
}

void EventLoop::Impl::DispatchTimer() {
  Scheduled fired = schedule.front();
  std::pop_heap(schedule.begin(), schedule.end());
  schedule.pop_back();
  const auto tag = static_cast<std::uint64_t>(fired.id);
  auto it = timers.find(tag);
  // The callback is held here while it runs, so that a cancel from inside
  // it leaves it whole.
  if (!it->second.repeat) {
    std::function<void()> fn = std::move(it->second.fn);
    timers.erase(it);
    Guarded(onException, fn);
    return;
  }
  Clock::time_point next = fired.due + it->second.period;
  Clock::time_point now = Clock::now();
  if (next <= now) next = now + it->second.period;
  Schedule(fired.id, it->second, next);
  // Due again in a pump nested in its own callback (which waits longer than
  // the period): the turn is skipped, as a timer that falls behind skips the
  // turns it missed; its callback, held by the dispatch further up, is never
  // re-entered.
  if (it->second.running) return;
  it->second.running = true;
  struct TFin {
    std::unordered_map<std::uint64_t, Timer>& Timers;
    std::uint64_t Tag;
    std::function<void()>& Fn;
    // Given back unless the callback cancelled its timer (ids are never
    // reused), whether it returned or threw.
    ~TFin() {
      if (auto again = Timers.find(Tag); again != Timers.end()) {
        again->second.fn = std::move(Fn);
        again->second.running = false;
      }
    }
  };
  std::function<void()> fn = std::move(it->second.fn);
  TFin fin{timers, tag, fn};
  Guarded(onException, fn);
}

// --- Descriptors -----------------------------------------------------------

EventLoop::WatchId EventLoop::Impl::Watch(int fd, unsigned events, std::function<void(unsigned)> fn,
                                          Nesting nesting, bool later) {
  if (!fn) throw std::invalid_argument("EventLoop::Watch: empty callback");
  WatchId id{nextWatch++};
  if (!later) {
    epoll_event ev{};
    ev.events = ToEpoll(events);
    ev.data.u64 = static_cast<std::uint64_t>(id);
    if (epoll_ctl(epoll, EPOLL_CTL_ADD, fd, &ev) < 0) ThrowErrno("EventLoop::Watch");
  }
  watches.emplace(static_cast<std::uint64_t>(id),
                  WatchEntry{fd, events, nesting == Nestable, false, later,
                             std::make_shared<std::function<void(unsigned)>>(std::move(fn))});
  if (later) pending.push_back(static_cast<std::uint64_t>(id));
  PollSoon();
  return id;
}

void EventLoop::Impl::AddPending() {
  std::erase_if(pending, [this](std::uint64_t tag) {
    auto it = watches.find(tag);
    if (it == watches.end() || !it->second.pending) return true;
    WatchEntry& w = it->second;
    if (nesting > 0 && !w.nestable) return false;  // added at the outer level
    w.pending = false;
    epoll_event ev{};
    ev.events = ToEpoll(w.events);
    ev.data.u64 = tag;
    // Refused (out of watches, or no descriptor epoll takes): the owner
    // hears it as a failed descriptor, which it stops watching.
    if (epoll_ctl(epoll, EPOLL_CTL_ADD, w.fd, &ev) < 0) {
      w.parked = true;  // out of the interest set: nothing to delete
      ready.push_back(Ready{WatchId{tag}, EventLoop::Error | EventLoop::HangUp});
    }
    return true;
  });
}

void EventLoop::Impl::ModifyWatch(WatchId id, unsigned events) {
  auto it = watches.find(static_cast<std::uint64_t>(id));
  if (it == watches.end()) return;
  // A parked or pending watch gets its new bits when it enters the set.
  if (!it->second.parked && !it->second.pending) {
    epoll_event ev{};
    ev.events = ToEpoll(events);
    ev.data.u64 = static_cast<std::uint64_t>(id);
    if (epoll_ctl(epoll, EPOLL_CTL_MOD, it->second.fd, &ev) < 0) ThrowErrno("EventLoop::ModifyWatch");
  }
  it->second.events = events;
  PollSoon();
  for (Ready& r : ready)
    if (r.id == id) r.events &= Reportable(events);
  std::erase_if(ready, [](const Ready& r) { return r.events == 0; });
}

void EventLoop::Impl::Unwatch(WatchId id, bool closing) {
  auto it = watches.find(static_cast<std::uint64_t>(id));
  if (it == watches.end()) return;
  // Fails only if the descriptor was closed first, which already removed it.
  if (!it->second.parked && !it->second.pending && !closing) epoll_ctl(epoll, EPOLL_CTL_DEL, it->second.fd, nullptr);
  watches.erase(it);
  std::erase_if(ready, [id](const Ready& r) { return r.id == id; });
}

void EventLoop::Impl::Park(std::uint64_t tag, WatchEntry& w) {
  // Removed rather than muted: epoll reports a hang-up or an error whatever
  // the interest bits, and a level-triggered report would wake every poll.
  epoll_ctl(epoll, EPOLL_CTL_DEL, w.fd, nullptr);
  w.parked = true;
  parked.push_back(tag);
}

void EventLoop::Impl::ParkCollected() {
  std::erase_if(ready, [this](const Ready& r) {
    auto tag = static_cast<std::uint64_t>(r.id);
    WatchEntry& w = watches.at(tag);
    if (w.nestable) return false;
    Park(tag, w);
    return true;
  });
}

void EventLoop::Impl::ResumeOuterLevel() {
  if (nesting > 0 || parked.empty()) return;
  for (std::uint64_t tag : std::exchange(parked, {})) {
    auto it = watches.find(tag);
    if (it == watches.end() || !it->second.parked) continue;
    it->second.parked = false;
    epoll_event ev{};
    ev.events = ToEpoll(it->second.events);
    ev.data.u64 = tag;
    // Fails only if the caller closed the descriptor while it was watched:
    // the watch then stays silent, as epoll leaves the watch of a closed
    // descriptor.
    epoll_ctl(epoll, EPOLL_CTL_ADD, it->second.fd, &ev);
  }
  PollSoon();
}

void EventLoop::Impl::PollDescriptors(int timeoutMs) {
  // Level-triggered: polling again before the collected readiness has been
  // dispatched would report the same descriptors twice.
  assert(ready.empty());
  ++polls;
  if (timeoutMs != 0) ++blockingPolls;
  turnsSincePoll = 0;
  if (!pending.empty()) {
    AddPending();
    // A refusal is reported now, without waiting.
    if (!ready.empty()) timeoutMs = 0;
  }
  epoll_event events[kBatch];
  int n = epoll_wait(epoll, events, static_cast<int>(kBatch), timeoutMs);
  emptyPollFresh = false;
  if (n < 0) {
    if (errno == EINTR) return;
    ThrowErrno("epoll_wait");
  }
  for (int i = 0; i < n; ++i) {
    std::uint64_t tag = events[i].data.u64;
    if (tag == kWakeTag) {
      inbox->Drain();
    } else if (tag == kSignalTag) {
      DrainSignals();
    } else if (auto it = watches.find(tag); it != watches.end()) {
      if (nesting > 0 && !it->second.nestable) {
        Park(tag, it->second);
        continue;
      }
      unsigned r = FromEpoll(events[i].events) & Reportable(it->second.events);
      if (r) ready.push_back(Ready{WatchId{tag}, r});
    }
  }
}

void EventLoop::Impl::DispatchDescriptor() {
  Ready r = ready.front();
  ready.pop_front();
  const WatchEntry& w = watches.at(static_cast<std::uint64_t>(r.id));
  auto fn = w.fn;  // survives an Unwatch from inside
  RunCallback(w.nestable, [&] { (*fn)(r.events); });
}

// --- Signals ---------------------------------------------------------------

void EventLoop::Impl::QuitOnSignals(std::initializer_list<int> signals) {
  sigset_t add;
  sigemptyset(&add);
  for (int s : signals)
    if (sigaddset(&add, s) < 0) throw std::invalid_argument("EventLoop::QuitOnSignals: not a signal");
  sigset_t before;
  if (int e = pthread_sigmask(SIG_BLOCK, &add, &before); e != 0)
    throw std::system_error(e, std::system_category(), "pthread_sigmask");
  for (int s : signals) {
    if (!sigismember(&before, s)) sigaddset(&blockedByLoop, s);
    sigaddset(&signalSet, s);
  }
  int fd = signalfd(signalFd, &signalSet, SFD_NONBLOCK | SFD_CLOEXEC);
  if (fd < 0) ThrowErrno("signalfd");
  if (signalFd < 0) {
    AddOwnDescriptor(epoll, fd, kSignalTag);
    signalFd = fd;
  }
}

void EventLoop::Impl::DrainSignals() {
  signalfd_siginfo info;
  bool caught = false;
  while (read(signalFd, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) caught = true;
  if (caught) inbox->PostQuit(0);
}

// --- Pumping ---------------------------------------------------------------

bool EventLoop::Impl::HasPending() {
  ResumeOuterLevel();
  if (PostedWaiting() || TimerDue() || !ready.empty()) return true;
  PollDescriptors(0);
  emptyPollFresh = ready.empty();
  return !ready.empty();
}

bool EventLoop::Impl::DispatchOne() {
  ResumeOuterLevel();
  bool polled = false;
  for (int k = 0; k < kSources; ++k) {
    int source = (turn + k) % kSources;
    switch (static_cast<Source>(source)) {
      case Source::Posted: {
        Inbox::Item item = TakePosted();
        if (!item.fn) break;
        Took(source);
        RunCallback(item.nestable, item.fn);
        return true;
      }
      case Source::Timer:
        if (!TimerDue()) break;
        Took(source);
        DispatchTimer();
        return true;
      case Source::Descriptor:
        if (ready.empty() && turnsSincePoll >= kPollInterval) {
          PollDescriptors(0);
          polled = true;
        }
        if (ready.empty()) break;
        Took(source);
        DispatchDescriptor();
        return true;
    }
  }
  // Nothing else is waiting: the descriptors are looked at before saying so,
  // unless they were just looked at (by `HasPending`) to no avail.
  if (polled || std::exchange(emptyPollFresh, false)) return false;
  PollDescriptors(0);
  if (ready.empty()) return false;
  Took(static_cast<int>(Source::Descriptor));
  DispatchDescriptor();
  return true;
}

void EventLoop::Impl::Wait(std::optional<Clock::time_point> deadline) {
  ResumeOuterLevel();
  for (;;) {
    if (Terminated() || inbox->wakeRequested.exchange(false, std::memory_order_acq_rel)) return;
    if (PostedWaiting() || !ready.empty()) return;
    const Scheduled* next = NextTimer();
    if (next && next->due <= Clock::now()) return;
    int timeout = -1;
    if (next) timeout = MillisecondsUntil(next->due);
    if (deadline) {
      int untilDeadline = MillisecondsUntil(*deadline);
      if (untilDeadline == 0) return;
      timeout = timeout < 0 ? untilDeadline : std::min(timeout, untilDeadline);
    }
    PollDescriptors(timeout);
  }
}

void EventLoop::Impl::Idle(bool& done) {
  if (idleRunning) return;
  auto handler = idle;  // survives the handler replacing itself
  if (!handler) return;
  struct Running {
    bool& flag;
    ~Running() { flag = false; }
  } running{idleRunning};
  idleRunning = true;
  Guarded(onException, [&] { (*handler)(done); });
}

void EventLoop::Impl::HandleMessage() {
  if (DispatchOne()) return;
  bool done = true;
  Idle(done);
  if (done) Wait(std::nullopt);
}

bool EventLoop::Impl::RunUntil(const std::function<bool()>& predicate,
                               std::optional<std::chrono::milliseconds> timeout) {
  if (!predicate) throw std::invalid_argument("EventLoop::RunUntil: empty predicate");
  NestingScope scope(*this);
  // A pump nested in another cannot let it end before it does: it ends by
  // the earlier of its own deadline and the enclosing one.
  std::optional<Clock::time_point> deadline = enclosingDeadline;
  if (timeout) {
    const Clock::time_point own = Clock::now() + std::min(*timeout, kLongestDelay);
    if (!deadline || own < *deadline) deadline = own;
  }
  struct Bound {
    std::optional<Clock::time_point>& slot;
    std::optional<Clock::time_point> saved;
    ~Bound() { slot = saved; }
  } bound{enclosingDeadline, std::exchange(enclosingDeadline, deadline)};
  for (;;) {
    if (predicate()) return true;
    if (Terminated()) return false;
    if (deadline && Clock::now() >= *deadline) return false;
    if (!DispatchOne()) Wait(deadline);
  }
}

void EventLoop::Impl::ProcessPending() {
  NestingScope scope(*this);
  while (!Terminated() && DispatchOne()) {
  }
}

bool EventLoop::Impl::RunModal(const std::function<bool()>& predicate) {
  if (!predicate) throw std::invalid_argument("EventLoop::RunModal: empty predicate");
  CountScope counted(modal);
  // Inside a nested pump or a not-nestable callback, the nested rules hold.
  if (nesting > 0 || notNestableRunning > 0) return RunUntil(predicate, std::nullopt);
  for (;;) {
    if (predicate()) return true;
    if (Terminated()) return false;
    if (DispatchOne()) continue;
    bool done = true;
    Idle(done);
    // The idle handler may have given the answer: checked before sleeping.
    if (done && !predicate()) Wait(std::nullopt);
  }
}

// --- EventLoop -------------------------------------------------------------

EventLoop::EventLoop() : impl_(nullptr) {
  if (tCurrent) throw std::logic_error("EventLoop: this thread already has an event loop");
  impl_ = new Impl;
  tCurrent = this;
}

EventLoop::~EventLoop() {
  assert(IsOwnerThread());
  delete impl_;
  if (tCurrent == this) tCurrent = nullptr;
}

EventLoop* EventLoop::Current() { return tCurrent; }

bool EventLoop::IsOwnerThread() const { return std::this_thread::get_id() == impl_->inbox->owner; }

void EventLoop::Post(std::function<void()> item, Nesting nesting) {
  RequireItem(item);
  impl_->inbox->Post(item, nesting);
}

void EventLoop::PostQuit(int exitCode) { impl_->inbox->PostQuit(exitCode); }

bool EventLoop::Terminated() const { return impl_->Terminated(); }

void EventLoop::Wakeup() { impl_->inbox->Wakeup(); }

EventLoop::Poster EventLoop::GetPoster() const {
  impl_->inbox->Acquire();
  return Poster(impl_->inbox);
}

int EventLoop::ExitCode() const {
  std::lock_guard lock(impl_->inbox->mutex);
  return impl_->inbox->exitCode;
}

EventLoop::TimerId EventLoop::AddTimer(std::chrono::milliseconds delay, std::function<void()> fn, bool repeat) {
  assert(IsOwnerThread());
  return impl_->AddTimer(delay, std::move(fn), repeat);
}

void EventLoop::CancelTimer(TimerId id) {
  assert(IsOwnerThread());
  impl_->CancelTimer(id);
}

bool EventLoop::RestartTimer(TimerId id, std::chrono::milliseconds delay) {
  assert(IsOwnerThread());
  return impl_->RestartTimer(id, delay);
}

EventLoop::WatchId EventLoop::Watch(int fd, unsigned events, std::function<void(unsigned readyEvents)> fn,
                                    Nesting nesting) {
  assert(IsOwnerThread());
  return impl_->Watch(fd, events, std::move(fn), nesting, false);
}

EventLoop::WatchId EventLoop::WatchLater(int fd, unsigned events, std::function<void(unsigned readyEvents)> fn,
                                         Nesting nesting) {
  assert(IsOwnerThread());
  return impl_->Watch(fd, events, std::move(fn), nesting, true);
}

void EventLoop::ModifyWatch(WatchId id, unsigned events) {
  assert(IsOwnerThread());
  impl_->ModifyWatch(id, events);
}

void EventLoop::Unwatch(WatchId id) {
  assert(IsOwnerThread());
  impl_->Unwatch(id, false);
}

void EventLoop::UnwatchClosing(WatchId id) {
  assert(IsOwnerThread());
  impl_->Unwatch(id, true);
}

bool EventLoop::HasPending() {
  assert(IsOwnerThread());
  return impl_->HasPending();
}

void EventLoop::SetIdleHandler(std::function<void(bool& done)> idle) {
  assert(IsOwnerThread());
  impl_->idle = idle ? std::make_shared<std::function<void(bool&)>>(std::move(idle)) : nullptr;
}

void EventLoop::SetExceptionHandler(std::function<void(std::exception_ptr)> handler) {
  assert(IsOwnerThread());
  impl_->onException =
      handler ? std::make_shared<std::function<void(std::exception_ptr)>>(std::move(handler)) : nullptr;
}

void EventLoop::HandleMessage() {
  assert(IsOwnerThread());
  impl_->HandleMessage();
}

int EventLoop::Run() {
  assert(IsOwnerThread());
  while (!impl_->Terminated()) impl_->HandleMessage();
  return ExitCode();
}

bool EventLoop::RunUntil(std::function<bool()> predicate, std::optional<std::chrono::milliseconds> timeout) {
  assert(IsOwnerThread());
  return impl_->RunUntil(predicate, timeout);
}

void EventLoop::ProcessPending() {
  assert(IsOwnerThread());
  impl_->ProcessPending();
}

int EventLoop::NestingDepth() const { return impl_->nesting; }

bool EventLoop::RunModal(std::function<bool()> predicate) {
  assert(IsOwnerThread());
  return impl_->RunModal(predicate);
}

int EventLoop::ModalDepth() const { return impl_->modal; }

void EventLoop::QuitOnSignals(std::initializer_list<int> signals) {
  assert(IsOwnerThread());
  impl_->QuitOnSignals(signals);
}

EventLoop::Counters EventLoop::CountersForTesting() const {
  Counters c;
  c.polls = impl_->polls;
  c.blockingPolls = impl_->blockingPolls;
  c.wakeWrites = impl_->inbox->wakeWrites.load(std::memory_order_relaxed);
  return c;
}

// --- Poster ----------------------------------------------------------------

EventLoop::Poster::Poster(Inbox* inbox) noexcept : inbox_(inbox) {}

EventLoop::Poster::Poster(const Poster& o) noexcept : inbox_(o.inbox_) {
  if (inbox_) inbox_->Acquire();
}

EventLoop::Poster::Poster(Poster&& o) noexcept : inbox_(std::exchange(o.inbox_, nullptr)) {}

EventLoop::Poster& EventLoop::Poster::operator=(Poster o) noexcept {
  std::swap(inbox_, o.inbox_);
  return *this;
}

EventLoop::Poster::~Poster() {
  if (inbox_) inbox_->Release();
}

bool EventLoop::Poster::Post(std::function<void()> item, Nesting nesting) const {
  RequireItem(item);
  return inbox_ && inbox_->Post(item, nesting);
}

bool EventLoop::Poster::PostQuit(int exitCode) const { return inbox_ && inbox_->PostQuit(exitCode); }

bool EventLoop::Poster::Wakeup() const { return inbox_ && inbox_->Wakeup(); }

}  // namespace plat
