#include "platform/loop/EventLoop.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <array>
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

TEST(EventLoop, EmptyCallbacksAreRefused) {
  EventLoop loop;
  EXPECT_THROW(loop.Post({}), std::invalid_argument);
  EXPECT_THROW(loop.AddTimer(1ms, {}, false), std::invalid_argument);
  EXPECT_THROW(loop.Watch(0, EventLoop::Readable, {}), std::invalid_argument);
  EXPECT_THROW(loop.RunUntil({}, 1ms), std::invalid_argument);
}

}  // namespace
}  // namespace plat
