/*
 * Drives the manual source with callbacks that log the clock, and the loop source with a real
 * event loop, to pin down firing order, restarts and cancellation.
 */
#include "platform/loop/TimerSource.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::chrono_literals;

TEST(ManualTimerSource, FiresEachTimerAtItsOwnInstantInOrder) {
  plat::ManualTimerSource t;
  std::string log;
  auto note = [&](const char* what) { log += what + std::to_string(t.Now().count()) + " "; };
  const auto every = t.AddTimer(5000ms, [&] { note("P@"); }, true);
  const auto once = t.AddTimer(20000ms, [&] { note("E@"); }, false);
  t.AddTimer(0ms, [&] { note("Z@"); }, false);
  t.Advance(12000ms);
  EXPECT_EQ(log, "Z@0 P@5000 P@10000 ");
  // A restart pushes the one-shot timer back from now.
  EXPECT_TRUE(t.RestartTimer(once, 20000ms));
  log.clear();
  // The clock goes from 12000 to 32000: the repeating timer fires at 15000, 20000, 25000 and
  // 30000, and the restarted one at 12000 + 20000 = 32000, since the end of the range counts.
  t.Advance(20000ms);
  EXPECT_EQ(log, "P@15000 P@20000 P@25000 P@30000 E@32000 ");
  EXPECT_FALSE(t.RestartTimer(once, 1ms));
  t.CancelTimer(every);
  EXPECT_EQ(t.Pending(), 0u);
  EXPECT_EQ(t.Now(), 32000ms);
}

TEST(ManualTimerSource, CallbacksMayAddAndCancelTimers) {
  plat::ManualTimerSource t;
  std::string log;
  plat::TimerSource::TimerId second{};
  t.AddTimer(10ms, [&] {
    log += "a";
    t.AddTimer(5ms, [&] { log += "b"; }, false);
    t.CancelTimer(second);
  }, false);
  // The id is stored before the clock moves, so the first callback, at 10 ms, cancels this timer 2
  // ms before it is due.
  second = t.AddTimer(12ms, [&] { log += "never"; }, false);
  t.Advance(100ms);
  EXPECT_EQ(log, "ab");
}

TEST(LoopTimerSource, RunsOnTheLoop) {
  plat::EventLoop loop;
  plat::LoopTimerSource t(loop);
  int fired = 0;
  const auto id = t.AddTimer(0ms, [&] { ++fired; }, true);
  ASSERT_TRUE(loop.RunUntil([&] { return fired == 2; }, 30s));
  EXPECT_TRUE(t.RestartTimer(id, 1h));
  t.CancelTimer(id);
  EXPECT_FALSE(t.RestartTimer(id, 1ms));
}

}  // namespace
