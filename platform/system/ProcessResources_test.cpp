#include "platform/system/ProcessResources.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

namespace {

TEST(ProcessResources, TheSoftLimitOfOpenFilesIsRaisedToTheHardOne) {
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
  if (before.rlim_max == RLIM_INFINITY || before.rlim_max < 1024) GTEST_SKIP() << "no finite hard limit to raise to";
  rlimit low = before;
  low.rlim_cur = 1024;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
  EXPECT_EQ(plat::OpenFileLimit(), 1024u);
  EXPECT_EQ(plat::RaiseOpenFileLimit(), before.rlim_max);
  EXPECT_EQ(plat::OpenFileLimit(), before.rlim_max);
  setrlimit(RLIMIT_NOFILE, &before);
}

TEST(ProcessResources, FreeMemoryCanBeGivenBackAtAnyTime) {
  std::vector<std::unique_ptr<char[]>> blocks;
  for (int i = 0; i < 1000; ++i) blocks.emplace_back(new char[1000]);
  blocks.clear();
  plat::ReleaseFreeMemory();  // nothing of what is in use is touched
  std::vector<char> still(1 << 20, 'x');
  plat::ReleaseFreeMemory();
  EXPECT_EQ(still[12345], 'x');
}

// Large, small, unaligned and empty ranges: advised or not, what they hold
// and what is written afterwards stay as they are.
TEST(ProcessResources, HugePagesAdviceLeavesTheContents) {
  std::vector<char> bytes((std::size_t{9} << 20) + 123, 'a');
  const struct {
    std::size_t Offset, Size;
  } cases[] = {{0, bytes.size()}, {1, bytes.size() - 1}, {12345, 4096}, {0, 0}};
  for (const auto& c : cases) {
    plat::AdviseHugePages(bytes.data() + c.Offset, c.Size);
    EXPECT_EQ(bytes[c.Offset], 'a');
    EXPECT_EQ(bytes[bytes.size() - 1], 'a');
  }
  plat::AdviseHugePages(nullptr, std::size_t{8} << 20);
  for (std::size_t i = 0; i < bytes.size(); i += 4096) bytes[i] = 'b';
  EXPECT_EQ(bytes[4096 * 1000], 'b');
  EXPECT_EQ(bytes[4096 * 1000 + 1], 'a');
}

// Ranges handed over with no prefaulter, under the minimum, unaligned,
// while the thread that made it writes into them, through a nested one, and
// still waiting when it goes: what the ranges hold is what was written, and
// every prefaulter's thread is gone when it is.
TEST(ProcessResources, BackgroundPrefaultingLeavesTheContents) {
  constexpr std::size_t kSize = (std::size_t{12} << 20) + 321;
  std::vector<std::unique_ptr<char[]>> ranges;
  const auto fresh = [&] {
    ranges.emplace_back(new char[kSize]);
    return ranges.back().get();
  };
  char* alone = fresh();
  plat::PrefaultInBackground(alone, kSize);  // no prefaulter: nothing
  std::memset(alone, 'a', kSize);
  {
    plat::BackgroundPrefaulter outer;
    plat::PrefaultInBackground(nullptr, kSize);
    char* small = fresh();
    std::memset(small, 'b', kSize);
    plat::PrefaultInBackground(small + 1, 4096);
    char* filled = fresh();
    plat::PrefaultInBackground(filled + 7, kSize - 7);
    for (std::size_t i = 0; i < kSize; ++i) filled[i] = static_cast<char>('c' + i % 7);
    {
      plat::BackgroundPrefaulter inner;
      char* nested = fresh();
      plat::PrefaultInBackground(nested, kSize);
      std::memset(nested, 'd', kSize);
    }
    // The outer one is current again; these may still wait when it goes.
    for (int i = 0; i < 4; ++i) {
      char* late = fresh();
      plat::PrefaultInBackground(late, kSize);
      std::memset(late, 'e', kSize);
    }
  }
  const char first[] = {'a', 'b', 'c', 'd', 'e', 'e', 'e', 'e'};
  ASSERT_EQ(ranges.size(), std::size(first));
  for (std::size_t r = 0; r < ranges.size(); ++r)
    for (std::size_t i = 0; i < kSize; i += 4093) {
      const char expected = first[r] == 'c' ? static_cast<char>('c' + i % 7) : first[r];
      ASSERT_EQ(ranges[r][i], expected) << "range " << r << " byte " << i;
    }
}

}  // namespace
