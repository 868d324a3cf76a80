#include "platform/loop/EventLoop.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace plat {
namespace {

using namespace std::chrono_literals;

// Only a guard against a hung test: a loop that works never gets there.
constexpr auto kGuard = 30s;

// Ends the loop with a recognisable code if the test hangs.
constexpr int kGuardExit = -99;
void ArmGuard(EventLoop& loop) {
  loop.AddTimer(kGuard, [&loop] { loop.PostQuit(kGuardExit); }, false);
}

// A pipe whose ends close with the test.
class Pipe {
 public:
  Pipe() {
    if (pipe2(fds_.data(), O_NONBLOCK | O_CLOEXEC) != 0) throw std::runtime_error("pipe2");
  }
  ~Pipe() {
    CloseWriter();
    if (fds_[0] >= 0) close(fds_[0]);
  }
  int reader() const { return fds_[0]; }
  int writer() const { return fds_[1]; }
  void Put(char c) { ASSERT_EQ(write(fds_[1], &c, 1), 1); }
  char Take() {
    char c = 0;
    EXPECT_EQ(read(fds_[0], &c, 1), 1);
    return c;
  }
  void CloseWriter() {
    if (fds_[1] >= 0) close(fds_[1]);
    fds_[1] = -1;
  }

 private:
  std::array<int, 2> fds_{-1, -1};
};

// Two connected stream sockets, closed with the test: a local socket pair or
// a TCP connection over the loopback interface.
class Connection {
 public:
  enum Kind { Local, Tcp };
  explicit Connection(Kind kind) {
    if (kind == Local) {
      if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fds_.data()) != 0)
        throw std::runtime_error("socketpair");
      return;
    }
    int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    auto* sa = reinterpret_cast<sockaddr*>(&addr);
    if (listener < 0 || bind(listener, sa, len) != 0 || listen(listener, 1) != 0 ||
        getsockname(listener, sa, &len) != 0)
      throw std::runtime_error("listen");
    fds_[1] = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fds_[1] < 0 || connect(fds_[1], sa, len) != 0) throw std::runtime_error("connect");
    fds_[0] = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    close(listener);
    if (fds_[0] < 0) throw std::runtime_error("accept");
  }
  ~Connection() {
    for (int fd : fds_)
      if (fd >= 0) close(fd);
  }
  int mine() const { return fds_[0]; }
  int peer() const { return fds_[1]; }
  void PeerSends(char c) { ASSERT_EQ(send(fds_[1], &c, 1, MSG_NOSIGNAL), 1); }
  void PeerShutsDownSending() { ASSERT_EQ(shutdown(fds_[1], SHUT_WR), 0); }
  void PeerCloses() {
    close(fds_[1]);
    fds_[1] = -1;
  }

 private:
  std::array<int, 2> fds_{-1, -1};
};

TEST(EventLoop, PostedItemsRunInPostingOrderOnePerTurn) {
  EventLoop loop;
  std::string ran;
  for (char c : std::string("abcde")) loop.Post([&ran, c] { ran += c; });
  loop.HandleMessage();
  EXPECT_EQ(ran, "a");
  loop.HandleMessage();
  EXPECT_EQ(ran, "ab");
  loop.Post([&loop] { loop.PostQuit(5); });
  EXPECT_EQ(loop.Run(), 5);
  EXPECT_EQ(ran, "abcde");
  EXPECT_TRUE(loop.Terminated());
}

TEST(EventLoop, ItemsPostedFromOtherThreadsAllRunInTheirOrder) {
  constexpr int kThreads = 4;
  constexpr int kItems = 500;
  EventLoop loop;
  ArmGuard(loop);
  std::array<std::vector<int>, kThreads> seen;
  int total = 0;
  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t)
    posters.emplace_back([&, t] {
      for (int i = 0; i < kItems; ++i)
        loop.Post([&, t, i] {
          EXPECT_TRUE(loop.IsOwnerThread());
          seen[t].push_back(i);
          if (++total == kThreads * kItems) loop.PostQuit(1);
        });
    });
  int code = loop.Run();
  for (auto& p : posters) p.join();
  EXPECT_EQ(code, 1);
  std::vector<int> expected(kItems);
  for (int i = 0; i < kItems; ++i) expected[i] = i;
  for (const auto& s : seen) EXPECT_EQ(s, expected);
}

// The owner thread's first posts take no lock; once another thread has
// posted, posting order still holds across both.
TEST(EventLoop, OwnerPostsBeforeAndAfterAnotherThreadsKeepTheirOrder) {
  EventLoop loop;
  std::string ran;
  loop.Post([&] { ran += 'a'; });
  loop.Post([&] { ran += 'N'; }, EventLoop::NotNestable);
  std::thread([&] { loop.Post([&] { ran += 'b'; }); }).join();
  loop.Post([&] { ran += 'c'; });
  loop.GetPoster().Post([&] { ran += 'd'; });
  loop.Post([&] {
    ran += '|';
    loop.Post([&] { ran += 'M'; }, EventLoop::NotNestable);
    loop.Post([&] { ran += 'e'; });
    loop.ProcessPending();
  });
  while (loop.HasPending()) loop.HandleMessage();
  EXPECT_EQ(ran, "aNbcd|eM");
}

TEST(EventLoop, QuitFromAnotherThreadEndsABlockedRunWithItsCode) {
  EventLoop loop;
  ArmGuard(loop);
  std::thread other([&] { loop.PostQuit(42); });
  EXPECT_EQ(loop.Run(), 42);
  other.join();
  EXPECT_TRUE(loop.Terminated());
}

TEST(EventLoop, FirstQuitCodeWins) {
  EventLoop loop;
  loop.PostQuit(3);
  loop.PostQuit(4);
  EXPECT_EQ(loop.Run(), 3);
}

TEST(EventLoop, WakeupFromAnotherThreadEndsABlockedWait) {
  EventLoop loop;
  bool idled = false;
  loop.SetIdleHandler([&](bool&) { idled = true; });
  std::thread other([&] { loop.Wakeup(); });
  loop.HandleMessage();  // hangs if the wake-up is lost
  other.join();
  EXPECT_TRUE(idled);
  EXPECT_FALSE(loop.HasPending());
}

TEST(EventLoop, CurrentIsTheLoopOfTheCallingThread) {
  EXPECT_EQ(EventLoop::Current(), nullptr);
  {
    EventLoop loop;
    EXPECT_EQ(EventLoop::Current(), &loop);
    EventLoop* seenElsewhere = &loop;
    std::thread([&] { seenElsewhere = EventLoop::Current(); }).join();
    EXPECT_EQ(seenElsewhere, nullptr);
    EXPECT_THROW(EventLoop second, std::logic_error);
    EXPECT_EQ(EventLoop::Current(), &loop);
  }
  EXPECT_EQ(EventLoop::Current(), nullptr);
}

TEST(EventLoop, TimerFires) {
  EventLoop loop;
  ArmGuard(loop);
  loop.AddTimer(5ms, [&] { loop.PostQuit(7); }, false);
  EXPECT_EQ(loop.Run(), 7);
}

TEST(EventLoop, TimersFireInOrderOfTheirDelays) {
  EventLoop loop;
  ArmGuard(loop);
  std::string fired;
  loop.AddTimer(20ms, [&] { fired += 'c'; loop.PostQuit(); }, false);
  loop.AddTimer(0ms, [&] { fired += 'a'; }, false);
  loop.AddTimer(5ms, [&] { fired += 'b'; }, false);
  loop.Run();
  EXPECT_EQ(fired, "abc");
}

TEST(EventLoop, RepeatingTimerFiresSeveralTimesAndCancelsItself) {
  EventLoop loop;
  ArmGuard(loop);
  int count = 0;
  EventLoop::TimerId id{};
  id = loop.AddTimer(1ms, [&] {
    if (++count == 3) {
      loop.CancelTimer(id);
      // Long enough for several more turns of a timer that was not cancelled.
      loop.AddTimer(30ms, [&] { loop.PostQuit(); }, false);
    }
  }, true);
  loop.Run();
  EXPECT_EQ(count, 3);
}

// A repeating timer whose callback waits in a nested pump longer than its
// period: the turns due meanwhile are skipped, never run inside the
// callback (nor with an empty one), and the timer goes on afterwards.
TEST(EventLoop, ARepeatingTimerIsNotReenteredByAPumpNestedInItsCallback) {
  EventLoop loop;
  ArmGuard(loop);
  std::vector<std::exception_ptr> exceptions;
  loop.SetExceptionHandler([&](std::exception_ptr e) { exceptions.push_back(e); });
  int calls = 0, running = 0, deepest = 0;
  bool waited = false;
  loop.AddTimer(1ms, [&] {
    ++calls;
    deepest = std::max(deepest, ++running);
    if (calls == 1) {
      // Ends three periods later at the earliest: the timer is due in it.
      bool later = false;
      loop.AddTimer(3ms, [&] { later = true; }, false);
      waited = loop.RunUntil([&] { return later; }, kGuard);
    }
    --running;
    if (calls == 2) loop.PostQuit();
  }, true);
  loop.Run();
  EXPECT_TRUE(waited);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(deepest, 1);
  EXPECT_TRUE(exceptions.empty());
}

// A repeating timer whose callback threw keeps its callback for its next
// turns.
TEST(EventLoop, ARepeatingTimerWhoseCallbackThrewFiresAgain) {
  EventLoop loop;
  ArmGuard(loop);
  int calls = 0;
  loop.AddTimer(1ms, [&] {
    if (++calls == 1) throw std::runtime_error("first turn");
    loop.PostQuit();
  }, true);
  EXPECT_THROW(loop.Run(), std::runtime_error);
  loop.Run();
  EXPECT_EQ(calls, 2);
}

TEST(EventLoop, CancelledTimerNeverFires) {
  EventLoop loop;
  ArmGuard(loop);
  bool fired = false;
  auto id = loop.AddTimer(0ms, [&] { fired = true; }, false);
  loop.CancelTimer(id);
  loop.CancelTimer(id);  // twice is harmless
  EXPECT_FALSE(loop.HasPending());
  // Many cancelled timers: the schedule stays sound after it compacts.
  for (int i = 0; i < 300; ++i) loop.CancelTimer(loop.AddTimer(1h, [&] { fired = true; }, false));
  loop.AddTimer(1ms, [&] { loop.PostQuit(); }, false);
  loop.Run();
  EXPECT_FALSE(fired);
}

TEST(EventLoop, HugeDelaysAreAccepted) {
  EventLoop loop;
  loop.AddTimer(std::chrono::milliseconds::max(), [] {}, true);
  EXPECT_FALSE(loop.HasPending());
  bool reply = false;
  loop.Post([&] { reply = true; });
  EXPECT_TRUE(loop.RunUntil([&] { return reply; }, std::chrono::milliseconds::max()));
}

TEST(EventLoop, OneShotTimerMayCancelItselfFromItsCallback) {
  EventLoop loop;
  EventLoop::TimerId id{};
  int count = 0;
  id = loop.AddTimer(0ms, [&] { ++count; loop.CancelTimer(id); }, false);
  loop.HandleMessage();
  EXPECT_EQ(count, 1);
  EXPECT_FALSE(loop.HasPending());
}

TEST(EventLoop, ReadablePipeRunsItsCallback) {
  EventLoop loop;
  ArmGuard(loop);
  Pipe p;
  unsigned got = 0;
  char byte = 0;
  auto id = loop.Watch(p.reader(), EventLoop::Readable, [&](unsigned ready) {
    got = ready;
    byte = p.Take();
    loop.PostQuit();
  });
  EXPECT_FALSE(loop.HasPending());
  std::thread writer([&] { p.Put('x'); });
  loop.Run();
  writer.join();
  EXPECT_EQ(got, EventLoop::Readable);
  EXPECT_EQ(byte, 'x');
  loop.Unwatch(id);
}

// What a watched pipe end reports, case by case.
struct ReadinessCase {
  const char* name;
  bool watchWriter;
  unsigned interest;
  bool closeWriter;
  unsigned expected;
};

TEST(EventLoop, ReportsTheReadinessOfAPipeEnd) {
  const ReadinessCase cases[] = {
      {"writer has room", true, EventLoop::Writable, false, EventLoop::Writable},
      {"writer has room, both asked", true, EventLoop::Readable | EventLoop::Writable, false,
       EventLoop::Writable},
      {"reader whose writer closed", false, EventLoop::Readable, true, EventLoop::HangUp},
      {"hang-up reported without interest", false, 0, true, EventLoop::HangUp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EventLoop loop;
    Pipe p;
    if (c.closeWriter) p.CloseWriter();
    unsigned got = 0;
    auto id = loop.Watch(c.watchWriter ? p.writer() : p.reader(), c.interest, [&](unsigned ready) { got = ready; });
    loop.HandleMessage();
    EXPECT_EQ(got, c.expected);
    loop.Unwatch(id);
  }
}

TEST(EventLoop, ModifyWatchChangesWhatIsReported) {
  EventLoop loop;
  Pipe p;
  unsigned got = 0;
  auto id = loop.Watch(p.writer(), EventLoop::Readable, [&](unsigned ready) { got = ready; });
  EXPECT_FALSE(loop.HasPending());  // a writer is never readable
  loop.ModifyWatch(id, EventLoop::Writable);
  EXPECT_TRUE(loop.HasPending());
  // Readiness collected but not dispatched is narrowed to the new interest.
  loop.ModifyWatch(id, EventLoop::Readable);
  EXPECT_FALSE(loop.HasPending());
  loop.ModifyWatch(id, EventLoop::Writable);
  loop.HandleMessage();
  EXPECT_EQ(got, EventLoop::Writable);
  loop.Unwatch(id);
}

// A watch added later, case by case: what its callback hears once the loop
// has polled.
struct WatchLaterCase {
  const char* name;
  bool writer;       // watches the writing end (else the reading end, with a byte to read)
  unsigned interest;
  unsigned changedTo;  // ModifyWatch before the poll (0: none)
  bool unwatch;        // unwatched before the poll
  bool regularFile;    // a descriptor epoll refuses
  std::vector<unsigned> expected;  // what each of two turns reports
};

TEST(EventLoop, WatchLaterReportsFromTheNextPoll) {
  const WatchLaterCase cases[] = {
      {"readable reader", false, EventLoop::Readable, 0, false, false, {EventLoop::Readable, EventLoop::Readable}},
      {"interest changed before the poll", true, EventLoop::Readable, EventLoop::Writable, false, false,
       {EventLoop::Writable, EventLoop::Writable}},
      {"unwatched before the poll", false, EventLoop::Readable, 0, true, false, {}},
      {"refused by the kernel, told once", false, EventLoop::Readable, 0, false, true,
       {EventLoop::Error | EventLoop::HangUp}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EventLoop loop;
    Pipe p;
    p.Put('x');
    FILE* fichier = c.regularFile ? std::tmpfile() : nullptr;
    const int fd = fichier ? fileno(fichier) : c.writer ? p.writer() : p.reader();
    std::vector<unsigned> got;
    auto id = loop.WatchLater(fd, c.interest, [&](unsigned ready) { got.push_back(ready); });
    if (c.changedTo) loop.ModifyWatch(id, c.changedTo);
    if (c.unwatch) loop.Unwatch(id);
    for (int turn = 0; turn < 2 && loop.HasPending(); ++turn) loop.HandleMessage();
    EXPECT_EQ(got, c.expected);
    loop.Unwatch(id);
    if (fichier) std::fclose(fichier);
  }
}

TEST(EventLoop, UnwatchInsideACallbackSuppressesTheOtherOfTheSameBatch) {
  EventLoop loop;
  Pipe a, b;
  a.Put('a');
  b.Put('b');
  int calls = 0;
  EventLoop::WatchId ida{}, idb{};
  ida = loop.Watch(a.reader(), EventLoop::Readable, [&](unsigned) {
    ++calls;
    a.Take();
    loop.Unwatch(idb);
  });
  idb = loop.Watch(b.reader(), EventLoop::Readable, [&](unsigned) {
    ++calls;
    b.Take();
    loop.Unwatch(ida);
  });
  ASSERT_TRUE(loop.HasPending());  // one poll collects both descriptors
  loop.HandleMessage();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(loop.HasPending());
  loop.SetIdleHandler([](bool& done) { done = false; });
  for (int i = 0; i < 3; ++i) loop.HandleMessage();
  EXPECT_EQ(calls, 1);
  loop.Unwatch(ida);
  loop.Unwatch(idb);
}

TEST(EventLoop, WatchingTheSameDescriptorTwiceIsRefused) {
  EventLoop loop;
  Pipe p;
  auto id = loop.Watch(p.reader(), EventLoop::Readable, [](unsigned) {});
  EXPECT_THROW(loop.Watch(p.reader(), EventLoop::Readable, [](unsigned) {}), std::system_error);
  loop.Unwatch(id);
}

TEST(EventLoop, SourcesTakeTurns) {
  EventLoop loop;
  Pipe p;
  p.Put('x');
  std::string ran;
  auto id = loop.Watch(p.reader(), EventLoop::Readable, [&](unsigned) { ran += 'd'; });
  std::function<void()> again = [&] { ran += 'p'; loop.Post(again); };
  loop.Post(again);
  loop.AddTimer(0ms, [&] { ran += 't'; }, false);
  for (int i = 0; i < 4; ++i) loop.HandleMessage();
  // A posted item that always posts another starves neither source.
  EXPECT_EQ(ran, "ptdp");
  loop.Unwatch(id);
}

TEST(EventLoop, HandleMessageCallsTheIdleHandlerOnlyWhenNothingIsWaiting) {
  EventLoop loop;
  int idles = 0;
  bool later = false;
  loop.SetIdleHandler([&](bool& done) {
    ++idles;
    EXPECT_TRUE(done);
    if (idles == 1) {
      done = false;  // returns at once, to be called again
    } else {
      loop.Post([&] { later = true; });  // done: waits for it without running it
    }
  });
  bool first = false;
  loop.Post([&] { first = true; });
  loop.HandleMessage();
  EXPECT_TRUE(first);
  EXPECT_EQ(idles, 0);
  loop.HandleMessage();
  EXPECT_EQ(idles, 1);
  loop.HandleMessage();
  EXPECT_EQ(idles, 2);
  EXPECT_FALSE(later);
  EXPECT_TRUE(loop.HasPending());
  loop.HandleMessage();
  EXPECT_TRUE(later);
  EXPECT_EQ(idles, 2);
}

TEST(EventLoop, NestedPumpReturnsTrueWhenItsPredicateHolds) {
  EventLoop loop;
  ArmGuard(loop);
  std::vector<int> depths;
  bool result = false;
  loop.Post([&] {
    bool reply = false;
    loop.Post([&] { depths.push_back(loop.NestingDepth()); });
    loop.AddTimer(1ms, [&] {
      depths.push_back(loop.NestingDepth());
      reply = true;
    }, false);
    result = loop.RunUntil([&] { return reply; }, kGuard);
    depths.push_back(loop.NestingDepth());
    loop.PostQuit(2);
  });
  EXPECT_EQ(loop.Run(), 2);
  EXPECT_TRUE(result);
  EXPECT_EQ(depths, (std::vector<int>{1, 1, 0}));
}

TEST(EventLoop, NestedPumpReturnsFalseWhenItsTimeoutPasses) {
  EventLoop loop;
  bool idled = false;
  loop.SetIdleHandler([&](bool&) { idled = true; });
  EXPECT_FALSE(loop.RunUntil([] { return false; }, 10ms));
  EXPECT_FALSE(idled);  // the idle handler does not run while nested
  EXPECT_FALSE(loop.Terminated());
}

// A pump nested in a shorter one (or in one with a limit, without its own)
// ends by the enclosing one's deadline, so the enclosing one ends by its own;
// one nested with a shorter limit keeps it, and the enclosing limit comes back
// once it has returned.
TEST(EventLoop, NestedPumpEndsByTheEnclosingDeadline) {
  using Clock = std::chrono::steady_clock;
  struct Cas {
    std::optional<std::chrono::milliseconds> inner;
    bool innerLonger;
  };
  for (const Cas& c : {Cas{std::chrono::minutes(10), true}, Cas{std::nullopt, true}, Cas{20ms, false}}) {
    EventLoop loop;
    std::optional<bool> inner;
    Clock::time_point innerEnd{};
    loop.AddTimer(1ms, [&] {
      inner = loop.RunUntil([] { return false; }, c.inner);
      innerEnd = Clock::now();
    }, false);
    const Clock::time_point start = Clock::now();
    EXPECT_FALSE(loop.RunUntil([] { return false; }, 300ms));
    const auto took = Clock::now() - start;
    EXPECT_EQ(inner, false);
    EXPECT_GE(took, 300ms);
    EXPECT_LT(took, 700ms);  // the ten-minute (or endless) inner wait did not hold it
    if (c.innerLonger) {
      EXPECT_GE(innerEnd - start, 300ms);
    } else {
      EXPECT_LT(innerEnd - start, 250ms);
    }
  }
}

TEST(EventLoop, QuitPostedWhileNestedEndsBothLevels) {
  EventLoop loop;
  ArmGuard(loop);
  std::optional<bool> inner;
  bool afterQuit = false;
  loop.Post([&] {
    loop.Post([&] {
      loop.PostQuit(9);
      loop.Post([&] { afterQuit = true; });
    });
    inner = loop.RunUntil([] { return false; }, std::nullopt);
  });
  EXPECT_EQ(loop.Run(), 9);
  EXPECT_EQ(inner, false);
  EXPECT_FALSE(afterQuit);  // "after the current item": nothing else ran
}

TEST(EventLoop, ProcessPendingRunsWhatIsWaitingWithoutSleeping) {
  EventLoop loop;
  std::string ran;
  loop.Post([&] {
    loop.Post([&] { ran += 'b'; });
    loop.Post([&] { ran += std::to_string(loop.NestingDepth()); });
    loop.ProcessPending();
    ran += 'c';
  });
  loop.Post([&] { ran += 'a'; });
  loop.HandleMessage();
  EXPECT_EQ(ran, "ab1c");
  EXPECT_FALSE(loop.HasPending());
}

TEST(EventLoop, ExceptionsGoToTheHandlerAndTheLoopGoesOn) {
  EventLoop loop;
  std::vector<std::string> caught;
  loop.SetExceptionHandler([&](std::exception_ptr e) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& x) {
      caught.push_back(x.what());
    }
  });
  loop.Post([] { throw std::runtime_error("posted"); });
  loop.AddTimer(0ms, [] { throw std::runtime_error("timer"); }, false);
  loop.Post([&] { loop.PostQuit(4); });
  EXPECT_EQ(loop.Run(), 4);
  EXPECT_EQ(caught, (std::vector<std::string>{"posted", "timer"}));
}

TEST(EventLoop, ExceptionsLeaveRunWithoutAHandler) {
  EventLoop loop;
  loop.Post([] { throw std::runtime_error("boom"); });
  loop.Post([&] { loop.PostQuit(1); });
  EXPECT_THROW(loop.Run(), std::runtime_error);
  EXPECT_FALSE(loop.Terminated());
  EXPECT_EQ(loop.Run(), 1);  // the loop is still usable
}

TEST(EventLoop, ExceptionsLeaveANestedPumpAndRestoreTheDepth) {
  EventLoop loop;
  loop.Post([] { throw std::runtime_error("nested"); });
  EXPECT_THROW(loop.RunUntil([] { return false; }, kGuard), std::runtime_error);
  EXPECT_EQ(loop.NestingDepth(), 0);
}

TEST(EventLoop, QuitOnSignalsTurnsSigtermIntoQuit) {
  EventLoop loop;
  ArmGuard(loop);
  loop.QuitOnSignals({SIGTERM, SIGINT});
  loop.Post([] { raise(SIGTERM); });
  EXPECT_EQ(loop.Run(), 0);
  EXPECT_TRUE(loop.Terminated());
}

// A not-nestable watch whose descriptor stays ready (its data unread, or its
// peer gone) while an item waits in a nested pump.
struct NotNestableCase {
  const char* name;
  bool peerCloses;           // otherwise the peer sends a byte nobody reads
  bool collectedBeforehand;  // readiness already collected at the outer level
};

TEST(EventLoop, NotNestableWatchWaitsForTheOuterLevelWhileTheNestedPumpSleeps) {
  const NotNestableCase cases[] = {
      {"unread data", false, false},
      {"unread data collected before nesting", false, true},
      {"peer gone", true, false},
      {"peer gone, collected before nesting", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EventLoop loop;
    ArmGuard(loop);
    Connection conn(Connection::Local);
    if (c.peerCloses) {
      conn.PeerCloses();
    } else {
      conn.PeerSends('x');
    }
    int calls = 0;
    int depthSeen = -1;
    EventLoop::WatchId id{};
    id = loop.Watch(conn.mine(), EventLoop::Readable, [&](unsigned) {
      ++calls;
      depthSeen = loop.NestingDepth();
      loop.Unwatch(id);
      loop.PostQuit(3);
    }, EventLoop::NotNestable);
    int callsWhileNested = -1;
    int callsAfterNested = -1;
    EventLoop::Counters before, after;
    int nestableTicks = 0;
    loop.Post([&] {
      if (c.collectedBeforehand) {
        EXPECT_TRUE(loop.HasPending());
      }
      loop.AddTimer(20ms, [&] { ++nestableTicks; }, false);  // nestable things still run
      before = loop.CountersForTesting();
      EXPECT_FALSE(loop.RunUntil([&] { return calls > 0; }, 200ms));
      after = loop.CountersForTesting();
      callsWhileNested = calls;
      // Back at the outer level the descriptor is reported again; its
      // callback runs after this item.
      EXPECT_TRUE(loop.HasPending());
      callsAfterNested = calls;
    });
    EXPECT_EQ(loop.Run(), 3);
    EXPECT_EQ(callsWhileNested, 0);
    EXPECT_EQ(callsAfterNested, 0);
    EXPECT_EQ(nestableTicks, 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(depthSeen, 0);
    // It slept: a handful of polls in 200 ms (one per timer and time-out,
    // and the one that found the descriptor ready), not one per turn.
    EXPECT_LE(after.polls - before.polls, 5u);
    EXPECT_GE(after.blockingPolls - before.blockingPolls, 1u);
  }
}

TEST(EventLoop, NotNestableItemsWaitForTheOuterLevelAndRunFirstThere) {
  EventLoop loop;
  std::string ran;
  std::optional<bool> pendingWhileNested;
  EventLoop::Counters before, after;
  loop.Post([&] {
    loop.Post([&] { ran += 'N'; }, EventLoop::NotNestable);
    loop.Post([&] {
      ran += 'n';
      pendingWhileNested = loop.HasPending();
    });
    loop.ProcessPending();
    ran += '|';
    before = loop.CountersForTesting();
    EXPECT_FALSE(loop.RunUntil([] { return false; }, 30ms));
    after = loop.CountersForTesting();
    loop.Post([&] { ran += 'm'; });
  });
  loop.Post([&] { ran += 'o'; });
  while (loop.HasPending()) loop.HandleMessage();
  // 'o', posted before 'N', and 'n', posted after it, ran while nested; at
  // the outer level 'N' runs before 'm', posted after it.
  EXPECT_EQ(ran, "on|Nm");
  EXPECT_EQ(pendingWhileNested, false);
  EXPECT_LE(after.polls - before.polls, 4u);  // the waiting item did not keep the pump awake
}

TEST(EventLoop, AnIdleTurnAfterAnEmptyLookGoesToSleepWithoutLookingAgain) {
  // The application's loop asks whether anything waits, then handles a
  // message: with nothing waiting, the descriptors are looked at once
  // without waiting and once in the wait that follows.
  EventLoop loop;
  Pipe p;
  int calls = 0;
  auto id = loop.Watch(p.reader(), EventLoop::Readable, [&](unsigned) {
    ++calls;
    p.Take();
  });
  while (loop.HasPending()) loop.HandleMessage();
  loop.AddTimer(20ms, [] {}, false);
  const EventLoop::Counters before = loop.CountersForTesting();
  EXPECT_FALSE(loop.HasPending());
  loop.HandleMessage();  // sleeps until the timer is due
  const EventLoop::Counters after = loop.CountersForTesting();
  EXPECT_EQ(after.polls - before.polls, 2u);
  EXPECT_EQ(after.blockingPolls - before.blockingPolls, 1u);
  // What comes in after the empty look is still handled.
  while (loop.HasPending()) loop.HandleMessage();  // the timer fires
  EXPECT_FALSE(loop.HasPending());
  p.Put('x');
  for (int i = 0; i < 5 && calls == 0; ++i) loop.HandleMessage();
  EXPECT_EQ(calls, 1);
  loop.Unwatch(id);
}

TEST(EventLoop, PostsFromTheOwnerThreadWriteNoWakeUp) {
  constexpr int kItems = 200000;
  EventLoop loop;
  int ran = 0;
  loop.Post([&] {
    for (int i = 0; i < kItems; ++i) loop.Post([&] { ++ran; });
  });
  loop.HandleMessage();
  EventLoop::Counters between = loop.CountersForTesting();
  while (ran < kItems) loop.HandleMessage();
  EventLoop::Counters after = loop.CountersForTesting();
  EXPECT_EQ(after.wakeWrites, 0u);
  // While posted items keep it busy, the loop polls the descriptors only
  // every few turns.
  EXPECT_LE(after.polls - between.polls, static_cast<std::uint64_t>(kItems / 8));
  EXPECT_EQ(after.blockingPolls, 0u);
}

TEST(EventLoop, PostsFromAnotherThreadWriteOneWakeUpPerWake) {
  constexpr int kItems = 200000;
  EventLoop loop;
  ArmGuard(loop);
  int ran = 0;
  bool inOrder = true;
  std::thread poster([&] {
    for (int i = 0; i < kItems; ++i)
      loop.Post([&, i] {
        inOrder = inOrder && ran == i;
        if (++ran == kItems) loop.PostQuit(6);
      });
  });
  EXPECT_EQ(loop.Run(), 6);
  poster.join();
  EXPECT_TRUE(inOrder);
  EventLoop::Counters c = loop.CountersForTesting();
  // A write happens only when none is outstanding; each poll drains it.
  EXPECT_LE(c.wakeWrites, c.polls + 1);
  EXPECT_GE(c.wakeWrites, 1u);
}

// A timer restarted before it fired, with the delay it is restarted with.
struct RestartCase {
  const char* name;
  std::chrono::milliseconds first;
  std::chrono::milliseconds restarted;
};

TEST(EventLoop, RestartedTimerFiresOnceAtItsNewDeadline) {
  const RestartCase cases[] = {
      {"brought forward", std::chrono::hours(1), 20ms},
      {"pushed back", 10ms, 80ms},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EventLoop loop;
    ArmGuard(loop);
    int fired = 0;
    std::chrono::steady_clock::time_point restartedAt, firedAt;
    auto id = loop.AddTimer(c.first, [&] {
      ++fired;
      firedAt = std::chrono::steady_clock::now();
      // Long enough for the first deadline of the pushed-back case to pass again.
      loop.AddTimer(30ms, [&] { loop.PostQuit(); }, false);
    }, false);
    restartedAt = std::chrono::steady_clock::now();
    EXPECT_TRUE(loop.RestartTimer(id, c.restarted));
    loop.Run();
    EXPECT_EQ(fired, 1);
    EXPECT_GE(firedAt - restartedAt, c.restarted);
    EXPECT_FALSE(loop.RestartTimer(id, 1ms));  // a fired one-shot timer is gone
  }
}

TEST(EventLoop, RestartingARepeatingTimerChangesItsPeriod) {
  EventLoop loop;
  ArmGuard(loop);
  int count = 0;
  EventLoop::TimerId id{};
  id = loop.AddTimer(std::chrono::hours(1), [&] {
    if (++count == 3) {
      loop.CancelTimer(id);
      loop.PostQuit();
    }
  }, true);
  EXPECT_TRUE(loop.RestartTimer(id, 1ms));
  loop.Run();
  EXPECT_EQ(count, 3);
  EXPECT_FALSE(loop.RestartTimer(id, 1ms));                     // cancelled
  EXPECT_FALSE(loop.RestartTimer(EventLoop::TimerId{}, 1ms));  // unknown
  // A time-out pushed back again and again keeps the schedule small and sound.
  bool fired = false;
  auto timeout = loop.AddTimer(1h, [&] { fired = true; }, false);
  for (int i = 0; i < 1000; ++i) EXPECT_TRUE(loop.RestartTimer(timeout, 1h));
  EXPECT_TRUE(loop.RestartTimer(timeout, 0ms));
  loop.HandleMessage();
  EXPECT_TRUE(fired);
}

TEST(EventLoop, OneShotTimerCannotBeRestartedFromItsOwnCallback) {
  EventLoop loop;
  EventLoop::TimerId id{};
  std::optional<bool> restarted;
  id = loop.AddTimer(0ms, [&] { restarted = loop.RestartTimer(id, 0ms); }, false);
  loop.HandleMessage();
  EXPECT_EQ(restarted, false);
  EXPECT_FALSE(loop.HasPending());
}

// What a watched stream socket reports after its peer's shutdown or close.
struct HalfCloseCase {
  const char* name;
  Connection::Kind kind;
  unsigned interest;
  bool fullClose;
  unsigned expected;
};

TEST(EventLoop, ReportsAPeersHalfClose) {
  constexpr unsigned R = EventLoop::Readable, P = EventLoop::PeerClosed, H = EventLoop::HangUp;
  const HalfCloseCase cases[] = {
      {"local, shut down sending", Connection::Local, R | P, false, R | P},
      {"tcp, shut down sending", Connection::Tcp, R | P, false, R | P},
      {"tcp, only the half-close asked", Connection::Tcp, P, false, P},
      {"tcp, half-close not asked", Connection::Tcp, R, false, R},
      {"tcp, peer closed", Connection::Tcp, R | P, true, R | P},
      {"local, peer closed", Connection::Local, R | P, true, R | P | H},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EventLoop loop;
    Connection conn(c.kind);
    unsigned got = 0;
    auto id = loop.Watch(conn.mine(), c.interest, [&](unsigned ready) { got = ready; });
    EXPECT_FALSE(loop.HasPending());
    if (c.fullClose) {
      conn.PeerCloses();
    } else {
      conn.PeerShutsDownSending();
    }
    ASSERT_TRUE(loop.RunUntil([&] { return got != 0; }, kGuard));
    EXPECT_EQ(got, c.expected);
    loop.Unwatch(id);
  }
}

TEST(EventLoop, DescriptorsReadyAfterOnePollAreAllDispatchedBeforeTheNext) {
  constexpr int kPipes = 8;
  EventLoop loop;
  std::vector<std::unique_ptr<Pipe>> pipes;
  std::vector<EventLoop::WatchId> ids;
  std::vector<int> calls(kPipes, 0);
  for (int i = 0; i < kPipes; ++i) {
    pipes.push_back(std::make_unique<Pipe>());
    pipes[i]->Put('a');
    ids.push_back(loop.Watch(pipes[i]->reader(), EventLoop::Readable, [&, i](unsigned) {
      ++calls[i];
      pipes[i]->Take();
    }));
  }
  EventLoop::Counters before = loop.CountersForTesting();
  for (int i = 0; i < kPipes; ++i) loop.HandleMessage();
  EXPECT_EQ(loop.CountersForTesting().polls - before.polls, 1u);
  EXPECT_EQ(calls, std::vector<int>(kPipes, 1));
  for (auto id : ids) loop.Unwatch(id);
}

TEST(EventLoop, DescriptorReadyWhileTheIdleHandlerWorksInSlicesIsDispatchedNext) {
  EventLoop loop;
  Pipe p;
  int calls = 0;
  auto id = loop.Watch(p.reader(), EventLoop::Readable, [&](unsigned) {
    ++calls;
    p.Take();
  });
  int slices = 0;
  loop.SetIdleHandler([&](bool& done) {
    done = false;
    if (++slices == 3) p.Put('x');
  });
  for (int i = 0; i < 10 && calls == 0; ++i) loop.HandleMessage();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(slices, 3);
  loop.Unwatch(id);
}

TEST(EventLoop, ANewWatchOnAReusedDescriptorIsNotToldTheOldOnesReadiness) {
  EventLoop loop;
  auto a = std::make_unique<Pipe>();
  auto b = std::make_unique<Pipe>();
  a->Put('a');
  b->Put('b');
  std::string ran;
  EventLoop::WatchId ida{}, idb{};
  std::unique_ptr<Pipe> replacement;
  EventLoop::WatchId idr{};
  auto onReady = [&](char name) {
    ran += name;
    // The first one dispatched replaces the other by a new, empty pipe,
    // which the kernel is likely to give the same descriptor numbers.
    EventLoop::WatchId& other = name == 'a' ? idb : ida;
    std::unique_ptr<Pipe>& otherPipe = name == 'a' ? b : a;
    loop.Unwatch(other);
    otherPipe.reset();
    replacement = std::make_unique<Pipe>();
    idr = loop.Watch(replacement->reader(), EventLoop::Readable, [&](unsigned) { ran += 'r'; });
  };
  ida = loop.Watch(a->reader(), EventLoop::Readable, [&](unsigned) {
    if (ran.empty()) onReady('a');
  });
  idb = loop.Watch(b->reader(), EventLoop::Readable, [&](unsigned) {
    if (ran.empty()) onReady('b');
  });
  ASSERT_TRUE(loop.HasPending());  // one poll collects both descriptors
  loop.HandleMessage();
  EXPECT_EQ(ran.size(), 1u);
  // The remaining watch is still readable, the replacement is not.
  loop.HandleMessage();
  EXPECT_EQ(ran.size(), 1u);
  EXPECT_EQ(ran.find('r'), std::string::npos);
  loop.Unwatch(ida);
  loop.Unwatch(idb);
  loop.Unwatch(idr);
}

TEST(EventLoop, PostsThroughAPosterAreDroppedOnceTheLoopIsGone) {
  auto token = std::make_shared<int>(0);
  EventLoop::Poster poster;
  EXPECT_FALSE(poster.Post([token] {}));  // a default poster drops every post
  EXPECT_EQ(token.use_count(), 1);
  std::atomic<bool> stop{false};
  std::atomic<int> accepted{0};
  std::thread hammer;
  int ran = 0;
  {
    EventLoop loop;
    poster = loop.GetPoster();
    EventLoop::Poster copy = poster;
    // Posts through the poster run on the owner thread, in their order.
    EXPECT_TRUE(copy.Post([&] { ran = ran * 10 + 1; }));
    EXPECT_TRUE(copy.Post([&] { ran = ran * 10 + 2; }));
    loop.HandleMessage();
    loop.HandleMessage();
    EXPECT_EQ(ran, 12);
    // Posted and never run: destroyed with the loop.
    EXPECT_TRUE(poster.Post([token] {}));
    EXPECT_EQ(token.use_count(), 2);
    // Another thread goes on posting while the loop is destroyed.
    hammer = std::thread([copy = std::move(copy), token, &stop, &accepted] {
      while (!stop.load()) {
        if (!copy.Post([token] {})) break;
        accepted.fetch_add(1);
      }
    });
    while (accepted.load() < 100) std::this_thread::yield();
  }
  hammer.join();
  EXPECT_EQ(token.use_count(), 1);  // every item was destroyed, none leaked
  bool late = false;
  EXPECT_FALSE(poster.Post([&late] { late = true; }));
  EXPECT_FALSE(poster.Post([token] {}, EventLoop::NotNestable));
  EXPECT_FALSE(poster.PostQuit(1));
  EXPECT_FALSE(poster.Wakeup());
  EXPECT_FALSE(late);
  EXPECT_EQ(token.use_count(), 1);
  EXPECT_THROW(poster.Post({}), std::invalid_argument);
  stop = true;
}

TEST(EventLoop, PosterQuitEndsABlockedRun) {
  EventLoop loop;
  ArmGuard(loop);
  std::thread other([poster = loop.GetPoster()] { EXPECT_TRUE(poster.PostQuit(8)); });
  EXPECT_EQ(loop.Run(), 8);
  other.join();
}

TEST(EventLoop, EmptyCallbacksAreRefused) {
  EventLoop loop;
  EXPECT_THROW(loop.Post({}), std::invalid_argument);
  EXPECT_THROW(loop.AddTimer(1ms, {}, false), std::invalid_argument);
  EXPECT_THROW(loop.Watch(0, EventLoop::Readable, {}), std::invalid_argument);
  EXPECT_THROW(loop.RunUntil({}, 1ms), std::invalid_argument);
  EXPECT_THROW(loop.RunModal({}), std::invalid_argument);
  EXPECT_EQ(loop.ModalDepth(), 0);
}

// A dialog opened from an ordinary item at the outer level: the loop goes on
// as in `Run`. A not-nestable item and a not-nestable watch run inside it at
// depth 0, the idle handler runs, and the dialog ends when its answer comes.
TEST(EventLoop, ModalPumpAtTheOuterLevelServesWhatTheOuterLevelDoes) {
  EventLoop loop;
  ArmGuard(loop);
  Connection conn(Connection::Local);
  std::vector<std::string> events;
  auto note = [&](const std::string& what) {
    events.push_back(what + "@" + std::to_string(loop.NestingDepth()) + "/" + std::to_string(loop.ModalDepth()));
  };
  bool answered = false;
  int idles = 0;
  EventLoop::WatchId id{};
  id = loop.Watch(conn.mine(), EventLoop::Readable, [&](unsigned) {
    char c = 0;
    EXPECT_EQ(read(conn.mine(), &c, 1), 1);
    loop.Unwatch(id);
    note("watch");
  }, EventLoop::NotNestable);
  loop.SetIdleHandler([&](bool&) {
    ++idles;
    if (idles == 1) {
      note("idle");
      answered = true;  // the dialog's answer
    }
  });
  std::optional<bool> result;
  loop.Post([&] {
    loop.Post([&] { note("not-nestable"); }, EventLoop::NotNestable);
    conn.PeerSends('x');
    result = loop.RunModal([&] {
      // The idle handler runs only once nothing else waits.
      return answered;
    });
    note("closed");
    loop.PostQuit(4);
  });
  EXPECT_EQ(loop.Run(), 4);
  EXPECT_EQ(result, true);
  ASSERT_EQ(events.size(), 4u);
  // The item and the watch run in either order; both before the idle handler.
  EXPECT_TRUE((events[0] == "not-nestable@0/1" && events[1] == "watch@0/1") ||
              (events[0] == "watch@0/1" && events[1] == "not-nestable@0/1"))
      << events[0] << " " << events[1];
  EXPECT_EQ(events[2], "idle@0/1");
  EXPECT_EQ(events[3], "closed@0/0");
}

// A dialog opened from the idle handler does not call it again; the loop
// still serves its not-nestable items. Once the dialog is closed and the
// handler has returned, the handler runs again as before.
TEST(EventLoop, ModalPumpOpenedFromTheIdleHandlerDoesNotReenterIt) {
  EventLoop loop;
  ArmGuard(loop);
  int idles = 0;
  int deepest = 0;
  int inside = 0;
  std::string ran;
  std::optional<bool> result;
  loop.SetIdleHandler([&](bool& done) {
    ++inside;
    deepest = std::max(deepest, inside);
    ++idles;
    if (idles == 1) {
      bool answered = false;
      loop.Post([&] { ran += 'N'; }, EventLoop::NotNestable);
      loop.AddTimer(5ms, [&] {
        ran += 't';
        answered = true;
      }, false);
      result = loop.RunModal([&] { return answered; });
      ran += '|';
      done = false;  // called again on the next turn
    } else {
      loop.PostQuit(5);
    }
    --inside;
  });
  EXPECT_EQ(loop.Run(), 5);
  EXPECT_EQ(result, true);
  EXPECT_EQ(deepest, 1);
  EXPECT_EQ(idles, 2);
  EXPECT_EQ(ran, "Nt|");
}

// A dialog over a dialog at the outer level: nestable callbacks re-enter,
// both count in `ModalDepth()`, `NestingDepth()` stays 0, and the inner one
// may call the idle handler (it is not running).
TEST(EventLoop, ModalPumpsMayNestAtTheOuterLevel) {
  EventLoop loop;
  ArmGuard(loop);
  bool innerAnswered = false;
  bool outerAnswered = false;
  std::vector<int> idleModalDepths;
  loop.SetIdleHandler([&](bool&) {
    idleModalDepths.push_back(loop.ModalDepth());
    if (loop.ModalDepth() == 2) innerAnswered = true;
    if (loop.ModalDepth() == 1 && innerAnswered) outerAnswered = true;
  });
  std::vector<int> depths;
  loop.Post([&] {
    loop.Post([&] {
      depths.push_back(loop.NestingDepth());
      EXPECT_TRUE(loop.RunModal([&] { return innerAnswered; }));
    });
    EXPECT_TRUE(loop.RunModal([&] { return outerAnswered; }));
    depths.push_back(loop.ModalDepth());
    loop.PostQuit(6);
  });
  EXPECT_EQ(loop.Run(), 6);
  EXPECT_EQ(depths, (std::vector<int>{0, 0}));
  EXPECT_EQ(idleModalDepths, (std::vector<int>{2, 1}));
}

// Inside a nested pump (a synchronous order waiting for its reply) or inside
// a not-nestable callback (a request being served), a dialog follows the
// nested rules: not-nestable items wait, the idle handler does not run, and
// the enclosing wait's deadline ends it (false).
TEST(EventLoop, ModalPumpInsideANestedPumpFollowsTheNestedRules) {
  EventLoop loop;
  ArmGuard(loop);
  std::string ran;
  bool idled = false;
  loop.SetIdleHandler([&](bool&) { idled = true; });
  std::optional<bool> modal;
  std::optional<bool> enclosing;
  int depthInside = -1;
  loop.Post([&] {
    loop.Post([&] {
      loop.Post([&] { ran += 'N'; }, EventLoop::NotNestable);
      loop.Post([&] {
        ran += 'n';
        depthInside = loop.NestingDepth();
      });
      modal = loop.RunModal([] { return false; });
      ran += 'm';
    });
    enclosing = loop.RunUntil([] { return false; }, 100ms);
    ran += '|';
    loop.PostQuit(7);
  });
  EXPECT_EQ(loop.Run(), 7);
  EXPECT_EQ(modal, false);
  EXPECT_EQ(enclosing, false);
  EXPECT_FALSE(idled);
  EXPECT_EQ(depthInside, 2);
  // 'N' waited for the outer level, which comes back only after the quit
  // was posted: it never ran.
  EXPECT_EQ(ran, "nm|");
}

TEST(EventLoop, ModalPumpInsideANotNestableCallbackIsNested) {
  EventLoop loop;
  ArmGuard(loop);
  std::string ran;
  bool answered = false;
  int depthInside = -1;
  int modalInside = -1;
  loop.Post([&] {
    loop.Post([&] { ran += 'N'; }, EventLoop::NotNestable);
    loop.Post([&] {
      ran += 'n';
      depthInside = loop.NestingDepth();
      modalInside = loop.ModalDepth();
      answered = true;
    });
    EXPECT_TRUE(loop.RunModal([&] { return answered; }));
    ran += '|';
    loop.Post([&] { loop.PostQuit(8); });
  }, EventLoop::NotNestable);
  EXPECT_EQ(loop.Run(), 8);
  EXPECT_EQ(depthInside, 1);
  EXPECT_EQ(modalInside, 1);
  EXPECT_EQ(ran, "n|N");
}

// A posted quit ends a dialog, at the outer level or nested: it answers
// false and the quit stays pending, so that `Run` ends too.
TEST(EventLoop, QuitEndsAModalPump) {
  for (bool nested : {false, true}) {
    SCOPED_TRACE(nested ? "nested" : "outer level");
    EventLoop loop;
    ArmGuard(loop);
    std::optional<bool> result;
    bool afterQuit = false;
    auto open = [&] {
      loop.Post([&] {
        loop.PostQuit(9);
        loop.Post([&] { afterQuit = true; });
      });
      result = loop.RunModal([] { return false; });
      EXPECT_TRUE(loop.Terminated());
    };
    loop.Post([&] {
      if (nested) {
        loop.RunUntil([&] { return result.has_value(); }, std::nullopt);
      }
    });
    loop.Post(open);
    EXPECT_EQ(loop.Run(), 9);
    EXPECT_EQ(result, false);
    EXPECT_FALSE(afterQuit);
    EXPECT_EQ(loop.ModalDepth(), 0);
  }
}

// Exceptions thrown inside a dialog's pump leave it as they leave any pump,
// and the counts are restored.
TEST(EventLoop, ExceptionsLeaveAModalPumpAndRestoreTheCounts) {
  EventLoop loop;
  loop.Post([] { throw std::runtime_error("boom"); }, EventLoop::NotNestable);
  EXPECT_THROW(loop.RunModal([] { return false; }), std::runtime_error);
  EXPECT_EQ(loop.ModalDepth(), 0);
  EXPECT_EQ(loop.NestingDepth(), 0);
  // The not-nestable count is back to 0: the next dialog is at the outer level.
  bool idled = false;
  loop.SetIdleHandler([&](bool&) { idled = true; });
  EXPECT_TRUE(loop.RunModal([&] { return idled; }));
}

}  // namespace
}  // namespace plat
