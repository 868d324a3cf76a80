#include "platform/system/ProcessResources.h"

#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <system_error>

// The programs may be linked with mimalloc in place of the C library's
// allocator (see cmake/zv.cmake): then its own collection gives the pages
// back, which malloc_trim does not see.
extern "C" void mi_collect(bool force) __attribute__((weak));

namespace plat {

namespace {
std::uint64_t Limit(const rlimit& limit) {
  return limit.rlim_cur == RLIM_INFINITY ? UINT64_MAX : static_cast<std::uint64_t>(limit.rlim_cur);
}
}  // namespace

std::uint64_t RaiseOpenFileLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
  if (limit.rlim_cur != limit.rlim_max) {
    rlimit raised = limit;
    raised.rlim_cur = limit.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
  }
  return Limit(limit);
}

std::uint64_t OpenFileLimit() {
  rlimit limit{};
  return getrlimit(RLIMIT_NOFILE, &limit) == 0 ? Limit(limit) : 0;
}

void ReleaseFreeMemory() {
  if (mi_collect) mi_collect(true);
  malloc_trim(0);
}

void AdviseHugePages(void* AAddress, std::size_t ASize) {
  constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
  if (!AAddress || ASize < kHugePage) return;
  const auto start = reinterpret_cast<std::uintptr_t>(AAddress);
  const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
  const std::uintptr_t end = (start + ASize) & ~(kHugePage - 1);
  // A refusal (huge pages off, an old kernel) leaves ordinary pages.
  if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

namespace {
thread_local BackgroundPrefaulter* GCurrentPrefaulter = nullptr;
constexpr std::size_t kPrefaultMinimum = std::size_t{256} << 10;
}  // namespace

BackgroundPrefaulter::BackgroundPrefaulter() : FPrevious(GCurrentPrefaulter) {
  // Without a thread (the system refuses one), nothing is handed over and
  // the pages are faulted in on first touch, as without a prefaulter.
  try {
    FThread = std::thread([this] { Run(); });
  } catch (const std::system_error&) {
    return;
  }
  GCurrentPrefaulter = this;
}

BackgroundPrefaulter::~BackgroundPrefaulter() {
  if (!FThread.joinable()) return;
  GCurrentPrefaulter = FPrevious;
  {
    std::lock_guard lock(FMutex);
    FStop = true;
    FRanges.clear();
  }
  FWake.notify_one();
  FThread.join();
}

void BackgroundPrefaulter::Post(void* AAddress, std::size_t ASize) {
  {
    std::lock_guard lock(FMutex);
    FRanges.emplace_back(AAddress, ASize);
  }
  FWake.notify_one();
}

void BackgroundPrefaulter::Run() {
  std::unique_lock lock(FMutex);
  for (;;) {
    FWake.wait(lock, [this] { return FStop || !FRanges.empty(); });
    if (FStop) return;
    const auto [address, size] = FRanges.front();
    FRanges.pop_front();
    lock.unlock();
    // A refusal (an old kernel, a range given back meanwhile) leaves the
    // pages to be faulted in on first touch, as without it.
    madvise(address, size, MADV_POPULATE_WRITE);
    lock.lock();
  }
}

void PrefaultInBackground(void* AAddress, std::size_t ASize) {
  BackgroundPrefaulter* current = GCurrentPrefaulter;
  if (!current || !AAddress || ASize < kPrefaultMinimum) return;
  const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto start = reinterpret_cast<std::uintptr_t>(AAddress);
  const std::uintptr_t first = (start + page - 1) & ~(page - 1);
  const std::uintptr_t end = (start + ASize) & ~(page - 1);
  if (end > first) current->Post(reinterpret_cast<void*>(first), end - first);
}

}  // namespace plat
