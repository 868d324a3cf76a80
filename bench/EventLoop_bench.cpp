// The event loop under the load of many connections: items posted from the
// owner thread and run one per turn, and a batch of ready descriptors
// dispatched one per turn.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <vector>

#include "platform/loop/EventLoop.h"

namespace {

// Posting a burst of items from the owner thread, then running them.
void BM_PostThenRun(benchmark::State& state) {
  plat::EventLoop loop;
  const auto n = state.range(0);
  std::int64_t ran = 0;
  for (auto _ : state) {
    for (std::int64_t i = 0; i < n; ++i) loop.Post([&ran] { ++ran; });
    for (std::int64_t i = 0; i < n; ++i) loop.HandleMessage();
  }
  benchmark::DoNotOptimize(ran);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PostThenRun)->Arg(1000)->Arg(100000);

// Dispatching descriptors that stay readable (nobody reads them), one
// callback per turn.
void BM_ReadyDescriptors(benchmark::State& state) {
  plat::EventLoop loop;
  const auto n = state.range(0);
  std::vector<std::array<int, 2>> pipes(n);
  std::vector<plat::EventLoop::WatchId> ids;
  std::int64_t calls = 0;
  for (auto& p : pipes) {
    if (pipe2(p.data(), O_NONBLOCK | O_CLOEXEC) != 0 || write(p[1], "x", 1) != 1) {
      state.SkipWithError("pipe");
      return;
    }
    ids.push_back(loop.Watch(p[0], plat::EventLoop::Readable, [&calls](unsigned) { ++calls; }));
  }
  for (auto _ : state)
    for (std::int64_t i = 0; i < n; ++i) loop.HandleMessage();
  benchmark::DoNotOptimize(calls);
  state.SetItemsProcessed(state.iterations() * n);
  for (auto id : ids) loop.Unwatch(id);
  for (auto& p : pipes) {
    close(p[0]);
    close(p[1]);
  }
}
BENCHMARK(BM_ReadyDescriptors)->Arg(16)->Arg(256);

}  // namespace
