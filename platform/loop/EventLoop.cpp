#include "platform/loop/EventLoop.h"

#include <errno.h>
#include <pthread.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <climits>
#include <stdexcept>
#include <system_error>

namespace plat {

namespace {

thread_local EventLoop* tCurrent = nullptr;

// epoll tags of the loop's own descriptors; watches are numbered from 1.
constexpr std::uint64_t kWakeTag = 0;
constexpr std::uint64_t kSignalTag = UINT64_MAX;

constexpr int kSources = 3;
constexpr std::size_t kBatch = 64;
// Below this many cancelled entries the schedule is not worth compacting.
constexpr std::size_t kCompactFloor = 64;

// Longer delays are cut to this one (a century), so that no deadline
// overflows the clock.
constexpr std::chrono::milliseconds kLongestDelay = std::chrono::hours(24 * 365 * 100);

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

std::uint32_t ToEpoll(unsigned events) {
  std::uint32_t e = 0;
  if (events & EventLoop::Readable) e |= EPOLLIN;
  if (events & EventLoop::Writable) e |= EPOLLOUT;
  return e;
}

unsigned FromEpoll(std::uint32_t e) {
  unsigned r = 0;
  if (e & EPOLLIN) r |= EventLoop::Readable;
  if (e & EPOLLOUT) r |= EventLoop::Writable;
  if (e & EPOLLERR) r |= EventLoop::Error;
  if (e & EPOLLHUP) r |= EventLoop::HangUp;
  return r;
}

// What a watch with interest `events` may be told about.
unsigned Reportable(unsigned events) {
  return (events & (EventLoop::Readable | EventLoop::Writable)) | EventLoop::Error | EventLoop::HangUp;
}

// Milliseconds from now until `t`, rounded up so that a sleep never ends
// before `t`; 0 when `t` has passed.
int MillisecondsUntil(std::chrono::steady_clock::time_point t) {
  auto left = t - std::chrono::steady_clock::now();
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
    if (!handler) throw;
    auto keep = handler;
    (*keep)(std::current_exception());
  }
}

// Counts a nested pump for as long as it runs.
class NestingScope {
 public:
  explicit NestingScope(int& depth) : depth_(depth) { ++depth_; }
  ~NestingScope() { --depth_; }
  NestingScope(const NestingScope&) = delete;
  NestingScope& operator=(const NestingScope&) = delete;

 private:
  int& depth_;
};

}  // namespace

EventLoop::EventLoop() : owner_(std::this_thread::get_id()) {
  if (tCurrent) throw std::logic_error("EventLoop: this thread already has an event loop");
  sigemptyset(&signalSet_);
  sigemptyset(&blockedByLoop_);
  epoll_ = epoll_create1(EPOLL_CLOEXEC);
  if (epoll_ < 0) ThrowErrno("epoll_create1");
  wakeFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (wakeFd_ < 0) {
    int e = errno;
    close(epoll_);
    throw std::system_error(e, std::system_category(), "eventfd");
  }
  try {
    AddOwnDescriptor(epoll_, wakeFd_, kWakeTag);
  } catch (...) {
    close(epoll_);
    throw;
  }
  tCurrent = this;
}

EventLoop::~EventLoop() {
  assert(IsOwnerThread());
  if (signalFd_ >= 0) {
    close(signalFd_);
    // Occurrences still pending would strike with their default action as
    // soon as they are unblocked: the loop that meant to handle them is gone.
    timespec zero{};
    while (sigtimedwait(&blockedByLoop_, nullptr, &zero) > 0) {
    }
    pthread_sigmask(SIG_UNBLOCK, &blockedByLoop_, nullptr);
  }
  close(wakeFd_);
  close(epoll_);
  if (tCurrent == this) tCurrent = nullptr;
}

EventLoop* EventLoop::Current() { return tCurrent; }

// --- Any thread ----------------------------------------------------------

void EventLoop::Post(std::function<void()> item) {
  if (!item) throw std::invalid_argument("EventLoop::Post: empty item");
  {
    std::lock_guard lock(mutex_);
    posted_.push_back(std::move(item));
  }
  Signal();
}

void EventLoop::PostQuit(int exitCode) {
  {
    std::lock_guard lock(mutex_);
    if (!quit_.load(std::memory_order_relaxed)) exitCode_ = exitCode;
    quit_.store(true, std::memory_order_release);
  }
  Signal();
}

void EventLoop::Wakeup() {
  wakeRequested_.store(true, std::memory_order_release);
  Signal();
}

int EventLoop::ExitCode() const {
  std::lock_guard lock(mutex_);
  return exitCode_;
}

void EventLoop::Signal() {
  std::uint64_t one = 1;
  // EAGAIN means the counter is already far from zero: the loop is awake.
  if (write(wakeFd_, &one, sizeof one) < 0) {
  }
}

// --- Timers --------------------------------------------------------------

EventLoop::TimerId EventLoop::AddTimer(std::chrono::milliseconds delay, std::function<void()> fn, bool repeat) {
  assert(IsOwnerThread());
  if (!fn) throw std::invalid_argument("EventLoop::AddTimer: empty callback");
  delay = std::clamp(delay, delay.zero(), kLongestDelay);
  TimerId id{nextTimer_++};
  Timer& t = timers_[static_cast<std::uint64_t>(id)];
  t.fn = std::make_shared<std::function<void()>>(std::move(fn));
  t.period = delay;
  t.repeat = repeat;
  Schedule(id, t, Clock::now() + delay);
  return id;
}

void EventLoop::Schedule(TimerId id, Timer& t, Clock::time_point due) {
  t.sequence = nextSequence_++;
  schedule_.push_back(Scheduled{due, t.sequence, id});
  std::push_heap(schedule_.begin(), schedule_.end());
}

void EventLoop::CancelTimer(TimerId id) {
  assert(IsOwnerThread());
  if (timers_.erase(static_cast<std::uint64_t>(id)) == 0) return;
  // The entry of a timer that is firing has already left the schedule; any
  // other one stays there, stale, until it comes up or the schedule is
  // compacted (a time-out re-armed on every read must not make it grow).
  ++staleEntries_;
  if (staleEntries_ > kCompactFloor && staleEntries_ > timers_.size()) {
    std::erase_if(schedule_, [this](const Scheduled& s) {
      auto it = timers_.find(static_cast<std::uint64_t>(s.id));
      return it == timers_.end() || it->second.sequence != s.sequence;
    });
    std::make_heap(schedule_.begin(), schedule_.end());
    staleEntries_ = 0;
  }
}

const EventLoop::Scheduled* EventLoop::NextTimer() {
  while (!schedule_.empty()) {
    const Scheduled& top = schedule_.front();
    auto it = timers_.find(static_cast<std::uint64_t>(top.id));
    if (it != timers_.end() && it->second.sequence == top.sequence) return &top;
    std::pop_heap(schedule_.begin(), schedule_.end());
    schedule_.pop_back();
    if (staleEntries_ > 0) --staleEntries_;
  }
  return nullptr;
}

bool EventLoop::TimerDue() {
  const Scheduled* next = NextTimer();
  return next && next->due <= Clock::now();
}

void EventLoop::DispatchTimer() {
  Scheduled fired = schedule_.front();
  std::pop_heap(schedule_.begin(), schedule_.end());
  schedule_.pop_back();
  auto it = timers_.find(static_cast<std::uint64_t>(fired.id));
  auto fn = it->second.fn;  // survives a cancel from inside the callback
  if (it->second.repeat) {
    Clock::time_point next = fired.due + it->second.period;
    Clock::time_point now = Clock::now();
    if (next <= now) next = now + it->second.period;
    Schedule(fired.id, it->second, next);
  } else {
    timers_.erase(it);
  }
  Guarded(onException_, [&] { (*fn)(); });
}

// --- Descriptors ---------------------------------------------------------

EventLoop::WatchId EventLoop::Watch(int fd, unsigned events, std::function<void(unsigned readyEvents)> fn) {
  assert(IsOwnerThread());
  if (!fn) throw std::invalid_argument("EventLoop::Watch: empty callback");
  WatchId id{nextWatch_++};
  epoll_event ev{};
  ev.events = ToEpoll(events);
  ev.data.u64 = static_cast<std::uint64_t>(id);
  if (epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &ev) < 0) ThrowErrno("EventLoop::Watch");
  watches_.emplace(static_cast<std::uint64_t>(id),
                   WatchEntry{fd, events, std::make_shared<std::function<void(unsigned)>>(std::move(fn))});
  return id;
}

void EventLoop::ModifyWatch(WatchId id, unsigned events) {
  assert(IsOwnerThread());
  auto it = watches_.find(static_cast<std::uint64_t>(id));
  if (it == watches_.end()) return;
  epoll_event ev{};
  ev.events = ToEpoll(events);
  ev.data.u64 = static_cast<std::uint64_t>(id);
  if (epoll_ctl(epoll_, EPOLL_CTL_MOD, it->second.fd, &ev) < 0) ThrowErrno("EventLoop::ModifyWatch");
  it->second.events = events;
  for (Ready& r : ready_)
    if (r.id == id) r.events &= Reportable(events);
  std::erase_if(ready_, [](const Ready& r) { return r.events == 0; });
}

void EventLoop::Unwatch(WatchId id) {
  assert(IsOwnerThread());
  auto it = watches_.find(static_cast<std::uint64_t>(id));
  if (it == watches_.end()) return;
  // Fails only if the descriptor was closed first, which already removed it.
  epoll_ctl(epoll_, EPOLL_CTL_DEL, it->second.fd, nullptr);
  watches_.erase(it);
  std::erase_if(ready_, [id](const Ready& r) { return r.id == id; });
}

void EventLoop::PollDescriptors(int timeoutMs) {
  // Level-triggered: polling again before the collected readiness has been
  // dispatched would report the same descriptors twice.
  assert(ready_.empty());
  epoll_event events[kBatch];
  int n = epoll_wait(epoll_, events, static_cast<int>(kBatch), timeoutMs);
  if (n < 0) {
    if (errno == EINTR) return;
    ThrowErrno("epoll_wait");
  }
  for (int i = 0; i < n; ++i) {
    std::uint64_t tag = events[i].data.u64;
    if (tag == kWakeTag) {
      DrainWakeups();
    } else if (tag == kSignalTag) {
      DrainSignals();
    } else if (auto it = watches_.find(tag); it != watches_.end()) {
      unsigned ready = FromEpoll(events[i].events) & Reportable(it->second.events);
      if (ready) ready_.push_back(Ready{WatchId{tag}, ready});
    }
  }
}

void EventLoop::DispatchDescriptor() {
  Ready r = ready_.front();
  ready_.pop_front();
  auto fn = watches_.at(static_cast<std::uint64_t>(r.id)).fn;  // survives an Unwatch from inside
  Guarded(onException_, [&] { (*fn)(r.events); });
}

void EventLoop::DrainWakeups() {
  std::uint64_t count;
  if (read(wakeFd_, &count, sizeof count) < 0) {
  }
}

// --- Signals -------------------------------------------------------------

void EventLoop::QuitOnSignals(std::initializer_list<int> signals) {
  assert(IsOwnerThread());
  sigset_t add;
  sigemptyset(&add);
  for (int s : signals)
    if (sigaddset(&add, s) < 0) throw std::invalid_argument("EventLoop::QuitOnSignals: not a signal");
  sigset_t before;
  if (int e = pthread_sigmask(SIG_BLOCK, &add, &before); e != 0)
    throw std::system_error(e, std::system_category(), "pthread_sigmask");
  for (int s : signals) {
    if (!sigismember(&before, s)) sigaddset(&blockedByLoop_, s);
    sigaddset(&signalSet_, s);
  }
  int fd = signalfd(signalFd_, &signalSet_, SFD_NONBLOCK | SFD_CLOEXEC);
  if (fd < 0) ThrowErrno("signalfd");
  if (signalFd_ < 0) {
    AddOwnDescriptor(epoll_, fd, kSignalTag);
    signalFd_ = fd;
  }
}

void EventLoop::DrainSignals() {
  signalfd_siginfo info;
  bool caught = false;
  while (read(signalFd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) caught = true;
  if (caught) PostQuit(0);
}

// --- Pumping -------------------------------------------------------------

bool EventLoop::PostedWaiting() {
  std::lock_guard lock(mutex_);
  return !posted_.empty();
}

bool EventLoop::HasPending() {
  assert(IsOwnerThread());
  if (PostedWaiting() || TimerDue() || !ready_.empty()) return true;
  PollDescriptors(0);
  return !ready_.empty();
}

bool EventLoop::DispatchOne() {
  for (int k = 0; k < kSources; ++k) {
    int source = (turn_ + k) % kSources;
    switch (static_cast<Source>(source)) {
      case Source::Posted: {
        std::function<void()> item;
        {
          std::lock_guard lock(mutex_);
          if (posted_.empty()) break;
          item = std::move(posted_.front());
          posted_.pop_front();
        }
        turn_ = (source + 1) % kSources;
        Guarded(onException_, item);
        return true;
      }
      case Source::Timer:
        if (!TimerDue()) break;
        turn_ = (source + 1) % kSources;
        DispatchTimer();
        return true;
      case Source::Descriptor:
        if (ready_.empty()) PollDescriptors(0);
        if (ready_.empty()) break;
        turn_ = (source + 1) % kSources;
        DispatchDescriptor();
        return true;
    }
  }
  return false;
}

void EventLoop::Wait(std::optional<Clock::time_point> deadline) {
  for (;;) {
    if (Terminated() || wakeRequested_.exchange(false, std::memory_order_acq_rel)) return;
    if (PostedWaiting() || !ready_.empty()) return;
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

void EventLoop::SetIdleHandler(std::function<void(bool& done)> idle) {
  assert(IsOwnerThread());
  idle_ = idle ? std::make_shared<std::function<void(bool&)>>(std::move(idle)) : nullptr;
}

void EventLoop::SetExceptionHandler(std::function<void(std::exception_ptr)> handler) {
  assert(IsOwnerThread());
  onException_ = handler ? std::make_shared<std::function<void(std::exception_ptr)>>(std::move(handler)) : nullptr;
}

void EventLoop::HandleMessage() {
  assert(IsOwnerThread());
  if (DispatchOne()) return;
  bool done = true;
  if (auto idle = idle_) Guarded(onException_, [&] { (*idle)(done); });
  if (done) Wait(std::nullopt);
}

int EventLoop::Run() {
  assert(IsOwnerThread());
  while (!Terminated()) HandleMessage();
  return ExitCode();
}

bool EventLoop::RunUntil(std::function<bool()> predicate, std::optional<std::chrono::milliseconds> timeout) {
  assert(IsOwnerThread());
  if (!predicate) throw std::invalid_argument("EventLoop::RunUntil: empty predicate");
  NestingScope scope(nesting_);
  std::optional<Clock::time_point> deadline;
  if (timeout) deadline = Clock::now() + std::min(*timeout, kLongestDelay);
  for (;;) {
    if (predicate()) return true;
    if (Terminated()) return false;
    if (deadline && Clock::now() >= *deadline) return false;
    if (!DispatchOne()) Wait(deadline);
  }
}

void EventLoop::ProcessPending() {
  assert(IsOwnerThread());
  NestingScope scope(nesting_);
  while (!Terminated() && DispatchOne()) {
  }
}

}  // namespace plat
